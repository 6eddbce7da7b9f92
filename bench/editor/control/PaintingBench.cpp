// The painting commands over large regions with their undo records:
// "Залить все" and a 2-D contour fill of a 1000 × 1000 layer, a 3-D fill of
// an empty 200 × 200 × 50 region and the undo of that fill.
#include <benchmark/benchmark.h>

#include "editor/control/Painting.h"

namespace {

struct Fixture {
    editor::TRegionBase region;
    editor::TOperations journal{region};
    editor::TEngineRandom random{1};
    editor::TCellPainter painter{region, journal, random};
    editor::TEditContext ctx;
    Fixture(int nx, int ny, int nz) { region.CreateRegion(nx, ny, nz, editor::kEmptyRegion, 0, 1, 1, 1, 1); }
    void Choose(const char* choice) {
        ctx.Choice = choice;
        painter.Begin(ctx);
    }
};

void BM_FillAllLayer(benchmark::State& state) {
    Fixture f(1000, 1000, 1);
    f.Choose("Стенка");
    for (auto _ : state) {
        f.painter.FillAll();
        benchmark::DoNotOptimize(f.journal.NumberOperations());
    }
    state.counters["records"] = f.journal.NumberOperations();
}

// Each pass refills the area the last one painted, with a new journal.
template <bool threeD>
void BM_ContourFill(benchmark::State& state) {
    Fixture f(threeD ? 200 : 1000, threeD ? 200 : 1000, threeD ? 50 : 1);
    bool wall = false;
    for (auto _ : state) {
        wall = !wall;
        f.Choose(wall ? "Стенка" : "Молекулы газа");
        f.journal.DisposeOperations();
        if (threeD)
            f.painter.FillContour3D(100, 100);
        else
            f.painter.FillContour2D(500, 500);
        benchmark::DoNotOptimize(f.journal.NumberOperations());
    }
    state.counters["records"] = f.journal.NumberOperations();
}

void BM_UndoContourFill3D(benchmark::State& state) {
    Fixture f(200, 200, 50);
    f.Choose("Стенка");
    f.painter.FillContour3D(100, 100);
    for (auto _ : state) {
        f.journal.Execute();  // undo, then redo on the next pass
        benchmark::DoNotOptimize(f.region.Pole.TypeCell(100, 100, 25));
    }
    state.counters["records"] = f.journal.NumberOperations();
}

}  // namespace

BENCHMARK(BM_FillAllLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourFill<false>)->Name("BM_ContourFill2DLayer")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourFill<true>)->Name("BM_ContourFill3DRegion")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoContourFill3D)->Unit(benchmark::kMillisecond);
