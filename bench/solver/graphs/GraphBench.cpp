// The run loop's periodic refresh of a graph window: the samples read from
// the region again and the picture redrawn. A line graph along 400 cells
// (with no and with 100 frozen curves) and a surface graph over 300 x 300
// cells drawn at 640 x 440, one core.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <cstdlib>

#include "bench/solver/region/BenchRegion.h"
#include "bench/support/BenchWidgetsApplication.h"
#include "common/qt/Grafic3D.h"
#include "solver/graphs/Grafic2dChart.h"
#include "solver/graphs/GraphSource.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace {

// A plane of gas inside a shell of walls, a pressure wave across it.
void LoadPlane(int nx, int ny) {
    benchregion::LoadQuietly("graphs" + std::to_string(nx) + "x" + std::to_string(ny) + ".lpd", [nx, ny] {
        const auto values = [](int i, int j, int, int type) -> std::vector<Extended> {
            if (type != 0) return {};
            const Extended p = 101325 + 5000 * std::sin(i / 17.0) * std::cos(j / 23.0);
            const Extended t = 300 + 10 * std::sin(j / 11.0);
            return {10 * std::cos(i / 9.0), 5, 0, 709.1067 * t + 62.5, p, p / (287 * t)};
        };
        return regiontest::RegionFile(regiontest::ShellGrid(nx, ny, 1), {}, values);
    });
}

void BM_LineGraphRefresh(benchmark::State& state) {
    benchsupport::EnsureWidgetsApplication();
    LoadPlane(402, 5);
    const solver::TGraphQuantitySource source;
    solver::TGrafic2dChart chart;
    chart.Resize(564, 410);
    chart.TakeSamples(solver::SampleLine(source, 2, 3, 401, 3, 10, 1, 3));
    for (int e = 0; e < state.range(0); ++e) chart.AddToScalarPole();
    chart.DrawPicture(true);
    for (auto _ : state) {
        chart.TakeSamples(solver::SampleLine(source, 2, 3, 401, 3, 10, 1, 3));
        chart.DrawPicture(true);
        benchmark::DoNotOptimize(chart.b.constBits());
    }
}
BENCHMARK(BM_LineGraphRefresh)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_SurfaceGraphRefresh(benchmark::State& state) {
    benchsupport::EnsureWidgetsApplication();
    LoadPlane(302, 302);
    const solver::TGraphQuantitySource source;
    common::TGrafic3dView view;
    view.SetNumX(640);
    view.SetNumY(440);
    view.Ugoly = 0.657;
    view.Ugolz = 1.142;
    solver::SampleSurface(source, view.Surface, 2, 2, 301, 301, 10, 1, 3);
    view.Surface.FinishSampling(view, view.Ymax);
    for (auto _ : state) {
        solver::SampleSurface(source, view.Surface, 2, 2, 301, 301, 10, 1, 3);
        view.Surface.FinishSampling(view, view.Ymax);
        view.RenderAnew();
        benchmark::DoNotOptimize(view.b.constBits());
    }
}
BENCHMARK(BM_SurfaceGraphRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
