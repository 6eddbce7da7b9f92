// The calculation set-up dialogs against a recording host, under the
// decimal-comma locale: what "Ok" hands over, the message of each refused
// field and nothing handed over after one, the controls that follow their
// boxes at once.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Numbers.h"
#include "solver/dialogs/CalcDialogs.h"
#include "tests/solver/dialogs/FakeHosts.h"
#include "tests/support/TestSupport.h"

namespace {

using solver::TCalcParametersForm;
using solver::TParametersForm;
using solver::TShowConstForm;
using solver::TTemperatureConstForm;
using testsupport::TFakeCalculationHost;

// The decimal separator is a global setting, so the fixture saves it, switches to the comma and
// puts it back; otherwise later tests in the same process would read and print numbers
// differently. GoogleTest builds a new fixture for each test, so the host's log and the captured
// messages start fresh.
class CalcDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::DecimalSeparator();
        platform::SetDecimalSeparator(',');
    }
    // GoogleTest runs this even after a fatal assertion in the test body, so the separator is
    // restored then too.
    void TearDown() override { platform::SetDecimalSeparator(previous_); }

    testsupport::MessageCapture messages;
    TFakeCalculationHost host;

private:
    char previous_ = '.';
};

// An empty text is no error: it hands over -1 for the time, 0 for the steps and 0 for the period.
// Texts whose box is unticked are not checked, so "abc", "x" and "y" pass without a message.
TEST_F(CalcDialogsTest, CycleDialogHandsOverTheLimitsAndPeriodOrRefusesAField) {
    struct Case {
        bool limit;
        const char *time, *steps;
        bool draw;
        const char* period;
        std::vector<std::string> messages;
        std::vector<std::string> log;
    } cases[] = {
        {true, "", "", false, "", {}, {"Limits 1 0 -1", "Period 0 0"}},
        {true, "0,5", "", true, "10", {}, {"Limits 1 0 0.5", "Period 1 10"}},
        {true, "", "200", true, "", {}, {"Limits 1 200 -1", "Period 1 0"}},
        {false, "abc", "x", false, "y", {}, {"Limits 0 0 -1", "Period 0 0"}},
        // Both limits go to the host, which refuses the pair.
        {true, "1", "5", false, "", {}, {"Limits 1 5 1", "Period 0 0"}},
        {true, "abc", "", true, "5", {"Неправильно введен предел времени"}, {}},
        {true, "0", "", false, "", {"Неправильно введен предел времени"}, {}},
        {true, "-1", "", false, "", {"Неправильно введен предел времени"}, {}},
        {true, "", "-3", false, "", {"Неправильно введен предел количества шагов"}, {}},
        {true, "", "0", false, "", {"Неправильно введен предел количества шагов"}, {}},
        {true, "", "1,5", false, "", {"Неправильно введен предел количества шагов"}, {}},
        {true, "", "99999999999", false, "", {"Неправильно введен предел количества шагов"}, {}},
        {false, "", "", true, "0", {"Неправильно введен период отрисовки"}, {}},
        {false, "", "", true, "z", {"Неправильно введен период отрисовки"}, {}},
        {true,
         "t",
         "s",
         true,
         "p",
         {"Неправильно введен предел времени", "Неправильно введен предел количества шагов",
          "Неправильно введен период отрисовки"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time) + "|" + c.steps + "|" + c.period);
        TParametersForm form(host);
        // Cleared after the form is built, so that only calls made from here on are compared.
        host.log.clear();
        messages.Clear();
        // The setters write the edits as well as the boxes, so they must run before the texts of
        // the case are typed in; the other way round they would overwrite them.
        form.SetCalculationParameters(c.limit, 0, -1);
        form.SetDrawParameters(c.draw, 0);
        form.Edit1->setText(QString::fromUtf8(c.time));
        form.Edit2->setText(QString::fromUtf8(c.steps));
        form.Edit3->setText(QString::fromUtf8(c.period));
        // Shown so that the visibility check below can tell a dialog closed by "Ok" from one kept
        // open.
        form.show();
        form.Button1Click();
        std::vector<std::string> said;
        for (const auto& m : messages.All()) said.push_back(m.text);
        // One press checks all three fields and reports each wrong one, in the order time, steps,
        // period, instead of stopping at the first.
        EXPECT_EQ(said, c.messages);
        // Handing over is all or nothing: a wrong period alone, such as "0", also holds back the
        // valid limits.
        EXPECT_EQ(host.log, c.log);
        // A refused field keeps the dialog open on the first wrong field.
        EXPECT_EQ(form.isVisible(), !c.messages.empty());
        if (!c.messages.empty()) {
            // The first message tells which edit must have the focus; any text other than the time
            // or period one means the steps edit.
            const QLineEdit* first = c.messages[0] == "Неправильно введен предел времени"
                                         ? form.Edit1
                                         : c.messages[0] == "Неправильно введен период отрисовки" ? form.Edit3
                                                                                                 : form.Edit2;
            EXPECT_EQ(form.focusWidget(), first);
        }
        form.hide();
    }
}

TEST_F(CalcDialogsTest, CycleDialogShowsStoredValuesAndEnablesEditsWithTheirBoxes) {
    TParametersForm form(host);
    form.SetCalculationParameters(true, 0, 2.5);
    // The stored 2.5 is shown with the decimal comma, and a step limit of 0 shows as an empty
    // edit.
    EXPECT_EQ(form.Edit1->text(), "2,5");
    EXPECT_EQ(form.Edit2->text(), "");
    form.SetDrawParameters(true, 0);
    EXPECT_EQ(form.Edit3->text(), "");
    EXPECT_TRUE(form.Edit3->isEnabled());
    form.SetCalculationParameters(false, 10, 3);
    form.SetDrawParameters(false, 7);
    // With the limits switched off, the stored time of 3 is not shown at all.
    EXPECT_EQ(form.Edit1->text(), "");
    EXPECT_FALSE(form.Edit1->isEnabled());
    EXPECT_FALSE(form.Edit3->isEnabled());
    form.CheckBox1->click();
    EXPECT_TRUE(form.Edit1->isEnabled());
    EXPECT_TRUE(form.Edit2->isEnabled());
    // The period edit follows its box at once too.
    form.CheckBox2->click();
    EXPECT_TRUE(form.Edit3->isEnabled());
    EXPECT_TRUE(form.Label3->isEnabled());
    form.CheckBox2->click();
    EXPECT_FALSE(form.Edit3->isEnabled());
}

// In the expected log "-" stands where the edit held no number. A density is demanded to be a
// number above zero only while its box is ticked: unticked, "0" goes through as 0 and "junk" as
// "-". The time follows its own box in the same way.
TEST_F(CalcDialogsTest, InletOptionsAreCheckedBeforeAnyIsWritten) {
    struct Case {
        bool relax;
        const char* time;
        bool constant;
        const char* density;
        const char* message;
        const char* log;
    } cases[] = {
        {true, "0,25", true, "1,2", "", "Inlet 1 0.25 1 1 1.2"},
        {false, "junk", false, "junk", "", "Inlet 0 - 1 0 -"},
        {false, "", false, "0", "", "Inlet 0 - 1 0 0"},
        {true, "x", true, "1,2", "Неправильно задано время выхода на режим", ""},
        {true, "1", true, "abc", "Неправильно задана плотность на входе", ""},
        {false, "1", true, "0", "Неправильно задана плотность на входе", ""},
        {false, "1", true, "-2", "Неправильно задана плотность на входе", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time) + "|" + c.density);
        TCalcParametersForm form(host);
        host.log.clear();
        messages.Clear();
        form.SetCalculationParameters(0, c.relax, true, c.constant, 0, 0);
        form.Edit1->setText(QString::fromUtf8(c.time));
        form.Edit3->setText(QString::fromUtf8(c.density));
        form.Button1Click();
        // The capture was cleared above, so an empty expected text means that no message was
        // shown.
        EXPECT_EQ(messages.Last(), c.message);
        // An empty log text in the table means no call at all, not one call with an empty line.
        EXPECT_EQ(host.log, *c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
    }
}

TEST_F(CalcDialogsTest, InletDensityBoxFollowsTheRegionAndShowsItsEdit) {
    TCalcParametersForm form(host);
    form.SetCalculationParameters(0, false, false, true, 0.5, 1.25);
    EXPECT_TRUE(form.CheckBox4->isChecked());
    // isHidden is asked because the form itself is never shown: isVisible would be false for every
    // control, whatever the dialog had set.
    EXPECT_FALSE(form.Edit3->isHidden());
    EXPECT_EQ(form.Edit3->text(), "1,25");
    // Unlike the cycle dialog, this one still shows the stored time while its box is off and only
    // disables the edit.
    EXPECT_EQ(form.Edit1->text(), "0,5");
    EXPECT_FALSE(form.Edit1->isEnabled());
    // Another file without the option: the box is cleared, not left ticked.
    form.SetCalculationParameters(0, true, false, false, 0, 0);
    EXPECT_FALSE(form.CheckBox4->isChecked());
    EXPECT_TRUE(form.Edit3->isHidden());
    EXPECT_TRUE(form.Edit1->isEnabled());
    form.CheckBox4->click();
    EXPECT_FALSE(form.Edit3->isHidden());
    // The pressure-wave group keeps what the user left.
    form.CheckBox3->setChecked(true);
    // Neither CheckBox3 nor Edit2 is touched by SetCalculationParameters, so the repeated call
    // below must leave both as they are.
    form.Edit2->setText("5");
    form.SetCalculationParameters(0, true, false, false, 0, 0);
    EXPECT_TRUE(form.CheckBox3->isChecked());
    EXPECT_EQ(form.Edit2->text(), "5");
    EXPECT_TRUE(form.CheckBox2->isHidden());
}

TEST_F(CalcDialogsTest, ThermalConstantsDialog) {
    TTemperatureConstForm form(host);
    form.SetConstants(12.5, 0.3, false);
    EXPECT_EQ(form.Edit1->text(), "12,5");
    EXPECT_EQ(form.Edit2->text(), "0,3");
    EXPECT_TRUE(form.RadioButton1->isChecked());
    form.Edit2->setText("0,4");
    form.Button1Click();
    // The log prints numbers with a point, whatever separator the edits use.
    EXPECT_EQ(host.log, std::vector<std::string>{"Termal 12.5 0.4 0"});
    // Different values: Alfa is not read from its edit.
    host.log.clear();
    // With the last argument true, Alfa's edit holds words instead of a number, so "Ok" must hand
    // back the stored 7. Parsing the edit would fail.
    form.SetConstants(7, 0.1, true);
    EXPECT_EQ(form.Edit1->text(), "не определен");
    EXPECT_FALSE(form.Edit1->isEnabled());
    form.Button1Click();
    EXPECT_EQ(host.log, std::vector<std::string>{"Termal 7 0.1 1"});
    // A bad text: said, nothing pushed.
    host.log.clear();
    // The message names the field at fault, and a refused coefficient also keeps Alfa from being
    // handed over.
    form.Edit2->setText("q");
    form.Button1Click();
    EXPECT_EQ(messages.Last(), "Неправильно заданы данные (поле «Коэф. турбулент. теплопереноса»)");
    EXPECT_TRUE(host.log.empty());
    form.DisableInterface();
    EXPECT_FALSE(form.Edit2->isEnabled());
    EXPECT_FALSE(form.RadioButton2->isEnabled());
    EXPECT_TRUE(form.GroupBox1->isHidden());
}

TEST_F(CalcDialogsTest, IntegrationStepsShowTheGasStepsAndTheSolidPartOnlyForCoupledTasks) {
    TShowConstForm form(host);
    form.SetTypeTask(1);
    form.SetGeneralSteps(0.01, 0.02, 0.03, 2.5e-6);
    EXPECT_EQ(form.Label5->text(), "0,01 м");
    EXPECT_EQ(form.Label8->text(), "2,5E-6 c");
    EXPECT_TRUE(form.GroupBox2->isHidden());
    const int narrow = form.width();
    // The form's width follows the rightmost visible group plus 5 pixels, so it must be worked out
    // again whenever the task type shows or hides GroupBox2.
    EXPECT_EQ(narrow, form.GroupBox1->x() + form.GroupBox1->width() + 5);
    // "Изменить" and "Закрыть" side by side in the middle.
    EXPECT_NEAR((form.Button1->x() + form.Button2->geometry().right() + 1) / 2.0, narrow / 2.0, 1);
    EXPECT_GT(form.Button2->x(), form.Button1->geometry().right());
    form.SetTypeTask(2);
    EXPECT_FALSE(form.GroupBox2->isHidden());
    EXPECT_EQ(form.width(), form.GroupBox2->x() + form.GroupBox2->width() + 5);
    form.SetChangeEnabled(false);
    EXPECT_FALSE(form.Button1->isEnabled());
    // With "Изменить" disabled the dialog still closes by a button of its own.
    EXPECT_TRUE(form.Button2->isEnabled());
    form.show();
    form.Button2->click();
    EXPECT_FALSE(form.isVisible());
    // Closing by this button ends as Rejected and calls nothing on the host.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(host.log.empty());
    // click() does nothing on a disabled button, so "Изменить" has to be enabled again before the
    // host call can be seen.
    form.SetChangeEnabled(true);
    form.Button1->click();
    EXPECT_EQ(host.log, std::vector<std::string>{"DetermGeneralConstants"});
}

}  // namespace
