// The editors' section picture: its life cycle, the drawing entry, the four
// section extractions, the settings, the marking planes, the line section
// and the range helpers.
#include "editor/render/EditGraphicModul.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "solver/render/GraphicDraw.h"
#include "solver/render/GraphicModul.h"
#include "solver/render/LineWalk.h"

namespace editor {

using solver::PixelOf;

// Turns a zoom step into a scale factor. Steps from 1 up are the factor itself, and lower ones are
// even fractions: 0 gives 1/2, -1 gives 1/4, -2 gives 1/6. The step is clamped first, so the
// divisor is never 0.
Extended ZoomOfStep(int step) {
    step = std::clamp(step, kLowestZoomStep, kHighestZoomStep);
    if (step >= 1) return step;
    return 1.0 / (2 * (1 - step));
}

// The reverse of ZoomOfStep: picks the largest step whose factor does not exceed c, so that the
// picture still fits. A c of 3.7 gives 3 and 0.3 gives -1, whose factor is 1/4. Everything under
// 1/8 ends at -4, however small c is.
int ZoomStepToFit(Extended c) {
    // The cap comes before the cast, so a huge c cannot overflow the int.
    if (c >= 1) return static_cast<int>(std::min<Extended>(std::floor(c), kHighestZoomStep));
    if (c >= 0.5) return 0;
    if (c >= 0.25) return -1;
    if (c >= 1.0 / 6) return -2;
    if (c >= 0.125) return -3;
    return -4;
}

// The region is kept by address and read again at every extraction, so it must outlive this
// object.
TGraphSection::TGraphSection(solver::IGraphView& view, const TRegionBase& region) : view_(view), region_(&region) {
    // The settings start at zero but for these; the settings files and the
    // display dialogs give the rest.
    TypeOtrisovki = 12;
    Vector.Frequency = 1;
    Vector.Scale = 1.0;
    // The angle is 20 degrees in radians. The two matrices turn by it in opposite senses, each
    // being the transpose and so the inverse of the other.
    const Extended c = std::cos(0.3490658503988659), s = std::sin(0.3490658503988659);
    Povmatr = {c, s, -s, c};
    Povmatr2 = {c, -s, s, c};
    // Gives 2, 4, 6, 8, 10: the divisors ZoomOfStep uses for steps 0 to -4.
    for (int k = 0; k < 5; ++k) NegativSizeTable[static_cast<std::size_t>(k)] = 2 * (k + 1);
    AverageVolumes.resize(1);
}

std::filesystem::path TGraphSection::SettingsFolder() const {
    return solver::SettingsFolderOf(StartPath, PathToProgramFiles);
}

namespace {
// The editors' quantities are in kelvin and pascal.
constexpr std::uint8_t kKelvin = '2';
constexpr std::uint8_t kPascal = '4';
}  // namespace

std::vector<solver::TSettingsFile> TGraphSection::ParameterFiles() const {
    std::vector<solver::TSettingsFile> files = {solver::TSettingsFile::VectorParameters,
                                                solver::TSettingsFile::AddVectorParameters,
                                                solver::TSettingsFile::AdditionalPole,
                                                solver::TSettingsFile::DifferentScales};
    // The last file depends on DrawType, so loading and saving follow the quantity drawn at that
    // moment.
    if (const auto scalar = solver::ScalarSettingsFile(DrawType)) files.push_back(*scalar);
    return files;
}

void TGraphSection::LoadParameters() {
    const std::filesystem::path folder = SettingsFolder();
    for (const solver::TSettingsFile file : ParameterFiles()) {
        std::error_code error;
        // The overload with an error code does not throw: a missing or unreachable file is skipped
        // and its settings keep their present values.
        if (!std::filesystem::is_regular_file(folder / solver::SettingsFileName(file), error)) continue;
        solver::ReadSettingsFile(folder, file, *this);
    }
    // Comes after the loop, because the live scales are taken from the settings the files have
    // just filled.
    solver::TakeLiveScale(*this, DrawType, kKelvin, kPascal);
    solver::TakeLiveOverlayScales(*this, kKelvin, kPascal);
}

void TGraphSection::SaveParameters() const {
    const std::filesystem::path folder = SettingsFolder();
    // The files of the other quantities are made when missing and kept.
    solver::WriteDefaultSettingsFiles(folder);
    // The live scales are stored into a copy, so saving leaves this const object as it is. The
    // copy must be complete before the loop writes it out.
    solver::TDrawSettings s = *this;
    solver::StoreLiveScale(s, DrawType, kKelvin, kPascal);
    solver::StoreLiveOverlayScales(s, kKelvin, kPascal);
    for (const solver::TSettingsFile file : ParameterFiles()) solver::WriteSettingsFile(folder, file, s);
}

void TGraphSection::SetZoomStep(int step) {
    // The clamped step is what gets stored, so the step and the factor derived from it agree.
    SecondCoeffitiont = std::clamp(step, kLowestZoomStep, kHighestZoomStep);
    Coeffitiont = ZoomOfStep(SecondCoeffitiont);
}

int TGraphSection::ShrinkSize() const {
    // Step -2 looks up entry 2, which is 6 at the start; positive steps share entry 0 with step 0.
    // A table entry below 1 is replaced by the starting value 2 * (k + 1).
    const int k = std::clamp(-SecondCoeffitiont, 0, 4);
    const int n = NegativSizeTable[static_cast<std::size_t>(k)];
    return n >= 1 ? n : 2 * (k + 1);
}

// ---------------------------------------------------------------- drawing

platform::TCanvas& TGraphSection::Screen() {
    // The box is fitted on each call, so the canvas matches the view's present size even after the
    // window was resized.
    solver::FitPaintBox(PaintBox, view_.PaintBoxWidth(), view_.PaintBoxHeight());
    return screen_;
}

int TGraphSection::ReadSectionNumber(int section) const {
    const std::int64_t n = platform::StrToInt(view_.SectionNumberText(section));
    const int size = section == 8 ? region_->Nx : section == 9 ? region_->Ny : region_->Nz;
    // With an empty region the upper bound is raised to 1, since clamp needs bounds in order. A
    // typed 200 in a region of 50 becomes 50, and 0 becomes 1.
    return static_cast<int>(std::clamp<std::int64_t>(n, 1, std::max(size, 1)));
}

void TGraphSection::Extract(int section) {
    switch (section) {
        case 8:
            ExtractSectionX();
            break;
        case 9:
            ExtractSectionY();
            break;
        case 10:
            ExtractSectionZ();
            break;
        case 11:
            ExtractLineSection();
            // The line section leaves here, without the orientation sketch the three axis sections
            // get.
            return;
        default:
            return;
    }
    DrawOrientationSketch();
}

// Decides what has to be extracted without changing the object; Extract applies the plan later.
// Keeping the two apart lets DrawPicture fail on a bad section number with its state intact.
TGraphSection::TExtraction TGraphSection::PlanExtraction(bool redraw) const {
    // A section number that does not convert raises here, before anything
    // changes.
    TExtraction plan;
    // CreateAllSections makes even the present kind count as new, which forces the arrays to be
    // filled again after the region changed.
    plan.newKind = NewSection != Section || CreateAllSections;
    plan.number = SectionNum;
    if (redraw && plan.newKind) {
        plan.extract = true;
        if (NewSection >= 8 && NewSection <= 10) plan.number = ReadSectionNumber(NewSection);
    } else if (redraw && Section >= 8 && Section <= 10) {
        plan.number = ReadSectionNumber(Section);
        // Within the same kind, a redraw extracts only when the number moved: with section 5 held,
        // a 7 in the window extracts, while a 5 repaints from the arrays already there.
        plan.extract = plan.number != SectionNum;
    }
    return plan;
}

void TGraphSection::Extract(const TExtraction& plan) {
    if (!plan.extract) return;
    // Section and SectionNum must be set before the extraction, which reads both: the number picks
    // the layer and the kind picks the velocity components.
    if (plan.newKind) Section = NewSection;
    if (Section >= 8 && Section <= 10) SectionNum = plan.number;
    Extract(Section);
    // A view scrolled past the end of the section now held (a smaller
    // region, a shallower section) would show no cell at all: it starts
    // again at the section's first column or top row.
    if (DrawX >= NumX) DrawX = 0;
    if (DrawY >= NumY) DrawY = 0;
}

// For scalar quantities the switch just points DrawScalPicture at an array, and DrawScalarPole
// paints it afterwards. The other kinds paint at once.
void TGraphSection::PaintPicture() {
    switch (DrawType) {
        case 1:
            DrawVectors(0, true);
            break;
        case 2:
            DrawScalPicture = &T;
            break;
        case 3:
            DrawScalPicture = &P;
            break;
        case 4:
            DrawScalPicture = &R;
            break;
        case 6:
            DrawScalPicture = &A;
            break;
        case 7:
            DrawScalPicture = &Pr;
            break;
        case 25:
            if (TypeComponent == 26) DrawScalPicture = &Vector_U;
            if (TypeComponent == 27) DrawScalPicture = &Vector_V;
            if (TypeComponent == 28) DrawScalPicture = &Vector_W;
            break;
        case 5:
            DrawCellTypes();
            break;
        case 8:
            DrawCellsWithoutCondition();
            break;
    }
    if (solver::IsScalarDrawType(DrawType)) DrawScalarPole();
    // The overlay comes last so that it lies on top of the main picture.
    if (AdditionalPole) DrawAdditionalPole();
}

void TGraphSection::DrawPicture(bool NewPicture) {
    const Extended C = Coeffitiont;
    // The bitmap reaches from the section's origin to the far edge of the view, not just over the
    // visible part. With DrawX 10, a factor of 4 and a view 300 wide it is 340 wide, and the copy
    // to the screen starts at -40.
    const int width = std::max(0, PixelOf(DrawX * C + view_.PaintBoxWidth()));
    const int height = std::max(0, PixelOf(DrawY * C + view_.PaintBoxHeight()));
    // Growth uncovers area never painted, so it forces a redraw. When the size shrinks, the part
    // that remains is still good.
    const bool redraw = NewPicture || width > OldWidth || height > OldHeight;
    // Must stay ahead of the assignments below: if the number does not convert, the old sizes
    // remain and the next call still sees the growth.
    const TExtraction plan = PlanExtraction(redraw);
    OldWidth = width;
    OldHeight = height;
    if (b1.width() != width || b1.height() != height) {
        // A bitmap keeps what it held where the old and the new size meet.
        QImage grown = width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
        if (!grown.isNull()) {
            // New pixels are undefined until filled, and the old bitmap may not cover them all.
            grown.fill(Qt::white);
            platform::TCanvas(&grown).Draw(0, 0, b1);
        }
        // With a width or height of 0 this is a null image.
        b1 = grown;
    }
    if (redraw) {
        Extract(plan);
        const platform::TCanvas::Batch batch(picture_);
        PaintPicture();
    }
    Screen().Draw(PixelOf(-DrawX * C), PixelOf(-DrawY * C), b1);
    DrawSectionAxes();
    // Cleared at the very end, so an exception on the way leaves the request standing for the next
    // drawing.
    CreateAllSections = false;
}

// ---------------------------------------------------------------- extraction

void TGraphSection::AllocateSectionArrays() {
    // NumX and NumY must hold the new section's size by now. All arrays get the same size, so one
    // pair of indices serves them all.
    for (common::TScalarPole* a : {&Vector_U, &Vector_V, &Vector_W, &T, &P, &R, &A, &Pr}) a->Resize(NumX, NumY);
    V.Resize(NumX, NumY);
    TC.Resize(NumX, NumY);
    CellFixed.Resize(NumX, NumY);
    CellMarked.Resize(NumX, NumY);
    CellConditioned.Resize(NumX, NumY);
    // The counter belongs to CellConditioned and starts again with it; FillEntry raises it.
    conditionedCells_ = 0;
    NumAvVolume.Resize(NumX, NumY);
    // The tables are rebuilt for each extraction, so edits to the condition lists show up in the
    // next one.
    PrepareConditionValues();
}

// Builds one table per cell type, which FillEntry indexes by the cell's type and then by its
// condition number. A list whose count is 0 gives an empty table, so cells that refer to it find
// no entry and keep zeros.
void TGraphSection::PrepareConditionValues() {
    const TRegionBase& r = *region_;
    for (auto& list : conditionValues_) list.clear();
    // The flow lists: gas always (entry 0 the default), the others in use.
    const auto flows = [this](int type, const std::vector<TFullCondition>& list, bool used) {
        if (!used) return;
        auto& values = conditionValues_[static_cast<std::size_t>(type)];
        for (const TFullCondition& c : list)
            values.push_back({c.U, c.V, c.W, c.E, c.P, c.R, std::sqrt(c.U * c.U + c.V * c.V + c.W * c.W), true});
    };
    flows(0, r.SimpleConditions, true);
    // The in-use test looks at the count, not at the list, because a list may hold its entry 0
    // while no condition exists.
    flows(4, r.InletConditions, r.NumInletCond > 0);
    flows(6, r.OutletConditions, r.NumOutletCond > 0);
    flows(7, r.InletOutletConditions, r.NumInletOutletCond > 0);
    // Thermal walls supply a temperature and nothing else.
    if (r.NumThermalWallCond > 0)
        for (const TThermalWallCondition& c : r.ThermalWallConditions) conditionValues_[5].push_back({.T = c.T});
    if (r.NumOpeningCond > 0)
        for (const TOpeningCondition& c : r.OpeningConditions) conditionValues_[8].push_back({.T = c.T, .P = c.P});
    // Porosity travels in the P field, so for cells of type 9 it lands in the pressure array.
    if (r.NumPorosityCond > 0)
        for (const Extended c : r.PorosityConditions) conditionValues_[9].push_back({.P = c});
}

// Copies one grid cell into entry (i, j) of the section arrays. The caller supplies the mapping
// from section to grid, and this method does the rest for all four kinds of section.
void TGraphSection::FillEntry(int i, int j, int x, int y, int z, bool planeFlags) {
    const TRegionBase& r = *region_;
    // Coordinates outside the grid leave the entry as the allocation made it. A stored line can
    // lead here when the region has become smaller since it was drawn.
    if (x < 1 || y < 1 || z < 1 || x > r.Nx || y > r.Ny || z > r.Nz || !r.Pole.Contains(x, y, z)) return;
    const TEditCell cell = r.Pole(x, y, z);
    TC(i, j) = cell.TypeCell;
    if (planeFlags) {
        CellFixed(i, j) = cell.fixed;
        CellMarked(i, j) = cell.marked;
    }
    // Counts gas cells with a condition other than the default one, number 0.
    if (cell.TypeCell == 0 && cell.NumberCondition > 0) {
        CellConditioned(i, j) = 1;
        ++conditionedCells_;
    }
    // Types 1, 2, 3, lists not in use and numbers beyond a list keep zeros.
    if (cell.TypeCell >= conditionValues_.size()) return;
    const auto& values = conditionValues_[cell.TypeCell];
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    if (cell.NumberCondition < 0 || static_cast<std::size_t>(cell.NumberCondition) >= values.size()) return;
    const TConditionValues& c = values[static_cast<std::size_t>(cell.NumberCondition)];
    T(i, j) = c.T;
    P(i, j) = c.P;
    // Conditions without flow stop after T and P; their velocity, R and A stay zero.
    if (!c.flow) return;
    Vector_U(i, j) = c.U;
    Vector_V(i, j) = c.V;
    Vector_W(i, j) = c.W;
    R(i, j) = c.R;
    A(i, j) = c.A;
    // The arrow is the part of the velocity lying in the section's plane: V and W across x, U and
    // W across y, U and V across z.
    if (Section == 8)
        V(i, j) = {c.V, c.W};
    else if (Section == 9)
        V(i, j) = {c.U, c.W};
    else
        V(i, j) = {c.U, c.V};
}

void TGraphSection::FinishExtraction() {
    // The blocks belong to the section held, whatever its kind, so that every
    // block number names an existing block.
    SplitAverageVolumes();
    CalculateAverageVolumes(1);
    // Needs the velocities and cell types in place, so it cannot move ahead of the filling.
    ComputeProjection(NumX, NumY);
}

std::pair<int, int> TGraphSection::SectionSize(int section) const {
    const int nx = std::max(0, region_->Nx), ny = std::max(0, region_->Ny), nz = std::max(0, region_->Nz);
    // Across x: y by z; across y: x by z; across z: x by y.
    if (section == 8) return {ny, nz};
    if (section == 9) return {nx, nz};
    if (section == 10) return {nx, ny};
    // Any other code, the line section's among them, answers with the size held now.
    return {NumX, NumY};
}

// The axis sections share one sequence: set the size, allocate, fill every entry, finish. They
// differ in the mapping; here column i is y and row j is z, at x = SectionNum.
void TGraphSection::ExtractSectionX() {
    std::tie(NumX, NumY) = SectionSize(8);
    AllocateSectionArrays();
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j) FillEntry(i, j, SectionNum, i, j, true);
    FinishExtraction();
}

void TGraphSection::ExtractSectionY() {
    std::tie(NumX, NumY) = SectionSize(9);
    AllocateSectionArrays();
    // Column i is x and row j is z, at y = SectionNum.
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j) FillEntry(i, j, i, SectionNum, j, true);
    FinishExtraction();
}

void TGraphSection::ExtractSectionZ() {
    std::tie(NumX, NumY) = SectionSize(10);
    AllocateSectionArrays();
    // Column i is x and row j is y, at z = SectionNum.
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j) FillEntry(i, j, i, j, SectionNum, true);
    FinishExtraction();
}

// Lays out the section that a drawn line cuts through the region. Columns run along the axis
// across the section the line was drawn in, rows along the line's cells. For a line over (3, 4)
// and (4, 4) in a z section with Nz 5, the result is 5 × 2 and entry (2, 1) is cell (3, 4, 2).
void TGraphSection::BuildLineSectionIndex() {
    const int n = std::max(0, region_->Nx), m = std::max(0, region_->Ny), l = std::max(0, region_->Nz);
    int numX;
    switch (OldSection) {
        case 8:
            numX = n;
            break;
        case 9:
            numX = m;
            break;
        case 10:
            numX = l;
            break;
        default:
            return;
    }
    // Element 0 of the coordinates is a filler, hence the size less one. An empty list gives -1,
    // which the next step raises to 0.
    const int numY = std::min(LengthCoordDifSection, static_cast<int>(CoordinatesDifferSection.size()) - 1);
    NumX = numX;
    NumY = std::max(0, numY);
    SectionPole.Resize(NumX, NumY);
    for (int j = 1; j <= NumY; ++j) {
        const common::TPoint c = CoordinatesDifferSection[static_cast<std::size_t>(j)];
        for (int i = 1; i <= NumX; ++i) {
            if (OldSection == 8)
                SectionPole(i, j) = {i, c.x, c.y};
            else if (OldSection == 9)
                SectionPole(i, j) = {c.x, i, c.y};
            else
                SectionPole(i, j) = {c.x, c.y, i};
        }
    }
}

void TGraphSection::ExtractLineSection() {
    // Without a section the line was drawn in there is nothing to lay out, and the arrays held
    // stay as they are.
    if (OldSection < 8 || OldSection > 10) return;
    BuildLineSectionIndex();
    AllocateSectionArrays();
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j) {
            const common::TPoint3D p = SectionPole(i, j);
            // The last argument keeps the fixed and marked flags out of a line section.
            FillEntry(i, j, p.x, p.y, p.z, false);
        }
    FinishExtraction();
}

void TGraphSection::ComputeProjection(int NX, int NY) {
    if (TpPrc < 29 || TpPrc > 31) return;
    // The size asked for is cut to what the arrays hold, so a call before the first extraction
    // does nothing.
    NX = std::min({NX, TC.N1(), Pr.N1()});
    NY = std::min({NY, TC.N2(), Pr.N2()});
    for (int i = 1; i <= NX; ++i)
        for (int j = 1; j <= NY; ++j) {
            // Only gas cells get a projected speed; the other types keep the zero from the
            // allocation.
            if (TC(i, j) != 0) continue;
            const Extended u = Vector_U(i, j), v = Vector_V(i, j), w = Vector_W(i, j);
            switch (TpPrc) {
                // 29 drops W, 30 drops V and 31 drops U: for a velocity (3, 4, 12), projection 29
                // gives 5.
                case 29:
                    Pr(i, j) = std::sqrt(u * u + v * v);
                    break;
                case 30:
                    Pr(i, j) = std::sqrt(u * u + w * w);
                    break;
                case 31:
                    Pr(i, j) = std::sqrt(v * v + w * w);
                    break;
            }
        }
}

void TGraphSection::SetTypeProection(int value) {
    TpPrc = value;
    // The velocities are still in the arrays, so a new projection needs no fresh extraction.
    ComputeProjection(NumX, NumY);
}

// ---------------------------------------------------------------- settings

void TGraphSection::SetScaleSettings(const solver::TScaleSettings& scale) {
    // Assigning through the base class replaces this one group and leaves every other setting
    // alone. The setters for palette, arrows, switches and steps work the same way.
    static_cast<solver::TScaleSettings&>(*this) = scale;
}
void TGraphSection::SetPaletteSettings(const solver::TPaletteSettings& palette) {
    static_cast<solver::TPaletteSettings&>(*this) = palette;
}
void TGraphSection::SetArrowSettings(const solver::TArrowSettings& arrows) {
    static_cast<solver::TArrowSettings&>(Vector) = arrows;
}
void TGraphSection::SetAddArrowSettings(const solver::TArrowSettings& arrows) {
    static_cast<solver::TArrowSettings&>(AddVector) = arrows;
}
void TGraphSection::SetOverlaySwitches(const solver::TOverlaySwitches& switches) {
    static_cast<solver::TOverlaySwitches&>(*this) = switches;
}
void TGraphSection::SetOverlaySteps(const solver::TOverlaySteps& steps, int VectorFreq, Extended VectorMV,
                                    Extended VectorSc) {
    AddVector.Frequency = VectorFreq;
    AddVector.MinValue = VectorMV;
    AddVector.Scale = VectorSc;
    static_cast<solver::TOverlaySteps&>(*this) = steps;
}
void TGraphSection::SetOverlayIsoline(int Number_AdditionalParameter, const solver::TIsolineStyle& style) {
    // Overlays count from 1, and a number outside the range is ignored.
    if (Number_AdditionalParameter < 1 || Number_AdditionalParameter > solver::kOverlayCount) return;
    AddIsoline[static_cast<std::size_t>(Number_AdditionalParameter)] = style;
}
void TGraphSection::SetDrawVectorMinMaxParameters(const solver::TVariablePairs& pairs) {
    Vector.SetVariablePairs(pairs);
}
void TGraphSection::SetAddDrawVectorMinMaxParameters(const solver::TVariablePairs& pairs) {
    AddVector.SetVariablePairs(pairs);
}
void TGraphSection::SetScalePalitraParameters(bool Scale, int TpScale, int TpScalePalitra) {
    DrawScale = Scale;
    TypeScale = TpScale;
    TypeScalePalitra = TpScalePalitra;
}
void TGraphSection::SetColorWallParameters(int TpeDrawTemperatureWall, int TpeDrawSolidWall, int ClorNoneCell,
                                           platform::TColor ClorSolidWall) {
    TypeDrawTemperatureWall = TpeDrawTemperatureWall;
    TypeDrawSolidWall = TpeDrawSolidWall;
    ColorNoneCell = ClorNoneCell;
    ColorSolidWall = ClorSolidWall;
}

void TGraphSection::SetAdditionalBoolParameters(bool AddPole, bool AddVector, bool AddTemperature, bool AddPlotnost,
                                                bool AddPressure, bool AddAbsolute) {
    AdditionalPole = AddPole;
    // AddVector here is the bool parameter, which hides the member of the same name.
    AdditionalVector = AddVector;
    AdditionalTemperature = AddTemperature;
    AdditionalPlotnost = AddPlotnost;
    AdditionalPressure = AddPressure;
    AdditionalAbsolute = AddAbsolute;
}

void TGraphSection::SetAdditionalRealParameters(int VectorFreq, Extended VectorMV, Extended VectorSc,
                                                Extended AddTempStep, Extended AddPlotnStep, Extended AddPresStep,
                                                Extended AddAbsStep) {
    AddVector.Frequency = VectorFreq;
    AddVector.MinValue = VectorMV;
    AddVector.Scale = VectorSc;
    AddTemperatureStep = AddTempStep;
    AddPlotnostStep = AddPlotnStep;
    AddPressureStep = AddPresStep;
    AddAbsoluteStep = AddAbsStep;
}

// ---------------------------------------------------------------- marking planes

namespace {
// A plane re-dimensioned to rows 0..n1 of entries 0..n2, keeping the marks
// where the old and the new indices meet.
void ResizeKeeping(TFlagPole& plane, int n1, int n2) {
    TFlagPole resized(std::max(0, n1), std::max(0, n2));
    // Marks count from 1, so row 0 and column 0 are not copied.
    for (int a = 1; a <= std::min(plane.N1(), resized.N1()); ++a)
        for (int b = 1; b <= std::min(plane.N2(), resized.N2()); ++b) resized(a, b) = plane(a, b);
    plane = std::move(resized);
}
}  // namespace

// Each plane has the size SectionSize gives for its axis. All earlier marks are lost;
// ChangeSizeMarkingPlanes is the way to keep them.
void TGraphSection::InitializeMarkingPlanes() {
    const TRegionBase& r = *region_;
    MarkingPlaneX = TFlagPole(std::max(0, r.Ny), std::max(0, r.Nz));
    MarkingPlaneY = TFlagPole(std::max(0, r.Nx), std::max(0, r.Nz));
    MarkingPlaneZ = TFlagPole(std::max(0, r.Nx), std::max(0, r.Ny));
}

void TGraphSection::CreateMarkingPlanes() { InitializeMarkingPlanes(); }

void TGraphSection::ChangeSizeMarkingPlanes(int NewX, int NewY, int NewZ) {
    // Marks stay at their indices; what lies beyond the old grid (the planes
    // may still hold marks there from a larger grid) starts unmarked.
    const TRegionBase& r = *region_;
    // Call this while the region still has its old sizes, as they tell which marks are genuine: if
    // Ny goes from 10 to 15, rows 11 to 15 of the x plane are cleared.
    const auto resize = [](TFlagPole& plane, int n1, int n2, int old1, int old2) {
        ResizeKeeping(plane, n1, n2);
        for (int a = 1; a <= plane.N1(); ++a)
            for (int b = 1; b <= plane.N2(); ++b)
                if (a > old1 || b > old2) plane(a, b) = 0;
    };
    resize(MarkingPlaneX, NewY, NewZ, r.Ny, r.Nz);
    resize(MarkingPlaneY, NewX, NewZ, r.Nx, r.Nz);
    resize(MarkingPlaneZ, NewX, NewY, r.Nx, r.Ny);
}

void TGraphSection::ClearMarking() {
    // Only the plane of the section shown is cleared; a line section has none, and the cells' own
    // marks are not touched.
    TFlagPole* plane = Section == 8 ? &MarkingPlaneX : Section == 9 ? &MarkingPlaneY : Section == 10 ? &MarkingPlaneZ
                                                                                                     : nullptr;
    if (!plane) return;
    for (int a = 1; a <= std::min(NumX, plane->N1()); ++a)
        for (int b = 1; b <= std::min(NumY, plane->N2()); ++b) (*plane)(a, b) = 0;
}

bool TGraphSection::IsMarked(int i, int j) const {
    // In 3D marking the flags come from the cells as last extracted. Otherwise they come from the
    // plane of the section's axis, which knows no section number, so the same marks show at every
    // depth.
    if (TypeMark3D) return CellMarked.InRange(i, j) && CellMarked(i, j) != 0;
    const TFlagPole* plane = Section == 8    ? &MarkingPlaneX
                             : Section == 9  ? &MarkingPlaneY
                             : Section == 10 ? &MarkingPlaneZ
                                             : nullptr;
    return plane && i >= 1 && j >= 1 && plane->InRange(i, j) && (*plane)(i, j) != 0;
}

const TFlagPole* TGraphSection::MarksShown() const {
    const TFlagPole* p = TypeMark3D     ? &CellMarked
                         : Section == 8  ? &MarkingPlaneX
                         : Section == 9  ? &MarkingPlaneY
                         : Section == 10 ? &MarkingPlaneZ
                                         : nullptr;
    // The plane is given out only if it covers the whole section, so a caller may index up to NumX
    // and NumY. Null means there are no marks to show.
    return p && !p->Empty() && p->N1() >= NumX && p->N2() >= NumY ? p : nullptr;
}

// ---------------------------------------------------------------- line section

void TGraphSection::SetCoordinateLine(int x1, int x2, int y1, int y2) {
    // A line can be drawn only on an axis section, so one line section cannot start from another.
    if (Section < 8 || Section > 10) return;
    const solver::TPolylineWalk walk = solver::WalkPolyline(x1, x2, y1, y2, NumX, NumY);
    // A walk without cells changes nothing: the section shown and any earlier line stay.
    if (walk.Length() == 0) return;
    const std::vector<common::TPoint> cells = walk.OrderedCells();
    LengthCoordDifSection = static_cast<int>(cells.size());
    MinCordValue = walk.MinCord;
    MaxCordValue = walk.MaxCord;
    // The list is one-based while LengthCoordDifSection counts the cells alone: 5 cells make a
    // list of 6.
    CoordinatesDifferSection.assign(cells.size() + 1, common::TPoint{});
    std::copy(cells.begin(), cells.end(), CoordinatesDifferSection.begin() + 1);
    // Saved before Section is overwritten, because BuildLineSectionIndex needs the axis the line
    // was drawn across.
    OldSection = Section;
    // Set along with Section, so that the next drawing does not take the line section for a change
    // of kind.
    NewSection = 11;
    Section = 11;
    ExtractLineSection();
}

// ---------------------------------------------------------------- ranges

bool TGraphSection::GetTCMinMaxValueDeterm(int i, int j) const {
    // Tells whether a cell counts towards the range of the quantity drawn. The excluded types
    // differ because conditions fill different fields: an opening (8) has T and P, so it counts
    // for 2 and 3 but not for density or velocity, and a thermal wall (5) counts for 2 alone.
    if (i < 1 || i > NumX || j < 1 || j > NumY || !TC.InRange(i, j)) return false;
    const int t = TC(i, j);
    const auto oneOf = [t](std::initializer_list<int> types) {
        return std::find(types.begin(), types.end(), t) != types.end();
    };
    switch (DrawType) {
        case 2:
            return !oneOf({1, 3, 6, 7});
        case 3:
            // An inlet with almost no pressure would pull the minimum down, so it is left out.
            if (t == 4 && P(i, j) < 0.1) return false;
            return !oneOf({1, 3, 5, 6});
        case 4:
            return !oneOf({1, 3, 4, 5, 6, 7, 8});
        case 6:
        case 7:
        case 25:
            return !oneOf({1, 3, 5, 8});
        default:
            return false;
    }
}

bool TGraphSection::GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValue,
                                             Extended& ResultMaxValue) const {
    const int variable = solver::OverlayVariable(TypeAdditionalValue);
    const auto value = [this, variable](int i, int j, Extended& v) {
        return solver::SelectVariable(variable, A(i, j), T(i, j), P(i, j), R(i, j), Vector_U(i, j), Vector_V(i, j),
                                      Vector_W(i, j), v);
    };
    // The range is gathered in locals, so on false the caller's two values stay as they were.
    Extended mn, mx;
    const bool found = solver::ScanMinMax(
        1, NumX, 1, NumY, std::min(NumX, TC.N1()), std::min(NumY, TC.N2()),
        [this](int i, int j) { return GetTCMinMaxValueDeterm(i, j); }, value, mn, mx);
    if (!found) return false;
    solver::SettleCollapsedRange(mn, mx, 1e-4);
    ResultMinValue = mn;
    ResultMaxValue = mx;
    return true;
}

}  // namespace editor
