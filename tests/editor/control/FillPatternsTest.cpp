// The fill patterns against the rules they are drawn by, cell by cell.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "PaintingFixture.h"
#include "editor/control/FillPatterns.h"

namespace {

using editor::PatternCells;
using editor::TFillPattern;
using editor::TPatternParameters;
using XY = std::pair<int, int>;

// Returning a set drops the order and any repeats, so tests built on this helper check only which
// cells are covered. Tests that care about order or about repeated cells call PatternCells
// directly.
std::set<XY> Cells(TFillPattern p, int xl, int yl, int x2, int y2, TPatternParameters e) {
    const auto v = PatternCells(p, xl, yl, x2, y2, e);
    return {v.begin(), v.end()};
}

// Builds the expected cells for patterns that choose columns and rows independently: every x
// paired with every y.
std::set<XY> Product(std::set<int> xs, std::set<int> ys) {
    std::set<XY> out;
    for (int x : xs)
        for (int y : ys) out.insert({x, y});
    return out;
}

TEST(FillPatterns, SquaresAndRectanglesTakeTheOffsetsBelowTheSize) {
    // Offsets count from the low corner: with period 8 and size 2, x - 1 must leave 0 or 1 modulo
    // 8, which gives 1, 2, 9 and 10. The rectangles take period 4 and size 2 along x, then period
    // 3 and size 1 along y. Their rows are therefore 1 and 4, since 7 lies outside the selection.
    EXPECT_EQ(Cells(TFillPattern::Squares, 1, 1, 10, 10, {8, 2, 0, 0}), Product({1, 2, 9, 10}, {1, 2, 9, 10}));
    EXPECT_EQ(Cells(TFillPattern::Rectangles, 1, 1, 8, 6, {4, 2, 3, 1}), Product({1, 2, 5, 6}, {1, 4}));
    // Dragged the other way round: the same cells.
    EXPECT_EQ(Cells(TFillPattern::Squares, 10, 10, 1, 1, {8, 2, 0, 0}), Cells(TFillPattern::Squares, 1, 1, 10, 10, {8, 2, 0, 0}));
    // A size at least its period fills the rectangle; a size below 1 nothing.
    EXPECT_EQ(Cells(TFillPattern::Squares, 3, 4, 9, 7, {3, 5, 0, 0}).size(), 7u * 4u);
    EXPECT_TRUE(Cells(TFillPattern::Squares, 1, 1, 10, 10, {4, 0, 0, 0}).empty());
}

TEST(FillPatterns, StaggeredColumnsAreRaisedByHalfThePeriod) {
    struct Case {
        int period, raise;
    };
    // Half the period is rounded with halves to even: 2.5 gives 2 and 3.5 gives 4. Truncating
    // would fail on period 7, and rounding halves up would fail on period 5.
    for (const Case c : {Case{5, 2}, Case{7, 4}, Case{8, 4}}) {
        // Three periods of width give exactly three blocks, so the index into rows below stays
        // within 0 to 2. With size 1 the lowest row found in a block is its raise plus one.
        const auto cells = Cells(TFillPattern::StaggeredSquares, 1, 1, 3 * c.period, 30, {c.period, 1, 0, 0});
        // Columns of blocks 1 and 3 start on row 1, those of block 2 above.
        std::set<int> rows[3];
        for (const auto& [x, y] : cells) rows[(x - 1) / c.period].insert(y);
        EXPECT_EQ(*rows[0].begin(), 1) << c.period;
        EXPECT_EQ(*rows[1].begin(), 1 + c.raise) << c.period;
        EXPECT_EQ(*rows[2].begin(), 1) << c.period;
    }
}

TEST(FillPatterns, StaggeredRectanglesWrapWhatPassesTheTop) {
    // Column 1 takes rows 20, 21, 24, 25, 28 and 29. Column 5 is in the next block and is raised
    // by 2, half of the y period 4, so its last two rows become 30 and 31. These pass the top row
    // 29 and come back, less the height 10, as 20 and 21.
    const auto cells = Cells(TFillPattern::StaggeredRectangles, 1, 20, 6, 29, {4, 1, 4, 2});
    std::set<int> unshifted, shifted;
    for (const auto& [x, y] : cells) (x <= 4 ? unshifted : shifted).insert(y);
    EXPECT_EQ(unshifted, (std::set<int>{20, 21, 24, 25, 28, 29}));
    EXPECT_EQ(shifted, (std::set<int>{20, 21, 22, 23, 26, 27}));
    for (const auto& [x, y] : cells) EXPECT_TRUE(y >= 20 && y <= 29);
}

TEST(FillPatterns, StaggeredRectanglesTallerThanTheSelectionStayInsideIt) {
    // Column 2 is raised by half the period (5) and wraps by at most that:
    // its rows 6..9 come back as 2..5, of which 5 lies above the selection.
    EXPECT_EQ(Cells(TFillPattern::StaggeredRectangles, 1, 1, 2, 4, {1, 1, 10, 10}),
              (std::set<XY>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}}));
    // Periods and sizes far beyond the selection: at most its cells, twice.
    struct Case {
        int x2, y2;
        TPatternParameters p;
    };
    // 2147483647 is the largest 32-bit int, so even the start plus one period no longer fits in
    // one. The results must depend on the selection and not grow with the parameters.
    for (const Case& c : {Case{50, 50, {1, 1, 2147483647, 2147483647}}, Case{50, 50, {3, 2, 100000, 99999}},
                          Case{7, 3, {2147483647, 2147483647, 2147483647, 2147483647}}}) {
        // The raw list is counted here because a set would hide repeated cells, and the bound of
        // twice the selection is about them.
        const auto cells = PatternCells(TFillPattern::StaggeredRectangles, 1, 1, c.x2, c.y2, c.p);
        EXPECT_LE(cells.size(), 2u * static_cast<unsigned>(c.x2 * c.y2)) << c.p.E3;
        for (const auto& [x, y] : cells) EXPECT_TRUE(x >= 1 && x <= c.x2 && y >= 1 && y <= c.y2) << x << "," << y;
    }
}

TEST(FillPatterns, StrokesAndZigzag) {
    // The second parameter, 3, is the distance between strokes: they start at columns 1 and 4 and
    // climb one row per column. Comparing vectors also fixes the order, one stroke after the
    // other, and rules out repeats.
    const auto strokes = PatternCells(TFillPattern::Lines1, 1, 1, 6, 3, {4, 3, 0, 0});
    EXPECT_EQ(strokes, (std::vector<XY>{{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 3}}));
    // The zigzag climbs from row 1 to row 4 and then descends, so columns 5 and 6 are on rows 3
    // and 2. Only the covered cells are fixed here, not their order.
    const auto zig = Cells(TFillPattern::Lines2, 1, 1, 6, 4, {4, 3, 1, 0});
    EXPECT_EQ(zig, (std::set<XY>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 3}, {6, 2}}));
}

TEST(FillPatterns, DiscCentresRoundHalvesToEven) {
    // Radius 0: one cell per block, at the rounded centre.
    struct Case {
        int period, centre;
    };
    // The centre is (period + 1) / 2 with halves to even: 4.5 gives 4, 3.5 gives 4 and 5.5 gives
    // 6.
    for (const Case c : {Case{8, 4}, Case{6, 4}, Case{10, 6}}) {
        const auto cells = Cells(TFillPattern::Discs, 1, 1, c.period, c.period, {c.period, 0, 0, 0});
        EXPECT_EQ(cells, (std::set<XY>{{c.centre, c.centre}})) << c.period;
    }
    // A disc is symmetric about its centre cell.
    const auto disc = Cells(TFillPattern::Discs, 1, 1, 9, 9, {9, 3, 0, 0});
    // Period 9 puts the centre at exactly 5, so the mirror image of x is 2 · 5 - x = 10 - x, and
    // likewise for y.
    for (const auto& [x, y] : disc) EXPECT_TRUE(disc.count({10 - x, 10 - y})) << x << "," << y;
}

TEST(FillPatterns, PeriodsBelowOneAreRefusedNamingTheField) {
    struct Case {
        TFillPattern pattern;
        TPatternParameters p;
        const char* field;
    };
    // Each case has one period below 1 in a parameter its pattern reads as a period: the first for
    // squares and discs, the third for rectangles, the second for strokes.
    const Case cases[] = {{TFillPattern::Squares, {0, 2, 8, 2}, "Период"},
                          {TFillPattern::Rectangles, {4, 2, -1, 2}, "Период по оси Y"},
                          {TFillPattern::Lines1, {4, 0, 8, 2}, "Период по горизонтали"},
                          {TFillPattern::Discs, {-3, 2, 8, 2}, "Период"}};
    for (const Case& c : cases) {
        const auto error = editor::PatternParametersError(c.pattern, c.p);
        // This must be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(error.has_value());
        // The quotation marks are part of the search: «Период» must not be satisfied by a longer
        // name that starts with the same word, such as «Период по оси Y».
        EXPECT_NE(error->find(std::string("«") + c.field + "»"), std::string::npos) << *error;
        EXPECT_TRUE(PatternCells(c.pattern, 1, 1, 10, 10, c.p).empty());
    }
    // The zigzag does not treat its third parameter as a period, so -5 is accepted there.
    EXPECT_FALSE(editor::PatternParametersError(TFillPattern::Lines2, {1, 1, -5, 0}));
}

TEST(FillPatterns, HugePeriodsStayQuickAndInside) {
    // The x size equals its period, so all 5 columns are filled. The y size 3 leaves rows 1 to 3,
    // which makes 15 cells. A second step of 2000000000 would already pass the range of a 32-bit
    // int.
    const auto cells = PatternCells(TFillPattern::Rectangles, 1, 1, 5, 5, {2000000000, 2000000000, 2000000000, 3});
    EXPECT_EQ(cells.size(), 15u);
}

// GoogleTest wants one fixture class per suite, so the tests that need a region and a painter get
// a suite name apart from the plain FillPatterns tests.
class PatternPainting : public painting_test::Painting {};

TEST_F(PatternPainting, PaintsLayerOneAndAddsToTheJournal) {
    Make(10, 10, 3);
    painter.CommitLine(1, 1, 10, 10, 1);  // a command before: its record stays
    const std::size_t before = journal.Operations().size();
    // Without a record from the line, the count below could not tell appending to the journal from
    // replacing it.
    ASSERT_EQ(before, 1u);
    region.Pole.fixed(9, 9, 1) = true;
    editor::PaintPattern(painter, TFillPattern::Squares, 1, 1, 10, 10, {8, 2, 0, 0});
    // 16 cells of the pattern, (1, 10) the line's already, (9, 9) fixed.
    EXPECT_EQ(CellsOf(editor::kAutomatonWall).size(), 15u);
    EXPECT_EQ(Type(9, 9), editor::kGasCell);
    EXPECT_EQ(journal.Operations().size(), before + 15);
    // (1, 1) belongs to the pattern, so a painter that went through all layers would show up here.
    for (int z = 2; z <= 3; ++z) EXPECT_EQ(Type(1, 1, z), editor::kGasCell);
}

}  // namespace
