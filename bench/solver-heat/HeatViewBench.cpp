// The heat program's 3-D region view on a 100 x 100 x 100 heat region whose
// every conduction cell carries a flux, at 800 x 600 on one core: the
// whole-region heat-flux arrows fitted, rebuilt and drawn (edges mode) at
// thinning 4 and 1, as every drawing period of a run does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/support/BenchWidgetsApplication.h"
#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver-heat/window/HeatViews.h"
#include "solver/region/RegionManager.h"

namespace {

// A cube of 98^3 conduction cells in a shell held at 300 K, warm in a
// smooth hump off its centre.
void LoadCube() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    constexpr int n = 100;
    solver_heat::THeatRegionLayout s;
    s.nx = s.ny = s.nz = n;
    s.dt = 0.01;
    s.type = [](int i, int j, int k) {
        const int out = (i == 1 || i == n) + (j == 1 || j == n) + (k == 1 || k == n);
        return out > 1 ? 3 : out == 1 ? 5 : 0;
    };
    s.value = [](int i, int j, int k) -> Extended {
        const Extended x = i - 40, y = j - 55, z = k - 50;
        return 300 + 200 * std::exp(-(x * x + y * y + z * z) / 1500);
    };
    const auto file = std::filesystem::temp_directory_path() / "quorvane-heat-view-bench.tpd";
    platform::SaveFileAtomically(file, solver_heat::HeatRegionFileText(s));
    solver::RegionGuard() = solver::RegionGuardContext{};
    auto region = std::make_unique<solver_heat::TRegionCell>();
    region->Load(file.string());
    solver::RegionCell = std::move(region);
    std::filesystem::remove(file);
}

struct TScene {
    solver_heat::TViewerFormDvig view;
    TScene() {
        view.Region = [] { return solver::RegionCell.get(); };
        view.SetNumX(800);
        view.SetNumY(600);
        view.SetRegionGeometry();
        view.Ugoly = 0.5;
        view.Ugolz = 0.6;
        view.Zoom = 0.5;
        view.DrawMove = 2;
        view.UseAddLines[3] = true;
    }
};

TScene& Scene() {
    benchsupport::EnsureWidgetsApplication();
    LoadCube();
    static TScene scene;
    return scene;
}

void BM_HeatViewArrows(benchmark::State& state) {
    TScene& s = Scene();
    const int f = static_cast<int>(state.range(0));
    s.view.Frequency_X = s.view.Frequency_Y = s.view.Frequency_Z = f;
    for (auto _ : state) {
        s.view.SetVectors();
        s.view.RenderAnew();
        benchmark::DoNotOptimize(s.view.b.constBits());
    }
    state.counters["arrows"] = s.view.NumberAddLines[3];
    state.counters["renders/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeatViewArrows)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
