// The statistics settings file: both forms of StatisticParameters.txt and
// the .stc file, written and read by one codec.
#include "solver/region/StatisticParameters.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace solver;
using regiontest::Lines;

namespace {
class StatisticParametersTest : public testsupport::TempFolderTest {};

std::string Text(std::initializer_list<int> values) {
    Lines l;
    for (const int v : values) l.Int(v);
    return l.Text();
}

StatisticParameters Read(const std::string& text, StatisticParameters s, StatisticForm form) {
    platform::TextReader f = platform::TextReader::FromText(text, "StatisticParameters.txt");
    ReadStatisticParameters(f, s, form);
    return s;
}

// Gas statistics every 100 steps; temperature: whole region and one probe
// cell (3, 4, 5); speed and pressure off; density: probes only, one box
// from (1, 1, 1) to (2, 3, 4); no solid, no suppression.
StatisticParameters TemperatureAndDensityBox() {
    StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 100;
    GasProbeSettings& t = s.Gas[kQuantityT];
    t.STCWriteGas = t.STCWriteGasVolume = true;
    t.STCNumGasPoint = 1;
    t.STCGasPoints = {{}, {3, 4, 5}};
    GasProbeSettings& r = s.Gas[kQuantityR];
    r.STCWriteGasVolume = true;
    r.STCNumGasVolume = 1;
    common::StatisticVolume box;
    box.i1 = 1, box.j1 = 1, box.k1 = 1, box.i2 = 2, box.j2 = 3, box.k2 = 4;
    r.STCGasVolumes = {{}, box};
    return s;
}
}  // namespace

TEST_F(StatisticParametersTest, FullAndShortFormsOfTheExampleLineForLine) {
    const StatisticParameters s = TemperatureAndDensityBox();
    const std::string full =
        Text({1, 100, 1, 1, 1, 3, 4, 5, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 3, 4, 0, 0, 0, 0, 0});
    const std::string brief = Text({1, 100, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(StatisticParametersText(s, StatisticForm::Full), full);
    EXPECT_EQ(StatisticParametersText(s, StatisticForm::Short), brief);

    EXPECT_EQ(Read(full, {}, StatisticForm::Full), s);
    // The short form carries the counts; the lists stay as they were.
    EXPECT_EQ(Read(brief, s, StatisticForm::Short), s);
    const StatisticParameters counts = Read(brief, {}, StatisticForm::Short);
    EXPECT_EQ(counts.Gas[kQuantityT].STCNumGasPoint, 1);
    EXPECT_EQ(counts.Gas[kQuantityR].STCNumGasVolume, 1);
    EXPECT_TRUE(counts.Gas[kQuantityT].STCGasPoints.empty());

    SaveStatisticParametersFile("StatisticParameters.txt", s, StatisticForm::Full);
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), full);
    StatisticParameters loaded;
    LoadStatisticParametersFile("StatisticParameters.txt", loaded, StatisticForm::Full);
    EXPECT_EQ(loaded, s);
}

TEST_F(StatisticParametersTest, StatisticsSettingsFileExampleLineForLine) {
    // Every 100 steps; temperature: whole region and one probe cell (5, 6,
    // 1), no box; pressure: whole region only.
    StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 100;
    s.Gas[kQuantityT].STCWriteGas = s.Gas[kQuantityT].STCWriteGasVolume = true;
    s.Gas[kQuantityT].STCNumGasPoint = 1;
    s.Gas[kQuantityT].STCGasPoints = {{}, {5, 6, 1}};
    s.Gas[kQuantityP].STCWriteGas = true;
    const std::string stc = Text({1, 100, 1, 1, 1, 5, 6, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    SaveStatisticParametersFile("probes.stc", s, StatisticForm::Full);
    EXPECT_EQ(ReadFile("probes.stc"), stc);
    StatisticParameters loaded;
    LoadStatisticParametersFile("probes.stc", loaded, StatisticForm::Full);
    EXPECT_EQ(loaded, s);
}

TEST_F(StatisticParametersTest, EverySetFlagBringsItsBlockAndEveryClearedFlagNone) {
    StatisticParameters s = TemperatureAndDensityBox();
    s.SolidStatistic = true;
    s.SolidStatisticPeriod = 50;
    s.STCWriteSolidVolumeT = true;
    s.STCNumSolidPointT = 1;
    s.STCSolidPointsT = {{}, {7, 8, 9}};
    s.STCNumSolidVolumeT = 0;
    s.STCSolidVolumesT = {{}};
    s.NonWriteGasT = true;
    s.PeriodNonWriteGasT = 11;
    s.NonWriteHeatFlows = true;
    s.PeriodNonWriteHeatFlows = 13;
    s.WriteHeatFlows = true;
    s.HeatFlowsPeriod = 14;
    const std::string full = StatisticParametersText(s, StatisticForm::Full);
    EXPECT_EQ(full.substr(full.find("\r\n1\r\n2\r\n3\r\n4\r\n") + 14),
              Text({1, 50, 1, 1, 7, 8, 9, 0, 1, 11, 0, 1, 13, 1, 14}));
    EXPECT_EQ(Read(full, {}, StatisticForm::Full), s);
    EXPECT_EQ(Read(StatisticParametersText(s, StatisticForm::Short), s, StatisticForm::Short), s);

    // Statistics off: the solid flag follows at once, in both forms.
    StatisticParameters off;
    EXPECT_EQ(StatisticParametersText(off, StatisticForm::Full), Text({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StatisticParametersText(off, StatisticForm::Short), Text({0, 0, 0, 0, 0, 0}));
    // A probe flag with no cells and no boxes writes the two counts.
    off.GasStatistic = true;
    off.Gas[kQuantityV].STCWriteGasVolume = true;
    EXPECT_EQ(StatisticParametersText(off, StatisticForm::Full),
              Text({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StatisticParametersTest, ReadingFollowsTheFileItselfAndKeepsWhatItSkips) {
    const StatisticParameters before = TemperatureAndDensityBox();

    // Temperature probe flag cleared: its lists are not in the file and
    // keep their values; the speed block after it is read in place.
    StatisticParameters s =
        Read(Text({1, 20, 1, 0, 1, 1, 1, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}), before, StatisticForm::Full);
    EXPECT_FALSE(s.Gas[kQuantityT].STCWriteGasVolume);
    EXPECT_EQ(s.Gas[kQuantityT].STCGasPoints, before.Gas[kQuantityT].STCGasPoints);
    EXPECT_EQ(s.Gas[kQuantityV].STCGasPoints.at(1), (common::StatisticPoint{9, 9, 9}));
    EXPECT_FALSE(s.Gas[kQuantityR].STCWriteGasVolume);

    // A flag line that is neither "1" nor "0" leaves the flag, and reading
    // goes on by the flag as it stands (here: set, so the period follows).
    s = Read("yes\r\n" + Text({30}), before, StatisticForm::Full);
    EXPECT_TRUE(s.GasStatistic);
    EXPECT_EQ(s.GasStatisticPeriod, 30);

    // A file that ends early: missing flags stay, missing numbers read 0.
    s = Read(Text({1}), before, StatisticForm::Full);
    EXPECT_EQ(s.GasStatisticPeriod, 0);
    EXPECT_TRUE(s.Gas[kQuantityT].STCWriteGas);
    EXPECT_EQ(s.Gas[kQuantityR].STCGasVolumes, before.Gas[kQuantityR].STCGasVolumes);

    // Counts of 0: a gas list keeps its entries, a solid list is resized.
    StatisticParameters withSolid = before;
    withSolid.STCSolidPointsT = {{}, {1, 1, 1}, {2, 2, 2}};
    s = Read(Text({1, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 1, 0, 0, 0, 0, 0, 0}), withSolid, StatisticForm::Full);
    EXPECT_EQ(s.Gas[kQuantityT].STCNumGasPoint, 0);
    EXPECT_EQ(s.Gas[kQuantityT].STCGasPoints.size(), 2u);
    EXPECT_EQ(s.STCNumSolidPointT, 0);
    EXPECT_EQ(s.STCSolidPointsT.size(), 1u);
}

TEST_F(StatisticParametersTest, DamagedFilesAreRefusedAndChangeNothing) {
    const StatisticParameters before = TemperatureAndDensityBox();
    struct Case {
        const char* name;
        std::string text;
        StatisticForm form;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"text for the period", "1\r\nevery\r\n", StatisticForm::Full, "«every»"},
        {"text for a coordinate", Text({1, 5, 1, 1, 1, 3}) + "x\r\n", StatisticForm::Full, "«x»"},
        {"more cells than the file holds", Text({1, 10, 1, 1, 999999999, 1, 2, 3}), StatisticForm::Full, "обрывается"},
        {"absurd count in the short form", Text({1, 10, 1, 1, 999999999, 0}), StatisticForm::Short,
         "недопустимое число зондов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticParameters s = before;
        try {
            s = Read(c.text, s, c.form);
            ADD_FAILURE() << "read";
        } catch (const platform::InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("StatisticParameters.txt"), std::string::npos) << e.what();
        }
        EXPECT_EQ(s, before);
    }
    StatisticParameters s = before;
    EXPECT_THROW(LoadStatisticParametersFile("missing.stc", s, StatisticForm::Full), platform::IOError);
    EXPECT_EQ(s, before);
}
