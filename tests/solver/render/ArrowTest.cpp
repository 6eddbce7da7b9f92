// Velocity arrows: the shaft and the head where they belong, fixed-length
// arrows, thinning with its phase (and a step of zero), the speed limit,
// inlets and outlets, arrow regions, and the cells painted over the arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "common/Functions.h"
#include "platform/Numbers.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

using testing::CountColor;
using testing::PictureBench;
using Cells = std::set<std::pair<int, int>>;

constexpr platform::TColor kArrow = 0x505050;

// The settings files' first arrows: one on every cell, a pixel a unit of
// velocity, dark grey, heads of 2 x 2 pixels.
void Arrows(TVectorSettings& v) { v = DefaultDrawSettings().Vector; }

// Renderer with its drawing state open to the tests.
struct Probe : TGraphSection {
    using TGraphSection::Picture;
    using TGraphSection::TGraphSection;
};

// A section of gas moving with `v` everywhere, arrows drawn at 10 px per cell.
struct ArrowBench : PictureBench {
    ArrowBench(int nx, int ny, common::TVector v = {2, 0}) : PictureBench(nx, ny, 10) {
        g.DrawType = 1;
        Arrows(g.Vector);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                g.V(i, j) = v;
                g.A(i, j) = std::sqrt(v.x * v.x + v.y * v.y);
            }
    }
    // Cells whose arrow base (the first pixel of the shaft) is drawn; without
    // the background, which would cover the arrows of other cells.
    Cells WithArrows() {
        Blank(g.b1.width(), g.b1.height());
        g.DrawVectors(platform::clBlack, false);
        Cells cells;
        for (int i = 1; i <= g.NumX; ++i)
            for (int j = 1; j <= g.NumY; ++j)
                if (Px(10 * i - 5, 10 * g.NumY - 10 * j + 5) == kArrow) cells.insert({i, j});
        return cells;
    }
};

Cells Grid(std::initializer_list<int> is, std::initializer_list<int> js) {
    Cells c;
    for (const int i : is)
        for (const int j : js) c.insert({i, j});
    return c;
}

TEST(Arrows, ThinningWithPhase) {
    ArrowBench b(9, 9);
    b.g.Vector.Frequency = 3;
    b.g.Vector.PhaseMove_X = 1;
    b.g.Vector.PhaseMove_Y = 2;
    EXPECT_EQ(b.WithArrows(), Grid({1, 4, 7}, {2, 5, 8}));
    b.g.Vector.PhaseMove_X = b.g.Vector.PhaseMove_Y = 0;
    EXPECT_EQ(b.WithArrows(), Grid({3, 6, 9}, {3, 6, 9}));
    // Separate steps along columns and rows.
    b.g.Vector.TypeSetFrequency = 2;
    b.g.Vector.Frequency_X = 2;
    b.g.Vector.Frequency_Y = 4;
    EXPECT_EQ(b.WithArrows(), Grid({2, 4, 6, 8}, {4, 8}));
    // Another mode passes no cell.
    b.g.Vector.TypeSetFrequency = 3;
    EXPECT_TRUE(b.WithArrows().empty());
}

TEST(Arrows, AThinningStepOfZeroIsOne) {
    ArrowBench b(3, 2);
    b.g.Vector.Frequency = 0;
    EXPECT_EQ(b.WithArrows().size(), 6u);
    b.g.Vector.TypeSetFrequency = 2;
    b.g.Vector.Frequency_X = 0;
    b.g.Vector.Frequency_Y = 2;
    EXPECT_EQ(b.WithArrows(), Grid({1, 2, 3}, {2}));
}

TEST(Arrows, OnlyFasterThanTheMinimum) {
    ArrowBench b(2, 1);
    b.g.A(1, 1) = 1.5;
    b.g.Vector.MinValue = 1.5;
    EXPECT_EQ(b.WithArrows(), Grid({2}, {1}));
}

// The arrow as the canvas draws it from its end points, for comparison.
QImage Expected(int X, int Y, const common::TVector& v, Extended scale, int half, bool head, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::TCanvas cv(&image);
    cv.PenColor = kArrow;
    const int ex = X + static_cast<int>(platform::Round(scale * v.x));
    const int ey = Y - static_cast<int>(platform::Round(scale * v.y));
    cv.Line(X, Y, ex, ey);
    if (head) {
        const Extended a = 0.3490658503988659, len = std::sqrt(v.x * v.x + v.y * v.y);
        const Extended bx = -v.x / len, by = -v.y / len;
        for (const Extended t : {a, -a}) {
            const Extended rx = std::cos(t) * bx + std::sin(t) * by;
            const Extended ry = -std::sin(t) * bx + std::cos(t) * by;
            cv.Line(ex, ey, static_cast<int>(platform::Round(ex + 2 * half * rx)),
                    static_cast<int>(platform::Round(ey - 2 * half * ry)));
        }
    }
    return image;
}

TEST(Arrows, ShaftAndHeadOfProportionalArrows) {
    const struct {
        common::TVector v;
        Extended scale;
        int half;
        bool head;
    } cases[] = {
        {{3, 0}, 1, 2, false},   // a 3-pixel shaft and no head
        {{3.1, 0}, 1, 2, true},  // longer than 3 pixels: a head
        {{0, -5}, 1, 3, true},   // downwards
        {{4, 3}, 2.5, 4, true},  // slanting, scaled
        {{-1, 1}, 2, 2, false},  // 2.8 pixels
    };
    for (const auto& c : cases) {
        PictureBench b(1, 1, 60);
        Arrows(b.g.Vector);
        b.g.Vector.Scale = c.scale;
        b.g.Vector.DlinaStrelki = static_cast<std::uint8_t>(c.half);
        b.g.DrawVectorArrow(c.v, 30, 30, 0);
        EXPECT_EQ(b.g.b1, Expected(30, 30, c.v, c.scale, c.half, c.head, 60)) << c.v.x << "," << c.v.y;
        // The shaft leaves out its tip; only a head draws it.
        const int ex = 30 + static_cast<int>(platform::Round(c.scale * c.v.x));
        const int ey = 30 - static_cast<int>(platform::Round(c.scale * c.v.y));
        EXPECT_EQ(b.Px(ex, ey), c.head ? kArrow : platform::clWhite);
    }
}

TEST(Arrows, FixedLengthArrowsAreColouredBySpeed) {
    for (const Extended speed : {0.5, 50.0}) {
        PictureBench b(1, 1, 40);
        Arrows(b.g.Vector);
        b.g.Vector.Type_DrawVelosityValue = 2;
        b.g.Vector.TypePalitra = 63;
        b.g.Vector.VariableColor = Pressure;  // not used by fixed-length arrows
        b.g.Vector.Variable[Velosity] = {0, 100};
        b.g.DrawVectorArrow({speed, 0}, 10, 20, speed);
        const platform::TColor colour = PaletteColor(63, speed / 100);
        for (int x = 10; x <= 20; ++x) EXPECT_EQ(b.Px(x, 20), colour) << x;  // the tip by the head
        EXPECT_EQ(b.Px(21, 20), platform::clWhite);
        EXPECT_EQ(b.Px(17, 19), colour);  // a head stroke
    }
    // No direction, no arrow; the pen goes back to one pixel.
    TGraphViewState view;
    Probe g(view);
    g.b1 = QImage(20, 20, QImage::Format_RGB32);
    g.b1.fill(Qt::white);
    g.Vector.Type_DrawVelosityValue = 2;
    g.Vector.Tol = 3;
    g.DrawVectorArrow({0, 0}, 10, 10, 0);
    EXPECT_EQ(CountColor(g.b1, platform::clWhite), 400);
    EXPECT_EQ(g.Picture().PenWidth, 1);
}

TEST(Arrows, ColoursOfTheMainSet) {
    const struct {
        int setColor, typeColor;
        platform::TColor expected;
    } cases[] = {{1, 1, 0x505050}, {1, 2, 0xA0A0A0}, {1, 3, 0x123456}, {2, 0, 0}};
    for (const auto& c : cases) {
        PictureBench b(1, 1, 30);
        Arrows(b.g.Vector);
        b.g.Vector.Type_SetColor = c.setColor;
        b.g.Vector.TypeColor = c.typeColor;
        b.g.Vector.Color = 0x123456;
        b.g.Vector.VariableColor = Temperature;
        b.g.Vector.TypePalitra = 64;
        b.g.Vector.Variable[Temperature] = {200, 400};
        b.g.DrawVectorArrow({5, 0}, 10, 10, 250);
        EXPECT_EQ(b.Px(12, 10), c.setColor == 2 ? PaletteColor(64, 0.25) : c.expected);
    }
}

// A loaded 9 x 9 region: gas, a column of inlets (3), one of outlets (6).
class RegionArrows : public testing::RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        testing::RegionSpec r;
        r.nx = r.ny = 9;
        r.type = [](int i, int, int) { return i == 3 ? 4 : i == 6 ? 6 : 0; };
        r.values = [](int, int, int) {
            TRegionCellValues c;
            c.U = 8;
            c.E = testing::EnergyOf(300, 8);
            c.P = 101325;
            c.R = 1.2;
            return c;
        };
        Load(r);
        view_.paintBoxWidth = view_.paintBoxHeight = 90;
        view_.sectionNumber[2] = "1";
        g_.Coeffitiont = 10;
        g_.NewSection = 10;
        g_.DrawScale = false;
        g_.AutoFirstScale = 0;
        Arrows(g_.Vector);
        g_.Vector.Frequency = 3;
        g_.Vector.PhaseMove_X = 1;
        g_.Vector.PhaseMove_Y = 2;
    }
    // Cells whose 8-pixel arrow reaches into the next column (when that is
    // a gas column).
    Cells Reaching(platform::TColor colour) {
        g_.CreateAllSections = true;
        g_.DrawPicture(true);
        Cells cells;
        for (const int i : {1, 3, 4, 6, 7})
            for (int j = 1; j <= 9; ++j)
                if (testing::At(g_.b1, 10 * i + 1, 90 - 10 * j + 5) == colour) cells.insert({i, j});
        return cells;
    }
    TGraphSection g_{view_};
};

TEST_F(RegionArrows, InletsAndOutletsAtMultiplesOfTheStep) {
    g_.DrawType = 1;
    Cells expected = Grid({1, 4, 7}, {2, 5, 8});
    for (const int j : {3, 6, 9}) expected.insert({3, j}), expected.insert({6, j});
    EXPECT_EQ(Reaching(kArrow), expected);
    // The inlet and outlet cells are grey squares over their arrows' bases.
    EXPECT_EQ(testing::At(g_.b1, 25, 5), 0x808080u);
    EXPECT_EQ(testing::At(g_.b1, 55, 5), 0x808080u);
}

TEST_F(RegionArrows, AdditionalArrowsKeepTheOverlayColourAndSkipOutlets) {
    g_.DrawType = 2;
    g_.TypeOtrisovki = 12;
    g_.MinValue = 0, g_.MaxValue = 1000, g_.Scale_Step = 100;
    g_.AdditionalPole = g_.AdditionalVector = true;
    Arrows(g_.AddVector);
    g_.AddVector.Frequency = 3;
    g_.AddVector.Type_DrawVelosityValue = 2;  // no colour of its own
    Cells expected = Grid({1, 4, 7}, {2, 5, 8});
    for (const int j : {3, 6, 9}) expected.insert({3, j});
    EXPECT_EQ(Reaching(platform::clWhite), expected);
    // Over isolines the overlay is black.
    g_.TypeOtrisovki = 13;
    g_.IsolineColor = 0x00FF00;
    EXPECT_EQ(Reaching(platform::clBlack), expected);
}

TEST(Arrows, LineRegions) {
    // (2, 2) to (10, 5): the cells (2, 2), (3, 2), (4, 3), (5, 3), (6, 4),
    // (7, 4), (8, 4), (9, 5), (10, 5). With a step of 4 the first walk
    // takes steps 0, 4, 8; the second the cells on the thinning grid.
    ArrowBench b(12, 7);
    b.g.Vector.Frequency = 4;
    b.g.AddVectorRegion(2, 10, 2, 5, 1);
    EXPECT_FALSE(b.g.Vector_Regime_AllVectors);
    EXPECT_EQ(b.WithArrows(), (Cells{{2, 2}, {6, 4}, {10, 5}, {8, 4}}));
    // Drawn from its other end the walk starts there.
    b.g.ClearVectorRegions();
    b.g.AddVectorRegion(10, 2, 5, 2, 1);
    b.g.Vector_Regime_AllVectors = false;
    EXPECT_EQ(b.WithArrows(), (Cells{{2, 2}, {6, 4}, {10, 5}, {8, 4}}));
    // A line of one cell.
    b.g.ClearVectorRegions();
    b.g.AddVectorRegion(5, 5, 3, 3, 1);
    EXPECT_EQ(b.WithArrows(), (Cells{{5, 3}}));
    // The region shift moves every stored region.
    b.g.Vector.RegionMove_X = 2;
    EXPECT_EQ(b.WithArrows(), (Cells{{7, 3}}));
}

TEST(Arrows, RectangleRegionsSkipWalls) {
    ArrowBench b(8, 6);
    b.g.Vector.Frequency = 2;
    b.g.AddVectorRegion(7, 3, 5, 2, 2);
    const Cells swapped = b.WithArrows();
    EXPECT_EQ(swapped, Grid({4, 6}, {2, 4}));
    b.g.ClearVectorRegions();
    b.g.AddVectorRegion(3, 7, 2, 5, 2);
    EXPECT_EQ(b.WithArrows(), swapped);
    // Walls of kinds 1, 3, 5 get no arrow, an opening does; regions reach
    // no cell outside the section.
    testing::SetCell(b.g, 4, 2, 1, 0);
    testing::SetCell(b.g, 4, 4, 3, 0);
    testing::SetCell(b.g, 6, 2, 5, 0);
    testing::SetCell(b.g, 6, 4, 8, 0);
    b.g.AddVectorRegion(-5, 20, -5, 20, 2);
    const Cells c = b.WithArrows();
    EXPECT_EQ(c.count({4, 2}) + c.count({4, 4}) + c.count({6, 2}), 0u);
    EXPECT_EQ(c.count({6, 4}), 1u);
}

TEST(Arrows, BackgroundPaintsOtherCellsAfterTheirArrows) {
    PictureBench b(10, 1, 4, 0, 4);
    b.g.DrawType = 1;
    const platform::TColor expected[10] = {platform::clWhite, platform::clBlack, platform::clBlack, platform::clWhite,
                                           0x808080,          platform::clBlack, 0x808080,          0x969696,
                                           0xC8C8C8,          0x646464};
    for (int i = 1; i <= 10; ++i) testing::SetCell(b.g, i, 1, i - 1, 0);
    b.g.DrawVectors(platform::clBlack, true);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(b.Px(4 * i - 2, 2), expected[i - 1]) << "type " << i - 1;
    // Around the section the bitmap is black.
    EXPECT_EQ(b.Px(41, 2), platform::clBlack);
    EXPECT_EQ(b.Px(2, 5), platform::clBlack);
    // At one pixel per cell a cell is its pixel (i, NumY - j).
    PictureBench one(3, 2, 1, 0, 2);
    one.g.DrawType = 1;
    testing::SetCell(one.g, 2, 1, 8, 0);
    one.g.DrawVectors(platform::clBlack, true);
    EXPECT_EQ(one.Px(2, 1), 0xC8C8C8u);
}

TEST(Arrows, AdditionalArrowLimitsAndColours) {
    PictureBench b(1, 1, 40);
    Arrows(b.g.AddVector);
    b.g.AddVector.TypeColor = 2;
    // The shaft only when longer than the minimum; the head by its own rule.
    b.g.AddVector.MinValue = 5;
    b.g.DrawAdditionalVectorArrow({4, 0}, 10, 20, 0);
    EXPECT_EQ(b.Px(11, 20), platform::clWhite);
    EXPECT_EQ(b.Px(14, 20), 0xA0A0A0u);  // the head from the tip
    b.g.AddVector.MinValue = 3;
    b.g.DrawAdditionalVectorArrow({4, 0}, 10, 20, 0);
    EXPECT_EQ(b.Px(11, 20), 0xA0A0A0u);
    // Type colour 1 is near-black; without proportional length the pen
    // keeps the colour it had.
    b.Blank(40, 40);
    b.g.AddVector.TypeColor = 1;
    b.g.DrawAdditionalVectorArrow({4, 0}, 10, 20, 0);
    EXPECT_EQ(b.Px(11, 20), 0x0A0A0Au);
    b.g.AddVector.Type_DrawVelosityValue = 2;
    b.g.AddVector.TypeColor = 2;
    b.g.DrawAdditionalVectorArrow({0, 4}, 10, 20, 0);
    EXPECT_EQ(b.Px(10, 19), 0x0A0A0Au);
}

}  // namespace
}  // namespace solver
