// The editor's small dialogs: the constants, the time-step calculator, the
// type replacement, the chooser of cells without condition and the
// additional tool palette.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "editor/dialogs/EditorDialogs.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/StatusBar.h"
#include "tests/editor/window/EditorWindowFixture.h"

using namespace editor;
using editor::testing::EditorWindowTest;

// The radio group sets the divisor: with a space step of 0.001, the initial choice gives 0.001 /
// 1e5 = 1e-8 and item 1 gives 0.001 / 1e4 = 1e-7. The second result comes without another
// SetParameter call, so dt() has to follow the choice while keeping the step.
TEST_F(EditorWindowTest, TheTimeStepCalculatorProposesDxOverTheFlowsSpeed) {
    TCreateTimeStepForm f;
    f.SetParameter(0.001);
    EXPECT_DOUBLE_EQ(f.dt(), 1e-8);
    f.RadioGroup1->SetItemIndex(1);
    EXPECT_DOUBLE_EQ(f.dt(), 1e-7);
    // The text is compared exactly: a capital E, no padding zero in the exponent and no decimal
    // part.
    EXPECT_EQ(f.TimeStepText(), "1E-7");
}

TEST_F(EditorWindowTest, TheRegionDialogsTimeStepButtonFillsItsField) {
    Open();
    TCreateForm& create = *form->Forms().CreateForm;
    create.Edit4->setText("0.001");
    // The handler is registered before the click because the dialog is modal: its fields have to
    // be read and its button pressed while TimeStepButtonClick is still running. The cast is
    // unchecked, so this holds only while that button opens a TCreateTimeStepForm.
    OnModal([](QDialog& d) {
        auto& f = static_cast<TCreateTimeStepForm&>(d);
        EXPECT_EQ(f.Edit1->text().toStdString(), "0.001");
        f.Button1->click();
    });
    create.TimeStepButtonClick();
    // The calculator's initial choice applies here, so 0.001 / 1e5 comes back as 1E-8 in the
    // region dialog's own field.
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

// ConditionActive has to outlast the button press so that a caller can read it afterwards, and it
// has to be cleared by the next showing. The check between show() and reject() pins that order:
// clearing the flag only on closing would fail there.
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
    // Opening the chooser already changes the editor's state: draw type 8 and condition type 10,
    // which stands as long as the first group is at item 0 and the list of types is hidden.
    EXPECT_EQ(form->DrawType(), 8);
    EXPECT_EQ(form->TypeNBCondition(), 10);
    EXPECT_TRUE(f.RadioGroup2->isHidden());
    const int allHeight = f.height();
    f.RadioGroup1->SetItemIndex(1);
    EXPECT_FALSE(f.RadioGroup2->isHidden());
    EXPECT_EQ(f.RadioGroup2->ItemIndex(), 0);  // "Gas" first
    EXPECT_EQ(form->TypeNBCondition(), 0);
    EXPECT_GT(f.height(), allHeight);
    // Pairs of list item and condition type. The codes do not follow the item order, so reordering
    // the list would silently change the types. Item 0 comes last because it is already selected
    // at the start; returning to it from item 4 makes it a real change from 8 to 0.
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
    // Taken before the click, since the same button can change the section, as the end of this
    // test shows for code 14.
    const int section = form->GraphSection->NewSection;
    form->Button1->click();
    EXPECT_TRUE(palette.isVisible());
    EXPECT_EQ(form->GraphSection->NewSection, section);  // the section stays
    palette.Button(11)->click();
    EXPECT_EQ(palette.TypeMouse(), 121);
    // Button 4 records 0, so after 121 this proves that the code is overwritten and not merely
    // left alone.
    palette.Button(4)->click();
    EXPECT_EQ(palette.TypeMouse(), 0);
    EXPECT_TRUE(palette.Button(4)->isChecked());
    EXPECT_FALSE(palette.Button(11)->isChecked());
    EXPECT_EQ(form->TypeMouse, 243);  // the code stays in the palette
    // With code 14 the same button does set the section, to 8, whereas 243 left it untouched.
    form->TypeMouse = 14;
    form->Button1->click();
    EXPECT_EQ(form->GraphSection->NewSection, 8);
}

// The palette's two bars, picture, status bar and fields; only the group's
// thirteen buttons act, each recording its tool and pressing itself alone.
TEST_F(EditorWindowTest, ThePaletteHoldsItsBarsPictureAndFieldsAndItsGroupRecordsEachTool) {
    TAdditionalEditForm palette;
    // The first bar in its order, then the second.
    const char* first[] = {"ToolButton1", "Separator1", "ToolButton25", "ToolButton3",  "ToolButton4",  "ToolButton5",
                           "ToolButton6", "ToolButton7", "Separator2",  "ToolButton8",  "ToolButton9",  "ToolButton10",
                           "ToolButton11", "ToolButton12", "ToolButton13", "ToolButton23"};
    // Starting at -1 lets a first widget at position 0 pass the strict comparison; after that each
    // one must lie further right than the one before.
    int x = -1;
    for (const char* name : first) {
        QWidget* w = palette.ToolBar1->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_GT(w->x(), x) << name;
        x = w->x();
    }
    int y = -1;
    for (int n = 14; n <= 22; ++n) {
        // The lookup goes by Qt object name, so renaming a button breaks this test even if the bar
        // looks the same.
        QToolButton* b = palette.ToolBar2->findChild<QToolButton*>(QStringLiteral("ToolButton%1").arg(n));
        ASSERT_NE(b, nullptr) << n;
        EXPECT_GT(b->y(), y) << n;
        y = b->y();
        EXPECT_FALSE(b->isEnabled()) << n;  // no command
    }
    EXPECT_NE(palette.ToolBar2->findChild<QWidget*>("Separator3"), nullptr);
    EXPECT_FALSE(palette.Button(1)->isEnabled());
    EXPECT_EQ(palette.PaintBox1->parentWidget(), palette.Panel1);
    EXPECT_EQ(palette.StatusBar1->PanelText(0), "Размер сечения");
    EXPECT_EQ(palette.StatusBar1->PanelText(3), "Масштаб");
    const std::pair<QLineEdit*, const char*> fields[] = {
        {palette.Edit1, "Глубина"}, {palette.Edit2, "с"}, {palette.Edit3, "по"}};
    for (const auto& [edit, caption] : fields) EXPECT_EQ(platform::FieldCaption(edit).toStdString(), caption);
    EXPECT_EQ(palette.Edit1->parentWidget(), palette.Panel2);
    EXPECT_EQ(palette.Edit3->parentWidget(), palette.Panel3);

    // Pairs of button number and tool code. Codes repeat: 25 and 3 both give 14, 4 and 10 both
    // give 0, so the code alone cannot tell which button acted. Buttons 4 and 10 each follow a
    // nonzero code (119 and 124), which shows that their 0 is really written.
    const std::pair<int, int> tools[] = {{25, 14}, {3, 14},   {5, 15},   {6, 116},  {7, 117}, {8, 119}, {4, 0},
                                         {9, 120}, {11, 121}, {12, 122}, {13, 123}, {23, 124}, {10, 0}};
    for (const auto& [number, code] : tools) {
        palette.Button(number)->click();
        EXPECT_EQ(palette.TypeMouse(), code) << number;
        // The whole group is compared after each click, so a button left pressed from an earlier
        // round is caught as well as one that fails to press.
        for (const auto& [other, unused] : tools)
            EXPECT_EQ(palette.Button(other)->isChecked(), other == number) << number << " " << other;
    }
}

// The constants dialog's panel of solid cells per heat cell stands below the
// solid steps for the coupled tasks, the button centred under it; the gas
// task has neither.
TEST_F(EditorWindowTest, TheConstantsDialogShowsTheSolidCellCountsForTheCoupledTasksOnly) {
    TApproximationConstForm f;
    EXPECT_EQ(f.Label9->text().toStdString(), "Количество маленьких твердотельных ячеек в большой теплопроводной ячейке");
    EXPECT_EQ(f.Label9->size(), QSize(217, 49));
    const std::pair<QLineEdit*, const char*> counts[] = {
        {f.Edit9, "Количество по оси X"}, {f.Edit10, "Количество по оси Y"}, {f.Edit11, "Количество по оси Z"}};
    for (const auto& [edit, caption] : counts) {
        EXPECT_EQ(edit->parentWidget(), f.Panel1);
        EXPECT_EQ(platform::FieldCaption(edit).toStdString(), caption);
    }
    for (int task : {1, 2, 3}) {
        SCOPED_TRACE(task);
        // The task is set before show(), and the hide() at the end of the round makes the next
        // task go through a fresh showing. Visibility can only be judged in between, as a child of
        // a hidden window is never visible.
        f.SetTypeTask(task);
        f.show();
        const bool solid = task != 1;
        EXPECT_EQ(f.Panel1->isVisible(), solid);
        EXPECT_EQ(f.GroupBox2->isVisible(), solid);
        // The lowest panel on show: the solid cell counts for tasks 2 and 3, the first group for
        // task 1. The button has to start below its bottom edge.
        const QWidget* above = solid ? static_cast<QWidget*>(f.Panel1) : f.GroupBox1;
        EXPECT_GT(f.Button1->y(), above->geometry().bottom());
        // One pixel of tolerance absorbs the integer rounding of the centre and of half the width.
        EXPECT_NEAR(f.Button1->geometry().center().x(), f.width() / 2, 1);
        EXPECT_TRUE(f.rect().contains(f.Button1->geometry()));
        // For task 1 it is not enough that the panel is hidden: its place must not fit inside the
        // window, so the window has to be shorter than for the coupled tasks.
        EXPECT_EQ(f.rect().contains(f.Panel1->geometry()), solid);
        f.hide();
    }
}

TEST_F(EditorWindowTest, TheModelDescriptionShowsItsFivePagesFromTheStartPage) {
    // The pages lie with the examples under the suite folder.
    const std::filesystem::path pages = Folder() / "Examples" / "GasAutomatonModel";
    // The pages are in place before Open(), because the pictures are checked before the
    // description window is ever shown. copy_file reports an error if its target already exists,
    // so the folder must not hold these pages beforehand.
    std::filesystem::create_directories(pages);
    for (int n = 1; n <= 5; ++n) {
        const std::string page = "automaton-model-" + std::to_string(n) + ".png";
        std::filesystem::copy_file(testsupport::SourceDir() / "examples" / "GasAutomatonModel" / page, pages / page);
    }
    Open();
    TDiscriptionModelForm& f = *form->Forms().DiscriptionModelForm;
    ASSERT_EQ(f.Images.size(), 5u);
    // The five heights all differ, so pages loaded in the wrong order fail here although they
    // share the width of 525.
    const int heights[5] = {770, 720, 826, 781, 564};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(f.Images[static_cast<std::size_t>(n)]->pixmap().width(), 525) << n;
        EXPECT_EQ(f.Images[static_cast<std::size_t>(n)]->pixmap().height(), heights[n]) << n;
    }
    form->Label(20)->OnClick();
    EXPECT_TRUE(f.isVisible());
}
