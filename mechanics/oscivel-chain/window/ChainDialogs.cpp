/*
 * Builds the Qt dialogs that edit a chain model, and the start panel that describes the program
 * and loads ready-made tasks. In the dialogs, Ok runs an apply function that reads the fields,
 * puts the values to the model's checks and writes to the model only once none objects; false or
 * an exception keeps the dialog open. Dialogs serving several purposes must be given their mode or
 * current values before being shown. The windows that use the model hold it by reference, so it
 * must outlive them. The start panel measures its texts once and lays them out again at each
 * resize.
 */
#include "mechanics/oscivel-chain/window/ChainDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <chrono>
#include <random>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace chain {

using platform::MakeButton;
using platform::MakeEdit;
using platform::MakeLabel;
using platform::Named;
using platform::Num;
using platform::StyleLabel;
using platform::Text;

namespace {

// The dialogs' common look: fixed border, Tahoma 11 pixels where it exists.
void DialogLook(QDialog* d, const char* name, const QString& caption, int w, int h) {
    // Each dialog constructor calls this before making its controls, so that they inherit the font
    // set here.
    d->setObjectName(QString::fromLatin1(name));
    d->setWindowTitle(caption);
    d->setFixedSize(w, h);
    QFont f(QStringLiteral("Tahoma"));
    // Controls are placed at pixel coordinates, so the font is sized in pixels too. A size in
    // points would change with the screen's resolution and could push texts out of their places.
    f.setPixelSize(11);
    d->setFont(f);
}

// "Ok" runs `ok` (closing on success, staying open on a refusal or a
// conversion error shown in the error box); "Отмена" closes.
void OkCancel(QDialog* d, QPushButton* ok, QPushButton* cancel, std::function<bool()> apply) {
    // Qt does not support exceptions leaving a slot, so whatever the apply function throws as a
    // std::exception has to end here. The dialog then stays open with the user's entries intact.
    QObject::connect(ok, &QPushButton::clicked, d, [d, apply = std::move(apply)] {
        try {
            // The dialog is accepted only after apply has returned true, so callbacks run inside
            // apply still see it open.
            if (apply()) d->accept();
        } catch (const std::exception& e) {
            platform::ShowException(e);
        }
    });
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
}

int ToInt(const QLineEdit* e) { return static_cast<int>(platform::FieldInt(e)); }
Extended ToReal(const QLineEdit* e) { return platform::FieldFloat(e); }

// The result is true when the input was refused, after the message has been shown; an empty
// optional means the check had no objection. Hence the pattern "if (Refuse(...)) return false",
// which shows one message and keeps the dialog open.
bool Refuse(const std::optional<std::string>& message) {
    if (!message) return false;
    platform::ShowMessage(*message);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- law of a wall or an element

TColebElementForm::TColebElementForm(TChainModel& model, QWidget* parent) : QDialog(parent), m_(model) {
    // One form serves both walls and a single element. ViewLeftBound, ViewRightBound or
    // ViewElement must run before it is shown, as they choose the visible controls and set
    // TypeCondition, on which GetParameters branches.
    DialogLook(this, "ColebElementForm", QStringLiteral("Параметры колебаний левой границы"), 330, 290);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Номер элемента"), 12, 14);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("5"), 200, 10, 110);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Сделать неподвижным"), this), "CheckBox1");
    CheckBox1->setGeometry(12, 40, 300, 17);
    CheckBox2 = Named(new QCheckBox(QStringLiteral("Задать закон колебаний"), this), "CheckBox2");
    CheckBox2->setGeometry(12, 62, 300, 17);
    RadioGroup1 = Named(
        new platform::TRadioGroup(
            QStringLiteral("Тип колебаний"),
            {QStringLiteral("Неограниченные по времени"), QStringLiteral("Ограниченные по количеству периодов")}, this),
        "RadioGroup1");
    RadioGroup1->setGeometry(12, 84, 306, 62);
    RadioGroup1->SetItemIndex(0);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Амплитуда колебаний"), 12, 156);
    Edit2 = MakeEdit(this, "Edit2", Num(0.04), 200, 152, 110);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Период колебаний"), 12, 182);
    Edit3 = MakeEdit(this, "Edit3", Num(2), 200, 178, 110);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Количество периодов"), 12, 208);
    Edit4 = MakeEdit(this, "Edit4", QStringLiteral("1"), 200, 204, 110);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("Коэффициент упругости на границе"), 12, 234);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("слева"), 12, 248);
    Edit5 = MakeEdit(this, "Edit5", Num(0.5), 200, 236, 110);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 80, 262);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 175, 262);
    // The signal is clicked, not toggled: setChecked in the code does not emit it, so the two
    // handlers can clear each other's box without calling one another.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    OkCancel(this, Button1, Button2, [this] { return GetParameters(); });
}

// Shows or hides the fields of the oscillation law as a group. The selected radio item is read
// here, so callers must set it first.
void TColebElementForm::ShowLaw(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(RadioGroup1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3)})
        w->setVisible(shown);
    // The number of periods needs both conditions: a law is shown and its second type, limited by
    // periods, is selected.
    const bool periods = shown && RadioGroup1->ItemIndex() == 1;
    Label4->setVisible(periods);
    Edit4->setVisible(periods);
}

// Loads the wall's present state from the model, so pressing Ok without edits hands the displayed
// values back. The element number and the "fixed" box are hidden, since neither applies to a wall.
void TColebElementForm::ViewBound(bool left) {
    const TAction& a = left ? m_.LeftBoundAction : m_.RightBoundAction;
    setWindowTitle(left ? QStringLiteral("Параметры колебаний левой границы")
                        : QStringLiteral("Параметры колебаний правой границы"));
    Label1->hide();
    Edit1->hide();
    CheckBox1->hide();
    CheckBox2->setChecked(a.Act);
    // Without an active law the amplitude, period and type controls keep their earlier contents,
    // which then serve as suggestions if the user switches the law on.
    if (a.Act) {
        Edit2->setText(Num(a.Amp));
        Edit3->setText(Num(a.Period));
        // A negative NumberFullPeriods stands for a law without a time limit. For example, 3
        // selects item 1 and puts 3 in Edit4, while -1 selects item 0 and leaves Edit4 alone.
        RadioGroup1->SetItemIndex(a.NumberFullPeriods >= 0 ? 1 : 0);
        if (a.NumberFullPeriods >= 0) Edit4->setText(Num(a.NumberFullPeriods));
    }
    // Comes after the radio item has been set, because ShowLaw decides from it whether the period
    // count is visible.
    ShowLaw(a.Act);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Edit5)})
        w->show();
    Edit5->setText(Num(left ? m_.UprLeftLink : m_.UprRightLink));
    Label6->setText(left ? QStringLiteral("слева") : QStringLiteral("справа"));
    // 1 is the left wall, 2 the right wall and 3, set in ViewElement, an element. GetParameters
    // relies on these numbers.
    TypeCondition = left ? 1 : 2;
}

void TColebElementForm::ViewLeftBound() { ViewBound(true); }
void TColebElementForm::ViewRightBound() { ViewBound(false); }

// Unlike ViewBound, this reads nothing from the model: which element is meant is known only once
// the user has entered its number. Both boxes therefore start cleared, and the law and wall
// stiffness fields hidden.
void TColebElementForm::ViewElement() {
    setWindowTitle(QStringLiteral("Параметры колебаний грузика"));
    Label1->show();
    Edit1->show();
    CheckBox1->show();
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    RadioGroup1->SetItemIndex(0);
    ShowLaw(false);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Edit5)})
        w->hide();
    Label6->setText(QStringLiteral("слева"));
    TypeCondition = 3;
}

// "Fixed" and "has a law" exclude each other, though both may be off. Clearing this box needs no
// action, since ticking it had already hidden the law fields.
void TColebElementForm::CheckBox1Click() {
    if (!CheckBox1->isChecked()) return;
    CheckBox2->setChecked(false);
    ShowLaw(false);
}

void TColebElementForm::CheckBox2Click() {
    if (CheckBox2->isChecked()) CheckBox1->setChecked(false);
    ShowLaw(CheckBox2->isChecked());
}

// Switching the type only affects whether the period count is shown; passing the box's state keeps
// the law fields as they are.
void TColebElementForm::RadioGroup1Click() { ShowLaw(CheckBox2->isChecked()); }

// Reads and checks everything before the single call that changes the model, so a refusal or a
// conversion error halfway leaves the model untouched.
bool TColebElementForm::GetParameters() {
    const bool law = CheckBox2->isChecked();
    // Without a law these stay zero and periods stays empty; the hidden fields are not read, so
    // leftover text in them cannot cause a conversion error.
    Extended amp = 0, per = 0;
    std::optional<Extended> periods;
    if (law) {
        // An empty optional tells the model that the law has no limit, so the count is read only
        // when the limited type is selected.
        if (RadioGroup1->ItemIndex() == 1) periods = ToReal(Edit4);
        amp = ToReal(Edit2);
        per = ToReal(Edit3);
        if (Refuse(TChainModel::CheckLaw(amp, per))) return false;
    }
    if (TypeCondition != 3) {
        const Extended upr = ToReal(Edit5);
        // Zero stiffness passes this test. Written as upr >= 0 rather than as a test for
        // negatives, it would refuse a NaN as well.
        if (Refuse(upr >= 0 ? std::nullopt : std::optional<std::string>(texts::BadStiffness))) return false;
        if (Refuse(m_.CheckWallUpr(TypeCondition == 1, upr))) return false;
        // A wall passes 0 where an element passes its mass, and its own new stiffness where an
        // element passes that of its stiffest link.
        if (law && Refuse(TChainModel::CheckDrivenMotion(amp, per, upr, 0))) return false;
        m_.SetWallLaw(TypeCondition == 1, law, amp, per, periods, upr);
        return true;
    }
    const int n = ToInt(Edit1);
    // Must come before the next check, which uses n as an index into MassArray and to look up the
    // element's links.
    if (Refuse(m_.CheckElement(n))) return false;
    if (law && Refuse(TChainModel::CheckDrivenMotion(amp, per, m_.StiffestLinkOf(n), m_.MassArray[n]))) return false;
    m_.SetElementLaw(n, CheckBox1->isChecked(), law, amp, per, periods);
    // Only the element branch reports back through OnApplied; the wall branch has already
    // returned. The callback is optional.
    if (OnApplied) OnApplied();
    return true;
}

// ---------------------------------------------------------------- system parameters

TInitialParametersForm::TInitialParametersForm(TChainModel& model, QWidget* parent) : QDialog(parent), m_(model) {
    DialogLook(this, "InitialParametersForm", QStringLiteral("Основные параметры колебательной системы"), 420, 160);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Количество тел в системе"), 12, 14);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("50"), 300, 10, 105);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Расстояние между телами, м"), 12, 40);
    Edit2 = MakeEdit(this, "Edit2", Num(0.1), 300, 36, 105);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Коэффициент упругости связей между телами, Н/м"), 12, 66);
    Edit3 = MakeEdit(this, "Edit3", Num(10), 300, 62, 105);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Масса каждого тела, кг"), 12, 92);
    Edit4 = MakeEdit(this, "Edit4", Num(0.2), 300, 88, 105);
    // The field column starts where FieldColumn puts it for these four labels, given the designed
    // position of 300, and all four fields move there together.
    const int fields = platform::FieldColumn({Label1, Label2, Label3, Label4}, 300);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->move(fields, e->y());
    // The dialog widens if the column moved right: 105 is the field width and 15 the right margin.
    // A column at 300 gives 300 + 105 + 15 = 420, the designed width; one at 340 gives 460.
    setFixedSize(std::max(width(), fields + 105 + 15), height());
    // The buttons are made after the final width is known, since they are placed around its
    // middle: at width 420 they start at 120 and 220.
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), width() / 2 - 90, 124);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), width() / 2 + 10, 124);
    OkCancel(this, Button1, Button2, [this] { return Button1Click(); });
}

// The four values are checked together and then handed over in one call, so the model never
// receives only part of a new system.
bool TInitialParametersForm::Button1Click() {
    const int n = ToInt(Edit1);
    const Extended l = ToReal(Edit2), k = ToReal(Edit3), mass = ToReal(Edit4);
    if (Refuse(TChainModel::CheckSystem(n, l, k, mass))) return false;
    m_.SetInitialConditions(n, l, k, mass);
    return true;
}

// ---------------------------------------------------------------- ranges

TElementMassForm::TElementMassForm(TChainModel& model, QWidget* parent) : QDialog(parent), m_(model) {
    DialogLook(this, "ElementMassForm", QStringLiteral("Задание масс грузиков"), 330, 130);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("c"), 40, 14);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("1"), 60, 10, 80);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("по"), 170, 14);
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("10"), 200, 10, 80);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Масса"), 150, 44);
    Edit3 = MakeEdit(this, "Edit3", Num(0.2), 200, 40, 80);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Цвет"), 150, 72);
    ColorBox1 = Named(new platform::TColorBox(this), "ColorBox1");
    ColorBox1->setGeometry(200, 68, 110, 22);
    ColorBox1->SetSelected(platform::clRed);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 80, 100);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 175, 100);
    OkCancel(this, Button1, Button2, [this] { return Button1Click(); });
}

// Turns the form to one of five jobs: 1 sets masses, 2 sets stiffnesses, 3 to 5 ask for a range
// whose kinetic, potential or total energy is to be plotted. Button1Click acts on the number
// stored here.
void TElementMassForm::SetMode(int mode) {
    static const char* const captions[] = {"",
                                           "Задание масс грузиков",
                                           "Задание упругости пружин",
                                           "График кинетической энергии грузиков",
                                           "График потенциальной энергии грузиков",
                                           "График общей энергии грузиков"};
    // The clamp keeps the index inside captions: 0 becomes 1 and 9 becomes 5. The empty string at
    // index 0 only lets modes count from one.
    TypeOperation = std::clamp(mode, 1, 5);
    setWindowTitle(QString::fromUtf8(captions[TypeOperation]));
    // Only the first two modes assign a value; the energy modes need nothing but the range.
    const bool value = TypeOperation <= 2;
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit3),
                       static_cast<QWidget*>(ColorBox1)})
        w->setVisible(value);
    // Text and position are both restored here because mode 2 changes them and the same form may
    // be switched back.
    if (TypeOperation == 1) {
        Label1->setText(QStringLiteral("Масса"));
        Label1->adjustSize();
        Label1->move(150, Label1->y());
    } else if (TypeOperation == 2) {
        Label1->setText(QStringLiteral("Коэффициент упругости"));
        // Has to precede the move below, which uses the new width. With Edit3 at 200, a label 140
        // pixels wide starts at 200 - 6 - 140 = 54, while one of 120 pixels starts at 65, the
        // limit.
        Label1->adjustSize();
        // Ends short of its field, as "Масса" does.
        Label1->move(std::min(65, Edit3->x() - 6 - Label1->width()), Label1->y());
        Edit3->setText(QStringLiteral("10"));
    }
}

bool TElementMassForm::Button1Click() {
    // Both ends are read before the switch, so text that is not a number stops every mode before
    // anything is checked or changed.
    const int e1 = ToInt(Edit1), e2 = ToInt(Edit2);
    // Links for the stiffnesses and the link-energy group, elements otherwise.
    const bool links = TypeOperation == 2 || TypeOperation == 4;
    switch (TypeOperation) {
        case 1: {
            const Extended mass = ToReal(Edit3);
            // The last argument of CheckRange tells whether the numbers count links (true) or
            // elements (false). The range is tested before CheckRangeMass is asked about the
            // elements in it.
            if (Refuse(m_.CheckRange(e1, e2, false))) return false;
            // A mass must be strictly positive, whereas the stiffness in the next case may be
            // zero.
            if (Refuse(mass > 0 ? std::nullopt : std::optional<std::string>(texts::BadMass))) return false;
            if (Refuse(m_.CheckRangeMass(e1, e2, mass))) return false;
            m_.SetRangeMass(e1, e2, mass, ColorBox1->Selected());
            break;
        }
        case 2: {
            const Extended k = ToReal(Edit3);
            if (Refuse(m_.CheckRange(e1, e2, true))) return false;
            if (Refuse(k >= 0 ? std::nullopt : std::optional<std::string>(texts::BadStiffness))) return false;
            // Asked last, once the range and the value have each passed on their own, as this
            // check takes both together.
            if (Refuse(m_.CheckRangeUpr(e1, e2, k))) return false;
            m_.SetRangeUpr(e1, e2, k);
            break;
        }
        default:
            if (Refuse(m_.CheckRange(e1, e2, links))) return false;
            // Total energy has its own callback. The other two share one and are told apart by a
            // code: mode 3 passes 4 and mode 4 passes 5. With no callback set the range is still
            // checked and the dialog closes.
            if (TypeOperation == 5) {
                if (AddGroupThreeGraficForm) AddGroupThreeGraficForm(e1, e2);
            } else if (AddGroupGraficForm) {
                AddGroupGraficForm(e1, e2, TypeOperation == 3 ? 4 : 5);
            }
            break;
    }
    // Reached in all five modes, but only after the change or the plot request has gone through;
    // each refusal returns earlier.
    if (OnApplied) OnApplied();
    return true;
}

// ---------------------------------------------------------------- element number

TNumberElementForm::TNumberElementForm(QWidget* parent) : QDialog(parent) {
    DialogLook(this, "NumberElementForm", QStringLiteral("Номер элемента"), 250, 90);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Номер элемента"), 12, 14);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("1"), 130, 10, 100);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 35, 52);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 135, 52);
    // This dialog knows no model: the owner may supply Refusal, which returns a message for an
    // unsuitable number. Without it, any number that can be read is accepted.
    OkCancel(this, Button1, Button2, [this] {
        // Read even when no Refusal is set, so that unreadable text throws into OkCancel and keeps
        // the dialog open.
        const int n = Number();
        if (Refusal) {
            if (const auto refused = Refusal(n)) {
                platform::ShowMessage(*refused);
                // Puts the user back in the field that has to be corrected, since the dialog stays
                // open.
                platform::FocusField(Edit1);
                return false;
            }
        }
        // Set only once the number has been read and not refused, just before the dialog is
        // accepted.
        sucs = true;
        return true;
    });
    // A second slot on the same button. Qt calls slots in the order they were connected, so this
    // one runs after the reject connected in OkCancel.
    connect(Button2, &QPushButton::clicked, this, [this] { sucs = false; });
}

int TNumberElementForm::Number() const { return ToInt(Edit1); }

// ---------------------------------------------------------------- drawing period

TParametersForm::TParametersForm(TChainModel& model, QWidget* parent) : QDialog(parent), m_(model) {
    DialogLook(this, "ParametersForm", QStringLiteral("Период отрисовки"), 330, 120);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Период отрисовки"), 12, 14);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("100"), 180, 10, 130);
    BitBtn2 = Named(new QPushButton(QStringLiteral("Замедлить движение"), this), "BitBtn2");
    BitBtn2->setGeometry(12, 44, 150, 25);
    BitBtn1 = Named(new QPushButton(QStringLiteral("Ускорить движение"), this), "BitBtn1");
    BitBtn1->setGeometry(168, 44, 150, 25);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 80, 84);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 175, 84);
    // The two speed buttons bypass OkCancel and its error handling, yet they too read a field that
    // may hold no number, so they need a try block of their own.
    auto guarded = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            platform::ShowException(e);
        }
    };
    connect(BitBtn1, &QPushButton::clicked, this, [this, guarded] { guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this, guarded] { guarded([this] { BitBtn2Click(); }); });
    OkCancel(this, Button1, Button2, [this] { return Button1Click(); });
}

// The constructor puts a fixed 100 in the field; this replaces it with the model's present period
// and so belongs before each showing.
void TParametersForm::Fill() { Edit1->setText(QString::number(m_.DrawPeriod)); }

// Works on the field's text, not on the model: repeated presses build on one another, and Cancel
// discards them all.
void TParametersForm::BitBtn1Click() { Edit1->setText(QString::number(SpeedUpDrawPeriod(ToInt(Edit1)))); }

void TParametersForm::BitBtn2Click() { Edit1->setText(QString::number(SlowDownDrawPeriod(ToInt(Edit1)))); }

bool TParametersForm::Button1Click() {
    const std::int64_t p = platform::FieldInt(Edit1);
    if (Refuse(TChainModel::CheckDrawPeriod(p))) return false;
    // The value stays 64 bits wide until it has been accepted; only then is it narrowed to the
    // model's int.
    m_.DrawPeriod = static_cast<int>(p);
    return true;
}

// ---------------------------------------------------------------- displacements

TSetSmechOfElementsForm::TSetSmechOfElementsForm(TChainModel& model, QWidget* parent) : QDialog(parent), m_(model) {
    DialogLook(this, "SetSmechOfElementsForm", QStringLiteral("Задание смещения элементов"), 400, 330);
    RadioGroup1 =
        Named(new platform::TRadioGroup(QStringLiteral("Тип задания смещения"),
                                        {QStringLiteral("Один элемент"), QStringLiteral("Несколько элементов")}, this),
              "RadioGroup1");
    RadioGroup1->setGeometry(12, 8, 376, 62);
    RadioGroup1->SetItemIndex(0);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Номер смещаемого элемента:"), 12, 84);
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("5"), 230, 80, 80);
    // These controls occupy the same row as Label1 and Edit1. Only one of the two sets may be
    // visible at a time, which RadioGroup1Click sees to.
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Номера смещаемых элементов:"), 12, 84);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("с"), 230, 84);
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("1"), 245, 80, 50);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("по"), 305, 84);
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("10"), 325, 80, 50);
    RadioGroup2 =
        Named(new platform::TRadioGroup(QStringLiteral("Тип смещения группы грузиков"),
                                        {QStringLiteral("Смещение на одно расстояние"),
                                         QStringLiteral("Противоположное через элемент"), QStringLiteral("Случайное")},
                                        this),
              "RadioGroup2");
    RadioGroup2->setGeometry(12, 110, 376, 82);
    RadioGroup2->SetItemIndex(0);
    Label5 = MakeLabel(this, "Label5", QStringLiteral("Степень смещения:"), 12, 204);
    TrackBar1 = Named(new QSlider(Qt::Horizontal, this), "TrackBar1");
    TrackBar1->setRange(0, 200);
    // Set before valueChanged is connected, so the handler does not run during construction. The
    // text given to Label6 below already matches the middle position.
    TrackBar1->setValue(100);
    TrackBar1->setGeometry(12, 224, 376, 26);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("Грузик в исходном положении"), 12, 256);
    StyleLabel(Label6, Qt::blue, true, false, 13);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 115, 292);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 210, 292);
    // Matches the initial choice of a single element by hand, as RadioGroup1Click has not run yet.
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(RadioGroup2)})
        w->hide();
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    // The engine is held by a shared pointer so that copies of Random200 advance one common
    // sequence instead of each repeating it. The clock seeds it, so runs differ.
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both ends are included, giving 200 possible values from 0 to 199.
    Random200 = [engine] { return std::uniform_int_distribution<int>(0, 199)(*engine); };
    OkCancel(this, Button1, Button2, [this] { return GetParameters(); });
}

void TSetSmechOfElementsForm::RadioGroup1Click() {
    const bool one = RadioGroup1->ItemIndex() == 0;
    Label1->setVisible(one);
    Edit1->setVisible(one);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(RadioGroup2)})
        w->setVisible(!one);
    // The degree is hidden only for a group with random displacement (item 2). For a single
    // element it is shown even if item 2 is still selected in the hidden second group.
    const bool degree = one || RadioGroup2->ItemIndex() != 2;
    TrackBar1->setVisible(degree);
    Label6->setVisible(degree);
}

// Need not look at RadioGroup1: this group can be clicked only while several elements are being
// displaced.
void TSetSmechOfElementsForm::RadioGroup2Click() {
    const bool degree = RadioGroup2->ItemIndex() != 2;
    TrackBar1->setVisible(degree);
    Label6->setVisible(degree);
}

void TSetSmechOfElementsForm::TrackBar1Change() {
    const int p = TrackBar1->value();
    // The slider runs from 0 to 200 with rest at 100, so the sign gives the direction: 130 reads
    // as 30% and 70 as -30% of the spacing.
    Label6->setText(p == 100 ? QStringLiteral("Грузик в исходном положении")
                             : QString::number(p - 100) + QStringLiteral("% от расстояния между грузиками"));
    // No layout manages the label, so it must be resized to the new text or a longer one would be
    // cut off.
    Label6->adjustSize();
}

bool TSetSmechOfElementsForm::GetParameters() {
    // The raw slider position goes to the model, with 100 meaning no displacement; the shift by
    // 100 is made only for the label.
    const int p = TrackBar1->value();
    if (RadioGroup1->ItemIndex() == 0) {
        const int n = ToInt(Edit1);
        if (Refuse(m_.CheckElement(n))) return false;
        m_.SetSmechOne(n, p);
        return true;
    }
    const int i = ToInt(Edit2), a = ToInt(Edit3);
    // Equal ends are refused before the model is asked, so a group has at least two different
    // numbers; one element is set through the other mode.
    if (Refuse(i == a ? std::optional<std::string>(texts::RangeOutside) : m_.CheckRange(i, a, false))) return false;
    // The radio index is cast straight to the enum, so the order of the three items must agree
    // with the values of TSmechKind.
    m_.SetSmechRange(i, a, static_cast<TSmechKind>(RadioGroup2->ItemIndex()), p, Random200);
    return true;
}

// ---------------------------------------------------------------- start panel

namespace {
// A picture of ours for the panel: a few weights on springs between walls.
QPixmap ChainSketch() {
    QPixmap pm(360, 60);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(10, 10, 10, 50);
    p.drawLine(350, 10, 350, 50);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    for (int k = 0; k <= 6; ++k) {
        // Weights are centred every 48 pixels and are 18 wide, so a spring stops 9 short of each
        // weight's centre. The second spring (k = 1) runs from 10 + 48 + 9 = 67 to 106 - 9 = 97.
        // The outermost ends have no weight to clear.
        const double x0 = 10 + k * 48 + (k ? 9 : 0), x1 = 10 + (k + 1) * 48 - (k < 6 ? 9 : 0);
        QPolygonF zig;
        const int teeth = 6;
        // Seven points make a zigzag around y = 30: the first and last lie on the axis, odd ones
        // at 24 and even ones at 36.
        for (int t = 0; t <= teeth; ++t)
            zig << QPointF(x0 + (x1 - x0) * t / teeth, 30 + (t % 2 ? -6 : 6) * (t && t < teeth));
        p.drawPolyline(zig);
    }
    for (int k = 1; k <= 6; ++k) p.fillRect(QRectF(10 + k * 48 - 9, 21, 18, 18), QColor(0, 0, 255));
    return pm;
}
}  // namespace

TOperationForm::TOperationForm(TChainModel& model, QWidget* parent) : QWidget(parent, Qt::Tool), m_(model) {
    setObjectName(QStringLiteral("OperationForm"));
    setWindowTitle(QStringLiteral("Для начала работы"));
    resize(415, 615);
    platform::FillBackground(this, platform::clWhite);
    const char* intro[] = {"Данная программа предназначена для моделирования",
                           "продольных волн, а также колебательных процессов в",
                           "системах с большим количеством тел.",
                           "В качестве колебательной системы рассматривается ",
                           "система грузиков, расположенных вдоль прямой оси и ",
                           "соединенных между собой пружинками. Колебание",
                           "грузиков осуществляется вдоль оси системы."};
    // y is the running top of the next item. The positions set below are also the source of the
    // gaps recorded in flow_, so changing a step here changes the spacing at every width.
    int y = 8;
    for (int k = 0; k < 7; ++k, y += 18) {
        const std::string name = "Label" + std::to_string(k + 1);
        StyleLabel(MakeLabel(this, name.c_str(), QString::fromUtf8(intro[k]), 10, y), Qt::blue, true, false, 13);
    }
    auto* image = Named(new QLabel(this), "Image1");
    image->setPixmap(ChainSketch());
    image->setGeometry(27, y + 6, 360, 60);
    y += 78;
    StyleLabel(MakeLabel(this, "Label8", QStringLiteral("Готовые интересные задачи:"), 10, y), Qt::blue, true, false);
    y += 24;
    // Makes one clickable line. The number becomes part of the object name, continuing the
    // numbering of the plain labels: 9 to 12 for the first task, 13 to 17 for the second, 18 to 20
    // for the help lines.
    auto link = [this](int number, const char* text, int yy, const QColor& colour, bool bold) {
        auto* l = new platform::TClickLabel(QString::fromUtf8(text), this);
        l->setObjectName(QStringLiteral("Label%1").arg(number));
        l->move(10, yy);
        l->MakeLink();
        StyleLabel(l, colour, bold, true);
        return l;
    };
    const char* task1[] = {"1. Моделирование распространения продольной волны. ",
                           "На левой границе задается одиночное колебание c возвращением ",
                           "в исходное положение. Данное колебание генерирует волну сжатия, ",
                           "которая начинает двигаться от левой границы к правой. "};
    for (int k = 0; k < 4; ++k, y += 17) {
        TaskLabels1.push_back(link(9 + k, task1[k], y, Qt::magenta, false));
        // Every line of a task gets the same action, so a click anywhere in its text loads it.
        TaskLabels1.back()->OnClick = [this] { SetTaskSinglePulse(); };
    }
    y += 12;
    const char* task2[] = {"2. Моделирование генерирования колебаний в системе от синусоидального",
                           "движения левой границы. В данной задаче можно исследовать то, как",
                           "частота колебаний границы будет сказываться на интенсивности ",
                           "колебаний системы в целом. Можно поискать частоту, которая будет",
                           "максимально эффективно закачивать энергию в систему."};
    for (int k = 0; k < 5; ++k, y += 17) {
        TaskLabels2.push_back(link(13 + k, task2[k], y, Qt::magenta, false));
        TaskLabels2.back()->OnClick = [this] { SetTaskContinuousWave(); };
    }
    y += 24;
    HelpLabels.push_back(link(18, "Интересные задачи для самостоятельного", y, QColor(0, 128, 0), true));
    HelpLabels.push_back(link(19, "выполнения в интернете", y + 18, QColor(0, 128, 0), true));
    HelpLabels.push_back(
        link(20, "Инструкция по использованию программы здесь", y + 48, platform::ToQColor(0xE8A200), true));
    // The texts were measured in a narrower font: the panel takes the width
    // its longest line needs, and the height its texts need (the designed
    // 615 pixels left a blank fifth that pushed the panel onto the tool bars
    // of a main window on a 1280 x 800 screen). Given less width (the room
    // beside its main window), its lines wrap and it grows taller.
    QList<QLabel*> labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Gaps are taken between neighbours, so the list must run from top to bottom; the stable sort
    // keeps creation order for equal heights.
    std::stable_sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    int right = 0, bottom = 0;
    for (QLabel* l : labels) {
        // Taken before the push, so it is the index Label8 is about to get: 8, after seven intro
        // lines and the sketch. Flow starts the second column there.
        if (l->objectName() == QStringLiteral("Label8")) tasks_ = flow_.size();
        // Stores each label's untouched text, size and distance from the one above. Later resizes
        // start from these records, not from the labels, which resizeEvent alters.
        flow_.push_back({l, l->x(), l->y() - bottom, l->size(), l->text(), true, {}});
        right = std::max(right, l->geometry().right());
        bottom = l->geometry().bottom() + 1;
    }
    // A line right under the one before, alike in look, whose sentence goes
    // on, continues its paragraph.
    for (std::size_t k = 1; k < flow_.size(); ++k) {
        const TFlowItem& before = flow_[k - 1];
        TFlowItem& f = flow_[k];
        // The first item keeps the true it was stored with. A gap over a third of the line's
        // height, a picture on either side, a different look or a full stop before it starts a new
        // paragraph: the fourth intro line leads because the third ends in a full stop.
        f.Leads = f.Gap > f.Natural.height() / 3 || !f.Label->pixmap().isNull() || !before.Label->pixmap().isNull() ||
                  f.Label->font() != before.Label->font() || f.Label->palette() != before.Label->palette() ||
                  before.Text.trimmed().endsWith(QLatin1Char('.'));
    }
    // Runs backwards so that the following line already holds the rest of its paragraph when it is
    // appended; the leading line thus ends up with the whole text.
    for (std::size_t k = flow_.size(); k-- > 0;) {
        TFlowItem& f = flow_[k];
        f.Paragraph = f.Text.trimmed();
        if (k + 1 < flow_.size() && !flow_[k + 1].Leads) f.Paragraph += QLatin1Char(' ') + flow_[k + 1].Paragraph;
    }
    // right is the last pixel column of the widest text, so 12 leaves a margin beside it; the
    // panel is not made narrower than 415.
    naturalWidth_ = std::max(415, right + 12);
    // Must precede the resize below, because heightForWidth goes through Flow, which reads the
    // minimum width.
    setMinimumWidth(std::min(naturalWidth_, 300));
    resize(naturalWidth_, heightForWidth(naturalWidth_));
    // The first two help lines are one sentence split over two labels, so both open the same list
    // line.
    HelpLabels[0]->OnClick = [this] { OpenHelpLine(1); };
    HelpLabels[1]->OnClick = [this] { OpenHelpLine(1); };
    HelpLabels[2]->OnClick = [this] { OpenHelpLine(2); };
}

// Hidden items are skipped, as their empty rectangles only hold a place. The result is the last
// pixel row used, or 0 for an empty list.
int TOperationForm::Bottom(const std::vector<TPlaced>& placed) {
    int bottom = 0;
    for (const TPlaced& p : placed)
        if (!p.Hidden) bottom = std::max(bottom, p.Rect.bottom());
    return bottom;
}

// Stacks the items from first up to last in one column whose left edge is x. It returns exactly
// one entry per item, hidden ones included, so that positions still match the indexes of flow_.
std::vector<TOperationForm::TPlaced> TOperationForm::Column(std::size_t first, std::size_t last, int x,
                                                           int width) const {
    std::vector<TPlaced> out;
    int bottom = 0;
    const auto wraps = [&](const TFlowItem& f) {
        // Pictures never count as wrapping. A text wraps when its natural width exceeds the column
        // less its indent and a margin of 10: at width 300 and indent 10 that is 280 pixels.
        return f.Label->pixmap().isNull() && f.Natural.width() > std::max(1, width - f.X - 10);
    };
    bool flowing = false;
    for (std::size_t k = first; k < last; ++k) {
        const TFlowItem& f = flow_[k];
        const int room = std::max(1, width - f.X - 10);
        // The decision is made at a paragraph's first line and holds for the rest of it. The first
        // item of a column counts as leading whatever its flag says.
        if (f.Leads || k == first) {
            // A paragraph one of whose lines would wrap flows as one text.
            flowing = false;
            for (std::size_t j = k; j < last && (j == k || !flow_[j].Leads) && !flowing; ++j) flowing = wraps(flow_[j]);
        } else if (flowing) {
            // The leading line already shows this text, so the item gets an empty hidden entry and
            // bottom does not move.
            out.push_back({QRect(x + f.X, bottom, 0, 0), false, true});
            continue;
        }
        QSize size = f.Natural.boundedTo(QSize(room, f.Natural.height()));
        // The wrapped height is measured in a rectangle tall enough not to limit it. The
        // difference between the label's natural height and its font height is added, so a flowed
        // label keeps the padding of a single line.
        if (flowing)
            size = QSize(room, f.Label->fontMetrics()
                                   .boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, f.Paragraph)
                                   .height() +
                                   f.Natural.height() - f.Label->fontMetrics().height());
        // A column's first item keeps the room above the panel's first.
        out.push_back({QRect(QPoint(x + f.X, bottom + (k == first ? flow_.front().Gap : f.Gap)), size), flowing, false});
        // QRect::bottom is the last row inside the rectangle, so the next free row is one further;
        // the gaps were measured the same way in the constructor.
        bottom = out.back().Rect.bottom() + 1;
    }
    return out;
}

std::vector<TOperationForm::TPlaced> TOperationForm::Flow(int width) const {
    std::vector<TPlaced> one = Column(0, flow_.size(), 0, width);
    // Two columns where each is as wide as the panel may be narrowed to
    // and holds the sketch whole, when that makes the panel lower.
    constexpr int kGap = 16;
    const int column = (width - kGap) / 2;
    // With the sketch 360 wide at indent 27, a column needs 27 + 360 + 10 = 397 pixels, so two
    // columns become possible from a panel width of 2 * 397 + 16 = 810.
    int least = minimumWidth();
    for (const TFlowItem& f : flow_)
        if (!f.Label->pixmap().isNull()) least = std::max(least, f.X + f.Natural.width() + 10);
    // An index of 0 would leave the first column empty, so it also means one column.
    if (tasks_ == 0 || column < least) return one;
    std::vector<TPlaced> two = Column(0, tasks_, 0, column);
    const std::vector<TPlaced> beside = Column(tasks_, flow_.size(), column + kGap, column);
    // The second column is appended behind the first, which keeps entry k belonging to flow_[k],
    // as resizeEvent requires.
    two.insert(two.end(), beside.begin(), beside.end());
    // On equal heights the single column stays.
    return Bottom(two) < Bottom(one) ? two : one;
}

// Runs the same Flow as resizeEvent, so the height reported fits what will be laid out, plus 16
// pixels below the last item. With nothing to place, the current height is returned.
int TOperationForm::heightForWidth(int width) const {
    const std::vector<TPlaced> placed = Flow(width);
    return placed.empty() ? height() : Bottom(placed) + 16;
}

// Rebuilds each label's text, wrapping and place from the records in flow_, so that widening the
// panel undoes an earlier wrap. While flow_ is still empty the loop does nothing.
void TOperationForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const std::vector<TPlaced> placed = Flow(width());
    for (std::size_t k = 0; k < flow_.size(); ++k) {
        // A flowed paragraph asks for no more width than it got.
        QLabel* l = flow_[k].Label;
        const TPlaced& p = placed[k];
        // A line flowed into the one leading its paragraph shows nothing of its own.
        l->setText(p.Hidden ? QString() : p.Flowed ? flow_[k].Paragraph : flow_[k].Text);
        l->setWordWrap(p.Flowed);
        // Set before the geometry, since a widget's size is held to its maximum: a limit left from
        // a narrower layout would cut the new width.
        l->setMaximumWidth(p.Flowed ? p.Rect.width() : QWIDGETSIZE_MAX);
        l->setGeometry(p.Rect);
        l->setVisible(!p.Hidden);
    }
}

void TOperationForm::SetTaskSinglePulse() {
    m_.SetTaskSinglePulse();
    platform::ShowMessage(texts::TaskSet);
}

void TOperationForm::SetTaskContinuousWave() {
    m_.SetTaskContinuousWave();
    platform::ShowMessage(texts::TaskSet);
}

// Built from StartPath at each call, so a change of StartPath takes effect at the next click.
std::filesystem::path TOperationForm::HelpListFile() const { return StartPath / "Parameters" / "Tremavox" / "f2"; }

void TOperationForm::OpenHelpLine(int n) {
    try {
        // Read afresh at each click: the list is a file users may edit.
        // A line the list lacks, or an empty one, opens nothing.
        const auto line = platform::ReadListLine(HelpListFile(), n);
        // The missing line is tested first, because an empty optional must not be dereferenced.
        if (line && !line->empty()) platform::OpenLink(*line);
    } catch (const std::exception& e) {
        // This runs from a click handler, so a failure while reading the list or opening the link
        // is shown to the user and goes no further into Qt.
        platform::ShowException(e);
    }
}

}  // namespace chain
