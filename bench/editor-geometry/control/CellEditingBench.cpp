// The geometry editor's painting over a 200 × 200 × 150 region of gas in
// a wall shell: a filled sphere of radius 60 painted, journaled and walled,
// its undo, the walls of the whole region, and a 3-D contour fill of all
// its gas.
#include <benchmark/benchmark.h>

#include "editor-geometry/control/CellEditing.h"

namespace {

struct Fixture {
    editor_geometry::TRegionCell region;
    editor::TOperations journal{region};
    editor_geometry::TGeometryPainter painter{region, journal};
    editor::TEditContext ctx;
    Fixture() {
        region.CreateRegion(200, 200, 150, editor::kShellRegion, editor::kWallCell, 1, 1, 1, 1);
        ctx.Section = editor::kSectionZ;
        ctx.SectionNum = 75;
        Choose("Wall");
    }
    void Choose(const char* choice) {
        ctx.Choice = choice;
        painter.Begin(ctx);
    }
};

// Fixture of the whole run: the region is large, and each case leaves it
// as it found it or in a state the next pass repaints.
Fixture& Shared() {
    static Fixture f;
    return f;
}

// An obstacle of wall, then gas again over it: every pass paints the whole
// ball with a new journal and closes its walls.
void BM_FilledSphere(benchmark::State& state) {
    Fixture& f = Shared();
    bool wall = false;
    for (auto _ : state) {
        wall = !wall;
        f.Choose(wall ? "Wall" : "Gas");
        f.painter.CommitSphere(100, 160, 100, 100, true);
        benchmark::DoNotOptimize(f.journal.NumberOperations());
    }
    state.counters["records"] = f.journal.NumberOperations();
}

void BM_UndoSphere(benchmark::State& state) {
    Fixture& f = Shared();
    f.Choose("Wall");
    f.painter.CommitSphere(100, 160, 100, 100, true);
    for (auto _ : state) {
        f.journal.Execute();  // undo, then redo on the next pass
        benchmark::DoNotOptimize(f.region.Pole.TypeCell(100, 100, 75));
    }
    state.counters["records"] = f.journal.NumberOperations();
}

void BM_RemoveExtraCells(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        f.painter.RemoveExtraCells();
        benchmark::DoNotOptimize(f.region.Pole.TypeCell(1, 1, 1));
    }
}

// All the gas becomes wall, then everything gas, and so on.
void BM_ContourFill3DWholeRegion(benchmark::State& state) {
    Fixture& f = Shared();
    bool wall = false;
    for (auto _ : state) {
        wall = !wall;
        f.Choose(wall ? "Wall" : "Gas");
        f.journal.DisposeOperations();
        f.painter.FillContour3D(100, 100);
        benchmark::DoNotOptimize(f.journal.NumberOperations());
    }
    state.counters["records"] = f.journal.NumberOperations();
}

}  // namespace

BENCHMARK(BM_FilledSphere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSphere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveExtraCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourFill3DWholeRegion)->Unit(benchmark::kMillisecond);
