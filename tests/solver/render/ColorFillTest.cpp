// The colour fill: every cell in the colour of its level, the number of
// levels, walls and empty cells, porous cells, the grid; and the level
// search against the plain scan over the accumulated bounds.
#include <gtest/gtest.h>

#include <random>

#include "common/Functions.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

using testing::PictureBench;

platform::TColor Palette(int kind, Extended x) {
    common::PaletteColor c;
    common::ValueToPaletteColor(kind, c, x);
    return platform::RGBToColor(c.r, c.g, c.b);
}

// The colour of every pixel of cell (i, j).
void ExpectCell(const PictureBench& b, int i, int j, platform::TColor colour) {
    const int c = b.g.Coeffitiont;
    if (c <= 1) {
        EXPECT_EQ(b.Px(i, b.g.NumY - j), colour) << "cell " << i << "," << j;
        return;
    }
    for (int x = (i - 1) * c; x < i * c; ++x)
        for (int y = (b.g.NumY - j) * c; y < (b.g.NumY - j + 1) * c; ++y)
            ASSERT_EQ(b.Px(x, y), colour) << "cell " << i << "," << j << " pixel " << x << "," << y;
}

TEST(ColorFill, EveryCellHasTheColourOfItsLevel) {
    // Range 0 to 10 in steps of 2.5: four levels; a value on a shared bound
    // takes the upper level, values outside the range the end colours.
    const Extended values[4][3] = {{-1, 0, 1}, {2.5, 5, 7.4}, {9.99, 10, 11}, {6, 3, 8}};
    const int index[4][3] = {{0, 1, 1}, {2, 3, 3}, {4, 4, 5}, {3, 2, 4}};
    for (const int zoom : {1, 2, 3}) {
        PictureBench b(4, 3, zoom, 0, 2);
        b.g.DrawType = 2;
        b.g.TypeScalePalitra = 63;
        b.g.MinValue = 0;
        b.g.MaxValue = 10;
        b.g.Scale_Step = 2.5;
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 3; ++j) b.g.T(i, j) = values[i - 1][j - 1];
        b.g.DrawScalPicture = &b.g.T;
        b.g.DrawColorFill();
        EXPECT_EQ(b.g.Scale_Step, 2.5);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 3; ++j) {
                const int k = index[i - 1][j - 1];
                ExpectCell(b, i, j, Palette(63, k == 5 ? 1.0 : k / 4.0));
            }
        if (zoom == 1) {
            // One pixel per cell: cell (i, j) is the pixel (i, NumY - j).
            EXPECT_EQ(b.Px(1, 2), Palette(63, 0));
            EXPECT_EQ(b.Px(0, 2), platform::clWhite);
        }
    }
}

TEST(ColorFill, NumberOfLevels) {
    const struct {
        Extended step;
        Extended storedStep;
        int levels;
    } cases[] = {{0, 0.2, 50}, {0.01, 0.04, 250}, {20, 5, 2}, {4, 4, 2}, {2.5, 2.5, 4}};
    for (const auto& c : cases) {
        PictureBench b(250, 1, 1);
        b.g.DrawType = 2;
        b.g.TypeScalePalitra = 65;  // grey: every level its own shade
        b.g.MinValue = 0;
        b.g.MaxValue = 10;
        b.g.Scale_Step = c.step;
        for (int i = 1; i <= 250; ++i) b.g.T(i, 1) = (i - 0.5) / 25;  // 0.02 .. 9.98
        b.g.DrawScalPicture = &b.g.T;
        b.g.DrawColorFill();
        EXPECT_NEAR(static_cast<double>(b.g.Scale_Step), static_cast<double>(c.storedStep), 1e-15) << c.step;
        // The cell of value 0.02 is in the first level, coloured 1/n.
        EXPECT_EQ(b.Px(1, 0), Palette(65, 1.0 / c.levels)) << c.step;
    }
}

TEST(ColorFill, AValueAboveTheLastLevelInsideTheRangeTakesTheTopColour) {
    // 0 to 10 in steps of 4: 2.5 rounds to 2 levels, [0, 4] and [4, 8]; 9 is
    // inside the range but above both.
    PictureBench b(1, 1, 2);
    b.g.DrawType = 3;
    b.g.TypeScalePalitra = 64;
    b.g.MinValue = 0, b.g.MaxValue = 10, b.g.Scale_Step = 4;
    b.g.P(1, 1) = 9;
    b.g.DrawScalPicture = &b.g.P;
    b.g.DrawColorFill();
    ExpectCell(b, 1, 1, Palette(64, 1.0));
}

TEST(ColorFill, CollapsedRangeIsTakenFromTheSection) {
    PictureBench b(2, 1, 2);
    b.g.DrawType = 2;
    b.g.MinValue = b.g.MaxValue = 5;
    b.g.Scale_Step = 0;
    b.g.T(1, 1) = 300;
    b.g.T(2, 1) = 400;
    b.g.DrawScalPicture = &b.g.T;
    b.g.DrawColorFill();
    EXPECT_EQ(b.g.MinValue, 300);
    EXPECT_EQ(b.g.MaxValue, 400);
    // A scan from a scale of no width makes 15 levels.
    EXPECT_EQ(b.g.Scale_Step, 100.0 / 15);
    ExpectCell(b, 1, 1, Palette(b.g.TypeScalePalitra, 1.0 / 15));
}

TEST(ColorFill, NothingToScaleStillDraws) {
    // Only walls: no range can be found, the step stays zero. The picture is
    // drawn with two empty levels instead of dividing by zero.
    PictureBench b(3, 2, 2, 1);
    b.g.DrawType = 2;
    b.g.MinValue = b.g.MaxValue = 0;
    b.g.Scale_Step = 0;
    b.g.DrawScalPicture = &b.g.T;
    b.g.DrawColorFill();
    EXPECT_EQ(b.g.Scale_Step, 0);
    ExpectCell(b, 2, 2, platform::clBlack);
    // Gas cells all of one value: the scale becomes 0 to 10 in 15 levels.
    testing::MakeSection(b.g, 3, 2, 0);
    b.g.DrawColorFill();
    EXPECT_EQ(b.g.MaxValue, 10);
    ExpectCell(b, 2, 2, Palette(b.g.TypeScalePalitra, 1.0 / 15));
}

TEST(ColorFill, WallsAndEmptyCells) {
    const struct {
        int noneCode, wallCode;
        platform::TColor none, wall;
    } cases[] = {
        {1, 1, platform::clWhite, platform::clBlack},
        {2, 2, platform::clBlack, 0xB4B4B4},
        {3, 3, platform::clGray, 0x123456},
        {7, 9, platform::clBlack, platform::clBlack},
    };
    for (const auto& c : cases) {
        PictureBench b(5, 1, 2);
        b.g.DrawType = 3;
        b.g.MinValue = 0, b.g.MaxValue = 10, b.g.Scale_Step = 5;
        b.g.SetColorWallParameters(2, c.wallCode, c.noneCode, 0x123456);
        testing::SetCell(b.g, 1, 1, 3, 0);
        testing::SetCell(b.g, 2, 1, 1, 0);
        testing::SetCell(b.g, 3, 1, 2, 0);
        testing::SetCell(b.g, 4, 1, 5, CarriesT);
        b.g.T(4, 1) = 10;
        b.g.DrawScalPicture = &b.g.P;
        b.g.DrawColorFill();
        ExpectCell(b, 1, 1, c.none);
        ExpectCell(b, 2, 1, c.wall);
        ExpectCell(b, 3, 1, c.wall);
        // A heat-exchanging wall in a pressure picture is a wall.
        ExpectCell(b, 4, 1, c.wall);
    }
    // In a temperature picture with walls coloured by value it shows its own.
    PictureBench b(2, 1, 2);
    b.g.DrawType = 2;
    b.g.TypeScalePalitra = 65;
    b.g.MinValue = 0, b.g.MaxValue = 10, b.g.Scale_Step = 5;
    b.g.SetColorWallParameters(2, 1, 1, 0);
    testing::SetCell(b.g, 2, 1, 5, CarriesT);
    b.g.T(1, 1) = 1;
    b.g.T(2, 1) = 7;
    b.g.DrawScalPicture = &b.g.T;
    b.g.DrawColorFill();
    ExpectCell(b, 1, 1, Palette(65, 0.5));
    ExpectCell(b, 2, 1, Palette(65, 1.0));
    b.g.SetColorWallParameters(1, 1, 1, 0);
    b.g.DrawColorFill();
    ExpectCell(b, 2, 1, platform::clBlack);
}

TEST(ColorFill, PorousCellsTakeTheColourOfTheCellBefore) {
    // Columns outside, rows inside: (1, 2) follows (1, 1), (2, 1) follows
    // (1, 2); the first cell of the scan has no cell before it and shows as
    // a wall.
    PictureBench b(2, 2, 2);
    b.g.DrawType = 2;
    b.g.TypeScalePalitra = 65;
    b.g.MinValue = 0, b.g.MaxValue = 10, b.g.Scale_Step = 5;
    testing::SetCell(b.g, 1, 1, 9, 0);
    b.g.T(1, 2) = 8;
    testing::SetCell(b.g, 2, 1, 9, 0);
    b.g.T(2, 2) = 1;
    b.g.DrawScalPicture = &b.g.T;
    b.g.DrawColorFill();
    ExpectCell(b, 1, 1, platform::clBlack);
    ExpectCell(b, 2, 1, Palette(65, 1.0));
    ExpectCell(b, 2, 2, Palette(65, 0.5));
}

TEST(ColorFill, GridLinesCoverTheCellBorders) {
    PictureBench b(3, 2, 4, 0, 8);
    b.g.DrawType = 2;
    b.g.MinValue = 0, b.g.MaxValue = 10, b.g.Scale_Step = 5;
    b.g.GridLines = true;
    b.g.DrawScalPicture = &b.g.T;
    b.g.DrawColorFill();
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(b.Px(4, y), 0x646464u) << y;
        EXPECT_EQ(b.Px(12, y), 0x646464u) << y;
    }
    EXPECT_EQ(b.Px(4, 8), 0x646464u);  // the last row line lies under the section
    EXPECT_EQ(b.Px(4, 9), platform::clWhite);
    EXPECT_EQ(b.Px(12, 8), platform::clWhite);  // lines leave out their last pixel
    EXPECT_EQ(b.Px(0, 4), 0x646464u);
    EXPECT_EQ(b.Px(5, 5), Palette(b.g.TypeScalePalitra, 0.5));
}

TEST(ScaleLevels, FindAgreesWithTheScanOverAccumulatedBounds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(unit(random) * 250);
        const Extended mn = (unit(random) - 0.5) * 1e4;
        const Extended step = round % 5 == 0 ? 0.1 : unit(random) * 10 + 1e-9;
        const TScaleLevels levels = MakeScaleLevels(n, mn, step, 63);
        std::vector<Extended> probes;
        for (int k = 1; k <= n; ++k) {
            probes.push_back(levels.Lower[static_cast<std::size_t>(k)]);
            probes.push_back(levels.Upper[static_cast<std::size_t>(k)]);
            probes.push_back(mn + (k - 0.5) * step);
        }
        for (int k = 0; k < 50; ++k) probes.push_back(mn + (unit(random) * 1.2 - 0.1) * n * step);
        for (const Extended v : probes) {
            int expected = 0;
            for (int k = 1; k <= n; ++k)
                if (levels.Lower[static_cast<std::size_t>(k)] <= v && v <= levels.Upper[static_cast<std::size_t>(k)])
                    expected = k;
            ASSERT_EQ(levels.Find(v), expected) << "n " << n << " value " << static_cast<double>(v);
        }
    }
    // Bounds that fall (10, 8, 6, 4): no level holds anything; below the
    // first lower bound is 0, above the last upper bound n + 1.
    const TScaleLevels down = MakeScaleLevels(3, 10, -2, 63);
    EXPECT_EQ(down.Find(9), 0);
    EXPECT_EQ(down.Index(3), 0);
    EXPECT_EQ(down.Index(11), 4);
}

}  // namespace
}  // namespace solver
