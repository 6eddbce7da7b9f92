// The window kit's rule that every text is shown whole: what it finds cut,
// and how it widens a control, its neighbours' places and its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/ChoiceControls.h"
#include "platform/qt/TextFit.h"

namespace {

const QString kLong = QStringLiteral("Установление по полю теплового потока");

TEST(TextFit, FindsEachKindOfCutControlAndWidensItWithItsRowAndWindow) {
    QDialog d;
    d.setFixedSize(200, 160);
    auto* box = new QCheckBox(kLong, &d);
    box->setGeometry(8, 8, 120, 20);
    auto* more = new QPushButton(QStringLiteral("..."), &d);
    more->setGeometry(136, 8, 30, 20);
    more->hide();  // shown later: it keeps its distance all the same
    auto* below = new QLabel(QStringLiteral("Период"), &d);
    below->setGeometry(8, 40, 120, 20);
    auto* group = new QGroupBox(kLong, &d);
    group->setGeometry(8, 70, 100, 40);
    auto* button = new QPushButton(kLong, &d);
    button->setGeometry(8, 120, 90, 25);

    std::vector<QString> cut;
    for (const platform::TClippedText& c : platform::ClippedTexts(d)) cut.push_back(c.Text);
    EXPECT_EQ(cut, (std::vector<QString>{kLong, kLong, kLong}));  // not the hidden "..." nor the short label

    platform::FitTexts(d);
    EXPECT_TRUE(platform::ClippedTexts(d).empty());
    EXPECT_GE(box->width(), platform::TextWidthNeeded(*box));
    EXPECT_EQ(more->x() - box->geometry().right(), 136 - 127);
    EXPECT_EQ(below->geometry(), QRect(8, 40, 120, 20));  // another row: untouched
    EXPECT_GE(d.width(), more->geometry().right() + 1);
    EXPECT_EQ(d.minimumWidth(), d.maximumWidth());  // still a fixed size
    more->show();
    EXPECT_TRUE(platform::ClippedTexts(d).empty());
}

// A text set later, its control sized to it, reaches past its group and the
// window: what holds it grows.
TEST(TextFit, AControlSizedToItsTextButStandingPastItsWindowWidensWhatHoldsIt) {
    QDialog d;
    d.setFixedSize(200, 120);
    auto* prompt = new QLabel(QStringLiteral("Вектор"), &d);
    prompt->move(10, 8);
    auto* group = new QGroupBox(QStringLiteral("Оси"), &d);
    group->setGeometry(8, 40, 184, 60);
    auto* inner = new QLabel(QStringLiteral("Ось"), group);
    inner->move(60, 24);
    for (QLabel* l : {prompt, inner}) {
        l->setText(kLong);
        l->adjustSize();
    }
    ASSERT_EQ(platform::ClippedTexts(d).size(), 2u);
    platform::FitTexts(d);
    EXPECT_TRUE(platform::ClippedTexts(d).empty());
    EXPECT_GT(group->geometry().right(), group->x() + inner->geometry().right());
    EXPECT_GT(d.width(), prompt->geometry().right());
    EXPECT_EQ(d.minimumWidth(), d.maximumWidth());
}

// A window manager cuts a title the title bar cannot hold ("Вы… нет"):
// fixed or laid out, the window widens to hold it with the bar's buttons.
TEST(TextFit, AWindowNarrowerThanItsTitleBarNeedsWidensToHoldItsTitle) {
    QDialog fixed;
    fixed.setFixedSize(150, 100);
    QDialog laidOut;
    auto* rows = new QVBoxLayout(&laidOut);
    rows->addWidget(new QPushButton(QStringLiteral("Ok")));
    laidOut.resize(150, 100);
    for (QDialog* d : {&fixed, &laidOut}) {
        d->setWindowTitle(QStringLiteral("Выбор планет"));
        const int needed = platform::TitleWidthNeeded(*d);
        EXPECT_GT(needed, 150 + 20);
        ASSERT_EQ(platform::ClippedTexts(*d).size(), 1u);
        EXPECT_EQ(platform::ClippedTexts(*d)[0].Text, QStringLiteral("Выбор планет"));
        platform::FitTexts(*d);
        EXPECT_GE(d->width(), needed);
        EXPECT_TRUE(platform::ClippedTexts(*d).empty());
    }
    EXPECT_EQ(fixed.minimumWidth(), fixed.maximumWidth());
}

// The application fits every window as it is shown, hidden tab pages too.
TEST(TextFit, AShownWindowIsFittedItsHiddenTabPagesToo) {
    QDialog d;
    d.resize(220, 200);
    auto* tabs = new QTabWidget(&d);
    tabs->setGeometry(4, 4, 212, 180);
    tabs->addTab(new QWidget, QStringLiteral("Основные"));
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Дополнительные"));
    auto* radios = new platform::TRadioGroup(QStringLiteral("Цвет"), {QStringLiteral("Темный"), kLong}, page);
    radios->setGeometry(4, 4, 150, 70);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(platform::ClippedTexts(d).empty());
    EXPECT_GT(radios->width(), 150);
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_GE(radios->Item(1)->width(), platform::TextWidthNeeded(*radios->Item(1)));
    EXPECT_LE(tabs->geometry().right(), d.width());
}


// A list box needs its longest item's width in its edit field, whatever
// width it has now; a longer item needs more.
TEST(TextFit, AListBoxNeedsItsLongestItemInItsEditField) {
    QDialog d;
    auto* box = new QComboBox(&d);
    EXPECT_EQ(platform::ComboWidthNeeded(*box), 0);
    box->addItems({QStringLiteral("Стенка"), QStringLiteral("Макс. температура")});
    const int need = platform::ComboWidthNeeded(*box);
    for (const int width : {40, 122, 300}) {
        box->setGeometry(8, 8, width, 22);
        EXPECT_EQ(platform::ComboWidthNeeded(*box), need) << width;
    }
    box->resize(need, 22);
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(QStringLiteral("Макс. температура")));
    box->addItem(kLong);
    EXPECT_GT(platform::ComboWidthNeeded(*box), need);
    // Cut, it is found and widened like any control whose text is cut; an
    // editable one shows what is typed and is left alone.
    ASSERT_EQ(platform::ClippedTexts(d).size(), 1u);
    EXPECT_EQ(platform::ClippedTexts(d)[0].Needed, platform::ComboWidthNeeded(*box));
    platform::FitTexts(d);
    EXPECT_GE(box->width(), platform::ComboWidthNeeded(*box));
    EXPECT_TRUE(platform::ClippedTexts(d).empty());
    box->resize(need, 22);
    box->setEditable(true);
    EXPECT_TRUE(platform::ClippedTexts(d).empty());
}

}  // namespace
