#pragma once
// The main window the many-body programs share: the model and its run loop,
// the view picture, the tool bars and menus made from tables of named
// commands, the groups of controls kept in step, the file commands, the
// small dialogs, the start panel and the help links. A program derives from
// it and gives its caption, its tool bars and menus, its help folder, its
// about lines and its file codecs. Made in two steps (construct,
// `Initialise`) so that a variant's overrides take part in start-up.
//
// Two layers: `TManyBodyFrame` holds what does not depend on the bodies
// (the controls and the command tables, the timers, the file dialogs, the
// dialog hooks, the help links, the small windows); `TManyBodyFormOf<V>`
// adds the model of variant V, its picture, recording, presets, potential
// grid, body dialogs and the hosts of the mouse tools, the generation and
// the body observer. The 3-D program's frame is `TManyBodyForm`; a variant
// overrides the factories (MakePicture, MakeViewPicture, MakePlanetForm,
// MakeListPlanetForm, MakeAdditionalForm, MakePresets) and the file codecs.
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gravitation/graphs/GraphManager.h"
#include "gravitation/graphwindows/GraficWindows.h"
#include "gravitation/graphwindows/PotentialSurfaceForm.h"
#include "gravitation/model/BodyFile.h"
#include "gravitation/model/PotentialGrid.h"
#include "gravitation/model/Presets.h"
#include "gravitation/model/Random.h"
#include "gravitation/model/Recording.h"
#include "gravitation/model/RunControl.h"
#include "gravitation/render/ViewPicture.h"
#include "gravitation/view/MouseTools.h"
#include "gravitation/view/ViewGeometry.h"
#include "gravitation/window/AdditionalForm.h"
#include "gravitation/window/BodyForms.h"
#include "gravitation/window/GenerationForms.h"
#include "gravitation/window/SmallForms.h"
#include "platform/UnsavedWork.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/WindowKit.h"
#include "platform/qt/WindowPlacement.h"

class QAction;
class QDialog;
class QFrame;
class QMenuBar;
class QToolButton;

namespace solver {
class TAboutProgramForm;
}

namespace gravitation {

class TManyBodyFrame : public QWidget {
public:
    explicit TManyBodyFrame(QWidget* parent = nullptr);
    ~TManyBodyFrame() override;

    // Controls.
    platform::TToolPanel *ToolBar1 = nullptr, *ToolBar2 = nullptr, *ToolBar3 = nullptr, *ToolBar4 = nullptr,
                         *ToolBar5 = nullptr;
    QFrame* Panel1 = nullptr;
    platform::TPaintBox* PaintBox1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr;
    platform::FileDialog *OpenDialog1 = nullptr, *SaveDialog1 = nullptr, *OpenDialog2 = nullptr, *SaveDialog2 = nullptr,
                         *OpenDialog3 = nullptr;
    platform::TCommandTable Commands;
    std::map<std::string, QWidget*> BuiltTools;
    std::map<std::string, QAction*> BuiltMenus;
    QWidget* Tool(const std::string& name) const;
    QAction* Menu(const std::string& name) const;
    bool ToolDown(const std::string& name) const;
    bool MenuChecked(const std::string& name) const;

    // Windows made at start-up that do not touch the bodies.
    std::unique_ptr<TParametersForm> ParametersForm;
    std::unique_ptr<TOperatioForm> OperatioForm;
    std::unique_ptr<TStatisticForm> StatisticForm;
    std::unique_ptr<TChoiseNonInertialCoordForm> ChoiseNonInertialCoordForm;
    std::unique_ptr<TSetPalitraForm> SetPalitraForm;
    std::unique_ptr<TParPlayerForm> ParPlayerForm;
    std::unique_ptr<solver::TAboutProgramForm> AboutProgramForm;
    std::unique_ptr<TChoiseOrbitaVectorForm> ChoiseOrbitaVectorForm;
    std::unique_ptr<TManyPlanetsForm> ManyPlanetsForm;
    std::unique_ptr<TMoveOrVelComponentForm> MoveOrVelComponentForm;

    // How a modal dialog and a file dialog are shown; tests replace them.
    std::function<int(QDialog*)> ExecDialog;
    // The name chosen in a file dialog, or nothing when it was cancelled.
    std::function<std::optional<std::filesystem::path>(platform::FileDialog*)> ExecFileDialog;

    // Fields of the window.
    bool FirstPaint = true;
    std::filesystem::path StartPath;
    std::filesystem::path RegionName;
    bool RegionNameActive = false;
    bool InertialCoordinates = true;
    int NumberNonInertialSystemPlanet = 0;
    bool SDP_FromBodyToTraektory = false;
    // Bodies added, edited, dragged or deleted by hand since the system was
    // opened, saved or made anew (a run changes nothing here).
    platform::TChangeFlag SystemEdited;
    bool RegimeRecordCalculation = false;
    bool GeneralCalculationDataForDrawing = true;

    // Help links of the start panel and the menus.
    void OpenHelpLine(int k);
    std::filesystem::path HelpListFile() const;
    void ShowAbout();
    void ShowCollisionLog();
    // Shows the start panel beside the window (or raises it).
    void ShowStartPanel();
    // A run shows its bodies and a further view takes the picture's room: a
    // start panel lying over the window (it had no room beside it) makes
    // way; its command brings it back.
    void ClearStartPanelOffThePicture();
    // Menus every window has: "Анализ и операции" (the two commands given,
    // or bound by name later) and "Запись движения" (bound by name).
    static void AddAnalysisMenu(platform::TMenuLayout& m, platform::TCommandAction collisions = {},
                                platform::TCommandAction list = {});
    static void AddRecordingMenu(platform::TMenuLayout& m);

protected:
    virtual QString CaptionBase() const = 0;
    // Tool bars 1..5 and the menus.
    virtual platform::TToolLayout ToolLayout(int bar) = 0;
    virtual platform::TMenuLayout MenuLayout() = 0;
    // The folder of Parameters holding the help list, and its default lines.
    virtual std::string HelpFolder() const = 0;
    virtual std::vector<std::string> DefaultHelpLines() const = 0;
    virtual std::vector<std::string> AboutLines() const = 0;

    // A menu command running `f`.
    static platform::TCommandAction Act(std::function<void()> f);
    // The gravity windows' help menu with its fourteen lines; the 3-D window
    // numbers its items one higher than the plane one, from `first` on.
    void AddGravityHelpMenu(platform::TMenuLayout& m, int first);

    void SetToolDown(const std::string& name, bool down);
    void SetMenuChecked(const std::string& name, bool checked);
    void EnableTool(const std::string& name, bool enabled);
    int Exec(QDialog* d);
    // The shift (move) or the added velocity for the bodies of a selected
    // region, or nothing when the dialog is cancelled or a field is wrong.
    std::optional<TBodyVector3> AskRegionComponents(bool move);
    // False when `f` raised (its error shown).
    bool Guarded(const std::function<void()>& f);
    void ShowPicture();
    // Modes 2 and 3 fell back to bodies only: the controls show it.
    void ShowFellBack();
    void EnableRunButtons(bool enabled);
    // The system no longer comes from the current file: no current file,
    // the bare caption, nothing changed by hand yet.
    void ForgetFileName();

    bool ready_ = false;
    bool closing_ = false;
};

template <class V>
class TManyBodyFormOf : public TManyBodyFrame, public TBodyObserver, public TMouseToolHost, public TGenerationHost {
public:
    using SystemType = TBodySystem<V>;
    using PictureType = TViewPictureOf<V>;
    using Frame = PlanetsCoordinatesOf<V>;

    explicit TManyBodyFormOf(QWidget* parent = nullptr);
    ~TManyBodyFormOf() override;
    void Initialise();

    // The model, its run control and the view.
    SystemType System;
    TRunControl<SystemType> Control{System};
    TViewGeometry View;
    std::unique_ptr<PictureType> Picture;
    TRecordingOf<V> Recording;
    std::vector<TPreset<V>> Presets;

    // Windows made at start-up that work on the bodies.
    std::unique_ptr<TPlanetFormOf<V>> PlanetForm;
    std::unique_ptr<TListPlanetFormOf<V>> ListPlanetForm;
    std::unique_ptr<TGeneratePlanetsForm> GeneratePlanetsForm;
    // The potential surface window, made hidden with the program, and the
    // grid that fills it.
    std::unique_ptr<TPotentialSurfaceForm> Grafic3dForm;
    TPotentialGrid<V> PotentialGrid;
    // A recomputation point: a shown surface is recomputed and redrawn.
    // A variant whose bodies the gravity grid cannot take gives its own.
    virtual void RefreshPotential(TPotentialTrigger why);
    // The random numbers of the generation; tests seed it.
    std::unique_ptr<TRandomSource> Random;

    // Fields of the window.
    // The mouse tools of the view; the window is their host.
    TMouseTools Tools{View, *this};
    void PaintBoxMouseDown(int X, int Y, bool left) { Tools.MouseDownAt(X, Y, left); }
    void PaintBoxMouseMove(int X, int Y) { Tools.MouseMoveAt(X, Y); }
    void PaintBoxMouseUp(int X, int Y) { Tools.MouseUpAt(X, Y); }
    TViewSettings& S() { return Picture->S; }

    // Layout and drawing.
    // A variant with more bars lays them out after the frame's.
    virtual void ArrangeControls();
    void DrawPicture(bool Refresh) override;
    void FullRedraw();
    void RefreshPicture() { FullRedraw(); }

    // Run control.
    void StartCalculation();
    void PauseCalculation();
    void StopAndRestore();

    // Files. The saves give false when nothing was written.
    void NewSystem();
    void OpenSystem();
    void OpenSystem2D();
    bool SaveSystem();
    bool SaveSystemAs();
    // Before a command replaces the system or the window closes: true when
    // it may go on (unchanged, saved, or not to be saved).
    bool MayReplaceSystem();

    // Recording and replay.
    void StartRecording();
    void StopRecording();
    void SaveRecording();
    void OpenRecording();
    void DeleteRecording();
    void StartReplay();
    void PauseReplay();
    void EndReplay();
    void ReplayTick();
    // Shows the calculation (true) or the recorded motion.
    void ShowCalculation(bool calculation);
    // A replay ends and the view shows the bodies of the model again: what
    // a new system, a loaded one and a run show.
    void ShowLiveSystem();

    // Start panel.
    void ApplyPresetNumber(int k);
    void OpenFromStartPanel();

    // View commands.
    void SelectMouseTool(int code);
    void SetDrawType(int type, bool fromButton);
    void SetOrientation(int orientation);
    void ToggleAxes();
    void ToggleGridLines();
    void CycleAxesButton();
    void SetLineTol(int tol);
    void SetBackground(bool light);
    void InvertColours();
    void SetColourMode(int mode);
    void SetRadiusMode(int mode);
    void StretchPalette();
    void TogglePaletteScale();
    void EditPalette(bool masses);
    void ToggleVelocityVectors();
    void TogglePlane(int plane);
    void SetGridType(int type);
    void ChangeGridStep(Extended factor);
    void ChangePolarRadius(Extended factor);
    void ChangePolarRays(int delta);
    void ChangeIsometricPlanes(int amplitude, int steps);
    void SetGridAttachment(bool space);
    void ChooseReferenceBody();
    // The reference-body dialog centred on `over`; a valid choice or nothing.
    std::optional<int> ChooseReferenceNumber(QWidget* over);
    void BackToInertial();
    void GoToCentre();
    void ShowAll();
    void ShowNames();
    void ChangeDrawPeriodButton(bool faster);
    void ShowDrawPeriodDialog();
    void DeleteTrajectories(bool fromButton);

    // Further views: a slot is handed out by AddAdditionalForm and free
    // again when its window is closed; there is no fixed number of slots.
    struct TAdditionalFormSlot {
        std::unique_ptr<TViewGeometry> View;
        std::unique_ptr<TAdditionalForm> Form;
        bool Active = false;
        bool Stoped = false;
    };
    std::vector<TAdditionalFormSlot> AdditionalFormArray;
    // Orient 1, 2, 3: that projection; 5: the one the window has.
    TAdditionalForm* AddAdditionalForm(bool Stoped, int Orient);
    void CloseAdditionalForm(int NumberForm);
    // Every visible view draws.
    void DrawAdditionalForms(bool Refresh);
    // Every visible view redraws in full (after the palettes or the lists changed).
    void RedrawAdditionalForms();
    // Body numbers found by the tools of every view go stale when the bodies change.
    virtual void ForgetFoundBodies();

    // Graphs of forces, distances, speeds and energies: the tables route the
    // model's samples to their windows; the window makes the windows.
    std::unique_ptr<TGraficManager> Graphs;
    std::unique_ptr<TChoicePlanetForm> ChoicePlanetForm;
    // "Выбор планет" for a graph (ChoiceForce, ChoiceRadius, ChoiceVelocity,
    // ChoiceEnergy) or for deleting a body (ChoiceDelete).
    void ShowPlanetChoice(int type);
    void MakeGraphs();
    // The energy graphs' points at each drawing of a run.
    void GraphsDrawingStep();

    // Body commands.
    void AddBodyCommand(bool stationary);
    // The body list; true when its changes were confirmed.
    bool ShowBodyList();
    void ShowGenerationDialog();
    TGenerationRefusal GenerateBodies(const TGenerationParameters& p, int plane) override;
    // Appends the generated bodies to the model: the gravity generation by
    // default; a variant with other body fields gives its own policy (the
    // default refuses for it).
    virtual TGenerationResult GeneratePlanets(const TGenerationParameters& p, int plane);

    // The mouse tools' host.
    bool Running() const override { return Control.Action; }
    int MoveCount() const override { return System.NumberMovePoints; }
    int StatCount() const override { return System.NumberStatPoints; }
    TSpacePoint MovePosition(int i) const override;
    TSpacePoint StatPosition(int i) const override;
    int PlanetDrawRadius(int i) const override { return Picture->DetermPlanetDrawRadius(i); }
    int StatDrawRadius(int i) const override { return Picture->DetermStatPointDrawRadius(i); }
    int MoveVisibleR(int i) const override { return Picture->MoveVisibleR(i); }
    int StatVisibleR(int i) const override { return Picture->StatVisibleR(i); }
    bool ReColorses() const override { return Picture->S.ReColorses; }
    Extended& VectorScale() override { return S().Vector_Scale; }
    void OpenGenerationAt(const std::optional<TGenerationRegion>& region);
    void DrawSquare(int x, int y, int h, TColor colour, bool gaps, bool erase, bool redrawBodies) override;
    void DrawFrame(int x1, int y1, int x2, int y2, TColor colour) override;
    void DrawRubberCircle(int cx, int cy, int px, int py, TColor colour) override;
    void DrawRubberLine(int x1, int y1, int x2, int y2, TColor colour) override;
    void DrawCrossMarker(int cx, int cy, int px, int py, TColor colour) override;
    void StartRefresh() override { Picture->SDP_StartRefresh = true; }
    void DrawAllPlanets() override { Picture->SDP_DrawAllPlanets = true; }
    void AddBodyAt(std::optional<TPlanePoint> hv) override;
    void EditMoveBody(int i) override;
    void EditStatBody(int i) override;
    void DragBody(int i, TPlanePoint hv) override;
    void RegionOperation(int tool, int x1, int x2, int y1, int y2) override;
    void OrbitPlanets(int tool, TPlanePoint hv) override;
    void PotentialRegion(TPlanePoint a, TPlanePoint b, bool planeXY) override;
    void GenerateInRectangleRegion(int x1, int x2, int y1, int y2) override;
    void GenerateInCircleRegion(int X, int Y) override;
    void GenerateInBeltRegion(int X, int Y) override;
    void PickReferenceBody(int i) override;

    // The body observer.
    void SystemChanged() override { SystemEdited.Set(); }
    void SystemReplaced() override;
    void SystemCleared() override;
    void SystemRestored() override { ForgetFoundBodies(); }
    void BodiesDeleted() override {
        SystemEdited.Set();
        ForgetFoundBodies();
    }
    void MoveRenumbered(const std::vector<int>& newNumber) override;
    void StatRenumbered(const std::vector<int>& newNumber) override;
    void StepDone() override;
    void MoveMoveSample(int i, int j, Extended time, Extended force, Extended distance) override;
    void StatMoveSample(int t, int w, Extended time, Extended force, Extended distance) override;
    void VelocitySample(int i, Extended time, Extended vx, Extended vy, Extended vz) override;
    bool CollisionLogShown() const override { return true; }
    void CollisionLogLine(const std::string& line) override;

protected:
    // The file codecs: the 3-D program's by default; the other variants
    // give their own (a variant without one refuses with a message).
    virtual void LoadSystemFile(SystemType& system, const std::filesystem::path& file);
    virtual void LoadPlaneFile(SystemType& system, const std::filesystem::path& file);
    virtual void SaveSystemFile(const SystemType& system, const std::filesystem::path& file);
    virtual std::string SystemExtension() const { return ".pl3d"; }
    virtual std::string RecordingExtension() const { return ".dpc3"; }
    // The filters of the file dialogs: the system files (OpenDialog1,
    // SaveDialog1), the plane files (OpenDialog3) and the recordings.
    virtual std::string SystemFilter() const { return "Фйлы *.pl3d|*.pl3d"; }
    virtual std::string PlaneFilter() const { return "Фйлы *.pld|*.pld"; }
    virtual std::string RecordingFilter() const { return "Файлы записи планет *.dpc3|*.dpc3"; }
    // The controls' state at start (down, checked, enabled, hidden).
    virtual void SetInitialControls();
    // The view picture of the variant.
    virtual std::unique_ptr<PictureType> MakePicture();
    // The picture of a further view over the same model.
    virtual std::unique_ptr<PictureType> MakeViewPicture(TViewGeometry& view);
    // A further view made around its picture.
    virtual std::unique_ptr<TAdditionalForm> MakeAdditionalForm(std::unique_ptr<PictureType> picture,
                                                                TViewGeometry& view, int number);
    // The body dialog and the body list.
    virtual std::unique_ptr<TPlanetFormOf<V>> MakePlanetForm();
    virtual std::unique_ptr<TListPlanetFormOf<V>> MakeListPlanetForm();
    // The start panel's ready-made systems (the gravity presets by default).
    virtual std::vector<TPreset<V>> MakePresets();
    // An energy graph window, kept by this window (multi-curve by default).
    virtual IEnergyGraficWindow* MakeEnergyGrafic();
    // Keeps a graph window, which opens beside this window.
    template <class W>
    W* KeepGrafic(std::unique_ptr<W> w) {
        W* raw = w.get();
        platform::OpenGraphBeside(*raw, *this);
        graficWindows_.push_back(std::move(w));
        return raw;
    }

    // The gravity windows' menu parts: "Файл" up to "Сохранить как...",
    // "Создание тел" and "Инструменты мыши" (tools 1 to 16), "Вид" up to the
    // grid lines (a further view made with `orient`) and from the draw types
    // on, and "Цвета и радиусы планет".
    void AddFileMenuHead(platform::TMenuLayout& m);
    void AddBodyMenus(platform::TMenuLayout& m);
    void AddViewMenuHead(platform::TMenuLayout& m, int orient);
    void AddDrawMenuItems(platform::TMenuLayout& m);
    void AddColourMenu(platform::TMenuLayout& m);

    void LoadWith(const std::function<void(SystemType&, const std::filesystem::path&)>& load, platform::FileDialog* d,
                  bool plane);
    void DrawingStep();
    // The replay buttons and the display-mode buttons follow a held recording.
    void ShowRecordingControls(bool held);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The graph tables' host and the choice dialog's target.
    class TGraphBridge;
    std::unique_ptr<TGraphBridge> graphBridge_;
    std::vector<std::unique_ptr<QWidget>> graficWindows_;
};

using TManyBodyForm = TManyBodyFormOf<TGravity3D>;

extern template class TManyBodyFormOf<TGravity3D>;
extern template class TManyBodyFormOf<TGravityPlane>;
extern template class TManyBodyFormOf<TElectrostatic>;

}  // namespace gravitation
