/*
 * Times the platform library's number formatting and its parsing of real numbers from text. The
 * two format cases nudge their value by 0.001 on every pass, so no two neighbouring passes format
 * the same number. The reading case builds its text before the timed loop and parses all of it on
 * each pass.
 */
#include <benchmark/benchmark.h>

#include "platform/Numbers.h"
#include "platform/TextFile.h"

// Region files hold millions of numbers: their text forms are on the load
// and save paths.
static void BM_FormatScientific(benchmark::State& state) {
    Extended x = 1.2345678901234;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FormatScientific(x));
        x += 1e-3;
    }
}
BENCHMARK(BM_FormatScientific);

static void BM_FormatFixed15(benchmark::State& state) {
    Extended x = 1.2345678901234;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FormatFixed(x, 15));
        x += 1e-3;
    }
}
BENCHMARK(BM_FormatFixed15);

static void BM_ReadRealLines(benchmark::State& state) {
    platform::TextWriter w;
    for (int i = 0; i < 100000; ++i) w.WriteFixed(i * 0.001, 15);
    for (auto _ : state) {
        // Each pass needs a reader of its own, as the previous one has already consumed its 100000
        // lines.
        auto r = platform::TextReader::FromText(w.Text());
        Extended sum = 0;
        for (int i = 0; i < 100000; ++i) sum += r.ReadReal();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ReadRealLines);
