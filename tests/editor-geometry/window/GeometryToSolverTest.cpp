// End to end: a region made in the geometry editor's window (through the
// new-region dialog, or an example opened by its label), written as a
// calculation file under a new name and handed off; the gas solver's window
// made in the same start folder opens it at its first paint and runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <QPushButton>

#include "solver/region/RegionManager.h"
#include "solver/statistics/StatisticForms.h"
#include "solver/window/SolverProgram.h"
#include "tests/editor-geometry/window/GeometryWindowFixture.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace {

namespace fs = std::filesystem;

class GeometryToSolverTest : public editor_geometry::testing::GeometryWindowTest {
protected:
    void TearDown() override {
        solverWindows.reset();
        solverForm.reset();
        solver::RegionCell.reset();
        GeometryWindowTest::TearDown();
    }
    // Writes the calculation file under `name` (typed without its
    // extension) and presses the hand-off button.
    void WriteAndHandOff(const fs::path& name) {
        AnswerFile(name);
        form->MenuItem("N13")->trigger();
        ASSERT_TRUE(fs::exists(name.string() + ".lpd")) << messages.Last();
        form->ToolButton(34)->click();
        ASSERT_EQ(messages.Last(), editor_geometry::HandOffWrittenMessage(name.string() + ".lpd"));
        CloseGeometry();
    }
    // The solver's window in the same folder: it opens the handed-off file
    // at its first paint, runs 50 steps with finite values and keeps the
    // mass; the hand-off is then marked taken.
    void RunInSolver(const fs::path& calculation) {
        solverForm = std::make_unique<solver::TForm1>();
        solverForm->Initialise();
        solverWindows = std::make_unique<solver::TSolverProgramWindows>(*solverForm);
        solverForm->show();
        Settle(50);
        ASSERT_TRUE(solverForm->Loaded()) << messages.Last();
        for (int n = 0; n < 50; ++n) solverForm->RunStep();
        EXPECT_EQ(solverForm->GetNumberStep(), 50);
        solver::RegionSave(0, (Folder() / "after.lpd").string());
        bool finite = false;
        const Extended before = Mass(calculation, finite);
        ASSERT_TRUE(finite);
        const Extended after = Mass(Folder() / "after.lpd", finite);
        EXPECT_TRUE(finite);
        EXPECT_NEAR(after, before, 1e-12 * before);
        std::ifstream in(fs::current_path() / "SolverParameters" / "AutoOpeningEditorFile.txt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0\r\n\r\n");
    }
    static Extended Mass(const fs::path& file, bool& finite) {
        regiontest::RegionProbe gas;
        gas.Load(file.string());
        Extended m = 0;
        finite = true;
        for (const solver::CellPointer p : gas.SimpleCells) {
            const solver::Cell& c = gas.Record(p);
            for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) finite = finite && std::isfinite(v);
            m += c.R;
        }
        return m;
    }
    std::unique_ptr<solver::TForm1> solverForm;
    std::unique_ptr<solver::TSolverProgramWindows> solverWindows;
};

TEST_F(GeometryToSolverTest, ARegionMadeThroughTheDialogIsOpenedAndRunByTheSolver) {
    OpenGeometry();
    CreateThroughDialog({.X = "24", .Y = "16"});
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    ASSERT_NO_FATAL_FAILURE(WriteAndHandOff(Folder() / "neu"));
    RunInSolver(Folder() / "neu.lpd");
}

TEST_F(GeometryToSolverTest, TheShockWaveExampleOpenedByItsLabelIsOpenedAndRunByTheSolver) {
    CopyExamples();
    OpenGeometry();
    form->Label(21)->OnClick();
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    ASSERT_NO_FATAL_FAILURE(WriteAndHandOff(Folder() / "shock"));
    RunInSolver(Folder() / "shock.lpd");
}

// Settings as a user enters them: temperature probes at a cell and over a
// box, solid statistics off, a switch with its period.
solver::StatisticParameters EnteredSettings() {
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 7;
    solver::GasProbeSettings& t = s.Gas[0];
    t.STCWriteGas = true;
    t.STCWriteGasVolume = true;
    t.STCNumGasPoint = 1;
    t.STCGasPoints = {{}, {3, 4, 1}};
    t.STCNumGasVolume = 1;
    t.STCGasVolumes = {{}, {}};
    t.STCGasVolumes[1].i1 = 2, t.STCGasVolumes[1].i2 = 5, t.STCGasVolumes[1].j1 = 2, t.STCGasVolumes[1].j2 = 6;
    t.STCGasVolumes[1].k1 = t.STCGasVolumes[1].k2 = 1;
    s.NonWriteGasT = true;
    s.PeriodNonWriteGasT = 3;
    return s;
}

TEST_F(GeometryToSolverTest, StatisticsSettingsTravelWithTheGeometryFileTheStcFileAndTheCalculationFile) {
    OpenGeometry();
    CreateThroughDialog({.X = "24", .Y = "16"});
    auto& window = static_cast<solver::StatisticParameters&>(*form);
    window = EnteredSettings();
    AnswerFile(Folder() / "stat");
    form->MenuItem("N7")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "stat.rgm")) << messages.Last();
    AnswerFile(Folder() / "probes");
    form->MenuItem("N47")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "probes.stc")) << messages.Last();

    // Another region forgets nothing of the file: opening brings them back.
    window = {};
    AnswerFile(Folder() / "stat.rgm");
    form->MenuItem("N6")->trigger();
    EXPECT_EQ(window, EnteredSettings());
    window = {};
    AnswerFile(Folder() / "probes.stc");
    form->MenuItem("N46")->trigger();
    EXPECT_EQ(window, EnteredSettings());

    // A damaged .stc changes nothing.
    WriteFile(Folder() / "damaged.stc", "1\r\nword\r\n");
    messages.Clear();
    AnswerFile(Folder() / "damaged.stc");
    form->MenuItem("N46")->trigger();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(window, EnteredSettings());

    // The set-up dialog shows them and its Ok gives them back unchanged.
    bool shown = false;
    OnModal([&](QDialog& d) {
        auto& f = dynamic_cast<solver::TRPeriodForm&>(d);
        shown = true;
        f.Button1->click();
    });
    form->MenuItem("N45")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(window, EnteredSettings());

    AnswerFile(Folder() / "stat");
    form->MenuItem("N13")->trigger();
    ASSERT_TRUE(fs::exists(Folder() / "stat.lpd")) << messages.Last();
    regiontest::RegionProbe gas;
    gas.Load((Folder() / "stat.lpd").string());
    EXPECT_TRUE(gas.GasStatistic);
    EXPECT_EQ(gas.GasStatisticPeriod, 7);
    EXPECT_EQ(gas.StatisticSettings.Gas[0].STCNumGasPoint, 1);
    EXPECT_EQ(gas.StatisticSettings.Gas[0].STCNumGasVolume, 1);
}

}  // namespace
