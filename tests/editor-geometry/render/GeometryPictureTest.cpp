// Pixels of tiny fixtures: the cell types, the outlines, the colour map and
// its steps, isolines, arrows, the vector picture, the cells without a
// condition, the overlays and the part of the picture the bitmap holds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/region/EditorConditionLists.h"
#include "solver/render/GraphicDraw.h"
#include "tests/editor-geometry/render/GeometryPictureFixture.h"
#include "tests/support/TestSupport.h"

namespace editor_geometry {
namespace {

using platform::TColor;
using testing::GeometryBench;
using testing::RGBToColor;
using Bench = GeometryBench<>;

constexpr TColor kBlack = platform::clBlack;
constexpr TColor kWhite = platform::clWhite;

// A 3 x 2 plane: gas, wall, none cell over inlet, thermal wall, porosity.
void SixKinds(Bench& b) {
    b.Type(2, 2, 1, editor::kWallCell);
    b.Type(3, 2, 1, editor::kNoneCell);
    b.Type(1, 1, 1, editor::kInletCell);
    b.Type(2, 1, 1, editor::kThermalWallCell);
    b.Type(3, 1, 1, editor::kPorosityCell);
}

TEST(GeometryCellTypes, EachTypeItsColourAtWholeZooms) {
    const TColor expected[2][3] = {{RGBToColor(0, 128, 0), RGBToColor(255, 0, 255), RGBToColor(114, 158, 194)},
                                   {kWhite, RGBToColor(0, 0, 255), RGBToColor(160, 160, 160)}};
    for (const int zoom : {2, 4, 5})
        for (const bool grid : {false, true}) {
            SCOPED_TRACE(std::to_string(zoom) + (grid ? " grid" : ""));
            Bench b(3, 2, 1, zoom, 40, 30);
            SixKinds(b);
            b.g.GridLines = grid;
            b.Draw();
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 2; ++j) {
                    // Every pixel of the cell but where the grid crosses it.
                    for (int x = (i - 1) * zoom; x < i * zoom; ++x)
                        for (int y = (2 - j) * zoom; y < (3 - j) * zoom; ++y) {
                            const bool onGrid = grid && ((x % zoom == 0 && x > 0) || (y % zoom == 0 && y > 0));
                            ASSERT_EQ(b.Pic(x, y), onGrid ? testing::kGridGrey : expected[j - 1][i - 1])
                                << x << " " << y;
                        }
                }
            // Beyond the block the background; the grid ends with it.
            EXPECT_EQ(b.Pic(3 * zoom + 1, 1), kBlack);
            EXPECT_EQ(b.Pic(3 * zoom, 2 * zoom - 1), grid ? testing::kGridGrey : kBlack);
            EXPECT_EQ(b.Pic(1, 2 * zoom + 1), kBlack);
        }
}

TEST(GeometryCellTypes, FixedMarkedAndConditionedOutlines) {
    for (const bool mark3D : {false, true})
        for (const bool grid : {false, true}) {
            SCOPED_TRACE(std::string(mark3D ? "3-D marks" : "plane marks") + (grid ? " grid" : ""));
            Bench b(4, 3, 1, 5, 40, 30);
            const int warm = editortest::AddFull(b.region, editor::kSimpleKind, editortest::Full(0, 0, 0, 300, 1, 1));
            b.Type(1, 1, 1, 0, warm);
            b.region.Pole.fixed(2, 2, 1) = true;
            b.region.Pole.marked(3, 3, 1) = true;  // shown only as 3-D marks
            b.g.MarkingPlaneZ(4, 1) = 1;           // shown only as plane marks
            b.region.Pole.fixed(4, 2, 1) = true;   // fixed and marked: marked last
            b.region.Pole.marked(4, 2, 1) = true;
            b.g.MarkingPlaneZ(4, 2) = 1;
            b.g.TypeMark3D = mark3D;
            b.g.GridLines = grid;
            b.Draw();
            // The left edge of cell (i, j) one pixel below its top, and the
            // second outline one pixel right and down.
            const auto edge = [&](int i, int j, int s) { return b.Pic((i - 1) * 5 + s, (3 - j) * 5 + 1 + s); };
            EXPECT_EQ(edge(1, 1, 0), testing::kConditioned);
            EXPECT_EQ(edge(2, 2, 0), testing::kFixed);
            const TColor plain = grid ? testing::kGridGrey : kWhite;
            EXPECT_EQ(edge(3, 3, 0), mark3D ? testing::kMarked : plain);
            EXPECT_EQ(edge(4, 1, 0), mark3D ? plain : testing::kMarked);
            EXPECT_EQ(edge(4, 2, 0), testing::kMarked);
            if (grid) {
                EXPECT_EQ(edge(2, 2, 1), testing::kFixed);
            }
            // The centre stays the type's colour.
            EXPECT_EQ(b.Cell(2, 2), kWhite);
        }
}

TEST(GeometryCellTypes, TheLineSectionOutlinesConditionedGasButNoMarks) {
    Bench b(4, 4, 3, 5, 60, 60);
    const int warm = editortest::AddFull(b.region, editor::kSimpleKind, editortest::Full(0, 0, 0, 300, 1, 1));
    b.Type(2, 2, 2, 0, warm);
    for (int z = 1; z <= 3; ++z) b.region.Pole.marked(3, 3, z) = b.region.Pole.fixed(3, 3, z) = true;
    b.g.TypeMark3D = true;
    b.view.sectionNumber[2] = "2";
    b.Draw();
    b.g.SetCoordinateLine(1, 4, 1, 4);  // the diagonal: (2, 2) is its second cell
    b.Draw();
    ASSERT_EQ(b.g.Section, 11);
    ASSERT_EQ(b.g.NumX, 3);
    EXPECT_EQ(b.Pic(5, (b.g.NumY - 2) * 5 + 1), testing::kConditioned);  // depth 2, second cell
    EXPECT_TRUE(b.PicPixels(testing::kMarked).empty());
    EXPECT_TRUE(b.PicPixels(testing::kFixed).empty());
}

// Gas cells in a row with the temperatures given, for the colour map.
struct Row : Bench {
    explicit Row(const std::vector<Extended>& temperatures) : Bench(static_cast<int>(temperatures.size()), 1, 1, 4) {
        for (std::size_t k = 0; k < temperatures.size(); ++k)
            Type(static_cast<int>(k) + 1, 1, 1, 0,
                 editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, temperatures[k], 1, 1)));
        g.DrawType = 2;
        g.TypeOtrisovki = 12;
        g.MinValue = 0;
        g.MaxValue = 10;
        g.Scale_Step = 1;
    }
};

TColor Palette(Extended x) { return solver::PaletteColor(63, x); }

TEST(GeometryColourMap, StepsAndTheirEnds) {
    // 0 to 10 in steps of 1: a boundary value takes the higher step.
    Row r({3, 10, 10.5, -1, 0, 2.5});
    r.Draw();
    const TColor expected[] = {Palette(0.4), Palette(1.0), Palette(1.0), Palette(0), Palette(0.1), Palette(0.3)};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(r.Cell(i, 1), expected[i - 1]) << i;
}

TEST(GeometryColourMap, StepsOutOfRangeAreMended) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        const char* what;
        Extended step, max;
        TColor at3, at0, below;
    } cases[] = {
        // One step over the range: everything in it the top colour.
        {"step 0", 0, 10, Palette(1), Palette(1), Palette(0)},
        {"negative step", -1, 10, Palette(1), Palette(1), Palette(0)},
        {"step not a number", nan, 10, Palette(1), Palette(1), Palette(0)},
        {"step beyond the range", 50, 10, Palette(1), Palette(1), Palette(0)},
        // 250 steps at most: steps of 4 over 0..1000, 3 in the first.
        {"too many steps", 1e-6, 1000, Palette(1.0 / 250), Palette(1.0 / 250), Palette(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Row r({3, 0, -1});
        r.g.Scale_Step = c.step;
        r.g.MaxValue = c.max;
        r.Draw();
        EXPECT_EQ(r.Cell(1, 1), c.at3);
        EXPECT_EQ(r.Cell(2, 1), c.at0);
        EXPECT_EQ(r.Cell(3, 1), c.below);
    }
}

TEST(GeometryColourMap, CellTypesOtherThanGas) {
    // Gas, inlet, outlet, inlet/outlet, opening at 5 K; thermal wall at 12;
    // none, wall, porosity.
    Bench b(9, 1, 1, 4);
    const editor::TFullCondition five = editortest::Full(0, 0, 0, 5, 1, 1);
    b.region.SimpleConditions[0] = five;
    b.Type(2, 1, 1, editor::kInletCell, editortest::AddFull(b.region, editor::kInletKind, five));
    b.Type(3, 1, 1, editor::kOutletCell, editortest::AddFull(b.region, editor::kOutletKind, five));
    b.Type(4, 1, 1, editor::kInletOutletCell, editortest::AddFull(b.region, editor::kInletOutletKind, five));
    b.Type(5, 1, 1, editor::kOpeningCell, editortest::AddOpening(b.region, 5, 1));
    b.Type(6, 1, 1, editor::kThermalWallCell, editortest::AddThermalWall(b.region, 12, 1));
    b.Type(7, 1, 1, editor::kNoneCell);
    b.Type(8, 1, 1, editor::kWallCell);
    b.Type(9, 1, 1, editor::kPorosityCell, editortest::AddPorosity(b.region, 0.5));
    b.g.DrawType = 2;
    b.g.MinValue = 0;
    b.g.MaxValue = 10;
    b.g.Scale_Step = 1;
    for (const int wallMode : {1, 2}) {
        SCOPED_TRACE(wallMode);
        b.g.TypeDrawTemperatureWall = wallMode;
        b.Draw();
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.Cell(i, 1), Palette(0.6)) << i;
        // The wall's temperature by the steps alone: above the last one.
        EXPECT_EQ(b.Cell(6, 1), wallMode == 2 ? Palette(1) : kBlack);
        EXPECT_EQ(b.Cell(7, 1), kWhite);
        EXPECT_EQ(b.Cell(8, 1), kBlack);
        EXPECT_EQ(b.Cell(9, 1), kBlack);
    }
    // Only the temperature map shows the walls' values.
    b.g.DrawType = 3;
    b.Draw();
    EXPECT_EQ(b.Cell(6, 1), kBlack);
}

// 3 x 3 gas cells rising from 0 to 20 across the columns at 8 pixels per cell.
struct Ramp : Bench {
    Ramp() : Bench(3, 3, 1, 8, 40, 40) {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                Type(i, j, 1, 0,
                     editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, 10.0 * (i - 1), 1, 1)));
        g.DrawType = 2;
        g.TypeOtrisovki = 13;
        g.Scale_Step = 5;
    }
    // Black pixels strictly inside the white block.
    int Inside() const {
        int n = 0;
        for (int x = 1; x < 23; ++x)
            for (int y = 1; y < 23; ++y) n += Pic(x, y) == kBlack;
        return n;
    }
};

TEST(GeometryIsolines, LevelsJoinGasAndInletsButNoWalls) {
    Ramp plain;
    plain.Draw();
    const int lines = plain.Inside();
    EXPECT_GT(lines, 0);
    // The net lies half a cell off the centres: the level 5 between the
    // first two columns runs at x = 4 (columns 0..8 span the square).
    EXPECT_EQ(plain.Pic(4, 4), kBlack);
    EXPECT_EQ(plain.Pic(0 + 6, 20), kWhite);
    for (const Extended step : {0.0, -5.0}) {
        Ramp none;
        none.g.Scale_Step = step;
        none.Draw();
        EXPECT_EQ(none.Inside(), 0) << step;
    }
    // A wall in a group of four stops its lines and is painted black; an
    // inlet joins them, painted black as well.
    Ramp wall;
    wall.Type(2, 2, 1, editor::kWallCell);
    wall.Draw();
    EXPECT_EQ(wall.Cell(2, 2), kBlack);
    EXPECT_EQ(wall.Pic(4, 4), kWhite);
    Ramp inlet;
    inlet.region.InletConditions.push_back(editortest::Full(0, 0, 0, 10, 1, 1));
    inlet.region.NumInletCond = 1;
    inlet.Type(2, 2, 1, editor::kInletCell, 1);
    inlet.Draw();
    EXPECT_EQ(inlet.Cell(2, 2), kBlack);
    // The last row and column are never painted black.
    Ramp last;
    last.Type(3, 3, 1, editor::kWallCell);
    last.Draw();
    EXPECT_EQ(last.Cell(3, 3), kWhite);
    EXPECT_EQ(inlet.Pic(4, 4), kBlack);
    // The grid in its own grey.
    Ramp grid;
    grid.g.GridLines = true;
    grid.Draw();
    EXPECT_EQ(grid.Pic(8, 20), RGBToColor(128, 128, 128));
}

// One gas cell at 20 pixels per cell (centre (10, 10)) whose velocity is v.
struct OneArrow : Bench {
    explicit OneArrow(Extended vx, Extended vy = 0) : Bench(1, 1, 1, 20, 30, 30) {
        region.SimpleConditions[0] = editortest::Full(vx, vy, 0, 1, 1, 1);
        g.DrawType = 1;
        g.Vector.Scale = 1;
        g.Vector.TypeColor = 1;
        g.Vector.DlinaStrelki = 2;
        g.Vector.TypeSetFrequency = 1;
    }
    std::set<std::pair<int, int>> Arrow() const { return PicPixels(RGBToColor(80, 80, 80)); }
    bool Head() const {
        for (const auto& [x, y] : Arrow())
            if (y != 10) return true;
        return false;
    }
};

TEST(GeometryArrows, ShaftAndHead) {
    OneArrow three(3), more(3.01);
    three.Draw();
    more.Draw();
    EXPECT_EQ(three.Arrow(), (std::set<std::pair<int, int>>{{10, 10}, {11, 10}, {12, 10}}));
    EXPECT_FALSE(three.Head());
    EXPECT_TRUE(more.Head());
    // The head points back along the shaft: up and down of it, left of the tip.
    for (const auto& [x, y] : more.Arrow()) EXPECT_LE(x, 13);
    // Below the shortest shaft: neither shaft nor head.
    OneArrow hidden(5);
    hidden.g.Vector.MinValue = 6;
    hidden.Draw();
    EXPECT_TRUE(hidden.Arrow().empty());
    hidden.g.Vector.MinValue = 4;
    hidden.Draw();
    EXPECT_TRUE(hidden.Head());
    // Rows count upward: a velocity up points to smaller pixel rows.
    OneArrow up(0, 8);
    up.Draw();
    EXPECT_TRUE(up.Arrow().count({10, 4}));
}

TEST(GeometryArrows, AThickPenLeavesTheGridThin) {
    OneArrow a(8);
    a.g.Vector.Tol = 3;
    a.g.GridLines = true;
    a.Draw();
    EXPECT_TRUE(a.Arrow().count({12, 11}));  // three pixels wide
    EXPECT_EQ(a.Pic(20, 5), testing::kGridGrey);
    EXPECT_EQ(a.Pic(21, 5), kBlack);
}

// 3 x 4 gas cells with short arrows inside them, a column of inlets at the
// right whose arrows reach out of the block, at 10 pixels per cell.
struct Spaced : Bench {
    Spaced() : Bench(4, 4, 1, 10, 60, 40) {
        region.SimpleConditions[0] = editortest::Full(3.5, 0, 0, 1, 1, 1);
        const int in = editortest::AddFull(region, editor::kInletKind, editortest::Full(12, 0, 0, 1, 1, 1));
        for (int j = 1; j <= 4; ++j) Type(4, j, 1, editor::kInletCell, in);
        g.Vector.Scale = 1;
        g.Vector.TypeColor = 1;
    }
    bool ArrowAt(int x, int j) const { return Pic(x, 45 - 10 * j) == RGBToColor(80, 80, 80); }
    int GasArrows() const {
        int n = 0;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) n += ArrowAt(10 * i - 4, j);
        return n;
    }
    int InletArrows() const {
        int n = 0;
        for (int j = 1; j <= 4; ++j) n += ArrowAt(44, j);
        return n;
    }
};

TEST(GeometryArrows, SpacingsOfGasAndBoundaryCells) {
    // The second way of spacing changes the gas cells' arrows only; spacings
    // below 1 count as 1.
    for (const auto& [setFrequency, f, fx, fy, gas, inlets] :
         {std::tuple{1, 2, 1, 1, 2, 2}, std::tuple{2, 2, 1, 1, 12, 2}, std::tuple{2, 2, 3, 2, 2, 2},
          std::tuple{1, 0, 0, 0, 12, 4}, std::tuple{2, -3, 0, -1, 12, 4}}) {
        SCOPED_TRACE(std::to_string(setFrequency) + " " + std::to_string(f) + " " + std::to_string(fx));
        Spaced b;
        b.g.DrawType = 1;
        b.g.Vector.TypeSetFrequency = setFrequency;
        b.g.Vector.Frequency = f;
        b.g.Vector.Frequency_X = fx;
        b.g.Vector.Frequency_Y = fy;
        b.Draw();
        EXPECT_EQ(b.GasArrows(), gas);
        EXPECT_EQ(b.InletArrows(), inlets);
    }
}

TEST(GeometryArrows, InletArrowsUnderTheirFillOrOverTheCellTypes) {
    Spaced vectors, types;
    vectors.g.DrawType = 1;
    vectors.g.Vector.TypeSetFrequency = 1;
    vectors.g.Vector.Frequency = 1;
    types.g.DrawType = 5;
    types.g.Vector.Frequency = 2;  // the cell types show every inlet's arrow
    vectors.Draw();
    types.Draw();
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(vectors.Pic(37, 45 - 10 * j), RGBToColor(128, 128, 128));
        EXPECT_TRUE(vectors.ArrowAt(44, j));
        EXPECT_TRUE(types.ArrowAt(37, j));
        EXPECT_TRUE(types.ArrowAt(44, j));
    }
    EXPECT_EQ(types.GasArrows(), 0);
}

TEST(GeometryVectorPicture, FillsOfTheCellTypes) {
    Bench b(9, 1, 1, 4, 50, 10);
    const int kinds[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 1; i <= 9; ++i) b.Type(i, 1, 1, kinds[i - 1]);
    b.g.DrawType = 1;
    b.Draw();
    const TColor expected[] = {kWhite,
                               kBlack,
                               kWhite,
                               RGBToColor(128, 128, 128),
                               kBlack,
                               RGBToColor(128, 128, 128),
                               RGBToColor(150, 150, 150),
                               RGBToColor(200, 200, 200),
                               RGBToColor(100, 100, 100)};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(b.Cell(i, 1), expected[i - 1]) << i;
    // The block outlined in black on the black background.
    EXPECT_EQ(b.Pic(1, 0), kBlack);
    EXPECT_EQ(b.Pic(37, 0), kBlack);
    EXPECT_EQ(b.Pic(40, 2), kBlack);
}

TEST(GeometryCellsWithoutCondition, ByKind) {
    // Gas without and with a condition, inlets numbered 0, 2 and 4 of a
    // table of 3, a wall, a none cell, an outlet without a condition.
    Bench b(8, 1, 1, 4, 40, 10);
    for (int n = 1; n <= 3; ++n) editortest::AddFull(b.region, editor::kInletKind, editortest::Full(0, 0, 0, 1, 1, 1));
    const int warm = editortest::AddFull(b.region, editor::kSimpleKind, editortest::Full(0, 0, 0, 300, 1, 1));
    b.Type(2, 1, 1, 0, warm);
    b.Type(3, 1, 1, editor::kInletCell, 0);
    b.Type(4, 1, 1, editor::kInletCell, 2);
    b.Type(5, 1, 1, editor::kInletCell, 4);
    b.Type(6, 1, 1, editor::kWallCell);
    b.Type(7, 1, 1, editor::kNoneCell);
    b.Type(8, 1, 1, editor::kOutletCell);
    b.g.DrawType = 8;
    const TColor pink = RGBToColor(253, 174, 253), dark = RGBToColor(30, 30, 30), green = RGBToColor(0, 128, 0);
    const TColor grey = RGBToColor(160, 160, 160), outlet = RGBToColor(100, 255, 0), blue = RGBToColor(0, 0, 255);
    const struct {
        int kind;
        TColor colours[8];
    } cases[] = {
        {4, {kWhite, kWhite, dark, green, dark, blue, grey, outlet}},
        {0, {pink, kWhite, green, green, green, blue, grey, outlet}},
        {6, {kWhite, kWhite, green, green, green, blue, grey, dark}},
        {10, {pink, kWhite, testing::kRed, dark, dark, dark, grey, testing::kRed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        b.g.TypeNBCondition = c.kind;
        b.Draw();
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(b.Cell(i, 1), c.colours[i - 1]) << i;
    }
}

TEST(GeometryOverlays, PenByThePictureUnder) {
    const struct {
        int drawType, typeOtrisovki;
        TColor pen;
    } cases[] = {{1, 12, kBlack}, {2, 12, kWhite}, {2, 13, kBlack}, {25, 12, kWhite},
                 {7, 14, kWhite}, {5, 12, kBlack}, {8, 12, kBlack}};
    for (const auto& c : cases) {
        Bench b(3, 3);
        b.g.DrawType = c.drawType;
        b.g.TypeOtrisovki = c.typeOtrisovki;
        EXPECT_EQ(b.g.OverlayColor(), c.pen) << c.drawType << " " << c.typeOtrisovki;
    }
    // Isolines of the temperature over the cell types: dark lines on the
    // white gas cells.
    Ramp r;
    r.g.DrawType = 5;
    r.g.SetAdditionalBoolParameters(true, false, true, false, false, false);
    r.g.AddTemperatureStep = 5;
    r.Draw();
    EXPECT_EQ(r.Pic(4, 4), kBlack);
    EXPECT_EQ(r.Pic(6, 20), kWhite);
    // Overlay arrows: every cell on the spacing, the pen unchanged.
    Spaced s;
    s.g.DrawType = 5;
    s.g.SetAdditionalBoolParameters(true, true, false, false, false, false);
    s.g.AddVector.Frequency = 0;
    s.g.AddVector.Scale = 1;
    s.g.AddVector.MinValue = 0;
    s.Draw();
    EXPECT_EQ(s.Pic(10 * 2 - 4, 45 - 10 * 3), kBlack);
}

TEST(GeometryPictureSize, TheBitmapHoldsTheViewWhateverTheScroll) {
    Bench b(300, 300, 1, 25, 200, 150);
    for (int x = 1; x <= 300; ++x) b.Type(x, 150, 1, x % 2 ? editor::kWallCell : editor::kNoneCell);
    b.g.DrawX = 101;  // column 102 at the left edge
    b.g.DrawY = 146;  // rows 150 and below start 4 cells from the top
    b.Draw();
    EXPECT_EQ(b.g.b1.width(), 200);
    EXPECT_EQ(b.g.b1.height(), 150);
    EXPECT_EQ(b.g.PictureLeft(), 2525);
    const auto rowTop = 4 * 25;
    EXPECT_EQ(b.Box(10, rowTop + 10), RGBToColor(160, 160, 160));  // column 102: a none cell
    EXPECT_EQ(b.Box(35, rowTop + 10), RGBToColor(0, 0, 255));      // column 103: a wall
    EXPECT_EQ(b.Box(10, rowTop - 10), kWhite);
    // Scrolled back a column, a plain redraw paints what comes into view.
    b.g.DrawX = 100;
    b.g.DrawPicture(false);
    EXPECT_EQ(b.Box(10, rowTop + 10), RGBToColor(0, 0, 255));
    EXPECT_EQ(b.Box(35, rowTop + 10), RGBToColor(160, 160, 160));
    // A smaller view of the same place only copies: a preview stays wiped.
    b.g.DrawCell(102, 150);
    EXPECT_EQ(b.Box(30, rowTop + 10), testing::kRed);
    b.view.paintBoxWidth = 100;
    b.g.DrawPicture(false);
    EXPECT_EQ(b.Box(30, rowTop + 10), RGBToColor(160, 160, 160));
    EXPECT_EQ(b.g.PaintBox.width(), 100);
}

class GeometrySettings : public testsupport::TempFolderTest {};

TEST_F(GeometrySettings, TheDialogsSettersAndFilesReachThePicture) {
    // The colour map's scale and the arrows through the dialogs' setters.
    Row r({3, 10, 10.5, -1, 0, 2.5});
    r.g.SetDrawParameters(12, 1, 5, 2.0, 0, 10);
    r.Draw();
    EXPECT_EQ(r.Cell(1, 1), Palette(0.4));  // 3 in the second step of 2 of five
    EXPECT_EQ(r.Cell(6, 1), Palette(0.4));
    r.g.SetDrawParameters(13, 1, 5, 2.0, 0, 10);
    EXPECT_EQ(r.g.TypeOtrisovki, 13);
    OneArrow a(5);
    a.g.SetDrawVectorParameters(1, 1, 1, 1, 1, 1, 2, 0, 0, 1.0, 6.0, 1, 2, 0);
    a.Draw();
    EXPECT_TRUE(a.PicPixels(RGBToColor(160, 160, 160)).empty());  // shorter than the minimum
    a.g.SetDrawVectorParameters(1, 1, 1, 1, 1, 1, 2, 0, 0, 1.0, 0.0, 1, 2, 0);
    a.Draw();
    EXPECT_FALSE(a.PicPixels(RGBToColor(160, 160, 160)).empty());
    // Saved in the editors' folder and read by a new picture: the same.
    r.g.SetDrawParameters(12, 1, 5, 2.0, 0, 10);
    r.g.StartPath = Folder();
    r.g.SaveParameters();
    r.Draw();
    Row again({3, 10, 10.5, -1, 0, 2.5});
    again.g.StartPath = Folder();
    again.g.LoadParameters();
    again.Draw();
    EXPECT_EQ(again.g.b1, r.g.b1);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "EditorParameters"));
}

}  // namespace
}  // namespace editor_geometry
