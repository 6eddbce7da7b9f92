// Buttons and click labels driven through the accessibility interface act as
// a click does and carry their hint as their name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

#include "platform/qt/WindowKit.h"
#include "tests/support/AccessibleControls.h"

using namespace platform;
using testsupport::AccessibleActions;
using testsupport::AccessibleName;
using testsupport::DoAccessibleAction;

namespace {

const QString kPress = QAccessibleActionInterface::pressAction();
const QString kToggle = QAccessibleActionInterface::toggleAction();

struct TClicks {
    int clicked = 0;
    int toggled = 0;
    explicit TClicks(QAbstractButton* b) {
        QObject::connect(b, &QAbstractButton::clicked, b, [this] { ++clicked; });
        QObject::connect(b, &QAbstractButton::toggled, b, [this] { ++toggled; });
    }
};

}  // namespace

// Each action a button offers clicks it once: a checkable button changes its
// state with its command, never its look alone.
TEST(Accessibility, EveryActionOfAButtonClicksItOnce) {
    struct TCase {
        const char* what;
        std::function<QAbstractButton*(QWidget*)> make;
        bool checkable;
    };
    const TCase cases[] = {
        {"tool button", [](QWidget* w) { return new QToolButton(w); }, false},
        {"tool toggle",
         [](QWidget* w) {
             auto* b = new QToolButton(w);
             b->setCheckable(true);
             return b;
         },
         true},
        {"push button", [](QWidget* w) { return new QPushButton("OK", w); }, false},
        {"check box", [](QWidget* w) { return new QCheckBox("Сетка", w); }, true},
        {"radio button", [](QWidget* w) { return new QRadioButton("XY", w); }, true},
    };
    for (const TCase& c : cases) {
        for (const QString& action : {kPress, kToggle}) {
            SCOPED_TRACE(std::string(c.what) + " " + action.toStdString());
            QWidget window;
            QAbstractButton* b = c.make(&window);
            TClicks clicks(b);
            const bool offered = AccessibleActions(b).contains(action);
            EXPECT_EQ(offered, action == kPress || c.checkable);
            if (!offered) continue;
            ASSERT_TRUE(DoAccessibleAction(b, action));
            EXPECT_EQ(clicks.clicked, 1);
            EXPECT_EQ(b->isChecked(), c.checkable);
            EXPECT_EQ(clicks.toggled, c.checkable ? 1 : 0);
            const QAccessible::State state = QAccessible::queryAccessibleInterface(b)->state();
            EXPECT_EQ(state.checkable, c.checkable);
            EXPECT_EQ(state.checked, c.checkable);
        }
    }
}

TEST(Accessibility, ADisabledButtonDoesNothingAndOffersNoPress) {
    QWidget window;
    auto* b = new QToolButton(&window);
    b->setCheckable(true);
    b->setEnabled(false);
    TClicks clicks(b);
    EXPECT_FALSE(AccessibleActions(b).contains(kPress));
    QAccessible::queryAccessibleInterface(b)->actionInterface()->doAction(kToggle);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.clicked, 0);
    EXPECT_FALSE(b->isChecked());
}

// The kit's buttons show only a picture: the hint is the name.
TEST(Accessibility, AButtonIsNamedByItsOwnNameItsTextOrElseItsHint) {
    QWidget window;
    TToolItem item = MarkToolItem("ToolButton15", "Запустить расчет", "▶", Qt::green, true);
    QToolButton* kit = MakeToolButton(item, &window);
    EXPECT_EQ(AccessibleName(kit), "Запустить расчет");

    auto* pictureOnly = new QToolButton(&window);
    pictureOnly->setToolTip("Вращение области");
    EXPECT_EQ(AccessibleName(pictureOnly), "Вращение области");

    auto* mnemonic = new QPushButton("&Открыть && закрыть", &window);
    mnemonic->setToolTip("подсказка");
    EXPECT_EQ(AccessibleName(mnemonic), "Открыть & закрыть");

    pictureOnly->setAccessibleName("Своё имя");
    EXPECT_EQ(AccessibleName(pictureOnly), "Своё имя");

    auto* unnamed = new QToolButton(&window);
    EXPECT_EQ(AccessibleName(unnamed), "");
}

TEST(Accessibility, AToolButtonWithAMenuOffersItsMenu) {
    QWidget window;
    auto* b = new QToolButton(&window);
    QMenu menu;
    menu.addAction("Один");
    b->setMenu(&menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    EXPECT_TRUE(AccessibleActions(b).contains(QAccessibleActionInterface::showMenuAction()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->role(), QAccessible::ButtonDropDown);
}

// A click label is a link that a press follows (Qt made an interface for
// the plain label while it was being built: the label's own replaces it).
TEST(Accessibility, AClickLabelIsALinkThatPressFollows) {
    {
        QWidget window;
        auto* label = new TClickLabel("<u>Пружина</u>", &window);
        int clicks = 0;
        label->OnClick = [&] { ++clicks; };
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::Link);
        EXPECT_EQ(AccessibleName(label), "Пружина");
        EXPECT_TRUE(DoAccessibleAction(label, kPress));
        EXPECT_EQ(clicks, 1);
        label->setEnabled(false);
        EXPECT_FALSE(DoAccessibleAction(label, kPress));
        EXPECT_EQ(clicks, 1);
    }
    // A plain label keeps Qt's own interface.
    QWidget window;
    auto* plain = new QLabel("Масса", &window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::StaticText);
}

// Labels of one choice read as radio buttons, the chosen one checked and
// bold; a paint box is a picture, described as its window says.
TEST(Accessibility, ChoiceLabelsReadAsCheckedAndAPaintBoxAsAPicture) {
    QWidget window;
    auto* first = new TClickLabel("Температура", &window);
    auto* second = new TClickLabel("Тип ячеек", &window);
    for (int chosen : {0, 1, 0}) {
        SCOPED_TRACE(chosen);
        first->SetChosen(chosen == 0);
        second->SetChosen(chosen == 1);
        for (TClickLabel* l : {first, second}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(l);
            EXPECT_EQ(iface->role(), QAccessible::RadioButton);
            EXPECT_TRUE(iface->state().checkable);
            EXPECT_EQ(bool(iface->state().checked), l == (chosen == 0 ? first : second));
            EXPECT_EQ(l->font().bold(), l == (chosen == 0 ? first : second));
        }
    }
    auto* box = new TPaintBox(&window);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(box);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(AccessibleName(box), "Рисунок");
    box->setAccessibleName("Сечение");
    box->setAccessibleDescription("Ячейка x3 y4");
    EXPECT_EQ(AccessibleName(box), "Сечение");
    EXPECT_EQ(picture->text(QAccessible::Description), "Ячейка x3 y4");
}

// A field is named by the label in front of it when it is shown: on its row
// to the left (the nearest), else just above; without one, by its hint.
TEST(Accessibility, AFieldIsNamedByTheLabelInFrontOfIt) {
    QWidget window;
    window.resize(400, 200);
    const auto label = [&](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(text), &window);
        l->setGeometry(x, y, 60, 16);
        return l;
    };
    const auto edit = [&](int x, int y) {
        auto* e = new QLineEdit(&window);
        e->setGeometry(x, y, 80, 20);
        return e;
    };
    label("Масса", 10, 10);
    QLineEdit* mass = edit(80, 8);
    label("кг", 165, 10);
    QLabel* length = label("Длина", 200, 10);
    QLineEdit* lengthEdit = edit(270, 8);
    label("Угол", 10, 50);
    auto* angle = new QComboBox(&window);
    angle->setGeometry(10, 68, 80, 20);
    QLineEdit* hinted = edit(200, 150);
    hinted->setToolTip("Шаг по времени");
    QLineEdit* bare = edit(300, 150);
    auto* spin = new QSpinBox(&window);
    spin->setGeometry(100, 150, 60, 20);
    label("Шаги", 20, 152);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(AccessibleName(mass), "Масса");
    EXPECT_EQ(AccessibleName(lengthEdit), "Длина");
    EXPECT_EQ(AccessibleName(angle), "Угол");
    EXPECT_EQ(AccessibleName(hinted), "Шаг по времени");
    EXPECT_EQ(AccessibleName(bare), "");
    EXPECT_EQ(AccessibleName(spin), "Шаги");
    // The name follows the label.
    length->setText("Длина нити");
    EXPECT_EQ(AccessibleName(lengthEdit), "Длина нити");
}
