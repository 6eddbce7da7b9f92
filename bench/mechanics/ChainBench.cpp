// Steps of the default chain of masses (one core), in steps per second.
#include <benchmark/benchmark.h>

#include "mechanics/oscivel-chain/model/ChainModel.h"

namespace {

chain::TChainModel MovingChain() {
    chain::TChainModel m;
    m.SysWidth = 800;
    m.SetInitialConditions(chain::TChainModel::DefaultNumberPoints, chain::TChainModel::DefaultDlinaLink,
                           chain::TChainModel::DefaultUprLinks, chain::TChainModel::DefaultMass);
    m.SetTaskContinuousWave();
    return m;
}

void ChainStep(benchmark::State& state) {
    chain::TChainModel m = MovingChain();
    for (auto _ : state) m.ChainStep();
    benchmark::DoNotOptimize(m.SmeshArray.data());
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ChainStep);

}  // namespace
