// The pair loop with eight rows per AVX-512 register (compiled with -mavx512f).
#include <immintrin.h>

#include <cstdint>

#include "gravitation/model/PotentialKernel.h"
#include "gravitation/model/StepKernel.h"

namespace gravitation::kernel {
namespace {
// Both shared templates are instantiated with this struct, so each operation they use must exist
// here under the expected name. T carries eight doubles. M carries one bit per lane, so a
// comparison yields a small integer that can be combined with ordinary bit operators.
struct Avx512 {
    using T = __m512d;
    using M = __mmask8;
    static constexpr int W = 8;
    // Load and Store are the unaligned forms: p needs no 64-byte alignment, but all eight doubles
    // from p on must be accessible.
    static T Load(const double* p) { return _mm512_loadu_pd(p); }
    static void Store(double* p, T v) { _mm512_storeu_pd(p, v); }
    static T Set(double v) { return _mm512_set1_pd(v); }
    static T Zero() { return _mm512_setzero_pd(); }
    // The intrinsic takes the highest lane first, hence the descending list: Iota(8) puts 8 in
    // lane 0 and 15 in lane 7.
    static T Iota(int i) { return _mm512_set_pd(i + 7, i + 6, i + 5, i + 4, i + 3, i + 2, i + 1, i); }
    static T Add(T a, T b) { return _mm512_add_pd(a, b); }
    static T Sub(T a, T b) { return _mm512_sub_pd(a, b); }
    static T Mul(T a, T b) { return _mm512_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm512_div_pd(a, b); }
    static T Sqrt(T a) { return _mm512_sqrt_pd(a); }
    static T Abs(T a) { return _mm512_abs_pd(a); }
    // Flips the sign bit through the integer xor, because the floating-point xor at this width
    // needs AVX512DQ, which -mavx512f does not enable.
    static T NegIf(T a, M m) {
        const __m512i bits = _mm512_castpd_si512(a);
        return _mm512_castsi512_pd(_mm512_mask_xor_epi64(bits, m, bits, _mm512_set1_epi64(INT64_MIN)));
    }
    // The comparisons are ordered and quiet: a lane with a NaN on either side gives false.
    static M Le(T a, T b) { return _mm512_cmp_pd_mask(a, b, _CMP_LE_OQ); }
    static M Lt(T a, T b) { return _mm512_cmp_pd_mask(a, b, _CMP_LT_OQ); }
    static M Gt(T a, T b) { return _mm512_cmp_pd_mask(a, b, _CMP_GT_OQ); }
    static M Eq(T a, T b) { return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ); }
    static M None() { return 0; }
    static M Or(M a, M b) { return static_cast<M>(a | b); }
    // The first operand is the negated one: a = 0011 and b = 0110 give 0100.
    static M AndNot(M a, M b) { return static_cast<M>(~a & b); }
    // m ? b : a
    static T Blend(T a, T b, M m) { return _mm512_mask_blend_pd(m, a, b); }
    static bool Any(M m) { return m != 0; }
};
}  // namespace
}  // namespace gravitation::kernel

#include "gravitation/model/StepKernelSimd.inc"

namespace gravitation::kernel {
// The CPU must support AVX-512F before control gets here.
bool RowsAvx512(const Input<double>& in, const Output<double>& out, int begin, int end, bool testContacts, int dim,
                bool sign) {
    return simd::Dispatch<Avx512>(in, out, begin, end, testContacts, dim, sign);
}
}  // namespace gravitation::kernel

// The potential grid's columns with the same registers.
#include "gravitation/model/PotentialKernelSimd.inc"

namespace gravitation::potential {
void ColumnsAvx512(const Input& in, double* values, int c0, int c1) {
    simd::Columns<kernel::Avx512>(in, values, c0, c1);
}
}  // namespace gravitation::potential
