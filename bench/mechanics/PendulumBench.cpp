// A timer tick of the coupled pendulums with all fourteen windows open
// (the older energy window redraws its whole picture each tick) and of the
// bouncing ball with its five sliding windows, each after ten minutes of
// model time: a tick must fit into its timer period (40 ms, 20 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <cstdlib>
#include <memory>

#include "mechanics/ball/BallForm.h"
#include "mechanics/coupled/CoupledForm.h"

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    (void)app;
}

template <class Form>
Form& TenMinutes() {
    static std::unique_ptr<Form> form = [] {
        EnsureApplication();
        auto f = std::make_unique<Form>();
        f->ExecDialog = [](QDialog*) { return 0; };
        f->Initialise();
        f->ToolButton1Click();
        f->Timer1.stop();
        for (auto& p : f->Plots) f->OpenPlot(p.Spec.Button);
        while (f->Model().Time < 600) f->Timer1Timer();
        return f;
    }();
    return *form;
}

void BM_CoupledTickAfterTenMinutes(benchmark::State& state) {
    auto& f = TenMinutes<mechanics::coupled::TForm1>();
    for (auto _ : state) f.Timer1Timer();
}
BENCHMARK(BM_CoupledTickAfterTenMinutes)->Unit(benchmark::kMillisecond);

void BM_BallTickAfterTenMinutes(benchmark::State& state) {
    auto& f = TenMinutes<mechanics::ball::TForm1>();
    for (auto _ : state) f.Timer1Timer();
}
BENCHMARK(BM_BallTickAfterTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
