// The cell-type map, probe marks and legends: type colours, the level boxes
// under a picture, the colour bar of the arrows, the overlay's palette bars,
// and the probe marks of the section shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Functions.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

using testing::At;
using testing::CountColor;
using testing::PictureBench;

TEST(CellTypeMap, EveryTypeHasItsColour) {
    const platform::TColor colours[10] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0xA0A0A0, 0x008000,
                                          0xFF00FF, 0x00FF64, 0x8B9302, 0xFDF04F, 0xC29E72};
    for (const int zoom : {1, 3}) {
        PictureBench b(10, 2, zoom, 0, 2);
        b.g.DrawType = 5;
        for (int i = 1; i <= 10; ++i) testing::SetCell(b.g, i, 2, i - 1, 0);
        b.g.DrawCellTypes();
        for (int i = 1; i <= 10; ++i) {
            const int x = zoom == 1 ? i : (i - 1) * zoom + 1;
            const int y = zoom == 1 ? 0 : 1;  // row 2 is the upper one
            EXPECT_EQ(b.Px(x, y), colours[i - 1]) << "type " << i - 1 << " zoom " << zoom;
        }
        // The rest of the bitmap is black.
        EXPECT_EQ(b.Px(10 * zoom + 1, 0), platform::clBlack);
    }
}

TEST(CellTypeMap, InletsShowTheirFlowEvenAtOnePixelPerCell) {
    PictureBench b(4, 1, 1, 0, 2);
    b.g.DrawType = 5;
    b.g.Vector.Type_DrawVelosityValue = 1;
    b.g.Vector.Type_SetColor = 1;
    b.g.Vector.TypeColor = 1;
    b.g.Vector.Scale = 1;
    testing::SetCell(b.g, 2, 1, 4, CarriesAll);
    b.g.V(2, 1) = {3, 0};
    b.g.A(2, 1) = 3;
    testing::SetCell(b.g, 3, 1, 6, CarriesAll);  // slower than the minimum
    b.g.Vector.MinValue = 1;
    b.g.DrawCellTypes();
    // The base round(1.5) = 2: over the inlet's own pixel and the next ones.
    EXPECT_EQ(b.Px(2, 0), 0x505050u);
    EXPECT_EQ(b.Px(3, 0), 0x505050u);
    EXPECT_EQ(b.Px(4, 0), 0x505050u);
    EXPECT_EQ(b.Px(1, 0), platform::clWhite);
}

// Every box of the level legend: widths along the row inside the boxes.
std::vector<int> BoxWidths(int n) {
    PictureBench b(1, 1, 4);
    b.view.paintBoxWidth = 700;
    b.view.paintBoxHeight = 100;
    b.Blank(700, 100);
    TScaleLevels levels = MakeScaleLevels(n, 0, 1, 63);
    for (int k = 0; k <= n; ++k) levels.colours[static_cast<std::size_t>(k)] = platform::RGBToColor(k, 255 - k, 7);
    b.g.DrawScalarLegend(levels);
    const int top = 100 - 54, left = 5;
    std::vector<int> widths;
    for (int x = left; x < left + 600; ++x) {
        const platform::TColor c = b.Px(x, top + 27);
        const int k = platform::RedOf(c);
        if (platform::GreenOf(c) != 255 - k || platform::BlueOf(c) != 7) break;
        if (static_cast<int>(widths.size()) < k) widths.push_back(0);
        ++widths.back();
    }
    return widths;
}

TEST(Legends, LevelBoxesFill550Pixels) {
    EXPECT_EQ(BoxWidths(10), std::vector<int>(10, 55));
    EXPECT_EQ(BoxWidths(7), (std::vector<int>{79, 78, 79, 78, 79, 78, 79}));
    std::vector<int> twelve(12, 46);
    twelve[1] = twelve[3] = 45;
    EXPECT_EQ(BoxWidths(12), twelve);
    // 250 levels: 2 pixels, the first fifty even boxes 3.
    const std::vector<int> many = BoxWidths(250);
    ASSERT_EQ(many.size(), 250u);
    int sum = 0;
    for (int k = 1; k <= 250; ++k) {
        EXPECT_EQ(many[static_cast<std::size_t>(k - 1)], k % 2 == 0 && k <= 100 ? 3 : 2) << k;
        sum += many[static_cast<std::size_t>(k - 1)];
    }
    EXPECT_EQ(sum, 550);
}

TEST(Legends, TheStripFollowsTheScroll) {
    for (const int drawX : {0, 10}) {
        PictureBench b(1, 1, 4);
        b.view.paintBoxWidth = 700;
        b.view.paintBoxHeight = 120;
        b.Blank(760, 160);
        b.g.DrawX = drawX;
        b.g.DrawY = 5;
        b.g.DrawScalarLegend(MakeScaleLevels(10, 0, 1, 63));
        const int top = 120 - 54 + 5 * 4, right = drawX == 0 ? 600 : 680;
        EXPECT_EQ(b.Px(0, top), platform::clBlack);
        EXPECT_EQ(b.Px(right - 1, top), platform::clBlack);
        EXPECT_EQ(b.Px(right, top), platform::clWhite);
        EXPECT_EQ(b.Px(right - 1, top + 53), platform::clBlack);
        EXPECT_EQ(b.Px(10, top + 54), platform::clWhite);
        EXPECT_EQ(b.Px(10, top - 1), platform::clWhite);
        // The first box starts 5 pixels right of the visible left edge.
        EXPECT_EQ(b.Px(drawX * 4 + 5, top + 27), PaletteColor(63, 0.1));
        EXPECT_EQ(b.Px(drawX * 4 + 4, top + 27), platform::clWhite);
    }
}

// Saved for a person to look at when QUORVANE_SCREENSHOT_DIR names a folder.
void SaveShot(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        image.save(QString::fromStdString((std::filesystem::path(dir) / (name + ".png")).string()), "PNG");
    }
}

// The label texts under a legend strip at `top`, as pictures: runs of
// columns with ink in the label row, split where three blank columns stand.
std::vector<std::vector<std::uint32_t>> LabelPictures(const QImage& b, int top) {
    std::vector<std::vector<std::uint32_t>> labels;
    int blank = 3;
    for (int x = 1; x < b.width() - 1; ++x) {
        std::uint32_t column = 0;
        for (int y = top + 38; y < top + 52 && y < b.height(); ++y)
            if (At(b, x, y) != platform::clWhite) column |= 1u << (y - top - 38);
        if (column == 0) {
            ++blank;
            continue;
        }
        if (blank >= 3) labels.emplace_back();
        blank = 0;
        labels.back().push_back(column);
    }
    return labels;
}

// A narrow range about a large value (a heat picture of 325.1 .. 325.9 K)
// labels its scale with as many decimals as tell the labels apart.
TEST(Legends, NarrowRangesGetDistinctLabels) {
    const struct {
        Extended min, max;
        int levels;
    } cases[] = {{325.1, 325.9, 15}, {325.1, 325.9, 40}, {101325, 101326, 10}, {0.001, 0.0012, 12}, {280, 360, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min);
        for (const bool arrows : {false, true}) {
            PictureBench b(1, 1, 4);
            b.view.paintBoxWidth = 700;
            b.view.paintBoxHeight = 100;
            b.Blank(700, 100);
            if (arrows)
                b.g.DrawVectorScaleLegend(c.min, c.max);
            else
                b.g.DrawScalarLegend(MakeScaleLevels(c.levels, c.min, (c.max - c.min) / c.levels, 63));
            const auto labels = LabelPictures(b.g.b1, 100 - 54);
            if (c.levels == 15) SaveShot(b.g.b1, arrows ? "legend-narrow-arrows" : "legend-narrow-levels");
            ASSERT_GE(labels.size(), 3u) << arrows;
            for (std::size_t i = 1; i < labels.size(); ++i)
                EXPECT_NE(labels[i], labels[i - 1]) << "labels " << i - 1 << " and " << i << (arrows ? " (arrows)" : "");
        }
    }
    // The texts themselves: neighbouring labels differ, and no more
    // decimals than the step needs beyond the magnitude's own.
    EXPECT_EQ(LegendNumber(325.1 + 0.8 / 15, LegendDecimals(325.9, 325.1, 0.8 / 15)), "325.15");
    EXPECT_EQ(LegendDecimals(360, 280, 5), 0);
    EXPECT_EQ(LegendDecimals(0.9, 0.1, 0.1), 3);  // the magnitude's rule already gives 3
}

TEST(Legends, ColourBarOfTheArrows) {
    PictureBench b(1, 1, 4);
    b.view.paintBoxWidth = 700;
    b.view.paintBoxHeight = 100;
    b.Blank(700, 100);
    b.g.DrawType = 1;
    b.g.IndividualPalitra = true;
    b.g.TypeScaleIndividualPalitra = 66;
    b.g.DrawVectorScaleLegend(0, 8);
    const int top = 46, left = 5;
    for (const int c : {1, 100, 275, 550})
        for (int y = top + 20; y < top + 34; ++y) EXPECT_EQ(b.Px(left + c, y), PaletteColor(66, c / 550.0)) << c;
    // Ticks under the bar at round(68.75 g).
    EXPECT_EQ(b.Px(left + 69, top + 35), platform::clBlack);   // 68.75 rounds to 69
    EXPECT_EQ(b.Px(left + 138, top + 36), platform::clBlack);  // 137.5 rounds to the even 138
}

TEST(Legends, PaletteBarsOfTheOverlay) {
    PictureBench b(1, 1, 4);
    b.view.paintBoxWidth = 500;
    b.view.paintBoxHeight = 400;
    b.Blank(500, 400);
    b.g.DrawType = 2;
    b.g.AdditionalTemperature = true;
    b.g.AdditionalPressure = true;
    TIsolineStyle& t = b.g.AddIsoline[AddTemperature];
    t.TypeSetIsolineColor = 2;
    t.TypeIsolinePalitra = 65;
    t.IsolinePalitra_MinValue = 290;
    t.IsolinePalitra_MaxValue = 310;
    TIsolineStyle& p = b.g.AddIsoline[AddPressure];
    p.TypeSetIsolineColor = 2;
    p.TypeIsolinePalitra = 64;
    p.IsolinePalitra_MinValue = 100000;
    p.IsolinePalitra_MaxValue = 102000;
    b.g.AdditionalPlotnost = true;  // on, but coloured by one pen: no bar
    b.g.DrawAdditionalLegends();
    // Temperature first: two caption lines, the longer 14 characters: box
    // 8 * 14 + 3 + 5 = 120 wide, 12 * 2 + 8 + 308 = 340 high, at the right.
    const int left = 500 - 120, top = 1, ch = 32;
    EXPECT_EQ(b.Px(left, top), platform::clBlack);
    EXPECT_EQ(b.Px(left + 119, top + 339), platform::clBlack);
    EXPECT_EQ(b.Px(left + 119, top + 340), platform::clWhite);
    for (const int k : {1, 150, 300}) EXPECT_EQ(b.Px(left + 10, ch + 300 - k), PaletteColor(65, k / 300.0)) << k;
    // The pressure bar stands 4 pixels to its left: "давления, Па" has 12
    // characters, 8 * 12 + 3 = 99; the labels ("102000") need less, so the
    // box is 99 + 5 wide.
    const int left2 = left - 4 - 104;
    EXPECT_EQ(b.Px(left2, top), platform::clBlack);
    EXPECT_EQ(b.Px(left2 + 103, top), platform::clBlack);
    EXPECT_EQ(b.Px(left2 + 10, ch + 300 - 300), PaletteColor(64, 1));
    EXPECT_EQ(CountColor(b.g.b1, platform::clBlack, 0, 0, left2 - 1, 400), 0);
}

TEST(Legends, ArrowPaletteBarOverAScalarPicture) {
    PictureBench b(1, 1, 4);
    b.view.paintBoxWidth = 400;
    b.view.paintBoxHeight = 400;
    b.Blank(400, 400);
    b.g.DrawType = 3;
    b.g.AdditionalVector = true;
    b.g.AddVector.Type_SetColor = 2;
    b.g.AddVector.VariableColor = Velosity;
    b.g.AddVector.TypePalitra = 66;
    b.g.AddVector.Variable[Velosity] = {0, 30};
    b.g.DrawAdditionalLegends();
    // "Цвет векторов" is 13 characters: 8 * 13 + 3 + 5 = 112 wide.
    EXPECT_EQ(b.Px(400 - 112, 1), platform::clBlack);
    EXPECT_EQ(b.Px(400 - 113, 1), platform::clWhite);
    EXPECT_EQ(b.Px(400 - 100, 12 * 3 + 8 + 300 - 150), PaletteColor(66, 0.5));
    // Over an arrow picture there is no overlay bar.
    b.Blank(400, 400);
    b.g.DrawType = 1;
    b.g.DrawAdditionalLegends();
    EXPECT_EQ(CountColor(b.g.b1, platform::clWhite), 400 * 400);
}

// Probe marks over a white section of 10 x 10 cells at 6 pixels per cell.
struct MarkBench : PictureBench {
    MarkBench() : PictureBench(10, 10, 6, 0, 6) {
        g.SectionNum = 4;
        view.sectionNumber[2] = "4";
    }
    // Outline pixel of cell (i, j): its lower left corner, one pixel right.
    platform::TColor Outline(int i, int j) const { return Px((i - 1) * 6 + 1, (10 - j + 1) * 6); }
};

TEST(ProbeMarks, PointsAndBoxesOfTheSectionShown) {
    MarkBench b;
    int n = 0;
    b.g.AddPointVolume(2, 2, 4, 4, 10, 4, n);  // a box, drawn before the point
    b.g.AddPointVolume(7, 7, 7, 7, 10, 4, n);  // a point
    b.g.AddPointVolume(3, 8, 6, 8, 10, 4, n);  // a row: nothing
    b.g.AddPointVolume(8, 2, 9, 3, 10, 4, n);  // a box after the point
    b.g.AddPointVolume(1, 9, 1, 9, 9, 4, n);   // made across Y
    b.g.AddPointVolume(5, 9, 5, 9, 10, 7, n);  // made on another plane
    b.g.AddPointVolume(9, 9, 9, 9, 10, 4, n);
    b.g.DeletePointVolume(7);  // closed: not drawn
    EXPECT_EQ(b.g.NumberPointsVolumes(), 7);
    b.Blank(66, 66);
    b.g.DrawPointsVolumes();
    // The box's border cells in grey 808080, the inner cell not outlined.
    EXPECT_EQ(b.Outline(2, 2), 0x808080u);
    EXPECT_EQ(b.Outline(4, 3), 0x808080u);
    EXPECT_EQ(b.Px(2 * 6 + 3, (10 - 3) * 6 + 3), platform::clWhite);
    // The point's label turned the pen dark grey for the marks after it.
    EXPECT_EQ(b.Outline(7, 7), 0x808080u);
    EXPECT_EQ(b.Outline(8, 2), 0x646464u);
    EXPECT_GT(CountColor(b.g.b1, 0xA6FFFF), 10);  // the label "p2" on light yellow
    EXPECT_EQ(b.Outline(4, 8), platform::clWhite);
    // Marks of other sections and closed ones are not drawn.
    EXPECT_EQ(b.Outline(1, 9), platform::clWhite);
    EXPECT_EQ(b.Outline(5, 9), platform::clWhite);
    EXPECT_EQ(b.Outline(9, 9), platform::clWhite);
    b.g.SectionNum = 7;
    b.Blank(66, 66);
    b.g.DrawPointsVolumes();
    EXPECT_EQ(b.Outline(5, 9), 0x808080u);
    EXPECT_EQ(b.Outline(2, 2), platform::clWhite);
}

}  // namespace
}  // namespace solver
