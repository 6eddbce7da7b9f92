/*
 * Turns dialogs built for the gas solver into heat ones by renaming, hiding, moving and resizing
 * controls they already have. Forms passed as a plain QWidget are searched by object name, and a
 * control that is not found is skipped; the typed forms are changed through their members. The
 * functions keep no state between calls, so each must run after its dialog's controls exist.
 * Widths that depend on a caption are measured in the control's own font, with a fixed least size.
 */
#include "solver-heat/dialogs/HeatDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/ChoiceControls.h"
#include "solver/dialogs/SmallDialogs.h"
#include "solver/dialogs/SteadyState.h"
#include "solver/statistics/StatisticForms.h"

namespace solver_heat {

namespace {
// Searches the whole child tree and gives null when no child has both this name and type W, so
// callers test the result before using it.
template <class W>
W* Find(QWidget& form, const char* name) {
    return form.findChild<W*>(QString::fromLatin1(name));
}
template <class W>
void SetText(QWidget& form, const char* name, const char* text) {
    if (W* w = Find<W>(form, name)) w->setText(QString::fromUtf8(text));
}
// Looks the control up as a plain QWidget, so one call serves labels, check boxes, edits and
// buttons alike.
void Hide(QWidget& form, const char* name) {
    if (QWidget* w = Find<QWidget>(form, name)) w->hide();
}
}  // namespace

void SetHeatAboutTexts(solver::TAboutProgramForm& form) {
    form.Label2->hide();
    QLabel* line = form.Label3;
    line->setText(QStringLiteral("Тепловой симулятор"));
    // The gas lines' type, made smaller until the line fits its 200 pixels.
    QFont f = line->font();
    // Stops at 8 pixels even if the line is still too wide. A font sized in points reports a pixel
    // size of -1, so it skips the loop and keeps its size.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(line->text()) > 200)
        f.setPixelSize(f.pixelSize() - 1);
    line->setFont(f);
    line->setGeometry(172, 80, 200, std::max(25, QFontMetrics(f).height()));
}

void SetHeatDrawingParametersTexts(QWidget& form) {
    if (auto* units = Find<platform::TRadioGroup>(form, "RadioGroup1")) units->resize(336, units->height());
    Hide(form, "RadioGroup2");
    Hide(form, "RadioGroup5");
    // The wall colour group as wide as its title, the colour choice beside it.
    int choiceX = 180;
    if (auto* walls = Find<platform::TRadioGroup>(form, "RadioGroup6")) {
        walls->setTitle(QStringLiteral("Цвет адиабатических границ"));
        // 172 is the least width; a longer title gets 16 pixels on top of its text. The choice box
        // then follows the group: at width 200 the right edge is 3 + 200 - 1 = 202 and choiceX
        // becomes 208, while at 172 it comes to 180, the default used when the group is not found.
        const int width = std::max(172, QFontMetrics(walls->font()).horizontalAdvance(walls->title()) + 16);
        walls->setGeometry(3, 3, width, walls->height());
        choiceX = std::max(choiceX, walls->geometry().right() + 6);
    }
    if (auto* choice = Find<QGroupBox>(form, "GroupBox4")) {
        choice->setTitle(QStringLiteral("Выбор"));
        choice->move(choiceX, 3);
    }
    if (auto* empty = Find<platform::TRadioGroup>(form, "RadioGroup7")) {
        empty->move(3, 100);
        if (QRadioButton* dark = empty->Item(1)) dark->setText(QStringLiteral("Темный"));
    }
}

void SetHeatScalarFormTexts(QWidget& form) {
    SetText<QLabel>(form, "Label6", "Проекции векторов поля теплового потока");
    // A new text does not resize a label placed by hand, so the width is set here and the height
    // kept.
    if (auto* label = Find<QLabel>(form, "Label6")) label->resize(250, label->height());
    SetText<QCheckBox>(form, "CheckBox2", "Модуль теплового потока");
    SetText<QCheckBox>(form, "CheckBox13", "Модуль компоненты вектора");
    SetText<QCheckBox>(form, "CheckBox6", "Тепловой поток");
    if (auto* group = Find<QGroupBox>(form, "GroupBox4")) group->setTitle(QStringLiteral("Векторы теплового потока"));
    // Pressure and density overlays: nothing to draw in a heat region. Their
    // style buttons stay hidden even when a settings file ticks them.
    for (const char* name : {"CheckBox3", "CheckBox4", "Edit6", "Edit7", "BitBtn6", "BitBtn7"}) Hide(form, name);
    // One hide() lasts only until something shows the button again, so each toggle hides it anew.
    // Qt runs direct connections in the order they were made, so this one follows those made while
    // the dialog was built. The button is the context object, which ends the connection when it is
    // destroyed.
    for (const auto& [check, style] : {std::pair{"CheckBox3", "BitBtn6"}, std::pair{"CheckBox4", "BitBtn7"}}) {
        auto* box = Find<QCheckBox>(form, check);
        auto* button = Find<QPushButton>(form, style);
        if (box && button) QObject::connect(box, &QCheckBox::toggled, button, [button] { button->hide(); });
    }
}

void TManagerUstanovlForm::Button1Click() {
    // The title is set after the field is shown, so the heat caption is the last one written.
    ShowField(2);
    Charts().setWindowTitle(QStringLiteral("Установление поля теплового потока"));
}

// Either pointer may be null, and each dialog is changed without the other.
void SetHeatSteadyStateTexts(QWidget* criteria, solver::TManagerUstanovlForm* manager) {
    if (criteria) {
        SetText<QCheckBox>(*criteria, "CheckBox1", "Установление по полю теплового потока");
        SetText<QLabel>(*criteria, "Label1", "Период установления");
        Hide(*criteria, "CheckBox3");
        Hide(*criteria, "CheckBox4");
    }
    if (!manager) return;
    manager->GroupBox1->setTitle(QStringLiteral("Тепловые поля"));
    manager->Button1->setText(QStringLiteral("Модуль теплового потока"));
    manager->Button3->hide();
    manager->Button4->hide();
    // The longer caption widens the buttons, their box and the window.
    const int grow = std::max(0, QFontMetrics(manager->Button1->font()).horizontalAdvance(manager->Button1->text()) +
                                     16 - manager->Button1->width());
    for (QPushButton* b : {manager->Button1, manager->Button2}) b->resize(b->width() + grow, b->height());
    manager->GroupBox1->resize(manager->GroupBox1->width() + grow, manager->GroupBox1->height());
    manager->setFixedSize(manager->width() + grow, manager->height());
}

void SetHeatStatisticsTexts(solver::TRPeriodForm* setup, solver::TStatisticManagerForm* manager,
                            solver::TVisStatParForm* marks) {
    if (setup) {
        setup->setFixedSize(259, 229);
        setup->Label3->setText(QStringLiteral("Тепловые характеристики"));
        setup->CheckBox4->setText(QStringLiteral("Модуль теплового потока"));
        // No pressure or density in a conduction region.
        setup->Offered = {true, true, false, false};
        for (QWidget* w :
             std::initializer_list<QWidget*>{setup->CheckBox5, setup->CheckBox6, setup->Button5, setup->Button6})
            w->hide();
        setup->Button3->move(186, 36);
        setup->Button4->move(186, 61);
    }
    if (manager) {
        manager->GroupBox1->setTitle(QStringLiteral("Задача теплопроводности"));
        // Index 1 is the same quantity in Captions, Offered and Buttons, so the three must be
        // changed together; the buttons hidden below are those whose Offered flag is false.
        manager->Captions[1] = "Статистика модуля теплового потока";
        // No pressure or density, no solid part apart from the region itself.
        manager->Offered = {true, true, false, false, false};
        for (std::size_t q : {2u, 3u, 4u}) manager->Buttons[q]->hide();
        manager->Buttons[1]->setText(QStringLiteral("Модуль теплового потока"));
    }
    if (marks) {
        marks->setFixedSize(92, 187);
        QFont f = marks->font();
        f.setPixelSize(10);
        marks->setFont(f);
        marks->Buttons[1]->setText(QStringLiteral("|q|"));
        marks->Buttons[1]->setToolTip(QStringLiteral("Модуль теплового потока"));
        // Only indexes 0 and 1 stay visible. A button 78 wide at x = 7 leaves 7 pixels on the
        // right of the 92-pixel window.
        for (std::size_t q = 0; q < marks->Buttons.size(); ++q) {
            QPushButton* b = marks->Buttons[q];
            b->resize(78, 20);
            if (q >= 2) b->hide();
        }
        // The two remaining buttons, then the two probe kinds under them.
        marks->Buttons[0]->move(7, 8);
        marks->Buttons[1]->move(7, 34);
        marks->CheckBox1->setGeometry(7, 118, 80, 17);
        marks->CheckBox2->setGeometry(7, 144, 80, 17);
    }
}

// Without the memo the form keeps its size. The font is set before measuring, so the size follows
// the type really shown.
void SetHeatScanerLayout(QWidget& form) {
    auto* memo = Find<QPlainTextEdit>(form, "Memo1");
    if (!memo) return;
    QFont f = memo->font();
    f.setPixelSize(10);
    memo->setFont(f);
    const QFontMetrics m(f);
    // The widest line: a heat-exchange coefficient in scientific form.
    const int width = std::max(117, m.horizontalAdvance(QStringLiteral("Alfa=-1.234E-100  Вт/(K м^2)")) + 16);
    // Six lines plus 16 pixels, at least 174: a line spacing of 12 gives 88, so 174 stands, and 27
    // gives 178.
    const int height = std::max(174, 6 * m.lineSpacing() + 16);
    form.setFixedSize(width, height);
    memo->setGeometry(0, 0, width, height);
}

}  // namespace solver_heat
