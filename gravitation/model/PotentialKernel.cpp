/*
 * Fills the potential grid by summing every body's term at each grid point. Grid picks the vector
 * width and the thread count, then runs the columns directly or in chunks on the row pool. Chunks
 * write separate columns of the shared output, so they need no locking.
 */
#include "gravitation/model/PotentialKernel.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/PathChoice.h"
#include "gravitation/model/RowPool.h"

namespace gravitation::potential {

void ColumnsScalar(const Input& in, double* values, int c0, int c1) {
    for (int c = c0; c < c1; ++c) {
        const double gx = ColumnX(in, c);
        // Values lie column after column, py to each, as TPotentialGrid::Value reads them.
        double* col = values + static_cast<long long>(c) * in.py;
        for (int r = 0; r < in.py; ++r) {
            double S = 0;
            for (int k = 0; k < in.N; ++k) {
                const double dx = in.bx[k] - gx;
                S = S + Term(dx * dx, in.by[k] - in.gy[r], in.A[k], in.B[k], in.C[k], in.R[k]);
            }
            col[r] = S;
        }
    }
}

// Returns a reference, so a caller can change the work each thread must have to be worth using.
long long& TermsPerThread() {
    static long long terms = 200000;
    return terms;
}

void Grid(const Input& in, double* values, int threads, kernel::Isa isa) {
    if (in.px <= 0 || in.py <= 0) return;
    // The widths are timed on the first grids (the same bits on each).
    static common::step::PathChoice widths;
    // Must be read before isa is replaced below, since only a Best request takes part in the
    // timing.
    const bool timing = isa == kernel::Isa::Best && !widths.Decided();
    if (isa == kernel::Isa::Best) isa = kernel::IsaOfPath(widths.Next(kernel::IsaPaths()));
    if (!kernel::Supported(isa)) isa = kernel::Isa::Scalar;
    // Counting at least one body keeps the divisor in Judge above zero for an empty system.
    const long long terms = static_cast<long long>(in.px) * in.py * std::max(1, in.N);
    // The destructor records the time on both the single-thread return and the pooled path, per
    // term so that grids of different sizes compare.
    struct Judge {
        bool on;
        std::chrono::steady_clock::time_point start;
        long long terms;
        kernel::Isa isa;
        ~Judge() {
            if (!on) return;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            widths.Record(kernel::PathOfIsa(isa), took.count() / static_cast<double>(terms));
        }
    } judge{timing, std::chrono::steady_clock::now(), terms, isa};
    const auto columns = [isa, &in, values](int c0, int c1) {
        if (isa == kernel::Isa::Avx512) return ColumnsAvx512(in, values, c0, c1);
        if (isa == kernel::Isa::Avx2) return ColumnsAvx2(in, values, c0, c1);
        ColumnsScalar(in, values, c0, c1);
    };
    static const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int t = threads > 0 ? threads : cores;
    // A 200 by 200 grid with 50 bodies has 2000000 terms, so at 200000 a thread it gets at most 10
    // threads.
    t = static_cast<int>(
        std::min<long long>({t, in.px, std::max<long long>(1, terms / std::max(1LL, TermsPerThread()))}));
    if (t <= 1) return columns(0, in.px);
    // Many chunks a thread, so that a thread the system holds up leaves its
    // share to the others and holds up little.
    const int chunk = std::max(1, in.px / (t * 8));
    // Rounds up to cover the remainder: 200 columns on 4 threads give chunks of 6, so 34 chunks,
    // the last holding 2.
    const int chunks = (in.px + chunk - 1) / chunk;
    using Columns = decltype(columns);
    struct Job {
        const Columns* work;
        int px, chunk;
    } job{&columns, in.px, chunk};
    kernel::RowPool::Instance().Run(
        chunks, t,
        [](void* context, int c) {
            const auto* j = static_cast<const Job*>(context);
            (*j->work)(c * j->chunk, std::min(j->px, (c + 1) * j->chunk));
        },
        &job, threads == 0 && !timing);
}

}  // namespace gravitation::potential
