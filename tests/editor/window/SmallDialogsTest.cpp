// The editor's small dialogs: the time-step calculator, the type
// replacement, the chooser of cells without condition and the additional
// tool palette.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "editor/dialogs/EditorDialogs.h"
#include "tests/editor/window/EditorWindowFixture.h"

using namespace editor;
using editor::testing::EditorWindowTest;

TEST_F(EditorWindowTest, TheTimeStepCalculatorProposesDxOverTheFlowsSpeed) {
    TCreateTimeStepForm f;
    f.SetParameter(0.001);
    EXPECT_DOUBLE_EQ(f.dt(), 1e-8);
    f.RadioGroup1->SetItemIndex(1);
    EXPECT_DOUBLE_EQ(f.dt(), 1e-7);
    EXPECT_EQ(f.TimeStepText(), "1E-7");
}

TEST_F(EditorWindowTest, TheRegionDialogsTimeStepButtonFillsItsField) {
    Open();
    TCreateForm& create = *form->Forms().CreateForm;
    create.Edit4->setText("0.001");
    OnModal([](QDialog& d) {
        auto& f = static_cast<TCreateTimeStepForm&>(d);
        EXPECT_EQ(f.Edit1->text().toStdString(), "0.001");
        f.Button1->click();
    });
    create.TimeStepButtonClick();
    EXPECT_EQ(create.Edit7->text().toStdString(), "1E-8");
    // An empty step names what is missing.
    create.Edit4->setText("");
    create.TimeStepButtonClick();
    EXPECT_EQ(messages.Last(), "Не задан шаг сетки по пространству");
    // The Y step button with an empty Y length names the Y axis.
    create.RadioGroup3->SetItemIndex(0);
    create.Edit2->setText("");
    create.StepButtonClick(1);
    EXPECT_EQ(messages.Last(), "Не введена длина по оси Y");
}

TEST_F(EditorWindowTest, TheTypeReplacementReportsAChoiceOnlyWhenItsButtonWasPressed) {
    TTpCellForm2 f;
    f.show();
    f.Button1->click();
    EXPECT_TRUE(f.ConditionActive);
    // Shown again and closed with the close box: nothing chosen.
    f.show();
    EXPECT_FALSE(f.ConditionActive);
    f.reject();
    EXPECT_FALSE(f.ConditionActive);
}

TEST_F(EditorWindowTest, TheChooserOfCellsWithoutConditionSetsTheTypeAndRedraws) {
    Open();
    NewRegion(1);
    form->Label12Click();
    TTypeNullBoundConditionForm& f = *form->Forms().TypeNullBoundConditionForm;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(form->DrawType(), 8);
    EXPECT_EQ(form->TypeNBCondition(), 10);
    EXPECT_TRUE(f.RadioGroup2->isHidden());
    const int allHeight = f.height();
    f.RadioGroup1->SetItemIndex(1);
    EXPECT_FALSE(f.RadioGroup2->isHidden());
    EXPECT_EQ(f.RadioGroup2->ItemIndex(), 0);  // "Gas" first
    EXPECT_EQ(form->TypeNBCondition(), 0);
    EXPECT_GT(f.height(), allHeight);
    const std::pair<int, int> types[] = {{1, 5}, {2, 4}, {3, 6}, {4, 8}, {0, 0}};
    for (const auto& [item, code] : types) {
        f.RadioGroup2->SetItemIndex(item);
        EXPECT_EQ(form->TypeNBCondition(), code) << item;
    }
    f.RadioGroup1->SetItemIndex(0);
    EXPECT_EQ(form->TypeNBCondition(), 10);
    // Another draw type puts the chooser away.
    form->Label(5)->OnClick();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(EditorWindowTest, ThePalettesButtonsActAsOneGroupAndKeepTheirTool) {
    Open();
    NewRegion(2);
    TAdditionalEditForm& palette = *form->Forms().AdditionalEditForm;
    form->TypeMouse = 243;
    const int section = form->GraphSection->NewSection;
    form->Button1->click();
    EXPECT_TRUE(palette.isVisible());
    EXPECT_EQ(form->GraphSection->NewSection, section);  // the section stays
    palette.Button(11)->click();
    EXPECT_EQ(palette.TypeMouse(), 121);
    palette.Button(4)->click();
    EXPECT_EQ(palette.TypeMouse(), 0);
    EXPECT_TRUE(palette.Button(4)->isChecked());
    EXPECT_FALSE(palette.Button(11)->isChecked());
    EXPECT_EQ(form->TypeMouse, 243);  // the code stays in the palette
    form->TypeMouse = 14;
    form->Button1->click();
    EXPECT_EQ(form->GraphSection->NewSection, 8);
}

TEST_F(EditorWindowTest, TheModelDescriptionShowsItsFivePagesFromTheStartPage) {
    // The pages lie with the examples under the suite folder.
    const std::filesystem::path pages = Folder() / "Examples" / "GasAutomatonModel";
    std::filesystem::create_directories(pages);
    for (int n = 1; n <= 5; ++n) {
        const std::string page = "automaton-model-" + std::to_string(n) + ".png";
        std::filesystem::copy_file(testsupport::SourceDir() / "examples" / "GasAutomatonModel" / page, pages / page);
    }
    Open();
    TDiscriptionModelForm& f = *form->Forms().DiscriptionModelForm;
    ASSERT_EQ(f.Images.size(), 5u);
    const int heights[5] = {770, 720, 826, 781, 564};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(f.Images[static_cast<std::size_t>(n)]->pixmap().width(), 525) << n;
        EXPECT_EQ(f.Images[static_cast<std::size_t>(n)]->pixmap().height(), heights[n]) << n;
    }
    form->Label(20)->OnClick();
    EXPECT_TRUE(f.isVisible());
}
