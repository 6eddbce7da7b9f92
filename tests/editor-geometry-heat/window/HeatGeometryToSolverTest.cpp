// End to end: a heat region made and painted in the heat geometry editor's
// window, written as the heat solver's calculation file and handed off; the
// heat solver's window made in the same start folder opens it at its first
// paint and runs it, and the physics of the scheme holds on what the
// editor wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor/window/Unit1Conditions.h"
#include "editor-geometry/control/GeometryWindowRules.h"
#include "solver-heat/window/HeatProgram.h"
#include "solver-heat/window/Unit1.h"
#include "solver/region/RegionManager.h"
#include "solver/window/SolverProgram.h"
#include "tests/editor-geometry-heat/window/HeatGeometryWindowFixture.h"
#include "tests/solver-heat/region/HeatTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace editor_geometry_heat;
using editor_geometry_heat::testing::HeatGeometryWindowTest;

class HeatGeometryToSolverTest : public HeatGeometryWindowTest {
protected:
    void TearDown() override {
        solverWindows.reset();
        solverForm.reset();
        solver::RegionCell.reset();
        HeatGeometryWindowTest::TearDown();
    }
    // Writes the calculation file under `name` (typed without extension).
    void WriteCalculation(const fs::path& name) {
        AnswerFile(name);
        form->MenuItem("N13")->trigger();
        ASSERT_TRUE(fs::exists(name.string() + ".tpd")) << messages.Last();
    }
    // The heat solver's window in the same start folder, as its program makes it.
    void OpenSolver() {
        solverForm = std::make_unique<solver_heat::TForm1>();
        solverForm->Initialise();
        solverWindows = std::make_unique<solver::TSolverProgramWindows>(*solverForm, &program);
        solverForm->show();
        Settle(50);
    }
    // A temperature shell round a flat body through the new-region dialog.
    void MakeBody(int n, const std::string& shell) {
        OpenHeat();
        CreateThroughDialog(Heat({.X = std::to_string(n), .Y = std::to_string(n), .Dx = "0.1", .Dt = "0.0001", .Boundary = shell}));
        ASSERT_TRUE(form->Loaded()) << messages.Last();
    }
    // Section cells (x1..x2, y1..y2) of the flat region painted with the
    // chooser's `choice`, as the filled rectangle tool commits them.
    void Paint(int x1, int x2, int y1, int y2, const std::string& choice) {
        form->ComboBox1->setCurrentText(QString::fromStdString(choice));
        form->TypeMouse = editor::kToolFullRectangle;
        form->BeginCommand(1).CommitRectangle(x1, x2, y1, y2, 1, true);
    }
    // The filled rectangle's conditions, as its condition dialogs set them.
    void Shape(int x1, int x2, int y1, int y2) {
        form->TypeMouse = editor::kToolFullRectangle;
        form->TypeEdit = 34;
        form->ConditionWindows().Commands().Shape = {x1, x2, y1, y2};
    }
    heattest::HeatProbe Read(const fs::path& file) {
        heattest::HeatProbe r;
        r.Load(file.string());
        return r;
    }
    solver_heat::THeatProgram program;
    std::unique_ptr<solver_heat::TForm1> solverForm;
    std::unique_ptr<solver::TSolverProgramWindows> solverWindows;
};

TEST_F(HeatGeometryToSolverTest, TheHandedOffFileIsOpenedByTheHeatSolverAtItsFirstPaintAndRuns) {
    ASSERT_NO_FATAL_FAILURE(MakeBody(10, "Wall"));
    ASSERT_NO_FATAL_FAILURE(WriteCalculation(Folder() / "body"));
    form->ToolButton(34)->click();
    ASSERT_EQ(messages.Last(), editor_geometry::kHandOffWritten);
    CloseHeat();
    OpenSolver();
    ASSERT_TRUE(solverForm->Loaded()) << messages.Last();
    for (int n = 0; n < 20; ++n) solverForm->RunStep();
    EXPECT_EQ(solverForm->GetNumberStep(), 20);
    std::ifstream in(fs::current_path() / "SolverParameters" / "AutoOpeningEditorFile.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0\r\n\r\n");
}

// The conductivity that gives the scheme the number a·dt/dx² = `number` on
// the region's steps and the solid's cp and ρ.
Extended ConductivityFor(const TRegionCell& r, Extended number) { return number * r.cp * r.Density * r.dx * r.dx / r.dt; }

TEST_F(HeatGeometryToSolverTest, ABodyClosedByAdiabaticCellsKeepsItsHeatContent) {
    ASSERT_NO_FATAL_FAILURE(MakeBody(9, "Wall"));
    // A hot block and a warm corner inside the 7 × 7 body at 288 K.
    Shape(3, 5, 3, 5);
    form->SetSimpleCondition(0, 0, 0, 500, 0, 0, true, 0, "hot");
    Shape(7, 8, 7, 8);
    form->SetSimpleCondition(0, 0, 0, 350, 0, 0, true, 0, "warm");
    const TRegionCell& r = Form().HeatRegion();
    Form().SetTermalCoeffitionts(ConductivityFor(r, 0.2), r.cp, r.Density);
    ASSERT_NO_FATAL_FAILURE(WriteCalculation(Folder() / "closed"));
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();

    heattest::HeatProbe solver = Read(Folder() / "closed.tpd");
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    auto content = [&solver] {
        Extended sum = 0;
        for (int i = 2; i <= 8; ++i)
            for (int j = 2; j <= 8; ++j) sum += solver.E(i, j, 1);
        return sum;
    };
    const Extended before = content();
    EXPECT_EQ(before, 9 * 500 + 4 * 350 + 36 * 288);
    for (int n = 0; n < 1000; ++n) solver.Step();
    EXPECT_NEAR(content(), before, 1e-12 * before);
    // And it has levelled out to the mean.
    for (int i = 2; i <= 8; ++i)
        for (int j = 2; j <= 8; ++j) EXPECT_NEAR(solver.E(i, j, 1), before / 49, 0.01) << i << " " << j;
}

TEST_F(HeatGeometryToSolverTest, ASquareBetweenFourTemperaturesSettlesToTheDiscreteSteadyState) {
    constexpr int n = 7;
    ASSERT_NO_FATAL_FAILURE(MakeBody(n, "Thermal wall"));
    // West, east, south, north.
    const Extended side[4] = {400, 300, 250, 350};
    const int boxes[4][4] = {{1, 1, 2, n - 1}, {n, n, 2, n - 1}, {2, n - 1, 1, 1}, {2, n - 1, n, n}};
    for (int s = 0; s < 4; ++s) {
        Shape(boxes[s][0], boxes[s][1], boxes[s][2], boxes[s][3]);
        form->SetThermalWallCondition(side[s], 0, true, 0, "side " + std::to_string(s));
    }
    const TRegionCell& r = Form().HeatRegion();
    Form().SetTermalCoeffitionts(ConductivityFor(r, 0.2), r.cp, r.Density);
    ASSERT_NO_FATAL_FAILURE(WriteCalculation(Folder() / "square"));
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    heattest::HeatProbe solver = Read(Folder() / "square.tpd");
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    for (int s = 0; s < 3000; ++s) solver.Step();

    // The steady state of the heat balance: every solid cell at the mean of
    // its four neighbours, solved here by sweeps.
    std::vector<std::vector<double>> T(n + 1, std::vector<double>(n + 1, 288));
    for (int j = 2; j < n; ++j) T[1][j] = side[0], T[n][j] = side[1];
    for (int i = 2; i < n; ++i) T[i][1] = side[2], T[i][n] = side[3];
    for (int sweep = 0; sweep < 5000; ++sweep)
        for (int i = 2; i < n; ++i)
            for (int j = 2; j < n; ++j) T[i][j] = (T[i - 1][j] + T[i + 1][j] + T[i][j - 1] + T[i][j + 1]) / 4;
    for (int i = 2; i < n; ++i)
        for (int j = 2; j < n; ++j) EXPECT_NEAR(solver.E(i, j, 1), T[i][j], 1e-6) << i << " " << j;
    // The four sides are symmetric pairs: the centre is their mean.
    EXPECT_NEAR(solver.E(4, 4, 1), (400 + 300 + 250 + 350) / 4.0, 1e-6);
}

}  // namespace
