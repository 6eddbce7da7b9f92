// A timer tick of the coupled pendulums with all fourteen windows open
// (the older energy window redraws its whole picture each tick) and of the
// bouncing ball with its five sliding windows, each after ten minutes of
// model time: a tick must fit into its timer period (40 ms, 20 ms).
#include <benchmark/benchmark.h>

#include "bench/mechanics/TenMinutes.h"
#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"

namespace {

using mechbench::TenMinutes;

void BM_CoupledTickAfterTenMinutes(benchmark::State& state) {
    auto& f = TenMinutes<mechanics::coupled::TForm1>();
    for (auto _ : state) f.Timer1Timer();
}
BENCHMARK(BM_CoupledTickAfterTenMinutes)->Unit(benchmark::kMillisecond);

void BM_BallTickAfterTenMinutes(benchmark::State& state) {
    auto& f = TenMinutes<mechanics::ball::TForm1>();
    for (auto _ : state) f.Timer1Timer();
}
BENCHMARK(BM_BallTickAfterTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
