// The time step: cell-steps per second of a 400x400 2-D region and a
// 100x100x100 3-D region (a gas box in adhesion walls, an inlet face on the
// low X side and an outlet face on the high X side), on one thread and on
// all of them, on a quiet machine and while as many busy threads as the
// machine has processors compete for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/BusyMachine.h"
#include "bench/support/TypeRuns.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StepArithmetic.h"

namespace fs = std::filesystem;

namespace {
// The calculation file of an nx x ny x nz box (2-D when nz is 1).
fs::path MakeBoxFile(int nx, int ny, int nz) {
    const fs::path folder = fs::temp_directory_path() / "quorvane-bench-step";
    fs::create_directories(folder);
    const fs::path file =
        folder / ("box-" + std::to_string(nx) + "-" + std::to_string(ny) + "-" + std::to_string(nz) + ".lpd");
    const bool flat = nz == 1;
    auto type = [&](int i, int j, int k) {
        const bool insideYZ = j > 1 && j < ny && (flat || (k > 1 && k < nz));
        if (i == 1 && insideYZ) return 4;
        if (i == nx && insideYZ) return 6;
        const bool shell = i == 1 || i == nx || j == 1 || j == ny || (!flat && (k == 1 || k == nz));
        return shell ? 1 : 0;
    };
    platform::TextWriter f;
    benchsupport::WriteGridHead(f, nx, ny, nz);
    f.WriteBoolLine(false);
    benchsupport::WriteTypeRuns(f, nx, ny, nz, type);
    // Air at 300 K and about one atmosphere, a gentle flow along X with a
    // little swirl so that every face sees both signs of velocity.
    const Extended cv = 709.1067;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                const int t = type(i, j, k);
                if (t == 1) continue;
                const Extended U = t == 0 ? 2 + 0.01 * ((i * 7 + j * 3 + k) % 11) : 5;
                const Extended V = t == 0 ? 0.5 * ((j + k) % 3 - 1) : 0;
                const Extended W = t == 0 && !flat ? 0.5 * ((i + j) % 3 - 1) : 0;
                const Extended R = 1.176 + 0.0001 * ((i + 2 * j + 3 * k) % 5);
                const Extended E = cv * 300 + (U * U + V * V + W * W) / 2;
                const Extended P = 0.405 * R * cv * 300;
                for (const Extended v : {U, V, W, E, P, R}) f.WriteFixed(v, 15);
            }
    for (int i = 0; i < 3; ++i) f.WriteInt(0);
    // dx = 1 mm, dt = 1 us, D small enough for a stable energy diffusion.
    for (const Extended v : {0.001, 0.001, 0.001, 1e-6, 0.0, 10.0, 0.01}) f.WriteReal(v);
    f.SaveTo(file);
    return file;
}

using benchsupport::BusyMachine;

// busy: as many spinning threads as processors compete; look: one cell is
// read after every step, as a picture drawn after every step reads them (the
// step's values then go into the gas records each time).
void RunSteps(benchmark::State& state, int nx, int ny, int nz, bool busy = false, bool look = false) {
    const fs::path file = MakeBoxFile(nx, ny, nz);
    fs::current_path(file.parent_path());
    solver::TRegionCell region;
    region.Load(file.string());
    int gas = 0, unused = 0;
    region.GetNumberCells(gas, unused, unused, unused, unused, unused, unused, unused, unused);
    solver::TRegionCell::SetStepThreads(static_cast<int>(state.range(0)));
    // The work data of the first step, and the first steps' timings of the
    // code paths and thread counts: the loop measures a run's steady pace.
    for (int n = 0; n < 24; ++n) region.Step();
    std::unique_ptr<BusyMachine> machine;
    if (busy) machine = std::make_unique<BusyMachine>();
    for (auto _ : state) {
        region.Step();
        if (look) benchmark::DoNotOptimize(region.CellValuesAt(nx / 2, ny / 2, nz > 1 ? nz / 2 : 1));
    }
    machine.reset();
    solver::TRegionCell::SetStepThreads(0);
    state.counters["cell_steps_per_s"] = benchmark::Counter(
        static_cast<double>(gas) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Argument: threads (0: all).
void BM_Step3D(benchmark::State& state) { RunSteps(state, 100, 100, 100); }
void BM_Step2D(benchmark::State& state) { RunSteps(state, 400, 400, 1); }
// One thread on one code path: the baseline code, for comparison with the
// AVX2 code, and each vector width forced (the automatic cases take the one
// their first steps found fastest, which a busy machine may misjudge).
void RunPath(benchmark::State& state, solver::step::KernelPath path, int nx, int ny, int nz) {
    solver::step::SetKernelPath(path);
    RunSteps(state, nx, ny, nz);
    solver::step::SetKernelPath(solver::step::KernelPath::Automatic);
}
void BM_Step3DPortable(benchmark::State& state) { RunPath(state, solver::step::KernelPath::Portable, 100, 100, 100); }
void BM_Step2DPortable(benchmark::State& state) { RunPath(state, solver::step::KernelPath::Portable, 400, 400, 1); }
void BM_Step3DAvx2(benchmark::State& state) { RunPath(state, solver::step::KernelPath::Avx2, 100, 100, 100); }
void BM_Step2DAvx2(benchmark::State& state) { RunPath(state, solver::step::KernelPath::Avx2, 400, 400, 1); }
void BM_Step3DAvx512(benchmark::State& state) { RunPath(state, solver::step::KernelPath::Avx512, 100, 100, 100); }
void BM_Step2DAvx512(benchmark::State& state) { RunPath(state, solver::step::KernelPath::Avx512, 400, 400, 1); }
void BM_Step3DBusy(benchmark::State& state) { RunSteps(state, 100, 100, 100, true); }
void BM_Step3DLookedAt(benchmark::State& state) { RunSteps(state, 100, 100, 100, false, true); }
void BM_Step2DBusy(benchmark::State& state) { RunSteps(state, 400, 400, 1, true); }
// Arguments: threads, cells a side of a 2-D region: the cost of a cell as
// the region outgrows the caches.
void BM_Step2DSize(benchmark::State& state) {
    const int n = static_cast<int>(state.range(1));
    RunSteps(state, n, n, 1);
}
BENCHMARK(BM_Step3D)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step2D)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step3DLookedAt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step3DPortable)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step2DPortable)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step3DAvx2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step2DAvx2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step3DAvx512)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Step2DAvx512)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Long enough for the step's choice between one thread and several to
// settle, as it does in a run of many steps.
BENCHMARK(BM_Step3DBusy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(BM_Step2DBusy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(BM_Step2DSize)
    ->ArgsProduct({{1}, {50, 100, 200, 400, 800}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace
