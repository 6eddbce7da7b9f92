#include "mechanics/simple/SimpleForm.h"

#include <QMessageBox>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace mechanics::simple {

using platform::Round;

TPixel TForm1::WeightPixel() {
    const TSimpleModel& m = Pendulum;
    return {static_cast<int>(Round(std::sin(m.fi) * CfZoom * m.dlina + Xp)),
            static_cast<int>(Round(std::cos(m.fi) * CfZoom * m.dlina + Yp))};
}

void TForm1::DrawLink(platform::TCanvas& cv) { cv.Line(Xp, Yp, Xm, Ym); }

void TForm1::TickDone() {
    TPendulumForm::TickDone();
    // A weight far out to the side: noticed once a run, without a modal
    // box that would hold up the timer or stack up tick after tick.
    const TSimpleModel& m = Pendulum;
    const QWidget* smesh = PlotWindow("ToolButton6");
    if (OkNotices > 0 || !smesh || !smesh->isVisible()) return;
    if (!(m.dlina * std::sin(m.fi) + m.SuspensionShift() > 2.9)) return;
    ++OkNotices;
    if (!OkNotice) {
        OkNotice =
            new QMessageBox(QMessageBox::Information, windowTitle(), QStringLiteral("Ok"), QMessageBox::Ok, this);
        OkNotice->setObjectName(QStringLiteral("OkNotice"));
        OkNotice->setModal(false);
    }
    OkNotice->show();
}

}  // namespace mechanics::simple
