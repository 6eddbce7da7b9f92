// The many-body graph windows: margins and flat ranges, grid lines that
// follow the size, pictures by pixels (frame, dashed grid, labels' places,
// curves, legend squares, the dashed zero line), the multi-curve ranges and
// "Растянуть по вертикали", closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>

#include "common/qt/ManyBodyGrafic.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtPlatform.h"

namespace common::nbody {
namespace {

using platform::TColor;

constexpr TColor kGrey = 0x808080;

TColor At(const QImage& b, int x, int y) { return platform::FromQRgb(b.pixel(x, y)); }

// Pixels of `color` in [x1, x2) x [y1, y2).
int Count(const QImage& b, TColor color, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(0, y1); y < std::min(b.height(), y2); ++y)
        for (int x = std::max(0, x1); x < std::min(b.width(), x2); ++x) n += At(b, x, y) == color;
    return n;
}

TEST(ManyBodyGraphRulesTest, LabelWidthAndFlatRanges) {
    // A flat range reserves 7 characters; otherwise the decade rule.
    const struct {
        double lo, hi;
        int width, decimals;
    } widths[] = {{1, 1, 42, 5}, {0, 5, 5 * 6, 3}, {-100, 100, 6 * 6, 1}, {0, 2e4, 5 * 6, 0}};
    for (const auto& c : widths) {
        int d = 5;
        EXPECT_EQ(OneCurveLabelWidth(6, d, c.lo, c.hi), c.width) << c.lo << " " << c.hi;
        EXPECT_EQ(d, c.decimals) << c.lo << " " << c.hi;
    }
    // The margin step widens ranges below 1e-14 only; the multi-curve and
    // three-curve windows below 1e-8.
    const struct {
        double lo, hi, oneLo, oneHi, multiLo, multiHi;
    } flats[] = {{4, 4, 2, 6, 2, 6},
                 {1e-9, 1e-9, 0.5e-9, 1.5e-9, 0.5e-9, 1.5e-9},
                 {2, 2 + 1e-12, 2, 2 + 1e-12, 1, 3},
                 {0, 0, 0, 0, 0, 0},
                 {-2, 3, -2, 3, -2, 3}};
    for (const auto& c : flats) {
        TPointGraficForm one;
        one.MinValue = c.lo;
        one.MaxValue = c.hi;
        one.SetMargins(200, 100);
        EXPECT_NEAR(one.MinValue, c.oneLo, 1e-15) << c.lo;
        EXPECT_NEAR(one.MaxValue, c.oneHi, 1e-15) << c.hi;
        EXPECT_EQ(one.Xmax, 200 - one.LeftBond - 5);
        EXPECT_EQ(one.Ymax, 75);
        TMultiCurveData multi;
        multi.MinValue = c.lo;
        multi.MaxValue = c.hi;
        multi.SetMargins(200, 100);
        EXPECT_NEAR(multi.MinValue, c.multiLo, 1e-12) << c.lo;
        EXPECT_NEAR(multi.MaxValue, c.multiHi, 1e-12) << c.hi;
        EXPECT_EQ(multi.Ymax, 55);
    }
}

TEST(ManyBodyGraphTest, GridLinesFollowTheWindowSize) {
    const struct { int w, h, nx, ny; } cases[] = {{400, 300, 4, 4}, {250, 170, 2, 2}, {649, 121, 6, 2}, {40, 30, 0, 0}};
    for (const auto& c : cases) {
        TPointGraficForm w;
        w.resize(c.w, c.h);
        w.ResizePicture();
        EXPECT_EQ(w.NumberLinesAxisX, c.nx) << c.w;
        EXPECT_EQ(w.NumberLinesAxisY, c.ny) << c.h;
        EXPECT_EQ(w.Picture().size(), QSize(c.w, c.h));
    }
}

TEST(ManyBodyGraphTest, OneCurvePicture) {
    TPointGraficForm w;
    w.GraficColor = 0xDE7807;
    w.FonColor = 0xFFFADC;
    w.GraficLineTol = 1;
    w.resize(160, 120);
    w.ResizePicture();
    // The first point's flat range widens to 1 .. 3.
    w.AddGraficPointWithoutDrawing(0, 2);
    w.AddGraficPointWithoutDrawing(10, 3);
    w.ResizePicture();  // the grid follows the size, margins stay
    const QImage& b = w.Picture();
    ASSERT_EQ(w.NumberLinesAxisX, 2);
    ASSERT_EQ(w.NumberLinesAxisY, 2);
    const int L = w.LeftBond, U = w.UpBond, X = w.Xmax, Y = w.Ymax;
    EXPECT_EQ(L, platform::LabelCharWidth() * 5 + 5);  // "3.000"
    // The outer border and the frame in the graph's colour, the background.
    EXPECT_EQ(At(b, 0, 60), w.GraficColor);
    EXPECT_EQ(At(b, L, U + 30), w.GraficColor);
    EXPECT_EQ(At(b, 159 - 5, U + 30), w.GraficColor);
    EXPECT_EQ(At(b, L + 3, U + 3), w.FonColor);
    // Dashed grid at a round time (2 or 5, by the room), three on, three off.
    const int g2 = L + static_cast<int>(platform::Round(X / 5.0)), g5 = L + static_cast<int>(platform::Round(X / 2.0));
    const int gx = At(b, g2, U + 1) == kGrey ? g2 : g5;
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(At(b, gx, U + j), j % 6 >= 1 && j % 6 <= 3 ? kGrey : w.FonColor) << j;
    // The range 1 .. 3 gets a quarter of room at each bound a value pushed
    // (0.5 .. 3.5), so the curve runs from the middle of the left edge to a
    // sixth below the top at the right: its peak is not on the frame.
    EXPECT_DOUBLE_EQ(w.MinValue, 0.5);
    EXPECT_DOUBLE_EQ(w.MaxValue, 3.5);
    const int half = U + static_cast<int>(platform::Round(Y / 2.0));
    const int end = U + static_cast<int>(platform::Round(Y / 6.0));
    EXPECT_EQ(At(b, L, half), w.GraficColor);
    EXPECT_GT(Count(b, w.GraficColor, L + X - 2, end - 1, L + X, end + 2), 0);  // the end pixel stays undrawn
    EXPECT_EQ(Count(b, w.GraficColor, L + 1, U + 1, L + X - 1, end - 3), 0);
    EXPECT_EQ(At(b, L + X / 2, (half + end) / 2), w.GraficColor);
    EXPECT_EQ(At(b, L + X / 2, U + Y - 2), w.FonColor);
    // Labels: values in the left margin, times under the plot, none above.
    const int fon = Count(b, w.FonColor, 1, U + Y - 4, L - 1, U + Y + 12);
    EXPECT_LT(fon, (L - 2) * 16);
    EXPECT_LT(Count(b, w.FonColor, L - 10, U + Y + 2, L + 20, 119), 30 * (117 - U - Y));
    EXPECT_EQ(Count(b, w.FonColor, 1, 1, L - 1, U), (L - 2) * (U - 1));
}

// The force between two bodies closing in rose past the top of its graph,
// its peak drawn on the frame. A pushed bound gets room beyond the values,
// so the axis moves now and then, not at every point.
TEST(ManyBodyGraphTest, AGrowingCurveStaysBelowTheTopAndTheAxisMovesSeldom) {
    TPointGraficForm w;
    w.resize(200, 140);
    w.ResizePicture();
    int moves = 0;
    for (int i = 0; i < 300; ++i) {
        const Extended force = 1e-6 / ((3.0 - i / 110.0) * (3.0 - i / 110.0));
        const Extended before = w.MaxValue;
        w.AddGraficPointWithoutDrawing(i, force);
        if (i < 2) continue;
        moves += w.MaxValue != before;
        ASSERT_GT(w.MaxValue, force) << i;
        ASSERT_LT(w.MinValue, 1e-6 / 9) << i;
    }
    EXPECT_LE(moves, 30);
}

TEST(ManyBodyGraphTest, PointsWithoutDrawingLeaveThePicture) {
    TPointGraficForm w;
    w.resize(120, 90);
    w.ResizePicture();
    w.AddGraficPointWithoutDrawing(0, 0);
    w.AddGraficPointWithoutDrawing(1, 1);
    const QImage before = w.Picture().copy();
    w.AddGraficPointWithoutDrawing(2, 5);
    EXPECT_EQ(w.Picture(), before);
    EXPECT_EQ(w.NumberPoints(), 3);
    EXPECT_GT(w.MaxValue, 5);  // 5 with room above it
    w.AddGraficPoint(3, 2);
    w.FlushRedraw();
    EXPECT_NE(w.Picture(), before);
}

TEST(ManyBodyGraphTest, ThreeCurvesShareOneScale) {
    TPointEnergyOneGraficForm w;
    w.GraficLineTol = 1;
    w.resize(150, 110);
    w.ResizePicture();
    // Kinetic rises 1 -> 5, potential falls -1 -> -5, total stays 0.
    w.AddGraficPoint(0, 1, -1, 0);
    w.AddGraficPoint(1, 5, -5, 0);
    EXPECT_EQ(w.MinValue, -5);
    EXPECT_EQ(w.MaxValue, 5);
    EXPECT_EQ(w.LeftBond, platform::LabelCharWidth() * 6 + 10);  // "-5.000"
    const QImage& b = w.Picture();
    const int L = w.LeftBond, U = w.UpBond, X = w.Xmax, Y = w.Ymax;
    const int mid = U + static_cast<int>(platform::Round(Y / 2.0));
    // Near the ends (a line leaves its last pixel out).
    EXPECT_GT(Count(b, TPointEnergyOneGraficForm::kColors[0], L + X - 2, U, L + X, U + 3), 0);
    EXPECT_GT(Count(b, TPointEnergyOneGraficForm::kColors[1], L + X - 2, U + Y - 2, L + X, U + Y + 1), 0);
    EXPECT_EQ(Count(b, TPointEnergyOneGraficForm::kColors[0], L, U + Y / 2 + 3, L + X, U + Y), 0);
    EXPECT_EQ(At(b, L + X / 2, mid), TPointEnergyOneGraficForm::kColors[2]);
    w.DisposeGraficData();
    EXPECT_EQ(w.NumberPoints(), 0);
    EXPECT_EQ(w.ValuesY3.Size(), 0u);
    EXPECT_EQ(w.MaxValue, 5);  // the scale stays
}

TEST(MultiCurveGraphTest, RangesCurveNumbersAndClearing) {
    TMultiCurveData d;
    d.NumberGrafics = 3;
    d.AppendPoint(0, 1, 1);
    d.AppendPoint(1, -2, 2);
    d.AppendPoint(2, 7, 0);   // ignored
    d.AppendPoint(2, 7, 21);  // ignored
    EXPECT_EQ(d.NumberPoints(1) + d.NumberPoints(2), 2);
    EXPECT_EQ(d.MaxValue, 1);
    EXPECT_EQ(d.MinValue, -2);
    EXPECT_EQ(d.MaxValueX, 1);
    // Curves of one point each take no part in the fit.
    d.FitMinMaxY();
    EXPECT_EQ(d.MinValue, 999999999);
    EXPECT_EQ(d.MaxValue, -99999999);
    d.AppendPoint(2, 3, 1);
    d.AppendPoint(3, -5, 2);
    d.AppendPoint(4, 100, 3);  // curve 3 holds one point
    d.FitMinMaxY();
    EXPECT_EQ(d.MinValue, -5);
    EXPECT_EQ(d.MaxValue, 3);
    // A fixed time window follows the latest time; clearing starts it at 0.
    d.AllDiapasonX = false;
    d.FixTimeInterval = 2.5;
    d.AppendPoint(6, 0, 1);
    EXPECT_EQ(d.MinValueX, 3.5);
    d.DisposeGraficData();
    EXPECT_EQ(d.NumberPoints(1), 0);
    EXPECT_EQ(d.NumberPoints(3), 0);
    EXPECT_EQ(d.MinValueX, 0);
    EXPECT_EQ(d.MaxValueX, 2.5);
    EXPECT_EQ(d.MinValue, -5);
    // More than 20 curves in use: the first 20 are.
    d.NumberGrafics = 25;
    EXPECT_EQ(d.CurvesInUse(), 20);
    d.DisposeGraficData();
}

TEST(MultiCurveGraphTest, PictureLegendZeroLineAndFit) {
    TPointGraficForm2 w;
    w.NumberGrafics = 3;
    w.resize(300, 160);
    w.ResizePicture();
    // Curve 1 from 1 to 3, curve 2 from -1 to -1... to 1, curve 3 flat at 2.
    w.AddGraficPoint(0, 1, 1);
    w.AddGraficPoint(0, -1, 2);
    w.AddGraficPoint(0, 2, 3);
    w.AddGraficPoint(4, 3, 1);
    w.AddGraficPoint(4, 1, 2);
    w.AddGraficPoint(4, 2, 3);
    w.DrawPicture();
    const QImage& b = w.Picture();
    const int W = 300, H = 160, L = w.LeftBond, U = w.UpBond, X = w.Xmax, Y = w.Ymax;
    ASSERT_EQ(w.DownBond, 40);
    // Legend squares in curve colours at the bottom; the red dashes.
    EXPECT_EQ(At(b, 25, H - 15), w.GraficColors[1]);
    const int x2 = static_cast<int>(platform::Round((W - 200) / 3.0 + 20));
    const int x3 = static_cast<int>(platform::Round(2 * (W - 200) / 3.0 + 20));
    EXPECT_EQ(At(b, x2 + 5, H - 15), w.GraficColors[2]);
    EXPECT_EQ(At(b, x3 + 5, H - 15), w.GraficColors[3]);
    EXPECT_EQ(At(b, W - 200 + 1, H - 15), platform::clRed);
    EXPECT_EQ(At(b, W - 200 + 4, H - 15), platform::clWhite);
    // The dashed zero line at the row of value 0: range -1 .. 3.
    const int zero = static_cast<int>(platform::Round(3.0 * Y / 4.0)) + U;
    for (int j = 7; j <= 12; ++j)
        EXPECT_EQ(At(b, L + j, zero), j % 6 >= 1 && j % 6 <= 3 ? platform::clRed : platform::clWhite) << j;
    // Curves in their colours: ends of curve 1 and the flat curve 3.
    EXPECT_GT(Count(b, w.GraficColors[1], L + X - 2, U, L + X, U + 3), 0);
    EXPECT_EQ(At(b, L, static_cast<int>(platform::Round(Y / 2.0)) + U), w.GraficColors[1]);
    const int two = static_cast<int>(platform::Round(Y / 4.0)) + U;
    EXPECT_EQ(At(b, L + X / 2, two), w.GraficColors[3]);
    // Frame and grid in black and grey; the picture shown.
    EXPECT_EQ(At(b, L, U + 10), platform::clBlack);
    EXPECT_GT(Count(b, kGrey, L + 1, U + 1, L + X, U + Y), 20);
    // "Растянуть по вертикали" keeps the points' range.
    w.MinValue = -50;
    w.N1->trigger();
    EXPECT_EQ(w.MinValue, -1);
    EXPECT_EQ(w.MaxValue, 3);
}

TEST(MultiCurveGraphTest, FlatRangeGuardOfTheMultiCurveWindow) {
    const struct { double v, lo, hi; } cases[] = {{0, 0, 0.1}, {2, 1.5, 2.5}, {0.2, 0, 0.7}};
    for (const auto& c : cases) {
        TMultiCurveData d;
        d.NumberGrafics = 1;
        d.MinValue = d.MaxValue = c.v;
        QImage b(100, 100, QImage::Format_RGB32);
        d.Xmax = d.Ymax = 50;
        d.DrawPicture(b);
        EXPECT_NEAR(d.MinValue, c.lo, 1e-12) << c.v;
        EXPECT_NEAR(d.MaxValue, c.hi, 1e-12) << c.v;
    }
}

TEST(ManyBodyGraphTest, ClosingReportsTheSlot) {
    int closedOne = 0, closedTwo = 0;
    TPointGraficForm one;
    one.NumberForm = 7;
    one.OnCloseForm = [&](int n) { closedOne = n; };
    one.show();
    one.close();
    TPointGraficForm2 two;
    two.NumberForm = 3;
    two.OnCloseForm = [&](int n) { closedTwo = n; };
    two.show();
    two.close();
    EXPECT_EQ(closedOne, 7);
    EXPECT_EQ(closedTwo, 3);
    EXPECT_FALSE(one.isVisible());
}

}  // namespace
}  // namespace common::nbody
