// Loading and saving a large calculation file (links included in the load).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/solver/region/BenchRegionFile.h"
#include "solver/region/LPMRegionCell.h"

namespace fs = std::filesystem;

namespace {
using benchregion::MakeRegionFile;

void BM_LoadRegion(benchmark::State& state) {
    const fs::path file = MakeRegionFile(static_cast<int>(state.range(0)));
    // The loader keeps its statistics file in the current folder, so the process moves to the
    // input's folder before the first load.
    fs::current_path(file.parent_path());
    for (auto _ : state) {
        solver::TRegionCell region;
        region.Load(file.string());
        benchmark::DoNotOptimize(region.GetNx());
    }
    // The size of the input times the passes gives the rate in bytes of region.lpd read.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_LoadRegion)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_SaveRegion(benchmark::State& state) {
    const fs::path file = MakeRegionFile(static_cast<int>(state.range(0)));
    fs::current_path(file.parent_path());
    solver::TRegionCell region;
    // Loaded once, outside the timing; each pass then writes the same region to the same
    // saved.lpd.
    region.Load(file.string());
    for (auto _ : state) region.Save((file.parent_path() / "saved.lpd").string());
    // The rate counts the size of the loaded region.lpd, not that of saved.lpd.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_SaveRegion)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
}  // namespace
