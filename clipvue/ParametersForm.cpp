/*
 * Builds the dialog for frame rate and thinning and turns the typed text into plain values for the
 * caller. Values go from SetParameters into the edits and, on "Ok", through ReturnParameters into
 * NumbSecondKadrs, RazrKdr and RazrPerKdr, with ActPar set afterwards as the sign that they count.
 * The player clamps them to their limits when it takes them.
 */
#include "clipvue/ParametersForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <exception>

#include "clipvue/Player.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UpDown.h"

namespace clipvue {

namespace {

using platform::Named;

// An edit with its arrows, side by side.
QHBoxLayout* EditWithArrows(QLineEdit* edit, platform::UpDown* arrows, int min, int max) {
    // The row has no parent yet: the caller's addLayout takes it over, while the edit and the
    // arrows belong to their group box.
    edit->setFixedWidth(48);
    arrows->SetAssociate(edit);
    arrows->SetRange(min, max);
    arrows->setFixedHeight(edit->sizeHint().height());
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(arrows);
    row->addStretch();
    return row;
}

// A text that is no integer is refused naming the field by its caption.
int TypedInteger(const QLineEdit* edit) {
    const std::int64_t v = platform::FieldInt(edit);
    // Clamping stops a large number from wrapping in the cast: 5000000000 would become 2147483647,
    // which the player then brings into range.
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

// Members are initialised in the order the class declares them, so a group box must be declared
// before the widgets that name it as parent.
TParametersForm::TParametersForm(QWidget* parent)
    : QDialog(parent),
      GroupBox1(Named(new QGroupBox(QStringLiteral("Количество кадров в секунду"), this), "GroupBox1")),
      Label1(Named(new QLabel(QStringLiteral("Количество кадров в секунду"), GroupBox1), "Label1")),
      Edit1(Named(new QLineEdit(GroupBox1), "Edit1")),
      UpDown1(Named(new platform::UpDown(GroupBox1), "UpDown1")),
      GroupBox2(Named(new QGroupBox(QStringLiteral("Разрежение ролика"), this), "GroupBox2")),
      CheckBox1(Named(new QCheckBox(QStringLiteral("Включить разрежение ролика"), GroupBox2), "CheckBox1")),
      Label2(Named(new QLabel(QStringLiteral("Отрисовывается кадр один из"), GroupBox2), "Label2")),
      Edit2(Named(new QLineEdit(GroupBox2), "Edit2")),
      UpDown2(Named(new platform::UpDown(GroupBox2), "UpDown2")),
      Button1(Named(new QPushButton(QStringLiteral("Ok"), this), "Button1")),
      Button2(Named(new QPushButton(QStringLiteral("Отмена"), this), "Button2")) {
    setObjectName(QStringLiteral("ParametersForm"));
    setWindowTitle(QStringLiteral("Параметры воспроизведения"));
    // A field's messages and name carry the caption above it.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);

    auto* rate = new QVBoxLayout(GroupBox1);
    rate->addWidget(Label1);
    rate->addLayout(EditWithArrows(Edit1, UpDown1, MinFramesPerSecond, MaxFramesPerSecond));
    UpDown1->SetPosition(MaxFramesPerSecond);

    auto* thinning = new QVBoxLayout(GroupBox2);
    thinning->addWidget(CheckBox1);
    thinning->addWidget(Label2);
    thinning->addLayout(EditWithArrows(Edit2, UpDown2, MinThinningPeriod, MaxThinningPeriod));
    UpDown2->SetPosition(MinThinningPeriod);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    Button1->setDefault(true);

    auto* all = new QVBoxLayout(this);
    all->addWidget(GroupBox1);
    all->addWidget(GroupBox2);
    all->addLayout(buttons);

    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // An exception must not escape a handler into Qt's event loop, so a failed conversion is shown
    // here; accept was not reached and the dialog stays open.
    connect(Button1, &QPushButton::clicked, this, [this] {
        try {
            Button1Click();
        } catch (const std::exception& e) {
            platform::ShowException(e);
        }
    });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // No toggled signal has come yet, so the first enabled state is set by hand.
    CheckBox1Click();

    // Fixed dialog border.
    setFixedSize(sizeHint());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TParametersForm::SetParameters(int framesPerSecond, int thinningPeriod, bool thinning) {
    Edit1->setText(QString::number(framesPerSecond));
    CheckBox1->setChecked(thinning);
    Edit2->setText(QString::number(thinningPeriod));
    // toggled fires only on a change; the direct call covers a box that already stood as wanted.
    CheckBox1Click();
}

// The values are written one by one, so a bad second field leaves the first already changed;
// ActPar, which the main window cleared beforehand, tells it to ignore them. The period is read
// even when thinning is off.
void TParametersForm::ReturnParameters() {
    NumbSecondKadrs = TypedInteger(Edit1);
    RazrPerKdr = TypedInteger(Edit2);
    RazrKdr = CheckBox1->isChecked();
}

void TParametersForm::Button1Click() {
    // Confirmed only once every field converts: a dialog closed after a
    // failed "Ok" hands back nothing.
    ReturnParameters();
    ActPar = true;
    accept();
}

void TParametersForm::Button2Click() {
    ActPar = false;
    reject();
}

// Disabling the edit keeps its text, so the period survives switching the thinning off and on.
void TParametersForm::CheckBox1Click() {
    const bool on = CheckBox1->isChecked();
    Label2->setEnabled(on);
    Edit2->setEnabled(on);
    UpDown2->setEnabled(on);
}

}  // namespace clipvue
