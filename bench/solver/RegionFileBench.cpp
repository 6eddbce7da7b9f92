// Loading and saving a large calculation file (links included in the load).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "solver/LPMRegionCell.h"

namespace fs = std::filesystem;

namespace {
// A cube of n^3 cells: a shell of adhesion walls around gas, an inlet face
// on the low X side.
fs::path MakeRegionFile(int n) {
    // The edge length is part of the folder name, so the 32 and 64 cubes keep separate files.
    const fs::path folder = fs::temp_directory_path() / ("quorvane-bench-region-" + std::to_string(n));
    fs::create_directories(folder);
    const fs::path file = folder / "region.lpd";
    // A file left by an earlier benchmark or run is returned as it stands, so after a change to
    // the text written below the old folder must be deleted before the change takes effect.
    if (fs::exists(file)) return file;
    platform::TextWriter f;
    f.WriteLine("Version");
    f.WriteInt(3);
    for (int i = 0; i < 3; ++i) f.WriteInt(n);
    f.WriteBoolLine(false);
    auto type = [n](int i, int j, int k) {
        const bool shell = i == 1 || i == n || j == 1 || j == n || k == 1 || k == n;
        if (!shell) return 0;
        // Only the inside of the face i == 1 is inlet, its rim stays wall: with n = 4, cell (1, 2,
        // 3) gives 4 and cell (1, 1, 3) gives 1.
        return i == 1 && j > 1 && j < n && k > 1 && k < n ? 4 : 1;
    };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Types go out as pairs of run length and type along k, started anew for each (i, j).
            // With n = 4 the row i = 2, j = 2 holds 1 0 0 1 and is written as 1 1, 2 0, 1 1.
            int current = type(i, j, 1), length = 0;
            for (int k = 1; k <= n; ++k) {
                if (type(i, j, k) == current) {
                    ++length;
                } else {
                    f.WriteInt(length);
                    f.WriteInt(current);
                    current = type(i, j, k);
                    length = 1;
                }
            }
            // The loop writes a run only when the type changes, so the last one is still pending
            // here.
            f.WriteInt(length);
            f.WriteInt(current);
        }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            for (int k = 1; k <= n; ++k) {
                const int t = type(i, j, k);
                if (t == 1) continue;
                const Extended u = t == 4 ? 10 : 0.001L * k;
                for (const Extended v : {u, 0.0L, 0.0L, 212732.01L, 101325.0L, 1.2L}) f.WriteFixed(v, 15);
            }
    for (int i = 0; i < 3; ++i) f.WriteInt(0);
    for (const Extended v : {0.001L, 0.001L, 0.001L, 1e-6L, 0.0L, 10.0L, 0.5L}) f.WriteReal(v);
    f.SaveTo(file);
    return file;
}

void BM_LoadRegion(benchmark::State& state) {
    const fs::path file = MakeRegionFile(static_cast<int>(state.range(0)));
    fs::current_path(file.parent_path());
    for (auto _ : state) {
        // A new region on each pass keeps every load a first load; its construction and
        // destruction are timed too.
        solver::TRegionCell region;
        region.Load(file.string());
        benchmark::DoNotOptimize(region.GetNx());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_LoadRegion)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_SaveRegion(benchmark::State& state) {
    const fs::path file = MakeRegionFile(static_cast<int>(state.range(0)));
    fs::current_path(file.parent_path());
    solver::TRegionCell region;
    region.Load(file.string());
    // Saving beside the input under another name leaves region.lpd unchanged for later benchmarks.
    for (auto _ : state) region.Save((file.parent_path() / "saved.lpd").string());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_SaveRegion)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
}  // namespace
