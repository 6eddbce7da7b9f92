// The tool previews of the geometry editors over the paint box: the texts of
// the cursor cross, the interval bands and arrows, whole cells at one pixel
// per cell, labels and their clamping.
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "tests/editor-geometry/render/GeometryPictureFixture.h"

namespace editor_geometry {
namespace {

using platform::TColor;
using testing::GeometryBench;
using testing::kRed;
using testing::kYellow;
using testing::RGBToColor;
using Bench = GeometryBench<>;

constexpr TColor kOrange = RGBToColor(255, 150, 100);
constexpr TColor kArrowOutline = RGBToColor(254, 168, 7);
constexpr TColor kArrowCentre = RGBToColor(255, 255, 0);

// Keeps a decimal comma for the people's numbers while a test runs.
struct DecimalComma {
    DecimalComma() { platform::SetDecimalSeparator(','); }
    ~DecimalComma() { platform::SetDecimalSeparator('.'); }
};

TEST(GeometryPreviews, TheCursorCrossTexts) {
    DecimalComma comma;
    const struct {
        int section;
        const char* across;
        const char* up;
    } cases[] = {{8, "Y: 2   L=1.000 м", "Z: 4   L=3.000 м"},
                 {9, "X: 2   L=0.500 м", "Z: 4   L=3.000 м"},
                 {10, "X: 2   L=0.500 м", "Y: 4   L=2.000 м"}};
    for (const auto& c : cases) {
        Bench b(10, 8, 6, 5, 120, 60);
        b.g.NewSection = c.section;
        b.Draw();
        const auto texts = b.g.CoordinateCaptions(3, 5, 0.25, 0.5, 0.75);
        EXPECT_EQ(texts[0], c.across);
        EXPECT_EQ(texts[1], c.up);
    }
}

TEST(GeometryPreviews, TheCursorCrossAndItsLabels) {
    // 10 x 8 cells at 5 pixels in a 200 x 60 box: the cross through (3, 5);
    // the texts at (L(3) / 2, 5 (8 - 5 - 1) - 2) and (L(3) + 5 + 2, (40 + g) / 2).
    Bench b(10, 8, 1, 5, 200, 60);
    b.Draw();
    b.g.DrawCoordinateLines(3, 5, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.Box(5, 8), kYellow);
    EXPECT_EQ(b.Box(17, 24), kYellow);
    EXPECT_EQ(b.Box(10, 35), kOrange);  // the column's left edge, L(3) = 10
    // Without texts only the cross; outside the section nothing.
    b.g.CoordinateLinesText = false;
    b.Draw();
    b.g.DrawCoordinateLines(3, 5, 0.01, 0.01, 0.01);
    EXPECT_TRUE(b.BoxPixels(kYellow).empty());
    EXPECT_FALSE(b.BoxPixels(kOrange).empty());
    b.g.CoordinateLinesText = true;
    b.Draw();
    b.g.DrawCoordinateLines(11, 5, 0.01, 0.01, 0.01);
    EXPECT_TRUE(b.BoxPixels(kYellow).empty());
    EXPECT_TRUE(b.BoxPixels(kOrange).empty());
    // Near the right edge the texts stay inside: f at most width - 120.
    Bench wide(30, 8, 1, 5, 150, 60);
    wide.Draw();
    wide.g.DrawCoordinateLines(25, 5, 0.01, 0.01, 0.01);
    EXPECT_EQ(wide.Box(15, 8), kYellow);
    EXPECT_EQ(wide.Box(37, 24), kYellow);
    // A section taller than the view: the text along the rows stays in it,
    // 15 pixels above the foot.
    Bench tall(10, 40, 1, 5, 200, 60);
    tall.Draw();
    tall.g.DrawCoordinateLines(3, 35, 0.01, 0.01, 0.01);
    EXPECT_EQ(tall.Box(17, 45), kYellow);
}

// 10 x 10 cells at 6 pixels in an 80 x 80 box.
struct Interval : Bench {
    Interval() : Bench(10, 10, 1, 6, 80, 80) { Draw(); }
    std::set<std::pair<int, int>> Row(int y, TColor c) const {
        std::set<std::pair<int, int>> s;
        for (int x = 0; x < 60; ++x)
            if (Box(x, y) == c) s.insert({x, y});
        return s;
    }
};

TEST(GeometryPreviews, IntervalBandsAndArrowFirstPhase) {
    // Rows: from row 2 to row 7 in column 4. B(2) = 54, T(2) = 48, B(7) =
    // 24, T(7) = 18; the arrow in x = 21 from 24 down to 48.
    Interval b;
    b.g.DrawSetIntervalLines1(3, 4, 2, 7, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.Row(54, kOrange).size(), 60u);
    EXPECT_EQ(b.Row(48, kOrange).size(), 60u);  // the shaft ends before it
    EXPECT_EQ(b.Row(18, kRed).size(), 60u);
    EXPECT_EQ(b.Box(21, 23), kRed);  // the pixel before the tip
    EXPECT_EQ(b.Box(21, 24), kArrowOutline);
    EXPECT_EQ(b.Box(21, 35), kArrowCentre);
    EXPECT_EQ(b.Box(20, 35), kArrowOutline);
    EXPECT_EQ(b.Box(22, 35), kArrowOutline);
    // Columns: from column 2 to column 8 in row 5; the head at L(8) = 42.
    Interval c;
    c.g.DrawSetIntervalLines1(2, 8, 5, 6, 0.01, 0.01, 0.01);
    EXPECT_EQ(c.Box(6, 2), kOrange);  // L(2)
    EXPECT_EQ(c.Box(48, 2), kRed);    // R(8)
    const int m = 27;                 // the centre of row 6
    EXPECT_EQ(c.Box(43, m), kRed);
    EXPECT_EQ(c.Box(30, m), kArrowCentre);
    EXPECT_EQ(c.Box(30, m + 1), kArrowOutline);
    // Equal differences draw nothing; a difference of 2 no arrow; a point
    // outside the section nothing.
    for (const auto& [x1, x2, y1, y2, bands] :
         {std::tuple{2, 5, 2, 5, false}, std::tuple{2, 4, 2, 2, true}, std::tuple{2, 11, 2, 2, false}}) {
        Interval d;
        const QImage before = d.g.PaintBox.copy();
        d.g.DrawSetIntervalLines1(x1, x2, y1, y2, 0.01, 0.01, 0.01);
        EXPECT_EQ(d.g.PaintBox == before, !bands);
        EXPECT_EQ(d.BoxPixels(kOrange).empty(), !bands);
        EXPECT_TRUE(d.BoxPixels(kArrowOutline).empty());
        EXPECT_TRUE(d.BoxPixels(kArrowCentre).empty());
    }
}

TEST(GeometryPreviews, IntervalSecondPhaseAndTheCross) {
    // Rows 2 and 7 as bounds, row 4 current, two heads.
    Interval b;
    b.g.GridLines = true;
    b.g.DrawSetIntervalLines2(3, 4, 2, 7, 0, 4, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.Row(54, kOrange).size(), 60u);
    EXPECT_EQ(b.Row(53, kOrange).size(), 60u);  // doubled with the grid
    EXPECT_EQ(b.Row(36, kRed).size(), 57u);      // T(4), under the shaft
    EXPECT_EQ(b.Box(21, 23), kRed);              // the upper head's pixel
    EXPECT_EQ(b.Box(21, 47), kRed);              // the lower head's pixel
    EXPECT_EQ(b.Box(24, 44), kRed);              // its red stroke, pointing down
    // The cross of the pointer cell.
    Interval c;
    c.g.DrawSetIntervalLines(4, 7);
    EXPECT_EQ(c.Row(18, kRed).size(), 60u);
    EXPECT_EQ(c.Box(18, 5), kRed);
    Interval outside;
    const QImage before = outside.g.PaintBox.copy();
    outside.g.DrawSetIntervalLines(0, 7);
    EXPECT_EQ(outside.g.PaintBox, before);
}

TEST(GeometryPreviews, WholeCellsAtOnePixelPerCell) {
    // Rows count upward from the bottom of an 8-row section: cell (i, j) is
    // the pixel (i - 1, 8 - j).
    Bench b(10, 8, 1, 1, 60, 20);
    b.Draw();
    b.ClearBox();
    b.g.SizeText = false;
    b.g.DrawLine(2, 5, 3, 3, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.BoxPixels(kRed), (std::set<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}}));
    EXPECT_EQ(b.g.LengthCoordDifSection, 4);
    b.ClearBox();
    b.g.DrawRectangle(2, 4, 2, 4, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.BoxPixels(kRed).size(), 8u);
    EXPECT_EQ(b.Box(2, 5), platform::clWhite);
    EXPECT_EQ(b.Box(1, 4), kRed);
    b.ClearBox();
    b.g.DrawChoiseRectangle(1, 3, 1, 1, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.BoxPixels(kRed), (std::set<std::pair<int, int>>{{0, 7}, {1, 7}, {2, 7}}));
}

TEST(GeometryPreviews, LabelsTheirTextsAndPlaces) {
    Bench b(40, 30, 1, 4, 200, 150);
    b.Draw();
    EXPECT_EQ(b.g.RectangleCaption(3, 3, 2, 9, 0.5, 0.25, 1), "Lx: 0.500 м   Ly: 2.000 м   S=0.000 м2");
    b.g.NewSection = 8;
    b.Draw();
    EXPECT_EQ(b.g.LineCaption(1, 4, 1, 1, 0.5, 0.25, 1), "Y: 4   Z: 1   L=1.000 м");
    b.g.NewSection = 10;
    b.Draw();
    // Near the right edge the label starts 120 pixels before it; at the top
    // it moves down to 0.
    b.ClearBox();
    b.g.DrawRectangle(30, 40, 20, 30, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.Box(80, 0), kYellow);
    EXPECT_NE(b.Box(79, 0), kYellow);
    // Without SizeText no label.
    b.g.SizeText = false;
    b.ClearBox();
    b.g.DrawRectangle(30, 40, 20, 30, 0.01, 0.01, 0.01);
    EXPECT_TRUE(b.BoxPixels(kYellow).empty());
}

TEST(GeometryPreviews, CircleRadiusAndSectionLineEdges) {
    // A full circle whose radius cell lies straight above the centre: the
    // radius line ends one row short, in the centre column.
    Bench b(12, 12, 1, 5, 80, 80);
    b.Draw();
    b.ClearBox();
    b.g.DrawCircle(6, 6, 6, 9, true, 0.01, 0.01, 0.01);
    const TColor green = RGBToColor(0, 120, 0);
    EXPECT_EQ(b.Box(27, 60 - 35), green);  // the bottom edge of cell (6, 8)
    EXPECT_NE(b.Box(27, 15), green);       // not of cell (6, 9)
    // Cells left of column 1 are not drawn.
    b.ClearBox();
    b.g.SizeText = false;
    b.g.DrawCircle(1, 4, 6, 6, true, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.Box(0, 60 - 28), kRed);
    // A single-cell drag of the line section tool: one outlined cell, no line.
    b.ClearBox();
    b.g.DrawSectionLine(4, 4, 4, 4, 0.01, 0.01, 0.01);
    EXPECT_EQ(b.g.LengthCoordDifSection, 0);
    EXPECT_EQ(b.BoxPixels(kRed).size(), 20u + 12u);
}

}  // namespace
}  // namespace editor_geometry
