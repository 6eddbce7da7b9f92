#pragma once
// What a user reads in a window, gathered for tests: every text of its
// controls shown with it, and the controls whose text is cut.
#include <set>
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

// One line per pair of controls of the window where one covers part of the
// other; empty when none does.
std::vector<std::string> OverlapFailures(const QWidget& window);

// Both of the above.
std::vector<std::string> LayoutFailures(const QWidget& window);

// Looks at windows as the user sees them (shown, laid out) and fails the
// running test once for each fault of `LayoutFailures`, naming `where`.
class LayoutChecker {
public:
    void Check(QWidget& window, const std::string& where);
    // Every window standing open now.
    void CheckOpenWindows(const std::string& where);
    // Every window made and not open now, each shown for the look.
    void CheckHiddenWindows(const std::string& where);

private:
    std::set<std::string> reported_;
    std::set<std::string> shot_;
};

}  // namespace testsupport
