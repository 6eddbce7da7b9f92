/*
 * Sets up a fixed offscreen screen and judges window positions against it, the main window and its
 * picture area. The screen object writes a configuration file and points the Qt platform variable
 * at it. The placement check gathers windows from Qt's top-level list, compares their frames in
 * global coordinates and appends readable faults to a list instead of stopping, so one run can
 * report several. Judged windows are remembered between calls, and the caller sets the context and
 * layout fields before checking.
 */
#include "tests/support/WindowPlacementCheck.h"

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace testsupport {

QSize TestScreenSize() {
    const char* asked = std::getenv("QUORVANE_TEST_SCREEN");
    int width = 0, height = 0;
    char tail = 0;
    // The extra character catches trailing text: "1600x1000" converts two values and passes, while
    // "1600x1000px" converts three and is refused.
    if (asked && std::sscanf(asked, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0)
        return {width, height};
    if (asked && *asked) {
        std::fprintf(stderr, "QUORVANE_TEST_SCREEN=\"%s\" is not WIDTHxHEIGHT\n", asked);
        std::abort();
    }
    return {1280, 800};
}

TOffscreenScreen::TOffscreenScreen() {
    const int width = TestScreenSize().width(), height = TestScreenSize().height();
    // The process id keeps test programs running at the same time from sharing one file.
    file_ = fs::temp_directory_path() / ("quorvane-screen-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file_) << R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": )" << width << R"(, "height": )"
                         << height << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    // Overwrites any earlier value; the test main sets this variable without overwriting, so the
    // choice made here holds.
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file_.string()).c_str(), 1);
}

TOffscreenScreen::~TOffscreenScreen() {
    std::error_code ec;
    fs::remove(file_, ec);
}

void SaveScreenshot(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        fs::create_directories(dir);
        image.save(QString::fromStdString((fs::path(dir) / (name + ".png")).string()), "PNG");
    }
}

namespace {

// The client area in global coordinates, without the window frame.
QRect Global(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

bool Judged(const QWidget& w) {
    return w.isVisible() && w.isWindow() && w.windowType() != Qt::Popup && w.windowType() != Qt::ToolTip;
}

}  // namespace

std::vector<std::string> ControlsOutside(const QWidget& window) {
    std::vector<std::string> faults;
    for (const QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow()) continue;
        // A label 80 wide whose text needs 120, placed at x = 200 in a window 300 wide, counts as
        // reaching 320 and is reported.
        const QSize size = qobject_cast<const QLabel*>(c) ? c->size().expandedTo(c->sizeHint()) : c->size();
        if (!window.rect().contains(QRect(c->pos(), size)))
            faults.push_back(window.windowTitle().toStdString() + ": " + c->objectName().toStdString() +
                             " reaches past the window");
    }
    return faults;
}

QRect TPlacementCheck::Screen() const { return main_->screen()->availableGeometry(); }

std::string TPlacementCheck::Describe(const QWidget& w) {
    return w.metaObject()->className() + std::string(" \"") + w.windowTitle().toStdString() + "\" " +
           std::to_string(w.frameGeometry().x()) + "," + std::to_string(w.frameGeometry().y()) + " " +
           std::to_string(w.frameGeometry().width()) + "x" + std::to_string(w.frameGeometry().height());
}

void TPlacementCheck::Check(const QWidget& w, bool modal) {
    // The insertion fails for a window already judged, which ends the call unless it is modal.
    if (!Checked.insert(&w).second && !modal) return;
    const QRect frame = w.frameGeometry();
    const QRect picture = Global(*picture_);
    if (!Screen().contains(frame)) Faults.push_back(Context + ": off the screen: " + Describe(w));
    // The main window with its title bar; its thin side and bottom borders hold no control.
    const QRect main(QPoint(main_->geometry().left(), main_->frameGeometry().top()), main_->geometry().bottomRight());
    // Only the part lying over the main window is tested against the picture, so a window may
    // reach out beyond the main window's edge.
    const QRect over = frame.intersected(main);
    // With a picture of 500 x 300, a modal dialog of 600 x 200 does not fit and is excused from
    // staying inside it.
    const bool fits = frame.width() <= picture.width() && frame.height() <= picture.height();
    if (!Layout && !over.isEmpty() && !picture.contains(over) && (!modal || fits))
        Faults.push_back(Context + ": over the main window's controls: " + Describe(w));
    // A readable size of 400 x 300 and a frame of 350 x 500 search for a spot of 350 x 300.
    if (!Readable.isEmpty() && !over.isEmpty() && RoomBeside(w, Readable.boundedTo(frame.size())))
        Faults.push_back(Context + ": over the picture while there is room beside: " + Describe(w));
}

// Tries positions in steps of 8 pixels and stops at the first that meets no taken frame. A gap
// that only fits between two steps is not found.
bool TPlacementCheck::RoomBeside(const QWidget& w, QSize size) const {
    std::vector<QRect> taken{main_->frameGeometry()};
    for (const QWidget* o : QApplication::topLevelWidgets())
        if (o != &w && o != main_ && Judged(*o)) taken.push_back(o->frameGeometry());
    const QRect screen = Screen();
    // QRect::bottom() is top + height - 1, hence the -1. On a screen from 0 to 799 a height of 300
    // may start at 500 at most, so the last row tried is 496.
    for (int y = screen.top(); y + size.height() - 1 <= screen.bottom(); y += 8)
        for (int x = screen.left(); x + size.width() - 1 <= screen.right(); x += 8) {
            const QRect r(QPoint(x, y), size);
            if (std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(r); }))
                return true;
        }
    return false;
}

void TPlacementCheck::CheckOpenWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main_ && Judged(*w)) Check(*w, false);
}

void TPlacementCheck::SaveDesktop(const std::string& name) const {
    // Without a screenshot folder the drawing would be thrown away, so it is skipped.
    if (!std::getenv("QUORVANE_SCREENSHOT_DIR")) return;
    const QRect screen = Screen();
    QImage desktop(screen.size(), QImage::Format_RGB32);
    desktop.fill(QColor(40, 60, 90));
    QPainter p(&desktop);
    const auto draw = [&](const QWidget& w) {
        // Subtracting the screen's corner turns global coordinates into those of the image, also
        // when the available area does not start at (0, 0).
        p.drawPixmap(w.geometry().topLeft() - screen.topLeft(), const_cast<QWidget&>(w).grab());
        p.setPen(Qt::yellow);
        // drawRect with a one-pixel pen covers one pixel more than the given size, so the
        // rectangle is shrunk to keep the line inside the frame.
        p.drawRect(w.frameGeometry().translated(-screen.topLeft()).adjusted(0, 0, -1, -1));
    };
    // Drawn first, so that the other windows are painted over it.
    draw(*main_);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main_ && Judged(*w)) draw(*w);
    // The painter must let go of the image before it is saved.
    p.end();
    SaveScreenshot(desktop, name);
}

}  // namespace testsupport
