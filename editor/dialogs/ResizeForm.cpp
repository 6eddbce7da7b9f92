/*
 * Builds two small dialogs in code, with widgets placed by pixel coordinates rather than layouts.
 * For the size dialog the caller runs SetOldSize, shows it and reads NewX, NewY and NewZ after it
 * closes; showEvent zeroes them and Button1Click fills them just before accepting. The other
 * dialog turns a set of flags into a list of window names, rebuilt on each SetParameters call.
 */
#include "editor/dialogs/ResizeForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Messages.h"
#include "platform/Names.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"

namespace editor {

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TChangeSizeForm::TChangeSizeForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChangeSizeForm"));
    setWindowTitle(QStringLiteral("ChangeSizeForm"));
    const char* captions[3] = {"Размер по оси X:", "Размер по оси Y:", "Размер по оси Z:"};
    auto* current = new QGroupBox(Q("Текущие размеры"), this);
    current->setObjectName(QStringLiteral("GroupBox1"));
    current->setGeometry(8, 8, 220, 100);
    auto* wanted = new QGroupBox(Q("Новые размеры"), this);
    wanted->setObjectName(QStringLiteral("GroupBox2"));
    wanted->setGeometry(236, 8, 240, 100);
    QLabel* values[3];
    QLineEdit* edits[3];
    for (int a = 0; a < 3; ++a) {
        // Rows stand at 24, 48 and 72, so both group boxes line up axis by axis.
        const int y = 24 + 24 * a;
        platform::MakeLabel(current, platform::NumberedName("Label", a + 1).c_str(), Q(captions[a]), 10, y);
        // The numbers run on by threes: captions 1 to 3, current sizes 4 to 6, captions of the new
        // sizes 7 to 9.
        values[a] = platform::MakeLabel(current, platform::NumberedName("Label", a + 4).c_str(), QString(), 130, y);
        QLabel* l = platform::MakeLabel(wanted, platform::NumberedName("Label", a + 7).c_str(), Q(captions[a]), 10, y);
        edits[a] = platform::MakeEdit(wanted, platform::NumberedName("Edit", a + 1).c_str(), QString(), 130, y - 3, 96);
        l->setBuddy(edits[a]);
    }
    Label4 = values[0], Label5 = values[1], Label6 = values[2];
    Edit1 = edits[0], Edit2 = edits[1], Edit3 = edits[2];
    Button1 = platform::MakeButton(this, "Button1", Q("Ok"), 150, 118);
    Button2 = platform::MakeButton(this, "Button2", Q("Отмена"), 250, 118);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Reject leaves NewX, NewY and NewZ at the zeros set by showEvent.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    platform::FitToContent(this);
}

void TChangeSizeForm::SetOldSize(int OldX, int OldY, int OldZ) {
    const int sizes[3] = {OldX, OldY, OldZ};
    QLabel* labels[3] = {Label4, Label5, Label6};
    QLineEdit* edits[3] = {Edit1, Edit2, Edit3};
    for (int a = 0; a < 3; ++a) {
        labels[a]->setText(QString::number(sizes[a]));
        // No layout resizes these labels, so a longer number would be cut off without this.
        labels[a]->adjustSize();
        edits[a]->setText(QString::number(sizes[a]));
    }
}

void TChangeSizeForm::showEvent(QShowEvent* event) {
    // Accepting hides the dialog without passing here, so the sizes stay readable until the next
    // show.
    NewX = NewY = NewZ = 0;
    QDialog::showEvent(event);
}

void TChangeSizeForm::Button1Click() {
    // All three are read before any is taken: a bad one leaves none set.
    int sizes[3] = {0, 0, 0};
    QLineEdit* edits[3] = {Edit1, Edit2, Edit3};
    try {
        for (int a = 0; a < 3; ++a) {
            const std::int64_t v = platform::FieldInt(edits[a]);
            // The value is clamped to the int range before the cast, evenly on both sides:
            // 3000000000 becomes 2147483647. Zero and negative sizes pass unchanged.
            sizes[a] = v < -0x7fffffff ? -0x7fffffff : v > 0x7fffffff ? 0x7fffffff : static_cast<int>(v);
        }
    } catch (const std::exception& e) {
        platform::ShowException(e);
        return;
    }
    NewX = sizes[0];
    NewY = sizes[1];
    NewZ = sizes[2];
    accept();
}

TCoordinateForm::TCoordinateForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CoordinateForm"));
    setWindowTitle(Q("Положение окон"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 8, 220, 22);
    ComboBox1->setAccessibleName(Q("Окно"));
    const char* arrows[4] = {"Влево", "Вверх", "Вправо", "Вниз"};
    for (int n = 0; n < 4; ++n)
        platform::MakeButton(this, platform::NumberedName("Button", n + 1).c_str(), Q(arrows[n]), 8 + 80 * n, 40)
            ->setEnabled(false);
    platform::FitToContent(this);
}

void TCoordinateForm::SetParameters(const TShown& shown) {
    // Without clearing, a second call would append to the old list. An item's index depends on the
    // flags: with only Proection and StatisticBuffer set, they take rows 0 and 1.
    ComboBox1->clear();
    if (shown.Scaner) ComboBox1->addItem(Q("Окно параметров ячейки"));
    if (shown.Proection) ComboBox1->addItem(Q("Окно проекций"));
    if (shown.NullConditions) ComboBox1->addItem(Q("Окно незаданных ГУ"));
    if (shown.StatisticBuffer) ComboBox1->addItem(Q("Окно буфера статистики"));
}

}  // namespace editor
