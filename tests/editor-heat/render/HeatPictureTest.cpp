// The heat editor's pictures on tiny fixtures at zoom 4, 1 and 1/4: the
// cell-type colours, the shrunk blocks, the block borders, the condition
// outlines and the temperature picture.
#include <gtest/gtest.h>

#include <QImage>

#include "editor-heat/region/HeatRegionCell.h"
#include "editor-heat/render/HeatGraphicModul.h"
#include "platform/qt/Canvas.h"
#include "solver/render/GraphView.h"
#include "solver/render/GraphicDraw.h"

namespace {

using platform::RGBToColor;
using platform::TColor;

constexpr TColor kHot = RGBToColor(255, 75, 84);
constexpr TColor kWall = RGBToColor(160, 160, 160);
constexpr TColor kBorder = RGBToColor(120, 0, 0);

struct HeatBench {
    solver::TGraphViewState view;
    editor_heat::TRegionCell region;
    editor_heat::TGraphSection g{view, region};

    HeatBench(int nx, int ny, int step) {
        region.AllocateGrid(nx, ny, 1);
        view.paintBoxWidth = 80;
        view.paintBoxHeight = 80;
        view.loaded = true;
        view.typeDimmensionTask = 1;
        g.SetZoomStep(step);
        g.NewSection = 10;
        g.LoadRegion = true;
        g.InitializeMarkingPlanes();
    }
    void Type(int x, int y, int type) { region.Pole.TypeCell(x, y, 1) = static_cast<std::uint8_t>(type); }
    void Draw() {
        g.CreateAllSections = true;
        g.DrawPicture(true);
    }
    TColor Pic(int x, int y) const { return platform::TCanvas(const_cast<QImage*>(&g.b1)).Pixel(x, y); }
};

TEST(HeatPicture, CellTypesAtZoomFourAndOne) {
    HeatBench b(10, 10, 4);
    b.Type(1, 1, 1);
    b.Type(3, 1, 1);
    b.region.Pole.fixed(3, 1, 1) = true;
    b.Type(5, 1, 1);
    b.g.MarkingPlaneZ(5, 1) = 1;
    b.Type(7, 1, 8);
    b.region.Pole.fixed(7, 1, 1) = true;
    b.Type(9, 1, 8);
    b.Type(1, 3, 4);
    b.Draw();
    struct Case {
        int x, y;
        TColor colour;
    };
    // Zoom 4: cell (i, j) covers x 4(i − 1) .. 4i − 1 and y 40 − 4j .. 43 − 4j.
    for (const Case c : {Case{0, 36, kHot}, Case{3, 39, kHot}, Case{4, 36, platform::clBlack},
                         Case{8, 36, RGBToColor(178, 165, 92)},     // fixed hot
                         Case{16, 36, RGBToColor(128, 165, 170)},   // marked hot
                         Case{24, 36, RGBToColor(130, 208, 130)},   // fixed wall
                         Case{32, 36, kWall}, Case{0, 28, RGBToColor(0, 255, 0)},
                         Case{0, 32, platform::clBlack}, Case{41, 10, RGBToColor(100, 100, 100)}})
        EXPECT_EQ(b.Pic(c.x, c.y), c.colour) << c.x << ", " << c.y;
    // Zoom 1: the hot cell (1, 1) is the pixel (1, 9).
    b.g.SetZoomStep(1);
    b.Draw();
    EXPECT_EQ(b.Pic(1, 9), kHot);
    EXPECT_EQ(b.Pic(9, 9), kWall);
    EXPECT_EQ(b.Pic(1, 8), platform::clBlack);
}

TEST(HeatPicture, ZoomedOutEdgeBlocksAreAveragedOverTheCellsTheyHold) {
    // Zoom 1/4: 10 × 10 cells are 3 × 3 pixels, x 1..3 as at zoom 1, of
    // 4 × 4 blocks; the last column and row hold 2 × 4, 4 × 2 and 2 × 2
    // cells, and come out as bright as the others.
    HeatBench b(10, 10, -1);
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) b.Type(x, y, 1);
    b.Draw();
    for (int x = 1; x <= 3; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(b.Pic(x, y), kHot) << x << ", " << y;
    // Half of the corner block hot: half the hot colour, rounded to even.
    b.Type(9, 9, 0);
    b.Type(10, 9, 0);
    b.Draw();
    EXPECT_EQ(b.Pic(3, 0), RGBToColor(128, 38, 42));
    EXPECT_EQ(b.Pic(2, 0), kHot);
    EXPECT_EQ(b.Pic(3, 2), kHot);
}

TEST(HeatPicture, BlockBordersLieOnTheBlocksCountedFromTheBottom) {
    // 12 rows, blocks of 5: rows 1–5, 6–10, 11–12 from the bottom. Zoom 4:
    // the picture is 48 high, the borders above rows 5, 10 and 12 at y = 28,
    // 8 and 0, the columns' at x = 20, 40 and 48 (the last block narrower).
    HeatBench b(12, 12, 4);
    b.g.SizeAv = 5;
    b.g.GridLines = true;
    b.Draw();
    for (const int y : {0, 8, 28}) EXPECT_EQ(b.Pic(2, y), kBorder) << "row line " << y;
    for (const int y : {20, 40}) EXPECT_EQ(b.Pic(2, y), platform::clBlack) << "no row line at " << y;
    for (const int x : {20, 40, 48}) EXPECT_EQ(b.Pic(x, 2), kBorder) << "column line " << x;
    // Without grid lines, or zoomed out, no borders.
    b.g.GridLines = false;
    b.Draw();
    EXPECT_EQ(b.Pic(2, 28), platform::clBlack);
}

TEST(HeatPicture, ColdCellsWithAConditionAreOutlined) {
    HeatBench b(6, 6, 5);
    b.region.Pole.NumberCondition(2, 2, 1) = 1;
    b.Type(4, 4, 1);
    b.region.Pole.NumberCondition(4, 4, 1) = 1;
    b.Draw();
    const TColor outline = RGBToColor(255, 100, 100);
    // Cell (2, 2): x 5..10, y 20..25.
    EXPECT_EQ(b.Pic(5, 25), outline);
    EXPECT_EQ(b.Pic(10, 20), outline);
    EXPECT_EQ(b.Pic(7, 22), platform::clBlack);
    // The hot cell with a condition has none.
    EXPECT_EQ(b.Pic(15, 10), kHot);
    EXPECT_EQ(b.Pic(19, 14), kHot);
}

TEST(HeatPicture, TemperatureIsTheShareOfHotCellsPerBlock) {
    // 10 × 10, blocks of 5: the block of cells 1–5 × 1–5 one fifth hot,
    // the one of 6–10 × 1–5 all hot, the others cold.
    HeatBench b(10, 10, 4);
    for (int x = 1; x <= 5; ++x) b.Type(x, 1, 1);
    for (int y = 1; y <= 5; ++y)
        for (int x = 6; x <= 10; ++x) b.Type(x, y, 1);
    b.Type(3, 3, 8);  // a wall is not heat
    b.g.SizeAv = 5;
    b.g.DrawType = 2;
    b.g.TypeOtrisovki = 12;
    b.Draw();
    EXPECT_EQ(b.Pic(2, 38), solver::PaletteColor(63, 0.2));
    EXPECT_EQ(b.Pic(10, 22), solver::PaletteColor(63, 0.2));
    EXPECT_EQ(b.Pic(22, 38), solver::PaletteColor(63, 1));
    EXPECT_EQ(b.Pic(2, 2), solver::PaletteColor(63, 0));
    EXPECT_NE(solver::PaletteColor(63, 0.2), solver::PaletteColor(63, 0));
}

}  // namespace
