// A flat automaton region as a user sees it: cell types and concentration,
// each with a rectangle and a circle preview over it. With
// QUORVANE_SCREENSHOT_DIR naming a folder the pictures are saved there.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/editor/render/EditFixture.h"
#include "tests/support/WindowPlacementCheck.h"

namespace editor {
namespace {

// 120 x 80 cells: walls around, a gas cloud of particles at the left
// thinning to the right, a wall block in the middle, two fixed cells and a
// marked row.
void FillFlatRegion(testing::EditBench& b) {
    TRegionCell& r = b.region;
    for (int x = 1; x <= r.Nx; ++x)
        for (int y = 1; y <= r.Ny; ++y) {
            int type = 0;
            if (x == 1 || y == 1 || x == r.Nx || y == r.Ny) {
                type = 8;
            } else if (x >= 60 && x <= 66 && y >= 30 && y <= 50) {
                type = 8;
            } else {
                // Particles with a density falling from left to right.
                const unsigned h = static_cast<unsigned>(x * 73856093u ^ y * 19349663u) % 1000u;
                type = h < 1000.0 * std::exp(-x / 40.0) ? 1 : 0;
            }
            b.Type(x, y, 1, type);
        }
    r.Pole.fixed(10, 10, 1) = r.Pole.fixed(11, 10, 1) = true;
    for (int x = 20; x <= 40; ++x) b.g.MarkingPlaneZ(x, 70) = 1;
}

TEST(EditScreenshots, FlatAutomatonRegion) {
    testing::EditBench b(120, 80, 1, 5, 700, 440);
    FillFlatRegion(b);
    const struct {
        const char* name;
        int drawType;
        bool grid;
    } pictures[] = {{"editor-cell-types", 5, false}, {"editor-concentration", 2, true}};
    for (const auto& p : pictures) {
        b.g.DrawType = p.drawType;
        b.g.GridLines = p.grid;
        b.g.SizeAv = 8;
        b.Draw();
        if (p.drawType == 5) {
            // The wall frame and block, the fixed and the marked cells.
            const platform::TColor wall = platform::RGBToColor(160, 160, 160);
            EXPECT_EQ(b.Pic(2, 200), wall);
            EXPECT_EQ(b.Pic(300, 2), wall);
            EXPECT_EQ(b.Pic(300, 397), wall);
            EXPECT_EQ(b.Pic(597, 200), wall);
            EXPECT_EQ(b.Pic(5 * 62, 5 * 40), wall);
            const platform::TColor marked = b.Pic(5 * 30 + 2, 5 * 10 + 2);
            EXPECT_TRUE(marked == platform::RGBToColor(0, 128, 128) || marked == platform::RGBToColor(0, 202, 252));
            const platform::TColor fixed = b.Pic(5 * 9 + 2, 5 * 70 + 2);
            EXPECT_TRUE(fixed == platform::RGBToColor(50, 128, 50) || fixed == platform::RGBToColor(50, 202, 175));
        }
        b.g.DrawRectangle(70, 100, 20, 35, 0.01, 0.01, 0.01);
        b.g.DrawCircle(30, 42, 40, 48, false, 0.01, 0.01, 0.01);
        b.g.DrawCoordinateLines(42, 48, 0.01, 0.01, 0.01);
        // The pictures show what they should: particles or concentration
        // colours, the previews' red and their labels.
        EXPECT_FALSE(b.BoxPixels(testing::kRed).empty());
        EXPECT_FALSE(b.BoxPixels(testing::kYellow).empty());
        testsupport::SaveScreenshot(b.g.PaintBox, p.name);
    }
    // Shrunk to 1/2 with the whole region in view.
    b.g.SetZoomStep(0);
    b.g.DrawType = 5;
    b.Draw();
    b.g.DrawChoiseRectangle(10, 50, 10, 30, 0.01, 0.01, 0.01);
    testsupport::SaveScreenshot(b.g.PaintBox, "editor-cell-types-half");
}

}  // namespace
}  // namespace editor
