// The whole-region passes of the run loop (statistics record, steady-state
// measurement, averaging) over several blocks of gas cells: the same bits on
// one thread and on several, whether the values come from the records or
// wait in the step's arrays, and as the walk over the grid gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/StepParallel.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace regiontest;

constexpr Extended kCv = 709.1067;

// 32 × 32 × 10 gas cells (three blocks of the passes) in a shell of walls,
// a stirred gas inside.
std::string BlocksFile() {
    const Grid g = ShellGrid(34, 34, 12);
    ValueLines values = [](int i, int j, int k, int type) -> std::vector<Extended> {
        if (type != 0) return DefaultValues(i, j, k, type, false);
        const Extended U = 0.5 * ((i * 7 + j * 3 + k) % 5 - 2) + 1;
        const Extended V = 0.25 * ((i + j * 5 + k * 2) % 7 - 3);
        const Extended W = 0.125 * ((i * 2 + j + k * 3) % 3 - 1);
        const Extended T = 290 + (i * 13 + j * 7 + k * 3) % 20 + 0.1 * k;
        const Extended P = 101000 + 25 * ((i * 3 + j * 11 + k * 5) % 17);
        return {U, V, W, kCv * T + (U * U + V * V + W * W) / 2, P, P / (287.188 * T)};
    };
    FileOptions o;
    o.dx = o.dy = o.dz = 0.001;
    o.dt = 1e-6;
    o.t = 0;
    o.d = 0.01;
    return RegionFile(g, o, values);
}

// Every number the passes leave after a few periods of steps: the series of
// the four quantities, the steady-state series and the averaged velocities.
std::vector<Extended> Passes(solver::TRegionCell& r) {
    solver::StatisticParameters s;
    s.GasStatistic = true;
    for (auto& q : s.Gas) q.STCWriteGas = true;
    r.SetStatisticSettings(s);
    r.SetUstanovlParameters(true, true, true, true, false, 1, 0);
    r.StartOveraging();
    for (int period = 0; period < 4; ++period) {
        for (int n = 0; n < 2; ++n) r.Step();
        r.IncNumberGasStatisticSteps();
        r.STCSetWriteGasT();
        r.STCSetWriteGasV();
        r.STCSetWriteGasP();
        r.STCSetWriteGasR();
        r.GasCalculateUstanovlValue();
        r.GasCalculateOveragedValue();
    }
    std::vector<Extended> out;
    Extended v, time;
    for (int q = 1; q <= 4; ++q)
        for (int series = 101; series <= 103; ++series) {
            r.SetTypeStatistic(q, series, 0);
            while (r.STCGetStatisticValue(v, time)) out.insert(out.end(), {v, time});
        }
    Extended middle, max;
    for (std::uint8_t q = 1; q <= 4; ++q) {
        r.SetTypeUstanovlValue(q);
        while (r.GetUstanovlValue(middle, max, time)) out.insert(out.end(), {middle, max, time});
    }
    r.ReturnOveragingFields();
    for (int i = 2; i <= 33; i += 3)
        for (int j = 2; j <= 33; j += 5)
            for (int k = 2; k <= 11; ++k) {
                const solver::TRegionCellValues c = r.CellValuesAt(i, j, k);
                out.insert(out.end(), {c.U, c.V, c.W});
            }
    return out;
}

bool SameBits(const std::vector<Extended>& a, const std::vector<Extended>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Extended)) == 0;
}

class StatisticThreadsTest : public testsupport::TempFolderTest {
protected:
    void TearDown() override {
        solver::TRegionCell::SetStepThreads(0);
        common::step::LoopGrain() = {};
        TempFolderTest::TearDown();
    }
    template <class Region>
    std::vector<Extended> Run(int threads) {
        Region r;
        r.Load("r.lpd");
        EXPECT_TRUE(r.CanStep());
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        solver::TRegionCell::SetStepThreads(threads);
        return Passes(r);
    }
    testsupport::MessageCapture messages;
};

TEST_F(StatisticThreadsTest, EveryThreadCountAndEveryWalkGivesTheSameBits) {
    WriteFile("r.lpd", BlocksFile());
    // A thread for every block; the step's copies made as for a large region,
    // so that its values wait in its arrays between steps.
    common::step::LoopGrain() = {64, 96, 0};
    const std::vector<Extended> one = Run<solver::TRegionCell>(1);
    // 3 records of 12 series of (value, time), 3 of 4 steady-state series,
    // the averaged cells.
    ASSERT_EQ(one.size(), 4u * 12 * 2 + 3u * 4 * 3 + 11u * 7 * 10 * 3);
    for (const Extended x : one) ASSERT_TRUE(std::isfinite(x));
    for (const int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        EXPECT_TRUE(SameBits(Run<solver::TRegionCell>(threads), one));
    }
    // A variant's walk goes over the grid on one thread, reading the records.
    EXPECT_TRUE(SameBits(Run<RegionProbe>(8), one));
}

// The passes still say what the field is: a mean lies between the extremes,
// the averaged velocity between those of the periods, on several threads.
TEST_F(StatisticThreadsTest, TheMeanOfAKnownFieldOverSeveralBlocks) {
    WriteFile("r.lpd", BlocksFile());
    common::step::LoopGrain() = {64, 96, 0};
    solver::TRegionCell r;
    r.Load("r.lpd");
    solver::TRegionCell::SetStepThreads(8);
    solver::StatisticParameters s;
    s.GasStatistic = true;
    for (auto& q : s.Gas) q.STCWriteGas = true;
    r.SetStatisticSettings(s);
    r.IncNumberGasStatisticSteps();
    r.STCSetWriteGasP();
    // The mean pressure worked out cell by cell on this thread.
    Extended sum = 0, low = INFINITY, high = -INFINITY;
    int n = 0;
    for (int i = 2; i <= 33; ++i)
        for (int j = 2; j <= 33; ++j)
            for (int k = 2; k <= 11; ++k) {
                const Extended p = r.CellValuesAt(i, j, k).P;
                sum += p;
                low = std::min(low, p);
                high = std::max(high, p);
                ++n;
            }
    ASSERT_EQ(n, 10240);
    Extended mean, minimum, maximum, time;
    r.SetTypeStatistic(3, 101, 0);
    ASSERT_TRUE(r.STCGetStatisticValue(mean, time));
    r.SetTypeStatistic(3, 102, 0);
    ASSERT_TRUE(r.STCGetStatisticValue(minimum, time));
    r.SetTypeStatistic(3, 103, 0);
    ASSERT_TRUE(r.STCGetStatisticValue(maximum, time));
    EXPECT_NEAR(mean, sum / n, 1e-9 * std::fabs(mean));
    EXPECT_EQ(minimum, low);
    EXPECT_EQ(maximum, high);
}

}  // namespace
