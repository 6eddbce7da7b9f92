#pragma once
// The automaton editors' step benchmarks: steps of a copy of a plane of
// kSide × kSide cells by thread count (state.range(0), 0: left to the
// program) and code path, on an idle or a busy machine, as cell-updates
// per second; after `settle` steps not timed (the count left to the program
// first times other counts, see common::step::ThreadChoice).
#include <benchmark/benchmark.h>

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

}  // namespace benchsupport
