// What the run loop records every period on a large region: one statistics
// record of all four quantities, one steady-state measurement of all four
// fields, one averaging step.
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

void BM_StatisticRecord(benchmark::State& state) {
    solver::TRegionCell region;
    LoadInto(region, static_cast<int>(state.range(0)));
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
}
BENCHMARK(BM_StatisticRecord)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_UstanovlMeasurement(benchmark::State& state) {
    solver::TRegionCell region;
    LoadInto(region, static_cast<int>(state.range(0)));
    region.SetUstanovlParameters(true, true, true, true, false, 1, 0);
    region.GasCalculateUstanovlValue();
    for (auto _ : state) region.GasCalculateUstanovlValue();
}
BENCHMARK(BM_UstanovlMeasurement)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_OveragingStep(benchmark::State& state) {
    solver::TRegionCell region;
    LoadInto(region, static_cast<int>(state.range(0)));
    region.StartOveraging();
    for (auto _ : state) region.GasCalculateOveragedValue();
}
BENCHMARK(BM_OveragingStep)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
}  // namespace
