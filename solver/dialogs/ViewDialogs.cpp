/*
 * Turns clicks and key presses in two small tool windows into calls on an IViewHost, and shows
 * lines of text in a read-only memo. A radio button's number picks a row of kChoices, and
 * RadioButtonClick sends that row to the host in a fixed order, with the redraw in the middle and
 * the graphs last. The scanner holds its lines in lines_ and rewrites the memo from them. Each
 * window filters its own events and those of its controls, so ForwardKey sees a key before the
 * control does. The host is held by reference and must outlive both windows.
 */
#include "solver/dialogs/ViewDialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "platform/qt/QtPlatform.h"

namespace solver {

namespace {

// One radio button's row; `setting` is read as a projection when drawType is 7, otherwise as a
// component.
struct TProectionChoice {
    int drawType;
    int setting;  // projection 29..31 or component 26..28
    int parameter;
    int modulusParameter;
};

// Indexed by button number, so row 0 is only a filler. Button 5 gives draw type 25, component 27
// and parameter 105, or 108 with the modulus ticked. The plane rows repeat their parameter, so the
// tick changes nothing for them.
constexpr TProectionChoice kChoices[7] = {
    {0, 0, 0, 0},       {7, 29, 101, 101},  {7, 30, 102, 102},  {7, 31, 103, 103},
    {25, 26, 104, 107}, {25, 27, 105, 108}, {25, 28, 106, 109},
};

// Every key of the window and its controls goes to the host. The function
// keys end there: passed on to the window too, one press would act twice.
bool ForwardKey(IViewHost& host, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = platform::VirtualKeyOf(static_cast<QKeyEvent*>(event)->key());
    host.KeyDownAnalisys(key);
    // Other keys return false and still reach the control, so scrolling and moving between buttons
    // keep working.
    if (key < 112 || key > 123) return false;  // F1 .. F12
    event->accept();
    return true;
}

}  // namespace

TProectionForm::TProectionForm(IViewHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("ProectionForm"));
    setWindowTitle(QStringLiteral("Проекции"));
    // Wider than the old 153 pixels: today's fonts would cut the captions.
    setFixedSize(182, 213);
    GroupBox1 = new QGroupBox(QStringLiteral("Проекции на плоскость"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 4, 170, 92);
    GroupBox2 = new QGroupBox(QStringLiteral("Компоненты по осям"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(6, 100, 170, 108);
    const char* captions[7] = {"", "плоскость XY", "плоскость XZ", "плоскость YZ", "ось X", "ось Y", "ось Z"};
    for (int n = 1; n <= 6; ++n) {
        QGroupBox* frame = n <= 3 ? GroupBox1 : GroupBox2;
        auto* b = new QRadioButton(QString::fromUtf8(captions[n]), frame);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        // The remainder restarts the rows in the second frame: button 5 gets row 1, y = 42.
        b->setGeometry(10, 20 + 22 * ((n - 1) % 3), 150, 20);
        // One group across both frames.
        b->setAutoExclusive(false);
        // `clicked` does not fire on setChecked, so SelectButton can set the buttons without
        // calling itself again.
        connect(b, &QRadioButton::clicked, this, [this, n] { SelectButton(n); });
        RadioButton[n] = b;
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Модуль компоненты"), GroupBox2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(10, 84, 156, 20);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    installEventFilter(this);
    // Must stay after the last control is created, because findChildren sees only those that exist
    // now.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TProectionForm::SelectButton(int n) {
    if (n < 1 || n > 6) return;
    // Does the exclusion that Qt would otherwise do, and ticks button n again if a second click
    // has just cleared it.
    for (int i = 1; i <= 6; ++i) RadioButton[i]->setChecked(i == n);
    RadioButtonClick(n);
}

void TProectionForm::RadioButtonClick(int n) {
    if (n < 1 || n > 6) return;
    const TProectionChoice& c = kChoices[n];
    host_.SetDrawType(c.drawType);
    if (c.drawType == 7)
        host_.SetTypeProection(c.setting);
    else
        host_.SetTypeComponent(c.setting);
    host_.GetScalarDrawParameters();
    host_.DrawPicture(true);
    // The tick is read at this moment, and the parameter is set before the refresh that follows
    // it.
    host_.SetTypeDrawVaiable(CheckBox1->isChecked() ? c.modulusParameter : c.parameter);
    host_.RefreshFixParameter();
}

void TProectionForm::CheckBox1Click() { host_.RefreshFixParameter(); }

void TProectionForm::ShowForPlaneXY(int left, int top) {
    // A window already open stays where the user put it; the position counts only when it was
    // hidden.
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        move(left, top);
        show();
    }
    // Runs in both cases, so an earlier choice is replaced by plane XY and the picture is redrawn.
    SelectButton(1);
}

bool TProectionForm::eventFilter(QObject* watched, QEvent* event) {
    if (ForwardKey(host_, event)) return true;
    return QDialog::eventFilter(watched, event);
}

TScanerForm::TScanerForm(IViewHost& host, int lines, QWidget* parent)
    : QDialog(parent), host_(host), lines_(static_cast<std::size_t>(lines > 0 ? lines : 1)) {
    setObjectName(QStringLiteral("ScanerForm"));
    setWindowTitle(QStringLiteral("Ячейка"));
    // Wide enough for a 10-character number with its unit.
    setFixedSize(176, 214);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(0, 0, 176, 214);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    installEventFilter(this);
    Memo1->installEventFilter(this);
    // Passes the member to its own setter: each line is assigned to itself and the count stays, so
    // this only fills the memo with blank lines.
    SetLines(lines_);
}

// Missing lines become empty, so old text does not linger: 3 lines given to a 16-line memo leave
// 13 blank.
void TScanerForm::SetLines(const std::vector<std::string>& lines) {
    // The memo keeps its line count; lines beyond it are not shown.
    for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i] = i < lines.size() ? lines[i] : std::string();
    QStringList text;
    for (const std::string& l : lines_) text << platform::ToQ(l);
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
}

void TScanerForm::ShowAt(int left, int top) {
    move(left, top);
    show();
}

void TScanerForm::FocusForm() {
    raise();
    activateWindow();
    Memo1->setFocus();
}

bool TScanerForm::eventFilter(QObject* watched, QEvent* event) {
    if (ForwardKey(host_, event)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace solver
