// The run loop's periodic resampling of a heat surface graph: 298 x 298
// conduction cells read through the heat graph source, temperature (the
// cell's own value) beside the heat-flux modulus (computed from the
// neighbours), one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "common/Grafic3D.h"
#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver-heat/window/HeatGraphs.h"
#include "solver/region/RegionManager.h"

namespace {

// A plate in a shell held at 300 K with a smooth warm hump.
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
    const auto file = std::filesystem::temp_directory_path() / "quorvane-heat-graph-bench.tpd";
    platform::SaveFileAtomically(file, solver_heat::HeatRegionFileText(s));
    solver::RegionGuard() = solver::RegionGuardContext{};
    auto region = std::make_unique<solver_heat::TRegionCell>();
    region->Load(file.string());
    solver::RegionCell = std::move(region);
    std::filesystem::remove(file);
}

// Argument: the quantity code (2 temperature, 1 heat-flux modulus).
void BM_HeatSurfaceSampling(benchmark::State& state) {
    LoadPlate();
    const solver_heat::THeatGraphSource source;
    common::TGrafic3dCore surface;
    const int code = static_cast<int>(state.range(0));
    for (auto _ : state) {
        solver::SampleSurface(source, surface, 2, 2, 299, 299, 10, 1, code);
        benchmark::DoNotOptimize(surface.Sample(150, 150).Value);
    }
    state.SetItemsProcessed(state.iterations() * 298 * 298);
}
BENCHMARK(BM_HeatSurfaceSampling)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
