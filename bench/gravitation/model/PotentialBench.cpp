// Body terms per second of the potential grid: a 200 × 200 grid over a
// square holding 1000 bodies (stationary and moving), the surface taking
// the values and discarding them.
#include <benchmark/benchmark.h>

#include <random>
#include <thread>

#include "gravitation/model/PotentialGrid.h"

namespace {
using namespace gravitation;
using System = TBodySystem<TGravity3D>;

// Receives the grid's results without building a picture. Only SetCellValue does work: it adds
// each value to sum, so the computed potentials have a use and the surface itself costs almost
// nothing.
struct Discard : TPotentialSurface {
    Extended sum = 0;
    void SetPoleMemory(int, int) override {}
    void SetCellValue(int, int, Extended v) override { sum += v; }
    void SetPlanets(int) override {}
    void SetPlanetProperties(int, int, int, int, bool, bool, Extended, TColor) override {}
    void DetermPoints() override {}
};

// Makes the same system on every call, because the generator starts from the fixed seed 1. The
// first ten bodies are stationary with mass 300 and the others move, so n = 1000 gives 10 + 990.
// An n below 10 would still give ten bodies, and the rate in Grid, which multiplies by n, would
// then be too low.
System Bodies(int n) {
    System s;
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1000, 1000), m(1, 10), r(0, 20);
    // Braced initialisers are evaluated from left to right, so x, y and the radius take their
    // random numbers in a fixed order.
    for (int i = 0; i < 10; ++i) s.AddStatPlanet(TStatBody<TGravity3D>{{u(rng), u(rng), 0}, 300, r(rng), "", {}});
    for (int i = 10; i < n; ++i)
        s.AddMovePlanet(TMoveBody<TGravity3D>{{u(rng), u(rng), 0}, {}, m(rng), r(rng), "", {}});
    return s;
}

void Grid(benchmark::State& state, kernel::Isa isa) {
    const int n = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const System s = Bodies(n);
    TPotentialGrid<TGravity3D> grid;
    grid.Threads = threads;
    grid.VectorIsa = isa;
    Discard surface;
    // The first grids time the vector widths and the thread counts.
    for (int k = 0; k < 40; ++k) grid.SetPotential(s, -1000, -1000, 1000, 1000, surface);
    for (auto _ : state) grid.SetPotential(s, -1000, -1000, 1000, 1000, surface);
    benchmark::DoNotOptimize(surface.sum);
    // One pass costs one term per cell and body: 200 × 200 × 1000 is 40 million. The cast comes
    // first so that the whole product is computed in double and cannot overflow an int.
    state.counters["terms/s"] = benchmark::Counter(static_cast<double>(grid.px()) * grid.py() * n * state.iterations(),
                                                   benchmark::Counter::kIsRate);
    state.counters["threads"] = threads == 0 ? std::thread::hardware_concurrency() : threads;
}

void Best(benchmark::State& state) { Grid(state, kernel::Isa::Best); }
void Avx2(benchmark::State& state) { Grid(state, kernel::Isa::Avx2); }
void Avx512(benchmark::State& state) { Grid(state, kernel::Isa::Avx512); }
void Scalar(benchmark::State& state) { Grid(state, kernel::Isa::Scalar); }

// Range: bodies, threads (0: all).
BENCHMARK(Best)->ArgsProduct({{1000}, {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);
// The fixed widths run on one thread, so their rates differ by the instruction set and not by the
// sharing of work.
BENCHMARK(Avx2)->Args({1000, 1})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Avx512)->Args({1000, 1})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Scalar)->Args({1000, 1})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
