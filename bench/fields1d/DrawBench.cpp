// The run loop drawing into a headless stand-in, the history colour map and
// the probe window's redraw (one core).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>

#include "common/qt/PointGrafic2.h"
#include "fields1d/model/RodModel.h"
#include "fields1d/model/StringModel.h"
#include "fields1d/render/FieldPicture.h"
#include "platform/Numbers.h"

using namespace fields1d;

namespace {

// Draws the picture and makes the caption as the window does; the queue is
// empty, so serving it costs nothing here.
class Headless : public TRunHost {
public:
    Headless(TFieldModel& m, platform::TColor colour, std::int64_t steps) : m_(m), colour_(colour), steps_(steps) {
        g_.MaxValueX = m.Dlina;
        // image_ and g_ are declared below but have default initializers, so both are built before
        // this body runs and the 661 × 500 size can be read here.
        SetMargins(g_, m, image_.width(), image_.height());
    }
    void DrawStep() override {
        DrawFieldPicture(image_, m_, g_, colour_);
        caption_ = "Quorvane - " + platform::FloatToStr(m_.Time) + " c";
    }
    void HistoryStep() override {}
    void ServeMessages() override {
        // Nothing else in this host ends the run. The test is >= rather than ==, so a count that
        // passes the limit between two calls still stops it.
        if (m_.StepCounter() >= steps_) m_.Action = false;
    }

private:
    TFieldModel& m_;
    platform::TColor colour_;
    std::int64_t steps_;
    QImage image_{661, 500, QImage::Format_RGB32};
    TPictureGeometry g_;
    std::string caption_;
};

void RunLoop(benchmark::State& state, TFieldModel& m, platform::TColor colour) {
    const std::int64_t steps = 200000;
    for (auto _ : state) {
        // A new host for each pass, so allocating its image and setting the margins are timed too,
        // a one-off cost spread over 200,000 steps.
        Headless host(m, colour, steps);
        m.Run(host);
    }
    // Each iteration counts as 200,000 steps: 10 iterations give 2,000,000, divided by the elapsed
    // time.
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * steps), benchmark::Counter::kIsRate);
}

void StringRunLoop(benchmark::State& state) {
    TStringModel m;
    m.SetDefaultConditions({});
    m.DistributionLength1(1, m.NumberX, 1);
    RunLoop(state, m, StringCurveColor);
}
BENCHMARK(StringRunLoop)->Unit(benchmark::kMillisecond);

void RodRunLoop(benchmark::State& state) {
    TRodModel m;
    m.SetDefaultConditions({});
    m.SetBoundaryConditions(TRodModel::DefaultBoundaryValues());
    RunLoop(state, m, RodCurveColor);
}
BENCHMARK(RodRunLoop)->Unit(benchmark::kMillisecond);

void ColourMap200x300(benchmark::State& state) {
    TStringModel m;
    m.SetDefaultConditions({true, 1, 300});
    // Each saved row is a sine of amplitude 1.4 covering about 6 radians, nearly one wave, across
    // the 200 points. It shifts by 0.1 radian per row, so the 300 rows go through almost five
    // periods.
    for (int t = 0; t < 300; ++t) {
        for (int i = 1; i <= 200; ++i) m.Pole[i] = 1.4L * std::sin(i * 0.03L + t * 0.1L);
        m.SaveInHistory();
    }
    QImage b(773, 560, QImage::Format_RGB32);
    for (auto _ : state) DrawColorHistory(b, m);
}
BENCHMARK(ColourMap200x300)->Unit(benchmark::kMillisecond);

void ProbeWindow20x100000(benchmark::State& state) {
    common::TPointGrafic2Data d;
    d.NumberGrafics = 20;
    // 20 curves of 100,000 points, 2,000,000 in all. Curve n has amplitude n and n times the
    // frequency of the first, so curve 20 swings between about -20 and 20.
    for (int n = 1; n <= 20; ++n)
        for (int k = 0; k < 100000; ++k) d.AddGraficPoint(k * 0.01L, std::sin(k * 0.001L * n) * n, n);
    QImage b(569, 320, QImage::Format_RGB32);
    for (auto _ : state) {
        // Repeated on each pass so that the margins are timed together with the drawing.
        d.SetMargins(b.width(), b.height());
        d.DrawPicture(b);
    }
}
BENCHMARK(ProbeWindow20x100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin when constructed. The
    // last argument 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // Qt has already taken its own options out of argc and argv, so the benchmark library parses
    // what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
