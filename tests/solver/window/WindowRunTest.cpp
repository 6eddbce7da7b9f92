// The run loop of the main window: limits, auto-save, the single step, and
// commands that arrive between two steps.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RunCheck.h"
#include "platform/StepNumbers.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowFixture.h"
#include "tests/support/AccessibleControls.h"

using namespace solver;
using solver::testing::SolverWindowTest;

namespace fs = std::filesystem;

namespace {
// Runs `action` between two steps of the run that is about to start, once
// the run has done `afterSteps` steps.
void DuringRun(TForm1& form, int afterSteps, std::function<void()> action) {
    // A zero-interval timer fires whenever Qt handles events, so the action runs inside the run's
    // own event processing, after one step and before the next. It has to be armed before the run
    // starts, because StartCalculation does not return until the run is over.
    auto* timer = new QTimer(&form);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [&form, timer, afterSteps, action = std::move(action)] {
        // Returning without stopping the timer makes it poll again at the next chance. The
        // threshold is compared with the total in NumberStep, not with the steps of this run, so a
        // caller whose counter is already at 5 must pass 10 to get five more steps.
        if (!form.Running() || form.NumberStep < afterSteps) return;
        // Stopping comes before the action because the action may start a calculation or close the
        // window and so handle events itself, which could fire the timer a second time. The
        // deletion is deferred because this lambda, and the action it holds, belong to the timer's
        // connection and are still executing.
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}
}  // namespace

class RunTest : public SolverWindowTest {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        Open();
        // A grid of 6 by 5 by 4 cells whose time begins at 0.5 s. The path is kept so that tests
        // can load the same region again or compare it with RegionName.
        region = WriteRegion("calc/vessel.lpd", 6, 5, 4, 0.5);
        form->Load(region);
    }
    std::string region;
};

TEST_F(RunTest, AStepLimitStopsAfterExactlyThatManyStepsOfThisRun) {
    // Starting from 100 separates a limit on this run from a limit on the total: seven steps must
    // end at 107, and the second start at 114. The -1 passed below leaves the time limit off.
    form->NumberStep = 100;
    form->SetCalculationParameters(true, 7, -1);
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 107);
    EXPECT_FALSE(form->Action());
    EXPECT_FALSE(form->Running());
    // A run that reaches its limit leaves the button checked, whereas a run ended by
    // StopCalculation releases it.
    EXPECT_TRUE(form->ToolButton(15)->isChecked());
    EXPECT_EQ(form->StatusText(8), "107");
    // Start again: the limit counts anew.
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 114);
}

TEST_F(RunTest, BothLimitsGiveTheMessageAndNoLimit) {
    form->SetCalculationParameters(true, 10, 0.001);
    EXPECT_EQ(messages.Last(), "Допускается только один предел вычислений");
    EXPECT_FALSE(form->CalculationLimit);
    // The run goes on until it is stopped.
    DuringRun(*form, 25, [&] { form->StopCalculation(); });
    // Stopping at 25, well past the rejected limit of 10 steps, shows that neither value stayed in
    // force.
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 25);
    EXPECT_FALSE(form->ToolButton(15)->isChecked());
}

// Screen readers and automated testers press the button through the
// accessibility interface: a checkable button is offered as a toggle.
TEST_F(RunTest, StartPressedThroughTheAccessibilityInterfaceRunsTheCalculation) {
    for (const QString& action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        SCOPED_TRACE(action.toStdString());
        const int before = form->NumberStep;
        // The counter carries over between the two passes, so the threshold is taken relative to
        // it: the first pass stops at 5 and the second at 10.
        DuringRun(*form, before + 5, [&] { form->StopCalculation(); });
        ASSERT_TRUE(testsupport::DoAccessibleAction(form->ToolButton(15), action));
        EXPECT_EQ(form->NumberStep, before + 5);
        EXPECT_FALSE(form->Running());
        EXPECT_FALSE(form->ToolButton(15)->isChecked());
    }
}

TEST_F(RunTest, StopEndsTheRunAfterTheCurrentStep) {
    DuringRun(*form, 3, [&] { form->StopCalculation(); });
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 3);
    EXPECT_FALSE(form->Action());
}

TEST_F(RunTest, AStartDuringARunJoinsItInsteadOfNesting) {
    form->SetCalculationParameters(true, 10, -1);
    // The value -1 cannot result from a start that joins the run, so the check for 0 also fails if
    // the action was never called.
    int stepsInsideSecondStart = -1;
    DuringRun(*form, 4, [&] {
        const int before = form->NumberStep;
        form->StartCalculation();
        stepsInsideSecondStart = form->NumberStep - before;
    });
    form->StartCalculation();
    EXPECT_EQ(stepsInsideSecondStart, 0);
    // The second start counts its limit anew.
    EXPECT_EQ(form->NumberStep, 14);
    EXPECT_FALSE(form->Running());
}

TEST_F(RunTest, ClosingTheWindowEndsTheRunCleanly) {
    // The close arrives while StartCalculation is still on the stack, so the run has to notice it
    // and unwind without doing a third step. The form object itself must survive, since it is read
    // afterwards.
    DuringRun(*form, 2, [&] { form->close(); });
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 2);
    EXPECT_FALSE(form->Action());
    EXPECT_FALSE(form->Running());
}

TEST_F(RunTest, ALoadBetweenStepsEndsTheRunWithTheNewRegionInPlace) {
    // One layer of 7 by 7 cells makes this a plane region, so its task type also tells it apart
    // from the one loaded in SetUp.
    const std::string other = WriteRegion("calc/other.lpd", 7, 7, 1);
    DuringRun(*form, 3, [&] { form->Load(other); });
    form->StartCalculation();
    // The new region counts its own steps.
    EXPECT_EQ(form->NumberStep, 0);
    EXPECT_EQ(form->StatusText(8), "0");
    EXPECT_FALSE(form->Action());
    EXPECT_EQ(form->RegionName, other);
    EXPECT_EQ(form->TypeDimmensionTask(), 1);
    // A single step after the interrupted run shows that the new region can be calculated and
    // counts from zero.
    form->RunStep();
    EXPECT_EQ(form->NumberStep, 1);
}

TEST_F(RunTest, ASingleStepBetweenStepsIsCountedOnce) {
    form->SetCalculationParameters(true, 6, -1);
    // The extra step raises NumberStep but does not use up the limit of the run.
    DuringRun(*form, 2, [&] { form->RunStep(); });
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 7);  // six steps of the run and the single step
}

TEST_F(RunTest, ASingleStepShowsTheRegionsOwnTime) {
    form->NumberStep = 9;
    form->RunStep();
    EXPECT_EQ(form->NumberStep, 10);
    EXPECT_EQ(form->StatusText(8), "10");
    EXPECT_EQ(form->StatusText(10), platform::TimeToStr(RegionGetTime(0)));
    EXPECT_FALSE(form->Action());
}

TEST_F(RunTest, WithoutRedrawWhileRunningTheStatusBarStillShowsTheLastStep) {
    // The run length of 33 is not a multiple of the period 10, so the final numbers cannot come
    // from a periodic redraw.
    form->SetDrawPeriodParameters(false, 10);
    form->SetCalculationParameters(true, 33, -1);
    form->StartCalculation();
    EXPECT_EQ(form->StatusText(8), "33");
    EXPECT_EQ(form->StatusText(10), platform::TimeToStr(RegionGetTime(0)));
}

// Twenty thousand steps of 1e-5 s from 0.5 s sum to 0.69999999999909: the
// status bar gives the time in the step's decimals, not the sum's noise.
TEST_F(RunTest, TheStatusBarTimeHasTheDecimalsOfTheStep) {
    ASSERT_EQ(RegionGetdt(0), Extended(1e-5));
    form->SetDrawPeriodParameters(false, 1000);
    form->SetCalculationParameters(true, 20000, -1);
    form->StartCalculation();
    ASSERT_EQ(form->NumberStep, 20000);
    // This guards the premise: if the plain conversion already gave 0.7, the last check would
    // prove nothing about rounding to the step's decimals.
    EXPECT_NE(platform::TimeToStr(RegionGetTime(0)), "0.7") << "the sum carries noise in the twelfth digit";
    EXPECT_EQ(form->StatusText(10), "0.7");
}

TEST_F(RunTest, AutoSaveWritesItsFilesNamedByTheTime) {
    // The time becomes part of the file names, so the separator is fixed before the run writes
    // them and before the expected names are built.
    platform::SetDecimalSeparator('.');
    form->AutoSaving = true;
    // With a run of three steps, the period of 2 falls due at step 2 and the periods of 3 at step
    // 3, so every kind of save happens once. The dated names therefore carry the time at the end
    // of the run, which is what the test reads back.
    form->AutoSavingPeriod = 2;
    form->AutoSavingFiles = true;
    form->AutoSavingFilesPeriod = 3;
    form->ASF_FileName = "run";
    form->AutoSavingFields = true;
    form->AutoSavingFieldsPeriod = 3;
    form->ASF_FieldFileName = "поле";
    form->ASF_TemperatureFields = true;
    form->AutoSavingSections = true;
    form->AutoSavingSectionsPeriod = 3;
    form->ASF_SectionFileName = "сечение";
    form->ASF_PressureSections = true;
    form->ASF_NumberSectionX = 1;
    // Section lists are filled from index 1 and element 0 is a placeholder: one X section means
    // X=2, and the two Z sections below are 1 and 3.
    form->ASF_SectionX = {0, 2};
    form->ASF_NumberSectionY = 0;
    form->ASF_NumberSectionZ = 2;
    form->AsF_SectionZ = {0, 1, 3};
    form->SetCalculationParameters(true, 3, -1);
    form->StartCalculation();
    const std::string t = platform::FloatToStr(RegionGetTime(0));
    const std::string us = platform::FloatToStr(RegionGetTime(0) * 1000000);
    const fs::path calc = Folder() / "calc";
    EXPECT_TRUE(fs::exists(calc / "autosave.lpd"));
    EXPECT_TRUE(fs::exists(calc / ("run " + t + ".lpd")));
    EXPECT_TRUE(fs::exists(calc / ("поле " + t + ".fld")));
    EXPECT_TRUE(fs::exists(calc / ("сечение X=2 " + us + " мкс.scn")));
    EXPECT_TRUE(fs::exists(calc / ("сечение Z=1 " + us + " мкс.scn")));
    EXPECT_TRUE(fs::exists(calc / ("сечение Z=3 " + us + " мкс.scn")));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(calc)) files += entry.is_regular_file();
    // The exact count also rules out a Y section and a second save of any kind.
    EXPECT_EQ(files, 7u);  // the region and the six saved files
    // The fields carry the chosen quantities.
    const std::string field = ReadFile(fs::path("calc") / ("поле " + t + ".fld"));
    EXPECT_EQ(field.substr(0, 9), "6\r\n5\r\n4\r\n");
}

TEST_F(RunTest, AutoSaveOfAPlaneRegionWritesOneSectionFile) {
    platform::SetDecimalSeparator('.');
    form->Load(WriteRegion("plane/p.lpd", 6, 6, 1, 0.001));
    form->AutoSavingSections = true;
    form->AutoSavingSectionsPeriod = 1;
    form->ASF_SectionFileName = "s";
    // An X section is requested although the region has a single layer; the file name must then
    // carry just the time, without the X=2 part.
    form->ASF_NumberSectionX = 1;
    form->ASF_SectionX = {0, 2};
    form->SetCalculationParameters(true, 1, -1);
    form->StartCalculation();
    const std::string us = platform::FloatToStr(RegionGetTime(0) * 1000000);
    EXPECT_TRUE(fs::exists(Folder() / "plane" / ("s " + us + " мкс.scn")));
    EXPECT_FALSE(fs::exists(Folder() / "plane" / ("s X=2 " + us + " мкс.scn")));
}

TEST_F(RunTest, AFailedAutoSaveEndsTheRunWithItsError) {
    form->AutoSavingSections = true;
    // The bad section is first written at step 2, so the error leaves StartCalculation with the
    // counter at 2 and the run state already reset.
    form->AutoSavingSectionsPeriod = 2;
    form->ASF_SectionFileName = "s";
    form->ASF_NumberSectionX = 1;
    form->ASF_SectionX = {0, 99};  // outside the region
    EXPECT_THROW(form->StartCalculation(), platform::RuntimeError);
    EXPECT_EQ(form->NumberStep, 2);
    EXPECT_FALSE(form->Action());
    EXPECT_FALSE(form->Running());
    EXPECT_FALSE(form->ToolButton(15)->isChecked());
}

// A cell far beyond any physical speed overflows the step: the run stops at
// the first redraw after it with the quantity and the step, its button
// released, and a single step stops the same way.
TEST_F(RunTest, AFieldThatStopsBeingFiniteStopsTheRunAtTheRedraw) {
    // One cell, at 3, 3, 2, gets the huge first value and the other cells of type 0 get zero
    // there. Cells of other types supply no values.
    const auto values = [](int i, int j, int k, int type) -> std::vector<Extended> {
        if (type != 0) return {};
        const Extended u = i == 3 && j == 3 && k == 2 ? 1e150 : 0;  // its square is finite, so the file loads
        return {u, 0, 0, 709.1067 * 300, 101325, 1.1768};
    };
    regiontest::FileOptions options;
    options.dx = options.dy = options.dz = 0.01;
    options.dt = 1e-5;
    WriteFile("fast.lpd", regiontest::RegionFile(regiontest::ShellGrid(6, 5, 4), options, values));
    const std::string names[] = {"скорость", "температура", "давление", "плотность"};
    // The step must match exactly, but any of the four quantities is accepted, so the test does
    // not depend on which one is found first.
    const auto stoppedAt = [&](const std::string& said, int step) {
        const std::string head = "Расчет остановлен на шаге " + std::to_string(step) + ": величина «";
        for (const std::string& n : names)
            if (said == head + n + "» перестала быть конечным числом") return true;
        return false;
    };
    form->Load((Folder() / "fast.lpd").string());
    // The redraw period decides where the run ends: the check comes at step 5, long before the
    // limit of 50.
    form->SetDrawPeriodParameters(true, 5);
    form->SetCalculationParameters(true, 50, -1);
    try {
        form->StartCalculation();
        FAIL() << "the run went on to step " << form->NumberStep;
    } catch (const platform::RunNotFinite& e) {
        EXPECT_TRUE(stoppedAt(e.what(), 5)) << e.what();
    }
    EXPECT_EQ(form->NumberStep, 5);
    EXPECT_FALSE(form->Action());
    EXPECT_FALSE(form->Running());
    EXPECT_FALSE(form->ToolButton(15)->isChecked());
    try {
        // A single step checks at once: it fails at step 6, which is not a multiple of the redraw
        // period.
        form->RunStep();
        FAIL() << "the step went on";
    } catch (const platform::RunNotFinite& e) {
        EXPECT_TRUE(stoppedAt(e.what(), 6)) << e.what();
    }
    // A finite region runs again.
    form->Load(region);
    form->RunStep();
    EXPECT_EQ(form->NumberStep, 1);
}

TEST_F(RunTest, ReturningToTheInitialStateDuringARunStopsItAtStepZero) {
    // The reset arrives after four steps, and the run must not add another one to the cleared
    // counter. Unlike loading another file, it keeps the region's name.
    DuringRun(*form, 4, [&] { form->ReturnToInitialState(); });
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 0);
    EXPECT_EQ(form->StatusText(8), "0");
    EXPECT_FALSE(form->Action());
    EXPECT_EQ(form->RegionName, region);
}

TEST_F(RunTest, TheGraphWindowsAreFedBetweenStepsByTheirPeriods) {
    // Records the calls in order, so one comparison checks their sequence, their step numbers and
    // the absence of extra calls. It lives on the test's stack, and the form gets a pointer to it,
    // so it must outlive the run.
    struct TFeed : IGraphWindowsFeed {
        std::vector<std::string> calls;
        void BindStartWindows() override { calls.push_back("bind"); }
        void FocusGraphWindows() override { calls.push_back("focus"); }
        void RefreshFollowingWindows() override { calls.push_back("refresh"); }
        void FeedProbeWindows(int NumberStep, Extended) override {
            calls.push_back("probes " + std::to_string(NumberStep));
        }
        void AccumulateLineGraphs(int NumberStep) override { calls.push_back("lines " + std::to_string(NumberStep)); }
        void RefreshStatisticWindows() override { calls.push_back("statistics"); }
    } feed;
    TSolverForms forms;
    forms.GraphWindows = &feed;
    form->SetForms(forms);
    form->SetDrawPeriodParameters(true, 2);
    form->GasStatistic = true;
    form->GasStatisticPeriod = 3;
    form->SetCalculationParameters(true, 3, -1);
    form->StartCalculation();
    // The refresh belongs to step 2 and comes before that step's probes and lines, while the
    // statistics of step 3 come after them.
    EXPECT_EQ(feed.calls, (std::vector<std::string>{"focus", "probes 1", "lines 1", "refresh", "probes 2", "lines 2",
                                                    "probes 3", "lines 3", "statistics"}));
}

TEST_F(RunTest, ATimeLimitStopsAtTheFirstStepWhoseTimeIsAboveIt) {
    // The region starts at 0.5 s with steps of 1e-5 s.
    const Extended limit = 0.5 + 3.5e-5;
    // Zero steps leaves the step limit off. The time limit lies halfway between two steps, so
    // rounding cannot tip the result: 0.50003 after three steps is still below 0.500035, and
    // 0.50004 after four is above it.
    form->SetCalculationParameters(true, 0, limit);
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 4);
    EXPECT_GT(RegionGetTime(0), limit);
    EXPECT_LE(RegionGetTime(0) - RegionGetdt(0), limit);
    EXPECT_EQ(form->StatusText(10), platform::TimeToStr(RegionGetTime(0)));
}

TEST_F(RunTest, ASingleStepAdvancesTheRegionByOneTimeStep) {
    const Extended before = RegionGetTime(0);
    form->RunStep();
    // Exact equality is intended: the expected value is formed by the same single addition of the
    // time step.
    EXPECT_EQ(RegionGetTime(0), before + RegionGetdt(0));
    // The region's own time, not the step count times dt.
    EXPECT_EQ(form->StatusText(10), platform::FloatToStr(before + RegionGetdt(0)));
}
