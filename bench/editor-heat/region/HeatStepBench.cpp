// Cell-updates per second of the heat editor's step on a 2048 × 2048 plane
// (a wall shell, 40 % hot cells and 10 % walls inside), by thread count
// (0: left to the program) and code path, on an idle and a busy machine.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/AutomatonStepBench.h"
#include "common/StepParallel.h"
#include "editor-heat/region/HeatRegionCell.h"

namespace {

constexpr int kSide = 2048;

const editor_heat::TRegionCell& Plane() {
    static const editor_heat::TRegionCell region = [] {
        editor_heat::TRegionCell r;
        r.Seed = 2048;
        r.CreateRegion(kSide, kSide, 1, editor::kShellRegion, editor_heat::kHeatWall, 1, 1, 1, 1);
        std::mt19937 random(2048);
        std::uniform_real_distribution<double> u(0, 1);
        for (int y = 2; y < kSide; ++y)
            for (int x = 2; x < kSide; ++x) {
                const double v = u(random);
                r.Pole.TypeCell(x, y, 1) =
                    v < 0.4 ? editor_heat::kHotCell : v < 0.5 ? editor_heat::kHeatWall : editor_heat::kColdCell;
            }
        return r;
    }();
    return region;
}

void Steps(benchmark::State& state, editor::StepPath path, bool busy, int settle = 0) {
    benchsupport::AutomatonSteps(state, Plane(), path, busy, settle);
}

void BM_HeatStep(benchmark::State& state) { Steps(state, editor::StepPath::Automatic, false); }
void BM_HeatStepPortable(benchmark::State& state) { Steps(state, editor::StepPath::Portable, false); }
void BM_HeatStepBusy(benchmark::State& state) { Steps(state, editor::StepPath::Automatic, true); }
// The count left to the program, timed once its first trials are done.
void BM_HeatStepSettled(benchmark::State& state) {
    Steps(state, editor::StepPath::Automatic, false, benchsupport::kSettleSteps);
}
// The count left to the program against 32 threads, side by side.
void BM_HeatStepAutomaticAgainstFixed(benchmark::State& state) { benchsupport::AutomaticAgainstFixed(state, Plane()); }

}  // namespace

BENCHMARK(BM_HeatStep)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeatStepPortable)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeatStepSettled)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeatStepAutomaticAgainstFixed)->Args({32, 0})->Args({32, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeatStepBusy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
