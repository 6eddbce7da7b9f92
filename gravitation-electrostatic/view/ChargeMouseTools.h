#pragma once
// The mouse tools of the electrostatic views on the shared tool machinery:
// the plane mapping without rounding, the right button, the colour-scale
// tools over the selected scales, the arrow length and density, and the hit
// tests of the orbit tools. The window is the host, as for the shared tools.
#include "gravitation-electrostatic/commands/FieldMapCommands.h"
#include "gravitation-electrostatic/model/FieldMaps.h"
#include "gravitation/view/MouseTools.h"

namespace electrostatic {

// The field at a model point of the view's charges.
class TFieldProbe {
public:
    virtual ~TFieldProbe() = default;
    virtual Extended IntensityAt(Extended x, Extended y) = 0;
    virtual Extended PotentialAt(Extended x, Extended y) = 0;
};

// Tool codes of this program beyond the shared ones.
enum TChargeTool {
    ScaleBoundsTool = 16,
    UpperBoundTool = 17,
    ArrowLengthTool = 20,
    ArrowDensityTool = 21,
    LowerBoundTool = 23,
};

class TChargeMouseTools : public gravitation::TMouseTools {
public:
    // `selection` names the scales the colour-scale tools change.
    TChargeMouseTools(gravitation::TViewGeometry& view, gravitation::TMouseToolHost& host, TFieldProbe& probe,
                      TFieldMapSettings& maps, const TFieldMapButtons& selection)
        : TMouseTools(view, host), probe_(probe), maps_(maps), selection_(selection) {}

    // The button held down, from a press to the next release.
    bool MDown_Left() const { return MouseDown && PressLeft; }
    bool MDown_Right() const { return MouseDown && !PressLeft; }

protected:
    gravitation::TPlanePoint PointerPoint(int X, int Y) const override { return view_.ScreenToModel(X, Y); }
    bool FrameTool(int code) const override { return code != ScaleBoundsTool && IsFrameTool(code); }
    bool RightButtonPresses() const override { return true; }
    bool OwnPress(int X, int Y, bool left) override;
    bool OwnDrag(int X, int Y) override;
    bool OwnRelease(int X, int Y) override;
    int HitReach(bool stationary, int tool, int i) const override;
    int SquareHalf(bool stationary, int tool, int i) const override;
    platform::TColor SquareColour(bool stationary, int tool) const override;

private:
    static bool Own(int code);
    void SetBoundAt(int X, int Y, bool upper);
    TFieldProbe& probe_;
    TFieldMapSettings& maps_;
    const TFieldMapButtons& selection_;
};

}  // namespace electrostatic
