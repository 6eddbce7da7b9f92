#pragma once
// The code the hot loops run: forced (the tests run every path and compare
// their bits), or each kernel's fastest, found by timing its first runs.
#include "common/PathChoice.h"

namespace common::step {

enum class KernelPath { Automatic, Portable, Avx2 };
void SetKernelPath(KernelPath path);
// The processor runs the AVX2 code.
bool Avx2Available();
// The path the loops take now (never Automatic): the forced one, else the
// one of the running kernel (PathScope), else AVX2 where the processor has it.
KernelPath CurrentKernelPath();

// One kernel's choice of path when none is forced.
class KernelPathChoice {
public:
    // The path for the next run.
    KernelPath Next();
    // Whether runs are still trials of the paths (time them and Record).
    bool Timing() const;
    void Record(KernelPath path, double secondsPerUnit);

private:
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
