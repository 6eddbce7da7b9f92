// Filling one statistics window from the region: the three whole-region
// series, 20 probe cells and 20 probe boxes of one quantity, 5,000 records
// each, handed to the chart series. The window is not shown, so the
// charts' own painting is not counted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineSeries>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "platform/qt/QtPlatform.h"
#include "solver/region/RegionManager.h"
#include "solver/statistics/StatisticForms.h"
#include "solver/window/Unit1.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Answers each message with Ok at once, so that no dialog waits for a user in the middle of a run.
struct Quiet : platform::MessageService {
    platform::Answer Show(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
        return platform::Answer::Ok;
    }
};

// Also sets the width of the grid in RecordedWindow, so a change here resizes the region as well.
constexpr int kProbes = 20;

// A window whose region holds `records` records of the temperature: the
// whole-region series, 20 cells and 20 boxes.
std::unique_ptr<solver::TForm1> RecordedWindow(int records) {
    const fs::path folder = fs::temp_directory_path() / "quorvane-bench-statistics";
    fs::create_directories(folder);
    fs::current_path(folder);
    regiontest::FileOptions options;
    options.dx = options.dy = options.dz = 0.01;
    options.dt = 1e-6;
    // Only cells of type 0 get values, the others an empty list. T grows by 1 per column and 0.5
    // per row, so neighbouring probes record different series: cell (2, 2) starts at 290 + 2 + 1 =
    // 293.
    const auto values = [](int i, int j, int, int type) -> std::vector<Extended> {
        if (type != 0) return {};
        const Extended T = 290 + i + 0.5 * j;
        return {0, 0, 0, 709.1067 * T, 101325, 101325 / (287.188 * T)};
    };
    // Two columns more than probes leave one for the shell at each end: with 20 probes the grid is
    // 22 wide, and the probes take columns 2 to 21.
    const int n = kProbes + 2;
    const fs::path file = folder / "region.lpd";
    platform::SaveFileAtomically(file, regiontest::RegionFile(regiontest::ShellGrid(n, 4, 1), options, values));
    auto form = std::make_unique<solver::TForm1>();
    form->Initialise();
    form->Load(file.string());
    solver::GasProbeSettings& t = form->Gas[solver::kQuantityT];
    form->GasStatistic = true;
    form->GasStatisticPeriod = 1;
    t.STCWriteGas = t.STCWriteGasVolume = true;
    t.STCNumGasPoint = t.STCNumGasVolume = kProbes;
    // Entry 0 is a filler, since probes are numbered from 1; the push_back calls below then put
    // probe p at index p.
    t.STCGasPoints.assign(1, {});
    t.STCGasVolumes.assign(1, {});
    for (int p = 1; p <= kProbes; ++p) {
        t.STCGasPoints.push_back({p + 1, 2, 1});
        common::StatisticVolume v;
        // Box p stands on the column of point p and spans rows 2 to 3, the inner rows of the four.
        v.i1 = p + 1, v.i2 = p + 1, v.j1 = 2, v.j2 = 3, v.k1 = v.k2 = 1;
        t.STCGasVolumes.push_back(v);
    }
    // Called once the probe lists and counts are complete, and before the first record is written.
    form->SetStatisticCalculationParameters();
    for (int r = 0; r < records; ++r) {
        // One record: the count goes up first, then the whole-region, point and box values are
        // written under it.
        solver::RegionIncNumberGasStatisticSteps(0);
        solver::RegionSTCSetWriteGasT(0);
        for (int p = 1; p <= kProbes; ++p) {
            const common::StatisticPoint& c = t.STCGasPoints[static_cast<std::size_t>(p)];
            solver::RegionSTCSetWriteGasPointsT(0, p, c.i, c.j, c.k);
            const common::StatisticVolume& v = t.STCGasVolumes[static_cast<std::size_t>(p)];
            solver::RegionSTCSetWriteGasVolumesT(0, p, v.i1, v.j1, v.k1, v.i2, v.j2, v.k2);
        }
        // The step comes after the writes, so the first record holds the region as loaded and each
        // later one the state a step further on.
        solver::RegionStep2D(0);
    }
    return form;
}

void BM_FillStatisticWindow(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    auto form = RecordedWindow(records);
    solver::TStatisticParametersForm dialog;
    // Declared after the form and before the window, so the window is destroyed first and the two
    // objects it was built from outlive it.
    solver::TStatisticShowForm window(*form, dialog);
    window.TypeStatistic = 1;
    window.SetStatisticParameters(true, true, kProbes, kProbes);
    for (auto _ : state) window.SetStatisticValues();
    // Three whole-region series and two for each probe number make 3 + 2 * 20 = 43, so 5,000
    // records count as 215,000 items a fill.
    state.SetItemsProcessed(state.iterations() * (3 + 2 * kProbes) * records);
    // Read after the last fill: the points one chart series really holds, to set beside the number
    // of records.
    state.counters["points"] = static_cast<double>(window.Series[3]->count());
}
BENCHMARK(BM_FillStatisticWindow)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same 43 series walked from the region without a chart: what the
// charts add to the walk.
void BM_WalkStatisticRecords(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    auto form = RecordedWindow(records);
    for (auto _ : state) {
        Extended sum = 0, v = 0, t = 0;
        for (int kind : {solver::kSeriesMiddle, solver::kSeriesMin, solver::kSeriesMax}) {
            // Selects the series that the loop below reads to its end; a whole-region series takes
            // number 0, a probe series its number from 1.
            form->STCSetTypeStatistic(1, kind, 0);
            while (form->STCGetStatisticValue(v, t)) sum += v;
        }
        for (int kind : {solver::kSeriesPoint, solver::kSeriesVolume})
            for (int n = 1; n <= kProbes; ++n) {
                form->STCSetTypeStatistic(1, kind, n);
                while (form->STCGetStatisticValue(v, t)) sum += v;
            }
        // Without a use of the sum the compiler could drop the additions.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (3 + 2 * kProbes) * records);
}
BENCHMARK(BM_WalkStatisticRecords)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment; the call must precede
    // the application, which reads the variable when it is made.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application app(argc, argv, "bench");
    Quiet quiet;
    platform::SetMessageService(&quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
