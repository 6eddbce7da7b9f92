#pragma once
// What a user reads in a window, gathered for tests: every text of its
// controls shown with it, and the controls whose text is cut.
#include <string>
#include <vector>

class QWidget;

namespace testsupport {

struct WindowText {
    std::string where;  // window title / object name of the control
    std::string text;
};

// The window's title and, of every control shown with it (each tab page in
// its turn): labels, button and check box texts, group titles, combo box
// items, tab names, tool tips, table headings, and the items of its menus.
std::vector<WindowText> WindowTexts(const QWidget& window);

// One line per control of the window whose text does not fit it (the
// window kit's rule); empty when every text is shown whole.
std::vector<std::string> ClippedTextFailures(const QWidget& window);

}  // namespace testsupport
