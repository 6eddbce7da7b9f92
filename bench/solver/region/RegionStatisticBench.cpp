// What the run loop records every period on a large region: one statistics
// record of all four quantities, one steady-state measurement of all four
// fields, one averaging step; over sizes from 32³ to 100³ (the cost per
// cell), on one thread and on the step's threads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/solver/region/BenchRegionFile.h"
#include "solver/region/LPMRegionCell.h"

namespace fs = std::filesystem;

namespace {
using benchregion::MakeRegionFile;

void LoadInto(solver::TRegionCell& region, int n) {
    const fs::path file = MakeRegionFile(n);
    fs::current_path(file.parent_path());
    region.Load(file.string());
}

// Arguments: the region's edge, threads (0: the program's choice).
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{32, 48, 64, 80, 100}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The time per gas cell of a pass; the thread count back to the program's.
void Count(benchmark::State& state, solver::TRegionCell& region) {
    int cells = 0, unused = 0;
    region.GetNumberCells(cells, unused, unused, unused, unused, unused, unused, unused, unused);
    // Cells per second, inverted.
    state.counters["per_cell"] = benchmark::Counter(static_cast<double>(cells) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    solver::TRegionCell::SetStepThreads(0);
}

void BM_StatisticRecord(benchmark::State& state) {
    solver::TRegionCell region;
    LoadInto(region, static_cast<int>(state.range(0)));
    solver::TRegionCell::SetStepThreads(static_cast<int>(state.range(1)));
    solver::StatisticParameters s;
    s.GasStatistic = true;
    for (auto& g : s.Gas) g.STCWriteGas = true;
    region.SetStatisticSettings(s);
    for (auto _ : state) {
        region.IncNumberGasStatisticSteps();
        region.STCSetWriteGasT();
        region.STCSetWriteGasV();
        region.STCSetWriteGasP();
        region.STCSetWriteGasR();
    }
    Count(state, region);
}
BENCHMARK(BM_StatisticRecord)->Apply(Sizes);

void BM_UstanovlMeasurement(benchmark::State& state) {
    solver::TRegionCell region;
    LoadInto(region, static_cast<int>(state.range(0)));
    solver::TRegionCell::SetStepThreads(static_cast<int>(state.range(1)));
    region.SetUstanovlParameters(true, true, true, true, false, 1, 0);
    region.GasCalculateUstanovlValue();
    for (auto _ : state) region.GasCalculateUstanovlValue();
    Count(state, region);
}
BENCHMARK(BM_UstanovlMeasurement)->Apply(Sizes);

void BM_OveragingStep(benchmark::State& state) {
    solver::TRegionCell region;
    LoadInto(region, static_cast<int>(state.range(0)));
    solver::TRegionCell::SetStepThreads(static_cast<int>(state.range(1)));
    region.StartOveraging();
    for (auto _ : state) region.GasCalculateOveragedValue();
    Count(state, region);
}
BENCHMARK(BM_OveragingStep)->Apply(Sizes);
}  // namespace
