// End to end: a region file of a closed box opened in the editor's window,
// written as the solver's calculation file through the window's command,
// opened in the gas solver's window and run.
#include <gtest/gtest.h>

#include <QFileDialog>

#include <cmath>

#include "editor/region/EditorRegionFiles.h"
#include "solver/region/RegionManager.h"
#include "solver/window/SolverProgram.h"
#include "editor/region/EditorConditionLists.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/editor/window/SolverWindowRun.h"

using namespace editor;
namespace fs = std::filesystem;

namespace {

class EditorToSolverWindowTest : public editor::testing::EditorWindowTest {
protected:
    void TearDown() override {
        solverRun.reset();
        EditorWindowTest::TearDown();
    }
    std::unique_ptr<editor::testing::TSolverWindowRun> solverRun = std::make_unique<editor::testing::TSolverWindowRun>();
};

// The gas of a calculation file as the solver reads it: its mass, and
// whether every value is finite; `speed` its largest |U|.
Extended Mass(const std::string& file, bool& finite, Extended& speed) {
    regiontest::RegionProbe gas;
    gas.Load(file);
    Extended m = 0;
    finite = true;
    speed = 0;
    for (const solver::CellPointer p : gas.SimpleCells) {
        const solver::Cell& c = gas.Record(p);
        for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) finite = finite && std::isfinite(v);
        speed = std::max(speed, std::abs(c.U));
        m += c.R;
    }
    return m;
}

}  // namespace

TEST_F(EditorToSolverWindowTest, AClosedBoxWrittenByTheWindowRunsInTheSolversWindow) {
    // Walls of type 1 round gas under a condition of its own: a pressure step.
    {
        TRegionCell box;
        editortest::NewRegion(box, 10, 8, 1);
        editortest::PaintBox(box, 1, 10, 1, 8, 1, 1, kWallCell);
        editortest::PaintBox(box, 2, 9, 2, 7, 1, 1, kGasCell);
        box.SimpleConditions[0] = editortest::Full(0, 0, 0, 288, 101320, 1.225);
        const int high = editortest::AddFull(box, editor::kSimpleKind, editortest::Full(0, 0, 0, 288, 150000, 1.8136));
        editortest::PaintBox(box, 2, 5, 2, 7, 1, 1, kGasCell, high);
        TRegionFiles(box).SaveRegion((Folder() / "box.dhp").string());
    }
    Open();
    ASSERT_TRUE(form->LoadRegion((Folder() / "box.dhp").string()));
    OnModal([this](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(f, nullptr);
        f->selectFile(QString::fromStdString((Folder() / "box").string()));
        static_cast<QDialog*>(f)->accept();
    });
    form->SaveCalculationFile();
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    const fs::path calculation = Folder() / "box.lpd";
    ASSERT_TRUE(fs::exists(calculation));
    EXPECT_TRUE(form->CalculationRegionNameActive);
    EXPECT_EQ(form->CalculationRegionName, calculation.string());
    windows.reset();
    form.reset();

    solverRun->Run(calculation, 50, Folder() / "after.lpd");
    bool finite = false;
    Extended speed = 0;
    const Extended before = Mass(calculation.string(), finite, speed);
    ASSERT_TRUE(finite);
    EXPECT_EQ(speed, 0);
    const Extended after = Mass((Folder() / "after.lpd").string(), finite, speed);
    EXPECT_TRUE(finite);
    EXPECT_NEAR(after, before, 1e-12 * before);
    EXPECT_GT(speed, 0);  // the pressure step set the gas moving
}
