/*
 * Draws the marks laid over a section picture, such as frames, cross-hairs, lines and circles, and
 * builds the captions of measurements. Most drawing functions take cell numbers starting at 1,
 * turn them into pixels through TCellFrame and paint on the given TCanvas; straight lines get
 * their cells from the walks in LineWalk. Pen, colours and font size often stay as a function set
 * them, so the next drawing call must choose its own. The caption and label functions only compute
 * text and positions.
 */
#include "solver/render/SectionOverlays.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "solver/render/LineWalk.h"

namespace solver {

using namespace overlay;
using platform::TCanvas;
using platform::TColor;

// The image is replaced only when its size changes, so a call with the same size keeps the pixels
// already there. A zero or negative size gives a null image, on which fill does nothing.
void FitPaintBox(QImage& box, int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (box.width() == w && box.height() == h) return;
    box = w > 0 && h > 0 ? QImage(w, h, QImage::Format_RGB32) : QImage();
    box.fill(Qt::black);
}

// Widening before the subtraction keeps ints that lie far apart from overflowing. Callers test
// this first where a loop runs over the cells between two ends that may lie off the plane.
bool WithinReach(int a, int b) {
    constexpr long long kReach = 1000000;
    return std::llabs(static_cast<long long>(a) - b) <= kReach;
}

void FillCellSquare(TCanvas& cv, const TCellFrame& f, int i, int j) { cv.Rectangle(f.L(i), f.B(j), f.R(i), f.T(j)); }

// Neither form picks a colour, so the caller has to set the colours first.
void MarkCell(TCanvas& cv, const TCellFrame& f, int i, int j, bool dot) {
    if (dot)
        cv.SetPixel(f.R(i), f.T(j), cv.PenColor);
    else
        FillCellSquare(cv, f, i, j);
}

void OutlineCell(TCanvas& cv, const TCellFrame& f, int i, int j, int s) {
    const int l = f.L(i) + s, r = f.R(i) + s, b = f.B(j) + s, t = f.T(j) + s;
    cv.Polyline({{l, b}, {r, b}, {r, t}, {l, t}, {l, b}});
}

void DrawDashedFrame(TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool dot) {
    if (!WithinReach(x1, x2) || !WithinReach(y1, y2)) return;
    cv.SetColors(kRed, kRed);
    // Every second cell of a side, counted from its lower end, and both ends.
    const auto side = [&](bool column, int fixed, int from, int to) {
        // From 3 to 8 this marks 3, 4, 6 and 8. The test against `to` keeps the far corner when
        // its count is odd: from 3 to 7 it marks 3, 4, 6 and 7.
        for (int v = from, count = 1; v <= to; ++v, ++count)
            if (count % 2 == 0 || v == from || v == to) MarkCell(cv, f, column ? fixed : v, column ? v : fixed, dot);
    };
    const int xl = std::min(x1, x2), xh = std::max(x1, x2);
    const int yl = std::min(y1, y2), yh = std::max(y1, y2);
    side(true, x1, yl, yh);
    side(false, y2, xl, xh);
    side(true, x2, yl, yh);
    side(false, y1, xl, xh);
}

void DrawCrossHair(TCanvas& cv, const TCellFrame& f, int x1, int y1, int numX, int numY, bool gridLines) {
    if (x1 < 1 || x1 > numX || y1 < 1 || y1 > numY) return;
    const TColor colour = gridLines ? kLightRed : kOrange;
    cv.SetColors(colour, colour);
    const int left = f.Left(), right = f.Right(numX);
    const int bottom = f.Bottom(), top = f.Top(numY);
    for (const int y : {f.B(y1), f.T(y1)}) cv.Line(left, y, right, y);
    for (const int x : {f.L(x1), f.R(x1)}) cv.Line(x, bottom, x, top);
    if (!(gridLines && f.C >= 4)) return;
    for (const int y : {f.B(y1) - 1, f.T(y1) + 1}) cv.Line(left, y, right, y);
    for (const int x : {f.L(x1) + 1, f.R(x1) - 1}) cv.Line(x, bottom, x, top);
}

// y2 matters only for the range test, as the lines run the full height of the plane. A cell
// outside the plane leaves the canvas untouched; otherwise the font size stays at 8 for text drawn
// afterwards.
void DrawColumnMark(TCanvas& cv, const TCellFrame& f, int x2, int y2, int numX, int numY) {
    if (x2 < 1 || x2 > numX || y2 < 1 || y2 > numY) return;
    cv.SetColors(kRed, kLightYellow);
    const int bottom = f.Bottom(), top = f.Top(numY);
    for (const int x : {f.L(x2), f.R(x2), f.L(x2) + 1, f.R(x2) - 1}) cv.Line(x, bottom, x, top);
    cv.FontSize = 8;
}

void DrawRowMark(TCanvas& cv, const TCellFrame& f, int x2, int y2, int numX, int numY) {
    if (x2 < 1 || x2 > numX || y2 < 1 || y2 > numY) return;
    cv.SetColors(kRed, kLightYellow);
    const int left = f.Left(), right = f.Right(numX);
    for (const int y : {f.B(y2), f.T(y2), f.B(y2) - 1, f.T(y2) + 1}) cv.Line(left, y, right, y);
    cv.FontSize = 8;
}

// Returns the number of cells walked, both ends included: 4 from (1, 1) to (4, 2). When the ends
// are one cell, that cell is still marked but the result is 0.
int DrawCellLine(TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool dot) {
    cv.SetColors(kRed, kRed);
    const TLineWalk walk = WalkSegment(x1, x2, y1, y2);
    for (const common::TPoint& p : walk.segment) MarkCell(cv, f, p.x, p.y, dot);
    return walk.coincident ? 0 : static_cast<int>(walk.segment.size());
}

TSectionLineExtent DrawSectionLineCells(TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, int numX,
                                        int numY) {
    TSectionLineExtent extent;
    // WalkPolyline is bounded by the plane, but the fallback below stores every cell between ends
    // that may lie far outside it, so the reach is tested before either walk.
    if (!WithinReach(x1, x2) || !WithinReach(y1, y2)) return extent;
    cv.SetColors(kRed, kRed);
    const auto outline = [&](const common::TPoint& p) {
        const int l = f.L(p.x), r = f.R(p.x), b = f.B(p.y), t = f.T(p.y);
        cv.Polyline({{l, b}, {l, t}, {r, t}, {r, b}, {l, b}});
        cv.Polyline({{l + 1, b - 1}, {l + 1, t + 1}, {r - 1, t + 1}, {r - 1, b - 1}, {l + 1, b - 1}});
    };
    const TPolylineWalk walk = WalkPolyline(x1, x2, y1, y2, numX, numY);
    if (walk.Length() == 0) {
        // Both ends the same cell, or an end outside the plane: the segment
        // is shown, but it defines no line.
        for (const common::TPoint& p : WalkSegment(x1, x2, y1, y2).segment) outline(p);
        return extent;
    }
    for (const auto* run : {&walk.segment, &walk.beyondQ, &walk.beforeP})
        for (const common::TPoint& p : *run) outline(p);
    // In a plane of 10 x 3 cells the line through (3, 2) and (6, 3) has 4 cells between its ends,
    // 1 beyond and 2 before: Length 7, MinCord 1, MaxCord 7. The two limits are columns here
    // because x drives; for a steep line they are rows.
    extent.Length = walk.Length();
    extent.MinCord = walk.MinCord;
    extent.MaxCord = walk.MaxCord;
    return extent;
}

void DrawRulerMarks(TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool gridLines) {
    cv.PenColor = kDarkGreen;
    for (const auto& [i, j] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        OutlineCell(cv, f, i, j, 0);
        if (gridLines) OutlineCell(cv, f, i, j, 1);
    }
    cv.SetColors(kGrey, kLightYellow);
    cv.Line(f.CentreX(x1), f.CentreY(y1), f.CentreX(x2), f.CentreY(y2));
}

// The ends are used in the order given, not sorted as in DrawDashedFrame: l and t come from the
// first point, r and b from the second.
void DrawMeasureFrame(TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, bool viewer, bool gridLines) {
    cv.PenColor = viewer ? kRed : kGreen;
    for (int s = 0; s <= (gridLines ? 1 : 0); ++s) {
        const int l = f.L(x1) + s, r = f.R(x2) + s, t = f.T(y1) + s, b = f.B(y2) + s;
        cv.Polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
    }
}

// Four strips one cell thick, along both rows and both columns. Each reaches its two corner cells,
// so the corners are painted twice and the inside of the band keeps its picture.
void DrawBandFrame(TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2) {
    cv.SetColors(kRed, kRed);
    cv.Rectangle(f.L(x1), f.B(y1), f.R(x2), f.T(y1));
    cv.Rectangle(f.L(x1), f.B(y1), f.R(x1), f.T(y2));
    cv.Rectangle(f.L(x2), f.B(y1), f.R(x2), f.T(y2));
    cv.Rectangle(f.L(x1), f.B(y2), f.R(x2), f.T(y2));
}

long long CircleRadius(int x1, int x2, int y1, int y2) {
    // The conversion comes before the subtraction, so distant ints cannot overflow.
    const Extended ex = static_cast<Extended>(x2) - x1, ey = static_cast<Extended>(y2) - y1;
    return PixelOf(std::sqrt(ex * ex + ey * ey));
}

long long DrawCircleCells(TCanvas& cv, const TCellFrame& f, int x1, int x2, int y1, int y2, int numX, int numY,
                          bool full, bool dot) {
    cv.SetColors(kRed, kRed);
    const long long r = CircleRadius(x1, x2, y1, y2);
    const auto distance = [](long long e, long long g) {
        return std::sqrt(static_cast<Extended>(e) * e + static_cast<Extended>(g) * g);
    };
    // Both loops are clipped to the plane, so a huge radius costs no more than the plane's cells
    // and the casts to int below stay in range.
    for (long long e = std::max(-r, 1LL - x1); e <= std::min(r, static_cast<long long>(numX) - x1); ++e)
        for (long long g = std::max(-r, 1LL - y1); g <= std::min(r, static_cast<long long>(numY) - y1); ++g) {
            // The comparison is strict: a cell at exactly r is outside, and radius 0 marks
            // nothing.
            if (!(distance(e, g) < r)) continue;
            // An inner cell is on the edge when one of its four neighbours is not inside. With r =
            // 5, offset (3, 3) is an edge cell because (4, 3) lies at exactly 5, while (3, 2) is
            // not. Neighbours are judged by distance alone, so the ring stays open where the plane
            // cuts it.
            const bool edge = distance(e + 1, g) >= r || distance(e - 1, g) >= r || distance(e, g + 1) >= r ||
                              distance(e, g - 1) >= r;
            if (full || edge) MarkCell(cv, f, static_cast<int>(x1 + e), static_cast<int>(y1 + g), dot);
        }
    return r;
}

// Everything is placed from the right and bottom of the W x H picture, and the axis letters are
// made of strokes, so no font is involved. yColour serves only the Y axis, vertical in section 10
// and horizontal in section 8. Other section numbers draw nothing.
void DrawAxisTriad(TCanvas& cv, int W, int H, int section, TColor yColour) {
    if (section < 8 || section > 10) return;
    // (vertical, horizontal) axes of the plane: 8 Z, Y; 9 Z, X; 10 Y, X.
    const bool verticalZ = section != 10;
    const bool horizontalX = section != 8;
    cv.PenWidth = 2;
    cv.PenColor = verticalZ ? kBlue : yColour;
    cv.Line(W - 113, H - 11, W - 113, H - 51);
    cv.Line(W - 113, H - 51, W - 118, H - 46);
    cv.Line(W - 113, H - 51, W - 108, H - 46);
    if (verticalZ) {
        cv.Polyline({{W - 99, H - 60}, {W - 92, H - 60}, {W - 99, H - 44}, {W - 91, H - 44}});
    } else {
        cv.Line(W - 102, H - 60, W - 96, H - 52);
        cv.Line(W - 91, H - 60, W - 100, H - 44);
    }
    cv.PenColor = horizontalX ? kRed : yColour;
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

void DrawOrientationSketch(QImage& b2, int section, int xAxisEnd, int xLetter, bool drawPlane, int s) {
    // A new QImage has uninitialised pixels, so the rectangle over the whole square has to come
    // before the other drawing.
    if (b2.width() != 142 || b2.height() != 142) b2 = QImage(142, 142, QImage::Format_RGB32);
    TCanvas cv(&b2);
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.FontSize = 6;
    cv.Rectangle(0, 0, 142, 142);
    cv.Line(50, 20, 120, 20);
    cv.LineTo(120, 90);
    // This is the starting point of the X axis drawn by LineTo below; nothing in between may move
    // the pen position, and axis() changes only colours.
    cv.MoveTo(50, 90);
    // The axes, the one across the cut in red.
    const auto axis = [&](int across) {
        cv.PenColor = cv.FontColor = section == across ? platform::clRed : platform::clBlack;
    };
    cv.PenWidth = 2;
    axis(8);
    cv.LineTo(xAxisEnd, 90);
    cv.Line(xAxisEnd, 90, xAxisEnd - 5, 95);
    cv.Line(xAxisEnd, 90, xAxisEnd - 5, 85);
    cv.TextOut(xLetter, 100, "X");
    axis(9);
    cv.Line(50, 90, 5, 135);
    cv.Line(5, 135, 10, 135);
    cv.Line(5, 135, 5, 130);
    cv.TextOut(20, 127, "Y");
    axis(10);
    cv.Line(50, 90, 50, 2);
    cv.Line(50, 2, 45, 7);
    cv.Line(50, 2, 55, 7);
    cv.TextOut(60, 2, "Z");
    cv.PenWidth = 1;
    cv.PenColor = cv.FontColor = platform::clBlack;
    cv.Line(120, 90, 85, 125);
    cv.Line(120, 20, 85, 55);
    cv.Line(50, 20, 15, 55);
    // The cut plane.
    cv.PenColor = platform::clRed;
    // s shifts the plane along the axis it cuts: right for 8, diagonally towards the front for 9,
    // up for 10. For section 9, s = 0 is the back face of the cube and s = 35 gives the corners
    // (15, 125) to (85, 55) of the front face. s is not limited here.
    if (drawPlane && section == 8) {
        cv.Polyline({{50 + s, 90}, {50 + s, 20}, {15 + s, 55}, {15 + s, 125}, {50 + s, 90}});
    } else if (drawPlane && section == 9) {
        cv.Polyline({{50 - s, 90 + s}, {120 - s, 90 + s}, {120 - s, 20 + s}, {50 - s, 20 + s}, {50 - s, 90 + s}});
    } else if (drawPlane && section == 10) {
        cv.Polyline({{50, 90 - s}, {120, 90 - s}, {85, 125 - s}, {15, 125 - s}, {50, 90 - s}});
    }
    cv.PenColor = platform::clBlack;
    // The front face comes last so that its black edges lie over the red plane.
    cv.Polyline({{15, 125}, {85, 125}, {85, 55}, {15, 55}, {15, 125}});
}

// The cell counts include both ends, so columns 3 to 7 count as 5 in either order. The initial
// values suit a plane of X and Y and stay for any section other than 8 and 9, which replace the
// spans and captions.
TMeasure MeasureOf(int section, int x1, int x2, int y1, int y2, Extended dx, Extended dy, Extended dz) {
    TMeasure m{std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, dx, dy, "X: ", "   Y: "};
    if (section == 8) m.h = dy, m.v = dz, m.across = "Y: ", m.up = "   Z: ";
    if (section == 9) m.h = dx, m.v = dz, m.across = "X: ", m.up = "   Z: ";
    return m;
}

// L is the diagonal of the two spans: 3 across and 4 up give 5. The text in `up` brings its own
// leading blanks, so the parts are joined without a separator.
std::string LengthCaption(const TMeasure& m, TLabelNumber number) {
    const Extended a = m.SpanAcross(), b = m.SpanUp();
    return m.across + std::to_string(m.q) + m.up + std::to_string(m.r) + "   L=" + number(std::sqrt(a * a + b * b), 3) +
           " м";
}

std::string CountAreaCaption(const TMeasure& m, TLabelNumber number) {
    return m.across + std::to_string(m.q) + m.up + std::to_string(m.r) + "   S=" +
           number(m.SpanAcross() * m.SpanUp(), 3) + " м2";
}

// Keeps room for the text plus 4 pixels, and at least 120: with width 800, a text of 100 starts at
// 680 at most, one of 200 at 596. The right limit is applied last and wins over the limit at 0.
int LabelLeft(int x, int width, int textWidth) {
    return std::min(std::max(x, 0), width - std::max(120, textWidth + 4));
}

// Puts the label on the side the line runs towards. To the left, or with equal x, its width is
// estimated at 5 pixels a character: 20 characters start at cx - 105. It sits 15 above cy unless
// both coordinates decrease, when it goes 5 below.
TLabelPlace LabelPlace(int cx, int cy, int x1, int x2, int y1, int y2, int chars) {
    return {x1 < x2 ? cx + 10 : cx - 5 * chars - 5, cy + (y2 < y1 && x2 < x1 ? 5 : -15)};
}

}  // namespace solver
