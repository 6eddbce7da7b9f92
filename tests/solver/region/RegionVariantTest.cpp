// The seams a region variant uses: the one cell-value accessor, read by the
// facade getters, the statistics, the steady-state monitor and the
// averaging, and the virtual operations a variant replaces. A region of the
// gas class itself reads its records inline; a subclass goes through the
// accessor, with the same results when it replaces nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "solver/region/RegionManager.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/solver/region/RegionVariant.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
using namespace solver;

namespace {

// Gas cells i = 2..5, j = 2..3, k = 2..3 inside a shell of walls.
constexpr int kNx = 6, kNy = 4, kNz = 4;

template <class F>
void ForGasCells(F f) {
    for (int i = 2; i <= kNx - 1; ++i)
        for (int j = 2; j <= kNy - 1; ++j)
            for (int k = 2; k <= kNz - 1; ++k) f(i, j, k);
}

class RegionVariantTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        RegionGuard() = RegionGuardContext{};
        WriteFile("r.lpd", RegionFile(ShellGrid(kNx, kNy, kNz)));
        RegionCell = std::make_unique<VariantRegion>();
        RegionLoad(0, "r.lpd");
    }
    void TearDown() override {
        RegionCell.reset();
        TempFolderTest::TearDown();
    }
    VariantRegion& Region() { return static_cast<VariantRegion&>(*RegionCell); }

    testsupport::MessageCapture messages_;
};

TEST_F(RegionVariantTest, TheFacadeGettersShowWhatTheAccessorGives) {
    Region().shift = 0.5;
    ForGasCells([&](int i, int j, int k) {
        const Cell& record = Region().At(i, j, k);
        ASSERT_NE(record.P, 0);  // the records hold a pressure the variant does not show
        EXPECT_EQ(RegionGetU(0, i, j, k), i + 0.5);
        EXPECT_EQ(RegionGetV(0, i, j, k), j);
        EXPECT_EQ(RegionGetW(0, i, j, k), k);
        EXPECT_EQ(RegionGetE(0, i, j, k), record.E);
        EXPECT_EQ(RegionGetP(0, i, j, k), 0);
        EXPECT_EQ(RegionGetR(0, i, j, k), 0);
        EXPECT_EQ(RegionGetCellValues(0, i, j, k).T, 1000.5 + i);
    });
    // No record, no values: outside the grid and on the fictive layer.
    EXPECT_EQ(RegionGetU(0, 100, 2, 2), 0);
    EXPECT_EQ(RegionGetCellValues(0, 0, 0, 0).T, 0);
}

TEST_F(RegionVariantTest, StatisticsRecordWhatTheAccessorGives) {
    StatisticParameters s;
    s.GasStatistic = true;
    for (GasProbeSettings& g : s.Gas) g.STCWriteGas = true;
    GasProbeSettings& t = s.Gas[kQuantityT];
    t.STCWriteGasVolume = true;
    t.STCNumGasPoint = 1;
    t.STCNumGasVolume = 1;
    RegionSetStatisticSettings(0, s);
    RegionIncNumberGasStatisticSteps(0);
    RegionSTCSetWriteGasT(0);
    RegionSTCSetWriteGasV(0);
    RegionSTCSetWriteGasP(0);
    RegionSTCSetWriteGasPointsT(0, 1, 3, 2, 2);
    RegionSTCSetWriteGasVolumesT(0, 1, 5, 3, 3, 2, 2, 2);  // corners in reverse order

    // T = 1000 + i over i = 2..5, the same number of cells in every column.
    const GasStatisticBlock& T = Region().STC[kQuantityT];
    ASSERT_EQ(T.STCGas.size(), 1u);
    EXPECT_EQ(T.STCGas[0].Value, 1003.5);
    EXPECT_EQ(T.STCGasMin[0].Value, 1002);
    EXPECT_EQ(T.STCGasMax[0].Value, 1005);
    ASSERT_EQ(T.STCPointGas[1].size(), 1u);
    EXPECT_EQ(T.STCPointGas[1][0].Value, 1003);
    ASSERT_EQ(T.STCVolumeGas[1].size(), 1u);
    EXPECT_EQ(T.STCVolumeGas[1][0].Value, 1003.5);

    // V: the modulus of the shown vector (i, j, k).
    Extended sum = 0, largest = 0;
    int n = 0;
    ForGasCells([&](int i, int j, int k) {
        const Extended v = std::sqrt(static_cast<Extended>(i * i + j * j + k * k));
        sum += v, largest = std::max(largest, v), ++n;
    });
    const GasStatisticBlock& V = Region().STC[kQuantityV];
    ASSERT_EQ(V.STCGas.size(), 1u);
    EXPECT_NEAR(V.STCGas[0].Value, sum / n, 1e-12);
    EXPECT_EQ(V.STCGasMax[0].Value, largest);
    // P: the variant shows none, whatever the records hold.
    ASSERT_EQ(Region().STC[kQuantityP].STCGas.size(), 1u);
    EXPECT_EQ(Region().STC[kQuantityP].STCGas[0].Value, 0);
}

TEST_F(RegionVariantTest, TheSteadyStateMonitorComparesWhatTheAccessorGives) {
    RegionSetUstanovlParameters(0, true, true, false, false, false, 1, 0);
    RegionGasCalculateUstanovlValue(0);  // the first one only takes the snapshot
    Region().shift = 2;                  // every shown T and U moves by 2, the records stay
    RegionGasCalculateUstanovlValue(0);
    for (const std::uint8_t quantity : {1, 2}) {  // T, V
        RegionSetTypeUstanovlValue(0, quantity);
        Extended middle = 0, max = 0, time = 0;
        ASSERT_TRUE(RegionGetUstanovlValue(0, middle, max, time)) << int(quantity);
        EXPECT_EQ(middle, 2) << int(quantity);
        EXPECT_EQ(max, 2) << int(quantity);
        EXPECT_FALSE(RegionGetUstanovlValue(0, middle, max, time));
    }
}

TEST_F(RegionVariantTest, AveragingSumsWhatTheAccessorGives) {
    RegionStartOveraging(0);
    RegionGasCalculateOveragedValue(0);
    Region().shift = 2;
    RegionGasCalculateOveragedValue(0);
    RegionReturnOveragingFields(0);
    EXPECT_EQ(messages_.Count(), 0u);
    // The mean of the shown vectors goes into the records.
    ForGasCells([&](int i, int j, int k) {
        const Cell& c = Region().At(i, j, k);
        EXPECT_EQ(c.U, i + 1);
        EXPECT_EQ(c.V, j);
        EXPECT_EQ(c.W, k);
    });
}

TEST_F(RegionVariantTest, TheReplacedOperationsAreCalledInsteadOfTheGasOnes) {
    Region().replace = true;
    StatisticParameters s;
    s.GasStatistic = true;
    for (GasProbeSettings& g : s.Gas)
        g.STCWriteGas = g.STCWriteGasVolume = true, g.STCNumGasPoint = 1, g.STCNumGasVolume = 1;
    RegionSetStatisticSettings(0, s);
    RegionIncNumberGasStatisticSteps(0);
    RegionStartOveraging(0);
    RegionSetUstanovlParameters(0, true, true, true, true, false, 1, 0);
    const struct {
        std::function<void()> call;
        std::string expected;
    } cases[] = {
        {[] { RegionGasCalculateUstanovlValue(0); }, "GasCalculateUstanovlValue"},
        {[] { RegionGasCalculateOveragedValue(0); }, "GasCalculateOveragedValue"},
        {[] { RegionReturnOveragingFields(0); }, "ReturnOveragingFields"},
        {[] { RegionCell->ChangeHardCondition(1, kNx, 1, kNy, 1, kNz, 1, 2, 3, 300, 1e5, 1); }, "ChangeHardCondition"},
        {[] { RegionSTCSetWriteGasT(0); }, "STCSetWriteGas 0"},
        {[] { RegionSTCSetWriteGasV(0); }, "STCSetWriteGas 1"},
        {[] { RegionSTCSetWriteGasP(0); }, "STCSetWriteGas 2"},
        {[] { RegionSTCSetWriteGasR(0); }, "STCSetWriteGas 3"},
        {[] { RegionSTCSetWriteGasPointsT(0, 1, 3, 2, 2); }, "STCSetWriteGasPoints 0"},
        {[] { RegionSTCSetWriteGasPointsV(0, 1, 3, 2, 2); }, "STCSetWriteGasPoints 1"},
        {[] { RegionSTCSetWriteGasPointsP(0, 1, 3, 2, 2); }, "STCSetWriteGasPoints 2"},
        {[] { RegionSTCSetWriteGasPointsR(0, 1, 3, 2, 2); }, "STCSetWriteGasPoints 3"},
        {[] { RegionSTCSetWriteGasVolumesT(0, 1, 2, 2, 2, 3, 3, 3); }, "STCSetWriteGasVolumes 0"},
        {[] { RegionSTCSetWriteGasVolumesV(0, 1, 2, 2, 2, 3, 3, 3); }, "STCSetWriteGasVolumes 1"},
        {[] { RegionSTCSetWriteGasVolumesP(0, 1, 2, 2, 2, 3, 3, 3); }, "STCSetWriteGasVolumes 2"},
        {[] { RegionSTCSetWriteGasVolumesR(0, 1, 2, 2, 2, 3, 3, 3); }, "STCSetWriteGasVolumes 3"},
    };
    for (const auto& c : cases) {
        Region().calls.clear();
        c.call();
        EXPECT_EQ(Region().calls, std::vector<std::string>{c.expected});
    }
    // None of the gas operations ran: no series, no averaging step, no
    // message about missing averaged fields.
    for (const GasStatisticBlock& b : Region().STC) {
        EXPECT_TRUE(b.STCGas.empty());
        EXPECT_TRUE(b.STCPointGas[1].empty());
        EXPECT_TRUE(b.STCVolumeGas[1].empty());
    }
    EXPECT_EQ(Region().NumberGasUastanovlSteps, 0);
    EXPECT_EQ(Region().NumberGasOveragedSteps, 0);
    EXPECT_EQ(messages_.Count(), 0u);
}

// All series a region hands out, in one list: statistics of the four
// quantities (whole region, probe cell, probe box), the steady-state change
// series, and the shown values of every cell after the averaging.
std::vector<Extended> Outputs(TRegionCell& r) {
    StatisticParameters s;
    s.GasStatistic = true;
    for (GasProbeSettings& g : s.Gas)
        g.STCWriteGas = g.STCWriteGasVolume = true, g.STCNumGasPoint = 1, g.STCNumGasVolume = 1;
    r.SetStatisticSettings(s);
    r.SetUstanovlParameters(true, true, true, true, false, 1, 0);
    r.StartOveraging();
    for (int step = 1; step <= 3; ++step) {
        r.IncNumberGasStatisticSteps();
        for (const GasQuantity q : {kQuantityT, kQuantityV, kQuantityP, kQuantityR}) {
            r.STCSetWriteGas(q);
            r.STCSetWriteGasPoints(q, 1, 3, 2, 2);
            r.STCSetWriteGasVolumes(q, 1, 2, 2, 2, 4, 3, 3);
        }
        r.GasCalculateUstanovlValue();
        r.GasCalculateOveragedValue();
        r.Step();
    }
    std::vector<Extended> out;
    for (int value = 1; value <= 4; ++value)
        for (const int array : {101, 102, 103, 104, 105}) {
            r.SetTypeStatistic(value, array, 1);
            Extended v = 0, time = 0;
            while (r.STCGetStatisticValue(v, time)) out.insert(out.end(), {v, time});
        }
    for (std::uint8_t quantity = 1; quantity <= 4; ++quantity) {
        r.SetTypeUstanovlValue(quantity);
        Extended middle = 0, max = 0, time = 0;
        while (r.GetUstanovlValue(middle, max, time)) out.insert(out.end(), {middle, max, time});
    }
    r.ReturnOveragingFields();
    for (int i = 1; i <= kNx; ++i)
        for (int j = 1; j <= kNy; ++j)
            for (int k = 1; k <= kNz; ++k) {
                const TRegionCellValues v = r.CellValuesAt(i, j, k);
                out.insert(out.end(), {v.U, v.V, v.W, v.E, v.P, v.R, v.T});
            }
    return out;
}

TEST_F(RegionVariantTest, ASubclassThatReplacesNothingGivesTheGasRegionsResults) {
    // The gas class itself reads its records inline, a subclass through the
    // accessor over the grid: both see the same cells in the same order.
    TRegionCell gas;
    RegionProbe subclass;
    gas.Load("r.lpd");
    subclass.Load("r.lpd");
    ASSERT_TRUE(gas.CanStep());
    const std::vector<Extended> a = Outputs(gas), b = Outputs(subclass);
    ASSERT_GT(a.size(), 300u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t n = 0; n < a.size(); ++n) ASSERT_EQ(a[n], b[n]) << n;
}

}  // namespace
