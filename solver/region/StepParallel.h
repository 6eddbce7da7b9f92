#pragma once
// The loops of the time step over gas cells and links.
//
// A loop body that writes only its own cell (or its own link's record) and
// reads nothing another iteration writes may run on several threads: each
// thread runs the same code on its share, with the x87 control word of the
// calling thread, so the results are bit for bit those of one thread.
#include <algorithm>
#include <cstddef>

#include <omp.h>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace solver::step {

// Threads a loop may use (0: all that OpenMP offers).
int& Threads();

// Below this many iterations a loop runs on the calling thread.
inline constexpr std::size_t kParallelIterations = 8192;

#if defined(__x86_64__) || defined(__i386__)
inline fpu_control_t FpuControl() {
    fpu_control_t cw;
    _FPU_GETCW(cw);
    return cw;
}
inline void SetFpuControl(fpu_control_t cw) { _FPU_SETCW(cw); }
#else
inline int FpuControl() { return 0; }
inline void SetFpuControl(int) {}
#endif

// f(n) for every n in [0, count).
template <class F>
void ForEach(std::size_t count, F&& f) {
    int threads = Threads() > 0 ? Threads() : omp_get_max_threads();
    if (count < kParallelIterations) threads = 1;
    if (threads <= 1) {
        for (std::size_t n = 0; n < count; ++n) f(n);
        return;
    }
    const auto cw = FpuControl();
    const auto last = static_cast<std::ptrdiff_t>(count);
    // Contiguous chunks handed out as threads come free: each still streams
    // through runs of records, and a thread the system holds up does not
    // hold up the whole step at the barrier.
    const auto chunk = static_cast<int>(std::max<std::size_t>(512, count / (static_cast<std::size_t>(threads) * 8)));
#pragma omp parallel num_threads(threads)
    {
        SetFpuControl(cw);
#pragma omp for schedule(dynamic, chunk)
        for (std::ptrdiff_t n = 0; n < last; ++n) f(static_cast<std::size_t>(n));
    }
}

}  // namespace solver::step
