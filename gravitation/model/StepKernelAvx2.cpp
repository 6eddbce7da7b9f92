// The pair loop with four rows per AVX2 register (compiled with -mavx2).
#include <immintrin.h>

#include "gravitation/model/PotentialKernel.h"
#include "gravitation/model/StepKernel.h"

namespace gravitation::kernel {
namespace {
// Supplies the AVX2 operations that the shared row and column templates are instantiated with:
// four doubles per register, and masks held in the same register type with a lane all ones for
// true and all zeros for false.
struct Avx2 {
    using T = __m256d;
    using M = __m256d;
    static constexpr int W = 4;
    // Unaligned access, so a row range may begin at any index of the arrays.
    static T Load(const double* p) { return _mm256_loadu_pd(p); }
    static void Store(double* p, T v) { _mm256_storeu_pd(p, v); }
    static T Set(double v) { return _mm256_set1_pd(v); }
    static T Zero() { return _mm256_setzero_pd(); }
    // The intrinsic takes the highest lane first: Iota(8) puts 8 in lane 0 and 11 in lane 3, the
    // order Load gives.
    static T Iota(int i) { return _mm256_set_pd(i + 3, i + 2, i + 1, i); }
    static T Add(T a, T b) { return _mm256_add_pd(a, b); }
    static T Sub(T a, T b) { return _mm256_sub_pd(a, b); }
    static T Mul(T a, T b) { return _mm256_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm256_div_pd(a, b); }
    static T Sqrt(T a) { return _mm256_sqrt_pd(a); }
    static T Abs(T a) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a); }
    // Flips only the sign bit of the masked lanes, so the negation is exact, like the scalar
    // loop's q = -q.
    static T NegIf(T a, M m) { return _mm256_xor_pd(a, _mm256_and_pd(m, _mm256_set1_pd(-0.0))); }
    // Ordered comparison: a NaN lane gives false, as the scalar <= does.
    static M Le(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_LE_OQ); }
    static M Lt(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
    static M Gt(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
    static M Eq(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
    static M None() { return _mm256_setzero_pd(); }
    static M Or(M a, M b) { return _mm256_or_pd(a, b); }
    // The first operand is the one inverted: (not a) and b.
    static M AndNot(M a, M b) { return _mm256_andnot_pd(a, b); }
    // m ? b : a
    static T Blend(T a, T b, M m) { return _mm256_blendv_pd(a, b, m); }
    static bool Any(M m) { return _mm256_movemask_pd(m) != 0; }
};
}  // namespace
}  // namespace gravitation::kernel

#include "gravitation/model/StepKernelSimd.inc"

namespace gravitation::kernel {
// Needs a processor with AVX2; Forces checks Supported before choosing this path.
bool RowsAvx2(const Input<double>& in, const Output<double>& out, int begin, int end, bool testContacts, int dim,
              bool sign) {
    return simd::Dispatch<Avx2>(in, out, begin, end, testContacts, dim, sign);
}
}  // namespace gravitation::kernel

// The potential grid's columns with the same registers.
#include "gravitation/model/PotentialKernelSimd.inc"

namespace gravitation::potential {
void ColumnsAvx2(const Input& in, double* values, int c0, int c1) { simd::Columns<kernel::Avx2>(in, values, c0, c1); }
}  // namespace gravitation::potential
