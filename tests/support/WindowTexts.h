#pragma once
// What a user reads in a window, gathered for tests: every text of its
// controls shown with it, and the controls whose text is cut.
#include <QString>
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

// Hides every window left open (a test's windows the buttons opened
// without an owner), before the next test.
void HideOpenWindows();

// Looks at windows as the user sees them (shown, laid out) and fails the
// running test once for each fault of `LayoutFailures`, naming `where`.
class LayoutChecker {
public:
    void Check(QWidget& window, const std::string& where);
    // Every window standing open now.
    void CheckOpenWindows(const std::string& where);
    // Every window made and not open now, each shown for the look.
    void CheckHiddenWindows(const std::string& where);
    // Each enabled tool button of `window` pressed in turn (but one whose
    // hint is `except`: a run whose loop would hold the test), the windows
    // open looked at after each; `Current` names the button being pressed.
    void PressEveryToolButton(QWidget& window, const std::string& where, const QString& except = {});
    std::string Current = "start";

private:
    std::set<std::string> reported_;
    std::set<std::string> shot_;
};

}  // namespace testsupport
