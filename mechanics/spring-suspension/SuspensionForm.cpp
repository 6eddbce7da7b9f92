#include "mechanics/spring-suspension/SuspensionForm.h"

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

void TForm1::DrawLink(platform::TCanvas& cv) {
    DrawCorners(cv, PendulumPruzhCorners(Xp, Yp, Xm, Ym, Pendulum.fi * 180 / 3.14159265358979));
}

}  // namespace mechanics::suspension
