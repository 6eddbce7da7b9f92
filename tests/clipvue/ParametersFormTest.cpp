/*
 * Checks the playback parameters dialog, first alone and then opened from the main window. The
 * lone form is driven through its controls or by calling Button1Click, whose errors then reach the
 * test directly. In the main window RunDialog acts on the open dialog, and the tests look at what
 * the player and its timer took over. ActPar marks a confirmed result: it is set only when both
 * fields could be read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "clipvue/MainForm.h"
#include "clipvue/ParametersForm.h"
#include "platform/Errors.h"
#include "platform/qt/UpDown.h"
#include "tests/clipvue/ClipFixtures.h"
#include "tests/support/TestSupport.h"

using namespace clipvue;

TEST(ParametersForm, ControlsCarryTheirNamesCaptionsAndRanges) {
    TParametersForm form;
    EXPECT_EQ(form.windowTitle(), QString("Параметры воспроизведения"));
    EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox1")->title(), QString("Количество кадров в секунду"));
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), QString("Количество кадров в секунду"));
    EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox2")->title(), QString("Разрежение ролика"));
    EXPECT_EQ(form.findChild<QCheckBox*>("CheckBox1")->text(), QString("Включить разрежение ролика"));
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), QString("Отрисовывается кадр один из"));
    EXPECT_EQ(form.findChild<QPushButton*>("Button1")->text(), QString("Ok"));
    EXPECT_EQ(form.findChild<QPushButton*>("Button2")->text(), QString("Отмена"));
    // Fixed border.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    // Looked up by object name, and asserted before use because findChild gives null for a name
    // that is not there.
    auto* upDown1 = form.findChild<platform::UpDown*>("UpDown1");
    auto* upDown2 = form.findChild<platform::UpDown*>("UpDown2");
    ASSERT_NE(upDown1, nullptr);
    ASSERT_NE(upDown2, nullptr);
    EXPECT_EQ(upDown1->Min(), 1);
    EXPECT_EQ(upDown1->Max(), 25);
    // The form starts with the same 25 frames and period 1 that a new player holds.
    EXPECT_EQ(upDown1->Position(), 25);
    EXPECT_EQ(form.findChild<QLineEdit*>("Edit1")->text(), QString("25"));
    EXPECT_EQ(upDown2->Min(), 1);
    EXPECT_EQ(upDown2->Max(), 10);
    EXPECT_EQ(upDown2->Position(), 1);
    EXPECT_EQ(form.findChild<QLineEdit*>("Edit2")->text(), QString("1"));

    // Thinning is switched on so that the screenshot shows all fields enabled.
    form.SetParameters(16, 3, true);
    clipfixtures::SaveScreenshot(form.grab().toImage(), "clipvue-parameters");
}

TEST(ParametersForm, TheCheckBoxEnablesTheThinningPeriod) {
    TParametersForm form;
    // The label, edit and arrows must agree; the helper checks this at each call and returns their
    // common state.
    const auto thinningEnabled = [&] {
        const bool label = form.Label2->isEnabled();
        EXPECT_EQ(form.Edit2->isEnabled(), label);
        EXPECT_EQ(form.UpDown2->isEnabled(), label);
        return label;
    };
    EXPECT_FALSE(thinningEnabled());
    form.CheckBox1->click();
    EXPECT_TRUE(thinningEnabled());
    form.CheckBox1->click();
    EXPECT_FALSE(thinningEnabled());
    // Setting the values from code must enable the fields just as a click does.
    form.SetParameters(12, 4, true);
    EXPECT_TRUE(thinningEnabled());
    EXPECT_EQ(form.Edit1->text(), QString("12"));
    EXPECT_EQ(form.Edit2->text(), QString("4"));
    form.SetParameters(12, 4, false);
    EXPECT_FALSE(thinningEnabled());
}

TEST(ParametersForm, ArrowsStepTheTypedNumberWithinTheirRange) {
    TParametersForm form;
    form.SetParameters(24, 9, true);
    form.UpDown1->UpButton()->click();
    EXPECT_EQ(form.Edit1->text(), QString("25"));
    form.UpDown1->UpButton()->click();
    EXPECT_EQ(form.Edit1->text(), QString("25"));
    // The position is still 9 while the edit says 10. Down gives 9, so the step starts from the
    // typed text and not from the position, which would give 8.
    form.Edit2->setText("10");
    form.UpDown2->DownButton()->click();
    EXPECT_EQ(form.Edit2->text(), QString("9"));
    // A typed 0 is below the range, and a step down from it still ends at the minimum, 1. That
    // leaves position 1 for the next check, where "abc" steps up to 2.
    form.Edit2->setText("0");
    form.UpDown2->DownButton()->click();
    EXPECT_EQ(form.Edit2->text(), QString("1"));
    // Text that is no number steps from the last position.
    form.Edit2->setText("abc");
    form.UpDown2->UpButton()->click();
    EXPECT_EQ(form.Edit2->text(), QString("2"));
    // The arrow keys in the edit do the same.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form.Edit1, &down);
    EXPECT_EQ(form.Edit1->text(), QString("24"));
}

// Reads the rate first and the period second, and stops at the first field that fails.
TEST(ParametersForm, OkReadsTheFieldsAndRefusesTextThatIsNoInteger) {
    TParametersForm form;
    form.SetParameters(25, 1, false);
    form.Edit1->setText("16");
    form.CheckBox1->click();
    form.Edit2->setText("3");
    form.Button1Click();
    EXPECT_TRUE(form.ActPar);
    EXPECT_EQ(form.NumbSecondKadrs, 16);
    EXPECT_TRUE(form.RazrKdr);
    EXPECT_EQ(form.RazrPerKdr, 3);

    // Cleared by hand, since the successful Ok above left it set and would hide a wrong
    // confirmation.
    form.ActPar = false;
    // Nothing, a fraction, a word, and a number with text behind it: the whole text must be an
    // integer.
    for (const char* bad : {"", "2.5", "десять", "7 кадров"}) {
        form.Edit1->setText("20");
        form.Edit2->setText(bad);
        try {
            form.Button1Click();
            ADD_FAILURE() << "accepted " << bad;
        } catch (const platform::ConvertError& e) {
            // The message names the field to mend.
            EXPECT_NE(std::string(e.what()).find("Поле «Отрисовывается кадр один из»"), std::string::npos) << e.what();
        }
        // The rate of 20 is already stored in the form by now, so a caller must look at ActPar
        // before using the fields.
        EXPECT_FALSE(form.ActPar) << bad;
        // Fields before the bad one keep what was read.
        EXPECT_EQ(form.NumbSecondKadrs, 20);
    }
    // Edit2 still holds the last bad text, so the message naming the rate also proves that the
    // first field is read first.
    form.Edit1->setText("2x");
    try {
        form.Button1Click();
        ADD_FAILURE() << "accepted 2x";
    } catch (const platform::ConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("Поле «Количество кадров в секунду»"), std::string::npos) << e.what();
    }
}

namespace {

using ParametersDialog = testsupport::TempFolderTest;

// Shows the parameters dialog from the main window, lets `fill` act on it
// and then presses `press` (when given).
void RunDialog(TForm1& main, const std::function<void(TParametersForm&)>& fill, const char* press) {
    // Queued before the dialog is opened, because ToolButton9Click does not return until the
    // dialog closes; the timer fires inside the dialog's own event loop. Without a button to
    // press, `fill` must close the dialog itself, or the test would hang.
    QTimer::singleShot(0, [&main, fill, press] {
        TParametersForm& dialog = *main.ParametersForm;
        ASSERT_TRUE(dialog.isVisible());
        fill(dialog);
        if (press) dialog.findChild<QPushButton*>(press)->click();
    });
    main.ToolButton9Click();
    EXPECT_FALSE(main.ParametersForm->isVisible());
}

}  // namespace

// Each case goes through the same main window, so values from one case must be fully replaced by
// the next.
TEST_F(ParametersDialog, ConfirmedValuesAreBroughtIntoRangeAndSetTheTimer) {
    testsupport::MessageCapture messages;
    TForm1 main;
    main.show();
    const struct {
        const char* rate;
        bool thinning;
        const char* period;
        // 1000 / 16 = 62.5 gives 62 and 1000 / 6 = 166.7 gives 167, so the interval is neither cut
        // off nor rounded up at the half. A rate of 40 is first lowered to 25, which gives 40 ms.
        int rateAfter, periodAfter, interval;
    } cases[] = {
        {"16", false, "1", 16, 1, 62},  {"6", true, "3", 6, 3, 167},    {"40", true, "0", 25, 1, 40},
        {"0", true, "15", 1, 10, 1000}, {"-4", true, "-2", 1, 1, 1000}, {"25", false, "10", 25, 10, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        RunDialog(
            main,
            [&c](TParametersForm& d) {
                d.Edit1->setText(c.rate);
                d.CheckBox1->setChecked(c.thinning);
                // The period is taken over even with thinning off, as the last case shows with 10.
                d.Edit2->setText(c.period);
            },
            "Button1");
        const TPlayerState& s = main.Player().State();
        EXPECT_EQ(s.NumberSecondKadrs, c.rateAfter);
        EXPECT_EQ(s.RazrKadrs, c.thinning);
        EXPECT_EQ(s.RazrPeriodKadrs, c.periodAfter);
        EXPECT_EQ(main.Timer1->interval(), c.interval);
    }
    // The dialog opens with what the player holds.
    RunDialog(
        main,
        [](TParametersForm& d) {
            EXPECT_EQ(d.Edit1->text(), QString("25"));
            EXPECT_EQ(d.Edit2->text(), QString("10"));
            EXPECT_FALSE(d.CheckBox1->isChecked());
            EXPECT_FALSE(d.Edit2->isEnabled());
        },
        "Button2");
    // Values out of range are corrected silently; only text that can't be read brings a message.
    EXPECT_EQ(messages.Count(), 0u);
}

// Covers both ways out without a result: the cancel button, and closing after Ok was refused.
TEST_F(ParametersDialog, CancelOrAFailedOkChangesNothing) {
    testsupport::MessageCapture messages;
    TForm1 main;
    main.show();
    RunDialog(
        main, [](TParametersForm& d) { d.Edit1->setText("5"); }, "Button2");
    EXPECT_EQ(main.Player().State().NumberSecondKadrs, 25);

    // "Ok" with a bad field: one message, the dialog stays open; closed
    // afterwards, it hands back nothing.
    RunDialog(
        main,
        [&messages](TParametersForm& d) {
            d.Edit1->setText("5");
            d.Edit2->setText("x");
            // A real click inside the event loop, so the error ends up as a captured message
            // instead of an exception in the test.
            d.Button1->click();
            EXPECT_EQ(messages.Count(), 1u);
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.ActPar);
            d.reject();  // closed by Esc
        },
        nullptr);
    // The form had already read the 5 when the second field failed, yet it must not reach the
    // player.
    EXPECT_EQ(main.Player().State().NumberSecondKadrs, 25);
    EXPECT_EQ(main.Timer1->interval(), 40);
    EXPECT_NE(messages.Last().find("x"), std::string::npos);
}
