// The redraws of the editors' section picture: what the automaton run asks
// for after its drawing period (the section extracted again and painted, as
// cell types or as the concentration of blocks of 5), for a 300 x 300
// section at 3 pixels per cell and a 1024 x 1024 one at one pixel per cell;
// and the copy of the picture with a rubber band over it that every mouse
// move makes, on a 1200 x 900 paint box. Items are redraws.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/BenchApplication.h"
#include "editor/region/EditorRegionCell.h"
#include "editor/render/EditGraphicModul.h"
#include "solver/render/GraphView.h"

namespace {

struct Scene {
    solver::TGraphViewState view;
    editor::TRegionCell region;
    editor::TGraphSection g{view, region};

    // n x n cells in walls, a third of them particles, at zoom step `step`
    // in a w x h paint box.
    Scene(int n, int step, int w, int h) {
        benchsupport::EnsureApplication();
        region.AllocateGrid(n, n, 1);
        std::uint32_t seed = 12345;
        for (int x = 1; x <= n; ++x)
            for (int y = 1; y <= n; ++y) {
                seed = seed * 1664525u + 1013904223u;
                const bool wall = x == 1 || y == 1 || x == n || y == n;
                region.Pole.TypeCell(x, y, 1) = wall ? 8 : (seed >> 24) < 85 ? 1 : 0;
            }
        view.loaded = true;
        view.typeDimmensionTask = 1;
        view.paintBoxWidth = w;
        view.paintBoxHeight = h;
        g.LoadRegion = true;
        g.NewSection = 10;
        g.SetZoomStep(step);
        g.InitializeMarkingPlanes();
        g.SizeAv = 5;
        g.CreateAllSections = true;
        g.DrawPicture(true);
    }
    void RunLoopRedraw() {
        g.CreateAllSections = true;
        g.DrawPicture(true);
    }
};

void Redraws(benchmark::State& state, int n, int step, int drawType) {
    Scene s(n, step, n * std::max(step, 1), n * std::max(step, 1));
    s.g.DrawType = drawType;
    for (auto _ : state) {
        s.RunLoopRedraw();
        benchmark::DoNotOptimize(s.g.PaintBox.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

void CellTypes300Zoom3(benchmark::State& state) { Redraws(state, 300, 3, 5); }
void Concentration300Zoom3(benchmark::State& state) { Redraws(state, 300, 3, 2); }
void CellTypes1024OnePixel(benchmark::State& state) { Redraws(state, 1024, 1, 5); }
void Concentration1024OnePixel(benchmark::State& state) { Redraws(state, 1024, 1, 2); }

// A mouse move of the rectangle tool: the picture copied again, the band
// and its label drawn over it.
void CopyWithRubberBand(benchmark::State& state) {
    Scene s(300, 3, 1200, 900);
    int k = 0;
    for (auto _ : state) {
        s.g.DrawPicture(false);
        s.g.DrawRectangle(20, 120 + (k++ & 63), 30, 150, 0.01, 0.01, 0.01);
        benchmark::DoNotOptimize(s.g.PaintBox.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(CellTypes300Zoom3)->Unit(benchmark::kMillisecond);
BENCHMARK(Concentration300Zoom3)->Unit(benchmark::kMillisecond);
BENCHMARK(CellTypes1024OnePixel)->Unit(benchmark::kMillisecond);
BENCHMARK(Concentration1024OnePixel)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyWithRubberBand)->Unit(benchmark::kMillisecond);

}  // namespace
