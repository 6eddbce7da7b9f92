#pragma once
// The automaton editors' step benchmarks: steps of a copy of a plane of
// kSide × kSide cells by thread count (state.range(0), 0: left to the
// program) and code path, on an idle or a busy machine, as cell-updates
// per second; after `settle` steps not timed (the count left to the program
// first times other counts, see common::step::ThreadChoice).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/BusyMachine.h"
#include "common/StepParallel.h"
#include "editor/region/EditorRegionCell.h"

namespace benchsupport {

// Steps enough for the automatic count to settle: its first trials done.
constexpr int kSettleSteps = 1000;

template <class Region>
void AutomatonSteps(benchmark::State& state, const Region& plane, editor::StepPath path, bool busy, int settle = 0) {
    Region region = plane;
    editor::SetStepPath(path);
    common::step::Threads() = static_cast<int>(state.range(0));
    std::unique_ptr<BusyMachine> machine;
    if (busy) machine = std::make_unique<BusyMachine>();
    for (int n = 0; n < settle; ++n) region.CellStep();
    for (auto _ : state) region.CellStep();
    machine.reset();
    common::step::Threads() = 0;
    editor::SetStepPath(editor::StepPath::Automatic);
    state.counters["cell_updates_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * region.Nx * region.Ny, benchmark::Counter::kIsRate);
}

// The count left to the program against a fixed count (state.range(0)),
// side by side in one process: blocks of `block` steps of one copy of the
// plane, then of another at the fixed count, so that whatever else the
// machine runs slows both alike; the automatic count's first trials timed
// too, or done before (state.range(1) 1: kSettleSteps steps). Counters:
// each one's time per step and the automatic one's against the fixed (the
// benchmark's own time is both's).
template <class Region>
void AutomaticAgainstFixed(benchmark::State& state, const Region& plane, int block = 500) {
    Region automatic = plane, fixed = plane;
    editor::SetStepPath(editor::StepPath::Automatic);
    common::step::Threads() = 0;
    if (state.range(1) != 0)
        for (int n = 0; n < kSettleSteps; ++n) automatic.CellStep();
    double automaticSeconds = 0, fixedSeconds = 0;
    const auto steps = [block](Region& region, int threads) {
        common::step::Threads() = threads;
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < block; ++n) region.CellStep();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return took.count();
    };
    for (auto _ : state) {
        automaticSeconds += steps(automatic, 0);
        fixedSeconds += steps(fixed, static_cast<int>(state.range(0)));
    }
    common::step::Threads() = 0;
    const double blocks = static_cast<double>(state.iterations()) * block;
    state.counters["automatic_ms"] = automaticSeconds / blocks * 1e3;
    state.counters["fixed_ms"] = fixedSeconds / blocks * 1e3;
    state.counters["automatic_per_fixed"] = automaticSeconds / fixedSeconds;
}

}  // namespace benchsupport
