// Undo and redo of a command that changed every cell of a 200 × 200 × 50
// region: 2,000,000 journal records.
#include <benchmark/benchmark.h>

#include "editor/region/EditorRegionCell.h"
#include "editor/region/OperationsUnit.h"

namespace {

void BM_UndoEveryCell(benchmark::State& state) {
    editor::TRegionCell region;
    region.CreateRegion(200, 200, 50, editor::kShellRegion, editor::kWallCell, 1, 1, 1, 1);
    editor::TOperations journal(region);
    for (int z = 1; z <= 50; ++z)
        for (int y = 1; y <= 200; ++y)
            for (int x = 1; x <= 200; ++x) {
                // Read before the next line overwrites the cell: the record carries both the old
                // and the new type, and without the old one an undo would have nothing to put
                // back.
                const std::uint8_t old = region.Pole.TypeCell(x, y, z);
                region.Pole.TypeCell(x, y, z) = editor::kInletCell;
                region.Pole.NumberCondition(x, y, z) = 1;
                journal.AddOperation(x, y, z, 0, 1, old, editor::kInletCell, false, false);
            }
    // The painting and recording above stay untimed. One pass is a single Execute over 200 × 200 ×
    // 50 = 2,000,000 records, so undo and redo passes alternate and the reported time averages the
    // two.
    for (auto _ : state) {
        journal.Execute();  // undo, then redo on the next pass
        benchmark::DoNotOptimize(region.Pole.TypeCell(100, 100, 25));
    }
    state.counters["records"] = journal.NumberOperations();
}

void BM_RecordEveryCell(benchmark::State& state) {
    editor::TRegionCell region;
    region.CreateRegion(200, 200, 50, editor::kShellRegion, editor::kWallCell, 1, 1, 1, 1);
    editor::TOperations journal(region);
    for (auto _ : state) {
        // Emptied on every pass, inside the timing, so each pass appends to an empty journal;
        // otherwise it would grow by 2,000,000 records per iteration.
        journal.DisposeOperations();
        // No cell is touched here: the records carry constants, which leaves only the cost of the
        // journal calls.
        for (int z = 1; z <= 50; ++z)
            for (int y = 1; y <= 200; ++y)
                for (int x = 1; x <= 200; ++x) journal.AddOperation(x, y, z, 0, 1, 0, 4, false, false);
        benchmark::DoNotOptimize(journal.NumberOperations());
    }
}

}  // namespace

BENCHMARK(BM_UndoEveryCell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordEveryCell)->Unit(benchmark::kMillisecond)->UseRealTime();
