#pragma once
// The code the hot loops run: chosen once from the processor, or forced
// (the tests run every path and compare their bits).
namespace common::step {

enum class KernelPath { Automatic, Portable, Avx2 };
void SetKernelPath(KernelPath path);
// The processor runs the AVX2 code.
bool Avx2Available();
// The path the loops take now (never Automatic).
KernelPath CurrentKernelPath();

}  // namespace common::step
