/*
 * Gives buttons, click labels and paint boxes their own accessibility interfaces and names input
 * fields after the labels beside them. InstallAccessibleControls registers ControlInterface, which
 * Qt calls with a class name and an object and which picks the interface, and puts TFieldNamer on
 * the application, where it sees the Show event of a field. Presses, toggles and menus asked for
 * through an interface are queued with Later and reach the control from the event loop.
 * RenewAccessible drops an interface made too early, so that the next query goes through the
 * factory again.
 */
#include "platform/qt/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "platform/qt/WindowKit.h"

namespace platform {

namespace {

// "&Файл" -> "Файл", "&&" -> "&".
QString WithoutMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    // A lone & is dropped, even as the last character; a pair gives one & and is skipped whole, so
    // "A&&B&C" becomes "A&BC".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'&') {
            out += u'&';
            ++i;
        }
    }
    return out;
}

QString PlainText(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The actions answer at once and the control acts from the event loop, as
// after a click: a command that runs for long (a calculation's loop) must
// not hold the desktop's call.
template <typename F>
void Later(QObject* control, F act) {
    // The control is the call's context: if it is destroyed before the event loop gets there, Qt
    // drops the call, so `act` may hold a bare pointer to it.
    QMetaObject::invokeMethod(control, std::move(act), Qt::QueuedConnection);
}

class TAccessibleButton : public QAccessibleWidget {
public:
    explicit TAccessibleButton(QAbstractButton* button) : QAccessibleWidget(button) {}

    QAccessible::Role role() const override {
        if (qobject_cast<QCheckBox*>(object())) return QAccessible::CheckBox;
        if (qobject_cast<QRadioButton*>(object())) return QAccessible::RadioButton;
        // A menu that opens on a plain press makes a menu button; in the other popup modes the
        // press stays a command of its own beside the menu.
        if (const QToolButton* tool = Menu())
            return tool->popupMode() == QToolButton::InstantPopup ? QAccessible::ButtonMenu
                                                                  : QAccessible::ButtonDropDown;
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = Button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        s.pressed = b->isDown();
        // isChecked is true for a partially checked box as well, so the mixed state has to be told
        // apart here.
        if (const auto* box = qobject_cast<const QCheckBox*>(b))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        if (const auto* push = qobject_cast<const QPushButton*>(b)) s.defaultButton = push->isDefault();
        if (Menu()) s.hasPopup = true;
        return s;
    }

    // The hint names a button that shows only a picture.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        // The first text that is not empty wins: the name set on the widget, the caption, then the
        // hint. With none of them the name stays empty.
        QString name = widget()->accessibleName();
        if (name.isEmpty()) name = WithoutMnemonic(Button()->text());
        if (name.isEmpty()) name = PlainText(widget()->toolTip());
        return name;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            if (Menu()) names << showMenuAction();
            if (Button()->isCheckable()) names << toggleAction();
            names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // Returns before the button has acted. showMenu comes back once the menu is closed, so a
    // direct call would hold the caller all that time.
    void doAction(const QString& name) override {
        if (!widget()->isEnabled()) return;
        QAbstractButton* b = Button();
        // Both names lead to click(), so a checkable button changes its state and also runs what
        // is bound to the click.
        if (name == pressAction() || name == toggleAction())
            Later(b, [b] { b->click(); });
        else if (name == showMenuAction() && Menu())
            Later(b, [b] { static_cast<QToolButton*>(b)->showMenu(); });
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(object()); }
    // Null both for a button that is no QToolButton and for one without a menu; a result that is
    // not null also makes the cast in doAction valid.
    const QToolButton* Menu() const {
        const auto* tool = qobject_cast<const QToolButton*>(object());
        return tool && tool->menu() ? tool : nullptr;
    }
};

// A label that reacts to a click is a link: pressed, it does what a click
// does. One of a choice is a radio button, checked when chosen.
class TAccessibleClickLabel : public QAccessibleWidget {
public:
    explicit TAccessibleClickLabel(TClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QAccessible::Role role() const override {
        return Label()->IsChoice() ? QAccessible::RadioButton : QAccessible::Link;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (Label()->IsChoice()) {
            s.checkable = true;
            s.checked = Label()->Chosen();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        QString name = widget()->accessibleName();
        // The HTML goes first, as it needs its own &: with the mnemonic step first, "&amp;" would
        // turn into "amp;" and be read out so.
        if (name.isEmpty()) name = WithoutMnemonic(PlainText(Label()->text()));
        return name;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled() && Label()->OnClick) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) return QAccessibleWidget::doAction(name);
        if (!widget()->isEnabled()) return;
        TClickLabel* label = Label();
        // Tested when the call runs: by then the label may have been disabled or its OnClick
        // cleared.
        Later(label, [label] {
            if (label->isEnabled() && label->OnClick) label->OnClick();
        });
    }

private:
    TClickLabel* Label() const { return static_cast<TClickLabel*>(object()); }
};

// A paint box is a picture; its name and description are the window's.
class TAccessiblePicture : public QAccessibleWidget {
public:
    explicit TAccessiblePicture(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) text = QString::fromUtf8("Рисунок");
        return text;
    }
};

// A field the user types in or chooses with, which Qt names only by a
// label it is the buddy of.
bool IsField(const QWidget* w) {
    // A widget without a parent is no field either, so LabelInFrontOf and HasBuddyLabel, which go
    // through the parent's children, can be called once this is true.
    const QWidget* parent = w->parentWidget();
    if (!parent || qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return false;  // the inner edit of a compound field
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

// Whether a control other than `field` lies in the gap.
bool ControlIn(const QRect& gap, const QWidget* field) {
    // Gap and geometry are both in the parent's coordinates. A label that touches or overlaps the
    // field leaves an empty gap, with nothing in the way.
    if (gap.isEmpty()) return false;
    for (QObject* o : field->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == field || !(IsField(w) || qobject_cast<QAbstractButton*>(w))) continue;
        if (w->geometry().intersects(gap)) return true;
    }
    return false;
}

}  // namespace

// Searches the field's siblings, so the field must have a parent; null when no label qualifies.
QLabel* LabelInFrontOf(const QWidget* field) {
    const QRect f = field->geometry();
    QLabel* best = nullptr;
    int bestDistance = 0;
    bool bestOnRow = false;
    for (QObject* o : field->parentWidget()->children()) {
        auto* label = qobject_cast<QLabel*>(o);
        // isHidden rather than isVisible: a label in a window that is not on screen yet still
        // counts. A click label is a control itself and names no other.
        if (!label || label->isHidden() || dynamic_cast<TClickLabel*>(label) || label->text().trimmed().isEmpty())
            continue;
        const QRect l = label->geometry();
        // Four pixels of slack accept a label whose box slightly overlaps the field. On the row
        // any shared height will do; above, the two must share some columns.
        const bool onRow = l.top() < f.bottom() && l.bottom() > f.top() && l.right() <= f.left() + 4;
        const bool above = l.bottom() <= f.top() + 4 && l.left() < f.right() && l.right() > f.left();
        if (!onRow && !above) continue;
        // With the field's left edge at 100 and the label's right edge at 90 the distance is 10
        // and the gap runs from 91 to 99.
        const int distance = onRow ? f.left() - l.right() : f.top() - l.bottom();
        const QRect gap = onRow ? QRect(QPoint(l.right() + 1, f.top()), QPoint(f.left() - 1, f.bottom()))
                                : QRect(QPoint(f.left(), l.bottom() + 1), QPoint(f.right(), f.top() - 1));
        if (ControlIn(gap, field)) continue;  // that label is another control's
        if (!above && distance > 200) continue;
        if (above && !onRow && distance > 40) continue;
        // A label on the row beats one above at any allowed distance: 150 pixels to the left wins
        // over 2 pixels above, whichever is found first. Of two equally near the earlier child
        // stays.
        if (!best || (onRow && !bestOnRow) || (onRow == bestOnRow && distance < bestDistance)) {
            best = label;
            bestDistance = distance;
            bestOnRow = onRow;
        }
    }
    return best;
}

namespace {

bool HasBuddyLabel(const QWidget* field) {
    for (QObject* o : field->parentWidget()->children())
        if (auto* label = qobject_cast<QLabel*>(o); label && label->buddy() == field) return true;
    return false;
}

// Names a field when it is shown: by the label in front of it (its buddy,
// so the name follows the label's text), else by its hint.
class TFieldNamer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // A name or buddy set by the program is left alone, and a field named once is skipped
            // when it is shown again.
            if (IsField(w) && w->accessibleName().isEmpty() && !HasBuddyLabel(w)) Name(w);
        }
        // The filter just looks on: false lets the event go to its widget.
        return false;
    }

private:
    static void Name(QWidget* field) {
        if (QLabel* label = LabelInFrontOf(field)) {
            // A label has one buddy. If it already serves another field its text is copied, and
            // that copy does not follow later changes of the label.
            if (!label->buddy())
                label->setBuddy(field);
            else
                field->setAccessibleName(WithoutMnemonic(PlainText(label->text())).trimmed());
        } else if (!field->toolTip().isEmpty()) {
            field->setAccessibleName(PlainText(field->toolTip()));
        }
    }
};

// Qt asks by the object's class and then by its base classes. Null passes the question on, so
// plain labels and widgets keep Qt's own interface.
QAccessibleInterface* ControlInterface(const QString& key, QObject* object) {
    if (key == QLatin1String("QLabel")) {
        auto* label = dynamic_cast<TClickLabel*>(object);
        return label ? new TAccessibleClickLabel(label) : nullptr;
    }
    if (key == QLatin1String("QWidget")) {
        auto* box = dynamic_cast<TPaintBox*>(object);
        return box ? new TAccessiblePicture(box) : nullptr;
    }
    if (key == QLatin1String("QToolButton") || key == QLatin1String("QPushButton") ||
        key == QLatin1String("QCheckBox") || key == QLatin1String("QRadioButton") ||
        key == QLatin1String("QAbstractButton")) {
        if (auto* button = qobject_cast<QAbstractButton*>(object)) return new TAccessibleButton(button);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Factories installed last are asked first: these come before Qt's.
    QAccessible::installFactory(&ControlInterface);
    // The field namer needs the application object, which owns it, so the first call belongs after
    // that object is made. Set on the application, the filter sees the events of its widgets
    // without being added to each.
    if (qApp) qApp->installEventFilter(new TFieldNamer(qApp));
}

void RenewAccessible(QWidget* control) {
    // The query may itself make the interface, and then it is already the right one. Deleting
    // another takes it out of Qt's cache, so the next query asks the factories anew.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    const bool ours = dynamic_cast<TAccessibleClickLabel*>(iface) || dynamic_cast<TAccessibleButton*>(iface) ||
                      dynamic_cast<TAccessiblePicture*>(iface);
    if (iface && !ours) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace platform
