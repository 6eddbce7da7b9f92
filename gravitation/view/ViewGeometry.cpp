/*
 * Converts between model coordinates and pixels, and changes the zoom and pan that define the
 * conversion. A point is projected to in-plane components u and v, scaled by Zoom, then shifted by
 * the half-size of the paint box and by the pan; the reverse path undoes this for plane views.
 * Fit-all, rectangle zoom and following solve the same formula for the pan that puts a chosen
 * point at a chosen pixel. The two animations are a start call followed by repeated ticks, sharing
 * DrawX and DrawY with everything else. The free functions at the end turn screen points into
 * regions for generating bodies.
 */
#include "gravitation/view/ViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Numbers.h"

namespace gravitation {

using platform::Round;

namespace {
// Pixels of a deep zoom lie far outside any screen; held within this bound
// they neither wrap round onto the screen nor overflow the sums of pixels.
constexpr std::int64_t kFarPixel = std::int64_t{1} << 28;
// The bound is 268435456, so several clamped values can still be added in an int, whose limit is
// about eight times larger.
int FarClamped(std::int64_t p) { return static_cast<int>(std::clamp(p, -kFarPixel, kFarPixel)); }
int RoundInt(Extended x) { return FarClamped(Round(x)); }
}  // namespace

void TViewGeometry::SetPaintBoxSize(int width, int height) {
    Width = width;
    Height = height;
    XC = RoundInt(width / 2.0);
    YC = RoundInt(height / 2.0);
}

// The product applies the turn by Ugolz about z first, then the turn by Ugoly about y. It is
// rebuilt from the two angles at each use, so changing an angle needs no further call.
void TViewGeometry::BuildMatrices() {
    const Extended a = Ugoly, b = Ugolz;
    const Extended ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const TMatrix3 y = {{ca, 0, sa}, {0, 1, 0}, {-sa, 0, ca}};
    const TMatrix3 z = {{cb, -sb, 0}, {sb, cb, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            PovorotY[i][j] = y[i][j];
            PovorotZ[i][j] = z[i][j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Extended s = 0;
            for (int k = 0; k < 3; ++k) s = s + PovorotY[i][k] * PovorotZ[k][j];
            PovorotMatrix[i][j] = s;
        }
}

TPixel TViewGeometry::DetermDrawCoordinates(Extended x, Extended y, Extended z) {
    Extended u, v;
    if (DrawOrientation == 4) {
        BuildMatrices();
        const auto& m = PovorotMatrix;
        // Rows 1 and 2 give the horizontal and vertical screen components; row 0 is the depth
        // along the line of sight and is dropped.
        u = m[1][0] * x + m[1][1] * y + m[1][2] * z;
        v = m[2][0] * x + m[2][1] * y + m[2][2] * z;
    } else {
        const TSpacePoint p{x, y, z};
        const TPlaneAxes a = PlaneAxes(DrawOrientation).value_or(TPlaneAxes{});
        u = Axis(p, a.u);
        v = Axis(p, a.v);
    }
    // Screen y grows downwards, so v is subtracted. With Zoom 0.5, XC 400, YC 300 and no pan, u =
    // v = 100 lands at (450, 250). The sums are made in 64 bits and clamped again.
    return TPixel{FarClamped(std::int64_t{RoundInt(u * Zoom)} + XC + DrawX),
                  FarClamped(std::int64_t{YC} + DrawY - RoundInt(v * Zoom))};
}

TPlanePoint TViewGeometry::DetermIsometricVectorCoordinates(Extended x, Extended y, Extended z) {
    BuildMatrices();
    const auto& m = PovorotMatrix;
    return TPlanePoint{m[1][0] * x + m[1][1] * y + m[1][2] * z, m[2][0] * x + m[2][1] * y + m[2][2] * z};
}

void TViewGeometry::FromPlaneToRealCoordinates(Extended x, Extended y, int PlaneOrientation, TSpacePoint& out) {
    switch (PlaneOrientation) {
        case 1:
            out = {x, y, 0};
            break;
        case 2:
            out = {x, 0, y};
            break;
        case 3:
            out = {0, x, y};
            break;
        default:
            break;
    }
}

// Inverts the pixel formula without looking at the projection, so the result is a model point only
// in a plane view, and Zoom must not be zero. With XC 400, no pan and Zoom 0.5, pixel 450 gives 50
// / 0.5 = 100.
TPlanePoint TViewGeometry::ScreenToModel(int sx, int sy) const {
    return TPlanePoint{(sx - XC - DrawX) / Zoom, (YC + DrawY - sy) / Zoom};
}

TPlanePoint TViewGeometry::ScreenToModelRounded(int sx, int sy) const {
    const TPlanePoint p = ScreenToModel(sx, sy);
    return TPlanePoint{static_cast<Extended>(Round(p.h)), static_cast<Extended>(Round(p.v))};
}

std::optional<TPlaneRect> TViewGeometry::SelectionRectangle(int x1, int x2, int y1, int y2, bool rounded) const {
    if (!HasPlane(DrawOrientation)) return std::nullopt;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    // The lower screen edge has the larger pixel y but the smaller model v, so the minima come
    // from left and bottom and the maxima from right and top.
    const TPlanePoint lb = rounded ? ScreenToModelRounded(left, bottom) : ScreenToModel(left, bottom);
    const TPlanePoint rt = rounded ? ScreenToModelRounded(right, top) : ScreenToModel(right, top);
    return TPlaneRect{lb.h, rt.h, lb.v, rt.v};
}

bool TViewGeometry::AlllnScreen(std::span<const TSpacePoint> bodies) {
    if (bodies.empty()) return false;
    // The largest difference over all pairs is the largest less the
    // smallest: a rounded difference grows with its operands.
    Extended minX = 99999999999, minY = 99999999999, maxX = bodies[0].x, maxY = bodies[0].y;
    for (const auto& p : bodies) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    Extended dX = std::max<Extended>(-1, maxX - minX), dY = std::max<Extended>(-1, maxY - minY);
    const Extended W = Width - 20, H = Height - 20;
    // A single body, or bodies in line along an axis, would give a zero extent and a division by
    // zero; one model unit stands in for it.
    if (std::fabs(dX) < 1e-21) dX = 1;
    if (std::fabs(dY) < 1e-21) dY = 1;
    const Extended kx = W / dX, ky = H / dY;
    // Checked before anything is written, so a failed fit leaves zoom and pan alone. A box of 20
    // pixels or less gives no positive scale, and the negated comparison also catches NaN.
    if (!(kx > 0) || !(ky > 0) || !std::isfinite(kx) || !std::isfinite(ky)) return false;
    // The smaller scale fits both extents: W 800 and H 600 over 400 by 200 units give 2 and 3, and
    // 2 is taken.
    if (ky > kx) {
        Zoom = kx;
        // Puts minX at pixel 5 and the middle of the y range at YC.
        DrawX = RoundInt((5 - XC) - kx * minX);
        DrawY = RoundInt(kx * (minY + dY / 2));
    } else {
        Zoom = ky;
        // Puts minY at pixel Height - 20, which brings maxY to pixel 0, and centres the x range.
        DrawY = RoundInt(ky * minY + (H - YC));
        DrawX = RoundInt(-ky * (minX + dX / 2));
    }
    OldDrawX = DrawX;
    OldDrawY = DrawY;
    return true;
}

bool TViewGeometry::SetRectangleZoom(int x1, int x2, int y1, int y2) {
    const int w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    if (w == 0 || h == 0) return false;
    const int cx = RoundInt((x1 + x2) / 2.0), cy = RoundInt((y1 + y2) / 2.0);
    // The model coordinates of the rectangle's centre must be taken while Zoom still has its old
    // value; the same goes for the edge taken in either branch below.
    const Extended mv = (YC - cy + DrawY) / Zoom;
    const Extended mu = (cx - XC - DrawX) / Zoom;
    const Extended fx = static_cast<Extended>(Width) / w, fy = static_cast<Extended>(Height) / h;
    // The smaller factor keeps the whole rectangle visible. In an 800 by 600 box a 200 by 100
    // rectangle gives 4 and 6; with 4 it fills the width, its left edge goes to pixel 0 and its
    // height of 400 is centred.
    if (fy >= fx) {
        const int left = std::min(x1, x2);
        const Extended ul = (left - XC - DrawX) / Zoom;
        Zoom = Zoom * fx;
        DrawX = -XC - RoundInt(Zoom * ul);
        DrawY = RoundInt(Zoom * mv);
    } else {
        const int top = std::min(y1, y2);
        const Extended vt = (YC - top + DrawY) / Zoom;
        Zoom = Zoom * fy;
        DrawY = RoundInt(Zoom * vt - YC);
        DrawX = RoundInt(-Zoom * mu);
    }
    OldDrawX = DrawX;
    OldDrawY = DrawY;
    return true;
}

// The pan is in pixels and stays unchanged, so the model origin keeps its place on the screen
// while the rest scales about it. One notch in and one out leave 0.99 of the zoom.
void TViewGeometry::FormMouseWheel(int delta) { Zoom = delta > 1 ? Zoom * 1.1 : Zoom * 0.9; }

void TViewGeometry::FollowBody(Extended x, Extended y, Extended z) {
    switch (DrawOrientation) {
        case 1:
            DrawX = -RoundInt(Zoom * x);
            DrawY = RoundInt(Zoom * y);
            break;
        case 2:
            DrawX = -RoundInt(Zoom * x);
            DrawY = RoundInt(Zoom * z);
            break;
        case 3:
            DrawX = -RoundInt(Zoom * y);
            DrawY = RoundInt(Zoom * z);
            break;
        default:
            break;
    }
}

// Splits the present pan into twenty equal steps; a pan of 100 shrinks by 5 a tick.
void TViewGeometry::StartGoingToCenter() {
    StepGoingToCenterX = DrawX / 20.0;
    StepGoingToCenterY = DrawY / 20.0;
    NumberStepsGoingToCenter = 0;
    Timer1Enabled = true;
}

bool TViewGeometry::Timer1Tick() {
    if (!Timer1Enabled) return false;
    ++NumberStepsGoingToCenter;
    if (NumberStepsGoingToCenter <= 20) {
        DrawX = RoundInt(DrawX - StepGoingToCenterX);
        DrawY = RoundInt(DrawY - StepGoingToCenterY);
        return true;
    }
    Timer1Enabled = false;
    // The 21st tick sets the exact end, because rounding at each step can lose the movement: from
    // a pan of 7 the step is 0.35, 6.65 rounds back to 7, and only this line brings it to 0.
    DrawX = DrawY = OldDrawX = OldDrawY = 0;
    return false;
}

bool TViewGeometry::StartGoingToNonInertialCenter(const std::optional<TSpacePoint>& body) {
    if (!body) return false;
    NumberStepsGoingToNonInertialCenter = 0;
    // The target is fixed here from the present zoom and position; later changes to either do not
    // move it.
    NewNonInertDrawX = -RoundInt(Zoom * body->x);
    NewNonInertDrawY = RoundInt(Zoom * body->y);
    StepGoingToNonInertialCenterX = (NewNonInertDrawX - DrawX) / 20.0;
    StepGoingToNonInertialCenterY = (NewNonInertDrawY - DrawY) / 20.0;
    Timer2Enabled = true;
    return true;
}

bool TViewGeometry::Timer2Tick() {
    if (!Timer2Enabled) return false;
    ++NumberStepsGoingToNonInertialCenter;
    if (NumberStepsGoingToNonInertialCenter <= 20) {
        DrawX = RoundInt(DrawX + StepGoingToNonInertialCenterX);
        DrawY = RoundInt(DrawY + StepGoingToNonInertialCenterY);
        return true;
    }
    Timer2Enabled = false;
    // Lands exactly on the target, whatever the rounded steps have left over.
    DrawX = OldDrawX = NewNonInertDrawX;
    DrawY = OldDrawY = NewNonInertDrawY;
    return false;
}

std::optional<TGenerationRegion> GenerationRectangleRegion(const TViewGeometry& view, int x1, int x2, int y1, int y2) {
    if (!HasPlane(view.DrawOrientation)) return std::nullopt;
    const TPlanePoint lb = view.ScreenToModel(std::min(x1, x2), std::max(y1, y2));
    const TPlanePoint rt = view.ScreenToModel(std::max(x1, x2), std::min(y1, y2));
    TGenerationRegion g;
    g.Plane = view.DrawOrientation;
    g.Rectangle = true;
    g.MinpX = static_cast<Extended>(Round(lb.h));
    g.MaxpX = static_cast<Extended>(Round(rt.h));
    g.MinpY = static_cast<Extended>(Round(lb.v));
    g.MaxpY = static_cast<Extended>(Round(rt.v));
    return g;
}

namespace {
// Shared by circle and belt: d receives the unrounded distance of the pixel's model point from the
// model origin, and is left untouched when there is no plane.
std::optional<TGenerationRegion> Ring(const TViewGeometry& view, int X, int Y, Extended& d) {
    if (!HasPlane(view.DrawOrientation)) return std::nullopt;
    const TPlanePoint p = view.ScreenToModel(X, Y);
    d = std::sqrt(p.h * p.h + p.v * p.v);
    TGenerationRegion g;
    g.Plane = view.DrawOrientation;
    return g;
}
}  // namespace

std::optional<TGenerationRegion> GenerationCircleRegion(const TViewGeometry& view, int X, int Y) {
    Extended d = 0;
    auto g = Ring(view, X, Y, d);
    // MinpRadius keeps its default 0, so the region is a full disc about the origin.
    if (g) g->MaxpRadius = d;
    return g;
}

std::optional<TGenerationRegion> GenerationBeltRegion(const TViewGeometry& view, int X, int Y,
                                                      Extended FirstRandomBodiesRadius) {
    Extended d = 0;
    auto g = Ring(view, X, Y, d);
    if (!g) return g;
    // The two radii may come in either order: a first radius of 300 and a second point at 200 give
    // a belt from 200 to 300.
    g->MinpRadius = d <= FirstRandomBodiesRadius ? d : FirstRandomBodiesRadius;
    g->MaxpRadius = d <= FirstRandomBodiesRadius ? FirstRandomBodiesRadius : d;
    return g;
}

}  // namespace gravitation
