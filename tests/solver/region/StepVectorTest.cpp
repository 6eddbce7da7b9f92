// The vectorised, threaded step against a literal transcription of its
// formulas; the same bits on every code path and any number of threads; a
// region file written while the values were 80-bit; the 2-D step as a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/StepParallel.h"
#include "platform/TextFile.h"
#include "solver/region/RegionManager.h"
#include "solver/region/StepArithmetic.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace regiontest;
using solver::Cell;

constexpr Extended kCv = 709.1067;
constexpr Extended kGasR = 287.188;

class StepProbe : public RegionProbe {
public:
    using TRegionCell::cp;
    using TRegionCell::dt;
    using TRegionCell::Pa;
    using TRegionCell::SetBoundaryIntermediateValues;
    using TRegionCell::SetBoundaryValues;
    using TRegionCell::WallHeatExchange;
    using TRegionCell::StepWork;
    // The step as its stages one after another, each over every record.
    void StagedStep() {
        SetBoundaryValues();
        if (TypeDimmensionTask != 2)
            FirstStage2D();
        else if (TemperatureOnlyCalculation)
            TemperatureFirstStage();
        else
            FirstStage();
        SetBoundaryIntermediateValues();
        if (TypeDimmensionTask != 2)
            FluxStage2D();
        else if (TemperatureOnlyCalculation)
            TemperatureFluxStage();
        else
            FluxStage();
        WallHeatExchange();
        t += dt;
    }
    // The probe writes no gas record between steps behind the region's back:
    // it may keep the step's values, like the gas region itself (false: a
    // step that reads every record afresh).
    bool keep = true;

protected:
    std::unique_ptr<TRegionCell> CreateEmpty() const override { return std::make_unique<StepProbe>(); }
    bool KeepsStepValues() const override { return keep; }
};

std::vector<Extended> Flow(Extended U, Extended V, Extended W, Extended T, Extended P, Extended R) {
    return {U, V, W, kCv * T + (U * U + V * V + W * W) / 2, P, R};
}

// A box with every boundary kind the step handles: adhesion walls around,
// velocity and pressure inlets on the low X side, velocity and pressure
// outlets on the high X side, heat-exchanging walls, openings, porous cells
// and an inlet-outlet cell in the shell; a stirred gas inside.
std::string EveryBoundaryFile(int nx, int ny, int nz) {
    Grid g = ShellGrid(nx, ny, nz);
    const bool flat = nz == 1;
    const int k0 = flat ? 1 : 2, k1 = flat ? 1 : nz - 1;
    for (int k = k0; k <= k1; ++k) {
        for (int j = 2; j <= 4; ++j) g(1, j, k) = 4;   // velocity inlet
        for (int j = 6; j <= 7; ++j) g(1, j, k) = 4;   // pressure inlet
        for (int j = 2; j <= 3; ++j) g(nx, j, k) = 6;  // velocity outlet
        for (int j = 5; j <= 7; ++j) g(nx, j, k) = 6;  // pressure outlet
        g(4, 1, k) = 5;
        g(5, 1, k) = 5;
        g(6, ny, k) = 8;
        g(7, ny, k) = 8;
        g(8, 1, k) = 9;
        g(9, ny, k) = 7;
    }
    if (!flat) {
        g(3, 3, 1) = 5;
        g(4, 4, nz) = 8;
    }
    ValueLines values = [=](int i, int j, int k, int type) -> std::vector<Extended> {
        switch (type) {
            case 0: {
                const Extended U = 0.5 * ((i * 7 + j * 3 + k) % 5 - 2) + 1;
                const Extended V = 0.25 * ((i + j * 5 + k * 2) % 7 - 3);
                const Extended W = flat ? 0 : 0.125 * ((i * 2 + j + k * 3) % 3 - 1);
                const Extended T = 290 + (i * 13 + j * 7 + k * 3) % 20;
                const Extended P = 101000 + 25 * ((i * 3 + j * 11 + k * 5) % 17);
                return Flow(U, V, W, T, P, P / (kGasR * T));
            }
            case 4:
                return j <= 4 ? Flow(3, 0.5, 0, 300, 101325, 1.18) : Flow(0, 0, 0, 320, 103000, 1.12);
            case 6:
                return j <= 3 ? Flow(2, 0, 0, 300, 101000, 1.17) : Flow(0, 0, 0, 300, 100000, 1.16);
            case 7:
                return Flow(1, 0, 0, 300, 101325, 1.17);
            default:
                return DefaultValues(i, j, k, type, false);
        }
    };
    FileOptions o;
    o.dx = 0.001;
    o.dy = 0.0012;
    o.dz = 0.0009;
    o.dt = 1e-6;
    o.t = 0;
    o.d = 0.01;
    return RegionFile(g, o, values);
}

class StepVectorTest : public testsupport::TempFolderTest {
protected:
    void TearDown() override {
        solver::TRegionCell::SetStepThreads(0);
        solver::step::SetKernelPath(solver::step::KernelPath::Automatic);
        common::step::LoopGrain() = {};
        solver::FusedPieceReaches() = 8;
        TempFolderTest::TearDown();
    }
    void Load(StepProbe& r, const std::string& text, bool gravity) {
        WriteFile("r.lpd", text);
        r.Load("r.lpd");
        ASSERT_TRUE(r.CanStep());
        ASSERT_EQ(messages.Count(), 0u) << messages.Last();
        r.Gravity = gravity;
        r.Relaxible = true;
        r.RelaxLimit = 1e-5;  // the inlet ramp runs through the first ten steps
    }
    testsupport::MessageCapture messages;
};

// ---------------------------------------------------------------------------
// The literal transcription: the boundary passes and the wall heat exchange
// are the region's own; the two stages are written here as the formulas
// stand, one cell at a time, in binary64.

void LiteralFirstStage(StepProbe& r, int dims) {
    const Extended dt = r.dt, dx = r.dx, dy = r.dy, dz = r.dz, D = r.D;
    const Extended g = r.Gravity && dims == 3 ? 9.8 : 0;
    for (const solver::CellPointer p : r.SimpleCells) {
        Cell& c = r.Cells[static_cast<std::size_t>(p)];
        const Cell& e = r.Cells[static_cast<std::size_t>(c.east)];
        const Cell& w = r.Cells[static_cast<std::size_t>(c.west)];
        const Cell& n = r.Cells[static_cast<std::size_t>(c.north)];
        const Cell& s = r.Cells[static_cast<std::size_t>(c.south)];
        c.Rt = c.R;
        c.Ut = c.U - dt * (e.P - w.P) * 0.5 / (dx * c.R);
        c.Vt = c.V - dt * (n.P - s.P) * 0.5 / (dy * c.R);
        c.Wt = c.W;
        Extended B = ((c.P + e.P) * (c.U + e.U) - (c.P + w.P) * (c.U + w.U)) / dx +
                     ((c.P + n.P) * (c.V + n.V) - (c.P + s.P) * (c.V + s.V)) / dy;
        Extended L = (w.E + e.E - 2 * c.E) / (dx * dx) + (s.E + n.E - 2 * c.E) / (dy * dy);
        if (dims == 3) {
            const Cell& u = r.Cells[static_cast<std::size_t>(c.Up)];
            const Cell& d = r.Cells[static_cast<std::size_t>(c.Down)];
            c.Wt = c.W - dt * (g + (u.P - d.P) * 0.5 / (dz * c.R));
            B += ((c.P + u.P) * (c.W + u.W) - (c.P + d.P) * (c.W + d.W)) / dz + g * c.R * c.W;
            L += (d.E + u.E - 2 * c.E) / (dz * dz);
        }
        c.Et = c.E - dt * 0.25 * B / c.R + dt * D * L;
    }
}

void LiteralFluxStage(StepProbe& r, int dims) {
    struct Face {
        solver::CellPointer Cell::*neighbour;
        Extended Cell::*velocity;
        Extended h;
        bool low;
    };
    std::vector<Face> faces = {{&Cell::west, &Cell::Ut, r.dx, true},
                               {&Cell::east, &Cell::Ut, r.dx, false},
                               {&Cell::south, &Cell::Vt, r.dy, true},
                               {&Cell::north, &Cell::Vt, r.dy, false}};
    if (dims == 3) {
        faces.push_back({&Cell::Down, &Cell::Wt, r.dz, true});
        faces.push_back({&Cell::Up, &Cell::Wt, r.dz, false});
    }
    for (const solver::CellPointer p : r.SimpleCells) {
        Cell& c = r.Cells[static_cast<std::size_t>(p)];
        Extended R = c.Rt, U = c.Rt * c.Ut, V = c.Rt * c.Vt, W = c.Rt * c.Wt, E = c.Rt * c.Et;
        for (const Face& f : faces) {
            const Cell& nb = r.Cells[static_cast<std::size_t>(c.*f.neighbour)];
            const Extended v = (c.*f.velocity + nb.*f.velocity) / 2;
            const Cell& donor = f.low ? (v > 0 ? nb : c) : (v > 0 ? c : nb);
            const Extended m = r.dt * v * donor.Rt / f.h;
            if (f.low) {
                R += m, U += m * donor.Ut, V += m * donor.Vt, W += m * donor.Wt, E += m * donor.Et;
            } else {
                R -= m, U -= m * donor.Ut, V -= m * donor.Vt, W -= m * donor.Wt, E -= m * donor.Et;
            }
        }
        c.R = R;
        c.U = U / R;
        c.V = V / R;
        c.W = W / R;
        c.E = E / R;
        const Extended q = dims == 3 ? c.U * c.U + c.V * c.V + c.W * c.W : c.U * c.U + c.V * c.V;
        c.P = (r.Pa - 1) * c.R * (c.E - q * 0.5);
    }
}

void LiteralStep(StepProbe& r, int dims) {
    r.SetBoundaryValues();
    LiteralFirstStage(r, dims);
    r.SetBoundaryIntermediateValues();
    LiteralFluxStage(r, dims);
    r.WallHeatExchange();
    r.t += r.dt;
}

// The largest difference of the gas cells' values, each relative to the
// scale of its quantity.
Extended LargestDifference(StepProbe& a, StepProbe& b) {
    Extended worst = 0;
    for (const solver::CellPointer p : a.SimpleCells) {
        const Cell& x = a.Cells[static_cast<std::size_t>(p)];
        const Cell& y = b.Cells[static_cast<std::size_t>(p)];
        const Extended speed = 1 + std::fabs(y.U) + std::fabs(y.V) + std::fabs(y.W);
        for (const Extended d : {std::fabs(x.U - y.U) / speed, std::fabs(x.V - y.V) / speed,
                                 std::fabs(x.W - y.W) / speed, std::fabs(x.E - y.E) / std::fabs(y.E),
                                 std::fabs(x.P - y.P) / std::fabs(y.P), std::fabs(x.R - y.R) / std::fabs(y.R)})
            worst = std::max(worst, d);
        if (!std::isfinite(x.E) || !std::isfinite(x.P)) return INFINITY;
    }
    return worst;
}

TEST_F(StepVectorTest, TheStepAgreesWithItsFormulasWrittenOutLiterally) {
    for (const int nz : {1, 8}) {
        for (const bool gravity : {false, true}) {
            if (nz == 1 && gravity) continue;
            SCOPED_TRACE(std::to_string(nz) + (gravity ? " gravity" : ""));
            const std::string text = EveryBoundaryFile(14, 10, nz);
            StepProbe fast, literal;
            Load(fast, text, gravity);
            Load(literal, text, gravity);
            ASSERT_GT(fast.HardLinks.size(), 0u);
            ASSERT_GT(fast.OutletLinks.size(), 0u);
            ASSERT_GT(fast.ContainerLinks.size(), 0u);
            ASSERT_GT(fast.OpeningLinks.size(), 0u);
            ASSERT_GT(fast.PorosityLinks.size(), 0u);
            const Extended R0 = fast.At(5, 5, nz == 1 ? 1 : 4).R;
            const int dims = nz == 1 ? 2 : 3;
            for (int n = 0; n < 40; ++n) {
                fast.Step();
                LiteralStep(literal, dims);
            }
            // The flow has moved: the comparison is not between two fields at rest.
            EXPECT_GT(std::fabs(fast.At(5, 5, nz == 1 ? 1 : 4).R - R0), 1e-6);
            EXPECT_EQ(fast.GetTime(), literal.GetTime());
            // Constants folded once and one division by R per cell: the
            // fields agree to rounding.
            EXPECT_LT(LargestDifference(fast, literal), 1e-12);
            // The records keep their links.
            for (std::size_t p = 0; p < fast.Cells.size(); ++p) {
                const Cell &a = fast.Cells[p], &b = literal.Cells[p];
                ASSERT_TRUE(a.east == b.east && a.west == b.west && a.north == b.north && a.south == b.south &&
                            a.Up == b.Up && a.Down == b.Down && a.simplepointer == b.simplepointer)
                    << p;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The same bits on every path and for any number of threads

bool SameRecords(StepProbe& a, StepProbe& b) {
    if (a.Cells.size() != b.Cells.size()) return false;
    for (std::size_t p = 0; p < a.Cells.size(); ++p) {
        const Cell &x = a.Cells[p], &y = b.Cells[p];
        for (const auto field : {&Cell::U, &Cell::V, &Cell::W, &Cell::E, &Cell::P, &Cell::R, &Cell::Ut, &Cell::Vt,
                                 &Cell::Wt, &Cell::Et, &Cell::Rt})
            if (std::memcmp(&(x.*field), &(y.*field), sizeof(Extended)) != 0) return false;
    }
    return a.GetTime() == b.GetTime();
}

TEST_F(StepVectorTest, EveryCodePathGivesTheSameBits) {
    using solver::step::KernelPath;
    if (!solver::step::Avx2Available()) GTEST_SKIP() << "the processor has no AVX2";
    std::vector<KernelPath> wide{KernelPath::Avx2};
    if (solver::step::Avx512Available()) wide.push_back(KernelPath::Avx512);
    for (const int nz : {1, 8}) {
        for (const bool temperatureOnly : {false, true}) {
            for (const KernelPath path : wide) {
                SCOPED_TRACE(std::to_string(nz) + (temperatureOnly ? " temperature only" : "") +
                             (path == KernelPath::Avx512 ? " AVX-512" : " AVX2"));
                const std::string text = EveryBoundaryFile(14, 10, nz);
                StepProbe portable, vector;
                Load(portable, text, nz > 1);
                Load(vector, text, nz > 1);
                portable.TemperatureOnlyCalculation = vector.TemperatureOnlyCalculation = temperatureOnly && nz > 1;
                for (int n = 0; n < 40; ++n) {
                    solver::step::SetKernelPath(KernelPath::Portable);
                    EXPECT_EQ(solver::step::CurrentKernelPath(), KernelPath::Portable);
                    portable.Step();
                    solver::step::SetKernelPath(path);
                    EXPECT_EQ(solver::step::CurrentKernelPath(), path);
                    vector.Step();
                }
                EXPECT_TRUE(SameRecords(portable, vector));
            }
        }
    }
}

TEST_F(StepVectorTest, EveryThreadCountGivesTheSameBits) {
    // Small loops cut into many chunks, so that every count really splits
    // them, and the copies of the current values made as for a large region.
    common::step::LoopGrain() = {64, 96, 0};
    for (const int nz : {1, 8}) {
        SCOPED_TRACE(nz);
        const std::string text = EveryBoundaryFile(30, 24, nz);
        StepProbe one;
        Load(one, text, nz > 1);
        solver::TRegionCell::SetStepThreads(1);
        common::step::LoopGrain().largeRegionRecords = std::size_t{1} << 30;
        for (int n = 0; n < 40; ++n) one.Step();
        for (const int threads : {2, 3, 8}) {
            SCOPED_TRACE(threads);
            StepProbe many;
            Load(many, text, nz > 1);
            solver::TRegionCell::SetStepThreads(threads);
            common::step::LoopGrain().largeRegionRecords = 0;
            EXPECT_EQ(common::step::ThreadsFor(many.SimpleCells.size()), threads);
            for (int n = 0; n < 40; ++n) many.Step();
            EXPECT_TRUE(SameRecords(one, many));
        }
    }
}

TEST_F(StepVectorTest, TheStepInOnePassGivesTheBitsOfItsStagesOneAfterAnother) {
    using solver::step::KernelPath;
    // Small loops, so that several threads cut the pass into pieces, whose
    // ends take their flux stage last.
    common::step::LoopGrain() = {8, 96, 0};
    struct Case {
        int nz;
        bool gravity, temperatureOnly;
    };
    for (const Case c : {Case{1, false, false}, Case{8, false, false}, Case{8, true, false}, Case{8, false, true},
                         Case{12, false, false}, Case{12, true, false}}) {
        for (const KernelPath path : {KernelPath::Portable, KernelPath::Avx2, KernelPath::Avx512}) {
            if (path == KernelPath::Avx2 && !solver::step::Avx2Available()) continue;
            if (path == KernelPath::Avx512 && !solver::step::Avx512Available()) continue;
            // (2 and 3 threads: several pieces a thread, down to twice the
            // reach; 7: one a thread; 20 and 40: pieces shorter than twice
            // the reach, and shorter than the reach, in two rounds.)
            for (const int threads : {1, 2, 3, 7, 20, 40}) {
                SCOPED_TRACE(std::to_string(c.nz) + (c.gravity ? " gravity" : "") +
                             (c.temperatureOnly ? " temperature only" : "") +
                             (path == KernelPath::Avx512 ? " AVX-512 "
                              : path == KernelPath::Avx2 ? " AVX2 "
                                                         : " portable ") +
                             std::to_string(threads));
                const std::string text = EveryBoundaryFile(30, 24, c.nz);
                StepProbe fused, staged;
                Load(fused, text, c.gravity);
                Load(staged, text, c.gravity);
                fused.TemperatureOnlyCalculation = staged.TemperatureOnlyCalculation = c.temperatureOnly;
                solver::step::SetKernelPath(path);
                solver::TRegionCell::SetStepThreads(threads);
                // Pieces down to twice the reach, but one a thread with 7.
                solver::FusedPieceReaches() = threads == 7 ? 8 : 2;
                for (int n = 0; n < 30; ++n) {
                    // With one piece a thread the cuts follow the pieces'
                    // times: made to say the first piece is slow, they
                    // move far from equal parts.
                    std::vector<double>& seconds = fused.StepWork.pieceSeconds;
                    if (threads == 7 && seconds.size() == 7) {
                        seconds.assign(7, 1.0);
                        seconds[0] = 5;
                    }
                    fused.Step();
                    staged.StagedStep();
                }
                // The region takes the one pass, cut into at least as many
                // pieces as threads.
                ASSERT_TRUE(fused.StepWork.fused);
                EXPECT_GT(fused.StepWork.reach, 0);
                // Rows long enough for vectors (all but 8 cells high, six
                // gas cells a row) are walked whole, their cells beside the
                // walls again.
                if (c.nz != 8) {
                    EXPECT_FALSE(fused.StepWork.shortRuns.empty());
                    EXPECT_LT(fused.StepWork.walk.size(), fused.StepWork.segments.size());
                }
                EXPECT_EQ(common::step::ThreadsFor(fused.SimpleCells.size()), threads);
                const std::size_t pieces = fused.StepWork.pieces;
                const auto reachTimesPieces = pieces * static_cast<std::size_t>(fused.StepWork.reach);
                if (threads == 2 || threads == 3) {
                    EXPECT_GE(pieces, static_cast<std::size_t>(2 * threads));
                } else {
                    EXPECT_EQ(pieces, static_cast<std::size_t>(threads));
                }
                if (threads <= 7) {
                    EXPECT_GE(fused.SimpleCells.size(), 2 * reachTimesPieces);
                }
                if (threads == 40) {
                    EXPECT_LT(fused.SimpleCells.size(), reachTimesPieces);
                }
                if (threads == 7) {
                    const std::vector<std::ptrdiff_t>& cuts = fused.StepWork.cuts;
                    ASSERT_EQ(cuts.size(), 8u);
                    const auto equal = static_cast<std::ptrdiff_t>(fused.SimpleCells.size() / 7);
                    EXPECT_LT(cuts[1], equal - fused.StepWork.reach / 2);
                    for (std::size_t k = 0; k < 7; ++k) EXPECT_GE(cuts[k + 1] - cuts[k], 2 * fused.StepWork.reach);
                }
                EXPECT_TRUE(SameRecords(fused, staged));
            }
        }
    }
}

TEST(StepWalkRuns, ARunTakesInTheShortRunsUpToTheNextWithItsDistances) {
    using solver::StepSegment;
    using Offsets = std::array<std::ptrdiff_t, 6>;
    // Gas cells [0, 200), rows of 10 after the first 40.
    const Offsets row{-40, 40, 10, -10, 1, -1}, wall{-40, 40, 10, -10, 1, 257},
        other{-40, 40, 10, -10, 1, -2};
    auto run = [](std::int32_t b, std::int32_t e, bool uniform, const Offsets& o) {
        return StepSegment{b, e, uniform, o};
    };
    struct Case {
        const char* name;
        std::vector<StepSegment> segments;
        std::vector<std::pair<std::int32_t, std::int32_t>> walk, shortRuns;
    };
    const Case cases[] = {
        {"a row and the next, a cell at each wall between",
         {run(40, 41, true, wall), run(41, 49, true, row), run(49, 50, true, wall), run(50, 51, true, wall),
          run(51, 59, true, row), run(59, 60, true, wall)},
         {{40, 41}, {41, 59}, {59, 60}},
         {{49, 50}, {50, 51}}},
        {"other distances",
         {run(40, 48, true, row), run(48, 49, true, wall), run(49, 57, true, other)},
         {{40, 48}, {48, 49}, {49, 57}},
         {}},
        {"a gap too long",
         {run(40, 48, true, row), run(48, 55, true, wall), run(55, 62, true, wall), run(62, 65, true, wall),
          run(65, 73, true, row)},
         {{40, 48}, {48, 55}, {55, 62}, {62, 65}, {65, 73}},
         {}},
        {"a run without vectors between",
         {run(40, 48, true, row), run(48, 49, false, wall), run(49, 57, true, row)},
         {{40, 48}, {48, 49}, {49, 57}},
         {}},
        {"no run after", {run(40, 48, true, row), run(48, 49, true, wall)}, {{40, 48}, {48, 49}}, {}},
        // Between two boundary records lie others, whose links may be
        // setting them: the cells between would read them.
        {"neighbours past the gas cells",
         {run(150, 158, true, row), run(158, 159, true, wall), run(159, 167, true, row)},
         {{150, 158}, {158, 159}, {159, 167}},
         {}},
        {"none", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StepSegment> walk{run(5, 6, true, row)}, shortRuns{run(5, 6, true, row)};
        solver::WalkRuns(c.segments, 200, walk, shortRuns);
        auto spans = [](const std::vector<StepSegment>& runs) {
            std::vector<std::pair<std::int32_t, std::int32_t>> s;
            for (const StepSegment& r : runs) s.emplace_back(r.begin, r.end);
            return s;
        };
        EXPECT_EQ(spans(walk), c.walk);
        EXPECT_EQ(spans(shortRuns), c.shortRuns);
        // A run taken in keeps the distances it starts with.
        for (const StepSegment& r : walk)
            for (const StepSegment& s : c.segments) {
                if (s.begin == r.begin) {
                    EXPECT_EQ(s.offset, r.offset);
                }
            }
    }
}

TEST(StepPieceCuts, EvenThePiecesTimesOut) {
    // Cells of unequal cost, as a face of boundary records at the start
    // and one at the end cost more; a piece's time is its cells' cost.
    auto cost = [](std::ptrdiff_t n) { return n < 50 ? 5.0 : n >= 380 ? 2.0 : 1.0; };
    auto times = [&](const std::vector<std::ptrdiff_t>& cuts) {
        std::vector<double> t(cuts.size() - 1, 0.0);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
            for (std::ptrdiff_t n = cuts[k]; n < cuts[k + 1]; ++n) t[k] += cost(n);
        return t;
    };
    struct Case {
        std::ptrdiff_t shortest;
        double spread;  // the most the slowest piece may take over the fastest at the end
    };
    for (const Case c : {Case{0, 1.15}, Case{25, 1.15}, Case{95, 3.2}}) {
        SCOPED_TRACE(c.shortest);
        std::vector<std::ptrdiff_t> cuts{0, 100, 200, 300, 400};
        for (int step = 0; step < 60; ++step) {
            solver::EvenCuts(cuts, times(cuts), c.shortest);
            ASSERT_EQ(cuts.front(), 0);
            ASSERT_EQ(cuts.back(), 400);
            for (std::size_t k = 0; k + 1 < cuts.size(); ++k) ASSERT_GE(cuts[k + 1] - cuts[k], c.shortest);
        }
        const std::vector<double> t = times(cuts);
        EXPECT_LE(*std::max_element(t.begin(), t.end()), c.spread * *std::min_element(t.begin(), t.end()));
    }
    // One step moves a cut a quarter of the way: times 3 and 1 put the even
    // cut two thirds into the first piece, at 66.7, and the cut goes from
    // 100 to 92 (91.7 rounded).
    std::vector<std::ptrdiff_t> two{0, 100, 200};
    solver::EvenCuts(two, {3.0, 1.0}, 0);
    EXPECT_EQ(two, (std::vector<std::ptrdiff_t>{0, 92, 200}));
    // Equal times leave the cuts; a time that is no positive number, or the
    // wrong count of them, leaves them too; pieces that cannot all be the
    // shortest become equal.
    struct Still {
        std::vector<double> seconds;
        std::ptrdiff_t shortest;
        std::vector<std::ptrdiff_t> after;
    };
    const double nan = std::nan("");
    for (const Still& c : {Still{{1.0, 1.0, 1.0}, 0, {0, 40, 200, 300}}, Still{{1.0, 0.0, 1.0}, 0, {0, 40, 200, 300}},
                           Still{{1.0, nan, 1.0}, 0, {0, 40, 200, 300}}, Still{{1.0, -2.0, 1.0}, 0, {0, 40, 200, 300}},
                           Still{{1.0, 1.0}, 0, {0, 40, 200, 300}}, Still{{1.0, 1.0, 1.0}, 101, {0, 100, 200, 300}}}) {
        std::vector<std::ptrdiff_t> cuts{0, 40, 200, 300};
        solver::EvenCuts(cuts, c.seconds, c.shortest);
        EXPECT_EQ(cuts, c.after);
    }
}

// ---------------------------------------------------------------------------
// Between steps the step keeps the gas cells' current values in its own
// arrays. Whatever reads the region between steps sees what a step that
// reads every record afresh leaves, and whatever writes the records between
// steps is seen by the next step.

// What the region shows of its values, as text, through one reader.
using Reader = std::function<std::string(StepProbe&, const std::string&)>;

std::string Text(const std::vector<Extended>& values) {
    std::string text;
    for (const Extended v : values) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        text.append(buffer, end);
        text += ' ';
    }
    return text;
}

// Every record through CellAt, every cell through CellValuesAt, a statistics
// record of each quantity, the saved region and the saved field.
const std::pair<const char*, Reader> kReaders[] = {
    {"CellAt",
     [](StepProbe& r, const std::string&) {
         std::vector<Extended> v;
         const StepProbe& shown = r;
         for (int i = 0; i <= r.GetNx() + 1; ++i)
             for (int j = 0; j <= r.GetNy() + 1; ++j)
                 for (int k = 0; k <= r.GetNz() + 1; ++k)
                     if (const Cell* c = shown.CellAt(i, j, k))
                         for (const auto field : {&Cell::U, &Cell::V, &Cell::W, &Cell::E, &Cell::P, &Cell::R, &Cell::Ut,
                                                  &Cell::Vt, &Cell::Wt, &Cell::Et, &Cell::Rt})
                             v.push_back(c->*field);
         return Text(v);
     }},
    {"CellValuesAt",
     [](StepProbe& r, const std::string&) {
         std::vector<Extended> v;
         for (int i = 0; i <= r.GetNx() + 1; ++i)
             for (int j = 0; j <= r.GetNy() + 1; ++j)
                 for (int k = 0; k <= r.GetNz() + 1; ++k) {
                     const solver::TRegionCellValues c = r.CellValuesAt(i, j, k);
                     v.insert(v.end(), {c.U, c.V, c.W, c.E, c.P, c.R, c.T});
                 }
         return Text(v);
     }},
    {"statistics",
     [](StepProbe& r, const std::string&) {
         std::vector<Extended> v;
         r.IncNumberGasStatisticSteps();
         for (int q = 1; q <= 4; ++q) {
             r.STCSetWriteGas(static_cast<solver::GasQuantity>(q - 1));
             for (int kind = 101; kind <= 103; ++kind) {
                 r.SetTypeStatistic(q, kind, 0);
                 Extended value = 0, time = 0;
                 while (r.STCGetStatisticValue(value, time)) v.push_back(value);
             }
         }
         return Text(v);
     }},
    {"Save",
     [](StepProbe& r, const std::string& name) {
         r.Save(name + ".lpd");
         return platform::ReadFileBytes(name + ".lpd");
     }},
    {"SaveField",
     [](StepProbe& r, const std::string& name) {
         r.SaveField(name + ".fld", true, true, true, true, false);
         return platform::ReadFileBytes(name + ".fld");
     }},
};

TEST_F(StepVectorTest, WhatTheRegionShowsAfterStepsIsWhatAStepReadingTheRecordsLeaves) {
    for (const int nz : {1, 8}) {
        for (const bool temperatureOnly : {false, true}) {
            if (nz == 1 && temperatureOnly) continue;
            SCOPED_TRACE(std::to_string(nz) + (temperatureOnly ? " temperature only" : ""));
            const std::string text = EveryBoundaryFile(14, 10, nz);
            StepProbe kept, plain;
            Load(kept, text, nz > 1);
            Load(plain, text, nz > 1);
            plain.keep = false;
            kept.TemperatureOnlyCalculation = plain.TemperatureOnlyCalculation = temperatureOnly;
            // Each reader is the first to look after some steps.
            for (const auto& [name, read] : kReaders) {
                SCOPED_TRACE(name);
                for (int n = 0; n < 8; ++n) {
                    kept.Step();
                    plain.Step();
                }
                // The step has left the gas records' values in its arrays.
                EXPECT_TRUE(kept.Cells.Deferred());
                EXPECT_FALSE(plain.Cells.Deferred());
                // (Compared whole: the text is long to print.)
                EXPECT_TRUE(read(kept, "kept") == read(plain, "plain"));
            }
            EXPECT_TRUE(SameRecords(kept, plain));
        }
    }
}

TEST_F(StepVectorTest, ReadingAFewCellsAfterEachStepLeavesTheOthersWaiting) {
    const std::string text = EveryBoundaryFile(14, 10, 8);
    StepProbe kept, plain;
    Load(kept, text, true);
    Load(plain, text, true);
    plain.keep = false;
    for (int n = 0; n < 6; ++n) {
        kept.Step();
        plain.Step();
        // A probe's look at two cells, as the probe windows take it.
        for (const auto& [i, j, k] : {std::array{3, 4, 2}, std::array{12, 8, 7}}) {
            const solver::TRegionCellValues a = kept.CellValuesAt(i, j, k), b = plain.CellValuesAt(i, j, k);
            EXPECT_EQ(a.P, b.P);
            EXPECT_EQ(a.U, b.U);
            EXPECT_EQ(a.T, b.T);
        }
        EXPECT_TRUE(kept.Cells.Deferred());
    }
    EXPECT_TRUE(SameRecords(kept, plain));
}

TEST_F(StepVectorTest, AStepOfTheStagesAfterOneInOnePassReadsTheRecordsTheLastStepLeftWaiting) {
    // The step in one pass leaves even the records its boundary passes read
    // waiting; the stages one after another read those records.
    for (const int nz : {1, 8}) {
        SCOPED_TRACE(nz);
        const std::string text = EveryBoundaryFile(14, 10, nz);
        StepProbe kept, plain;
        Load(kept, text, nz > 1);
        Load(plain, text, nz > 1);
        plain.keep = false;
        for (int n = 0; n < 5; ++n) {
            kept.Step();
            plain.Step();
        }
        ASSERT_TRUE(kept.StepWork.fused);
        EXPECT_TRUE(kept.Cells.Deferred());
        kept.StepWork.fused = false;
        for (int n = 0; n < 5; ++n) {
            kept.Step();
            plain.Step();
        }
        EXPECT_FALSE(kept.StepWork.fused);
        EXPECT_TRUE(SameRecords(kept, plain));
    }
}

// A write of the records between steps, as a caller outside the step makes it.
struct ExternalWrite {
    const char* name;
    std::function<void(StepProbe&)> write;
};

TEST_F(StepVectorTest, AWriteOfTheRecordsBetweenStepsIsSeenByTheNextStep) {
    const std::string text = EveryBoundaryFile(14, 10, 8);
    {
        // A field to load: the region's own after a few steps.
        StepProbe source;
        Load(source, text, true);
        for (int n = 0; n < 7; ++n) source.Step();
        source.SaveField("field.fld", true, true, true, true, false);
    }
    const ExternalWrite writes[] = {
        {"SetFieldPressure", [](StepProbe& r) { r.SetFieldPressure(99000); }},
        {"CellAt", [](StepProbe& r) { r.CellAt(5, 5, 4)->E *= 1.01; }},
        {"LoadField", [](StepProbe& r) { ASSERT_EQ(r.LoadField("field.fld", 0, 0, 0), 1); }},
        {"ReturnOveragingFields",
         [](StepProbe& r) {
             r.StartOveraging();
             for (int n = 0; n < 3; ++n) {
                 r.Step();
                 r.GasCalculateOveragedValue();
             }
             r.ReturnOveragingFields();
         }},
        {"ChangeHardCondition",
         [](StepProbe& r) { r.ChangeHardCondition(1, 1, 1, 10, 1, 8, 4, 0, 0, 310, 101325, 1.15); }},
        {"Load", [](StepProbe& r) { r.Load("other.lpd"); }},
    };
    // Another region of the same sizes, values and links: only its flow differs.
    {
        StepProbe other;
        Load(other, text, true);
        for (int n = 0; n < 3; ++n) other.Step();
        other.Save("other.lpd");
    }
    for (const ExternalWrite& w : writes) {
        SCOPED_TRACE(w.name);
        StepProbe kept, plain, unwritten;
        for (StepProbe* r : {&kept, &plain, &unwritten}) Load(*r, text, true);
        plain.keep = false;
        for (int n = 0; n < 10; ++n)
            for (StepProbe* r : {&kept, &plain, &unwritten}) r->Step();
        w.write(kept);
        w.write(plain);
        for (int n = 0; n < 10; ++n)
            for (StepProbe* r : {&kept, &plain, &unwritten}) r->Step();
        EXPECT_TRUE(SameRecords(kept, plain));
        // The write changed the flow: the comparison above saw it.
        EXPECT_FALSE(SameRecords(kept, unwritten));
    }
}

TEST_F(StepVectorTest, TheThreadCountFollowsTheWork) {
    using common::step::ThreadsFor;
    solver::TRegionCell::SetStepThreads(8);
    const std::size_t grain = common::step::LoopGrain().minIterationsPerThread;
    EXPECT_EQ(ThreadsFor(0), 1);
    EXPECT_EQ(ThreadsFor(grain - 1), 1);
    EXPECT_EQ(ThreadsFor(2 * grain), 2);
    EXPECT_EQ(ThreadsFor(100 * grain), 8);
    solver::TRegionCell::SetStepThreads(0);
    EXPECT_EQ(ThreadsFor(1000 * grain), std::min(common::step::AvailableThreads(), 1000));
}

// ---------------------------------------------------------------------------
// A region file written while the suite kept 80-bit values:
// its 15-decimal cell values carry digits past double precision. It reads,
// runs, and keeps its mass; what it saves reads back the same.

std::string EightyBitFixed(long double v) {
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 15);
    return std::string(buf, r.ptr);
}

std::string FileWithEightyBitValues(int nx, int ny, int nz) {
    const Grid g = ShellGrid(nx, ny, nz);
    Lines l;
    l("Version").Int(3).Int(nx).Int(ny).Int(nz).Int(0);
    l.Append(Runs(g));
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                if (g(i, j, k) != 0) continue;
                const long double U = 0.3L * ((i + 2 * j + k) % 5 - 2), V = 0.2L * ((3 * i + j) % 3 - 1);
                const long double W = nz == 1 ? 0 : 0.1L * ((i + k) % 3 - 1);
                const long double T = 293.15L + (i * 7 + j * 3 + k) % 9 / 3.0L;
                const long double P = 101325.0L + 17 * ((i + j + k) % 4);
                const long double R = P / (287.188L * T);
                const long double E = 709.1067L * T + (U * U + V * V + W * W) / 2;
                for (const long double v : {U, V, W, E, P, R}) l(EightyBitFixed(v));
            }
    l.Int(0).Int(0).Int(0);
    l(" 1.00000000000000E-0003")(" 1.00000000000000E-0003")(" 1.00000000000000E-0003");
    l(" 1.00000000000000E-0006")(" 0.00000000000000E+0000")(" 1.00000000000000E+0001")(" 1.00000000000000E-0002");
    return l.Text();
}

TEST_F(StepVectorTest, ARegionSavedWithEightyBitValuesOpensAndRuns) {
    for (const int nz : {1, 7}) {
        SCOPED_TRACE(nz);
        const std::string before = FileWithEightyBitValues(12, 9, nz);
        // The values really carry more digits than a double holds.
        ASSERT_NE(before.find("E-0003"), std::string::npos);
        WriteFile("old.lpd", before);
        StepProbe r;
        r.Load("old.lpd");
        ASSERT_EQ(messages.Count(), 0u) << messages.Last();
        ASSERT_TRUE(r.CanStep());
        Extended mass0 = 0;
        for (const auto p : r.SimpleCells) mass0 += r.Cells[static_cast<std::size_t>(p)].R;
        for (int n = 0; n < 40; ++n) r.Step();
        Extended mass = 0;
        for (const auto p : r.SimpleCells) {
            const Cell& c = r.Cells[static_cast<std::size_t>(p)];
            ASSERT_TRUE(std::isfinite(c.E) && std::isfinite(c.P) && c.R > 0);
            mass += c.R;
        }
        // A closed box: the mass stays to rounding.
        EXPECT_NEAR(mass / mass0, 1, 1e-13);
        EXPECT_NEAR(r.GetTime(), 40e-6, 1e-18);
        // Saved and read again, the region is the same to the 15 decimals of
        // the file, and what it saves in turn is the same file.
        r.Save("new.lpd");
        StepProbe again;
        again.Load("new.lpd");
        ASSERT_EQ(again.Cells.size(), r.Cells.size());
        for (const auto p : r.SimpleCells) {
            const Cell &a = r.Cells[static_cast<std::size_t>(p)], &b = again.Cells[static_cast<std::size_t>(p)];
            for (const auto field : {&Cell::U, &Cell::V, &Cell::W, &Cell::E, &Cell::P, &Cell::R})
                ASSERT_NEAR(a.*field, b.*field, 5e-16 + 1e-16 * std::fabs(a.*field));
        }
        again.Save("again.lpd");
        EXPECT_TRUE(platform::ReadFileBytes("new.lpd") == platform::ReadFileBytes("again.lpd"));
    }
}

// ---------------------------------------------------------------------------
// The 2-D step is a seam: a variant's own step runs through the facade.

class CountingRegion : public StepProbe {
public:
    int flatSteps = 0;
    void Step2D() override {
        ++flatSteps;
        StepProbe::Step2D();
    }

protected:
    std::unique_ptr<TRegionCell> CreateEmpty() const override { return std::make_unique<CountingRegion>(); }
};

TEST_F(StepVectorTest, TheFacadeAndTheThreeDimensionalStepCallAVariantsFlatStep) {
    WriteFile("flat.lpd", EveryBoundaryFile(12, 9, 1));
    auto owned = std::make_unique<CountingRegion>();
    CountingRegion* region = owned.get();
    solver::RegionCell = std::move(owned);
    solver::RegionLoad(0, "flat.lpd");
    ASSERT_TRUE(region->CanStep());
    solver::RegionStep2D(0);
    EXPECT_EQ(region->flatSteps, 1);
    // Step of a flat region goes on to the flat step, the variant's included.
    solver::RegionStep(0);
    EXPECT_EQ(region->flatSteps, 2);
    EXPECT_EQ(region->GetTime(), 2 * region->dt);
    solver::RegionCell.reset();
}

}  // namespace

namespace {

// One thread or several: the faster way is kept, the other tried rarely,
// and a change of the machine is followed.
TEST(StepThreadChoice, KeepsToTheFasterWayAndFollowsTheMachine) {
    for (const bool manyFaster : {true, false}) {
        SCOPED_TRACE(manyFaster);
        common::step::ThreadChoice choice;
        int many = 0;
        for (int n = 0; n < 1000; ++n) {
            const bool way = choice.Threads(2, 2) > 1;
            many += way ? 1 : 0;
            choice.Took(way ? 2 : 1, way == manyFaster ? 1e-9 : 4e-9);
        }
        // Trials of the slower way cost a few per cent of the steps.
        if (manyFaster)
            EXPECT_GT(many, 950);
        else
            EXPECT_LT(many, 50);
    }
    // Several threads fast at first, then the machine gets busy.
    common::step::ThreadChoice choice;
    int manyLate = 0;
    for (int n = 0; n < 2000; ++n) {
        const bool way = choice.Threads(2, 2) > 1;
        if (n >= 1500) manyLate += way ? 1 : 0;
        const double several = n < 500 ? 1e-9 : 8e-9;
        choice.Took(way ? 2 : 1, way ? several : 4e-9);
    }
    EXPECT_LT(manyLate, 25);
}

}  // namespace
