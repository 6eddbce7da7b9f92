#include "common/KernelPath.h"

#include <atomic>

namespace common::step {

namespace {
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
constexpr int kAvx2 = 0, kPortable = 1;
}  // namespace

bool Avx2Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
void SetKernelPath(KernelPath path) { ForcedPath() = path; }
KernelPath CurrentKernelPath() {
    const KernelPath forced = ForcedPath();
    if (forced == KernelPath::Avx2 && Avx2Available()) return KernelPath::Avx2;
    if (forced == KernelPath::Portable) return KernelPath::Portable;
    const KernelPath scoped = ScopedPath().load(std::memory_order_relaxed);
    if (scoped == KernelPath::Portable || (scoped == KernelPath::Avx2 && Avx2Available())) return scoped;
    return Avx2Available() ? KernelPath::Avx2 : KernelPath::Portable;
}

KernelPath KernelPathChoice::Next() {
    if (ForcedPath() != KernelPath::Automatic) return CurrentKernelPath();
    const unsigned available = 1u << kPortable | (Avx2Available() ? 1u << kAvx2 : 0u);
    return choice_.Next(available) == kAvx2 ? KernelPath::Avx2 : KernelPath::Portable;
}

bool KernelPathChoice::Timing() const { return ForcedPath() == KernelPath::Automatic && !choice_.Decided(); }

void KernelPathChoice::Record(KernelPath path, double secondsPerUnit) {
    if (ForcedPath() != KernelPath::Automatic || path == KernelPath::Automatic) return;
    choice_.Record(path == KernelPath::Avx2 ? kAvx2 : kPortable, secondsPerUnit);
}

PathScope::PathScope(KernelPath path) : previous_(ScopedPath().exchange(path, std::memory_order_relaxed)) {}
PathScope::~PathScope() { ScopedPath().store(previous_, std::memory_order_relaxed); }

}  // namespace common::step
