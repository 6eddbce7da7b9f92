// The main window's view, key and help commands driven offscreen: section
// switches and their history, the wheel and typed zoom under one cap, the
// line and scale toggles, the function keys (also from the section
// controls), the draw-type labels, the help links, the about box and the
// picture saving.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/RunCheck.h"
#include "tests/solver/dialogs/ValuePrompt.h"
#include "platform/TextFile.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/UpDown.h"
#include "solver/control/SolverHelp.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::TFileDialogAnswers;
using solver::testing::TSelfClosingDialog;
using solver::testing::TUrlCatcher;
using solver::testing::WindowCommandsTest;

namespace fs = std::filesystem;

namespace {

// Stands in for the graph windows in these tests. Two of the feed's calls are counted, so a test
// can tell whether a command notified the graphs; the rest are empty because the interface needs
// them.
struct TGraphWindowsCount : IGraphWindowsFeed {
    int currentSection = 0, parameter = 0;
    void BindStartWindows() override {}
    void FocusGraphWindows() override {}
    void RefreshFollowingWindows() override {}
    void FeedProbeWindows(int, Extended) override {}
    void AccumulateLineGraphs(int) override {}
    void RefreshStatisticWindows() override {}
    void RefreshFixCurrentSection() override { ++currentSection; }
    void RefreshFixParameter() override { ++parameter; }
};

// sendEvent delivers at once and leaves the event with its caller, so the event can live on the
// stack and a test can check the effect right after the call. No key release follows the press.
void PressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The wheel as the window receives it from its picture (a wheel event the
// window system sends climbs up to the window; one sent here does not).
void TurnWheel(QWidget* target, int notches) {
    // Qt gives the wheel angle in eighths of a degree, and a usual notch is 15 degrees, hence 120.
    // A positive angle means turning away from the user.
    const int step = notches > 0 ? 120 : -120;
    // One event goes out per notch, so -3 sends three events of -120 rather than one of -360. With
    // 0 notches nothing is sent.
    for (int n = 0; n < std::abs(notches); ++n) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
}

}  // namespace

// ---------------------------------------------------------------- sections

TEST_F(WindowCommandsTest, SectionSwitchesKeepThePreviousSectionForItsButton) {
    Open();
    TGraphWindowsCount graphs;
    TSolverForms forms;
    forms.GraphWindows = &graphs;
    form->SetForms(forms);
    // Nothing to go back to before any change.
    form->ShowPreviousSection();
    // 0 marks that no section has been left yet.
    EXPECT_EQ(form->Previous_Section, 0);

    form->Load(WriteRegion("box.lpd", 6, 7, 8));
    // The steps below are worked out from this start, section 9 at number 4, so the test stops
    // here if the region opens differently.
    ASSERT_EQ(form->GraphModul().Section(), 9);
    ASSERT_EQ(form->GraphModul().SectionNum(), 4);
    form->Button1->click();
    EXPECT_EQ(form->GraphModul().Section(), 8);
    EXPECT_EQ(form->GraphModul().SectionNum(), 3);
    // The section and its number are remembered as a pair: leaving 9 at 4 for 8 at 3 stores 9 and
    // 4.
    EXPECT_EQ(form->Previous_Section, 9);
    EXPECT_EQ(form->Previous_NumSection, 4);
    EXPECT_EQ(graphs.currentSection, 1);

    // Twice back and forth.
    form->Edit2->setText("2");
    // The 2 just typed must not win: the button returns to the remembered number 4 and writes it
    // back into the field. The section it leaves becomes the remembered one, so a second click
    // gives 8 at 3 again.
    form->ToolButton(41)->click();
    EXPECT_EQ(form->GraphModul().Section(), 9);
    EXPECT_EQ(form->GraphModul().SectionNum(), 4);
    EXPECT_EQ(form->Edit2->text(), "4");
    form->ToolButton(41)->click();
    EXPECT_EQ(form->GraphModul().Section(), 8);
    EXPECT_EQ(form->GraphModul().SectionNum(), 3);

    // Raising X while Y is shown: X with the new number, Y becomes the previous.
    form->Button2->click();
    // The X field still holds 3 from section 8, so one step up gives 4. The arrow also switches
    // the section, without a click on Button1.
    form->UpDown1->UpButton()->click();
    EXPECT_EQ(form->Edit1->text(), "4");
    EXPECT_EQ(form->GraphModul().Section(), 8);
    EXPECT_EQ(form->GraphModul().SectionNum(), 4);
    EXPECT_EQ(form->Previous_Section, 9);
    // Four switches followed the count of 1: two by the back button, one by Button2 and one by the
    // arrow. The total grows by only 2, so not every switch notifies the graph windows.
    EXPECT_EQ(graphs.currentSection, 3);
    // A number field that holds no whole number stops the command.
    form->Edit1->setText("x");
    // The Z command also fails on a bad X field, so it does not read its own field alone. It is
    // called directly so that the exception reaches the test instead of passing through Qt's event
    // handling. The section stays 8, so a refused command changes nothing there.
    EXPECT_THROW(form->ShowZSection(), platform::ConvertError);
    EXPECT_EQ(form->GraphModul().Section(), 8);
}

// ---------------------------------------------------------------- zoom

TEST_F(WindowCommandsTest, WheelTypedAndFittedZoomStayWithinOneCap) {
    Open();
    TEditValueForm value;
    TSolverForms forms;
    forms.EditValueForm = &value;
    form->SetForms(forms);
    // Before a region the wheel does nothing.
    TurnWheel(form.get(), 3);
    form->Load(WriteRegion("flat.lpd", 40, 30, 1));
    form->GraphModul().SetCoeffitiont(1);
    TurnWheel(form.get(), -3);  // towards the user: out, not below 1
    EXPECT_EQ(form->GraphModul().Coeffitiont(), 1);
    // A notch is less than a whole zoom step: three notches take the factor from 1 to 2, and two
    // more followed by one back still leave it at 2.
    TurnWheel(form.get(), 3);  // away from the user: in
    EXPECT_EQ(form->GraphModul().Coeffitiont(), 2);
    EXPECT_EQ(form->StatusText(6), "2");
    TurnWheel(form.get(), 2);
    TurnWheel(form.get(), -1);
    EXPECT_EQ(form->GraphModul().Coeffitiont(), 2);
    form->GraphModul().Setcf(0);
    // Three notches raised the factor by one above, so starting at the cap shows that the wheel
    // does not pass it.
    form->GraphModul().SetCoeffitiont(kMaxZoom);
    TurnWheel(form.get(), 3);
    EXPECT_EQ(form->GraphModul().Coeffitiont(), kMaxZoom);

    // The value dialog is modal, so the click does not return until it closes. The timer has to be
    // set first: it fires inside the dialog's own event loop, types the text and presses the
    // button.
    const auto typed = [&](const char* text) {
        QTimer::singleShot(0, [&, text] {
            value.Edit1->setText(text);
            value.Button1->click();
        });
        form->ToolButton(43)->click();
        return form->GraphModul().Coeffitiont();
    };
    EXPECT_EQ(typed("7"), 7);
    EXPECT_EQ(value.windowTitle().toStdString(), "Масштаб");
    // Zero, a negative number, a fraction and a word are all refused, and the factor stays at the
    // 7 accepted before.
    for (const char* refused : {"0", "-3", "2.5", "x"}) EXPECT_EQ(typed(refused), 7) << refused;
    // A whole number that is too large is not refused like those above but cut down to the cap.
    EXPECT_EQ(typed("400"), kMaxZoom);
    EXPECT_EQ(form->StatusText(6), std::to_string(kMaxZoom));
    // Closed without "Ok": the last value is not taken again.
    form->GraphModul().SetCoeffitiont(3);
    // The last text typed was 400, so taking it again would show as the cap. A factor still at 3
    // proves that closing the dialog changes nothing.
    QTimer::singleShot(0, [&] { value.close(); });
    form->ToolButton(43)->click();
    EXPECT_EQ(form->GraphModul().Coeffitiont(), 3);

    form->ToolButton(42)->click();
    // The fitted factor depends on the size of the window, so the test checks its range and not an
    // exact value.
    EXPECT_GE(form->GraphModul().Coeffitiont(), 1);
    EXPECT_LE(form->GraphModul().Coeffitiont(), kMaxZoom);
}

// One value dialog serves several commands, so each has to set the texts it needs. The test lets
// the time step command use the dialog first and then checks that the pressure command replaces
// the label.
TEST_F(WindowCommandsTest, ThePressureDialogNamesItsValueAndSetsANonZeroPressureOnly) {
    Open();
    TEditValueForm value;
    TSolverForms forms;
    forms.EditValueForm = &value;
    form->SetForms(forms);
    form->Load(WriteRegion("flat.lpd", 6, 5, 1));
    // The answer is queued before the command runs, because the command blocks in the modal dialog
    // until the timer presses the button.
    const auto answer = [&](const char* text, const std::function<void()>& command) {
        QTimer::singleShot(0, [&, text] {
            value.Edit1->setText(text);
            value.Button1->click();
        });
        command();
    };
    // The time step dialog first leaves its own label behind.
    answer("1e-5", [&] { form->ChangeTimeStep(); });
    // Confirms that the old label really is there; without this the later check that it has gone
    // would prove nothing.
    EXPECT_EQ(value.Label1->text().toStdString(), "Шаг по времени");

    const Extended before = RegionGetP(0, 3, 3, 1);
    answer("0", [&] { form->MenuItem("N67")->trigger(); });
    EXPECT_EQ(value.windowTitle().toStdString(), "Величина давления");
    EXPECT_NE(value.Label1->text().toStdString(), "Шаг по времени");
    // Ok with 0 leaves the pressure as it was, compared with the value read before the dialog and
    // not with an assumed one.
    EXPECT_EQ(RegionGetP(0, 3, 3, 1), before);
    answer("250000", [&] { form->MenuItem("N67")->trigger(); });
    EXPECT_EQ(RegionGetP(0, 3, 3, 1), 250000);
    // A second cell, away from the first in both directions, shows that the new pressure is not
    // set in one cell alone.
    EXPECT_EQ(RegionGetP(0, 2, 4, 1), 250000);
}

TEST_F(WindowCommandsTest, TheTimeStepDialogRefusesAStepTheRunCannotTakeAndStaysOpen) {
    Open();
    TEditValueForm value;
    TSolverForms forms;
    forms.EditValueForm = &value;
    form->SetForms(forms);
    form->Load(WriteRegion("flat.lpd", 6, 5, 1));  // dx = 0.01 m, t = 0.25 s
    const std::string field = "Не правильно задано значение (поле «Шаг по времени»)";
    // The limit follows from dx = 0.01 m and the least dx/dt of 1000 m/s: 0.01 / 1000 = 0.00001 s.
    // A step of 2e-5 gives 500 m/s and is refused. The rows share one region, so a refused row
    // expects the 1e-5 still in force. The accepted 2e-6 has to come last, as it changes the step
    // for whatever follows.
    struct Case {
        const char* text;
        Extended dt;
        std::string message;  // empty: taken
    } cases[] = {
        {"1e300", 1e-5,
         field + ": шаг больше предела схемы: dx/dt = " + platform::FloatToStr(0.01 / 1e300) +
             " м/с, нужно не меньше 1000 м/с: наибольший шаг по времени 0.00001 с"},
        {"2e-5", 1e-5,
         field + ": шаг больше предела схемы: dx/dt = 500 м/с, нужно не меньше 1000 м/с: наибольший шаг по времени "
                 "0.00001 с"},
        {"0", 1e-5, field + ": нужен шаг по времени больше 0 с"},
        {"-1e-6", 1e-5, field + ": нужен шаг по времени больше 0 с"},
        {"1e-20", 1e-5, field + ": " + platform::kTimeStepRefused},
        {"шаг", 1e-5, field},
        {"2e-6", 2e-6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.Clear();
        bool stayed = false;
        // The answer is prepared before the command opens the dialog. The flag is passed by
        // reference and read after ChangeTimeStep has returned.
        testsupport::AnswerValuePrompt(value, c.text, stayed);
        form->ChangeTimeStep();
        EXPECT_EQ(stayed, !c.message.empty());
        EXPECT_EQ(RegionGetdt(0), c.dt);
        // A refusal gives exactly one message and an accepted step gives none, so the user is not
        // told twice.
        EXPECT_EQ(messages.Count(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(messages.Last(), c.message);
        }
    }
}

// ---------------------------------------------------------------- toggles and keys

TEST_F(WindowCommandsTest, LineTogglesTurnOnlyTheirButtonsBeforeARegion) {
    Open();
    PressKey(form.get(), Qt::Key_F5);
    PressKey(form.get(), Qt::Key_F6);
    EXPECT_TRUE(form->ToolButton(39)->isChecked());
    EXPECT_TRUE(form->ToolButton(40)->isChecked());
    // There is no picture yet, so the toggles have to work on the buttons alone.
    EXPECT_EQ(form->GraphSection(), nullptr);
    // The menu item switches the same button as F5. Button 40 is left on deliberately: the load
    // below has to turn it off.
    form->MenuItem("F51")->trigger();
    EXPECT_FALSE(form->ToolButton(39)->isChecked());

    // A region starts without lines; the keys now reach the picture, also
    // from the section controls.
    form->Load(WriteRegion("box.lpd", 5, 5, 5));
    EXPECT_FALSE(form->ToolButton(40)->isChecked());
    // The key goes to the number field, not to the window, as it would with the focus there. Both
    // the picture and button 40 must follow.
    PressKey(form->Edit2, Qt::Key_F6);
    EXPECT_TRUE(form->GraphModul().GridLines());
    EXPECT_TRUE(form->ToolButton(40)->isChecked());
    PressKey(form->Button3, Qt::Key_F5);
    EXPECT_TRUE(form->GraphModul().CurrentCoordinateLines());
    form->ToolButton(40)->click();
    EXPECT_FALSE(form->GraphModul().GridLines());
    EXPECT_FALSE(form->ToolButton(40)->isChecked());

    // The starting state is read and not assumed, so the test holds whichever way the scale
    // begins.
    const bool scale = form->GraphModul().DrawScale();
    form->ToolButton(56)->click();
    EXPECT_EQ(form->GraphModul().DrawScale(), !scale);
    EXPECT_EQ(form->ToolButton(56)->isChecked(), !scale);
}

TEST_F(WindowCommandsTest, FunctionKeysOpenTheirDialogsWhenAllowed) {
    // The dialog closes by itself and counts its showings, so a command that opens it modally
    // returns and the test can go on.
    struct TCycle : IParametersForm {
        TSelfClosingDialog dialog;
        QDialog* Dialog() override { return &dialog; }
        void SetCalculationParameters(bool, int, Extended) override {}
        void SetDrawParameters(bool, int) override {}
    } cycle;
    struct TDrawing : IParOtrisovForm {
        TSelfClosingDialog dialog;
        std::uint8_t temperature = 0, pressure = 0;
        // These start values are the opposite of what is expected after F8, so a call that never
        // arrives makes the checks fail.
        bool grid = true, path = false, scale = false;
        int palette = 0;
        QDialog* Dialog() override { return &dialog; }
        void SetParameters(std::uint8_t t, std::uint8_t p) override { temperature = t, pressure = p; }
        void SetParameters2(bool g, bool, bool p) override { grid = g, path = p; }
        void SetParameters3(bool s, int, int pal) override { scale = s, palette = pal; }
    } drawing;
    Open();
    TSolverForms forms;
    forms.ParametersForm = &cycle;
    forms.ParOtrisovForm = &drawing;
    form->SetForms(forms);
    {
        // The empty answer names no file, so the test checks that F3 asks for one, even before a
        // region is open, and nothing is loaded.
        TFileDialogAnswers answers({""});
        PressKey(form.get(), Qt::Key_F3);
        EXPECT_EQ(answers.Shown(), 1);
    }
    PressKey(form.get(), Qt::Key_F7);
    PressKey(form.get(), Qt::Key_F8);
    // Without a region F7 and F8 do nothing, unlike F3.
    EXPECT_EQ(cycle.dialog.shown, 0);
    EXPECT_EQ(drawing.dialog.shown, 0);

    form->Load(WriteRegion("box.lpd", 5, 5, 5));
    {
        TFileDialogAnswers answers({""});
        // KeyDownAnalisys takes key numbers other than Qt's: 114 opens the file dialog just as
        // Qt::Key_F3 did.
        form->KeyDownAnalisys(114);
        EXPECT_EQ(answers.Shown(), 1);
    }
    PressKey(form->Edit1, Qt::Key_F7);
    EXPECT_EQ(cycle.dialog.shown, 1);
    // Set before F8 because the dialog gets the window's present settings; this one is expected
    // back as path.
    form->PathRegionName = true;
    PressKey(form.get(), Qt::Key_F8);
    EXPECT_EQ(drawing.dialog.shown, 1);
    // The two types travel as characters, so the comparison is with '2' and not with the number 2.
    EXPECT_EQ(drawing.temperature, '2');
    EXPECT_EQ(drawing.pressure, '4');
    EXPECT_FALSE(drawing.grid);
    EXPECT_TRUE(drawing.path);
    EXPECT_TRUE(drawing.scale);
    EXPECT_EQ(drawing.palette, 63);
    // Other keys are passed over.
    PressKey(form.get(), Qt::Key_F4);
    form->KeyDownAnalisys(120);
    EXPECT_EQ(cycle.dialog.shown, 1);
}

// ---------------------------------------------------------------- draw types

TEST_F(WindowCommandsTest, DrawTypeLabelsChooseTheQuantityAndItsSettings) {
    struct TScalar : IScalarForm {
        std::vector<int> applied;
        void SetPathToProgramFiles(const std::string&) override {}
        void SetTypeDrawTemperature(std::uint8_t) override {}
        void SetTypeDrawPressure(std::uint8_t) override {}
        void GetParameters(int DType) override { applied.push_back(DType); }
    } scalar;
    struct TProection : IProectionForm {
        int hidden = 0, shown = 0;
        void HideForm() override { ++hidden; }
        void ShowForPlaneXY(int, int) override { ++shown; }
    } proection;
    Open();
    TGraphWindowsCount graphs;
    TSolverForms forms;
    forms.ScalarForm = &scalar;
    forms.ProectionForm = &proection;
    forms.GraphWindows = &graphs;
    form->SetForms(forms);
    form->Load(WriteRegion("box.lpd", 5, 5, 5));
    // Forgets whatever the load applied, so that the list holds just what the label clicks add.
    scalar.applied.clear();

    // One click has to reach the picture, the settings form, the remembered quantity and the graph
    // windows, and make this label alone bold among the seven.
    form->Label(3)->OnClick();
    EXPECT_EQ(form->GraphModul().DrawType(), 3);
    EXPECT_EQ(form->DrawType(), 3);
    EXPECT_EQ(scalar.applied, std::vector<int>{3});
    EXPECT_EQ(form->TypeDrawVaiable, 3);
    EXPECT_EQ(graphs.parameter, 1);
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(form->Label(n)->font().bold(), n == 3) << n;

    // The cell types are no quantity the graphs follow.
    form->Label(5)->OnClick();
    EXPECT_EQ(form->GraphModul().DrawType(), 5);
    // The picture moves on to type 5, while the remembered quantity stays at 3 and the graphs are
    // not notified again.
    EXPECT_EQ(form->TypeDrawVaiable, 3);
    EXPECT_EQ(graphs.parameter, 1);

    form->Label(7)->OnClick();
    EXPECT_EQ(form->GraphModul().DrawType(), 7);
    // Type 7 also opens the projection form, and it too leaves the remembered quantity at 3.
    EXPECT_EQ(proection.shown, 1);
    EXPECT_EQ(form->GraphModul().TypeProection(), 29);
    EXPECT_EQ(form->TypeDrawVaiable, 3);
}

// ---------------------------------------------------------------- help and about

TEST_F(WindowCommandsTest, HelpItemsAndStartScreenLinksOpenTheirLinesOfTheList) {
    // Each link ends in the number of its own line, counted from 1, so the address caught tells
    // which line was read.
    platform::TextWriter list;
    for (int n = 1; n <= 32; ++n) list.WriteLine("https://help.example.org/" + std::to_string(n));
    WriteSettings(kHelpLinksFile, list.Text());
    TUrlCatcher urls;
    Open();
    const std::pair<const char*, int> items[] = {{"N75", 1},  {"N79", 5},   {"N86", 11}, {"N85", 12}, {"N91", 17},
                                                 {"N97", 23}, {"N106", 24}, {"N98", 25}, {"N105", 32}};
    for (const auto& [name, line] : items) {
        form->MenuItem(name)->trigger();
        // Stops the test if nothing was opened, since back() on an empty vector is undefined.
        ASSERT_FALSE(urls.opened.empty()) << name;
        EXPECT_EQ(urls.opened.back(), "https://help.example.org/" + std::to_string(line)) << name;
    }
    // The start screen's "Сверхзвуковое обтекание" opens line 25, not 17.
    const std::pair<int, int> labels[] = {{27, 25}, {29, 28}, {31, 27}, {34, 32}};
    for (const auto& [label, line] : labels) {
        form->Label(label)->OnClick();
        EXPECT_EQ(urls.opened.back(), "https://help.example.org/" + std::to_string(line)) << label;
    }
    // Nine items and four labels make 13 links: one for each click, with none opened twice.
    EXPECT_EQ(urls.opened.size(), std::size(items) + std::size(labels));

    // A shorter list opens nothing and says so; a missing one is an error.
    WriteSettings(kHelpLinksFile, "https://help.example.org/1\r\n");
    messages.Clear();
    form->OpenHelpLink(17);
    EXPECT_EQ(urls.opened.size(), std::size(items) + std::size(labels));
    EXPECT_EQ(messages.Count(), 1u);
    fs::remove(Folder() / kSolverParametersFolder / kHelpLinksFile);
    EXPECT_THROW(form->OpenHelpLink(1), platform::IOError);
}

TEST_F(WindowCommandsTest, TheDefaultHelpListOpensTheSuitesOwnDocuments) {
    Open();
    // The reader lives inside the lambda, so the file is closed again before the test goes on.
    const std::vector<std::string> lines = [&] {
        platform::TextReader f(Folder() / kSolverParametersFolder / kHelpLinksFile);
        std::vector<std::string> v;
        while (!f.Eof()) v.push_back(f.ReadLine());
        return v;
    }();
    ASSERT_EQ(lines.size(), 32u);
    // The suite's layout: Help beside the start folder, as scripts/run lays it out.
    fs::create_directories(Folder() / "Programs");
    fs::copy(testsupport::SourceDir() / "help", Folder() / "Help", fs::copy_options::recursive);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // The lines read count from 0 and the default list from 1, hence n + 1.
        EXPECT_EQ(lines[n], DefaultHelpLinks()[n + 1]);
        // The links are resolved from the Programs folder, so the help pages must have been copied
        // beside it first.
        EXPECT_TRUE(platform::IsOpenableLink(lines[n], Folder() / "Programs")) << lines[n];
    }
    EXPECT_TRUE(SettingsExist(kSaveInformationFile));

    // Offscreen there is no desktop to hand the page to: the help item
    // names the page and its folder instead of doing nothing.
    platform::SetStartFolder(Folder() / "Programs");
    messages.Clear();
    form->OpenHelpLink(1);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("«Ударная волна» (shock-wave.html)"), std::string::npos) << messages.Last();
    EXPECT_NE(messages.Last().find("«" + (Folder() / "Help").string() + "»"), std::string::npos) << messages.Last();
    // The start folder is not part of the window and would outlast it, so it is put back before
    // the next window opens.
    platform::SetStartFolder(Folder());

    // The user's own list stays as it is.
    form.reset();
    WriteSettings(kHelpLinksFile, "https://example.org/mine\r\n");
    Open();
    // Opening a window writes the default list only where there is none; a list already present
    // must come through unchanged.
    EXPECT_EQ(ReadSettings(kHelpLinksFile), "https://example.org/mine\r\n");
}

TEST_F(WindowCommandsTest, AboutShowsTheProductAndExitClosesTheWindow) {
    Open();
    TAboutProgramForm about;
    TSolverForms forms;
    forms.AboutProgramForm = &about;
    form->SetForms(forms);
    int shown = 0;
    QTimer::singleShot(0, [&] {
        // Visibility has to be noted while the dialog is open: once the button is pressed and the
        // command returns, it is too late to see it.
        shown = about.isVisible();
        about.Button1->click();
    });
    form->MenuItem("N44")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(about.Label8->text().toStdString(), "Quorvane Solver");
    EXPECT_EQ(about.Label4->text().toStdString(), "Версия 4.01");
    EXPECT_EQ(about.Label1->text().toStdString(), "Quorvane");

    // The window must be visible here, or its being hidden after the menu item would prove
    // nothing.
    ASSERT_TRUE(form->isVisible());
    form->MenuItem("N3")->trigger();
    EXPECT_FALSE(form->isVisible());
}

// ---------------------------------------------------------------- pictures

TEST_F(WindowCommandsTest, APictureIsSavedWithOneBmpExtensionOnlyForTheVideoWhenAsked) {
    Open();
    form->Load(WriteRegion("flat.lpd", 30, 20, 1));
    form->GraphModul().SetCoeffitiont(3);
    {
        // The chosen name already ends in .bmp, and the extension must not be added a second time.
        TFileDialogAnswers answers({Folder() / "shot.bmp"});
        form->ToolButton(28)->click();
    }
    EXPECT_TRUE(Exists("shot.bmp"));
    EXPECT_FALSE(Exists("shot.bmp.bmp"));
    QImage saved(QString::fromStdString((Folder() / "shot.bmp").string()));
    // The picture has one block of pixels per cell: 30 by 20 cells at factor 3 give 90 by 60
    // pixels.
    EXPECT_EQ(saved.width(), 30 * 3);
    EXPECT_EQ(saved.height(), 20 * 3);

    // Called directly, SavePicture writes nothing until SavingPictureForVideo is set; the same
    // call after that makes the file.
    form->SavePicture((Folder() / "frame1.bmp").string());
    EXPECT_FALSE(Exists("frame1.bmp"));
    form->SavingPictureForVideo = true;
    form->SavePicture((Folder() / "frame1.bmp").string());
    EXPECT_TRUE(Exists("frame1.bmp"));

    // A picture that cannot be written: the error, and the screen's picture
    // is drawn again at its own size.
    const QSize screen = form->GraphSection()->b1.size();
    // The folder "no" does not exist, so the write fails. The size check after it means that
    // SavePicture has to restore the screen's picture before the exception leaves it.
    EXPECT_THROW(form->SavePicture((Folder() / "no" / "frame2.bmp").string()), platform::IOError);
    EXPECT_EQ(form->GraphSection()->b1.size(), screen);
}
