/*
 * Lets the user pick the arrow colour and the background in two reusable dialogs. Each use runs in
 * a fixed order: SetParameters fills the controls and clears the "Ok" flag, the dialog is shown,
 * Button1Click may set the flag, and GetParameters reads the result. The two Choose functions keep
 * that order for their callers. Colour types count from 1 and radio items from 0, so the values
 * shift by one on the way in and out.
 */
#include "gravitation-electrostatic/dialogs/ColorForms.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gravitation-electrostatic/model/ChargeView.h"
#include "platform/Messages.h"
#include "platform/qt/ChoiceControls.h"
#include "platform/qt/FormKit.h"

namespace electrostatic {

using platform::MakeButton;
using platform::Named;

// ---------------------------------------------------------------- arrow colour

TChoiseVectorColorForm::TChoiseVectorColorForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoiseVectorColorForm"));
    setWindowTitle(QStringLiteral("Выбор цвета векторов"));
    setFixedSize(380, 300);
    RadioGroup2 = Named(new platform::TRadioGroup(QStringLiteral("Тип определения цвета векторов"),
                                                  {QStringLiteral("Фиксированный цвет"),
                                                   QStringLiteral("Цвет определяется по величине напряженности")},
                                                  this),
                        "RadioGroup2");
    RadioGroup2->setGeometry(8, 8, 364, 64);
    RadioGroup1 = Named(new platform::TRadioGroup(QStringLiteral("Цвет векторов напряженности"),
                                                  {QStringLiteral("Черный"), QStringLiteral("Серый"),
                                                   QStringLiteral("Белый"), QStringLiteral("Другой ")},
                                                  this),
                        "RadioGroup1");
    RadioGroup1->setGeometry(8, 80, 364, 110);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Цвет векторов"), this), "GroupBox1");
    GroupBox1->setGeometry(8, 196, 364, 56);
    ColorBox1 = Named(new platform::TColorBox(GroupBox1), "ColorBox1");
    ColorBox1->setGeometry(10, 24, 200, 22);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 100, 264);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Отмена"), 200, 264);
    // The starting choices are made before the click handlers are assigned, so they cannot run the
    // handlers on a half-prepared form.
    RadioGroup2->SetItemIndex(0);
    RadioGroup1->SetItemIndex(0);
    GroupBox1->hide();
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// With fx true and tcl 4, item 3 is selected and the colour box appears. With fx false the colour
// group is hidden and keeps its earlier item.
void TChoiseVectorColorForm::SetParameters(bool fx, int tcl) {
    RadioGroup2->SetItemIndex(fx ? 0 : 1);
    if (fx) RadioGroup1->SetItemIndex(tcl - 1);
    // Called directly so that the visibility of both groups matches the new values, whatever the
    // previous showing left behind.
    RadioGroup2Click();
    // The form is reused, so an "Ok" from an earlier showing must not count for this one.
    ChangeParameters = false;
}

void TChoiseVectorColorForm::RadioGroup2Click() {
    const bool fixed = RadioGroup2->ItemIndex() == 0;
    RadioGroup1->setVisible(fixed);
    // The colour box needs both conditions: item 3 may still be selected in the colour group while
    // that group is hidden.
    GroupBox1->setVisible(fixed && RadioGroup1->ItemIndex() == 3);
}

// The mode need not be tested here, since the user can click this group only while the fixed mode
// shows it.
void TChoiseVectorColorForm::RadioGroup1Click() { GroupBox1->setVisible(RadioGroup1->ItemIndex() == 3); }

void TChoiseVectorColorForm::Button1Click() {
    // The flag outlives the closing; GetParameters reads it once the modal call has returned.
    ChangeParameters = true;
    close();
}

// Leaves the flag as SetParameters cleared it, so cancelling and the close box have the same
// effect.
void TChoiseVectorColorForm::Button2Click() { close(); }

void TChoiseVectorColorForm::GetParameters(bool& fx, int& tcl, TColor& cl) const {
    // Without "Ok" the arguments keep their values, which lets a caller pass its live settings by
    // reference.
    if (!ChangeParameters) return;
    fx = RadioGroup2->ItemIndex() == 0;
    // A group left without a choice (a colour type outside 1..4 came in)
    // keeps the type.
    if (RadioGroup1->ItemIndex() >= 0) tcl = RadioGroup1->ItemIndex() + 1;
    // Type 4 is item 3, the one choice that takes its colour from the box; for types 1 to 3 the
    // caller's cl stays as it was.
    if (tcl == 4) cl = ColorBox1->Selected();
}

// ---------------------------------------------------------------- background

TChoiseBackColorForm::TChoiseBackColorForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoiseBackColorForm"));
    setWindowTitle(QStringLiteral("Выбор цвета фона"));
    setFixedSize(240, 220);
    RadioGroup1 = Named(
        new platform::TRadioGroup(QStringLiteral("Тип цвета фона"),
                                  {QStringLiteral("Белый"), QStringLiteral("Светло-серый"), QStringLiteral("Серый"),
                                   QStringLiteral("Темно-серый"), QStringLiteral("Черный")},
                                  this),
        "RadioGroup1");
    RadioGroup1->setGeometry(8, 8, 224, 160);
    RadioGroup1->SetItemIndex(0);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Ok"), 80, 182);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TChoiseBackColorForm::SetParameters(int tbc) {
    // Type 3, for instance, selects item 2, and GetParameters turns it back into 3.
    RadioGroup1->SetItemIndex(tbc - 1);
    ChangeColor = false;
}

void TChoiseBackColorForm::Button1Click() {
    ChangeColor = true;
    close();
}

// Unlike the arrow dialog, this one writes tbc even without "Ok"; the caller has to look at
// ChangePar before using it.
void TChoiseBackColorForm::GetParameters(bool& ChangePar, int& tbc) const {
    ChangePar = ChangeColor;
    tbc = RadioGroup1->ItemIndex() + 1;
}

// ---------------------------------------------------------------- the commands

bool ChooseVectorColors(TChoiseVectorColorForm& form, TFieldMapSettings& settings, const TExecDialog& exec) {
    // Tested before the dialog is filled or shown, so a refusal leaves both form and settings
    // untouched.
    if (settings.VectorNorm) {
        platform::ShowMessage(kSameLengthRefusal);
        return false;
    }
    form.SetParameters(settings.FixVectorColor, settings.TypeVectorColor);
    exec(&form);
    form.GetParameters(settings.FixVectorColor, settings.TypeVectorColor, settings.VectorColor);
    return true;
}

void ChooseBackColor(TChoiseBackColorForm& form, int& TypeBackColor, TColor& BackColor, const TExecDialog& exec) {
    form.SetParameters(TypeBackColor);
    exec(&form);
    bool changed = false;
    // A local copy takes the answer, because GetParameters overwrites it even when the dialog was
    // merely closed.
    int tbc = TypeBackColor;
    form.GetParameters(changed, tbc);
    // An item outside the five (none chosen) is not a background.
    if (!changed || tbc < 1 || tbc > 5) return;
    TypeBackColor = tbc;
    // The colour is derived from the type here, so the two stored values always change together.
    BackColor = BackKind(tbc).Back;
}

}  // namespace electrostatic
