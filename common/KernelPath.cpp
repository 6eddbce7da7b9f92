/*
 * Decides which code path a kernel runs. A forced path wins, then the one set by a living
 * PathScope, then AVX2, and the answer is narrowed to what the processor can run. KernelPathChoice
 * offers the available paths to a PathChoice as numbered bits and passes timings back to it;
 * forcing a path suspends these trials.
 */
#include "common/KernelPath.h"

#include <atomic>

namespace common::step {

namespace {
// A plain variable, unlike the scoped path, so SetKernelPath must not run while another thread
// reads it.
KernelPath& ForcedPath() {
    static KernelPath path = KernelPath::Automatic;
    return path;
}
// The path of the kernel that runs now; the step's helper threads read it too.
std::atomic<KernelPath>& ScopedPath() {
    static std::atomic<KernelPath> path{KernelPath::Automatic};
    return path;
}
// PathChoice numbers: AVX2 first, so that a tie keeps it.
constexpr int kAvx2 = 0, kPortable = 1, kAvx512 = 2;
int NumberOf(KernelPath path) {
    return path == KernelPath::Avx2 ? kAvx2 : path == KernelPath::Avx512 ? kAvx512 : kPortable;
}
KernelPath PathOf(int number) {
    return number == kAvx2 ? KernelPath::Avx2 : number == kAvx512 ? KernelPath::Avx512 : KernelPath::Portable;
}

// `path` where the processor runs it, else the next narrower path it runs.
KernelPath Runnable(KernelPath path) {
    // The order matters: a path lowered from AVX-512 to AVX2 is tested again by the next line and
    // may drop to portable.
    if (path == KernelPath::Avx512 && !Avx512Available()) path = KernelPath::Avx2;
    if (path == KernelPath::Avx2 && !Avx2Available()) path = KernelPath::Portable;
    return path;
}
}  // namespace

bool Avx2Available() {
    // The processor is asked once, and later calls reuse the answer.
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
bool Avx512Available() {
    static const bool available = Avx2Available() && __builtin_cpu_supports("avx512f") &&
                                  __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
                                  __builtin_cpu_supports("avx512bw");
    return available;
}
void SetKernelPath(KernelPath path) { ForcedPath() = path; }
KernelPath CurrentKernelPath() {
    const KernelPath forced = ForcedPath();
    if (forced != KernelPath::Automatic) return Runnable(forced);
    const KernelPath scoped = ScopedPath().load(std::memory_order_relaxed);
    if (scoped != KernelPath::Automatic) return Runnable(scoped);
    return Runnable(KernelPath::Avx2);
}

KernelPath KernelPathChoice::Next() {
    if (ForcedPath() != KernelPath::Automatic) return CurrentKernelPath();
    // The portable bit is always set, so the set is never empty: AVX2 and portable give 3, and
    // AVX-512 on a wide kernel makes it 7.
    const unsigned available =
        1u << kPortable | (Avx2Available() ? 1u << kAvx2 : 0u) | (wide_ && Avx512Available() ? 1u << kAvx512 : 0u);
    return PathOf(choice_.Next(available));
}

bool KernelPathChoice::Timing() const { return ForcedPath() == KernelPath::Automatic && !choice_.Decided(); }

void KernelPathChoice::Record(KernelPath path, double secondsPerUnit) {
    // Automatic is turned away because NumberOf would count it as portable.
    if (ForcedPath() != KernelPath::Automatic || path == KernelPath::Automatic) return;
    choice_.Record(NumberOf(path), secondsPerUnit);
}

// The exchange saves the outer path, so nested scopes restore it in reverse order. The slot is
// shared by the whole process, not kept per thread.
PathScope::PathScope(KernelPath path) : previous_(ScopedPath().exchange(path, std::memory_order_relaxed)) {}
PathScope::~PathScope() { ScopedPath().store(previous_, std::memory_order_relaxed); }

}  // namespace common::step
