/*
 * Two small modal dialogs that collect a few values and hand them over when confirmed. The save
 * dialog turns its four check boxes into flags and passes them straight to its host, with
 * TypeSaving choosing which host call is made. The shift dialog has no host: GetSdvig runs it, the
 * button handler stores the parsed numbers in the x_dvig, y_dvig and z_dvig fields, and GetSdvig
 * copies them out after the window closes.
 */
#include "solver/dialogs/FieldDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <climits>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace solver {

namespace {
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, 75, 25);
    return b;
}

// Checks the 64-bit value before narrowing it, so 3000000000, above INT_MAX (2147483647), raises
// ConvertError with the typed text instead of wrapping to another shift.
int ShiftOf(const QLineEdit* edit) {
    const std::int64_t v = platform::FieldInt(edit);
    if (v < INT_MIN || v > INT_MAX)
        throw platform::ConvertError("\"" + platform::FromQ(edit->text()) + "\" не является целым числом");
    return static_cast<int>(v);
}
}  // namespace

TSaveFieldForm::TSaveFieldForm(IFieldFilesHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("SaveFieldForm"));
    setWindowTitle(QStringLiteral("Сохраняемые поля"));
    setFixedSize(233, 178);
    GroupBox1 = new QGroupBox(QStringLiteral("Газодинамические поля"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 217, 121);
    // The order here fixes the numbering: entry i becomes CheckBox i+1, and Button1Click relies on
    // velocity being 1 and temperature 2.
    const char* names[4] = {"Скорость", "Температура", "Давление", "Плотность"};
    QCheckBox* boxes[4];
    for (int i = 0; i < 4; ++i) {
        boxes[i] = new QCheckBox(QString::fromUtf8(names[i]), GroupBox1);
        boxes[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        boxes[i]->setGeometry(16, 22 + 24 * i, 180, 20);
    }
    CheckBox1 = boxes[0], CheckBox2 = boxes[1], CheckBox3 = boxes[2], CheckBox4 = boxes[3];
    Button1 = MakeButton(this, "Button1", "Сохранить", 24, 141);
    Button2 = MakeButton(this, "Button2", "Отмена", 134, 141);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TSaveFieldForm::Button1Click() {
    // The flags go to the host with temperature first, while the dialog lists velocity first,
    // hence CheckBox2 before CheckBox1.
    const bool T = CheckBox2->isChecked(), V = CheckBox1->isChecked(), P = CheckBox3->isChecked(),
               R = CheckBox4->isChecked();
    // A TypeSaving other than 45 or 46 saves nothing, yet the dialog still closes as accepted.
    if (TypeSaving == 45) host_.SaveField(T, V, P, R);
    if (TypeSaving == 46) host_.SaveSection(T, V, P, R);
    accept();
}

TFieldDvigForm::TFieldDvigForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FieldDvigForm"));
    setWindowTitle(QStringLiteral("Сдвиг поля"));
    setFixedSize(209, 150);
    const char* captions[3] = {"Сдвиг по оси X", "Сдвиг по оси Y", "Сдвиг по оси Z"};
    QLineEdit* edits[3];
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(16, 16 + 30 * i, 100, 21);
        edits[i] = new QLineEdit(QStringLiteral("0"), this);
        edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits[i]->setGeometry(120, 16 + 30 * i, 73, 21);
    }
    Edit1 = edits[0], Edit2 = edits[1], Edit3 = edits[2];
    Button1 = MakeButton(this, "Button1", "Сдвинуть", 67, 112);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Blocks in exec until the window closes. The result of exec is not examined: closing without the
// button gives 0, 0, 0, the same as confirming zero shifts.
void TFieldDvigForm::GetSdvig(int& x, int& y, int& z) {
    x_dvig = y_dvig = z_dvig = 0;
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setText(QStringLiteral("0"));
    exec();
    x = x_dvig;
    y = y_dvig;
    z = z_dvig;
}

void TFieldDvigForm::Button1Click() {
    // All three or none: a refused text leaves zeros, not the shifts read
    // before it, for a window closed afterwards.
    x_dvig = y_dvig = z_dvig = 0;
    // Parsed left to right, so the first bad edit is the one reported; the throw also skips
    // accept.
    const int x = ShiftOf(Edit1), y = ShiftOf(Edit2), z = ShiftOf(Edit3);
    x_dvig = x;
    y_dvig = y;
    z_dvig = z;
    accept();
}

}  // namespace solver
