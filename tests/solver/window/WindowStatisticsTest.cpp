// Statistics, steady state and averaging as the main window drives them:
// the settings file, the per-step recording and the settings that travel
// with the calculation file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TextFile.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowFixture.h"

using namespace solver;
using solver::testing::SolverWindowTest;

namespace fs = std::filesystem;

namespace {
int SeriesLength() {
    Extended value = 0, time = 0;
    int n = 0;
    while (RegionSTCGetStatisticValue(0, value, time)) ++n;
    return n;
}
}  // namespace

class StatisticsTest : public SolverWindowTest {
protected:
    // The window's temperature probes are those of `set`, cell by cell.
    void ExpectProbeCells(const GasProbeSettings& set) const {
        const GasProbeSettings& t = form->Gas[kQuantityT];
        ASSERT_EQ(t.STCNumGasPoint, set.STCNumGasPoint);
        ASSERT_EQ(t.STCNumGasVolume, set.STCNumGasVolume);
        ASSERT_EQ(t.STCGasPoints.size(), set.STCGasPoints.size());
        ASSERT_EQ(t.STCGasVolumes.size(), set.STCGasVolumes.size());
        for (std::size_t n = 1; n < t.STCGasPoints.size(); ++n)
            EXPECT_TRUE(t.STCGasPoints[n] == set.STCGasPoints[n]) << "cell " << n;
        for (std::size_t n = 1; n < t.STCGasVolumes.size(); ++n)
            EXPECT_TRUE(t.STCGasVolumes[n] == set.STCGasVolumes[n]) << "box " << n;
    }
    void SetUp() override {
        SolverWindowTest::SetUp();
        Open();
        form->Load(WriteRegion("calc/vessel.lpd", 6, 6, 4));
    }
    // Temperature statistics of the whole region, one probe cell and one
    // probe box every `period` steps, applied as the dialog's Ok does.
    void SetTemperatureProbes(int period) {
        form->GasStatistic = true;
        form->GasStatisticPeriod = period;
        GasProbeSettings& t = form->Gas[kQuantityT];
        t.STCWriteGas = true;
        t.STCWriteGasVolume = true;
        t.STCNumGasPoint = 1;
        t.STCGasPoints = {{}, {3, 3, 2}};
        t.STCNumGasVolume = 1;
        t.STCGasVolumes = {{}, {2, 4, 2, 4, 2, 3}};
        form->SetStatisticCalculationParameters();
    }
    void RunSteps(int n) {
        form->SetCalculationParameters(true, n, -1);
        form->StartCalculation();
    }
};

TEST_F(StatisticsTest, ProbeSettingsReachTheRegionAndEveryPeriodAddsOneRecord) {
    SetTemperatureProbes(2);
    RunSteps(7);
    form->STCSetTypeStatistic(1, 101, 0);
    EXPECT_EQ(SeriesLength(), 3);
    form->STCSetTypeStatistic(1, 104, 1);
    Extended value = 0, time = 0;
    ASSERT_TRUE(form->STCGetStatisticValue(value, time));
    EXPECT_NEAR(static_cast<double>(value), 300.0, 1e-6);  // still air at 300 K
    form->STCSetTypeStatistic(1, 105, 1);
    EXPECT_EQ(SeriesLength(), 3);
    form->STCSetTypeStatistic(3, 101, 0);  // pressure was not asked for
    EXPECT_EQ(SeriesLength(), 0);
}

TEST_F(StatisticsTest, SettingsTravelWithTheCalculationFile) {
    form->GasStatistic = true;
    form->GasStatisticPeriod = 5;
    form->Gas[kQuantityR].STCWriteGas = true;
    form->Gas[kQuantityR].STCWriteGasVolume = true;
    form->Gas[kQuantityR].STCNumGasPoint = 1;
    form->Gas[kQuantityR].STCGasPoints = {{}, {2, 3, 2}};
    form->SetStatisticCalculationParameters();
    RegionSetUstanovlParameters(0, true, true, false, false, false, 3, 0);
    form->SetFullStatisticParameters();
    const std::string saved = (Folder() / "calc/saved.lpd").string();
    RegionSave(0, saved);

    form->GasStatistic = false;
    form->Gas[kQuantityR] = GasProbeSettings{};
    form->Load(saved);
    EXPECT_TRUE(form->GasStatistic);
    EXPECT_EQ(form->GasStatisticPeriod, 5);
    ASSERT_EQ(form->Gas[kQuantityR].STCGasPoints.size(), 2u);
    EXPECT_EQ(form->Gas[kQuantityR].STCGasPoints[1].j, 3);
    EXPECT_TRUE(form->Ustanovl);
    EXPECT_EQ(form->GasUstanovlPeriod, 3);

    // The steady-state watch measures every third step of the run.
    const auto checks = [] {
        RegionSetTypeUstanovlValue(0, 1);
        Extended middle = 0, largest = 0, time = 0;
        int n = 0;
        while (RegionGetUstanovlValue(0, middle, largest, time)) ++n;
        return n;
    };
    RunSteps(7);
    const int before = checks();
    RunSteps(5);
    EXPECT_EQ(checks(), before + 2);
}

// A current folder that takes no settings file does not stop the load: the
// window gets the settings of the file all the same, and the failure is told.
TEST_F(StatisticsTest, AFolderThatTakesNoSettingsFileStillOpensTheRegionWithItsSettings) {
    form->GasStatistic = true;
    form->GasStatisticPeriod = 5;
    form->Gas[kQuantityR].STCWriteGas = true;
    form->Gas[kQuantityR].STCWriteGasVolume = true;
    form->Gas[kQuantityR].STCNumGasPoint = 1;
    form->Gas[kQuantityR].STCGasPoints = {{}, {2, 3, 2}};
    form->SetStatisticCalculationParameters();
    form->SetFullStatisticParameters();
    const std::string saved = (Folder() / "calc/saved.lpd").string();
    RegionSave(0, saved);

    // A folder in the place of the file: no one can write it, root neither.
    fs::remove(Folder() / kStatisticParametersFile);
    fs::create_directory(Folder() / kStatisticParametersFile);
    form->GasStatistic = false;
    form->Gas[kQuantityR] = GasProbeSettings{};
    messages.Clear();
    form->Load(saved);
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(form->RegionName, saved);
    EXPECT_TRUE(form->GasStatistic);
    EXPECT_EQ(form->GasStatisticPeriod, 5);
    ASSERT_EQ(form->Gas[kQuantityR].STCGasPoints.size(), 2u);
    EXPECT_EQ(form->Gas[kQuantityR].STCGasPoints[1].j, 3);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find(kStatisticParametersFile), std::string::npos) << messages.Last();
    EXPECT_TRUE(fs::is_directory(Folder() / kStatisticParametersFile));
}

TEST_F(StatisticsTest, TheFixedAutoSaveWritesTheFullStatisticsSettingsFirst) {
    form->GasStatistic = true;
    form->GasStatisticPeriod = 4;
    form->Gas[kQuantityV].STCWriteGas = true;
    form->AutoSaving = true;
    form->AutoSavingPeriod = 2;
    fs::remove(Folder() / kStatisticParametersFile);
    RunSteps(2);
    StatisticParameters written;
    LoadStatisticParametersFile(Folder() / kStatisticParametersFile, written, StatisticForm::Full);
    EXPECT_EQ(written, static_cast<const StatisticParameters&>(*form));
    form->GasStatistic = false;
    form->Load((Folder() / "calc/autosave.lpd").string());
    EXPECT_TRUE(form->GasStatistic);
    EXPECT_TRUE(form->Gas[kQuantityV].STCWriteGas);
}

TEST_F(StatisticsTest, AveragingRunsByItsPeriodAndEndsWithItsRegion) {
    RegionStartOveraging(0);
    form->Overaging = true;
    form->OveragingPeriod = 1;
    RunSteps(3);
    messages.Clear();
    form->SetOveragedFields();
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    form->Load(form->RegionName);
    EXPECT_FALSE(form->Overaging);
}

TEST_F(StatisticsTest, InletConditionsGoToTheOrderedConditionBox) {
    form->ConditionCoordinates_X1 = 7;
    form->ConditionCoordinates_X2 = 3;
    form->ConditionCoordinates_Z1 = 2;
    form->ConditionCoordinates_Z2 = 1;
    form->SetInletCondition(1, 2, 3, 300, 101325, 1.2, true, 4, "вход");
    EXPECT_EQ(form->ConditionCoordinates_X1, 3);
    EXPECT_EQ(form->ConditionCoordinates_X2, 7);
    EXPECT_EQ(form->ConditionCoordinates_Z1, 1);
    EXPECT_EQ(form->ConditionCoordinates_Z2, 2);
}

// The numbered auto-save and the statistics data file write the section
// without rewriting the settings file first: the probes the user just set
// keep their cells.
TEST_F(StatisticsTest, SavesWithoutTheFullSettingsFileKeepTheNewProbeCells) {
    SetTemperatureProbes(1);
    form->AutoSavingFiles = true;
    form->AutoSavingFilesPeriod = 2;
    form->ASF_FileName = "run";
    RunSteps(2);
    RegionSaveExternalDataStatistic(0, (Folder() / "data.dsc").string());
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(Folder() / "calc"))
        if (entry.path().filename().string().rfind("run", 0) == 0) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);

    const StatisticParameters set = *form;
    form->Gas[kQuantityT] = GasProbeSettings{};
    form->Load(saved[0].string());
    ExpectProbeCells(set.Gas[kQuantityT]);

    form->Gas[kQuantityT] = GasProbeSettings{};
    RegionLoadExternalDataStatistic(0, (Folder() / "data.dsc").string());
    form->LoadStatisticParameters();
    ExpectProbeCells(set.Gas[kQuantityT]);
}
