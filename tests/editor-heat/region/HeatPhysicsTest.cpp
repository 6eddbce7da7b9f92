// What the random quarter turns do to heat: they conserve it, spread one
// hot cell at the rate the rule gives, and even out a closed box.
//
// One hot cell among cold ones is a tracer: the step permutes types
// without looking at them. Each step the cell's block turns one way or the
// other with probability 1/2, moving the cell by one along x or along y.
// Along x: m_t (1 for a move along x) is a fair coin of its own each step;
// the direction s_t is +1 in the left column of the block, −1 in the right
// one; the partitions alternate, so s_{t+1} = s_t after a move along x and
// −s_t after one along y. Then <Δx_t²> = 1/2, <Δx_t Δx_{t+1}> = 1/4 and
// every longer correlation vanishes, so after T ≥ 1 steps
//   <x²> = T/2 + 2 (T − 1)/4 = T − 1/2,  <x> = s_0 / 2,
// the same along y: <r²> = 2T − 1, a diffusion of 1/2 cell² per step per axis.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "editor-heat/region/HeatRegionCell.h"
#include "tests/editor-heat/region/HeatTestRegion.h"

namespace {

using editor_heat::TRegionCell;
using heattest::CountInterior;

TEST(HeatPhysics, HeatAndWallsAreConservedInWalledAndEvenRegions) {
    struct Case {
        int nx, ny;
        bool shell;
        double walls;
    };
    // Even sizes wrap round without losing a cell; a wall shell closes any size.
    for (const Case c : {Case{16, 12, false, 0.0}, Case{30, 30, false, 0.08}, Case{17, 13, true, 0.1},
                         Case{24, 31, true, 0.1}, Case{7, 5, true, 0.0}}) {
        TRegionCell r = heattest::ScatteredRegion(c.nx, c.ny, c.shell, static_cast<unsigned>(c.nx * c.ny), 0.4, c.walls);
        const int hot = CountInterior(r, editor_heat::kHotCell), cold = CountInterior(r, editor_heat::kColdCell);
        std::vector<int> walls;
        for (int y = 1; y <= c.ny; ++y)
            for (int x = 1; x <= c.nx; ++x)
                if (r.Pole.TypeCell(x, y, 1) == editor_heat::kHeatWall) walls.push_back(y * 1000 + x);
        for (int step = 0; step < 300; ++step) {
            r.CellStep();
            ASSERT_EQ(CountInterior(r, editor_heat::kHotCell), hot) << c.nx << "x" << c.ny << " step " << step;
        }
        EXPECT_EQ(CountInterior(r, editor_heat::kColdCell), cold);
        std::vector<int> now;
        for (int y = 1; y <= c.ny; ++y)
            for (int x = 1; x <= c.nx; ++x)
                if (r.Pole.TypeCell(x, y, 1) == editor_heat::kHeatWall) now.push_back(y * 1000 + x);
        EXPECT_EQ(now, walls) << c.nx << "x" << c.ny;
    }
}

TEST(HeatPhysics, OneHotCellSpreadsAtTheRateOfTheRule) {
    // A 48 × 48 box: in 20 steps a cell from the middle never reaches a wall.
    constexpr int kSide = 48, kSteps = 20, kSeeds = 3000;
    struct Start {
        int x, y;
        double meanX, meanY;  // s_0 / 2: odd x is a left column of the first partition
    };
    for (const Start s : {Start{25, 25, 0.5, 0.5}, Start{24, 25, -0.5, 0.5}, Start{24, 24, -0.5, -0.5}}) {
        std::vector<double> x2(kSteps + 1), y2(kSteps + 1), mx(kSteps + 1), my(kSteps + 1);
        TRegionCell box;
        ASSERT_TRUE(box.CreateRegion(kSide, kSide, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 1, 1, 1));
        for (int seed = 1; seed <= kSeeds; ++seed) {
            TRegionCell r = box;
            r.Seed = static_cast<std::uint64_t>(seed);
            int x = s.x, y = s.y;
            r.Pole.TypeCell(x, y, 1) = editor_heat::kHotCell;
            for (int t = 1; t <= kSteps; ++t) {
                r.CellStep();
                // The cell has moved by one to a neighbour.
                int nx = x, ny = y;
                for (const auto& d : {std::array<int, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (r.Pole.TypeCell(x + d[0], y + d[1], 1) == editor_heat::kHotCell) nx = x + d[0], ny = y + d[1];
                ASSERT_NE(nx * 1000 + ny, x * 1000 + y) << "seed " << seed << " step " << t;
                x = nx, y = ny;
                const double dx = x - s.x, dy = y - s.y;
                x2[t] += dx * dx, y2[t] += dy * dy, mx[t] += dx, my[t] += dy;
            }
            ASSERT_EQ(CountInterior(r, editor_heat::kHotCell), 1);
        }
        for (const int t : {1, 2, 5, 10, 20}) {
            // x² spreads by about √2 <x²> and x by √<x²>: over 3000 runs the
            // bounds are some five standard errors.
            const double tol = 0.05 + 0.12 * t, tolMean = 0.05 + 0.07 * std::sqrt(t);
            EXPECT_NEAR(x2[t] / kSeeds, t - 0.5, tol) << "t " << t;
            EXPECT_NEAR(y2[t] / kSeeds, t - 0.5, tol) << "t " << t;
            EXPECT_NEAR(mx[t] / kSeeds, s.meanX, tolMean) << "t " << t;
            EXPECT_NEAR(my[t] / kSeeds, s.meanY, tolMean) << "t " << t;
        }
    }
}

TEST(HeatPhysics, AClosedBoxWithAHotHalfEvensOut) {
    // 30 × 30 free cells in a wall shell, the left half hot: in the end each
    // free cell is hot with probability 1/2, whichever half it lies in.
    constexpr int kSide = 32;
    TRegionCell r;
    r.Seed = 2024;
    ASSERT_TRUE(r.CreateRegion(kSide, kSide, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 1, 1, 1));
    for (int y = 2; y < kSide; ++y)
        for (int x = 2; x <= kSide / 2; ++x) r.Pole.TypeCell(x, y, 1) = editor_heat::kHotCell;
    auto leftHot = [&r] {
        int n = 0;
        for (int y = 2; y < kSide; ++y)
            for (int x = 2; x <= kSide / 2; ++x) n += r.Pole.TypeCell(x, y, 1) == editor_heat::kHotCell;
        return n;
    };
    ASSERT_EQ(leftHot(), 450);
    // The slowest mode decays as exp(−t π² D / L²) with D = 1/2, L = 30: a
    // time of about 180 steps; after 4000 the start is forgotten.
    for (int step = 0; step < 4000; ++step) r.CellStep();
    double mean = 0;
    std::vector<double> columns(kSide + 1);
    constexpr int kSamples = 4000;
    for (int sample = 0; sample < kSamples; ++sample) {
        r.CellStep();
        mean += leftHot();
        for (int x = 2; x < kSide; ++x)
            for (int y = 2; y < kSide; ++y) columns[x] += r.Pole.TypeCell(x, y, 1) == editor_heat::kHotCell;
    }
    EXPECT_EQ(CountInterior(r, editor_heat::kHotCell), 450);
    // One sample's left count spreads by about 7.5; the samples are
    // correlated over some hundred steps, so the mean is good to a few.
    EXPECT_NEAR(mean / kSamples, 225, 12);
    for (int x = 2; x < kSide; ++x) EXPECT_NEAR(columns[x] / (kSamples * 30.0), 0.5, 0.1) << "column " << x;
}

}  // namespace
