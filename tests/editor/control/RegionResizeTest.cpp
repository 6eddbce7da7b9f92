// The resizing commands on a grid: adds on each side, shifts, refused
// counts, new sizes, the section numbers and the scale dialog's choice.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editor/control/RegionResize.h"
#include "editor/region/EditorRegionCell.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace editor;

// A 10 x 1 x 1 row whose cell x has type x mod 3 == 0 ? 1 : 8, condition x.
TRegionCell Row10() {
    // Each cell carries its starting x as its condition number, which lets a test follow it
    // through shifts and resizes. Checks here are EXPECT because GoogleTest's ASSERT macros cannot
    // be used in a function that returns a value.
    TRegionCell r;
    EXPECT_TRUE(r.CreateRegion(10, 1, 1, kEmptyRegion, 0, 0.1, 0.1, 0.1, 1e-5));
    for (int x = 1; x <= 10; ++x) {
        r.Pole.TypeCell(x, 1, 1) = x % 3 == 0 ? kWallCell : kOpeningCell;
        r.Pole.NumberCondition(x, 1, 1) = x;
    }
    return r;
}

// Reads the row as a list of starting positions, with 0 for a cell of type kNoneCell. The numbers
// of Row10 begin at 1, so 0 cannot be mistaken for a moved cell, and a number left in an emptied
// cell is not reported.
std::vector<int> Conditions(const TRegionCell& r) {
    std::vector<int> v;
    for (int x = 1; x <= r.Nx; ++x) v.push_back(r.Pole.TypeCell(x, 1, 1) == kNoneCell ? 0 : r.Pole.NumberCondition(x, 1, 1));
    return v;
}

TEST(RegionResizeAdd, EachSideGrowsItsAxisAndTheLowSidesShiftTheContent) {
    struct Case {
        TAddSide side;
        int x, y, z, axis, shift;
    };
    // Axes 0, 1 and 2 are x, y and z. Left, Back and Bottom put the new cells at the low indices,
    // so the old content has to move up by the 3 added cells. The opposite sides append after the
    // last index and need no shift.
    const Case cases[] = {
        {TAddSide::Left, 13, 4, 5, 0, 3},  {TAddSide::Right, 13, 4, 5, 0, 0}, {TAddSide::Back, 10, 7, 5, 1, 3},
        {TAddSide::Front, 10, 7, 5, 1, 0}, {TAddSide::Bottom, 10, 4, 8, 2, 3}, {TAddSide::Top, 10, 4, 8, 2, 0},
    };
    for (const Case& c : cases) {
        // The last argument is the kind of task. With 2, a volume, the z sides are open to change,
        // while with 1 they would do nothing.
        const TAddPlan p = PlanAddCells(c.side, 3, 10, 4, 5, 2);
        SCOPED_TRACE(AddTitle(c.side));
        EXPECT_TRUE(p.Act);
        EXPECT_TRUE(p.Refusal.empty());
        EXPECT_EQ(p.NewX, c.x);
        EXPECT_EQ(p.NewY, c.y);
        EXPECT_EQ(p.NewZ, c.z);
        EXPECT_EQ(p.Axis, c.axis);
        EXPECT_EQ(p.Shift, c.shift);
    }
}

TEST(RegionResizeAdd, ThreeOnTheLeftOfATenCellRow) {
    testsupport::MessageCapture messages;
    TRegionCell r = Row10();
    std::vector<int> planesAt;
    // The callback receives the new sizes but reads r.Nx from the region itself, which shows at
    // what moment it is called.
    const bool done = ApplyAddCells(r, PlanAddCells(TAddSide::Left, 3, r.Nx, r.Ny, r.Nz, 1),
                                    [&](int x, int, int) { planesAt = {x, r.Nx}; });
    ASSERT_TRUE(done);
    EXPECT_EQ(r.Nx, 13);
    // The planes are resized while the grid still has its old size.
    EXPECT_EQ(planesAt, (std::vector<int>{13, 10}));
    // Old cell x now stands at x + 3, so cell 1 is at 4 and cell 10 at 13. Nothing is lost when a
    // side grows.
    EXPECT_EQ(Conditions(r), (std::vector<int>{0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(r.Pole.TypeCell(x, 1, 1), kNoneCell);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST(RegionResizeAdd, RefusedAndEmptyCountsChangeNothing) {
    struct Case {
        TAddSide side;
        int n, dimension;
        bool refused;
    };
    // Negative counts are refused; 0 (a prompt closed without "Ok") and the
    // z sides of a flat region do nothing.
    for (const Case c : {Case{TAddSide::Right, -2, 1, true}, Case{TAddSide::Left, 0, 2, false},
                         Case{TAddSide::Top, 4, 1, false}, Case{TAddSide::Bottom, 4, 1, false},
                         Case{TAddSide::Bottom, -1, 2, true}}) {
        testsupport::MessageCapture messages;
        TRegionCell r = Row10();
        const TAddPlan p = PlanAddCells(c.side, c.n, r.Nx, r.Ny, r.Nz, c.dimension);
        EXPECT_FALSE(p.Act);
        // Act is false both for a refused count and for one with nothing to do. Only the refusal
        // text tells a caller which it was, so it must stay empty in the second case.
        EXPECT_EQ(p.Refusal.empty(), !c.refused);
        bool planes = false;
        // A plan that does not act must also be harmless when applied: the result is false, the
        // callback is not called and the row stays as it was.
        EXPECT_FALSE(ApplyAddCells(r, p, [&](int, int, int) { planes = true; }));
        EXPECT_FALSE(planes);
        EXPECT_EQ(Conditions(r), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

TEST(RegionResizeAdd, ASizeBeyondTheCapIsRefusedByTheRegionBeforeThePlanes) {
    testsupport::MessageCapture messages;
    TRegionCell r = Row10();
    bool planes = false;
    // 10 + 2000000000 still fits in a 32-bit int, so this size meets the cap as a large positive
    // number and not as a wrapped negative one.
    EXPECT_FALSE(ApplyAddCells(r, PlanAddCells(TAddSide::Right, 2000000000, r.Nx, r.Ny, r.Nz, 1),
                               [&](int, int, int) { planes = true; }));
    // Had the callback run before the refusal, the planes would have been sized for a grid that
    // still has 10 cells.
    EXPECT_FALSE(planes);
    EXPECT_EQ(r.Nx, 10);
    EXPECT_EQ(messages.Count(), 1u);
}

TEST(RegionResizeMove, CountsFromZeroToTheLengthAreTakenOthersRefused) {
    struct Case {
        TMoveWay way;
        int n, dimension;
        bool act, refused;
        int axis;
    };
    // The limit is the length of the axis moved along, in a region of 10 × 4 × 5. West takes 10
    // and refuses 11. Up takes 5 along z in a volume, but in a flat task it runs along y, where 4
    // is the most. A count of 0 neither acts nor is refused.
    const Case cases[] = {
        {TMoveWay::East, 2, 2, true, false, 0},   {TMoveWay::West, 10, 2, true, false, 0},
        {TMoveWay::West, 11, 2, false, true, 0},  {TMoveWay::North, -1, 2, false, true, 1},
        {TMoveWay::South, 0, 2, false, false, 1}, {TMoveWay::Up, 5, 2, true, false, 2},
        {TMoveWay::Up, 6, 2, false, true, 2},     {TMoveWay::Up, 4, 1, true, false, 1},
        {TMoveWay::Down, 5, 1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MoveTitle(c.way)) + " " + std::to_string(c.n));
        const TMovePlan p = PlanMove(c.way, c.n, 10, 4, 5, c.dimension);
        EXPECT_EQ(p.Act, c.act);
        EXPECT_EQ(!p.Refusal.empty(), c.refused);
        // The axis is filled in for refused and idle plans too.
        EXPECT_EQ(p.Axis, c.axis);
    }
}

TEST(RegionResizeMove, TwoToTheRightLoseTheLastTwoAndFixingStaysInPlace) {
    TRegionCell r = Row10();
    r.Pole.fixed(1, 1, 1) = true;
    // Cell x goes to x + 2, so 9 and 10 fall off the end and the first two places are emptied.
    ApplyMove(r, TMoveWay::East, PlanMove(TMoveWay::East, 2, r.Nx, r.Ny, r.Nz, 1));
    EXPECT_EQ(Conditions(r), (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The fixed mark belongs to the place, not to the content: what stood at 1 is now at 3, yet
    // the mark is still at 1.
    EXPECT_TRUE(r.Pole.fixed(1, 1, 1));
    EXPECT_FALSE(r.Pole.fixed(3, 1, 1));
    // By the whole length: nothing stays.
    ApplyMove(r, TMoveWay::West, PlanMove(TMoveWay::West, 10, r.Nx, r.Ny, r.Nz, 1));
    for (int x = 1; x <= 10; ++x) EXPECT_EQ(r.Pole.TypeCell(x, 1, 1), kNoneCell);
}

TEST(RegionResizeMove, UpInAFlatRegionShiftsAlongY) {
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(3, 4, 1, kEmptyRegion, 0, 0.1, 0.1, 0.1, 1e-5));
    r.Pole.TypeCell(2, 1, 1) = kWallCell;
    // The task kind comes from the region, and it turns Up into a shift along y: row 1 goes to row
    // 3. Along z the length is 1, so a count of 2 would have been refused.
    ApplyMove(r, TMoveWay::Up, PlanMove(TMoveWay::Up, 2, r.Nx, r.Ny, r.Nz, r.TypeDimmensionTask));
    EXPECT_EQ(r.Pole.TypeCell(2, 3, 1), kWallCell);
    EXPECT_EQ(r.Pole.TypeCell(2, 1, 1), kNoneCell);
}

TEST(RegionResizeNewSize, TenByTenToTwelveByEight) {
    testsupport::MessageCapture messages;
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(10, 10, 1, kEmptyRegion, 0, 0.1, 0.1, 0.1, 1e-5));
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) r.Pole.TypeCell(x, y, 1) = kWallCell;
    int calls = 0;
    // One call grows x and cuts y, so the part that survives is 10 × 8. Its far corner (10, 8)
    // must keep the wall, while the new columns 11 and 12 are empty.
    ASSERT_TRUE(ApplyNewSize(r, 12, 8, 1, [&](int, int, int) { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.Nx, 12);
    EXPECT_EQ(r.Ny, 8);
    EXPECT_EQ(r.Pole.TypeCell(10, 8, 1), kWallCell);
    EXPECT_EQ(r.Pole.TypeCell(11, 1, 1), kNoneCell);
    EXPECT_EQ(r.Pole.TypeCell(12, 8, 1), kNoneCell);
    // The automaton's blocks follow the new size.
    EXPECT_EQ(r.MNx, 6);
    // The block counts are half the cell counts, 12 / 2 = 6 and 8 / 2 = 4. Counts left over from
    // 10 × 10 would be 5 and 5.
    EXPECT_EQ(r.MNy, 4);
    // A size of 0 or below leaves everything.
    for (const auto& s : {std::array<int, 3>{0, 8, 1}, std::array<int, 3>{12, -1, 1}, std::array<int, 3>{12, 8, 0}}) {
        // Each case spoils one axis in turn. The counter still holds 1 from the accepted resize,
        // so any further callback would raise it.
        EXPECT_FALSE(ApplyNewSize(r, s[0], s[1], s[2], [&](int, int, int) { ++calls; }));
        EXPECT_EQ(calls, 1);
        // 12 · 8 · 1 = 96, the size set before these refusals.
        EXPECT_EQ(r.Nx * r.Ny * r.Nz, 96);
    }
}

TEST(RegionResizeRules, SectionNumbersAndScales) {
    // The number is held between 1 and the count of sections, so a section past a shortened axis
    // becomes the last one. With a count of 0 the lower bound wins and the result is 1.
    EXPECT_EQ(SectionNumberWithin(9, 8), 8);
    EXPECT_EQ(SectionNumberWithin(0, 8), 1);
    EXPECT_EQ(SectionNumberWithin(5, 8), 5);
    EXPECT_EQ(SectionNumberWithin(5, 0), 1);
    struct Case {
        int value, scale;
        bool message;
    };
    for (const Case c : {Case{0, 4, true}, Case{-3, 4, true}, Case{1, 1, false}, Case{25, 25, false},
                         Case{26, 25, false}, Case{1000000, 25, false}}) {
        // A value of 0 or below falls back to scale 4 and asks for the message. One above 25 is
        // lowered to 25 without a message.
        const TScaleChoice s = ScaleFromDialog(c.value);
        EXPECT_EQ(s.Scale, c.scale) << c.value;
        EXPECT_EQ(s.ZeroMessage, c.message) << c.value;
    }
}

}  // namespace
