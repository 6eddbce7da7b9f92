#pragma once
// The solver's main window apart from its widgets: its public state, its
// properties and its operations. The shared dialogs see it only through the
// narrow hosts it implements (display settings, view, field files,
// calculation, conditions, statistics). The gas solver's TForm1 implements it; the heat
// solver and the earlier build derive their windows from that TForm1 and
// replace only the operations marked "variant".
//
// Properties are a reader and a writer: the writer stores first and then
// forwards to the renderer facade or switches controls; the reader only
// returns the field.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Extended.h"
#include "solver/control/CalculationHost.h"
#include "solver/control/ConditionHost.h"
#include "solver/control/DisplaySettingsHost.h"
#include "solver/control/FieldFilesHost.h"
#include "solver/control/MainWindowRules.h"
#include "solver/control/SettingsHost.h"
#include "solver/control/SolverParameterFiles.h"
#include "solver/control/StatisticsHost.h"
#include "solver/control/ViewHost.h"
#include "solver/control/ViewTools.h"
#include "solver/dialogs/SolverForms.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StatisticParameters.h"
#include "solver/render/GraphMahager.h"
#include "solver/render/GraphView.h"

namespace solver {

class TSolverMainWindow : public IGraphView,
                          public IDisplaySettingsHost,
                          public IFieldFilesHost,
                          public ICalculationHost,
                          public IConditionHost,
                          public IStatisticsHost,
                          public IViewHost,
                          public ISettingsHost,
                          public TRunSettings,
                          public TAutoSaveSettings,
                          public TAutoLoadSettings,
                          public TEditorHandOff,
                          public StatisticParameters {
public:
    TSolverMainWindow() = default;
    ~TSolverMainWindow() override = default;
    TSolverMainWindow(const TSolverMainWindow&) = delete;
    TSolverMainWindow& operator=(const TSolverMainWindow&) = delete;

    // ---- Properties
    // 1 gas dynamics; 2 and 3 the coupled tasks of the task-type dialog.
    int TypeTask() const override { return TpTsk; }
    // variant: the heat solver sets its own file filter.
    void SetTypeTask(std::uint8_t value) override;
    bool Loaded() const override { return LoadedRegion; }
    // variant: the start screen differs between the programs.
    virtual void SetLoaded(bool value) = 0;
    bool Action() const { return ActionCalculation; }
    void SetAction(bool value) { ActionCalculation = value; }
    bool BRCAction() const { return BRCActionCalculation; }
    void SetBRCAction(bool value) { BRCActionCalculation = value; }
    int DrawType() const override { return DrTp; }
    void SetDrawType(int value) override;
    int TypeProection() const override { return TpPrc; }
    void SetTypeProection(int value) override;
    int TypeComponent() const override { return TpCmp; }
    void SetTypeComponent(int value) override;
    // Unit characters '1' C, '2' K, '3' F and '4' Pa, '5' kgf/cm2, '6' atm.
    std::uint8_t TypeDrawTemperature() const override { return TpDrwTemp; }
    void SetTypeDrawTemperature(std::uint8_t value) override;
    std::uint8_t TypeDrawPressure() const override { return TpDrwPress; }
    void SetTypeDrawPressure(std::uint8_t value) override;
    // 1 a 2-D region (Nz below 2), 2 a 3-D region.
    int TypeDimmensionTask() const override { return DimmensionTask; }
    void SetTypeDimmensionTask(int value) { DimmensionTask = value; }
    // Quantities a field or section shown for viewing holds.
    bool DrawPar_VelocityLoad() const override { return DrawParLoad.Vel; }
    bool DrawPar_TemperatureLoad() const override { return DrawParLoad.Temp; }
    bool DrawPar_PressureLoad() const override { return DrawParLoad.Press; }
    bool DrawPar_DensityLoad() const override { return DrawParLoad.Dens; }
    bool DrawPar_AbsoluteLoad() const { return DrawParLoad.Abs; }
    bool DrawPar_ProectionLoad() const { return DrawParLoad.Proect; }

    // ---- Region, picture and run
    // variant: each program has its caption.
    void UpDateCaption() override = 0;
    int GetNx() const;
    int GetNy() const;
    int GetNz() const;
    int GetNumberStep() const { return NumberStep; }
    // Redraws the picture (Act: render anew), or shows the start screen's
    // black picture while nothing is loaded. variant.
    void DrawPicture(bool Act) override = 0;
    // SetCreateAllSections(True), DrawPicture(True), SetCreateAllSections(False).
    void FullRedraw();
    // Opens a calculation file in place of the current region. A file that
    // cannot be read changes nothing: the previous region, picture and state
    // stay. variant.
    virtual void Load(const std::string& FileName) = 0;
    virtual void ParallelReload(const std::string& FileBoundariesName) = 0;
    // The run loop: a step, its bookkeeping, one pass of the message queue,
    // while `Action` is set.
    virtual void Run() = 0;
    // One step with the short bookkeeping.
    virtual void RunStep() = 0;
    void StartRun() { RunStep(); }
    void StartParallelRunStep() {}
    virtual void StartCalculation() = 0;
    virtual void StopCalculation() = 0;
    virtual void ReturnToInitialState() = 0;
    // Zoom and scroll onto a cell rectangle of the section (at least one
    // pixel per cell); no redraw.
    void ZoomToCellRange(int x1, int x2, int y1, int y2);
    // The zoom that shows the whole section, then a redraw of every section.
    void FitWholeRegion();

    // ---- Files, pictures and keys other windows reach (the saved-file
    // viewer, the field-saving dialog, the windows that forward keys)
    // A field file (.fld) or a section file (.scn) shown without a region
    // to compute; a file that cannot be read changes nothing.
    void LoadFieldForView(const std::string& FileName) override = 0;
    void LoadSection(const std::string& FileName) override = 0;
    // Ask for a name and write the ticked quantities of the whole region
    // (.fld) or of the shown section (.scn).
    void SaveField(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) override = 0;
    void SaveSection(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) override = 0;
    // The picture of the picture-series export (only while
    // SavingPictureForVideo is set), and a redraw with every section rebuilt.
    void SavePicture(const std::string& FileName) override = 0;
    void DrawFreshPicture() override = 0;
    void SetSavingPictureForVideo(bool value) override { SavingPictureForVideo = value; }
    // Status bar, section controls and quantity labels after a view.
    virtual void UpDateInterfaceParameters() = 0;
    // The function keys (virtual-key codes: F3 114 ... F8 119).
    void KeyDownAnalisys(int Key) override = 0;

    // ---- Settings the display dialogs push (forwarded to the renderer)
    void SetScaleSettings(const TScaleSettings& scale) override;
    void SetPaletteSettings(const TPaletteSettings& palette) override;
    void SetArrowSettings(const TArrowSettings& arrows) override;
    void SetAddArrowSettings(const TArrowSettings& arrows) override;
    void SetOverlaySwitches(const TOverlaySwitches& switches) override;
    void SetOverlaySteps(const TOverlaySteps& steps, int VectorFreq, Extended VectorMV, Extended VectorSc) override;
    void SetOverlayIsoline(int Number_AdditionalParameter, const TIsolineStyle& style) override;
    void SetDrawVectorMinMaxParameters(const TVariablePairs& pairs) override;
    void SetAddDrawVectorMinMaxParameters(const TVariablePairs& pairs) override;
    void SetColorWallParameters(int TypeDrawTemperatureWall, int TypeDrawSolidWall, int ColorNoneCell,
                                platform::TColor ColorSolidWall) override;
    // The range of an overlay quantity over the section; the arguments stay
    // as they are when no renderer exists or no cell carries the quantity.
    void GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValur, Extended& ResultMaxValue) override;
    void SetScalePalitraParameters(bool DrwScale, int AtScale, int TpeScalePalitra) override;
    // Accepted and ignored in the gas solver.
    void SetDrawTextParameters(bool, bool, bool, bool) override {}
    void SetParametersPaint(bool value) override { ParametersPaint = value; }
    // The scalar dialog pushes its settings of the current draw type again.
    void GetScalarDrawParameters() override;
    void SetTypeDrawVaiable(int value) override { TypeDrawVaiable = value; }
    void RefreshFixParameter() override {
        if (Forms.GraphWindows) Forms.GraphWindows->RefreshFixParameter();
    }
    void SetPathRegionName(bool value) override { PathRegionName = value; }

    // ---- Calculation settings
    void SetDrawPeriodParameters(bool DrawStepCalc, int Prd) override;
    // "Допускается только один предел вычислений" when both limits are given.
    void SetCalculationParameters(bool CalcLimit, int StpLimit, Extended TLimit) override;
    // Accepted and ignored in the gas solver.
    void SetCalculationConstants(Extended) override {}
    void SetRegimeCalculation(std::uint8_t, bool, bool, bool, bool) override {}
    void SetTermalCoeffitionts(Extended, Extended, bool) override {}
    void DetermGeneralConstants() override {}
    // Through the region facade (task type 1, not parallel); the density
    // fields need a live region.
    void SetInletFlowOptions(bool Relaxible, std::optional<Extended> RelaxLimit, bool Gravity,
                             bool ConstantInletDensity, std::optional<Extended> InletDensity) override;

    // ---- Conditions of the boundary-condition dialog (E: a temperature, K)
    void SetSimpleCondition(Extended, Extended, Extended, Extended, Extended, Extended, bool, int,
                            const std::string&) override {}
    void SetInitialCondition(Extended, Extended, Extended, Extended, Extended, Extended, bool, int,
                             const std::string&) override {}
    // The three inlet kinds alike: the region decides which cells of the
    // condition box take the values.
    void SetInletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R, bool NewCondition,
                           int NumberCondition, const std::string& NameCond) override;
    void SetOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R, bool NewCondition,
                            int NumberCondition, const std::string& NameCond) override;
    void SetInletOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                 bool NewCondition, int NumberCondition, const std::string& NameCond) override;

    // ---- Auto-save, auto-load and the editor hand-off (SolverParameters)
    void WriteAutoSaveParameters();
    // A missing file leaves the settings as they are.
    void LoadAutoSaveParameters();
    // Reads the switch and the file; a task type this program does not
    // compute is refused with a message and the current one kept.
    void LoadAutoLoadingParameters();
    void WriteAutoLoadingParameters();
    // Reads the hand-off and marks it taken ("0" and an empty line).
    void LoadAutoOpeningEditorFile();
    void AutoSaveCalculationData(int) {}

    // ---- The settings dialogs' host (Unit1Settings.cpp)
    void StartOveraging(int period) override;
    void ApplyUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT,
                                 int GasUstPeriod, int SolidUstPeriod) override;
    std::filesystem::path AutoSaveParametersFile() const override;
    void ReloadAutoSaveParameters() override { LoadAutoSaveParameters(); }
    int SectionLimit(char axis) const override;
    void SetAutoLoad(bool AutoLoading, const std::string& ALF_FileName) override;

    // ---- Averaging
    virtual void ShowOveragingDialog() = 0;
    // The velocities of every gas cell become their running averages.
    void SetOveragedFields();

    // ---- Statistics settings: StatisticParameters.txt in the current folder
    // The full form, before every save of the region and when the
    // statistics dialog opens.
    void SetFullStatisticParameters() override;
    // The short form, which the region then reads.
    void SetStatisticCalculationParameters() override;
    // Reads the full form; a damaged file changes no setting.
    void LoadStatisticParameters() override;
    void WriteStatisticsFromBuffer() override {}
    // The series the following STCGetStatisticValue calls walk: quantity
    // 1..5, kind 101 mean, 102 minimum, 103 maximum, 104 probe cell, 105
    // probe box, and the probe's number.
    void STCSetTypeStatistic(int TypeValue, int TypeArray, int NumberArray) override;
    bool STCGetStatisticValue(Extended& StatisticValue, Extended& TimeValue) override;

    // ---- The renderer of the current region
    virtual TGraphModul& GraphModul() const = 0;
    // Null before the first load and for task types without a renderer.
    virtual TGraphSection* GraphSection() const = 0;

    // Task types whose calculation files this program computes.
    virtual bool ComputesTaskType(int typeTask) const { return typeTask == 1; }
    // The file of the parameters folder.
    std::filesystem::path SettingsFile(const std::string& name) const;

    // ---- Public state
    // Files
    std::string StartPath;  // the working folder at start-up
    std::string SuitePath;  // its parent folder, where "Examples" lies
    std::string RegionName;
    std::string PathFileRegion;  // folder of RegionName with its trailing separator
    std::string RegionBoundariesDivisionName;
    bool RegionNameActive = false;
    bool PathRegionName = false;  // the caption shows the whole path
    // Object and paint flags
    bool GraphSectionInitialized = false;
    bool FirstPaint = false;
    bool OpenPaint = false;
    bool ParametersPaint = false;  // the next paint re-applies the dialog settings
    // Mouse tool
    int TypeMouse = 0;
    int OldTypeMouse = 0;
    bool mdown = false;
    bool MDown_Right = false;
    bool MDown_Left = false;
    int cordx = 0, cordy = 0, old_PaintBox_x2 = 0, old_PaintBox_y2 = 0;
    // Values the press captures for the drag (pixel scale of the adjusting
    // tools: a tenth of the picture's height).
    Extended MouseKalibr = 0;
    Extended Vector_Scale_OnDown = 0, Vector_MinValue_OnDown = 0, MaxValue_OnDown = 0, MinValue_OnDown = 0,
             Scale_Step_OnDown = 0;
    int Vector_Frequency_OnDown = 0, Vector_Frequency_X_OnDown = 0, Vector_Frequency_Y_OnDown = 0,
        Vector_PhaseMove_X_OnDown = 0, Vector_PhaseMove_Y_OnDown = 0, Vector_RegionMove_X_OnDown = 0,
        Vector_RegionMove_Y_OnDown = 0;
    int DrawX_OnDown = 0, DrawY_OnDown = 0, Coeffitiont_OnDown = 0;
    // Paging: Section_OnDown, Section_Max, Yr_OnDown, Yr_Max, Koef_MV, kfb_MV.
    TPaging Paging;
    // Run control
    int NumberStep = 0;
    std::uint8_t TimerSteps = 0;
    // Condition box of the inlet-type setters
    int ConditionCoordinates_X1 = 0, ConditionCoordinates_X2 = 0, ConditionCoordinates_Y1 = 0,
        ConditionCoordinates_Y2 = 0, ConditionCoordinates_Z1 = 0, ConditionCoordinates_Z2 = 0;
    // Section history and start screen
    int Previous_Section = 0, Previous_NumSection = 0;
    bool ScreenExample = false;
    // Task shape and mode
    bool ParallelCalculation = false;
    bool ParCalcOptimization = false;
    int DevisionX = 0, DevisionY = 0, DevisionZ = 0;
    bool RegimeOnlyView = false;
    bool SectionRegime = false;
    bool SavingPictureForVideo = false;
    DrawFlags DrawParLoad;
    // 3-D views
    bool Form3D_GeneralGeometry = false;
    bool Form3D_Visible = false;
    bool Form3DPlaneVectors_Visible = false;
    // Steady state and averaging
    bool Ustanovl = false;
    int GasUstanovlPeriod = 0, SolidUstanovlPeriod = 0;
    bool Overaging = false;
    int OveragingPeriod = 0;
    // Coupled gas/solid iteration (reset on every load; nothing here reads them)
    bool BRCIterationLimit = false;
    int BRCNumberIterations = 0, BRCGasNumberSteps = 0, BRCSolidNumberSteps = 0, BRCCurrentIteration = 0,
        BRCCurentGasStep = 0, BRCCurentSolidStep = 0;
    bool BRCGasStepDrawing = false;
    int BRCGasDrawPeriod = 0;
    bool BRCSolidStepDrawing = false;
    int BRCSolidDrawPeriod = 0;
    bool BRCGasHFProhibition = false, BRCSolidHFProhibition = false;
    int BRCGasNumberAllSteps = 0, BRCSolidNumberAllSteps = 0, BRCNumberAllIterations = 0;
    // Graph windows
    int PointGraficForm_PointPeriod = 0;
    int PointGraficForm_VolumePeriod = 0;
    std::uint8_t PointGraficTol = 0;
    bool RegimeAddGrafic3D = false, RegimeAddGrafic2D = false;
    int TypeDrawVaiable = 0;  // quantity of the picture as the graph windows name it

    // The windows the program made after this one.
    TSolverForms Forms;

    // ---- What the mouse tools hand on. The cell scanner, the graph and
    // probe windows and the 3-D views fill these; until then they do nothing.
    // The pressed cell (column, row) of the section, for the cell scanner.
    virtual void ScanCell(int /*column*/, int /*row*/) {}
    // The graph windows and 3-D views that follow the current section.
    virtual void RefreshFixCurrentSection() {
        if (Forms.GraphWindows) Forms.GraphWindows->RefreshFixCurrentSection();
    }
    // Those that follow the section line marked by the section tools.
    virtual void RefreshFixLineSection(int sect, int sectnum) {
        if (Forms.GraphWindows) Forms.GraphWindows->RefreshFixLineSection(sect, sectnum);
    }
    // Shifts the lines and rectangles of the graph windows that follow the
    // dragged region by rx columns and ry rows.
    virtual void RefreshFixGraficRegion(int rx, int ry) {
        if (Forms.GraphWindows) Forms.GraphWindows->RefreshFixGraficRegion(rx, ry);
    }
    // The regions of the open surface and line graphs over the picture.
    virtual void DrawAllRegions_Grafic3D() {
        if (Forms.GraphWindows) Forms.GraphWindows->DrawAllRegions_Grafic3D();
    }
    virtual void DrawAllRegions_Grafic2D() {
        if (Forms.GraphWindows) Forms.GraphWindows->DrawAllRegions_Grafic2D();
    }
    // A line graph along, or a surface graph over, the cells x1..x2, y1..y2
    // of section Sectn number SectnNum, quantity TpPar; NumNewForm gets the slot.
    virtual void AddForm_Grafic2D(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool ActiveSolver,
                                  int& NumNewForm) {
        if (Forms.GraphWindows)
            NumNewForm = Forms.GraphWindows->AddForm_Grafic2D(x1, y1, x2, y2, Sectn, SectnNum, TpPar, ActiveSolver);
    }
    virtual void AddForm_Grafic3D(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool ActiveSolver,
                                  int& NumNewForm) {
        if (Forms.GraphWindows)
            NumNewForm = Forms.GraphWindows->AddForm_Grafic3D(x1, y1, x2, y2, Sectn, SectnNum, TpPar, ActiveSolver);
    }
    // Probe windows over a cell or a box of cells.
    virtual void AddPointGraficForm(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*Sectn*/, int /*SectnNum*/,
                                    int /*TpPar*/, bool /*ActiveSolver*/, int& /*NumNewForm*/) {}
    virtual void AddPointThreeGraficForm(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*Sectn*/,
                                         int /*SectnNum*/, bool /*ActiveSolver*/, int& /*NumNewForm*/) {}
    virtual void AddPointFourGraficForm(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*Sectn*/, int /*SectnNum*/,
                                        bool /*ActiveSolver*/, int& /*NumNewForm*/) {}
    virtual void AddPointHistogramForm(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*Sectn*/, int /*SectnNum*/,
                                       int /*TpPar*/, bool /*ActiveSolver*/, int& /*NumNewForm*/) {}
    // Asks for the phase graph's two quantities (the phase-graph parameters
    // dialog), then opens the window.
    virtual void AddPointPhaseGrafic(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/, int /*Sectn*/, int /*SectnNum*/) {}

protected:
    // The field defaults of the creation handler (field part).
    void SetFieldDefaults();
    // The guard of the region facade follows the task type and parallel mode.
    void SyncRegionGuard() const;
    // Orders the condition box and hands the values to the region's inlets.
    void ChangeHardCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R);
    // The statistics step of the run loop: one record of every series the
    // settings ask for.
    void WriteStatisticValues();
    // After a unit was written: the renderer, the scalar dialog and the
    // picture take it.
    void UnitChanged();
    // Shows the zoom in the status bar.
    virtual void ShowZoom(int zoom) = 0;

    std::uint8_t TpTsk = 0;
    int TpPrc = 0, DrTp = 0, TpCmp = 0;
    std::uint8_t TpDrwTemp = 0, TpDrwPress = 0;
    bool LoadedRegion = false;
    bool ActionCalculation = false;
    bool BRCActionCalculation = false;
    int DimmensionTask = 0;
};

}  // namespace solver
