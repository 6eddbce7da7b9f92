#pragma once
// What the every-command sweeps do with the mouse over a picture, and the
// catcher of the links and documents a help item asks the desktop to open.
#include <QDesktopServices>
#include <QEvent>
#include <QObject>
#include <QUrl>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace testsupport {

// A press at (x0, y0), moves along `path`, the release where it ended.
struct TGesture {
    Qt::MouseButton button;
    int x0, y0;
    std::vector<std::pair<int, int>> path;
};

void SendMouse(QWidget* box, QEvent::Type type, int x, int y, Qt::MouseButton button);
// A drag across the centre, a click, a right click and a drag that leaves the picture.
std::vector<TGesture> PictureGestures(const QWidget* box);
// Each gesture in turn, the events served after each; stops when `sound` fails.
void PlayGestures(QWidget* box, const std::vector<TGesture>& gestures, const std::function<bool()>& sound);

class TLinkCatcher : public QObject {
    Q_OBJECT
public:
    TLinkCatcher();
    ~TLinkCatcher() override;
    int opened = 0;
public slots:
    void Open(const QUrl&) { ++opened; }
};

}  // namespace testsupport
