/*
 * Builds the bounds dialog by hand and carries values between its fields and the window being
 * edited. SetParameters fills the fields before the dialog is used, and the Ok handler reads them
 * back and passes them to FormHandle. Two check boxes switch the fields they make needless on and
 * off.
 */
#include "mechanics/window/GraphParametersForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace mechanics {

using platform::ToQ;

namespace {
// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

// The widgets get the dialog or one of its groups as parent, so Qt deletes them along with the
// dialog. Positions inside a group are counted from that group's corner.
TGraphParametersForm::TGraphParametersForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GraphParametersForm"));
    setWindowTitle(QStringLiteral("Параметры графика"));
    setFixedSize(330, 250);
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Параметры границ по оси Y"), this), "GroupBox1");
    GroupBox1->setGeometry(8, 8, 314, 110);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Автоматическое определение"), GroupBox1), "CheckBox1");
    CheckBox1->setGeometry(10, 20, 290, 20);
    Label1 = Named(new QLabel(QStringLiteral("Минимальное значение по оси Y"), GroupBox1), "Label1");
    Label1->setGeometry(10, 48, 200, 20);
    Edit1 = Named(new QLineEdit(GroupBox1), "Edit1");
    Edit1->setGeometry(214, 48, 90, 22);
    Label2 = Named(new QLabel(QStringLiteral("Максимальное значение по оси Y"), GroupBox1), "Label2");
    Label2->setGeometry(10, 78, 200, 20);
    Edit2 = Named(new QLineEdit(GroupBox1), "Edit2");
    Edit2->setGeometry(214, 78, 90, 22);
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Параметры границ по оси Х"), this), "GroupBox2");
    GroupBox2->setGeometry(8, 124, 314, 80);
    CheckBox2 =
        Named(new QCheckBox(QStringLiteral("Отображать по всему временному диапазону"), GroupBox2), "CheckBox2");
    CheckBox2->setGeometry(10, 20, 300, 20);
    Label3 = Named(new QLabel(QStringLiteral("Фиксированный временной интервал"), GroupBox2), "Label3");
    Label3->setGeometry(10, 48, 200, 20);
    Edit3 = Named(new QLineEdit(GroupBox2), "Edit3");
    Edit3->setGeometry(214, 48, 90, 22);
    Button1 = Named(new QPushButton(QStringLiteral("Ok"), this), "Button1");
    Button1->setGeometry(80, 214, 75, 25);
    Button2 = Named(new QPushButton(QStringLiteral("Отмена"), this), "Button2");
    Button2->setGeometry(175, 214, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // clicked is emitted for the user's clicks but not for setChecked, so code that sets a box
    // must call the handler itself.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
}

// Calls both click handlers after setting the boxes, because setChecked does not trigger them;
// without that the fields would keep the enabled state of the previous use.
void TGraphParametersForm::SetParameters(Extended ymn, Extended ymx, Extended fixt, bool autoy, bool ftinterv) {
    CheckBox1->setChecked(autoy);
    Edit1->setText(ToQ(platform::FloatToStr(ymn)));
    Edit2->setText(ToQ(platform::FloatToStr(ymx)));
    CheckBox1Click();
    CheckBox2->setChecked(ftinterv);
    Edit3->setText(ToQ(platform::FloatToStr(fixt)));
    CheckBox2Click();
}

void TGraphParametersForm::CheckBox1Click() {
    // A checked box means the bounds are found automatically, so the manual fields and their
    // labels are enabled only while it is clear.
    const bool on = !CheckBox1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(Label2)})
        w->setEnabled(on);
}

void TGraphParametersForm::CheckBox2Click() {
    const bool on = !CheckBox2->isChecked();
    Edit3->setEnabled(on);
    Label3->setEnabled(on);
}

// Reads the values into locals first and hands them over in one call at the end, so a field that
// fails to convert leaves the target with its old bounds. Disabled fields are read as well and
// must hold a number too.
void TGraphParametersForm::Button1Click() {
    try {
        const bool autoy = CheckBox1->isChecked();
        const Extended ymn = platform::FieldFloat(Edit1);
        const Extended ymx = platform::FieldFloat(Edit2);
        const bool ftinterv = CheckBox2->isChecked();
        const Extended fixt = platform::FieldFloat(Edit3);
        // A fixed window of no length would leave the time scale undefined.
        if (!ftinterv && !(fixt > 0))
            throw platform::ConvertError("Фиксированный временной интервал должен быть больше 0");
        // Without a target the values are dropped and the dialog still closes.
        if (FormHandle) FormHandle->SetGraphParameters(ymn, ymx, fixt, autoy, ftinterv);
    } catch (const platform::RuntimeError& e) {
        platform::ShowError(e.what());
    }
    accept();
}

}  // namespace mechanics
