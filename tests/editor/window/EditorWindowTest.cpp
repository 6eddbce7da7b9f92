// The editor's main window before and after a region: what the empty
// window offers, the editing state of flat and spatial regions, the view
// commands, the keys, the help and the small dialogs it opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "editor/dialogs/EditorDialogs.h"
#include "platform/HelpList.h"
#include "platform/Numbers.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/TextFit.h"
#include "platform/qt/UpDown.h"
#include "tests/editor/window/EditorWindowFixture.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/WindowPlacementCheck.h"
#include "tests/support/WindowTexts.h"

using namespace editor;
using editor::testing::EditorWindowTest;

namespace {
// The names of the tool buttons that belong to the main window itself and are not hidden.
// findChildren also descends into dialogs parented to the form, whose buttons b->window() leaves
// out.
std::vector<std::string> VisibleToolButtons(const TForm1& form) {
    std::vector<std::string> names;
    for (const QToolButton* b : form.findChildren<QToolButton*>())
        if (b->window() == &form && b->objectName().startsWith("ToolButton") && !b->isHidden())
            names.push_back(b->objectName().toStdString());
    // Sorted as text, so ToolButton10 would come before ToolButton2, and an expected list must be
    // written in that order.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST_F(EditorWindowTest, TheEmptyWindowOffersOnlyCreatingOpeningTheExamplesAndHelp) {
    Open();
    EXPECT_FALSE(form->FirstPaint);
    EXPECT_EQ(form->windowTitle().toStdString(), "Quorvane  Имитационное моделирование газа");
    EXPECT_EQ(VisibleToolButtons(*form), (std::vector<std::string>{"ToolButton1", "ToolButton2"}));
    for (int n : {3, 18, 17, 19, 20, 21, 4}) EXPECT_FALSE(form->Label(n)->isHidden()) << n;
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(form->GroupBox(n)->isHidden()) << n;
    EXPECT_EQ(form->StatusText(0), TForm1::kStatusCaption);
    EXPECT_EQ(form->StatusText(5), "Масштаб");
    EXPECT_EQ(form->StatusText(6), "4");
    for (const char* item : {"N7", "N8", "N11", "N37", "N43", "N44", "N30", "N60", "F51", "F61"})
        EXPECT_FALSE(form->MenuItem(item)->isEnabled()) << item;
    for (const char* item : {"N3", "N15", "N32", "N33", "N38", "N22", "N31", "N35", "N12"})
        EXPECT_TRUE(form->MenuItem(item)->isEnabled()) << item;
    // The first paint's task type fills the cell-type list, none chosen.
    EXPECT_EQ(form->TypeTask(), 1);
    ASSERT_EQ(form->ComboBox1->count(), 7);
    EXPECT_EQ(form->ComboBox1->itemText(1).toStdString(), "Молекулы газа");
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(form->TypeRegionEditingGlub());
    // The radiation task leaves the list empty.
    form->AddRadiationTask(false, 0, 0, 0, 0, 0, 0, 0.5);
    EXPECT_EQ(form->TypeTask(), 3);
    EXPECT_EQ(form->ComboBox1->count(), 0);
    form->SetTypeTask(static_cast<std::uint8_t>(1));
    EXPECT_EQ(form->ComboBox1->count(), 7);
    EXPECT_EQ(form->StartPath, std::filesystem::current_path().string());
    // SetUp made GasAutomaton the start folder, and the examples lie beside it, not inside.
    EXPECT_EQ(form->ExamplesPath(), Folder() / "Examples");
    EXPECT_EQ(messages.Count(), 0u) << messages.Last();
}

TEST_F(EditorWindowTest, TheEditingStateFollowsTheRegionsDimension) {
    struct Case {
        int dimension;
        bool sections;
        const char* n63;
        bool zItems;
    } cases[] = {{1, false, "Снизу (с меньшей стороны по оси Y)", false},
                 {2, true, "Сзади (с меньшей стороны по оси Y)", true}};
    for (const Case& c : cases) {
        Open();
        NewRegion(c.dimension);
        Settle();
        // A failed ASSERT inside NewRegion ends only that helper, not the test, so the loaded
        // region is checked here.
        EXPECT_TRUE(form->Loaded());
        EXPECT_EQ(!form->GroupBox(1)->isHidden(), c.sections) << c.dimension;
        EXPECT_FALSE(form->GroupBox(2)->isHidden());
        EXPECT_FALSE(form->GroupBox(3)->isHidden());  // the editing mode: types or conditions
        EXPECT_FALSE(form->GroupBox(4)->isHidden());
        EXPECT_TRUE(form->GroupBox(5)->isHidden());
        for (int n : {6, 7, 8}) EXPECT_FALSE(form->GroupBox(n)->isHidden()) << n;
        EXPECT_EQ(form->MenuItem("N63")->text().toStdString(), c.n63);
        EXPECT_EQ(form->MenuItem("N65")->isVisible(), c.zItems);
        EXPECT_EQ(form->MenuItem("N66")->isVisible(), c.zItems);
        // Tools of spatial regions only; those never shown.
        EXPECT_EQ(!form->ToolButton(10)->isHidden(), c.dimension == 2);
        EXPECT_EQ(!form->ToolButton(31)->isHidden(), c.dimension == 2);
        EXPECT_FALSE(form->ToolButton(4)->isHidden());
        for (int n : {22, 25, 29, 35, 45}) EXPECT_TRUE(form->ToolButton(n)->isHidden()) << n;
        for (int n : {3, 18, 17, 19, 20, 21, 4}) EXPECT_TRUE(form->Label(n)->isHidden()) << n;
        EXPECT_EQ(form->ComboBox1->currentText().toStdString(), "Молекулы газа");
        EXPECT_FALSE(form->Label(1)->isEnabled());  // "Скорость" stays off
        EXPECT_TRUE(form->Label(2)->isEnabled());
        // The layout stacks the shown groups, none over another.
        const QGroupBox *g3 = form->GroupBox(3), *g4 = form->GroupBox(4);
        EXPECT_EQ(g3->y(), form->GroupBox(2)->y() + form->GroupBox(2)->height() + 5);
        EXPECT_EQ(g4->y(), g3->y() + g3->height() + 5);
        EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{}) << c.dimension;
        // The program windows were made with a reference to this form and must be gone before it;
        // Open in the next pass would otherwise replace the form first.
        windows.reset();
        form.reset();
    }
}

TEST_F(EditorWindowTest, ControlsAreNamedShownWholeAndApart) {
    Open();
    EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{});
    EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
    NewRegion(2);
    Settle();
    EXPECT_EQ(testsupport::UnnamedControls(form.get()), std::vector<std::string>{});
    EXPECT_EQ(testsupport::LayoutFailures(*form), std::vector<std::string>{});
    // The type list shows its longest item whole, beside its short label.
    EXPECT_GE(form->ComboBox1->width(), platform::ComboWidthNeeded(*form->ComboBox1));
    EXPECT_EQ(form->ComboBox1->y(), 24);
    EXPECT_GE(form->ComboBox1->x(), 40);
    // The constants dialog of the coupled tasks is the wider; the chooser of
    // cells without condition grows to its type choice.
    form->Forms().ApproximationConstForm->SetTypeTask(2);
    form->Forms().TypeNullBoundConditionForm->RadioGroup1->SetItemIndex(1);
    // The dialogs are made with the form and found as its children. show() does not block as a
    // modal run would, so no answer has to be queued.
    for (QDialog* d : form->findChildren<QDialog*>()) {
        d->show();
        Settle();
        EXPECT_EQ(testsupport::LayoutFailures(*d), std::vector<std::string>{}) << d->objectName().toStdString();
        EXPECT_EQ(testsupport::ControlsOutside(*d), std::vector<std::string>{}) << d->objectName().toStdString();
        d->hide();
    }
}

TEST_F(EditorWindowTest, TheWheelZoomsAndTheStatusBarShowsIt) {
    Open();
    NewRegion(1);
    // 120 is one notch of an ordinary wheel in Qt's units. Three notches take the scale from the
    // starting 4 to 5.
    for (int i = 0; i < 3; ++i) form->FormMouseWheel(120);
    EXPECT_EQ(form->StatusText(6), "5");
    // Fifteen notches are five times the three that made one step up: from 5 down through 4, 3, 2
    // and 1 to 0.5.
    for (int i = 0; i < 3 * 5; ++i) form->FormMouseWheel(-120);
    EXPECT_EQ(form->StatusText(6), "0.5");
}

TEST_F(EditorWindowTest, ARegionCreatedOrOpenedIsSeenWholeAtMostAtTheStartScale) {
    Open();
    NewRegion(1);
    const int W = form->PaintBox1->width(), H = form->PaintBox1->height();
    ASSERT_GT(W, 200);
    ASSERT_GT(H, 200);
    // The region is seen whole when the picture starts at its first cell and the cell count times
    // the pixels per cell fits both sides. The status bar must agree with the scale in use.
    const auto seenWhole = [&](const char* what) {
        const TGraphSection& g = *form->GraphSection;
        EXPECT_EQ(g.DrawX, 0) << what;
        EXPECT_EQ(g.DrawY, 0) << what;
        EXPECT_LE(g.NumX * g.Coeffitiont, W) << what;
        EXPECT_LE(g.NumY * g.Coeffitiont, H) << what;
        const QLabel* p = form->StatusBar1->Panel(6);
        EXPECT_EQ(p->text().toStdString(), platform::FloatToStr(g.Coeffitiont)) << what;
        // A scale below one can have many digits, as one sixth has, so the panel must also be wide
        // enough not to cut its text.
        EXPECT_GE(p->contentsRect().width(), p->fontMetrics().horizontalAdvance(p->text())) << what;
    };
    // A long strip shown whole takes one pixel for six cells.
    NewRegion(1, 5 * W, 6);
    form->ShowWholeRegion();
    // At six cells to a pixel the 5 * W cells take five sixths of the picture's width.
    EXPECT_EQ(form->GraphSection->SecondCoeffitiont, -2);
    seenWhole("the strip");
    // Whatever the scale before, a new region comes at the largest step that
    // fits, never above the start scale 4.
    const struct {
        // For W = 800 the widths are 100, 200, 201, 400, 1200 and 4000 cells. 100 cells would fit
        // at 8 pixels each but stop at 4; 200 at 4 fill the 800 exactly; 201 at 4 would need 804,
        // so they get 3; 1200 do not fit even at one pixel each, so the step falls below 1.
        int nx, ny, step;
    } cases[] = {{W / 8, H / 8, 4}, {W / 4, H / 4, 4}, {W / 4 + 1, H / 4, 3}, {W / 2, H / 2, 2},
                 {3 * W / 2, 8, 0}, {5 * W, 6, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nx) + " x " + std::to_string(c.ny));
        NewRegion(1, c.nx, c.ny);
        EXPECT_EQ(form->GraphSection->SecondCoeffitiont, c.step);
        seenWhole("created");
        // Written at a large scale and opened again: seen whole too.
        const std::string file = (Folder() / "region.dhp").string();
        // The answer has to be waiting before the command shows its dialog. From the second case
        // on region.dhp is already there, and the answer must replace it without a question.
        AnswerFile(file);
        form->SaveRegionAs();
        ASSERT_TRUE(std::filesystem::exists(file));
        // Step 8 and offset 5 match none of the cases, so the checks after loading pass only if
        // LoadRegion sets the scale and the position anew.
        form->GraphSection->SetZoomStep(8);
        form->GraphSection->DrawX = 5;
        ASSERT_TRUE(form->LoadRegion(file));
        EXPECT_EQ(form->GraphSection->SecondCoeffitiont, c.step);
        seenWhole("opened");
    }
}

TEST_F(EditorWindowTest, UndoIsOfferedOnlyWhileThereIsSomethingToUndo) {
    Open();
    NewRegion(1);
    const auto offered = [this] {
        const bool button = form->ToolButton(43)->isEnabled(), item = form->MenuItem("N37")->isEnabled();
        EXPECT_EQ(button, item);
        return button;
    };
    EXPECT_FALSE(offered());
    // What a drawing command records, then what empties the journal again.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a cell recorded", [this] { form->Operations->AddOperation(2, 2, 1, 0, 0, 0, 1, false, false); }},
        {"undone", [this] { form->ToolButton(43)->click(); }},
        {"an automaton step", [this] { form->ToolButton(14)->click(); }},
        {"recorded again", [this] { form->Operations->AddOperation(3, 2, 1, 0, 0, 0, 1, false, false); }},
        {"a new region", [this] { NewRegion(1); }},
    };
    // after[i] belongs to steps[i]. Each step works on the journal the one before it left, so the
    // steps cannot be reordered or run alone.
    const bool after[] = {true, true, false, true, false};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].second();
        EXPECT_EQ(offered(), after[i]) << steps[i].first;
    }
}

TEST_F(EditorWindowTest, ThePreviousSectionSwapsTheLastTwo) {
    Open();
    NewRegion(2);
    // With no switch made yet the call must change nothing: 9, the section a new spatial region
    // starts on, stays.
    form->ShowPreviousSection();  // nothing before a switch
    EXPECT_EQ(form->GraphSection->NewSection, 9);
    form->Edit(1)->setText("3");
    form->ShowXSection();
    // The command only puts its choice in NewSection. Copying it to Section by hand makes it the
    // current section, so the next switch has 8 to remember as the one it left.
    form->GraphSection->Section = form->GraphSection->NewSection;
    form->ShowYSection();
    form->GraphSection->Section = form->GraphSection->NewSection;
    // The switch to Y kept both the section it came from, 8 for X, and the number 3 typed for it.
    EXPECT_EQ(form->Previous_Section, 8);
    EXPECT_EQ(form->Previous_NumSection, 3);
    // Overwrites the number, so the 3 read back below can only come from Previous_NumSection.
    form->Edit(1)->setText("5");
    form->ShowPreviousSection();
    EXPECT_EQ(form->GraphSection->NewSection, 8);
    EXPECT_EQ(form->Edit(1)->text(), "3");
    form->GraphSection->Section = form->GraphSection->NewSection;
    // A second call goes back to 9, the Y section: the two change places, and nothing older is
    // reached.
    form->ShowPreviousSection();
    EXPECT_EQ(form->GraphSection->NewSection, 9);
}

TEST_F(EditorWindowTest, TheXArrowsShowTheXSectionAsTheOthersDoTheirs) {
    Open();
    NewRegion(2);
    // Typed but not confirmed. If the arrow also applied this field, SizeAv would become 7.
    form->Edit(11)->setText("7");
    form->UpDown(1)->UpButton()->click();
    EXPECT_EQ(form->GraphSection->NewSection, 8);
    EXPECT_EQ(form->GraphSection->SizeAv, 5);  // the averaging size is not applied again
    form->UpDown(3)->UpButton()->click();
    EXPECT_EQ(form->GraphSection->NewSection, 10);
}

TEST_F(EditorWindowTest, AnAveragingSizeThatIsNoCountIsRefused) {
    Open();
    NewRegion(1);
    for (const char* text : {"abc", "0", "-2", ""}) {
        messages.Clear();
        form->Edit(11)->setText(text);
        form->BitBtn4->click();
        ASSERT_EQ(messages.Count(), 1u) << text;
        EXPECT_EQ(messages.Last(), "Неправильно задан размер осреднения");
        // A refused text leaves the size in use as it was, so 5 holds through all four.
        EXPECT_EQ(form->GraphSection->SizeAv, 5);
    }
    form->Edit(11)->setText("20");
    form->BitBtn4->click();
    EXPECT_EQ(form->GraphSection->SizeAv, 20);
}

TEST_F(EditorWindowTest, TheConstantsCountOnlyWhenSetInThisShowing) {
    Open();
    auto* constants = form->Forms().ApproximationConstForm;
    // Confirmed once...
    OnModal([](QDialog& d) {
        // The cast is not checked; it relies on DetermGeneralConstants showing the constants
        // dialog next.
        auto& f = static_cast<TApproximationConstForm&>(d);
        f.Edit1->setText("0.02");
        f.Edit4->setText("1E-5");
        f.Button1->click();
    });
    form->DetermGeneralConstants();
    EXPECT_TRUE(form->Determed);
    EXPECT_TRUE(form->Region->ConstantDeterm);
    EXPECT_DOUBLE_EQ(form->Region->dx, 0.02);
    EXPECT_DOUBLE_EQ(form->Region->dt, 1e-5);
    // ... then closed without "Установить": not confirmed, the steps stay.
    OnModal([](QDialog& d) { d.reject(); });
    form->DetermGeneralConstants();
    // Each showing settles both flags anew, so a cancel withdraws the earlier confirmation while
    // dx keeps the value it brought.
    EXPECT_FALSE(form->Determed);
    EXPECT_FALSE(form->Region->ConstantDeterm);
    EXPECT_DOUBLE_EQ(form->Region->dx, 0.02);
    // A letter: the message, the steps stay.
    OnModal([](QDialog& d) {
        auto& f = static_cast<TApproximationConstForm&>(d);
        f.Edit1->setText("0.0x");
        f.Button1->click();
    });
    // If the refused click leaves the dialog open, When rejects it after the answer, so this call
    // still returns.
    form->DetermGeneralConstants();
    EXPECT_EQ(messages.Last(), "Неправильно введены крнстанты для расчета (поле «dx»): нужен шаг больше 0 м");
    EXPECT_FALSE(form->Region->ConstantDeterm);
    EXPECT_DOUBLE_EQ(form->Region->dx, 0.02);
    // The gas task shows only dx and dt, the button centred under them.
    constants->SetTypeTask(1);
    EXPECT_TRUE(constants->GroupBox2->isHidden());
    // One pixel of play covers the whole-number halves of the width and the button's centre.
    EXPECT_NEAR(constants->Button1->geometry().center().x(), constants->width() / 2, 1);
}

TEST_F(EditorWindowTest, TheTextDrawingSettingsReturnWhatTheyWereGivenWhenCancelled) {
    Open();
    OnModal([](QDialog& d) {
        auto& f = static_cast<TVremenParOtrisovForm&>(d);
        f.CheckBox1->setChecked(false);
        // Button2 cancels: the box was cleared in the dialog, but the section's own setting must
        // not follow.
        f.Button2->click();
    });
    form->KeyDownAnalisys(kKeyF8);
    EXPECT_TRUE(form->GraphSection->CoordinateLinesText);
    OnModal([](QDialog& d) {
        auto& f = static_cast<TVremenParOtrisovForm&>(d);
        f.CheckBox1->setChecked(false);
        f.Button1->click();
    });
    form->KeyDownAnalisys(kKeyF8);
    EXPECT_FALSE(form->GraphSection->CoordinateLinesText);
    EXPECT_TRUE(form->GraphSection->SizeText);
}

TEST_F(EditorWindowTest, F11SwitchesTheDepthModeOnlyInASpatialTask) {
    Open();
    form->SetTypeDimmensionTask(1);
    // The depth mode starts on, as the empty window shows, and in a flat task the key must leave
    // it so.
    form->KeyDownAnalisys(kKeyF11);
    EXPECT_TRUE(form->TypeRegionEditingGlub());
    form->SetTypeDimmensionTask(2);
    form->KeyDownAnalisys(kKeyF11);
    EXPECT_FALSE(form->TypeRegionEditingGlub());
    EXPECT_TRUE(form->Edit(4)->isHidden());
    EXPECT_FALSE(form->Edit(6)->isHidden());
}

TEST_F(EditorWindowTest, TheHelpListIsWrittenOnceWithOurPagesAndTheItemsOpenItsLines) {
    Open();
    const auto list = std::filesystem::current_path() / "EditorParameters" / "fh2";
    ASSERT_TRUE(std::filesystem::exists(list));
    const char* items[] = {"N15", "N32", "N33", "N38", "N22", "N31"};
    const std::filesystem::path source = testsupport::SourceDir();
    for (int n = 1; n <= 6; ++n) {
        // HelpLink counts lines from 1, while the vector and the items array count from 0.
        const std::string line = platform::HelpLink(list, n);
        EXPECT_EQ(line, GasAutomatonHelpLines()[static_cast<std::size_t>(n - 1)]);
        // Our page of that name is in the suite's help folder.
        const std::string page = std::filesystem::path(line).filename().string();
        EXPECT_TRUE(std::filesystem::exists(source / "help" / page)) << page;
        EXPECT_TRUE(form->Commands().Carries(form->MenuItem(items[n - 1]))) << items[n - 1];
    }
    // A list the user changed stays.
    windows.reset();
    form.reset();
    // Replaces the list while no window is open; the second Open then finds a file and must not
    // write its own over it.
    WriteFile("GasAutomaton/EditorParameters/fh2", "mine\r\n");
    Open();
    EXPECT_EQ(platform::HelpLink(list, 1), "mine");
}

TEST_F(EditorWindowTest, TheAboutBoxNamesTheEditor) {
    Open();
    OnModal([](QDialog& d) {
        auto& f = static_cast<platform::TAboutProgramForm&>(d);
        EXPECT_EQ(f.Label8->text().toStdString(), "Quorvane Editor");
        EXPECT_FALSE(f.Label8->isHidden());
        EXPECT_EQ(f.Version->text().toStdString(), "Версия 1.01");
        // A failed ASSERT returns from this lambda before the fourth line is read, and When then
        // rejects the dialog, so it does not stay open.
        ASSERT_EQ(f.TitleLines.size(), 4u);
        EXPECT_EQ(f.TitleLines[3]->text().toStdString(), "газовых процессов");
        f.accept();
    });
    form->MenuItem("N35")->trigger();
    Settle();
}

TEST_F(EditorWindowTest, TheScaleDialogRefusesAZeroScale) {
    Open();
    NewRegion(1);
    // Cancelling is enough: the dialog comes back without a usable scale, the zero message follows
    // and the scale in use stays 4.
    OnModal([](QDialog& d) { d.reject(); });
    form->ShowScaleDialog();
    EXPECT_EQ(messages.Last(), "Масштаб равный нулю не допускается");
    EXPECT_EQ(form->StatusText(6), "4");
}

TEST_F(EditorWindowTest, AConfirmedDisplayDialogIsAppliedAtTheNextPaint) {
    Open();
    NewRegion(1, 20, 10);
    form->SelectDrawType(2);
    form->SetParametersPaint(true);
    form->PaintBox1->repaint();
    Settle(20);
    // The paint that takes the settings over clears the flag.
    EXPECT_FALSE(form->ParametersPaint);
    // The picture follows a larger window.
    const QImage before = form->GraphSection->PaintBox;
    form->resize(form->width() + 80, form->height() + 40);
    Settle(20);
    // before holds a value copy of the old picture, so its width stays the old one when the
    // section makes a larger picture.
    EXPECT_GT(form->GraphSection->PaintBox.width(), before.width());
    EXPECT_EQ(form->GraphSection->PaintBox.size(), form->PaintBox1->size());
}
