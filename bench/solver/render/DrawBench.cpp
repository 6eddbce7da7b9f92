// Redraws of a 300 x 300 section at 2 pixels per cell: the colour map with
// isolines and arrows laid over it, and each picture kind on its own; with
// the section extracted again first (the run loop's full redraw), and from a
// section extracted once (a new picture of the same data).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "bench/solver/region/BenchRegion.h"
#include "bench/support/BenchApplication.h"
#include "solver/render/GraphicModul.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace {

using benchsupport::EnsureApplication;

// A channel of n x n cells with a round obstacle and the flow of an ideal
// fluid round it: smooth fields, so that isolines are what a run shows.
void LoadChannel(int n) {
    benchregion::LoadQuietly("channel" + std::to_string(n) + ".lpd", [n] {
        const Extended cx = n / 3.0, cy = n / 2.0, radius = n / 8.0;
        regiontest::Grid grid(n, n, 1, 0);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const Extended dx = i - cx, dy = j - cy;
                if (j == 1 || j == n || dx * dx + dy * dy <= radius * radius)
                    grid(i, j, 1) = 1;
                else if (i == 1)
                    grid(i, j, 1) = 4;
                else if (i == n)
                    grid(i, j, 1) = 6;
            }
        const auto values = [=](int i, int j, int, int type) -> std::vector<Extended> {
            const Extended x = i - cx, y = j - cy;
            const Extended a2 = radius * radius, r2 = std::max(x * x + y * y, a2);
            const Extended u = 20 * (1 - a2 * (x * x - y * y) / (r2 * r2)), v = -40 * a2 * x * y / (r2 * r2);
            const Extended p = 101325 + 0.6 * (400 - u * u - v * v);
            const Extended t = 290 + 20 * std::exp(-((x - 20) * (x - 20) + y * y / 4) / 400);
            const Extended e = 709.1067 * t + (u * u + v * v) / 2;
            if (type == 0 || type == 4 || type == 6 || type == 7) return {u, v, 0, e, p, p / (287 * t)};
            return {};
        };
        return regiontest::RegionFile(grid, {}, values);
    });
}

struct Scene {
    solver::TGraphViewState view;
    solver::TGraphSection g{view};

    explicit Scene(int n) {
        EnsureApplication();
        LoadChannel(n);
        view.loaded = true;
        view.paintBoxWidth = 2 * n;
        view.paintBoxHeight = 2 * n;
        view.sectionNumber[2] = "1";
        g.LoadRegion = true;
        g.NewSection = 10;
        g.Coeffitiont = 2;
        g.AutoFirstScale = 0;
        g.MinValue = 290;
        g.MaxValue = 310;
        g.Scale_Step = 0.5;  // 40 levels
        g.TypeScalePalitra = 63;
        Arrows(g.Vector);
        Arrows(g.AddVector);
        for (solver::TIsolineStyle& s : g.AddIsoline) {
            s.IsolineTol = 1;
            s.TypeSetIsolineColor = 2;
            s.TypeIsolinePalitra = 65;
            s.IsolinePalitra_MinValue = 101000;
            s.IsolinePalitra_MaxValue = 101500;
        }
        g.AddPressureStep = 10;
        g.AddTemperatureStep = 1;
    }
    // An arrow on every cell, coloured by the speed.
    static void Arrows(solver::TVectorSettings& v) {
        v = solver::DefaultDrawSettings().Vector;
        v.Scale = 0.2;
        v.Type_SetColor = 2;
        v.Variable[solver::Velosity] = {0, 40};
    }
    // A full redraw: the section extracted again and drawn.
    void Redraw() {
        g.CreateAllSections = true;
        g.DrawPicture(true);
        g.CreateAllSections = false;
    }
    // The picture drawn anew from the section extracted before.
    void Draw() { g.DrawPicture(true); }
    void Overlay(int frequency) {
        g.DrawType = 2;
        g.TypeOtrisovki = 12;
        g.AdditionalPole = g.AdditionalVector = g.AdditionalPressure = g.AdditionalTemperature = true;
        g.AddVector.Frequency = frequency;
    }
};

// The target case: temperature in colour with pressure and temperature
// isolines and arrows laid over it, an arrow on every n-th cell (1: 90000
// arrows of 10 pixels or so on a 600 x 600 picture; 4: one every 8 pixels).
void BM_ColourMapWithIsolinesAndArrows(benchmark::State& state) {
    Scene s(300);
    s.Overlay(static_cast<int>(state.range(0)));
    for (auto _ : state) s.Redraw();
    state.counters["redraws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // QUORVANE_BENCH_PICTURE names a PNG file for the picture, to look at;
    // the picture of every other frequency goes beside it, the frequency
    // before the extension.
    if (const char* file = std::getenv("QUORVANE_BENCH_PICTURE"); file && *file) {
        QString name = QString::fromUtf8(file);
        if (state.range(0) != 4) {
            const qsizetype dot = name.lastIndexOf('.');
            name.insert(dot < 0 ? name.size() : dot, "-" + QString::number(state.range(0)));
        }
        s.g.b1.save(name);
    }
}
// A large picture is drawn on several threads: timed by the clock.
BENCHMARK(BM_ColourMapWithIsolinesAndArrows)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same pictures from a section extracted once.
void BM_ColourMapWithIsolinesAndArrowsDrawOnly(benchmark::State& state) {
    Scene s(300);
    s.Overlay(static_cast<int>(state.range(0)));
    s.Redraw();
    for (auto _ : state) s.Draw();
    state.counters["redraws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ColourMapWithIsolinesAndArrowsDrawOnly)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each picture kind alone, from a section extracted once.
void BM_PictureKind(benchmark::State& state) {
    Scene s(300);
    s.g.DrawType = static_cast<int>(state.range(0));
    s.g.TypeOtrisovki = static_cast<int>(state.range(1));
    s.g.TypeSetIsolineColor = 2;
    s.g.TypeIsolinePalitra = 63;
    s.g.IsolineTol = 1;
    s.Redraw();
    for (auto _ : state) s.Draw();
}
// Colour fill, isolines, arrows on every cell, cell types.
BENCHMARK(BM_PictureKind)
    ->Args({2, 12})
    ->Args({2, 13})
    ->Args({1, 12})
    ->Args({5, 12})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The section extraction alone, as a full redraw does it first.
void BM_SectionExtraction(benchmark::State& state) {
    Scene s(300);
    s.Overlay(4);
    s.Redraw();
    for (auto _ : state) {
        s.g.CreateAllSections = true;
        s.g.UpdateSection();
    }
}
BENCHMARK(BM_SectionExtraction)->Unit(benchmark::kMillisecond)->UseRealTime();

// A repaint: the cached picture copied to the paint box.
void BM_Repaint(benchmark::State& state) {
    Scene s(300);
    s.g.DrawType = 2;
    s.Redraw();
    for (auto _ : state) s.g.DrawPicture(false);
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMicrosecond);

}  // namespace
