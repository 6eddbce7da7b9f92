// End to end: a heat region made and painted in the heat geometry editor's
// window, written as the heat solver's calculation file and handed off; the
// heat solver's window made in the same start folder opens it at its first
// paint and runs it, and the physics of the scheme holds on what the
// editor wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <tuple>

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include "editor-geometry-heat/dialogs/HeatShortCondForm.h"
#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor-geometry/control/GeometryWindowRules.h"
#include "editor/window/Unit1Conditions.h"
#include "solver-heat/dialogs/HeatConditionForms.h"
#include "solver-heat/window/HeatProgram.h"
#include "solver-heat/window/Unit1.h"
#include "solver/region/RegionManager.h"
#include "solver/window/SolverProgram.h"
#include "tests/editor-geometry-heat/region/HeatSteadySquare.h"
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
        CreateThroughDialog(
            Heat({.X = std::to_string(n), .Y = std::to_string(n), .Dx = "0.1", .Dt = "2", .Boundary = shell}));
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
    ASSERT_NO_FATAL_FAILURE(MakeBody(10, "Adiabatic"));
    ASSERT_NO_FATAL_FAILURE(WriteCalculation(Folder() / "body"));
    form->ToolButton(34)->click();
    ASSERT_EQ(messages.Last(), editor_geometry::HandOffWrittenMessage((Folder() / "body.tpd").string()));
    CloseHeat();
    OpenSolver();
    ASSERT_TRUE(solverForm->Loaded()) << messages.Last();
    for (int n = 0; n < 20; ++n) solverForm->RunStep();
    EXPECT_EQ(solverForm->GetNumberStep(), 20);
    std::ifstream in(fs::current_path() / "SolverParameters" / "AutoOpeningEditorFile.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0\r\n\r\n");
}

// The main road: a body's boundaries drawn with the mouse, their conditions
// and the body's temperatures given through the heat dialogs the condition
// mode opens, the constants through their dialog; the heat solver reads
// every type, value, step and constant the editor holds after the check.
TEST_F(HeatGeometryToSolverTest, ARegionDrawnWithTheMouseAndTheHeatDialogsIsReadByTheHeatSolver) {
    ASSERT_NO_FATAL_FAILURE(MakeBody(14, "Adiabatic"));
    Zoom(10);
    auto click = [this](int i, int j) {
        Press(At(i, j));
        Release(At(i, j));
    };
    auto choose = [this](const char* item) { form->ComboBox1->setCurrentText(QString::fromUtf8(item)); };
    form->Edit(4)->setText(QStringLiteral("1"));
    // West a temperature, east a heat exchange, south a heat flux.
    form->ToolButton(5)->click();
    choose("Temperature");
    click(1, 7);
    choose("Temp Alfa");
    click(14, 7);
    form->ToolButton(6)->click();
    choose("Heat flow");
    click(7, 1);
    ASSERT_EQ(form->Region->Pole.TypeCell(1, 7, 1), kTemperature);
    ASSERT_EQ(form->Region->Pole.TypeCell(14, 7, 1), kTempAlfa);
    ASSERT_EQ(form->Region->Pole.TypeCell(7, 1, 1), kHeatFlow);

    form->Label8Click();
    form->ToolButton(5)->click();
    OnModal([](QDialog& d) {
        auto& f = dynamic_cast<TShortCondForm&>(d);
        f.Edit1->setText(QStringLiteral("27"));
        f.ComboBox2->setCurrentText(QStringLiteral("C"));
        f.Edit2->setText(QStringLiteral("west"));
        f.Button1->click();
    });
    click(1, 7);
    std::string caption;
    OnModal([&caption](QDialog& d) {
        auto& f = dynamic_cast<solver_heat::TInletCondForm&>(d);
        caption = f.windowTitle().toStdString();
        f.Edit1->setText(QStringLiteral("15"));
        f.Edit4->setText(QStringLiteral("280"));
        f.Button1->click();
    });
    click(14, 7);
    EXPECT_EQ(caption, "Граничные условия");
    form->ToolButton(6)->click();
    OnModal([](QDialog& d) {
        auto& f = dynamic_cast<solver_heat::TInletCondForm&>(d);
        f.Edit4->setText(QStringLiteral("1500"));
        f.Button1->click();
    });
    click(7, 1);
    form->ToolButton(16)->click();
    OnModal([&caption](QDialog& d) {
        auto& f = dynamic_cast<solver_heat::TInletCondForm&>(d);
        caption = f.windowTitle().toStdString();
        f.Edit4->setText(QStringLiteral("350"));
        f.Button1->click();
    });
    Drag(At(4, 4), At(7, 8));
    EXPECT_EQ(caption, "Начальные условия");
    OnModal([this](QDialog&) {
        solver_heat::TTemperatureConstForm& f = *Form().ThermalConstantsForm();
        f.Edit1->setText(QStringLiteral("8000"));
        f.Edit2->setText(QStringLiteral("50"));
        f.Edit3->setText(QStringLiteral("500"));
        f.Button1->click();
    });
    form->MenuItem("N22")->trigger();
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    ASSERT_NO_FATAL_FAILURE(WriteCalculation(Folder() / "drawn"));

    heattest::HeatProbe solver = Read(Folder() / "drawn.tpd");
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    const editor::TRegionBase& r = *form->Region;
    ASSERT_EQ(std::make_tuple(solver.GetNx(), solver.GetNy(), solver.GetNz()), std::make_tuple(14, 14, 1));
    int differ = 0;
    for (int i = 1; i <= 14; ++i)
        for (int j = 1; j <= 14; ++j) differ += solver.TypeAt(i, j, 1) != r.Pole.TypeCell(i, j, 1);
    EXPECT_EQ(differ, 0);
    // The corners, beside no solid body, are None cells after the check.
    EXPECT_EQ(solver.TypeAt(1, 1, 1), kNoneCell);
    // 27 °C by the unit box, in kelvin as the suite counts them (+273).
    EXPECT_EQ(solver.E(1, 7, 1), 300);
    EXPECT_EQ(solver.E(14, 7, 1), 280);
    EXPECT_EQ(solver.GetBoundaryAlfa(14, 7, 1), 15);
    EXPECT_EQ(solver.E(7, 1, 1), 1500);
    EXPECT_EQ(solver.E(5, 6, 1), 350);
    EXPECT_EQ(solver.E(10, 10, 1), 288);
    Extended l = 0, c = 0, rho = 0;
    solver.GetTermalCoeffitions(l, c, rho);
    EXPECT_EQ(std::make_tuple(l, c, rho), std::make_tuple(Extended(50), Extended(500), Extended(8000)));
    EXPECT_EQ(solver.Getdx(), Extended(0.1));
    EXPECT_EQ(solver.Getdt(), Extended(2));
}

// Tool 14's six lines: a heat flux with its unit and no second value, a
// Temp Alfa cell's temperature and coefficient, a solid's temperature;
// outside the section all six are empty.
TEST_F(HeatGeometryToSolverTest, TheInspectorShowsTemperatureHeatFluxAndAlfaInSixLines) {
    ASSERT_NO_FATAL_FAILURE(MakeBody(10, "Adiabatic"));
    Zoom(10);
    Paint(1, 1, 5, 5, "Heat flow");
    Paint(10, 10, 5, 5, "Temp Alfa");
    Shape(1, 1, 5, 5);
    form->SetInletCondition(0, 0, 0, 1500, 0, 0, true, 0, "");
    Shape(10, 10, 5, 5);
    form->SetOutletCondition(15, 0, 0, 280, 0, 0, true, 0, "");
    form->TypeEdit = 33;
    form->ToolButton(20)->click();
    ASSERT_EQ(form->TypeMouse, 14);
    struct Case {
        int i, j;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, 5, {"x=1", "y=5", "z=1", "Q=1500  Вт/м^2", "", "TypeCell: Heat flow"}},
        {10, 5, {"x=10", "y=5", "z=1", "T=280  K", "Alfa=15  Вт/(K м^2)", "TypeCell: Temp Alfa"}},
        {4, 4, {"x=4", "y=4", "z=1", "T=288  K", "", "TypeCell: Solid body"}},
        {40, 40, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.i << " " << c.j);
        Press(At(c.i, c.j));
        Release(At(c.i, c.j));
        EXPECT_EQ(form->Forms().ScanerForm->Lines(), c.lines);
    }
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

// A hollow pyramid painted with "Temperature" into None cells: its faces
// are Temperature cells, its inside solid body, and the chooser shows
// "Temperature" again.
TEST_F(HeatGeometryToSolverTest, AHollowPyramidIsFilledWithSolidBodyAndTheChooserKeepsItsChoice) {
    OpenHeat();
    CreateThroughDialog(Heat({.X = "14", .Y = "14", .Z = "6", .Dx = "0.1", .Dt = "2", .Boundary = "Adiabatic"}));
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    editor::TRegionBase& r = *form->Region;
    for (int x = 1; x <= r.Nx; ++x)
        for (int y = 1; y <= r.Ny; ++y)
            for (int z = 1; z <= r.Nz; ++z) r.Pole.TypeCell(x, y, z) = kNoneCell;
    form->Edit(3)->setText(QStringLiteral("2"));
    form->ShowZSection();
    form->Edit(4)->setText(QStringLiteral("3"));
    Zoom(10);
    form->ComboBox1->setCurrentText(QStringLiteral("Temperature"));
    // The hollow pyramid's button is not shown: its code through the tool table.
    form->SelectTool(48);
    ASSERT_EQ(form->TypeMouse, 302);
    ASSERT_FALSE(form->FullPiramida);
    Drag(At(4, 4), At(10, 10));
    Drag(At(4, 4), At(10, 10));
    EXPECT_EQ(r.Pole.TypeCell(4, 4, 2), kTemperature);
    EXPECT_EQ(r.Pole.TypeCell(7, 7, 3), kSolidBody);
    EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Temperature");
}

// The conductivity that gives the scheme the number a·dt/dx² = `number` on
// the region's steps and the solid's cp and ρ.
Extended ConductivityFor(const TRegionCell& r, Extended number) {
    return number * r.cp * r.Density * r.dx * r.dx / r.dt;
}

TEST_F(HeatGeometryToSolverTest, ABodyClosedByAdiabaticCellsKeepsItsHeatContent) {
    ASSERT_NO_FATAL_FAILURE(MakeBody(9, "Adiabatic"));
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
    ASSERT_NO_FATAL_FAILURE(MakeBody(n, "Temperature"));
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

    // The steady state of the heat balance.
    const std::vector<std::vector<double>> T = heattest::SteadySquare(n, side);
    for (int i = 2; i < n; ++i)
        for (int j = 2; j < n; ++j) EXPECT_NEAR(solver.E(i, j, 1), T[i][j], 1e-6) << i << " " << j;
    // The four sides are symmetric pairs: the centre is their mean.
    EXPECT_NEAR(solver.E(4, 4, 1), (400 + 300 + 250 + 350) / 4.0, 1e-6);
}

}  // namespace
