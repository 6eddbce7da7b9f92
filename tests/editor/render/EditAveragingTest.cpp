// Averaging blocks and the concentration picture, the blocks' borders, the
// block size, isolines of one quad and of a section, and the overlays.
#include <gtest/gtest.h>

#include "tests/editor/render/EditFixture.h"

namespace editor {
namespace {

using platform::RGBToColor;
using platform::TColor;
using testing::EditBench;

TEST(EditAveraging, BlocksCoverTheSectionFromItsFirstCell) {
    // 10 x 7 cells, blocks of 4: columns 1-4, 5-8, 9-10 and rows 1-4, 5-7,
    // numbered with the rows fastest.
    EditBench b(10, 7, 1, 2);
    for (int y = 5; y <= 7; ++y) b.Type(9, y, 1, 1);
    b.g.SizeAv = 4;
    b.Draw();
    TGraphSection& g = b.g;
    ASSERT_EQ(g.NumberAvVolumes, 6);
    EXPECT_EQ(g.NVX, 3);
    EXPECT_EQ(g.NVY, 2);
    const TAverageVolume& second = g.AverageVolumes[2];
    EXPECT_EQ(second.x1, 1);
    EXPECT_EQ(second.x2, 4);
    EXPECT_EQ(second.y1, 5);
    EXPECT_EQ(second.y2, 7);
    const TAverageVolume& last = g.AverageVolumes[6];
    EXPECT_EQ(last.x1, 9);
    EXPECT_EQ(last.x2, 10);
    EXPECT_EQ(last.y2, 7);
    EXPECT_DOUBLE_EQ(static_cast<double>(last.Value), 0.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.VneshAverageVolumes(3, 2)), 0.5);
    EXPECT_EQ(g.NumAvVolume(10, 7), 6);
    EXPECT_EQ(g.NumAvVolume(4, 5), 2);
    // A block larger than the section: one block over all of it.
    EXPECT_TRUE(g.SetSizeAv(50));
    EXPECT_EQ(g.NumberAvVolumes, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.AverageVolumes[1].Value), 3.0 / 70);
    // A size below 1 is refused and changes nothing.
    EXPECT_FALSE(g.SetSizeAv(0));
    EXPECT_FALSE(g.SetSizeAv(-3));
    EXPECT_EQ(g.SizeAv, 50);
    EXPECT_EQ(g.NumberAvVolumes, 1);
}

TEST(EditAveraging, EverySectionKindHasItsOwnBlocks) {
    // The blocks are made for each section extracted, so every block number
    // of the map names a block of that section.
    EditBench b(12, 5, 9, 2);
    b.g.SizeAv = 4;
    b.Draw();
    EXPECT_EQ(b.g.NumberAvVolumes, 3 * 2);
    for (const int section : {8, 9, 10}) {
        b.g.NewSection = section;
        b.Draw();
        for (int i = 1; i <= b.g.NumX; ++i)
            for (int j = 1; j <= b.g.NumY; ++j) {
                const int k = b.g.NumAvVolume(i, j);
                ASSERT_GE(k, 1);
                ASSERT_LE(k, b.g.NumberAvVolumes);
                const TAverageVolume& v = b.g.AverageVolumes[static_cast<std::size_t>(k)];
                ASSERT_TRUE(i >= v.x1 && i <= v.x2 && j >= v.y1 && j <= v.y2);
            }
    }
    // Across X: 5 x 9 cells in 2 x 3 blocks.
    b.g.NewSection = 8;
    b.Draw();
    EXPECT_EQ(b.g.NVX, 2);
    EXPECT_EQ(b.g.NVY, 3);
}

TEST(EditAveraging, ConcentrationColours) {
    // Palette 63 at the share of particle cells of each block: 3 of 12 is
    // 0.25, none 0, all 1.
    EditBench b(12, 4, 1, 1);
    b.g.SizeAv = 4;
    b.g.DrawType = 2;
    for (int y = 1; y <= 3; ++y) b.Type(1, y, 1, 1);
    for (int x = 9; x <= 12; ++x)
        for (int y = 1; y <= 4; ++y) b.Type(x, y, 1, 1);
    // Walls count as cells that hold no particle.
    b.Type(5, 1, 1, 8);
    b.Draw();
    // Blocks of 4 x 4 here; the first holds 3 of 16.
    EXPECT_DOUBLE_EQ(static_cast<double>(b.g.AverageVolumes[1].Value), 3.0 / 16);
    EXPECT_EQ(b.Pic(5, 3), RGBToColor(0, 0, 125));
    EXPECT_EQ(b.Pic(12, 0), RGBToColor(250, 0, 0));
    // A block of 12 cells with 3 particles: (0, 125, 250).
    EditBench q(4, 3, 1, 1);
    q.g.SizeAv = 4;
    q.g.DrawType = 2;
    for (int x = 1; x <= 3; ++x) q.Type(x, 2, 1, 1);
    q.Draw();
    EXPECT_DOUBLE_EQ(static_cast<double>(q.g.AverageVolumes[1].Value), 0.25);
    EXPECT_EQ(q.Pic(4, 0), RGBToColor(0, 125, 250));
    EXPECT_EQ(q.Pic(1, 2), RGBToColor(0, 125, 250));
    // Shrunk, each pixel is the mean of its cells' block colours.
    EditBench s(8, 2, 1, 0);
    s.g.SizeAv = 4;
    s.g.DrawType = 2;
    for (int x = 5; x <= 8; ++x)
        for (int y = 1; y <= 2; ++y) s.Type(x, y, 1, 1);
    s.Draw();
    EXPECT_EQ(s.Pic(1, 0), RGBToColor(0, 0, 125));
    EXPECT_EQ(s.Pic(4, 0), RGBToColor(250, 0, 0));
}

TEST(EditAveraging, BlockBordersLieOnTheBlocks) {
    // Blocks of 4 over 10 x 7 cells at 3 pixels: vertical borders at the
    // right edges of columns 4, 8, 10 and horizontal ones at the top edges
    // of rows 4 and 7 counted from the bottom (y 9 and 0).
    for (const int drawType : {5, 2}) {
        EditBench b(10, 7, 1, 3);
        b.g.SizeAv = 4;
        b.g.GridLines = true;
        b.g.DrawType = drawType;
        b.Draw();
        for (const int x : {12, 24, 30}) EXPECT_EQ(b.Pic(x, 13), platform::clWhite) << x;
        for (const int y : {9, 0}) EXPECT_EQ(b.Pic(5, y), platform::clWhite) << y;
        for (const int y : {12, 21}) EXPECT_NE(b.Pic(5, y), platform::clWhite) << y;
        EXPECT_NE(b.Pic(11, 13), platform::clWhite);
    }
    // No borders when shrunk.
    EditBench s(10, 7, 1, 0);
    s.g.SizeAv = 4;
    s.g.GridLines = true;
    s.Draw();
    EXPECT_TRUE(s.BoxPixels(platform::clWhite).empty());
}

// A quad of one cell at zoom 10 in a 2 x 2 section: its isolines.
struct QuadBench : EditBench {
    QuadBench() : EditBench(2, 2, 1, 10, 40, 40) {
        g.DrawType = 2;
        g.TypeOtrisovki = 13;
        Draw();
        g.b1.fill(Qt::white);
    }
    std::set<std::pair<int, int>> Black(const std::array<Extended, 4>& q, Extended step) {
        g.b1.fill(Qt::white);
        g.DrawCellIsolines(g.CellRectangle(1, 1), q, step);
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (Pic(x, y) != platform::clWhite) s.insert({x, y});
        return s;
    }
};

TEST(EditIsolines, OneQuad) {
    QuadBench b;
    // The corners of (1, 1): x 0..10, y 0..10 of the picture; q0 (the cell
    // itself) at the lower left, q1 lower right, q2 upper right, q3 upper left.
    const std::array<Extended, 4> corners = b.g.CellRectangle(1, 1);
    EXPECT_EQ(corners[0], 0);
    EXPECT_EQ(corners[1], 10);
    EXPECT_EQ(corners[2], 0);
    EXPECT_EQ(corners[3], 10);
    EXPECT_TRUE(b.Black({1, 1, 1, 1}, 0.5).empty());
    // Levels 0.5 and 1 (the larger corner itself) from the bottom edge to
    // the top edge, at x 5 and x 10; 1.5 lies above the quad.
    const auto vertical = b.Black({0, 1, 1, 0}, 0.5);
    EXPECT_TRUE(vertical.count({5, 10}));
    EXPECT_TRUE(vertical.count({5, 3}));
    EXPECT_TRUE(vertical.count({10, 3}));
    for (const auto& [x, y] : vertical) EXPECT_TRUE(x == 5 || x == 10) << x;
    // A saddle: four crossings, only the segment from the edge q2-q3 to the
    // edge q3-q0 (from (5, 0) to (0, 5)).
    const auto saddle = b.Black({1, 0, 1, 0}, 0.5);
    EXPECT_TRUE(saddle.count({5, 0}));
    EXPECT_TRUE(saddle.count({1, 4}));
    EXPECT_FALSE(saddle.count({10, 5}));
    EXPECT_FALSE(saddle.count({6, 9}));
    // A step of zero or below draws nothing.
    EXPECT_TRUE(b.Black({0, 1, 1, 0}, 0).empty());
    EXPECT_TRUE(b.Black({0, 1, 1, 0}, -1).empty());
}

TEST(EditIsolines, LevelsStartAboveTheSmallestCornerCutTowardsZero) {
    // Corners -2.5 .. 0.4 with step 1: the levels tried are -1, 0, 1, 2, so
    // -2 (which crosses the quad) is not drawn; -1 and 0 are.
    QuadBench b;
    const auto lines = b.Black({-2.5, 0.4, 0.4, -2.5}, 1);
    // From -2.5 at x 0 to 0.4 at x 10: level -1 at x 5.17 (5), level 0 at
    // 8.62 (9), level -2 would be at 1.72 (2); each a vertical line.
    EXPECT_TRUE(lines.count({5, 5}));
    EXPECT_TRUE(lines.count({9, 5}));
    EXPECT_FALSE(lines.count({2, 5}));
}

TEST(EditIsolines, TheIsolinePicture) {
    // 4 x 3 cells at zoom 5: walls, particles and inlets are black except in
    // the last column and row, which start no quad; quads need four corners
    // of type 0 or 4.
    EditBench b(4, 3, 1, 5, 40, 40);
    b.g.DrawType = 2;
    b.g.TypeOtrisovki = 13;
    b.g.Scale_Step = 1;
    b.Type(1, 1, 1, 1);
    b.Type(4, 1, 1, 1);
    b.Type(2, 3, 1, 4);
    b.Draw();
    EXPECT_EQ(b.Pic(2, 12), platform::clBlack);    // cell (1, 1)
    EXPECT_EQ(b.Pic(17, 12), platform::clWhite);   // cell (4, 1): last column
    EXPECT_EQ(b.Pic(7, 2), platform::clWhite);     // cell (2, 3): last row
    EXPECT_EQ(b.Pic(22, 2), RGBToColor(100, 100, 100));  // beyond the section
    // A field that rises along x gives lines where no corner is a wall.
    TRegionCell& r = b.region;
    r.SimpleConditions.assign(5, TFullCondition{});
    for (int k = 1; k <= 4; ++k) r.SimpleConditions[static_cast<std::size_t>(k)].E = k + 0.5;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y) r.Pole.NumberCondition(x, y, 1) = x;
    b.Draw();
    // Quad (2, 1): values 2.5 and 3.5 at x 5 and 10, level 3 at x 7.5 (8).
    bool line = false;
    for (int y = 0; y <= 10; ++y) line = line || b.Pic(8, y) == platform::clBlack;
    EXPECT_TRUE(line);
    // Grid lines in grey over the whole section.
    b.g.GridLines = true;
    b.Draw();
    EXPECT_EQ(b.Pic(10, 14), RGBToColor(128, 128, 128));
    EXPECT_EQ(b.Pic(19, 5), RGBToColor(128, 128, 128));
}

TEST(EditOverlays, TheirColourAndQuantities) {
    const struct {
        int drawType, otrisovki;
        TColor colour;
    } cases[] = {{2, 12, platform::clWhite}, {6, 12, platform::clWhite}, {25, 12, platform::clWhite},
                 {3, 13, platform::clBlack}, {7, 13, platform::clBlack}, {25, 13, platform::clBlack},
                 {1, 12, platform::clBlack}, {2, 14, platform::clWhite}, {5, 12, RGBToColor(255, 255, 0)},
                 {8, 13, RGBToColor(255, 255, 0)}};
    for (const auto& c : cases) {
        EditBench b(2, 2);
        b.g.DrawType = c.drawType;
        b.g.TypeOtrisovki = c.otrisovki;
        EXPECT_EQ(b.g.OverlayColor(), c.colour) << c.drawType << " " << c.otrisovki;
    }
    // Density isolines over the cell types: the overlay switches and steps
    // come through the display setters, and the last overlay's array stays.
    EditBench b(4, 2, 1, 10, 60, 40);
    TRegionCell& r = b.region;
    r.SimpleConditions.assign(5, TFullCondition{});
    for (int k = 1; k <= 4; ++k) r.SimpleConditions[static_cast<std::size_t>(k)].R = k;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 2; ++y) r.Pole.NumberCondition(x, y, 1) = x;
    b.g.SetAdditionalBoolParameters(true, false, false, true, false, false);
    b.g.SetAdditionalRealParameters(3, 0.5, 2, 1, 0.5, 1, 1);
    EXPECT_EQ(b.g.AddPlotnostStep, 0.5);
    EXPECT_EQ(b.g.AddVector.Frequency, 3);
    b.Draw();
    EXPECT_EQ(b.g.DrawScalPicture, &b.g.R);
    // Level 1.5 between columns 1 and 2 (values at x 0 and 10): x 5.
    EXPECT_EQ(b.Pic(5, 5), RGBToColor(255, 255, 0));
    EXPECT_EQ(b.Pic(2, 5), platform::clBlack);
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

TEST(EditIsolines, LevelsOverAPictureAreBounded) {
    // Columns of 0, 1.5 and a third value, step 1. With a third of 3 the
    // first quad shows level 1 at x = 25 / 1.5 = 16.7 (17); with 5000 the
    // picture would need 5000 levels, so the step grows to 5 and the first
    // quad, below 5, shows none.
    for (const Extended third : {3.0, 5000.0}) {
        testing::EditBench b(3, 2, 1, 25, 100, 60);
        b.g.DrawType = 2;
        b.g.TypeOtrisovki = 13;
        b.g.Scale_Step = 1;
        TRegionCell& r = b.region;
        r.SimpleConditions.assign(4, TFullCondition{});
        r.SimpleConditions[2].E = 1.5;
        r.SimpleConditions[3].E = third;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 2; ++y) r.Pole.NumberCondition(x, y, 1) = x;
        b.Draw();
        EXPECT_EQ(b.Pic(17, 12), third < 10 ? platform::clBlack : platform::clWhite) << static_cast<double>(third);
    }
}

}  // namespace
}  // namespace editor
