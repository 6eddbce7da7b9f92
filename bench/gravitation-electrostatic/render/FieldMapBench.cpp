// Field maps of an 800×600 view over random charges: the field-strength and
// potential maps at grain 1 and 4, and the arrows, on one thread and on all
// cores, with each vector width.
#include <benchmark/benchmark.h>

#include <QImage>
#include <random>
#include <thread>

#include "gravitation-electrostatic/render/FieldMapDraw.h"

namespace {
using namespace electrostatic;
using gravitation::kernel::Isa;

TChargeArrays Charges(int n) {
    TChargeArrays c;
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> x(-1, 1), y(-0.75, 0.75), q(-1e-6, 1e-6), r(0.005, 0.03);
    for (int k = 0; k < n; ++k) c.Add(x(rng), y(rng), r(rng), q(rng), CoulombGrv);
    return c;
}

enum Map { Intensity, Potential, Arrows };

void Draw(benchmark::State& state, Map map, Isa isa) {
    const int zern = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    const TChargeArrays c = Charges(n);
    QImage image(800, 600, QImage::Format_RGB32);
    platform::TCanvas b(&image);
    TFieldMapSettings s;
    s.Zern = zern;
    const TPlaneMapping view{400, 400, 300, 0, 0};
    const TMapRun run{threads, isa};
    const auto draw = [&] {
        if (map == Intensity) DrawIntensityPole(b, c, view, s, run);
        if (map == Potential) DrawPotentialPole(b, c, view, s, run);
        if (map == Arrows) DrawVectorIntensityPole(b, c, view, s, run);
        benchmark::DoNotOptimize(image.constBits());
    };
    // The first maps time the vector widths and the thread counts (the
    // arrows' three passes each their own): the loop measures the pace of
    // a long session's redraws.
    for (int k = 0; k < 200; ++k) draw();
    for (auto _ : state) draw();
    const TCellGrid g(800, 600, zern);
    // Cells of the map (the arrows in a fixed colour evaluate only those
    // that carry an arrow).
    state.counters["cells/s"] =
        benchmark::Counter(static_cast<double>(g.nx) * g.ny * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["threads"] = threads == 0 ? std::thread::hardware_concurrency() : threads;
}

void IntensityBest(benchmark::State& s) { Draw(s, Intensity, Isa::Best); }
void IntensityAvx2(benchmark::State& s) { Draw(s, Intensity, Isa::Avx2); }
void IntensityAvx512(benchmark::State& s) { Draw(s, Intensity, Isa::Avx512); }
void IntensityScalar(benchmark::State& s) { Draw(s, Intensity, Isa::Scalar); }
void PotentialBest(benchmark::State& s) { Draw(s, Potential, Isa::Best); }
void ArrowsBest(benchmark::State& s) { Draw(s, Arrows, Isa::Best); }

// Range: grain, charges, threads (0: all).
BENCHMARK(IntensityBest)->ArgsProduct({{1, 4}, {100}, {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IntensityAvx2)->Args({1, 100, 1})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IntensityAvx512)->Args({1, 100, 1})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IntensityScalar)->Args({1, 100, 1})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PotentialBest)->ArgsProduct({{1}, {100}, {1, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArrowsBest)->ArgsProduct({{1, 4}, {100}, {1, 2, 4, 8, 16, 0}})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
