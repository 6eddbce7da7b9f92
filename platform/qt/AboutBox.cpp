/*
 * Builds a small modal-style dialog from a drawn picture, title lines, a version and a note, laid
 * out by pixel arithmetic instead of a Qt layout. Each text is sized to its content when made, and
 * the positions below it and the dialog's width are worked out from those measured sizes. An
 * optional program line can be set later, which moves the button and resizes the dialog again.
 */
#include "platform/qt/AboutBox.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtPlatform.h"

namespace platform {

namespace {
// The size is fitted after font and text are set, because the constructor reads these geometries
// to place what follows.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y, int px, bool bold,
              const QColor& colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(px);
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A wave over a rising curve: the picture of the small programs.
QPixmap Picture() {
    QPixmap pm(120, 120);
    pm.fill(QColor(240, 240, 250));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 80, 200), 3));
    QPainterPath wave;
    wave.moveTo(10, 60);
    // One full sine period over 100 pixels; y grows downwards, hence the minus: x = 35 gives the
    // crest at y = 30, x = 85 the trough at y = 90.
    for (int x = 10; x <= 110; ++x) wave.lineTo(x, 60 - 30 * std::sin((x - 10) * 3.14159 / 50));
    p.drawPath(wave);
    p.setPen(QPen(QColor(200, 40, 40), 3));
    p.drawLine(10, 105, 110, 80);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(0, 0, 119, 119);
    return pm;
}
}  // namespace

TAboutProgramForm::TAboutProgramForm(const std::vector<std::string>& titleLines, const std::string& version,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutProgramForm"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(424, 280);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Picture());
    Image1->setGeometry(24, 40, 120, 120);
    Label4 = Label(this, "Label4", QStringLiteral("Quorvane"), 168, 28, 40, true, QColor(0, 0, 128));
    int y = 92;
    int n = 1;
    for (const auto& line : titleLines) {
        const std::string name = "Label" + std::to_string(n++);
        TitleLines.push_back(Label(this, name.c_str(), ToQ(line), 168, y, 24, false, Qt::black));
        y += 32;
    }
    // Two title lines leave y at 156 and put the version at 176; a third moves it to 208.
    Version = Label(this, "Label5", ToQ(version), 168, y + 20, 13, false, Qt::black);
    // The note stands below the picture and the version, the dialog as wide
    // as its longest line: a program with a third title line or a long name
    // pushes them down and out.
    Label7 = Label(this, "Label7", QStringLiteral("Учебная программа из набора Quorvane"), 24,
                   std::max(200, Version->geometry().bottom() + 9), 12, false, QColor(80, 80, 80));
    Label8 = Label(this, "Label8", QString(), 24, Label7->geometry().bottom() + 5, 12, false, QColor(80, 80, 80));
    Label8->hide();
    // At least 400, so the width never falls below 424; QRect's right() is the last pixel inside,
    // hence the + 1 here and below.
    int right = 424 - 24;
    for (const QLabel* l : TitleLines) right = std::max(right, l->geometry().right() + 1);
    for (const QLabel* l : {Label4, Version, Label7}) right = std::max(right, l->geometry().right() + 1);
    const int width = right + 24;
    const int buttonTop = Label7->geometry().bottom() + 1 + 15;
    setFixedSize(width, buttonTop + 25 + 15);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry((width - 75) / 2 + 1, buttonTop, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// Needs the finished constructor layout. An empty line hides the label and puts the button back
// under the note. The current width is the lower bound, so the dialog can widen but does not
// shrink again.
void TAboutProgramForm::SetProgramLine(const std::string& line) {
    Label8->setText(ToQ(line));
    Label8->adjustSize();
    Label8->setVisible(!line.empty());
    // The button moves below the line.
    const int buttonTop = (line.empty() ? Label7 : Label8)->geometry().bottom() + 1 + 15;
    Button1->move(Button1->x(), buttonTop);
    setFixedSize(std::max(width(), Label8->geometry().right() + 25), buttonTop + 25 + 15);
}

// Every show restores these two texts, whatever was set on the labels before.
void TAboutProgramForm::showEvent(QShowEvent* event) {
    Label4->setText(QStringLiteral("Quorvane"));
    Label7->setText(QStringLiteral("Учебная программа из набора Quorvane"));
    Label7->adjustSize();
    QDialog::showEvent(event);
}

}  // namespace platform
