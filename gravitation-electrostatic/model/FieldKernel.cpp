/*
 * Evaluates the field or potential along one column of sample points. Column resolves which
 * instruction set to use and forwards to one routine per set; ColumnScalar is the one that runs on
 * any processor. The loop is shared: each routine instantiates simd::Dispatch with a lane type
 * that supplies the number type, the mask type and the arithmetic.
 */
#include "gravitation-electrostatic/model/FieldKernel.h"

#include <cmath>

namespace electrostatic::kernel {
namespace {
// One lane in plain arithmetic: the reference every width matches.
struct Scalar {
    using T = double;
    using M = bool;
    // Points handled per step; the vector lanes have 4 and 8 here.
    static constexpr int W = 1;
    static T Load(const double* p) { return *p; }
    static void Store(double* p, T v) { *p = v; }
    static T Set(double v) { return v; }
    static T Zero() { return 0; }
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Mul(T a, T b) { return a * b; }
    static T Div(T a, T b) { return a / b; }
    static T Sqrt(T a) { return std::sqrt(a); }
    static M Ge(T a, T b) { return a >= b; }
    static M Le(T a, T b) { return a <= b; }
    // m ? b : a
    static T Blend(T a, T b, M m) { return m ? b : a; }
};
}  // namespace
}  // namespace electrostatic::kernel

#include "gravitation-electrostatic/model/FieldKernelSimd.inc"

namespace electrostatic::kernel {

void ColumnScalar(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2) {
    simd::Dispatch<Scalar>(c, what, px, py, count, e1, e2);
}

void Column(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2, Isa isa) {
    // Best is resolved first, so that the support check sees a concrete set. An unsupported
    // request then falls back to the scalar routine instead of running instructions the processor
    // lacks.
    if (isa == Isa::Best) isa = gravitation::kernel::BestIsa();
    if (!gravitation::kernel::Supported(isa)) isa = Isa::Scalar;
    switch (isa) {
        case Isa::Avx512:
            ColumnAvx512(c, what, px, py, count, e1, e2);
            return;
        case Isa::Avx2:
            ColumnAvx2(c, what, px, py, count, e1, e2);
            return;
        default:
            ColumnScalar(c, what, px, py, count, e1, e2);
    }
}

}  // namespace electrostatic::kernel
