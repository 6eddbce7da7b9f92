// End to end: a "Стенка" region given its conditions and probes through the
// editor's commands and dialogs, written as a calculation file, read by the
// gas solver and run in the solver's window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <cmath>
#include <cstdlib>

#include "editor/dialogs/EditorDialogs.h"
#include "editor/window/Unit1Conditions.h"
#include "solver/region/RegionManager.h"
#include "solver/window/SolverProgram.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/WindowPlacementCheck.h"

using namespace editor;
using editor::testing::When;
namespace fs = std::filesystem;

namespace {

class ConditionsToSolverTest : public editor::testing::EditorWindowTest {
protected:
    void TearDown() override {
        solverWindows.reset();
        solverForm.reset();
        solver::RegionCell.reset();
        EditorWindowTest::TearDown();
    }
    // The paint-box pixel at the middle of section cell (c, r).
    QPoint Pixel(int c, int r) const {
        const TGraphSection& g = *form->GraphSection;
        const Extended k = g.Coeffitiont;
        return {static_cast<int>((c - 1 - g.DrawX + 0.5) * k), static_cast<int>((g.NumY - r - g.DrawY + 0.5) * k)};
    }
    std::unique_ptr<solver::TForm1> solverForm;
    std::unique_ptr<solver::TSolverProgramWindows> solverWindows;
};

constexpr int kNx = 14, kNy = 8;

// The whole screen with the dialog over the window, when pictures are asked for.
void SaveDesktop(const std::string& name) {
    if (!std::getenv("QUORVANE_SCREENSHOT_DIR")) return;
    editor::testing::EditorWindowTest::Settle(150);
    if (QScreen* s = QGuiApplication::primaryScreen()) testsupport::SaveScreenshot(s->grabWindow(0).toImage(), name);
}
constexpr Extended kHigh = 150000, kLow = 101320, kT = 288;

}  // namespace

TEST_F(ConditionsToSolverTest, ConditionsAndProbesSetInTheEditorRunInTheSolver) {
    Open();
    NewRegion(1, kNx, kNy);
    ASSERT_EQ(form->Region->Pole.TypeCell(1, 1, 1), kAutomatonWall);

    // 1. Every border cell an opening at the ambient pressure: the selection
    // tool, "Выделить все", "Установить ГУ", "Стенка", the short dialog.
    EXPECT_FALSE(form->MenuItem("N67")->isEnabled());
    form->TypeMouse = kToolSelection;
    form->Commands().Refresh();  // as the choice of a tool does
    ASSERT_TRUE(form->MenuItem("N67")->isEnabled());
    When<TParametersChoiseRectangleForm>([](TParametersChoiseRectangleForm& d) {
        SaveDesktop("desktop-selection-operations");
        When<solver::TTpCellForm>([](solver::TTpCellForm& t) {
            When<TShortCondForm>([](TShortCondForm& s) {
                SaveDesktop("desktop-short-condition");
                EXPECT_EQ(s.Label1->text(), "P");
                s.Edit1->setText(QString::number(kLow));
                s.Edit4->setText(QString::number(kT));
                s.Edit2->setText("окружение");
                s.Button1->click();
            });
            t.ComboBox1->setCurrentText("Стенка");
            t.Button1->click();
        });
        d.Buttons[1]->click();
    });
    form->MenuItem("N67")->trigger();
    ASSERT_EQ(form->Region->NumOpeningCond, 1) << messages.Last();

    // 2. The left side at a higher pressure: a line along column 1 in the
    // condition mode.
    form->TypeMouse = kToolLine;
    When<TShortCondForm>([](TShortCondForm& s) {
        EXPECT_EQ(s.ComboBox1->count(), 1);  // "окружение" offered by name
        s.Edit1->setText(QString::number(kHigh));
        s.Edit4->setText(QString::number(kT));
        s.Button1->click();
    });
    const QPoint top = Pixel(1, kNy);
    form->EditConditions(top.x(), top.y(), 1, 1, 1, kNy);
    ASSERT_EQ(form->Region->NumOpeningCond, 2) << messages.Last();

    // 3. A rectangle of gas moving along +x through the flow dialog.
    form->TypeMouse = kToolFullRectangle;
    When<solver::TInletCondForm>([](solver::TInletCondForm& f) {
        EXPECT_EQ(f.windowTitle(), "Начальные условия");
        SaveDesktop("desktop-flow-dialog");
        f.Edit1->setText("30");
        f.Edit2->setText("0");
        f.Edit3->setText("0");
        f.Edit4->setText(QString::number(kT));
        f.Edit5->setText(QString::number(kLow));
        f.Edit6->setText("1.225");
        f.Button1->click();
    });
    const QPoint corner = Pixel(8, 6);
    form->EditConditions(corner.x(), corner.y(), 8, 11, 3, 6);
    ASSERT_EQ(form->Region->NumSimpleCond, 1) << messages.Last();

    // 4. Probes with tool 124: a click on cell (3, 4), a drag over 6..9 × 2..5.
    form->ToolButton(25)->click();
    EXPECT_EQ(form->TypeMouse, kToolStatistics);
    const QPoint p = Pixel(3, 4), a = Pixel(6, 2), b = Pixel(9, 5);
    form->StatisticToolRelease(p.x(), p.y(), p.x(), p.y());
    form->StatisticToolRelease(a.x(), a.y(), b.x(), b.y());
    TBufferStatisticForm& buffer = *form->ConditionWindows().BufferStatisticForm;
    ASSERT_EQ(buffer.NumberPoint(), 1);
    ASSERT_EQ(buffer.NumberVolume(), 1);

    // 5. The temperature probes of the set-up dialog taken from the buffer.
    When<solver::TRPeriodForm>([](solver::TRPeriodForm& r) {
        r.CheckBox3->click();
        r.Edit3->setText("10");
        When<solver::TLocStatisticForm>([](solver::TLocStatisticForm& l) {
            l.Button9->click();
            l.Button7->click();
        });
        r.Button3->click();
        r.Button1->click();
    });
    form->ShowStatisticParametersDialog();
    ASSERT_TRUE(form->GasStatistic) << messages.Last();
    ASSERT_EQ(form->Gas[solver::kQuantityT].STCNumGasPoint, 1);

    // 6. The calculation file (the region's constants were set when it was
    // made: none are asked for).
    const fs::path calculation = Folder() / "opening.lpd";
    When<QFileDialog>([this, calculation](QFileDialog& f) {
        f.setOption(QFileDialog::DontConfirmOverwrite);
        f.selectFile(QString::fromStdString((Folder() / "opening").string()));
        static_cast<QDialog&>(f).accept();
    });
    form->SaveCalculationFile();
    ASSERT_TRUE(fs::exists(calculation)) << messages.Last();
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
    windows.reset();
    form.reset();

    // The solver's reader: every opening with its T and P, the moving gas,
    // the probes.
    {
        regiontest::RegionProbe gas;
        gas.Load(calculation.string());
        for (int j = 2; j < kNy; ++j) {
            for (const int i : {1, kNx}) {
                const solver::Cell* c = gas.CellAt(i, j, 1);
                ASSERT_NE(c, nullptr) << i << "," << j;
                EXPECT_EQ(c->E, kT);
                EXPECT_EQ(c->P, i == 1 ? kHigh : kLow) << i << "," << j;
            }
        }
        for (int i = 2; i < kNx; ++i)
            for (const int j : {1, kNy}) {
                const solver::Cell* c = gas.CellAt(i, j, 1);
                ASSERT_NE(c, nullptr) << i << "," << j;
                EXPECT_EQ(c->P, kLow);
            }
        for (int i = 2; i < kNx; ++i)
            for (int j = 2; j < kNy; ++j) {
                const solver::Cell& c = gas.At(i, j, 1);
                const bool moving = i >= 8 && i <= 11 && j >= 3 && j <= 6;
                EXPECT_EQ(c.U, moving ? 30 : 0) << i << "," << j;
                EXPECT_NEAR(c.E, kT * gas.cv + (moving ? 450 : 0), 1e-9);
            }
        const solver::StatisticParameters& s = gas.GetStatisticSettings();
        ASSERT_TRUE(s.GasStatistic);
        const solver::GasProbeSettings& t = s.Gas[solver::kQuantityT];
        ASSERT_EQ(t.STCNumGasPoint, 1);
        EXPECT_EQ(t.STCGasPoints[1], (common::StatisticPoint{3, 4, 1}));
        ASSERT_EQ(t.STCNumGasVolume, 1);
        common::StatisticVolume box;
        box.i1 = 6, box.i2 = 9, box.j1 = 2, box.j2 = 5, box.k1 = 1, box.k2 = 1;
        EXPECT_EQ(t.STCGasVolumes[1], box);
    }

    // The solver's window runs it: the gas leaves the high-pressure side.
    solverForm = std::make_unique<solver::TForm1>();
    solverForm->Initialise();
    solverWindows = std::make_unique<solver::TSolverProgramWindows>(*solverForm);
    solverForm->show();
    Settle(20);
    solverForm->Load(calculation.string());
    ASSERT_TRUE(solverForm->Loaded());
    solverForm->SetCalculationParameters(true, 200, -1);
    solverForm->SetDrawPeriodParameters(true, 100);
    solverForm->StartCalculation();
    EXPECT_EQ(solverForm->GetNumberStep(), 200);
    solver::TRegionCell& region = *solver::RegionCell;
    Extended leftU = 0;
    for (int i = 2; i < kNx; ++i)
        for (int j = 2; j < kNy; ++j) {
            const solver::Cell& c = *region.CellAt(i, j, 1);
            for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) ASSERT_TRUE(std::isfinite(v)) << i << "," << j;
            if (i <= 4) leftU += c.U;
        }
    EXPECT_GT(leftU, 0);
    for (const int kind : {104, 105}) {
        region.SetTypeStatistic(1, kind, 1);
        int values = 0;
        Extended v = 0, time = 0;
        while (region.STCGetStatisticValue(v, time)) {
            ++values;
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GT(v, 200);
            EXPECT_LT(v, 400);
        }
        EXPECT_GE(values, 19) << kind;
    }
}
