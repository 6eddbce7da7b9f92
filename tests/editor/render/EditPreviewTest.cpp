// The tool previews over the paint box: their labels (texts, numbers with a
// point, placement and clamping), cells or dots by the zoom, the dashed
// frame, bands, the line walk, circles and their radius, the cross-hair and
// the column and row marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Numbers.h"
#include "tests/editor/render/EditFixture.h"

namespace editor {
namespace {

using platform::RGBToColor;
using platform::TColor;
using testing::EditBench;
using testing::kRed;
using testing::kYellow;

constexpr TColor kDarkGreen = RGBToColor(0, 120, 0);

// A 20 x 10 section across Z at zoom 10 in a 400 x 300 white paint box.
struct PreviewBench : EditBench {
    explicit PreviewBench(int step = 10, int w = 400, int h = 300, int nx = 20, int ny = 10)
        : EditBench(nx, ny, 1, step, w, h) {
        Draw();
        ClearBox();
    }
    // The colour in the middle of cell (i, j) on the paint box.
    TColor Cell(int i, int j) const {
        const solver::TCellFrame f = g.PreviewFrame();
        return Box((f.L(i) + f.R(i)) / 2, (f.T(j) + f.B(j)) / 2);
    }
    std::set<std::pair<int, int>> RedCells() const {
        std::set<std::pair<int, int>> s;
        for (int i = 1; i <= g.NumX; ++i)
            for (int j = 1; j <= g.NumY; ++j)
                if (Cell(i, j) == kRed) s.insert({i, j});
        return s;
    }
    // The top left corner of the label box.
    std::pair<int, int> LabelCorner() const {
        const auto yellow = BoxPixels(kYellow);
        if (yellow.empty()) return {-1, -1};
        int x = 1 << 30, y = 1 << 30;
        for (const auto& p : yellow) x = std::min(x, p.first), y = std::min(y, p.second);
        return {x, y};
    }
};

TEST(EditLabels, Texts) {
    EditBench b(20, 20, 20);
    TGraphSection& g = b.g;
    const struct {
        int section;
        int x1, x2, y1, y2;
        const char* rectangle;
        const char* line;
        const char* countArea;
    } cases[] = {
        // 5 x 2 cells of 0.05 m.
        {8, 3, 7, 4, 5, "Ly: 0.250 м   Lz: 0.100 м   S=0.025 м2", "Y: 5   Z: 2   L=0.269 м", "Y: 5   Z: 2   S=0.025 м2"},
        // One cell: its length on each axis, an area and a length of 0.
        {10, 4, 4, 6, 6, "Lx: 0.050 м   Ly: 0.050 м   S=0.000 м2", "X: 1   Y: 1   L=0.000 м", "X: 1   Y: 1   S=0.000 м2"},
        // One wide, ten high: the full height and no area.
        {9, 7, 7, 10, 1, "Lx: 0.050 м   Lz: 0.500 м   S=0.000 м2", "X: 1   Z: 10   L=0.500 м", "X: 1   Z: 10   S=0.000 м2"},
    };
    for (const char separator : {'.', ','}) {
        platform::SetDecimalSeparator(separator);
        for (const auto& c : cases) {
            g.Section = c.section;
            EXPECT_EQ(g.RectangleCaption(c.x1, c.x2, c.y1, c.y2, 0.05, 0.05, 0.05), c.rectangle);
            EXPECT_EQ(g.LineCaption(c.x1, c.x2, c.y1, c.y2, 0.05, 0.05, 0.05), c.line);
            EXPECT_EQ(g.CountAreaCaption(c.x1, c.x2, c.y1, c.y2, 0.05, 0.05, 0.05), c.countArea);
        }
    }
    platform::SetDecimalSeparator('.');
    // The axes' own steps: across Z dx then dy; across X dy then dz.
    g.Section = 10;
    EXPECT_EQ(g.RectangleCaption(1, 2, 1, 3, 0.5, 2, 7), "Lx: 1.000 м   Ly: 6.000 м   S=6.000 м2");
    g.Section = 8;
    EXPECT_EQ(g.RectangleCaption(1, 2, 1, 3, 0.5, 2, 7), "Ly: 4.000 м   Lz: 21.000 м   S=84.000 м2");
    EXPECT_EQ(g.RadiusCaption(1, 4, 2, 2, 0.5, 0.25, 7), "R=1.000 м");
}

TEST(EditLabels, PlacedBesideThePointerAndKeptInTheBox) {
    // Zoom 10, section height 10: the centre of cell (i, j) is
    // (10 i - 5, 105 - 10 j).
    const struct {
        int x1, x2, y1, y2;
        int w, h;
        int left, top;  // -1: from the text's length
    } cases[] = {
        {2, 5, 2, 4, 400, 300, 55, 50},    // right of the pointer, above it
        {2, 19, 2, 4, 300, 300, -2, 50},   // pushed back from the right edge
        {2, 5, 9, 10, 400, 300, 55, 0},    // held at the top
        {2, 5, 4, 1, 400, 40, 55, 25},     // held above the bottom
        {10, 3, 5, 2, 400, 300, -1, 90},   // left of the pointer, below it
    };
    for (const auto& c : cases) {
        PreviewBench b(10, c.w, c.h);
        b.g.DrawRectangle(c.x1, c.x2, c.y1, c.y2, 0.01, 0.01, 0.01);
        const std::string text = b.g.RectangleCaption(c.x1, c.x2, c.y1, c.y2, 0.01, 0.01, 0.01);
        if (c.left == -2) {
            // At least 120 pixels before the edge, as far as the label needs
            // to end inside the box.
            int right = -1;
            for (const auto& p : b.BoxPixels(kYellow)) right = std::max(right, p.first);
            EXPECT_LE(b.LabelCorner().first, c.w - 120);
            EXPECT_EQ(b.LabelCorner().second, c.top);
            EXPECT_LT(right, c.w - 1);
            EXPECT_GT(right, c.w - 10);
            continue;
        }
        const int left = c.left >= 0 ? c.left : 25 - 5 * solver::CharCount(text) - 5;
        EXPECT_EQ(b.LabelCorner(), std::make_pair(std::max(left, 0), c.top)) << c.x2 << " " << c.y2;
    }
    // No label without SizeText.
    PreviewBench b;
    b.g.SizeText = false;
    b.g.DrawChoiseRectangle(2, 5, 2, 4, 0.01, 0.01, 0.01);
    EXPECT_TRUE(b.BoxPixels(kYellow).empty());
    EXPECT_FALSE(b.RedCells().empty());
}

TEST(EditPreviews, DashedFrameBandsAndFullRectangle) {
    PreviewBench b;
    b.g.SizeText = false;
    // Each side: every second cell from its lower end and both ends.
    b.g.DrawChoiseRectangle(1, 6, 1, 5, 0, 0, 0);
    const std::set<std::pair<int, int>> frame = {{1, 1}, {1, 2}, {1, 4}, {1, 5}, {6, 1}, {6, 2}, {6, 4}, {6, 5},
                                                 {2, 5}, {4, 5}, {2, 1}, {4, 1}};
    EXPECT_EQ(b.RedCells(), frame);
    // Bands one cell wide.
    b.ClearBox();
    b.g.DrawRectangle(2, 5, 2, 4, 0, 0, 0);
    std::set<std::pair<int, int>> band;
    for (int i = 2; i <= 5; ++i)
        for (int j = 2; j <= 4; ++j)
            if (i == 2 || i == 5 || j == 2 || j == 4) band.insert({i, j});
    EXPECT_EQ(b.RedCells(), band);
    b.ClearBox();
    b.g.DrawFullRectangle(5, 2, 4, 2);
    EXPECT_EQ(b.RedCells().size(), 12u);
}

TEST(EditPreviews, ZoomedOutCellsAreDots) {
    // One pixel per cell: the walked cells are the pixels (R(i), T(j)) =
    // (i, 10 - j); the rectangle is a one-pixel outline through them.
    PreviewBench b(1, 60, 40);
    b.g.SizeText = false;
    b.g.DrawLine(1, 5, 1, 3, 0, 0, 0);
    EXPECT_EQ(b.BoxPixels(kRed), (std::set<std::pair<int, int>>{{1, 9}, {2, 9}, {3, 8}, {4, 7}, {5, 7}}));
    b.ClearBox();
    b.g.DrawRectangle(2, 6, 2, 5, 0, 0, 0);
    std::set<std::pair<int, int>> outline;
    for (int x = 2; x <= 6; ++x)
        for (int y = 5; y <= 8; ++y)
            if (x == 2 || x == 6 || y == 5 || y == 8) outline.insert({x, y});
    EXPECT_EQ(b.BoxPixels(kRed), outline);
    // At 1/2 the dots fall on the rounded right and top edges, ties to even:
    // cells 3 to 5 of row 2 give (2, 4), cell 6 gives (3, 4).
    PreviewBench h(0, 60, 40);
    h.g.SizeText = false;
    h.g.DrawLine(3, 6, 2, 2, 0, 0, 0);
    EXPECT_EQ(h.BoxPixels(kRed), (std::set<std::pair<int, int>>{{2, 4}, {3, 4}}));
}

TEST(EditPreviews, LineWalkAndItsLength) {
    PreviewBench b;
    b.g.SizeText = false;
    // Slope 1/2: 0.5 rounds to 0, 1.5 to 2 (ties to even).
    b.g.DrawLine(1, 5, 1, 3, 0, 0, 0);
    EXPECT_EQ(b.RedCells(), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}));
    EXPECT_EQ(b.g.LengthCoordDifSection, 5);
    // The same cells from the other end; a diagonal walks along x.
    b.ClearBox();
    b.g.DrawLine(5, 1, 3, 1, 0, 0, 0);
    EXPECT_EQ(b.RedCells(), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}));
    b.g.DrawLine(2, 4, 2, 4, 0, 0, 0);
    EXPECT_EQ(b.g.LengthCoordDifSection, 3);
    b.g.DrawLine(4, 4, 6, 6, 0, 0, 0);
    EXPECT_EQ(b.g.LengthCoordDifSection, 0);
    // The label is written with a black pen on light yellow.
    b.ClearBox();
    b.g.SizeText = true;
    b.g.DrawLine(1, 5, 1, 3, 0.1, 0.1, 0.1);
    EXPECT_FALSE(b.BoxPixels(kYellow).empty());
}

TEST(EditPreviews, CircleCellsAndRadius) {
    // The pointer on the centre: no circle cell, a radius of 0 from the
    // centre cell to itself.
    PreviewBench b;
    b.g.DrawCircle(6, 6, 5, 5, false, 0.1, 0.1, 0.1);
    EXPECT_TRUE(b.RedCells().empty());
    const solver::TCellFrame f = b.g.PreviewFrame();
    EXPECT_EQ(b.Box(f.L(6), f.B(5)), kDarkGreen);
    EXPECT_FALSE(b.BoxPixels(kYellow).empty());
    // A radius of 5 to the right ends in the last inside cell, (x1 + 4, y1).
    b.ClearBox();
    b.g.DrawCircle(6, 11, 5, 5, false, 0.1, 0.1, 0.1);
    EXPECT_EQ(b.Box(f.L(10), f.B(5)), kDarkGreen);
    EXPECT_EQ(b.Box(f.R(10), f.T(5)), kDarkGreen);
    EXPECT_NE(b.Box(f.R(11), f.T(5)), kDarkGreen);
    EXPECT_EQ(b.g.RadiusCaption(6, 10, 5, 5, 0.1, 0.1, 0.1), "R=0.500 м");
    // The ring: inside cells with a neighbour outside.
    const auto ring = b.RedCells();
    EXPECT_TRUE(ring.count({10, 5}));
    EXPECT_TRUE(ring.count({2, 5}));
    EXPECT_TRUE(ring.count({6, 9}));
    EXPECT_FALSE(ring.count({6, 5}));
    EXPECT_FALSE(ring.count({11, 5}));
    // Near the top right corner: the last column and row are painted, as
    // the circle tool paints them, nothing beyond.
    PreviewBench c(5, 100, 100, 10, 10);
    c.g.SizeText = false;
    c.g.DrawCircle(9, 9, 9, 12, false, 0, 0, 0);
    const auto corner = c.RedCells();
    EXPECT_TRUE(corner.count({10, 7}));
    EXPECT_TRUE(corner.count({7, 10}));
    for (int x = 50; x < 100; ++x)
        for (int y = 0; y < 100; ++y) ASSERT_NE(c.Box(x, y), kRed) << x << " " << y;
    // A full disc covers the inside cells.
    c.ClearBox();
    c.g.DrawCircle(5, 5, 5, 7, true, 0, 0, 0);
    EXPECT_EQ(c.RedCells().size(), 9u);
}

TEST(EditPreviews, CrossHairMarksAndBoundaryLines) {
    PreviewBench b;
    const solver::TCellFrame f = b.g.PreviewFrame();
    // Without grid lines, orange and single; with them light red and twinned.
    b.g.DrawCoordinateLines(3, 2, 0, 0, 0);
    EXPECT_EQ(b.Box(150, f.B(2)), RGBToColor(255, 150, 100));
    EXPECT_EQ(b.Box(f.L(3) + 1, 50), platform::clWhite);
    b.ClearBox();
    b.g.GridLines = true;
    b.g.DrawCoordinateLines(3, 2, 0, 0, 0);
    EXPECT_EQ(b.Box(150, f.B(2)), RGBToColor(255, 100, 100));
    EXPECT_EQ(b.Box(f.L(3) + 1, 50), RGBToColor(255, 100, 100));
    // Nothing for a cell outside the section.
    b.ClearBox();
    b.g.DrawCoordinateLines(21, 2, 0, 0, 0);
    b.g.DrawVerticalLine(0, 3, 0, 0, 0);
    b.g.DrawBoundaryVerticalLine(4, 11, 0, 0, 0);
    EXPECT_TRUE(b.BoxPixels(platform::clWhite).size() == 400u * 300u);
    // The boundary column is clamped into the section and filled.
    b.g.DrawBoundaryVerticalLine(30, 4, 0, 0, 0);
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(b.Cell(20, j), kRed);
    EXPECT_EQ(b.Cell(19, 4), platform::clWhite);
    b.ClearBox();
    b.g.DrawBoundaryHorisontalLine(3, -2, 0, 0, 0);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(b.Cell(i, 1), kRed);
    // Column marks: double red lines at both edges.
    b.ClearBox();
    b.g.DrawVerticalLine(4, 3, 0, 0, 0);
    for (const int x : {f.L(4), f.L(4) + 1, f.R(4) - 1, f.R(4)}) EXPECT_EQ(b.Box(x, 50), kRed) << x;
    EXPECT_EQ(b.Box(f.L(4) + 4, 50), platform::clWhite);
}

TEST(EditPreviews, RulerAndMeasuringFrame) {
    PreviewBench b;
    const solver::TCellFrame f = b.g.PreviewFrame();
    b.g.DrawSmallLine(2, 8, 3, 3, 0.1, 0.1, 0.1);
    EXPECT_EQ(b.Box(f.L(2), f.B(3)), kDarkGreen);
    EXPECT_EQ(b.Box(f.CentreX(5), f.CentreY(3)), RGBToColor(100, 100, 100));
    EXPECT_FALSE(b.BoxPixels(kYellow).empty());
    b.ClearBox();
    // The zoom frame: green, no label.
    b.g.DrawSmallRectangle(2, 8, 6, 3, 0.1, 0.1, 0.1, false);
    EXPECT_EQ(b.Box(f.L(2), f.T(6)), RGBToColor(15, 200, 10));
    EXPECT_TRUE(b.BoxPixels(kYellow).empty());
    b.g.DrawSmallRectangle(2, 8, 6, 3, 0.1, 0.1, 0.1, true);
    EXPECT_EQ(b.Box(f.L(2), f.T(6)), kRed);
    EXPECT_FALSE(b.BoxPixels(kYellow).empty());
}

}  // namespace
}  // namespace editor
