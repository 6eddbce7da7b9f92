// The editors' grid: creation, resizing, shifts, counts and condition numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GridSizes.h"
#include "editor/region/EditorRegionCell.h"
#include "tests/support/TestSupport.h"

namespace {

using editor::TEditCell;
using editor::TRegionCell;

// The types of row (y, z) from x = 1 to Nx.
std::vector<int> Row(const TRegionCell& r, int y, int z) {
    // The walk starts at 1 because index 0 belongs to the layer outside the interior, so element x
    // - 1 of the result is cell x.
    std::vector<int> row;
    for (int x = 1; x <= r.Nx; ++x) row.push_back(r.Pole.TypeCell(x, y, z));
    return row;
}

TEST(EditorRegionCreation, NewObjectCarriesTheMainWindowsDefaults) {
    const TRegionCell r;
    EXPECT_EQ(r.GlobalCenterCoordinateX, -1);
    EXPECT_EQ(r.GlobalCenterCoordinateY, -1);
    EXPECT_EQ(r.GlobalCenterCoordinateZ, -1);
    EXPECT_EQ(r.Alfa, 1200);
    EXPECT_EQ(r.D, 0.22);
    EXPECT_EQ(r.cv, 709.1067);
    EXPECT_EQ(r.cp, 996.29);
    EXPECT_FALSE(r.DifferAlfa || r.ConstantDeterm || r.CalculationRegionSaved || r.LoadedDevisionBoundaries);
    // One sum stands for four checks: it is zero when the four counts are, as long as none of them
    // is negative.
    EXPECT_EQ(r.NumSimpleCond + r.NumInletCond + r.NumThermalWallCond + r.NumSimpleNames, 0);
    EXPECT_TRUE(r.Pole.Empty());
    // Every list holds its count + 1 entries, zero.
    EXPECT_EQ(r.SimpleConditions, std::vector<editor::TFullCondition>(1));
    EXPECT_EQ(r.ThermalWallConditions.size() + r.OpeningConditions.size() + r.PorosityConditions.size(), 3u);
    EXPECT_EQ(r.InletNames.size() + r.PorosityNames.size(), 2u);
    // The 14 rules: the diagonal pairs turn, everything else turns by 180°.
    ASSERT_EQ(r.MTable.size(), 14u);
    EXPECT_EQ(r.MTable[0], (std::array<int, 8>{1, 0, 0, 1, 0, 1, 1, 0}));
    // The second half of these rules is the first half read backwards. Rule 0 breaks that pattern
    // on purpose, since 1 0 0 1 is followed by 0 1 1 0, so the loop has to start after it.
    for (int rule = 2; rule < 14; ++rule) {
        const auto& m = r.MTable[static_cast<std::size_t>(rule)];
        EXPECT_EQ(m[4], m[3]);
        EXPECT_EQ(m[5], m[2]);
        EXPECT_EQ(m[6], m[1]);
        EXPECT_EQ(m[7], m[0]);
    }
}

// The expected wall count is the full box less the box left after taking one layer off the faces.
// For 10 x 8 x 1 that is 80 - 48 = 32: the two z faces get no wall, or the single layer would be
// solid. For 10 x 8 x 5 the z faces count too, giving 400 - 144 = 256.
TEST(EditorRegionCreation, ShellRegionHasWallsOnTheFacesOfItsDimension) {
    struct Case {
        int z;
        int dimension;
        int walls;
    };
    for (const Case c : {Case{1, 1, 10 * 8 - 8 * 6}, Case{5, 2, 10 * 8 * 5 - 8 * 6 * 3}}) {
        TRegionCell r;
        ASSERT_TRUE(r.CreateRegion(10, 8, c.z, editor::kShellRegion, 1, 0.1, 0.2, 0.3, 0.01));
        EXPECT_EQ(r.TypeDimmensionTask, c.dimension);
        EXPECT_TRUE(r.FirstPhase);
        EXPECT_TRUE(r.ConstantDeterm);
        EXPECT_EQ(r.dy, 0.2);
        int gas = 0, wall = 0, in = 0, th = 0, out = 0, io = 0, op = 0, por = 0;
        r.GetNumberCells(gas, wall, in, th, out, io, op, por);
        EXPECT_EQ(wall, c.walls) << "Z = " << c.z;
        EXPECT_EQ(gas + wall, 10 * 8 * c.z);
        EXPECT_EQ(r.GetNumberFictiveCells(), c.walls);
        // The cell lies inside the section in x and y, so its type depends on z alone: gas in the
        // flat region, wall in the spatial one, where z = 1 is a face.
        EXPECT_EQ(r.Pole.TypeCell(5, 4, 1), c.z == 1 ? 0 : 1);
    }
}

TEST(EditorRegionCreation, EmptyRegionAndCreateRegion2FillTheInterior) {
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(6, 5, 3, editor::kEmptyRegion, 1, 1, 1, 1, 1));
    // Type 3 is the None cell. The type argument 1 leaves no trace in an empty region made by
    // CreateRegion, whereas CreateRegion2 below fills the interior with the type it is given.
    EXPECT_EQ(Row(r, 3, 2), std::vector<int>(6, 3));
    EXPECT_EQ(r.GetNumberFictiveCells(), 0);
    ASSERT_TRUE(r.CreateRegion2(7, 9, 1, editor::kEmptyRegion, 8, 5, 1, 1, 1, 1));
    EXPECT_EQ(Row(r, 9, 1), std::vector<int>(7, 8));
    int gas = 0, wall = 0, in = 0, th = 0, out = 0, io = 0, op = 0, por = 0;
    r.GetNumberCells(gas, wall, in, th, out, io, op, por);
    // Type 8 counts as an opening, and the whole interior has it: 7 * 9 * 1 = 63.
    EXPECT_EQ(op, 63);
    // The partitions follow the new sizes.
    EXPECT_EQ(r.MNx, 4);
    // Seven columns and nine rows both give four blocks, so the block count of an odd size can't
    // be taken as a plain half rounded one way. Loops over the partition tables should use MNx and
    // MNy.
    EXPECT_EQ(r.MNy, 4);
    EXPECT_EQ(r.SecondOkr1_x[r.MNx][1], 7);
    // Kinds other than 39 and 40 change nothing.
    const TRegionCell before = r;
    // The refused call asks for other sizes than the region has, so a grid changed before the kind
    // is checked would show in Nx or in the entries.
    EXPECT_FALSE(r.CreateRegion2(3, 3, 3, 41, 1, 0, 1, 1, 1, 1));
    EXPECT_EQ(r.Nx, before.Nx);
    EXPECT_EQ(r.Pole.Entries(), before.Pole.Entries());
}

TEST(EditorRegionCreation, ANewRegionKeepsTheFixedFlagsAndClearsTheLayersAroundItsInterior) {
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(9, 9, 9, editor::kShellRegion, 8, 1, 1, 1, 1));
    // This flag lies inside the interiors made below and has to survive them, unlike the flags set
    // outside those interiors in the next loop.
    r.Pole.fixed(2, 2, 1) = true;
    // Cells of the old region that lie beyond the new interior.
    for (int x = 0; x <= 12; ++x) r.Pole(x, 6, 1) = TEditCell{1, 0xFF, 3, true, true, true};
    // The widths are narrower than, equal to and wider than the first 9. They run on the same
    // object, so the fixed flag has to outlive three creations in a row. Ny drops to 5, which
    // leaves the filled row y = 6 outside the interior.
    for (const int size : {5, 9, 12}) {
        ASSERT_TRUE(r.CreateRegion(size, 5, 1, editor::kShellRegion, 1, 1, 1, 1, 1));
        EXPECT_TRUE(r.Pole.fixed(2, 2, 1)) << size;
        for (int z = 0; z < r.Pole.SizeZ(); ++z)
            for (int y = 0; y < r.Pole.SizeY(); ++y)
                for (int x = 0; x < r.Pole.SizeX(); ++x)
                    if (x == 0 || y == 0 || z == 0 || x > r.Nx || y > r.Ny || z > r.Nz) {
                        // The whole cell is compared, so colour, condition number and flags must
                        // be back at their defaults too, fixed included.
                        ASSERT_EQ(r.Pole(x, y, z), TEditCell{}) << size << ": " << x << " " << y << " " << z;
                    }
    }
}

TEST(EditorRegionCreation, CuttingTheGasConditionsTakesTheirCountAndNames) {
    TRegionCell r;
    // Three entries go with a count of 2 because entry 0 is not counted; the numbered conditions
    // are 1 and 2.
    r.SimpleConditions.assign(3, editor::TFullCondition{1, 2, 3, 400, 5, 6, 0});
    r.NumSimpleCond = 2;
    r.SimpleNames = {{}, {"воздух", 1}, {"пар", 2}};
    r.NumSimpleNames = 2;
    r.InletConditions.assign(2, editor::TFullCondition{});
    r.NumInletCond = 1;
    r.InletNames = {{}, {"вход", 1}};
    r.NumInletNames = 1;
    r.DifferAlfa = true;
    for (const bool second : {false, true}) {
        // Both creation methods get a fresh copy, or the second would find the gas list already
        // cut by the first.
        TRegionCell c = r;
        ASSERT_TRUE(second ? c.CreateRegion2(4, 4, 1, editor::kEmptyRegion, 0, 0, 1, 1, 1, 1)
                           : c.CreateRegion(4, 4, 1, editor::kShellRegion, 1, 1, 1, 1, 1));
        ASSERT_EQ(c.SimpleConditions.size(), 1u);
        // Entry 0 stays in the list but is overwritten: nothing of the assigned 1, 2, 3, 400
        // remains.
        EXPECT_EQ(c.SimpleConditions[0], (editor::TFullCondition{0, 0, 0, 288, 101320, 1.225, 0}));
        EXPECT_EQ(c.NumSimpleCond, 0);
        EXPECT_EQ(c.NumSimpleNames, 0);
        EXPECT_FALSE(c.DifferAlfa);
        // The other lists stay as they were.
        EXPECT_EQ(c.NumInletCond, 1);
        EXPECT_EQ(c.InletNames, r.InletNames);
    }
}

TEST(EditorRegionCreation, SizesOutsideTheSolversCapAreRefusedAndChangeNothing) {
    testsupport::MessageCapture messages;
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(6, 6, 1, editor::kShellRegion, 1, 1, 1, 1, 1));
    // A shell region would hold gas here, so the odd value 9 reveals a refused call that refilled
    // the grid anyway.
    r.Pole.TypeCell(3, 3, 1) = 9;
    struct Sizes {
        int x, y, z;
    };
    // The largest cube the cap allows, and one beyond it.
    int edge = 1;
    while (common::GridSizesFit(edge + 1, edge + 1, edge + 1)) ++edge;
    EXPECT_TRUE(TRegionCell::SizesFit(edge, edge, edge));
    // Beside zero, negative and just too large sizes, two cases aim at the arithmetic of the check
    // itself: 2^30 * 2^30 = 2^60 doesn't fit 32 bits, and 2147483647 overflows an int as soon as
    // one layer is added.
    for (const Sizes s : {Sizes{0, 5, 5}, Sizes{5, -1, 5}, Sizes{5, 5, 0}, Sizes{edge + 1, edge + 1, edge + 1},
                          Sizes{1 << 30, 1 << 30, 1}, Sizes{2147483647, 1, 1}}) {
        messages.Clear();
        EXPECT_FALSE(r.CreateRegion(s.x, s.y, s.z, editor::kShellRegion, 1, 2, 2, 2, 2));
        EXPECT_FALSE(r.CreateRegion2(s.x, s.y, s.z, editor::kEmptyRegion, 1, 1, 2, 2, 2, 2));
        EXPECT_FALSE(r.ChangeSize(s.x, s.y, s.z));
        // The capture was cleared at the top of the round, so three messages mean one from each of
        // the three refused calls.
        EXPECT_EQ(messages.Count(), 3u);
        EXPECT_FALSE(messages.Last().empty());
        EXPECT_EQ(r.Nx, 6);
        // The grid stores more than the interior: 10 entries along x for Nx = 6.
        EXPECT_EQ(r.Pole.SizeX(), 10);
        // The refused creations passed steps of 2, so a dx still at 1 shows that the size is
        // checked before the parameters are stored.
        EXPECT_EQ(r.dx, 1);
        EXPECT_EQ(r.Pole.TypeCell(3, 3, 1), 9);
    }
}

TEST(EditorRegionResize, ChangeSizeKeepsTheOverlapAndAddsNoneCells) {
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(10, 10, 1, editor::kShellRegion, 1, 1, 1, 1, 1));
    r.Pole.NumberCondition(4, 8, 1) = 7;
    r.Pole.marked(4, 8, 1) = true;
    // The test asks for a different number after the resize, not for a particular one.
    const std::uint64_t generation = r.GridGeneration();
    ASSERT_TRUE(r.ChangeSize(12, 8, 1));
    EXPECT_NE(r.GridGeneration(), generation);
    EXPECT_EQ(Row(r, 1, 1), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3}));
    // Row 8 was an inner row of the old 10 x 10 shell, with walls at its two ends. It is now the
    // last row, yet no new wall is built along it, and the old wall at x = 10 stays in place
    // beside the added None cells.
    EXPECT_EQ(Row(r, 8, 1), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3}));
    EXPECT_EQ(r.Pole.NumberCondition(4, 8, 1), 7);
    EXPECT_TRUE(r.Pole.marked(4, 8, 1));
    // Neither the dimension nor the phase changes; the partitions follow.
    EXPECT_EQ(r.TypeDimmensionTask, 1);
    EXPECT_EQ(r.MNx, 6);
    EXPECT_EQ(r.MNy, 4);
    // The first index is the block along x and the second the block along y. In this phase the
    // last x block ends at column 12; in the other phase the last y block reaches row 8.
    EXPECT_EQ(r.FirstOkr4_x[6][4], 12);
    EXPECT_EQ(r.SecondOkr1_y[1][4], 8);
    ASSERT_TRUE(r.ChangeSize(12, 8, 3));
    // The two added planes consist of None cells, and the dimension stays 1 although Nz is now 3.
    EXPECT_EQ(Row(r, 2, 3), std::vector<int>(12, 3));
    EXPECT_EQ(r.TypeDimmensionTask, 1);
}

// One row along an axis of a 5 × 5 × 5 region, x, y or z from 1 to 5.
struct Shift {
    const char* name;
    void (TRegionCell::*move)(int);
    int axis;  // along which the row runs
    int dimension;
    int n;
    std::vector<int> after;
};

TEST(EditorRegionShift, ShiftsMoveTypesColoursAndConditionsAndVacateWithNoneCells) {
    // No cell starts as type 3, so a 3 after the shift is a vacated cell.
    const std::vector<int> before{0, 1, 4, 0, 1};
    // East 3 takes cells 1 and 2 of 0 1 4 0 1 to 4 and 5 and vacates 1 to 3, giving 3 3 3 0 1. A
    // shift of zero or less changes nothing; one of the row's length or more empties it, and the
    // largest int must not overflow an index. Up and down run along y when the dimension is 1 and
    // along z when it is 2. With dimension 0 the depth decides, which is z for Nz = 5.
    const std::vector<Shift> cases{
        {"east 3", &TRegionCell::MoveEast, 0, 2, 3, {3, 3, 3, 0, 1}},
        {"east 0", &TRegionCell::MoveEast, 0, 2, 0, {0, 1, 4, 0, 1}},
        {"east -2", &TRegionCell::MoveEast, 0, 2, -2, {0, 1, 4, 0, 1}},
        {"east 5", &TRegionCell::MoveEast, 0, 2, 5, {3, 3, 3, 3, 3}},
        {"east 6", &TRegionCell::MoveEast, 0, 2, 6, {3, 3, 3, 3, 3}},
        {"east max", &TRegionCell::MoveEast, 0, 2, 2147483647, {3, 3, 3, 3, 3}},
        {"west 2", &TRegionCell::MoveWest, 0, 2, 2, {4, 0, 1, 3, 3}},
        {"west 9", &TRegionCell::MoveWest, 0, 2, 9, {3, 3, 3, 3, 3}},
        {"north 1", &TRegionCell::MoveNorth, 1, 2, 1, {3, 0, 1, 4, 0}},
        {"south 4", &TRegionCell::MoveSouth, 1, 2, 4, {1, 3, 3, 3, 3}},
        {"up 2, flat: y", &TRegionCell::MoveUp, 1, 1, 2, {3, 3, 0, 1, 4}},
        {"up 2, spatial: z", &TRegionCell::MoveUp, 2, 2, 2, {3, 3, 0, 1, 4}},
        {"down 1, flat: y", &TRegionCell::MoveDown, 1, 1, 1, {1, 4, 0, 1, 3}},
        {"down 1, spatial: z", &TRegionCell::MoveDown, 2, 2, 1, {1, 4, 0, 1, 3}},
        {"up 1, no dimension set, Nz 5: z", &TRegionCell::MoveUp, 2, 0, 1, {3, 0, 1, 4, 0}},
    };
    for (const Shift& c : cases) {
        TRegionCell r;
        ASSERT_TRUE(r.CreateRegion(5, 5, 5, editor::kShellRegion, 1, 1, 1, 1, 1));
        // Creation has set 2 for this 5 x 5 x 5 box, so the case's own dimension has to be written
        // afterwards.
        r.TypeDimmensionTask = c.dimension;
        // The axis under test takes i while the other two coordinates stay at their values from
        // (2, 3, 4).
        auto at = [&](int i) {
            int p[3] = {2, 3, 4};
            p[c.axis] = i;
            return r.Pole(p[0], p[1], p[2]);
        };
        for (int i = 1; i <= 5; ++i) {
            // The three flags sit on three different cells, so a flag that travels with its type,
            // or is mixed up with another, is noticed.
            at(i) = TEditCell{static_cast<std::uint8_t>(before[static_cast<std::size_t>(i - 1)]),
                              static_cast<editor::TColor>(100 + i), 10 + i, i == 2, i == 3, i == 4};
        }
        (r.*c.move)(c.n);
        for (int i = 1; i <= 5; ++i) {
            const TEditCell cell = at(i);
            EXPECT_EQ(cell.TypeCell, c.after[static_cast<std::size_t>(i - 1)]) << c.name << ", cell " << i;
            // The flags stay where they were.
            EXPECT_EQ(cell.fixed, i == 2) << c.name;
            EXPECT_EQ(cell.marked, i == 3) << c.name;
            EXPECT_EQ(cell.Full, i == 4) << c.name;
            if (cell.TypeCell == 3 && c.after != before) {
                // The cells started with numbers 11 to 15, so a zero here was written by the
                // shift.
                EXPECT_EQ(cell.NumberCondition, 0) << c.name;
            }
        }
    }
}

TEST(EditorRegionShift, AFlatGridMadeWithoutItsDimensionShiftsUpAlongY) {
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion2(3, 4, 1, editor::kEmptyRegion, 0, 0, 1, 1, 1, 1));
    // The shift below depends on this: with no dimension set and Nz = 1, MoveUp falls back to y.
    ASSERT_EQ(r.TypeDimmensionTask, 0);
    r.Pole.TypeCell(2, 1, 1) = 1;
    r.MoveUp(1);
    EXPECT_EQ(r.Pole.TypeCell(2, 2, 1), 1);
    EXPECT_EQ(r.Pole.TypeCell(2, 1, 1), 3);
}

TEST(EditorRegionShift, ConditionAndColourTravelWithTheType) {
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(6, 4, 1, editor::kShellRegion, 1, 1, 1, 1, 1));
    r.Pole(2, 2, 1) = TEditCell{4, 0x123456, 2, false, false, false};
    r.MoveEast(3);
    EXPECT_EQ(r.Pole(5, 2, 1), (TEditCell{4, 0x123456, 2, false, false, false}));
    // A vacated cell keeps its colour.
    r.Pole.ColorCell(1, 3, 1) = 0xABCDEF;
    r.MoveEast(1);
    EXPECT_EQ(r.Pole.TypeCell(1, 3, 1), 3);
    EXPECT_EQ(r.Pole.ColorCell(1, 3, 1), 0xABCDEFu);
    // The other rows and the layers outside stay.
    EXPECT_EQ(r.Pole(0, 2, 1), TEditCell{});
    EXPECT_EQ(r.Pole(7, 2, 1), TEditCell{});
}

TEST(EditorRegionCounts, CountsByCode) {
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(4, 3, 2, editor::kEmptyRegion, 1, 1, 1, 1, 1));
    // Codes 2 and 200 have no counter of their own and must not slip into another one; 9 comes
    // twice to give the porosity count of 2.
    const int codes[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 9, 200};
    int n = 0;
    for (const int code : codes) {
        // Cells are filled along x first, then y, then z, so the eleven codes take (1, 1, 1) to
        // (3, 3, 1) and the other 13 of the 24 cells stay None.
        r.Pole.TypeCell(1 + n % 4, 1 + (n / 4) % 3, 1 + n / 12) = static_cast<std::uint8_t>(code);
        ++n;
    }
    // Starting from -1 shows that the counters are set, not added to.
    int gas = -1, wall = -1, in = -1, th = -1, out = -1, io = -1, op = -1, por = -1;
    r.GetNumberCells(gas, wall, in, th, out, io, op, por);
    EXPECT_EQ((std::vector<int>{gas, wall, in, th, out, io, op, por}), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2}));
    // Fictive cells are those neither gas nor None, unknown codes included: 11 codes less the one
    // gas cell.
    EXPECT_EQ(r.GetNumberFictiveCells(), 10);
    r.Pole.marked(2, 2, 2) = r.Pole.fixed(3, 3, 1) = true;
    r.ClearMarking();
    r.ClearFixing();
    EXPECT_FALSE(r.Pole.marked(2, 2, 2) || r.Pole.fixed(3, 3, 1));
}

TEST(EditorConditionNumbers, GlobalNumbersRunThroughTheListsInOrder) {
    // Counts: gas 2, inlet 3, thermal wall 1, outlet 0, inlet/outlet 2, opening 1, porosity 2.
    const int c[7] = {2, 3, 1, 0, 2, 1, 2};
    struct Case {
        int kind, number, global;
    };
    // A global number is the sum of the counts of the earlier lists plus the number within its
    // own. The second inlet/outlet condition is 2 + 3 + 1 + 0 + 2 = 8. The outlet list is empty,
    // so kind 6 takes no number and kind 7 follows kind 5 directly.
    const Case cases[] = {{0, 1, 1}, {0, 2, 2}, {4, 1, 3}, {4, 2, 4}, {4, 3, 5}, {5, 1, 6},
                          {7, 1, 7}, {7, 2, 8}, {8, 1, 9}, {9, 1, 10}, {9, 2, 11}};
    for (const Case& k : cases) {
        // Encoding needs six counts because no list follows porosity; decoding takes the seventh
        // to know where the numbers end.
        EXPECT_EQ(editor::ConditionListOffset(c[0], c[1], c[2], c[3], c[4], c[5], k.number, k.kind), k.global);
        int kind = -1, number = -1;
        EXPECT_TRUE(editor::DecodeConditionNumber(c[0], c[1], c[2], c[3], c[4], c[5], c[6], k.global, kind, number));
        EXPECT_EQ(kind, k.kind) << k.global;
        EXPECT_EQ(number, k.number) << k.global;
    }
    // The example of the gas 2, inlet 3, thermal wall 1 counts.
    EXPECT_EQ(editor::ConditionListOffset(2, 3, 1, 0, 0, 0, 2, 4), 4);
    int kind = -1, number = -1;
    editor::DecodeConditionNumber(2, 3, 1, 0, 0, 0, 0, 6, kind, number);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(number, 1);
    // Beyond every list neither output is set.
    kind = number = -7;
    // The counts add up to 11, which makes 12 the first number past the end.
    EXPECT_FALSE(editor::DecodeConditionNumber(c[0], c[1], c[2], c[3], c[4], c[5], c[6], 12, kind, number));
    EXPECT_EQ(kind, -7);
    EXPECT_EQ(number, -7);
    EXPECT_EQ(editor::MaxInteger(-3, 2), 2);
    EXPECT_EQ(editor::MaxInteger(5, 5), 5);
}

}  // namespace
