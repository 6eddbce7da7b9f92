#include "gravitation/model/StepKernel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <type_traits>

#include "common/PathChoice.h"
#include "gravitation/model/RowPool.h"

namespace gravitation::kernel {

namespace {
// The threads the latest pair loop of this thread was given.
thread_local int pairThreads = 1;
}  // namespace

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

// AVX2 first: a tie keeps it.
unsigned IsaPaths() {
    unsigned paths = 1u << PathOfIsa(Isa::Scalar);
    if (Supported(Isa::Avx2)) paths |= 1u << PathOfIsa(Isa::Avx2);
    if (Supported(Isa::Avx512)) paths |= 1u << PathOfIsa(Isa::Avx512);
    return paths;
}
Isa IsaOfPath(int path) { return path == 0 ? Isa::Avx2 : path == 1 ? Isa::Avx512 : Isa::Scalar; }
int PathOfIsa(Isa isa) { return isa == Isa::Avx2 ? 0 : isa == Isa::Avx512 ? 1 : 2; }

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
    const int n = in.N;
    if (n == 0) return false;
    // The widths are timed on the first steps of each kind of loop; they
    // give the same bits, so only the speed differs.
    static common::step::PathChoice widths;
    const bool timing = isa == Isa::Best && std::is_same_v<R, double> && !widths.Decided();
    if (isa == Isa::Best) isa = std::is_same_v<R, double> ? IsaOfPath(widths.Next(IsaPaths())) : Isa::Scalar;
    if (!std::is_same_v<R, double> || !Supported(isa)) isa = Isa::Scalar;
    const auto start = timing ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    const long long pairs = static_cast<long long>(n) * (n + in.S);
    struct Judge {
        bool on;
        std::chrono::steady_clock::time_point start;
        long long pairs;
        Isa isa;
        ~Judge() {
            if (!on) return;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            widths.Record(PathOfIsa(isa), took.count() / static_cast<double>(pairs));
        }
    } judge{timing, start, pairs, isa};
    auto rows = [&](int b, int e) -> bool {
        if constexpr (std::is_same_v<R, double>) {
            if (isa == Isa::Avx512) return RowsAvx512(in, out, b, e, testContacts, Dim, Signed);
            if (isa == Isa::Avx2) return RowsAvx2(in, out, b, e, testContacts, Dim, Signed);
        }
        return RowsScalar<R, Dim, Signed>(in, out, b, e, testContacts);
    };
    // The number of threads follows the work: a thread must have enough
    // pairs to pay for waking it and for the chance that the system holds it
    // up, so that a few hundred bodies use a few threads.
    static const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int t = threads > 0 ? threads : cores;
    t = static_cast<int>(std::min<long long>(t, std::max<long long>(1, pairs / std::max(1, PairsPerThread()))));
    if (t <= 1) {
        pairThreads = 1;
        return rows(0, n);
    }
    // Chunks of whole vector blocks, many per thread (some 32), so that a
    // thread the system holds up leaves its share to the others and holds
    // up little, and the threads end together: the last chunks are short.
    const int chunk = std::max(8, ((n / (t * 32) + 7) / 8) * 8);
    const int chunks = (n + chunk - 1) / chunk;
    using Rows = decltype(rows);
    struct Job {
        Rows* work;
        int n, chunk;
        std::atomic<bool> touched{false};
    } job{&rows, n, chunk};
    pairThreads = RowPool::Instance().Run(
        chunks, t,
        [](void* context, int c) {
            auto* j = static_cast<Job*>(context);
            if ((*j->work)(c * j->chunk, std::min(j->n, (c + 1) * j->chunk)))
                j->touched.store(true, std::memory_order_relaxed);
        },
        &job, threads == 0 && !timing);
    return job.touched.load();
}

int& PairsPerThread() {
    static int pairs = 40000;
    return pairs;
}

void ForBodies(int n, BodyFn fn, void* context) {
    const int t = std::min(pairThreads, n / std::max(1, BodiesPerThread()));
    if (t <= 1) {
        if (n > 0) fn(context, 0, n);
        return;
    }
    const int chunk = std::max(16, n / (t * 4));
    struct Job {
        BodyFn fn;
        void* context;
        int n, chunk;
    } job{fn, context, n, chunk};
    RowPool::Instance().Run((n + chunk - 1) / chunk, t,
                            [](void* context, int c) {
                                const auto* j = static_cast<const Job*>(context);
                                j->fn(j->context, c * j->chunk, std::min(j->n, (c + 1) * j->chunk));
                            },
                            &job);
}

int& BodiesPerThread() {
    static int bodies = 1024;
    return bodies;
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
