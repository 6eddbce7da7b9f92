#pragma once
// The solver's section renderer: one section of the region copied into the
// section arrays, the display settings of the scalar picture, the arrows and
// the overlay, the value ranges of the colour scales, probe marks and arrow
// regions. The pictures themselves are drawn into the bitmap `b1`.
#include <QImage>
#include <QRect>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/Constant.h"
#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/Canvas.h"
#include "solver/region/DataTypes.h"
#include "solver/render/GraphSettings.h"
#include "solver/render/GraphView.h"
#include "solver/render/GraphicDraw.h"
#include "solver/render/SectionOverlays.h"

namespace solver {

// A probe mark: a cell rectangle of a section that a probe window watches.
struct TPointVolume {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int Section = 0;
    int SectionNum = 0;
    bool Active = false;
};

// A region to which the arrows are limited: a line (1) or a rectangle (2).
struct TVectorRegion {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int RegionType = 0;
};

// Which quantities a section cell carries after the last extraction.
enum TCarried : std::uint8_t {
    CarriesVelocity = 1,  // V, Vector_U, Vector_V, Vector_W, A, Pr
    CarriesT = 2,
    CarriesP = 4,
    CarriesR = 8,
    CarriesAll = 15,
};

class TGraphSection : public TDrawSettings, public TDisplaySetters<TGraphSection> {
public:
    explicit TGraphSection(IGraphView& view);
    virtual ~TGraphSection() = default;
    TGraphSection(const TGraphSection&) = delete;
    TGraphSection& operator=(const TGraphSection&) = delete;

    IGraphView& View() const { return view_; }

    // ---- Section geometry
    // Cells of the polyline section, elements 1..LengthCoordDifSection.
    std::vector<common::TPoint> CoordinatesDifferSection;
    // Grid cell shown at each picture cell of the polyline section.
    common::Array2D<common::TPoint3D> SectionPole;
    // The scalar field being drawn: one of the section arrays.
    const common::TScalarPole* DrawScalPicture = nullptr;
    int MinCordValue = 0;
    int MaxCordValue = 0;
    int LengthCoordDifSection = 0;

    // ---- The picture and the orientation sketch.
    QImage b1;
    QImage b2;
    // What the main window copies to its paint boxes: `PaintBox` holds the
    // visible part of `b1` at the paint box's size, with the axis triad and
    // the measuring overlays over it; `SmallPaintBox` the orientation sketch.
    QImage PaintBox;
    QImage SmallPaintBox;

    // ---- Gas constants and main settings
    Extended cv = 709.1067;
    Extended cp = 996.29;
    int DrawType = 1;
    bool CreateAllSections = false;
    int TypeComponent = 0;
    int TpPrc = 0;
    bool GridLines = false;
    bool CurrentCoordinateLines = false;
    bool DrawScale = true;
    int TypeScale = 62;
    int TypeScalePalitra = 63;
    int Section = 0;
    int OldSection = 0;
    int NewSection = 9;
    int SectionNum = 0;
    int Coeffitiont = 4;
    int NumX = 0;
    int NumY = 0;
    bool DrawAbsoluteAxises = false;
    int AutoFirstScale = 1;
    bool SizeText = false;
    bool CoordinateLinesText = false;
    bool SectionLineText = false;
    bool DrawLineText = false;

    // ---- Section arrays, [i][j] with i 1..NumX, j 1..NumY.
    common::TScalarPole Vector_U, Vector_V, Vector_W;
    common::TScalarPole T;  // current temperature unit
    common::TScalarPole P;  // current pressure unit
    common::TScalarPole R;
    common::Array2D<std::uint8_t> TC;
    common::TScalarPole A;
    common::TScalarPole Pr;
    common::TScalarPole AddPr;
    common::TVectorPole V;
    // TCarried bits of every entry: what the last extraction wrote there.
    common::Array2D<std::uint8_t> Carried;

    // ---- View and housekeeping
    bool FieldSection = false;
    bool LoadRegion = false;
    int DrawX = 0;
    int DrawY = 0;
    std::filesystem::path StartPath;
    std::string PathToProgramFiles = "\\SolverParameters\\";
    int OldWidth = 0;
    int OldHeight = 0;
    bool FirstVectorDrawing = true;
    bool FirstTemperatureDrawing = true;
    bool FirstPressureDrawing = true;
    bool FirstPlotnostDrawing = true;
    bool FirstVelocityDrawing = true;
    bool FirstAxisProectionDrawing = true;
    int TypeDrawTemperatureWall = 1;
    int TypeDrawSolidWall = 1;
    platform::TColor ColorSolidWall = 0;
    int ColorNoneCell = 1;
    bool PictureSaving = false;
    // Display units: the characters '1' C, '2' K, '3' F; '4' Pa, '5' kgf/cm2, '6' atm.
    // Change them through the setters: values in the old unit then are no
    // longer written into the slots of the new one.
    std::uint8_t TypeDrawTemperature = '2';
    std::uint8_t TypeDrawPressure = '4';
    void SetTypeDrawTemperature(std::uint8_t unit);
    void SetTypeDrawPressure(std::uint8_t unit);

    // ---- Arrow regions
    bool Vector_Regime_AllVectors = true;
    std::vector<TVectorRegion> VectorRegions;  // entries 1..n are [0..n-1]
    // The paint box's pixels the section's cells cover (empty before one is drawn).
    QRect CellsOnPaintBox() const;
    int Vector_NumberRegions() const { return static_cast<int>(VectorRegions.size()); }

    // ---- Probe marks; mark n is PointsVolumeArray[n - 1].
    std::vector<TPointVolume> PointsVolumeArray;
    int NumberPointsVolumes() const { return static_cast<int>(PointsVolumeArray.size()); }

    // ---- Last fields
    int cf = 0;
    // Rotations of the arrow heads by +20 and -20 degrees, row by row.
    std::array<Extended, 4> Povmatr{};
    std::array<Extended, 4> Povmatr2{};

    // ---- State operations
    int TypeProection() const { return TpPrc; }
    // Stores the projection and recomputes Pr at once.
    void SetTypeProection(int value);
    // Writes b1 as a bitmap file (atomically; platform::IOError on failure).
    void SavePicture(const std::filesystem::path& fileName) const;
    void InitializeBitMap();
    virtual std::string GetQuantityCaption() const;
    void AutoScaleFirstDrawing();
    void AddPointVolume(int x1, int y1, int x2, int y2, int Sect, int SectNum, int& NumRegion);
    void DeletePointVolume(int NumRegion);
    void ClearPointsVolumes();
    // The settings folder: StartPath + PathToProgramFiles.
    std::filesystem::path SettingsFolder() const;

    // ---- Picture composition
    // Draws the picture into `b1` when asked for or when the bitmap grew,
    // then copies the visible part into `PaintBox` and the sketch into
    // `SmallPaintBox`. With `PictureSaving` set, `b1` becomes the section
    // from the scroll position to its last column and row, drawn anew.
    virtual void DrawPicture(bool NewPicture);
    // Extracts the section again when its kind, its number in the window's
    // section field or `CreateAllSections` asks for it. A field that is not
    // an integer raises platform::ConvertError and changes nothing.
    void UpdateSection();
    // Colour fill or isolines of `DrawScalPicture` over a black bitmap.
    virtual void DrawScalarPole();
    // The overlay: additional arrows, isolines of additional quantities, bars.
    void DrawAdditionalPole();
    // The region box with the cut plane, in `b2` (3-D tasks only).
    void DrawOrientationSketch();

    // ---- Colour fill and cell-type map (the heat solver replaces them)
    virtual void DrawColorFill();
    virtual void DrawCellTypes();
    // The colour of a cell type in the cell-type map.
    virtual platform::TColor CellTypeColor(int type) const;
    // The colour under the pictures: black here.
    virtual platform::TColor PictureBackground() const { return platform::clBlack; }
    // The scale of a colour fill made ready: the range taken from the
    // section when it has collapsed, the step fitted to 2..250 levels
    // (stored), the palette colours, and the colours of cells without gas
    // neighbours and of walls.
    TScaleLevels FillScaleLevels();
    // What follows the cells of a colour fill: grid lines, probe marks, the legend.
    void FinishColorFill(const TScaleLevels& levels);

    // ---- Isolines
    // Colour is not used; Background paints the section white first and the
    // non-gas cells over the lines; Additional selects the overlay settings
    // of quantity Code. A step that is not above zero draws no lines.
    void DrawIsolines(platform::TColor Colour, bool Background, bool Additional, Extended Step, int Code);
    // Bounds of the row above cell (i, j): left, right, upper, lower.
    std::array<Extended, 4> CellRectangle(int i, int j) const;
    // The isolines of one quad at the multiples of Step between its corners.
    void DrawCellIsolines(const TIsolineQuad& quad, bool Additional, Extended Step, int Code);
    int GetAdditionalIsolinePalitra(int Code) const;
    int GetAdditionalIsolineColorMode(int Code) const;
    // More levels than this over a picture are thinned to every m-th.
    static constexpr int kMaxIsolineLevels = 1000;

    // ---- Velocity arrows
    virtual void DrawVectors(platform::TColor Colour, bool Background);
    void DrawAdditionalVectors(platform::TColor Colour, bool Background);
    void DrawVectorsAlongLine(int x1, int x2, int y1, int y2);
    void DrawVectorsInRectangle(int x1, int x2, int y1, int y2);
    void DrawAdditionalVectorsAlongLine(int x1, int x2, int y1, int y2);
    void DrawAdditionalVectorsInRectangle(int x1, int x2, int y1, int y2);
    // One arrow whose base is the pixel (X, Y) of `b1`.
    void DrawVectorArrow(const common::TVector& v, int X, int Y, Extended Value);
    void DrawAdditionalVectorArrow(const common::TVector& v, int X, int Y, Extended Value);

    // ---- Probe marks and legends
    // The active probe marks made on the section shown.
    void DrawPointsVolumes();
    void DrawScalarLegend(const TScaleLevels& levels);
    void DrawVectorScaleLegend(Extended Min, Extended Max);
    void DrawPaletteBar(int Kind, int Code, int Number, Extended Min, Extended Max);
    void DrawAdditionalLegends();
    // Legend captions and the ranges of the arrow colour variables. A
    // variant that numbers its colour variables or names its quantities
    // otherwise replaces them (the heat renderer).
    // The range of colour variable VariableColor (1..13) from the pairs
    // (minimum, maximum); another number leaves both outputs.
    virtual void SelectVariableMinMax(int VariableColor, Extended& MinValue, Extended& MaxValue,
                                      const std::array<Extended, 2 * kVectorVariableCount>& Pairs) const;
    // Lines of the caption of an isoline or arrow-colour legend of code
    // DrawCode; 0 lines and empty lines outside the known captions.
    virtual int GetLegendCaptionLineCount(int DrawCode, int VariableColor) const;
    virtual std::string GetLegendCaptionLine(int DrawCode, int LineNumber, int VariableColor) const;

    // ---- Measuring overlays, drawn over `PaintBox` (section cells).
    void DrawPoint(int x, int y);
    void DrawPointText(int x, int y, const std::string& s);
    void DrawChoiseRectangle(int x1, int x2, int y1, int y2);
    void DrawCoordinateLines(int x1, int y1);
    void DrawLine(int x1, int x2, int y1, int y2);
    void DrawSectionLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawSmallLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawSmallRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz, bool ViewerType);
    void DrawVerticalLine(int x2, int y2, Extended dx, Extended dy, Extended dz);
    void DrawHorisontalLine(int x2, int y2, Extended dx, Extended dy, Extended dz);
    void DrawRectangle(int x1, int x2, int y1, int y2);
    void DrawCircle(int x1, int x2, int y1, int y2, bool FullCircle);
    void SetCoordinateCircle(int, int, int, int) {}
    void SetCoordinateRectangle(int, int, int, int) {}
    void DrawAxisTriad();
    // Notes the legend strip just drawn (picture pixels).
    void KeepStrip(int top, int right);
    // The captions of the measuring line and the measuring rectangle.
    std::string SmallLineCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) const;
    std::string SmallRectangleCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) const;

    // ---- Settings files
    // Writes the visualisation settings files. Settings the renderer never
    // received are taken from the file being replaced, so they survive.
    void SaveParameters();

    // ---- Setters; the forms with one argument per setting
    // (SetDrawParameters ... SetAdditionalIsolineParameters) pack theirs into
    // these records.
    void SetColorWallParameters(int TpeDrawTemperatureWall, int TpeDrawSolidWall, int ClorNoneCell,
                                platform::TColor ClorSolidWall);
    void SetScaleSettings(const TScaleSettings& scale);
    void SetPaletteSettings(const TPaletteSettings& palette);
    void SetArrowSettings(const TArrowSettings& arrows);
    void SetAddArrowSettings(const TArrowSettings& arrows);
    void SetOverlaySwitches(const TOverlaySwitches& switches);
    void SetOverlaySteps(const TOverlaySteps& steps, int VectorFreq, Extended VectorMV, Extended VectorSc);
    // Overlay numbers 1..10; others change nothing.
    void SetOverlayIsoline(int Number_AdditionalParameter, const TIsolineStyle& style);
    // The 26 range values, minimum then maximum of colour variables 1..13.
    void SetDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs);
    void SetAddDrawVectorMinMaxParameters(const std::array<Extended, 2 * kVectorVariableCount>& pairs);
    void AddVectorRegion(int x1, int x2, int y1, int y2, int TpReg);
    void ClearVectorRegions();

    // ---- Value ranges and colour scaling
    virtual bool GetTCMinMaxValueDeterm(int i, int j) const;
    virtual bool GetTCMinMaxValueDetermAllVolume(int i, int j, int k) const;
    virtual void SetMinMaxValueRectangle(int x1, int x2, int y1, int y2);
    void SetMinMaxValueVisibleRegion();
    void SetMinMaxValueSection();
    virtual void SetMinMaxValueAllVolume();
    // Range of an overlay quantity over the section; false (the arguments
    // untouched) when no cell carries it.
    bool GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValue, Extended& ResultMaxValue) const;
    Extended NormalizeScaleValue(Extended x) const;
    Extended NormalizeAdditionalIsolineValue(int Code, Extended x) const;
    virtual Extended NormalizeVectorColorValue(Extended x) const;
    virtual Extended NormalizeAddVectorColorValue(Extended x) const;
    virtual Extended GetVectorColorValue(int i, int j) const;
    virtual Extended GetAddVectorColorValue(int i, int j) const;

    // ---- Section extraction
    void BuildSectionX();
    void BuildSectionY();
    void BuildSectionZ();
    virtual void FillSectionX();
    virtual void FillSectionY();
    virtual void FillSectionZ();
    virtual void FillFieldSectionX();
    virtual void FillFieldSectionY();
    virtual void FillFieldSectionZ();
    void FillPolylineSection();
    // The first quantity the last extraction read that was not a finite
    // number, or null: a run checks its field on the values its picture
    // reads anyway, instead of by a pass of its own over the region.
    const char* NotFiniteQuantity() const { return notFinite_; }
    // False when the polyline cannot be laid out (no cells, unknown plane).
    bool BuildPolylineCellTable();
    // The section arrays at NumX x NumY, zeroed; with `zero` false, arrays
    // that keep their sizes are zeroed only in row and column 0, and the
    // caller writes every other entry (StoreEntry clearing).
    void AllocateSectionArrays(bool zero = true);
    void ComputeProjection(int NX, int NY);
    void ComputeAdditionalProjection(int NX, int NY, int Code);
    void KelvinToCelsius();
    void KelvinToFahrenheit();
    void PascalToKgfPerCm2();
    void PascalToAtm();
    // Temperature in kelvin of a region cell.
    virtual Extended GetPoleT(int x, int y, int z) const;
    // The polyline from (x1, y1) to (x2, y2) on the current plane section
    // becomes section 11. Points that give no cell within the plane (both
    // the same, or a line that misses the plane) change nothing.
    void SetCoordinateLine(int x1, int x2, int y1, int y2);

    // ---- Display units
    Extended ToDisplayTemperature(Extended kelvin) const;
    Extended ToDisplayPressure(Extended pascal) const;

protected:
    // Which quantities a cell of this type carries when extracted from the
    // live region or from a field shown for viewing.
    std::uint8_t CarriedByType(int typeCell, int typeLoad, bool forView) const;
    // The temperature in kelvin of a region cell that carries it: from the
    // energy of a live cell with a velocity, else the energy slot itself.
    Extended KelvinOf(const TRegionCellValues& c, std::uint8_t carried, bool forView) const;
    // Section cell (i, j) counts for a quantity (one TCarried bit): in the
    // section, of a type that counts for it, and carrying it.
    bool CountsFor(int i, int j, std::uint8_t quantity) const;
    // The quantity bit of a draw type, of a colour variable, of an overlay code.
    static std::uint8_t QuantityOfDrawType(int drawType);
    static std::uint8_t QuantityOfVariable(int code);
    static std::uint8_t QuantityOfAdditional(int code);
    // The temperature (2), pressure (3), density (4) and speed (6) codes the
    // draw types and the overlays share: their quantity bit and their field.
    static std::uint8_t QuantityOfSharedCode(int code);
    const common::TScalarPole* FieldOfSharedCode(int code) const;
    // Values of a section cell: the shown scalar; a colour variable; an
    // overlay quantity. False when the code gives no value.
    bool ScalarValue(int i, int j, Extended& value) const;
    bool VariableValue(int code, int i, int j, Extended& value) const;
    bool AdditionalValue(int code, int i, int j, Extended& value) const;

    // Region access through the facade: one call gives all values of a cell.
    TRegionCellValues ReadRegionCell(int x, int y, int z) const;
    int RegionTypeCell(int x, int y, int z) const;
    int RegionTypeLoad() const;
    // Nx, Ny, Nz.
    std::array<int, 3> RegionSize() const;
    // Whether (x, y, z) lies in the grid measured when the extraction began.
    bool InRegion(int x, int y, int z) const;
    // Fills entry (i, j) from region cell (x, y, z), the in-plane components
    // chosen by `plane` (8, 9, 10 as the section kinds, 11 the polyline).
    virtual void FillEntry(int i, int j, int x, int y, int z, int plane, int typeLoad, bool forView);
    // Its values part, into row j of a column of the arrays: the quantities
    // `carried` names from the cell's values, with `clear` zeros for the
    // others and the projections; `notFinite` as NoteFinite's. Entries of
    // other cells may be stored on other threads meanwhile.
    struct TEntryColumn;
    void StoreEntry(TEntryColumn& column, int j, const TRegionCellValues& c, std::uint8_t carried, int plane,
                    bool forView, bool clear, const char*& notFinite) const;
    // Remembers `quantity` when `value` is the first value of the
    // extraction that is not finite.
    void NoteFinite(Extended value, const char* quantity) {
        if (!std::isfinite(value) && !notFinite_) notFinite_ = quantity;
    }
    // The fillers' shared frame: sizes, allocation, the walk, units, Pr.
    void FillPlane(int section, bool forView);
    void FinishExtraction();

    // Settings the renderer holds, which SaveParameters writes: those set
    // through a setter or found by a scan (Know), and those written directly
    // since the renderer was made, unless a change of unit made them stale
    // (Forget). The others come from the file being replaced.
    template <class... F>
    void Know(const F&... fields) {
        ((known_.insert(static_cast<const void*>(&fields)), stale_.erase(static_cast<const void*>(&fields))), ...);
    }
    template <class... F>
    void Forget(const F&... fields) {
        ((known_.erase(static_cast<const void*>(&fields)), stale_.insert(static_cast<const void*>(&fields))), ...);
    }
    template <class F>
    bool Held(const F& field, const F& atCreation) const {
        if (stale_.count(&field)) return false;
        return known_.count(&field) != 0 || !(field == atCreation);
    }
    bool Held(const TLineRef& mine, const TLineRef& atCreation) const;

    // ---- Drawing helpers
    int Zoom() const { return Coeffitiont < 1 ? 1 : Coeffitiont; }
    // The paint box's cells for the overlays.
    TCellFrame OverlayFrame() const;
    // The canvas of `b1` (picture coordinates) and of `PaintBox`, sized to
    // the view's paint box.
    platform::TCanvas& Picture() { return canvas1_; }
    platform::TCanvas& Screen();
    // Cell (i, j) in one colour, which pen and brush take: its C x C square,
    // or at one pixel per cell the pixel (i, NumY - j), one to the right of
    // its square by CellColumnShift().
    void PaintCell(int i, int j, platform::TColor color);
    void PaintCell(platform::TCanvas& cv, int i, int j, platform::TColor color) const;
    int CellColumnShift() const { return Coeffitiont <= 1 ? 1 : 0; }
    // Lines between the cells over the section.
    void DrawGridLines(platform::TColor color);
    // Columns and rows the section arrays hold (NumX, NumY at most).
    int DrawnColumns() const;
    int DrawnRows() const;
    // The palette of the scale: the individual one when chosen.
    int ScalePalette() const { return IndividualPalitra ? TypeScaleIndividualPalitra : TypeScalePalitra; }
    // Fits the scale's step to 2..250 levels (stored) and gives the count.
    int FillLevelCount();
    // Thinning steps, a step of 0 taken as 1.
    bool PassesGrid(const TVectorSettings& set, int i, int j) const;
    // Its two halves: column i and row j on the set's grid.
    bool GridColumn(const TVectorSettings& set, int i) const;
    bool GridRow(const TVectorSettings& set, int j) const;
    // Draws the arrow of cell (i, j) of the main or the additional set when
    // its speed exceeds the set's minimum.
    void CellArrow(int i, int j);
    void CellArrow(platform::TCanvas& cv, int i, int j) const;
    void VectorArrow(platform::TCanvas& cv, const common::TVector& v, int X, int Y, Extended Value) const;
    void CellAdditionalArrow(int i, int j);
    // The same on `cv`; whether the arrow was drawn (its speed above the minimum).
    bool CellAdditionalArrow(platform::TCanvas& cv, int i, int j) const;
    void AdditionalVectorArrow(platform::TCanvas& cv, const common::TVector& v, int X, int Y, Extended Value) const;
    // The pen of an arrow of the main or the additional set by its colour
    // settings (their darkest fixed shades differ); other settings keep it.
    void SetArrowPen(const TVectorSettings& set, platform::TColor darkShade, Extended Value);
    void SetArrowPen(platform::TCanvas& cv, const TVectorSettings& set, platform::TColor darkShade,
                     Extended Value) const;
    // The arrow head at the tip (ex, ey) of a shaft along v.
    void ArrowHead(const common::TVector& v, int ex, int ey, int length);
    // The overlay colour of the arrows and isolines drawn over the picture.
    platform::TColor OverlayColor() const;
    // Makes a scanned range (settled when it collapses) the scale of the
    // arrows' variable in `slot`.
    void SetArrowRange(Extended mn, Extended mx, std::size_t slot);
    // Makes a range scanned over the whole volume the scale: of the arrows'
    // variable in `slot` when drawing arrows, else the colour scale, whose
    // step stays, so that the number of levels follows the new range.
    void SetVolumeRange(Extended mn, Extended mx, std::size_t slot);

private:
    int ReadSectionNumber(int section) const;
    void KnowArrows(const TVectorSettings& v);
    void WriteMergedSettings(TSettingsFile file);
    void StoreKnownLiveValues();
    Extended LevelCount() const;
    // Scans a rectangle of the section (clipped to it) for a value.
    template <class Counts, class Value>
    bool ScanSection(int x1, int x2, int y1, int y2, Counts counts, Value value, Extended& mn, Extended& mx) const;

    IGraphView& view_;
    platform::TCanvas canvas1_{&b1};
    platform::TCanvas screen_{&PaintBox};
    // Right edge of the next overlay palette bar.
    int paletteBarRight_ = 0;
    // The legend strip under the picture, in picture pixels (its top -1
    // while the picture has none): the axis triad keeps clear of it.
    int legendStripTop_ = -1;
    int legendStripRight_ = 0;
    // Band between two isoline levels of every cell, for one drawing.
    std::vector<std::int32_t> isolineBands_;
    // Nx, Ny, Nz of the region during one extraction.
    std::array<int, 3> extractSize_{};
    const char* notFinite_ = nullptr;
    std::unordered_set<const void*> known_;
    std::unordered_set<const void*> stale_;
    // The settings as the renderer was made, before anything was set.
    TDrawSettings atCreation_;
};

// The display units, from the region's kelvin and pascal.
inline Extended KelvinToCelsiusValue(Extended k) { return k - 273; }
inline Extended KelvinToFahrenheitValue(Extended k) { return (k - 273.15) * 9 / 5 + 32; }
inline Extended PascalToKgfPerCm2Value(Extended p) { return p * 1.02e-5; }
inline Extended PascalToAtmValue(Extended p) { return p / 101320; }

// Place of x on [mn, mx], 0 to 1; 0 for a value that is not a number. A range
// of zero width puts everything above its one value at 1.
Extended PlaceOnRange(Extended x, Extended mn, Extended mx);

// A range narrower than `width` becomes 0.9·m to 1.1·m about its middle m,
// or 0 to 10 when m lies within 1e-8 of zero. Wider ranges stay.
void SettleCollapsedRange(Extended& mn, Extended& mx, Extended width);

}  // namespace solver
