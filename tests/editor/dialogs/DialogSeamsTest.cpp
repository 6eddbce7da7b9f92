// What a variant of the region and short condition dialogs may change,
// proven by test-only variants: the boundary types and the time-step check
// of the region check, the boundary a shell starts with, the rows the short
// dialog shows, and its named step kept when the values step is replaced.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/dialogs/ConditionForms.h"
#include "editor/dialogs/CreateForm.h"
#include "editor/dialogs/EditorDialogs.h"
#include "platform/RunCheck.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace editor;

// Sets the widgets of three editor dialogs as a user would and checks what comes out: the calls
// that reach a host, the message shown and the field left in focus. Host implements both host
// interfaces at once and records just the cell types and condition numbers the tests compare, so
// an empty list means a dialog stopped before calling it. The two variant forms override virtual
// hooks of the real dialogs, and the first test runs a variant beside the plain form. The last
// test needs no host, because the constants dialog keeps its result in its own fields.
class Host : public ICreateRegionHost, public IShortConditionHost {
public:
    std::vector<int> typeCells;
    std::vector<int> thermalWalls;  // numbers of the named conditions set
    // Returning true tells the dialog that the region was made. A type is recorded only when the
    // dialog's own checks have let the call through.
    bool CreateRegion(int, int, int, int, int TypeCell, int, Extended, Extended, Extended, Extended) override {
        typeCells.push_back(TypeCell);
        return true;
    }
    void SelectCellTypeItem(int) override {}
    void SetThermalWallCondition(Extended, Extended, bool, int n, const std::string&) override {
        thermalWalls.push_back(n);
    }
    void SetOpeningCondition(Extended, Extended, bool, int, const std::string&) override {}
    void SetPorosityCondition(Extended, bool, int, const std::string&) override {}
};

// Every boundary text a porous shell, any positive time step.
class PorousCreateForm : public TCreateForm {
public:
    using TCreateForm::TCreateForm;

protected:
    // The first member turns a boundary text into a cell type, here 9 whatever the text. The false
    // switches off the limit on dx/dt, which is why this form accepts the step that the plain one
    // refuses.
    TCreateRegionRules RegionRules() const override {
        return {[](const std::string&) { return 9; }, false, {}};
    }
    QString DefaultBoundary() const override { return QStringLiteral("Porosity"); }
};

// No first value row, no values: only named conditions.
class NamesOnlyShortForm : public TShortCondForm {
public:
    // A virtual call made while the base class is being constructed cannot reach this class's
    // Arrange, so it is called again here, once the base is complete.
    explicit NamesOnlyShortForm(IShortConditionHost& host) : TShortCondForm(host) { Arrange(); }
    // Replaces the step that reads values and keeps the named one. An empty name gives false
    // without a lookup; otherwise the result is that of ApplyNamedCondition.
    bool ApplyCondition() override {
        const std::string name = ComboBox1->currentText().toStdString();
        return !name.empty() && ApplyNamedCondition(name);
    }

protected:
    // The base arranges its rows first and Edit1 is hidden afterwards, so the base layout cannot
    // bring the row back within this call.
    void Arrange() override {
        TShortCondForm::Arrange();
        Edit1->hide();
    }
};

TEST(DialogSeams, RegionRulesAndStartingBoundary) {
    testsupport::MessageCapture messages;
    Host host;
    PorousCreateForm variant(host);
    TCreateForm gas(host);
    // The cast gives both list elements the same pointer type, without which the braced list has
    // no type for the loop to deduce.
    for (TCreateForm* f : {static_cast<TCreateForm*>(&variant), &gas}) {
        f->RadioButton2->setChecked(true);
        f->Edit1->setText("4"), f->Edit2->setText("4"), f->Edit3->setText("4");
        f->Edit4->setText("0.01"), f->Edit7->setText("5");
        f->SetRegionParameters();
    }
    EXPECT_EQ(variant.ComboBox1->currentText().toStdString(), "Porosity");
    EXPECT_EQ(gas.ComboBox1->currentText().toStdString(), "Wall");
    // Both forms got the same input, yet one type arrives: the variant's 9. The plain form is
    // stopped by its time step before it calls the host.
    EXPECT_EQ(host.typeCells, std::vector<int>{9});
    // rfind with position 0 tests for a prefix, so the speeds that follow "dx/dt = " are left
    // open.
    EXPECT_EQ(messages.Last().rfind(std::string(kTooLargeTimeStep) + " (поле «Шаг dt»): dx/dt = ", 0), 0u);
}

TEST(DialogSeams, ShortDialogRowsAndNamedStep) {
    testsupport::MessageCapture messages;
    Host host;
    NamesOnlyShortForm form(host);
    // A child of a window that was never shown reports itself invisible anyway, so without this
    // call the check on Edit1 would prove nothing.
    form.show();
    form.SetTypeFullCondition(5);
    EXPECT_FALSE(form.Edit1->isVisible());
    form.SetNumberNames(1);
    // Names and numbers share an index that starts at 1. Choosing "a" must hand the host its
    // number 4, not its place in the list.
    form.Names[1] = "a", form.NumberConditions[1] = 4;
    form.SetConditionNames();
    form.ComboBox1->setEditText("a");
    form.Button1Click();
    // No condition has this name, so the click must add nothing to thermalWalls and leave the
    // message checked below.
    form.ComboBox1->setEditText("b");
    form.Button1Click();
    EXPECT_EQ(host.thermalWalls, std::vector<int>{4});
    EXPECT_EQ(messages.Last(), "Неправильное имя граничного условия");
}

TEST(DialogSeams, TheConstantsDialogTakesOnlyStepsTheNewRegionDialogTakes) {
    testsupport::MessageCapture messages;
    // Default rules keep the limit dx/dt >= 1000: 0.01 / 2e-5 = 500 is refused, while 0.01 /
    // 0.00001 = 1000 lies on the limit and is taken. The heat rules drop it, so 0.1 / 2 = 0.05
    // passes, but a step of 1e308 is still refused.
    const editor::TCreateRegionRules gas{}, heat{editor::BoundaryCellType, false, {}};
    const std::string wrong = "Неправильно введены крнстанты для расчета";
    struct Case {
        editor::TCreateRegionRules rules;
        int task;
        const char *dx, *dt, *solid;
        const char* focused;  // empty: taken
        std::string message;
    } cases[] = {
        {gas, 1, "0.01", "1e308", "", "Edit4", wrong + " (поле «dt»): " + platform::kTimeStepRefused},
        {gas, 1, "0.01", "1e300", "", "Edit4",
         wrong + " (поле «dt»): Задан слишком большой шаг по времени: dx/dt = " + platform::FloatToStr(0.01 / 1e300) +
             " м/с, нужно не меньше 1000 м/с: наибольший шаг по времени 0.00001 с"},
        {gas, 1, "0.01", "2e-5", "", "Edit4",
         wrong + " (поле «dt»): Задан слишком большой шаг по времени: dx/dt = 500 м/с, нужно не меньше 1000 м/с: "
                 "наибольший шаг по времени 0.00001 с"},
        {gas, 1, "0", "1e-5", "", "Edit1", wrong + " (поле «dx»): нужен шаг больше 0 м"},
        {gas, 1, "0.01", "-1e-5", "", "Edit4", wrong + " (поле «dt»): нужен шаг больше 0 с"},
        {heat, 1, "0.1", "1e308", "", "Edit4", wrong + " (поле «dt»): " + platform::kTimeStepRefused},
        {gas, 2, "0.01", "1e-5", "0", "Edit5", "Неправильно заданы данные (поле «Sdx»): нужно значение больше 0"},
        {heat, 1, "0.1", "2", "", "", ""},
        {gas, 1, "0.01", "0.00001", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        editor::TApproximationConstForm f;
        f.Rules = c.rules;
        f.SetTypeTask(c.task);
        f.Edit1->setText(c.dx);
        f.Edit4->setText(c.dt);
        // An empty solid text stands for 0.001, so that cases about dx or dt are not refused
        // because of these four fields.
        for (QLineEdit* e : {f.Edit5, f.Edit6, f.Edit7, f.Edit8}) e->setText(*c.solid ? c.solid : "0.001");
        f.show();
        // The capture is shared by all cases, so it is emptied for the count below to cover this
        // click alone.
        messages.Clear();
        f.Button1->click();
        const bool taken = !*c.focused;
        EXPECT_EQ(f.Determed, taken);
        EXPECT_EQ(f.isVisible(), !taken);
        EXPECT_EQ(messages.Count(), taken ? 0u : 1u);
        if (taken) {
            EXPECT_EQ(f.dx, platform::StrToFloat(c.dx));
            EXPECT_EQ(f.dt, platform::StrToFloat(c.dt));
            continue;
        }
        EXPECT_EQ(messages.Last(), c.message);
        // Stops here when nothing has focus, since the next line dereferences the pointer.
        ASSERT_NE(f.focusWidget(), nullptr);
        EXPECT_EQ(f.focusWidget()->objectName().toStdString(), c.focused);
        f.hide();
    }
}

}  // namespace
