// The heat conduction step: conduction cell-steps per second of a
// 100x100x100 and a 400x400 region (a one-cell shell holding heat flow,
// heat exchange, fixed temperature and insulated faces) on 1, 8, 16 and all
// threads; and one statistics record of T and |q| and one steady-state
// measurement of the 100x100x100 region.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/TypeRuns.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "solver-heat/region/LPMRegionCell.h"

namespace fs = std::filesystem;

namespace {

class BenchRegion : public solver_heat::TRegionCell {
public:
    using TRegionCell::GasStatistic;
    using TRegionCell::STC;

protected:
    // A load builds the same class it replaces.
    std::unique_ptr<solver::TRegionCell> CreateEmpty() const override { return std::make_unique<BenchRegion>(); }
};

fs::path MakeHeatFile(int nx, int ny, int nz) {
    const fs::path folder = fs::temp_directory_path() / "quorvane-bench-heat";
    fs::create_directories(folder);
    const fs::path file =
        folder / ("heat-" + std::to_string(nx) + "-" + std::to_string(ny) + "-" + std::to_string(nz) + ".tpd");
    if (fs::exists(file)) return file;
    const bool flat = nz == 1;
    auto type = [&](int i, int j, int k) {
        const bool inX = i > 1 && i<nx, inY = j> 1 && j < ny, inZ = flat || (k > 1 && k < nz);
        if (inX && inY && inZ) return 0;
        if (i == 1 && inY && inZ) return 4;
        if (i == nx && inY && inZ) return 6;
        if (j == 1 && inX && inZ) return 5;
        return 1;
    };
    platform::TextWriter f;
    benchsupport::WriteGridHead(f, nx, ny, nz);
    benchsupport::WriteTypeRuns(f, nx, ny, nz, type);
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) switch (type(i, j, k)) {
                    case 0:
                        f.WriteFixed(300 + 0.01L * ((i * 7 + j * 3 + k) % 11), 15);
                        break;
                    case 4:
                        f.WriteFixed(2e4L, 15);
                        break;
                    case 5:
                        f.WriteFixed(350, 15);
                        break;
                    case 6:
                        f.WriteFixed(25, 15);
                        f.WriteFixed(280, 15);
                        break;
                    default:
                        break;
                }
    for (int i = 0; i < 3; ++i) f.WriteInt(0);
    // Steel, 1 mm cells, a*dt/dx^2 = 0.1.
    for (const Extended v : {0.001L, 0.001L, 0.001L, 0.008L, 0.0L, 50.0L, 500.0L, 8000.0L}) f.WriteReal(v);
    f.SaveTo(file);
    return file;
}

void LoadRegion(BenchRegion& region, int nx, int ny, int nz) {
    const fs::path file = MakeHeatFile(nx, ny, nz);
    fs::current_path(file.parent_path());
    region.Load(file.string());
}

int ConductionCells(const BenchRegion& region) {
    int cells = 0, unused = 0;
    region.GetNumberCells(cells, unused, unused, unused, unused, unused, unused, unused, unused);
    return cells;
}

void RunSteps(benchmark::State& state, int nx, int ny, int nz) {
    BenchRegion region;
    LoadRegion(region, nx, ny, nz);
    const int cells = ConductionCells(region);
    solver::TRegionCell::SetStepThreads(static_cast<int>(state.range(0)));
    // The work data of the first step, and the first steps' timings of the
    // code paths and thread counts: the loop measures a run's steady pace.
    for (int n = 0; n < 40; ++n) region.Step();
    for (auto _ : state) region.Step();
    solver::TRegionCell::SetStepThreads(0);
    state.counters["cell_steps_per_s"] = benchmark::Counter(
        static_cast<double>(cells) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Argument: threads (0: all).
void BM_HeatStep3D(benchmark::State& state) { RunSteps(state, 100, 100, 100); }
void BM_HeatStep2D(benchmark::State& state) { RunSteps(state, 400, 400, 1); }
BENCHMARK(BM_HeatStep3D)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeatStep2D)->Arg(1)->Arg(8)->Arg(16)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One whole-region record of T and of |q|.
void BM_HeatStatisticRecord3D(benchmark::State& state) {
    BenchRegion region;
    LoadRegion(region, 100, 100, 100);
    region.Step();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& block : region.STC) block = {};
        region.GasStatistic = true;
        region.IncNumberGasStatisticSteps();
        state.ResumeTiming();
        region.STCSetWriteGasT();
        region.STCSetWriteGasV();
    }
}
BENCHMARK(BM_HeatStatisticRecord3D)->Unit(benchmark::kMillisecond);

// One steady-state measurement of T and the heat flux.
void BM_HeatUstanovl3D(benchmark::State& state) {
    BenchRegion region;
    LoadRegion(region, 100, 100, 100);
    region.SetUstanovlParameters(true, true, false, false, false, 1, 1);
    region.GasCalculateUstanovlValue();
    for (auto _ : state) {
        state.PauseTiming();
        region.Step();
        state.ResumeTiming();
        region.GasCalculateUstanovlValue();
    }
}
BENCHMARK(BM_HeatUstanovl3D)->Unit(benchmark::kMillisecond);

}  // namespace
