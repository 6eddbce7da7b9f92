// What a variant of the region and short condition dialogs may change,
// proven by test-only variants: the boundary types and the time-step check
// of the region check, the boundary a shell starts with, the rows the short
// dialog shows, and its named step kept when the values step is replaced.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "editor/dialogs/ConditionForms.h"
#include "editor/dialogs/CreateForm.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace editor;

class Host : public ICreateRegionHost, public IShortConditionHost {
public:
    std::vector<int> typeCells;
    std::vector<int> thermalWalls;  // numbers of the named conditions set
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
    TCreateRegionRules RegionRules() const override {
        return {[](const std::string&) { return 9; }, false};
    }
    QString DefaultBoundary() const override { return QStringLiteral("Porosity"); }
};

// No first value row, no values: only named conditions.
class NamesOnlyShortForm : public TShortCondForm {
public:
    explicit NamesOnlyShortForm(IShortConditionHost& host) : TShortCondForm(host) { Arrange(); }
    bool ApplyCondition() override {
        const std::string name = ComboBox1->currentText().toStdString();
        return !name.empty() && ApplyNamedCondition(name);
    }

protected:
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
    for (TCreateForm* f : {static_cast<TCreateForm*>(&variant), &gas}) {
        f->RadioButton2->setChecked(true);
        f->Edit1->setText("4"), f->Edit2->setText("4"), f->Edit3->setText("4");
        f->Edit4->setText("0.01"), f->Edit7->setText("5");
        f->SetRegionParameters();
    }
    EXPECT_EQ(variant.ComboBox1->currentText().toStdString(), "Porosity");
    EXPECT_EQ(gas.ComboBox1->currentText().toStdString(), "Wall");
    EXPECT_EQ(host.typeCells, std::vector<int>{9});
    EXPECT_EQ(messages.Last(), kTooLargeTimeStep);
}

TEST(DialogSeams, ShortDialogRowsAndNamedStep) {
    testsupport::MessageCapture messages;
    Host host;
    NamesOnlyShortForm form(host);
    form.show();
    form.SetTypeFullCondition(5);
    EXPECT_FALSE(form.Edit1->isVisible());
    form.SetNumberNames(1);
    form.Names[1] = "a", form.NumberConditions[1] = 4;
    form.SetConditionNames();
    form.ComboBox1->setEditText("a");
    form.Button1Click();
    form.ComboBox1->setEditText("b");
    form.Button1Click();
    EXPECT_EQ(host.thermalWalls, std::vector<int>{4});
    EXPECT_EQ(messages.Last(), "Неправильное имя граничного условия");
}

}  // namespace
