#pragma once
// The automaton editor's main window: the section picture with its tool
// bars, the side column of section, draw-type, boundary, period and
// averaging groups, the status bar and the start page; the start-up on the
// first paint, the switch from the empty window to the editing state, the
// view commands, the help, and the hosting of the solver's shared display,
// view and calculation dialogs through their narrow host interfaces.
//
// The heat automaton editor and the geometry editors derive their windows
// from this one: they change the window's data (`WindowData`) and replace
// the operations marked "variant". A window is made in two steps:
// construct, then `Initialise`, which builds the controls from the data and
// runs the creation defaults, so that a derived window's operations take
// part.
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editor/control/CellRun.h"
#include "editor/control/RegionResize.h"
#include "editor/control/ConditionCommands.h"
#include "editor/control/EditorWindowRules.h"
#include "editor/control/Painting.h"
#include "editor/dialogs/ConditionForms.h"
#include "editor/dialogs/CreateForm.h"
#include "editor/dialogs/EditorDialogs.h"
#include "editor/region/EditorRegionCell.h"
#include "editor/region/OperationsUnit.h"
#include "editor/region/RegionHost.h"
#include "editor/render/EditGraphicModul.h"
#include "editor/window/EditorWindowData.h"
#include "editor/window/Unit1Tools.h"
#include "platform/UnsavedWork.h"
#include "platform/qt/WindowKit.h"
#include "solver/control/CalculationHost.h"
#include "solver/control/CellScanner.h"
#include "solver/control/DisplaySettingsHost.h"
#include "solver/control/StatisticsHost.h"
#include "solver/control/ViewHost.h"
#include "solver/dialogs/SolverForms.h"
#include "solver/region/StatisticParameters.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class FileDialog;
class StatusBar;
class TAboutProgramForm;
class UpDown;
}  // namespace platform

namespace editor {

class TAdditionalEditForm;
class TChangeSizeForm;
class TCoordinateForm;
class TEditorDvigForm;
class TGrafic3dForm;
struct TConditionWindows;
class TApproximationConstForm;
class TTpCellForm2;
class TTypeNullBoundConditionForm;
class TRegionFiles;
class TCreateTimeStepForm;
class TDiscriptionModelForm;
class TVremenParOtrisovForm;

using platform::TClickLabel;
using platform::TPaintBox;
using platform::TToolPanel;

// The windows the program's main makes after the main window, as the main
// window reaches them; a command whose window was not made is offered
// disabled.
struct TEditorForms {
    solver::IScalarForm* ScalarForm = nullptr;
    solver::IVectorForm* VectorForm = nullptr;
    solver::IProectionForm* ProectionForm = nullptr;
    solver::IScanerForm* ScanerForm = nullptr;
    solver::IShowConstForm* ShowConstForm = nullptr;
    solver::ITemperatureConstForm* TemperatureConstForm = nullptr;
    solver::IEditValueForm* EditValueForm = nullptr;
    solver::IChoiseForm* ChoiseForm = nullptr;
    solver::IInformationForm* InformationForm = nullptr;
    solver::IParOtrisovForm* ParOtrisovForm = nullptr;
    TCreateForm* CreateForm = nullptr;
    TApproximationConstForm* ApproximationConstForm = nullptr;
    TCreateTimeStepForm* CreateTimeStepForm = nullptr;
    TVremenParOtrisovForm* VremenParOtrisovForm = nullptr;
    TDiscriptionModelForm* DiscriptionModelForm = nullptr;
    TTpCellForm2* TpCellForm2 = nullptr;
    TTypeNullBoundConditionForm* TypeNullBoundConditionForm = nullptr;
    TAdditionalEditForm* AdditionalEditForm = nullptr;
    platform::TAboutProgramForm* AboutProgramForm = nullptr;
    TChangeSizeForm* ChangeSizeForm = nullptr;
    TCoordinateForm* CoordinateForm = nullptr;
};

// The function keys' virtual-key codes.
inline constexpr int kKeyF3 = 114, kKeyF5 = 116, kKeyF6 = 117, kKeyF8 = 119, kKeyF11 = 122;

class TForm1 : public QMainWindow,
               public solver::IDisplaySettingsHost,
               public solver::IViewHost,
               public solver::ICalculationHost,
               public ICreateRegionHost,
               public TRegionHost,
               public TCellRunHost,
               public solver::IGraphView,
               public INullConditionHost,
               public solver::IConditionHost,
               public IShortConditionHost,
               public solver::IStatisticsHost,
               public ISelectionOperationsHost,
               public solver::StatisticParameters,
               public TMouseToolState {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Builds the controls and runs the creation defaults (`FormCreate`);
    // a second call does nothing.
    void Initialise();
    bool Initialised() const { return initialised_; }
    void SetForms(const TEditorForms& forms);
    const TEditorForms& Forms() const { return forms_; }
    const TEditorWindowData& Data() const { return data_; }

    // ---- Properties (the writers store first, then switch)
    int TypeTask() const override { return TpTsk; }
    void SetTypeTask(std::uint8_t value) override;
    bool Loaded() const override { return LoadedRegion; }
    // 1 a flat region (Nz = 1), 2 a spatial one; creation and opening set it.
    int TypeDimmensionTask() const override { return DimmensionTask; }
    void SetTypeDimmensionTask(int value) { DimmensionTask = value; }
    // variant: the window's editing state; false only at creation.
    virtual void SetLoaded(bool value);
    bool LoadedRegionBoundaries() const { return LoadedRegBound; }
    void SetLoadedRegionBoundaries(bool value) { LoadedRegBound = value; }
    int TypeProection() const override { return TpPrc; }
    void SetTypeProection(int value) override;
    int DrawType() const override { return DrTp; }
    void SetDrawType(int value) override;
    int TypeComponent() const override { return TpCmp; }
    void SetTypeComponent(int value) override;
    std::uint8_t TypeNBCondition() const { return TpNBC; }
    void SetTypeNBCondition(std::uint8_t value) override;
    bool TypeRegionEditingGlub() const { return TpRgEdtGlb; }
    void SetTypeRegionEditingGlub(bool value);
    bool Action() const { return Automaton.Action; }
    void SetAction(bool value) { Automaton.Action = value; }
    // '1' C, '2' K, '3' F and '4' Pa, '5' kgf/cm2, '6' atm.
    std::uint8_t TypeDrawTemperature() const override { return TypeDrawTemperature_; }
    void SetTypeDrawTemperature(std::uint8_t value) override { TypeDrawTemperature_ = value; }
    std::uint8_t TypeDrawPressure() const override { return TypeDrawPressure_; }
    void SetTypeDrawPressure(std::uint8_t value) override { TypeDrawPressure_ = value; }

    // ---- Start-up and layout
    void FormCreate();
    // Layout, then on the first call the start-up, then the picture.
    void FormPaint();
    // variant: the geometry editors lay their column out otherwise.
    virtual void ArrangeControls();

    // ---- Region size and caption
    int GetNx() const { return Region->GetNx(); }
    int GetNy() const { return Region->GetNy(); }
    int GetNz() const { return Region->GetNz(); }
    // variant: each program has its caption.
    void UpDateCaption() override;
    // variant: the caption while a file is open (its full path).
    virtual std::string FileWindowCaption(const std::string& file) const { return "Quorvane Editor - " + file; }

    // ---- Region creation (the region dialog's host)
    // variant: the heat editor shows its hot cells after the dialog.
    virtual void ShowCreateRegionDialog();
    bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, int TypeDimTask, Extended dx1, Extended dy1,
                      Extended dz1, Extended dt1) override;
    void SelectCellTypeItem(int index) override;

    // ---- Picture and section (the display dialogs' host)
    void DrawPicture(bool NewPicture) override;
    // Every section rebuilt: CreateAllSections set around a new picture.
    void FullRedraw();
    // The display dialogs' settings go to the renderer.
    void SetScaleSettings(const solver::TScaleSettings& s) override { GraphSection->SetScaleSettings(s); }
    void SetPaletteSettings(const solver::TPaletteSettings& s) override { GraphSection->SetPaletteSettings(s); }
    void SetArrowSettings(const solver::TArrowSettings& s) override { GraphSection->SetArrowSettings(s); }
    void SetAddArrowSettings(const solver::TArrowSettings& s) override { GraphSection->SetAddArrowSettings(s); }
    void SetOverlaySwitches(const solver::TOverlaySwitches& s) override { GraphSection->SetOverlaySwitches(s); }
    void SetOverlaySteps(const solver::TOverlaySteps& steps, int VectorFreq, Extended VectorMV,
                         Extended VectorSc) override {
        GraphSection->SetOverlaySteps(steps, VectorFreq, VectorMV, VectorSc);
    }
    void SetOverlayIsoline(int n, const solver::TIsolineStyle& style) override {
        GraphSection->SetOverlayIsoline(n, style);
    }
    void SetDrawVectorMinMaxParameters(const solver::TVariablePairs& p) override {
        GraphSection->SetDrawVectorMinMaxParameters(p);
    }
    void SetAddDrawVectorMinMaxParameters(const solver::TVariablePairs& p) override {
        GraphSection->SetAddDrawVectorMinMaxParameters(p);
    }
    void SetColorWallParameters(int TypeDrawTemperatureWall, int TypeDrawSolidWall, int ColorNoneCell,
                                platform::TColor ColorSolidWall) override {
        GraphSection->SetColorWallParameters(TypeDrawTemperatureWall, TypeDrawSolidWall, ColorNoneCell,
                                             ColorSolidWall);
    }
    void SetScalePalitraParameters(bool DrwScale, int TpeScale, int TpeScalePalitra) override {
        GraphSection->SetScalePalitraParameters(DrwScale, TpeScale, TpeScalePalitra);
    }
    void SetDrawTextParameters(bool SizeText, bool CoordinateLinesText, bool SectionLineText,
                               bool DrawLineText) override;
    void GetMinMaxAdditionalValue(int TypeAdditionalValue, Extended& ResultMinValue,
                                  Extended& ResultMaxValue) override {
        GraphSection->GetMinMaxAdditionalValue(TypeAdditionalValue, ResultMinValue, ResultMaxValue);
    }
    void SetParametersPaint(bool value) override { ParametersPaint = value; }
    void GetScalarDrawParameters() override;
    void SetTypeDrawVaiable(int) override {}
    void RefreshFixParameter() override {}
    void SetPathRegionName(bool value) override { PathRegionName = value; }
    void KeyDownAnalisys(int Key) override;

    // ---- What the renderer reads of the window
    std::string SectionNumberText(int section) const override;
    bool DrawPar_VelocityLoad() const override { return false; }
    bool DrawPar_TemperatureLoad() const override { return false; }
    bool DrawPar_PressureLoad() const override { return false; }
    bool DrawPar_DensityLoad() const override { return false; }
    int PaintBoxWidth() const override;
    int PaintBoxHeight() const override;

    // ---- Calculation host: the editor keeps the task type, the thermal
    // coefficients and the constants; the run setters are ignored.
    void SetCalculationParameters(bool, int, Extended) override {}
    void SetDrawPeriodParameters(bool, int) override {}
    void SetCalculationConstants(Extended) override {}
    void SetRegimeCalculation(std::uint8_t, bool, bool, bool, bool) override {}
    void SetTermalCoeffitionts(Extended Alfa, Extended D, bool DfAlfa) override;
    // The constants dialog, then its dx and dt into the region.
    void DetermGeneralConstants() override;

    // ---- The automaton: run (ToolButton12), stop (13), one step (14)
    void ToolButton12Click();
    void ToolButton13Click();
    void ToolButton14Click();
    // The run stops after its current step.
    void StopRun();
    bool Running() const { return Automaton.Running(); }
    // The run loop's host: one step, its picture, one pass of the queue.
    void Step() override;
    void Redraw() override;
    void ServeMessages() override;
    TCellRun Automaton{*this};

    // ---- Hooks of the shared windows: nothing to follow in this editor.
    void RefreshFixCurrentSection() {}
    void RefreshFixLineSection(int /*sect*/, int /*sectnum*/) {}
    void RefreshFixGraficRegion(int /*rx*/, int /*ry*/) {}
    void RefreshFixScale() {}
    void CloseForm_Grafic3D() {}

    // ---- The 3-D views, the resizing and the remaining edit and service
    // commands (Unit1Views.cpp)
    // The region view ("Трехмерный вид", ToolButton31): shown and built, or
    // brought to the front.
    void Open3DView();
    // After a committed drawing command: figure and arrows; after a
    // condition change: the arrows. Both only while the view is shown.
    // virtual: a test variant counts them.
    virtual void Refresh3DView();
    virtual void Refresh3DVectors();
    // The surface of the block averages (ToolButton34), and its refresh
    // while shown (`newSizes` after the averaging size changed).
    void OpenAutomaton3DView();
    void RefreshAutomaton3DView(bool newSizes = false);
    TEditorDvigForm* EditorDvigForm() const { return EditorDvigForm_; }
    TGrafic3dForm* Grafic3dForm() const { return Grafic3dForm_; }
    // "Изменить размер...", the six adds and the six shifts.
    void ChangeRegionSize();
    void AddCells(TAddSide side);
    void MoveRegion(TMoveWay way);
    void AddCellsLeft() { AddCells(TAddSide::Left); }
    void AddCellsRight() { AddCells(TAddSide::Right); }
    void AddCellsBack() { AddCells(TAddSide::Back); }
    void AddCellsFront() { AddCells(TAddSide::Front); }
    void AddCellsBottom() { AddCells(TAddSide::Bottom); }
    void AddCellsTop() { AddCells(TAddSide::Top); }
    void MoveRegionEast() { MoveRegion(TMoveWay::East); }
    void MoveRegionWest() { MoveRegion(TMoveWay::West); }
    void MoveRegionNorth() { MoveRegion(TMoveWay::North); }
    void MoveRegionSouth() { MoveRegion(TMoveWay::South); }
    void MoveRegionUp() { MoveRegion(TMoveWay::Up); }
    void MoveRegionDown() { MoveRegion(TMoveWay::Down); }
    // The commands no control of this window binds.
    void External1Click();
    void Button4Click();
    void CalculationDatatxt1Click() {}
    // The add-radiation dialog's call: the task type becomes 3 (its cell
    // types empty) and every section is drawn anew; the box and the
    // coefficient are not used.
    void AddRadiationTask(bool LocalRegion, int x1, int x2, int y1, int y2, int z1, int z2, Extended A);

    // ---- Mouse tools on the section picture (Unit1Mouse.cpp)
    void PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton Button, int X, int Y);
    // The view the pointer arithmetic works on.
    TEditView CurrentView() const;
    void ScanCell(TSectionCell c);
    // One step of a held tool: the pointer, the press cell and the pointer
    // cell with the view of now.
    struct TToolStep {
        int X = 0, Y = 0;
        TSectionCell Press, Pointer;
        bool Moved = false;
        bool Right = false;
    };
    // variant: the tools only a variant has. A move gives true when it
    // showed the pointer cell (the status bar follows it then).
    virtual bool MoveVariantTool(const TToolStep&) { return false; }
    virtual void HoverVariantTool(TSectionCell /*pointer*/, bool /*changed*/) {}
    virtual void ReleaseVariantTool(const TToolStep&) {}
    // variant: a release at this point commits its shape (the gesture ends
    // in any case).
    virtual bool ReleaseCommits(int /*X*/, int /*Y*/) const { return true; }
    // variant: the interval of interval mode read at a left press; a text
    // that is no whole number gives 0 and 0 here.
    virtual void ReadPressInterval();
    // variant: the release of the selection tool (19).
    virtual void SelectionRelease(int /*X*/, int /*Y*/, int x1, int x2, int y1, int y2) {
        ShowFillPatternDialog(x1, x2, y1, y2);
    }
    // variant: the cell inspector's lines for a cell of the section (`r`
    // its region cell when `cell.Inside`).
    virtual void FillScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell, TRegionPoint r);
    void SetSectionAndDepth(int x1, int x2, int y1, int y2);
    void SetIntervalAndSection(int x1, int x2, int y1, int y2, int cx, int cy);
    // False (the view kept) for a frame with more cells than pixels.
    bool ZoomToFrame(int x1, int x2, int y1, int y2);
    // The display settings of the picture shown (right click, `N40`).
    void N40Click();
    // What the mouse tools hand to the conditions, statistics and pattern
    // commands (Unit1Conditions.cpp); a variant may take them over.
    // EditConditions: the release of a shape in the condition mode, the
    // dialog of the cells' kind (X, Y: the release in the paint box; x1 ..
    // y2: the shape's ends).
    virtual void EditConditions(int X, int Y, int x1, int x2, int y1, int y2);
    virtual void ShowFillPatternDialog(int x1, int x2, int y1, int y2);
    virtual void AddPointStatistic(int x, int y, int z);
    virtual void AddStatisticVolume(int x1, int x2, int y1, int y2);
    virtual void ShowStatisticBuffer();
    virtual void ShowSelectionOperationsDialog(int x, int y, int x1, int x2, int y1, int y2);

    // ---- Tools, modes and the edit rows (Unit1Tools.cpp)
    // A tool button's click: the group, the code, the cursor, N67, the fill group.
    void SelectTool(int button);
    // variant: the tool buttons with their codes, and the buttons of the
    // group that set no code (the automaton's run).
    virtual std::span<const TToolButtonEntry> ToolButtons() const { return kToolButtons; }
    virtual std::span<const int> RunButtons() const { return kAutomatonButtons; }
    // variant: a click of `clicked` raises `other`.
    virtual bool RaisesButton(int /*clicked*/, int /*other*/) const { return true; }
    void SetToolCursor();
    void Label7Click();
    void Label8Click();
    void ToolButton38Click();
    void ToolButton39Click();
    void N48Click() { SetTypeRegionEditingGlub(true); }
    void N49Click() { SetTypeRegionEditingGlub(false); }
    void ComboBox1Change();
    void UndoLastCommand();
    // "Залить все".
    void FillAll();
    void SelectAll();
    void ClearFixing();
    void ClearMarking();
    void ToggleMarking3D();
    void SetMarking3D(bool value);
    // The painter of the region shown, made anew with each region.
    TCellPainter& Painter();
    // The controls a command reads, once: `depth` is the integer read of
    // `Edit4` (or 1), `conditionDepth` that of `Edit5`.
    TEditContext EditContext(int depth, int conditionDepth = 1) const;
    // The painter ready for one command.
    TCellPainter& BeginCommand(int depth, int conditionDepth = 1);
    // The integer of a field; a text that is no whole number raises platform::ConvertError.
    int FieldInteger(int edit) const;
    // The fill probability's draws (seeded once at start; tests give their own).
    void SetRandomSource(std::unique_ptr<TRandomSource> random);

    // ---- Section commands
    void RememberSection();
    void ShowXSection();
    void ShowYSection();
    void ShowZSection();
    void ShowPreviousSection();
    // True after showing the additional tool palette when its tool (243) is chosen.
    bool ShowsAdditionalPalette();
    // Wheel turned by `delta` (positive: away from the user).
    void FormMouseWheel(int delta);
    // The zoom at which the whole section fits.
    void ShowWholeRegion();
    // variant: the largest zoom step of this editor at which `numX` by `numY`
    // cells fit `W` by `H` pixels (its smallest when none does).
    virtual int FittingZoomStep(int W, int H, int numX, int numY) const;
    // A region created or opened is seen whole: from the top left corner,
    // at the largest step at which the section to be drawn fits, at most the
    // start step.
    void FitNewRegion();
    void ShowScaleDialog();
    void ToggleCursorLines();
    void ToggleGridLines();
    // The draw-type labels: 1 arrows, 2 concentration, 5 cell types.
    void SelectDrawType(int type);
    // "Размер осреднения" applied (BitBtn4, UpDown6).
    void ApplyAveragingSize();

    // ---- Help and information
    void OpenHelpLink(int n);
    void ShowAboutDialog();
    void ShowDescription();
    // F8: the text drawing settings.
    void ShowTextDrawingDialog();
    void ShowConstantsDialog();
    // The picture of cells without condition with its chooser beside the
    // window (no control binds it in this editor).
    void Label12Click();

    // ---- File commands
    void OpenRegionFile();
    // Opens a region file; a file that cannot be read changes nothing
    // (after the reader's message) and gives false.
    bool LoadRegion(const std::string& FileName);
    // The start page's example of that label.
    void OpenExample(int label);
    // Both give false when nothing was written (a cancelled name, a failed write).
    bool SaveRegionFile();
    bool SaveRegionAs();
    // The solver's calculation file: no control of this window binds it.
    void SaveCalculationFile();
    // variant: the calculation file's extension for the task type.
    virtual std::string CalculationExtension() const;
    // The parallel calculation set under the last calculation file's name,
    // or under a name asked for; no control binds it either.
    void SaveParallelCalculationFiles();
    void OpenStatisticFile();
    void SaveStatisticFileAs();
    // The grid import: the request file, then what a converter left.
    void RunGridConverter();
    void LoadGrid();
    // The region's host: the task type a file sets.
    void SetTypeTask(int TypeTask) override;

    // ---- Statistics settings (StatisticParameters.txt in the current folder)
    void SetFullStatisticParameters() override;
    // The region's host: the settings from the fields, so that a save does
    // not depend on the current folder.
    std::optional<solver::StatisticParameters> StatisticSettings(solver::StatisticForm form) const override;
    // The settings file rewritten in full form for its other readers before
    // a save; a failure (a read-only current folder) is told and the save
    // goes on.
    void KeepStatisticFile();
    // The "Ячейки без ГУ" picture, offered after a refused calculation file.
    bool CanShowCellsWithoutConditions() const override { return true; }
    void ShowCellsWithoutConditions() override { Label12Click(); }
    // The short form, for the statistics dialog.
    void SetStatisticCalculationParameters() override;
    // A damaged file changes no setting.
    void LoadStatisticParameters() override;
    // The settings cleared, as for a file without statistics.
    void ClearStatisticParameters();

    // ---- Conditions, the named library, probes, selection operations and
    // fill patterns (Unit1Conditions.cpp)
    void SetSimpleCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                            bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetInitialCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                             bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetInletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                           bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                            bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetInletOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                 bool NewCondition, int NumberCondition, const std::string& NameCond) override;
    void SetThermalWallCondition(Extended E, Extended Alfa, bool NewCondition, int NumberCondition,
                                 const std::string& NameCond) override;
    void SetOpeningCondition(Extended T, Extended P, bool NewCondition, int NumberCondition,
                             const std::string& NameCond) override;
    void SetPorosityCondition(Extended E, bool NewCondition, int NumberCondition,
                              const std::string& NameCond) override;
    void OpenNameBoundaryConditions();
    void ShowSaveNameBoundaryConditionsDialog();
    void SaveNameBoundaryConditions();
    void ShowChangeBoundaryConditionsDialog();
    // Statistics: the windows' host, the commands no control binds, tool 124.
    void WriteStatisticsFromBuffer() override;
    void STCSetTypeStatistic(int, int, int) override {}
    bool STCGetStatisticValue(Extended&, Extended&) override { return false; }
    std::optional<solver::TProbeGrid> StatisticProbeGrid() const override;
    void VisualizeStatisticParameters(int TypeStatistic, bool VisualPoints, bool VisualVolumes) override;
    void StatisticKeyDown(int Key) override { KeyDownAnalisys(Key); }
    void ShowStatisticParametersDialog();
    void ShowBesideMainWindow();
    // The release of tool 124 (press and release in paint-box pixels).
    void StatisticToolRelease(int pressX, int pressY, int releaseX, int releaseY);
    // Selection operations.
    void EditChoiseRectangleBoundaryOperation(int x1, int x2, int y1, int y2, bool OnlyMarked) override;
    void EditChoiseRectangleBoundary(int x1, int x2, int y1, int y2, bool OnlyMarked);
    void EditChoiseRectangleConditions(int x, int y, int x1, int x2, int y1, int y2, bool OnlyMarked) override;
    void EditChoiseRectangleFixCellsType(int x1, int x2, int y1, int y2) override;
    void SetChoiseRectangleMarkBoundaries(int x1, int x2, int y1, int y2) override;
    // The fill patterns: the dialog for a dragged selection, and the fill.
    void SetZalivka(TFillPattern pattern, int xl, int yl, int x2, int y2, const TPatternParameters& p);
    // The controls a condition or selection command reads; nothing after
    // the message when a depth is no whole number.
    std::optional<TEditContext> ReadConditionContext() const;
    TConditionWindows& ConditionWindows();
    void BindConditionCommands();

    // ---- The user's work: whether the region changed since it was
    // created, opened or saved (its journal moved or a command said so).
    bool RegionChanged() const;
    void MarkRegionChanged() { regionChanged_.Set(); }
    // Before a command replaces the region or the window closes: true when
    // it may go on (unchanged, saved, or not to be saved).
    bool MayReplaceRegion();
    // "Создать область": the question, then the new-region dialog.
    void NewRegionCommand();

    // ---- Where the files are
    std::filesystem::path SettingsFolder() const;
    std::filesystem::path ExamplesPath() const;

    // ---- Controls, found by their names
    QToolButton* ToolButton(int number) const;
    QAction* MenuItem(const std::string& name) const;
    TClickLabel* Label(int number) const;
    QGroupBox* GroupBox(int number) const;
    QLineEdit* Edit(int number) const;
    platform::UpDown* UpDown(int number) const;
    std::string StatusText(int panel) const;
    platform::TCommandTable& Commands() { return commands_; }

    // ---- Public state
    bool ParametersPaint = false;
    bool Determed = false;
    std::string StartPath;
    std::string ParentFolder;
    std::string RegionName, CalculationRegionName;
    bool RegionNameActive = false, CalculationRegionNameActive = false;
    bool PathRegionName = false;
    bool FirstPaint = true;
    int TypeMouse = 14;
    int TypeEdit = 33;
    int Previous_Section = 0, Previous_NumSection = 0;
    int TypeSetCircle = 58;
    int old_PaintBox_x2 = 0, old_PaintBox_y2 = 0;
    bool Marking3D = false;
    bool Form3D_Visible = false;
    bool ShortRadiationCalculation = false, VeryShortRadiationCalculation = false;
    Extended RadiusRadiationCalculation = 0;
    std::array<int, 6> GroupBoxTop3D{};  // GroupBox1Top3D .. GroupBox5Top3D, from 1
    // The section renderer: the section state, the zoom, the switches.
    std::unique_ptr<TGraphSection> GraphSection;
    // The region object and the undo journal, from creation to the end.
    std::unique_ptr<TRegionCell> Region;
    // The calculation file's check of the region, for the picture of the
    // cells it finds without a condition; made when first asked.
    std::unique_ptr<TRegionFiles> conditionCheck_;
    std::unique_ptr<TOperations> Operations;

    // Controls
    QWidget* Client = nullptr;
    QFrame* Panel1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TToolPanel* ToolBar1 = nullptr;
    TToolPanel* ToolBar2 = nullptr;
    platform::StatusBar* StatusBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Image1 = nullptr;
    platform::FileDialog* OpenDialog2 = nullptr;
    platform::FileDialog* SaveDialog1 = nullptr;
    platform::FileDialog* SaveDialog2 = nullptr;
    platform::FileDialog* OpenDialog5 = nullptr;
    platform::FileDialog* SaveDialog4 = nullptr;

    static constexpr const char* kStatusCaption = "Размер расчетной области (X, Y, Z)";

protected:
    // variant: the region object and the undo journal of the program.
    virtual std::unique_ptr<TRegionCell> NewRegion() const { return std::make_unique<TRegionCell>(); }
    virtual std::unique_ptr<TOperations> NewOperations(TRegionCell& region) const {
        return std::make_unique<TOperations>(region);
    }
    // variant: the program's section renderer.
    virtual std::unique_ptr<TGraphSection> NewGraphSection(solver::IGraphView& view, const TRegionCell& region) const {
        return std::make_unique<TGraphSection>(view, region);
    }
    // variant: the constants the region object gets at creation.
    virtual void SetRegionConstantDefaults();
    // The region object just made takes the renderer and a journal of its own;
    // it counts as unchanged.
    void AdoptRegion(std::unique_ptr<TRegionCell> region);
    // The region as it was last created, opened or saved.
    void ClearRegionChanged();
    // Empties the new journal and keeps the undo command's state with it.
    void WatchJournal();
    // variant: the files of the program's region (the heat editor's, the
    // geometry editors' writers).
    virtual std::unique_ptr<TRegionFiles> NewRegionFiles(TRegionCell& region);
    // Writes the statistics settings, then the region; false after the message.
    bool WriteRegion(const std::string& FileName);
    // Writes the statistics settings, then the calculation file; false after
    // the message, else whether a later save may go under this name.
    bool WriteCalculation(const std::string& FileName);
    // After a calculation file went out without an error: whether its name is
    // kept, by default only when the check let the region be written.
    // variant: the geometry editors keep it anyway (resaving tries again)
    // and hand the written file to the solver.
    virtual bool CalculationFileWritten(const std::string& FileName);
    // The calculation constants taken into the region when not yet there.
    void TakeConstants();
    // The status bar, the section numbers and their limits, and the column
    // of a flat or a spatial region, after a creation or an opening.
    void ShowRegionSizes();
    void LayOutForDimension(bool touchFlowDialog);
    // The averaging size typed, or nothing after the message.
    std::optional<int> AveragingSize();
    // variant: the painter of the program's region (the geometry editors
    // map the 2-D tools onto the section shown) and its cell types.
    virtual std::unique_ptr<TCellPainter> NewPainter(TRegionCell& region, TOperations& journal,
                                                     TRandomSource& random) const {
        return std::make_unique<TCellPainter>(region, journal, random);
    }
    virtual const TCellTypeTable& CellTypeTable() const { return data_.PaintTypes ? *data_.PaintTypes : GasCellTypes(); }
    void BuildMouseTools();
    // The tool buttons, the two editing modes and the picture's mouse: what
    // every editor binds alike.
    void BindToolButtons();
    // The mouse over PaintBox1 goes to its three handlers.
    void BuildPictureMouse();
    std::unique_ptr<TRandomSource> Random;
    std::unique_ptr<TCellPainter> Painter_;
    // variant: the program's window data, read once by Initialise.
    virtual TEditorWindowData WindowData() const { return GasAutomatonWindowData(); }
    // Shows a dialog centred on this window, modally; false when it was not confirmed.
    bool CenterAndShow(QDialog& dialog);
    void Bind(const std::string& name, std::function<void()> handler);
    void Enable(QObject* control, bool wanted);
    void Enable(const std::string& name, bool wanted);
    void ShowControl(const std::string& name, bool shown);
    void ShowZoom();
    void BoldDrawTypeLabel(int type);
    void PaintPicture(QPainter& p);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // variant: the commands of the window's controls, bound by name.
    virtual void BuildCommands();
    // The view rows every editor binds alike: the section numbers' arrows,
    // cursor and grid lines, the previous section, the whole region, the scale.
    void BindViewRows();
    // Up-down `n`'s two arrows run `command`.
    void BindUpDownArrows(int n, std::function<void()> command);
    // variant: controls a variant adds to those built from the data, made
    // before the commands are bound.
    virtual void BuildExtraControls() {}
    // variant: what the first paint runs before the drawing defaults.
    virtual void FirstPaintSteps() {}
    // The wheel over the picture zooms it once a region is there.
    void InstallWheelZoom();
    // A click label `Label<n>` in `parent`, entered in the command table.
    TClickLabel* AddClickLabel(QWidget* parent, int n, const QString& text, int x, int y);


private:
    void BuildMenu();
    void BuildToolBars();
    void BuildSideColumn();
    void BuildStartPage();
    // The 3-D views and the commands of Unit1Views.cpp.
    void BuildViewCommands();
    // After a resize or an add: sizes shown, section numbers within them,
    // every section drawn anew; `changed` after the grid changed (the
    // journal then empties).
    void ShowNewRegionSizes(bool changed);
    // An add or shift's count from the one-value prompt; nullopt when none was given.
    std::optional<int> AskCellCount(const char* title);
    TEditorDvigForm* EditorDvigForm_ = nullptr;
    TGrafic3dForm* Grafic3dForm_ = nullptr;
    QLineEdit* SectionEdit(int section) const;

    bool initialised_ = false;
    platform::TChangeFlag regionChanged_;
    // The journal's revision when the region was last unchanged.
    std::uint64_t savedRevision_ = 0;
    std::unique_ptr<TConditionWindows> conditions_;
    TEditorWindowData data_;
    TEditorForms forms_;
    platform::TCommandTable commands_;
    std::map<std::string, QAction*> menuItems_;
    std::map<std::string, QWidget*> toolItems_;
    std::map<int, TClickLabel*> labels_;
    std::map<int, QGroupBox*> groups_;
    std::map<int, QLineEdit*> edits_;
    std::map<int, platform::UpDown*> updowns_;
    std::map<int, QLabel*> plainLabels_;

    std::uint8_t TpTsk = 0;
    int TpPrc = 0, DrTp = 0, TpCmp = 0;
    std::uint8_t TpNBC = 0;
    bool TpRgEdtGlb = false;
    bool running_ = false;
    bool LoadedRegion = false;
    bool LoadedRegBound = false;
    std::uint8_t TypeDrawTemperature_ = '2', TypeDrawPressure_ = '4';
    int DimmensionTask = 0;
};

}  // namespace editor
