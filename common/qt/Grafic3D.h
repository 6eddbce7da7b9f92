#pragma once
// The rotatable surface graph: the 3-D view showing a TGrafic3dCore surface
// as a wireframe, with the tools that drag the scale ends and the mesh
// density, the two backgrounds, stretching and the line width. Programs add
// their tool bars and fill the samples.
#include "common/Grafic3D.h"
#include "common/qt/Dvig.h"
#include "platform/qt/WindowKit.h"

namespace common {

class TGrafic3dView : public TFormDvig {
public:
    // Mouse tools (`CursorType`).
    static constexpr int ToolRotate = 1;
    static constexpr int ToolScaleEnds = 7;
    static constexpr int ToolMesh = 8;

    explicit TGrafic3dView(QWidget* parent = nullptr);

    // The buttons every surface window offers (rotation, scale ends, mesh
    // density, white and black background, stretching); the window binds them.
    static platform::TToolLayout ViewToolItems();

    // The surface shown: the view's own, or a descendant's richer one.
    TGrafic3dCore& Surface;

    // The surface built anew into the figure and rendered.
    virtual void Rebuild();
    void SetBlackBackground();
    void SetWhiteBackground();
    // The scale fitted to the samples, then rebuilt.
    virtual void Stretch();
    // Line width 1 <-> 2; returns true for the double width.
    bool ToggleDoubleWidth();

    void MouseDownHook(int button, int X, int Y) override;
    void MouseMoveHook(int X, int Y) override;
    void MouseUpHook(int, int, int) override {}

protected:
    // A descendant passes its own surface, constructed after this base
    // (it is only bound here, not used).
    TGrafic3dView(QWidget* parent, TGrafic3dCore& surface);

private:
    TGrafic3dCore own_;
};

}  // namespace common
