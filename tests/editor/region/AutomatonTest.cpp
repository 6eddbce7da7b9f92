// The 2×2 block automaton: partitions, rules, the fast paths against a
// literal walk, and what the rules conserve.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/StepParallel.h"
#include "editor/region/EditorRegionCell.h"
#include "tests/editor/region/StepPathsTest.h"
#include "tests/support/CountingNew.h"

namespace {

using editor::TRegionCell;

// The nearest integer to n / 2, a half going to the even neighbour.
int HalfToEven(int n) {
    // Takes n from 0 up. For n = 5, h = 2 is even and stays; for n = 7, h = 3 is odd and becomes
    // 4; for n = 1 the result is 0, which means no blocks at all.
    const int h = n / 2;
    return n % 2 == 0 || h % 2 == 0 ? h : h + 1;
}

// The four cells in the order the rules use: low x and low y, high x and low y, low x and high y,
// then both high. Across a wrapped edge, "high" is column or row 1.
struct Block {
    int x[4], y[4];
};

// The partitions as the documents write them, blocks in their order.
std::vector<Block> LiteralPartition(int Nx, int Ny, bool first) {
    // Rounding makes odd sizes uneven: Nx = 5 gives 2 blocks along x and Nx = 7 gives 4.
    const int MNx = HalfToEven(Nx), MNy = HalfToEven(Ny);
    std::vector<Block> blocks;
    // i is the outer loop and j the inner one. The order matters for odd sizes, where two blocks
    // can share a cell and the later one works on what the earlier one left.
    for (int i = 1; i <= MNx; ++i)
        for (int j = 1; j <= MNy; ++j) {
            Block b{};
            if (first) {
                // For Nx = 7 the last block takes x = 7 and 8, one column past the region, in the
                // fictive layer. For Nx = 5 the last block ends at x = 4 and column 5 is left out.
                b = {{2 * i - 1, 2 * i, 2 * i - 1, 2 * i}, {2 * j - 1, 2 * j - 1, 2 * j, 2 * j}};
            } else if (i == MNx && j == MNy) {
                // The corner has to be tested before the two edges, because it meets both of their
                // conditions and would otherwise wrap along one axis only.
                b = {{Nx, 1, Nx, 1}, {Ny, Ny, 1, 1}};
            } else if (j == MNy) {
                // The last row of blocks joins y = Ny to y = 1. For Ny = 7, j = 3 covers rows 6
                // and 7 and j = 4 covers 7 and 1, so row 7 is used twice. For Ny = 5 the blocks
                // cover 2, 3 and 5, 1, and row 4 is skipped.
                b = {{2 * i, 2 * i + 1, 2 * i, 2 * i + 1}, {Ny, Ny, 1, 1}};
            } else if (i == MNx) {
                b = {{Nx, 1, Nx, 1}, {2 * j, 2 * j, 2 * j + 1, 2 * j + 1}};
            } else {
                b = {{2 * i, 2 * i + 1, 2 * i, 2 * i + 1}, {2 * j, 2 * j, 2 * j + 1, 2 * j + 1}};
            }
            blocks.push_back(b);
        }
    return blocks;
}

// One step as written: blocks one after another, rules tried in order.
void LiteralStep(TRegionCell& r) {
    for (const Block& b : LiteralPartition(r.Nx, r.Ny, r.FirstPhase)) {
        // Pointers into the grid itself, so a change made by one block is seen by the blocks after
        // it.
        std::uint8_t* c[4];
        for (int p = 0; p < 4; ++p) c[p] = &r.Pole.TypeCell(b.x[p], b.y[p], 1);
        // A rule holds four old types and then the four new ones. The first match ends the search:
        // without the break, a later rule could match the types just written and move the block
        // again. A block that matches no rule stays as it is.
        for (const auto& rule : r.MTable)
            if (*c[0] == rule[0] && *c[1] == rule[1] && *c[2] == rule[2] && *c[3] == rule[3]) {
                for (int p = 0; p < 4; ++p) *c[p] = static_cast<std::uint8_t>(rule[4 + p]);
                break;
            }
    }
    r.FirstPhase = !r.FirstPhase;
}

// Every type byte of the grid, fictive layers included.
std::vector<int> Types(const TRegionCell& r) {
    // z is the outermost loop, so each plane is one unbroken run of SizeX * SizeY entries. The
    // test of plane z = 1 relies on this. Taking in the fictive layers lets a comparison catch a
    // stray write there.
    std::vector<int> t;
    for (int z = 0; z < r.Pole.SizeZ(); ++z)
        for (int y = 0; y < r.Pole.SizeY(); ++y)
            for (int x = 0; x < r.Pole.SizeX(); ++x) t.push_back(r.Pole.TypeCell(x, y, z));
    return t;
}

// Counts the fictive columns and rows of plane z = 1 too, so a particle that has gone past the
// region's edge is still found.
int CountOnPlane(const TRegionCell& r, std::uint8_t type) {
    int n = 0;
    for (int y = 0; y < r.Pole.SizeY(); ++y)
        for (int x = 0; x < r.Pole.SizeX(); ++x) n += r.Pole.TypeCell(x, y, 1) == type;
    return n;
}

// A region of gas with particles (share `particles`) and walls (share
// `walls`) scattered over every plane.
TRegionCell RandomRegion(int nx, int ny, int nz, unsigned seed, double particles = 0.45, double walls = 0.05,
                         bool noneCells = true) {
    TRegionCell r;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(r.CreateRegion(nx, ny, nz, editor::kShellRegion, 0, 1, 1, 1, 1));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (int z = 1; z <= nz; ++z)
        for (int y = 1; y <= ny; ++y)
            for (int x = 1; x <= nx; ++x) {
                const double v = u(random);
                // One draw decides the cell. With the default shares, v below 0.45 gives a
                // particle, below 0.50 a wall, above 0.975 a None cell (type 3), and the rest is
                // gas.
                r.Pole.TypeCell(x, y, z) = v < particles                    ? 1
                                           : v < particles + walls          ? 8
                                           : noneCells && v > 1 - walls / 2 ? 3
                                                                            : 0;
            }
    return r;
}

using AutomatonPaths = editortest::StepPathsTest;

TEST(AutomatonPartitions, BlockCountsRoundHalvesToEven) {
    // Pairs of Nx and the expected number of blocks. The odd sizes are the telling ones: 9 gives 4
    // and 11 gives 6.
    const int sizes[][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, {9, 4}, {11, 6}, {13, 6}};
    for (const auto& s : sizes) {
        TRegionCell r;
        ASSERT_TRUE(r.CreateRegion(s[0], 2, 1, editor::kShellRegion, 1, 1, 1, 1, 1));
        EXPECT_EQ(r.MNx, s[1]) << "Nx = " << s[0];
        EXPECT_EQ(r.MNy, 1);
    }
}

TEST(AutomatonPartitions, TablesHoldTheDocumentedBlocks) {
    const int sizes[][2] = {{2, 2}, {4, 4}, {5, 7}, {7, 5}, {8, 6}, {3, 11}, {9, 9}, {2, 9}};
    for (const auto& s : sizes) {
        TRegionCell r;
        ASSERT_TRUE(r.CreateRegion(s[0], s[1], 1, editor::kShellRegion, 1, 1, 1, 1, 1));
        for (const bool first : {true, false}) {
            const editor::TBlockTable* tx[4] = {first ? &r.FirstOkr1_x : &r.SecondOkr1_x,
                                                first ? &r.FirstOkr2_x : &r.SecondOkr2_x,
                                                first ? &r.FirstOkr3_x : &r.SecondOkr3_x,
                                                first ? &r.FirstOkr4_x : &r.SecondOkr4_x};
            const editor::TBlockTable* ty[4] = {first ? &r.FirstOkr1_y : &r.SecondOkr1_y,
                                                first ? &r.FirstOkr2_y : &r.SecondOkr2_y,
                                                first ? &r.FirstOkr3_y : &r.SecondOkr3_y,
                                                first ? &r.FirstOkr4_y : &r.SecondOkr4_y};
            const std::vector<Block> blocks = LiteralPartition(s[0], s[1], first);
            // Walks the literal blocks in step with the tables, which works because
            // LiteralPartition also has i outside and j inside. The count checked after the loops
            // shows that neither side has blocks left over.
            std::size_t n = 0;
            for (int i = 1; i <= r.MNx; ++i)
                for (int j = 1; j <= r.MNy; ++j, ++n)
                    for (int p = 0; p < 4; ++p) {
                        EXPECT_EQ((*tx[p])[i][j], blocks[n].x[p]) << s[0] << "x" << s[1] << " " << first;
                        EXPECT_EQ((*ty[p])[i][j], blocks[n].y[p]) << s[0] << "x" << s[1] << " " << first;
                    }
            EXPECT_EQ(n, blocks.size());
        }
    }
}

TEST(AutomatonPartitions, EvenSizesTileThePlaneOnceAndTheSecondWrapsRound) {
    for (const int n : {2, 4, 6, 10}) {
        for (const bool first : {true, false}) {
            // One counter for each cell of a plane n wide and n + 2 high. A counter of 0 would be
            // a cell in no block, and 2 a cell in two. The index stays inside the vector because
            // even sizes never reach a fictive column or row.
            std::vector<int> cover(static_cast<std::size_t>(n * (n + 2)), 0);
            for (const Block& b : LiteralPartition(n, n + 2, first))
                for (int p = 0; p < 4; ++p) ++cover[static_cast<std::size_t>((b.y[p] - 1) * n + b.x[p] - 1)];
            EXPECT_EQ(cover, std::vector<int>(cover.size(), 1)) << n << " " << first;
        }
    }
}

TEST(AutomatonStep, DocumentedMoves) {
    struct Cell {
        int x, y, type;
    };
    struct Case {
        const char* name;
        int nx, ny;
        bool firstPhase;
        // Only the cells that are not gas are listed, and both lists describe the whole plane.
        std::vector<Cell> before, after;
    };
    const std::vector<Case> cases{
        {"a particle crosses its block", 4, 4, true, {{1, 1, 1}}, {{2, 2, 1}}},
        {"and the next block of the second partition", 4, 4, false, {{2, 2, 1}}, {{3, 3, 1}}},
        {"the corner block wraps round", 4, 4, false, {{4, 4, 1}}, {{1, 1, 1}}},
        {"a diagonal pair turns", 4, 4, true, {{1, 1, 1}, {2, 2, 1}}, {{2, 1, 1}, {1, 2, 1}}},
        {"three particles: the hole crosses", 4, 4, true, {{2, 1, 1}, {1, 2, 1}, {2, 2, 1}},
         {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}}},
        {"a pair on one side crosses", 4, 4, true, {{3, 1, 1}, {4, 1, 1}}, {{3, 2, 1}, {4, 2, 1}}},
        {"a wall blocks its block", 4, 4, true, {{1, 1, 1}, {2, 1, 8}}, {{1, 1, 1}, {2, 1, 8}}},
        {"a None cell blocks its block", 4, 4, true, {{1, 1, 1}, {2, 2, 3}}, {{1, 1, 1}, {2, 2, 3}}},
        {"a full block stays", 4, 4, true, {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}},
         {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}}},
        {"Nx = 5: the first partition leaves x = 5", 5, 4, true, {{5, 1, 1}}, {{5, 1, 1}}},
        {"Nx = 5: the second joins x = 5 to x = 1", 5, 4, false, {{5, 2, 1}}, {{1, 3, 1}}},
        {"Nx = 5: the second leaves x = 4", 5, 4, false, {{4, 2, 1}}, {{4, 2, 1}}},
        {"Nx = 7: the first partition reaches x = 8", 7, 4, true, {{7, 1, 1}}, {{8, 2, 1}}},
        // (6, 2) crosses to (7, 3), which the wrapping block then takes on to (1, 2).
        {"Nx = 7: x = 7 is in two blocks of the second", 7, 4, false, {{6, 2, 1}}, {{1, 2, 1}}},
        {"Ny = 7: y = 7 is in two blocks of the second", 4, 7, false, {{2, 6, 1}}, {{2, 1, 1}}},
        {"Nx = 1: no blocks", 1, 4, true, {{1, 1, 1}}, {{1, 1, 1}}},
    };
    for (const Case& c : cases) {
        TRegionCell r;
        ASSERT_TRUE(r.CreateRegion(c.nx, c.ny, 1, editor::kShellRegion, 0, 1, 1, 1, 1));
        r.FirstPhase = c.firstPhase;
        for (const Cell& cell : c.before) r.Pole.TypeCell(cell.x, cell.y, 1) = static_cast<std::uint8_t>(cell.type);
        // Marks the first listed cell with a condition number and the fixed flag, to see whether
        // they travel with the particle.
        r.Pole.NumberCondition(c.before[0].x, c.before[0].y, 1) = 5;
        r.Pole.fixed(c.before[0].x, c.before[0].y, 1) = true;
        TRegionCell expected = r;
        // The old cells are cleared before the new ones are set. A cell can be in both lists, as
        // in a blocked block, and the other order would wipe it.
        for (const Cell& cell : c.before) expected.Pole.TypeCell(cell.x, cell.y, 1) = 0;
        for (const Cell& cell : c.after)
            expected.Pole.TypeCell(cell.x, cell.y, 1) = static_cast<std::uint8_t>(cell.type);
        r.CellStep();
        EXPECT_EQ(Types(r), Types(expected)) << c.name;
        EXPECT_NE(r.FirstPhase, c.firstPhase) << c.name;
        // Only types move; conditions and flags stay, fixed cells too.
        EXPECT_EQ(r.Pole.NumberCondition(c.before[0].x, c.before[0].y, 1), 5) << c.name;
        EXPECT_TRUE(r.Pole.fixed(c.before[0].x, c.before[0].y, 1)) << c.name;
    }
}

TEST_F(AutomatonPaths, EveryPathAndThreadCountGivesTheLiteralWalksBytes) {
    const int sizes[][2] = {{1, 1}, {1, 6},  {2, 2},  {2, 3},  {3, 3},  {4, 4},   {5, 5},   {5, 7},  {7, 5},
                            {7, 7}, {6, 9},  {9, 11}, {13, 4}, {33, 31}, {64, 48}, {67, 45}, {130, 3}, {3, 130},
                            {35, 67}};
    SmallGrain();
    for (const editor::StepPath path : Paths()) {
        // The chosen path and the thread count are global settings, so they are set before any
        // region of this round is stepped.
        editor::SetStepPath(path);
        // Counts that divide the blocks unevenly, more threads than rows,
        // and the count left to the program.
        for (const int threads : editortest::kIdentityThreads) {
            common::step::Threads() = threads;
            unsigned seed = 1;
            for (const auto& s : sizes) {
                // The seed starts again for each thread count, so the same regions are run on each
                // path. The region has two planes, and the comparison also shows whether the
                // second stays untouched.
                TRegionCell r = RandomRegion(s[0], s[1], 2, ++seed);
                TRegionCell literal = r;
                for (int step = 0; step < 5; ++step) {
                    r.CellStep();
                    LiteralStep(literal);
                    // Comparing after each step names the first step that differs. Comparing only
                    // at the end would show the errors that grew out of it.
                    ASSERT_EQ(Types(r), Types(literal))
                        << s[0] << "x" << s[1] << ", step " << step << ", threads " << threads << ", path "
                        << static_cast<int>(path);
                    ASSERT_EQ(r.FirstPhase, literal.FirstPhase);
                }
            }
        }
    }
}

TEST_F(AutomatonPaths, RulesWithOtherCodesTakeTheLiteralWalk) {
    SmallGrain();
    common::step::Threads() = 0;
    TRegionCell r = RandomRegion(37, 29, 1, 99);
    // A wall next to a particle now turns into two particles, and a lone
    // particle into a wall.
    r.MTable[2] = {1, 0, 0, 0, 8, 0, 0, 0};
    r.MTable[13] = {1, 8, 0, 0, 1, 1, 0, 0};
    // Copied after the rules are changed, so that both regions step with the same table.
    TRegionCell literal = r;
    for (int step = 0; step < 6; ++step) {
        r.CellStep();
        LiteralStep(literal);
        ASSERT_EQ(Types(r), Types(literal)) << step;
    }
}

TEST_F(AutomatonPaths, AStepAllocatesNothing) {
    SmallGrain();
    for (const editor::StepPath path : Paths()) {
        editor::SetStepPath(path);
        for (const int threads : {1, 4, 0}) {
            common::step::Threads() = threads;
            TRegionCell r = RandomRegion(131, 97, 1, 5);
            // These steps run before counting starts, so anything set up on first use is left out
            // and only steady running is measured.
            for (int step = 0; step < 4; ++step) r.CellStep();
            testsupport::StartCountingAllocations();
            for (int step = 0; step < 20; ++step) r.CellStep();
            EXPECT_EQ(testsupport::StopCountingAllocations(), 0) << static_cast<int>(path) << " " << threads;
        }
    }
}

TEST(AutomatonPhysics, ParticlesAndWallsAreConservedOnWalledAndWrapAroundRegions) {
    struct Case {
        int nx, ny;
        bool shell;
    };
    // The regions without a shell have even sizes, so blocks do not overlap and particles wrap
    // round. Odd sizes come with a shell: a block that reaches past the edge, or shares an edge
    // cell with another, then holds a wall and does not move.
    for (const Case c : {Case{16, 12, false}, Case{30, 30, false}, Case{17, 13, true}, Case{24, 31, true}}) {
        TRegionCell r = RandomRegion(c.nx, c.ny, 1, static_cast<unsigned>(c.nx * c.ny), 0.4, c.shell ? 0.03 : 0.0,
                                     false);
        if (c.shell)
            for (int y = 1; y <= c.ny; ++y)
                for (int x = 1; x <= c.nx; ++x)
                    if (x == 1 || y == 1 || x == c.nx || y == c.ny) r.Pole.TypeCell(x, y, 1) = 8;
        const int particles = CountOnPlane(r, 1), walls = CountOnPlane(r, 8);
        std::vector<int> wallCells;
        // Packs a position into one number, so x = 5, y = 12 becomes 12005, and the last loop
        // splits it with % and /. This needs x below 1000.
        for (int y = 1; y <= c.ny; ++y)
            for (int x = 1; x <= c.nx; ++x)
                if (r.Pole.TypeCell(x, y, 1) == 8) wallCells.push_back(y * 1000 + x);
        for (int step = 0; step < 200; ++step) r.CellStep();
        EXPECT_EQ(CountOnPlane(r, 1), particles) << c.nx << "x" << c.ny;
        EXPECT_EQ(CountOnPlane(r, 8), walls);
        // The count alone would miss a wall that left its cell while another cell became a wall.
        for (const int w : wallCells) EXPECT_EQ(r.Pole.TypeCell(w % 1000, w / 1000, 1), 8);
    }
}

TEST(AutomatonPhysics, TheCollisionRulesAreTheirOwnInverse) {
    // A step on a partition of disjoint blocks, repeated on the same
    // partition, gives the state back: the dynamics is reversible.
    for (const bool first : {true, false}) {
        TRegionCell r = RandomRegion(20, 14, 1, first ? 3u : 4u);
        const std::vector<int> start = Types(r);
        r.FirstPhase = first;
        r.CellStep();
        // Makes sure the first step moved something; otherwise the return to the start would hold
        // for a step that does nothing.
        EXPECT_NE(Types(r), start);
        // CellStep has switched to the other partition, so the phase is set back to undo the same
        // blocks.
        r.FirstPhase = first;
        r.CellStep();
        EXPECT_EQ(Types(r), start) << first;
    }
}

TEST(AutomatonPhysics, ALoneParticleCrossesTheTorusDiagonally) {
    // One cell along each axis per step: back at its start after
    // lcm(Nx, Ny) steps and never before.
    TRegionCell r;
    ASSERT_TRUE(r.CreateRegion(8, 6, 1, editor::kShellRegion, 0, 1, 1, 1, 1));
    // The start decides the direction. With both coordinates odd, the particle is the low corner
    // of a first-partition block and goes to (4, 6), which is the low corner of a second-partition
    // block, so it keeps moving towards higher x and y.
    r.Pole.TypeCell(3, 5, 1) = 1;
    for (int step = 1; step <= 24; ++step) {
        r.CellStep();
        // The position counted from 0, moved on by step, wrapped, and counted from 1 again. Step 1
        // gives (4, 6) and step 2 gives (5, 1), where y has wrapped. Both return together at step
        // 24, the first multiple of 8 and 6.
        const int x = (3 - 1 + step) % 8 + 1, y = (5 - 1 + step) % 6 + 1;
        ASSERT_EQ(r.Pole.TypeCell(x, y, 1), 1) << step;
        ASSERT_EQ(CountOnPlane(r, 1), 1);
        if (step < 24) {
            ASSERT_FALSE(x == 3 && y == 5);
        }
    }
}

TEST(AutomatonStep, OnlyThePlaneZ1ChangesAndStaleSizesAreLeftAlone) {
    TRegionCell r = RandomRegion(12, 10, 3, 17);
    std::vector<int> before = Types(r);
    r.CellStep();
    const std::vector<int> after = Types(r);
    const std::size_t plane = static_cast<std::size_t>(r.Pole.SizeX() * r.Pole.SizeY());
    // In the order of Types, plane z = 1 fills the indices from plane to 2 * plane - 1. All the
    // others must be unchanged, fictive layers included.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (i < plane || i >= 2 * plane) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    EXPECT_NE(after, before);
    // Sizes written over without a new grid: the step stays inside it.
    r.Nx = 40;
    // The sizes now claim 40 columns on a grid made for 12. The step is expected to change no type
    // at all, not just to skip the blocks outside.
    r.MNx = 20;
    before = Types(r);
    r.CellStep();
    EXPECT_EQ(Types(r), before);
    // A region object without a grid steps too.
    TRegionCell empty;
    empty.CellStep();
    // With no grid there is nothing to step, and the phase is expected to stay where it began.
    EXPECT_TRUE(empty.FirstPhase);
}

}  // namespace
