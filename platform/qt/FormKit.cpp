/*
 * Creates hand-placed controls, reads numbers from line edits and finds the caption by which a
 * message names a field. Positions are pixels in the parent, so order matters: labels are made and
 * styled first, FieldColumn measures them, edits are placed at its result, and FitToContent sizes
 * the window after its children are laid out. FieldFloat and FieldInt share ReadNamed, which puts
 * the caption into a conversion error.
 */
#include "platform/qt/FormKit.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/Errors.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/QtPlatform.h"

namespace platform {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = Named(new QLabel(text, parent), name);
    l->move(x, y);
    // Gives the label its real width, which FieldColumn reads from the geometry.
    l->adjustSize();
    return l;
}

// The labels need their final size and the same parent as the fields. QRect::right() is the last
// pixel inside, hence the + 1: a label at x 8, 100 wide, has right 107 and needs column 107 + 1 +
// 8 = 116. A given of 150 stays; a given of 110 becomes 116.
int FieldColumn(std::initializer_list<const QWidget*> labels, int given, int gap) {
    int column = given;
    for (const QWidget* l : labels) column = std::max(column, l->geometry().right() + 1 + gap);
    return column;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setGeometry(x, y, w, 21);
    return e;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* b = Named(new QPushButton(text, parent), name);
    b->setGeometry(x, y, 75, 25);
    return b;
}

std::string Text(const QLineEdit* e) { return FromQ(e->text()); }

QString Num(Extended v) { return ToQ(FloatToStr(v)); }

namespace {

// Reduces a label's text to a plain caption: " &Шаг  сетки : " loses the mnemonic mark, then its
// extra spaces, then the colon, and the last trim drops the space that stood before the colon.
QString Bare(QString text) {
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

// The return type follows convert, so one template serves both number types. The error is rethrown
// as the same type, so handlers of ConvertError, such as the one in ApplyFields, still catch it.
template <class F>
auto ReadNamed(const QLineEdit* e, F convert) {
    try {
        return convert(Text(e));
    } catch (const ConvertError& error) {
        throw ConvertError("Поле «" + FromQ(FieldCaption(e)) + "»: " + error.what());
    }
}

}  // namespace

// Goes from the most explicit source to the least, and a label whose text is bare of anything but
// marks is passed over for the next source. The field must not be null.
QString FieldCaption(const QWidget* field) {
    // A name given to the field itself tells apart fields whose labels repeat.
    if (!field->accessibleName().isEmpty()) return field->accessibleName();
    const QWidget* parent = field->parentWidget();
    if (parent) {
        if (auto* form = qobject_cast<QFormLayout*>(parent->layout()))
            if (auto* l = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field))))
                if (!Bare(l->text()).isEmpty()) return Bare(l->text());
        // Searches direct children only, so a buddy label inside another container is not found.
        for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == field && !Bare(l->text()).isEmpty()) return Bare(l->text());
        if (const QLabel* l = LabelInFrontOf(field); l && !Bare(l->text()).isEmpty()) return Bare(l->text());
    }
    return field->objectName();
}

QString CaptionInGroup(const QString& caption, const QGroupBox* group) {
    return group ? caption + QStringLiteral(" (") + group->title().toLower() + QStringLiteral(")") : caption;
}

// The text goes to the conversion untrimmed, unlike in FieldQuantity.
Extended FieldFloat(const QLineEdit* e) {
    return ReadNamed(e, [](const std::string& t) { return StrToFloat(t); });
}

std::int64_t FieldInt(const QLineEdit* e) {
    return ReadNamed(e, [](const std::string& t) { return StrToInt(t); });
}

void StyleLabel(QLabel* l, const QColor& c, bool bold, bool underline, int pixelSize) {
    QFont f = l->font();
    f.setBold(bold);
    f.setUnderline(underline);
    if (pixelSize > 0) f.setPixelSize(pixelSize);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    // Comes after the font change, since bold or larger text needs more room; a column measured
    // before styling would be out of date.
    l->adjustSize();
}

void FitToContent(QWidget* w, int margin) {
    QRect all;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child dialogs are children in the object tree but have windows of their own, and their
        // positions are not in this widget's coordinates.
        if (c->isWindow()) continue;
        // Applies the style and font first, because the size hint depends on them.
        c->ensurePolished();
        // A label shows its whole text whatever size it was given.
        const QSize size = qobject_cast<QLabel*>(c) ? c->size().expandedTo(c->sizeHint()) : c->size();
        all |= QRect(c->pos(), size);
    }
    // right() and bottom() are the last pixels covered: one child at x 10, 100 wide, ends at 109,
    // so margin 10 gives width 120. Without children the size is just the margin each way.
    w->setFixedSize(all.right() + 1 + margin, all.bottom() + 1 + margin);
}

void FillBackground(QWidget* w, TColor colour) {
    // A child widget does not paint its Window colour by itself, so the palette change alone would
    // not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    w->setPalette(pal);
}

// enterValue is captured by reference and must live as long as the buttons can be clicked. Escape
// rejects the dialog without either button, leaving enterValue as the caller set it, so set it to
// false beforehand.
void ConnectValueButtons(QDialog* d, QPushButton* ok, QPushButton* cancel, bool& enterValue) {
    QObject::connect(ok, &QPushButton::clicked, d, [d, &enterValue] {
        // Set before accept(), so that code run by the dialog's closing signals already sees it.
        enterValue = true;
        d->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, d, [d, &enterValue] {
        enterValue = false;
        d->reject();
    });
}

}  // namespace platform
