// The one refusal path of dialog fields: a value outside its quantity's
// range or not finite is refused with its field named, one message, and
// the field takes the focus with its text selected.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "platform/Numbers.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/FormKit.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(FieldCheckTest, ValuesOutsideTheRangeOrNotFiniteAreRefusedWithTheFieldNamed) {
    testsupport::MessageCapture messages;
    QDialog dialog;
    QLabel* label = platform::MakeLabel(&dialog, "Label1", QStringLiteral("Плотность"), 10, 12);
    QLineEdit* edit = platform::MakeEdit(&dialog, "Edit1", {}, 100, 10);
    // The buddy link ties the caption to the field; the expected messages name the field
    // «Плотность» after it.
    label->setBuddy(edit);
    QLineEdit* other = platform::MakeEdit(&dialog, "Edit2", QStringLiteral("1"), 100, 40);
    const platform::TQuantityRange atMost{0, false, 1e18, "кг/м3"};
    // The last three cases set no range and are refused for their text alone, so their message
    // ends after the field's name. The range cases compare exactly: 1e18 is still taken by atMost,
    // 0 is not, and -1e-300 is already too small for NotNegative.
    struct Case {
        const char* text;
        platform::TQuantityRange range;
        const char* refusal;  // empty: taken
    } cases[] = {
        {"7800", atMost, ""},
        {"1e18", atMost, ""},
        {"1e300", atMost, "Неправильно заданы данные (поле «Плотность»): нужно значение не больше 1E18 кг/м3"},
        {"0", atMost, "Неправильно заданы данные (поле «Плотность»): нужно значение больше 0 кг/м3"},
        {"-5", platform::AboveZero("K"), "Неправильно заданы данные (поле «Плотность»): нужно значение больше 0 K"},
        {"0", platform::NotNegative(), ""},
        {"-1e-300", platform::NotNegative(), "Неправильно заданы данные (поле «Плотность»): нужно значение не меньше 0"},
        {"1e999", {}, "Неправильно заданы данные (поле «Плотность»)"},
        {"плотно", {}, "Неправильно заданы данные (поле «Плотность»)"},
        {"", {}, "Неправильно заданы данные (поле «Плотность»)"},
    };
    dialog.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.Clear();
        // The focus starts on the other field in each round, so finding it on edit later shows
        // that the refusal moved it.
        other->setFocus();
        edit->setText(QString::fromUtf8(c.text));
        Extended got = 0;
        // ApplyFields reports only whether the fields were taken; the value itself comes out
        // through the captured variable.
        const bool taken = platform::ApplyFields([&] { got = platform::FieldQuantity(edit, c.range); });
        EXPECT_EQ(taken, std::string(c.refusal).empty());
        if (taken) {
            EXPECT_EQ(messages.Count(), 0u);
            EXPECT_EQ(got, platform::StrToFloat(c.text));
            continue;
        }
        ASSERT_EQ(messages.Count(), 1u);
        EXPECT_EQ(messages.Last(), c.refusal);
        EXPECT_EQ(dialog.focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));  // kept for mending
    }
    // A quantity computed from the field: its value and its name are said.
    messages.Clear();
    EXPECT_FALSE(platform::ApplyFields([&] {
        // Doubling the largest finite Extended overflows to infinity. The range is left at its
        // default, so the refusal comes from the value not being finite.
        platform::CheckQuantity(other, std::numeric_limits<Extended>::max() * 2, {}, "квадрат скорости",
                                QStringLiteral("Vx"));
    }));
    // The infinity is spelled by FloatToStr here as well, so the test does not depend on how it is
    // written.
    EXPECT_EQ(messages.Last(),
              "Неправильно заданы данные (поле «Vx»): квадрат скорости = " +
                  platform::FloatToStr(std::numeric_limits<Extended>::infinity()) +
                  ": значение не является конечным числом");
    // The last refused case left the focus on edit, so this refusal had to move it.
    EXPECT_EQ(dialog.focusWidget(), other);
    dialog.hide();
}

}  // namespace
