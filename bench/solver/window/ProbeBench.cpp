// A run of the two-vessel example with and without probe windows open:
// five windows of each kind and a histogram of five probes, fed as the
// run loop feeds them, beside the same run with none.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"

namespace fs = std::filesystem;

namespace {

struct Quiet : platform::MessageService {
    platform::Answer Show(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
        return platform::Answer::Ok;
    }
};

// The run loop's feeding of the probe windows and nothing else; or, for
// comparison, one cell read every second step and no window.
class TProbeFeed : public solver::IGraphWindowsFeed {
public:
    TProbeFeed(solver::TForm1& form, bool readOnly) : form_(form), readOnly_(readOnly) {}
    void BindStartWindows() override {}
    void FocusGraphWindows() override {}
    void RefreshFollowingWindows() override {}
    void FeedProbeWindows(int NumberStep, Extended t) override {
        if (!readOnly_)
            form_.FeedProbeWindows(NumberStep, t);
        else if (NumberStep % 2 == 0)
            benchmark::DoNotOptimize(solver::RegionGetCellValues(0, 20, 25, 1));
    }
    void AccumulateLineGraphs(int) override {}
    void RefreshStatisticWindows() override {}

private:
    solver::TForm1& form_;
    bool readOnly_;
};

void BM_VesselRun(benchmark::State& state) {
    // 0 no probes, 1 the probe windows, 2 only a cell read every second step.
    const bool probes = state.range(0) == 1;
    const int steps = static_cast<int>(state.range(1));
    // The suite's folders: the bundled examples beside the program's.
    const fs::path folder = fs::temp_directory_path() / "quorvane-bench-probes";
    fs::create_directories(folder / "Programs");
    fs::create_directories(folder / "Examples");
    const fs::path example = fs::u8path(solver::kExampleFileNames[0]);
    fs::copy_file(fs::path(QUORVANE_SOURCE_DIR) / "examples" / example, folder / "Examples" / example,
                  fs::copy_options::overwrite_existing);
    fs::current_path(folder / "Programs");
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<solver::TForm1>();
        form->Initialise();
        form->show();
        QApplication::processEvents();
        form->OpenExample(0);
        form->SetDrawPeriodParameters(false, 10);
        TProbeFeed feed(*form, state.range(0) == 2);
        form->Forms.GraphWindows = &feed;
        if (probes) {
            namespace v = solver::vessel;
            const solver::TGraphSection& g = *form->GraphSection();
            int n = 0;
            for (int k = 0; k < 5; ++k) {
                const int i = k % 2 == 0 ? v::LeftI1 + 5 + 3 * k : v::RightI1 + 5 + 3 * k;
                const int j = v::J1 + 10 + 2 * k;
                // Cells and boxes of 3 x 3 by turns.
                const int d = k % 2;
                form->AddPointGraficForm(i, j, i + 2 * d, j + 2 * d, g.Section, g.SectionNum, 3, true, n);
                form->AddPointThreeGraficForm(i, j, i + 2 * d, j + 2 * d, g.Section, g.SectionNum, true, n);
                form->AddPointFourGraficForm(i, j, i + 2 * d, j + 2 * d, g.Section, g.SectionNum, true, n);
                form->ProbeWindows().AddPointPhaseGraficForm(i, j, i + 2 * d, j + 2 * d, g.Section, g.SectionNum, 3, 4);
                form->AddPointHistogramForm(i, j, i + 2 * d, j + 2 * d, g.Section, g.SectionNum, 3, true, n);
            }
            QApplication::processEvents();
        }
        form->SetCalculationParameters(true, steps, -1);
        state.ResumeTiming();
        form->StartCalculation();
        state.PauseTiming();
        form->Forms.GraphWindows = nullptr;
        form.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_VesselRun)
    ->Args({0, 20000})
    ->Args({1, 20000})
    ->Args({2, 20000})
    ->Iterations(1)
    ->Repetitions(6)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application app(argc, argv, "bench");
    Quiet quiet;
    platform::SetMessageService(&quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
