// Redraws of the many-body graph windows at 400 x 300 holding 1,000,000
// points, one core: the one-curve graph (a noisy orbit force) and the
// energy graph of three curves; the plain polyline of the one-curve graph
// for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>

#include "common/qt/ManyBodyGrafic.h"

namespace {

constexpr int kPoints = 1000000;

// The slow wave repeats about every 62800 points and the small one about every 17, so neighbouring
// points differ while the values stay between 0.49 and 1.51.
Extended Force(int i) { return 1 + 0.5 * std::sin(i * 1e-4) + 0.01 * std::sin(i * 0.37); }

common::nbody::TPointGraficForm& OneCurve() {
    // Built on the first call and then shared by both one-curve cases, so the million points are
    // appended once. The form is never deleted: a static object would be destroyed after the
    // QApplication in main has gone.
    static common::nbody::TPointGraficForm* w = [] {
        auto* f = new common::nbody::TPointGraficForm;
        f->resize(400, 300);
        f->ResizePicture();
        for (int i = 0; i < kPoints; ++i) f->AddGraficPointWithoutDrawing(i * 0.01, Force(i));
        return f;
    }();
    return *w;
}

void BM_OneCurveRedraw(benchmark::State& state) {
    auto& w = OneCurve();
    for (auto _ : state) {
        w.DrawPicture();
        benchmark::DoNotOptimize(w.Picture().constBits());
    }
    state.counters["points"] = w.NumberPoints();
}
BENCHMARK(BM_OneCurveRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneCurvePolylineRedraw(benchmark::State& state) {
    auto& w = OneCurve();
    // Same size as the form's picture, so both one-curve cases draw the same points onto equal
    // areas.
    QImage b(400, 300, QImage::Format_RGB32);
    for (auto _ : state) {
        common::DrawPlotPolyline(b, w, w.Style(), w.ValuesX, w.ValuesY);
        benchmark::DoNotOptimize(b.constBits());
    }
}
// The count is fixed at three passes instead of being left to the library's search for a long
// enough run.
BENCHMARK(BM_OneCurvePolylineRedraw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_EnergyGraphRedraw(benchmark::State& state) {
    static common::nbody::TPointGraficForm2* w = [] {
        auto* f = new common::nbody::TPointGraficForm2;
        f->NumberGrafics = 3;
        f->resize(400, 300);
        f->ResizePicture();
        for (int i = 0; i < kPoints; ++i) {
            // The two waves cancel: k + p is 1 - 2 = -1 at every point, up to rounding, so the
            // third curve is flat while the first two swing by 0.3 in opposite directions.
            const Extended k = 1 + 0.3 * std::sin(i * 1e-4), p = -2 - 0.3 * std::sin(i * 1e-4);
            f->AddGraficPoint(i * 0.01, k, 1);
            f->AddGraficPoint(i * 0.01, p, 2);
            f->AddGraficPoint(i * 0.01, k + p, 3);
        }
        return f;
    }();
    for (auto _ : state) {
        w->DrawPicture();
        benchmark::DoNotOptimize(w->Picture().constBits());
    }
}
BENCHMARK(BM_EnergyGraphRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. The
    // last argument 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("OMP_NUM_THREADS", "1", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
