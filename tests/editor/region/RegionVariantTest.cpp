// The seams the other editors take: a test-only heat-like region that
// replaces the block rule and the creation, and a geometry-like region that
// replaces the creation and keeps the shifts, the journal and the
// condition helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "common/StepParallel.h"
#include "editor/region/BlockWalk.h"
#include "editor/region/EditorRegionCell.h"
#include "editor/region/OperationsUnit.h"

namespace {

using editor::TRegionCell;

// A draw of 0 or 1 per block, from a stream keyed by seed, step and block.
unsigned Draw(std::uint64_t seed, std::uint64_t step, int i, int j) {
    // The draw depends on its arguments alone and keeps no state, so blocks may be visited in any
    // order and by any thread with the same result.
    std::uint64_t z = seed ^ (step * 0x9E3779B97F4A7C15ull) ^ (static_cast<std::uint64_t>(i) << 32) ^
                      static_cast<std::uint64_t>(j);
    // The mixing matters because one bit is returned: i sits in the upper 32 bits, so without it
    // the lowest bit would not depend on i.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<unsigned>((z ^ (z >> 31)) & 1);
}

// Turns a block a quarter turn either way unless it holds a wall.
void Turn(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4, unsigned r) {
    if (c1 == 8 || c2 == 8 || c3 == 8 || c4 == 8) return;
    // Each cell is both a source and a target, so the old values are saved first. A draw of 0
    // sends c1 to c2, c2 to c4, c4 to c3 and c3 to c1; a draw of 1 runs the same ring backwards.
    const std::uint8_t t1 = c1, t2 = c2, t3 = c3, t4 = c4;
    if (r == 0) {
        c2 = t1, c4 = t2, c3 = t4, c1 = t3;
    } else {
        c3 = t1, c4 = t3, c2 = t4, c1 = t2;
    }
}

// Replaces the step and the creation through the base class's virtual methods and keeps the grid,
// partitions and phase of TRegionCell.
class RotatingRegion : public TRegionCell {
public:
    std::uint64_t seed = 12345, steps = 0;
    int creations = 0;

    // The rule carries its own copies of seed and step, and its methods are const, so the walk
    // changes nothing in it while blocks are processed.
    struct Rule {
        std::uint64_t seed, step;
        void Block(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4, int i, int j) const {
            Turn(c1, c2, c3, c4, Draw(seed, step, i, j));
        }
        void Run(std::uint8_t* a, std::uint8_t* b, int count, int i0, int j) const {
            editor::automaton::RunBlocks(*this, a, b, count, i0, j);
        }
    };

    void CellStep() override {
        editor::automaton::TimedWalk(*this, FirstPhase, Rule{seed, steps}, stepThreads_);
        // The counter and the phase change after the walk, so the first step draws with step 0 and
        // successive steps alternate between the two partitions.
        ++steps;
        FirstPhase = !FirstPhase;
    }
    bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, Extended dx1, Extended dy1, Extended dz1,
                      Extended dt1) override {
        // Shows that a call through a base reference arrives here, before the shared creation does
        // the work.
        ++creations;
        return TRegionCell::CreateRegion(X, Y, Z, TypeRegion, TypeCell, dx1, dy1, dz1, dt1);
    }
};

// The same walk written out block by block from the partition tables.
void LiteralRotation(RotatingRegion& r) {
    const bool first = r.FirstPhase;
    // Table p gives the coordinates of the block's cell p, in the order c1 to c4 that Turn
    // expects. The phase picks the First or the Second set for both axes.
    const editor::TBlockTable* tx[4] = {first ? &r.FirstOkr1_x : &r.SecondOkr1_x, first ? &r.FirstOkr2_x : &r.SecondOkr2_x,
                                        first ? &r.FirstOkr3_x : &r.SecondOkr3_x, first ? &r.FirstOkr4_x : &r.SecondOkr4_x};
    const editor::TBlockTable* ty[4] = {first ? &r.FirstOkr1_y : &r.SecondOkr1_y, first ? &r.FirstOkr2_y : &r.SecondOkr2_y,
                                        first ? &r.FirstOkr3_y : &r.SecondOkr3_y, first ? &r.FirstOkr4_y : &r.SecondOkr4_y};
    for (int i = 1; i <= r.MNx; ++i)
        for (int j = 1; j <= r.MNy; ++j) {
            std::uint8_t* c[4];
            for (int p = 0; p < 4; ++p) c[p] = &r.Pole.TypeCell((*tx[p])[i][j], (*ty[p])[i][j], 1);
            Turn(*c[0], *c[1], *c[2], *c[3], Draw(r.seed, r.steps, i, j));
        }
    // Step count and phase must advance just as in CellStep, or the two regions would part at the
    // next step.
    ++r.steps;
    r.FirstPhase = !first;
}

std::vector<int> Plane(const TRegionCell& r) {
    // The outer layers are included, so a block that writes outside the interior shows up as well.
    std::vector<int> t;
    for (int y = 0; y < r.Pole.SizeY(); ++y)
        for (int x = 0; x < r.Pole.SizeX(); ++x) t.push_back(r.Pole.TypeCell(x, y, 1));
    return t;
}

void Scatter(TRegionCell& r, unsigned seed) {
    std::mt19937 random(seed);
    for (int y = 1; y <= r.Ny; ++y)
        for (int x = 1; x <= r.Nx; ++x) {
            // Of the 20 remainders nine give a hot cell, ten an empty one and one a wall. The
            // engine's output for a seed is fixed by the C++ standard, so the pattern is the same
            // everywhere.
            const unsigned v = random() % 20;
            r.Pole.TypeCell(x, y, 1) = static_cast<std::uint8_t>(v < 9 ? 1 : v < 19 ? 0 : 8);
        }
}

TEST(RegionVariant, ARuleOfItsOwnRunsOnTheSharedWalkInTheDocumentedOrder) {
    const common::step::Grain saved = common::step::LoopGrain();
    common::step::LoopGrain().minIterationsPerThread = 8;
    common::step::LoopGrain().chunk = 4;
    for (const int threads : {1, 4, 0}) {
        common::step::Threads() = threads;
        for (const int n : {4, 5, 7, 10, 31, 66}) {
            RotatingRegion v;
            TRegionCell& base = v;
            // The sides differ by 3, so one is odd and the other even in each run. Scatter then
            // overwrites the whole interior, the shell's walls included.
            ASSERT_TRUE(base.CreateRegion(n, n + 3, 1, editor::kShellRegion, 8, 1, 1, 1, 1));
            EXPECT_EQ(v.creations, 1);
            Scatter(v, static_cast<unsigned>(n));
            // The copy is made after scattering, so both regions share cells, seed, step count and
            // phase.
            RotatingRegion literal = v;
            const std::vector<int> start = Plane(v);
            // Eight steps use each of the two partitions four times.
            for (int step = 0; step < 8; ++step) {
                base.CellStep();
                LiteralRotation(literal);
                ASSERT_EQ(Plane(v), Plane(literal)) << n << ", step " << step << ", threads " << threads;
            }
            // Hot cells are conserved; walls never move.
            std::vector<int> now = Plane(v);
            EXPECT_EQ(std::count(now.begin(), now.end(), 1), std::count(start.begin(), start.end(), 1));
            for (std::size_t i = 0; i < now.size(); ++i)
                if (start[i] == 8) {
                    ASSERT_EQ(now[i], 8);
                }
        }
    }
    common::step::Threads() = 0;
    common::step::LoopGrain() = saved;
}

TEST(RegionVariant, AQuarterTurnMovesALoneHotCellByTheDraw) {
    for (const unsigned r : {0u, 1u}) {
        std::uint8_t c1 = 1, c2 = 0, c3 = 0, c4 = 0;
        Turn(c1, c2, c3, c4, r);
        // The lone cell starts at c1, so it lands on c2 for a draw of 0 and on c3 for a draw of 1.
        EXPECT_EQ((std::vector<int>{c1, c2, c3, c4}), r == 0 ? (std::vector<int>{0, 1, 0, 0}) : (std::vector<int>{0, 0, 1, 0}));
    }
}

// A region that starts as None cells and reuses the rest.
class OutlineRegion : public TRegionCell {
public:
    // The requested kind is left unnamed and ignored; the base creation gets the empty kind
    // instead.
    bool CreateRegion(int X, int Y, int Z, int, int TypeCell, Extended dx1, Extended dy1, Extended dz1,
                      Extended dt1) override {
        return TRegionCell::CreateRegion(X, Y, Z, editor::kEmptyRegion, TypeCell, dx1, dy1, dz1, dt1);
    }
};

TEST(RegionVariant, AnotherCreationKeepsTheSharedShiftsJournalAndConditionHelpers) {
    OutlineRegion v;
    TRegionCell& base = v;
    ASSERT_TRUE(base.CreateRegion(6, 4, 1, editor::kShellRegion, 1, 1, 1, 1, 1));
    // A shell was asked for through the base, yet no fictive cell exists, which proves that the
    // override ran.
    EXPECT_EQ(v.GetNumberFictiveCells(), 0);
    editor::TOperations journal(v);
    v.Pole.TypeCell(2, 2, 1) = 4;
    // The cell was changed by hand just before; the journal records the old type 3 and the new
    // type 4.
    journal.AddOperation(2, 2, 1, 0, 1, 3, 4, false, false);
    journal.Execute();
    EXPECT_EQ(v.Pole.TypeCell(2, 2, 1), 3);
    // Execute works both ways: the first call took the edit back, and this one puts the 4 in place
    // again for the shift to carry from x = 2 to x = 4.
    journal.Execute();
    base.MoveEast(2);
    EXPECT_EQ(v.Pole.TypeCell(4, 2, 1), 4);
    int kind = 0, number = 0;
    // The round trip goes through global number 1 + 1 = 2, the single inlet condition after the
    // single gas one.
    editor::DecodeConditionNumber(1, 1, 0, 0, 0, 0, 0, editor::ConditionListOffset(1, 1, 0, 0, 0, 0, 1, 4), kind,
                                  number);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(number, 1);
}

}  // namespace
