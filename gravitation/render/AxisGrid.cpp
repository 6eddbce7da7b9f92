/*
 * Draws the grids, axes and axis labels of a view onto a canvas. DrawViewGrid is the widest entry:
 * in orientation 4 it lays down the chosen principal planes, then DrawAxisGrid picks the polar or
 * the cartesian routine, and both of these hand orientation 4 on to DrawIsometricAxises. The flat
 * grids work in pixels from GridOrigin, with model steps scaled by Zoom, and VisibleMultiples
 * limits their line and label loops to the picture. The isometric routines project model points
 * through the view instead. Pen, font and brush colours are left changed on the canvas.
 */
#include "gravitation/render/AxisGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Numbers.h"

namespace gravitation {

using platform::RGBToColor;
using platform::Round;

namespace {
constexpr Extended kPi = 3.14159265358979;
// Colours by inverted colours (first index) and attachment (second: space, frame).
constexpr TColor kGridLines[2][2] = {{RGBToColor(0, 44, 64), RGBToColor(50, 0, 0)},
                                     {RGBToColor(186, 218, 254), RGBToColor(250, 210, 210)}};
constexpr TColor kAxes[2][2] = {{RGBToColor(36, 189, 255), RGBToColor(250, 0, 0)},
                                {RGBToColor(2, 101, 210), RGBToColor(250, 50, 50)}};
constexpr TColor kPolar[2][2] = {{RGBToColor(0, 50, 0), RGBToColor(50, 0, 0)},
                                 {RGBToColor(150, 255, 150), RGBToColor(250, 210, 210)}};
constexpr TColor kPolarAxes[2][2] = {{RGBToColor(50, 255, 50), RGBToColor(250, 0, 0)},
                                     {RGBToColor(50, 255, 50), RGBToColor(250, 50, 50)}};
// Lines closer than this many pixels are not drawn: they would fill the
// picture and cost without showing anything.
constexpr Extended kMinGridSpacing = 2;

// The grid's origin: the model origin or the screen centre.
TPixel GridOrigin(const TViewGeometry& view, const TGridSettings& g) {
    // With DrawX and DrawY added the grid moves along with the model when the view is shifted;
    // without them it stays put on the screen.
    if (g.InertianGridAxies) return {view.XC + view.DrawX, view.YC + view.DrawY};
    return {view.XC, view.YC};
}

void GridLabel(platform::TCanvas& c, const TGridSettings& g, int x, int y, Extended value) {
    c.FontColor = g.ReColorses ? RGBToColor(10, 10, 10) : RGBToColor(240, 240, 240);
    c.BrushColor = g.ReColorses ? platform::clWhite : platform::clBlack;
    c.TextOut(x, y, platform::FloatToStr(value));
}

// The names of the projection's axes at the ends of the axes.
void AxisNames(platform::TCanvas& c, const TViewGeometry& view, const TGridSettings& g, int Ox, int Oy) {
    if (!g.AxisNames) return;
    static const char* const names[4][2] = {{"X", "Y"}, {"X", "Z"}, {"Y", "Z"}, {"X", "Y"}};
    // The clamp keeps the index inside the table for any orientation value; orientation 2 gives
    // index 1, the names X and Z.
    const int o = std::clamp(view.DrawOrientation, 1, 3) - 1;
    // The larger font is for the axis names only, so the old size is kept and put back for whoever
    // draws text next.
    const int font = c.FontSize;
    c.FontSize = font + 4;
    c.TextOut(c.Image()->width() - 15, Oy + 4, names[o][0]);
    c.TextOut(Ox + 5, 3, names[o][1]);
    c.FontSize = font;
}

// The multiples i ≥ 1 of `step` pixels from `origin` in one direction that
// fall inside [0, size]: first and last i (none when first > last).
std::pair<long long, long long> VisibleMultiples(int origin, int size, Extended step, int direction) {
    // Distance from the origin to the picture's near and far edges along the direction.
    const Extended nearEdge = direction > 0 ? Extended(0 - origin) : Extended(origin - size);
    const Extended farEdge = direction > 0 ? Extended(size - origin) : Extended(origin);
    // No multiple is visible when the whole picture lies behind the origin in this direction. The
    // negated comparison also turns away a NaN step, and a zero step never reaches the divisions
    // below. The pair {1, 0} makes the callers' loops empty.
    if (farEdge <= 0 || !(step >= kMinGridSpacing)) return {1, 0};
    // An origin left of the picture skips the hidden multiples: origin -120, step 50 and direction
    // 1 give nearEdge 120, so first is ceil(2.4) = 3, at pixel 30. With the origin inside,
    // nearEdge is zero or negative and the maximum gives 1.
    const long long first = std::max<long long>(1, static_cast<long long>(std::ceil(nearEdge / step)));
    // Rounds to the nearest multiple, not down: 14.8 steps to the edge give 15, so the last one
    // may lie up to half a step outside.
    const long long last = static_cast<long long>(std::floor(farEdge / step + 0.5));
    return {first, last};
}
}  // namespace

// Only the value 2 selects the polar grid; any other TypeAxises is drawn as cartesian.
void DrawAxisGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g) {
    if (g.TypeAxises == 2)
        DrawCilinderAQxisGrid(c, view, g);
    else
        DrawOrtogonalAxisGrid(c, view, g);
}

// The planes come before the axes so that the axes lie on top of the meshes.
void DrawViewGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g) {
    if (view.DrawOrientation == 4) {
        if (g.DrawPlanePlaneYZ) DrawIsometricPlane(c, view, g, 3);
        if (g.DrawPlanePlaneXY) DrawIsometricPlane(c, view, g, 1);
        if (g.DrawPlanePlaneXZ) DrawIsometricPlane(c, view, g, 2);
    }
    if (g.DrawAxises) DrawAxisGrid(c, view, g);
}

void DrawOrtogonalAxisGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g) {
    if (view.DrawOrientation == 4) {
        DrawIsometricAxises(c, view, g);
        return;
    }
    // Both are indexes into the colour tables: inv picks the light or dark scheme, att the
    // space-attached or frame-attached colours.
    const int inv = g.ReColorses ? 1 : 0, att = g.InertianGridAxies ? 0 : 1;
    const int W = c.Image()->width(), H = c.Image()->height();
    const TPixel O = GridOrigin(view, g);
    c.PenWidth = 1;
    // Works with two scales at once: sx and sy are the steps in pixels and place the lines, while
    // the labels use the unscaled model steps.
    const auto lines = [&](Extended stepX, Extended stepY, bool draw) {
        const Extended sx = view.Zoom * stepX, sy = view.Zoom * stepY;
        for (int dir : {1, -1}) {
            const auto [f, l] = VisibleMultiples(O.x, W, sx, dir);
            for (long long i = f; i <= l; ++i) {
                // Each position is rounded from i * sx, not added up from a rounded step, so
                // errors do not grow: a step of 33.3 puts the third line at 100, not at 99.
                const int X = O.x + dir * static_cast<int>(Round(i * sx));
                if (draw) c.Line(X, 0, X, H);
                GridLabel(c, g, X + 3, O.y + 2, dir * i * stepX);
            }
        }
        for (int dir : {1, -1}) {
            const auto [f, l] = VisibleMultiples(O.y, H, sy, dir);
            for (long long i = f; i <= l; ++i) {
                const int Y = O.y + dir * static_cast<int>(Round(i * sy));
                if (draw) c.Line(0, Y, W, Y);
                // Screen y grows downwards, so the sign is turned: with dir 1, i 2 and a step of
                // 200 the line lies below the origin and reads -400.
                GridLabel(c, g, O.x + 3, Y + 2, -dir * i * stepY);
            }
        }
    };
    if (g.DrawGridLines) {
        c.PenColor = kGridLines[inv][att];
        lines(g.GridStepX, g.GridStepY, true);
    }
    // The axes follow the grid lines so that they are not overdrawn, and they appear even when
    // DrawGridLines is off.
    c.PenColor = kAxes[inv][att];
    c.Line(0, O.y, W, O.y);
    c.Line(O.x, 0, O.x, H);
    AxisNames(c, view, g, O.x, O.y);
}

void DrawCilinderAQxisGrid(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g) {
    if (view.DrawOrientation == 4) {
        DrawIsometricAxises(c, view, g);
        return;
    }
    const int inv = g.ReColorses ? 1 : 0, att = g.InertianGridAxies ? 0 : 1;
    const int W = c.Image()->width(), H = c.Image()->height();
    const TPixel O = GridOrigin(view, g);
    // The reach of the rays: from the space-attached centre to the farthest corner.
    const Extended sx = view.XC + view.DrawX, sy = view.YC + view.DrawY;
    // The larger distance to the two opposite sides, per direction. In an 800 by 600 picture with
    // the centre at (100, 300), e is 700 and f is 300, so the rays get a length of about 762
    // pixels.
    const Extended e = std::max(sx, W - sx), f = std::max(sy, H - sy);
    const Extended reach = std::sqrt(e * e + f * f);
    const Extended step = view.Zoom * g.CilinderStepRadius;
    c.PenWidth = 1;
    c.PenColor = kPolar[inv][att];
    // Circles closer than the minimum spacing are left out altogether; this test also keeps a zero
    // step out of the divisions below.
    if (step >= kMinGridSpacing) {
        // Only circles that cross the picture: from the nearest point of it to the farthest.
        const Extended nx = std::clamp<Extended>(O.x, 0, W) - O.x, ny = std::clamp<Extended>(O.y, 0, H) - O.y;
        // Zero when the origin is inside the picture, because the clamp then changes nothing.
        const Extended dmin = std::sqrt(nx * nx + ny * ny);
        const Extended fx = std::max<Extended>(std::fabs(O.x), std::fabs(W - O.x));
        const Extended fy = std::max<Extended>(std::fabs(O.y), std::fabs(H - O.y));
        const Extended dmax = std::min(reach, std::sqrt(fx * fx + fy * fy));
        // With the origin at (-250, 300) in an 800 by 600 picture and a step of 100, dmin is 250
        // and the first circle is number 3. With the origin in the middle, dmin is 0 and dmax 500,
        // so circles 1 to 5 are drawn.
        const long long first = std::max<long long>(1, static_cast<long long>(std::ceil(dmin / step)));
        const long long last = static_cast<long long>(std::trunc(dmax / step));
        for (long long i = first; i <= last; ++i) {
            const Extended r = i * step;
            c.MoveTo(static_cast<int>(Round(O.x + r)), O.y);
            Extended angle = 0;
            // The circle is a polygon with a corner every 6 degrees, starting at angle 0, where
            // MoveTo has put the pen.
            while (angle < 2 * kPi) {
                angle += kPi / 30;
                c.LineTo(static_cast<int>(Round(O.x + r * std::cos(angle))),
                         static_cast<int>(Round(O.y + r * std::sin(angle))));
            }
        }
    }
    // CilinderStepUgol is the number of rays inside a quadrant, not an angle: 2 gives a = 90 / 3 =
    // 30 degrees, so rays at 30 and 60 degrees. The quadrant borders are left to the axes.
    const Extended a = (kPi / 2) / (g.CilinderStepUgol + 1);
    // The cap bounds the work for a very large setting; with 0 no rays are drawn.
    const long long n = std::min<long long>(Round(g.CilinderStepUgol), 360);
    for (int q = 0; q < 4; ++q)
        for (long long k = 1; k <= n; ++k) {
            const Extended t = q * kPi / 2 + k * a;
            c.Line(O.x, O.y, static_cast<int>(Round(O.x + reach * std::cos(t))),
                   static_cast<int>(Round(O.y + reach * std::sin(t))));
        }
    // Labels stand where the circles cross the two axes. As in the cartesian grid, values below
    // the origin are negative.
    for (int dir : {1, -1}) {
        const auto [fi, l] = VisibleMultiples(O.x, W, step, dir);
        for (long long i = fi; i <= l; ++i)
            GridLabel(c, g, O.x + dir * static_cast<int>(Round(i * step)) + 3, O.y + 2, dir * i * g.CilinderStepRadius);
        const auto [fj, lj] = VisibleMultiples(O.y, H, step, dir);
        for (long long i = fj; i <= lj; ++i)
            GridLabel(c, g, O.x + 3, O.y + dir * static_cast<int>(Round(i * step)) + 2,
                      -dir * i * g.CilinderStepRadius);
    }
    c.PenColor = kPolarAxes[inv][att];
    c.Line(0, O.y, W, O.y);
    c.Line(O.x, 0, O.x, H);
    AxisNames(c, view, g, O.x, O.y);
}

void DrawIsometricAxises(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g) {
    const int inv = g.ReColorses ? 1 : 0, att = g.InertianGridAxies ? 0 : 1;
    c.PenWidth = 1;
    // The axes run from the model origin to 800 units in the positive direction of each,
    // independent of the grid step settings.
    const TPixel o = view.DetermDrawCoordinates(0, 0, 0);
    const TPixel ends[3] = {view.DetermDrawCoordinates(800, 0, 0), view.DetermDrawCoordinates(0, 800, 0),
                            view.DetermDrawCoordinates(0, 0, 800)};
    static const char* const names[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        c.PenColor = kAxes[inv][att];
        c.Line(o.x, o.y, ends[k].x, ends[k].y);
        c.FontColor = g.ReColorses ? RGBToColor(10, 10, 10) : RGBToColor(240, 240, 240);
        c.BrushColor = g.BackColor;
        c.TextOut(ends[k].x, ends[k].y, names[k]);
    }
}

// Draws the mesh in the plane's own two coordinates; Orient decides how these are turned into
// space points before the view projects them.
void DrawIsometricPlane(platform::TCanvas& c, TViewGeometry& view, const TGridSettings& g, int Orient) {
    c.PenWidth = 1;
    c.PenColor = g.ReColorses ? RGBToColor(200, 200, 200) : RGBToColor(50, 50, 50);
    const Extended A = g.AmplitudeIsometricPlane;
    // At least one step, so the division below never meets zero.
    const int n = std::max(1, g.NumberStepIsometricPlane);
    // The defaults A = 400 and n = 4 give d = 100, so each direction has nine lines, at 0 and at
    // ±100 to ±400.
    const Extended d = A / n;
    const auto line = [&](Extended u1, Extended v1, Extended u2, Extended v2) {
        TSpacePoint p1, p2;
        TViewGeometry::FromPlaneToRealCoordinates(u1, v1, Orient, p1);
        TViewGeometry::FromPlaneToRealCoordinates(u2, v2, Orient, p2);
        const TPixel a = view.DetermDrawCoordinates(p1.x, p1.y, p1.z);
        const TPixel e = view.DetermDrawCoordinates(p2.x, p2.y, p2.z);
        c.Line(a.x, a.y, e.x, e.y);
    };
    // The two middle lines are drawn here once; the loops start at k = 1 so as not to repeat them.
    line(-A, 0, A, 0);
    line(0, -A, 0, A);
    for (int k = 1; k <= n; ++k) line(-A, k * d, A, k * d);
    for (int k = 1; k <= n; ++k) line(k * d, -A, k * d, A);
    for (int k = 1; k <= n; ++k) line(-A, -k * d, A, -k * d);
    for (int k = 1; k <= n; ++k) line(-k * d, -A, -k * d, A);
}

}  // namespace gravitation
