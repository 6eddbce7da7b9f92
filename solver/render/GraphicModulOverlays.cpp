// Measuring overlays: marks drawn over the picture in the paint box while
// the user works with the mouse (cross-hair, frames, lines, the polyline
// preview, measuring captions), and the axis triad in its corner. They never
// touch b1, so the next picture wipes them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Numbers.h"
#include "solver/render/GraphicModul.h"
#include "solver/render/LineWalk.h"

namespace solver {

using platform::RGBToColor;
using platform::TColor;

namespace {
constexpr TColor kRed = RGBToColor(255, 0, 0);
constexpr TColor kDarkGreen = RGBToColor(0, 120, 0);
constexpr TColor kGrey = RGBToColor(100, 100, 100);
constexpr TColor kLightYellow = RGBToColor(255, 255, 166);
constexpr TColor kLightRed = RGBToColor(255, 100, 100);
constexpr TColor kOrange = RGBToColor(255, 150, 100);
constexpr TColor kGreen = RGBToColor(15, 200, 10);
constexpr TColor kBlue = RGBToColor(0, 0, 255);

// Lines and frames farther out than this lie beyond any section.
constexpr long long kReach = 1000000;
bool WithinReach(int a, int b) { return std::llabs(static_cast<long long>(a) - b) <= kReach; }

// Paint-box edges of section cells, scrolled: cell (i, j) spans x from L(i)
// to R(i) and y from T(j) to B(j); H rows in the plane.
struct TCellFrame {
    int C, drawX, drawY, H;
    int L(int i) const { return (i - 1 - drawX) * C; }
    int R(int i) const { return (i - drawX) * C; }
    int T(int j) const { return (H - j - drawY) * C; }
    int B(int j) const { return (H - j + 1 - drawY) * C; }
    int CentreX(int i) const { return PixelOf((i - 0.5 - drawX) * C); }
    int CentreY(int j) const { return PixelOf(static_cast<Extended>(H) * C - (j - 0.5 + drawY) * C); }
};
}  // namespace

namespace {
TCellFrame FrameOf(int c, int drawX, int drawY, int numY) { return {c, drawX, drawY, numY}; }

void FillCell(platform::TCanvas& cv, const TCellFrame& f, int i, int j) {
    cv.Rectangle(f.L(i), f.B(j), f.R(i), f.T(j));
}

// A cell of a red mark: its pixel at one pixel per cell, else its square.
void MarkCell(platform::TCanvas& cv, const TCellFrame& f, int i, int j) {
    if (f.C == 1)
        cv.SetPixel(i - f.drawX, f.H - j - f.drawY, cv.PenColor);
    else
        FillCell(cv, f, i, j);
}

// The outline of a cell from its lower left corner, shifted by s pixels.
void OutlineCell(platform::TCanvas& cv, const TCellFrame& f, int i, int j, int s) {
    const int l = f.L(i) + s, r = f.R(i) + s, b = f.B(j) + s, t = f.T(j) + s;
    cv.Polyline({{l, b}, {r, b}, {r, t}, {l, t}, {l, b}});
}

// Cell counts and the grid steps of the two picture axes of a plane.
struct TMeasure {
    int q, r;
    Extended h, v;
    const char* across;
    const char* up;
};
TMeasure MeasureOf(int section, int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    TMeasure m{std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, dx, dy, "X: ", "   Y: "};
    if (section == 8) m.h = dy, m.v = dz, m.across = "Y: ", m.up = "   Z: ";
    if (section == 9) m.h = dx, m.v = dz, m.across = "X: ", m.up = "   Z: ";
    return m;
}
// A count of one cell measures nothing.
Extended Span(int count, Extended step) { return count == 1 ? 0 : count * step; }
}  // namespace

std::string TGraphSection::SmallLineCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy,
                                            Extended dz) const {
    const TMeasure m = MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz);
    const Extended a = Span(m.q, m.h), b = Span(m.r, m.v);
    return m.across + std::to_string(m.q) + m.up + std::to_string(m.r) +
           "   L=" + platform::FloatToStrFixed(std::sqrt(a * a + b * b), 3) + " м";
}

std::string TGraphSection::SmallRectangleCaption(int x1, int x2, int y1, int y2, Extended dx, Extended dy,
                                                 Extended dz) const {
    const TMeasure m = MeasureOf(Section, x1, x2, y1, y2, dx, dy, dz);
    return m.across + std::to_string(m.q) + m.up + std::to_string(m.r) +
           "   S=" + platform::FloatToStrFixed(Span(m.q, m.h) * Span(m.r, m.v), 3) + " м2";
}

void TGraphSection::DrawPoint(int x, int y) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    FillCell(cv, FrameOf(Zoom(), DrawX, DrawY, NumY), x, y);
}

void TGraphSection::DrawPointText(int x, int y, const std::string& s) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.FontSize = 6;
    cv.FontColor = platform::clBlack;
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    cv.TextOut(f.R(x), f.B(y), s);
}

void TGraphSection::DrawChoiseRectangle(int x1, int x2, int y1, int y2) {
    if (!WithinReach(x1, x2) || !WithinReach(y1, y2)) return;
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    // Every second cell of a side, counted from its lower end, and both ends.
    const auto side = [&](bool column, int fixed, int from, int to) {
        for (int v = from, count = 1; v <= to; ++v, ++count)
            if (count % 2 == 0 || v == from || v == to) MarkCell(cv, f, column ? fixed : v, column ? v : fixed);
    };
    const int xl = std::min(x1, x2), xh = std::max(x1, x2);
    const int yl = std::min(y1, y2), yh = std::max(y1, y2);
    side(true, x1, yl, yh);
    side(false, y2, xl, xh);
    side(true, x2, yl, yh);
    side(false, y1, xl, xh);
}

void TGraphSection::DrawCoordinateLines(int x1, int y1) {
    if (x1 < 1 || x1 > NumX || y1 < 1 || y1 > NumY) return;
    platform::TCanvas& cv = Screen();
    const TColor colour = GridLines ? kLightRed : kOrange;
    cv.SetColors(colour, colour);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    const int left = -DrawX * f.C, right = (NumX - DrawX) * f.C;
    const int bottom = (f.H - DrawY) * f.C, top = (f.H - DrawY - NumY) * f.C;
    const bool twins = GridLines && f.C >= 4;
    for (const int y : {f.B(y1), f.T(y1)}) cv.Line(left, y, right, y);
    for (const int x : {f.L(x1), f.R(x1)}) cv.Line(x, bottom, x, top);
    if (!twins) return;
    for (const int y : {f.B(y1) - 1, f.T(y1) + 1}) cv.Line(left, y, right, y);
    for (const int x : {f.L(x1) + 1, f.R(x1) - 1}) cv.Line(x, bottom, x, top);
}

void TGraphSection::DrawVerticalLine(int x2, int y2, Extended, Extended, Extended) {
    if (x2 < 1 || x2 > NumX || y2 < 1 || y2 > NumY) return;
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kLightYellow);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    const int bottom = (f.H - DrawY) * f.C, top = (f.H - DrawY - NumY) * f.C;
    for (const int x : {f.L(x2), f.R(x2), f.L(x2) + 1, f.R(x2) - 1}) cv.Line(x, bottom, x, top);
    cv.FontSize = 8;
}

void TGraphSection::DrawHorisontalLine(int x2, int y2, Extended, Extended, Extended) {
    if (x2 < 1 || x2 > NumX || y2 < 1 || y2 > NumY) return;
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kLightYellow);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    const int left = -DrawX * f.C, right = (NumX - DrawX) * f.C;
    for (const int y : {f.B(y2), f.T(y2), f.B(y2) - 1, f.T(y2) + 1}) cv.Line(left, y, right, y);
    cv.FontSize = 8;
}

void TGraphSection::DrawLine(int x1, int x2, int y1, int y2) {
    if (!WithinReach(x1, x2) || !WithinReach(y1, y2)) return;
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    const TLineWalk walk = WalkSegment(x1, x2, y1, y2);
    for (const common::TPoint& p : walk.segment) MarkCell(cv, f, p.x, p.y);
    LengthCoordDifSection = walk.coincident ? 0 : static_cast<int>(walk.segment.size());
}

void TGraphSection::DrawSectionLine(int x1, int x2, int y1, int y2, Extended, Extended, Extended) {
    if (!WithinReach(x1, x2) || !WithinReach(y1, y2)) return;
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    const auto outline = [&](const common::TPoint& p) {
        const int l = f.L(p.x), r = f.R(p.x), b = f.B(p.y), t = f.T(p.y);
        cv.Polyline({{l, b}, {l, t}, {r, t}, {r, b}, {l, b}});
        cv.Polyline({{l + 1, b - 1}, {l + 1, t + 1}, {r - 1, t + 1}, {r - 1, b - 1}, {l + 1, b - 1}});
    };
    MinCordValue = 1000000;
    MaxCordValue = 0;
    LengthCoordDifSection = 0;
    const TPolylineWalk walk = WalkPolyline(x1, x2, y1, y2, NumX, NumY);
    if (walk.Length() == 0) {
        // Both ends the same cell, or an end outside the plane: the segment
        // is shown, but it defines no polyline.
        for (const common::TPoint& p : WalkSegment(x1, x2, y1, y2).segment) outline(p);
        return;
    }
    for (const auto* run : {&walk.segment, &walk.beyondQ, &walk.beforeP})
        for (const common::TPoint& p : *run) outline(p);
    LengthCoordDifSection = walk.Length();
    MinCordValue = walk.MinCord;
    MaxCordValue = walk.MaxCord;
}

void TGraphSection::DrawSmallLine(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    cv.PenColor = kDarkGreen;
    for (const auto& [i, j] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        OutlineCell(cv, f, i, j, 0);
        if (GridLines) OutlineCell(cv, f, i, j, 1);
    }
    cv.SetColors(kGrey, kLightYellow);
    cv.Line(f.CentreX(x1), f.CentreY(y1), f.CentreX(x2), f.CentreY(y2));
    cv.FontSize = 8;
    cv.FontColor = platform::clBlack;
    const std::string caption = SmallLineCaption(x1, x2, y1, y2, dx, dy, dz);
    const int y = f.CentreY(y2) + (y2 < y1 && x2 < x1 ? 5 : -15);
    const int x = x1 < x2 ? f.CentreX(x2) + 10 : f.CentreX(x2) - 5 * CharCount(caption) - 5;
    cv.TextOut(std::max(0, x), std::max(0, y), caption);
}

void TGraphSection::DrawSmallRectangle(int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz,
                                       bool ViewerType) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    cv.PenColor = ViewerType ? kRed : kGreen;
    for (int s = 0; s <= (GridLines ? 1 : 0); ++s) {
        const int l = f.L(x1) + s, r = f.R(x2) + s, t = f.T(y1) + s, b = f.B(y2) + s;
        cv.Polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
    }
    if (!ViewerType) return;
    cv.FontSize = 8;
    cv.FontColor = platform::clBlack;
    const std::string caption = SmallRectangleCaption(x1, x2, y1, y2, dx, dy, dz);
    int y = f.CentreY(y2) + (y2 < y1 && x2 < x1 ? 5 : -15);
    int x = x1 < x2 ? f.CentreX(x2) + 10 : f.CentreX(x2) - 5 * CharCount(caption) - 5;
    x = std::min(std::max(x, 0), view_.PaintBoxWidth() - 120);
    y = std::min(std::max(y, 0), view_.PaintBoxHeight() - 15);
    cv.SetColors(kGrey, kLightYellow);
    cv.TextOut(x, y, caption);
}

void TGraphSection::DrawRectangle(int x1, int x2, int y1, int y2) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    cv.Rectangle(f.L(x1), f.B(y1), f.R(x2), f.T(y1));
    cv.Rectangle(f.L(x1), f.B(y1), f.R(x1), f.T(y2));
    cv.Rectangle(f.L(x2), f.B(y1), f.R(x2), f.T(y2));
    cv.Rectangle(f.L(x1), f.B(y2), f.R(x2), f.T(y2));
}

void TGraphSection::DrawCircle(int x1, int x2, int y1, int y2, bool FullCircle) {
    platform::TCanvas& cv = Screen();
    cv.SetColors(kRed, kRed);
    const TCellFrame f = FrameOf(Zoom(), DrawX, DrawY, NumY);
    const Extended ex = static_cast<Extended>(x2) - x1, ey = static_cast<Extended>(y2) - y1;
    const long long r = PixelOf(std::sqrt(ex * ex + ey * ey));
    const auto distance = [](long long e, long long g) {
        return std::sqrt(static_cast<Extended>(e) * e + static_cast<Extended>(g) * g);
    };
    // Only cells of the section are drawn.
    for (long long e = std::max(-r, 1LL - x1); e <= std::min(r, static_cast<long long>(NumX) - x1); ++e)
        for (long long g = std::max(-r, 1LL - y1); g <= std::min(r, static_cast<long long>(NumY) - y1); ++g) {
            if (!(distance(e, g) < r)) continue;
            const bool edge = distance(e + 1, g) >= r || distance(e - 1, g) >= r || distance(e, g + 1) >= r ||
                              distance(e, g - 1) >= r;
            if (FullCircle || edge) FillCell(cv, f, static_cast<int>(x1 + e), static_cast<int>(y1 + g));
        }
}

void TGraphSection::DrawAxisTriad() {
    if (!LoadRegion || Section < 8 || Section > 10) return;
    platform::TCanvas& cv = Screen();
    const int W = view_.PaintBoxWidth();
    int H = view_.PaintBoxHeight();
    // The triad stands in the lower right corner, above the legend strip
    // where the strip reaches under it (it would cover the scale's right end
    // and its last label).
    if (legendStripTop_ >= 0) {
        const int c = Zoom();
        const int stripTop = legendStripTop_ - DrawY * c, stripRight = legendStripRight_ - DrawX * c;
        if (W - 120 < stripRight && H > stripTop) H = stripTop - 2;
    }
    // (vertical, horizontal) axes of the plane: 8 Z, Y; 9 Z, X; 10 Y, X.
    const bool verticalZ = Section != 10;
    const bool horizontalX = Section != 8;
    cv.PenWidth = 2;
    cv.PenColor = verticalZ ? kBlue : kGreen;
    cv.Line(W - 113, H - 11, W - 113, H - 51);
    cv.Line(W - 113, H - 51, W - 118, H - 46);
    cv.Line(W - 113, H - 51, W - 108, H - 46);
    if (verticalZ) {
        cv.Polyline({{W - 99, H - 60}, {W - 92, H - 60}, {W - 99, H - 44}, {W - 91, H - 44}});
    } else {
        cv.Line(W - 102, H - 60, W - 96, H - 52);
        cv.Line(W - 91, H - 60, W - 100, H - 44);
    }
    cv.PenColor = horizontalX ? kRed : kGreen;
    cv.Line(W - 113, H - 11, W - 74, H - 11);
    cv.Line(W - 74, H - 11, W - 79, H - 16);
    cv.Line(W - 74, H - 11, W - 79, H - 6);
    if (horizontalX) {
        cv.Line(W - 70, H - 33, W - 58, H - 17);
        cv.Line(W - 59, H - 33, W - 71, H - 17);
    } else {
        cv.Line(W - 69, H - 33, W - 63, H - 25);
        cv.Line(W - 58, H - 33, W - 67, H - 17);
    }
    cv.PenWidth = 1;
}

}  // namespace solver
