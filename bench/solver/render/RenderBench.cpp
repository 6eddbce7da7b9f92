// Section extraction and value ranges on a 300 x 300 region: what every
// redraw with a new picture and every scale command costs.
#include <benchmark/benchmark.h>

#include "bench/solver/region/BenchRegion.h"
#include "solver/render/GraphicModul.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace {

// A 2-D region of n x n cells: gas inside a wall shell.
void LoadRegion(int n) {
    // The file name carries n, so a region of another size gets a file name of its own.
    benchregion::LoadQuietly("shell" + std::to_string(n) + ".lpd",
                             [n] { return regiontest::RegionFile(regiontest::ShellGrid(n, n, 1)); });
}

void BM_ExtractSectionZ(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadRegion(n);
    solver::TGraphViewState view;
    solver::TGraphSection g(view);
    g.TypeDrawTemperature = '1';
    g.TypeDrawPressure = '6';
    g.SetTypeProection(29);
    g.SectionNum = 1;
    for (auto _ : state) {
        g.BuildSectionZ();
        // Reading the centre cell, (150, 150) at n = 300, keeps the result of the extraction in
        // use.
        benchmark::DoNotOptimize(g.T(n / 2, n / 2));
    }
    // Items are cells, so the rate is per cell: n = 300 counts 90,000 for each section built.
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_ExtractSectionZ)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ScaleOfSection(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadRegion(n);
    solver::TGraphViewState view;
    solver::TGraphSection g(view);
    g.SectionNum = 1;
    // Built once ahead of the loop, so the extraction is not in the time measured.
    g.BuildSectionZ();
    g.DrawType = 2;
    for (auto _ : state) {
        // The scale goes back to 0 to 100 by 10 before each call, so that no turn starts from the
        // limits the last one left.
        g.MinValue = 0, g.MaxValue = 100, g.Scale_Step = 10;
        g.SetMinMaxValueSection();
        benchmark::DoNotOptimize(g.MaxValue);
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_ScaleOfSection)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ScaleOfWholeRegion(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadRegion(n);
    solver::TGraphViewState view;
    solver::TGraphSection g(view);
    g.DrawType = 2;
    for (auto _ : state) {
        // Works without a section built beforehand; the scale is not put back between turns,
        // unlike in BM_ScaleOfSection.
        g.SetMinMaxValueAllVolume();
        benchmark::DoNotOptimize(g.MaxValue);
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_ScaleOfWholeRegion)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
