// A timer tick of the double spring pendulum with all fourteen plot windows
// open after ten minutes of model time (the timer allows 40 ms), and the
// long velocity curve drawn by columns beside the same curve drawn point by
// point.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "mechanics/double-spring/DoubleSpringForm.h"
#include "platform/qt/Canvas.h"

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// The program after ten minutes of model time, every window open.
mechanics::doublespring::TForm1& TenMinutes() {
    static std::unique_ptr<mechanics::doublespring::TForm1> form = [] {
        EnsureApplication();
        auto f = std::make_unique<mechanics::doublespring::TForm1>();
        f->ExecDialog = [](QDialog*) { return 0; };
        f->Initialise();
        f->resize(1000, 620);
        f->Edits.at("Edit2")->setText("0.1");
        f->Edits.at("Edit10")->setText("0.2");
        f->ToolButton1Click();
        f->Timer1.stop();
        for (auto& p : f->Plots) f->OpenPlot(p.Spec.Button);
        while (f->Model().Time < 600) f->Timer1Timer();
        return f;
    }();
    return *form;
}

void BM_DoubleSpringTickAfterTenMinutes(benchmark::State& state) {
    auto& f = TenMinutes();
    for (auto _ : state) f.Timer1Timer();
    state.counters["points of a velocity plot"] =
        static_cast<double>(static_cast<mechanics::TPointGraficForm*>(f.PlotWindow("ToolButton7"))->NumberPoints());
}
BENCHMARK(BM_DoubleSpringTickAfterTenMinutes)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One velocity plot of ten minutes (480 000 points) on a 569 x 320 window.
void VelocityCurve(benchmark::State& state, bool columns) {
    EnsureApplication();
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
