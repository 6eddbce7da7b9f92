#pragma once
// The code the hot loops run: forced (the tests run every path and compare
// their bits), or each kernel's fastest, found by timing its first runs.
#include "common/PathChoice.h"

namespace common::step {

// Avx512: the AVX2 code compiled for 512-bit vectors, in the kernels that
// have it; the others run their AVX2 code on it (RunsAvx2).
enum class KernelPath { Automatic, Portable, Avx2, Avx512 };
void SetKernelPath(KernelPath path);
// The processor runs the AVX2 code.
bool Avx2Available();
// The processor runs the AVX-512 code (foundation, double and quad words,
// vector lengths, bytes and words).
bool Avx512Available();
// The path the loops take now (never Automatic): the forced one, else the
// one of the running kernel (PathScope), else AVX2 where the processor has
// it. A path the processor lacks gives way to the next narrower one.
KernelPath CurrentKernelPath();
// Whether a kernel runs its AVX2 code (or its AVX-512 code, where it has
// one) on `path`.
inline bool RunsAvx2(KernelPath path) { return path == KernelPath::Avx2 || path == KernelPath::Avx512; }

// One kernel's choice of path when none is forced.
class KernelPathChoice {
public:
    // wide: the kernel has AVX-512 code, whose runs are on trial too.
    explicit KernelPathChoice(bool wide = false) : wide_(wide) {}
    // The path for the next run.
    KernelPath Next();
    // Whether runs are still trials of the paths (time them and Record).
    bool Timing() const;
    void Record(KernelPath path, double secondsPerUnit);

private:
    bool wide_;
    PathChoice choice_;
};

// While alive, the loops take `path` where none is forced.
class PathScope {
public:
    explicit PathScope(KernelPath path);
    ~PathScope();
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    KernelPath previous_;
};

}  // namespace common::step
