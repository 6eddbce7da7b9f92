// A 200 × 200 × 100 geometry region (wall shell, three gas conditions,
// inlets, outlets, thermal walls) written as the calculation file, check
// included, and saved and opened as a geometry file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "editor-geometry/region/EditorRegionCell.h"
#include "solver/region/LPMRegionCell.h"

namespace {

namespace fs = std::filesystem;

constexpr int kX = 200, kY = 200, kZ = 100;

// Holds the region under test and the folder its files go to. Each case makes its own, so filling
// the cells is not timed and no case sees another's changes. The files member is built from region
// and therefore has to be declared after it.
struct Work {
    fs::path folder;
    editor_geometry::TRegionCell region;
    editor_geometry::TRegionFiles files{region};

    // The process id in the folder name keeps benchmarks running at the same time from writing
    // over each other's files.
    Work() : folder(fs::temp_directory_path() / ("quorvane-geometry-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        fs::current_path(folder);
        files.ClearStatisticParameters();
        editor_geometry::TRegionCell& r = region;
        r.CreateRegion(kX, kY, kZ, editor::kShellRegion, editor::kWallCell, 0.001, 0.001, 0.001, 1e-7);
        // Returns the count after raising it, which serves as the condition number in the cells.
        // Each kind of condition has its own list and count, so a number means something only
        // together with the cell's type.
        auto add = [](auto& list, int& count, auto value) {
            list.push_back(value);
            return ++count;
        };
        const int warm = add(r.SimpleConditions, r.NumSimpleCond, editor::TFullCondition{0, 0, 0, 320, 101325, 1.1, 0});
        const int fast = add(r.SimpleConditions, r.NumSimpleCond, editor::TFullCondition{30, 0, 0, 290, 101325, 1.2, 0});
        const int in = add(r.InletConditions, r.NumInletCond, editor::TFullCondition{50, 0, 0, 300, 110000, 1.3, 0});
        const int out = add(r.OutletConditions, r.NumOutletCond, editor::TFullCondition{0, 0, 0, 288, 101325, 1.2, 0});
        const int hot = add(r.ThermalWallConditions, r.NumThermalWallCond, editor::TThermalWallCondition{400, 20});
        // Integer division sets the bounds at 66 and 133: cells with i below 66 have condition 0,
        // those up to 132 warm and the rest fast.
        for (int i = 2; i < kX; ++i)
            for (int j = 2; j < kY; ++j)
                for (int k = 2; k < kZ; ++k) r.Pole.NumberCondition(i, j, k) = i < kX / 3 ? 0 : i < 2 * kX / 3 ? warm : fast;
        // Type and number are set together, since in and out index different lists. The rims of
        // both faces remain shell cells.
        for (int j = 2; j < kY; ++j)
            for (int k = 2; k < kZ; ++k) {
                r.Pole.TypeCell(1, j, k) = editor::kInletCell;
                r.Pole.NumberCondition(1, j, k) = in;
                r.Pole.TypeCell(kX, j, k) = editor::kOutletCell;
                r.Pole.NumberCondition(kX, j, k) = out;
            }
        // The bottom face starts at i = 2 and ends at 199, so it takes no cell from the inlet and
        // outlet faces, whose k starts at 2.
        for (int i = 2; i < kX; ++i)
            for (int j = 2; j < kY; ++j) {
                r.Pole.TypeCell(i, j, 1) = editor::kThermalWallCell;
                r.Pole.NumberCondition(i, j, 1) = hot;
            }
    }
    // The working directory is moved away before the folder is deleted with all that the case
    // wrote.
    ~Work() {
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(folder);
    }
};

void BM_CalculationFile(benchmark::State& state) {
    Work w;
    for (auto _ : state) {
        w.files.SaveCalculationRegion("region.lpd");
        benchmark::DoNotOptimize(w.region.CalculationRegionSaved);
    }
    // Every pass writes to the same name, so this is the size of one file and not a sum over the
    // passes.
    state.counters["bytes"] = static_cast<double>(fs::file_size(w.folder / "region.lpd"));
}

void BM_SaveGeometryFile(benchmark::State& state) {
    Work w;
    for (auto _ : state) w.files.SaveRegion("region.rgm");
    state.counters["bytes"] = static_cast<double>(fs::file_size(w.folder / "region.rgm"));
}

// The file to load comes from the same filled region, so its save has to precede the loop. Reading
// Nx afterwards gives the optimiser a visible use of the loaded region.
void BM_LoadGeometryFile(benchmark::State& state) {
    Work w;
    w.files.SaveRegion("region.rgm");
    for (auto _ : state) {
        w.files.LoadRegion("region.rgm");
        benchmark::DoNotOptimize(w.region.Nx);
    }
}

}  // namespace

// Two passes are set by hand: a search for the count would build the whole region again for every
// trial.
BENCHMARK(BM_CalculationFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveGeometryFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadGeometryFile)->Unit(benchmark::kMillisecond)->Iterations(2);
