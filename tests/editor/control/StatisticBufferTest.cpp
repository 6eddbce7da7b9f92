// The statistics buffer's insertions and removals and the picks of the
// statistics tool.
#include <gtest/gtest.h>

#include "editor/control/StatisticBuffer.h"

namespace {

using common::StatisticPoint;
using common::StatisticVolume;
using editor::TStatisticBuffer;

// Reduces the buffer to the i coordinates, which is enough to check the order because the tests
// give each point its own i.
std::vector<int> Is(const TStatisticBuffer& b) {
    std::vector<int> out;
    for (const StatisticPoint& p : b.Lists().Points) out.push_back(p.i);
    return out;
}

TEST(StatisticBuffer, InsertAndRemoveByPosition) {
    TStatisticBuffer b;
    // A false result means the point was accepted; a refusal returns the message to show. Without
    // a position the point goes to the end.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(b.AddPoint({i, 1, 1}));
    // From here on the position argument counts: 9 at position 2 pushes the old second point to
    // third place.
    b.Replace = true;
    EXPECT_FALSE(b.AddPoint({9, 1, 1}, 2));
    EXPECT_EQ(Is(b), (std::vector<int>{1, 9, 2, 3}));
    EXPECT_FALSE(b.AddPoint({7, 1, 1}, 5));  // count + 1 appends
    EXPECT_EQ(Is(b), (std::vector<int>{1, 9, 2, 3, 7}));
    // With five points the valid positions are 1 to 6, so 7 is the first one too far.
    for (int bad : {0, -1, 7}) {
        const auto message = b.AddPoint({5, 5, 5}, bad);
        ASSERT_TRUE(message) << bad;
        EXPECT_NE(message->find("«Позиция»"), std::string::npos);
    }
    EXPECT_EQ(b.NumberPoint(), 5);
    b.DeletePoint(2);
    EXPECT_EQ(Is(b), (std::vector<int>{1, 2, 3, 7}));
    b.DeletePoint(40);  // beyond the count: the last goes
    b.DeletePoint(4);   // at the count: the last too
    EXPECT_EQ(Is(b), (std::vector<int>{1, 2}));
    // With Replace off the position is ignored and the last point goes; honouring the 1 would have
    // left {2}.
    b.Replace = false;
    b.DeletePoint(1);
    EXPECT_EQ(Is(b), (std::vector<int>{1}));
    b.ClearPoints();
    // Removing from an empty buffer is allowed and changes nothing.
    b.DeletePoint();
    EXPECT_EQ(b.NumberPoint(), 0);
}

TEST(StatisticPicks, PointsByTheSectionAxes) {
    EXPECT_EQ(editor::StatisticPointOfCell(8, 4, 2, 3, 5, 5), (StatisticPoint{4, 2, 3}));
    EXPECT_EQ(editor::StatisticPointOfCell(9, 4, 2, 3, 5, 5), (StatisticPoint{2, 4, 3}));
    EXPECT_EQ(editor::StatisticPointOfCell(10, 4, 2, 3, 5, 5), (StatisticPoint{2, 3, 4}));
    // In-section coordinates start at 1 and end at the given sizes: 0 and, below, 6 out of 5 give
    // no point.
    EXPECT_FALSE(editor::StatisticPointOfCell(10, 1, 0, 3, 5, 5));
    EXPECT_FALSE(editor::StatisticPointOfCell(10, 1, 2, 6, 5, 5));
}

TEST(StatisticPicks, VolumesAreOrderedAndClippedOnBothSides) {
    editor::TVolumePick pick;
    pick.Nx = 10, pick.Ny = 8, pick.Nz = 6;
    pick.Section = 10, pick.SectionNum = 2, pick.Depth = 3;
    // Both drag axes are put in order, 7, 3 becoming 3 .. 7, and the third axis comes from the
    // section: 2 with depth 3 is 2 .. 4.
    EXPECT_EQ(editor::StatisticVolumeOfDrag(pick, 7, 3, 5, 1), (StatisticVolume{3, 7, 1, 5, 2, 4}));
    // Dragged from outside the picture to beyond the far edge.
    EXPECT_EQ(editor::StatisticVolumeOfDrag(pick, -4, 30, 0, 99), (StatisticVolume{1, 10, 1, 8, 2, 4}));
    pick.Section = 8, pick.DepthMode = false, pick.IntervalBoundary1 = 9, pick.IntervalBoundary2 = 14;
    // On section 8 the interval becomes the x range, and 9 .. 14 is cut at Nx = 10.
    EXPECT_EQ(editor::StatisticVolumeOfDrag(pick, 2, 3, 4, 5), (StatisticVolume{9, 10, 2, 3, 4, 5}));
    pick.Section = 9, pick.DepthMode = true, pick.SectionNum = 7, pick.Depth = 5;
    // Depth 5 from section 7 would reach 11 and is cut at Ny = 8.
    EXPECT_EQ(editor::StatisticVolumeOfDrag(pick, 1, 2, 1, 2), (StatisticVolume{1, 2, 7, 8, 1, 2}));
}

}  // namespace
