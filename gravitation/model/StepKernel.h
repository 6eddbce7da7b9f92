#pragma once
// The pair loop of the time step, row by row: body i sums its partners'
// forces in increasing number, the moving bodies then the stationary ones,
// each pair with one square root and one quotient:
//   d = p_j − p_i, r² = (d_x² + d_y²) + d_z², r = √r², q = G / (r²·r), f = q·d
// with G = (Grv·s_first)·s_second: G/r² along d/r. The divider limits the
// loop, so a pair takes one division rather than one per component. Every
// pair is evaluated from both of its rows; the negated difference gives the
// negated force bit for bit, so each row is exactly the sum the pair lists
// build. Rows are independent: they go to threads and to vector lanes
// without changing a bit.
#include <cmath>
#include <cstddef>

namespace gravitation::kernel {

// Vector widths the pair loop may use; Best: the fastest on this machine,
// found by timing the widths on the first runs (common/PathChoice.h).
enum class Isa { Scalar, Avx2, Avx512, Best };

template <class R>
struct Input {
    int N = 0;  // moving bodies, index 0..N−1
    int S = 0;  // stationary bodies
    const R *x = nullptr, *y = nullptr, *z = nullptr;
    const R* a = nullptr;  // Grv·s_i
    const R* s = nullptr;  // source: mass, or charge
    const R* r = nullptr;  // radius
    const R *sx = nullptr, *sy = nullptr, *sz = nullptr;
    const R* ss = nullptr;  // stationary source
    const R* sr = nullptr;  // stationary radius
};

template <class R>
struct Output {
    R *fx = nullptr, *fy = nullptr, *fz = nullptr;
};

// Forces of all rows into out; returns true when some pair touches
// (r ≤ R_i + R_j) and testContacts is set. threads: at most this many (0: a
// thread per core, fewer while several turn out slower than one on a busy
// machine), and no more than the work merits. Signed: Coulomb's sign rule
// on |G|.
template <class R, int Dim, bool Signed>
bool Forces(const Input<R>& in, const Output<R>& out, bool testContacts, int threads, Isa isa);

// Pairs a thread must have before another one is woken (tests lower it).
int& PairsPerThread();

// fn(context, begin, end) over the bodies [0, n) in chunks, on at most the
// threads the latest pair loop of this thread was given: the loops over the
// bodies around the pair loop, each body on its own.
using BodyFn = void (*)(void* context, int begin, int end);
void ForBodies(int n, BodyFn fn, void* context);
template <class F>
void ForEachBody(int n, F&& f) {
    ForBodies(
        n, [](void* context, int begin, int end) { (*static_cast<F*>(context))(begin, end); }, &f);
}
// Bodies a thread must have before another one is woken (tests lower it).
int& BodiesPerThread();

// The widest vector set of this processor.
Isa BestIsa();
bool Supported(Isa isa);
// The widths this processor runs, as PathChoice paths, and back.
unsigned IsaPaths();
Isa IsaOfPath(int path);
int PathOfIsa(Isa isa);

// Row work for one row range with one instruction set (exposed for tests of
// each width).
template <class R, int Dim, bool Signed>
bool RowsScalar(const Input<R>& in, const Output<R>& out, int begin, int end, bool testContacts);

bool RowsAvx2(const Input<double>& in, const Output<double>& out, int begin, int end, bool testContacts, int dim,
              bool sign);
bool RowsAvx512(const Input<double>& in, const Output<double>& out, int begin, int end, bool testContacts, int dim,
                bool sign);

// One partner's force on a row, added to f: d is the partner's position
// less the row's, ri and rj the two radii, g the pair product and
// repel whether the charges have the same sign. Returns whether the pair
// touches (with testContacts).
template <class R, int Dim, bool Signed>
inline bool AddPartner(R dx, R dy, R dz, R ri, R rj, R g, bool repel, bool testContacts, R& fx, R& fy, R& fz) {
    R r2 = dx * dx + dy * dy;
    if constexpr (Dim == 3) r2 = r2 + dz * dz;
    const R r = std::sqrt(r2);
    const bool touch = testContacts && r <= ri + rj;
    if constexpr (Signed) {
        if (g < 0) g = -g;
    }
    R q = g / (r2 * r);
    // Negating q negates each product exactly.
    if constexpr (Signed) {
        if (repel) q = -q;
    }
    const R cx = q * dx, cy = q * dy;
    R cz = 0;
    if constexpr (Dim == 3) cz = q * dz;
    fx = fx + cx;
    fy = fy + cy;
    if constexpr (Dim == 3) fz = fz + cz;
    return touch;
}

// One row of the scalar loop: the reference every vector lane matches.
template <class R, int Dim, bool Signed>
inline bool Row(const Input<R>& in, int i, R& fxOut, R& fyOut, R& fzOut, bool testContacts) {
    const R xi = in.x[i], yi = in.y[i], zi = Dim == 3 ? in.z[i] : R(0);
    const R ai = in.a[i], si = in.s[i], ri = in.r[i];
    R fx = 0, fy = 0, fz = 0;
    bool touch = false;
    for (int j = 0; j < in.N; ++j) {
        if (j == i) continue;
        R dz = 0;
        if constexpr (Dim == 3) dz = in.z[j] - zi;
        bool repel = false;
        if constexpr (Signed) repel = (j < i ? in.s[j] * si : si * in.s[j]) > 0;
        if (AddPartner<R, Dim, Signed>(in.x[j] - xi, in.y[j] - yi, dz, ri, in.r[j], j < i ? in.a[j] * si : ai * in.s[j],
                                       repel, testContacts, fx, fy, fz))
            touch = true;
    }
    for (int w = 0; w < in.S; ++w) {
        R dz = 0;
        if constexpr (Dim == 3) dz = in.sz[w] - zi;
        bool repel = false;
        if constexpr (Signed) repel = si * in.ss[w] > 0;
        if (AddPartner<R, Dim, Signed>(in.sx[w] - xi, in.sy[w] - yi, dz, ri, in.sr[w], ai * in.ss[w], repel,
                                       testContacts, fx, fy, fz))
            touch = true;
    }
    fxOut = fx;
    fyOut = fy;
    fzOut = fz;
    return touch;
}

}  // namespace gravitation::kernel
