// Full redraws of a 300 x 300 heat section at 2 pixels per cell, the
// section extracted again each time (the run loop's redraw): the
// temperature map and the heat-flux arrows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/support/BenchApplication.h"
#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver-heat/render/GraphicModul.h"
#include "solver/region/RegionManager.h"
#include "solver/render/GraphView.h"

namespace {

using benchsupport::EnsureApplication;

// A plate of 298 x 298 conduction cells in a shell held at 300 K, with a
// smooth warm hump: every cell has a temperature and a flux.
void LoadPlate() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    solver_heat::THeatRegionLayout s;
    s.nx = s.ny = 300;
    s.type = [](int i, int j, int) { return i == 1 || i == 300 || j == 1 || j == 300 ? 5 : 0; };
    s.value = [](int i, int j, int) -> Extended {
        const Extended x = i - 120, y = j - 170;
        return 300 + 200 * std::exp(-(x * x + y * y) / 3000);
    };
    const auto file = std::filesystem::temp_directory_path() / "quorvane-heat-bench.tpd";
    platform::SaveFileAtomically(file, solver_heat::HeatRegionFileText(s));
    solver::RegionGuard() = solver::RegionGuardContext{};
    auto region = std::make_unique<solver_heat::TRegionCell>();
    region->Load(file.string());
    solver::RegionCell = std::move(region);
    std::filesystem::remove(file);
}

struct Scene {
    solver::TGraphViewState view;
    solver_heat::TGraphSection g{view};
    Scene(int drawType, int frequency) {
        EnsureApplication();
        LoadPlate();
        view.paintBoxWidth = view.paintBoxHeight = 600;
        g.Coeffitiont = 2;
        g.Section = g.NewSection = 10;
        g.SectionNum = 1;
        g.DrawType = drawType;
        g.TypeOtrisovki = 12;
        g.DrawScale = true;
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
        s.g.BuildSectionZ();
        s.g.DrawScalPicture = &s.g.T;
        s.g.DrawScalarPole();
        benchmark::DoNotOptimize(s.g.b1.constBits());
    }
    state.counters["redraws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeatTemperatureMap)->Unit(benchmark::kMillisecond);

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
