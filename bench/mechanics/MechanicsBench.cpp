// A timer tick of the double spring pendulum with all fourteen plot windows
// open after ten minutes of model time (the timer allows 40 ms), and the
// long velocity curve drawn by columns beside the same curve drawn point by
// point.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <cmath>

#include "bench/mechanics/TenMinutes.h"
#include "mechanics/double-spring/DoubleSpringForm.h"
#include "platform/qt/Canvas.h"

namespace {

using benchsupport::EnsureWidgetsApplication;
using mechanics::doublespring::TForm1;

// Both weights moving, in a window wide enough for the whole picture.
void Prepare(TForm1& f) {
    f.resize(1000, 620);
    f.Edits.at("Edit2")->setText("0.1");
    f.Edits.at("Edit10")->setText("0.2");
}

void BM_DoubleSpringTickAfterTenMinutes(benchmark::State& state) {
    auto& f = mechbench::TenMinutes<TForm1>(Prepare);
    for (auto _ : state) f.Timer1Timer();
    state.counters["points of a velocity plot"] =
        static_cast<double>(static_cast<mechanics::TPointGraficForm*>(f.PlotWindow("ToolButton7"))->NumberPoints());
}
BENCHMARK(BM_DoubleSpringTickAfterTenMinutes)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One velocity plot of ten minutes (480 000 points) on a 569 x 320 window.
void VelocityCurve(benchmark::State& state, bool columns) {
    EnsureWidgetsApplication();
    static mechanics::TCurveStore curve = [] {
        mechanics::TCurveStore c;
        for (int i = 0; i < 480000; ++i) c.Append(i * 0.00125, std::fabs(std::sin(i * 0.00125 * 3.16)));
        return c;
    }();
    QImage b(569, 320, QImage::Format_RGB32);
    const mechanics::TCurveMapping m{0, 600, 0, 1, 520, 295, 40, 5};
    for (auto _ : state) {
        b.fill(Qt::white);
        platform::TCanvas cv(&b);
        platform::TCanvas::Batch batch(cv);
        if (columns)
            mechanics::DrawTimeCurve(cv, curve, m);
        else
            mechanics::DrawTimeCurvePolyline(cv, curve, m);
        benchmark::DoNotOptimize(b.constBits());
    }
}
void BM_VelocityCurveByColumns(benchmark::State& state) { VelocityCurve(state, true); }
void BM_VelocityCurvePointByPoint(benchmark::State& state) { VelocityCurve(state, false); }
BENCHMARK(BM_VelocityCurveByColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VelocityCurvePointByPoint)->Unit(benchmark::kMillisecond);

}  // namespace
