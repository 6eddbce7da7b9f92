// What the three solver programs (gas, earlier build, heat) write in their
// windows, with every window made as the program makes it: a title on each
// window, every text shown whole, and no gas word in the heat program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <fstream>
#include <set>

#include "solver-classic/window/Unit1.h"
#include "solver-heat/window/HeatProgram.h"
#include "solver-heat/window/Unit1.h"
#include "solver/region/RegionManager.h"
#include "solver/window/SolverProgram.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/solver/window/WindowFixture.h"
#include "tests/support/WindowTexts.h"

namespace {

enum class Program { Gas, Classic, Heat };

std::string Name(Program p) {
    switch (p) {
        case Program::Gas:
            return "Gas";
        case Program::Classic:
            return "Classic";
        case Program::Heat:
            return "Heat";
    }
    return {};
}

// Windows made with the program that none of its commands opens (kept for
// the editors).
const std::set<std::string> kNeverOpened = {"TpCellForm", "InletCondForm"};

class ProgramTextsTest : public solver::testing::SolverWindowTest, public ::testing::WithParamInterface<Program> {
protected:
    void TearDown() override {
        windows_.reset();
        SolverWindowTest::TearDown();
    }

    // The program's windows made as its main makes them, a region loaded,
    // and the windows its graph and probe tools open.
    void Start() {
        static solver::TSolverProgramVariant gas;
        static solver_heat::THeatProgram heatProgram;
        solver::TSolverProgramVariant* variant = &gas;
        switch (GetParam()) {
            case Program::Gas:
                form = std::make_unique<solver::TForm1>();
                break;
            case Program::Classic:
                form = std::make_unique<solver_classic::TForm1>();
                break;
            case Program::Heat:
                form = std::make_unique<solver_heat::TForm1>();
                variant = &heatProgram;
                break;
        }
        form->Initialise();
        windows_ = std::make_unique<solver::TSolverProgramWindows>(*form, variant);
        form->resize(1000, 720);
        form->show();
        Settle();
        Collect();  // the start screen
        if (GetParam() == Program::Heat) {
            std::ofstream(Folder() / "plate.tpd", std::ios::binary)
                << heattest::HeatRegionText(heattest::ShelledBody(8, 6, 1));
            form->Load((Folder() / "plate.tpd").string());
        } else {
            form->Load(WriteRegion("vessel.lpd", 8, 6, 1));
        }
        Settle();
        OpenGraphWindows();
        Collect();
    }

    void OpenGraphWindows() {
        const int section = 3, number = 1;
        const int quantity = GetParam() == Program::Heat ? 2 : 6;
        int n = 0;
        form->AddForm_Grafic2D(2, 3, 7, 3, section, number, quantity, true, n);
        form->AddForm_Grafic3D(2, 2, 7, 5, section, number, quantity, true, n);
        form->AddPointGraficForm(3, 3, 3, 3, section, number, quantity, true, n);
        form->AddPointThreeGraficForm(3, 3, 4, 4, section, number, true, n);
        form->AddPointFourGraficForm(3, 3, 4, 4, section, number, true, n);
        form->AddPointHistogramForm(3, 3, 3, 3, section, number, quantity, true, n);
        Settle();
    }

    // Every window of the program as it stands now, once each.
    void Collect() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const Qt::WindowFlags type = w->windowFlags() & Qt::WindowType_Mask;
            if (qobject_cast<QMenu*>(w) || type == Qt::ToolTip || type == Qt::Popup) continue;
            if (kNeverOpened.count(w->objectName().toStdString())) continue;
            if (std::find(windowsSeen.begin(), windowsSeen.end(), w) == windowsSeen.end()) windowsSeen.push_back(w);
        }
    }

    std::vector<QWidget*> windowsSeen;

private:
    std::unique_ptr<solver::TSolverProgramWindows> windows_;
};

TEST_P(ProgramTextsTest, EveryWindowHasATitle) {
    Start();
    for (QWidget* w : windowsSeen)
        EXPECT_FALSE(w->windowTitle().trimmed().isEmpty())
            << w->objectName().toStdString() << " (" << w->metaObject()->className() << ")";
}

TEST_P(ProgramTextsTest, EveryTextIsShownWhole) {
    Start();
    for (QWidget* w : windowsSeen) {
        // As the user sees it: shown (not modally), laid out.
        const bool shown = w->isVisible();
        w->show();
        Settle();
        for (const std::string& failure : testsupport::ClippedTextFailures(*w)) ADD_FAILURE() << failure;
        const std::string shot = "texts-" + Name(GetParam()) + "-" + w->objectName().toStdString();
        solver::testing::SaveScreenshot(w->grab().toImage(), shot);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            for (int page = 1; page < tabs->count(); ++page) {
                const int current = tabs->currentIndex();
                tabs->setCurrentIndex(page);
                solver::testing::SaveScreenshot(w->grab().toImage(), shot + "-" + std::to_string(page));
                tabs->setCurrentIndex(current);
            }
        if (!shown) w->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Solvers, ProgramTextsTest, ::testing::Values(Program::Gas, Program::Classic, Program::Heat),
                         [](const auto& info) { return Name(info.param); });

// The heat program speaks of temperature and heat flux only.
using HeatTextsTest = ProgramTextsTest;

TEST_P(HeatTextsTest, NoGasWordAnywhere) {
    Start();
    // Gas words, and the letters that name gas quantities on their own.
    const QRegularExpression gas(QStringLiteral("газ|давлен|плотност|скорост|^(P|R|V|ρ|Vx|\\|V\\|)$"),
                                 QRegularExpression::CaseInsensitiveOption);
    // The material's density is one of the three thermal constants.
    const std::set<std::string> allowed = {"Плотность"};
    // Windows whose commands the heat program does not offer.
    const std::set<std::string> notOffered = {"AutoSaveForm",       "AutoLoadForm",  "SaveFieldForm",
                                              "CalcParametersForm", "OveragingForm", "ParametersPhaseGraficForm"};
    for (QWidget* w : windowsSeen) {
        if (notOffered.count(w->objectName().toStdString())) continue;
        for (const testsupport::WindowText& t : testsupport::WindowTexts(*w)) {
            const QString text = QString::fromStdString(t.text).trimmed();
            const bool constants = w->objectName() == QLatin1String("TemperatureConstForm");
            if (constants && allowed.count(text.toStdString())) continue;
            EXPECT_FALSE(gas.match(text).hasMatch()) << t.where << ": \"" << t.text << "\"";
        }
    }
    // The cell-count report of the 8 x 6 plate in its insulated shell.
    std::array<int, 9> counts{};
    solver::RegionGetNumberCells(0, counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6],
                                 counts[7], counts[8]);
    const std::vector<std::string> lines = form->NumberCellsLines(counts);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "  расчетные ячейки 48");
    EXPECT_EQ(lines[3], "    теплоизолированные 28");
    for (const std::string& line : lines) EXPECT_FALSE(gas.match(QString::fromStdString(line)).hasMatch()) << line;
}

INSTANTIATE_TEST_SUITE_P(Solvers, HeatTextsTest, ::testing::Values(Program::Heat),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
