// A dialog field that holds no number is named in the error by the caption
// the user sees beside it.
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "platform/Errors.h"
#include "platform/qt/FormKit.h"

namespace {

std::string Error(const QLineEdit* e, bool integer) {
    try {
        if (integer)
            platform::FieldInt(e);
        else
            platform::FieldFloat(e);
    } catch (const platform::ConvertError& error) {
        return error.what();
    }
    return "no error";
}

TEST(FormKitTest, ANumberErrorNamesItsField) {
    QWidget absolute;
    // A label on the field's row, another further left, a unit on its right.
    platform::MakeLabel(&absolute, "Far", QStringLiteral("Далеко"), 0, 12);
    platform::MakeLabel(&absolute, "Label1", QStringLiteral("Масса:"), 40, 12);
    QLineEdit* left = platform::MakeEdit(&absolute, "Edit1", {}, 100, 10);
    platform::MakeLabel(&absolute, "Unit", QStringLiteral("кг"), 230, 12);
    // A caption over its field.
    platform::MakeLabel(&absolute, "Label2", QStringLiteral("Период"), 100, 50);
    QLineEdit* above = platform::MakeEdit(&absolute, "Edit2", QStringLiteral("x"), 100, 70);
    // A label that names its buddy wherever it stands.
    QLabel* buddy = platform::MakeLabel(&absolute, "Label3", QStringLiteral("&Шаг"), 300, 200);
    QLineEdit* named = platform::MakeEdit(&absolute, "Edit3", QStringLiteral("1,5,"), 100, 120);
    buddy->setBuddy(named);
    // Nothing beside it: the field's own name.
    QLineEdit* bare = platform::MakeEdit(&absolute, "Edit4", QStringLiteral("2.5"), 400, 300);
    // A label another field repeats: the name given to the field tells them apart.
    platform::MakeLabel(&absolute, "Label5", QStringLiteral("Упругость:"), 40, 402);
    QLineEdit* given = platform::MakeEdit(&absolute, "Edit5", QStringLiteral("k"), 100, 400);
    given->setAccessibleName(QStringLiteral("Упругость (вторая пружина)"));

    QWidget form;
    auto* layout = new QFormLayout(&form);
    auto* inForm = new QLineEdit(QStringLiteral("abc"));
    layout->addRow(QStringLiteral("Число точек:"), inForm);

    const struct {
        const QLineEdit* edit;
        bool integer;
        const char* message;
    } cases[] = {
        {left, false, "Поле «Масса»: \"\" не является числом"},
        {above, false, "Поле «Период»: \"x\" не является числом"},
        {named, false, "Поле «Шаг»: \"1,5,\" не является числом"},
        {bare, true, "Поле «Edit4»: \"2.5\" не является целым числом"},
        {inForm, true, "Поле «Число точек»: \"abc\" не является целым числом"},
        {given, false, "Поле «Упругость (вторая пружина)»: \"k\" не является числом"},
    };
    for (const auto& c : cases) EXPECT_EQ(Error(c.edit, c.integer), c.message);
    // A number passes unchanged.
    bare->setText(QStringLiteral("-7"));
    EXPECT_EQ(platform::FieldInt(bare), -7);
    EXPECT_EQ(platform::FieldFloat(bare), -7.0);
}

}  // namespace
