#pragma once
// The per-cell arithmetic of the step's stages as vector loops over a range
// of gas cells. The same code is compiled for the baseline processor and
// for AVX2 (LPMRegionCellStep.cpp); both do the same operations in the same
// order, without fused multiply-add, so every path gives the same bits.
//
// The first stage reads the current values from arrays of their own and
// writes the intermediate arrays; the flux stage reads the intermediate
// arrays and leaves its results in a block for the caller to store into
// the records.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/KernelPath.h"
#include "platform/Extended.h"
#include "solver/region/DataTypes.h"

namespace solver::step {

static_assert(sizeof(Cell) % sizeof(double) == 0 && alignof(Cell) == alignof(double));
inline constexpr int kCellWords = static_cast<int>(sizeof(Cell) / sizeof(double));
inline constexpr int kWordU = static_cast<int>(offsetof(Cell, U) / sizeof(double));
inline constexpr int kWordV = static_cast<int>(offsetof(Cell, V) / sizeof(double));
inline constexpr int kWordW = static_cast<int>(offsetof(Cell, W) / sizeof(double));
inline constexpr int kWordE = static_cast<int>(offsetof(Cell, E) / sizeof(double));
inline constexpr int kWordP = static_cast<int>(offsetof(Cell, P) / sizeof(double));
inline constexpr int kWordR = static_cast<int>(offsetof(Cell, R) / sizeof(double));

// Directions of the neighbour arrays.
enum Direction { kWest, kEast, kNorth, kSouth, kUp, kDown };

// How a loop finds a gas cell's record and its neighbours: gas cell n is
// record n (Indexed) or record gas[n] (Listed), the neighbours from their
// arrays; or, over a run of cells whose neighbours all lie at the same
// distances (Uniform), record n and its neighbours at n + offset, which
// the loop reads as whole vectors.
enum class Walk { Indexed, Listed, Uniform };
using Offsets = std::array<std::ptrdiff_t, 6>;

template <Walk Way>
using NeighbourIndex = std::conditional_t<Way == Walk::Uniform, std::ptrdiff_t, std::int32_t>;

template <Walk Way>
[[gnu::always_inline]] inline NeighbourIndex<Way> Neighbour(const CellPointer* __restrict list, std::ptrdiff_t n,
                                                            std::ptrdiff_t p, std::ptrdiff_t offset) {
    if constexpr (Way == Walk::Uniform)
        return p + offset;
    else
        return list[n];
}

// a when the mask is all ones, b when it is zero: a choice by bits, which
// needs no branch and keeps both loads unconditional.
[[gnu::always_inline]] inline double Pick(std::uint64_t mask, double a, double b) {
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mask) | (std::bit_cast<std::uint64_t>(b) & ~mask));
}

struct FirstStageInput {
    const CellPointer* gas;  // the gas list (unused when gas cell n is record n)
    const CellPointer* nb[6];
    const double *U, *V, *W, *E, *P;         // current values by record
    double *Ut, *Vt, *Wt, *Et, *Rt;          // by record; Rt holds R on entry
    double pressureX, pressureY, pressureZ;  // dt / (2 h)
    double invX, invY, invZ;                 // 1 / h
    double invX2, invY2, invZ2;              // 1 / h^2
    double work;                             // dt / 4
    double diffusion;                        // dt D
    double gravityStep;                      // dt g
    double gravity;                          // g
};

// The first stage of gas cells [begin, end):
//   Ut = U - dt (P_e - P_w) / (2 dx R)          (and Vt, Wt alike)
//   Wt = W - dt (g + (P_u - P_d) / (2 dz R))    with gravity
//   Et = E - dt B / (4 R) + dt D L,  Rt = R
//   B  = sum over the axes of ((P + P_+)(u + u_+) - (P + P_-)(u + u_-)) / h
//        (+ g R W with gravity),
//   L  = sum over the axes of (E_- + E_+ - 2 E) / h^2,
// with the constants folded once and one division (1 / R) per cell.
// Dims 2 or 3; Velocities false keeps the velocities (temperature-only
// mode); Way: see Walk.
template <int Dims, bool Velocities, bool Gravity, Walk Way>
[[gnu::always_inline]] inline void FirstStageRange(const FirstStageInput& in, std::ptrdiff_t begin, std::ptrdiff_t end,
                                                   const Offsets& off) {
    const CellPointer* __restrict const gas = in.gas;
    const CellPointer* __restrict const nw = in.nb[kWest], * __restrict const ne = in.nb[kEast], * __restrict const nn = in.nb[kNorth], * __restrict const ns = in.nb[kSouth], * __restrict const nu = in.nb[kUp], * __restrict const nd = in.nb[kDown];
    const double* __restrict const Uc = in.U, * __restrict const Vc = in.V, * __restrict const Wc = in.W, * __restrict const Ec = in.E, * __restrict const Pc = in.P;
    double* __restrict const Ut = in.Ut, * __restrict const Vt = in.Vt, * __restrict const Wt = in.Wt, * __restrict const Et = in.Et, * __restrict const Rt = in.Rt;
    const double pressureX = in.pressureX, pressureY = in.pressureY, pressureZ = in.pressureZ;
    const double invX = in.invX, invY = in.invY, invZ = in.invZ, invX2 = in.invX2, invY2 = in.invY2, invZ2 = in.invZ2;
    const double work = in.work, diffusion = in.diffusion, gravityStep = in.gravityStep, gravity = in.gravity;
#pragma omp simd
    for (std::ptrdiff_t n = begin; n < end; ++n) {
        const std::ptrdiff_t p = Way == Walk::Listed ? gas[n] : n;
        const auto w = Neighbour<Way>(nw, n, p, off[kWest]), e = Neighbour<Way>(ne, n, p, off[kEast]);
        const auto s = Neighbour<Way>(ns, n, p, off[kSouth]), no = Neighbour<Way>(nn, n, p, off[kNorth]);
        const double U = Uc[p], V = Vc[p], W = Wc[p], E = Ec[p], P = Pc[p], R = Rt[p];
        const double invR = 1 / R;
        const double Pw = Pc[w], Pe = Pc[e], Ps = Pc[s], Pn = Pc[no];

        double ut = U, vt = V, wt = W;
        if constexpr (Velocities) {
            ut = U - (Pe - Pw) * pressureX * invR;
            vt = V - (Pn - Ps) * pressureY * invR;
        }
        double B = ((P + Pe) * (U + Uc[e]) - (P + Pw) * (U + Uc[w])) * invX;
        B = B + ((P + Pn) * (V + Vc[no]) - (P + Ps) * (V + Vc[s])) * invY;
        const double E2 = 2 * E;
        double L = (Ec[w] + Ec[e] - E2) * invX2;
        L = L + (Ec[s] + Ec[no] - E2) * invY2;
        if constexpr (Dims == 3) {
            const auto u = Neighbour<Way>(nu, n, p, off[kUp]), d = Neighbour<Way>(nd, n, p, off[kDown]);
            const double Pu = Pc[u], Pd = Pc[d];
            if constexpr (Velocities) {
                wt = W - (Pu - Pd) * pressureZ * invR;
                if constexpr (Gravity) wt = wt - gravityStep;
            }
            B = B + ((P + Pu) * (W + Wc[u]) - (P + Pd) * (W + Wc[d])) * invZ;
            if constexpr (Gravity) B = B + gravity * R * W;
            L = L + (Ec[d] + Ec[u] - E2) * invZ2;
        }
        Ut[p] = ut;
        Vt[p] = vt;
        Wt[p] = wt;
        Et[p] = E - work * B * invR + diffusion * L;
    }
}

struct FluxInput {
    const CellPointer* gas;  // as in FirstStageInput
    const CellPointer* nb[6];
    const double *Ut, *Vt, *Wt, *Et, *Rt;  // by record
    const double *U, *V, *W, *P;           // current values by record
    double massX, massY, massZ;            // dt / h
    double Pa1;                            // Pa - 1
};

// Cells of a flux block.
inline constexpr std::ptrdiff_t kFluxBlock = 256;
struct FluxBlock {
    double R[kFluxBlock], U[kFluxBlock], V[kFluxBlock], W[kFluxBlock], E[kFluxBlock], P[kFluxBlock];
};
// Where the flux stage puts its results: a block (entry n - begin) or
// arrays by record.
struct FluxOut {
    double *R, *U, *V, *W, *E, *P;
};
inline FluxOut Into(FluxBlock& b) { return {b.R, b.U, b.V, b.W, b.E, b.P}; }

// The sums of one face. The donor is the upwind record: on a low face
// (west, south, down) the neighbour when f > 0, else the cell; on a high
// face the cell when f > 0, else the neighbour (so a face velocity of
// exactly 0 takes the cell on a low face and the neighbour on a high face).
// A low face brings its mass in, a high face takes it out.
template <bool Velocities, bool Low, Walk Way>
[[gnu::always_inline]] inline void AddFace(const double* __restrict Ut, const double* __restrict Vt,
                                           const double* __restrict Wt, const double* __restrict Et,
                                           const double* __restrict Rt, std::ptrdiff_t p, std::int32_t own,
                                           NeighbourIndex<Way> q, const double* __restrict velocity,
                                           double massPerVelocity, double& R, double& U, double& V, double& W,
                                           double& E) {
    const double f = (velocity[p] + velocity[q]) * 0.5;
    if constexpr (Way == Walk::Uniform) {
        // Both records are read and the donor's values picked by bits.
        const std::uint64_t take = 0 - static_cast<std::uint64_t>((f > 0) == Low);
        double m = f * massPerVelocity * Pick(take, Rt[q], Rt[p]);
        // x - m is x + (-m), bit for bit.
        if constexpr (!Low) m = -m;
        R = R + m;
        if constexpr (Velocities) {
            U = U + Pick(take, Ut[q], Ut[p]) * m;
            V = V + Pick(take, Vt[q], Vt[p]) * m;
            W = W + Pick(take, Wt[q], Wt[p]) * m;
        }
        E = E + Pick(take, Et[q], Et[p]) * m;
    } else {
        // The donor's index, chosen by arithmetic: a vector loop has no
        // branches, and a load under a condition would be one.
        const std::int32_t take = -static_cast<std::int32_t>((f > 0) == Low);
        const std::int32_t d = own + ((q - own) & take);
        double m = f * massPerVelocity * Rt[d];
        if constexpr (!Low) m = -m;
        R = R + m;
        if constexpr (Velocities) {
            U = U + Ut[d] * m;
            V = V + Vt[d] * m;
            W = W + Wt[d] * m;
        }
        E = E + Et[d] * m;
    }
}

// The flux stage of gas cells [begin, end), into out[n - begin] (at most
// kFluxBlock of them) or, ByRecord, into out[record]:
//   f = (Ut + Ut_nb) / 2 on a face, m = dt f Rt_donor / h,
//   R = Rt + m_w - m_e + m_s - m_n + m_d - m_u,
//   X = (Rt Xt + m_w Xt_donor(w) - m_e Xt_donor(e) + ... - m_u Xt_donor(u)) / R
//   for X = U, V, W, E, summed in this order, and
//   P = (Pa - 1) R (E - |u|^2 / 2).
// Velocities false moves only mass and energy (U, V, W, P are not set).
template <int Dims, bool Velocities, Walk Way, bool ByRecord = false>
[[gnu::always_inline]] inline void FluxRange(const FluxInput& in, std::ptrdiff_t begin, std::ptrdiff_t end,
                                             const Offsets& off, const FluxOut& out) {
    const CellPointer* __restrict const gas = in.gas;
    const CellPointer* __restrict const nw = in.nb[kWest], * __restrict const ne = in.nb[kEast], * __restrict const nn = in.nb[kNorth], * __restrict const ns = in.nb[kSouth], * __restrict const nu = in.nb[kUp], * __restrict const nd = in.nb[kDown];
    const double* __restrict const Ut = in.Ut, * __restrict const Vt = in.Vt, * __restrict const Wt = in.Wt, * __restrict const Et = in.Et, * __restrict const Rt = in.Rt;
    const double massX = in.massX, massY = in.massY, massZ = in.massZ, Pa1 = in.Pa1;
    double* __restrict const oR = out.R, * __restrict const oU = out.U, * __restrict const oV = out.V, * __restrict const oW = out.W, * __restrict const oE = out.E, * __restrict const oP = out.P;
#pragma omp simd
    for (std::ptrdiff_t n = begin; n < end; ++n) {
        const std::ptrdiff_t p = Way == Walk::Listed ? gas[n] : n;
        const std::int32_t own = Way == Walk::Uniform ? 0 : gas[n];
        const double Rc = Rt[p];
        double R = Rc, U = 0, V = 0, W = 0, E = Rc * Et[p];
        if constexpr (Velocities) {
            U = Rc * Ut[p];
            V = Rc * Vt[p];
            W = Rc * Wt[p];
        }
        AddFace<Velocities, true, Way>(Ut, Vt, Wt, Et, Rt, p, own, Neighbour<Way>(nw, n, p, off[kWest]), Ut, massX, R,
                                       U, V, W, E);
        AddFace<Velocities, false, Way>(Ut, Vt, Wt, Et, Rt, p, own, Neighbour<Way>(ne, n, p, off[kEast]), Ut, massX, R,
                                        U, V, W, E);
        AddFace<Velocities, true, Way>(Ut, Vt, Wt, Et, Rt, p, own, Neighbour<Way>(ns, n, p, off[kSouth]), Vt, massY, R,
                                       U, V, W, E);
        AddFace<Velocities, false, Way>(Ut, Vt, Wt, Et, Rt, p, own, Neighbour<Way>(nn, n, p, off[kNorth]), Vt, massY, R,
                                        U, V, W, E);
        if constexpr (Dims == 3) {
            AddFace<Velocities, true, Way>(Ut, Vt, Wt, Et, Rt, p, own, Neighbour<Way>(nd, n, p, off[kDown]), Wt, massZ,
                                           R, U, V, W, E);
            AddFace<Velocities, false, Way>(Ut, Vt, Wt, Et, Rt, p, own, Neighbour<Way>(nu, n, p, off[kUp]), Wt, massZ,
                                            R, U, V, W, E);
        }
        const double invR = 1 / R;
        const std::ptrdiff_t i = ByRecord ? p : n - begin;
        const double e = E * invR;
        oR[i] = R;
        oE[i] = e;
        if constexpr (Velocities) {
            const double u = U * invR, v = V * invR, w = W * invR;
            double q = u * u + v * v;
            if constexpr (Dims == 3) q = q + w * w;
            oU[i] = u;
            oV[i] = v;
            oW[i] = w;
            oP[i] = Pa1 * R * (e - q * 0.5);
        }
    }
}

}  // namespace solver::step

namespace solver::step {

// The code the stages run (common/KernelPath.h).
using common::step::Avx2Available;
using common::step::Avx512Available;
using common::step::CurrentKernelPath;
using common::step::KernelPath;
using common::step::RunsAvx2;
using common::step::SetKernelPath;

}  // namespace solver::step
