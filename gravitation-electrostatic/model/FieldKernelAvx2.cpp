// The column loop with four points per AVX2 register (compiled with -mavx2).
#include <immintrin.h>

#include "gravitation-electrostatic/model/FieldKernel.h"

namespace electrostatic::kernel {
namespace {
// The lane operations on four doubles. A mask is a whole register, all ones or all zeros per lane,
// which is the form _mm256_blendv_pd needs: it tests the top bit of each lane.
struct Avx2 {
    using T = __m256d;
    using M = __m256d;
    static constexpr int W = 4;
    // The unaligned forms let a column start at any double, not just on a 32-byte boundary.
    static T Load(const double* p) { return _mm256_loadu_pd(p); }
    static void Store(double* p, T v) { _mm256_storeu_pd(p, v); }
    static T Set(double v) { return _mm256_set1_pd(v); }
    static T Zero() { return _mm256_setzero_pd(); }
    static T Add(T a, T b) { return _mm256_add_pd(a, b); }
    static T Sub(T a, T b) { return _mm256_sub_pd(a, b); }
    static T Mul(T a, T b) { return _mm256_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm256_div_pd(a, b); }
    static T Sqrt(T a) { return _mm256_sqrt_pd(a); }
    // Ordered comparisons are false when either side is NaN, just as >= and <= are in the scalar
    // lane.
    static M Ge(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_GE_OQ); }
    static M Le(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_LE_OQ); }
    // m ? b : a
    static T Blend(T a, T b, M m) { return _mm256_blendv_pd(a, b, m); }
};
}  // namespace
}  // namespace electrostatic::kernel

#include "gravitation-electrostatic/model/FieldKernelSimd.inc"

namespace electrostatic::kernel {
// Needs a processor with AVX2; Column checks support before it calls.
void ColumnAvx2(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2) {
    simd::Dispatch<Avx2>(c, what, px, py, count, e1, e2);
}
}  // namespace electrostatic::kernel
