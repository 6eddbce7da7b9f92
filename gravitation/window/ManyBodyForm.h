#pragma once
// The main window the many-body programs share: the model and its run loop,
// the view picture, the tool bars and menus made from tables of named
// commands, the groups of controls kept in step, the file commands, the
// small dialogs, the start panel and the help links. A program derives from
// it and gives its caption, its tool bars and menus, its help folder, its
// about lines and its file codecs. Made in two steps (construct,
// `Initialise`) so that a variant's overrides take part in start-up.
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gravitation/model/BodyFile.h"
#include "gravitation/model/Presets.h"
#include "gravitation/model/Recording.h"
#include "gravitation/model/RunControl.h"
#include "gravitation/render/ViewPicture.h"
#include "gravitation/view/ViewGeometry.h"
#include "gravitation/window/SmallForms.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/WindowKit.h"

class QAction;
class QDialog;
class QFrame;
class QMenuBar;
class QToolButton;

namespace solver {
class TAboutProgramForm;
}

namespace gravitation {

class TManyBodyForm : public QWidget, public TBodyObserver {
public:
    explicit TManyBodyForm(QWidget* parent = nullptr);
    ~TManyBodyForm() override;
    void Initialise();

    // The model, its run control and the view.
    TSystem3D System;
    TRunControl<TSystem3D> Control{System};
    TViewGeometry View;
    std::unique_ptr<TViewPicture> Picture;
    TRecording Recording;
    std::vector<TPreset<TGravity3D>> Presets;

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

    // Windows made at start-up.
    std::unique_ptr<TParametersForm> ParametersForm;
    std::unique_ptr<TOperatioForm> OperatioForm;
    std::unique_ptr<TStatisticForm> StatisticForm;
    std::unique_ptr<TChoiseNonInertialCoordForm> ChoiseNonInertialCoordForm;
    std::unique_ptr<TSetPalitraForm> SetPalitraForm;
    std::unique_ptr<TParPlayerForm> ParPlayerForm;
    std::unique_ptr<solver::TAboutProgramForm> AboutProgramForm;

    // How a modal dialog and a file dialog are shown; tests replace them.
    std::function<int(QDialog*)> ExecDialog;
    // The name chosen in a file dialog, or nothing when it was cancelled.
    std::function<std::optional<std::filesystem::path>(platform::FileDialog*)> ExecFileDialog;

    // Fields of the window.
    int CursorType = 1;
    int ScreenOperationPhase = 0;
    int xm = 0, ym = 0;  // the rotation tool's last pointer position
    Extended PovorotCoeffitient = 1.0 / 70;
    // The drag and rotation tools (the other mouse tools come with their windows).
    void PaintBoxMouseDown(int X, int Y, bool left);
    void PaintBoxMouseMove(int X, int Y, bool left);
    void PaintBoxMouseUp();
    Extended MouseKalibr = 0;
    bool FirstPaint = true;
    std::filesystem::path StartPath;
    std::filesystem::path RegionName;
    bool RegionNameActive = false;
    bool InertialCoordinates = true;
    int NumberNonInertialSystemPlanet = 0;
    bool SDP_FromBodyToTraektory = false;
    bool RegimeRecordCalculation = false;
    bool GeneralCalculationDataForDrawing = true;
    TViewSettings& S() { return Picture->S; }

    // Layout and drawing.
    void ArrangeControls();
    void DrawPicture(bool Refresh);
    void FullRedraw();
    void RefreshPicture() { FullRedraw(); }

    // Run control.
    void StartCalculation();
    void PauseCalculation();
    void StopAndRestore();

    // Files.
    void NewSystem();
    void OpenSystem();
    void OpenSystem2D();
    void SaveSystem();
    void SaveSystemAs();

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

    // Start panel.
    void ApplyPresetNumber(int k);
    void OpenFromStartPanel();
    void OpenHelpLine(int k);
    std::filesystem::path HelpListFile() const;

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
    void BackToInertial();
    void GoToCentre();
    void ShowAll();
    void ShowNames();
    void ChangeDrawPeriodButton(bool faster);
    void ShowDrawPeriodDialog();
    void DeleteTrajectories(bool fromButton);
    void ShowAbout();
    void ShowCollisionLog();

    // The body observer.
    void SystemReplaced() override;
    void SystemCleared() override;
    void StepDone() override;
    bool CollisionLogShown() const override { return true; }
    void CollisionLogLine(const std::string& line) override;

protected:
    virtual QString CaptionBase() const = 0;
    // Tool bars 1..5 and the menus.
    virtual platform::TToolLayout ToolLayout(int bar) = 0;
    virtual platform::TMenuLayout MenuLayout() = 0;
    // The folder of Parameters holding the help list, and its default lines.
    virtual std::string HelpFolder() const = 0;
    virtual std::vector<std::string> DefaultHelpLines() const = 0;
    virtual std::vector<std::string> AboutLines() const = 0;
    // The file codecs.
    virtual void LoadSystemFile(TSystem3D& system, const std::filesystem::path& file) { Load(system, file); }
    virtual void LoadPlaneFile(TSystem3D& system, const std::filesystem::path& file) { Load2D(system, file); }
    virtual void SaveSystemFile(const TSystem3D& system, const std::filesystem::path& file) { Save(system, file); }
    virtual std::string SystemExtension() const { return ".pl3d"; }
    virtual std::string RecordingExtension() const { return ".dpc3"; }
    // The controls' state at start (down, checked, enabled, hidden).
    virtual void SetInitialControls();
    // The view picture of the variant.
    virtual std::unique_ptr<TViewPicture> MakePicture();

    void SetToolDown(const std::string& name, bool down);
    void SetMenuChecked(const std::string& name, bool checked);
    void EnableTool(const std::string& name, bool enabled);
    int Exec(QDialog* d);
    void Guarded(const std::function<void()>& f);
    void LoadWith(const std::function<void(TSystem3D&, const std::filesystem::path&)>& load, platform::FileDialog* d,
                  bool plane);
    void ShowPicture();
    void DrawingStep();
    void ShowFellBack();
    // The replay buttons and the display-mode buttons follow a held recording.
    void ShowRecordingControls(bool held);
    void EnableRunButtons(bool enabled);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool ready_ = false;
    bool closing_ = false;
};

}  // namespace gravitation
