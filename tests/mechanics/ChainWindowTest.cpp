/*
 * Drives the chain program's main form and its dialogs as a user would and checks the model, the
 * plot tables and the messages that result. Most tests share a fixture that builds the form on
 * fake plots, captures messages and replaces modal execution with a callback, so a dialog can be
 * filled in without waiting for input. Other dialogs are used directly: fields are set, then the
 * handler is called. A refused entry has to leave the model as it was, which is why refusals are
 * followed by checks of old values. The last test uses real plot windows and the model's run loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <cstdlib>

#include "mechanics/oscivel-chain/window/ChainForm.h"
#include "mechanics/oscivel-chain/window/ChainPlotWindows.h"
#include "mechanics/window/TimePlot.h"
#include "platform/TextFile.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace chain;

struct TFakePlot : IChainPlot {
    std::string Caption;
    // Counts points of all curves together; these tests ask whether a window was fed, while the
    // values are left to the table tests.
    int Points = 0;
    bool Shown = false;
    void SetCaption(const std::string& c) override { Caption = c; }
    void SetGraficColor(platform::TColor) override {}
    void SetNumberForm(int) override {}
    void SetMinMaxValue(Extended, Extended) override {}
    void SetMinMaxValueX(Extended, Extended) override {}
    void SetNumberGrafics(int) override {}
    void AddGraficPoint(Extended, Extended, int) override { ++Points; }
    void DrawPicture() override {}
    void DisposeGraficData() override { Points = 0; }
    bool Visible() const override { return Shown; }
    void Show() override { Shown = true; }
};

// Ignores the requested window class, because nothing here depends on it. The raw pointers are
// valid while the form's plot tables keep the windows.
struct TFakeFactory : IChainPlotFactory {
    std::vector<TFakePlot*> Made;
    std::unique_ptr<IChainPlot> Create(TPlotClass) override {
        auto p = std::make_unique<TFakePlot>();
        Made.push_back(p.get());
        return p;
    }
};

// Builds and shows a fresh form for each test inside a temporary folder. The factory is declared
// before the form, which is constructed from it and must not outlive it.
class ChainWindow : public testsupport::TempFolderTest {
protected:
    TFakeFactory factory;
    std::unique_ptr<TForm1> form;
    testsupport::MessageCapture messages;
    // What each modal dialog does when shown: a test sets it.
    std::function<void(QDialog*)> onDialog;

    void SetUp() override {
        TempFolderTest::SetUp();
        form = std::make_unique<TForm1>(factory);
        form->Initialise();
        // Runs in place of the modal loop, which would block the test. It returns 0 whatever the
        // callback did, so a test judges acceptance by the dialog's own flag and by what opened.
        form->ExecDialog = [this](QDialog* d) {
            if (onDialog) onDialog(d);
            return 0;
        };
        // The tests need a form that has been painted once: layout and chain width are read from
        // it. The repaint and the event pass bring that about, and the assertion stops a test
        // whose form never got there.
        form->resize(871, 596);
        form->show();
        form->repaint();
        QApplication::processEvents();
        ASSERT_FALSE(form->FirstPaint);
    }
    void TearDown() override {
        // The form goes first, while the callback, the factory and the temporary folder it may
        // refer to still exist.
        form.reset();
        TempFolderTest::TearDown();
    }
    // Presses a tool button by its object name. A wrong name fails here with that name in the
    // output, but the fatal assertion leaves just this helper, not the calling test.
    void Click(const char* name) {
        auto* b = qobject_cast<QToolButton*>(form->Tool(name));
        ASSERT_TRUE(b) << name;
        b->click();
    }
};

TEST_F(ChainWindow, StartsWithTheRestingChainAndItsCaption) {
    EXPECT_EQ(form->Model.NumberPoints, 50);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" Продольные колебания: система из 50 грузиков")));
    // The chain is fitted to the paint box with 30 pixels held back, so the width depends on the
    // form's size after layout.
    EXPECT_EQ(form->Model.SysWidth, form->PaintBox1->width() - 30);
    // The picture shows the chain's first element in blue on its axis.
    const QImage& img = form->PaintBox1->Canvas;
    const int x = TChainPicture::ElementX(form->Model, 1);
    // The mask drops the alpha byte of the image's pixel; the remaining 0x0000FF is blue in Qt's
    // red-green-blue order.
    EXPECT_EQ(img.pixel(x, 70) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(ChainWindow, DiagramsShareTheHeightBelowTheToolBars) {
    const int top = form->PaintBox1->y();
    // Integer division gives the share of each of the four boxes, and one pixel of it stays free
    // between them. With 520 pixels below the tool bars, for example, a share is 130 and a box is
    // 129 tall.
    const int h = (form->height() - top) / 4;
    for (auto* b : {form->PaintBox1, form->PaintBox2, form->PaintBox3, form->PaintBox4}) EXPECT_EQ(b->height(), h - 1);
    Click("ToolButton18");
    Click("ToolButton19");
    Click("ToolButton20");
    EXPECT_FALSE(form->PaintBox2->isVisible());
    EXPECT_EQ(form->PaintBox1->height(), form->height() - top - 1);
    // The buttons toggle: a second press brings the third box back. With two boxes left, it starts
    // halfway down the free height.
    Click("ToolButton19");
    EXPECT_TRUE(form->PaintBox3->isVisible());
    EXPECT_EQ(form->PaintBox3->y(), top + (form->height() - top) / 2);
}

TEST_F(ChainWindow, WallButtonsAndStop) {
    Click("ToolButton22");
    EXPECT_FALSE(form->Model.LeftBound);
    // Without the left wall its law has nothing to act on, and the button stays disabled until the
    // wall returns.
    EXPECT_FALSE(form->Tool("ToolButton23")->isEnabled());
    form->Model.SetTaskSinglePulse();
    form->Model.SmeshArray[5] = 0.03;
    form->Plots.AddSimpleGraficForm(5, PlotSmesh);
    form->DrawGrafics();
    // Makes sure the window holds a point before the stop, or the zero expected at the end would
    // prove nothing.
    ASSERT_EQ(factory.Made[0]->Points, 1);
    // The stop button is expected to undo everything set up above: the missing wall, the wall's
    // law, the displaced element and the collected point.
    Click("ToolButton16");
    EXPECT_TRUE(form->Model.LeftBound);
    EXPECT_TRUE(form->Tool("ToolButton23")->isEnabled());
    EXPECT_FALSE(form->Model.LeftBoundAction.Act);
    EXPECT_EQ(form->Model.SmeshArray[5], 0);
    EXPECT_EQ(factory.Made[0]->Points, 0);
}

TEST_F(ChainWindow, PlotNumbersAreChecked) {
    struct Case {
        const char* button;
        const char* number;
        const char* message;  // null: a window opens
    };
    // With 50 weights there are 49 links, so the upper limit depends on the button: 50 is refused
    // for a link plot and accepted for the phase portrait. The cases sit on both sides of these
    // limits.
    const Case cases[] = {
        {"ToolButton5", "0", "Нумерация элементов начинается с 1"},
        {"ToolButton5", "51", "Номер элемента должен быть от 1 до 50: Количество грузиков - 50"},
        {"ToolButton5", "1000", "Номер элемента должен быть от 1 до 50: Количество грузиков - 50"},
        {"ToolButton7", "50", "Номер элемента должен быть от 1 до 49: Количество пружинок - 49"},
        {"ToolButton9", "49", nullptr},
        {"ToolButton10", "50", nullptr},
    };
    for (const Case& c : cases) {
        messages.Clear();
        bool accepted = false;
        // Called while the click below is being handled. It refers to locals of this pass, so it
        // has to be replaced before a dialog is shown after the loop.
        onDialog = [&](QDialog* d) {
            auto* f = dynamic_cast<TNumberElementForm*>(d);
            ASSERT_TRUE(f);
            f->Edit1->setText(QString::fromUtf8(c.number));
            f->Button1->click();
            accepted = f->sucs;
        };
        // Both tables are added up because the buttons fill different ones: the phase portrait
        // does not appear among the simple plots.
        const int before = form->Plots.NumberSimpleGraficForm() + form->Plots.NumberPhaseGraficForm();
        Click(c.button);
        const int after = form->Plots.NumberSimpleGraficForm() + form->Plots.NumberPhaseGraficForm();
        if (c.message) {
            EXPECT_EQ(messages.Last(), c.message) << c.button << " " << c.number;
            EXPECT_EQ(after, before);
            // The dialog stays open with the number to mend.
            EXPECT_FALSE(accepted) << c.button << " " << c.number;
        } else {
            EXPECT_EQ(messages.Count(), 0u);
            EXPECT_EQ(after, before + 1);
        }
    }
    // Of the accepted cases just the link energy one lands in this table, hence index 0.
    EXPECT_EQ(form->Plots.SimpleGraficFormArray[0].DataTp, PlotLinkEnergy);
    // A text that is no number is refused naming the field, and the dialog stays.
    messages.Clear();
    onDialog = [&](QDialog* d) {
        auto* f = dynamic_cast<TNumberElementForm*>(d);
        f->Edit1->setText(QStringLiteral("пять"));
        f->Button1->click();
        EXPECT_FALSE(f->sucs);
    };
    Click("ToolButton5");
    // Looks for part of the text, enough to show that the message names the field at fault.
    EXPECT_NE(messages.Last().find("Поле «Номер элемента»"), std::string::npos) << messages.Last();
    EXPECT_EQ(form->Plots.NumberSimpleGraficForm(), 1);
    // Cancelled: nothing opens.
    onDialog = [](QDialog* d) { dynamic_cast<TNumberElementForm*>(d)->Button2->click(); };
    Click("ToolButton5");
    EXPECT_EQ(form->Plots.NumberSimpleGraficForm(), 1);
}

TEST_F(ChainWindow, LawDialogForWallsAndElements) {
    TColebElementForm& d = *form->ColebElementForm;
    d.ViewLeftBound();
    // For a wall there is no element number to enter; the stiffness of the link to that wall is
    // offered instead.
    EXPECT_TRUE(d.Edit1->isHidden());
    EXPECT_FALSE(d.Edit5->isHidden());
    EXPECT_EQ(d.Edit5->text(), QStringLiteral("1"));
    d.CheckBox2->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the handler that follows a user's click is
    // called by hand.
    d.CheckBox2Click();
    d.RadioGroup1->SetItemIndex(1);
    d.RadioGroup1Click();
    // The number of periods is asked for after the second choice, a law of limited length.
    EXPECT_FALSE(d.Edit4->isHidden());
    d.Edit4->setText(QStringLiteral("0.5"));
    d.Edit5->setText(QStringLiteral("3"));
    ASSERT_TRUE(d.GetParameters());
    EXPECT_TRUE(form->Model.LeftBoundAction.Act);
    EXPECT_EQ(form->Model.LeftBoundAction.NumberFullPeriods, 0.5);
    EXPECT_EQ(form->Model.UprLeftLink, 3);
    // Shown again, the dialog offers the wall's law.
    d.ViewLeftBound();
    EXPECT_EQ(d.RadioGroup1->ItemIndex(), 1);
    // A period of zero or a text that is no number changes nothing.
    d.Edit3->setText(QStringLiteral("0"));
    // Two kinds of refusal: a number that breaks a rule gives a message and false, while text that
    // cannot be read as a number throws.
    EXPECT_FALSE(d.GetParameters());
    EXPECT_EQ(messages.Last(), texts::BadPeriod);
    d.Edit3->setText(QStringLiteral("два"));
    EXPECT_THROW(d.GetParameters(), std::exception);
    // Still the period accepted earlier, so neither the zero nor the unreadable text reached the
    // model.
    EXPECT_EQ(form->Model.LeftBoundAction.Period, 2);
    // One element: out of the chain refused, then driven, then immobile.
    d.ViewElement();
    d.Edit1->setText(QStringLiteral("60"));
    d.CheckBox2->setChecked(true);
    d.Edit3->setText(QStringLiteral("1"));
    EXPECT_FALSE(d.GetParameters());
    EXPECT_EQ(messages.Last(), "Номер элемента должен быть от 1 до 50: Количество грузиков - 50");
    d.Edit1->setText(QStringLiteral("7"));
    ASSERT_TRUE(d.GetParameters());
    // A driven element is marked in this array and also has an entry in the list of laws; both
    // must change together.
    EXPECT_TRUE(form->Model.NonCalcElementAct[7]);
    ASSERT_NE(form->Model.FindAction(7), nullptr);
    d.CheckBox1->setChecked(true);
    d.CheckBox1Click();
    // Immobile and driven exclude each other, so ticking the first clears the second.
    EXPECT_FALSE(d.CheckBox2->isChecked());
    ASSERT_TRUE(d.GetParameters());
    // Accepting the immobile state has to remove the earlier law as well as stop the calculation
    // of the element.
    EXPECT_EQ(form->Model.FindAction(7), nullptr);
    EXPECT_FALSE(form->Model.CalculationArray[7]);
    EXPECT_FALSE(form->Model.NonCalcElementAct[7]);
}

TEST_F(ChainWindow, SystemRangeAndPeriodDialogs) {
    TInitialParametersForm& p = *form->InitialParametersForm;
    p.Edit1->setText(QStringLiteral("0"));
    EXPECT_FALSE(p.Button1Click());
    EXPECT_EQ(messages.Last(), texts::BadCount);
    p.Edit1->setText(QStringLiteral("20"));
    p.Edit4->setText(QStringLiteral("x"));
    // The count of 20 is valid by now, but the unreadable mass comes with it. The old count of 50
    // shows that nothing is applied until all fields have been read.
    EXPECT_THROW(p.Button1Click(), std::exception);
    EXPECT_EQ(form->Model.NumberPoints, 50);
    p.Edit4->setText(QStringLiteral("0.5"));
    ASSERT_TRUE(p.Button1Click());
    EXPECT_EQ(form->Model.NumberPoints, 20);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("система из 20 грузиков")));

    TElementMassForm& r = *form->ElementMassForm;
    // The same form serves several commands, chosen by mode: here 1 sets masses, 2 link
    // stiffnesses, and 5 opens the three-curve energy plot for a range.
    r.SetMode(1);
    r.Edit1->setText(QStringLiteral("3"));
    r.Edit2->setText(QStringLiteral("21"));
    EXPECT_FALSE(r.Button1Click());
    EXPECT_EQ(messages.Last(), texts::RangeOutside);
    r.Edit2->setText(QStringLiteral("5"));
    r.Edit3->setText(QStringLiteral("0.7"));
    r.ColorBox1->SetSelected(platform::clGreen);
    ASSERT_TRUE(r.Button1Click());
    // The range 3 to 5 is inclusive: the mass is checked inside it and the colour at its upper
    // end.
    EXPECT_EQ(form->Model.MassArray[4], 0.7);
    EXPECT_EQ(form->Model.ElementColors[5], platform::clGreen);
    r.SetMode(2);
    // Changing the mode replaces the mass of 0.7 left in the field with the stiffness of the
    // links.
    EXPECT_EQ(r.Edit3->text(), QStringLiteral("10"));
    r.Edit2->setText(QStringLiteral("20"));  // 19 links
    EXPECT_FALSE(r.Button1Click());
    r.SetMode(5);
    EXPECT_TRUE(r.Edit3->isHidden());
    r.Edit2->setText(QStringLiteral("8"));
    ASSERT_TRUE(r.Button1Click());
    EXPECT_EQ(form->Plots.NumberGroupThreeGraficForm(), 1);

    TParametersForm& d = *form->ParametersForm;
    d.Fill();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("100"));
    d.BitBtn2Click();
    // The step down from 100 is 5, but the period has a floor of 1: a further step from there
    // changes nothing. The step up from 1 gives 2, so the step is smaller for small values.
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("95"));
    d.Edit1->setText(QStringLiteral("0"));
    EXPECT_FALSE(d.Button1Click());
    d.Edit1->setText(QStringLiteral("1"));
    d.BitBtn2Click();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("1"));
    d.BitBtn1Click();
    ASSERT_TRUE(d.Button1Click());
    EXPECT_EQ(form->Model.DrawPeriod, 2);
}

// Stiffness and mass each within their rule whose quotient overflows: every
// dialog that sets one refuses it with the quantity and changes nothing.
TEST_F(ChainWindow, StiffnessesOverMassesThatOverflowAreRefused) {
    const std::string said =
        "При этих значениях параметров отношение упругости к массе не является конечным числом: "
        "расчет невозможен";
    TInitialParametersForm& p = *form->InitialParametersForm;
    p.Edit1->setText(QStringLiteral("20"));
    p.Edit4->setText(QStringLiteral("1e-308"));  // 10 N/m over it
    // 10 divided by 1e-308 is 1e309, beyond the largest double of about 1.8e308. The mass itself
    // is positive and passes its own check, so the quotient has to be tested as well.
    EXPECT_FALSE(p.Button1Click());
    EXPECT_EQ(messages.Last(), said);
    EXPECT_EQ(form->Model.NumberPoints, 50);

    TElementMassForm& r = *form->ElementMassForm;
    // Either side can cause the overflow: the tiny mass under links of 10 N/m, or the huge
    // stiffness over weights of 0.2 kg, 1e308 / 0.2 = 5e308.
    const struct {
        int mode;
        const char* value;
    } ranges[] = {{1, "1e-308"}, {2, "1e308"}};
    for (const auto& c : ranges) {
        SCOPED_TRACE(c.mode);
        r.SetMode(c.mode);
        r.Edit1->setText(QStringLiteral("3"));
        r.Edit2->setText(QStringLiteral("5"));
        r.Edit3->setText(QString::fromLatin1(c.value));
        messages.Clear();
        EXPECT_FALSE(r.Button1Click());
        EXPECT_EQ(messages.Last(), said);
        // Both arrays are checked in both modes, at an element and link inside the requested
        // range.
        EXPECT_EQ(form->Model.MassArray[4], 0.2);
        EXPECT_EQ(form->Model.UprLinks[4], 10);
    }
    // A range beside the weights it would overflow is taken.
    r.SetMode(2);
    r.Edit3->setText(QStringLiteral("1e300"));
    // 1e300 / 0.2 is 5e300, large but finite, so the limit lies on the quotient and not on the
    // stiffness.
    EXPECT_TRUE(r.Button1Click());

    TColebElementForm& d = *form->ColebElementForm;
    d.ViewRightBound();
    d.Edit5->setText(QStringLiteral("1e308"));
    messages.Clear();
    // The link to the wall is judged against the weight at its end in the same way: 1e308 / 0.2
    // overflows.
    EXPECT_FALSE(d.GetParameters());
    EXPECT_EQ(messages.Last(), said);
    EXPECT_EQ(form->Model.UprRightLink, 1);
}

// A law whose amplitude and period each pass but drive a wall or a weight
// beyond the numbers (its speed, the stretched link's energy, the weight's
// kinetic energy): refused with the quantity, the law left as it was.
TEST_F(ChainWindow, LawsThatDriveBeyondTheNumbersAreRefused) {
    const std::string head = "При этих значениях параметров ";
    const std::string tail = " не является конечным числом: расчет невозможен";
    // Each case trips one check. Amplitude over period is 1e310 in the first. In the second and
    // fourth the speed is finite but the squared amplitude, 1e400 or 1e320, is not. In the third
    // the speed is near 1e158 and its square overflows.
    const struct {
        bool wall;
        const char* amplitude;
        const char* period;
        const char* quantity;
    } cases[] = {
        {true, "1e300", "1e-10", "скорость колебаний"},
        {true, "1e200", "1", "энергия пружины при этой амплитуде"},
        {false, "0.01", "1e-160", "кинетическая энергия груза"},
        {false, "1e160", "1e100", "энергия пружины при этой амплитуде"},
    };
    TColebElementForm& d = *form->ColebElementForm;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amplitude) + " " + c.period);
        // The view is chosen anew for each case because it decides whether the law goes to the
        // right wall or to an element, and an element also needs its number.
        if (c.wall) {
            d.ViewRightBound();
        } else {
            d.ViewElement();
            d.Edit1->setText(QStringLiteral("5"));
        }
        d.CheckBox2->setChecked(true);
        d.CheckBox2Click();
        d.Edit2->setText(QString::fromLatin1(c.amplitude));
        d.Edit3->setText(QString::fromLatin1(c.period));
        messages.Clear();
        EXPECT_FALSE(d.GetParameters());
        EXPECT_EQ(messages.Last(), head + c.quantity + tail);
        // Both possible targets are checked whichever one the case addressed, so a law set on the
        // wrong one would show too.
        EXPECT_FALSE(form->Model.RightBoundAction.Act);
        EXPECT_EQ(form->Model.FindAction(5), nullptr);
    }
    // A fast but sane law is taken.
    d.Edit2->setText(QStringLiteral("0.01"));
    d.Edit3->setText(QStringLiteral("0.001"));
    // The dialog still shows element 5 with the driven box ticked, from the last case. Amplitude
    // over period is now 10, far from any overflow.
    EXPECT_TRUE(d.GetParameters());
    EXPECT_NE(form->Model.FindAction(5), nullptr);
}

TEST_F(ChainWindow, DisplacementDialog) {
    TSetSmechOfElementsForm& d = *form->SetSmechOfElementsForm;
    d.TrackBar1->setValue(150);
    // The slider's middle, 100, stands for no displacement: 150 reads as plus 50 percent.
    EXPECT_EQ(d.Label6->text(), QStringLiteral("50% от расстояния между грузиками"));
    d.Edit1->setText(QStringLiteral("-3"));
    EXPECT_FALSE(d.GetParameters());
    EXPECT_EQ(messages.Last(), texts::NumberFromOne);
    d.Edit1->setText(QStringLiteral("4"));
    ASSERT_TRUE(d.GetParameters());
    // Half of the 0.1 spacing between weights.
    EXPECT_DOUBLE_EQ(form->Model.SmeshArray[4], 0.05);
    d.RadioGroup1->SetItemIndex(1);
    d.RadioGroup1Click();
    EXPECT_TRUE(d.Edit1->isHidden());
    d.Edit2->setText(QStringLiteral("7"));
    d.Edit3->setText(QStringLiteral("7"));
    // A range with equal ends is refused here, though the number 7 is itself within the chain.
    EXPECT_FALSE(d.GetParameters());
    EXPECT_EQ(messages.Last(), texts::RangeOutside);
    d.RadioGroup2->SetItemIndex(2);
    d.RadioGroup2Click();
    EXPECT_TRUE(d.TrackBar1->isHidden());
    // Replaces the random source with a fixed number so that the displacement can be foretold.
    d.Random200 = [] { return 199; };
    d.Edit2->setText(QStringLiteral("12"));
    d.Edit3->setText(QStringLiteral("10"));
    // The ends are given in reverse, 12 and 10, and are accepted: element 11 between them is
    // displaced.
    ASSERT_TRUE(d.GetParameters());
    // The draw is centred by taking off 100, so 199 gives 99, and 99 * 0.1 / 200 is 0.0495, just
    // under half the spacing.
    EXPECT_DOUBLE_EQ(form->Model.SmeshArray[11], 99 * 0.1 / 200);
}

TEST_F(ChainWindow, StartPanelTasksAndHelpList) {
    TOperationForm& p = *form->OperationForm;
    ASSERT_EQ(p.TaskLabels1.size(), 4u);
    p.TaskLabels1[2]->OnClick();
    EXPECT_EQ(messages.Last(), texts::TaskSet);
    EXPECT_EQ(form->Model.LeftBoundAction.NumberFullPeriods, 0.5);
    p.TaskLabels2[4]->OnClick();
    // A second task replaces the first one's law: the half period set above gives way to the
    // values of this task.
    EXPECT_EQ(form->Model.LeftBoundAction.Period, 0.8);
    EXPECT_EQ(form->Model.LeftBoundAction.NumberFullPeriods, -1);
    EXPECT_EQ(p.HelpListFile(), Folder() / "Parameters" / "Tremavox" / "f2");
    // A missing list: the error box, nothing opened.
    messages.Clear();
    p.OpenHelpLine(1);
    EXPECT_EQ(messages.Count(), 1u);
    // Started in an empty folder, the window writes its list at its first
    // paint; both lines lead to documents of the suite's Help folder.
    form->show();
    form->repaint();
    QApplication::processEvents();
    ASSERT_TRUE(std::filesystem::exists(p.HelpListFile()));
    std::filesystem::create_directories(Folder() / "suite" / "Programs");
    // Puts the source tree's help folder beside Programs, so links written relative to Programs
    // can be resolved without a full installation.
    std::filesystem::create_directory_symlink(testsupport::SourceDir() / "help", Folder() / "suite" / "Help");
    platform::TextReader list(p.HelpListFile());
    for (int k = 1; k <= 2; ++k) {
        ASSERT_FALSE(list.Eof()) << k;
        const std::string line = list.ReadLine();
        // The line is printed on failure, since its number alone would not tell which link is
        // broken.
        EXPECT_TRUE(platform::IsOpenableLink(line, Folder() / "suite" / "Programs")) << line;
    }
}

// The program's own plot windows take the points the run loop hands out:
// a pulse run with a displacement plot and a phase portrait open. With
// QUORVANE_SCREENSHOT_DIR set the window and the plots are saved there.
TEST(ChainProgram, PulseRunFeedsThePlotWindows) {
    // Declared before the form, which is constructed from it and so must be destroyed first.
    TChainPlotWindows windows;
    TForm1 form(windows);
    form.Initialise();
    form.resize(871, 596);
    form.show();
    form.repaint();
    QApplication::processEvents();
    ASSERT_FALSE(form.FirstPaint);
    form.Plots.AddSimpleGraficForm(10, PlotSmesh);
    form.Plots.AddPhaseGraficForm(10);
    form.Plots.AddGroupThreeGraficForm(1, 50);
    form.Model.SetTaskSinglePulse();
    // Stands between the run loop and the form: it passes drawing on, keeps Qt's events moving and
    // ends the run.
    struct THost : TChainRunHost {
        TForm1& f;
        int pictures = 0;
        explicit THost(TForm1& form) : f(form) {}
        void DrawPicture() override {
            f.DrawPicture();
            // Clearing the flag is what ends the loop. Counting pictures instead of clock time
            // makes the length the same on a fast or slow machine.
            if (++pictures == 300) f.Model.Action = false;  // 3 s of model time
        }
        void DrawGrafics() override { f.DrawGrafics(); }
        void ServeMessages() override { QApplication::processEvents(); }
    } host(form);
    // Returns after the host has cleared the flag, so all points are in the windows from here on.
    form.Model.Run(host);
    // 300 pictures, a plot point every sixth: 50 points.
    auto* simple = dynamic_cast<QWidget*>(QApplication::activeWindow());
    (void)simple;
    // Counts the windows found, because the check inside the loop would pass unnoticed if none
    // matched.
    int timePlots = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The type selects displacement plots among all top-level windows, and visibility leaves
        // out any that was created but not opened.
        if (auto* p = dynamic_cast<mechanics::TPointGraficForm*>(w); p && p->isVisible()) {
            EXPECT_EQ(p->NumberPoints(), 50);
            ++timePlots;
        }
    }
    EXPECT_EQ(timePlots, 1);
    // The pulse has passed element 10 by 3 s: its displacement went up and back.
    EXPECT_GT(form.Picture.Diagrams[SmeshGist].Max, 0);
    // Without the variable getenv returns null and no picture is written.
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        form.grab().save(QString::fromUtf8(dir) + QStringLiteral("/chain-window.png"));
        // Numbers the files of the visible titled windows from 1; the main form is left out, as it
        // was saved just above.
        int k = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form && w->isVisible() && !w->windowTitle().isEmpty())
                w->grab().save(QString::fromUtf8(dir) + QStringLiteral("/chain-plot-%1.png").arg(++k));
    }
}

}  // namespace
