// Pairs per second of the N-body step: moving bodies only, a swarm in which
// nothing touches, the contact test done every step. N·(N−1) pairs are
// counted per step (each pair is evaluated from both of its rows). The same
// for masses in the plane, and for charges in the plane under Coulomb's law.
#include <benchmark/benchmark.h>

#include <random>
#include <thread>

#include "gravitation/model/BodySystem.h"

namespace {
using namespace gravitation;
// Binary64, the suite's Extended.
using Variant = TGravity3DOf<double>;
using Plane = TGravityPlaneOf<double>;
// Charges in the plane under Coulomb's law with the SI constant.
using Charges = TElectrostaticOf<double>;

template <class V>
TBodySystem<V> Swarm(int n) {
    TBodySystem<V> s;
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1000, 1000), v(-0.1, 0.1), m(1, 10), q(-1e-6, 1e-6);
    for (int i = 0; i < n; ++i) {
        TMoveBody<V> b;
        b.pos = {u(rng), u(rng), V::Dim == 3 ? u(rng) : 0};
        b.vel = {v(rng), v(rng), V::Dim == 3 ? v(rng) : 0};
        b.m = m(rng);
        b.r = 1e-6;
        if constexpr (requires { b.extra.kln; }) b.extra.kln = q(rng);
        s.AddMovePlanet(b);
    }
    if constexpr (V::Law::Signed) s.Grv = 1 / ((3.14159265358979 * 4) * 8.85e-12);
    s.dt = 1e-6;  // nothing comes close during the run
    return s;
}

template <class V>
void Step(benchmark::State& state, kernel::Isa isa) {
    const int n = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    TBodySystem<V> s = Swarm<V>(n);
    s.Threads = threads;
    s.VectorIsa = isa;
    // The first steps time the vector widths and the thread counts.
    for (int k = 0; k < 40; ++k) s.CalculationStep(false);
    for (auto _ : state) s.CalculationStep(false);
    if (s.NumberMovePoints != n) state.SkipWithError("bodies merged");
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(n) * (n - 1) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["threads"] = threads == 0 ? std::thread::hardware_concurrency() : threads;
}

void Best(benchmark::State& state) { Step<Variant>(state, kernel::Isa::Best); }
void Avx2(benchmark::State& state) { Step<Variant>(state, kernel::Isa::Avx2); }
void Avx512(benchmark::State& state) { Step<Variant>(state, kernel::Isa::Avx512); }
void Scalar(benchmark::State& state) { Step<Variant>(state, kernel::Isa::Scalar); }
void GravityPlane(benchmark::State& state) { Step<Plane>(state, kernel::Isa::Best); }
void CoulombPlane(benchmark::State& state) { Step<Charges>(state, kernel::Isa::Best); }

// Range: N, threads (0: all).
BENCHMARK(Best)->ArgsProduct({{100, 1000, 5000}, {1, 0}})->UseRealTime()->Unit(benchmark::kMicrosecond);
// Fixed counts, no timing rule: how the pair loop scales with its threads.
BENCHMARK(Best)->ArgsProduct({{1000, 5000}, {8, 16, 32}})->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Avx2)->Args({1000, 1})->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Avx512)->Args({1000, 1})->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Scalar)->Args({1000, 1})->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(GravityPlane)->ArgsProduct({{1000}, {1, 0}})->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CoulombPlane)->ArgsProduct({{100, 1000, 5000}, {1, 0}})->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
