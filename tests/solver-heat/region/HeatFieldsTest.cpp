// Field and section files of the heat region, and the values it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/support/TestSupport.h"

namespace heattest {
namespace {

class HeatFields : public testsupport::TempFolderTest {};

// The temperature rises by 10 per cell along i, 1 along j and 0.5 along k, so mixed-up indexes
// give a different value. Cell (3, 3, 2) starts at 300 + 30 + 3 + 1 = 334.
HeatRegionLayout Warm() {
    HeatRegionLayout s = ShelledBody(4, 3, 2);
    s.value = [](int i, int j, int k) { return Extended(300 + 10 * i + j + 0.5L * k); };
    return s;
}

// Saves a field with all five flags off and still expects the temperatures back. The receiving
// region has made one step against three, so its values differ before the load and equality can
// come only from the file.
TEST_F(HeatFields, FieldRoundTripsWhateverTheFlags) {
    HeatProbe r;
    LoadText(r, HeatRegionText(Warm()));
    for (int n = 0; n < 3; ++n) r.Step();
    r.SaveField("a.fld", false, false, false, false, false);
    HeatProbe other;
    LoadText(other, HeatRegionText(Warm()));
    // Stepped once, so its step has taken the temperatures before the load.
    other.Step();
    testsupport::MessageCapture messages;
    // A result of 1 means loaded; the refusals tested below return 2 and 3.
    EXPECT_EQ(other.LoadField("a.fld", 0, 0, 0), 1);
    EXPECT_EQ(messages.Count(), 0u);
    for (const solver::CellPointer p : r.SimpleCells)
        EXPECT_NEAR(other.Records()[static_cast<std::size_t>(p)].E, r.Records()[static_cast<std::size_t>(p)].E, 1e-12);
    // The step starts from the loaded temperatures.
    r.Step();
    other.Step();
    for (const solver::CellPointer p : r.SimpleCells)
        EXPECT_NEAR(other.Records()[static_cast<std::size_t>(p)].E, r.Records()[static_cast<std::size_t>(p)].E, 1e-12);
}

// A stepped region whose records are released, or that becomes a view of a
// section, shows only what it now holds.
TEST_F(HeatFields, SteppedRegionTurnedIntoViewReadsOnlyItsNewCells) {
    HeatProbe r;
    LoadText(r, HeatRegionText(Warm()));
    r.Step();
    // Cuts at i = 3, which leaves a view one cell thick along i. The step after it moves the live
    // region on from what the file holds.
    r.SaveSection("x.scn", 8, 3, true, false, false, false, false);
    r.Step();
    r.DestroyRegion();
    // With the records released, the getters have to answer 0 instead of reading what the last
    // step left in its arrays.
    EXPECT_EQ(r.GetPole_U(3, 3, 2), 0);
    EXPECT_EQ(r.CellValuesAt(3, 3, 2).T, 0);
    solver::DrawFlags flags;
    r.LoadSection("x.scn", flags);
    EXPECT_EQ(r.GetNx(), 1);
    EXPECT_FALSE(r.CanStep());
    EXPECT_GT(r.CellValuesAt(1, 3, 2).T, 300);
    // A view can't step. Step() is called three times in this test, yet the clock has to read two
    // time steps.
    r.Step();
    EXPECT_NEAR(r.GetTime(), 2 * r.Getdt(), 1e-15);
}

// Refused fields leave every temperature as it was.
TEST_F(HeatFields, RefusedFieldsChangeNothing) {
    // Its body is 5 cells long against 4 in the region below, so the saved field can't fit.
    HeatProbe larger;
    LoadText(larger, HeatRegionText(ShelledBody(5, 3, 2)), "larger.tpd");
    larger.SaveField("larger.fld", true, false, false, false, false);
    HeatProbe r;
    LoadText(r, HeatRegionText(Warm()));
    r.Step();
    const Extended before = r.E(3, 3, 2);
    {
        // Each refusal gets a capture of its own, so messages from one are not counted in the
        // other. A wrong size gives two: the warning, then the refusal.
        testsupport::MessageCapture messages;
        EXPECT_EQ(r.LoadField("larger.fld", 0, 0, 0), 2);
        ASSERT_EQ(messages.Count(), 2u);
        EXPECT_EQ(messages.All()[0].text, "Внимание: несоответствие размеров загружаемого поля");
        EXPECT_EQ(messages.All()[1].text, "Недопустимое несоответствие размеров загружаемого поля");
    }
    r.SaveField("own.fld", true, false, false, false, false);
    {
        testsupport::MessageCapture messages;
        // The region's own field has the right size, but with a first offset of 1 its cells no
        // longer match the geometry, which gives result 3.
        EXPECT_EQ(r.LoadField("own.fld", 1, 0, 0), 3);
        EXPECT_EQ(messages.Last(), "Несоответствие геометрии расчетной области");
    }
    EXPECT_EQ(r.E(3, 3, 2), before);
    r.Step();
    // The twin never attempts a load and also makes two steps. Exact equality shows that the
    // refused fields left nothing behind in the data the step starts from, beyond the shown
    // temperature checked above.
    HeatProbe twin;
    LoadText(twin, HeatRegionText(Warm()));
    twin.Step();
    twin.Step();
    EXPECT_EQ(r.E(3, 3, 2), twin.E(3, 3, 2));
}

// The section at k = 2 of a 4 by 3 by 2 body measures 6 by 5 because the shell adds one cell on
// each side. The loops therefore cover the body cells only, i from 2 to 5 and j from 2 to 4.
TEST_F(HeatFields, SectionHoldsOneTemperaturePerConductionCell) {
    HeatProbe r;
    LoadText(r, HeatRegionText(Warm()));
    r.SaveSection("z.scn", 10, 2, true, true, false, false, false);
    HeatProbe view;
    solver::DrawFlags flags;
    view.LoadSection("z.scn", flags);
    EXPECT_EQ(view.GetNx(), 6);
    EXPECT_EQ(view.GetNy(), 5);
    EXPECT_EQ(view.GetNz(), 1);
    EXPECT_TRUE(flags.Temp);
    for (int i = 2; i <= 5; ++i)
        for (int j = 2; j <= 4; ++j) EXPECT_EQ(view.E(i, j, 1), r.E(i, j, 2)) << i << " " << j;
}

TEST_F(HeatFields, ShownValuesAreFluxTemperatureAndNoPressure) {
    HeatRegionLayout s = Warm();
    // Copied out before s.type is replaced, so that the new function calls the old one and not
    // itself.
    const auto base = s.type;
    s.type = [=](int i, int j, int k) { return i == 1 && base(i, j, k) == 1 ? 4 : base(i, j, k); };
    s.value = [](int i, int j, int k) { return i == 1 ? Extended(1234) : Extended(300 + 10 * i + j + 0.5L * k); };
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    const solver::TRegionCellValues v = r.CellValuesAt(3, 3, 2);
    EXPECT_EQ(v.U, r.GetPole_U(3, 3, 2));
    // The temperature rises by 10 per cell along i and by 1 along j, so the expected fluxes are
    // -50000 and -5000. The minus sign says that heat flows towards the colder side.
    EXPECT_NEAR(v.U, -50 * 10 / 0.01L, 1e-6);
    EXPECT_NEAR(v.V, -50 * 1 / 0.01L, 1e-6);
    EXPECT_EQ(v.T, r.E(3, 3, 2));
    EXPECT_EQ(v.P, 0);
    EXPECT_EQ(v.R, 0);
    // In a wall cell of type 4 the value is the given flux, and it is handed out as stored, not as
    // a temperature.
    EXPECT_EQ(r.CellValuesAt(1, 3, 2).E, 1234);
}

TEST_F(HeatFields, StatisticsRecordTemperatureAndFluxModulus) {
    HeatRegionLayout s = ShelledBody(3, 3, 3);
    // A uniform temperature has no slope, so the flux modulus recorded below has to be exactly 0.
    s.value = [](int, int, int) { return Extended(321); };
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    // Counts the recording before the two series are written; reading comes afterwards, with
    // SetTypeStatistic choosing the series: 1 for temperature, 2 for the flux modulus.
    r.IncNumberGasStatisticSteps();
    r.STCSetWriteGasT();
    r.STCSetWriteGasV();
    Extended value, time;
    r.SetTypeStatistic(1, 101, 0);
    ASSERT_TRUE(r.STCGetStatisticValue(value, time));
    EXPECT_EQ(value, 321);
    r.SetTypeStatistic(2, 103, 0);
    ASSERT_TRUE(r.STCGetStatisticValue(value, time));
    EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace heattest

namespace heattest {
namespace {

// The shown values come from the step's arrays once it has run: the same
// numbers as the flux getters and the records give.
TEST_F(HeatFields, ShownValuesAfterStepsAreTheGettersValues) {
    HeatRegionLayout s = Warm();
    HeatProbe r;
    LoadText(r, HeatRegionText(s));
    for (int n = 0; n < 4; ++n) r.Step();
    const solver::TRegionCellValues v = r.CellValuesAt(3, 3, 2);
    // A corner cell of the body, with the shell next to it on three sides, so the fluxes at the
    // boundary are compared as well as those inside.
    const solver::TRegionCellValues edge = r.CellValuesAt(2, 2, 2);
    EXPECT_EQ(v.U, r.GetPole_U(3, 3, 2));
    EXPECT_EQ(v.V, r.GetPole_V(3, 3, 2));
    EXPECT_EQ(v.W, r.GetPole_W(3, 3, 2));
    EXPECT_EQ(v.T, r.E(3, 3, 2));
    EXPECT_EQ(edge.U, r.GetPole_U(2, 2, 2));
    EXPECT_EQ(edge.W, r.GetPole_W(2, 2, 2));
}

// The write calls for both quantities are made, yet their series, 3 and 4, have to stay empty: the
// first read already fails.
TEST_F(HeatFields, PressureAndDensityAreNeverRecorded) {
    HeatProbe r;
    LoadText(r, HeatRegionText(Warm()));
    r.IncNumberGasStatisticSteps();
    r.STCSetWriteGasP();
    r.STCSetWriteGasR();
    Extended value, time;
    r.SetTypeStatistic(3, 101, 0);
    EXPECT_FALSE(r.STCGetStatisticValue(value, time));
    r.SetTypeStatistic(4, 101, 0);
    EXPECT_FALSE(r.STCGetStatisticValue(value, time));
}

// The first measurement only takes the snapshots; each later one appends
// the mean and largest change of T and of the flux.
TEST_F(HeatFields, SteadyStateMeasuresTemperatureAndFluxChanges) {
    HeatProbe r;
    LoadText(r, HeatRegionText(Warm()));
    r.SetUstanovlParameters(true, true, true, true, false, 1, 1);
    r.GasCalculateUstanovlValue();
    // Keeps the temperatures from the moment of the first measurement. The expected mean and
    // largest change are then computed independently, walking SimpleCells in the same order so
    // that before[m] belongs to the same cell.
    std::vector<Extended> before;
    for (const solver::CellPointer p : r.SimpleCells) before.push_back(r.Records()[static_cast<std::size_t>(p)].E);
    r.Step();
    r.GasCalculateUstanovlValue();
    Extended sum = 0, largest = 0;
    std::size_t m = 0;
    for (const solver::CellPointer p : r.SimpleCells) {
        const Extended d = std::fabs(r.Records()[static_cast<std::size_t>(p)].E - before[m++]);
        sum += d;
        largest = std::max(largest, d);
    }
    Extended middle, max, time;
    r.SetTypeUstanovlValue(1);
    ASSERT_TRUE(r.GetUstanovlValue(middle, max, time));
    EXPECT_NEAR(middle, sum / static_cast<Extended>(before.size()), 1e-12);
    EXPECT_NEAR(max, largest, 1e-12);
    EXPECT_NEAR(time, r.GetTime(), 1e-15);
    // Two measurements give one entry, and reading moves past it, so the second read has to fail.
    EXPECT_FALSE(r.GetUstanovlValue(middle, max, time));
    r.SetTypeUstanovlValue(2);
    ASSERT_TRUE(r.GetUstanovlValue(middle, max, time));
    // No flux change is computed separately here, so the test asks only that there was one.
    EXPECT_GT(max, 0);
    // Pressure and density: no series.
    r.SetTypeUstanovlValue(3);
    EXPECT_FALSE(r.GetUstanovlValue(middle, max, time));
    r.SetTypeUstanovlValue(4);
    EXPECT_FALSE(r.GetUstanovlValue(middle, max, time));
}

}  // namespace
}  // namespace heattest

#include "solver/region/RegionManager.h"

namespace heattest {
namespace {

// The facade reaches a heat region like a gas one and hands out heat values.
TEST_F(HeatFields, FacadeHandsOutHeatValues) {
    HeatRegionLayout s = Warm();
    const auto base = s.type;
    s.type = [=](int i, int j, int k) { return i == 1 && base(i, j, k) == 1 ? 4 : base(i, j, k); };
    s.value = [](int i, int j, int k) { return i == 1 ? Extended(777) : Extended(300 + 10 * i + j + 0.5L * k); };
    // Written in binary mode so that the line ends of the region text reach the file unchanged.
    std::ofstream("facade.tpd", std::ios::binary) << HeatRegionText(s);
    // The facade functions work on this global cell, so the heat region has to be in place before
    // RegionLoad.
    solver::RegionCell = std::make_unique<solver_heat::TRegionCell>();
    solver::RegionLoad(0, "facade.tpd");
    solver::RegionStep(0);
    // A cast to a reference throws if the facade has put a region of another type in the cell.
    auto& r = dynamic_cast<solver_heat::TRegionCell&>(*solver::RegionCell);
    EXPECT_EQ(solver::RegionGetU(0, 3, 3, 2), r.GetPole_U(3, 3, 2));
    EXPECT_EQ(solver::RegionGetV(0, 3, 3, 2), r.GetPole_V(3, 3, 2));
    EXPECT_EQ(solver::RegionGetW(0, 3, 3, 2), r.GetPole_W(3, 3, 2));
    EXPECT_EQ(solver::RegionGetE(0, 1, 3, 2), 777);
    for (const int i : {1, 2, 3}) EXPECT_EQ(solver::RegionGetP(0, i, 3, 2) + solver::RegionGetR(0, i, 3, 2), 0);
    EXPECT_EQ(solver::RegionGetTime(0), r.Getdt());
    // The cell is global and would otherwise stay alive into the tests that follow.
    solver::RegionCell.reset();
}

// Statistics with pressure selected: nothing is recorded for it, and the
// saved file reads back with the temperature and flux series intact.
TEST_F(HeatFields, SavedStatisticsReadBackWithoutPressureSeries) {
    HeatProbe r;
    LoadText(r, HeatRegionText(Warm()));
    solver::StatisticParameters sp;
    sp.GasStatistic = true;
    sp.GasStatisticPeriod = 1;
    // Pressure is selected on purpose next to the temperature and flux: the selection itself must
    // not disturb the two series that are recorded.
    for (const auto q : {solver::kQuantityT, solver::kQuantityV, solver::kQuantityP})
        sp.Gas[static_cast<std::size_t>(q)].STCWriteGas = true;
    r.SetStatisticSettings(sp);
    for (int n = 0; n < 3; ++n) {
        r.Step();
        r.IncNumberGasStatisticSteps();
        r.STCSetWriteGasT();
        r.STCSetWriteGasV();
        r.STCSetWriteGasP();
    }
    r.Save("stat.tpd");
    HeatProbe again;
    again.Load("stat.tpd");
    EXPECT_TRUE(again.GetStatisticalFunction());
    for (const int type : {1, 2}) {
        int count = 0;
        Extended a, b, ta, tb;
        r.SetTypeStatistic(type, 101, 0);
        again.SetTypeStatistic(type, 101, 0);
        // Reads both series in step. If the saved one is shorter, the assertion inside stops the
        // test.
        while (r.STCGetStatisticValue(a, ta)) {
            ASSERT_TRUE(again.STCGetStatisticValue(b, tb));
            // The tolerance grows with the value, and the added 1e-12 keeps it above zero where
            // the value itself is 0.
            EXPECT_NEAR(a, b, 1e-9 * std::fabs(a) + 1e-12);
            EXPECT_NEAR(ta, tb, 1e-12);
            ++count;
        }
        // One entry for each of the three steps. This also shows that the loop ran, since an empty
        // series would pass each check inside it.
        EXPECT_EQ(count, 3);
    }
    // The file keeps its record count: the empty pressure series is written
    // as zeros.
    Extended v, time;
    again.SetTypeStatistic(3, 101, 0);
    while (again.STCGetStatisticValue(v, time)) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace heattest
