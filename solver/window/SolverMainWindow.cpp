/*
 * Implements the widget-free part of the solver's main window: it keeps the window's state and
 * passes each change on to the renderer, the dialogs, the region or a settings file. Display
 * setters go through GraphModul(), while code that touches the section itself asks GraphSection(),
 * which can be null. Region calls use index 0, and the live region object RegionCell is checked
 * before use. Settings groups are base classes of the window, so they are read, written and reset
 * as whole sub-objects. SetFieldDefaults has to run before the file operations, because it fills
 * the StartPath they build their paths from.
 */
#include "solver/window/SolverMainWindow.h"

#include <system_error>
#include <utility>

#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "solver/region/RegionManager.h"

namespace solver {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- properties

void TSolverMainWindow::SetTypeTask(std::uint8_t value) {
    // The field is stored first because SyncRegionGuard copies it into the region guard; in the
    // other order the guard would keep the previous task type.
    TpTsk = value;
    SyncRegionGuard();
}

void TSolverMainWindow::SetDrawType(int value) {
    // Stores and forwards without redrawing, like the two setters below, so a caller can change
    // several properties and then draw once.
    DrTp = value;
    GraphModul().SetDrawType(value);
}

void TSolverMainWindow::SetTypeProection(int value) {
    TpPrc = value;
    GraphModul().SetTypeProection(value);
}

void TSolverMainWindow::SetTypeComponent(int value) {
    TpCmp = value;
    GraphModul().SetTypeComponent(value);
}

void TSolverMainWindow::SetTypeDrawTemperature(std::uint8_t value) {
    TpDrwTemp = value;
    // Before the renderer is set up the choice is only remembered in the field; the facade, the
    // scalar dialog and the picture are left alone. The pressure setter follows the same rule.
    if (!GraphSectionInitialized) return;
    GraphModul().SetTypeDrawTemperature(value);
    if (Forms.ScalarForm) Forms.ScalarForm->SetTypeDrawTemperature(value);
    // Comes last because the dialog and the redraw behind it work from the unit that the facade
    // and the scalar dialog have just been given.
    UnitChanged();
}

void TSolverMainWindow::SetTypeDrawPressure(std::uint8_t value) {
    TpDrwPress = value;
    if (!GraphSectionInitialized) return;
    GraphModul().SetTypeDrawPressure(value);
    if (Forms.ScalarForm) Forms.ScalarForm->SetTypeDrawPressure(value);
    UnitChanged();
}

void TSolverMainWindow::UnitChanged() {
    // The scalar dialog goes first so that its settings, taken again for the renderer's current
    // draw type, are in force when FullRedraw runs. Both dialogs may be missing, hence the null
    // checks.
    if (Forms.ScalarForm) Forms.ScalarForm->GetParameters(GraphModul().DrawType());
    if (Forms.ProectionForm) Forms.ProectionForm->HideForm();
    FullRedraw();
}

// ---------------------------------------------------------------- region and picture

int TSolverMainWindow::GetNx() const { return RegionGetNx(0); }
int TSolverMainWindow::GetNy() const { return RegionGetNy(0); }
int TSolverMainWindow::GetNz() const { return RegionGetNz(0); }

void TSolverMainWindow::FullRedraw() {
    // The flag is raised for this one draw only. If it stayed set, later calls of DrawPicture
    // would go on building every section as well.
    GraphModul().SetCreateAllSections(true);
    DrawPicture(true);
    GraphModul().SetCreateAllSections(false);
}

void TSolverMainWindow::ZoomToCellRange(int x1, int x2, int y1, int y2) {
    TGraphSection* g = GraphSection();
    if (!g) return;
    // The scroll position and zoom are worked out together for the present paint box size, so all
    // three must be stored together. A caller that wants to see the result has to redraw.
    const TPictureZoom z = ZoomToCells(PaintBoxWidth(), PaintBoxHeight(), x1, x2, y1, y2, g->NumY);
    g->DrawX = z.DrawX;
    g->DrawY = z.DrawY;
    g->Coeffitiont = z.Coeffitiont;
    ShowZoom(z.Coeffitiont);
}

void TSolverMainWindow::FitWholeRegion() {
    TGraphSection* g = GraphSection();
    if (!g) return;
    // Scrolling back to the origin goes with the new zoom: with an old offset left in place, a
    // zoom that fits the section would still show it displaced. The redraw comes last so that it
    // uses all three values.
    g->DrawX = 0;
    g->DrawY = 0;
    g->Coeffitiont = WholeSectionZoom(PaintBoxWidth(), PaintBoxHeight(), g->NumX, g->NumY);
    ShowZoom(g->Coeffitiont);
    FullRedraw();
}

// ---------------------------------------------------------------- display settings

void TSolverMainWindow::SetScaleSettings(const TScaleSettings& scale) { GraphModul().SetScaleSettings(scale); }

void TSolverMainWindow::SetPaletteSettings(const TPaletteSettings& palette) {
    GraphModul().SetPaletteSettings(palette);
}

void TSolverMainWindow::SetArrowSettings(const TArrowSettings& arrows) { GraphModul().SetArrowSettings(arrows); }

void TSolverMainWindow::SetAddArrowSettings(const TArrowSettings& arrows) { GraphModul().SetAddArrowSettings(arrows); }

void TSolverMainWindow::SetOverlaySwitches(const TOverlaySwitches& switches) {
    GraphModul().SetOverlaySwitches(switches);
}

void TSolverMainWindow::SetOverlaySteps(const TOverlaySteps& steps, int VectorFreq, Extended VectorMV,
                                        Extended VectorSc) {
    GraphModul().SetOverlaySteps(steps, VectorFreq, VectorMV, VectorSc);
}

void TSolverMainWindow::SetOverlayIsoline(int Number_AdditionalParameter, const TIsolineStyle& style) {
    GraphModul().SetOverlayIsoline(Number_AdditionalParameter, style);
}

void TSolverMainWindow::SetDrawVectorMinMaxParameters(const TVariablePairs& pairs) {
    GraphModul().SetDrawVectorMinMaxParameters(pairs);
}

void TSolverMainWindow::SetAddDrawVectorMinMaxParameters(const TVariablePairs& pairs) {
    GraphModul().SetAddDrawVectorMinMaxParameters(pairs);
}

void TSolverMainWindow::SetColorWallParameters(int TypeDrawTemperatureWall, int TypeDrawSolidWall, int ColorNoneCell,
                                               platform::TColor ColorSolidWall) {
    GraphModul().SetColorWallParameters(TypeDrawTemperatureWall, TypeDrawSolidWall, ColorNoneCell, ColorSolidWall);
}

void TSolverMainWindow::GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValur,
                                                 Extended& ResultMaxValue) {
    if (const TGraphSection* g = GraphSection())
        g->GetMinMaxAdditionalValue(TypeAdditionalValue, ResultMinValur, ResultMaxValue);
}

void TSolverMainWindow::SetScalePalitraParameters(bool DrwScale, int AtScale, int TpeScalePalitra) {
    GraphModul().SetDrawScale(DrwScale);
    // AutoFirstScale is written straight into the section and is skipped when there is none, while
    // the two facade calls are made either way.
    if (TGraphSection* g = GraphSection()) g->AutoFirstScale = AtScale;
    GraphModul().SetTypeScalePalitra(TpeScalePalitra);
}

void TSolverMainWindow::GetScalarDrawParameters() {
    if (Forms.ScalarForm) Forms.ScalarForm->GetParameters(GraphModul().DrawType());
}

// ---------------------------------------------------------------- calculation settings

void TSolverMainWindow::SetDrawPeriodParameters(bool DrawStepCalc, int Prd) {
    DrawStepCalculation = DrawStepCalc;
    Period = Prd;
}

void TSolverMainWindow::SetInletFlowOptions(bool Relaxible, std::optional<Extended> RelaxLimit, bool Gravity,
                                            bool ConstantInletDensity, std::optional<Extended> InletDensity) {
    RegionSetRelaxible(0, Relaxible);
    // The switch is set first and then read back, so the limit is passed on only if the region now
    // reports relaxation as on. With Relaxible false and a limit of 0.5, a region that reports off
    // never receives the 0.5.
    if (RelaxLimit && RegionGetRelaxible(0)) RegionSetRelaxLimit(0, *RelaxLimit);
    RegionSetGravity(0, Gravity);
    // The calls above go through the facade; the density fields belong to the region object and
    // are skipped without one. An absent InletDensity keeps the density already stored there, even
    // when the constant-density switch changes.
    if (!RegionCell) return;
    RegionCell->ConstantInletDensity = ConstantInletDensity;
    if (InletDensity) RegionCell->InletDensity = *InletDensity;
}

void TSolverMainWindow::SetCalculationParameters(bool CalcLimit, int StpLimit, Extended TLimit) {
    // A true result means the two limits conflict, not that the call succeeded, so it leads to the
    // message.
    if (SetCalculationLimits(*this, CalcLimit, StpLimit, TLimit))
        platform::ShowMessage("Допускается только один предел вычислений");
}

// ---------------------------------------------------------------- settings files

fs::path TSolverMainWindow::SettingsFile(const std::string& name) const {
    return SolverParametersPath(fs::path(StartPath), name);
}

namespace {
void SaveSettingsText(const fs::path& file, const platform::TextWriter& text) {
    std::error_code ec;
    // Passing an error code keeps a folder failure from throwing here; the write below is
    // attempted either way. A folder that already exists is not an error.
    fs::create_directories(file.parent_path(), ec);
    text.SaveTo(file);
}

// Errors count as "not there": if the path cannot be examined, fs::exists returns false and the
// loaders act as they do for a missing file.
bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}
}  // namespace

void TSolverMainWindow::WriteAutoSaveParameters() {
    platform::TextWriter f;
    WriteAutoSaveSettings(f, *this);
    SaveSettingsText(SettingsFile(kAutoSaveParametersFile), f);
}

void TSolverMainWindow::LoadAutoSaveParameters() {
    const fs::path file = SettingsFile(kAutoSaveParametersFile);
    if (!Exists(file)) return;
    platform::TextReader f(file);
    // Read whole first: a damaged file leaves the settings as they were.
    TAutoSaveSettings read = *this;
    // The local copy starts from the current settings, so a value the reader does not set keeps
    // its present state.
    ReadAutoSaveSettings(f, read);
    // The cast limits the assignment to the auto-save part of the window. Assigning a whole window
    // is deleted, and the rest of its state must not change here.
    static_cast<TAutoSaveSettings&>(*this) = read;
}

void TSolverMainWindow::LoadAutoLoadingParameters() {
    const fs::path file = SettingsFile(kAutoLoadParametersFile);
    if (!Exists(file)) return;
    platform::TextReader f(file);
    // The window itself is handed to the reader, so the switch and file name are taken before the
    // task type is judged. A refused type therefore leaves only the type as it was.
    const int type = ReadAutoLoadSettings(f, *this);
    // Only the low byte is compared and stored, because the task type is a single byte: 257
    // becomes 1 and is accepted as type 1. The message below shows the full number from the file.
    const auto lowByte = static_cast<std::uint8_t>(type & 0xFF);
    // A virtual call, so a derived program can accept its own task types; the base rule accepts
    // only 1.
    if (ComputesTaskType(lowByte)) {
        SetTypeTask(lowByte);
        return;
    }
    platform::ShowMessage("В файле автозагрузки указан тип задачи " + std::to_string(type) +
                          ", который эта программа не рассчитывает; тип задачи остается прежним");
}

void TSolverMainWindow::WriteAutoLoadingParameters() {
    platform::TextWriter f;
    WriteAutoLoadSettings(f, *this, TypeTask());
    SaveSettingsText(SettingsFile(kAutoLoadParametersFile), f);
}

void TSolverMainWindow::LoadAutoOpeningEditorFile() {
    // A hand-off that cannot be read or marked is told about and the rest of
    // the start-up goes on: raising here would stop every later start too.
    const fs::path file = SettingsFile(kAutoOpeningEditorFile);
    // Reading and marking can both fail, often for the same reason; this flag limits the user to
    // one message per start.
    bool told = false;
    if (Exists(file)) {
        try {
            platform::TextReader f(file);
            TEditorHandOff read;
            ReadEditorHandOff(f, read);
            // Assigned only after the whole file has been read, so a failure halfway never mixes
            // old and new hand-off values.
            static_cast<TEditorHandOff&>(*this) = read;
        } catch (const std::exception& e) {
            // A failed read also drops whatever hand-off the window held before, so that no file
            // is opened on the strength of stale values.
            AutoOpeningEditorFile = false;
            AOF_FileName.clear();
            platform::ShowError(e.what());
            told = true;
        }
    }
    // A handed-over file is opened at one start only.
    try {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        // Runs whether or not the file existed, so a start without a hand-off also writes the
        // taken mark. It comes after the read, since it replaces the content just taken.
        platform::SaveFileAtomically(file, TakenHandOffText());
    } catch (const std::exception& e) {
        if (!told) platform::ShowError(e.what());
    }
}

// ---------------------------------------------------------------- conditions

void TSolverMainWindow::ChangeHardCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R) {
    // The corners may arrive in either order, for example X1 = 9 and X2 = 4, and become 4 and 9.
    // The swap changes the window's own fields and happens even without a region, so later readers
    // also see an ordered box.
    if (ConditionCoordinates_X1 > ConditionCoordinates_X2) std::swap(ConditionCoordinates_X1, ConditionCoordinates_X2);
    if (ConditionCoordinates_Y1 > ConditionCoordinates_Y2) std::swap(ConditionCoordinates_Y1, ConditionCoordinates_Y2);
    if (ConditionCoordinates_Z1 > ConditionCoordinates_Z2) std::swap(ConditionCoordinates_Z1, ConditionCoordinates_Z2);
    if (!RegionCell) return;
    RegionCell->ChangeHardCondition(ConditionCoordinates_X1, ConditionCoordinates_X2, ConditionCoordinates_Y1,
                                    ConditionCoordinates_Y2, ConditionCoordinates_Z1, ConditionCoordinates_Z2, U, V, W,
                                    E, P, R);
}

void TSolverMainWindow::SetInletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R, bool,
                                          int, const std::string&) {
    // The cells come from the ConditionCoordinates fields, not from the arguments, so the box has
    // to be set before the call. The three unnamed parameters play no part, here or in the two
    // setters below.
    ChangeHardCondition(U, V, W, E, P, R);
}

void TSolverMainWindow::SetOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R, bool,
                                           int, const std::string&) {
    ChangeHardCondition(U, V, W, E, P, R);
}

void TSolverMainWindow::SetInletOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                                bool, int, const std::string&) {
    ChangeHardCondition(U, V, W, E, P, R);
}

// ---------------------------------------------------------------- averaging and statistics

void TSolverMainWindow::SetOveragedFields() { RegionReturnOveragingFields(0); }

namespace {
// The current folder is looked up on every call, unlike the parameter files, which hang on the
// StartPath remembered at start-up. If the working folder changes, the statistics file is sought
// in the new one.
fs::path StatisticParametersPath() { return fs::current_path() / kStatisticParametersFile; }
}  // namespace

void TSolverMainWindow::SetFullStatisticParameters() {
    SaveStatisticParametersFile(StatisticParametersPath(), *this, StatisticForm::Full);
}

void TSolverMainWindow::SetStatisticCalculationParameters() {
    // The file must be written before the region loads it on the next line; the other way round
    // the region would take the previous settings.
    SaveStatisticParametersFile(StatisticParametersPath(), *this, StatisticForm::Short);
    RegionLoadStatisticParameters(0);
    // The short form carries no probe cells; the region needs them for a
    // save that finds the settings file still in that form (numbered
    // auto-save, statistics data file).
    RegionSetStatisticSettings(0, *this);
}

void TSolverMainWindow::LoadStatisticParameters() {
    LoadStatisticParametersFile(StatisticParametersPath(), *this, StatisticForm::Full);
}

void TSolverMainWindow::STCSetTypeStatistic(int TypeValue, int TypeArray, int NumberArray) {
    RegionSetTypeStatistic(0, TypeValue, TypeArray, NumberArray);
}

bool TSolverMainWindow::STCGetStatisticValue(Extended& StatisticValue, Extended& TimeValue) {
    return RegionSTCGetStatisticValue(0, StatisticValue, TimeValue);
}

void TSolverMainWindow::WriteStatisticValues() {
    using Whole = void (*)(int);
    using Point = void (*)(int, int, int, int, int);
    using Box = void (*)(int, int, int, int, int, int, int, int);
    // Three tables, for the whole gas, probe cells and probe boxes, share one order: T, V, P, R.
    // The loop uses the quantity number as an index into them and into Gas, so kQuantityT to
    // kQuantityR must stay 0 to 3 in this order.
    static constexpr Whole kWhole[4] = {RegionSTCSetWriteGasT, RegionSTCSetWriteGasV, RegionSTCSetWriteGasP,
                                        RegionSTCSetWriteGasR};
    static constexpr Point kPoint[4] = {RegionSTCSetWriteGasPointsT, RegionSTCSetWriteGasPointsV,
                                        RegionSTCSetWriteGasPointsP, RegionSTCSetWriteGasPointsR};
    static constexpr Box kBox[4] = {RegionSTCSetWriteGasVolumesT, RegionSTCSetWriteGasVolumesV,
                                    RegionSTCSetWriteGasVolumesP, RegionSTCSetWriteGasVolumesR};
    // Advanced once per call and ahead of the records, so that all series written below belong to
    // the same step; inside the loop it would count a step for each quantity.
    RegionIncNumberGasStatisticSteps(0);
    for (int q = kQuantityT; q <= kQuantityR; ++q) {
        const GasProbeSettings& g = Gas[static_cast<std::size_t>(q)];
        if (g.STCWriteGas) kWhole[q](0);
        // Despite its name this switch covers probe cells as well as boxes. The whole-gas record
        // above has its own switch and is written regardless of this one.
        if (!g.STCWriteGasVolume) continue;
        // Probes are numbered from 1 and element 0 is not used, so n probes need n + 1 elements.
        // The size check guards against a count larger than the list: with a count of 3 and a size
        // of 3, only probes 1 and 2 are written.
        for (int n = 1; n <= g.STCNumGasPoint && static_cast<std::size_t>(n) < g.STCGasPoints.size(); ++n) {
            const common::StatisticPoint& p = g.STCGasPoints[static_cast<std::size_t>(n)];
            kPoint[q](0, n, p.i, p.j, p.k);
        }
        for (int n = 1; n <= g.STCNumGasVolume && static_cast<std::size_t>(n) < g.STCGasVolumes.size(); ++n) {
            const common::StatisticVolume& v = g.STCGasVolumes[static_cast<std::size_t>(n)];
            kBox[q](0, n, v.i1, v.j1, v.k1, v.i2, v.j2, v.k2);
        }
    }
}

// ---------------------------------------------------------------- defaults

void TSolverMainWindow::SyncRegionGuard() const {
    // The guard holds copies, not references, so this must run again after either field changes;
    // until then the region facade works with the old values.
    RegionGuard().TypeTask = TpTsk;
    RegionGuard().ParallelCalculation = ParallelCalculation;
}

// The member initialisers in the class give neutral values, and the working ones come from here:
// TypeMouse, for example, is 0 until this sets it to 14.
void TSolverMainWindow::SetFieldDefaults() {
    SetTypeTask(1);
    ParallelCalculation = false;
    ParCalcOptimization = false;
    RegimeOnlyView = false;
    // While this is false, the temperature and pressure unit setters only store their value and do
    // not touch the renderer.
    GraphSectionInitialized = false;
    DevisionX = DevisionY = DevisionZ = 1;
    PathRegionName = true;
    TypeDrawVaiable = 1;
    StartPath = fs::current_path().string();
    TypeMouse = 14;
    mdown = false;
    SetAction(false);
    Previous_Section = Previous_NumSection = 0;
    SavingPictureForVideo = false;
    // Assigning a fresh object to the base part resets the whole group at once, so a field added
    // to the group later is covered without a change here. The other groups below work the same
    // way.
    static_cast<TAutoSaveSettings&>(*this) = TAutoSaveSettings{};
    static_cast<TAutoLoadSettings&>(*this) = TAutoLoadSettings{};
    static_cast<StatisticParameters&>(*this) = StatisticParameters{};
    TimerSteps = 0;
    Overaging = false;
    Form3D_GeneralGeometry = false;
    Form3D_Visible = false;
    static_cast<TRunSettings&>(*this) = TRunSettings{};
    NumberStep = 0;
    old_PaintBox_x2 = old_PaintBox_y2 = 0;
    BRCGasStepDrawing = true;
    BRCGasDrawPeriod = 10;
    BRCSolidStepDrawing = true;
    BRCSolidDrawPeriod = 1;
    RegionNameActive = false;
    RegionBoundariesDivisionName.clear();
    FirstPaint = true;
    ParametersPaint = false;
    OpenPaint = false;
    RegimeAddGrafic3D = RegimeAddGrafic2D = true;
    ScreenExample = false;
    PointGraficForm_PointPeriod = 2;
    PointGraficForm_VolumePeriod = 5;
    PointGraficTol = 1;
    // Derived from StartPath, so it has to follow the line that sets it.
    SuitePath = ParentDirectory(StartPath);
    // SetTypeTask at the top has already synchronised the guard, but with the parallel flag as it
    // stood before the reset; this second call passes on the cleared flag.
    SyncRegionGuard();
}

}  // namespace solver
