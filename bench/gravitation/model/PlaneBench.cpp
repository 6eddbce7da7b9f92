// The plane program's working loads: one time step of 200 moving and 10
// stationary bodies, and the potential surface recomputed while a body is
// dragged (200 × 200 nodes, 10 stationary and 90 moving bodies). Threads:
// 1, or 0 for all cores.
#include <benchmark/benchmark.h>

#include <random>
#include <thread>

#include "gravitation-plane/model/PlaneModel.h"
#include "gravitation/model/PotentialGrid.h"

namespace {
using namespace gravitation;
using plane::TPlaneSystem;
using V = TGravityPlane;

// A swarm about ten stars that nothing touches during the run.
TPlaneSystem Swarm(int moving) {
    TPlaneSystem s;
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1000, 1000), v(-0.3, 0.3), m(1, 10);
    for (int w = 0; w < 10; ++w) s.AddStatPlanet(TStatBody<V>{{u(rng), u(rng), 0}, 300, 0.3, "", {}});
    for (int i = 0; i < moving; ++i)
        s.AddMovePlanet(TMoveBody<V>{{u(rng), u(rng), 0}, {v(rng), v(rng), 0}, m(rng), 1e-6, "", {}});
    return s;
}

void PlaneStep(benchmark::State& state) {
    TPlaneSystem s = Swarm(static_cast<int>(state.range(0)));
    s.Threads = static_cast<int>(state.range(1));
    s.CalculationStep(false);
    for (auto _ : state) s.CalculationStep(false);
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["threads"] = s.Threads == 0 ? std::thread::hardware_concurrency() : s.Threads;
}

struct Discard : TPotentialSurface {
    Extended sum = 0;
    void SetPoleMemory(int, int) override {}
    void SetCellValue(int, int, Extended v) override { sum += v; }
    void SetPlanets(int) override {}
    void SetPlanetProperties(int, int, int, int, bool, bool, Extended, TColor) override {}
    void DetermPoints() override {}
};

// Each iteration moves one body a little, as a drag does between two mouse
// events, and recomputes the shown surface.
void PlaneDragPotential(benchmark::State& state) {
    TPlaneSystem s = Swarm(90);
    TPotentialGrid<V> grid;
    grid.Threads = static_cast<int>(state.range(0));
    Discard surface;
    grid.ShowPotential(s, -1000, -1000, 1000, 1000, surface);
    if (grid.px() != 200 || grid.py() != 200) state.SkipWithError("not a 200 x 200 grid");
    int k = 0;
    for (auto _ : state) {
        s.MovePoints[1].x = -500 + (k++ % 100);
        grid.Refresh(s, TPotentialTrigger::BodyDragged, true, surface);
    }
    benchmark::DoNotOptimize(surface.sum);
    state.counters["threads"] = grid.Threads == 0 ? std::thread::hardware_concurrency() : grid.Threads;
}

// Range: moving bodies (200: the working load), threads (0: all).
BENCHMARK(PlaneStep)->ArgsProduct({{200, 800}, {1, 0}})->UseRealTime()->Unit(benchmark::kMicrosecond);
// Range: threads (0: all).
BENCHMARK(PlaneDragPotential)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
