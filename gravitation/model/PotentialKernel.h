#pragma once
// The sum of the potential grid: every grid point adds its bodies' terms in
// body order, inside a body (d ≤ R) A·d² + B, outside C / d, with
// d = √((bx − gx)² + (by − gy)²). Points are independent: columns go to
// threads and rows to vector lanes without changing a bit.
#include <cmath>

#include "gravitation/model/StepKernel.h"

namespace gravitation::potential {

struct Input {
    int N = 0;  // bodies, in summing order
    const double *bx = nullptr, *by = nullptr;
    const double *A = nullptr, *B = nullptr, *C = nullptr, *R = nullptr;
    int px = 0, py = 0;
    double x1 = 0, hx = 0;
    const double* gy = nullptr;  // the rows' y, py values
};

inline double ColumnX(const Input& in, int c) { return in.x1 + c * in.hx; }

// One body's term at a grid point.
inline double Term(double dx2, double dy, double A, double B, double C, double R) {
    const double d = std::sqrt(dx2 + dy * dy);
    return d <= R ? A * (d * d) + B : C / d;
}

// Columns [c0, c1) into values (column-major, py values a column).
void ColumnsScalar(const Input& in, double* values, int c0, int c1);
void ColumnsAvx2(const Input& in, double* values, int c0, int c1);
void ColumnsAvx512(const Input& in, double* values, int c0, int c1);

// The whole grid. threads: at most this many (0: a thread per core, fewer
// while several turn out slower than one on a busy machine), no more than
// the work merits.
void Grid(const Input& in, double* values, int threads, kernel::Isa isa);

// Terms a thread must have before another one is woken (tests lower it).
long long& TermsPerThread();

}  // namespace gravitation::potential
