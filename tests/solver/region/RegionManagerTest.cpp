// The facade procedures, their guard and the accessors behind them.
#include <gtest/gtest.h>

#include <array>

#include "platform/Errors.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
using namespace solver;

namespace {
// Exercises the free Region functions, which reach one shared region through the global RegionCell
// and are subject to RegionGuard. SetUp clears both globals and writes r.lpd, and TearDown clears
// them again, so neither a region nor a guard setting passes from one test to the next. Tests of
// the facade call RegionLoad first, which creates the region. The pressure test bypasses the
// facade and works on a probe.
class RegionManagerTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        RegionGuard() = {};
        RegionCell.reset();
        Grid g = ShellGrid(4, 4, 4);
        g(3, 3, 3) = 2;  // a thermal wall without a record, enclosed by gas
        g(1, 2, 2) = 4;
        WriteFile("r.lpd", RegionFile(g));
    }
    void TearDown() override {
        RegionCell.reset();
        RegionGuard() = {};
        TempFolderTest::TearDown();
    }
    testsupport::MessageCapture messages;
};
}  // namespace

TEST_F(RegionManagerTest, ForwardsToTheCurrentRegion) {
    RegionLoad(0, "r.lpd");
    ASSERT_TRUE(RegionCell);
    EXPECT_EQ(RegionGetNx(0), 4);
    EXPECT_EQ(RegionGetNz(0), 4);
    EXPECT_EQ(RegionGetTypeLoad(0), 23);
    EXPECT_EQ(RegionGetTypePumpCondition(0), 56);
    EXPECT_EQ(RegionGetdz(0), 0.001);
    EXPECT_EQ(RegionGetTime(0), 0.25);
    RegionSet_dt(0, 2e-7);
    EXPECT_EQ(RegionGetdt(0), 2e-7);
    // The step is readable through two getters, and both have to follow RegionSet_dt.
    EXPECT_EQ(RegionGetTimeStep(0), 2e-7);
    RegionSetGravity(0, true);
    RegionSetRelaxible(0, true);
    RegionSetRelaxLimit(0, 0.5);
    RegionSetTemperatureOnlyCalculation(0, true);
    EXPECT_TRUE(RegionGetGravity(0));
    EXPECT_TRUE(RegionGetRelaxible(0));
    EXPECT_EQ(RegionGetRelaxLimit(0), 0.5);
    EXPECT_TRUE(RegionCell->TemperatureOnlyCalculation);
    // The outputs start with values the region does not hold, so the checks pass only if the call
    // writes all three.
    Extended alfa = -1, d = -1;
    bool differ = true;
    RegionGetTermalCoeffitions(0, alfa, d, differ);
    EXPECT_EQ(alfa, 10);
    EXPECT_EQ(d, 0.5);
    EXPECT_FALSE(differ);
    int n[9];
    RegionGetNumberCells(0, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
    // The shell leaves 2 * 2 * 2 = 8 inner cells, and the thermal wall takes one of them.
    EXPECT_EQ(n[0], 7);
    EXPECT_EQ(n[2], 1);
    EXPECT_EQ(n[3], 1);
    EXPECT_EQ(RegionGetTypeCell(0, 1, 2, 2), 4);
    EXPECT_EQ(RegionGetU(0, 2, 2, 2), 1);
    // The 7 equals 2 + 3 + 2, the sum of the indices, so reading the next cell along an axis would
    // give another pressure.
    EXPECT_EQ(RegionGetP(0, 2, 3, 2), 101325 + 7);
    EXPECT_EQ(RegionGetE(0, 1, 2, 2), DefaultValues(1, 2, 2, 4, false)[3]);
    EXPECT_FALSE(RegionGetStatisticalFunction(0));
}

// The indices mix fictive layers around the grid, such as (5, 2, 2), positions far beyond it, such
// as 100, and the wall at (3, 3, 3), which lies in the grid but has no record.
TEST_F(RegionManagerTest, CellReadsOutsideTheGridOrWithoutARecordGiveZero) {
    RegionLoad(0, "r.lpd");
    for (const auto& [i, j, k] : std::vector<std::array<int, 3>>{
             {0, 2, 2}, {7, 2, 2}, {2, 8, 2}, {-1, 2, 2}, {2, 2, 100}, {3, 3, 3}, {5, 2, 2}}) {
        SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k));
        EXPECT_EQ(RegionGetU(0, i, j, k), 0);
        EXPECT_EQ(RegionGetR(0, i, j, k), 0);
    }
    // Types are kept apart from the records, so this wall reports 2 although its values read as 0.
    EXPECT_EQ(RegionGetTypeCell(0, 3, 3, 3), 2);
    EXPECT_EQ(RegionGetTypeCell(0, 7, 7, 7), 0);  // the last fictive layer
    EXPECT_EQ(RegionGetTypeCell(0, 8, 2, 2), 0);  // beyond the grid
    EXPECT_EQ(RegionGetTypeCell(0, -5, 2, 2), 0);
}

TEST_F(RegionManagerTest, AFailedGuardReturnsZeroAndLeavesOutputs) {
    RegionLoad(0, "r.lpd");
    for (const RegionGuardContext guard : {RegionGuardContext{2, false}, RegionGuardContext{1, true}}) {
        RegionGuard() = guard;
        EXPECT_EQ(RegionGetNx(0), 0);
        EXPECT_EQ(RegionGetdx(0), 0);
        EXPECT_EQ(RegionGetTypeLoad(0), 0);
        EXPECT_EQ(RegionGetU(0, 2, 2, 2), 0);
        // No test file has this name, so a plain 0 shows that the guard stops the call before the
        // file is needed.
        EXPECT_EQ(RegionLoadField(0, "no.fld", 0, 0, 0), 0);
        Extended alfa = -1, d = -2;
        bool differ = true;
        RegionGetTermalCoeffitions(0, alfa, d, differ);
        EXPECT_EQ(alfa, -1);
        EXPECT_EQ(d, -2);
        EXPECT_TRUE(differ);
        int n[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
        RegionGetNumberCells(0, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
        EXPECT_EQ(n[0], -1);
        // A setter returns nothing to check here; its lack of effect is checked after the loop,
        // once the guard is open again.
        RegionSetGravity(0, true);
        RegionSave(0, "nothing.lpd");
        EXPECT_FALSE(std::filesystem::exists("nothing.lpd"));
    }
    RegionGuard() = {};
    EXPECT_FALSE(RegionGetGravity(0));
    EXPECT_EQ(RegionGetNumberRadiationSurfaces(0), 0);

    // In parallel mode a field still opens for viewing.
    RegionSaveField(0, "f.fld", true, true, true, true);
    // Viewing ignores the parallel flag but not the first member: {1, true} sets the six outputs,
    // {2, false} leaves vel as it was.
    RegionGuard() = {1, true};
    bool vel = false, temp = false, press = false, dens = false, abs = false, proect = false;
    RegionLoadFieldForView(0, "f.fld", vel, temp, press, dens, abs, proect);
    EXPECT_TRUE(vel && temp && press && dens && abs && proect);
    RegionGuard() = {2, false};
    vel = false;
    RegionLoadFieldForView(0, "f.fld", vel, temp, press, dens, abs, proect);
    EXPECT_FALSE(vel);
}

// The file ends after its first few numbers, so the load throws partway. The current region is
// replaced only by a load that succeeds; with none before, RegionCell stays empty and RegionGetNx
// gives 0.
TEST_F(RegionManagerTest, AFailedLoadKeepsThePreviousRegion) {
    RegionLoad(0, "r.lpd");
    WriteFile("bad.lpd", "Version\r\n3\r\n2\r\n2\r\n");
    EXPECT_THROW(RegionLoad(0, "bad.lpd"), platform::InputError);
    EXPECT_EQ(RegionGetNx(0), 4);
    EXPECT_EQ(RegionGetU(0, 2, 2, 2), 1);

    RegionCell.reset();
    EXPECT_THROW(RegionLoad(0, "bad.lpd"), platform::InputError);
    EXPECT_FALSE(RegionCell);
    EXPECT_EQ(RegionGetNx(0), 0);
}

TEST_F(RegionManagerTest, SetFieldPressureKeepsTemperatureAndVelocity) {
    RegionProbe r;
    r.Load("r.lpd");
    solver::Cell& c = r.At(2, 2, 2);
    c.U = 3;
    c.V = 4;
    c.W = 0;
    // E is the thermal part for 300 K plus the kinetic part, (3 * 3 + 4 * 4) / 2 = 12.5.
    c.E = r.cv * 300 + 12.5;
    r.SetFieldPressure(101325);
    EXPECT_EQ(c.P, 101325);
    // Density follows the new pressure at the old temperature by the ideal gas law: 101325 / (300
    // * 287.188) is about 1.176.
    EXPECT_NEAR(static_cast<double>(c.R), 101325.0 / (300 * 287.188), 1e-12);
    EXPECT_EQ(c.U, 3);
    EXPECT_NEAR(static_cast<double>((c.E - 12.5) / r.cv), 300, 1e-12);
}
