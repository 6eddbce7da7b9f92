// The steady-state monitor: measurements, hand-out and the steady-state
// section.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
using namespace solver;

namespace {
// A row of three gas cells (2..4, 2, 2) inside a shell of walls.
class RegionUstanovlTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The shell of a 5 x 3 x 3 grid leaves exactly three gas cells, and FileOptions starts the
        // region at t = 0.25.
        WriteFile("r.lpd", RegionFile(ShellGrid(5, 3, 3)));
        region.Load("r.lpd");
    }
    // Moves every gas cell by the same changes (velocity, temperature,
    // pressure, density).
    void Change(RegionProbe& r, Extended du, Extended dv, Extended dw, Extended dT, Extended dP, Extended dR) {
        for (const CellPointer p : r.SimpleCells) {
            Cell& c = r.Cells[static_cast<std::size_t>(p)];
            // T is what remains of E after the kinetic part, so it must be taken before the
            // velocities move. E is then rebuilt from the new velocities, which keeps a pure
            // velocity change from showing up as a temperature change.
            const Extended T = (c.E - (c.U * c.U + c.V * c.V + c.W * c.W) / 2) / r.cv + dT;
            c.U += du, c.V += dv, c.W += dw, c.P += dP, c.R += dR;
            c.E = r.cv * T + (c.U * c.U + c.V * c.V + c.W * c.W) / 2;
        }
    }
    struct Triple {
        Extended middle, max, time;
    };
    // Selecting the series rewinds it, so each call returns all the records from the first one,
    // however often it is repeated.
    std::vector<Triple> HandOut(RegionProbe& r, std::uint8_t type) {
        r.SetTypeUstanovlValue(type);
        std::vector<Triple> out;
        Triple e{};
        while (r.GetUstanovlValue(e.middle, e.max, e.time)) out.push_back(e);
        // The call that returns false must also zero its three outputs. After a non-empty series e
        // still holds the last record, so these checks would catch values left over from it.
        EXPECT_EQ(e.middle, 0);
        EXPECT_EQ(e.max, 0);
        EXPECT_EQ(e.time, 0);
        return out;
    }
    std::string Section(const std::string& file) const {
        const std::string text = ReadFile(file);
        // Takes everything from the section name to the end of the file, so comparisons also prove
        // that nothing follows the section. If the name is absent, substr throws and the test
        // fails.
        return text.substr(text.find("UstanovlInfo"));
    }
    testsupport::MessageCapture messages;
    RegionProbe region;
};

constexpr Extended kEps = 1e-9;
}  // namespace

TEST_F(RegionUstanovlTest, OneAndTwoMeasurementsOnAFreshRegion) {
    // The flags stand for temperature, velocity, pressure, density and solid temperature, followed
    // by the gas and the solid period.
    region.SetUstanovlParameters(false, true, false, false, false, 5, 0);
    EXPECT_TRUE(region.GetUst());
    EXPECT_EQ(region.GetGasUstPeriod(), 5);
    EXPECT_EQ(region.GasV_Pole.size(), 3u);
    region.GasCalculateUstanovlValue();
    EXPECT_EQ(region.NumberGasUastanovlSteps, 1);
    // The first measurement has nothing earlier to compare with, so it counts as a step but leaves
    // no record. N measurements on a fresh region therefore give N - 1 records.
    EXPECT_TRUE(region.Ust_GasSeries[kQuantityV].Max.empty());
    EXPECT_TRUE(region.Ust_GasSeries[kQuantityV].Middle.empty());

    // Every velocity moves by (3, 4, 0): a change of 5 m/s everywhere.
    Change(region, 3, 4, 0, 0, 0, 0);
    // Set before measuring, because the record carries the region's time at the moment of the
    // measurement.
    region.t = 0.75;
    region.GasCalculateUstanovlValue();
    EXPECT_EQ(region.NumberGasUastanovlSteps, 2);
    const auto v = HandOut(region, 2);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].middle, 5, kEps);
    EXPECT_NEAR(v[0].max, 5, kEps);
    EXPECT_EQ(v[0].time, 0.75);

    // Nothing changed since: exactly 0.
    region.GasCalculateUstanovlValue();
    const auto still = HandOut(region, 2);
    ASSERT_EQ(still.size(), 2u);
    EXPECT_EQ(still[1].middle, 0);
    EXPECT_EQ(still[1].max, 0);
}

TEST_F(RegionUstanovlTest, MeanAndLargestChangeOfEachQuantity) {
    region.SetUstanovlParameters(true, true, true, true, false, 1, 0);
    region.GasCalculateUstanovlValue();
    // Different changes per cell: cell 2 by 2 K, cell 3 by 4 K, cell 4 by 9 K.
    const Extended dT[3] = {2, 4, 9};
    // Velocities stay put, so adding cv * dT to E raises the temperature by exactly dT. The mean
    // is (2 + 4 + 9) / 3 = 5 and the largest is 9. Pressure moves by ten times that, giving 50 and
    // 90, and density by a hundredth, giving 0.05 and 0.09.
    for (int n = 0; n < 3; ++n) {
        Cell& c = region.At(2 + n, 2, 2);
        c.E += region.cv * dT[n];
        // Pressure falls while the expected results are positive, which pins the use of absolute
        // changes.
        c.P -= 10 * dT[n];
        c.R += dT[n] / 100;
    }
    region.GasCalculateUstanovlValue();
    struct Expect {
        std::uint8_t type;
        Extended middle, max;
    };
    for (const Expect& e : {Expect{1, 5, 9}, Expect{2, 0, 0}, Expect{3, 50, 90}, Expect{4, 0.05, 0.09}}) {
        SCOPED_TRACE(int{e.type});
        const auto s = HandOut(region, e.type);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_NEAR(s[0].middle, e.middle, 1e-7);
        EXPECT_NEAR(s[0].max, e.max, 1e-7);
    }

    // A single gas cell: the mean change is the largest.
    WriteFile("one.lpd", RegionFile(ShellGrid(3, 3, 3)));
    RegionProbe one;
    one.Load("one.lpd");
    one.SetUstanovlParameters(true, true, true, true, false, 1, 0);
    one.GasCalculateUstanovlValue();
    // The velocity change is the length of the difference vector: sqrt(1 + 4 + 4) = 3, which the
    // last check of this test expects.
    Change(one, 1, -2, 2, 7, 100, 0.5);
    one.GasCalculateUstanovlValue();
    for (const std::uint8_t type : {1, 2, 3, 4}) {
        const auto s = HandOut(one, type);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].middle, s[0].max);
    }
    EXPECT_NEAR(HandOut(one, 2)[0].max, 3, kEps);
}

TEST_F(RegionUstanovlTest, SwitchingOnAndRestartingMeasureFromFreshSnapshots) {
    // With every flag off the monitor reports itself as off and holds no snapshot arrays.
    region.SetUstanovlParameters(false, false, false, false, false, 1, 0);
    EXPECT_FALSE(region.GetUst());
    EXPECT_TRUE(region.GasV_Pole.empty());
    EXPECT_TRUE(region.GasT_Pole.empty());

    region.SetUstanovlParameters(false, true, false, false, false, 1, 0);
    region.GasCalculateUstanovlValue();
    region.GasCalculateUstanovlValue();
    // The temperature switched on during the run compares with the fields
    // at that moment, not with values never taken.
    region.SetUstanovlParameters(true, true, false, false, false, 1, 0);
    Change(region, 0, 0, 0, 10, 0, 0);
    region.GasCalculateUstanovlValue();
    const auto t = HandOut(region, 1);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].middle, 10, kEps);
    EXPECT_NEAR(t[0].max, 10, kEps);
    // Velocity stayed on through the second call, so its snapshot and its first record survive it.
    // Three measurements give it two records, while temperature, switched on after the second, has
    // one. The step counter is shared by both.
    EXPECT_EQ(HandOut(region, 2).size(), 2u);
    EXPECT_EQ(region.NumberGasUastanovlSteps, 3);
}

TEST_F(RegionUstanovlTest, HandOutCodesAndItsEnd) {
    region.SetUstanovlParameters(false, true, false, false, false, 1, 0);
    // Three measurements leave two velocity records to hand out.
    for (int n = 0; n < 3; ++n) region.GasCalculateUstanovlValue();
    EXPECT_TRUE(HandOut(region, 5).empty());  // solid: no series in this solver
    region.SetTypeUstanovlValue(2);
    Extended middle = 0, max = 0, time = 0;
    ASSERT_TRUE(region.GetUstanovlValue(middle, max, time));
    // Codes 0 and 6 select nothing and must leave the current series and position alone. One
    // record has been read, so the next call returns the second and the one after it reports the
    // end. A rewind here would make that last check fail.
    region.SetTypeUstanovlValue(0);
    region.SetTypeUstanovlValue(6);
    ASSERT_TRUE(region.GetUstanovlValue(middle, max, time));
    EXPECT_FALSE(region.GetUstanovlValue(middle, max, time));
    region.GasCalculateUstanovlValue();  // appends behind a finished hand-out
    EXPECT_FALSE(region.GetUstanovlValue(middle, max, time));
    // Only a new selection starts over, and it then also reaches the record appended after the end
    // was reported.
    EXPECT_EQ(HandOut(region, 2).size(), 3u);
}

TEST_F(RegionUstanovlTest, SectionRoundTripAndAResumedRun) {
    region.SetUstanovlParameters(true, false, false, true, false, 4, 0);
    // The changes grow with n and come before each measurement. The first step only sets the
    // snapshot, so the records are 2 K at time 2 and 3 K at time 3, with density changes of 0.002
    // and 0.003.
    for (int n = 1; n <= 3; ++n) {
        region.t = n;
        Change(region, 0, 0, 0, n, 0, n / 1000.0);
        region.GasCalculateUstanovlValue();
    }
    region.Save("s.lpd");
    // Temperature records before density records.
    Lines expected;
    // After the name come ten numbers: the second is the gas period, the fourth the measurement
    // count, and the last five the flags. Their order differs from that of the setter: temperature
    // and density set the second and fourth flag here, and velocity and pressure set the first and
    // third in SectionsWithoutRecords.
    expected("UstanovlInfo").Int(1).Int(4).Int(0).Int(3).Int(0).Int(0).Int(1).Int(0).Int(1).Int(0);
    for (const GasQuantity q : {kQuantityT, kQuantityR})
        for (int n = 0; n < 2; ++n) {
            // Each record takes three lines: time, mean change, largest change. Three measurements
            // give two records for each quantity that is switched on.
            const ExtendedElement middle = region.Ust_GasSeries[q].Middle[static_cast<std::size_t>(n)];
            expected.Sci(middle.TimeValue)
                .Sci(middle.Value)
                .Sci(region.Ust_GasSeries[q].Max[static_cast<std::size_t>(n)].Value);
        }
    EXPECT_EQ(Section("s.lpd"), expected.Text());

    RegionProbe again;
    again.Load("s.lpd");
    EXPECT_EQ(again.NumberGasUastanovlSteps, 3);
    // The total is restored from the file while the count of the current session starts again at
    // zero. The snapshot array is already sized for the three gas cells, but the file supplies no
    // field values for it.
    EXPECT_EQ(again.CurrentCalcSession_NumberGasUastanovlSteps, 0);
    EXPECT_EQ(again.GasT_Pole.size(), 3u);
    EXPECT_EQ(again.Ust_GasSeries[kQuantityT].Max.size(), 2u);
    for (const GasQuantity q : {kQuantityT, kQuantityR}) {
        ExpectSeriesNear(again.Ust_GasSeries[q].Max, region.Ust_GasSeries[q].Max);
        ExpectSeriesNear(again.Ust_GasSeries[q].Middle, region.Ust_GasSeries[q].Middle);
    }
    // The first measurement after loading only takes the snapshot; the
    // next one continues the series; the section holds what they hold.
    again.GasCalculateUstanovlValue();
    Change(again, 0, 0, 0, 1, 0, 0);
    again.t = 9;
    again.GasCalculateUstanovlValue();
    ASSERT_EQ(again.Ust_GasSeries[kQuantityT].Max.size(), 3u);
    EXPECT_NEAR(again.Ust_GasSeries[kQuantityT].Max[2].Value, 1, kEps);
    again.Save("s2.lpd");
    RegionProbe third;
    third.Load("s2.lpd");
    // Three measurements before the save and two after loading make five, yet the file says 4. The
    // count written must be the records plus one, here 3 + 1, because the snapshot after loading
    // added a step without a record.
    EXPECT_EQ(third.NumberGasUastanovlSteps, 4);
    ExpectSeriesNear(third.Ust_GasSeries[kQuantityT].Max, again.Ust_GasSeries[kQuantityT].Max);
    EXPECT_EQ(third.Ust_GasSeries[kQuantityT].Max.back().TimeValue, 9);
}

TEST_F(RegionUstanovlTest, SectionsWithoutRecords) {
    // N = 1 and N = 0 carry flags and counters only.
    for (const int measurements : {0, 1}) {
        SCOPED_TRACE(measurements);
        RegionProbe r;
        r.Load("r.lpd");
        r.SetUstanovlParameters(false, true, true, false, false, 2, 0);
        for (int n = 0; n < measurements; ++n) r.GasCalculateUstanovlValue();
        r.Save("n.lpd");
        // The whole section is compared, so a stray record line after the flags would fail the
        // test. A count of 0 must also stay 0 and not be raised to 1.
        EXPECT_EQ(Section("n.lpd"), Lines()("UstanovlInfo")
                                        .Int(1)
                                        .Int(2)
                                        .Int(0)
                                        .Int(measurements)
                                        .Int(0)
                                        .Int(1)
                                        .Int(0)
                                        .Int(1)
                                        .Int(0)
                                        .Int(0)
                                        .Text());
        RegionProbe back;
        back.Load("n.lpd");
        EXPECT_TRUE(back.Ust_GasSeries[kQuantityV].Max.empty());
        EXPECT_EQ(back.NumberGasUastanovlSteps, measurements);
    }
    // A region without gas cells: the counters advance, nothing is recorded,
    // and the section promises no records.
    WriteFile("walls.lpd", RegionFile(Grid(3, 3, 3, 1)));
    RegionProbe walls;
    walls.Load("walls.lpd");
    walls.SetUstanovlParameters(false, true, false, false, false, 1, 0);
    for (int n = 0; n < 3; ++n) walls.GasCalculateUstanovlValue();
    EXPECT_EQ(walls.NumberGasUastanovlSteps, 3);
    walls.Save("w.lpd");
    RegionProbe back;
    back.Load("w.lpd");
    // The count in memory is 3, which in the file would announce two records that do not exist.
    // The section therefore stores 1, the count that goes with an empty series.
    EXPECT_EQ(back.NumberGasUastanovlSteps, 1);
    EXPECT_TRUE(back.Ust_GasSeries[kQuantityV].Max.empty());
}

// A negative count of measurements is no count: the file is refused and
// the region keeps what it held.
TEST_F(RegionUstanovlTest, ANegativeMeasurementCountIsRefused) {
    region.SetUstanovlParameters(true, false, false, false, false, 2, 0);
    region.GasCalculateUstanovlValue();
    region.Save("s.lpd");
    const std::string text = ReadFile("s.lpd");
    // Matches the section name and its first four numbers, the last of which is the measurement
    // count. Period and flags have to agree with the setter call above, or the search finds
    // nothing and the test stops.
    const std::string count = "UstanovlInfo\r\n1\r\n2\r\n0\r\n1\r\n";
    const auto at = text.find(count);
    ASSERT_NE(at, std::string::npos);
    // The second value is the smallest 32-bit integer, where computing N - 1 records in that width
    // would overflow.
    for (const char* damaged : {"-1", "-2147483648"}) {
        SCOPED_TRACE(damaged);
        // Only the count line is swapped, so nothing else in the file can be the reason for the
        // refusal.
        WriteFile("d.lpd", text.substr(0, at) + "UstanovlInfo\r\n1\r\n2\r\n0\r\n" + damaged + "\r\n" +
                               text.substr(at + count.size()));
        try {
            // Loads into the region that already holds a measurement, so the checks after the
            // catch can tell whether a refused file changed the count or the period.
            region.Load("d.lpd");
            ADD_FAILURE() << "loaded";
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find("d.lpd"), std::string::npos) << e.what();
        }
        EXPECT_EQ(region.NumberGasUastanovlSteps, 1);
        EXPECT_EQ(region.GetGasUstPeriod(), 2);
    }
}

TEST_F(RegionUstanovlTest, FacadeForwardsTheMonitor) {
    // The facade works on state shared across the process, so the test starts from a default guard
    // and restores it at the end, where it also releases the region.
    RegionGuard() = {};
    RegionLoad(0, "r.lpd");
    RegionSetUstanovlParameters(0, true, false, true, false, false, 3, 0);
    EXPECT_TRUE(RegionGetUst(0));
    EXPECT_TRUE(RegionGetUstGasT(0));
    EXPECT_FALSE(RegionGetUstGasV(0));
    EXPECT_TRUE(RegionGetUstGasP(0));
    EXPECT_FALSE(RegionGetUstGasR(0));
    EXPECT_FALSE(RegionGetUstSolidT(0));
    EXPECT_EQ(RegionGetGasUstPeriod(0), 3);
    EXPECT_EQ(RegionGetSolidUstPeriod(0), 0);
    RegionGasCalculateUstanovlValue(0);
    // Placed between the two gas measurements to show that the solid call does not disturb the gas
    // series.
    RegionSolidCalculateUstanovlValue(0);
    RegionGasCalculateUstanovlValue(0);
    RegionSetTypeUstanovlValue(0, 3);
    // Starting from -1 shows that the call really writes its outputs: the fields did not change
    // between the measurements, so the largest change is 0, and the time is the 0.25 stored in the
    // file.
    Extended middle = -1, max = -1, time = -1;
    EXPECT_TRUE(RegionGetUstanovlValue(0, middle, max, time));
    EXPECT_EQ(max, 0);
    EXPECT_EQ(time, 0.25);
    // The monitor of region 0 is still switched on here; changing the task type alone makes the
    // facade answer false.
    RegionGuard().TypeTask = 2;
    EXPECT_FALSE(RegionGetUst(0));
    RegionGuard() = {};
    RegionCell.reset();
}
