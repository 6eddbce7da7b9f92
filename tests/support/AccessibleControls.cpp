/*
 * Walks Qt's accessibility tree to list controls without a name, and looks up one object's
 * accessible interface to read its name or trigger its actions. The walk passes one result vector
 * down its recursion and adds a description for each nameless control it meets. The two action
 * functions share a lookup that turns a missing object or interface into a null pointer, which
 * they test before use.
 */
#include "tests/support/AccessibleControls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace testsupport {

namespace {

bool IsControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::Dial:
        case QAccessible::Link:
        case QAccessible::PageTab:
        case QAccessible::List:
        case QAccessible::MenuItem:
            return true;
        default:
            return false;
    }
}

std::string Describe(QAccessibleInterface* iface) {
    std::string role = std::to_string(static_cast<int>(iface->role()));
    QObject* o = iface->object();
    std::string name = o ? o->objectName().toStdString() : std::string();
    // An object with no name of its own is told by its class and its parent, e.g. "role 43
    // QToolButton in toolbar" for a button.
    if (o && name.empty()) {
        name = o->metaObject()->className();
        if (o->parent()) name += " in " + o->parent()->objectName().toStdString();
    }
    return "role " + role + " " + name;
}

void Walk(QAccessibleInterface* iface, int depth, std::vector<std::string>& unnamed) {
    // Null and invalid children end here, so the loop below passes them unchecked; the depth limit
    // ends the recursion even if the tree loops.
    if (!iface || !iface->isValid() || depth > 60) return;
    if (iface->state().invisible) return;
    // Trimmed first, so a name of blanks alone counts as none.
    if (IsControl(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.push_back(Describe(iface));
    for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), depth + 1, unnamed);
}

QAccessibleActionInterface* Actions(QObject* control) {
    QAccessibleInterface* iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return iface ? iface->actionInterface() : nullptr;
}

}  // namespace

std::vector<std::string> UnnamedControls(QWidget* root) {
    std::vector<std::string> unnamed;
    Walk(QAccessible::queryAccessibleInterface(root), 0, unnamed);
    return unnamed;
}

QStringList AccessibleActions(QObject* control) {
    QAccessibleActionInterface* actions = Actions(control);
    return actions ? actions->actionNames() : QStringList();
}

bool DoAccessibleAction(QObject* control, const QString& action) {
    QAccessibleActionInterface* actions = Actions(control);
    if (!actions || !actions->actionNames().contains(action)) return false;
    actions->doAction(action);
    // Delivers only the queued calls addressed to this control; other objects' events and other
    // event types stay queued.
    QCoreApplication::sendPostedEvents(control, QEvent::MetaCall);
    return true;
}

QString AccessibleName(QObject* control) {
    QAccessibleInterface* iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace testsupport
