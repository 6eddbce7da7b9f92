/*
 * Mouse handling that adjusts the field maps' colour bounds and arrow settings directly on the
 * picture. A press either sets bounds at once from the field under the pointer or notes the
 * current settings. A drag then rescales those noted values by the vertical distance from the
 * press row and redraws. The press has to come first, because the drag divides by the calibration
 * it stores. Tool codes outside this set are reported as not handled, and hit and selection sizes
 * for tools other than 5 and 6 come from the base class.
 */
#include "gravitation-electrostatic/view/ChargeMouseTools.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace electrostatic {

// Gate for press, drag and release: a code accepted here counts as handled even when the handler
// has no action for it, as with 18 and 19.
bool TChargeMouseTools::Own(int code) {
    switch (code) {
        case ScaleBoundsTool:
        case UpperBoundTool:
        case 18:
        case 19:
        case ArrowLengthTool:
        case ArrowDensityTool:
        case LowerBoundTool:
            return true;
        default:
            return false;
    }
}

// The three selections are independent, so one click can set the same bound of several maps, each
// from the value its own quantity has at that model point.
void TChargeMouseTools::SetBoundAt(int X, int Y, bool upper) {
    const auto p = view_.ScreenToModel(X, Y);
    if (selection_.ToolButton108) (upper ? maps_.IntensityMax : maps_.IntensityMin) = probe_.IntensityAt(p.h, p.v);
    if (selection_.ToolButton110) (upper ? maps_.PotentialMax : maps_.PotentialMin) = probe_.PotentialAt(p.h, p.v);
    if (selection_.ToolButton109)
        (upper ? maps_.VectorIntensityMax : maps_.VectorIntensityMin) = probe_.IntensityAt(p.h, p.v);
    host_.DrawPicture(true);
}

bool TChargeMouseTools::OwnPress(int X, int Y, bool left) {
    if (!Own(CursorType)) return false;
    switch (CursorType) {
        case ScaleBoundsTool:
            // A drag of a tenth of the view's height doubles or halves a value. Set for either
            // button, since the left one drags the maxima and the right one the minima.
            MouseKalibr = view_.Height / 10.0;
            if (left) {
                maps_.IntensityMax_OnDown = maps_.IntensityMax;
                maps_.PotentialMax_OnDown = maps_.PotentialMax;
                maps_.VectorIntensityMax_OnDown = maps_.VectorIntensityMax;
            } else {
                maps_.IntensityMin_OnDown = maps_.IntensityMin;
                maps_.PotentialMin_OnDown = maps_.PotentialMin;
                maps_.VectorIntensityMin_OnDown = maps_.VectorIntensityMin;
            }
            break;
        case UpperBoundTool:
        case LowerBoundTool:
            if (left) SetBoundAt(X, Y, CursorType == UpperBoundTool);
            break;
        case ArrowLengthTool:
            if (left) {
                MouseKalibr = view_.Height / 10.0;
                maps_.Vector_Scale_OnDown = maps_.Vector_Scale;
            }
            break;
        case ArrowDensityTool:
            if (left) {
                MouseKalibr = view_.Height / 10.0;
                maps_.VectorIntensityPeriod_OnDown = maps_.VectorIntensityPeriod;
            }
            break;
        default:
            break;
    }
    return true;
}

bool TChargeMouseTools::OwnDrag(int X, int Y) {
    if (!Own(CursorType)) return false;
    const Extended d = std::abs(Y - MDownY);
    // Never below 1, so direction is expressed by multiplying or dividing. With a view height of
    // 600 the calibration is 60, and a 30 pixel drag gives 1.5.
    const Extended f = 1 + d / MouseKalibr;
    switch (CursorType) {
        case ScaleBoundsTool:
            if (MDown_Left()) {
                // Works from the value noted at the press, not the current bound, so successive
                // move events don't compound. Dragging down raises a positive bound, dragging up
                // lowers it.
                const auto upper = [&](bool selected, Extended& bound, Extended noted, Extended lower) {
                    if (!selected) return;
                    if (Y > MDownY) {
                        bound = noted * f;
                        if (!(bound > lower)) bound = lower * 1.0001;
                    } else if (Y < MDownY) {
                        bound = noted / f;
                    }
                };
                upper(selection_.ToolButton108, maps_.IntensityMax, maps_.IntensityMax_OnDown, maps_.IntensityMin);
                upper(selection_.ToolButton110, maps_.PotentialMax, maps_.PotentialMax_OnDown, maps_.PotentialMin);
                upper(selection_.ToolButton109, maps_.VectorIntensityMax, maps_.VectorIntensityMax_OnDown,
                      maps_.VectorIntensityMin);
            } else if (MDown_Right()) {
                const auto lower = [&](bool selected, Extended& bound, Extended noted) {
                    if (!selected) return;
                    if (Y > MDownY) bound = noted * f;
                    if (Y < MDownY) bound = noted / f;
                };
                lower(selection_.ToolButton108, maps_.IntensityMin, maps_.IntensityMin_OnDown);
                lower(selection_.ToolButton110, maps_.PotentialMin, maps_.PotentialMin_OnDown);
                lower(selection_.ToolButton109, maps_.VectorIntensityMin, maps_.VectorIntensityMin_OnDown);
            }
            host_.DrawPicture(true);
            break;
        case ArrowLengthTool:
            if (!MDown_Left()) break;
            // The direction is opposite to the bounds: dragging up lengthens the arrows. Back on
            // the press row the factor is 1 and the noted scale returns.
            maps_.Vector_Scale = Y <= MDownY ? maps_.Vector_Scale_OnDown * f : maps_.Vector_Scale_OnDown / f;
            host_.DrawPicture(true);
            break;
        case ArrowDensityTool: {
            if (!MDown_Left()) break;
            // Dragging up widens the spacing, so fewer arrows are drawn. From a noted period of 4,
            // a factor of 1.5 gives 6 upwards and 3 (2.67 rounded) downwards.
            const Extended p =
                Y <= MDownY ? f * maps_.VectorIntensityPeriod_OnDown : maps_.VectorIntensityPeriod_OnDown / f;
            // Far drags stop where an int does; fewer than one arrow a cell is none.
            const Extended held = std::clamp<Extended>(p, 1, 1e9);
            maps_.VectorIntensityPeriod = std::max(1, static_cast<int>(platform::Round(held)));
            host_.DrawPicture(true);
            break;
        }
        default:
            break;
    }
    return true;
}

bool TChargeMouseTools::OwnRelease(int X, int Y) {
    (void)X, (void)Y;
    // Nothing is left to apply, as press and drag have already changed the settings.
    return Own(CursorType);
}

// For tools 5 and 6 the reach follows the drawn radius, with 4 added for moving charges.
int TChargeMouseTools::HitReach(bool stationary, int tool, int i) const {
    if (tool != 5 && tool != 6) return TMouseTools::HitReach(stationary, tool, i);
    return stationary ? host_.StatDrawRadius(i) : host_.PlanetDrawRadius(i) + 4;
}

int TChargeMouseTools::SquareHalf(bool stationary, int tool, int i) const {
    if (tool != 5 && tool != 6) return TMouseTools::SquareHalf(stationary, tool, i);
    if (stationary) {
        const int r = host_.StatDrawRadius(i);
        // Leaves a margin of 2 around large marks and keeps a minimum for small ones: radius 11
        // gives 12, radius 12 gives 14.
        return r >= 12 ? r + 2 : 12;
    }
    const int r = host_.PlanetDrawRadius(i);
    return r >= 7 ? r + 2 : 7;
}

platform::TColor TChargeMouseTools::SquareColour(bool stationary, int tool) const {
    (void)stationary, (void)tool;
    return platform::RGBToColor(255, 0, 0);
}

}  // namespace electrostatic
