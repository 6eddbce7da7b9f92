#include "gravitation/window/AdditionalForm.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/Numbers.h"
#include "platform/qt/WindowKit.h"

namespace gravitation {

TAdditionalForm::TAdditionalForm(std::unique_ptr<TViewPicture> picture, TViewGeometry& view, int number,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), NumberForm(number), View(view), Picture(std::move(picture)) {
    setObjectName(QStringLiteral("AdditionalForm"));
    setWindowTitle(QStringLiteral("Дополнительное окно"));
    resize(636, 535);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);
    PaintBox1->OnPaint = [this](QPainter& p) {
        if (!Picture->Screen.isNull()) p.drawImage(0, 0, Picture->Screen);
    };
    View.Zoom = 0.5;
}

void TAdditionalForm::resizeEvent(QResizeEvent* event) {
    PaintBox1->setGeometry(0, 0, width(), height());
    View.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
    Picture->Resize(PaintBox1->width(), PaintBox1->height());
    FullRedraw();
    QWidget::resizeEvent(event);
}

void TAdditionalForm::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose(NumberForm);
    QWidget::closeEvent(event);
}

void TAdditionalForm::DrawPicture(bool Refresh, bool running) {
    if (Picture->b.isNull()) return;
    const TSystem3D& s = Picture->System();
    // A non-inertial view keeps its body at the centre while the model runs.
    if (running && !InertialCoordinates) {
        if (const auto b = ReferenceBody(s, NumberNonInertialSystemPlanet)) View.FollowBody(b->x, b->y, b->z);
    }
    Picture->DrawPicture(Refresh);
    PaintBox1->update();
}

void TAdditionalForm::FullRedraw() {
    Picture->SDP_DrawAllPlanets = true;
    DrawPicture(true);
    Picture->SDP_StartRefresh = true;
}

void TAdditionalForm::SetOrientation(int orientation) {
    if (orientation < 1 || orientation > 4) return;
    View.DrawOrientation = orientation;
}

bool TAdditionalForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PaintBox1) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Wheel:
            View.FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
            FullRedraw();
            return true;
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) return false;
            down_ = true;
            downX_ = static_cast<int>(e->position().x());
            downY_ = static_cast<int>(e->position().y());
            View.OldDrawX = View.DrawX;
            View.OldDrawY = View.DrawY;
            return false;
        }
        case QEvent::MouseMove: {
            if (!down_) return false;
            const auto* e = static_cast<QMouseEvent*>(event);
            View.DrawX = View.OldDrawX + static_cast<int>(e->position().x()) - downX_;
            View.DrawY = View.OldDrawY + static_cast<int>(e->position().y()) - downY_;
            FullRedraw();
            return false;
        }
        case QEvent::MouseButtonRelease:
            down_ = false;
            return false;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace gravitation
