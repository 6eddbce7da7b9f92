// The main window's run loop: what one turn costs (a region step, the
// bookkeeping and a pass of the message queue) beside the step alone, and
// what showing the step in the status bar would cost if every step did it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusBar.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Quiet : platform::MessageService {
    platform::Answer Show(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
        return platform::Answer::Ok;
    }
};

// A window with a 2-D region of n x n cells (still gas inside a wall shell),
// drawing off while running: the loop's own cost.
std::unique_ptr<solver::TForm1> Window(int n) {
    const fs::path folder = fs::temp_directory_path() / "quorvane-bench-window";
    fs::create_directories(folder);
    fs::current_path(folder);
    regiontest::FileOptions options;
    options.dx = options.dy = options.dz = 0.01;
    options.dt = 1e-6;
    const auto values = [](int, int, int, int type) -> std::vector<Extended> {
        if (type != 0) return {};
        return {0, 0, 0, 709.1067 * 300, 101325, 1.1768};
    };
    const fs::path file = folder / ("region" + std::to_string(n) + ".lpd");
    platform::SaveFileAtomically(file, regiontest::RegionFile(regiontest::ShellGrid(n, n, 1), options, values));
    auto form = std::make_unique<solver::TForm1>();
    form->Initialise();
    form->show();
    QApplication::processEvents();
    form->Load(file.string());
    form->SetDrawPeriodParameters(false, 10);
    return form;
}

constexpr int kStepsPerRun = 100;

void BM_RunLoopTurn(benchmark::State& state) {
    auto form = Window(static_cast<int>(state.range(0)));
    form->SetCalculationParameters(true, kStepsPerRun, -1);
    for (auto _ : state) form->StartCalculation();
    state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}
BENCHMARK(BM_RunLoopTurn)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_RegionStep2D(benchmark::State& state) {
    auto form = Window(static_cast<int>(state.range(0)));
    for (auto _ : state) solver::RegionStep2D(0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RegionStep2D)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// Both panels written and shown after every step, without the pace.
void BM_StatusEveryStep(benchmark::State& state) {
    auto form = Window(50);
    int step = 0;
    for (auto _ : state) {
        ++step;
        form->StatusBar1->SetPanelText(8, std::to_string(step));
        form->StatusBar1->SetPanelText(10, platform::FloatToStr(step * 1e-6));
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatusEveryStep)->Unit(benchmark::kMicrosecond);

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
