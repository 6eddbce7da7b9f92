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

// The run loop with the chain and its three diagrams drawn every 100 steps
// into bitmaps the size of the window's boxes (871 wide, a quarter of the
// height each), no window: steps per second.
#include "bench/support/BenchApplication.h"
#include "mechanics/oscivel-chain/render/ChainPicture.h"

namespace {

void ChainRunWithPictures(benchmark::State& state) {
    benchsupport::EnsureApplication();
    chain::TChainModel m = MovingChain();
    chain::TChainPicture picture;
    picture.SetChainSize(871, 120);
    for (int k = 0; k < 3; ++k) picture.SetDiagramSize(static_cast<chain::TDiagramKind>(k), 871, 120);
    struct THost : chain::TChainRunHost {
        chain::TChainModel& m;
        chain::TChainPicture& p;
        std::int64_t stopAt = 0;
        THost(chain::TChainModel& model, chain::TChainPicture& picture) : m(model), p(picture) {}
        void DrawPicture() override {
            p.DrawChain(m);
            for (int k = 0; k < 3; ++k) p.DrawDiagram(static_cast<chain::TDiagramKind>(k), m);
            if (m.StepCounter() >= stopAt) m.Action = false;
        }
        void DrawGrafics() override {}
        void ServeMessages() override {}
    } host(m, picture);
    constexpr std::int64_t stepsPerRun = 10000;
    for (auto _ : state) {
        host.stopAt = stepsPerRun;
        m.Run(host);
    }
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * stepsPerRun), benchmark::Counter::kIsRate);
}
BENCHMARK(ChainRunWithPictures)->Unit(benchmark::kMillisecond);

}  // namespace
