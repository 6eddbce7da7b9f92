// Full redraws of a 300 x 300 heat section at 2 pixels per cell, the
// section extracted again each time (the run loop's redraw): the
// temperature map and the heat-flux arrows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/solver-heat/HeatPlate.h"
#include "bench/support/BenchApplication.h"
#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver-heat/render/GraphicModul.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphView.h"

namespace {

using benchsupport::EnsureApplication;

// A section with its view, set up outside the timed loop. view must stay declared before g:
// members are initialised in order of declaration, and g is constructed from view.
struct Scene {
    solver::TGraphViewState view;
    solver_heat::TGraphSection g{view};
    Scene(int drawType, int frequency) {
        EnsureApplication();
        heatbench::LoadPlate();
        // 300 cells at 2 pixels each make 600, the same size as the bitmap b1 below.
        view.paintBoxWidth = view.paintBoxHeight = 600;
        g.Coeffitiont = 2;
        g.Section = g.NewSection = 10;
        g.SectionNum = 1;
        g.DrawType = drawType;
        g.TypeOtrisovki = 12;
        g.DrawScale = true;
        // The limits span the plate's values, 300 + 200·exp(...): close to 300 far from the hump
        // and exactly 500 at its top, cell (120, 170). A step of 10 divides this span into 20
        // parts.
        g.MinValue = 300, g.MaxValue = 500, g.Scale_Step = 10;
        g.FirstTemperatureDrawing = false;
        g.Vector.TypeSetFrequency = 1;
        g.Vector.Frequency = frequency;
        g.Vector.Type_DrawVelosityValue = 1;
        g.Vector.Scale = 2e-4;
        g.FirstVectorDrawing = false;
        g.b1 = QImage(600, 600, QImage::Format_RGB32);
    }
};

void BM_HeatTemperatureMap(benchmark::State& state) {
    Scene s(2, 1);
    for (auto _ : state) {
        // The section is extracted inside the loop, so its cost is part of each measured redraw.
        s.g.BuildSectionZ();
        s.g.DrawScalPicture = &s.g.T;
        s.g.DrawScalarPole();
        benchmark::DoNotOptimize(s.g.b1.constBits());
    }
    // The benchmark is registered without UseRealTime, so the rate is taken over the CPU time of
    // the main thread, not over wall-clock time.
    state.counters["redraws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeatTemperatureMap)->Unit(benchmark::kMillisecond);

// Each argument builds its own Scene with that arrow frequency, while the plate, loaded once, is
// shared with the temperature benchmark. At 3 the arrows thin out in both directions, to about a
// ninth of those at 1.
void BM_HeatFluxArrows(benchmark::State& state) {
    Scene s(1, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.g.BuildSectionZ();
        s.g.DrawVectors(platform::clBlack, true);
        benchmark::DoNotOptimize(s.g.b1.constBits());
    }
    state.counters["redraws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Every cell, and every third (the thinning a 300-cell picture is read with).
BENCHMARK(BM_HeatFluxArrows)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
