// End to end: a region painted with the mouse in the editor's window,
// written as the solver's calculation file, read by the solver cell for
// cell and run in the gas solver's window.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "editor/dialogs/CreateForm.h"
#include "editor/dialogs/EditorDialogs.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "tests/support/TestSupport.h"
#include "tests/editor/window/PaintingWindowFixture.h"
#include "tests/editor/window/SolverWindowRun.h"
#include "tests/solver/region/RegionTestSupport.h"

using namespace editor;
namespace fs = std::filesystem;

namespace {

class PaintToSolverTest : public editor::testing::PaintingWindowTest {
protected:
    void TearDown() override {
        solverRun.reset();
        PaintingWindowTest::TearDown();
    }
    // A new region of nx × ny through the window's dialog, its border the
    // dialog's choice `border`.
    void CreateRegion(int nx, int ny, int border) {
        OnModal([=](QDialog& d) {
            auto& f = static_cast<TCreateForm&>(d);
            f.Edit1->setText(QString::number(nx));
            f.Edit2->setText(QString::number(ny));
            f.ComboBox1->setCurrentIndex(border);
            f.Button1->click();
        });
        form->ShowCreateRegionDialog();
        Settle();
    }
    // Writes the window's region as `name`.lpd through its command; the
    // file's path, empty when nothing was written.
    fs::path WriteThroughWindow(const std::string& name) {
        OnModal([&](QDialog& d) {
            auto* f = qobject_cast<QFileDialog*>(&d);
            ASSERT_NE(f, nullptr);
            f->selectFile(QString::fromStdString((Folder() / name).string()));
            static_cast<QDialog*>(f)->accept();
        });
        form->SaveCalculationFile();
        const fs::path file = Folder() / (name + ".lpd");
        return fs::exists(file) ? file : fs::path();
    }
    std::unique_ptr<editor::testing::TSolverWindowRun> solverRun = std::make_unique<editor::testing::TSolverWindowRun>();
};

struct TGas {
    Extended Mass = 0;
    Extended Speed = 0;
    bool Finite = true;
};

TGas GasOf(const std::string& file) {
    regiontest::RegionProbe gas;
    gas.Load(file);
    TGas g;
    for (const solver::CellPointer p : gas.SimpleCells) {
        const solver::Cell& c = gas.Record(p);
        for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) g.Finite = g.Finite && std::isfinite(v);
        g.Speed = std::max({g.Speed, std::abs(c.U), std::abs(c.V), std::abs(c.W)});
        g.Mass += c.R;
    }
    return g;
}

// How the solver reads a cell of an nx × ny box whose border and 3 × 3
// obstacle at (6..8, 5..7) were painted as walls: gas 0, wall 1, and None 3
// for the walls that touch no gas (the corners, the obstacle's middle).
int BoxCellType(int x, int y, int nx, int ny) {
    const bool corner = (x == 1 || x == nx) && (y == 1 || y == ny);
    const bool middle = x == 7 && y == 6;
    const bool wall = x == 1 || x == nx || y == 1 || y == ny || (x >= 6 && x <= 8 && y >= 5 && y <= 7);
    return corner || middle ? 3 : wall ? 1 : 0;
}

}  // namespace

TEST_F(PaintToSolverTest, ABoxPaintedWithTheMouseRunsAtRestInTheSolversWindow) {
    constexpr int nx = 16, ny = 12;
    Open();
    CreateRegion(nx, ny, 1);  // "Зацикливание": gas up to the edges
    ASSERT_TRUE(form->Loaded());
    ASSERT_EQ(CellsOf(kEmptySite).size(), static_cast<std::size_t>(nx * ny));
    Zoom(12);
    // The box: an empty rectangle of wall over the whole section; the
    // obstacle: a filled one inside.
    form->ComboBox1->setCurrentText(QStringLiteral("Молекулы газа"));
    Tool(15);
    Drag(At(1, 1), At(nx, ny));
    Tool(16);
    Drag(At(6, 5), At(8, 7));
    ASSERT_EQ(CellsOf(kParticle).size(), static_cast<std::size_t>(2 * nx + 2 * (ny - 2) + 9));

    // Written through the window's command (the region's constants were set
    // when it was made: none are asked for).
    const fs::path calculation = WriteThroughWindow("box");
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    ASSERT_FALSE(calculation.empty());

    // The solver reads every cell as painted, with the walls that touch no
    // gas (the box's corners, the obstacle's middle) tidied to None cells.
    {
        regiontest::RegionProbe gas;
        gas.Load(calculation.string());
        ASSERT_EQ(gas.GetNx(), nx);
        ASSERT_EQ(gas.GetNy(), ny);
        for (int x = 1; x <= nx; ++x)
            for (int y = 1; y <= ny; ++y) {
                SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
                EXPECT_EQ(gas.TypeAt(x, y, 1), BoxCellType(x, y, nx, ny));
            }
    }
    const TGas before = GasOf(calculation.string());
    ASSERT_TRUE(before.Finite);
    ASSERT_EQ(before.Speed, 0);
    ASSERT_GT(before.Mass, 0);
    windows.reset();
    form.reset();

    solverRun->Run(calculation, 100, Folder() / "after.lpd");
    const TGas after = GasOf((Folder() / "after.lpd").string());
    EXPECT_TRUE(after.Finite);
    EXPECT_NEAR(after.Mass, before.Mass, 1e-12 * before.Mass);
    // Gas at rest in a closed box stays at rest.
    EXPECT_LT(after.Speed, 1e-9);
}

// The automaton's walls need no condition: without one they are the solver's
// solid walls, so a region whose walls are all "Стенка" and whose gas is set
// through the flow dialog is written and runs closed.
TEST_F(PaintToSolverTest, AutomatonWallsAreWrittenAsSolidWalls) {
    constexpr int nx = 16, ny = 12;
    Open();
    CreateRegion(nx, ny, 0);  // "Стенка" round it
    ASSERT_TRUE(form->Loaded());
    Zoom(12);
    form->ComboBox1->setCurrentText(QStringLiteral("Стенка"));
    Tool(16);
    Drag(At(6, 5), At(8, 7));
    ASSERT_EQ(CellsOf(kAutomatonWall).size(), static_cast<std::size_t>(2 * nx + 2 * (ny - 2) + 9));
    // Gas moving along +x through the flow dialog, in the condition mode.
    form->TypeMouse = kToolFullRectangle;
    editor::testing::When<solver::TInletCondForm>([](solver::TInletCondForm& f) {
        f.Edit1->setText("30");
        f.Edit2->setText("0");
        f.Edit3->setText("0");
        f.Edit4->setText("288");
        f.Edit5->setText("101320");
        f.Edit6->setText("1.225");
        f.Button1->click();
    });
    const QPoint corner = At(10, 9);
    form->EditConditions(corner.x(), corner.y(), 10, 13, 3, 9);
    ASSERT_EQ(form->Region->NumSimpleCond, 1) << messages.Last();

    const fs::path calculation = WriteThroughWindow("walls");
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    ASSERT_FALSE(calculation.empty());
    // The painted walls are still the automaton's.
    EXPECT_EQ(CellsOf(kAutomatonWall).size(), static_cast<std::size_t>(2 * nx + 2 * (ny - 2) + 9));
    {
        regiontest::RegionProbe gas;
        gas.Load(calculation.string());
        for (int x = 1; x <= nx; ++x)
            for (int y = 1; y <= ny; ++y) {
                SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
                ASSERT_EQ(gas.TypeAt(x, y, 1), BoxCellType(x, y, nx, ny));
                if (BoxCellType(x, y, nx, ny) == 0) {
                    EXPECT_EQ(gas.At(x, y, 1).U, x >= 10 && x <= 13 && y >= 3 && y <= 9 ? 30 : 0);
                }
            }
    }
    const TGas before = GasOf(calculation.string());
    ASSERT_TRUE(before.Finite);
    windows.reset();
    form.reset();
    solverRun->Run(calculation, 50, Folder() / "after.lpd");
    const TGas after = GasOf((Folder() / "after.lpd").string());
    EXPECT_TRUE(after.Finite);
    EXPECT_NEAR(after.Mass, before.Mass, 1e-12 * before.Mass);  // nothing leaves through the walls
}

// The bundled shock wave, opened untouched, is written and runs.
TEST_F(PaintToSolverTest, TheShockWaveExampleIsWrittenAndRuns) {
    Open();
    ASSERT_TRUE(form->LoadRegion((testsupport::SourceDir() / "examples" / "Ударная волна.dhp").string()));
    const fs::path calculation = WriteThroughWindow("shock");
    ASSERT_EQ(messages.Count(), 0u) << messages.Last();
    ASSERT_FALSE(calculation.empty());
    const TGas before = GasOf(calculation.string());
    ASSERT_TRUE(before.Finite);
    ASSERT_GT(before.Mass, 0);
    windows.reset();
    form.reset();
    solverRun->Run(calculation, 20, Folder() / "after.lpd");
    const TGas after = GasOf((Folder() / "after.lpd").string());
    EXPECT_TRUE(after.Finite);
    EXPECT_NEAR(after.Mass, before.Mass, 1e-12 * before.Mass);
}
