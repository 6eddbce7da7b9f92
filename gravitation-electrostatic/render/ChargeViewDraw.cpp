/*
 * Paints the plane view of the charges into a bitmap canvas and copies it to a screen canvas if
 * there is one. DrawPicture is the entry for a step: it passes a replay to DrawPlayPicture,
 * repaints the whole picture for draw type 1, and for draw type 3 keeps the bitmap between calls
 * and adds trace segments to it. Layers go from back to front, with background or field maps
 * first, then grid, charges and colour scales. Trajectories and segment starts are remembered in
 * model coordinates and mapped to pixels when drawn, so they follow a changed zoom or shift.
 */
#include "gravitation-electrostatic/render/ChargeViewDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Functions.h"
#include "gravitation-electrostatic/render/FieldMapDraw.h"
#include "platform/Numbers.h"

namespace electrostatic {

namespace {

using platform::TCanvas;

constexpr Extended kPi = 3.14159265358979;
// Grid lines and circles looked at per drawing at most: closer than a pixel
// they only paint the same pixels again.
constexpr long long kMostGridSteps = 1000000;

// Rounds to a pixel. NaN becomes 0, and the value is clamped before the cast because converting an
// out-of-range number to int is undefined.
int Pix(Extended v) {
    if (!(v == v)) return 0;
    const Extended limit = kPixelReach;
    return static_cast<int>(platform::Round(std::clamp(v, -limit, limit)));
}

// Without a bitmap the size counts as 0.
int Width(const TCanvas& c) { return c.Image() ? c.Image()->width() : 0; }
int Height(const TCanvas& c) { return c.Image() ? c.Image()->height() : 0; }

// Characters of a UTF-8 text.
int Length(const std::string& s) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte Cyrillic letter
    // counts once.
    int n = 0;
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
    return n;
}

// The pen of a mark's outline by TypePlanetsKontur: the fill, white, black.
TColor KonturColor(TColor fill, int TypePlanetsKontur) {
    if (TypePlanetsKontur == 2) return platform::clWhite;
    if (TypePlanetsKontur == 3) return platform::clBlack;
    return fill;
}

void FillBack(TCanvas& b, const TChargeView& v) {
    b.SetColors(v.BackColor, v.BackColor);
    b.FillRect(0, 0, Width(b), Height(b), v.BackColor);
}

void Copy(TCanvas& b, TCanvas* screen) {
    // The screen may be null; the picture then stays in b.
    if (screen && b.Image()) screen->Draw(0, 0, *b.Image());
}

void MoveMarks(TCanvas& c, const TChargeSystem& s, const TChargeView& v) {
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        const TScreenPoint p = ScreenPoint(v.Map(), s.MovePoints[i].x, s.MovePoints[i].y);
        DrawChargeMark(c, p.x, p.y, MoveChargeColor(s.MovePointsKulon[i]), s.MovePointsKulon[i],
                       DetermPlanetDrawRadius(s, v.Map().Zoom, i));
    }
}

void StatMarks(TCanvas& c, const TChargeSystem& s, const TChargeView& v) {
    for (int i = 1; i <= s.NumberStatPoints; ++i) {
        const TScreenPoint p = ScreenPoint(v.Map(), s.StatPoints[i].x, s.StatPoints[i].y);
        DrawChargeMark(c, p.x, p.y, StatChargeColor(s.StatPointsKulon[i]), s.StatPointsKulon[i],
                       DetermStatPointDrawRadius(s, v.Map().Zoom, i));
    }
}

void SizeDrawCoordinates(const TChargeSystem& s, TChargeView& v) {
    // Charges are numbered from 1, so N of them need N + 1 entries. The list never shrinks.
    const std::size_t size = static_cast<std::size_t>(s.NumberMovePoints) + 1;
    if (v.MovePointsDrawCoordinates.size() < size) v.MovePointsDrawCoordinates.resize(size);
}

// The origin of the grid: the model origin, or the screen centre when the
// grid is attached to the frame.
std::pair<int, int> GridOrigin(const TChargeView& v) {
    // Leaving out DrawX and DrawY keeps the grid in place while the model is shifted under it.
    if (v.InertianGridAxies) return {v.Map().XC + v.Map().DrawX, v.Map().YC + v.Map().DrawY};
    return {v.Map().XC, v.Map().YC};
}

void Label(TCanvas& b, int x, int y, Extended value) { b.TextOut(x, y, platform::FloatToStr(value)); }

// Lines (when `lines`) and labels along both axes at spacing stepX, stepY.
void AxisSteps(TCanvas& b, const TChargeView& v, Extended stepX, Extended stepY, bool lines) {
    const int W = Width(b), H = Height(b);
    const std::pair<int, int> O = GridOrigin(v);
    const int Ox = O.first, Oy = O.second;
    const Extended Zoom = v.Map().Zoom;
    const auto count = [&](Extended extent, Extended step) -> long long {
        // The negated comparisons also reject NaN. An extent of zero or less means the origin lies
        // at or beyond that edge, so there is nothing to step over in that direction.
        if (!(extent / Zoom > 0) || !(step > 0) || !std::isfinite(extent / Zoom / step)) return 0;
        // Capped at 1e18 before rounding so that the result fits a long long. An extent of 400
        // pixels at zoom 400 is 1 metre, which gives 10 steps of 0.1.
        return std::min<long long>(kMostGridSteps, platform::Round(std::min<Extended>(extent / Zoom / step, 1e18)));
    };
    // Each direction: a line and a label at every step, once per pixel.
    const auto along = [&](long long n, Extended step, int sign, bool vertical) {
        long long last = 0;
        for (long long i = 1; i <= n; ++i) {
            const int d = Pix(i * Zoom * step);
            // With steps below a pixel, neighbouring i round to the same d and are skipped. The
            // first step is exempt because its d may be 0, the starting value of last.
            if (i > 1 && d == last) continue;
            last = d;
            if (vertical) {
                const int X = Ox + sign * d;
                if (lines) b.Line(X, 0, X, H);
                Label(b, X + 3, Oy + 2, sign * i * step);
            } else {
                const int Y = Oy + sign * d;
                if (lines) b.Line(0, Y, W, Y);
                // Screen y grows downwards while model y grows upwards, hence the reversed sign of
                // the label.
                Label(b, Ox + 3, Y + 2, -sign * i * step);
            }
        }
    };
    // The four arms start at the origin and run right, left, down and up, each as far as its own
    // edge.
    along(count(W - Ox, stepX), stepX, +1, true);
    along(count(Ox, stepX), stepX, -1, true);
    along(count(H - Oy, stepY), stepY, +1, false);
    along(count(Oy, stepY), stepY, -1, false);
}

// Draws the circle as chords of 6°, starting at angle 0. The loop stops at the first angle not
// below a full turn, so rounding in the summed angle can't leave the circle open.
void DrawPixelCircle(TCanvas& b, int x, int y, Extended r) {
    b.MoveTo(Pix(x + r), y);
    Extended angle = 0;
    while (angle < 2 * kPi) {
        angle = angle + kPi / 30;
        b.LineTo(Pix(x + r * std::cos(angle)), Pix(y + r * std::sin(angle)));
    }
}

void DrawPixelLine(TCanvas& b, const TChargeView& v, int x, int y, Extended r) {
    // The rays split each quadrant evenly and leave its borders to the axes: a value of 2 gives
    // 90° / 3 = 30°, with rays at 30° and 60°.
    const Extended a = (kPi / 2) / (v.CilinderStepUgol + 1);
    // The bound keeps an extreme setting from drawing rays without end.
    const long long n = std::clamp<long long>(Pix(v.CilinderStepUgol), 0, 3600);
    for (int q = 0; q <= 3; ++q)
        for (long long k = 1; k <= n; ++k) {
            const Extended t = q * kPi / 2 + k * a;
            b.Line(x, y, Pix(x + r * std::cos(t)), Pix(y + r * std::sin(t)));
        }
}

// Label colours of the background kind.
void LabelColors(TCanvas& c, const TChargeView& v) {
    const TBackKind kind = BackKind(v.TypeBackColor);
    c.BrushColor = kind.LabelBack;
    c.FontColor = kind.LabelText;
}

}  // namespace

void SetBackKind(TChargeView& v, int TypeBackColor) {
    // Both fields must change together: FillBack paints with BackColor, while the grid and label
    // colours are looked up from TypeBackColor.
    v.TypeBackColor = TypeBackColor;
    v.BackColor = BackKind(TypeBackColor).Back;
}

// Draws a mark by size: one pixel at r = 0, a small square at 1, a disc from 2, and a disc with a
// white sign from 8, where there is room for it.
void DrawChargeMark(TCanvas& c, int sx, int sy, TColor F, Extended q, int r) {
    c.BrushColor = F;
    c.PenColor = F;
    if (r >= 2) {
        c.Ellipse(sx - r, sy - r, sx + r, sy + r);
        if (r >= 8) {
            c.PenColor = platform::clWhite;
            // The strokes stop a quarter of the radius short of the rim: r = 8 gives m = 2 and a
            // stroke from sx - 6 to sx + 6.
            const int m = Pix(r / 4.0);
            if (r >= 25)
                c.PenWidth = 3;
            else if (r >= 17)
                c.PenWidth = 2;
            c.Line(sx - (r - m), sy, sx + (r - m), sy);
            // The second stroke turns the minus into a plus.
            if (q > 0) c.Line(sx, sy - (r - m), sx, sy + (r - m));
            // The width goes back to 1, or the outline of the next disc would be thick too.
            c.PenWidth = 1;
        }
    } else if (r == 1) {
        c.Rectangle(sx, sy, sx + 2, sy + 2);
    } else {
        c.SetPixel(sx, sy, F);
    }
}

// Returns true when 19 or more moving charges forced the view from draw type 2 or 3 back to 1;
// v.DrawType is changed as well.
bool DrawPicture(TCanvas& b, TCanvas* screen, const TChargeSystem& s, TTraektories& traek, TChargeView& v, bool Refresh,
                 const TChargeRecording* replay) {
    // A replay takes the place of the simulation picture in the main view; other views are left
    // untouched.
    if (replay) {
        if (v.MainView) DrawPlayPicture(b, screen, *replay, v, Refresh);
        return false;
    }
    bool fellBack = false;
    // The trajectory lists hold at most 18 charges, so drawing traces can't go on beyond that.
    if (s.NumberMovePoints >= 19 && (v.DrawType == 2 || v.DrawType == 3)) {
        v.DrawType = 1;
        fellBack = true;
    }
    // The code below indexes the segment starts by charge number and relies on this size.
    SizeDrawCoordinates(s, v);
    const int N = s.NumberMovePoints;
    if (v.DrawType == 1) {
        TFieldMapSettings& m = v.Maps;
        const bool maps = m.AddIntensityPole || m.AddPotentialPole;
        if (maps || m.AddVectorIntensityPole) {
            // Gathered once and shared by the maps, so they all show the same state.
            const TChargeArrays charges(s);
            if (maps) {
                if (m.AddIntensityPole) DrawIntensityPole(b, charges, v.Map(), m, v.Run);
                // The potential map comes second and is drawn over the intensity map when both are
                // on; the arrows follow, on top of either.
                if (m.AddPotentialPole) DrawPotentialPole(b, charges, v.Map(), m, v.Run);
            } else {
                FillBack(b, v);
            }
            if (m.AddVectorIntensityPole) DrawVectorIntensityPole(b, charges, v.Map(), m, v.Run);
        } else {
            FillBack(b, v);
        }
        if (v.DrawAxises) DrawAxisGrid(b, v);
        // The lists are shared between views, so a single view may append; otherwise one step
        // would be stored several times. Points are gathered in this draw type too, so a switch to
        // type 3 can show the path so far.
        if (v.MainView)
            for (int i = 1; i <= N; ++i) traek.AddTraektoryPoint(N, i, s.MovePoints[i].x, s.MovePoints[i].y);
        MoveMarks(b, s, v);
        StatMarks(b, s, v);
        if (v.DrawPalitraOnPicture) {
            // Arrows of one fixed colour say nothing through their colour and need no scale,
            // unless VectorNorm is set.
            const bool V = m.AddVectorIntensityPole && (m.VectorNorm || !m.FixVectorColor);
            // When arrows and a map both need a scale, the two share the height: the map's scale
            // takes the upper half and the arrows' the lower. Without a map the arrows' scale
            // stands alone.
            const int k = V ? 2 : 1;
            if (m.AddIntensityPole)
                DrawVerticalScale(b, m.TypePlitraIntensity, 2, 1, k, m.IntensityMin, m.IntensityMax);
            if (m.AddPotentialPole)
                DrawVerticalScale(b, m.TypePlitraPotential, 3, 1, k, m.PotentialMin, m.PotentialMax);
            if (V && maps)
                DrawVerticalScale(b, m.VectorTypePlitraIntensity, 1, 2, 2, m.VectorIntensityMin, m.VectorIntensityMax);
            if (V && !maps)
                DrawVerticalScale(b, m.VectorTypePlitraIntensity, 1, 1, 1, m.VectorIntensityMin, m.VectorIntensityMax);
        }
        Copy(b, screen);
        return fellBack;
    }
    if (v.DrawType != 3) return fellBack;
    const auto background = [&] {
        FillBack(b, v);
        if (v.DrawAxises) DrawAxisGrid(b, v);
    };
    // From here on b still holds the traces of earlier calls; the background is painted over them
    // just when one of the conditions below asks for it.
    if (Refresh) background();
    if (v.SDP_StartRefresh) {
        background();
        if (v.MainView) DrawSavedTraektory(b, s, traek, v);
    }
    if (v.SDP_DrawAllPlanets) {
        // A one-time request: the marks stay in b as the starting positions, and the segments to
        // come begin at these points.
        MoveMarks(b, s, v);
        SetInitialDrawCoordinates(s, v);
        v.SDP_DrawAllPlanets = false;
    }
    if (v.SDP_AllPlanetesDeleteFromTraek) {
        background();
        if (v.MainView) DrawSavedTraektory(b, s, traek, v);
    }
    // Drawn anew on each call, since any of the background fills above may have wiped them.
    StatMarks(b, s, v);
    // Must come before the segments below, whose test counts the point just added.
    if (v.MainView)
        for (int i = 1; i <= N; ++i) traek.AddTraektoryPoint(N, i, s.MovePoints[i].x, s.MovePoints[i].y);
    b.PenWidth = std::max(1, v.LineTol);
    if (!Refresh) {
        for (int i = 1; i <= N; ++i) {
            b.PenColor = MoveChargeColor(s.MovePointsKulon[i]);
            // The first point has no predecessor. On the first call the count is 1 and the
            // position is just stored; on the second it is 2 and a line joins the stored position
            // to the current one.
            if (traek.NumberTraektPoints(i) >= 2) {
                const TTraektPoint& from = v.MovePointsDrawCoordinates[i];
                const TScreenPoint p = ScreenPoint(v.Map(), from.x, from.y);
                const TScreenPoint q = ScreenPoint(v.Map(), s.MovePoints[i].x, s.MovePoints[i].y);
                b.Line(p.x, p.y, q.x, q.y);
            }
            v.MovePointsDrawCoordinates[i] = {s.MovePoints[i].x, s.MovePoints[i].y};
        }
        b.PenWidth = 1;
        Copy(b, screen);
        // The moving marks go to the screen copy and not into b; in b they would remain at each
        // step and cover the trace.
        if (screen) MoveMarks(*screen, s, v);
    } else {
        // A refresh has wiped the traces, so they are rebuilt from the lists instead of being
        // extended by one segment.
        if (!v.TraektDisable) DrawSavedTraektory(b, s, traek, v);
        if (!v.SDP_AllPlanetesDeleteFromTraek && !v.SDP_StartRefresh) MoveMarks(b, s, v);
        b.PenWidth = 1;
        Copy(b, screen);
    }
    // Cleared last because the refresh branch above still tests both flags. They stay set through
    // draw type 1 and are answered by the next type 3 drawing.
    v.SDP_AllPlanetesDeleteFromTraek = false;
    v.SDP_StartRefresh = false;
    return fellBack;
}

void DrawAxisGrid(TCanvas& b, const TChargeView& v) {
    // Any other TypeAxises value draws no grid.
    if (v.TypeAxises == 1) DrawOrtogonalAxisGrid(b, v);
    if (v.TypeAxises == 2) DrawCilinderAQxisGrid(b, v);
}

void DrawOrtogonalAxisGrid(TCanvas& b, const TChargeView& v) {
    const TGridColors colors = GridColors(v.TypeBackColor);
    b.PenWidth = 1;
    LabelColors(b, v);
    if (v.DrawGridLines) {
        b.PenColor = colors.Line;
        // The numbers are written by the same call as the lines, so without grid lines just the
        // bare axes remain.
        AxisSteps(b, v, v.GridStepX, v.GridStepY, true);
    }
    const std::pair<int, int> O = GridOrigin(v);
    const int Ox = O.first, Oy = O.second;
    // The axes come after the grid lines so that these don't cover them.
    b.PenColor = colors.Axis;
    b.Line(0, Oy, Width(b), Oy);
    b.Line(Ox, 0, Ox, Height(b));
}

void DrawCilinderAQxisGrid(TCanvas& b, const TChargeView& v) {
    const TGridColors colors = GridColors(v.TypeBackColor);
    const int W = Width(b), H = Height(b);
    const Extended c = v.Map().XC + v.Map().DrawX, r0 = v.Map().YC + v.Map().DrawY;
    // The distances from the model origin to the farther side edge and to the farther of top and
    // bottom; g is then the distance to the farthest corner. For 800 × 600 pixels and an origin at
    // (200, 300), e = 600, f = 300 and g is about 671.
    const Extended e = std::max(c, W - c), f = std::max(r0, H - r0);
    const Extended g = std::sqrt(e * e + f * f);
    const std::pair<int, int> O = GridOrigin(v);
    const int Ox = O.first, Oy = O.second;
    b.PenWidth = 1;
    b.PenColor = colors.PolarLine;
    const Extended step = v.Map().Zoom * v.CilinderStepRadius;
    if (step > 0) {
        // Limited before the conversion to an integer, which a tiny step could otherwise overflow.
        const Extended n = std::min<Extended>(g / step, kMostGridSteps);
        // No radius is -1, so the first circle is drawn even if it rounds to 0.
        long long last = -1;
        for (long long i = 1; i <= static_cast<long long>(n); ++i) {
            // Circles closer than a pixel are drawn once.
            const long long radius = Pix(i * step);
            if (radius == last) continue;
            last = radius;
            DrawPixelCircle(b, Ox, Oy, i * step);
        }
    }
    DrawPixelLine(b, v, Ox, Oy, g);
    LabelColors(b, v);
    // Labels without lines, as circles and rays already form the grid. The radius step serves both
    // axes.
    AxisSteps(b, v, v.CilinderStepRadius, v.CilinderStepRadius, false);
    b.PenColor = colors.PolarAxis;
    b.Line(0, Oy, W, Oy);
    b.Line(Ox, 0, Ox, H);
}

// Draws a white box at the right edge with a three-line caption, a colour bar and its values.
// KolvoScales = 2 gives half the picture height to each scale, and NumberScale then selects the
// upper or the lower half.
void DrawVerticalScale(TCanvas& b, int TypeColorScale, int TypeValueScale, int NumberScale, int KolvoScales,
                       Extended Minbound, Extended Maxbound) {
    const int W = Width(b), H = Height(b);
    // The bound of larger magnitude sets the number of decimals for all labels, so they line up.
    const Extended v = std::fabs(Maxbound) > std::fabs(Minbound) ? Maxbound : Minbound;
    const int d = std::max(0, common::DecimalsForMagnitude(v) - 1);
    const auto label = [&](Extended x) {
        std::string t = platform::FormatFixed(x, d);
        while (t.size() < 2) t.insert(t.begin(), ' ');
        return t;
    };
    // Widths are estimates of 6 pixels a character for values and 8 for the caption.
    const int labelW = 6 * Length(label(v)) + 3;
    const char* lines[3] = {"Цветовая шкала", "напряженности", "электрического поля"};
    if (TypeValueScale == 1) lines[1] = "векторов напряженности";
    if (TypeValueScale == 3) lines[1] = "потенциала";
    const int L = 3;
    int longest = 0;
    for (const char* line : lines) longest = std::max(longest, Length(line));
    const int captionW = 8 * longest + 3;
    const int C = 12 * L + 8;
    // The box takes the wider of the two needs. The caption of 19 characters asks for 155 pixels
    // and sets the width as long as 25 + labelW is smaller.
    const int w0 = 20 + 5 + labelW < captionW ? captionW + 5 : 20 + 10 + labelW;
    int Hb, n, Hx, Wb, T;
    if (KolvoScales == 2) {
        Hx = Pix(H / 2.0);
        // For a height of 600, Hx is 300, the caption takes C = 44 and the bar gets 300 - 44 - 8 =
        // 248 pixels, which makes n = 6 intervals of about 40 pixels.
        Hb = Hx - C - 8;
        // At least one step: a low view leaves no room for inner labels.
        n = std::max(1, Pix(Hb / 40.0));
        Wb = w0 - 40;
        T = NumberScale == 2 ? Hx : 1;
    } else {
        Hb = 300;
        n = 8;
        Hx = C + Hb + 8;
        Wb = w0 - 20;
        T = 1;
    }
    const int Lx = W - Wb;
    b.FontSize = 8;
    b.PenWidth = 1;
    b.SetColors(platform::clBlack, platform::clWhite);
    b.Rectangle(Lx, T, Lx + Wb, T + Hx);
    // Dark text on the white box whatever the background.
    b.FontColor = platform::clBlack;
    for (int k = 1; k <= L; ++k) b.TextOut(Lx + 4, T + 12 * (k - 1) + 1, lines[k - 1]);
    // One line per pixel from the bottom up; i starts at 1, so the palette position runs from 1/Hb
    // to exactly 1.
    for (int i = 1; i <= Hb; ++i) {
        common::PaletteColor p;
        common::ValueToPaletteColor(TypeColorScale, p, static_cast<Extended>(i) / Hb);
        const TColor c = platform::RGBToColor(p.r, p.g, p.b);
        b.SetColors(c, c);
        const int y = T + C + Hb - i;
        b.Line(Lx + 3, y, Lx + 23, y);
    }
    b.SetColors(platform::clBlack, platform::clWhite);
    b.TextOut(Lx + 26, T + C + Hb - 7, label(Minbound));
    for (int k = 1; k <= n - 1; ++k) {
        // Position and value use the same fraction k/n. With Hb = 300 and n = 8, k = 2 lies 225
        // pixels below the top of the bar and shows a quarter of the way from Minbound to
        // Maxbound.
        const int y = T + C + Pix(Hb - static_cast<Extended>(k) * Hb / n);
        b.Line(Lx + 23, y, Lx + 26, y);
        b.TextOut(Lx + 26, y, label(Minbound + (Maxbound - Minbound) * k / n));
    }
    b.TextOut(Lx + 26, T + C, label(Maxbound));
}

void DrawSavedTraektory(TCanvas& b, const TChargeSystem& s, const TTraektories& traek, const TChargeView& v) {
    // The count is tested before the loop because the lists end at charge 18.
    if (v.TraektDisable || s.NumberMovePoints >= 19) return;
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        const auto& list = traek.TraektValue(i);
        // An empty list has no front() to start from.
        if (list.empty()) continue;
        b.PenColor = MoveChargeColor(s.MovePointsKulon[i]);
        const TScreenPoint first = ScreenPoint(v.Map(), list.front().x, list.front().y);
        b.MoveTo(first.x, first.y);
        // The loop repeats the first point, which adds a segment of zero length and lets a
        // single-point list pass without a special case.
        for (const TTraektPoint& p : list) {
            const TScreenPoint q = ScreenPoint(v.Map(), p.x, p.y);
            b.LineTo(q.x, q.y);
        }
    }
}

void DrawMovePlanetsOnPaintBox(TCanvas& screen, const TChargeSystem& s, const TChargeView& v) {
    MoveMarks(screen, s, v);
}

void DrawNames(TCanvas& screen, const TChargeSystem& s, const TChargeView& v) {
    LabelColors(screen, v);
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        const TScreenPoint p = ScreenPoint(v.Map(), s.MovePoints[i].x, s.MovePoints[i].y);
        const int r = DetermPlanetDrawRadius(s, v.Map().Zoom, i);
        // The text starts at the lower right corner of the square around the mark, so it moves
        // outwards as the mark grows.
        screen.TextOut(p.x + r, p.y + r, s.MovePointsNames[i]);
    }
    for (int i = 1; i <= s.NumberStatPoints; ++i) {
        const TScreenPoint p = ScreenPoint(v.Map(), s.StatPoints[i].x, s.StatPoints[i].y);
        const int r = DetermStatPointDrawRadius(s, v.Map().Zoom, i);
        screen.TextOut(p.x + r, p.y + r, s.StatPointsNames[i]);
    }
}

// Makes the current positions the start of the next trace segments, so no line is drawn from an
// older place.
void SetInitialDrawCoordinates(const TChargeSystem& s, TChargeView& v) {
    SizeDrawCoordinates(s, v);
    for (int i = 1; i <= s.NumberMovePoints; ++i)
        v.MovePointsDrawCoordinates[i] = {s.MovePoints[i].x, s.MovePoints[i].y};
}

// Draws the current frame of a recording. Nothing is appended to trajectory lists here, and the
// marks carry no plus or minus strokes.
void DrawPlayPicture(TCanvas& b, TCanvas* screen, const TChargeRecording& rec, const TChargeView& v, bool Refresh) {
    const auto statRadius = [&](int i) { return DetermStatRecDataPointDrawRadius(rec, v.Geometry.Zoom, i); };
    if (Refresh) {
        FillBack(b, v);
        const TColor yellow = platform::clYellow;
        for (int i = 1; i <= rec.NumberStatRecDataPoints; ++i) {
            const TScreenPoint p = ScreenPoint(v.Map(), rec.StatRecDataPoints[i].x, rec.StatRecDataPoints[i].y);
            b.SetColors(KonturColor(yellow, v.TypePlanetsKontur), yellow);
            const int r = statRadius(i);
            if (r > 1)
                b.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
            else
                b.SetPixel(p.x, p.y, yellow);
        }
    }
    // Draw type 1 repaints everything for each frame, so it doesn't build on the refresh above.
    if (v.DrawType != 1) return;
    FillBack(b, v);
    if (v.DrawAxises) DrawAxisGrid(b, v);
    // Without a current frame the moving charges are left out, while grid and stationary charges
    // still appear.
    if (const auto* frame = rec.Current()) {
        for (int i = 1; i <= frame->NumberMovePlanets; ++i) {
            const TColor fill = MoveChargeColor(frame->MovePointsKulon[i]);
            b.SetColors(KonturColor(fill, v.TypePlanetsKontur), fill);
            const TScreenPoint p = ScreenPoint(v.Map(), frame->MovePoints[i].x, frame->MovePoints[i].y);
            const int r = DetermRecDataPlanetDrawRadius(rec, v.Geometry.Zoom, i);
            if (r > 1)
                b.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
            else if (r == 1)
                b.Rectangle(p.x, p.y, p.x + 2, p.y + 2);
            else
                b.SetPixel(p.x, p.y, fill);
        }
    }
    for (int i = 1; i <= rec.NumberStatRecDataPoints; ++i) {
        // Stationary charges of a recording take the neutral colour whatever their sign; just the
        // outline follows TypePlanetsKontur.
        b.SetColors(KonturColor(kStatNeutralColor, v.TypePlanetsKontur), kStatNeutralColor);
        const TScreenPoint p = ScreenPoint(v.Map(), rec.StatRecDataPoints[i].x, rec.StatRecDataPoints[i].y);
        const int r = statRadius(i);
        b.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
    }
    Copy(b, screen);
}

}  // namespace electrostatic
