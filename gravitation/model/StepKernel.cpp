#include "gravitation/model/StepKernel.h"

#include <omp.h>

#include <algorithm>
#include <type_traits>

namespace gravitation::kernel {

Isa BestIsa() {
    static const Isa best = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f")) return Isa::Avx512;
        if (__builtin_cpu_supports("avx2")) return Isa::Avx2;
        return Isa::Scalar;
    }();
    return best;
}

bool Supported(Isa isa) {
    switch (isa) {
        case Isa::Scalar:
        case Isa::Best:
            return true;
        case Isa::Avx2:
            return BestIsa() == Isa::Avx2 || BestIsa() == Isa::Avx512;
        case Isa::Avx512:
            return BestIsa() == Isa::Avx512;
    }
    return false;
}

template <class R, int Dim, bool Signed>
bool RowsScalar(const Input<R>& in, const Output<R>& out, int begin, int end, bool testContacts) {
    bool touch = false;
    for (int i = begin; i < end; ++i) {
        R fz;
        touch = Row<R, Dim, Signed>(in, i, out.fx[i], out.fy[i], fz, testContacts) || touch;
        if constexpr (Dim == 3) out.fz[i] = fz;
    }
    return touch;
}

template <class R, int Dim, bool Signed>
bool Forces(const Input<R>& in, const Output<R>& out, bool testContacts, int threads, Isa isa) {
    if (isa == Isa::Best) isa = BestIsa();
    if (!std::is_same_v<R, double> || !Supported(isa)) isa = Isa::Scalar;
    const int n = in.N;
    if (n == 0) return false;
    auto rows = [&](int b, int e) -> bool {
        if constexpr (std::is_same_v<R, double>) {
            if (isa == Isa::Avx512) return RowsAvx512(in, out, b, e, testContacts, Dim, Signed);
            if (isa == Isa::Avx2) return RowsAvx2(in, out, b, e, testContacts, Dim, Signed);
        }
        return RowsScalar<R, Dim, Signed>(in, out, b, e, testContacts);
    };
    int t = threads;
    if (t <= 0) {
        // The number of threads follows the work: a small system stays on
        // the calling thread, where waking others costs more than its rows.
        const long long work = static_cast<long long>(n) * (n + in.S);
        t = static_cast<int>(std::min<long long>(omp_get_max_threads(), std::max<long long>(1, work / 40000)));
    }
    // Rows in chunks of whole vector blocks.
    const int perThread = (n + t - 1) / t;
    int chunk = std::max(8, ((perThread / 4 + 7) / 8) * 8);
    const int chunks = (n + chunk - 1) / chunk;
    t = std::min(t, chunks);
    if (t <= 1) return rows(0, n);
    bool touch = false;
#pragma omp parallel for num_threads(t) schedule(dynamic, 1) reduction(|| : touch)
    for (int c = 0; c < chunks; ++c) {
        const bool hit = rows(c * chunk, std::min(n, (c + 1) * chunk));
        touch = touch || hit;
    }
    return touch;
}

#define QV_INSTANTIATE(R, D, S)                                                       \
    template bool Forces<R, D, S>(const Input<R>&, const Output<R>&, bool, int, Isa); \
    template bool RowsScalar<R, D, S>(const Input<R>&, const Output<R>&, int, int, bool);
QV_INSTANTIATE(double, 3, false)
QV_INSTANTIATE(double, 2, false)
QV_INSTANTIATE(double, 2, true)
QV_INSTANTIATE(double, 3, true)
QV_INSTANTIATE(long double, 3, false)
QV_INSTANTIATE(long double, 2, false)
QV_INSTANTIATE(long double, 2, true)
QV_INSTANTIATE(long double, 3, true)
#undef QV_INSTANTIATE

}  // namespace gravitation::kernel
