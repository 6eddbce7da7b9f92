/*
 * Plays scripted mouse gestures on a widget and counts the links a test would otherwise send to
 * the desktop. Gestures are computed from the widget's current size, then sent as synthetic events
 * straight to it, bypassing the window system. The link catcher holds the handlers of its schemes
 * from construction to destruction.
 */
#include "tests/support/Gestures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

namespace {
constexpr const char* kSchemes[] = {"http", "https", "file"};
}  // namespace

void SendMouse(QWidget* box, QEvent::Type type, int x, int y, Qt::MouseButton button) {
    const QPointF p(x, y);
    // A release reports no button held, because the held buttons describe the state after the
    // event.
    QMouseEvent e(type, p, box->mapToGlobal(p), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(box, &e);
}

std::vector<TGesture> PictureGestures(const QWidget* box) {
    const int w = box->width(), h = box->height();
    const int cx = w / 2, cy = h / 2;
    return {
        {Qt::LeftButton, cx, cy, {{cx + 10, cy + 5}, {cx + 30, cy + 20}, {cx + 40, cy + 30}}},
        {Qt::LeftButton, w / 4, h / 3, {}},
        {Qt::RightButton, cx, cy, {}},
        {Qt::LeftButton, cx - 20, cy - 20, {{w / 2 + w, cy}, {w + 60, h + 40}}},
    };
}

void PlayGestures(QWidget* box, const std::vector<TGesture>& gestures, const std::function<bool()>& sound) {
    for (const TGesture& g : gestures) {
        SendMouse(box, QEvent::MouseButtonPress, g.x0, g.y0, g.button);
        // Tracks the last point reached; with an empty path the release falls on the press point,
        // which makes a click.
        int x = g.x0, y = g.y0;
        for (const auto& [px, py] : g.path) {
            x = px;
            y = py;
            SendMouse(box, QEvent::MouseMove, x, y, g.button);
        }
        SendMouse(box, QEvent::MouseButtonRelease, x, y, g.button);
        QApplication::processEvents();
        if (sound && !sound()) return;
    }
}

TLinkCatcher::TLinkCatcher() {
    for (const char* s : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "Open");
}

TLinkCatcher::~TLinkCatcher() {
    for (const char* s : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
}

}  // namespace testsupport
