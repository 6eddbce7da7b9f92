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

QRect TForm1::BusyPart() {
    const TSimpleModel& m = Pendulum;
    Extended L = m.dlina, degrees = m.fi * 180 / kPi, speed = m.vel, mass = m.mass, amplitude = m.ColebAmp;
    if (!ReadWhileStopped(
            {{"Edit1", &L}, {"Edit2", &degrees}, {"Edit3", &speed}, {"Edit4", &mass}, {"Edit7", &amplitude}}))
        return {};
    if (!(L > 0) || !(mass > 0)) return {};
    // The rod swings as far as its energy lifts the weight; a swinging
    // suspension or a changing g feeds it more, up to the whole circle.
    const Extended angle = degrees * kPi / 180;
    const Extended energy = mass * (m.g * L * (1 - std::cos(angle)) + speed * speed / 2);
    const bool fed = m.ColebPodves || m.ChangeGCalculation || !(m.g > 0);
    const Extended swing = fed ? kPi : StartAmplitude(energy, mass, m.g, L);
    const Extended side = L * std::sin(std::min(swing, kPi / 2));
    return WeightPart(-side, L * std::cos(swing), side, L, true, L, amplitude);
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
