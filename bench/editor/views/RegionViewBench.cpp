// The editors' region view rebuilt as after every committed command while
// it is open: SetGeneralGeometry with SetVectors on a 300 x 300 x 1 region
// with 45,000 drawn cells (every second row of walls, the gas rows moving)
// and on a 60 x 60 x 60 hollow box of walls full of moving gas, on one
// core. The drawing is DvigBench's. `allocations` counts the heap
// allocations of one rebuild once the arrays have their size: none.
#include <benchmark/benchmark.h>

#include "bench/support/BenchWidgetsApplication.h"
#include "editor/region/EditorRegionCell.h"
#include "editor/views/EditorDvigFormUnit.h"
#include "tests/support/CountingNew.h"

namespace {

using namespace editor;

// Gas cells take condition 1, which moves.
void Fill(TRegionCell& r, int nx, int ny, int nz, bool (*wall)(int, int, int, int, int, int)) {
    r.AllocateGrid(nx, ny, nz);
    r.SimpleConditions = {{}, {1.5, 0.5, 0.2}};
    for (int k = 1; k <= nz; ++k)
        for (int j = 1; j <= ny; ++j)
            for (int i = 1; i <= nx; ++i) {
                const bool w = wall(i, j, k, nx, ny, nz);
                r.Pole.TypeCell(i, j, k) = w ? kOpeningCell : kGasCell;
                r.Pole.NumberCondition(i, j, k) = w ? 0 : 1;
            }
}

bool EverySecondRow(int, int j, int, int, int, int) { return j % 2 == 0; }
bool HollowBox(int i, int j, int k, int nx, int ny, int nz) {
    return i == 1 || j == 1 || k == 1 || i == nx || j == ny || k == nz;
}

void Rebuild(benchmark::State& state, int nx, int ny, int nz, bool (*wall)(int, int, int, int, int, int)) {
    benchsupport::EnsureWidgetsApplication();
    TRegionCell region;
    Fill(region, nx, ny, nz, wall);
    TEditorDvigForm view;
    view.Region = [&region]() -> const TRegionBase* { return &region; };
    view.SetGeneralGeometry();
    view.SetVectorDrawing(true);
    long perRebuild = 0;
    for (auto _ : state) {
        testsupport::StartCountingAllocations();
        view.SetGeneralGeometry();
        view.SetVectors();
        perRebuild = testsupport::StopCountingAllocations();
        benchmark::DoNotOptimize(view.Points.data());
    }
    state.counters["cells"] = region.GetNumberFictiveCells();
    state.counters["faces"] = view.NumberFigurRectangles();
    state.counters["arrows"] = view.NumberAddLines[3];
    state.counters["allocations"] = static_cast<double>(perRebuild);
}

void BM_RowsOfWalls300x300(benchmark::State& state) { Rebuild(state, 300, 300, 1, EverySecondRow); }
BENCHMARK(BM_RowsOfWalls300x300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HollowBox60(benchmark::State& state) { Rebuild(state, 60, 60, 60, HollowBox); }
BENCHMARK(BM_HollowBox60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
