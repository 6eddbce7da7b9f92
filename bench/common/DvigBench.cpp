// The 3-D region view on the 100 x 100 x 100 region of the step benchmark
// (a gas box in adhesion walls with an inlet face), every gas cell moving
// faster than the arrow threshold, at 800 x 600 on one core: the outline in
// the edges and the faces mode, and the whole-region arrows rebuilt and
// drawn at thinning 4 and 1.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "common/RegionFigure.h"
#include "common/qt/Dvig.h"

namespace {

class TBox : public common::TVectorSource {
public:
    int SizeX() const override { return 100; }
    int SizeY() const override { return 100; }
    int SizeZ() const override { return 100; }
    int CellType(int i, int j, int k) const override {
        if (i < 1 || j < 1 || k < 1 || i > 100 || j > 100 || k > 100) return 0;
        const bool edge = (i == 1) + (i == 100) + (j == 1) + (j == 100) + (k == 1) + (k == 100);
        if (!edge) return 0;
        if (i == 1 && j > 1 && j < 100 && k > 1 && k < 100) return 4;  // the inlet face
        return 1;
    }
    bool CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const override {
        U = 2 + 0.01 * i;
        V = 0.5 * ((j % 3) - 1);
        W = 0.3 * ((k % 2) ? 1 : -1);
        return true;
    }
};

struct TView {
    common::TFormDvig view;
    TBox box;
    TView() {
        view.SetNumX(800);
        view.SetNumY(600);
        common::BuildRegionFigure(box, true, view);
        view.Ugoly = 0.5;
        view.Ugolz = 0.6;
        view.Zoom = 0.5;
        view.UseAddLines[3] = true;
        view.ColorsAddLines[3] = platform::clBlack;
    }
};

TView& View() {
    static TView v;
    return v;
}

void BM_RegionOutline(benchmark::State& state) {
    TView& v = View();
    v.view.NumberAddLines[3] = 0;
    v.view.DrawMove = static_cast<int>(state.range(0));
    for (auto _ : state) {
        v.view.RenderAnew();
        benchmark::DoNotOptimize(v.view.b.constBits());
    }
    state.counters["renders_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["faces"] = v.view.NumberFigurRectangles();
}
BENCHMARK(BM_RegionOutline)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRegionArrows(benchmark::State& state) {
    TView& v = View();
    v.view.DrawMove = 2;
    common::TArrowSettings s;
    s.Frequency_X = s.Frequency_Y = s.Frequency_Z = static_cast<int>(state.range(0));
    s.MinVectorScale = 0.1;
    int arrows = 0;
    for (auto _ : state) {
        arrows = common::BuildRegionArrows(v.box, s, v.view);
        v.view.RenderAnew();
        benchmark::DoNotOptimize(v.view.b.constBits());
    }
    state.counters["renders_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["arrows"] = arrows;
    v.view.NumberAddLines[3] = 0;
}
BENCHMARK(BM_WholeRegionArrows)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("OMP_NUM_THREADS", "1", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
