// The small generic dialogs: what "Ok" of the value dialog hands back, the
// answers of the question dialog, the text viewer's file, the about box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "solver/dialogs/SmallDialogs.h"
#include "tests/support/TestSupport.h"

namespace {

using solver::TEditValueForm;

// Runs `action` once the next modal dialog has started its event loop.
void WhenShown(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// Each test gets its own fixture object, so captured messages start empty and do not carry over
// from one test to the next. The temporary folder of the base class serves the text viewer test.
class SmallDialogsTest : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
};

// One form serves every row, so a number left over from the row before would show: "abc" follows
// 1e-6 and must still give 0 for both values.
TEST_F(SmallDialogsTest, ValueDialogReadsAWholeNumberARealNumberOrNothing) {
    struct Case {
        // `value` is 0 wherever the text is not a whole number that fits an int: "2.5" gives 0 and
        // 2.5, "3000000000" gives 0 and 3e9. Only text that is no number at all, the empty one
        // included, brings the message.
        const char* text;
        char separator;
        int value;
        Extended floatValue;
        bool message;
    } cases[] = {
        {"7", '.', 7, 7, false},     {" -12 ", '.', -12, -12, false},    {"2.5", '.', 0, 2.5, false},
        {"2,5", ',', 0, 2.5, false}, {"1e-6", '.', 0, 1e-6, false},      {"abc", '.', 0, 0, true},
        {"", '.', 0, 0, true},       {"3000000000", '.', 0, 3e9, false},
    };
    TEditValueForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The separator is set outside the form and has to be in place before the click reads the
        // text: "2,5" is expected to give 2.5 under ','.
        platform::SetDecimalSeparator(c.separator);
        messages.Clear();
        form.SetText(c.text);
        // Queued before exec(), which blocks until the dialog closes. This click is the only thing
        // that ends it, so a dialog staying open on "abc" would hang the test.
        WhenShown([&] { form.Button1->click(); });
        form.exec();
        EXPECT_EQ(form.IntegerValue(), c.value);
        EXPECT_EQ(form.RealValue(), c.floatValue);
        EXPECT_FALSE(form.isVisible());
        ASSERT_EQ(messages.Count(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages.Last(), "Не правильно задано значение");
        }
    }
    // Later tests start with '.' whatever the order of the rows above.
    platform::SetDecimalSeparator('.');
}

// The confirmed 25 comes first so that a stale value can be told from an unconfirmed one: after a
// cancel, 25 would mean the old result was kept, 40 that the edit was read anyway.
TEST_F(SmallDialogsTest, ValueDialogClosedWithoutOkHandsBackNoOldValue) {
    TEditValueForm form;
    form.SetText("25");
    WhenShown([&] { form.Button1->click(); });
    form.exec();
    ASSERT_EQ(form.IntegerValue(), 25);
    // Shown again and closed with the window's button or "Отмена": nothing
    // was confirmed.
    for (const std::function<void()>& close :
         std::vector<std::function<void()>>{[&] { form.close(); }, [&] { form.Button2->click(); }}) {
        form.SetText("40");
        WhenShown(close);
        EXPECT_EQ(form.exec(), QDialog::Rejected);
        EXPECT_EQ(form.IntegerValue(), 0);
        EXPECT_EQ(form.RealValue(), 0);
    }
    EXPECT_EQ(form.Button2->text().toStdString(), "Отмена");
}

TEST_F(SmallDialogsTest, ValueDialogShowsWhatTheCallerSets) {
    TEditValueForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "EditValueForm");
    EXPECT_EQ(form.Edit1->text().toStdString(), "1");
    form.SetCaption("Масштаб");
    form.SetLabel("Шаг по времени");
    form.SetText("4");
    EXPECT_EQ(form.windowTitle().toStdString(), "Масштаб");
    EXPECT_EQ(form.Label1->text().toStdString(), "Шаг по времени");
    EXPECT_EQ(form.Edit1->text().toStdString(), "4");
}

TEST_F(SmallDialogsTest, QuestionAnswersYesOnlyForDa) {
    solver::TChoiseForm form;
    form.SetText("Сдвинуть загружаемое поле?");
    EXPECT_EQ(form.StaticText1->text().toStdString(), "Сдвинуть загружаемое поле?");
    EXPECT_EQ(form.StaticText1->size(), QSize(265, 65));
    // The "yes" comes first, so a true remembered from an earlier showing would fail the three
    // answers after it.
    const std::pair<std::function<void()>, bool> answers[] = {
        {[&] { form.Button1->click(); }, true},
        {[&] { form.Button2->click(); }, false},
        {[&] { form.close(); }, false},
        {[&] { form.reject(); }, false},
    };
    for (const auto& [answer, expected] : answers) {
        // GetChoise() shows the dialog itself and returns only when it is answered, so the answer
        // must be queued beforehand.
        WhenShown(answer);
        EXPECT_EQ(form.GetChoise(), expected);
    }
    EXPECT_EQ(form.Button1->text().toStdString(), "Да");
    EXPECT_EQ(form.Button2->text().toStdString(), "Нет");
}

TEST_F(SmallDialogsTest, TextViewerLoadsAFileAndKeepsItsTextWhenTheFileIsMissing) {
    // The CR LF pairs must come out as single '\n' characters, with the empty line kept.
    WriteFile("utf8.txt", "Первая строка\r\nвторая\r\n\r\nконец");
    // These bytes are not valid UTF-8, so the viewer has to fall back to the Cyrillic code page.
    // The closing line break must not leave an empty last line.
    WriteFile("cp1251.txt", std::string("\xCF\xF0\xE8\xEC\xE5\xF0\r\n"));  // "Пример"
    solver::TAlgorithmInformationForm form;
    form.SetCaption("Алгоритм сохранения в текстовый формат");
    EXPECT_EQ(form.windowTitle().toStdString(), "Алгоритм сохранения в текстовый формат");
    form.LoadTextInformation(Folder() / "utf8.txt");
    EXPECT_EQ(form.Memo1->toPlainText().toStdString(), "Первая строка\nвторая\n\nконец");
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    form.LoadTextInformation(Folder() / "cp1251.txt");
    EXPECT_EQ(form.Memo1->toPlainText().toStdString(), "Пример");
    // The failed load must throw before the memo is touched; the text of the previous file is
    // still there afterwards.
    EXPECT_THROW(form.LoadTextInformation(Folder() / "missing.txt"), platform::IOError);
    EXPECT_EQ(form.Memo1->toPlainText().toStdString(), "Пример");
    // The text fills the window.
    form.resize(500, 300);
    form.show();
    // Lets the pending show and resize events run, since the memo's geometry is settled only after
    // them.
    QApplication::processEvents();
    EXPECT_EQ(form.Memo1->geometry(), form.rect());
}

TEST_F(SmallDialogsTest, InformationAndAboutShowTheirTexts) {
    solver::TInformationForm info;
    EXPECT_EQ(info.windowTitle().toStdString(), "Информация");
    // The two leading spaces of the second line must survive.
    info.SetLines({"Газодинамическая задача", "  расчетные ячейки 12"});
    EXPECT_EQ(info.Memo1->toPlainText().toStdString(), "Газодинамическая задача\n  расчетные ячейки 12");
    EXPECT_EQ(info.Memo1->size(), QSize(241, 241));

    solver::TAboutProgramForm about;
    EXPECT_EQ(about.windowTitle().toStdString(), "О программе");
    about.SetLabel8("Quorvane Solver");
    // A wrong text put in on purpose: showing the dialog has to set Label1 again, while Label8
    // keeps what the caller gave.
    about.Label1->setText("x");
    WhenShown([&] { about.Button1->click(); });
    about.exec();
    EXPECT_EQ(about.Label1->text().toStdString(), "Quorvane");
    EXPECT_EQ(about.Label8->text().toStdString(), "Quorvane Solver");
    // Kept below the client area, where it is not seen.
    EXPECT_GE(about.Label8->y(), about.height());
}

}  // namespace
