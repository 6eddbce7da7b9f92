#pragma once
// A further view onto the main window's model: its own projection, zoom,
// pan and drawing settings, the main window's trajectory lists, and the
// live model even while the main window replays a recording. It reads the
// model and never changes it; its tools change only its own view, except
// that the colour modes ask the main window for its palettes, the
// reference-body dialog is the main window's and the potential region goes
// to the main window. It reads the bodies through the picture, so one view
// serves every variant.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "gravitation/render/ViewPicture.h"
#include "gravitation/view/ViewGeometry.h"
#include "platform/qt/WindowKit.h"

class QTimer;

namespace gravitation {

// What a view asks of the main window.
struct TAdditionalHost {
    std::function<bool()> Running;
    // The main window's picture: its palette bounds and palette routines.
    std::function<TViewPictureBase*()> MainPicture;
    // The main window's reference-body dialog; nothing unless a body that
    // exists was chosen.
    std::function<std::optional<int>(QWidget* over)> ChooseReference;
    // A rectangle for the potential, in whole model units.
    std::function<void(TPlanePoint a, TPlanePoint b, bool planeXY)> PotentialRegion;
};

class TAdditionalForm : public QWidget {
public:
    TAdditionalForm(std::unique_ptr<TViewPictureBase> picture, TViewGeometry& view, int number,
                    QWidget* parent = nullptr);
    // The second step of making the view: its tool bars from Layout, the
    // paint box, the timers and the controls' start states, so that a
    // variant's overrides take part.
    void Initialise();

    int NumberForm;
    TViewGeometry& View;
    std::unique_ptr<TViewPictureBase> Picture;
    TAdditionalHost Host;
    platform::TToolPanel *ToolBar1, *ToolBar2, *ToolBar3;
    platform::TPaintBox* PaintBox1;
    QTimer *Timer1, *Timer2;
    platform::TCommandTable Commands;
    std::map<std::string, QWidget*> BuiltTools;
    bool InertialCoordinates = true;
    int NumberNonInertialSystemPlanet = 0;
    // The current mouse tool (the main view's codes: 2, 3, 4, 10, 11, 17).
    int CursorType = 2;
    int NumberNotInertFound = 0;
    bool PlanetNotInertFounded = false;
    Extended PovorotCoeffitient = 0.01;
    // Told when the window is closed, so that its slot is free again.
    std::function<void(int)> OnClose;

    // Draws the view; `running` lets a non-inertial view follow its body.
    virtual void DrawPicture(bool Refresh, bool running = false);
    void FullRedraw();
    void SetOrientation(int orientation);

    QWidget* Tool(const std::string& name) const;
    bool ToolDown(const std::string& name) const;
    bool ToolEnabled(const std::string& name) const;

    // Commands of the tool bars.
    virtual void SelectTool(int code);
    void ShowAll();
    void SetDrawType(int type);
    void CycleAxes();
    void ToggleVelocityVectors();
    void CycleLineTol();
    void SetColourMode(int mode);
    void SetRadiusMode(int mode);
    void SetGridAttachment(bool space);
    void SetGridType(int type);
    void ChangeGridStep(Extended factor);
    void ChangePolarRadius(Extended factor);
    void ChangePolarRays(int delta);
    void GoToCentre();
    void ChooseReferenceBody();
    void BackToInertial();
    void ShowNames();
    void TogglePaletteScale();
    void SetProjection(int orientation);
    void TogglePlane(int plane);
    void ChangeIsometricPlanes(int amplitude, int steps);

    // The main window's switches passed on.
    void SetBackground(bool light);
    void AfterTrajectoriesDeleted() { FullRedraw(); }
    // Found numbers are stale once bodies are deleted, merged or renumbered.
    virtual void BodiesChanged() {
        NumberNotInertFound = 0;
        PlanetNotInertFounded = false;
    }

    // The mouse on the paint box, in its coordinates.
    virtual void MouseDownAt(int X, int Y, bool left);
    virtual void MouseMoveAt(int X, int Y, bool leftHeld);
    virtual void MouseUpAt(int X, int Y);

protected:
    // The three tool bars (1 and 2 across the top, 3 down the left side)
    // and the controls' states at start; a variant gives its own.
    virtual platform::TToolLayout Layout(int bar);
    virtual void SetInitialControls();
    void SetToolDown(const std::string& name, bool down);
    void EnableTool(const std::string& name, bool enabled);

    // The least size at which every tool shows whole and the picture can
    // be read: the least tile the placement rule gives the view.
    virtual QSize LeastSize() const;

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the picture starts below the top bars at a window width.
    int TopAt(int width) const;
    void PickReferenceBody(int i);
    void ShowPicture();
    void DrawFrame(int x1, int y1, int x2, int y2, TColor colour);
    void DrawHitSquare(int i, TColor colour);
    bool Running() const { return Host.Running && Host.Running(); }

    int xm_ = 0, ym_ = 0, downX_ = 0, downY_ = 0;
    bool down_ = false;
    Extended vectorScaleOnDown_ = 0;
};

}  // namespace gravitation
