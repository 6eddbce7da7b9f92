// The calculation set-up dialogs hosted by the main window, on a bundled
// example: F7 and the limits, the inlet options reaching the region, the
// thermal constants and the steps shown from the region.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/Numbers.h"
#include "solver/dialogs/CalcDialogs.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::SaveScreenshot;
using solver::testing::WindowCommandsTest;

namespace {

// Each test calls OpenWithDialogs first, then drives one modal dialog at a time through
// WhileShown, opened by F7 or a menu command. Results are read back from the window or the region,
// not from the dialog.
class CalcDialogsWindowTest : public WindowCommandsTest {
protected:
    void OpenWithDialogs() {
        LayOutSuiteWithExamples();
        Open();
        // The dialogs are built on *form, so Open() has to come before them.
        parameters = std::make_unique<TParametersForm>(*form);
        calc = std::make_unique<TCalcParametersForm>(*form);
        thermal = std::make_unique<TTemperatureConstForm>(*form);
        steps = std::make_unique<TShowConstForm>(*form);
        // The window gets raw pointers only; the unique_ptr members of the fixture stay the
        // owners.
        TSolverForms forms;
        forms.ParametersForm = parameters.get();
        forms.CalcParametersForm = calc.get();
        forms.TemperatureConstForm = thermal.get();
        forms.ShowConstForm = steps.get();
        form->SetForms(forms);
        Settle();
    }
    // Runs `command`; `act` runs while `dialog` is shown, then it is closed.
    static void WhileShown(QDialog* dialog, const std::function<void()>& act, const std::function<void()>& command) {
        bool ran = false;
        // A zero timer fires only once an event loop runs. The command blocks in the dialog's own
        // loop, so the lambda has to be queued before command() is called.
        QTimer::singleShot(0, [&] {
            ran = true;
            EXPECT_TRUE(dialog->isVisible());
            act();
            // An accepted Button1Click may have closed the dialog already. After a refusal, or
            // when `act` only looks, it is still open and command() would not return without this.
            if (dialog->isVisible()) dialog->reject();
        });
        command();
        // Without this check a command that opens nothing would skip the expectations inside `act`
        // and still pass.
        EXPECT_TRUE(ran);
    }
    void PressF7() {
        // The event goes straight to the window, whatever has the focus. sendEvent returns only
        // when the key has been handled, which is what WhileShown expects of a command.
        QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &f7);
    }

    std::unique_ptr<TParametersForm> parameters;
    std::unique_ptr<TCalcParametersForm> calc;
    std::unique_ptr<TTemperatureConstForm> thermal;
    std::unique_ptr<TShowConstForm> steps;
};

TEST_F(CalcDialogsWindowTest, F7SetsOneLimitAndRefusesBadOrDoubleOnes) {
    OpenWithDialogs();
    // The cycle dialog is offered before any region, the others with one.
    EXPECT_TRUE(form->MenuItem("N7")->isEnabled());
    for (const char* name : {"N31", "N8", "N13"}) EXPECT_FALSE(form->MenuItem(name)->isEnabled()) << name;
    form->OpenExample(0);
    for (const char* name : {"N7", "N31", "N8", "N13"}) EXPECT_TRUE(form->MenuItem(name)->isEnabled()) << name;

    WhileShown(
        parameters.get(),
        [&] {
            SaveScreenshot(parameters->grab().toImage(), "i23-parameters");
            parameters->CheckBox1->click();
            parameters->Edit2->setText("40");
            // The box ends up checked from either state: if it was clear, one click sets it; if it
            // was set, the first click clears it and the next line sets it again.
            parameters->CheckBox2->click();
            if (!parameters->CheckBox2->isChecked()) parameters->CheckBox2->click();
            parameters->Edit3->setText("4");
            parameters->Button1Click();
        },
        [&] { PressF7(); });
    // The "40" of Edit2 arrives as the step limit and the "4" of Edit3 as the period, and no
    // message shows that the input was accepted.
    EXPECT_TRUE(form->CalculationLimit);
    EXPECT_EQ(form->StepLimit, 40);
    EXPECT_EQ(form->Period, 4);
    EXPECT_EQ(messages.Count(), 0u);

    // Both limits: the window refuses the pair and keeps no limit.
    WhileShown(
        parameters.get(),
        [&] {
            // The reopened dialog still holds the step limit of 40, so typing a time of 0.5 beside
            // it makes the forbidden pair.
            EXPECT_EQ(parameters->Edit2->text(), "40");
            parameters->Edit1->setText("0.5");
            parameters->Button1Click();
        },
        [&] { PressF7(); });
    EXPECT_EQ(messages.Last(), "Допускается только один предел вычислений");
    EXPECT_FALSE(form->CalculationLimit);

    // A bad time: its message, neither limits nor period change.
    form->SetCalculationParameters(true, 30, -1);
    // Limit 30 and period 6 differ from everything typed before and below, so a value that was
    // wrongly taken over would show.
    form->SetDrawPeriodParameters(true, 6);
    WhileShown(
        parameters.get(),
        [&] {
            // The time is a word, not a number, while the 9 in Edit3 is valid. The period staying
            // 6 proves that one bad field holds back the good ones too.
            parameters->Edit1->setText("полчаса");
            parameters->Edit3->setText("9");
            parameters->Button1Click();
        },
        [&] { form->MenuItem("N7")->trigger(); });
    EXPECT_EQ(messages.Last(), "Неправильно введен предел времени");
    // Unlike the refused pair above, which drops the limit, a time that cannot be read leaves the
    // earlier limit in force.
    EXPECT_TRUE(form->CalculationLimit);
    EXPECT_EQ(form->StepLimit, 30);
    EXPECT_EQ(form->Period, 6);
}

TEST_F(CalcDialogsWindowTest, RegionValuesAreShownAndInletOptionsReachTheRegion) {
    OpenWithDialogs();
    form->OpenExample(0);
    // The expected texts come from the region itself and go through the same FloatToStr, so the
    // test does not depend on the example's numbers.
    const Extended dx = RegionGetdx(0), dt = RegionGetdt(0);
    WhileShown(
        steps.get(),
        [&] {
            EXPECT_EQ(steps->Label5->text().toStdString(), platform::FloatToStr(dx) + " м");
            EXPECT_EQ(steps->Label8->text().toStdString(), platform::FloatToStr(dt) + " c");
            EXPECT_FALSE(steps->Button1->isEnabled());
            SaveScreenshot(steps->grab().toImage(), "i23-steps");
        },
        [&] { form->MenuItem("N13")->trigger(); });
    // Only d is compared below; alfa and differ are there because the call needs them.
    Extended alfa = 0, d = 0;
    bool differ = false;
    RegionGetTermalCoeffitions(0, alfa, d, differ);
    WhileShown(
        thermal.get(),
        [&] {
            EXPECT_EQ(thermal->Edit2->text().toStdString(), platform::FloatToStr(d));
            EXPECT_FALSE(thermal->Edit2->isEnabled());
            SaveScreenshot(thermal->grab().toImage(), "i23-thermal");
        },
        [&] { form->MenuItem("N8")->trigger(); });
    WhileShown(
        calc.get(),
        [&] {
            EXPECT_EQ(calc->CheckBox1->isChecked(), RegionGetRelaxible(0));
            EXPECT_EQ(calc->CheckBox4->isChecked(), RegionCell->ConstantInletDensity);
            // click() toggles, so a box that the example already has set must be left alone or it
            // would be switched off.
            if (!calc->CheckBox1->isChecked()) calc->CheckBox1->click();
            calc->Edit1->setText("0.02");
            if (!calc->CheckBox4->isChecked()) calc->CheckBox4->click();
            calc->Edit3->setText("1.4");
            SaveScreenshot(calc->grab().toImage(), "i23-calcparameters");
            calc->Button1Click();
        },
        [&] { form->MenuItem("N31")->trigger(); });
    // Read after the dialog has closed: 0.02 and 1.4 must have reached the region and not just
    // stayed in the edits.
    EXPECT_TRUE(RegionGetRelaxible(0));
    EXPECT_DOUBLE_EQ(RegionGetRelaxLimit(0), 0.02);
    EXPECT_TRUE(RegionCell->ConstantInletDensity);
    EXPECT_DOUBLE_EQ(RegionCell->InletDensity, 1.4);
    // A refused density writes nothing.
    WhileShown(
        calc.get(),
        [&] {
            EXPECT_TRUE(calc->CheckBox4->isChecked());
            // A valid change made next to the bad density. If the dialog wrote its fields one by
            // one, ramp-up would be off afterwards; the check that it is still on shows that
            // nothing was written.
            calc->CheckBox1->click();  // ramp-up off
            calc->Edit3->setText("0");
            calc->Button1Click();
        },
        [&] { form->MenuItem("N31")->trigger(); });
    EXPECT_EQ(messages.Last(), "Неправильно задана плотность на входе");
    EXPECT_TRUE(RegionGetRelaxible(0));
    EXPECT_DOUBLE_EQ(RegionCell->InletDensity, 1.4);
}

// Mostly a source of screenshots: the only expectation is the state of the T field, and the rest
// just has to run through.
TEST_F(CalcDialogsWindowTest, ConditionDialogsForAPersonToLookAt) {
    OpenWithDialogs();
    TInletCondForm conditions(*form);
    conditions.setWindowTitle("Начальные условия");
    conditions.SetTypeFullConditionPublic(100);
    conditions.Edit1->setText("1");
    // Deliberately not a number, so that the picture shows a bad entry among good ones.
    conditions.Edit2->setText("x");
    conditions.Edit4->setText("300");
    conditions.Edit5->setText("101390");
    conditions.Edit6->setText("1.1768");
    // show() opens no modal loop, so the test carries on by itself and needs neither WhileShown
    // nor a timer.
    conditions.show();
    Settle();
    EXPECT_EQ(conditions.Sost(TInletCondForm::T), 2);
    SaveScreenshot(conditions.grab().toImage(), "i23-condition-initial");
    // Only this field changes while 300 and 101390 stay. The ratio 101390 / (300 * 1.1768) is
    // about 287, but with 2 it is about 169, so the three values no longer belong together.
    conditions.Edit6->setText("2");
    SaveScreenshot(conditions.grab().toImage(), "i23-condition-disagree");
    conditions.setWindowTitle("Граничные условия");
    // The same dialog object is switched to another condition type instead of being built anew.
    conditions.SetTypeFullConditionPublic(6);
    conditions.RadioGroup1->SetItemIndex(1);
    SaveScreenshot(conditions.grab().toImage(), "i23-condition-outlet");
    conditions.hide();
    TTpCellForm cells;
    cells.show();
    Settle();
    SaveScreenshot(cells.grab().toImage(), "i23-tpcell");
    cells.hide();
}

}  // namespace
