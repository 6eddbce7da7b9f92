// What the memory gives the step: arrays of a million doubles each (the
// work arrays of the 100x100x100 step), swept on the step's own threads.
// Read: sums six arrays. Stream: reads six arrays and writes six others
// past the caches, as the flux stage writes the new current values. Write
// back: reads six and writes four with ordinary stores (read for ownership,
// then written back), as the first stage writes the intermediate values.
// The counter is bytes moved to and from memory per second; dividing it by
// the step's bytes per cell-step gives the most cell-steps the memory
// allows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <vector>

#include <immintrin.h>

#include "common/StepParallel.h"

namespace {
constexpr std::size_t kCount = std::size_t{1} << 20;

struct Arrays {
    std::array<std::vector<double>, 12> a;
    Arrays() {
        for (std::size_t k = 0; k < a.size(); ++k) a[k].assign(kCount, 1.0 + static_cast<double>(k));
    }
};

enum class Sweep { Read, Stream, WriteBack };

void RunSweep(benchmark::State& state, Sweep sweep) {
    Arrays arrays;
    common::step::Threads() = static_cast<int>(state.range(0));
    double* p[12];
    for (std::size_t k = 0; k < 12; ++k) p[k] = arrays.a[k].data();
    std::vector<double> sums(kCount / common::step::LoopGrain().chunk + 1, 0);
    for (auto _ : state) {
        common::step::ForEachRange(kCount, [&](std::size_t begin, std::size_t end) {
            double s = 0;
            // Block by block, each array's block written in one go, as the
            // flux stage writes its results: whole lines at a time.
            constexpr std::size_t kBlock = 256;
            double x[kBlock];
            for (std::size_t first = begin; first < end; first += kBlock) {
                const std::size_t count = std::min(end - first, kBlock);
                for (std::size_t i = 0; i < count; ++i) {
                    const std::size_t n = first + i;
                    x[i] = p[0][n] + p[1][n] + p[2][n] + p[3][n] + p[4][n] + p[5][n];
                }
                switch (sweep) {
                    case Sweep::Read:
                        for (std::size_t i = 0; i < count; ++i) s += x[i];
                        break;
                    case Sweep::Stream:
                        for (std::size_t k = 6; k < 12; ++k)
                            for (std::size_t i = 0; i < count; ++i)
                                _mm_stream_si64(reinterpret_cast<long long*>(p[k] + first + i),
                                                std::bit_cast<long long>(x[i]));
                        break;
                    case Sweep::WriteBack:
                        for (std::size_t k = 6; k < 10; ++k)
                            for (std::size_t i = 0; i < count; ++i) p[k][first + i] = x[i];
                        break;
                }
            }
            _mm_sfence();
            sums[begin / common::step::LoopGrain().chunk] += s;
        });
        benchmark::DoNotOptimize(sums.data());
        benchmark::ClobberMemory();
    }
    common::step::Threads() = 0;
    // Bytes to and from memory per element: a store with read for
    // ownership moves its line twice.
    const double bytes = sweep == Sweep::Read ? 48 : sweep == Sweep::Stream ? 96 : 48 + 2 * 32;
    state.counters["bytes_per_s"] =
        benchmark::Counter(bytes * static_cast<double>(kCount) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate, benchmark::Counter::OneK::kIs1024);
}

// Argument: threads (0: all).
void BM_MemoryRead(benchmark::State& state) { RunSweep(state, Sweep::Read); }
void BM_MemoryStream(benchmark::State& state) { RunSweep(state, Sweep::Stream); }
void BM_MemoryWriteBack(benchmark::State& state) { RunSweep(state, Sweep::WriteBack); }
BENCHMARK(BM_MemoryRead)->Arg(1)->Arg(16)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryStream)->Arg(1)->Arg(16)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryWriteBack)->Arg(1)->Arg(16)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
