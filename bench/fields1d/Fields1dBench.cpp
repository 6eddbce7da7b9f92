// Time steps of the default string and rod (one core), in steps per second.
#include <benchmark/benchmark.h>

#include "fields1d/model/RodModel.h"
#include "fields1d/model/StringModel.h"

using namespace fields1d;

namespace {

void StringCalculation(benchmark::State& state) {
    TStringModel m;
    m.SetDefaultConditions({});
    m.DistributionLength1(1, m.NumberX, 1);
    // One step per iteration, so the iteration count is also the step count. The model is not
    // reset in between: each step goes on from the state the last one left.
    for (auto _ : state) m.Calculation();
    benchmark::DoNotOptimize(m.Pole.data());
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StringCalculation);

void RodCalculation(benchmark::State& state) {
    TRodModel m;
    m.SetDefaultConditions({});
    m.SetBoundaryConditions(TRodModel::DefaultBoundaryValues());
    for (auto _ : state) m.Calculation();
    // Placed after the loop, so the computed field counts as used without adding anything to the
    // timed steps.
    benchmark::DoNotOptimize(m.Pole.data());
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RodCalculation);

}  // namespace
