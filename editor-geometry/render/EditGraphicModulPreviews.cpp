// The geometry editors' previews beyond the automaton editor's: the texts of
// the cursor cross and the bands and arrows of a depth interval. Like the
// others they draw on `PaintBox` only.
#include <algorithm>
#include <cstdlib>

#include "editor-geometry/render/EditGraphicModul.h"
#include "solver/render/GraphicDraw.h"
#include "solver/render/SectionOverlays.h"

namespace editor_geometry {

using namespace solver::overlay;
using solver::PixelOf;
using solver::TCellFrame;

namespace {
constexpr TColor kArrowOutline = platform::RGBToColor(254, 168, 7);
constexpr TColor kArrowCentre = platform::RGBToColor(255, 255, 0);
}  // namespace

// ---------------------------------------------------------------- cursor cross

std::array<std::string, 2> TGraphSection::CoordinateCaptions(int x1, int y1, Extended dx, Extended dy,
                                                             Extended dz) const {
    // The measure is asked for with counts of 1, and m.h and m.v then serve as the lengths of one
    // step across and up. The upward letter loses its first three characters below; a shorter text
    // would make substr throw.
    const solver::TMeasure m = solver::MeasureOf(Section, 1, 1, 1, 1, dx, dy, dz);
    // The letters without the measure's separators.
    const std::string across = m.across, up = std::string(m.up).substr(3);
    const auto text = [](const std::string& letter, int cells, Extended step) {
        return letter + std::to_string(cells) + "   L=" + solver::LegendNumber(cells * step, 3) + " м";
    };
    // The count is of whole cells before the pointed one: x1 = 6 with a step of 0.5 gives 5 and a
    // length of 2.5, and the first cell gives 0.
    return {text(across, x1 - 1, m.h), text(up, y1 - 1, m.v)};
}

void TGraphSection::DrawCoordinateLines(int x1, int y1, Extended dx, Extended dy, Extended dz) {
    editor::TGraphSection::DrawCoordinateLines(x1, y1, dx, dy, dz);
    // The cross itself is drawn by now; only the texts depend on the setting and on sections 8 to
    // 10.
    if (!CoordinateLinesText || Section < 8 || Section > 10) return;
    if (x1 < 1 || x1 > NumX || y1 < 1 || y1 > NumY) return;
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    const int C = Zoom(), R = PreviewRows();
    const int W = View().PaintBoxWidth(), H = View().PaintBoxHeight();
    // Keeps 120 pixels free for the text on the right: in a box 800 wide fx ends at 680. The upper
    // bound is applied last and wins in a box narrower than that.
    const int fx = std::min(std::max(f.L(x1), 0), W - 120);
    const long long g0 = static_cast<long long>(C) * (static_cast<long long>(R) - DrawY - y1 - 1) - 2;
    const int g = static_cast<int>(std::min<long long>(std::max<long long>(g0, 0), H - 15));
    cv.SetColors(kGrey, kLightYellow);
    cv.FontSize = 8;
    const std::array<std::string, 2> texts = CoordinateCaptions(x1, y1, dx, dy, dz);
    cv.TextOut(PixelOf(fx / 2.0), g, texts[0]);
    // Half way down from the row to the section's foot, held in the box
    // like the other texts: a section taller than the view would put it out
    // of sight.
    const int up = std::min(std::max(PixelOf((static_cast<Extended>(R) * C + g) / 2), 0), H - 15);
    cv.TextOut(fx + C + 2, up, texts[1]);
}

// ---------------------------------------------------------------- intervals

void TGraphSection::RowBand(int j, TColor c) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    cv.PenColor = c;
    const int left = f.Left(), right = f.Right(NumX);
    for (const int y : {f.B(j), f.T(j)}) cv.Line(left, y, right, y);
    // Pixel rows grow downwards, so B - 1 and T + 1 lie inside the row: with the grid on each edge
    // is two pixels thick towards the band's middle.
    if (GridLines)
        for (const int y : {f.B(j) - 1, f.T(j) + 1}) cv.Line(left, y, right, y);
}

void TGraphSection::ColumnBand(int i, TColor c) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    cv.PenColor = c;
    const int bottom = f.Bottom(), top = f.Top(NumY);
    for (const int x : {f.L(i), f.R(i)}) cv.Line(x, bottom, x, top);
    if (GridLines)
        for (const int x : {f.L(i) + 1, f.R(i) - 1}) cv.Line(x, bottom, x, top);
}

void TGraphSection::DrawSetIntervalLines(int x1, int y1) {
    if (x1 < 1 || x1 > NumX || y1 < 1 || y1 > NumY) return;
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    cv.PenColor = kRed;
    const int left = f.Left(), right = f.Right(NumX), bottom = f.Bottom(), top = f.Top(NumY);
    for (const int y : {f.B(y1), f.T(y1)}) cv.Line(left, y, right, y);
    for (const int x : {f.L(x1), f.R(x1)}) cv.Line(x, bottom, x, top);
    if (!GridLines) return;
    for (const int y : {f.B(y1) - 1, f.T(y1) + 1}) cv.Line(left, y, right, y);
    for (const int x : {f.L(x1) + 1, f.R(x1) - 1}) cv.Line(x, bottom, x, top);
}

namespace {
// Arrow heads: tip (g, h) pointing up (down = false) or down; tip (e, m)
// pointing right or left. The outline strokes, the red strokes beside them
// and the red pixel before the tip.
void VerticalHead(platform::TCanvas& cv, int g, int h, bool up) {
    // The strokes run from the tip back along the shaft: pointing up from (50, 20) the outline
    // ends at (55, 30) and (45, 30), pointing down at y = 10.
    const int d = up ? 10 : -10;
    cv.PenColor = kArrowOutline;
    cv.Line(g, h, g + 5, h + d);
    cv.Line(g, h, g - 5, h + d);
    cv.PenColor = kRed;
    cv.Line(g + 1, h, g + 6, h + d);
    cv.Line(g - 1, h, g - 6, h + d);
    cv.SetPixel(g, h - 1, kRed);
}

void HorizontalHead(platform::TCanvas& cv, int e, int m, bool right) {
    const int d = right ? -10 : 10;
    cv.PenColor = kArrowOutline;
    cv.Line(e, m, e + d, m + 5);
    cv.Line(e, m, e + d, m - 5);
    cv.PenColor = kRed;
    cv.Line(e, m + 1, e + d, m + 6);
    cv.Line(e, m - 1, e + d, m - 6);
    cv.SetPixel(e + 1, m, kRed);
}
}  // namespace

void TGraphSection::IntervalArrow(int x1, int x2, int y1, int y2, bool twoHeads) {
    platform::TCanvas& cv = Screen();
    const TCellFrame f = PreviewFrame();
    // The longer distance sets the direction; a tie would go horizontal, but both callers leave
    // ties out. The arrow spans only the gap between the two cells, whichever was picked first:
    // rows 3 and 8 in either order run from the bottom of 8 to the top of 3.
    if (std::abs(y2 - y1) > std::abs(x2 - x1)) {
        // From the bottom edge of the upper row down to the top edge of the
        // lower one, in the pointer's column.
        const int g = f.CentreX(x2), h = f.B(std::max(y1, y2)), end = f.T(std::min(y1, y2));
        // Two outline strokes with a centre stroke between them make a shaft three pixels wide. It
        // starts below the tip, and the head drawn afterwards lies over it.
        cv.PenColor = kArrowOutline;
        cv.Line(g - 1, h + 2, g - 1, end);
        cv.Line(g + 1, h + 2, g + 1, end);
        cv.PenColor = kArrowCentre;
        cv.Line(g, h + 1, g, end);
        VerticalHead(cv, g, h, true);
        if (twoHeads) VerticalHead(cv, g, end, false);
    } else {
        // The same between columns, in row y2: columns 2 and 9 give the left edge of 9 and the
        // right edge of 2.
        const int m = f.CentreY(y2), e = f.L(std::max(x1, x2)), end = f.R(std::min(x1, x2));
        cv.PenColor = kArrowOutline;
        cv.Line(e - 1, m - 1, end, m - 1);
        cv.Line(e - 1, m + 1, end, m + 1);
        cv.PenColor = kArrowCentre;
        cv.Line(e - 1, m, end, m);
        HorizontalHead(cv, e, m, true);
        if (twoHeads) HorizontalHead(cv, end, m, false);
    }
}

void TGraphSection::DrawSetIntervalLines1(int x1, int x2, int y1, int y2, Extended, Extended, Extended) {
    const auto inside = [this](int x, int y) { return x >= 1 && x <= NumX && y >= 1 && y <= NumY; };
    if (!inside(x1, y1) || !inside(x2, y2)) return;
    const int ax = std::abs(x2 - x1), ay = std::abs(y2 - y1);
    // Equal distances, the same cell included, choose no direction and draw nothing.
    if (ay > ax) {
        RowBand(y1, kOrange);
        RowBand(y2, kRed);
        // A distance of 3 leaves two rows between the bands, as 4 and 5 between 3 and 6; with less
        // the bands stand without an arrow.
        if (ay >= 3) IntervalArrow(x1, x2, y1, y2, false);
    } else if (ax > ay) {
        ColumnBand(x1, kOrange);
        ColumnBand(x2, kRed);
        if (ax >= 3) IntervalArrow(x1, x2, y1, y2, false);
    }
}

// Both ends of the interval are orange and the arrow between them has two heads; red goes to the
// third place, ay for rows or ax for columns.
void TGraphSection::DrawSetIntervalLines2(int x1, int x2, int y1, int y2, int ax, int ay, Extended, Extended,
                                          Extended) {
    const auto inside = [this](int x, int y) { return x >= 1 && x <= NumX && y >= 1 && y <= NumY; };
    if (!inside(x1, y1) || !inside(x2, y2)) return;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dy > dx) {
        RowBand(y1, kOrange);
        RowBand(y2, kOrange);
        // Drawn after the ends, so the red row shows on top where it coincides with one of them.
        RowBand(ay, kRed);
        if (dy >= 3) IntervalArrow(x1, x2, y1, y2, true);
    } else if (dx > dy) {
        ColumnBand(x1, kOrange);
        ColumnBand(x2, kOrange);
        ColumnBand(ax, kRed);
        if (dx >= 3) IntervalArrow(x1, x2, y1, y2, true);
    }
}

}  // namespace editor_geometry
