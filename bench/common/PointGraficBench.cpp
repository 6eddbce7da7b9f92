// One redraw of a time graph holding many points: by pixel columns (the
// window's way once the points outnumber the columns) and segment by
// segment, side by side.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "bench/support/BenchApplication.h"
#include "common/qt/PointGrafic.h"

namespace {

struct TGraph : common::TPointGraficData {
    QImage b{400, 300, QImage::Format_RGB32};
    explicit TGraph(int points) {
        for (int i = 0; i < points; ++i) AppendPoint(i * 1e-6, std::sin(i * 1e-4) + 0.3 * std::sin(i * 0.37));
        SetMargins(b.width(), b.height());
    }
};

void BM_TimeGraphRedraw(benchmark::State& state) {
    benchsupport::EnsureApplication();
    TGraph g(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        g.DrawPicture(g.b);
        benchmark::DoNotOptimize(g.b.constBits());
    }
}
BENCHMARK(BM_TimeGraphRedraw)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_TimeGraphRedrawSegments(benchmark::State& state) {
    benchsupport::EnsureApplication();
    TGraph g(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        common::DrawPlotPolyline(g.b, g, g.Style(), g.ValuesX, g.ValuesY);
        benchmark::DoNotOptimize(g.b.constBits());
    }
}
BENCHMARK(BM_TimeGraphRedrawSegments)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Appending a point: the series and its block extremes.
void BM_TimeGraphAppend(benchmark::State& state) {
    common::TPointGraficData g;
    int i = 0;
    for (auto _ : state) {
        g.AppendPoint(i * 1e-6, std::sin(i * 1e-3));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimeGraphAppend);

}  // namespace
