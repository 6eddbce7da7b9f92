// The time step of the large-particle scheme.
//
// The first stages read the current values of a cell and its neighbours and
// write the cell's intermediate values; the flux stages read intermediate
// values and write current ones. A cell's result thus depends on nothing
// another cell of the same stage writes, and these stages run on several
// threads (StepParallel.h). The stages read the values from the step's
// work copies (StepWork.h) and write the records and the copies.
#include <cmath>
#include <cstddef>

#include "solver/region/LPMRegionCell.h"
#include "solver/region/StepArithmetic.h"
#include "solver/region/StepParallel.h"

namespace solver {

namespace step {
int& Threads() {
    static int threads = 0;
    return threads;
}
}  // namespace step

namespace {
constexpr Extended kGravity = 9.8L;
}  // namespace

void TRegionCell::SetStepThreads(int Threads) { step::Threads() = Threads < 0 ? 0 : Threads; }
int TRegionCell::GetStepThreads() { return step::Threads(); }

void TRegionCell::PrepareStep() {
    StepWorkData& w = StepWork;
    // The links and records are made once per load; so is this.
    if (w.prepared && w.current.size() == Cells.size() && w.neighbours.size() == SimpleCells.size() &&
        w.porosity.size() == PorosityLinks.size())
        return;
    w.neighbours.resize(SimpleCells.size());
    for (std::size_t n = 0; n < SimpleCells.size(); ++n) {
        const Cell& c = Cells[static_cast<std::size_t>(SimpleCells[n])];
        w.neighbours[n] = {c.west, c.east, c.north, c.south, c.Up, c.Down};
    }
    std::vector<bool> gas(Cells.size(), false);
    for (const CellPointer p : SimpleCells) gas[static_cast<std::size_t>(p)] = true;
    w.boundaryRecords.clear();
    for (std::size_t p = 0; p < Cells.size(); ++p)
        if (!gas[p]) w.boundaryRecords.push_back(static_cast<CellPointer>(p));
    w.current.resize(Cells.size());
    w.intermediate.resize(Cells.size());
    w.porosity.resize(PorosityLinks.size());
    for (std::size_t n = 0; n < PorosityLinks.size(); ++n)
        w.porosity[n] = Cells[static_cast<std::size_t>(PorosityLinks[n].BoundaryCell)].E;
    w.prepared = true;
}

void TRegionCell::Step() {
    if (TypeDimmensionTask != 2) {
        // A flat region has no cells above and below: it takes its own step.
        Step2D();
        return;
    }
    if (!CanStep()) return;
    PrepareStep();
    SetBoundaryValues();
    if (TemperatureOnlyCalculation)
        TemperatureFirstStage();
    else
        FirstStage();
    SetBoundaryIntermediateValues();
    if (TemperatureOnlyCalculation)
        TemperatureFluxStage();
    else
        FluxStage();
    WallHeatExchange();
    t += dt;
}

void TRegionCell::Step2D() {
    if (!CanStep()) return;
    PrepareStep();
    if (!TemperatureOnlyCalculation) {
        SetBoundaryValues();
        FirstStage2D();
        SetBoundaryIntermediateValues();
        FluxStage2D();
    }
    WallHeatExchange();
    t += dt;
}

// ---------------------------------------------------------------------------
// The work copies: the current values of every record before a first stage,
// the intermediate values of the boundary records before a flux stage (the
// first stage writes those of the gas cells itself).

void TRegionCell::CopyCurrentValues() {
    PrepareStep();
    const Cell* const cells = Cells.data();
    CurrentPairs* const current = StepWork.current.data();
    step::ForEach(Cells.size(), [&](std::size_t p) {
        const Cell& c = cells[p];
        current[p] = {PairOf(c.U), PairOf(c.V), PairOf(c.W), PairOf(c.E), PairOf(c.P)};
    });
}

void TRegionCell::CopyBoundaryIntermediateValues() {
    PrepareStep();
    const Cell* const cells = Cells.data();
    IntermediatePairs* const intermediate = StepWork.intermediate.data();
    const CellPointer* const list = StepWork.boundaryRecords.data();
    step::ForEach(StepWork.boundaryRecords.size(), [&](std::size_t n) {
        const Cell& c = cells[list[n]];
        intermediate[list[n]] = {PairOf(c.Ut), PairOf(c.Vt), PairOf(c.Wt), PairOf(c.Et), PairOf(c.Rt)};
    });
}

// ---------------------------------------------------------------------------
// First stages: pressure forces and energy diffusion, no mass moves.
//
//   Ut = U - dt (P_e - P_w) / (2 dx R)          (and Vt, Wt alike)
//   Wt = W - dt (g + (P_u - P_d) / (2 dz R))    with gravity
//   Et = E - dt B / (4 R) + dt D L,  Rt = R
//   B  = sum over the axes of ((P + P_+)(u + u_+) - (P + P_-)(u + u_-)) / h
//        (+ g R W with gravity),
//   L  = sum over the axes of (E_- + E_+ - 2 E) / h^2.
//
// The constants are folded once per stage and a cell divides once (1 / R),
// so the last bit may differ from a literal evaluation of the formulas.

namespace {
struct FirstStageConstants {
    ExactPair pressureX, pressureY, pressureZ;  // dt / (2 h)
    ExactPair invX, invY, invZ;                 // 1 / h
    ExactPair invX2, invY2, invZ2;              // 1 / h^2
    ExactPair work;                             // dt / 4
    ExactPair diffusion;                        // dt D
    ExactPair gravityStep;                      // dt g
    ExactPair gravity;                          // g
};
FirstStageConstants MakeFirstStageConstants(Extended dt, Extended dx, Extended dy, Extended dz, Extended D) {
    return {ToPair(dt * 0.5L / dx), ToPair(dt * 0.5L / dy), ToPair(dt * 0.5L / dz), ToPair(1 / dx),
            ToPair(1 / dy),         ToPair(1 / dz),         ToPair(1 / (dx * dx)),  ToPair(1 / (dy * dy)),
            ToPair(1 / (dz * dz)),  ToPair(dt * 0.25L),     ToPair(dt * D),         ToPair(dt * kGravity),
            ToPair(kGravity)};
}

// The velocity change of one axis: (P_+ - P_-) dt / (2 h) / R.
inline Extended PressureDrop(const CurrentPairs& low, const CurrentPairs& high, const ExactPair& factor,
                             Extended invR) {
    Extended x = Pin(FromPair(high.P) - FromPair(low.P));
    x = Pin(x * FromPair(factor));
    return Pin(x * invR);
}
// The pressure work through the two faces of one axis, times h:
// (P + P_+)(u + u_+) - (P + P_-)(u + u_-).
inline Extended Work(Extended P, Extended u, const CurrentPairs& low, const CurrentPairs& high,
                     ExactPair CurrentPairs::*velocity) {
    Extended a = Pin(P + FromPair(high.P));
    const Extended a2 = Pin(u + FromPair(high.*velocity));
    Extended b = Pin(P + FromPair(low.P));
    const Extended b2 = Pin(u + FromPair(low.*velocity));
    a = Pin(a * a2);
    b = Pin(b * b2);
    return Pin(a - b);
}
// The energy diffusion of one axis, times h^2: E_- + E_+ - 2 E.
inline Extended Diffusion(Extended E2, const CurrentPairs& low, const CurrentPairs& high) {
    const Extended x = Pin(FromPair(low.E) + FromPair(high.E));
    return Pin(x - E2);
}

inline void SetIntermediate(Cell& cell, ExactPair& out, Extended Cell::*field, Extended value) {
    cell.*field = value;
    out = ToPair(value);
}

// Intermediate values of one gas cell. Dims 2 or 3; Velocities false keeps
// the velocities (temperature-only mode).
template <int Dims, bool Velocities, bool Gravity>
void FirstStageCell(Cell& cell, IntermediatePairs& out, const CurrentPairs* cur, CellPointer p, const NeighbourSet& nb,
                    const FirstStageConstants& k) {
    const CurrentPairs& c = cur[p];
    const CurrentPairs& w = cur[nb[0]];
    const CurrentPairs& e = cur[nb[1]];
    const CurrentPairs& n = cur[nb[2]];
    const CurrentPairs& s = cur[nb[3]];
    const CurrentPairs& u = cur[nb[Dims == 3 ? 4 : 0]];
    const CurrentPairs& d = cur[nb[Dims == 3 ? 5 : 0]];

    const Extended R = Load(cell.R);
    const Extended invR = Pin(1 / R);

    Extended Ut = FromPair(c.U), Vt = FromPair(c.V), Wt = FromPair(c.W);
    if constexpr (Velocities) {
        Ut = Pin(Ut - PressureDrop(w, e, k.pressureX, invR));
        Vt = Pin(Vt - PressureDrop(s, n, k.pressureY, invR));
        if constexpr (Dims == 3) {
            Wt = Pin(Wt - PressureDrop(d, u, k.pressureZ, invR));
            if constexpr (Gravity) Wt = Pin(Wt - FromPair(k.gravityStep));
        }
    }
    SetIntermediate(cell, out.Ut, &Cell::Ut, Ut);
    SetIntermediate(cell, out.Vt, &Cell::Vt, Vt);
    SetIntermediate(cell, out.Wt, &Cell::Wt, Wt);

    const Extended P = FromPair(c.P);
    Extended B = Pin(Work(P, FromPair(c.U), w, e, &CurrentPairs::U) * FromPair(k.invX));
    B = Pin(B + Pin(Work(P, FromPair(c.V), s, n, &CurrentPairs::V) * FromPair(k.invY)));
    if constexpr (Dims == 3) {
        B = Pin(B + Pin(Work(P, FromPair(c.W), d, u, &CurrentPairs::W) * FromPair(k.invZ)));
        if constexpr (Gravity) B = Pin(B + Pin(Pin(FromPair(k.gravity) * R) * FromPair(c.W)));
    }

    const Extended E = FromPair(c.E);
    const Extended E2 = Pin(2 * E);
    Extended L = Pin(Diffusion(E2, w, e) * FromPair(k.invX2));
    L = Pin(L + Pin(Diffusion(E2, s, n) * FromPair(k.invY2)));
    if constexpr (Dims == 3) L = Pin(L + Pin(Diffusion(E2, d, u) * FromPair(k.invZ2)));

    Extended Et = Pin(FromPair(k.work) * B);
    Et = Pin(Et * invR);
    Et = Pin(E - Et);
    Et = Pin(Et + Pin(FromPair(k.diffusion) * L));
    SetIntermediate(cell, out.Et, &Cell::Et, Et);
    SetIntermediate(cell, out.Rt, &Cell::Rt, R);
}

template <int Dims, bool Velocities, bool Gravity>
void RunFirstStage(std::vector<Cell>& cells, const std::vector<CellPointer>& list, StepWorkData& work,
                   const FirstStageConstants& k) {
    Cell* const records = cells.data();
    const CellPointer* const gas = list.data();
    const CurrentPairs* const cur = work.current.data();
    IntermediatePairs* const out = work.intermediate.data();
    const NeighbourSet* const nb = work.neighbours.data();
    step::ForEach(list.size(), [&](std::size_t n) {
        const CellPointer p = gas[n];
        FirstStageCell<Dims, Velocities, Gravity>(records[p], out[p], cur, p, nb[n], k);
    });
}
}  // namespace

void TRegionCell::FirstStage() {
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    CopyCurrentValues();
    const FirstStageConstants k = MakeFirstStageConstants(dt, dx, dy, dz, D);
    if (Gravity)
        RunFirstStage<3, true, true>(Cells, SimpleCells, StepWork, k);
    else
        RunFirstStage<3, true, false>(Cells, SimpleCells, StepWork, k);
}

void TRegionCell::FirstStage2D() {
    CopyCurrentValues();
    RunFirstStage<2, true, false>(Cells, SimpleCells, StepWork, MakeFirstStageConstants(dt, dx, dy, dz, D));
}

void TRegionCell::TemperatureFirstStage() {
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    CopyCurrentValues();
    RunFirstStage<3, false, false>(Cells, SimpleCells, StepWork, MakeFirstStageConstants(dt, dx, dy, dz, D));
}

// ---------------------------------------------------------------------------
// Flux stages: mass, momentum and energy cross the faces from the upwind
// (donor) cell; the pressure follows from the new values.
//
//   f = (Ut + Ut_nb) / 2 on a face, m = dt f Rt_donor / h,
//   R = Rt + m_w - m_e + m_s - m_n + m_d - m_u,
//   X = (Rt Xt + m_w Xt_donor(w) - m_e Xt_donor(e) + ... - m_u Xt_donor(u)) / R
//   for X = U, V, W, E, summed in this order, and
//   P = (Pa - 1) R (E - |u|^2 / 2).

namespace {
struct FluxConstants {
    ExactPair massX, massY, massZ;  // dt / h
    ExactPair Pa1;                  // Pa - 1
};
FluxConstants MakeFluxConstants(Extended dt, Extended dx, Extended dy, Extended dz, Extended Pa) {
    return {ToPair(dt / dx), ToPair(dt / dy), ToPair(dt / dz), ToPair(Pa - 1)};
}

// The sums of one cell: mass and the transported quantities.
struct FluxSums {
    Extended R, U, V, W, E;
};

// One face. The donor is the upwind record: on a low face (west, south,
// down) the neighbour when f > 0, else the cell; on a high face the cell
// when f > 0, else the neighbour (so a face velocity of exactly 0 takes the
// cell on a low face and the neighbour on a high face). A low face brings
// its mass in, a high face takes it out.
template <bool Velocities, bool Low>
inline void AddFace(FluxSums& sum, const IntermediatePairs& c, const IntermediatePairs& nb,
                    ExactPair IntermediatePairs::*component, const ExactPair& massPerVelocity) {
    Extended f = Pin(FromPair(c.*component) + FromPair(nb.*component));
    f = Pin(f * 0.5L);
    // Chosen without a branch: the signs of face velocities follow no pattern.
    const IntermediatePairs* const pick[2] = {Low ? &c : &nb, Low ? &nb : &c};
    const IntermediatePairs& donor = *pick[f > 0];
    Extended m = Pin(f * FromPair(massPerVelocity));
    m = Pin(m * FromPair(donor.Rt));
    // x - m is x + (-m), bit for bit.
    if constexpr (!Low) m = Pin(-m);
    sum.R = Pin(sum.R + m);
    if constexpr (Velocities) {
        sum.U = Pin(sum.U + Pin(FromPair(donor.Ut) * m));
        sum.V = Pin(sum.V + Pin(FromPair(donor.Vt) * m));
        sum.W = Pin(sum.W + Pin(FromPair(donor.Wt) * m));
    }
    sum.E = Pin(sum.E + Pin(FromPair(donor.Et) * m));
}

// Dims 2 or 3; Velocities false moves only mass and energy.
template <int Dims, bool Velocities>
void FluxCell(Cell& cell, const IntermediatePairs* in, CellPointer p, const NeighbourSet& nb, const FluxConstants& k) {
    const IntermediatePairs& c = in[p];
    FluxSums sum{};
    sum.E = Pin(FromPair(c.Rt) * FromPair(c.Et));
    if constexpr (Velocities) {
        sum.W = Pin(FromPair(c.Rt) * FromPair(c.Wt));
        sum.V = Pin(FromPair(c.Rt) * FromPair(c.Vt));
        sum.U = Pin(FromPair(c.Rt) * FromPair(c.Ut));
    }
    sum.R = FromPair(c.Rt);
    AddFace<Velocities, true>(sum, c, in[nb[0]], &IntermediatePairs::Ut, k.massX);
    AddFace<Velocities, false>(sum, c, in[nb[1]], &IntermediatePairs::Ut, k.massX);
    AddFace<Velocities, true>(sum, c, in[nb[3]], &IntermediatePairs::Vt, k.massY);
    AddFace<Velocities, false>(sum, c, in[nb[2]], &IntermediatePairs::Vt, k.massY);
    if constexpr (Dims == 3) {
        AddFace<Velocities, true>(sum, c, in[nb[5]], &IntermediatePairs::Wt, k.massZ);
        AddFace<Velocities, false>(sum, c, in[nb[4]], &IntermediatePairs::Wt, k.massZ);
    }
    const Extended R = sum.R;
    const Extended invR = Pin(1 / R);
    const Extended E = Pin(sum.E * invR);
    if constexpr (Velocities) {
        const Extended U = Pin(sum.U * invR);
        const Extended V = Pin(sum.V * invR);
        const Extended W = Pin(sum.W * invR);
        Extended q = Pin(U * U);
        q = Pin(q + Pin(V * V));
        if constexpr (Dims == 3) q = Pin(q + Pin(W * W));
        q = Pin(q * 0.5L);
        q = Pin(E - q);
        Extended P = Pin(FromPair(k.Pa1) * R);
        P = Pin(P * q);
        cell.U = U;
        cell.V = V;
        cell.W = W;
        cell.P = P;
    }
    cell.R = R;
    cell.E = E;
}

template <int Dims, bool Velocities>
void RunFluxStage(std::vector<Cell>& cells, const std::vector<CellPointer>& list, const StepWorkData& work,
                  const FluxConstants& k) {
    Cell* const records = cells.data();
    const CellPointer* const gas = list.data();
    const IntermediatePairs* const in = work.intermediate.data();
    const NeighbourSet* const nb = work.neighbours.data();
    step::ForEach(list.size(), [&](std::size_t n) {
        const CellPointer p = gas[n];
        FluxCell<Dims, Velocities>(records[p], in, p, nb[n], k);
    });
}
}  // namespace

void TRegionCell::FluxStage() {
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    CopyBoundaryIntermediateValues();
    RunFluxStage<3, true>(Cells, SimpleCells, StepWork, MakeFluxConstants(dt, dx, dy, dz, Pa));
}

void TRegionCell::FluxStage2D() {
    CopyBoundaryIntermediateValues();
    RunFluxStage<2, true>(Cells, SimpleCells, StepWork, MakeFluxConstants(dt, dx, dy, dz, Pa));
}

void TRegionCell::TemperatureFluxStage() {
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    CopyBoundaryIntermediateValues();
    RunFluxStage<3, false>(Cells, SimpleCells, StepWork, MakeFluxConstants(dt, dx, dy, dz, Pa));
}

// ---------------------------------------------------------------------------
// Heat exchange with the heat-exchanging walls. A gas cell with several such
// faces is updated once per link, in list order, each update starting from
// the energy the previous one left; so this pass stays on one thread.

void TRegionCell::WallHeatExchange() {
    Cell* const cells = Cells.data();
    for (const LargeBoundaryLink& link : ContainerLinks) {
        Cell& c = cells[link.SimpleCell];
        const Extended q2 = c.U * c.U + c.V * c.V + c.W * c.W;
        // The coefficient of this face, from the speed of the gas; the
        // region's configured Alfa stays as the file gave it.
        const Extended alfa = 17.59L * std::sqrt(q2);
        Extended T = (c.E - q2 * 0.5L) / cv;
        const Extended Q = alfa * (link.TemperatureValue - T);
        const Extended h = link.TypeLink == 1 ? dx : link.TypeLink == 2 ? dy : dz;
        T = T + dt / (cp * h) * Q / c.R;
        c.E = q2 * 0.5L + cv * T;
    }
}

}  // namespace solver
