// The redraws a zoom or paging drag of the geometry editor makes on every
// mouse move: the section extracted again and painted (a full redraw) for a
// 300 x 300 Z section at 3 pixels per cell, walls around, an inlet column
// and an outlet column, every gas cell under a flowing condition of its own
// 10 x 10 patch; and the copy of the kept picture with a rubber band over
// it. Items are redraws.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/BenchApplication.h"
#include "editor-geometry/region/EditorRegionCell.h"
#include "editor-geometry/render/EditGraphicModul.h"
#include "solver/render/GraphView.h"

namespace {

using editor_geometry::TGraphSection;

struct Scene {
    solver::TGraphViewState view;
    editor_geometry::TRegionCell region;
    TGraphSection g{view, region};

    explicit Scene(int n = 300, int zoom = 3) {
        benchsupport::EnsureApplication();
        region.AllocateGrid(n, n, 1);
        region.SimpleConditions.assign(1, {});
        // A swirl: patches of 10 x 10 cells, each its own condition.
        const int patches = (n + 9) / 10;
        for (int a = 0; a < patches; ++a)
            for (int b = 0; b < patches; ++b) {
                const Extended x = (a + 0.5) / patches - 0.5, y = (b + 0.5) / patches - 0.5;
                const Extended r2 = x * x + y * y;
                region.SimpleConditions.push_back(
                    {-40 * y, 40 * x, 0, 300 + 60 * r2, 101325 - 2000 * r2, 1.2 - 0.1 * r2, 0});
            }
        region.NumSimpleCond = patches * patches;
        region.InletConditions.push_back({30, 0, 0, 320, 102000, 1.25, 0});
        region.NumInletCond = 1;
        region.OutletConditions.push_back({30, 0, 0, 300, 101000, 1.2, 0});
        region.NumOutletCond = 1;
        for (int x = 1; x <= n; ++x)
            for (int y = 1; y <= n; ++y) {
                int type = 0, number = 1 + ((x - 1) / 10) * patches + (y - 1) / 10;
                if (y == 1 || y == n) type = 1, number = 0;
                else if (x == 1) type = 4, number = 1;
                else if (x == n) type = 6, number = 1;
                region.Pole.TypeCell(x, y, 1) = static_cast<std::uint8_t>(type);
                region.Pole.NumberCondition(x, y, 1) = number;
            }
        view.loaded = true;
        view.typeDimmensionTask = 1;
        view.paintBoxWidth = n * zoom;
        view.paintBoxHeight = n * zoom;
        g.LoadRegion = true;
        g.NewSection = 10;
        g.SetZoomStep(zoom);
        g.InitializeMarkingPlanes();
        g.MinValue = 300;
        g.MaxValue = 330;
        g.Scale_Step = 1;
        g.Vector.Scale = 0.1;
        g.Vector.DlinaStrelki = 2;
        g.Vector.TypeColor = 1;
        g.Vector.TypeSetFrequency = 1;
        g.Vector.Frequency = 1;
        g.TypeNBCondition = 10;
        g.AddTemperatureStep = 2;
        g.AddPlotnostStep = 0.01;
        g.AddPressureStep = 100;
        g.AddAbsoluteStep = 2;
        g.AddVector.Frequency = 5;
        g.AddVector.Scale = 0.2;
        FullRedraw();
    }
    void FullRedraw() {
        g.CreateAllSections = true;
        g.DrawPicture(true);
        g.CreateAllSections = false;
    }
};

void Redraws(benchmark::State& state, int drawType, int typeOtrisovki, bool overlays) {
    Scene s;
    s.g.DrawType = drawType;
    s.g.TypeOtrisovki = typeOtrisovki;
    s.g.SetAdditionalBoolParameters(overlays, overlays, overlays, overlays, overlays, overlays);
    for (auto _ : state) {
        s.FullRedraw();
        benchmark::DoNotOptimize(s.g.PaintBox.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

void CellTypes(benchmark::State& state) { Redraws(state, 5, 12, false); }
void ColourMap(benchmark::State& state) { Redraws(state, 2, 12, false); }
void Isolines(benchmark::State& state) { Redraws(state, 2, 13, false); }
void ArrowsOnEveryCell(benchmark::State& state) { Redraws(state, 1, 12, false); }
void CellsWithoutCondition(benchmark::State& state) { Redraws(state, 8, 12, false); }
void ColourMapWithFourOverlays(benchmark::State& state) { Redraws(state, 2, 12, true); }

// A mouse move of the rectangle tool: the kept picture copied again, the
// band and its label over it.
void CopyWithRectanglePreview(benchmark::State& state) {
    Scene s;
    int k = 0;
    for (auto _ : state) {
        s.g.DrawPicture(false);
        s.g.DrawRectangle(20, 120 + (k++ & 63), 30, 150, 0.01, 0.01, 0.01);
        benchmark::DoNotOptimize(s.g.PaintBox.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(CellTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(ColourMap)->Unit(benchmark::kMillisecond);
BENCHMARK(Isolines)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrowsOnEveryCell)->Unit(benchmark::kMillisecond);
BENCHMARK(CellsWithoutCondition)->Unit(benchmark::kMillisecond);
BENCHMARK(ColourMapWithFourOverlays)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyWithRectanglePreview)->Unit(benchmark::kMillisecond);

}  // namespace
