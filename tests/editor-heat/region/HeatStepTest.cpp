// The random quarter-turn step: the turn of one block, the step's edge
// cases with chosen draws, and the same bytes on every path and thread
// count.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/StepParallel.h"
#include "editor-heat/region/HeatRegionCell.h"
#include "tests/editor-heat/region/HeatTestRegion.h"
#include "tests/editor/region/StepPathsTest.h"
#include "tests/support/CountingNew.h"

namespace {

using editor_heat::TRegionCell;
using heattest::Types;

// Corners are numbered 1 to 4 as the arguments of TurnBlock: 2 is the neighbour of 1 along x, 3
// the one along y, and 4 the diagonal. A draw of 0 sends the types round 1 → 2 → 4 → 3 → 1, a draw
// of 1 the other way. So {3, 4, 9, 7} with draw 0 becomes {9, 3, 7, 4}: the 3 goes to corner 2,
// the 4 to corner 4, the 7 to corner 3 and the 9 to corner 1.
TEST(HeatTurn, ABlockTurnsByItsDrawUnlessItHoldsAWall) {
    struct Case {
        // Held as int, so that the failure message prints digits; a std::uint8_t would be streamed
        // as a character.
        std::array<int, 4> before;
        unsigned r;
        std::array<int, 4> after;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, 0, {0, 1, 0, 0}},  // anticlockwise: 1 → 2
        {{1, 0, 0, 0}, 1, {0, 0, 1, 0}},  // clockwise: 1 → 3
        {{0, 1, 0, 0}, 0, {0, 0, 0, 1}},  // 2 → 4
        {{0, 0, 0, 1}, 0, {0, 0, 1, 0}},  // 4 → 3
        {{0, 0, 1, 0}, 0, {1, 0, 0, 0}},  // 3 → 1
        {{0, 0, 1, 0}, 1, {0, 0, 0, 1}},  // 3 → 4
        {{0, 0, 0, 1}, 1, {0, 1, 0, 0}},  // 4 → 2
        {{0, 1, 0, 0}, 1, {1, 0, 0, 0}},  // 2 → 1
        {{3, 4, 9, 7}, 0, {9, 3, 7, 4}},  // other codes move like heat
        {{1, 1, 1, 1}, 1, {1, 1, 1, 1}},
        {{0, 0, 0, 0}, 0, {0, 0, 0, 0}},
        {{1, 0, 0, 8}, 0, {1, 0, 0, 8}},  // a wall stops the block
        {{8, 1, 0, 1}, 1, {8, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        // TurnBlock changes its four cells in place, so each case works on a fresh copy and the
        // table stays intact for the message.
        std::uint8_t t[4];
        for (int p = 0; p < 4; ++p) t[p] = static_cast<std::uint8_t>(c.before[p]);
        editor_heat::TurnBlock(t[0], t[1], t[2], t[3], c.r);
        EXPECT_EQ((std::array<int, 4>{t[0], t[1], t[2], t[3]}), c.after)
            << c.before[0] << c.before[1] << c.before[2] << c.before[3] << " r " << c.r;
    }
}

// Seed 7 is fixed, so the sample is the same in every run and the tolerance cannot make the test
// fail now and then.
TEST(HeatTurn, DrawsAreEvenlySplitAndIndependentOfTheirNeighbours) {
    // Over many blocks and steps: half the draws are 1, and a block's draw
    // says nothing about the next block's or the next step's.
    long ones = 0, sameNext = 0, sameStep = 0, n = 0;
    for (std::uint64_t step = 0; step < 40; ++step) {
        const std::uint64_t key = editor_heat::StepKey(7, step), next = editor_heat::StepKey(7, step + 1);
        for (int j = 1; j <= 50; ++j)
            for (int i = 1; i <= 200; ++i) {
                const unsigned b = editor_heat::TurnBit(key, i, j);
                ones += b;
                // Two independent fair bits agree half the time. A share near 1 would mean that
                // neighbours repeat each other, a share near 0 that they alternate, and either
                // would bias the turns even if the ones were evenly split.
                sameNext += b == editor_heat::TurnBit(key, i + 1, j);
                sameStep += b == editor_heat::TurnBit(next, i, j);
                ++n;
            }
    }
    // 400000 draws: a fair share lies within 0.5 ± 0.004 (five standard errors).
    for (const long count : {ones, sameNext, sameStep}) EXPECT_NEAR(static_cast<double>(count) / n, 0.5, 0.004);
}

// A seed whose first step draws `bit` for each block listed.
struct Draw {
    int i, j;
    unsigned bit;
};
// Tries seeds from 1 upwards and returns the first that fits. Each listed block halves the
// candidates, so k draws take about 2^k tries and the lists should stay short. An empty list
// returns 1 at once. Two different bits for the same block can never be met, and the search would
// not end. The step must be the StepNumber the region has when it makes its step, since that
// number goes into the key.
std::uint64_t SeedFor(const std::vector<Draw>& draws, std::uint64_t step = 0) {
    for (std::uint64_t seed = 1;; ++seed) {
        bool fits = true;
        for (const Draw& d : draws)
            fits = fits && editor_heat::TurnBit(editor_heat::StepKey(seed, step), d.i, d.j) == d.bit;
        if (fits) return seed;
    }
}

struct Cell {
    int x, y, type;
};

TEST(HeatStep, EdgeCasesWithChosenDraws) {
    struct Case {
        std::string name;
        int nx, ny;
        bool firstPhase;
        // Only the blocks that matter to a case are listed. The others may draw either way: they
        // hold four cold cells, and turning equal types changes nothing.
        std::vector<Draw> draws;
        std::vector<Cell> before, after;  // cells on cold layer 1, fictive layers included
    };
    const std::vector<Case> cases = {
        {"draw 0 turns the block anticlockwise", 4, 4, true, {{1, 1, 0}}, {{1, 1, 1}}, {{2, 1, 1}}},
        {"draw 1 turns it clockwise", 4, 4, true, {{1, 1, 1}}, {{1, 1, 1}}, {{1, 2, 1}}},
        {"a block with a wall stays; the next one turns by its own draw", 4, 4, true, {{1, 1, 0}, {2, 1, 1}},
         {{1, 1, 1}, {2, 2, 8}, {3, 1, 1}}, {{1, 1, 1}, {2, 2, 8}, {3, 2, 1}}},
        {"four equal types stay", 4, 4, true, {{1, 1, 0}}, {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}},
         {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}}},
        {"the second partition is shifted by one cell", 6, 6, false, {{1, 1, 0}}, {{2, 2, 1}}, {{3, 2, 1}}},
        {"its last column wraps from x = Nx to x = 1", 6, 6, false, {{3, 1, 0}}, {{6, 2, 1}}, {{1, 2, 1}}},
        {"its corner block joins the four corners", 6, 6, false, {{3, 3, 1}}, {{6, 6, 1}}, {{6, 1, 1}}},
        {"Nx = 3: the first partition reaches x = 4 outside the interior", 3, 4, true, {{2, 1, 0}}, {{3, 1, 1}},
         {{4, 1, 1}}},
        {"Nx = 3: from x = 4 back into the interior", 3, 4, true, {{2, 1, 1}}, {{4, 1, 1}}, {{3, 1, 1}}},
        {"Nx = 5: x = 5 takes part in the second partition", 5, 4, false, {{2, 1, 0}}, {{5, 2, 1}}, {{1, 2, 1}}},
        {"Nx = 5: and stays in the first", 5, 4, true, {{3, 1, 0}}, {{5, 1, 1}}, {{5, 1, 1}}},
        {"Nx = 1: no blocks", 1, 4, true, {}, {{1, 1, 1}}, {{1, 1, 1}}},
        {"Ny = 1: no blocks", 4, 1, false, {}, {{2, 1, 1}}, {{2, 1, 1}}},
    };
    for (const Case& c : cases) {
        TRegionCell r;
        // A shell of type 0 is a shell of cold cells, so the region starts without walls or heat
        // and only the cells of the case stand out.
        ASSERT_TRUE(r.CreateRegion(c.nx, c.ny, 1, editor::kShellRegion, 0, 1, 1, 1, 1)) << c.name;
        r.FirstPhase = c.firstPhase;
        r.Seed = SeedFor(c.draws);
        for (const Cell& cell : c.before) r.Pole.TypeCell(cell.x, cell.y, 1) = static_cast<std::uint8_t>(cell.type);
        // The first listed cell gets a condition and a flag, which must still be there after its
        // type has moved away.
        r.Pole.NumberCondition(c.before[0].x, c.before[0].y, 1) = 5;
        r.Pole.fixed(c.before[0].x, c.before[0].y, 1) = true;
        // Copied before the step, so it has the same sizes and the types can be compared one by
        // one.
        editor::TRegionCell expected = r;
        // Clear first, then place: a cell may be in both lists, like the wall at (2, 2), and
        // clearing last would wipe it out again.
        for (const Cell& cell : c.before) expected.Pole.TypeCell(cell.x, cell.y, 1) = 0;
        for (const Cell& cell : c.after)
            expected.Pole.TypeCell(cell.x, cell.y, 1) = static_cast<std::uint8_t>(cell.type);
        r.CellStep();
        // Compares the whole grid with its fictive layers, so a stray write anywhere fails the
        // case, not just a wrong target cell.
        EXPECT_EQ(Types(r), Types(expected)) << c.name;
        // The partition changes even when the region has no blocks to turn, as with Nx = 1.
        EXPECT_NE(r.FirstPhase, c.firstPhase) << c.name;
        // Only types move: conditions and flags stay with their cells.
        EXPECT_EQ(r.Pole.NumberCondition(c.before[0].x, c.before[0].y, 1), 5) << c.name;
        EXPECT_TRUE(r.Pole.fixed(c.before[0].x, c.before[0].y, 1)) << c.name;
    }
}

TEST(HeatStep, ASpatialRegionChangesOnlyLayerOne) {
    TRegionCell r = heattest::ScatteredRegion(12, 10, false, 3, 0.4, 0.05, 4);
    // ScatteredRegion scatters heat in layer 1 only. The upper layers get a mix of hot and cold
    // here, because a turn among equal cells would go unnoticed.
    for (int z = 2; z <= 4; ++z)
        for (int y = 1; y <= 10; ++y)
            for (int x = 1; x <= 12; ++x) r.Pole.TypeCell(x, y, z) = static_cast<std::uint8_t>((x * y + z) % 2);
    const std::vector<int> before = Types(r);
    for (int step = 0; step < 6; ++step) r.CellStep();
    const std::vector<int> after = Types(r);
    // Types lists the grid with z outermost, so one plane is SizeX × SizeY entries and layer 1
    // takes the indexes from plane up to 2 · plane − 1; the plane before it is the fictive layer z
    // = 0.
    const std::size_t plane = static_cast<std::size_t>(r.Pole.SizeX()) * static_cast<std::size_t>(r.Pole.SizeY());
    // Layer 1 has to change, or a step that did nothing would pass the check of the other layers.
    EXPECT_NE(std::vector<int>(before.begin() + plane, before.begin() + 2 * plane),
              std::vector<int>(after.begin() + plane, after.begin() + 2 * plane));
    for (std::size_t n = 0; n < before.size(); ++n)
        if (n < plane || n >= 2 * plane) {
            ASSERT_EQ(before[n], after[n]) << n;
        }
}

using HeatPaths = editortest::StepPathsTest;

// LiteralStep is the reference: it turns the blocks one after another from the partition tables.
// Its six grids are computed once per size and every path and thread count is held to them, so a
// change to the rule has to be made there as well.
TEST_F(HeatPaths, TheSameSeedGivesTheSameGridOnEveryThreadCountAndPath) {
    const int sizes[][2] = {{1, 1}, {2, 2},  {3, 3},  {4, 4},   {5, 5},   {5, 7},   {7, 5},  {7, 7},   {9, 11},
                            {13, 4}, {33, 31}, {64, 48}, {67, 45}, {130, 3}, {3, 130}, {35, 67}, {257, 66}, {300, 21}};
    SmallGrain();
    for (const bool shell : {false, true}) {
        unsigned seed = 1;
        for (const auto& s : sizes) {
            ++seed;
            TRegionCell literal = heattest::ScatteredRegion(s[0], s[1], shell, seed);
            std::vector<std::vector<int>> expected;
            for (int step = 0; step < 6; ++step) {
                heattest::LiteralStep(literal);
                expected.push_back(Types(literal));
            }
            for (const editor::StepPath path : Paths()) {
                editor::SetStepPath(path);
                for (const int threads : editortest::kIdentityThreads) {
                    common::step::Threads() = threads;
                    // Built anew from the same arguments as the reference, hence with the same
                    // cells, seed and phase; a region left over from the previous thread count
                    // would already be six steps on.
                    TRegionCell r = heattest::ScatteredRegion(s[0], s[1], shell, seed);
                    for (int step = 0; step < 6; ++step) {
                        r.CellStep();
                        // Checked after each step rather than at the end, so a failure names the
                        // first step that went astray.
                        ASSERT_EQ(Types(r), expected[static_cast<std::size_t>(step)])
                            << s[0] << "x" << s[1] << (shell ? " walled" : "") << ", step " << step << ", threads "
                            << threads << ", path " << static_cast<int>(path);
                    }
                }
            }
        }
    }
}

TEST_F(HeatPaths, AStepAllocatesNothing) {
    SmallGrain();
    for (const editor::StepPath path : Paths()) {
        editor::SetStepPath(path);
        for (const int threads : {1, 4, 0}) {
            common::step::Threads() = threads;
            TRegionCell r = heattest::ScatteredRegion(131, 97, true, 5);
            // Four steps go by uncounted, two on each partition, so that memory taken once on
            // first use is not held against the later steps.
            for (int step = 0; step < 4; ++step) r.CellStep();
            testsupport::StartCountingAllocations();
            for (int step = 0; step < 20; ++step) r.CellStep();
            EXPECT_EQ(testsupport::StopCountingAllocations(), 0) << static_cast<int>(path) << " " << threads;
        }
    }
}

TEST(HeatStep, TwoRegionsOfOneProgramRunDifferently) {
    TRegionCell a, b;
    EXPECT_NE(a.Seed, b.Seed);
    // A copy keeps the seed of its source and so makes the same draws; only regions constructed
    // separately get different ones.
    EXPECT_EQ(TRegionCell(a).Seed, a.Seed);
}

TEST(HeatStep, TwoSeedsGiveTwoRuns) {
    // Both start from the same cells and phase, so the seed is the only thing that can make them
    // differ.
    TRegionCell a = heattest::ScatteredRegion(40, 40, true, 11), b = a;
    b.Seed = a.Seed + 1;
    for (int step = 0; step < 4; ++step) {
        a.CellStep();
        b.CellStep();
    }
    EXPECT_NE(Types(a), Types(b));
}

}  // namespace
