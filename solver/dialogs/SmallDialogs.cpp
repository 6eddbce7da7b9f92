/*
 * Implements five small dialogs: a list of lines, the entry of one value, a yes or no question, an
 * about box and a text viewer. Callers set the texts first, then run the dialog and, for the value
 * and the question, read the answer from it. Both answers are reset before the user can act, so
 * closing the dialog without confirming leaves 0 or false. A check for the entered value serves a
 * single run, because done removes it. TSmallDialogs holds one of each and gives their addresses
 * to the shared set of forms.
 */
#include "solver/dialogs/SmallDialogs.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <climits>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/FieldCheck.h"
#include "platform/qt/QtPlatform.h"
#include "solver/control/SolverHelp.h"

namespace solver {

namespace {

QPushButton* MakeButton(QDialog* dialog, const char* name, const char* text, int x, int y, int w = 75) {
    auto* b = new QPushButton(QString::fromUtf8(text), dialog);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, 25);
    return b;
}

// Only the position is set here. A label whose text arrives later needs its own resize or
// adjustSize, as the dialogs below do.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    return l;
}

// The about box's picture: a jet leaving a nozzle as a colour map.
QPixmap AboutPicture() {
    QPixmap pixmap(120, 120);
    // A new pixmap has undefined contents, so it is cleared before painting; the area around the
    // jet stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The colour stops are fractions of the way from x = 10 to x = 115: the yellow at 0.35 lies
    // near 10 + 0.35 * 105 = 46.75. The y values are equal, so the colour changes only from left
    // to right.
    QLinearGradient jet(10, 0, 115, 0);
    jet.setColorAt(0, QColor(220, 40, 30));
    jet.setColorAt(0.35, QColor(240, 200, 40));
    jet.setColorAt(0.65, QColor(60, 190, 90));
    jet.setColorAt(1, QColor(40, 80, 200));
    QPainterPath plume;
    plume.moveTo(28, 52);
    plume.cubicTo(60, 40, 90, 30, 116, 24);
    plume.lineTo(116, 96);
    plume.cubicTo(90, 90, 60, 80, 28, 68);
    plume.closeSubpath();
    p.fillPath(plume, jet);
    p.setBrush(QColor(90, 90, 100));
    p.setPen(QPen(QColor(40, 40, 50), 1.5));
    // Painted after the plume, which starts at x = 28, so the nozzle's edge at x = 30 covers the
    // seam.
    p.drawPolygon(QPolygonF({QPointF(4, 30), QPointF(30, 50), QPointF(30, 70), QPointF(4, 90)}));
    return pixmap;
}

}  // namespace

// ---------------------------------------------------------------- information

TInformationForm::TInformationForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InformationForm"));
    setWindowTitle(QStringLiteral("Информация"));
    setFixedSize(257, 295);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(8, 8, 241, 241);
    Button1 = MakeButton(this, "Button1", "Ok", 91, 258);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TInformationForm::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& l : lines) text << platform::ToQ(l);
    // Replaces the whole content, so an empty list clears the memo. The join puts breaks only
    // between lines, leaving no blank line at the end.
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------- one value

TEditValueForm::TEditValueForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EditValueForm"));
    setWindowTitle(QStringLiteral("EditValueForm"));
    setFixedSize(225, 105);
    Label1 = MakeLabel(this, "Label1", "", 16, 14);
    Label1->resize(190, 16);
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 34, 193, 22);
    Button1 = MakeButton(this, "Button1", "Ok", 30, 70);
    Button1->setDefault(true);
    // Hands back 0, as Escape and the window's close button do: the callers
    // change nothing then.
    Button2 = MakeButton(this, "Button2", "Отмена", 120, 70);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TEditValueForm::SetCaption(const std::string& caption) { setWindowTitle(platform::ToQ(caption)); }
void TEditValueForm::SetLabel(const std::string& label) { Label1->setText(platform::ToQ(label)); }
void TEditValueForm::SetText(const std::string& text) { Edit1->setText(platform::ToQ(text)); }

void TEditValueForm::showEvent(QShowEvent* event) {
    // Only the results are reset. The text and caption a caller set before showing stay as they
    // are.
    Value = 0;
    FloatValue = 0;
    QDialog::showEvent(event);
}

// Works in two steps. If a check is installed, the text must convert and satisfy it, and a refusal
// keeps the dialog open. Then the text is converted into Value and FloatValue. Without a check,
// text that is no number gives a message, and the dialog still closes with both at 0.
void TEditValueForm::Button1Click() {
    const std::string text = platform::FromQ(Edit1->text());
    if (check_) {
        const bool taken = platform::ApplyFields([&] {
            Extended v = 0;
            try {
                v = platform::StrToFloat(text);
            } catch (const platform::ConvertError&) {
                platform::RefuseField(Edit1, {}, Label1->text(), "Не правильно задано значение");
            }
            // An empty answer from the check means the value is accepted; any other text is the
            // reason shown to the user.
            if (const std::string why = check_(v); !why.empty())
                platform::RefuseField(Edit1, why, Label1->text(), "Не правильно задано значение");
        });
        if (!taken) return;
    }
    const auto whole = platform::TryParseInteger(text);
    // Value is filled only for a whole number that fits an int, and FloatValue then holds the same
    // number. With a 32-bit int, 3000000000 is too large, so Value becomes 0 and FloatValue
    // carries the number; the same goes for a fraction.
    if (whole && *whole >= INT_MIN && *whole <= INT_MAX) {
        Value = static_cast<int>(*whole);
        FloatValue = static_cast<Extended>(*whole);
    } else {
        Value = 0;
        try {
            FloatValue = platform::StrToFloat(text);
        } catch (const platform::ConvertError&) {
            FloatValue = 0;
            platform::ShowMessage("Не правильно задано значение");
        }
    }
    accept();
}

// accept and reject both end here, so the check is dropped however the dialog closes and cannot be
// applied to the next caller's value.
void TEditValueForm::done(int result) {
    check_ = {};
    QDialog::done(result);
}

// ---------------------------------------------------------------- yes or no

TChoiseForm::TChoiseForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChoiseForm"));
    setWindowTitle(QStringLiteral("ChoiseForm"));
    setFixedSize(345, 125);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Image1->setGeometry(16, 16, 40, 40);
    StaticText1 = MakeLabel(this, "StaticText1", "", 64, 16);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Button1 = MakeButton(this, "Button1", "Да", 88, 88);
    Button2 = MakeButton(this, "Button2", "Нет", 184, 88);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TChoiseForm::SetText(const std::string& question) {
    StaticText1->setText(platform::ToQ(question));
    // Wrapped text needs a set width. From (64, 16) this size reaches x = 329 of 345 and y = 81,
    // just above the buttons at 88.
    StaticText1->resize(265, 65);
}

bool TChoiseForm::GetChoise() {
    // Preset to false because Escape and the window's close button reject the dialog without
    // passing through Button2Click.
    Choise = false;
    exec();
    return Choise;
}

void TChoiseForm::Button1Click() {
    Choise = true;
    accept();
}

void TChoiseForm::Button2Click() {
    Choise = false;
    reject();
}

// ---------------------------------------------------------------- about

TAboutProgramForm::TAboutProgramForm(QWidget* parent, const QString& title1, const QString& title2) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutProgramForm"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(424, 280);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(AboutPicture());
    Image1->setGeometry(24, 40, 120, 120);
    // The size is given in pixels to suit the fixed layout. adjustSize comes last since it depends
    // on both font and text, so a label must have its text before it is passed in.
    const auto big = [](QLabel* l, int size, bool bold, const QColor& colour) {
        QFont f = l->font();
        f.setPixelSize(size);
        f.setBold(bold);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        l->adjustSize();
    };
    Label1 = MakeLabel(this, "Label1", "Quorvane", 168, 28);
    big(Label1, 40, true, QColor(0, 0, 128));
    Label2 = MakeLabel(this, "Label2", "", 168, 92);
    Label2->setText(title1);
    big(Label2, 24, false, QColor(0, 0, 0));
    Label3 = MakeLabel(this, "Label3", "", 168, 124);
    Label3->setText(title2);
    big(Label3, 24, false, QColor(0, 0, 0));
    Label4 = MakeLabel(this, "Label4", "Версия 4.01", 168, 176);
    Label4->adjustSize();
    Label8 = MakeLabel(this, "Label8", "", 64, 325);
    Button1 = MakeButton(this, "Button1", "Ok", 175, 240);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutProgramForm::SetLabel8(const std::string& text) {
    Label8->setText(platform::ToQ(text));
    // No layout manages this label, so it keeps its old size and would cut off a longer text.
    Label8->adjustSize();
}

void TAboutProgramForm::SetVersion(const std::string& text) {
    Label4->setText(platform::ToQ(text));
    Label4->adjustSize();
}

void TAboutProgramForm::showEvent(QShowEvent* event) {
    // Puts the title back at each showing. It is the text the constructor measured, so the size
    // still fits.
    Label1->setText(QStringLiteral("Quorvane"));
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------- text viewer

TAlgorithmInformationForm::TAlgorithmInformationForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AlgorithmInformationForm"));
    // The caller names the text it shows.
    setWindowTitle(QStringLiteral("Алгоритм"));
    resize(640, 480);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Unwrapped lines together with a fixed-width font keep columns in the text aligned; long
    // lines are reached with the scroll bar.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"));
    // If the named font is not installed, the hint lets Qt choose another monospaced one.
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    mono.setPixelSize(15);
    Memo1->setFont(mono);
    // The text fills the window whatever its size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

void TAlgorithmInformationForm::SetCaption(const std::string& caption) { setWindowTitle(platform::ToQ(caption)); }

void TAlgorithmInformationForm::LoadTextInformation(const std::filesystem::path& FileName) {
    // The file is read before the memo is touched, so an exception while reading leaves the
    // previous text on display.
    Memo1->setPlainText(platform::ToQ(solver::ReadTextInformation(FileName)));
}

// ---------------------------------------------------------------- the set

void TSmallDialogs::HandTo(TSolverForms& forms) {
    // The form set receives plain addresses of this object's members and owns nothing, so this
    // object must live as long as the pointers are used.
    forms.InformationForm = &InformationForm;
    forms.EditValueForm = &EditValueForm;
    forms.ChoiseForm = &ChoiseForm;
    forms.AboutProgramForm = &AboutProgramForm;
    forms.AlgorithmInformationForm = &AlgorithmInformationForm;
}

}  // namespace solver
