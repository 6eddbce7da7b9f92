// Cell-updates per second of the automaton's step on a 2048 × 2048 plane
// (a wall shell, 45 % particles, 2 % scattered walls), by thread count
// (0: left to the program) and code path, on an idle and a busy machine.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/AutomatonStepBench.h"
#include "common/StepParallel.h"
#include "editor/region/EditorRegionCell.h"

namespace {

constexpr int kSide = 2048;

const editor::TRegionCell& Plane() {
    static const editor::TRegionCell region = [] {
        editor::TRegionCell r;
        r.CreateRegion(kSide, kSide, 1, editor::kShellRegion, editor::kAutomatonWall, 1, 1, 1, 1);
        std::mt19937 random(2048);
        std::uniform_real_distribution<double> u(0, 1);
        for (int y = 2; y < kSide; ++y)
            for (int x = 2; x < kSide; ++x) {
                const double v = u(random);
                r.Pole.TypeCell(x, y, 1) = v < 0.45 ? editor::kParticle : v < 0.47 ? editor::kAutomatonWall : editor::kEmptySite;
            }
        return r;
    }();
    return region;
}

void Steps(benchmark::State& state, editor::StepPath path, bool busy, int settle = 0) {
    benchsupport::AutomatonSteps(state, Plane(), path, busy, settle);
}

void BM_CellStep(benchmark::State& state) { Steps(state, editor::StepPath::Automatic, false); }
void BM_CellStepPortable(benchmark::State& state) { Steps(state, editor::StepPath::Portable, false); }
void BM_CellStepBusy(benchmark::State& state) { Steps(state, editor::StepPath::Automatic, true); }
// The count left to the program, timed once its first trials are done.
void BM_CellStepSettled(benchmark::State& state) {
    Steps(state, editor::StepPath::Automatic, false, benchsupport::kSettleSteps);
}
// The count left to the program against 32 threads, side by side.
void BM_CellStepAutomaticAgainstFixed(benchmark::State& state) { benchsupport::AutomaticAgainstFixed(state, Plane()); }

}  // namespace

BENCHMARK(BM_CellStep)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CellStepPortable)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CellStepSettled)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CellStepAutomaticAgainstFixed)->Args({32, 0})->Args({32, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CellStepBusy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

namespace {
void Phase(benchmark::State& state, bool first) {
    editor::TRegionCell region = Plane();
    common::step::Threads() = static_cast<int>(state.range(0));
    for (auto _ : state) {
        region.FirstPhase = first;
        region.CellStep();
    }
    common::step::Threads() = 0;
    state.counters["cell_updates_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kSide * kSide, benchmark::Counter::kIsRate);
}
void BM_FirstPartition(benchmark::State& state) { Phase(state, true); }
void BM_SecondPartition(benchmark::State& state) { Phase(state, false); }
}  // namespace
BENCHMARK(BM_FirstPartition)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SecondPartition)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
