// The pair loop's threads: one time step of a swarm in which nothing touches,
// in the plane (200 and 800 moving bodies among 10 stationary ones) and in
// space (1000 and 5000 moving bodies), on one thread and on all of them, on a
// quiet machine and while as many busy threads as the machine has
// processors compete for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "bench/support/BusyMachine.h"
#include "gravitation/model/BodySystem.h"

namespace {
using namespace gravitation;

using benchsupport::BusyMachine;

template <class V>
TBodySystem<V> Swarm(int moving, int stationary) {
    TBodySystem<V> s;
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1000, 1000), v(-0.1, 0.1), m(1, 10);
    const double z = V::Dim == 3 ? 1 : 0;
    for (int w = 0; w < stationary; ++w) {
        TStatBody<V> b;
        b.pos = {u(rng), u(rng), z * u(rng)};
        b.m = 300;
        b.r = 0.3;
        s.AddStatPlanet(b);
    }
    for (int i = 0; i < moving; ++i) {
        TMoveBody<V> b;
        b.pos = {u(rng), u(rng), z * u(rng)};
        b.vel = {v(rng), v(rng), z * v(rng)};
        b.m = m(rng);
        b.r = 1e-6;
        s.AddMovePlanet(b);
    }
    s.dt = 1e-6;  // nothing comes close during the run
    return s;
}

// Range: moving bodies, threads (0: all), busy (1: spinning threads compete).
template <class V>
void Step(benchmark::State& state, int stationary) {
    const int n = static_cast<int>(state.range(0));
    TBodySystem<V> s = Swarm<V>(n, stationary);
    s.Threads = static_cast<int>(state.range(1));
    s.CalculationStep(false);
    std::unique_ptr<BusyMachine> machine;
    if (state.range(2) != 0) machine = std::make_unique<BusyMachine>();
    for (auto _ : state) s.CalculationStep(false);
    machine.reset();
    if (s.NumberMovePoints != n) state.SkipWithError("bodies merged");
    state.counters["threads"] = s.Threads == 0 ? std::thread::hardware_concurrency() : s.Threads;
}

void PlaneThreads(benchmark::State& state) { Step<TGravityPlaneOf<double>>(state, 10); }
void SpaceThreads(benchmark::State& state) { Step<TGravity3DOf<double>>(state, 0); }

BENCHMARK(PlaneThreads)
    ->ArgsProduct({{200, 800}, {1, 0}, {0, 1}})
    ->Args({800, 2, 1})
    ->Args({800, 8, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(SpaceThreads)->ArgsProduct({{1000, 5000}, {1, 0}, {0, 1}})->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
