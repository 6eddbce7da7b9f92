#pragma once
// The editors' section picture: one section of the editor grid copied into
// section arrays (cell types, fixed and marked flags, the values of each
// cell's condition), painted into the bitmap `b1` as cell types, as the
// block-averaged share of particle cells or as isolines, at whole zooms and
// shrunk down to 1/10, and the visible part copied into `PaintBox`, over
// which the tool previews draw. Built from the solver picture's shared
// routines; the display dialogs' settings land here as they land in the
// solver's renderer.
#include <QImage>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Constant.h"
#include "editor/region/EditorRegionBase.h"
#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "solver/render/CellPainter.h"
#include "solver/control/DisplaySettings.h"
#include "solver/render/GraphSettings.h"
#include "solver/render/GraphView.h"
#include "solver/render/SectionOverlays.h"

namespace editor {

// One averaging block: columns x1..x2, rows y1..y2 (inclusive) and its value.
struct TAverageVolume {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    Extended Value = 0;
};

// Flags of a section or a marking plane, [i][j] from 1.
using TFlagPole = common::Array2D<std::uint8_t>;

// The zoom steps: 1..25 whole pixels per cell, 0..-4 one pixel per 2, 4, 6,
// 8, 10 cells.
inline constexpr int kLowestZoomStep = -4;
inline constexpr int kHighestZoomStep = 25;
// The step a window starts with, and the largest a region coming in is shown at.
inline constexpr int kStartZoomStep = 4;
// The pixels per cell of a zoom step (clamped to the steps above).
Extended ZoomOfStep(int step);
// The step that fits a section into a paint box, from the smaller of its
// width / NumX and height / NumY.
int ZoomStepToFit(Extended pixelsPerCell);

class TGraphSection : public solver::TDrawSettings, public solver::TDisplaySetters<TGraphSection> {
public:
    // The window through `view` (section texts, paint box, Loaded,
    // TypeDimmensionTask), the one region through `region`.
    TGraphSection(solver::IGraphView& view, const TRegionBase& region);
    virtual ~TGraphSection() = default;
    TGraphSection(const TGraphSection&) = delete;
    TGraphSection& operator=(const TGraphSection&) = delete;

    solver::IGraphView& View() const { return view_; }
    const TRegionBase& Region() const { return *region_; }
    // The region object the window holds now (it may replace it on a load).
    void SetRegion(const TRegionBase& region) { region_ = &region; }
    // The columns and rows of a section of kind 8, 9 or 10 (x, y or z fixed)
    // over the region; of another kind, those of the section held.
    std::pair<int, int> SectionSize(int section) const;
    // The region cell of picture cell (i, j); false outside the section or
    // the grid.
    bool RegionCellOf(int i, int j, common::TPoint3D& p) const;

    // ---- Line section
    std::vector<common::TPoint> CoordinatesDifferSection;  // [1..LengthCoordDifSection]
    common::Array2D<common::TPoint3D> SectionPole;
    int MinCordValue = 0;
    int MaxCordValue = 0;
    int LengthCoordDifSection = 0;

    // ---- What is drawn and how
    int SizeAv = 5;
    std::array<int, 11> NegativSizeTable{};
    int DrawType = 5;
    bool CreateAllSections = false;
    int TypeComponent = 0;
    int TypeNBCondition = 0;
    // Whether region cell (x, y, z) lacks the condition a calculation file
    // needs, as the file's check sees it (given by the window).
    std::function<bool(int, int, int)> MissingCondition;
    int TpPrc = 0;
    bool GridLines = false;
    bool CurrentCoordinateLines = false;
    bool SizeText = true;
    bool CoordinateLinesText = true;
    bool SectionLineText = false;
    bool DrawLineText = false;
    bool DrawScale = false;
    int TypeScale = 0;
    int TypeScalePalitra = 0;
    int Section = 0;
    int OldSection = 0;
    int NewSection = 9;
    int SectionNum = 0;
    Extended Coeffitiont = 4.0;
    int SecondCoeffitiont = 4;
    int NumX = 0;
    int NumY = 0;

    // ---- Section arrays, [i][j] with i 1..NumX, j 1..NumY.
    common::TVectorPole V;
    common::TScalarPole Vector_U, Vector_V, Vector_W;
    common::TScalarPole T, P, R;
    common::Array2D<std::uint8_t> TC;
    common::TScalarPole A;
    common::TScalarPole Pr;
    const common::TScalarPole* DrawScalPicture = nullptr;
    TFlagPole CellFixed, CellMarked;
    // Empty cells whose region cell carries a condition, as extracted.
    TFlagPole CellConditioned;

    // ---- Averaging blocks (entry 0 never filled, Value 0).
    common::Array2D<int> NumAvVolume;
    std::vector<TAverageVolume> AverageVolumes;
    int NumberAvVolumes = 0;
    common::TScalarPole VneshAverageVolumes;  // [1..NVX][1..NVY]
    int NVX = 0;
    int NVY = 0;

    // ---- Pictures: `b1` the section, `b2` the orientation sketch,
    // `PaintBox` what the window shows, at the paint box's size.
    QImage b1;
    QImage b2;
    QImage PaintBox;
    bool LoadRegion = false;
    int DrawX = 0;
    int DrawY = 0;
    int OldWidth = 0;
    int OldHeight = 0;

    // ---- Marking
    TFlagPole MarkingPlaneX;  // [y][z]
    TFlagPole MarkingPlaneY;  // [x][z]
    TFlagPole MarkingPlaneZ;  // [x][y]
    bool TypeMark3D = false;

    // ---- Stored for the window, read by no painter here
    int TypeDrawTemperatureWall = 0;
    int TypeDrawSolidWall = 0;
    platform::TColor ColorSolidWall = 0;
    int ColorNoneCell = 0;
    int cf = 0;
    std::array<Extended, 4> Povmatr{};
    std::array<Extended, 4> Povmatr2{};

    // The settings folder below the start folder.
    std::filesystem::path StartPath;
    std::string PathToProgramFiles = "\\EditorParameters\\";
    std::filesystem::path SettingsFolder() const;
    // The visualisation settings files of the arrows, the overlays, the unit
    // scales and the scalar picture of the draw type shown: read (a missing
    // file keeps the settings; a malformed number raises
    // platform::InputError) and written (the other quantities' files are
    // made when missing and kept).
    void LoadParameters();
    void SaveParameters() const;
    std::vector<solver::TSettingsFile> ParameterFiles() const;

    // ---- Zoom
    // Sets SecondCoeffitiont and Coeffitiont together (steps clamped).
    virtual void SetZoomStep(int step);

    // ---- Drawing
    // True extracts the section again where needed and repaints `b1`; false
    // only copies it, unless `b1` has grown. Then the axes. A section number
    // that is not a whole number raises platform::ConvertError before
    // anything changes.
    virtual void DrawPicture(bool NewPicture);
    void AllocateSectionArrays();
    void ExtractSectionX();
    void ExtractSectionY();
    void ExtractSectionZ();
    void ExtractLineSection();
    void BuildLineSectionIndex();
    virtual void DrawCellTypes();
    virtual platform::TColor CellTypeColor(int type) const;
    // The colour of section cell (i, j) in the cell-type picture: its type's,
    // blended towards the fixed and the marked colours.
    platform::TColor CellColor(int i, int j) const;
    bool IsMarked(int i, int j) const;
    // The flags that mark the cells of the section shown, when they cover it.
    const TFlagPole* MarksShown() const;
    virtual void DrawVectors(int, bool) {}
    // The cells a calculation file still lacks a condition for, in the
    // missing colour, the others in their types' (draw type 8).
    virtual void DrawCellsWithoutCondition();

    // ---- Averaging, scalar pictures, isolines
    // False (and nothing changes) for a block edge below 1.
    bool SetSizeAv(int x);
    void SplitAverageVolumes();
    void CalculateAverageVolumes(int TypeCell);
    virtual void CreateAverageVolumes();
    virtual platform::TColor AverageVolumeBorderColor() const { return platform::clWhite; }
    virtual void DrawScalarPole();
    virtual void DrawColorFill();
    void DrawIsolines(platform::TColor Colour, bool Clear, Extended Step);
    std::array<Extended, 4> CellRectangle(int i, int j) const;  // x1, x2, y1, y2
    virtual void DrawCellIsolines(const std::array<Extended, 4>& Corners, const std::array<Extended, 4>& q,
                                  Extended Step);
    void DrawAdditionalPole();
    virtual void DrawAdditionalVectors(int, bool) {}
    // The colour of the overlays over the picture shown.
    virtual platform::TColor OverlayColor() const;
    // More levels than this over one picture are thinned to every m-th.
    static constexpr int kMaxIsolineLevels = 1000;

    // ---- Axes and sketch
    virtual void DrawSectionAxes();
    virtual void DrawOrientationSketch();

    // ---- Tool previews, drawn over `PaintBox` (section cells).
    void DrawCell(int x, int y);
    void DrawPoint(int x, int y);
    void DrawPointText(int x, int y, const std::string& s);
    void DrawChoiseRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawFullRectangle(int x1, int x2, int y1, int y2);
    void DrawCircle(int x1, int x2, int y1, int y2, bool FullCircle, Extended dx, Extended dy, Extended dz);
    void DrawRadiusLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawVerticalLine(int x2, int y2, Extended dx, Extended dy, Extended dz);
    void DrawHorisontalLine(int x2, int y2, Extended dx, Extended dy, Extended dz);
    void DrawBoundaryVerticalLine(int x2, int y2, Extended dx, Extended dy, Extended dz);
    void DrawBoundaryHorisontalLine(int x2, int y2, Extended dx, Extended dy, Extended dz);
    virtual void DrawCoordinateLines(int x1, int y1, Extended dx, Extended dy, Extended dz);
    void DrawSmallLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    void DrawSmallRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz, bool ViewerType);
    virtual void DrawSetIntervalLines(int, int) {}
    virtual void DrawSetIntervalLines1(int, int, int, int, Extended, Extended, Extended) {}
    virtual void DrawSetIntervalLines2(int, int, int, int, int, int, Extended, Extended, Extended) {}
    // The labels' texts.
    std::string RectangleCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) const;
    std::string LineCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) const;
    std::string CountAreaCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) const;
    std::string RadiusCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) const;

    // ---- Marking planes, the section line, scale helpers
    void InitializeMarkingPlanes();
    void CreateMarkingPlanes();
    void ChangeSizeMarkingPlanes(int NewX, int NewY, int NewZ);
    void ClearMarking();
    void DrawSectionLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz);
    // The line through (x1, y1) and (x2, y2) of the axis section shown
    // becomes the line section, walked from these cells themselves. Cells
    // that give no line across the section (the same cell, an end outside
    // it) change nothing.
    void SetCoordinateLine(int x1, int x2, int y1, int y2);
    virtual bool GetTCMinMaxValueDeterm(int i, int j) const;
    // Range of quantity 2 T, 3 P, 4 R, 6 A or 101..109 over the admitted
    // cells; false (the arguments untouched) when no cell is admitted.
    bool GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValue, Extended& ResultMaxValue) const;
    using solver::TDisplaySetters<TGraphSection>::SetAdditionalBoolParameters;
    using solver::TDisplaySetters<TGraphSection>::SetAdditionalRealParameters;
    void SetAdditionalBoolParameters(bool AddPole, bool AddVector, bool AddTemperature, bool AddPlotnost,
                                     bool AddPressure, bool AddAbsolute);
    void SetAdditionalRealParameters(int VectorFreq, Extended VectorMV, Extended VectorSc, Extended AddTempStep,
                                     Extended AddPlotnStep, Extended AddPresStep, Extended AddAbsStep);

    // ---- The shared settings setters (solver/control/DisplaySettings.h).
    void SetScaleSettings(const solver::TScaleSettings& scale);
    void SetPaletteSettings(const solver::TPaletteSettings& palette);
    void SetArrowSettings(const solver::TArrowSettings& arrows);
    void SetAddArrowSettings(const solver::TArrowSettings& arrows);
    void SetOverlaySwitches(const solver::TOverlaySwitches& switches);
    void SetOverlaySteps(const solver::TOverlaySteps& steps, int VectorFreq, Extended VectorMV, Extended VectorSc);
    void SetOverlayIsoline(int Number_AdditionalParameter, const solver::TIsolineStyle& style);
    void SetDrawVectorMinMaxParameters(const solver::TVariablePairs& pairs);
    void SetAddDrawVectorMinMaxParameters(const solver::TVariablePairs& pairs);
    void SetScalePalitraParameters(bool Scale, int TpScale, int TpScalePalitra);
    void SetColorWallParameters(int TpeDrawTemperatureWall, int TpeDrawSolidWall, int ClorNoneCell,
                                platform::TColor ClorSolidWall);
    int TypeProection() const { return TpPrc; }
    // Stores the projection and recomputes Pr at once.
    void SetTypeProection(int value);
    void ComputeProjection(int NX, int NY);

    // The section cell's row height H of the previews: the grid's Nz across
    // X and Y, its Ny across Z, NumY in a line section.
    int PreviewRows() const;
    // The paint box's cells for the previews.
    solver::TCellFrame PreviewFrame() const;

protected:
    // The canvas of `b1` and of `PaintBox` (sized to the view's paint box).
    platform::TCanvas& Picture() { return picture_; }
    platform::TCanvas& Screen();
    // Every cell of the section painted in `colorOf` (i, j): its cell
    // rectangle at zoom steps of 1 and more, else one pixel per shrunk block
    // holding the mean of its cells' colours.
    template <class ColorOf>
    void PaintCells(ColorOf colorOf);
    // Outlines of the empty cells that carry a condition.
    void DrawConditionOutlines();
    // Fills section entry (i, j) from region cell (x, y, z).
    void FillEntry(int i, int j, int x, int y, int z, bool planeFlags);
    // The values each condition gives a section cell, by type and number,
    // made once per extraction.
    void PrepareConditionValues();
    // The shared end of the extractions: the blocks and Pr.
    virtual void FinishExtraction();
    // The walking previews mark a cell by one pixel, not its square.
    virtual bool CellDots() const { return SecondCoeffitiont <= 1; }
    // Entry 1.. of `NegativSizeTable` for the zoom step shown.
    int ShrinkSize() const;
    // A label at its place beside the pointer cell, clamped into the box.
    void WriteLabel(int x1, int x2, int y1, int y2, const std::string& text);
    // The section number typed for section 8, 9 or 10, converted (raises
    // platform::ConvertError) and held within the grid.
    int ReadSectionNumber(int section) const;
    void Extract(int section);
    // What a redraw extracts: settled before anything changes (the section
    // number's conversion may raise), then carried out.
    struct TExtraction {
        bool newKind = false;
        bool extract = false;
        int number = 0;
    };
    TExtraction PlanExtraction(bool redraw) const;
    // Carries it out; a view scrolled past the end of the section it leaves
    // goes back to the section's start.
    void Extract(const TExtraction& plan);
    // The picture of the draw type and the overlays, into `b1`.
    void PaintPicture();

private:
    struct TConditionValues {
        Extended U = 0, V = 0, W = 0, T = 0, P = 0, R = 0, A = 0;
        bool flow = false;
    };
    std::array<std::vector<TConditionValues>, 10> conditionValues_;
    int conditionedCells_ = 0;
    solver::IGraphView& view_;
    const TRegionBase* region_;
    platform::TCanvas picture_{&b1};
    platform::TCanvas screen_{&PaintBox};
};

template <class ColorOf>
void TGraphSection::PaintCells(ColorOf colorOf) {
    platform::TCanvas& cv = Picture();
    if (SecondCoeffitiont >= 1) {
        solver::TCellPainter painter(cv, SecondCoeffitiont, NumY, SecondCoeffitiont == 1);
        for (int i = 1; i <= NumX; ++i)
            for (int j = 1; j <= NumY; ++j) painter.Paint(i, j, colorOf(i, j));
        return;
    }
    // Shrunk: one pixel per n x n block, the mean of the colours of the
    // cells it holds (the blocks at the right and top edges hold fewer).
    const int n = ShrinkSize();
    const int nbx = (NumX + n - 1) / n, nby = (NumY + n - 1) / n;
    const platform::TCanvas::Pixels px = cv.OpenPixels();
    std::vector<long long> sums(static_cast<std::size_t>(nby) * 3);
    for (int bx = 1; bx <= nbx; ++bx) {
        std::fill(sums.begin(), sums.end(), 0);
        const int i1 = (bx - 1) * n + 1, i2 = std::min(bx * n, NumX);
        for (int i = i1; i <= i2; ++i)
            for (int j = 1; j <= NumY; ++j) {
                const platform::TColor c = colorOf(i, j);
                long long* s = &sums[static_cast<std::size_t>((j - 1) / n) * 3];
                s[0] += platform::RedOf(c);
                s[1] += platform::GreenOf(c);
                s[2] += platform::BlueOf(c);
            }
        for (int by = 1; by <= nby; ++by) {
            const int cells = (i2 - i1 + 1) * (std::min(by * n, NumY) - (by - 1) * n);
            const long long* s = &sums[static_cast<std::size_t>(by - 1) * 3];
            const auto mean = [cells](long long sum) {
                return static_cast<int>(platform::Round(static_cast<Extended>(sum) / cells));
            };
            const int x = bx - cv.OriginX(), y = nby - by - cv.OriginY();
            if (px.bits && x >= 0 && y >= 0 && x < px.width && y < px.height)
                px.Row(y)[x] = qRgb(mean(s[0]), mean(s[1]), mean(s[2]));
        }
    }
}

}  // namespace editor
