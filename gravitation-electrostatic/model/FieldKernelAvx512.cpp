// The column loop with eight points per AVX-512 register (compiled with
// -mavx512f).
#include <immintrin.h>

#include "gravitation-electrostatic/model/FieldKernel.h"

namespace electrostatic::kernel {
namespace {
// The lane operations on eight doubles. Unlike the AVX2 lane, a mask is an 8-bit integer with one
// bit per lane, so a comparison result is not a vector and can't be mixed with T.
struct Avx512 {
    using T = __m512d;
    using M = __mmask8;
    static constexpr int W = 8;
    // Unaligned again: sample and result arrays carry no 64-byte alignment requirement.
    static T Load(const double* p) { return _mm512_loadu_pd(p); }
    static void Store(double* p, T v) { _mm512_storeu_pd(p, v); }
    static T Set(double v) { return _mm512_set1_pd(v); }
    static T Zero() { return _mm512_setzero_pd(); }
    static T Add(T a, T b) { return _mm512_add_pd(a, b); }
    static T Sub(T a, T b) { return _mm512_sub_pd(a, b); }
    static T Mul(T a, T b) { return _mm512_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm512_div_pd(a, b); }
    static T Sqrt(T a) { return _mm512_sqrt_pd(a); }
    // Ordered and quiet: a NaN in either operand clears the lane's bit, which matches the scalar
    // comparison.
    static M Ge(T a, T b) { return _mm512_cmp_pd_mask(a, b, _CMP_GE_OQ); }
    static M Le(T a, T b) { return _mm512_cmp_pd_mask(a, b, _CMP_LE_OQ); }
    // m ? b : a
    static T Blend(T a, T b, M m) { return _mm512_mask_blend_pd(m, a, b); }
};
}  // namespace
}  // namespace electrostatic::kernel

#include "gravitation-electrostatic/model/FieldKernelSimd.inc"

namespace electrostatic::kernel {
// Needs a processor with AVX-512F; a direct caller must check this itself, as Column does.
void ColumnAvx512(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2) {
    simd::Dispatch<Avx512>(c, what, px, py, count, e1, e2);
}
}  // namespace electrostatic::kernel
