// The graph-window layouts on fixed screens.
#include <gtest/gtest.h>

#include "solver/control/GraphLayout.h"

namespace solver {
namespace {

TEST(GraphLayoutTest, FullScreenGridOnAWideScreen) {
    // 1920 x 1080: W = 1900, H = 1035; five windows on 3 x 2 cells of
    // 633 x 518, the last stretching over the empty cell.
    const TGraphLayout l = FullScreenLayout(1920, 1080, 5);
    EXPECT_FALSE(l.MoveMain);
    ASSERT_EQ(l.Windows.size(), 5u);
    const TFormRect expected[] = {
        {0, 0, 633, 518}, {0, 634, 633, 518}, {0, 1268, 633, 518}, {519, 0, 633, 518}, {519, 634, 1266, 518}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l.Windows[static_cast<std::size_t>(i)], expected[i]) << i;
    // Sixteen fit a wide screen, seventeen do not.
    EXPECT_EQ(FullScreenLayout(1920, 1080, 16).Windows.size(), 16u);
    EXPECT_TRUE(FullScreenLayout(1920, 1080, 17).TooMany);
    EXPECT_TRUE(FullScreenLayout(1920, 1080, 0).Windows.empty());
}

TEST(GraphLayoutTest, FullScreenGridTable) {
    struct Case {
        int n;
        bool wide;
        int columns, rows;  // 0: too many
    };
    const Case cases[] = {{1, false, 1, 1},  {3, false, 1, 3}, {3, true, 3, 1},   {4, false, 2, 2}, {4, true, 2, 2},
                          {5, false, 2, 3},  {6, true, 3, 2},  {7, false, 2, 4},  {8, true, 3, 3},  {9, false, 3, 3},
                          {10, false, 3, 4}, {12, true, 4, 3}, {13, false, 0, 0}, {13, true, 4, 4}, {16, true, 4, 4},
                          {17, true, 0, 0},  {0, true, 0, 0}};
    for (const Case& c : cases) {
        int columns = 0, rows = 0;
        const bool fits = FullScreenGrid(c.n, c.wide ? 1.6 : 1.5, columns, rows);
        EXPECT_EQ(fits, c.columns != 0) << c.n << " " << c.wide;
        if (fits) {
            EXPECT_EQ(columns, c.columns) << c.n << " " << c.wide;
            EXPECT_EQ(rows, c.rows) << c.n << " " << c.wide;
        }
    }
    // 1280 x 1024 is not wide (1260 / 979): thirteen windows are too many.
    EXPECT_TRUE(FullScreenLayout(1280, 1024, 13).TooMany);
    // Nine on a square grid fill every cell at the full cell width.
    const TGraphLayout nine = FullScreenLayout(1280, 1024, 9);
    ASSERT_EQ(nine.Windows.size(), 9u);
    EXPECT_EQ(nine.Windows[8], (TFormRect{2 * (326 + 1), 2 * (420 + 1), 420, 326}));
}

TEST(GraphLayoutTest, ColumnAndRowLayouts) {
    // 1300 x 845: W = 1280, H = 800.
    const TGraphLayout right = RightColumnLayout(1300, 845, 3);
    EXPECT_TRUE(right.MoveMain);
    EXPECT_EQ(right.Main, (TFormRect{0, 0, 632, 750}));
    ASSERT_EQ(right.Windows.size(), 3u);
    EXPECT_EQ(right.Windows[0], (TFormRect{0, 641, 635, 237}));
    EXPECT_EQ(right.Windows[2], (TFormRect{532, 641, 635, 237}));
    // No window open: the main window still moves.
    const TGraphLayout none = RightColumnLayout(1300, 845, 0);
    EXPECT_TRUE(none.MoveMain);
    EXPECT_TRUE(none.Windows.empty());

    const TGraphLayout row = BottomRowLayout(1300, 845, 4);
    EXPECT_EQ(row.Main, (TFormRect{0, 0, 1280, 371}));
    ASSERT_EQ(row.Windows.size(), 4u);
    EXPECT_EQ(row.Windows[1], (TFormRect{430, 320, 310, 337}));
    EXPECT_EQ(row.Windows[3], (TFormRect{430, 960, 310, 337}));

    const TGraphLayout column = BottomColumnLayout(1300, 845, 3);
    EXPECT_EQ(column.Main, (TFormRect{0, 0, 1270, 142}));
    ASSERT_EQ(column.Windows.size(), 3u);
    EXPECT_EQ(column.Windows[0], (TFormRect{200, 0, 1270, 171}));
    EXPECT_EQ(column.Windows[2], (TFormRect{600, 0, 1270, 171}));
    // No window open: nothing moves.
    EXPECT_FALSE(BottomColumnLayout(1300, 845, 0).MoveMain);
}

TEST(GraphLayoutTest, CompletionOrderAndTiles) {
    struct Case {
        int code;
        std::array<int, 3> added;
    };
    for (const Case c : {Case{2, {3, 4, 6}}, Case{3, {2, 4, 6}}, Case{4, {3, 2, 6}}, Case{6, {3, 2, 4}},
                         Case{1, {3, 2, 4}}, Case{104, {3, 2, 4}}})
        EXPECT_EQ(CompletionCodes(c.code), c.added) << c.code;
    // 1300 x 845 with the tiles' top at 100: W = 1280, H = 700.
    const auto r = CompletionRects(1300, 845, 100);
    EXPECT_EQ(r[0], (TFormRect{100, 0, 640, 350}));
    EXPECT_EQ(r[1], (TFormRect{100, 640, 640, 350}));
    EXPECT_EQ(r[2], (TFormRect{450, 0, 640, 350}));
    EXPECT_EQ(r[3], (TFormRect{450, 640, 640, 350}));
}

}  // namespace
}  // namespace solver
