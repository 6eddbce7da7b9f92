/*
 * Checks where PlaceFilms puts up to six clips in a column, a row or a grid. The expected corners
 * follow from one rule: each clip, or each grid column and row, begins one pixel after the end of
 * the one before. The cases go from equal sizes to mixed ones, then to empty slots and an unknown
 * layout.
 */
#include <gtest/gtest.h>

#include "clipvue/Layout.h"

using namespace clipvue;

namespace {

std::array<TFrameSize, MaxFilms> AllOf(int w, int h) {
    std::array<TFrameSize, MaxFilms> s{};
    s.fill({w, h});
    return s;
}

// Edges that merely touch don't count: a clip 10 wide at x = 0 and another at x = 10 do not
// overlap.
bool Overlap(TPlace a, TFrameSize sa, TPlace b, TFrameSize sb) {
    return a.X < b.X + sb.Width && b.X < a.X + sa.Width && a.Y < b.Y + sb.Height && b.Y < a.Y + sa.Height;
}

}  // namespace

TEST(Layout, SixEqualClipsSitOnePixelApartInEveryLayout) {
    // Frames of 24 × 16.
    const struct {
        int layout;
        std::vector<TPlace> places;
    } cases[] = {
        {FilmsInColumn, {{0, 0}, {0, 17}, {0, 34}, {0, 51}, {0, 68}, {0, 85}}},
        {FilmsInRow, {{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}, {125, 0}}},
        {Films2x2, {{0, 0}, {25, 0}, {0, 17}, {25, 17}}},
        {Films3x2, {{0, 0}, {25, 0}, {50, 0}, {0, 17}, {25, 17}, {50, 17}}},
        {Films2x3, {{0, 0}, {25, 0}, {0, 17}, {25, 17}, {0, 34}, {25, 34}}},
    };
    // The steps are 24 + 1 = 25 across and 16 + 1 = 17 down. Six clips are asked for each time,
    // yet Films2x2 gives four places.
    for (const auto& c : cases) EXPECT_EQ(PlaceFilms(c.layout, 6, AllOf(24, 16)), c.places) << c.layout;
}

TEST(Layout, ColumnAndRowAddTheSizesOfTheClipsBefore) {
    const std::array<TFrameSize, MaxFilms> s = {{{10, 5}, {30, 7}, {20, 9}, {0, 0}, {0, 0}, {0, 0}}};
    // Down the column: 5 + 1 = 6, then 6 + 7 + 1 = 14.
    EXPECT_EQ(PlaceFilms(FilmsInColumn, 3, s), (std::vector<TPlace>{{0, 0}, {0, 6}, {0, 14}}));
    // Along the row: 10 + 1 = 11, then 11 + 30 + 1 = 42.
    EXPECT_EQ(PlaceFilms(FilmsInRow, 3, s), (std::vector<TPlace>{{0, 0}, {11, 0}, {42, 0}}));
    EXPECT_TRUE(PlaceFilms(FilmsInRow, 0, s).empty());
}

TEST(Layout, GridCellsTakeTheLargestClipOfTheirColumnAndRow) {
    // One row of clips is the larger in every column: the columns follow
    // that row's clips.
    const std::array<TFrameSize, MaxFilms> s = {{{40, 30}, {50, 20}, {60, 25}, {10, 10}, {20, 12}, {5, 8}}};
    // The columns are 40, 50 and 60 wide, so they begin at 0, 41 and 41 + 50 + 1 = 92. The upper
    // row is 30 high.
    EXPECT_EQ(PlaceFilms(Films3x2, 6, s), (std::vector<TPlace>{{0, 0}, {41, 0}, {92, 0}, {0, 31}, {41, 31}, {92, 31}}));
    // With two columns, clips 1 and 3 share the first one: max(40, 60) + 1 = 61.
    EXPECT_EQ(PlaceFilms(Films2x2, 4, s), (std::vector<TPlace>{{0, 0}, {61, 0}, {0, 31}, {61, 31}}));
    // The second row holds clips 3 and 4, so the third begins at 31 + max(25, 10) + 1 = 57.
    EXPECT_EQ(PlaceFilms(Films2x3, 6, s), (std::vector<TPlace>{{0, 0}, {61, 0}, {0, 31}, {61, 31}, {0, 57}, {61, 57}}));
}

TEST(Layout, MixedSizesNeverOverlap) {
    // Each grid has a column whose widest clip is in another row than that
    // of its neighbour column (and so for the rows).
    const std::array<TFrameSize, MaxFilms> s = {{{10, 10}, {50, 20}, {25, 30}, {20, 5}, {40, 12}, {8, 9}}};
    for (int layout : {FilmsInColumn, FilmsInRow, Films2x2, Films3x2, Films2x3}) {
        const std::vector<TPlace> p = PlaceFilms(layout, 6, s);
        // Runs over the places returned, as Films2x2 gives fewer than six.
        for (std::size_t i = 0; i < p.size(); ++i)
            for (std::size_t j = i + 1; j < p.size(); ++j)
                EXPECT_FALSE(Overlap(p[i], s[i], p[j], s[j]))
                    << "layout " << layout << ": " << i + 1 << " and " << j + 1;
    }
    // The first column holds clips 1 and 4, max(10, 20) + 1 = 21; the second is 50 wide because of
    // clip 2.
    EXPECT_EQ(PlaceFilms(Films3x2, 6, s)[2], (TPlace{21 + 50 + 1, 0}));
    EXPECT_EQ(PlaceFilms(Films2x3, 6, s)[4], (TPlace{0, 21 + 30 + 1}));
}

TEST(Layout, TwoByTwoHasRoomForFourAndUnusedSlotsCountAsEmpty) {
    EXPECT_EQ(PlaceFilms(Films2x2, 6, AllOf(8, 8)).size(), 4u);
    // Clip 1 alone in the grid: the empty slots take no room.
    const std::array<TFrameSize, MaxFilms> one = {{{12, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    // Clip 2 has no size but still gets a place, at 12 + 1 = 13.
    EXPECT_EQ(PlaceFilms(Films3x2, 2, one), (std::vector<TPlace>{{0, 0}, {13, 0}}));
    EXPECT_TRUE(PlaceFilms(0, 3, one).empty());
}
