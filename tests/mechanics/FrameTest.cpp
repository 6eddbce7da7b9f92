// The small-simulator frame with a stand-in model: start, pause, apply,
// unapplied edits, stop, plot windows opened mid-run, closed and reopened,
// fields that do not convert or are refused; then the three programs
// started, displaced and run with every plot window open.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <memory>

#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "mechanics/simple/SimpleForm.h"
#include "mechanics/spring-suspension/SuspensionForm.h"
#include "mechanics/spring/SpringForm.h"
#include "mechanics/two-springs/TwoSpringsForm.h"
#include "mechanics/window/SmallSimulator.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/TestSupport.h"

using namespace mechanics;

namespace {

// x'' = −(k/m)·x with ten sub-steps of 4 ms a tick.
class TStandInModel : public TTimerModel {
public:
    TStandInModel() { dt = 0.004; }
    Extended k = 1, x = 0, v = 0, m = 1;
    bool Friction = false;
    int Steps = 0;
    int SubStepsPerTick() const override { return 10; }
    void SubStep() override {
        v += -(k / m) * x * dt;
        x += v * dt;
        Time += dt;
        ++Steps;
    }
};

struct TStandInHolder {
    TStandInModel Stand;
};

class TStandInForm : private TStandInHolder, public TSmallSimulatorForm {
public:
    TStandInForm() : TStandInHolder(), TSmallSimulatorForm(Stand) {
        ExecDialog = [](QDialog*) { return 0; };
    }
    TStandInModel& M() { return Stand; }
    int Pictures = 0;

protected:
    std::vector<TGroupBox> Groups() override { return {{"GroupBox1", "Параметры"}}; }
    std::vector<TParameterField> Fields() override {
        return {Field("GroupBox1", "Упругость, Н/м", "Edit1", "BitBtn1", "1", TFieldRule::NonNegative,
                      [this](Extended v) { Stand.k = v; }),
                Field(
                    "GroupBox1", "Смещение, м", "Edit2", "BitBtn2", "0", TFieldRule::Any,
                    [this](Extended v) { Stand.x = v; }, true),
                Field("GroupBox1", "Масса, кг", "Edit3", "BitBtn3", "1", TFieldRule::Positive,
                      [this](Extended v) { Stand.m = v; })};
    }
    std::vector<TCheckField> Checks() override {
        return {{"CheckBox1", "Трение воздуха", [this](bool on) { Stand.Friction = on; }, {}, {}}};
    }
    std::vector<std::string> SetParametersOrder() override { return {"Edit1", "Edit2", "Edit3", "CheckBox1"}; }
    std::vector<TPlotWindow> PlotWindows() override {
        const auto ranges = [this] { return TStartRanges{Stand.Time, Stand.Time + 3, -1, 1}; };
        std::vector<TPlotWindow> w;
        w.push_back(PlotSpec("ToolButton5", "x", TPlotKind::Point, "PointGraficForm", true, ranges, 0x0000FF, "x"));
        w.back().Feed = TFeed::BeforeSubSteps;
        w.back().Value = [this] { return Stand.x; };
        w.push_back(PlotSpec("ToolButton7", "v", TPlotKind::Point, "VelForm", false, ranges, 0x008000, "v"));
        w.back().Feed = TFeed::EveryFifthSubStep;
        w.back().Value = [this] { return std::fabs(Stand.v); };
        w.push_back(PlotSpec("ToolButton10", "E", TPlotKind::Energy, "PointGraficForm2", true, ranges, 0, "E"));
        w.back().Energies = [this] { return std::array<Extended, 3>{Stand.v * Stand.v / 2, Stand.x * Stand.x / 2, 0}; };
        w.push_back(
            PlotSpec("ToolButton11", "phase", TPlotKind::Phase, "PhaseGraficForm", true, ranges, 0xFF0000, "p"));
        w.back().Point = [this] { return std::pair{Stand.x, Stand.v}; };
        return w;
    }
    std::vector<std::string> PlotButtonOrder() override {
        return {"ToolButton5", "ToolButton7", "-", "ToolButton10", "ToolButton11"};
    }
    QString TitleAtRest() override { return "Quorvane Проба"; }
    QString RunningTitle() override { return "Quorvane Проба - расчетное время "; }
    std::vector<std::string> AboutLines() override { return {"Проба"}; }
    std::string AboutVersion() override { return "Версия 1"; }
    void DrawModel(platform::TCanvas& cv, int width, int height) override {
        cv.Rectangle(0, 0, width, height);
        ++Pictures;
    }
    void ArrangeControls() override {}
};

class FrameTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form = std::make_unique<TStandInForm>();
        form->Initialise();
        form->resize(500, 400);
    }
    void Type(const char* edit, const char* text) { form->Edits.at(edit)->setText(QString::fromUtf8(text)); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) form->Timer1Timer();
    }
    TPointGraficForm* PointWindow(const char* button) {
        return static_cast<TPointGraficForm*>(form->PlotWindow(button));
    }
    testsupport::MessageCapture messages;
    std::unique_ptr<TStandInForm> form;
};

TEST_F(FrameTest, ApplyWhilePausedChangesTheRunAndUnappliedEditsWaitForStop) {
    Type("Edit2", "0.5");
    form->ToolButton1Click();
    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_EQ(form->M().x, 0.5);
    Ticks(3);
    form->ToolButton2Click();
    EXPECT_FALSE(form->Timer1.isActive());
    const Extended t = form->M().Time;
    EXPECT_NEAR(t, 0.12, 1e-12);
    // Applied: taken at once, the run goes on from its time.
    Type("Edit1", "4");
    form->Apply("Edit1");
    EXPECT_EQ(form->M().k, 4);
    // Not applied: a start after the pause does not read the panel.
    Type("Edit3", "2");
    form->ToolButton1Click();
    EXPECT_EQ(form->M().m, 1);
    EXPECT_EQ(form->M().Time, t);
    EXPECT_EQ(form->CalculationPhase, 1);
    // Stop reads the whole panel again.
    form->ToolButton3Click();
    EXPECT_EQ(form->M().m, 2);
    EXPECT_EQ(form->M().x, 0.5);
    EXPECT_EQ(form->M().Time, 0);
    EXPECT_EQ(form->CalculationPhase, 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvane Маятник - расчетное время 0 с"));
}

TEST_F(FrameTest, TickFeedsOpenWindowsAndShowsTheTime) {
    form->ToolButton1Click();
    for (const char* b : {"ToolButton5", "ToolButton7", "ToolButton10", "ToolButton11"}) form->OpenPlot(b);
    Ticks(2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvane Проба - расчетное время 0.08 с"));
    EXPECT_EQ(PointWindow("ToolButton5")->NumberPoints(), 2);  // one before the sub-steps of each tick
    EXPECT_EQ(PointWindow("ToolButton7")->NumberPoints(), 4);  // every fifth of ten sub-steps
    auto* e = static_cast<TPointGraficForm2*>(form->PlotWindow("ToolButton10"));
    EXPECT_EQ(e->NumberGrafics, 3);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(e->NumberPoints(c), 2);
    EXPECT_EQ(static_cast<TPhaseGraficForm*>(form->PlotWindow("ToolButton11"))->NumberPoints(), 2);
    // The first point of the displacement window is the state before the tick.
    EXPECT_EQ(PointWindow("ToolButton5")->ValuesX[0], 0);
    // Windows are drawn once per tick, not once per point.
    EXPECT_FALSE(PointWindow("ToolButton7")->RedrawPending());
}

TEST_F(FrameTest, StopEmptiesOpenedWindowsAndCreatesNoOthers) {
    form->ToolButton1Click();
    form->OpenPlot("ToolButton5");
    Ticks(2);
    EXPECT_EQ(form->PlotWindow("ToolButton7"), nullptr);
    form->ToolButton3Click();
    EXPECT_EQ(PointWindow("ToolButton5")->NumberPoints(), 0);
    EXPECT_EQ(form->PlotWindow("ToolButton7"), nullptr);
    // The energy window was created at start-up but never opened: untouched.
    EXPECT_FALSE(form->Plot("ToolButton10")->Opened);
}

TEST_F(FrameTest, WindowOpenedMidRunStartsAtTheCurrentTimeAndHiddenWindowsGetNothing) {
    form->ToolButton1Click();
    Ticks(5);
    form->OpenPlot("ToolButton7");
    auto* v = PointWindow("ToolButton7");
    EXPECT_NEAR(v->MinValueX, 0.2, 1e-12);
    Ticks(1);
    EXPECT_EQ(v->NumberPoints(), 2);
    v->close();
    Ticks(3);
    EXPECT_EQ(v->NumberPoints(), 2);
    // Opened again: the same window, its curve and settings kept.
    form->OpenPlot("ToolButton7");
    EXPECT_EQ(PointWindow("ToolButton7"), v);
    Ticks(1);
    EXPECT_EQ(v->NumberPoints(), 4);
    EXPECT_NEAR(v->MinValueX, 0.2, 1e-12);
}

TEST_F(FrameTest, BadFieldsStopTheCommandWithAMessage) {
    struct Case {
        const char* edit;
        const char* text;
        const char* names;  // what the message must name; empty: any message
    };
    const Case cases[] = {{"Edit3", "abc", ""}, {"Edit3", "0", "Масса, кг"}, {"Edit1", "-1", "Упругость, Н/м"}};
    for (const Case& c : cases) {
        SetUp();
        Type(c.edit, c.text);
        messages.Clear();
        form->ToolButton1Click();
        EXPECT_FALSE(form->Timer1.isActive()) << c.text;
        EXPECT_EQ(form->CalculationPhase, 0) << c.text;
        ASSERT_EQ(messages.Count(), 1u) << c.text;
        EXPECT_NE(messages.Last().find(c.names), std::string::npos) << messages.Last();
        // The apply button changes nothing.
        const Extended m = form->M().m, k = form->M().k;
        form->Apply(c.edit);
        EXPECT_EQ(form->M().m, m);
        EXPECT_EQ(form->M().k, k);
        EXPECT_EQ(messages.Count(), 2u);
    }
}

TEST_F(FrameTest, StopWithABadFieldLeavesTheWindowsAlone) {
    form->ToolButton1Click();
    form->OpenPlot("ToolButton5");
    Ticks(2);
    Type("Edit2", "x");
    form->ToolButton3Click();
    EXPECT_EQ(PointWindow("ToolButton5")->NumberPoints(), 2);
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(messages.Count(), 1u);
}

// ---------------------------------------------------------------- the programs

template <class Form>
struct ProgramRun {
    static void Run(const char* displacementEdit, int windows) {
        Form f;
        f.ExecDialog = [](QDialog*) { return 0; };
        f.Initialise();
        f.resize(1000, 760);
        // At rest every window opens with finite starting ranges.
        for (auto& p : f.Plots) f.OpenPlot(p.Entry.Button);
        EXPECT_EQ(static_cast<int>(f.Plots.size()), windows);
        f.ToolButton3Click();
        f.Edits.at(displacementEdit)->setText("0.1");
        f.Apply(displacementEdit);
        const QImage rest = f.b.copy();
        f.ToolButton1Click();
        for (int i = 0; i < 30; ++i) f.Timer1Timer();  // 1.2 s: not a whole period
        f.ToolButton2Click();
        EXPECT_NE(f.b, rest) << "the weights moved";
        for (auto& p : f.Plots) {
            int n = 0;
            if (auto* t = dynamic_cast<TTimePlotForm*>(p.Window)) {
                n = t->TotalPoints();
                EXPECT_TRUE(std::isfinite(t->MinValue) && std::isfinite(t->MaxValue)) << p.Entry.Button;
            } else if (auto* ph = dynamic_cast<TPhaseGraficForm*>(p.Window)) {
                n = ph->NumberPoints();
                EXPECT_TRUE(std::isfinite(ph->MinValueX) && std::isfinite(ph->MaxValueX)) << p.Entry.Button;
            }
            EXPECT_GE(n, 30) << p.Entry.Button;
        }
        EXPECT_NEAR(f.Model().Time, 1.2, 1e-9);
    }
};

TEST(Programs, DisplacedWeightsOscillateAndEveryWindowFills) {
    ProgramRun<spring::TForm1>::Run("Edit2", 6);
    ProgramRun<twosprings::TForm1>::Run("Edit2", 10);
    ProgramRun<doublespring::TForm1>::Run("Edit2", 14);
}

// Numbers each field accepts but whose quotients, energy or first step
// overflow: refused with the field's message, the model as it was.
TEST(Programs, SpringFieldsThatOverflowTheModelAreRefused) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> before;  // applied first, accepted
        const char* edit;
        const char* text;
        const char* names;  // empty: accepted without a word
    };
    const Case cases[] = {
        {{}, "Edit1", "1e308", "отношение упругости к массе"},
        {{{"Edit1", "10"}}, "Edit4", "1e-308", "отношение упругости к массе"},
        {{}, "Edit2", "1e308", "полная энергия"},
        {{}, "Edit3", "1e308", "полная энергия"},
        {{}, "Edit6", "1e-308", "частота колебаний стенки"},
        {{{"CheckBox2", ""}}, "Edit7", "1e308", "ускорение груза"},
        // A driven, growing oscillation may be meant.
        {{{"CheckBox1", ""}}, "Edit5", "-5", ""},
        {{}, "Edit2", "1e100", ""},
    };
    for (const Case& c : cases) {
        testsupport::MessageCapture messages;
        spring::TForm1 f;
        f.ExecDialog = [](QDialog*) { return 0; };
        f.Initialise();
        for (const auto& [edit, text] : c.before) {
            if (std::string(edit).rfind("CheckBox", 0) == 0) {
                f.CheckBoxes.at(edit)->setChecked(true);
                f.CheckClick(edit);
            } else {
                f.Edits.at(edit)->setText(text);
                f.Apply(edit);
            }
        }
        ASSERT_EQ(messages.Count(), 0u) << c.text;
        const spring::TSpringModel kept = f.M();
        f.Edits.at(c.edit)->setText(c.text);
        f.Apply(c.edit);
        if (*c.names == 0) {
            EXPECT_EQ(messages.Count(), 0u) << c.edit << " " << c.text;
            continue;
        }
        ASSERT_EQ(messages.Count(), 1u) << c.edit << " " << c.text;
        EXPECT_NE(messages.Last().find(c.names), std::string::npos) << messages.Last();
        EXPECT_NE(messages.Last().find("(поле «" + platform::FromQ(f.Edits.at(c.edit)->accessibleName()) + "»)"),
                  std::string::npos)
            << messages.Last();
        for (const auto& [a, b] : {std::pair{kept.UprCoef, f.M().UprCoef},
                                   {kept.mass, f.M().mass},
                                   {kept.A, f.M().A},
                                   {kept.Smesh, f.M().Smesh},
                                   {kept.vel, f.M().vel},
                                   {kept.Period, f.M().Period},
                                   {kept.ColebAmp, f.M().ColebAmp}})
            EXPECT_EQ(a, b) << c.edit << " " << c.text;
        // Start reads the same panel and refuses it too.
        f.ToolButton1Click();
        EXPECT_FALSE(f.Timer1.isActive()) << c.text;
        EXPECT_EQ(messages.Count(), 2u) << c.text;
    }
    // Switching the swing on with an amplitude that overflows leaves it off.
    testsupport::MessageCapture messages;
    spring::TForm1 f;
    f.Initialise();
    f.Edits.at("Edit7")->setText("1e308");
    f.CheckBoxes.at("CheckBox2")->setChecked(true);
    f.CheckClick("CheckBox2");
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_FALSE(f.M().ColebPodves);
    EXPECT_FALSE(f.CheckBoxes.at("CheckBox2")->isChecked());
}

// The ball's start height lies from the floor to the window's top, and the
// window's height keeps the picture's scale usable: refused by the apply
// button and by start, naming the field, the model left as it was; both
// raised together at start are taken.
TEST(Programs, TheBallStaysInsideItsWindow) {
    const struct {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* apply;  // an edit, or null: start
        const char* refusal;  // empty: accepted
    } cases[] = {
        {{{"Edit2", "5"}}, "Edit2", "Значение поля \"Нач высота, м\" должно лежать в пределах от 0 до 4"},
        {{{"Edit2", "-1"}}, "Edit2", "Значение поля \"Нач высота, м\" должно лежать в пределах от 0 до 4"},
        {{{"Edit2", "4"}}, "Edit2", ""},
        {{{"Edit1", "2"}}, "Edit1", "Значение поля \"Макс высота окна, м\" должно лежать в пределах от 3 до 1000000"},
        {{{"Edit1", "1e300"}}, "Edit1",
         "Значение поля \"Макс высота окна, м\" должно лежать в пределах от 3 до 1000000"},
        {{{"Edit1", "1000000"}}, "Edit1", ""},
        // Start takes the window first: it is the one too low for the ball.
        {{{"Edit2", "5"}}, nullptr, "Значение поля \"Макс высота окна, м\" должно лежать в пределах от 5 до 1000000"},
        {{{"Edit1", "1e300"}}, nullptr, "Значение поля \"Макс высота окна, м\" должно лежать в пределах от 3 до 1000000"},
        {{{"Edit1", "10"}, {"Edit2", "8"}}, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed.back().first) + " " + c.typed.back().second);
        testsupport::MessageCapture messages;
        ball::TForm1 f;
        f.ExecDialog = [](QDialog*) { return 0; };
        f.Initialise();
        for (const auto& [edit, text] : c.typed) f.Edits.at(edit)->setText(text);
        c.apply ? f.Apply(c.apply) : f.ToolButton1Click();
        if (*c.refusal == 0) {
            EXPECT_EQ(messages.Count(), 0u) << messages.Last();
            EXPECT_LE(f.M().hx, f.M().hmax);
            f.Timer1.stop();
            continue;
        }
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), c.refusal);
        EXPECT_FALSE(f.Timer1.isActive());
        EXPECT_EQ(f.M().hx, 3);
        EXPECT_EQ(f.M().hmax, 4);
    }
}

// Negative friction drives the weight until its numbers overflow: the run
// stops with the quantity and the sub-step, the picture never sees NaN.
TEST(Programs, AGrowingOscillationStopsWithAMessageWhenItOverflows) {
    testsupport::MessageCapture messages;
    spring::TForm1 f;
    f.ExecDialog = [](QDialog*) { return 0; };
    f.Initialise();
    f.resize(1000, 760);
    f.Edits.at("Edit2")->setText("1");
    f.Edits.at("Edit5")->setText("-100000");
    f.CheckBoxes.at("CheckBox1")->setChecked(true);
    f.ToolButton1Click();
    ASSERT_TRUE(f.Timer1.isActive());
    for (int i = 0; i < 50 && f.Timer1.isActive(); ++i) f.Timer1Timer();
    EXPECT_FALSE(f.Timer1.isActive());
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last().rfind("Расчет остановлен на шаге ", 0), 0u) << messages.Last();
    EXPECT_NE(messages.Last().find("груза» перестала быть конечным числом"), std::string::npos) << messages.Last();
    // A stop and a sane panel run again.
    f.Edits.at("Edit5")->setText("0.1");
    f.ToolButton3Click();
    f.ToolButton1Click();
    f.Timer1Timer();
    EXPECT_TRUE(std::isfinite(f.M().Smesh));
    EXPECT_EQ(messages.Count(), 1u);
}

// Each program driven by negative friction until its numbers overflow: the
// run pauses on the tick whose drawn values stopped being finite, names the
// value, and the picture keeps the last finite tick.
TEST(Programs, EveryProgramStopsWithAMessageWhenItsDrawnValuesOverflow) {
    const struct {
        const char* program;
        std::function<std::unique_ptr<TSmallSimulatorForm>()> make;
        const char* displacement;        // an edit that moves the start off rest, or null
        std::vector<std::string> names;  // what may be named: the first value to overflow
    } cases[] = {
        {"double spring",
         [] { return std::make_unique<doublespring::TForm1>(); },
         "Edit2",
         {"смещение первого груза", "смещение второго груза"}},
        {"simple pendulum", [] { return std::make_unique<simple::TForm1>(); }, nullptr, {"угол отклонения"}},
        {"spring suspension", [] { return std::make_unique<suspension::TForm1>(); }, nullptr, {"положение груза"}},
        {"coupled pendulums",
         [] { return std::make_unique<coupled::TForm1>(); },
         nullptr,
         {"угол первого маятника", "угол второго маятника"}},
        {"ball", [] { return std::make_unique<ball::TForm1>(); }, nullptr, {"высота мяча"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        testsupport::MessageCapture messages;
        const std::unique_ptr<TSmallSimulatorForm> f = c.make();
        f->ExecDialog = [](QDialog*) { return 0; };
        f->Initialise();
        f->resize(1000, 760);
        if (c.displacement) f->Edits.at(c.displacement)->setText("0.1");
        f->Edits.at("Edit5")->setText("-100000");
        f->CheckBoxes.at("CheckBox1")->setChecked(true);
        f->ToolButton1Click();
        ASSERT_TRUE(f->Timer1.isActive());
        QImage last;
        for (int i = 0; i < 50 && f->Timer1.isActive(); ++i) {
            last = f->b.copy();
            f->Timer1Timer();
        }
        EXPECT_FALSE(f->Timer1.isActive());
        EXPECT_EQ(f->CalculationPhase, 1) << "paused, not stopped";
        ASSERT_EQ(messages.Count(), 1u);
        const std::string said = messages.Last();
        const std::string head = "Расчет остановлен на шаге " + std::to_string(f->SubStepsDone) + ": величина «";
        EXPECT_EQ(said.rfind(head, 0), 0u) << said;
        bool named = false;
        for (const std::string& n : c.names) named = named || said == head + n + "» перестала быть конечным числом";
        EXPECT_TRUE(named) << said;
        EXPECT_EQ(f->b, last) << "the picture of the last finite tick stays";
        // The model is back at that tick too: a repaint shows it again.
        for (const auto& [name, v] : f->Model().DrawnValues()) EXPECT_TRUE(std::isfinite(v)) << name;
        f->DrawPicture();
        EXPECT_EQ(f->b, last) << "a repaint shows the last finite state";
        // Stopped and set back to sane numbers, the program runs again.
        f->Edits.at("Edit5")->setText("0.1");
        f->ToolButton3Click();
        f->ToolButton1Click();
        f->Timer1Timer();
        for (const auto& [name, v] : f->Model().DrawnValues()) EXPECT_TRUE(std::isfinite(v)) << name;
        EXPECT_EQ(messages.Count(), 1u);
    }
}

// The other programs' fields that pass their rules but overflow what the
// model computes from them: refused with the quantity, the model left sane;
// negative friction (a driven motion) stays allowed.
TEST(Programs, PendulumAndDoubleSpringFieldsThatOverflowTheModelAreRefused) {
    using Make = std::function<std::unique_ptr<TSmallSimulatorForm>()>;
    const Make doubleSpring = [] { return std::make_unique<doublespring::TForm1>(); };
    const Make simple = [] { return std::make_unique<simple::TForm1>(); };
    const Make suspension = [] { return std::make_unique<suspension::TForm1>(); };
    const Make coupled = [] { return std::make_unique<coupled::TForm1>(); };
    const Make ball = [] { return std::make_unique<ball::TForm1>(); };
    const struct {
        const char* program;
        const Make& make;
        const char* check;  // switched on first, or null
        const char* edit;
        const char* text;
        const char* name;  // empty: accepted without a word
    } cases[] = {
        {"double spring", doubleSpring, nullptr, "Edit4", "1e-309", "отношение упругости к массе"},
        {"double spring", doubleSpring, nullptr, "Edit8", "1e308", "отношение упругости к массе"},
        {"double spring", doubleSpring, nullptr, "Edit9", "1e308", "полная энергия"},
        {"double spring", doubleSpring, "CheckBox2", "Edit6", "1e-308", "частота колебаний стенки"},
        {"double spring", doubleSpring, "CheckBox1", "Edit5", "-5", ""},
        {"simple pendulum", simple, nullptr, "Edit1", "1e-308", "отношение ускорения свободного падения к длине"},
        {"simple pendulum", simple, nullptr, "Edit3", "1e308", "полная энергия"},
        {"simple pendulum", simple, "CheckBox2", "Edit6", "1e-308", "частота колебаний подвеса"},
        {"simple pendulum", simple, "CheckBox1", "Edit5", "-100000", ""},
        {"spring suspension", suspension, nullptr, "Edit4", "1e-308", "отношение упругости к массе"},
        {"spring suspension", suspension, nullptr, "Edit8", "1e308", "отношение упругости к массе"},
        {"spring suspension", suspension, nullptr, "Edit1", "1e-308", "отношение ускорения свободного падения к длине"},
        {"spring suspension", suspension, "CheckBox1", "Edit5", "1e308", "отношение трения к массе"},
        {"coupled pendulums", coupled, nullptr, "Edit11", "1e-309", "отношение упругости к массе"},
        {"coupled pendulums", coupled, nullptr, "Edit3", "1e308", "полная энергия"},
        {"coupled pendulums", coupled, nullptr, "Edit1", "1e-308", "отношение ускорения свободного падения к длине"},
        {"ball", ball, nullptr, "Edit4", "1e308", "полная энергия"},
        {"ball", ball, nullptr, "Edit3", "1e308", "полная энергия"},
        {"ball", ball, "CheckBox1", "Edit5", "-100000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.edit + " " + c.text);
        testsupport::MessageCapture messages;
        const std::unique_ptr<TSmallSimulatorForm> f = c.make();
        f->ExecDialog = [](QDialog*) { return 0; };
        f->Initialise();
        if (c.check) {
            f->CheckBoxes.at(c.check)->setChecked(true);
            f->CheckClick(c.check);
        }
        ASSERT_EQ(messages.Count(), 0u);
        f->Edits.at(c.edit)->setText(c.text);
        f->Apply(c.edit);
        if (*c.name == 0) {
            EXPECT_EQ(messages.Count(), 0u) << messages.Last();
            continue;
        }
        const std::string message = std::string("При этих значениях параметров ") + c.name + " (поле «" +
                                    platform::FromQ(f->Edits.at(c.edit)->accessibleName()) +
                                    "») не является конечным числом: расчет невозможен";
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), message);
        EXPECT_EQ(f->Model().NotFiniteQuantity(), "") << "the model as it was";
        // Start reads the same panel and refuses it too, naming the same field.
        f->ToolButton1Click();
        EXPECT_FALSE(f->Timer1.isActive());
        EXPECT_EQ(messages.Count(), 2u);
        EXPECT_EQ(messages.Last(), message);
    }
}

template <class Form>
std::unique_ptr<TSmallSimulatorForm> New() {
    return std::make_unique<Form>();
}

// A program's window built as its main builds it, its modal dialogs answered at once.
std::unique_ptr<TSmallSimulatorForm> Built(std::unique_ptr<TSmallSimulatorForm> (*make)()) {
    std::unique_ptr<TSmallSimulatorForm> f = make();
    f->ExecDialog = [](QDialog*) { return 0; };
    f->Initialise();
    return f;
}

// Values outside their quantity's range, and texts that are no number, are
// refused by the apply button and by start, the message naming the field as
// its screen-reader name does, which tells apart fields whose labels repeat;
// the field keeps its text and the model and picture stay as they were.
TEST(Programs, AbsurdFieldsAreRefusedNamingTheirField) {
    using Make = std::unique_ptr<TSmallSimulatorForm> (*)();
    const std::string range = "\" должно лежать в пределах от -180 до 180";
    const std::string positive = "\" должно быть больше 0";
    const struct {
        const char* program;
        Make make;
        const char* edit;
        const char* text;
        std::string message;
    } cases[] = {
        {"simple", New<simple::TForm1>, "Edit2", "1e300", "Значение поля \"Угол, гр" + range},
        {"simple", New<simple::TForm1>, "Edit2", "-180.5", "Значение поля \"Угол, гр" + range},
        {"suspension", New<suspension::TForm1>, "Edit2", "1e300", "Значение поля \"Угол, гр" + range},
        {"coupled", New<coupled::TForm1>, "Edit9", "400", "Значение поля \"Угол, гр (второй маятник)" + range},
        {"coupled", New<coupled::TForm1>, "Edit2", "x", "Поле «Угол, гр (первый маятник)»: \"x\" не является числом"},
        {"spring", New<spring::TForm1>, "Edit1", "0", "Значение поля \"Упругость, Н/м" + positive},
        {"suspension", New<suspension::TForm1>, "Edit8", "0", "Значение поля \"Упругость пружины" + positive},
        {"two springs", New<twosprings::TForm1>, "Edit8", "0",
         "Значение поля \"Упругость, Н/м (параметры вертикального движения)" + positive},
        {"two springs", New<twosprings::TForm1>, "Edit1", "xyz",
         "Поле «Упругость, Н/м (параметры горизонтального движения)»: \"xyz\" не является числом"},
        {"double spring", New<doublespring::TForm1>, "Edit8", "0",
         "Значение поля \"Упругость, Н/м (основные параметры второй пружины)" + positive},
        {"ball", New<ball::TForm1>, "Edit6", "xyz", "Поле «Ограничение по времени, с»: \"xyz\" не является числом"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.edit + " " + c.text);
        testsupport::MessageCapture messages;
        const std::unique_ptr<TSmallSimulatorForm> f = Built(c.make);
        f->resize(1000, 760);
        f->SetParameters();
        f->DrawPicture();
        const QImage before = f->b.copy();
        const Extended time = f->Model().Time;
        if (std::string(c.edit) == "Edit6") f->CheckBoxes.at("CheckBox2")->setChecked(true);
        QLineEdit* e = f->Edits.at(c.edit);
        const std::string message = c.message;
        EXPECT_NE(message.find(platform::FromQ(e->accessibleName())), std::string::npos) << "its screen-reader name";
        e->setText(QString::fromUtf8(c.text));
        f->Apply(c.edit);
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), c.message);
        f->ToolButton1Click();
        EXPECT_FALSE(f->Timer1.isActive());
        EXPECT_EQ(f->CalculationPhase, 0);
        ASSERT_EQ(messages.Count(), 2u);
        EXPECT_EQ(messages.Last(), c.message);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.text)) << "the field keeps what was typed";
        EXPECT_EQ(f->Model().Time, time);
        for (const auto& [name, v] : f->Model().DrawnValues()) EXPECT_TRUE(std::isfinite(v)) << name;
        f->DrawPicture();
        EXPECT_EQ(f->b, before) << "the model as it was";
    }
}

TEST(Programs, StartingRangesAtRestAndWithoutStiffness) {
    testsupport::MessageCapture messages;
    twosprings::TForm1 f;
    f.Initialise();
    f.SetParameters();
    f.OpenPlot("ToolButton11");
    auto* ph = static_cast<TPhaseGraficForm*>(f.PlotWindow("ToolButton11"));
    EXPECT_NEAR(ph->MinValueX, -0.0011, 1e-15);
    EXPECT_NEAR(ph->MaxValue, 0.0011, 1e-15);
    // A stiffness of 0 is no spring: refused, naming which one.
    f.Edits.at("Edit1")->setText("0");
    f.Apply("Edit1");
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), "Значение поля \"Упругость, Н/м (параметры горизонтального движения)\" должно быть больше 0");
    // A stiffness so small beside the mass that √(k/m) underflows: the time
    // axes have no width, drawn as 1 s.
    f.Edits.at("Edit4")->setText("1e30");
    f.Apply("Edit4");
    f.Edits.at("Edit1")->setText("1e-300");
    f.Apply("Edit1");
    EXPECT_EQ(messages.Count(), 1u) << messages.Last();
    f.OpenPlot("ToolButton5");
    auto* x = static_cast<TPointGraficForm*>(f.PlotWindow("ToolButton5"));
    EXPECT_EQ(x->MinValueX, x->MaxValueX);
    x->AddGraficPoint(0, 0);
    x->AddGraficPoint(0, 0);
    x->Flush();
    EXPECT_TRUE(std::isfinite(x->MinValue));
}

}  // namespace

namespace {

// The weights stand where the pictures' scales put them: a pixel just inside
// each weight's left face has the weight's grey, the one on the face line
// its black outline, the one left of it not the grey.
template <class Form>
void ExpectWeightAt(Form& f, int left, int top, const char* what) {
    f.DrawPicture();
    const QImage& b = f.b;
    const QRgb grey = qRgb(172, 172, 172);
    EXPECT_EQ(b.pixel(left + 2, top + 10), grey) << what;
    EXPECT_EQ(b.pixel(left + 1, top + 10), qRgb(0, 0, 0)) << what;
    EXPECT_NE(b.pixel(left, top + 10), grey) << what;
    EXPECT_EQ(b.pixel(left + 70, top + 2), grey) << what;
    EXPECT_EQ(b.pixel(left + 71, top + 10), qRgb(0, 0, 0)) << what;
}

TEST(Pictures, WeightsStandWhereTheScalesPutThem) {
    spring::TForm1 s;
    s.Initialise();
    ExpectWeightAt(s, 325, 220, "spring at rest");
    s.M().Smesh = 0.1;  // 325 + 27.5 rounds to the even 352
    ExpectWeightAt(s, 352, 220, "spring displaced");
    s.M().PodvesSmesh = 0.1;
    s.DrawPicture();
    EXPECT_EQ(s.LeftBound, 78);  // the wall: 50 + 27.5, to the even 78
    EXPECT_EQ(s.b.pixel(77, 255), qRgb(0, 0, 0));

    twosprings::TForm1 t;
    t.Initialise();
    ExpectWeightAt(t, 325, 325, "two springs at rest");
    t.M().SmeshX = 0.1;
    t.M().SmeshY = -0.05;  // 325 − 13.75
    ExpectWeightAt(t, 352, 311, "two springs displaced");

    doublespring::TForm1 d;
    d.Initialise();
    ExpectWeightAt(d, 231, 220, "first weight at rest");
    ExpectWeightAt(d, 482, 220, "second weight at rest");
    d.M().Smesh1 = 0.1;   // 231 + 18.1
    d.M().Smesh2 = 0.05;  // round(9.05) + 482
    ExpectWeightAt(d, 249, 220, "first weight displaced");
    ExpectWeightAt(d, 491, 220, "second weight displaced");
}

}  // namespace

namespace {

class TwoProgramsTest : public testsupport::TempFolderTest {};

TEST_F(TwoProgramsTest, BoundsCopiedInOneProgramPasteIntoAnother) {
    testsupport::MessageCapture messages;
    spring::TForm1 a;
    a.Initialise();
    a.OpenPlot("ToolButton7");
    auto* from = static_cast<TPointGraficForm*>(a.PlotWindow("ToolButton7"));
    from->SetGraphParameters(-0.5, 2.5, 3, false, false);
    from->N2Click();
    doublespring::TForm1 b;
    b.Initialise();
    b.OpenPlot("ToolButton10");
    auto* to = static_cast<TPointGraficForm2*>(b.PlotWindow("ToolButton10"));
    to->N3Click();
    // The file holds 15 significant digits.
    const TGraphBounds x = from->Bounds(), y = to->Bounds();
    for (const auto& [p, q] : {std::pair{x.xmn, y.xmn}, {x.xmx, y.xmx}, {x.ymn, y.ymn}, {x.ymx, y.ymx}})
        EXPECT_NEAR(q, p, 1e-14 * std::fabs(p));
    EXPECT_EQ(y.adx, x.adx);
    EXPECT_EQ(to->FixTimeInterval, 3);
    EXPECT_FALSE(to->AutoMinMaxValue);
    EXPECT_EQ(messages.Count(), 0u);
}

}  // namespace
