/*
 * Turns presses, moves and releases of the mouse into the operation that `CursorType` selects,
 * acting through `host_` and `view_`. `MouseDownAt` stores the press point and the starting values
 * a drag is measured from; `MouseMoveAt` then goes to `Drag` while `MouseDown` is set and to
 * `Hover` otherwise, and `MouseUpAt` ends in `Release`. The hit tests run from `Hover` leave a
 * body number and a flag, which later drags, presses and releases act on after checking the number
 * against the current count. Tools 5, 6 and 9 take their first choice at a release and act at a
 * press made in phase 2. `OwnPress`, `OwnDrag` and `OwnRelease` come first for the left button and
 * end the handling when they return true.
 */
#include "gravitation/view/MouseTools.h"

#include <algorithm>
#include <cmath>

#include "gravitation/model/PlaneAxes.h"
#include "platform/Numbers.h"

namespace gravitation {

namespace {
using platform::RGBToColor;
const platform::TColor kRed = RGBToColor(255, 0, 0), kYellow = RGBToColor(255, 255, 0),
                       kGrey = RGBToColor(100, 100, 100), kLightGreen = RGBToColor(100, 255, 100),
                       kBlue = RGBToColor(0, 0, 255), kWhite = RGBToColor(255, 255, 255),
                       kOrange = RGBToColor(255, 127, 39);

int RoundInt(Extended x) { return static_cast<int>(platform::Round(x)); }
}  // namespace

// Each of these codes has a case in `Release` that uses both the press corner and the release
// corner.
bool TMouseTools::IsFrameTool(int code) {
    switch (code) {
        case 3:
        case 7:
        case 10:
        case 12:
        case 14:
        case 15:
        case 16:
            return true;
        default:
            return false;
    }
}

// The hit-test loops dereference this result unchecked, so they rely on orientations 1 to 3 giving
// a pixel. Callers outside those loops must test it.
std::optional<TPixel> TMouseTools::BodyPixel(const TSpacePoint& p) const {
    // The plane projections only; pixels as the picture places them.
    if (!PlaneAxes(view_.DrawOrientation)) return std::nullopt;
    return view_.DetermDrawCoordinates(p.x, p.y, p.z);
}

// Outside orientations 1 to 3 a click has no plane point. The orbit and belt steps then do
// nothing, while `AddBodyAt` is handed the empty value and has to cope with it.
std::optional<TPlanePoint> TMouseTools::ClickPoint(int X, int Y) const {
    if (view_.DrawOrientation < 1 || view_.DrawOrientation > 3) return std::nullopt;
    return PointerPoint(X, Y);
}

// Choosing a phased tool again drops a half-finished second step; a tool without phases leaves the
// phase as it was.
void TMouseTools::Select(int code) {
    CursorType = code;
    if (HasPhases(code)) ScreenOperationPhase = 1;
}

// The found numbers are positions in the body lists, so after a change they could point at a
// different body. Bodies count from 1, which leaves 0 for none.
void TMouseTools::BodiesChanged() {
    NumberFound = NumberStatFound = NumberNotInertFound = 0;
    PlanetFounded = StatPlanetFounded = PlanetNotInertFounded = false;
}

int TMouseTools::HitReach(bool stationary, int tool, int i) const {
    (void)tool;
    // The floor keeps tiny bodies pickable. The callers compare with `<`, so a reach of 4 accepts
    // offsets up to 3 pixels on either axis.
    return std::max(4, stationary ? host_.StatDrawRadius(i) : host_.PlanetDrawRadius(i));
}

// Half the side of the marking square, in pixels. Tool 1 goes by the drawn radius: a stationary
// body of 12 gives 16 and one of 11 gives 12; a moving body of 7 gives 9 and one of 6 gives 7. For
// other tools the visible radius decides whether the minimum applies, but the size above it may
// come from the drawn radius: visible 12 and drawn 3 give 4 + 1 = 5 unless the host asks for
// visible radii.
int TMouseTools::SquareHalf(bool stationary, int tool, int i) const {
    const bool t1 = tool == 1;
    if (stationary) {
        const int d = host_.StatDrawRadius(i);
        if (t1) return d >= 12 ? d + 4 : 12;
        const int v = host_.StatVisibleR(i);
        return v < 12 ? 12 : (host_.OrbitMarksByVisibleRadius() ? v : std::max(4, d)) + 1;
    }
    const int d = host_.PlanetDrawRadius(i);
    if (t1) return d >= 7 ? d + 2 : 7;
    const int v = host_.MoveVisibleR(i);
    return v < 7 ? 7 : (host_.OrbitMarksByVisibleRadius() ? v : std::max(4, d)) + 1;
}

platform::TColor TMouseTools::SquareColour(bool stationary, int tool) const {
    if (!stationary) return kRed;
    return tool == 1 && host_.ReColorses() ? kGrey : kYellow;
}

// Moving and stationary bodies are searched independently, so both flags can be set where two
// bodies overlap. Neither loop stops at a hit: every body under the pointer gets its square and
// the highest number is kept.
void TMouseTools::HitTest(int X, int Y, int tool) {
    const bool t1 = tool == 1;
    const bool plane = view_.DrawOrientation >= 1 && view_.DrawOrientation <= 3;
    bool hit = false;
    const auto moveHalf = [&](int i) { return SquareHalf(false, tool, i); };
    const auto statHalf = [&](int i) { return SquareHalf(true, tool, i); };
    const int n = host_.MoveCount();
    // In other orientations the loop does not run, so `hit` stays false and the branch below
    // clears an earlier find.
    for (int i = 1; plane && i <= n; ++i) {
        const auto s = BodyPixel(host_.MovePosition(i));
        const int r = HitReach(false, tool, i);
        if (std::abs(X - s->x) < r && std::abs(Y - s->y) < r) {
            hit = true;
            NumberFound = i;
            PlanetFounded = true;
            host_.DrawSquare(s->x, s->y, moveHalf(i), SquareColour(false, tool), false, false, t1);
        }
    }
    if (!hit && NumberFound > 0) {
        // Only the flag is cleared on a miss, not the number, so this last `DrawSquare` call comes
        // once and not on every further move. The test against `n` covers a list that has become
        // shorter since the find.
        if (PlanetFounded && NumberFound <= n)
            if (const auto s = BodyPixel(host_.MovePosition(NumberFound)))
                host_.DrawSquare(s->x, s->y, moveHalf(NumberFound), SquareColour(false, tool), false, true, t1);
        PlanetFounded = false;
    }
    hit = false;
    const int m = host_.StatCount();
    const platform::TColor statColour = SquareColour(true, tool);
    for (int i = 1; plane && i <= m; ++i) {
        const auto s = BodyPixel(host_.StatPosition(i));
        const int r = HitReach(true, tool, i);
        if (std::abs(X - s->x) < r && std::abs(Y - s->y) < r) {
            hit = true;
            NumberStatFound = i;
            StatPlanetFounded = true;
            host_.DrawSquare(s->x, s->y, statHalf(i), statColour, true, false, t1);
        }
    }
    if (!hit && NumberStatFound > 0) {
        if (StatPlanetFounded && NumberStatFound <= m)
            if (const auto s = BodyPixel(host_.StatPosition(NumberStatFound)))
                host_.DrawSquare(s->x, s->y, statHalf(NumberStatFound), statColour, false, true, t1);
        StatPlanetFounded = false;
    }
}

// The same scheme as `HitTest` for moving bodies only, with a fixed reach of 3 pixels whatever the
// radius. It keeps its result in fields of its own, so the finds of the other tools stay
// untouched.
void TMouseTools::ReferenceHitTest(int X, int Y) {
    const bool plane = view_.DrawOrientation >= 1 && view_.DrawOrientation <= 3;
    const auto half = [&](int i) {
        const int v = host_.MoveVisibleR(i);
        return v < 7 ? 7 : v + 1;
    };
    bool hit = false;
    const int n = host_.MoveCount();
    for (int i = 1; plane && i <= n; ++i) {
        const auto s = BodyPixel(host_.MovePosition(i));
        if (std::abs(X - s->x) < 4 && std::abs(Y - s->y) < 4) {
            hit = true;
            NumberNotInertFound = i;
            PlanetNotInertFounded = true;
            host_.DrawSquare(s->x, s->y, half(i), kRed, false, false, true);
        }
    }
    if (!hit && NumberNotInertFound > 0) {
        if (PlanetNotInertFounded && NumberNotInertFound <= n)
            if (const auto s = BodyPixel(host_.MovePosition(NumberNotInertFound)))
                host_.DrawSquare(s->x, s->y, half(NumberNotInertFound), kRed, false, true, true);
        PlanetNotInertFounded = false;
    }
}

void TMouseTools::MouseDownAt(int X, int Y, bool left) {
    xm = X;
    ym = Y;
    // A refused right press still updates `xm` and `ym`, but leaves `MouseDown` and the stored
    // press point alone.
    if (!left && !RightButtonPresses()) return;
    MDownX = X;
    MDownY = Y;
    MouseDown = true;
    PressLeft = left;
    // An accepted right press goes to `OwnPress` alone, yet `MouseDown` is already set, so the
    // moves that follow count as a drag. `PressLeft` lets `Release` tell the buttons apart.
    if (!left) {
        OwnPress(X, Y, false);
        return;
    }
    Vector_Scale_OnDown = host_.VectorScale();
    // The pan starts from the offset the view has now, whatever moved it.
    view_.OldDrawX = view_.DrawX;
    view_.OldDrawY = view_.DrawY;
    if (OwnPress(X, Y, true)) return;
    switch (CursorType) {
        case 5:
        case 6:
            if (ScreenOperationPhase == 2) {
                ScreenOperationPhase = 1;
                // The body was found during an earlier hover and the lists may have changed since,
                // so its number is checked again before the host uses it.
                const bool moving = PlanetFounded && NumberFound >= 1 && NumberFound <= host_.MoveCount();
                const bool stat = StatPlanetFounded && NumberStatFound >= 1 && NumberStatFound <= host_.StatCount();
                if (const auto hv = ClickPoint(X, Y); hv && (moving || stat)) host_.OrbitPlanets(CursorType, *hv);
            }
            break;
        case 8:
            host_.GenerateInCircleRegion(X, Y);
            host_.DrawPicture(true);
            break;
        case 9:
            if (ScreenOperationPhase == 2) {
                ScreenOperationPhase = 1;
                host_.GenerateInBeltRegion(X, Y);
                host_.DrawPicture(true);
            }
            break;
        default:
            break;
    }
}

void TMouseTools::MouseMoveAt(int X, int Y) {
    if (MouseDown)
        Drag(X, Y);
    else
        Hover(X, Y);
}

void TMouseTools::Hover(int X, int Y) {
    // The region circles are centred here; adding the pan offset keeps them in place on a shifted
    // picture.
    const int cx0 = view_.XC + view_.DrawX, cy0 = view_.YC + view_.DrawY;
    switch (CursorType) {
        case 1:
            if (!host_.Running()) HitTest(X, Y, 1);
            break;
        case 5:
        case 6:
            if (ScreenOperationPhase == 1) {
                // Phase 2 runs no hit test, so the chosen body stays fixed while the pointer looks
                // for the second point.
                if (!host_.Running()) HitTest(X, Y, CursorType);
            } else {
                // The picture is redrawn before each rubber figure; otherwise the figures of
                // earlier moves would pile up.
                host_.DrawPicture(false);
                // When both flags are set the stationary body wins, and the number is checked
                // against the count of the matching list.
                const bool stat = StatPlanetFounded;
                const int k = stat ? NumberStatFound : NumberFound;
                if (k < 1 || k > (stat ? host_.StatCount() : host_.MoveCount())) break;
                const auto c = BodyPixel(stat ? host_.StatPosition(k) : host_.MovePosition(k));
                if (!c) break;
                if (CursorType == 5) {
                    const auto colour = host_.ReColorses() ? kBlue : kYellow;
                    host_.DrawRubberCircle(c->x, c->y, X, Y, colour);
                    host_.DrawRubberLine(c->x, c->y, X, Y, colour);
                } else {
                    const auto colour = host_.ReColorses() ? kBlue : kWhite;
                    host_.DrawRubberCircle(c->x, c->y, X, Y, colour);
                    host_.DrawCrossMarker(c->x, c->y, X, Y, colour);
                }
            }
            break;
        case 8:
            host_.DrawPicture(false);
            host_.DrawRubberCircle(cx0, cy0, X, Y, kRed);
            break;
        case 9:
            host_.DrawPicture(false);
            if (ScreenOperationPhase == 1) {
                host_.DrawRubberCircle(cx0, cy0, X, Y, kOrange);
            } else {
                // The first circle is rebuilt from its stored radius through a point level with
                // the centre. With `XC` 400, `DrawX` 10 and radius 50 the centre is at 410 and the
                // point at 460.
                host_.DrawRubberCircle(cx0, cy0, RoundInt(view_.XC + FirstRandomBodiesPixelRadius) + view_.DrawX, cy0,
                                       kOrange);
                host_.DrawRubberCircle(cx0, cy0, X, Y, kRed);
            }
            break;
        case 11:
            if (!host_.Running()) ReferenceHitTest(X, Y);
            break;
        default:
            break;
    }
}

void TMouseTools::Drag(int X, int Y) {
    if (OwnDrag(X, Y)) return;
    if (FrameTool(CursorType)) {
        host_.DrawPicture(true);
        host_.DrawFrame(MDownX, MDownY, X, Y, CursorType == 3 ? kLightGreen : kRed);
        return;
    }
    switch (CursorType) {
        case 1:
            // No hit test runs while the button is down, so the body found before the press stays
            // held even if the pointer outruns it.
            if (PlanetFounded && NumberFound >= 1 && NumberFound <= host_.MoveCount() && view_.DrawOrientation >= 1 &&
                view_.DrawOrientation <= 3)
                host_.DragBody(NumberFound, view_.ScreenToModel(X, Y));
            break;
        case 2:
            // Measured from the press, not from the previous move, so nothing accumulates: offset
            // 20, press at 100 and pointer at 130 give 50.
            view_.DrawX = view_.OldDrawX + X - MDownX;
            view_.DrawY = view_.OldDrawY + Y - MDownY;
            host_.DrawPicture(true);
            break;
        case 4: {
            // Back at the press height the scale is the one of the press:
            // it depends on the distance only, never on the path.
            const Extended d = std::abs(Y - MDownY);
            // Screen y grows downwards, so moving up enlarges. With a scale of 40 at the press, a
            // distance equal to `MouseKalibr` gives 80 above the press point and 20 below it.
            host_.VectorScale() =
                Y <= MDownY ? Vector_Scale_OnDown * (1 + d / MouseKalibr) : Vector_Scale_OnDown / (1 + d / MouseKalibr);
            host_.DrawPicture(true);
            break;
        }
        case 17:
            if (view_.DrawOrientation == 4) {
                // Unlike the pan, the turn adds the step since the last move, so `xm` and `ym`
                // must advance each time or earlier steps would be counted again.
                const int dx = X - xm, dy = Y - ym;
                xm = X;
                ym = Y;
                view_.Ugoly += dy * PovorotCoeffitient;
                view_.Ugolz += dx * PovorotCoeffitient;
                host_.DrawAllPlanets();
                host_.DrawPicture(true);
                host_.StartRefresh();
            }
            break;
        default:
            break;
    }
}

void TMouseTools::MouseUpAt(int X, int Y) {
    MouseDown = false;
    Release(X, Y);
}

void TMouseTools::Release(int X, int Y) {
    if (OwnRelease(X, Y)) return;
    // A frame without width or height marks nothing.
    if (FrameTool(CursorType) && (X == MDownX || Y == MDownY)) return;
    switch (CursorType) {
        case 1:
            // Only a click of the left button adds or edits.
            if (!IsClick(X, Y) || !PressLeft) break;
            if (!PlanetFounded && !StatPlanetFounded) {
                host_.AddBodyAt(ClickPoint(X, Y));
                break;
            }
            // Two separate tests, not alternatives: where a moving and a stationary body overlap,
            // both are edited in turn. The second reads its flag and count after the first edit
            // has returned.
            if (PlanetFounded && NumberFound >= 1 && NumberFound <= host_.MoveCount()) host_.EditMoveBody(NumberFound);
            if (StatPlanetFounded && NumberStatFound >= 1 && NumberStatFound <= host_.StatCount())
                host_.EditStatBody(NumberStatFound);
            break;
        case 2:
            view_.OldDrawX = view_.DrawX;
            view_.OldDrawY = view_.DrawY;
            host_.StartRefresh();
            break;
        case 3:
            // One short side is enough to ignore the frame: with a minimum of 10, a frame of 200
            // by 9 does not zoom.
            if (std::abs(X - MDownX) < host_.MinZoomFrame() || std::abs(Y - MDownY) < host_.MinZoomFrame()) break;
            if (view_.SetRectangleZoom(MDownX, X, MDownY, Y)) {
                host_.DrawPicture(true);
                host_.StartRefresh();
            }
            break;
        case 5:
        case 6:
            if (ScreenOperationPhase == 1 && IsClick(X, Y) && (PlanetFounded || StatPlanetFounded)) {
                ScreenOperationPhase = 2;
                host_.DrawPicture(false);
            }
            break;
        case 7:
            host_.GenerateInRectangleRegion(MDownX, X, MDownY, Y);
            host_.DrawPicture(true);
            break;
        case 9:
            if (ScreenOperationPhase == 1) {
                const auto hv = ClickPoint(X, Y);
                if (!hv) break;
                ScreenOperationPhase = 2;
                // The radius is the distance of the click from the model origin: h = 3 and v = 4
                // give 5, and a zoom of 2 makes that 10 pixels for the circle in `Hover`. Without
                // a plane point the tool stays in phase 1.
                FirstRandomBodiesRadius = std::sqrt(hv->h * hv->h + hv->v * hv->v);
                FirstRandomBodiesPixelRadius = FirstRandomBodiesRadius * view_.Zoom;
                host_.DrawPicture(true);
            }
            break;
        case 10: {
            // The corners keep the order of press and release and are not sorted, so the second
            // may have the smaller coordinates.
            const TPlanePoint a = PointerPoint(MDownX, MDownY), b = PointerPoint(X, Y);
            PgfX1 = a.h, PgfY1 = a.v, PgfX2 = b.h, PgfY2 = b.v;
            host_.PotentialRegion(a, b, view_.DrawOrientation == 1);
            host_.DrawAllPlanets();
            host_.DrawPicture(true);
            host_.StartRefresh();
            break;
        }
        case 11:
            if (PlanetNotInertFounded && NumberNotInertFound >= 1 && NumberNotInertFound <= host_.MoveCount())
                host_.PickReferenceBody(NumberNotInertFound);
            break;
        case 12:
        case 14:
        case 15:
        case 16:
            // The arguments are the two x values and then the two y values, as for
            // `SetRectangleZoom`, whereas `DrawFrame` takes point by point.
            host_.RegionOperation(CursorType, MDownX, X, MDownY, Y);
            break;
        default:
            break;
    }
}

}  // namespace gravitation
