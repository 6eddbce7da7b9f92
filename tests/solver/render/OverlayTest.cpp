// Measuring overlays over the paint box: the cross-hair, the dashed frame,
// the line walk, the polyline preview, measuring captions, frames, disks,
// column and row marks, scrolled views and the facade's guard.
#include <gtest/gtest.h>

#include <set>

#include "solver/render/GraphMahager.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

using testing::At;
using testing::CountColor;

constexpr platform::TColor kRed = platform::RGBToColor(255, 0, 0);
constexpr platform::TColor kYellow = platform::RGBToColor(255, 255, 166);

// A 10 x 8 section at 5 pixels per cell in an 80 x 60 white paint box.
struct OverlayBench {
    TGraphViewState view;
    TGraphSection g{view};
    explicit OverlayBench(int zoom = 5, int nx = 10, int ny = 8) {
        view.paintBoxWidth = 80;
        view.paintBoxHeight = 60;
        view.loaded = true;
        g.Coeffitiont = zoom;
        testing::MakeSection(g, nx, ny);
        g.Section = g.NewSection = 10;
        Clear();
    }
    void Clear() {
        g.PaintBox = QImage(80, 60, QImage::Format_RGB32);
        g.PaintBox.fill(Qt::white);
    }
    platform::TColor Px(int x, int y) const { return At(g.PaintBox, x, y); }
    // The colour in the middle of cell (i, j) as the paint box shows it.
    platform::TColor Cell(int i, int j) const {
        const int c = g.Coeffitiont;
        return Px((i - 1 - g.DrawX) * c + c / 2, (g.NumY - j - g.DrawY) * c + c / 2);
    }
    std::set<std::pair<int, int>> RedCells() const {
        std::set<std::pair<int, int>> cells;
        for (int i = 1; i <= g.NumX; ++i)
            for (int j = 1; j <= g.NumY; ++j)
                if (Cell(i, j) == kRed) cells.insert({i, j});
        return cells;
    }
};

TEST(Overlays, CrossHair) {
    OverlayBench b;
    const platform::TColor orange = platform::RGBToColor(255, 150, 100);
    b.g.DrawCoordinateLines(3, 2);
    // Rows along B(2) = 35 and T(2) = 30 over the section's width; columns
    // along L(3) = 10 and R(3) = 15 over its height, from y 40 upwards.
    for (const int y : {30, 35}) {
        EXPECT_EQ(b.Px(0, y), orange);
        EXPECT_EQ(b.Px(49, y), orange);
        EXPECT_EQ(b.Px(50, y), platform::clWhite);
    }
    for (const int x : {10, 15}) {
        EXPECT_EQ(b.Px(x, 40), orange);
        EXPECT_EQ(b.Px(x, 1), orange);
        EXPECT_EQ(b.Px(x, 0), platform::clWhite);
    }
    EXPECT_EQ(b.Px(11, 20), platform::clWhite);
    // With the grid, light red and doubled inside the cell from 4 pixels on.
    b.Clear();
    b.g.GridLines = true;
    b.g.DrawCoordinateLines(3, 2);
    const platform::TColor light = platform::RGBToColor(255, 100, 100);
    for (const int x : {10, 11, 14, 15}) EXPECT_EQ(b.Px(x, 20), light) << x;
    for (const int y : {30, 31, 34, 35}) EXPECT_EQ(b.Px(40, y), light) << y;
    EXPECT_EQ(b.Px(12, 20), platform::clWhite);
    // No cross-hair outside the section.
    b.Clear();
    b.g.DrawCoordinateLines(11, 2);
    b.g.DrawCoordinateLines(3, 0);
    EXPECT_EQ(CountColor(b.g.PaintBox, platform::clWhite), 80 * 60);
}

TEST(Overlays, DashedFrame) {
    // Every second cell of a side and its two ends: rows 1, 2, 4, 5 of the
    // columns, columns 2, 3, 5, 6 of the rows.
    OverlayBench b;
    b.g.DrawChoiseRectangle(2, 6, 1, 5);
    std::set<std::pair<int, int>> expected;
    for (const int j : {1, 2, 4, 5}) expected.insert({2, j}), expected.insert({6, j});
    for (const int i : {2, 3, 5, 6}) expected.insert({i, 1}), expected.insert({i, 5});
    EXPECT_EQ(b.RedCells(), expected);
    // At one pixel per cell, the pixel (i - DrawX, H - j - DrawY).
    OverlayBench one(1);
    one.g.DrawChoiseRectangle(2, 2, 3, 3);
    EXPECT_EQ(one.Px(2, 5), kRed);
    EXPECT_EQ(CountColor(one.g.PaintBox, kRed), 1);
}

TEST(Overlays, LineWalk) {
    // (3, 5) to (9, 8) along x: rows 5, 5, 6, 7, 7, 7, 8 (halves to even);
    // the same cells from the other end.
    const std::set<std::pair<int, int>> expected = {{3, 5}, {4, 5}, {5, 6}, {6, 7}, {7, 7}, {8, 7}, {9, 8}};
    for (const bool reversed : {false, true}) {
        OverlayBench b;
        if (reversed)
            b.g.DrawLine(9, 3, 8, 5);
        else
            b.g.DrawLine(3, 9, 5, 8);
        EXPECT_EQ(b.RedCells(), expected);
        EXPECT_EQ(b.g.LengthCoordDifSection, 7);
    }
    OverlayBench b;
    b.g.DrawLine(4, 4, 2, 2);
    EXPECT_EQ(b.RedCells(), (std::set<std::pair<int, int>>{{4, 2}}));
    EXPECT_EQ(b.g.LengthCoordDifSection, 0);
}

TEST(Overlays, PolylinePreviewMeasuresThePlane) {
    // A row of a 50 x 40 plane: the whole row.
    OverlayBench b(1, 50, 40);
    b.g.DrawSectionLine(10, 20, 20, 20, 0, 0, 0);
    EXPECT_EQ(b.g.LengthCoordDifSection, 50);
    EXPECT_EQ(b.g.MinCordValue, 1);
    EXPECT_EQ(b.g.MaxCordValue, 50);
    // A steep line on 10 x 40 ends where its x leaves the plane: rows 1 to
    // 20 of (5, 10) - (7, 14) extended.
    OverlayBench steep(1, 10, 40);
    steep.g.DrawSectionLine(5, 7, 10, 14, 0, 0, 0);
    EXPECT_EQ(steep.g.LengthCoordDifSection, 20);
    EXPECT_EQ(steep.g.MinCordValue, 1);
    EXPECT_EQ(steep.g.MaxCordValue, 20);
    // The same cell twice: no polyline.
    steep.g.DrawSectionLine(5, 5, 10, 10, 0, 0, 0);
    EXPECT_EQ(steep.g.LengthCoordDifSection, 0);
    EXPECT_EQ(steep.g.MinCordValue, 1000000);
    EXPECT_EQ(steep.g.MaxCordValue, 0);
    // Each cell is outlined twice, one inside the other.
    OverlayBench c(5);
    c.g.DrawSectionLine(2, 3, 4, 4, 0, 0, 0);
    EXPECT_EQ(c.g.LengthCoordDifSection, 10);
    EXPECT_EQ(c.Px(5, 20), kRed);  // L(2), T(4)
    EXPECT_EQ(c.Px(6, 21), kRed);  // one pixel inside
    EXPECT_EQ(c.Px(7, 22), platform::clWhite);
}

TEST(Overlays, MeasuringCaptions) {
    const std::string dot(1, platform::DecimalSeparator());
    OverlayBench b;
    // Inside one column across Z: the count 1 and the length 3 dy.
    EXPECT_EQ(b.g.SmallLineCaption(5, 5, 5, 7, 0.1, 0.2, 0.3), "X: 1   Y: 3   L=0" + dot + "600 м");
    b.g.Section = 9;
    EXPECT_EQ(b.g.SmallLineCaption(1, 2, 4, 3, 0.1, 0.2, 0.3), "X: 2   Z: 2   L=0" + dot + "632 м");
    b.g.Section = 8;
    EXPECT_EQ(b.g.SmallLineCaption(2, 4, 1, 1, 0.1, 0.2, 0.3), "Y: 3   Z: 1   L=0" + dot + "600 м");
    b.g.Section = 10;
    EXPECT_EQ(b.g.SmallRectangleCaption(5, 5, 2, 4, 0.1, 0.2, 0.3), "X: 1   Y: 3   S=0" + dot + "000 м2");
    EXPECT_EQ(b.g.SmallRectangleCaption(1, 2, 1, 3, 0.1, 0.2, 0.3), "X: 2   Y: 3   S=0" + dot + "120 м2");
}

TEST(Overlays, MeasuringLineAndRectangle) {
    OverlayBench b;
    b.g.DrawSmallLine(2, 5, 2, 6, 0.1, 0.1, 0.1);
    const platform::TColor darkGreen = platform::RGBToColor(0, 120, 0), grey = platform::RGBToColor(100, 100, 100);
    EXPECT_EQ(b.Px(5, 35), darkGreen);   // L(2), B(2)
    EXPECT_EQ(b.Px(24, 15), darkGreen);  // along B(6) of cell (5, 6)
    // The line between the centres (round(7.5), round(32.5)) = (8, 32) and (22, 12).
    EXPECT_EQ(b.Px(8, 32), grey);
    EXPECT_EQ(b.Px(7, 32), platform::clWhite);
    // The caption right of the end's centre, on light yellow.
    EXPECT_GT(CountColor(b.g.PaintBox, kYellow, 32, 0, 80, 12), 20);
    EXPECT_EQ(CountColor(b.g.PaintBox, kYellow, 0, 0, 30, 60), 0);
    // The rectangle of other tools: a green outline, no caption.
    b.Clear();
    // Dragged from the upper left (2, 3) to the lower right (4, 2).
    b.g.DrawSmallRectangle(2, 4, 3, 2, 0.1, 0.1, 0.1, false);
    EXPECT_EQ(b.Px(5, 25), platform::RGBToColor(15, 200, 10));  // L(2), T(3)
    EXPECT_EQ(b.Px(19, 25), platform::RGBToColor(15, 200, 10));
    EXPECT_EQ(b.Px(20, 34), platform::RGBToColor(15, 200, 10));  // R(4) down to B(2)
    EXPECT_EQ(CountColor(b.g.PaintBox, kYellow), 0);
    // Through the facade: red with its area, kept inside the paint box.
    b.Clear();
    TGraphModul m(b.view, &b.g);
    m.DrawSmallRectangle(2, 4, 3, 2, 0.1, 0.1, 0.1);
    EXPECT_EQ(b.Px(10, 35), kRed);  // along B(2), below the caption
    EXPECT_GT(CountColor(b.g.PaintBox, kYellow), 20);
    EXPECT_EQ(CountColor(b.g.PaintBox, kYellow, 0, 46, 80, 60), 0);
    // The facade's guard.
    b.Clear();
    b.view.typeTask = 2;
    m.DrawSmallRectangle(8, 10, 7, 8, 0.1, 0.1, 0.1);
    m.DrawLine(1, 5, 1, 5);
    m.DrawCoordinateLines(3, 3);
    EXPECT_EQ(CountColor(b.g.PaintBox, platform::clWhite), 80 * 60);
}

// A measuring caption next to the picture's right edge moves left until it
// shows whole, however long it is.
TEST(Overlays, AMeasuringCaptionNearTheRightEdgeShowsWhole) {
    TGraphViewState view;
    view.paintBoxWidth = 400;
    view.paintBoxHeight = 60;
    view.loaded = true;
    TGraphSection g{view};
    g.Coeffitiont = 5;
    testing::MakeSection(g, 80, 12);
    g.Section = g.NewSection = 10;
    for (int right = 50; right <= 80; right += 6) {
        SCOPED_TRACE(right);
        g.PaintBox = QImage(400, 60, QImage::Format_RGB32);
        g.PaintBox.fill(Qt::white);
        // Long spans: the area caption is wider than 120 pixels.
        g.DrawSmallRectangle(right - 40, right, 11, 2, 123.456789, 98.7654321, 1, true);
        EXPECT_GT(CountColor(g.PaintBox, kYellow), 20);
        EXPECT_EQ(CountColor(g.PaintBox, kYellow, 399, 0, 400, 60), 0);
    }
}

TEST(Overlays, FramesDisksAndMarks) {
    OverlayBench b;
    b.g.DrawRectangle(2, 5, 2, 4);
    std::set<std::pair<int, int>> frame;
    for (int i = 2; i <= 5; ++i) frame.insert({i, 2}), frame.insert({i, 4});
    frame.insert({2, 3});
    frame.insert({5, 3});
    EXPECT_EQ(b.RedCells(), frame);
    // A disk of radius 2: the cells nearer than 2; the ring leaves out the
    // centre, whose neighbours are all nearer.
    b.Clear();
    b.g.DrawCircle(5, 7, 4, 4, true);
    EXPECT_EQ(b.RedCells().size(), 9u);
    b.Clear();
    b.g.DrawCircle(5, 7, 4, 4, false);
    EXPECT_EQ(b.RedCells().size(), 8u);
    EXPECT_EQ(b.Cell(5, 4), platform::clWhite);
    // Only cells of the section: nothing below row 1.
    b.Clear();
    b.g.DrawCircle(1, 1, 1, 3, true);
    EXPECT_EQ(b.Px(2, 42), platform::clWhite);
    EXPECT_EQ(b.Cell(1, 1), kRed);
    // Column and row marks: double red lines.
    b.Clear();
    b.g.DrawVerticalLine(3, 2, 0, 0, 0);
    for (const int x : {10, 11, 14, 15}) EXPECT_EQ(b.Px(x, 20), kRed) << x;
    b.g.DrawHorisontalLine(3, 2, 0, 0, 0);
    for (const int y : {30, 31, 34, 35}) EXPECT_EQ(b.Px(40, y), kRed) << y;
    EXPECT_EQ(b.Px(12, 20), platform::clWhite);
    // A statistics point and its text at the cell's lower right corner.
    b.Clear();
    b.g.DrawPoint(2, 3);
    EXPECT_EQ(b.Cell(2, 3), kRed);
    b.g.DrawPointText(6, 6, "42");
    EXPECT_GT(CountColor(b.g.PaintBox, platform::clBlack, 30, 15, 50, 30), 3);
}

TEST(Overlays, ScrolledView) {
    OverlayBench b;
    b.g.DrawX = 2;
    b.g.DrawY = 1;
    b.g.DrawPoint(3, 7);
    EXPECT_EQ(b.Px(0, 0), kRed);
    EXPECT_EQ(b.Px(4, 4), kRed);
    EXPECT_EQ(b.Px(5, 5), platform::clWhite);
    b.g.DrawCoordinateLines(3, 7);
    EXPECT_EQ(b.Px(30, 5), platform::RGBToColor(255, 150, 100));  // B(7)
    EXPECT_EQ(b.Px(40, 5), platform::clWhite);                    // the section ends 2 columns early
}

}  // namespace
}  // namespace solver
