// The heat arrow settings dialog: eleven heat quantities, each over the range
// pair of the quantity it names, never over the gas list's pairs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "platform/qt/ChoiceControls.h"
#include "solver-heat/dialogs/VectorForm.h"
#include "tests/solver/dialogs/FakeHosts.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace solver;

class HeatVectorFormTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form = std::make_unique<solver_heat::TVectorForm>(host);
        // Every pair its own numbers: slot s holds (s, 100 s).
        for (int s = 1; s <= kVectorVariableCount; ++s)
            form->Fields.Variable[static_cast<std::size_t>(s)] = {Extended(s), Extended(100 * s)};
        form->Fields.Frequency = 1;
        form->Fields.Tol = 1;
        form->Fields.Scale = 1;
        form->Fields.Type_DrawVelosityValue = 1;
        form->Fields.Type_SetColor = 2;
    }
    std::string Min() const { return form->Edit5->text().toStdString(); }
    std::string Max() const { return form->Edit6->text().toStdString(); }

    testsupport::TFakeDisplaySettingsHost host;
    testsupport::MessageCapture messages;
    std::unique_ptr<solver_heat::TVectorForm> form;
};

TEST_F(HeatVectorFormTest, ListNamesTheHeatQuantitiesOverTheirOwnPairs) {
    QComboBox* list = form->ComboBox1;
    ASSERT_EQ(list->count(), 11);
    EXPECT_EQ(list->itemText(0).toStdString(), "Модуль теплового потока");
    EXPECT_EQ(list->itemText(2).toStdString(), "Плоскость XY");
    EXPECT_EQ(list->itemText(10).toStdString(), "Модуль по оси Z");
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->itemText(i).indexOf(QStringLiteral("Давление")), -1);
        EXPECT_EQ(list->itemText(i).indexOf(QStringLiteral("Плотность")), -1);
    }
    // Entry (code) -> pair: 1 |q|, 2 T, then the planes, axes and moduli
    // past the pressure and density pairs.
    struct Case {
        int code, slot;
    };
    for (const Case c : {Case{2, Temperature}, Case{1, Velosity}, Case{3, Plane_XY}, Case{5, Plane_YZ}, Case{6, Axis_X},
                         Case{11, Abs_Z}}) {
        form->Fields.VariableColor = c.code;
        form->FieldsToControls();
        EXPECT_EQ(list->currentIndex(), c.code - 1);
        EXPECT_EQ(Min(), std::to_string(c.slot)) << c.code;
        EXPECT_EQ(Max(), std::to_string(100 * c.slot)) << c.code;
    }
    // Choosing the flux modulus after the temperature shows the flux limits.
    form->Fields.VariableColor = 2;
    form->FieldsToControls();
    list->setCurrentIndex(0);
    form->ComboBox1Select();
    EXPECT_EQ(Min(), "1");
    EXPECT_EQ(Max(), "100");
    // A code outside the heat list (a damaged file) is the flux modulus.
    for (int code : {0, 12, 13, -3}) {
        form->Fields.VariableColor = 2;
        form->FieldsToControls();
        form->Fields.VariableColor = code;
        form->FieldsToControls();
        EXPECT_EQ(form->Fields.VariableColor, 1) << code;
        EXPECT_EQ(list->currentIndex(), 0) << code;
        EXPECT_EQ(Min(), "1") << code;
        EXPECT_EQ(Max(), "100") << code;
    }
}

TEST_F(HeatVectorFormTest, OkStoresTheLimitsInTheChosenQuantitysPair) {
    form->Fields.VariableColor = 1;
    form->FieldsToControls();
    form->RadioGroup2->SetItemIndex(0);
    form->RadioGroup3->SetItemIndex(1);
    form->Edit1->setText("1");
    form->ComboBox1->setCurrentIndex(5);  // "Ось X"
    form->Edit5->setText("-7");
    form->Edit6->setText("7");
    const auto before = form->Fields.Variable;
    form->ControlsToFields();
    EXPECT_EQ(form->Fields.VariableColor, 6);
    EXPECT_EQ(form->Fields.Variable[Axis_X].Min, -7);
    EXPECT_EQ(form->Fields.Variable[Axis_X].Max, 7);
    for (int s = 1; s <= kVectorVariableCount; ++s) {
        if (s == Axis_X) continue;
        EXPECT_EQ(form->Fields.Variable[static_cast<std::size_t>(s)].Max, before[static_cast<std::size_t>(s)].Max) << s;
    }
    // Equal lengths coloured by magnitude: the limits are the flux modulus's.
    form->RadioGroup2->SetItemIndex(1);
    form->ApplyVisibility();
    form->Edit5->setText("0");
    form->Edit6->setText("5e4");
    form->ControlsToFields();
    EXPECT_EQ(form->Fields.Type_DrawVelosityValue, 2);
    EXPECT_EQ(form->Fields.Variable[Velosity].Max, 5e4);
    EXPECT_EQ(form->Fields.Variable[Axis_X].Max, 7);
}

}  // namespace
