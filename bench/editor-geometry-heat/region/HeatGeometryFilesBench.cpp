// A 200 × 200 × 100 heat geometry region (adiabatic shell, a solid body
// under three temperatures, a heat flow face, a temperature face and a
// heat exchange face) written as the heat solver's calculation file, check
// included, and saved and opened as a heat geometry file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"

namespace {

namespace fs = std::filesystem;
using namespace editor_geometry_heat;

constexpr int kX = 200, kY = 200, kZ = 100;

// A filled region and a temporary folder for its files, made anew by each case outside the timed
// loop. Members are initialised in the order declared, so region has to stand before files, which
// is built from it.
struct Work {
    fs::path folder;
    TRegionCell region;
    TRegionFiles files{region};

    Work() : folder(fs::temp_directory_path() / ("quorvane-heat-geometry-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        // The cases pass bare file names, so the folder has to be the working directory. That
        // setting belongs to the whole process, so two Work objects must not be alive at once.
        fs::current_path(folder);
        files.ClearStatisticParameters();
        TRegionCell& r = region;
        r.CreateRegion(kX, kY, kZ, editor::kShellRegion, kAdiabatic, 0.001, 0.001, 0.001, 1e-3);
        // Appends a condition and raises its count in step; the raised count is the number the
        // cells refer to. From a count of 0, the first call returns 1.
        auto add = [](auto& list, int& count, auto value) {
            list.push_back(value);
            return ++count;
        };
        const int warm = add(r.SimpleConditions, r.NumSimpleCond, editor::TFullCondition{0, 0, 0, 320, 0, 0, 0});
        const int hot = add(r.SimpleConditions, r.NumSimpleCond, editor::TFullCondition{0, 0, 0, 450, 0, 0, 0});
        const int flux = add(r.InletConditions, r.NumInletCond, editor::TFullCondition{0, 0, 0, 5000, 0, 0, 0});
        const int fixed = add(r.ThermalWallConditions, r.NumThermalWallCond, editor::TThermalWallCondition{400, 0});
        const int air = add(r.OutletConditions, r.NumOutletCond, editor::TFullCondition{15, 0, 0, 293, 0, 0, 0});
        // Fills the inside in three slabs along i: 2 to 65 keep condition 0, 66 to 132 get warm
        // and 133 to 199 get hot. The outermost cells are left to the shell.
        for (int i = 2; i < kX; ++i)
            for (int j = 2; j < kY; ++j)
                for (int k = 2; k < kZ; ++k) r.Pole.NumberCondition(i, j, k) = i < kX / 3 ? 0 : i < 2 * kX / 3 ? warm : hot;
        // The two end faces in i, without their rims: j runs from 2 to 199 and k from 2 to 99, so
        // the edges stay as the shell made them.
        for (int j = 2; j < kY; ++j)
            for (int k = 2; k < kZ; ++k) {
                r.Pole.TypeCell(1, j, k) = kHeatFlow;
                r.Pole.NumberCondition(1, j, k) = flux;
                r.Pole.TypeCell(kX, j, k) = kTemperature;
                r.Pole.NumberCondition(kX, j, k) = fixed;
            }
        for (int i = 2; i < kX; ++i)
            for (int j = 2; j < kY; ++j) {
                r.Pole.TypeCell(i, j, 1) = kTempAlfa;
                r.Pole.NumberCondition(i, j, 1) = air;
            }
    }
    // Steps out of the folder first, as the process would otherwise be left with a working
    // directory that no longer exists.
    ~Work() {
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(folder);
    }
};

void BM_HeatCalculationFile(benchmark::State& state) {
    Work w;
    for (auto _ : state) {
        w.files.SaveCalculationRegion("region.tpd");
        benchmark::DoNotOptimize(w.region.CalculationRegionSaved);
    }
    // The flag is read once, after the loop, and tells of the last pass. Without a saved region
    // the times would not stand for the writing of a file, so the case is reported as an error.
    if (!w.region.CalculationRegionSaved) state.SkipWithError("the check refused the region");
    state.counters["bytes"] = static_cast<double>(fs::file_size(w.folder / "region.tpd"));
}

void BM_SaveHeatGeometryFile(benchmark::State& state) {
    Work w;
    for (auto _ : state) w.files.SaveRegion("region.rgm");
    state.counters["bytes"] = static_cast<double>(fs::file_size(w.folder / "region.rgm"));
}

void BM_LoadHeatGeometryFile(benchmark::State& state) {
    Work w;
    // Written once before timing, so that the loop measures loading alone. Each pass loads over
    // the region left by the one before.
    w.files.SaveRegion("region.rgm");
    for (auto _ : state) {
        w.files.LoadRegion("region.rgm");
        benchmark::DoNotOptimize(w.region.Nx);
    }
}

}  // namespace

// With a fixed count the library does not call the case again with growing counts to find one, and
// each such call would fill the 4,000,000 cells anew.
BENCHMARK(BM_HeatCalculationFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveHeatGeometryFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadHeatGeometryFile)->Unit(benchmark::kMillisecond)->Iterations(2);
