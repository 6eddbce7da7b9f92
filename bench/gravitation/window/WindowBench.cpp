// What the 3-D program's window adds to the calculation, on one core:
// a turn of the run loop (step, bookkeeping, one pass of the message queue,
// the drawing every 500 steps) beside the bare step of the same 100 bodies,
// a bodies-only drawing of 5000 bodies with velocity arrows into a
// 1000 × 700 picture (3-D and plane bodies side by side), the grids with
// their labels on that picture, and a recomputation of the shown potential surface
// (grid of 200 × 200 cells over 100 bodies, surface build, drawing with
// all bodies marked).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>

#include "gravitation/graphwindows/PotentialSurfaceForm.h"
#include "gravitation/model/PotentialGrid.h"
#include "gravitation/render/ViewPicture.h"
#include "gravitation/window/Form3D.h"
#include "platform/qt/QtPlatform.h"

namespace {
using namespace gravitation;

constexpr int kTurns = 1000;

// A swarm in which nothing touches.
template <class V>
void Swarm(TBodySystem<V>& s, int n) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-2000, 2000), v(-0.2, 0.2), m(1, 10);
    for (int i = 0; i < n; ++i)
        s.AddMovePlanet(TMoveBody<V>{{u(rng), u(rng), u(rng)}, {v(rng), v(rng), v(rng)}, m(rng), 0.01, "", {}});
}

void BareSteps(benchmark::State& state) {
    TSystem3D s;
    s.Threads = 1;
    Swarm(s, 100);
    for (auto _ : state)
        for (int k = 0; k < kTurns; ++k) s.CalculationStep(false);
    state.SetItemsProcessed(static_cast<std::int64_t>(kTurns) * state.iterations());
}

void LoopTurns(benchmark::State& state) {
    grav3d::TForm1 f;
    f.Initialise();
    f.resize(1100, 820);
    f.show();
    QApplication::processEvents();
    f.System.Threads = 1;
    Swarm(f.System, 100);
    f.Control.SetDrawPeriod(500);
    int passes = 0;
    f.Control.Pump = [&] {
        platform::ProcessMessages();
        if (++passes == kTurns) f.Control.Pause();
    };
    for (auto _ : state) {
        passes = 0;
        f.StartCalculation();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(kTurns) * state.iterations());
    f.close();
}

template <class V>
void DrawBodiesWithArrows(benchmark::State& state) {
    TBodySystem<V> s;
    Swarm(s, static_cast<int>(state.range(0)));
    for (int i = 1; i <= s.NumberMovePoints; ++i) s.MovePointsVisibleR[i] = static_cast<std::uint8_t>(i % 4);
    TViewGeometry view;
    view.Zoom = 0.2;
    view.SetPaintBoxSize(1000, 700);
    TViewPictureOf<V> p(view, s);
    p.Resize(1000, 700);
    p.SetColors(s);
    p.S.DrawVelocityVectors = true;
    for (auto _ : state) p.DrawPicture(false);
    benchmark::DoNotOptimize(p.Screen.constBits());
}

// The cartesian grid with lines (range 1) or the polar grid (range 2) with
// their labels and axes, 40 pixels apart, on a 1000 × 700 picture.
void DrawGrid(benchmark::State& state) {
    QImage b(1000, 700, QImage::Format_RGB32);
    TViewGeometry view;
    view.Zoom = 0.2;
    view.SetPaintBoxSize(1000, 700);
    TGridSettings g;
    g.DrawAxises = g.DrawGridLines = true;
    g.TypeAxises = static_cast<int>(state.range(0));
    g.GridStepX = g.GridStepY = g.CilinderStepRadius = 200;
    g.AxisNames = false;
    platform::TCanvas c(&b);
    for (auto _ : state) {
        b.fill(Qt::black);
        platform::TCanvas::Batch batch(c);
        DrawViewGrid(c, view, g);
    }
    benchmark::DoNotOptimize(b.constBits());
}

void SurfaceRecomputation(benchmark::State& state) {
    TSystem3D s;
    Swarm(s, 100);
    for (int i = 1; i <= s.NumberMovePoints; ++i) s.MovePointsVisibleR[i] = 4;
    TPotentialSurfaceForm w;
    w.SetPlanetRegim(4);
    TPotentialGrid<TGravity3D> grid;
    grid.Threads = 1;
    grid.ShowPotential(s, -2000, -2000, 2000, 2000, w);
    QApplication::processEvents();
    for (auto _ : state) grid.Refresh(s, TPotentialTrigger::DrawingStep, true, w);
    benchmark::DoNotOptimize(w.b.constBits());
    state.counters["cells"] = grid.px() * grid.py();
}

BENCHMARK(BareSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(LoopTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawBodiesWithArrows<TGravity3D>)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawBodiesWithArrows<TGravityPlane>)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawGrid)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(SurfaceRecomputation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
