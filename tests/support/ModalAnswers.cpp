#include "tests/support/ModalAnswers.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace testsupport {

namespace {
// The waiting answers' timers, owned by the application so that none
// outlives it.
QObject& Waiting() {
    static QPointer<QObject> waiting;
    if (!waiting) waiting = new QObject(QCoreApplication::instance());
    return *waiting;
}
}  // namespace

void WhenModal(std::function<bool(QWidget&)> act) {
    auto* timer = new QTimer(&Waiting());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || !d->isVisible() || !timer->isActive()) return;
        // Stopped before `act`: a dialog it opens must not come back here.
        timer->stop();
        if (act(*d))
            timer->deleteLater();
        else
            timer->start();
    });
    timer->start();
}

int CancelModalAnswers() {
    int waiting = 0;
    for (QTimer* t : Waiting().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        waiting += t->isActive();
        delete t;
    }
    return waiting;
}

}  // namespace testsupport
