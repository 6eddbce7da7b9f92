// The run loop's periodic resampling of a heat surface graph: 298 x 298
// conduction cells read through the heat graph source, temperature (the
// cell's own value) beside the heat-flux modulus (computed from the
// neighbours), one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "bench/solver-heat/HeatPlate.h"
#include "common/Grafic3D.h"
#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver-heat/window/HeatGraphs.h"
#include "solver/region/RegionManager.h"

namespace {

// Argument: the quantity code (2 temperature, 1 heat-flux modulus).
void BM_HeatSurfaceSampling(benchmark::State& state) {
    heatbench::LoadPlate();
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
