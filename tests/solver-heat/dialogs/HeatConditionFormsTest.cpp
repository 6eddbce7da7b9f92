// The heat condition dialog against a recording host under the
// decimal-comma locale: the setter of each kind with the temperature in
// kelvin by the unit box, the flux and the coefficient as typed, names
// looked up, bad values setting nothing, the rows each kind shows laid out
// whole; and the heat list of the cell type dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Numbers.h"
#include "solver-heat/dialogs/HeatConditionForms.h"
#include "tests/solver/dialogs/FakeHosts.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowPlacementCheck.h"
#include "tests/support/WindowTexts.h"

namespace {

using solver_heat::TInletCondForm;
using testsupport::TFakeConditionHost;
using Call = TFakeConditionHost::TCall;

// The decimal separator is shared by the whole process, so SetUp saves the current one and
// TearDown puts it back; otherwise later tests would parse numbers with a comma.
class HeatConditionForm : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::DecimalSeparator();
        platform::SetDecimalSeparator(',');
    }
    void TearDown() override { platform::SetDecimalSeparator(previous_); }

    testsupport::MessageCapture messages;
    TFakeConditionHost host;
    // Takes the host by reference to record its calls, so host has to be declared first. The form
    // is built before SetUp runs, and the tests' numbers are parsed later, at the button click,
    // under the comma.
    TInletCondForm form{host};

private:
    char previous_ = '.';
};

// Sends each kind through the same form and checks the one call the host records. The numbers
// arrive in U and E, while V, W, P and R stay 0. In kelvin, 20 C becomes 20 + 273 = 293, and 68 F
// becomes 68 * 0.56 - 17.8 + 273 = 293.28.
TEST_F(HeatConditionForm, EachKindHandsItsValues) {
    struct Case {
        int kind;
        const char *value, *alfa;
        int unit;  // 0 K, 1 C, 2 F
        Call want;
    } cases[] = {
        {0, "20", "", 1, {"SetSimpleCondition", 0, 0, 0, 293, 0, 0, true, 0, "сталь"}},
        {100, "300,5", "", 0, {"SetInitialCondition", 0, 0, 0, 300.5, 0, 0, true, 0, "сталь"}},
        // A flux is no temperature: the box left at "C" adds nothing.
        {4, "1500", "", 1, {"SetInletCondition", 0, 0, 0, 1500, 0, 0, true, 0, "сталь"}},
        {6, "68", "12,5", 2, {"SetOutletCondition", 12.5, 0, 0, 68 * 0.56 - 17.8 + 273, 0, 0, true, 0, "сталь"}},
        // A gas kind reads no value.
        {7, "жарко", "", 0, {"SetInletOutletCondition", 0, 0, 0, 0, 0, 0, true, 0, "сталь"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Cleared for each case, so the count of one below belongs to this click alone.
        host.calls.clear();
        form.SetTypeFullConditionPublic(static_cast<std::uint8_t>(c.kind));
        // Empties the list of known conditions, so the name typed below can't match an existing
        // one and the call has to report a new condition.
        form.SetNumberNames(0);
        form.SetConditionNames();
        // Set for each kind, also for those that read no temperature, to show that a unit left
        // over from before does not change a flux.
        form.ComboBox2->setCurrentIndex(c.unit);
        form.Edit4->setText(c.value);
        form.Edit1->setText(c.alfa);
        form.Edit7->setText("сталь");
        form.Button1Click();
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        ASSERT_EQ(host.calls.size(), 1u);
        const Call& got = host.calls[0];
        EXPECT_EQ(got.setter, c.want.setter);
        EXPECT_NEAR(got.U, c.want.U, 1e-9);
        EXPECT_NEAR(got.E, c.want.E, 1e-9);
        EXPECT_EQ(got.V, 0);
        EXPECT_EQ(got.W, 0);
        EXPECT_EQ(got.P, 0);
        EXPECT_EQ(got.R, 0);
        EXPECT_TRUE(got.NewCondition);
        EXPECT_EQ(got.NameCond, "сталь");
    }
    // A thermal wall is not this dialog's: no setter.
    host.calls.clear();
    // The value 300 is a valid number, so the absence of a call is due to the kind and not to a
    // rejected input.
    form.SetTypeFullConditionPublic(5);
    form.Edit4->setText("300");
    form.Button1Click();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(HeatConditionForm, NamesAndBadValues) {
    form.SetTypeFullConditionPublic(6);
    // The entries are numbered from 1, so three names fill the indexes 1 to 3.
    form.SetNumberNames(3);
    form.Names[1] = "воздух", form.NumberConditions[1] = 2;
    form.Names[2] = "вода", form.NumberConditions[2] = 4;
    // Repeats the name of entry 1 with another number. Looking up the name has to give 7, not 2.
    form.Names[3] = "воздух", form.NumberConditions[3] = 7;
    form.SetConditionNames();
    // A known name is enough: this test types no value or coefficient, and the call carries the
    // stored number with an empty new name.
    form.ComboBox1->setEditText("воздух");
    form.Button1Click();
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].setter, "SetOutletCondition");
    EXPECT_FALSE(host.calls[0].NewCondition);
    EXPECT_EQ(host.calls[0].NumberCondition, 7);  // the later entry
    EXPECT_EQ(host.calls[0].NameCond, "");

    struct Case {
        int kind;
        const char *name, *value, *alfa, *message;
    } bad[] = {
        {6, "лед", "300", "10", "Неправильное имя граничного условия"},
        {6, "", "300", "", "Неправильно заданы данные (поле «Alfa»)"},
        {6, "", "тепло", "10", "Неправильно заданы данные (поле «T»)"},
        {0, "", "", "", "Неправильно заданы данные (поле «T»)"},
        {4, "", "1e", "", "Неправильно заданы данные (поле «Q»)"},
        {0, "", "0", "", "Неправильно заданы данные (поле «T»): температура в K = 0: нужно значение больше 0 K"},
        {6, "", "300", "-2", "Неправильно заданы данные (поле «Alfa»): нужно значение не меньше 0 Вт/(K м^2)"},
    };
    // An unknown name is refused, while an empty one lets the fields be checked. The limits
    // differ: a temperature has to be above 0 K, so 0 fails, whereas a coefficient may be 0 and
    // fails only below it, as -2 does.
    for (const Case& c : bad) {
        SCOPED_TRACE(c.message);
        host.calls.clear();
        // Without this, Last() could return the message of the case before.
        messages.Clear();
        form.SetTypeFullConditionPublic(static_cast<std::uint8_t>(c.kind));
        form.ComboBox1->setEditText(c.name);
        form.Edit4->setText(c.value);
        form.Edit1->setText(c.alfa);
        form.Button1Click();
        EXPECT_EQ(messages.Last(), c.message);
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST_F(HeatConditionForm, EachKindShowsItsRows) {
    struct Case {
        int kind;
        const char* label;
        bool unitBox, fluxUnit, alfa;
    } cases[] = {
        {0, "T", true, false, false},
        {100, "T", true, false, false},
        {4, "Q", false, true, false},
        {6, "T", true, false, true},
    };
    // Shown first, because isVisible() is false for each child of a dialog that is not shown.
    form.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The kinds follow one another on the same open dialog, so each switch also has to hide
        // what the kind before had shown, such as the unit box when 4 follows 100.
        form.SetTypeFullConditionPublic(static_cast<std::uint8_t>(c.kind));
        EXPECT_EQ(form.Label4->text().toStdString(), c.label);
        EXPECT_TRUE(form.Edit4->isVisible());
        EXPECT_EQ(form.ComboBox2->isVisible(), c.unitBox);
        EXPECT_EQ(form.Label11->isVisible(), c.fluxUnit);
        EXPECT_EQ(form.Edit1->isVisible(), c.alfa);
        EXPECT_EQ(form.Label7->isVisible(), c.alfa);
        // Nothing of the gas layout.
        for (QWidget* w : std::initializer_list<QWidget*>{form.Edit2, form.Edit3, form.Edit5, form.Edit6, form.BitBtn1,
                                                          form.ComboBox3, form.RadioGroup1})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(testsupport::LayoutFailures(form).empty()) << testsupport::LayoutFailures(form)[0];
        // Only the gas rows that no heat kind shows may lie below the dialog.
        for (const std::string& outside : testsupport::ControlsOutside(form)) {
            // Looks for the name between ": " and a space in the reported text, so that "Edit5"
            // does not match a longer name that begins with it.
            bool gasOnly = false;
            for (const char* name :
                 {"Label5", "Label6", "Label10", "Edit5", "Edit6", "BitBtn2", "BitBtn3", "ComboBox3"})
                gasOnly = gasOnly || outside.find(std::string(": ") + name + " ") != std::string::npos;
            EXPECT_TRUE(gasOnly) << outside;
        }
    }
    // The gas kind 7 keeps the rows of the kind before.
    form.SetTypeFullConditionPublic(7);
    // Kind 6 was the last one shown, so its coefficient row is the one that has to remain.
    EXPECT_TRUE(form.Edit1->isVisible());
    EXPECT_EQ(form.ComboBox2->currentText().toStdString(), "K");
    form.hide();
}

// Compares the whole list at once, so the order of the entries is checked together with their
// texts.
TEST(HeatCellTypeForm, OffersTheHeatCellTypes) {
    solver_heat::TTpCellForm form;
    std::vector<std::string> items;
    for (int i = 0; i < form.ComboBox1->count(); ++i) items.push_back(form.ComboBox1->itemText(i).toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"Solid body", "Adiabatic", "Heat flow", "Temperature", "Temp Alfa"}));
}

}  // namespace
