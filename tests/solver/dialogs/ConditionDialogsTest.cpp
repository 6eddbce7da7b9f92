// The condition dialog against a recording host, under the decimal-comma
// locale: the setter of each kind with the values the apply rules give (in
// kelvin and Pa), names looked up, refused input calling nothing, the
// groups of each kind, the marks and the compute buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Numbers.h"
#include "solver/dialogs/ConditionDialogs.h"
#include "tests/solver/dialogs/FakeHosts.h"
#include "tests/support/TestSupport.h"

namespace {

using solver::TInletCondForm;
using solver::TTpCellForm;
using testsupport::TFakeConditionHost;
using Call = TFakeConditionHost::TCall;

// Fixture for the dialog tests. Each test builds its own form on the shared `host` and reads back
// what the form did from two recorders: `host.calls` for the setters and `messages` for refusals.
// A form is local to the test body, so it is destroyed before the host it refers to.
class ConditionDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The separator is global to the process, so the old one is read before it is replaced.
        // Otherwise TearDown would put the comma back and later tests would parse "1.5" under it.
        previous_ = platform::DecimalSeparator();
        platform::SetDecimalSeparator(',');
    }
    void TearDown() override { platform::SetDecimalSeparator(previous_); }
    // Writes the six value edits in the order Vx, Vy, Vz, T, P, R, whether or not the current kind
    // shows them. The texts are read in whatever units the combo boxes have at the time, so the
    // order of Fill and a unit choice matters when a number is expected.
    static void Fill(TInletCondForm& form, const char* u, const char* v, const char* w, const char* t, const char* p,
                     const char* r) {
        form.Edit1->setText(u), form.Edit2->setText(v), form.Edit3->setText(w);
        form.Edit4->setText(t), form.Edit5->setText(p), form.Edit6->setText(r);
    }

    testsupport::MessageCapture messages;
    TFakeConditionHost host;

private:
    char previous_ = '.';
};

// Compares a recorded call with the wanted one: the setter name, flag, number and name exactly,
// the six values with a tolerance, since unit conversion rounds.
void ExpectCall(const Call& got, const Call& want) {
    EXPECT_EQ(got.setter, want.setter);
    // The first element spells out `std::pair` so that the type of the braced list can be deduced;
    // the others then convert to it.
    for (auto [a, b] : {std::pair{got.U, want.U},
                        {got.V, want.V},
                        {got.W, want.W},
                        {got.E, want.E},
                        {got.P, want.P},
                        {got.R, want.R}})
        EXPECT_NEAR(a, b, 1e-9 * (1 + std::abs(b)));
    EXPECT_EQ(got.NewCondition, want.NewCondition);
    EXPECT_EQ(got.NumberCondition, want.NumberCondition);
    EXPECT_EQ(got.NameCond, want.NameCond);
}

// One row per setter and boundary type. The wanted values are the typed ones after conversion: 20
// in unit 1 gives 20 + 273 = 293 K, 68 in unit 2 gives 68 * 0.56 - 17.8 + 273 = 293.28 K, and a
// pressure of 1 gives 101320 Pa in unit 1 and 100000 Pa in unit 2. Values the kind does not use
// are wanted as 0 although their edits hold text.
TEST_F(ConditionDialogsTest, EachKindCallsItsSetterWithKelvinAndPascal) {
    struct Case {
        int kind;
        int byPressure;  // radio item, -1 to leave
        int tUnit, pUnit;
        Call want;
    } cases[] = {
        {0, -1, 1, 0, {"SetSimpleCondition", 1.5, -2, 0, 293, 101320, 1.2, true, 0, "воздух"}},
        {100, -1, 2, 1, {"SetInitialCondition", 1.5, -2, 0, 68 * 0.56 - 17.8 + 273, 101320, 1.2, true, 0, "воздух"}},
        {4, -1, 0, 2, {"SetInletCondition", 1.5, -2, 0, 20, 0, 0, true, 0, "воздух"}},
        {6, 0, 0, 0, {"SetOutletCondition", 1.5, -2, 0, 0, 0, 0, true, 0, "воздух"}},
        {6, 1, 0, 1, {"SetOutletCondition", 0, 0, 0, 0, 101320, 0, true, 0, "воздух"}},
        {7, 1, 0, 2, {"SetInletOutletCondition", 0, 0, 0, 0, 100000, 0, true, 0, "воздух"}},
    };
    for (const Case& c : cases) {
        // Gives the rows distinct trace numbers: kind 6 with item 1 shows as 61, kind 100 with no
        // item as 999.
        SCOPED_TRACE(c.kind * 10 + c.byPressure);
        TInletCondForm form(host);
        host.calls.clear();
        form.SetTypeFullConditionPublic(static_cast<std::uint8_t>(c.kind));
        // Comes after the kind, because setting the kind also selects a radio item and would
        // overwrite this choice.
        if (c.byPressure >= 0) form.RadioGroup1->SetItemIndex(c.byPressure);
        form.ComboBox2->setCurrentIndex(c.tUnit);
        form.ComboBox3->setCurrentIndex(c.pUnit);
        // The text depends on the unit, so that the rows in units 1 and 2 describe nearly the same
        // temperature, 293 and 293.28 K.
        const char* t = c.tUnit == 1 ? "20" : c.tUnit == 2 ? "68" : "20";
        const char* p = c.pUnit == 0 ? "101320" : "1";
        Fill(form, "1,5", "-2", "0", t, p, "1,2");
        // A name typed here makes a new condition: the call then has NewCondition true, number 0
        // and this name.
        form.Edit7->setText("воздух");
        form.Button1Click();
        EXPECT_EQ(messages.Count(), 0u);
        // An assertion, not an expectation, because the next line indexes the first call.
        ASSERT_EQ(host.calls.size(), 1u);
        ExpectCall(host.calls[0], c.want);
    }
}

TEST_F(ConditionDialogsTest, NamesAreLookedUpAndBadInputCallsNothing) {
    TInletCondForm form(host);
    form.SetTypeFullConditionPublic(4);
    // The count is given before the slots are filled. The lists are used from index 1, so three
    // names occupy slots 1 to 3.
    form.SetNumberNames(3);
    form.Names[1] = "вход", form.NumberConditions[1] = 5;
    form.Names[2] = "выход", form.NumberConditions[2] = 6;
    form.Names[3] = "вход", form.NumberConditions[3] = 9;
    form.SetConditionNames();
    // The repeated "вход" is not merged: the box lists three entries for two different names.
    EXPECT_EQ(form.ComboBox1->count(), 3);
    Fill(form, "1", "2", "3", "300", "", "");
    form.ComboBox1->setEditText("вход");
    form.Button1Click();
    ASSERT_EQ(host.calls.size(), 1u);
    // Choosing an existing condition passes only its number, so the typed 1, 2, 3 and 300 arrive
    // as zeros. "вход" stands for both 5 and 9, and the later slot decides.
    ExpectCall(host.calls[0], {"SetInletCondition", 0, 0, 0, 0, 0, 0, false, 9, ""});  // the last one wins

    // The first row has a good Vx, so only the unknown name can be refused. The other two leave
    // the name empty, which sends the dialog on to the values; text that is no number and no text
    // at all get the same message.
    struct Case {
        const char* name;
        const char* vx;
        const char* message;
    } bad[] = {
        {"нет такого", "1", "Неправильное имя граничного условия"},
        {"", "abc", "Неправильно заданы данные (поле «Vx»)"},
        {"", "", "Неправильно заданы данные (поле «Vx»)"},
    };
    for (const Case& c : bad) {
        host.calls.clear();
        // Both recorders are emptied for each row; otherwise a message left by the row before
        // could satisfy the check.
        messages.Clear();
        form.ComboBox1->setEditText(c.name);
        form.Edit1->setText(c.vx);
        form.Button1Click();
        EXPECT_EQ(messages.Last(), c.message);
        EXPECT_TRUE(host.calls.empty());
    }
    // The first field without a number is the one named.
    form.ComboBox1->setEditText("");
    // Three good velocities come first, so the message has to name T and not simply the first
    // edit.
    Fill(form, "1", "2", "3", "жарко", "", "");
    form.Button1Click();
    EXPECT_EQ(messages.Last(), "Неправильно заданы данные (поле «T»)");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ConditionDialogsTest, GroupsFollowTheKindAndTheBoundaryType) {
    TInletCondForm form(host);
    struct Case {
        int kind, item;
        bool radioEnabled, velocity, temperature, pressure, density;
    } cases[] = {
        {0, -1, false, true, true, true, true},  {100, -1, false, true, true, true, true},
        {4, 0, false, true, true, false, false}, {6, 0, true, true, false, false, false},
        {7, 0, true, true, false, false, false},
    };
    // One form goes through all the kinds in turn, so each switch must also undo the layout before
    // it: kind 4 has to hide the pressure and density that kind 100 showed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        form.SetTypeFullConditionPublic(static_cast<std::uint8_t>(c.kind));
        EXPECT_EQ(form.RadioGroup1->ItemIndex(), c.item);
        EXPECT_EQ(form.RadioGroup1->isEnabled(), c.radioEnabled);
        // `isHidden` is asked because the form is not shown here: `isVisible` would be false for
        // every child, whatever the layout did.
        EXPECT_EQ(!form.Edit1->isHidden(), c.velocity);
        EXPECT_EQ(!form.Edit4->isHidden(), c.temperature);
        EXPECT_EQ(!form.ComboBox2->isHidden(), c.temperature);
        EXPECT_EQ(!form.Edit5->isHidden(), c.pressure);
        EXPECT_EQ(!form.BitBtn2->isHidden(), c.pressure);
        EXPECT_EQ(!form.Edit6->isHidden(), c.density);
        // Each letter with its box.
        const bool shown[6] = {c.velocity, c.velocity, c.velocity, c.temperature, c.pressure, c.density};
        // The labels are found by object name, Label1 to Label6, in the same order as `shown`. A
        // renamed label would give a null pointer that is dereferenced here.
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(!form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n + 1))->isHidden(), shown[n]) << n;
    }
    form.SetTypeFullConditionPublic(7);
    // Setting the item from code must lay the groups out again by itself: item 1 swaps the
    // velocity for the pressure.
    form.RadioGroup1->SetItemIndex(1);
    EXPECT_TRUE(form.Edit1->isHidden());
    EXPECT_FALSE(form.Edit5->isHidden());
}

TEST_F(ConditionDialogsTest, MarksShowTheIdealGasAgreementOfInitialConditions) {
    TInletCondForm form(host);
    form.SetTypeFullConditionPublic(100);
    // With the constant 287.188, 300 K and 1.1768 kg/m3 give about 101389 Pa, within about 1 Pa of
    // the typed 101390, so the three count as agreeing. "x" and the empty text are the two ways to
    // have no number.
    Fill(form, "0", "x", "", "300", "101390", "1,1768");
    EXPECT_EQ(form.Sost(TInletCondForm::U), 1);
    EXPECT_EQ(form.Sost(TInletCondForm::V), 0);
    EXPECT_EQ(form.Sost(TInletCondForm::W), 0);
    for (auto v : {TInletCondForm::T, TInletCondForm::P, TInletCondForm::R}) EXPECT_EQ(form.Sost(v), 2);
    // A change that breaks the agreement takes the acceptance away.
    form.Edit6->setText("2");
    for (auto v : {TInletCondForm::T, TInletCondForm::P, TInletCondForm::R}) EXPECT_EQ(form.Sost(v), 1);
    form.Edit6->clear();
    EXPECT_EQ(form.Sost(TInletCondForm::R), 0);
    EXPECT_EQ(form.Sost(TInletCondForm::T), 1);
    // Boundary kinds accept any number.
    form.SetTypeFullConditionPublic(4);
    // The same disagreeing density as before, yet T is accepted, because the gas law is not
    // applied to kind 4.
    form.Edit6->setText("2");
    EXPECT_EQ(form.Sost(TInletCondForm::T), 2);
}

TEST_F(ConditionDialogsTest, ComputeButtonsFillTheThirdValueOnlyFromPositiveOnes) {
    TInletCondForm form(host);
    form.SetTypeFullConditionPublic(100);
    Fill(form, "", "", "", "", "101320", "1,2");
    form.BitBtn1->click();
    // 101320 / (1.2 * 287.188) is about 294.0002 K, so the text is a shortened form of the result.
    EXPECT_EQ(form.Edit4->text(), "294");
    form.ComboBox2->setCurrentIndex(1);
    form.Edit4->clear();
    form.BitBtn1->click();
    // The same temperature in unit 1: 294 - 273 = 21. The edit was cleared first, so the text can
    // only come from the button.
    EXPECT_EQ(form.Edit4->text(), "21");
    // Pressure back from 21 C and 1.2 kg/m3, in atmospheres.
    form.ComboBox3->setCurrentIndex(1);
    form.BitBtn2->click();
    EXPECT_NEAR(platform::StrToFloat(form.Edit5->text().toStdString()), 294 * 1.2 * 287.188 / 101320, 1e-5);
    form.BitBtn3->click();
    EXPECT_EQ(form.Edit6->text(), "1,2");
    // A zero density or temperature: the buttons leave the edits alone.
    form.Edit6->setText("0");
    form.Edit4->setText("55");
    form.BitBtn1->click();
    EXPECT_EQ(form.Edit4->text(), "55");
    form.BitBtn2->click();
    form.Edit4->setText("-273");  // 0 K
    const QString before = form.Edit6->text();
    form.BitBtn3->click();
    EXPECT_EQ(form.Edit6->text(), before);
}

TEST_F(ConditionDialogsTest, CellTypeDialogIsActiveOnlyAfterItsButton) {
    TTpCellForm form;
    EXPECT_FALSE(form.ConditionActive);
    EXPECT_EQ(form.ComboBox1->count(), 8);
    form.Button1->click();
    EXPECT_TRUE(form.ConditionActive);
    // The flag belongs to one showing of the dialog: opening it again drops the earlier
    // confirmation until the button is pressed once more.
    form.show();
    EXPECT_FALSE(form.ConditionActive);
    form.hide();
}

// A variant (the heat solver's) lays its groups out and applies in its own
// way; the dialog's button and kind setter go through both.
class TVariantCondForm : public TInletCondForm {
public:
    using TInletCondForm::TInletCondForm;
    int arranged = 0, applied = 0;
    // The base layout runs first, because for kind 100 it shows the density and would bring back
    // what ShowValue hides.
    void ArrangeGroups() override {
        ++arranged;
        TInletCondForm::ArrangeGroups();
        ShowValue(R, false);
    }
    // Does not call the base step, which is the one that reaches the host's setters.
    bool ApplyCondition() override {
        ++applied;
        return false;
    }
};

TEST_F(ConditionDialogsTest, VariantReplacesLayoutAndApplyStep) {
    TVariantCondForm form(host);
    // Counts only what the kind setter causes. The check is for at least one layout, as how often
    // the dialog repeats it is left open.
    form.arranged = 0;
    form.SetTypeFullConditionPublic(100);
    EXPECT_GE(form.arranged, 1);
    EXPECT_TRUE(form.Edit6->isHidden());
    form.Button1->click();
    EXPECT_EQ(form.applied, 1);
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace

namespace {

// Covers values that parse but make no physical sense, and values whose derived quantities
// overflow a double. For example, 1e200 squared is past about 1.8e308, and 1e150 squared times a
// density of 1e10 is 1e310. The message gives converted values: -300 in unit 1 is reported as -27
// K. An empty reason means the text itself was not taken as a number, as with 1e999.
TEST_F(ConditionDialogsTest, AbsurdValuesAreRefusedWithTheirFieldAndTheDialogStaysOpenOnIt) {
    struct Case {
        int kind;
        int tUnit, pUnit;
        const char *u, *t, *p, *r;
        const char* field;   // the edit named and focused
        const char* reason;  // said after the field
    } cases[] = {
        {0, 0, 0, "1", "0", "101320", "1,2", "Edit4", "температура в K = 0: нужно значение больше 0 K"},
        {100, 0, 0, "1", "-5", "101320", "1,2", "Edit4", "температура в K = -5: нужно значение больше 0 K"},
        {4, 1, 0, "1", "-300", "", "", "Edit4", "температура в K = -27: нужно значение больше 0 K"},
        {0, 0, 0, "1", "300", "0", "1,2", "Edit5", "давление в Па = 0: нужно значение больше 0 Па"},
        {0, 0, 0, "1", "300", "-1", "1,2", "Edit5", "давление в Па = -1: нужно значение больше 0 Па"},
        {0, 0, 1, "1", "300", "1e308", "1,2", "Edit5", "давление в Па = INF: значение не является конечным числом"},
        {0, 0, 0, "1", "300", "101320", "0", "Edit6", "нужно значение больше 0 кг/м3"},
        {0, 0, 0, "1", "300", "101320", "1e999", "Edit6", ""},
        {0, 0, 0, "1e200", "300", "101320", "1,2", "Edit1",
         "квадрат скорости = INF: значение не является конечным числом"},
        {0, 0, 0, "1e150", "300", "101320", "1e10", "Edit6",
         "кинетическая энергия = INF: значение не является конечным числом"},
        {0, 0, 0, "1", "1e-300", "1e300", "1e-10", "Edit5", "P/(R T) = INF: значение не является конечным числом"},
    };
    const char* captions[] = {"Vx", "Vy", "Vz", "T", "P", "R"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.reason);
        TInletCondForm form(host);
        form.SetTypeFullConditionPublic(static_cast<std::uint8_t>(c.kind));
        form.ComboBox2->setCurrentIndex(c.tUnit);
        form.ComboBox3->setCurrentIndex(c.pUnit);
        Fill(form, c.u, "0", "0", c.t, c.p, c.r);
        // The form must really be shown, since the check after the click is that it is still
        // visible.
        form.show();
        host.calls.clear();
        messages.Clear();
        form.Button1->click();
        EXPECT_TRUE(host.calls.empty());
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(messages.Count(), 1u);
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName().toStdString(), c.field);
        // The digit of the edit's name selects the caption: "Edit4" gives '4' - '1' = 3, which is
        // "T".
        const int n = c.field[4] - '1';
        EXPECT_EQ(messages.Last(), std::string("Неправильно заданы данные (поле «") + captions[n] + "»)" +
                                       (*c.reason ? std::string(": ") + c.reason : std::string()));
        // The values stay for mending: a right one is then taken.
        EXPECT_EQ(form.Edit4->text().toStdString(), c.t);
        form.hide();
    }
}

}  // namespace
