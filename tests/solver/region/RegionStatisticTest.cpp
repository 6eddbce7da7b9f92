// Probe statistics of the region: recording, hand-out, the statistics
// section, the statistics file (.dsc) and the settings file channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/Errors.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace regiontest;
using namespace solver;
namespace fs = std::filesystem;

namespace {
// A row of three gas cells (2..4, 2, 2) inside a shell of walls.
class RegionStatisticTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        WriteFile("r.lpd", RegionFile(ShellGrid(5, 3, 3)));
        region.Load("r.lpd");
        // Temperatures 280, 300, 320 K; speeds 5, 0, 10 m/s; pressures and
        // densities of known means.
        SetCell(2, 280, 3, 4, 0, 1e5, 1);
        SetCell(3, 300, 0, 0, 0, 2e5, 2);
        SetCell(4, 320, 6, 0, 8, 3e5, 4);
    }
    void SetCell(int i, Extended T, Extended u, Extended v, Extended w, Extended P, Extended R) {
        Cell& c = region.At(i, 2, 2);
        c.U = u, c.V = v, c.W = w, c.P = P, c.R = R;
        c.E = region.cv * T + (u * u + v * v + w * w) / 2;
    }
    // Every quantity: whole region; temperature also one probe cell and one box.
    static StatisticParameters Settings() {
        StatisticParameters s;
        s.GasStatistic = true;
        s.GasStatisticPeriod = 10;
        for (GasProbeSettings& g : s.Gas) g.STCWriteGas = true;
        GasProbeSettings& t = s.Gas[kQuantityT];
        t.STCWriteGasVolume = true;
        t.STCNumGasPoint = 1;
        t.STCGasPoints = {{}, {4, 2, 2}};
        t.STCNumGasVolume = 1;
        common::StatisticVolume box;
        box.i1 = 2, box.j1 = 2, box.k1 = 2, box.i2 = 3, box.j2 = 2, box.k2 = 2;
        t.STCGasVolumes = {{}, box};
        return s;
    }
    // One statistics step as the run loop makes it, at time `time`.
    void RecordAll(Extended time) {
        region.t = time;
        region.IncNumberGasStatisticSteps();
        const StatisticParameters& s = region.GetStatisticSettings();
        for (const GasQuantity q : {kQuantityT, kQuantityV, kQuantityP, kQuantityR})
            if (s.Gas[q].STCWriteGas) region.STCSetWriteGas(q);
        const GasProbeSettings& t = s.Gas[kQuantityT];
        if (!t.STCWriteGasVolume) return;
        for (int n = 1; n <= t.STCNumGasPoint; ++n) {
            const auto& p = t.STCGasPoints[static_cast<std::size_t>(n)];
            region.STCSetWriteGasPointsT(n, p.i, p.j, p.k);
        }
        for (int n = 1; n <= t.STCNumGasVolume; ++n) {
            const auto& v = t.STCGasVolumes[static_cast<std::size_t>(n)];
            region.STCSetWriteGasVolumesT(n, v.i1, v.j1, v.k1, v.i2, v.j2, v.k2);
        }
    }
    // The series a hand-out gives.
    std::vector<ExtendedElement> HandOut(int TypeValue, int TypeArray, int NumberArray = 0) {
        region.SetTypeStatistic(TypeValue, TypeArray, NumberArray);
        return Rest();
    }
    std::vector<ExtendedElement> Rest() {
        std::vector<ExtendedElement> out;
        ExtendedElement e;
        while (region.STCGetStatisticValue(e.Value, e.TimeValue)) out.push_back(e);
        EXPECT_EQ(e.Value, 0);
        EXPECT_EQ(e.TimeValue, 0);
        return out;
    }
    std::string Section(const std::string& file) const {
        const std::string text = ReadFile(file);
        const auto from = text.find("StatisticInfo");
        return text.substr(from, text.find("UstanovlInfo") - from);
    }
    testsupport::MessageCapture messages;
    RegionProbe region;
};

constexpr Extended kEps = 1e-9;
}  // namespace

TEST_F(RegionStatisticTest, WholeRegionRecordsHoldMeanMinimumAndMaximum) {
    region.SetStatisticSettings(Settings());
    RecordAll(0.25);
    struct Expect {
        GasQuantity q;
        Extended mean, minimum, maximum;
    };
    for (const Expect& e : {Expect{kQuantityT, 300, 280, 320}, Expect{kQuantityV, 5, 0, 10},
                            Expect{kQuantityP, 2e5, 1e5, 3e5}, Expect{kQuantityR, 7.0 / 3, 1, 4}}) {
        SCOPED_TRACE(e.q);
        const GasStatisticBlock& b = region.STC[e.q];
        ASSERT_EQ(b.STCGas.size(), 1u);
        EXPECT_NEAR(b.STCGas[0].Value, e.mean, kEps);
        EXPECT_NEAR(b.STCGasMin[0].Value, e.minimum, kEps);
        EXPECT_NEAR(b.STCGasMax[0].Value, e.maximum, kEps);
        for (const auto* s : {&b.STCGas, &b.STCGasMin, &b.STCGasMax}) EXPECT_EQ((*s)[0].TimeValue, 0.25);
    }
    // Probe cell (4, 2, 2) and the box over cells 2 and 3.
    EXPECT_NEAR(region.STC[kQuantityT].STCPointGas[1][0].Value, 320, kEps);
    EXPECT_NEAR(region.STC[kQuantityT].STCVolumeGas[1][0].Value, 290, kEps);

    SetCell(3, 330, 0, 0, 0, 2e5, 2);
    RecordAll(0.5);
    EXPECT_EQ(region.STC[kQuantityT].STCGas.size(), 2u);
    EXPECT_NEAR(region.STC[kQuantityT].STCGas[1].Value, 310, kEps);
    EXPECT_NEAR(region.STC[kQuantityT].STCGasMax[1].Value, 330, kEps);
    EXPECT_EQ(region.STC[kQuantityT].STCGas[1].TimeValue, 0.5);
    EXPECT_EQ(region.GetLastStatisticTime(), 0.5);
}

TEST_F(RegionStatisticTest, ProbeCellsAndBoxes) {
    StatisticParameters s;
    s.GasStatistic = true;
    GasProbeSettings& v = s.Gas[kQuantityV];
    v.STCWriteGasVolume = true;
    v.STCNumGasPoint = 3;
    v.STCNumGasVolume = 5;
    region.SetStatisticSettings(s);
    region.IncNumberGasStatisticSteps();
    region.STCSetWriteGasPointsV(1, 4, 2, 2);
    region.STCSetWriteGasPointsV(2, 4, 2, 2);  // two probes on one cell
    region.STCSetWriteGasPointsV(3, 1, 2, 2);  // a wall: nothing
    region.STCSetWriteGasPointsV(4, 4, 2, 2);  // beyond the probes: nothing
    region.STCSetWriteGasPointsV(1, 0, 0, 0);  // a fictive entry: nothing more
    region.STCSetWriteGasVolumesV(1, 2, 2, 2, 4, 2, 2);
    region.STCSetWriteGasVolumesV(2, 4, 2, 2, 2, 2, 2);        // the same box, bounds reversed
    region.STCSetWriteGasVolumesV(3, 5, 3, 3, 5, 1, 1);        // walls only: nothing
    region.STCSetWriteGasVolumesV(4, -5, -5, -5, 99, 99, 99);  // beyond the grid: its gas cells
    region.STCSetWriteGasVolumesV(5, 3, 1, 1, 3, 3, 3);
    const GasStatisticBlock& b = region.STC[kQuantityV];
    ASSERT_EQ(b.STCPointGas.size(), 4u);
    EXPECT_EQ(b.STCPointGas[1].size(), 1u);
    EXPECT_EQ(b.STCPointGas[1][0].Value, 10);
    EXPECT_EQ(b.STCPointGas[2][0].Value, 10);
    EXPECT_TRUE(b.STCPointGas[3].empty());
    ASSERT_EQ(b.STCVolumeGas.size(), 6u);
    EXPECT_EQ(b.STCVolumeGas[1][0].Value, 5);
    EXPECT_EQ(b.STCVolumeGas[2][0].Value, 5);
    EXPECT_TRUE(b.STCVolumeGas[3].empty());
    EXPECT_EQ(b.STCVolumeGas[4][0].Value, 5);
    EXPECT_EQ(b.STCVolumeGas[5][0].Value, 0);
}

TEST_F(RegionStatisticTest, HandOutWalksOneSeriesAndStaysAtItsEnd) {
    region.SetStatisticSettings(Settings());
    RecordAll(1);
    RecordAll(2);
    auto minima = HandOut(1, 102);
    ASSERT_EQ(minima.size(), 2u);
    EXPECT_EQ(minima[1].TimeValue, 2);
    EXPECT_NEAR(minima[1].Value, 280, kEps);
    // After the end: False until the next choice, also when a record follows.
    RecordAll(3);
    EXPECT_TRUE(Rest().empty());
    EXPECT_EQ(HandOut(2, 103).size(), 3u);
    EXPECT_EQ(HandOut(1, 104, 1).size(), 3u);
    EXPECT_EQ(HandOut(1, 105, 1).size(), 3u);

    // A number above the count, or an unknown code, leaves the cursor:
    // the chosen series goes on.
    region.SetTypeStatistic(3, 101, 0);
    Extended value = 0, time = 0;
    ASSERT_TRUE(region.STCGetStatisticValue(value, time));
    EXPECT_EQ(time, 1);
    region.SetTypeStatistic(1, 104, 2);
    region.SetTypeStatistic(1, 106, 0);
    region.SetTypeStatistic(5, 101, 0);
    ASSERT_TRUE(region.STCGetStatisticValue(value, time));
    EXPECT_EQ(time, 2);
    EXPECT_EQ(value, 2e5);
    // The probe array resized during a hand-out: the cursor finds its series.
    region.SetTypeStatistic(1, 104, 1);
    ASSERT_TRUE(region.STCGetStatisticValue(value, time));
    StatisticParameters more = Settings();
    more.Gas[kQuantityT].STCNumGasPoint = 40;
    region.SetStatisticSettings(more);
    EXPECT_EQ(Rest().size(), 2u);
    // Probe 0 (never used) and a quantity without a series give nothing.
    EXPECT_TRUE(HandOut(1, 104, 0).empty());
    EXPECT_TRUE(HandOut(1, 104, -3).empty());
}

TEST_F(RegionStatisticTest, NRecordsSavedAndReadBackGiveNAndTheNextMakesNPlusOne) {
    region.SetStatisticSettings(Settings());
    for (int n = 1; n <= 3; ++n) RecordAll(n * 0.125);
    SaveStatisticParametersFile("StatisticParameters.txt", Settings(), StatisticForm::Full);
    region.Save("s.lpd");

    RegionProbe again;
    again.Load("s.lpd");
    EXPECT_EQ(again.NumberGasStatisticSteps, 3);
    for (const GasQuantity q : {kQuantityT, kQuantityV, kQuantityP, kQuantityR}) {
        ExpectSeriesNear(again.STC[q].STCGas, region.STC[q].STCGas);
        ExpectSeriesNear(again.STC[q].STCGasMin, region.STC[q].STCGasMin);
        ExpectSeriesNear(again.STC[q].STCGasMax, region.STC[q].STCGasMax);
    }
    ExpectSeriesNear(again.STC[kQuantityT].STCPointGas[1], region.STC[kQuantityT].STCPointGas[1]);
    ExpectSeriesNear(again.STC[kQuantityT].STCVolumeGas[1], region.STC[kQuantityT].STCVolumeGas[1]);
    EXPECT_EQ(again.GetStatisticSettings(), Settings());
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), StatisticParametersText(Settings(), StatisticForm::Full));

    again.IncNumberGasStatisticSteps();
    again.t = 1;
    again.STCSetWriteGasR();
    again.STCSetWriteGasPointsT(1, 4, 2, 2);
    EXPECT_EQ(again.STC[kQuantityR].STCGas.size(), 4u);
    EXPECT_EQ(again.STC[kQuantityT].STCPointGas[1].size(), 4u);
    EXPECT_EQ(again.STC[kQuantityT].STCGas.size(), 3u);
}

// A damaged file may bring the record counters at the top of their range
// with no series to bound them; counting on keeps them there instead of
// wrapping round, and the region still saves and reads back.
TEST_F(RegionStatisticTest, CountersReadAtTheTopOfTheirRangeStayThere) {
    const std::string top = std::to_string(std::numeric_limits<int>::max());
    FileOptions o;
    o.sections("StatisticInfo")("1")("10")(top);
    for (int q = 0; q < 4; ++q) o.sections("0")("0");
    o.sections("0")("0")("0")("0")("0");
    o.sections("UstanovlInfo")("1")("2")("0")(top)("0")("0")("0")("0")("0")("0");
    WriteFile("d.lpd", RegionFile(ShellGrid(5, 3, 3), o));
    RegionProbe r;
    r.Load("d.lpd");
    ASSERT_EQ(r.NumberGasStatisticSteps, std::numeric_limits<int>::max());
    ASSERT_EQ(r.NumberGasUastanovlSteps, std::numeric_limits<int>::max());
    for (int n = 0; n < 2; ++n) {
        r.IncNumberGasStatisticSteps();
        r.GasCalculateUstanovlValue();
    }
    EXPECT_EQ(r.NumberGasStatisticSteps, std::numeric_limits<int>::max());
    EXPECT_EQ(r.NumberGasUastanovlSteps, std::numeric_limits<int>::max());
    r.Save("s.lpd");
    RegionProbe back;
    back.Load("s.lpd");
    EXPECT_EQ(back.NumberGasStatisticSteps, std::numeric_limits<int>::max());
    EXPECT_EQ(back.NumberGasUastanovlSteps, std::numeric_limits<int>::max());
}

// A series shorter than the record count is written with the records it
// has; a count the series do not back up is not written at all.
TEST_F(RegionStatisticTest, SeriesAreWrittenWithTheirRealRecords) {
    StatisticParameters s = Settings();
    s.Gas[kQuantityV].STCWriteGas = false;
    s.Gas[kQuantityT].STCNumGasPoint = 2;
    s.Gas[kQuantityT].STCGasPoints.push_back({1, 1, 1});  // a wall
    region.SetStatisticSettings(s);
    RecordAll(1);
    RecordAll(2);
    RecordAll(3);
    s.Gas[kQuantityV].STCWriteGas = true;  // switched on late
    region.SetStatisticSettings(s);
    RecordAll(4);
    RecordAll(5);
    ASSERT_EQ(region.STC[kQuantityV].STCGas.size(), 2u);
    fs::remove("StatisticParameters.txt");
    region.Save("s.lpd");

    RegionProbe again;
    again.Load("s.lpd");
    EXPECT_EQ(again.NumberGasStatisticSteps, 5);
    ExpectSeriesNear(again.STC[kQuantityT].STCGas, region.STC[kQuantityT].STCGas);
    // The speed records it lacks repeat its first one; the wall probe has none.
    const ExtendedSeries& speed = again.STC[kQuantityV].STCGas;
    ASSERT_EQ(speed.size(), 5u);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(speed[static_cast<std::size_t>(n)].TimeValue, 4);
    EXPECT_EQ(speed[4].TimeValue, 5);
    EXPECT_EQ(again.STC[kQuantityT].STCPointGas[2], ExtendedSeries(5, ExtendedElement{}));

    // No gas cell at all: three statistics steps and no record.
    WriteFile("walls.lpd", RegionFile(Grid(3, 3, 3, 1)));
    RegionProbe walls;
    walls.Load("walls.lpd");
    StatisticParameters t;
    t.GasStatistic = true;
    t.Gas[kQuantityT].STCWriteGas = true;
    walls.SetStatisticSettings(t);
    EXPECT_EQ(walls.GetLastStatisticTime(), 0);  // N = 0 walks nothing
    for (int n = 0; n < 3; ++n) {
        walls.IncNumberGasStatisticSteps();
        walls.STCSetWriteGasT();
    }
    walls.Save("walls2.lpd");
    EXPECT_EQ(Section("walls2.lpd"), Lines()("StatisticInfo")
                                         .Int(1)
                                         .Int(0)
                                         .Int(0)
                                         .Int(1)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Int(0)
                                         .Text());
}

TEST_F(RegionStatisticTest, TheRegionReadsTheShortFormOfTheSettingsFile) {
    region.SetStatisticSettings(Settings());
    RecordAll(1);
    StatisticParameters s = Settings();
    s.Gas[kQuantityT].STCNumGasPoint = 3;  // raised during the calculation
    s.Gas[kQuantityT].STCNumGasVolume = 0;
    SaveStatisticParametersFile("StatisticParameters.txt", s, StatisticForm::Short);
    region.LoadStatisticParameters();
    const GasStatisticBlock& t = region.STC[kQuantityT];
    ASSERT_EQ(t.STCPointGas.size(), 4u);
    EXPECT_EQ(t.STCPointGas[1].size(), 1u);  // kept
    EXPECT_TRUE(t.STCPointGas[3].empty());
    EXPECT_EQ(t.STCVolumeGas.size(), 2u);  // a count of 0 leaves the array
    EXPECT_EQ(region.NumberGasStatisticSteps, 1);

    // "0" alone: statistics off, nothing else changes.
    region.ResetStatisticParameters();
    region.LoadStatisticParameters();
    EXPECT_FALSE(region.GetStatisticalFunction());
    EXPECT_TRUE(t.STCWriteGas);
    EXPECT_EQ(t.STCPointGas.size(), 4u);

    // Missing or damaged: refused, the region as it was.
    WriteFile("StatisticParameters.txt", "1\r\nten\r\n");
    EXPECT_THROW(region.LoadStatisticParameters(), platform::InputError);
    fs::remove("StatisticParameters.txt");
    EXPECT_THROW(region.LoadStatisticParameters(), platform::IOError);
    EXPECT_FALSE(region.GetStatisticalFunction());
    EXPECT_EQ(region.GasStatisticPeriod, 10);
}

// The section is written with the settings of the full form the window
// wrote; a missing, damaged or stale file costs nothing.
TEST_F(RegionStatisticTest, TheSectionTakesItsSettingsFromTheFileOrTheRegion) {
    region.SetStatisticSettings(Settings());
    RecordAll(1);
    const std::string own = [&] {
        fs::remove("StatisticParameters.txt");
        region.Save("own.lpd");
        return Section("own.lpd");
    }();
    EXPECT_EQ(own.substr(0, 31), "StatisticInfo\r\n1\r\n10\r\n1\r\n1\r\n1\r\n");
    EXPECT_NE(own.find("E+0002\r\n1\r\n4\r\n2\r\n2\r\n"), std::string::npos);  // the probe cell

    // Still the short form the region read (an auto-save after the
    // statistics dialog): the region's own coordinates.
    SaveStatisticParametersFile("StatisticParameters.txt", Settings(), StatisticForm::Short);
    region.LoadStatisticParameters();
    region.Save("stale.lpd");
    EXPECT_EQ(Section("stale.lpd"), own);

    WriteFile("StatisticParameters.txt", "1\r\n10\r\n1\r\n1\r\n999999999\r\n1\r\n");
    region.Save("damaged.lpd");
    EXPECT_EQ(Section("damaged.lpd"), own);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("обрывается"), std::string::npos);

    // A full form with the solid block and the suppression periods: each
    // flag carries its own lines, the section gets the flags in place.
    StatisticParameters s = Settings();
    s.Gas[kQuantityT].STCGasPoints[1] = {3, 2, 2};
    s.SolidStatistic = true;
    s.SolidStatisticPeriod = 7;
    s.STCWriteSolidVolumeT = true;
    s.STCNumSolidPointT = 1;
    s.STCSolidPointsT = {{}, {2, 2, 2}};
    s.NonWriteGasT = true;
    s.PeriodNonWriteGasT = 20;
    s.NonWriteSolidT = true;
    s.PeriodNonWriteSolidT = 30;
    SaveStatisticParametersFile("StatisticParameters.txt", s, StatisticForm::Full);
    region.Save("full.lpd");
    const std::string section = Section("full.lpd");
    EXPECT_NE(section.find("E+0002\r\n1\r\n3\r\n2\r\n2\r\n"), std::string::npos);
    EXPECT_EQ(section.substr(section.size() - 21), "\r\n1\r\n1\r\n20\r\n1\r\n0\r\n0\r\n");
    s.STCSolidVolumesT = {{}};  // a solid list takes count + 1 entries
    EXPECT_EQ(region.GetStatisticSettings(), s);
    EXPECT_TRUE(region.STCNonWriteGasT);

    // The temperature's whole-region flag cleared while its probe lists stay
    // in the file: the lists are passed over and the speed block after them
    // is read in place; the section carries the two flags for it.
    StatisticParameters probesOnly = Settings();
    probesOnly.Gas[kQuantityT].STCWriteGas = false;
    probesOnly.Gas[kQuantityV].STCWriteGas = false;
    probesOnly.Gas[kQuantityV].STCWriteGasVolume = true;
    probesOnly.Gas[kQuantityV].STCNumGasPoint = 1;
    probesOnly.Gas[kQuantityV].STCGasPoints = {{}, {2, 2, 2}};
    SaveStatisticParametersFile("StatisticParameters.txt", probesOnly, StatisticForm::Full);
    region.Save("probes.lpd");
    EXPECT_EQ(Section("probes.lpd").substr(0, 43), "StatisticInfo\r\n1\r\n10\r\n1\r\n0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n");
    EXPECT_EQ(region.GetStatisticSettings().Gas, probesOnly.Gas);
    EXPECT_FALSE(region.STC[kQuantityV].STCWriteGas);
    EXPECT_TRUE(region.STC[kQuantityP].STCWriteGas);
    RegionProbe probes;
    probes.Load("probes.lpd");
    EXPECT_EQ(probes.STC[kQuantityP].STCGas.size(), 1u);
    EXPECT_EQ(probes.STC[kQuantityR].STCGas.size(), 1u);

    // Statistics off in the file: the flag, the solid flag, the suppression
    // flag with its period and the three flags.
    SaveStatisticParametersFile("StatisticParameters.txt", StatisticParameters{}, StatisticForm::Full);
    region.Save("off.lpd");
    EXPECT_EQ(Section("off.lpd"), Lines()("StatisticInfo").Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Text());
    EXPECT_FALSE(region.GetStatisticalFunction());
    EXPECT_EQ(region.STC[kQuantityT].STCGas.size(), 1u);
}

TEST_F(RegionStatisticTest, StatisticsFilesCarryTheSectionAndTheTime) {
    StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 10;
    s.Gas[kQuantityP].STCWriteGas = true;
    region.SetStatisticSettings(s);
    RecordAll(1.5);
    RecordAll(2.5);
    EXPECT_EQ(region.GetLastStatisticTime(), 2.5);  // from the pressure series
    region.SaveExternalDataStatistic("data.dsc");
    EXPECT_EQ(ReadFile("data.dsc").substr(0, 15), "StatisticInfo\r\n");

    RegionProbe other;
    other.Load("r.lpd");
    EXPECT_EQ(other.GetTime(), 0.25);
    other.LoadExternalDataStatistic("data.dsc");
    EXPECT_EQ(other.GetTime(), 2.5);
    ExpectSeriesNear(other.STC[kQuantityP].STCGasMax, region.STC[kQuantityP].STCGasMax);
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), StatisticParametersText(s, StatisticForm::Full));
    EXPECT_EQ(other.GetStatisticSettings(), s);

    // Not a statistics file: refused with a message; time and series stay.
    WriteFile("StatisticParameters.txt", "as it was");
    other.t = 7;
    other.LoadExternalDataStatistic("r.lpd");
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("не является файлом данных статистики"), std::string::npos);
    EXPECT_EQ(other.GetTime(), 7);
    EXPECT_EQ(other.STC[kQuantityP].STCGas.size(), 2u);

    // A damaged one: the error, and everything as it was.
    std::string damaged = ReadFile("data.dsc");
    damaged.resize(damaged.size() / 2);
    WriteFile("damaged.dsc", damaged);
    EXPECT_THROW(other.LoadExternalDataStatistic("damaged.dsc"), platform::InputError);
    EXPECT_EQ(other.GetTime(), 7);
    ExpectSeriesNear(other.STC[kQuantityP].STCGasMax, region.STC[kQuantityP].STCGasMax);
    EXPECT_EQ(other.NumberGasStatisticSteps, 2);
    EXPECT_EQ(other.GetStatisticSettings(), s);
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), "as it was");
    EXPECT_THROW(other.LoadExternalDataStatistic("missing.dsc"), platform::IOError);

    // A statistics file without records leaves the time.
    region.SetStatisticSettings(StatisticParameters{});
    fs::remove("StatisticParameters.txt");
    region.SaveExternalDataStatistic("off.dsc");
    other.LoadExternalDataStatistic("off.dsc");
    EXPECT_FALSE(other.GetStatisticalFunction());
    EXPECT_EQ(other.GetTime(), 7);
}

TEST_F(RegionStatisticTest, FacadeRecordsAndHandsOutThroughTheGuard) {
    RegionGuard() = {};
    RegionCell = std::make_unique<TRegionCell>();
    RegionLoad(0, "r.lpd");
    StatisticParameters s;
    s.GasStatistic = true;
    s.Gas[kQuantityP].STCWriteGas = true;
    s.Gas[kQuantityP].STCWriteGasVolume = true;
    s.Gas[kQuantityP].STCNumGasPoint = 1;
    s.Gas[kQuantityP].STCGasPoints = {{}, {2, 2, 2}};
    SaveStatisticParametersFile("StatisticParameters.txt", s, StatisticForm::Short);
    RegionLoadStatisticParameters(0);
    EXPECT_TRUE(RegionGetStatisticalFunction(0));
    RegionIncNumberGasStatisticSteps(0);
    RegionSTCSetWriteGasP(0);
    RegionSTCSetWriteGasPointsP(0, 1, 2, 2, 2);
    RegionSetTypeStatistic(0, 3, 104, 1);
    Extended value = 0, time = 0;
    EXPECT_TRUE(RegionSTCGetStatisticValue(0, value, time));
    EXPECT_EQ(value, 101325 + 6);
    EXPECT_EQ(time, 0.25);
    EXPECT_FALSE(RegionSTCGetStatisticValue(0, value, time));
    RegionSetStatisticSettings(0, s);
    EXPECT_EQ(RegionGetStatisticSettings(0), s);

    RegionGuard().ParallelCalculation = true;
    RegionIncNumberGasStatisticSteps(0);
    RegionSTCSetWriteGasP(0);
    RegionSetTypeStatistic(0, 3, 101, 0);
    value = time = -1;
    EXPECT_FALSE(RegionSTCGetStatisticValue(0, value, time));
    EXPECT_EQ(value, -1);
    RegionGuard() = {};
    RegionSetTypeStatistic(0, 3, 101, 0);
    EXPECT_TRUE(RegionSTCGetStatisticValue(0, value, time));
    EXPECT_FALSE(RegionSTCGetStatisticValue(0, value, time));
    RegionCell.reset();
}
