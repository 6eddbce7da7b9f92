// The six examples as the geometry editor shows them: the cell types, the
// temperature as a colour map under isolines of the pressure, and the
// velocity arrows. With QUORVANE_SCREENSHOT_DIR naming a folder the pictures
// are saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "editor-geometry/examples/ExampleGeometries.h"
#include "tests/editor-geometry/render/GeometryPictureFixture.h"
#include "tests/support/WindowPlacementCheck.h"

namespace editor_geometry {
namespace {

using platform::RGBToColor;
using platform::TColor;

TEST(GeometryScreenshots, TheSixExamples) {
    const auto& examples = solver::ExampleRegions();
    ASSERT_EQ(examples.size(), 6u);
    for (std::size_t n = 0; n < examples.size(); ++n) {
        SCOPED_TRACE(examples[n].FileName);
        testing::GeometryBench<> b(1, 1, 1, 1, 900, 560);
        RegionFromExample(examples[n].Make(), b.region);
        b.g.InitializeMarkingPlanes();
        const int nx = b.region.Nx, ny = b.region.Ny;
        b.g.SetZoomStep(std::max(1, std::min(900 / nx, 560 / ny)));
        b.view.sectionNumber[2] = std::to_string((b.region.Nz + 1) / 2);
        b.Draw();
        const std::string name = "geometry-example-" + std::to_string(n + 1);
        // Arrows as a user sets them: the fastest about four cells long,
        // every few cells, dark grey.
        const int zoom = b.g.SecondCoeffitiont;
        Extended fastest = 0;
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) fastest = std::max(fastest, b.g.A(i, j));
        b.g.Vector.TypeSetFrequency = 1;
        b.g.Vector.Frequency = std::max(1, 12 / zoom);
        b.g.Vector.Scale = fastest > 0 ? 4.0 * zoom / fastest : 1;
        b.g.Vector.TypeColor = 1;
        b.g.Vector.DlinaStrelki = 3;
        b.Draw();

        // Cell types: gas white, walls blue, inlets or outlets where the
        // example has them.
        EXPECT_FALSE(b.PicPixels(platform::clWhite).empty());
        EXPECT_FALSE(b.PicPixels(RGBToColor(0, 0, 255)).empty());
        testsupport::SaveScreenshot(b.g.PaintBox, name + "-cell-types");

        // The temperature over its range in 20 steps, isolines of the
        // pressure over it in 12.
        b.g.DrawType = 2;
        Extended mn = 0, mx = 0;
        ASSERT_TRUE(b.g.GetMinMaxAdditionalValue(2, mn, mx));
        b.g.MinValue = mn;
        b.g.MaxValue = mx;
        b.g.Scale_Step = (mx - mn) / 20;
        Extended pn = 0, px = 0;
        b.g.DrawType = 3;
        ASSERT_TRUE(b.g.GetMinMaxAdditionalValue(3, pn, px));
        b.g.DrawType = 2;
        b.g.SetAdditionalBoolParameters(true, false, false, false, true, false);
        b.g.AddPressureStep = (px - pn) / 12;
        b.Draw();
        // Gas cells in a colour of the palette (a uniform temperature in its
        // middle), white lines where the gas's pressure varies.
        int gasI = 0, gasJ = 0;
        for (int i = 1; i <= nx && !gasI; ++i)
            for (int j = 1; j <= ny && !gasI; ++j)
                if (b.g.TC(i, j) == 0) gasI = i, gasJ = j;
        ASSERT_GT(gasI, 0);
        const TColor gasColour = b.Cell(gasI, gasJ);
        bool onPalette = false;
        for (int k = 0; k <= 20; ++k) onPalette = onPalette || gasColour == solver::PaletteColor(63, k / 20.0);
        EXPECT_TRUE(onPalette);
        // The vessels and the shock tube hold gas of two pressures side by
        // side.
        if (n < 2) {
            EXPECT_FALSE(b.PicPixels(platform::clWhite).empty());
        }
        testsupport::SaveScreenshot(b.g.PaintBox, name + "-temperature-pressure");

        // The arrows of the gas cells, where it moves, and of the boundaries.
        b.g.SetAdditionalBoolParameters(false, false, false, false, false, false);
        Extended ax = 0;
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j)
                if (b.g.TC(i, j) == 0) ax = std::max(ax, b.g.A(i, j));
        b.g.DrawType = 1;
        b.Draw();
        if (ax > 0) {
            EXPECT_FALSE(b.PicPixels(RGBToColor(80, 80, 80)).empty());
        }
        testsupport::SaveScreenshot(b.g.PaintBox, name + "-arrows");
    }
}

TEST(GeometryScreenshots, PreviewsOverTheCellTypes) {
    // The flow past an object at 8 pixels per cell: an interval being set,
    // the cursor cross with its texts, a rectangle and a circle with labels.
    testing::GeometryBench<> b(1, 1, 1, 8, 900, 560);
    RegionFromExample(solver::ExampleRegions()[4].Make(), b.region);
    b.g.InitializeMarkingPlanes();
    b.g.GridLines = true;
    b.g.Vector.Scale = 0.2;
    b.g.Vector.TypeColor = 1;
    b.Draw();
    const Extended d = b.region.dx;
    b.g.DrawSetIntervalLines2(20, 60, 30, 32, 45, 0, d, d, d);
    b.g.DrawRectangle(70, 90, 10, 25, d, d, d);
    b.g.DrawCircle(40, 46, 50, 54, false, d, d, d);
    b.g.DrawCoordinateLines(80, 45, d, d, d);
    EXPECT_FALSE(b.BoxPixels(RGBToColor(254, 168, 7)).empty());
    EXPECT_FALSE(b.BoxPixels(testing::kYellow).empty());
    testsupport::SaveScreenshot(b.g.PaintBox, "geometry-previews");
}

}  // namespace
}  // namespace editor_geometry
