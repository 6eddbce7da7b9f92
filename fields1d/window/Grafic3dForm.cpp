#include "fields1d/window/Grafic3dForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace fields1d {

TGrafic3dForm::TGrafic3dForm(bool symmetric, QWidget* parent) : QWidget(parent, Qt::Window), Surface(symmetric) {
    setObjectName(QStringLiteral("Grafic3dForm"));
    setWindowTitle(QStringLiteral("Трехмерный график истории"));
    resize(640, 500);
    HintLine = new QLabel(QStringLiteral("Мышью поворачивайте график, колесиком меняйте размер"), this);
    HintLine->setObjectName(QStringLiteral("HintLine"));
    HintLine->move(6, 4);
    HintLine->adjustSize();
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->Background = Qt::white;
    PaintBox1->installEventFilter(this);
}

void TGrafic3dForm::DrawPicture() {
    const QSize s = PaintBox1->size();
    if (s.isEmpty()) return;
    if (PaintBox1->Canvas.size() != s) {
        PaintBox1->Canvas = QImage(s, QImage::Format_RGB32);
        NewPicture = true;
    }
    if (NewPicture) {
        NewPicture = false;
        QImage& b = PaintBox1->Canvas;
        b.fill(Qt::white);
        platform::TCanvas cv(&b);
        platform::TCanvas::Batch batch(cv);
        cv.PenColor = 0x800000;
        const auto& P = Surface.Points;
        const Extended ca = std::cos(AngleZ), sa = std::sin(AngleZ), cb = std::cos(AngleX), sb = std::sin(AngleX);
        const Extended extent = std::max<Extended>(1, 10.0L * std::max(Surface.NumX, Surface.NumY));
        const Extended k = Zoom * std::min(s.width(), s.height()) / extent;
        const int cx = s.width() / 2 + DrawX, cy = s.height() / 2 + DrawY;
        const auto screen = [&](const common::TPoint3D& p) {
            const Extended x = p.x * ca - p.y * sa;
            const Extended y = p.x * sa + p.y * ca;
            // The value range stands a third of the figure high.
            const Extended z = -p.z * extent / (3.0L * std::max(1, Surface.Ymax));
            const Extended v = y * cb * 0.5L - z * sb;
            return QPoint(static_cast<int>(platform::Round(cx + k * x)), static_cast<int>(platform::Round(cy - k * v)));
        };
        for (int l = 1; l <= Surface.NumberLines; ++l) {
            const QPoint a = screen(P[Surface.Lines[l].First]);
            const QPoint c = screen(P[Surface.Lines[l].Second]);
            cv.Line(a.x(), a.y(), c.x(), c.y());
        }
    }
    PaintBox1->update();
}

void TGrafic3dForm::resizeEvent(QResizeEvent* event) {
    PaintBox1->setGeometry(0, 24, width(), std::max(1, height() - 24));
    NewPicture = true;
    DrawPicture();
    QWidget::resizeEvent(event);
}

void TGrafic3dForm::closeEvent(QCloseEvent* event) {
    Surface.Reset();
    QWidget::closeEvent(event);
}

bool TGrafic3dForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PaintBox1) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        last_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        AngleZ += (p.x() - last_.x()) * 0.01L;
        AngleX += (p.y() - last_.y()) * 0.01L;
        last_ = p;
        NewPicture = true;
        DrawPicture();
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        Zoom *= static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? 1.1L : 1 / 1.1L;
        NewPicture = true;
        DrawPicture();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace fields1d
