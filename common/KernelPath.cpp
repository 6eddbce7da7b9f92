#include "common/KernelPath.h"

namespace common::step {

namespace {
KernelPath& ForcedPath() {
    static KernelPath path = KernelPath::Automatic;
    return path;
}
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
    return Avx2Available() ? KernelPath::Avx2 : KernelPath::Portable;
}

}  // namespace common::step
