#pragma once
// The controls of a window as the desktop's accessibility interface sees
// them, for tests that drive windows the way screen readers and automated
// testers do.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace testsupport {

// Every visible control under `root` (buttons, tool buttons, check and
// radio boxes, edits, spin and combo boxes, sliders, links, tabs, lists,
// menu items) whose accessible name is empty, as "role object-name".
std::vector<std::string> UnnamedControls(QWidget* root);

// The accessible actions the control offers.
QStringList AccessibleActions(QObject* control);

// Does the accessible action (press, toggle...) and lets what it posted
// run; false, doing nothing, when the control does not offer it.
bool DoAccessibleAction(QObject* control, const QString& action);

// The accessible name of the control.
QString AccessibleName(QObject* control);

}  // namespace testsupport
