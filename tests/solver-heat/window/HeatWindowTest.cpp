// The heat solver's window offscreen: its start screen and caption, loading
// heat regions, the prompts and the thermal constants.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "platform/Numbers.h"
#include "platform/RunCheck.h"
#include "tests/solver/dialogs/ValuePrompt.h"
#include "platform/TextFile.h"
#include "platform/qt/FileDialog.h"
#include "solver-heat/dialogs/VectorForm.h"
#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/render/GraphicModul.h"
#include "solver-heat/render/HeatScaner.h"
#include "solver-heat/window/HeatProgram.h"
#include "solver-heat/window/HeatViews.h"
#include "solver-heat/window/Unit1.h"
#include "solver/dialogs/DisplayDialogs.h"
#include "solver/dialogs/ParOtrisovForm.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/dialogs/SteadyState.h"
#include "solver/dialogs/ViewDialogs.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphSettings.h"
#include "solver/statistics/StatisticForms.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/solver/window/WindowFixture.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/TestSupport.h"

namespace {

using solver::testing::SolverWindowTest;
namespace fs = std::filesystem;

class HeatWindowTest : public SolverWindowTest {
protected:
    void Make() {
        auto owned = std::make_unique<solver_heat::TForm1>();
        heat = owned.get();
        form = std::move(owned);
        heat->Initialise();
        heat->show();
        Settle();
    }
    // A plane (nz 1) or volume body in an insulated shell, warm in its middle.
    std::string WriteHeat(const std::string& name, int n, int nz, Extended t = 0, Extended dt = 0.1) {
        heattest::HeatRegionLayout s = heattest::ShelledBody(n, n, nz);
        s.value = [](int i, int, int) { return Extended(300 + i); };
        s.t = t;
        s.dt = dt;
        std::ofstream(Folder() / name, std::ios::binary) << heattest::HeatRegionText(s);
        return (Folder() / name).string();
    }
    solver_heat::TRegionCell* Region() const {
        return dynamic_cast<solver_heat::TRegionCell*>(solver::RegionCell.get());
    }
    // Answers the next modal value prompt with `text` and "Ok".
    void Answer(solver::TEditValueForm& prompt, const std::string& text) {
        QTimer::singleShot(0, [&prompt, text] {
            prompt.Edit1->setText(QString::fromStdString(text));
            prompt.Button1->click();
        });
    }
    solver_heat::TForm1* heat = nullptr;
};

TEST_F(HeatWindowTest, StartScreenCaptionAndHiddenCommands) {
    Make();
    EXPECT_EQ(heat->windowTitle().toStdString(), "Quorvane Тепловой симулятор: Solver (решатель)");
    EXPECT_EQ(heat->Label(17), nullptr);
    EXPECT_EQ(heat->Label(10), nullptr);
    EXPECT_EQ(heat->Label(28), nullptr);
    EXPECT_EQ(heat->Label(20)->text().toStdString(), "Квадрат с разными температурами по сторонам");
    EXPECT_EQ(heat->Label(25)->text().toStdString(), "Растекание тепла из подогретой области");
    EXPECT_EQ(heat->Label(26)->text().toStdString(), "Интересные примеры моделирования в интернете");
    EXPECT_TRUE(heat->Label(27)->isVisible());
    for (const char* name : {"N32", "N24", "N20", "N31", "N53", "N67", "N78"}) {
        ASSERT_NE(heat->MenuItem(name), nullptr) << name;
        EXPECT_FALSE(heat->MenuItem(name)->isVisible()) << name;
    }
    EXPECT_EQ(heat->MenuItem("N73")->menu(), nullptr);
    EXPECT_EQ(heat->ToolButton(57)->toolTip().toStdString(), "Контрольный график  T, |q|");
    auto* group = heat->findChild<QGroupBox*>("GroupBox2");
    EXPECT_EQ(group->findChild<QLabel*>("Label2")->text().toStdString(), "Температура");
    EXPECT_TRUE(group->findChild<QLabel*>("Label3")->isHidden());
    // Each draw-type label, bold when chosen, shows its whole text inside the box.
    for (const char* name : {"Label1", "Label2", "Label5", "Label6", "Label7"}) {
        const QLabel* label = group->findChild<QLabel*>(name);
        QFont bold = label->font();
        bold.setBold(true);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_LE(label->geometry().right(), group->width() - 2) << name;
    }
    EXPECT_EQ(heat->OpenDialog1->Filter(), "Файлы *.tpd|*.tpd");
}

TEST_F(HeatWindowTest, EveryControlOfTheMainWindowHasAnAccessibleName) {
    Make();
    EXPECT_EQ(testsupport::UnnamedControls(heat), std::vector<std::string>{});
    for (const int nz : {1, 4}) {
        heat->Load(WriteHeat("r" + std::to_string(nz) + ".tpd", 4, nz));
        Settle();
        EXPECT_EQ(testsupport::UnnamedControls(heat), std::vector<std::string>{}) << "nz " << nz;
    }
}

TEST_F(HeatWindowTest, StartScreenTakesItsOwnColoursAndPlaces) {
    Make();
    // Dark blue behind the start screen.
    const QColor background(0, 30, 45);
    EXPECT_EQ(heat->PaintBox1->grab().toImage().pixelColor(400, 470), background);
    const struct {
        int label;
        int x, y;
        QColor colour;
        int pixels;
    } labels[] = {
        {8, 80, 32, QColor(0, 255, 0), 16},     {19, 82, 151, QColor(0, 255, 0), 16},
        {18, 98, 58, QColor(0, 255, 255), 13},  {20, 98, 190, QColor(0, 255, 255), 13},
        {24, 98, 280, QColor(0, 255, 255), 13}, {25, 98, 302, QColor(0, 255, 255), 13},
        {26, 80, 355, QColor(255, 0, 255), 13}, {27, 80, 381, QColor(255, 0, 255), 13},
    };
    for (const auto& l : labels) {
        const QLabel* label = heat->Label(l.label);
        ASSERT_NE(label, nullptr) << l.label;
        EXPECT_EQ(label->pos(), QPoint(l.x, l.y)) << l.label;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour) << l.label;
        EXPECT_EQ(label->font().pixelSize(), l.pixels) << l.label;
        EXPECT_TRUE(label->font().bold()) << l.label;
        EXPECT_EQ(label->font().underline(), l.label != 8 && l.label != 19) << l.label;
        // Each shows its whole text on the panel.
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text())) << l.label;
    }
    solver::testing::SaveScreenshot(heat->grab().toImage(), "corvista-heat-start");
}

TEST_F(HeatWindowTest, TheOpenDialogStartsAtTheExamplesAndEveryRegionCountsFromZero) {
    Make();
    const fs::path examples = Folder() / "Solver examples";
    fs::create_directories(examples);
    EXPECT_EQ(fs::canonical(heat->OpenDialog1->StartFolder()), fs::canonical(examples));
    WriteHeat("Solver examples/Task 2.tpd", 5, 1);
    const std::string plate = WriteHeat("plate.tpd", 4, 1);
    const std::string volume = WriteHeat("volume.tpd", 4, 3);
    for (const auto& open :
         std::vector<std::function<void()>>{[&] { heat->Load(volume); }, [&] { heat->OpenExample(1); }}) {
        heat->Load(plate);
        for (int n = 0; n < 6; ++n) heat->RunStep();
        ASSERT_EQ(heat->NumberStep, 6);
        open();
        EXPECT_EQ(heat->NumberStep, 0);
        EXPECT_EQ(heat->StatusText(8), "0");
    }
}

TEST_F(HeatWindowTest, ARunWhoseTimeOverflowsStopsAndTheSaveKeepsAFileThatOpens) {
    Make();
    // A file may carry any finite t and dt: the first step takes t past the largest number.
    const std::string file = WriteHeat("r.tpd", 4, 1, 1e308, 1e308);
    heat->Load(file);
    Settle();
    const std::string before = platform::ReadFileBytes(file);
    try {
        heat->RunStep();
        FAIL() << "the step went on";
    } catch (const platform::RunNotFinite& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Расчет остановлен на шаге 1: величина «время t» перестала быть конечным числом");
    }
    // The save refuses, names the file and keeps the old one, which opens again.
    try {
        solver::RegionSave(0, file);
        FAIL() << "a file with t = inf was written";
    } catch (const platform::IOError& e) {
        EXPECT_NE(std::string(e.what()).find("«r.tpd» не записан"), std::string::npos) << e.what();
    }
    EXPECT_EQ(platform::ReadFileBytes(file), before);
    heat->Load(file);
    EXPECT_EQ(Region()->GetTime(), 1e308);
    // The run loop ends on the same check, its button released.
    EXPECT_THROW(heat->Run(), platform::RunNotFinite);
    EXPECT_FALSE(heat->Action());
}

// A time step ten thousand times past the explicit scheme's stability
// makes the temperatures grow without bound: the step at whose picture they
// or their flux (λ times their gradient, so a little earlier) overflow stops
// the run, naming the quantity.
TEST_F(HeatWindowTest, AnUnstableTimeStepStopsWhenTheTemperaturesOverflow) {
    Make();
    heat->Load(WriteHeat("unstable.tpd", 4, 1, 0, 1e4));
    Settle();
    int steps = 0;
    try {
        for (; steps < 1000; ++steps) heat->RunStep();
        FAIL() << "the temperatures stayed finite";
    } catch (const platform::RunNotFinite& e) {
        const std::string head = "Расчет остановлен на шаге " + std::to_string(heat->NumberStep) + ": величина «";
        const std::string tail = "» перестала быть конечным числом";
        EXPECT_TRUE(e.what() == head + "температура" + tail || e.what() == head + "тепловой поток" + tail) << e.what();
    }
    ASSERT_GT(steps, 2) << "finite at the start";
    // The step before still drew finite temperatures.
    heat->Load(WriteHeat("unstable.tpd", 4, 1, 0, 1e4));
    for (int n = 0; n < steps; ++n) heat->RunStep();
    EXPECT_EQ(heat->GraphSection()->NotFiniteQuantity(), nullptr);
    // The run loop ends on the same check at its redraw, its button released.
    heat->SetDrawPeriodParameters(true, 1);
    EXPECT_THROW(heat->Run(), platform::RunNotFinite);
    EXPECT_FALSE(heat->Action());
    EXPECT_EQ(heat->NumberStep, steps + 1);
}

TEST_F(HeatWindowTest, LoadsPlaneAndVolumeRegionsWithTheHeatRenderer) {
    Make();
    struct Case {
        int nz;
        bool threeD;
    };
    for (const Case c : {Case{1, false}, Case{3, true}}) {
        const std::string file = WriteHeat("r" + std::to_string(c.nz) + ".tpd", 4, c.nz);
        heat->Load(file);
        Settle();
        ASSERT_NE(Region(), nullptr);
        EXPECT_NE(dynamic_cast<solver_heat::TGraphSection*>(heat->GraphSection()), nullptr);
        EXPECT_EQ(heat->windowTitle().toStdString(), "Quorvane Тепловой симулятор: Solver (решатель) - " + file);
        EXPECT_EQ(heat->ToolButton(44)->isVisible(), c.threeD) << c.nz;
        for (int n : {58, 59}) EXPECT_FALSE(heat->ToolButton(n)->isVisible()) << n;
        EXPECT_TRUE(heat->Label(20)->isHidden());
    }
    // A damaged file keeps the open region, its caption and its picture.
    const std::string kept = heat->windowTitle().toStdString();
    solver::TRegionCell* before = solver::RegionCell.get();
    std::ofstream(Folder() / "bad.tpd", std::ios::binary) << "Version\r\n3\r\n4\r\nx\r\n";
    // The load raises the input error for the program's error box.
    EXPECT_ANY_THROW(heat->Load((Folder() / "bad.tpd").string()));
    Settle();
    EXPECT_EQ(solver::RegionCell.get(), before);
    EXPECT_EQ(heat->windowTitle().toStdString(), kept);
    // It steps: the model time moves by the time step.
    const Extended dt = Region()->Getdt();
    for (int n = 0; n < 5; ++n) heat->RunStep();
    EXPECT_NEAR(Region()->GetTime(), 5 * dt, 1e-12);
}

TEST_F(HeatWindowTest, ThermalConstantsAreCheckedAndTaken) {
    Make();
    heat->Load(WriteHeat("r.tpd", 4, 1));
    Settle();
    solver_heat::TTemperatureConstForm& dialog = *heat->TemperatureConstForm();
    dialog.SetHost(heat);
    Extended l, c, r;
    Region()->GetTermalCoeffitions(l, c, r);
    dialog.SetConstants(l, c, r);
    struct Case {
        const char *density, *lambda, *capacity;
        bool taken;
        const char* message = nullptr;  // the refusal, naming its field
    };
    for (const Case k :
         {Case{"8000", "abc", "500", false}, Case{"0", "50", "500", false, "Неправильно заданы данные (поле «Плотность»): нужно значение больше 0 кг/м3"},
          Case{"8000", "-1", "500", false,
               "Неправильно заданы данные (поле «Коэффициент теплопроводности»): нужно значение больше 0 Вт/(м K)"},
          Case{"8000", "50", "0", false,
               "Неправильно заданы данные (поле «Теплоемкость»): нужно значение больше 0 Дж/(кг K)"},
          // Each above zero, but c ρ underflows to 0 or λ/(c ρ) overflows.
          Case{"1e-308", "50", "1e-308", false}, Case{"1e-200", "1e200", "1e-200", false},
          // Denser than any matter.
          Case{"1e300", "50", "500", false},
          Case{"7800", "40", "460", true}}) {
        messages.Clear();
        dialog.Edit1->setText(k.density);
        dialog.Edit2->setText(k.lambda);
        dialog.Edit3->setText(k.capacity);
        EXPECT_EQ(dialog.ApplyConstants(), k.taken) << k.lambda;
        Region()->GetTermalCoeffitions(l, c, r);
        if (k.taken) {
            EXPECT_EQ(l, 40);
            EXPECT_EQ(c, 460);
            EXPECT_EQ(r, 7800);
            EXPECT_EQ(messages.Count(), 0u);
        } else {
            EXPECT_EQ(l, 50) << k.lambda;
            EXPECT_EQ(messages.Count(), 1u);
            if (k.message) {
                EXPECT_EQ(messages.Last(), k.message);
            }
        }
    }
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Тепловые коэффициенты");
    // The five commands kept empty change nothing and show nothing.
    messages.Clear();
    const Extended dt = Region()->Getdt();
    for (const char* name : {"N53", "N54", "N56", "N57", "N67"}) heat->MenuItem(name)->trigger();
    Settle();
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_EQ(Region()->Getdt(), dt);
    Region()->GetTermalCoeffitions(l, c, r);
    EXPECT_EQ(l, 40);
}

TEST_F(HeatWindowTest, TimeStepPromptRefusesStepsBeyondTheStabilityLimitAndStaysOpen) {
    Make();
    heat->Load(WriteHeat("r.tpd", 4, 1, 100));
    Settle();
    solver::TEditValueForm prompt;
    solver::TSolverForms forms;
    forms.EditValueForm = &prompt;
    heat->SetForms(forms);
    const Extended limit = heat->LargestStableStep();
    // a = 50 / (500 8000), h = 0.01 in a plane: dt = h^2 / (4 a).
    EXPECT_NEAR(limit, 0.01 * 0.01 / (4 * 50.0 / (500 * 8000)), 1e-9);
    const std::string field = "Не правильно задано значение (поле «Шаг по времени»)";
    struct Case {
        std::string text;
        Extended dt;
        std::string message;  // empty: taken without a word
    };
    const Extended dt0 = Region()->Getdt();
    // dt = 1e308 makes t infinite on the first step, 1e-30 leaves t = 100 standing.
    for (const Case& k : {Case{"abc", dt0, field}, Case{"0", dt0, field + ": нужен шаг по времени больше 0 с"},
                          Case{"1e308", dt0, field + ": " + platform::kTimeStepRefused},
                          Case{"1e-30", dt0, field + ": " + platform::kTimeStepRefused},
                          Case{"0.001", 0.001, ""},
                          Case{"3", 0.001, field + ": Шаг по времени больше предела устойчивости схемы"},
                          Case{"1.9", 1.9, ""}}) {
        SCOPED_TRACE(k.text);
        messages.Clear();
        bool stayed = false;
        testsupport::AnswerValuePrompt(prompt, k.text, stayed);
        heat->AskTimeStep();
        EXPECT_EQ(stayed, !k.message.empty());
        EXPECT_NEAR(Region()->Getdt(), k.dt, 1e-15);
        EXPECT_EQ(messages.Count(), k.message.empty() ? 0u : 1u);
        if (k.text == "3") {
            // The bound in the message, as the scheme gives it for the region's step.
            EXPECT_EQ(messages.Last(), k.message + ": расчет разойдется. Наибольший устойчивый шаг " +
                                           platform::FloatToStr(heat->LargestStableStep()) + " с");
            EXPECT_NEAR(heat->LargestStableStep(), limit, 1e-9);
        } else if (!k.message.empty()) {
            EXPECT_EQ(messages.Last(), k.message);
        }
    }
    // The scale prompt names the coefficient.
    Answer(prompt, "3");
    heat->AskScaleCoefficient();
    EXPECT_EQ(prompt.Label1->text().toStdString(), "Коэффициент масштаба");
    EXPECT_EQ(heat->GraphModul().Coeffitiont(), 3);
}

}  // namespace

namespace {

TEST_F(HeatWindowTest, FirstStartWritesTheHeatHelpListAndExamplesLoadFromTheStartFolder) {
    // The examples lie in "Solver examples" inside the start folder.
    std::filesystem::create_directories(Folder() / "Solver examples");
    WriteHeat("Solver examples/Task 3.tpd", 5, 1);
    Make();
    Settle(50);
    const std::filesystem::path list = Folder() / "SolverParameters" / "fh";
    ASSERT_TRUE(std::filesystem::exists(list));
    const std::string text = platform::ReadFileBytes(list);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
    EXPECT_EQ(text.rfind("../Help/heat-sides.html\r\n", 0), 0u);
    EXPECT_NE(text.find("../Help/heat-tasks.html"), std::string::npos);
    for (const std::string& name : {std::string("heat-sides.html"), std::string("heat-tasks.html")})
        EXPECT_TRUE(std::filesystem::exists(testsupport::SourceDir() / "help" / name)) << name;
    heat->Label(22)->OnClick();
    Settle();
    ASSERT_NE(Region(), nullptr);
    EXPECT_EQ(solver::RegionGetNx(0), 7);
    EXPECT_NE(heat->windowTitle().toStdString().find("Task 3.tpd"), std::string::npos);
}

TEST_F(HeatWindowTest, FirstStartWritesHeatFluxRangesForTheArrowsAndKeepsAnOwnFile) {
    // An overlay file of the user's stays as it is.
    solver::TDrawSettings own = solver::DefaultDrawSettings(solver::TSettingsFile::AddVectorParameters);
    own.AddVector.Variable[solver::Velosity] = {1, 2};
    std::filesystem::create_directories(Folder() / "SolverParameters");
    solver::WriteSettingsFile(Folder() / "SolverParameters", solver::TSettingsFile::AddVectorParameters, own);
    Make();
    Settle(50);
    solver::TDrawSettings s;
    solver::ReadSettingsFile(Folder() / "SolverParameters", solver::TSettingsFile::VectorParameters, s);
    EXPECT_EQ(s.Vector.VariableColor, 1);
    EXPECT_EQ(s.Vector.Variable[solver::Velosity].Max, 100000);
    EXPECT_EQ(s.Vector.Variable[solver::Axis_X].Min, -100000);
    EXPECT_EQ(s.Vector.Variable[solver::Abs_Z].Max, 100000);
    // The temperature pair is the gas one; no list entry reaches pressure.
    EXPECT_EQ(s.Vector.Variable[solver::Temperature].Max, 373);
    solver::ReadSettingsFile(Folder() / "SolverParameters", solver::TSettingsFile::AddVectorParameters, s);
    EXPECT_EQ(s.AddVector.Variable[solver::Velosity].Max, 2);
}

TEST_F(HeatWindowTest, StatisticsWindowsOfferTemperatureAndHeatFlux) {
    Make();
    solver_heat::THeatProgram program;
    solver::TRPeriodForm setup(*heat, heat);
    solver::TStatisticManagerForm manager(*heat, heat, heat);
    solver::TVisStatParForm marks(*heat, heat);
    solver::TSolverForms forms;
    forms.RPeriodForm = &setup;
    forms.StatisticManagerForm = &manager;
    forms.VisStatParForm = &marks;
    program.AdjustForms(*heat, forms);
    // Set-up: temperature and heat flux; no pressure or density.
    EXPECT_EQ(setup.size(), QSize(259, 229));
    EXPECT_EQ(setup.CheckBox3->text().toStdString(), "Температура");
    EXPECT_EQ(setup.CheckBox4->text().toStdString(), "Модуль теплового потока");
    EXPECT_TRUE(setup.CheckBox5->isHidden());
    EXPECT_TRUE(setup.CheckBox6->isHidden());
    EXPECT_EQ(setup.Button3->pos(), QPoint(186, 36));
    EXPECT_EQ(setup.Button4->pos(), QPoint(186, 61));
    // A ticked quantity shows its "..." button, a hidden one ticked by a
    // settings file does not.
    setup.CheckBox4->setChecked(true);
    setup.CheckBoxClick(setup.CheckBox4);
    EXPECT_FALSE(setup.Button4->isHidden());
    setup.CheckBox5->setChecked(true);
    setup.CheckBoxClick(setup.CheckBox5);
    EXPECT_TRUE(setup.Button5->isHidden());
    // Manager: the second button opens the heat-flux statistics.
    EXPECT_EQ(manager.Buttons[1]->text().toStdString(), "Модуль теплового потока");
    EXPECT_LE(QFontMetrics(manager.Buttons[1]->font()).horizontalAdvance(manager.Buttons[1]->text()),
              manager.Buttons[1]->width());
    manager.SetStatisticGasV(true, false, 0, 0);
    manager.DetermPaintParameters();
    manager.Buttons[1]->click();
    ASSERT_NE(manager.ShowForm(2), nullptr);
    EXPECT_EQ(manager.ShowForm(2)->windowTitle().toStdString(), "Статистика модуля теплового потока");
    manager.ShowForm(2)->close();
    // Probe marks: "T" and "|q|" in a small window, everything inside it.
    EXPECT_EQ(marks.size(), QSize(92, 187));
    EXPECT_EQ(marks.font().pixelSize(), 10);
    EXPECT_EQ(marks.Buttons[0]->text().toStdString(), "T");
    EXPECT_EQ(marks.Buttons[1]->text().toStdString(), "|q|");
    for (int q : {2, 3, 4}) EXPECT_TRUE(marks.Buttons[static_cast<std::size_t>(q)]->isHidden()) << q;
    for (QWidget* w :
         std::initializer_list<QWidget*>{marks.Buttons[0], marks.Buttons[1], marks.CheckBox1, marks.CheckBox2}) {
        EXPECT_TRUE(marks.rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_FALSE(w->isHidden());
    }
    EXPECT_EQ(marks.Buttons[0]->size(), QSize(78, 20));
    EXPECT_FALSE(marks.Buttons[0]->geometry().intersects(marks.Buttons[1]->geometry()));
    EXPECT_TRUE(marks.CheckBox1->isChecked());
    EXPECT_TRUE(marks.CheckBox2->isChecked());
}

TEST_F(HeatWindowTest, ProgramMakesItsOwnDialogsAndAboutTexts) {
    Make();
    solver_heat::THeatProgram program;
    solver::TSmallDialogs small;
    solver::TParOtrisovForm drawing(*heat, *heat);
    solver::TScalarForm scalar(*heat);
    solver::TSolverForms forms;
    small.HandTo(forms);
    solver::TScanerForm scaner(*heat, program.ScanerLines());
    forms.ParOtrisovForm = &drawing;
    forms.ScalarForm = &scalar;
    forms.ScanerForm = &scaner;
    solver::TUstParForm criteria(*heat);
    solver::TShowUstanovlForm charts;
    const std::unique_ptr<solver::TManagerUstanovlForm> managerForm = program.NewManagerUstanovlForm(*heat, charts);
    solver::TManagerUstanovlForm& manager = *managerForm;
    forms.UstParForm = &criteria;
    forms.ShowUstanovlForm = &charts;
    forms.ManagerUstanovlForm = &manager;
    program.AdjustForms(*heat, forms);
    // The steady state of the heat flux in place of the velocity's.
    EXPECT_EQ(criteria.CheckBox1->text().toStdString(), "Установление по полю теплового потока");
    EXPECT_TRUE(criteria.CheckBox3->isHidden());
    EXPECT_TRUE(criteria.CheckBox4->isHidden());
    EXPECT_EQ(manager.Button1->text().toStdString(), "Модуль теплового потока");
    EXPECT_TRUE(manager.Button3->isHidden());
    EXPECT_LE(QFontMetrics(manager.Button1->font()).horizontalAdvance(manager.Button1->text()),
              manager.Button1->width());
    EXPECT_LE(manager.GroupBox1->geometry().right(), manager.width());
    heat->SetForms(forms);
    manager.Button1->setEnabled(true);
    manager.Button1->click();
    EXPECT_EQ(manager.TypeParameter, 2);
    EXPECT_EQ(charts.windowTitle().toStdString(), "Установление поля теплового потока");
    charts.close();
    // The six scanner lines in a 10-pixel type, the longest one whole.
    EXPECT_EQ(scaner.Lines().size(), 6u);
    EXPECT_EQ(scaner.Memo1->font().pixelSize(), 10);
    EXPECT_LE(QFontMetrics(scaner.Memo1->font()).horizontalAdvance(QStringLiteral("Alfa=1.23456789  Вт/(K м^2)")),
              scaner.Memo1->width());
    // The shared dialogs with heat texts; what heat cannot show is hidden.
    EXPECT_TRUE(drawing.findChild<QWidget*>("RadioGroup2")->isHidden());
    EXPECT_TRUE(drawing.findChild<QWidget*>("RadioGroup5")->isHidden());
    EXPECT_EQ(drawing.findChild<QGroupBox*>("RadioGroup6")->title().toStdString(), "Цвет адиабатических границ");
    EXPECT_EQ(drawing.findChild<QGroupBox*>("RadioGroup6")->pos(), QPoint(3, 3));
    EXPECT_EQ(drawing.findChild<QGroupBox*>("RadioGroup1")->width(), 336);
    const QGroupBox* walls = drawing.findChild<QGroupBox*>("RadioGroup6");
    EXPECT_LE(walls->geometry().right(), drawing.findChild<QGroupBox*>("GroupBox4")->x());
    EXPECT_LE(QFontMetrics(walls->font()).horizontalAdvance(walls->title()), walls->width());
    drawing.findChild<QTabWidget*>()->setCurrentIndex(1);
    solver::testing::SaveScreenshot(drawing.grab().toImage(), "heat-drawing-parameters");
    EXPECT_EQ(scalar.findChild<QCheckBox*>("CheckBox2")->text().toStdString(), "Модуль теплового потока");
    EXPECT_EQ(scalar.findChild<QGroupBox*>("GroupBox4")->title().toStdString(), "Векторы теплового потока");
    EXPECT_EQ(scalar.findChild<QLabel*>("Label6")->text().toStdString(), "Проекции векторов поля теплового потока");
    for (const char* name : {"CheckBox3", "CheckBox4", "Edit6", "Edit7"})
        EXPECT_TRUE(scalar.findChild<QWidget*>(name)->isHidden()) << name;
    // A settings file that ticks the pressure overlay shows no button for it.
    scalar.findChild<QCheckBox*>("CheckBox3")->setChecked(true);
    EXPECT_TRUE(scalar.findChild<QWidget*>("BitBtn6")->isHidden());
    EXPECT_FALSE(scalar.findChild<QCheckBox*>("CheckBox2")->isHidden());
    EXPECT_EQ(small.AboutProgramForm.Label3->text().toStdString(), "Тепловой симулятор");
    EXPECT_TRUE(small.AboutProgramForm.Label2->isHidden());
    EXPECT_EQ(small.AboutProgramForm.Label3->pos(), QPoint(172, 80));
    // The one line fits the box.
    QLabel* line = small.AboutProgramForm.Label3;
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width());
    EXPECT_LE(line->geometry().right(), small.AboutProgramForm.width());
    // The thermal constants have a heat dialog of the window's own.
    ASSERT_NE(heat->TemperatureConstForm(), nullptr);
    EXPECT_EQ(heat->TemperatureConstForm()->parent(), heat);
    const std::unique_ptr<solver::TVectorForm> vectors = program.NewVectorForm(*heat);
    ASSERT_NE(dynamic_cast<solver_heat::TVectorForm*>(vectors.get()), nullptr);
    EXPECT_EQ(vectors->ComboBox1->count(), 11);
    // The gas program keeps its own.
    solver::TSolverProgramVariant gas;
    EXPECT_EQ(gas.NewVectorForm(*heat)->ComboBox1->count(), 13);
    const auto gasManager = gas.NewManagerUstanovlForm(*heat, charts);
    gasManager->Button1->setEnabled(true);
    gasManager->Button1->click();
    EXPECT_EQ(charts.windowTitle().toStdString(), "Установление поля скорости");
    charts.close();
}

// The gas window's auto-save and limits carried by the heat window: its
// files take ".tpd", sections are named in real microseconds, a period of 0
// saves nothing, and the limits stop the run where the gas window does.
TEST_F(HeatWindowTest, AutoSaveNamesAndLimitsOfTheRun) {
    platform::SetDecimalSeparator('.');
    Make();
    std::filesystem::create_directories(Folder() / "calc");
    heat->Load(WriteHeat("calc/h.tpd", 4, 3));
    Settle();
    heat->AutoSaving = true;
    heat->AutoSavingPeriod = 2;
    heat->AutoSavingFiles = true;
    heat->AutoSavingFilesPeriod = 3;
    heat->ASF_FileName = "run";
    heat->AutoSavingFields = true;
    heat->AutoSavingFieldsPeriod = 0;  // off
    heat->ASF_FieldFileName = "поле";
    heat->ASF_TemperatureFields = true;
    heat->AutoSavingSections = true;
    heat->AutoSavingSectionsPeriod = 3;
    heat->ASF_SectionFileName = "сечение";
    heat->ASF_TemperatureSections = true;
    heat->ASF_NumberSectionX = 1;
    heat->ASF_SectionX = {0, 2};
    heat->ASF_NumberSectionZ = 0;
    heat->SetCalculationParameters(true, 3, -1);
    heat->StartCalculation();
    EXPECT_EQ(heat->NumberStep, 3);
    const Extended dt = Region()->Getdt();
    EXPECT_NEAR(solver::RegionGetTime(0), 3 * dt, 1e-12);
    const std::string t = platform::FloatToStr(solver::RegionGetTime(0));
    const std::string us = platform::FloatToStr(solver::RegionGetTime(0) * 1000000);
    const std::filesystem::path calc = Folder() / "calc";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(calc))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"autosave.tpd", "h.tpd", "run " + t + ".tpd",
                                               "сечение X=2 " + us + " мкс.scn"}));
    // The saved region loads as a heat region at the time it was saved.
    heat->Load((calc / ("run " + t + ".tpd")).string());
    EXPECT_NEAR(Region()->GetTime(), 3 * dt, 1e-12);

    // A time limit stops at the first step whose time is above it.
    heat->AutoSaving = heat->AutoSavingFiles = heat->AutoSavingSections = false;
    heat->NumberStep = 0;
    heat->SetCalculationParameters(true, 0, Region()->GetTime() + 2.5 * dt);
    heat->StartCalculation();
    EXPECT_EQ(heat->NumberStep, 3);
    EXPECT_NEAR(Region()->GetTime(), 6 * dt, 1e-12);
}

// The 3-D views of a heat region show heat flux: a body warmer along x
// (T = 300 + i K, 1 K per centimetre, lambda 50) carries q = -5000 W/m2 from
// hot to cold in every conduction cell and none across; the arrows are
// fitted to two cells.
TEST_F(HeatWindowTest, ThreeDViewsShowTheHeatFluxFromHotToCold) {
    Make();
    heat->Load(WriteHeat("v.tpd", 4, 3));
    Settle();
    heat->CreateRegionViews();
    ASSERT_NE(dynamic_cast<solver_heat::TViewerFormDvig*>(heat->ViewerFormDvig), nullptr);
    heat->ToolButton(44)->click();
    solver::TViewerFormDvig& v = *heat->ViewerFormDvig;
    // Conduction cells only: 4 x 4 x 3 of them, the shell carries no flux.
    ASSERT_EQ(v.NumberAddLines[3], 4 * 4 * 3);
    EXPECT_NEAR(v.VectorScale, 20 / (200 * 5000.0), 1e-15);
    for (int n = 1; n <= v.NumberAddLines[3]; ++n) {
        const auto& tail = v.AdditionalPoints[3][2 * n - 1];
        const auto& head = v.AdditionalPoints[3][2 * n];
        EXPECT_EQ(head.x - tail.x, -20) << n;
        EXPECT_EQ(head.y - tail.y, 0) << n;
        EXPECT_EQ(head.z - tail.z, 0) << n;
    }
    // The plane view across z: the same arrows in its plane.
    heat->ToolButton(37)->click();
    solver::TPlaneVectorsFormDvig& p = *heat->PlaneVectorsFormDvig;
    ASSERT_GT(p.NumberAddLines[3], 0);
    const auto& tail = p.AdditionalPoints[3][1];
    const auto& head = p.AdditionalPoints[3][2];
    EXPECT_EQ(std::abs(head.x - tail.x) + std::abs(head.y - tail.y), 20);
    EXPECT_EQ(head.z - tail.z, 0);
    // A scale the user set stays when the flux changes.
    v.VectorScale = 1e-4;
    heat->RefreshRegionViews();
    EXPECT_EQ(v.VectorScale, 1e-4);
    v.close();
    p.close();
}

// The volume example in the 3-D view: heat flows away from the hot core in
// every cell that shows an arrow.
TEST_F(HeatWindowTest, VolumeExampleArrowsLeaveTheHotCore) {
    Make();
    const solver_heat::THeatExample& example = solver_heat::HeatExamples()[4];
    std::ofstream(Folder() / "volume.tpd", std::ios::binary) << solver_heat::HeatRegionFileText(example.Region);
    heat->Load((Folder() / "volume.tpd").string());
    Settle();
    for (int n = 0; n < 200; ++n) heat->RunStep();
    heat->ToolButton(44)->click();
    solver::TViewerFormDvig& v = *heat->ViewerFormDvig;
    ASSERT_GT(v.NumberAddLines[3], 100);
    // The core is cells 9..12 on every axis: its centre at 100 figure units.
    const int cx = 100 - v.CenterCoordinate_X, cy = 100 - v.CenterCoordinate_Y, cz = 100 - v.CenterCoordinate_Z;
    int outward = 0;
    for (int n = 1; n <= v.NumberAddLines[3]; ++n) {
        const auto& t = v.AdditionalPoints[3][2 * n - 1];
        const auto& h = v.AdditionalPoints[3][2 * n];
        const long dot = long(h.x - t.x) * (t.x - cx) + long(h.y - t.y) * (t.y - cy) + long(h.z - t.z) * (t.z - cz);
        EXPECT_GE(dot, 0) << n;
        outward += dot > 0;
    }
    EXPECT_GT(outward, v.NumberAddLines[3] / 2);
    v.resize(700, 560);
    v.FormPaint();
    v.Ugolz = 0.6;
    v.Ugoly = 0.5;
    v.RenderAnew();
    solver::testing::SaveScreenshot(v.grab().toImage(), "heat-volume-view");
    v.close();
}

// The scanner in the window: six lines of the pressed cell in the picture's
// unit, the heat-exchange coefficient read from the region.
TEST_F(HeatWindowTest, ScannerShowsTheHeatLinesOfThePressedCell) {
    Make();
    heattest::HeatRegionLayout s = heattest::ShelledBody(3, 3, 1);
    const auto shell = s.type;
    s.type = [shell](int i, int j, int k) { return i == 1 && j == 3 ? 6 : shell(i, j, k); };
    s.value = [](int i, int, int) { return Extended(300 + i); };
    s.alfa = [](int, int, int) { return Extended(25); };
    std::ofstream(Folder() / "s.tpd", std::ios::binary) << heattest::HeatRegionText(s);
    heat->Load((Folder() / "s.tpd").string());
    Settle();
    solver::TScanerForm scaner(*heat, solver_heat::kHeatScanerLines);
    solver::TSolverForms forms;
    forms.ScanerForm = &scaner;
    heat->SetForms(forms);
    heat->ScanCell(3, 3);  // a conduction cell of the plane section
    EXPECT_EQ(scaner.Lines(), (std::vector<std::string>{"x=3", "y=3", "z=1", "T=303  K", "", "TypeCell: Solid body"}));
    heat->ScanCell(1, 3);
    EXPECT_EQ(scaner.Lines()[4], "Alfa=25  Вт/(K м^2)");
    EXPECT_EQ(scaner.Lines()[5], "TypeCell: Temp Alfa");
    scaner.close();
}

}  // namespace
