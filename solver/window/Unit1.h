#pragma once
// The gas solver's main window: the section picture with its tool bars,
// section and draw-type groups and status bar, the start screen, the
// start-up from the settings folder, region loading, the run loop with its
// per-step bookkeeping, and the calculation commands.
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/WindowKit.h"
#include "solver/control/CellScanner.h"
#include "solver/control/GraphLayout.h"
#include "solver/control/MainWindowRules.h"
#include "solver/graphs/GraphSource.h"
#include "solver/graphs/ProbeManager.h"
#include "solver/render/GraphMahager.h"
#include "solver/views/RegionViews.h"
#include "solver/window/SolverMainWindow.h"
#include "solver/window/SolverWindowData.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace platform {
class FileDialog;
class StatusBar;
class UpDown;
}  // namespace platform

namespace solver {

using platform::TClickLabel;
using platform::TPaintBox;
using platform::TToolPanel;

// "Показать статистику..." with no quantity recorded.
inline constexpr const char* kNoStatisticsSetUp =
    "Статистика не задана: выберите величины в окне «Параметры статистики...» меню «Статистика»";

// The heat solver and the earlier build derive their windows from this one
// and replace the operations marked "variant" and the window's data
// (`WindowData`). A window is made in two steps: construct, then
// `Initialise`, which builds the controls from the data and runs the
// creation defaults, so that a derived window's operations take part.
class TForm1 : public QMainWindow, public TSolverMainWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Builds the controls and runs the creation defaults (`FormCreate`);
    // a second call does nothing. Showing the window initialises it too.
    void Initialise();
    bool Initialised() const { return initialised_; }

    // The windows the program's main made after this one; commands that
    // need a window not made are offered disabled.
    void SetForms(const TSolverForms& forms);

    // ---- TSolverMainWindow
    void SetTypeTask(std::uint8_t value) override;
    void SetLoaded(bool value) override;
    void UpDateCaption() override;
    void DrawPicture(bool Act) override;
    void Load(const std::string& FileName) override;
    void ParallelReload(const std::string& FileBoundariesName) override;
    void Run() override;
    void RunStep() override;
    void StartCalculation() override;
    void StopCalculation() override;
    void ReturnToInitialState() override;
    void ShowOveragingDialog() override;
    TGraphModul& GraphModul() const override { return graph_.GraphModul(); }
    TGraphSection* GraphSection() const override { return graph_.GraphSection(); }
    // Where the region's cells lie in the picture's panel (none while no
    // region is shown): the windows laid over the picture keep off it.
    QRect RegionOnScreen() const;
    // The status bar's first panel holds its caption, or a word on what a
    // viewed file showed in place of what was chosen.
    static constexpr int kStatusWordPanel = 0;
    static constexpr const char* kStatusCaption = "Размер расчетной области (X, Y, Z)";
    std::string SectionNumberText(int section) const override;
    int PaintBoxWidth() const override;
    int PaintBoxHeight() const override;

    // ---- Start-up and layout
    // Creation defaults (`Initialise` runs it).
    void FormCreate();
    // Layout, then on the first call the start-up, then the picture. The
    // window runs it after it is first shown, resized or activated.
    void FormPaint();
    // variant: the heat solver lays its wider column out.
    virtual void ArrangeControls();

    // ---- Region objects
    // A new region object for this program's task (none for other task
    // types or in parallel mode). variant: the heat solver's region.
    virtual std::unique_ptr<TRegionCell> CreateRegionCell() const;
    // A new renderer with its start settings.
    void CreateGraphObjects();
    void SelectVelocityDrawType();
    // The vector dialog loads the main arrows' settings and pushes them here.
    void ApplyVectorSettings();
    void InitializeStatisticParameters();

    // ---- Run
    // The per-step bookkeeping after one region step. variant.
    virtual void StepFunction(int& LocalStep);
    // Raises platform::RunNotFinite when the picture just drawn read a value
    // that is not finite.
    void RequireFinitePicture() const;
    // The run loop is running (a second Start joins it).
    bool Running() const { return running_; }

    // ---- Commands
    void OpenRegionDialog();
    void Timer1Timer();
    void ToolButton17Click() { RunStep(); }
    void ShowCalculationCycleDialog();
    void ShowCalcParametersDialog();
    // variant: the heat solver's thermal constants.
    virtual void N8Click();
    void ShowIntegrationSteps();
    // The time step prompt; a step the run cannot take or one past the
    // scheme's bound is refused in it. variant: no heat region, no prompt.
    virtual void ChangeTimeStep();
    void ShowNumberCells();
    // The lines of the cell-count report from the region's nine counts (in
    // the order of RegionGetNumberCells). variant: the heat cell kinds.
    virtual std::vector<std::string> NumberCellsLines(const std::array<int, 9>& counts) const;
    void N53Click() { ShowOveragingDialog(); }
    // ---- Settings commands (Unit1Settings.cpp)
    void ShowAutoSaveDialog();
    void ShowAutoLoadDialog();
    void ShowUstanovlParametersDialog();
    void ShowUstanovlManager();
    void ShowUstanovlGrafic(std::uint8_t TypeUstanovl) override;
    void DisableVelocityCalculation();
    void EnableVelocityCalculation();
    void SetPressureField();
    void UpdateToolCursor();

    // ---- File commands (Unit1Files.cpp)
    void SaveRegion();
    void SaveRegionAs();
    void SaveRegionToText();
    void ShowSaveTextAlgorithm();
    void OpenFieldDialog();
    void LoadFieldForView(const std::string& FileName) override;
    void OpenSectionDialog();
    void LoadSection(const std::string& FileName) override;
    void OpenParallelRegionDialog();
    void ShowSaveFieldDialog();
    void ShowSaveSectionDialog();
    void SaveField(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) override;
    void SaveSection(bool FieldGasT, bool FieldGasV, bool FieldGasP, bool FieldGasR) override;
    void ShowLoadList();
    // The crop frame of saved sections: 69 selects the frame tool (310),
    // whose rectangle the mouse-release handler hands to SetSaveRectangle;
    // 70 removes the frame.
    void ToolButton69Click();
    void ToolButton70Click();
    void SetSaveRectangle(int x1, int x2, int y1, int y2);
    // Start-screen example n (0..5, labels 20..25).
    void OpenExample(int n);
    // The folder of the bundled examples.
    std::filesystem::path ExamplesPath() const;

    // ---- Section, zoom and scale commands (Unit1View.cpp)
    void ShowXSection();
    void ShowYSection();
    void ShowZSection();
    // The up-downs and the buttons "X", "Y", "Z" (section 8, 9, 10): the
    // section, then the graphs that follow it.
    void SectionClick(int section);
    void RememberSection();
    void ShowPreviousSection();
    // Wheel turned by `delta` (positive: away from the user).
    void FormMouseWheel(int delta);
    void AskScaleCoefficient();
    void ToolButton55Click();  // "Обновить"
    void ToolButton56Click();  // the colour scale on or off
    void ToggleCursorLines();
    void ToggleGridLines();
    // Scale over the visible part (45), the section (46), the 3-D region (47).
    void StretchScale(int button);
    void ToolButton33Click();  // arrows in the whole region again
    // The 3-D region view with arrows (3-D tasks; Unit1Views.cpp).
    void ShowRegionVectorView();
    // Open 3-D views rebuild their arrows from the current fields.
    void RefreshRegionViews();
    // The current section as a vector plane of the region view.
    void ToolButton38Click();
    // The current section as a plane of 3-D arrows on its own.
    void ToolButton37Click();
    solver::TPlaneVectorsFormDvig* PlaneVectorsFormDvig = nullptr;
    bool Form3DPlaneVectors_Visible = false;
    // The planes fixed to the current section follow it.
    void RefreshRegionViewsSection();
    // A section picked with the section line reaches the views fixed to it.
    void RefreshFixLineSection(int sect, int sectnum) override;
    // Where the line and surface graphs read a cell's quantity. variant.
    virtual std::unique_ptr<TGraphQuantitySource> MakeGraphSource() const;
    std::pair<int, int> CurrentSectionAndNumber() const;
    solver::TViewerFormDvig* ViewerFormDvig = nullptr;
    // The five 3-D windows, made hidden with the program's other windows
    // (or at the first command that needs them).
    void CreateRegionViews();
    TRegionViewWindows RegionViewWindows;
    bool Form3D_Visible = false;
    bool Form3D_GeneralGeometry = false;
    void ShowDrawingParametersDialog();
    // "Параметры отрисовки сечения..." and a right click on the picture: the
    // settings dialog of the quantity shown (vectors or a scalar).
    void N9Click();
    void SavePictureDialog();  // "Сохранить картинку"
    void SavePicture(const std::string& FileName) override;
    void DrawFreshPicture() override;
    // The draw-type labels "Скорость" ... "Проекции скорости" (1..7).
    void DrawTypeLabelClick(int label);
    // The display dialog's settings of the renderer's draw type again (the
    // vector dialog for arrows, the scalar one for the others).
    void ApplyDrawTypeSettings();

    // ---- Mouse tools of the section picture (Unit1Mouse.cpp)
    // The tool code of tool button n of the radio group, 0 for another button.
    static int ToolOfButton(int number);
    // Tool button n of the group chosen: it alone is pressed, its tool active.
    void SelectTool(int number);
    // Nothing happens before a region is loaded. Button: Qt::LeftButton or
    // Qt::RightButton; (X, Y) in paint-box pixels.
    void PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton Button, int X, int Y);
    // Fills the cell scanner for section cell (column, row); shows it
    // beside the picture the first time, gives it the focus later.
    void ScanCell(int column, int row) override;

    // ---- Statistics commands (Unit1Statistics.cpp)
    void LoadStatisticFile(const std::string& FileName);
    void SaveStatisticFile(const std::string& FileName);
    void OpenStatisticFile();
    void SaveStatisticFileAs();
    void LoadStatisticData();
    void SaveStatisticData();
    void ShowStatisticParametersDialog();
    void ShowStatisticManager();
    void ShowBesideMainWindow();
    void VisualizeStatisticParameters(int TypeStatistic, bool VisualPoints, bool VisualVolumes) override;
    std::optional<TProbeGrid> StatisticProbeGrid() const override;
    void StatisticKeyDown(int Key) override { KeyDownAnalisys(Key); }
    // ---- Probe windows and the graph-window layouts (Unit1Probes.cpp)
    void AddPointGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool ActiveSolver,
                            int& NumNewForm) override;
    void AddPointThreeGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, bool ActiveSolver,
                                 int& NumNewForm) override;
    void AddPointFourGraficForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, bool ActiveSolver,
                                int& NumNewForm) override;
    void AddPointHistogramForm(int x1, int y1, int x2, int y2, int Sectn, int SectnNum, int TpPar, bool ActiveSolver,
                               int& NumNewForm) override;
    void AddPointPhaseGrafic(int x1, int y1, int x2, int y2, int Sectn, int SectnNum) override;
    // Made on first use, so that a variant's probe values take part.
    TProbeWindows& ProbeWindows();
    // The probe windows' share of the run loop's feeding.
    void FeedProbeWindows(int NumberStep, Extended t);
    void SetPointGraficParameters(int PointPrd, int VolumePrd, int GrafTol);
    void ShowPointGraficParametersDialog();
    // The open graph windows in the layouts' order.
    std::vector<QWidget*> CreateListGraficForm() const;
    void ShowGraficForms();
    void DistributeForm1();
    void DistributeForm2();
    void DistributeForm3();
    void DistributeForm4();
    void CloseAllGraficForms();
    // Completes the one open line graph (surface graph) to four quantities
    // and tiles the four.
    void CompleteGraphs(bool surfaces);

    // ---- Keys, help and small commands (Unit1Keys.cpp)
    void KeyDownAnalisys(int Key) override;
    void OpenHelpLink(int n);
    void ShowAboutDialog();
    void UpDateInterfaceParameters() override;

    // ---- Controls, by their documented names
    QToolButton* ToolButton(int number) const;
    QAction* MenuItem(const std::string& name) const;
    QAction* MenuItemN(int number) const;  // "N<number>"
    TClickLabel* Label(int number) const;
    std::string StatusText(int panel) const;
    // Whether the window's state asks for the control enabled (it may still
    // be disabled while the window its command shows is not made).
    bool Wanted(const QObject* control) const { return commands_.Wanted(control); }

    TToolPanel* ToolBar1;
    TToolPanel* ToolBar2;
    TToolPanel* ToolBar3;
    TToolPanel* ToolBar4;
    TToolPanel* ToolBar5;
    QFrame* Panel1;
    TPaintBox* PaintBox1;
    TPaintBox* PaintBox2;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    platform::UpDown* UpDown1;
    platform::UpDown* UpDown2;
    platform::UpDown* UpDown3;
    platform::StatusBar* StatusBar1;
    QTimer* Timer1;
    platform::FileDialog* OpenDialog1;
    platform::FileDialog* SaveDialog1;
    platform::FileDialog* OpenDialog3;  // field files
    platform::FileDialog* SaveDialog3;
    platform::FileDialog* OpenDialog5;  // division lists of the parallel mode
    platform::FileDialog* SaveDialog5;  // section files
    platform::FileDialog* OpenDialog6;
    platform::FileDialog* SaveDialog6;  // pictures
    platform::FileDialog* SaveDialog7;  // text export
    platform::FileDialog* OpenDialog2;  // statistics settings
    platform::FileDialog* SaveDialog2;
    platform::FileDialog* OpenDialog4;  // statistics data
    platform::FileDialog* SaveDialog4;

protected:
    // Why a step the run can take is past the scheme's bound, empty when it
    // is not. variant: the heat scheme's stability limit.
    virtual std::string TimeStepPastBound(Extended dt) const;
    // The step the prompt took into the region. variant: the heat solver
    // warns of an unstable scheme.
    virtual void SetTimeStep(Extended dt);
    // variant: the captions, menus, tool bars, start screen, examples,
    // help lines and about texts of the program.
    virtual TSolverWindowData WindowData() const { return GasWindowData(); }
    // The data the window was built from.
    const TSolverWindowData& Data() const { return data_; }
    // A new section renderer for a loaded region. variant: the heat
    // solver's renderer.
    virtual std::unique_ptr<TGraphSection> NewGraphSection(IGraphView& view) const;

    void ShowZoom(int zoom) override;
    // The caption of the arrow-length readout. variant: the heat solver's
    // arrows are heat flux.
    virtual std::string VectorLengthCaption() const;
    // The extension of this program's calculation files. variant.
    virtual std::string RegionFileExtension() const { return ".lpd"; }
    // variant: changes to the built controls, found by name, made before
    // the creation defaults run.
    virtual void AdjustForm() {}
    // The probes' cell values. variant: the heat solver's quantities.
    virtual std::unique_ptr<IProbeCells> NewProbeCells() const;
    // The probe windows. variant: the heat solver's two-curve window.
    virtual std::unique_ptr<TProbeWindows> NewProbeWindows(IProbeHost& host, const IProbeCells& cells) const;
    // The label of the scale prompt. variant.
    virtual std::string ScalePromptLabel() const { return "Масштаб"; }
    // The cell scanner's lines for `cell`. variant: the heat solver's six.
    virtual void FillScanLines(std::vector<std::string>& lines, const TScannedCell& cell) const;
    // The 3-D views with arrows. variant: the heat solver's show heat flux.
    virtual TViewerFormDvig* NewViewerFormDvig(QWidget* parent) const { return new TViewerFormDvig(parent); }
    virtual TPlaneVectorsFormDvig* NewPlaneVectorsFormDvig(QWidget* parent) const {
        return new TPlaneVectorsFormDvig(parent);
    }
    // variant: the settings files (in `folder`) whose first contents differ
    // from the gas solver's, written when missing before the rest.
    virtual void WriteOwnDefaultSettings(const std::string& /*folder*/) const {}
    // A dialog centred on the window, shown modally.
    void CenterAndShow(IModalForm& form);
    // One time step of the region, 3-D or 2-D by the task.
    void StepRegion();
    // The auto-save part of the bookkeeping.
    void AutoSaveStep(Extended t);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void BuildMenu();
    void BuildToolBars();
    void BuildSideGroups(QWidget* client);
    void BuildStartScreen();
    // Connects a control's click to its command (by object name: a control
    // the data leaves out is passed over).
    void Bind(const std::string& name, std::function<void()> command);
    void Bind(QObject* control, std::function<void()> command);
    // Marks a control whose command another binder connects as built.
    void MarkBound(QObject* control);
    // The commands that show a window and the window each needs.
    void DeclareWindowNeeds();

    // Enabling and showing follow the window's state; a command whose
    // window is not made stays disabled whatever that state.
    void Enable(QObject* control, bool on);
    void ShowButton(int number, bool on);
    void RefreshAvailability();

    // The part of Load that builds the new objects and the window's state.
    void LoadObjects(const std::string& name);
    // Runs a push of dialog settings inside a load; its error is kept and
    // shown when the load is complete.
    void PushDialogSettings(const std::function<void()>& push);

    void BuildStatisticCommands();
    // ---- Mouse tools (Unit1Mouse.cpp)
    void BuildMouseTools();
    TSectionView CurrentView() const;
    // The readout lines of an adjusting tool at the picture's top left.
    void DrawReadout(const std::vector<std::string>& lines);
    void PressTool(bool left, int X, int Y);
    void DragTool(int X, int Y);
    void HoverTool(int X, int Y);
    void ReleaseTool(int X, int Y);
    // The shown quantity is the velocity field (the main arrows are adjusted).
    bool VelocityShown() const;

    // ---- File, view and key commands (Unit1Files.cpp, Unit1View.cpp, Unit1Keys.cpp)
    void BuildFileAndViewCommands();
    void BuildProbeCommands();
    // Gives the main window and the listed windows their rectangles.
    void ApplyLayout(const TGraphLayout& layout, const std::vector<QWidget*>& windows);
    void BuildSettingsCommands();
    // A calculation file was read: the view modes end and the calculation
    // buttons are usable again; the region has no crop frame.
    void EndViewModes();
    // Enables what a view mode leaves usable.
    void ApplyViewModeControls();
    // A field file into the computed region, shifted as the user asks
    // while its geometry does not fit.
    void LoadFieldIntoRegion(const std::string& FileName);
    // The section group of a 2-D view (hidden, the draw types moved up) or
    // of a 3-D one.
    void ArrangeSectionGroups(bool threeD);
    // The draw type on screen (velocity while nothing is open).
    int ShownQuantity() const;
    // After a field or section is read for viewing: `wanted` when the file
    // holds it, else the first quantity it holds, said in the status bar.
    void ShowLoadedQuantity(int wanted);
    // Label n of the draw types bold, the others plain.
    void BoldDrawTypeLabel(int n);
    // The picture at its full size into a bitmap file.
    void WritePicture(const std::string& FileName);
    // The section 8, 9 or 10 whose number stands in its field.
    void ShowSection(int section);
    // Sets the zoom (one cap everywhere) and shows it.
    void SetZoom(int zoom);
    // The section number field of section 8, 9 or 10 (null for another).
    QLineEdit* SectionEdit(int section) const;
    // Runs a save dialog; the chosen name with the extension, or empty.
    std::string AskSaveName(platform::FileDialog* dialog, const std::string& extension);
    // The extension of the calculation files of the task type.
    std::string TaskFileExtension() const;
    void RequestFormPaint();
    void StartUp();
    void CreateMissingSettingsFiles();
    // The guarded loads of the start-up.
    bool AutoOpen(const std::string& FileName);
    void PaintPicture(QPainter& painter);
    void PaintSketch(QPainter& painter);
    // Status panels 8 and 10: the step number and the model time.
    void ShowStepStatus();
    // Status panel 10 alone.
    void ShowModelTime();
    // A region opened or viewed counts its steps from 0.
    void RestartStepCount();

    TSolverWindowData data_;
    platform::TCommandTable commands_;
    std::unique_ptr<IProbeHost> probeHost_;
    std::unique_ptr<IProbeCells> probeCells_;
    std::unique_ptr<TProbeWindows> probes_;
    bool initialised_ = false;
    TGraphObjects graph_{*this, [this](IGraphView& view) { return NewGraphSection(view); }};
    std::array<QWidget*, 71> toolItems_{};
    std::map<std::string, QAction*> menuItems_;
    std::array<TClickLabel*, 35> labels_{};
    QWidget* client_ = nullptr;
    TStatusPace statusPace_;
    bool running_ = false;       // Run is on the stack
    bool restartCount_ = false;  // a Start arrived during the run: count its limit anew
    bool closing_ = false;
    bool loading_ = false;
    bool paintPending_ = false;
    std::string pendingError_;
    // The draw type last chosen by its label; 0 after a calculation is opened.
    int chosenQuantity_ = 0;
};

}  // namespace solver
