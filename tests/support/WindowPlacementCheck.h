#pragma once
// Where windows open, as a user sees it: a screen of a fixed size for the
// offscreen platform, and the check that every window lies whole on the
// screen and covers its main window only inside the main window's picture,
// never its menus, tool bars or panels.
#include <QImage>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace testsupport {

// The screen the test runs on: $QUORVANE_TEST_SCREEN ("1600x1000"; the
// build runs each placement test on every size of its table), else 1280 x 800.
QSize TestScreenSize();

// Gives the offscreen platform one screen of the test's size; made as a
// global object, before the application starts. The file goes at the end.
class TOffscreenScreen {
public:
    TOffscreenScreen();
    ~TOffscreenScreen();
    TOffscreenScreen(const TOffscreenScreen&) = delete;
    TOffscreenScreen& operator=(const TOffscreenScreen&) = delete;

private:
    std::filesystem::path file_;
};

// Saves a picture in $QUORVANE_SCREENSHOT_DIR when it is set.
void SaveScreenshot(const QImage& image, const std::string& name);

// One line per control of a hand-laid window that reaches past the window's
// edges (hidden controls too: they show later); labels count at the size
// their text needs.
std::vector<std::string> ControlsOutside(const QWidget& window);

class TPlacementCheck {
public:
    // `picture`: the part of `main` other windows may cover.
    TPlacementCheck(const QWidget& main, const QWidget& picture) : main_(&main), picture_(&picture) {}

    QRect Screen() const;
    // Whole on the screen; over the main window only inside the picture (a
    // modal dialog larger than the picture, or a window the user laid out,
    // only whole on the screen). A window is judged once unless modal.
    void Check(const QWidget& w, bool modal = false);
    // Every window shown but the main window and pop-ups.
    void CheckOpenWindows();
    // The screen with its windows in stacking order, when screenshots are asked for.
    void SaveDesktop(const std::string& name) const;
    static std::string Describe(const QWidget& w);

    std::string Context;  // named in each fault: the command just given
    bool Layout = false;  // the windows were laid out by the user's command
    // Not empty: a window over the main window is a fault while a spot of
    // this size (no larger than the window) beside the main window, on the
    // screen, is held by no window: a graph is read there at that size.
    QSize Readable;
    std::set<const QWidget*> Checked;
    std::vector<std::string> Faults;

private:
    // A spot of frame size `size` on the screen that neither the main window nor another window but `w` holds.
    bool RoomBeside(const QWidget& w, QSize size) const;
    const QWidget* main_;
    const QWidget* picture_;
};

}  // namespace testsupport
