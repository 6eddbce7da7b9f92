#pragma once
// The field of all charges at many sample points of one column of a map:
// every point sums the charges in the same order with the same operations,
//   d = p − c_k, s = d_x² + d_y², r = √s; inside the charge (R_k ≥ r) m = R_k
//   and s = R_k², else m = r; a charge with m ≤ 1e-7 is left out;
//   field: S += (a_k/(s·m))·d, which is E·d/m with E = a_k/s;
//   potential: φ += a_k/m;  a_k = Grv·q_k.
// Points are independent: they go to vector lanes and threads without
// changing a bit.
#include "gravitation/model/StepKernel.h"

namespace electrostatic::kernel {

using gravitation::kernel::Isa;

// The charges as contiguous arrays, stationary ones first.
struct Charges {
    int N = 0;
    const double *x = nullptr, *y = nullptr, *r = nullptr;
    const double* a = nullptr;  // Grv·q
};

enum class Quantity { Field, Potential };

// Values at (px, py[k]), k in [0, count): the field vector into (e1, e2),
// or the potential into e1.
void Column(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2, Isa isa);

void ColumnScalar(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2);
void ColumnAvx2(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2);
void ColumnAvx512(const Charges& c, Quantity what, double px, const double* py, int count, double* e1, double* e2);

}  // namespace electrostatic::kernel
