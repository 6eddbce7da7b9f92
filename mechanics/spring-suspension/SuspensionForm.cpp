#include "mechanics/spring-suspension/SuspensionForm.h"

#include <algorithm>
#include <cmath>

#include "mechanics/window/PendulumPicture.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace mechanics::suspension {

using platform::Round;

std::vector<TParameterField> TForm1::Fields() {
    std::vector<TParameterField> f = TPendulumForm::Fields();
    TSuspensionModel& m = Pendulum;
    f.insert(f.begin() + 4, Field("GroupBox1", QStringLiteral("Упругость пружины"), "Edit8", "BitBtn8", "10",
                                  TFieldRule::Positive, [&m](Extended v) { m.UprCoef = v; }));
    return f;
}

std::vector<TPlotWindow> TForm1::PlotWindows() {
    std::vector<TPlotWindow> w = TPendulumForm::PlotWindows();
    TSuspensionModel& m = Pendulum;
    TPlotWindow path = PlotSpec(
        "ToolButton19", QStringLiteral("Траектория груза"), TPlotKind::Phase, "FigureGraficForm", false,
        [this, &m] {
            Energ = m.PendulumEnergy();
            Extended a = Amplitude();
            if (a < 1e-12) a = 0.01;
            const Extended sx = 1.1 * m.dlina * std::sin(a);
            return TStartRanges{-sx, sx, 0, (1 - std::cos(a)) * m.dlina};
        },
        0x0000FF, QStringLiteral("Траектория груза, м"));
    path.WithoutLegend = true;
    path.Setup = [](QWidget* window) { static_cast<TPhaseGraficForm*>(window)->NumberedFrame = true; };
    // Upwards from the point a length below the suspension.
    path.Point = [&m] { return std::pair{m.x, m.dlina - m.y}; };
    w.insert(w.begin() + 2, path);
    return w;
}

std::vector<std::string> TForm1::PlotButtonOrder() {
    std::vector<std::string> order = TPendulumForm::PlotButtonOrder();
    order.insert(order.begin() + 2, "ToolButton19");
    return order;
}

TPixel TForm1::WeightPixel() {
    // The weight at its own position, the suspension's rest point being the
    // middle of the picture; the spring runs from the moving suspension.
    return {static_cast<int>(Round(CfZoom * Pendulum.x + CenterXp)), static_cast<int>(Round(CfZoom * Pendulum.y + Yp))};
}

QRect TForm1::BusyPart() {
    const TSuspensionModel& m = Pendulum;
    Extended L = m.dlina, degrees = m.fi * 180 / kPi, speed = m.vel, mass = m.mass, k = m.UprCoef;
    if (!ReadWhileStopped({{"Edit1", &L}, {"Edit2", &degrees}, {"Edit3", &speed}, {"Edit4", &mass}, {"Edit8", &k}}))
        return {};
    if (!(L > 0) || !(mass > 0) || !(k > 0)) return {};
    // A swinging suspension or a changing g feeds the spring without bound.
    if (m.ColebPodves || m.ChangeGCalculation || !(m.g > 0)) return PaintBox1->rect();
    // Stopped, the run starts with the spring at its rest length at that
    // angle; running, the weight is where the model has it.
    const bool stopped = CalculationPhase == 0;
    const Extended angle = degrees * kPi / 180;
    const Extended x = stopped ? L * std::sin(angle) : m.x, y = stopped ? L * std::cos(angle) : m.y;
    if (!stopped) speed = std::hypot(m.Vx, m.Vy);
    const Extended weight = mass * m.g, stretch = std::hypot(x, y) - L;
    // Kinetic, the spring's and the lift above the point a length below
    // the suspension: friction only takes from it.
    const Extended energy = mass * speed * speed / 2 + k / 2 * stretch * stretch + weight * (L - y);
    // Lowest straight down: the spring swings about its sag under the
    // weight with the energy counted from there.
    const Extended longest = L + weight / k + EnergyAmplitude(energy + weight * weight / (2 * k), k);
    if (!std::isfinite(longest)) return PaintBox1->rect();
    // Highest with the spring at rest and the whole energy lifting it.
    const Extended top = std::max(L - energy / weight, -longest);
    // Widest: at a length r the spring's energy and the lift leave the
    // angle from the vertical a cosine of at least c.
    constexpr int kSteps = 1024;
    Extended side = 0;
    for (int i = 1; i <= kSteps; ++i) {
        const Extended r = longest * i / kSteps;
        const Extended c = (k / 2 * (r - L) * (r - L) + weight * L - energy) / (weight * r);
        if (c <= 1) side = std::max(side, c <= 0 ? r : r * std::sqrt(1 - c * c));
    }
    // Between two lengths tried it reaches no further than a step.
    side = std::min(longest, side + longest / kSteps);
    return WeightPart(-side, top, side, longest, false, L, 0);
}

void TForm1::DrawLink(platform::TCanvas& cv) {
    DrawCorners(cv, PendulumPruzhCorners(Xp, Yp, Xm, Ym, Pendulum.fi * 180 / 3.14159265358979));
}

}  // namespace mechanics::suspension
