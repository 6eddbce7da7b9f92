// Ordering the saved-file viewer's list: a long run's auto-saved fields and
// sections, named as the run loop names them, in the file system's order.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "solver/control/FileViewerList.h"
#include "solver/control/MainWindowRules.h"

namespace {

namespace fs = std::filesystem;

// Returns two names for each k, both with the same time, so a count of 500 gives 1000 names.
std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) {
        const Extended t = k * 1.37e-5;
        names.push_back(solver::TimedFileName("", "поле", t, ".fld"));
        names.push_back(solver::SectionFileName("", "сечение", 'Z', 3, t));
    }
    // The fixed seed gives the same order on every call with the same count, so the plain and the
    // keyed sort start from identical lists.
    std::shuffle(names.begin(), names.end(), std::mt19937(7));
    return names;
}

void BM_SortSavedNames(benchmark::State& state) {
    const std::vector<std::string> names = Names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Sorting works in place, so each pass needs a fresh shuffled copy; without it, later
        // passes would sort a list already in order. The copy is part of the measured time.
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end(), solver::SavedFileBefore);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_SortSavedNames)->Arg(500)->Arg(5000);

// The same order with each name's key made once, as the viewer lists.
void BM_SortSavedNamesKeyed(benchmark::State& state) {
    const std::vector<std::string> names = Names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> sorted = names;
        solver::SortSavedFiles(sorted);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_SortSavedNamesKeyed)->Arg(500)->Arg(5000);

void BM_ListSavedFolder(benchmark::State& state) {
    // The process id keeps benchmark processes running at the same time out of each other's
    // folder, which is filled before the timing starts and removed after it.
    const fs::path folder = fs::temp_directory_path() / ("quorvane-list-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const std::string& name : Names(static_cast<int>(state.range(0)))) std::ofstream(folder / name) << 'x';
    for (auto _ : state) benchmark::DoNotOptimize(solver::ListSavedFiles(folder, "поле", false));
    fs::remove_all(folder);
    // Doubled because Names makes two files for each count: an argument of 2000 is 4000 items per
    // pass.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_ListSavedFolder)->Arg(2000);

}  // namespace
