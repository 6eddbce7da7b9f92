#pragma once
// Mouse events sent to an editor window's section picture, aimed at its
// cells by the picture's pixel rule, a move painted as the screen would
// paint it, and the messages kept quiet.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>

#include "platform/Messages.h"

namespace benchsupport {

// Every message answered at once, unseen.
struct TQuietMessages : platform::MessageService {
    platform::Answer Show(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
        return platform::Answer::Ok;
    }
};

// The centre pixel of section cell (i, j) of a window's picture.
template <class Form>
QPoint CellCentre(const Form& form, int i, int j) {
    const auto& g = *form.GraphSection;
    const auto C = static_cast<int>(g.Coeffitiont);
    return {(i - g.DrawX - 1) * C + C / 2, (g.NumY - g.DrawY - j) * C + C / 2};
}

inline void SendMouse(QWidget* box, QEvent::Type type, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(type, QPointF(p), box->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
}

// One move as the screen sees it: the handler, then the widget painted.
inline void MoveAndPaint(QWidget* box, QPoint p) {
    SendMouse(box, QEvent::MouseMove, p);
    box->repaint();
}

}  // namespace benchsupport
