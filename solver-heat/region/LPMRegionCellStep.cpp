// The explicit conduction step and the heat flux.
#include <algorithm>
#include <chrono>
#include <utility>

#include "common/StepParallel.h"
#include "common/TimedRun.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver/region/StepArithmetic.h"

namespace solver_heat {

namespace {
// f(begin, end) over the conduction cells [0, count), on the threads the
// step may use (the gas step's helpers: they sleep when idle and a small
// region stays on the calling thread). Each cell is written by one call
// only: the result is the same on any count.
template <class F>
void ForEachCells(std::size_t count, F&& f) {
    common::step::ForEachRange(count, std::forward<F>(f));
}

// The run of `count` runs holding conduction cell m.
std::size_t RunHolding(const HeatStepData::Run* runs, std::size_t count, std::size_t m) {
    const HeatStepData::Run* after = std::upper_bound(runs, runs + count, m, [](std::size_t cell, const auto& run) {
        return cell < static_cast<std::size_t>(run.begin);
    });
    return static_cast<std::size_t>(after - runs) - 1;
}

struct Stencil {
    const Extended* E;
    Extended* Et;
    const HeatStepData::Run* runs;
    Extended c, ax, bx, cx;
};

// The stencil of conduction cells [begin, end), run r holding the first.
template <bool Volume>
[[gnu::always_inline]] inline void StencilRange(const Stencil& st, std::size_t r, std::size_t begin, std::size_t end) {
    const Extended c = st.c, ax = st.ax, bx = st.bx, cx = st.cx;
    for (std::size_t from = begin; from < end; ++r) {
        const std::size_t to = std::min(end, static_cast<std::size_t>(st.runs[r + 1].begin));
        const std::int32_t* o = st.runs[r].offset;
        // Within a run every neighbour is a fixed distance away: the loads
        // stay contiguous.
        const std::size_t len = to - from;
        const Extended* e = st.E + from;
        Extended* et = st.Et + from;
        const Extended *e0 = e + o[0], *e1 = e + o[1], *e2 = e + o[2], *e3 = e + o[3];
        if constexpr (Volume) {
            const Extended *e4 = e + o[4], *e5 = e + o[5];
#pragma omp simd
            for (std::size_t k = 0; k < len; ++k)
                et[k] = e[k] * c + (e0[k] + e1[k]) * ax + (e2[k] + e3[k]) * bx + (e4[k] + e5[k]) * cx;
        } else {
#pragma omp simd
            for (std::size_t k = 0; k < len; ++k) et[k] = e[k] * c + (e0[k] + e1[k]) * ax + (e2[k] + e3[k]) * bx;
        }
        from = to;
    }
}

// The loop compiled for the baseline processor and for AVX2 from the same
// code (no multiply-add is fused: both give the same bits).
template <bool Volume>
void StencilPortable(const Stencil& st, std::size_t r, std::size_t begin, std::size_t end) {
    StencilRange<Volume>(st, r, begin, end);
}
template <bool Volume>
[[gnu::target("avx2")]] void StencilAvx2(const Stencil& st, std::size_t r, std::size_t begin, std::size_t end) {
    StencilRange<Volume>(st, r, begin, end);
}
}  // namespace

void TRegionCell::PrepareHeatStep() {
    HeatStepData& w = HeatStep;
    if (w.prepared) return;
    const std::size_t n = SimpleCells.size();
    const std::size_t records = Cells.size();
    // Slot of every record: the conduction cells first in list order, then
    // the boundary records in pool order.
    std::vector<std::int32_t> slot(records, -1);
    for (std::size_t m = 0; m < n; ++m) slot[static_cast<std::size_t>(SimpleCells[m])] = static_cast<std::int32_t>(m);
    std::int32_t next = static_cast<std::int32_t>(n);
    for (std::size_t p = 0; p < records; ++p)
        if (slot[p] < 0) slot[p] = next++;
    w.current.assign(records, 0);
    for (std::size_t p = 0; p < records; ++p) w.current[static_cast<std::size_t>(slot[p])] = Cells[p].E;
    w.next = w.current;
    w.directions = TypeDimmensionTask == 2 ? 6 : 4;
    const auto dirs = static_cast<std::size_t>(w.directions);
    w.records.assign(SimpleCells.begin(), SimpleCells.end());
    w.slotOf = slot;
    // Every mirror link in the order of stage 1, and the cell whose
    // temperature each mirrored slot holds when the stage is done (its last
    // link's; −1: no mirror).
    std::vector<HeatStepData::Mirror> links;
    auto mirror = [&](CellPointer boundary, CellPointer cell) {
        links.push_back({slot[static_cast<std::size_t>(boundary)], slot[static_cast<std::size_t>(cell)]});
    };
    for (const solver::BoundaryLink& link : AdhesLinks) mirror(link.BoundaryCell, link.SimpleCell);
    for (const auto* list : {&HardLinks, &OutletLinks})
        for (const solver::HardBoundaryLink& link : *list) mirror(link.BoundaryCell, link.SimpleCell);
    std::vector<std::int32_t> heldBy(records, -1);
    for (const HeatStepData::Mirror& mr : links) heldBy[static_cast<std::size_t>(mr.boundary)] = mr.cell;
    // Mirrored slots that some cell still reads.
    std::vector<bool> read(records, false);
    w.runs.clear();
    w.runOf.assign(n, 0);
    for (std::size_t m = 0; m < n; ++m) {
        const Cell& c = Cells[static_cast<std::size_t>(SimpleCells[m])];
        const CellPointer around[6] = {c.east, c.west, c.north, c.south, c.Up, c.Down};
        const auto at = static_cast<std::int32_t>(m);
        HeatStepData::Run run{at, {}};
        for (std::size_t d = 0; d < dirs; ++d) {
            // CanStep() holds: every neighbour has a record.
            const auto s = static_cast<std::size_t>(slot[static_cast<std::size_t>(around[d])]);
            if (heldBy[s] == at) continue;  // offset 0: the cell reads itself
            run.offset[d] = static_cast<std::int32_t>(s) - at;
            if (heldBy[s] >= 0) read[s] = true;
        }
        if (w.runs.empty() || !std::equal(run.offset, run.offset + 6, w.runs.back().offset)) w.runs.push_back(run);
        w.runOf[m] = static_cast<std::int32_t>(w.runs.size() - 1);
    }
    w.runs.push_back({static_cast<std::int32_t>(n), {}});
    w.fluxes.clear();
    for (const solver::HardBoundaryLink& link : HardLinks)
        w.fluxes.push_back({slot[static_cast<std::size_t>(link.SimpleCell)], link.E});
    w.exchanges.clear();
    for (const solver::HardBoundaryLink& link : OutletLinks)
        w.exchanges.push_back({slot[static_cast<std::size_t>(link.SimpleCell)], link.T,
                               Cells[static_cast<std::size_t>(link.BoundaryCell)].U});
    w.mirrors.clear();
    for (const HeatStepData::Mirror& mr : links)
        if (read[static_cast<std::size_t>(mr.boundary)]) w.mirrors.push_back(mr);
    w.adiabaticRecords.clear();
    w.adiabaticSources.clear();
    for (const solver::BoundaryLink& link : AdhesLinks) {
        w.adiabaticRecords.push_back(link.BoundaryCell);
        w.adiabaticSources.push_back(
            heldBy[static_cast<std::size_t>(slot[static_cast<std::size_t>(link.BoundaryCell)])]);
    }
    w.prepared = true;
}

void TRegionCell::SyncRecords() const {
    const HeatStepData& w = HeatStep;
    if (!w.recordsBehind) return;
    // A region turned into a view grid (DestroyRegion, the view readers)
    // holds other records: nothing of the last step belongs to them.
    if (!CanStep() || w.slotOf.size() != Cells.size()) return;
    // The records are the region's own state, kept behind the step's arrays
    // only to spare the step a write per cell.
    auto& self = const_cast<TRegionCell&>(*this);
    Cell* cells = self.Cells.data();
    const CellPointer* records = w.records.data();
    const Extended* E = w.current.data();
    ForEachCells(w.records.size(), [=](std::size_t begin, std::size_t end) {
        for (std::size_t m = begin; m < end; ++m) cells[records[m]].E = E[m];
    });
    // Insulated walls show their mirror: the temperature of their last
    // link's cell in the buffer the last step read, after its first stage.
    const Extended* mirrored = w.next.data();
    for (std::size_t a = 0; a < w.adiabaticRecords.size(); ++a)
        cells[w.adiabaticRecords[a]].E = mirrored[w.adiabaticSources[a]];
    self.HeatStep.recordsBehind = false;
}

void TRegionCell::Step() { HeatStepRun(TypeDimmensionTask == 2); }

void TRegionCell::Step2D() { HeatStepRun(false); }

void TRegionCell::HeatStepRun(bool volume) {
    if (!CanStep()) return;
    PrepareHeatStep();
    HeatStepData& w = HeatStep;
    // A plane region has no Up and Down: it always takes the plane stencil.
    volume = volume && w.directions == 6;
    // With the thread count left to the program, the step times itself on
    // several thread counts and keeps to the fastest: a busy machine makes
    // many threads slow, and the stencil waits on memory that more threads
    // than it can feed do not make faster. The paths are timed the same way.
    static common::step::KernelPathChoice paths;
    const std::size_t n = w.records.size();
    const common::step::TimedRun timed(w.threads, &paths, n, common::step::ThreadsFor(n));
    Extended* E = w.current.data();

    // Stage 1: boundary fluxes into their cells, one link after the other in
    // list order (all heat-flow links before all exchange links); then every
    // mirror that another cell reads gets its cell's temperature as the whole
    // stage left it, so a cell with mixed links sees no stale mirror (a cell
    // reads its own mirrors in its own slot).
    const Extended qc = q_compl;
    for (const HeatStepData::Flux& f : w.fluxes) E[f.cell] = E[f.cell] + f.q * qc;
    for (const HeatStepData::Exchange& x : w.exchanges) E[x.cell] = E[x.cell] + ((x.T - E[x.cell]) * x.Alfa) * qc;
    for (const HeatStepData::Mirror& mr : w.mirrors) E[mr.boundary] = E[mr.cell];

    // Stage 2: the stencil, summed in the fixed order; all new values are
    // made before any is taken (they go to the other buffer).
    Extended* Et = w.next.data();
    const std::size_t runCount = w.runs.size() - 1;
    const Stencil st{E, Et, w.runs.data(), c_cf, ax_cf, bx_cf, cx_cf};
    const bool avx2 = solver::step::RunsAvx2(solver::step::CurrentKernelPath());
    ForEachCells(w.records.size(), [=](std::size_t begin, std::size_t end) {
        const std::size_t r = RunHolding(st.runs, runCount, begin);
        if (avx2)
            volume ? StencilAvx2<true>(st, r, begin, end) : StencilAvx2<false>(st, r, begin, end);
        else
            volume ? StencilPortable<true>(st, r, begin, end) : StencilPortable<false>(st, r, begin, end);
    });

    // Stage 3: accept. The boundary slots of the other buffer: the fixed
    // temperatures are the same in both, the mirrors are set anew in stage 1.
    std::swap(w.current, w.next);

    // Stage 4: the records, when they are read (SyncRecords): the conduction
    // cells and the insulated walls; heat-flow and exchange records never
    // take anything but their prescribed values.
    w.recordsBehind = true;
    t = t + dt;
}

// ---------------------------------------------------------------------------
// Heat flux

Extended TRegionCell::Flux(int i, int j, int k, int di, int dj, int dk, Extended h) const {
    SyncRecords();
    if (TypeAt(i, j, k) != kSolidBody) return 0;
    const Cell* here = CellAt(i, j, k);
    if (!here) return 0;
    // Only conduction neighbours enter the difference.
    auto conduction = [&](int a, int b, int cc) -> const Cell* {
        return TypeAt(a, b, cc) == kSolidBody ? CellAt(a, b, cc) : nullptr;
    };
    const Cell* lower = conduction(i - di, j - dj, k - dk);
    const Cell* upper = conduction(i + di, j + dj, k + dk);
    Extended g = 0;
    if (lower && upper)
        g = (upper->E - lower->E) / (2 * h);
    else if (upper)
        g = (upper->E - here->E) / h;
    else if (lower)
        g = (here->E - lower->E) / h;
    return -temp_l * g;
}

solver::TRegionCellValues TRegionCell::SlotValues(std::size_t m) const {
    const HeatStepData& w = HeatStep;
    const Extended* E = w.current.data();
    const auto n = static_cast<std::int32_t>(w.records.size());
    const HeatStepData::Run& run = w.runs[static_cast<std::size_t>(w.runOf[m])];
    const auto at = static_cast<std::int32_t>(m);
    std::int32_t s[6] = {};
    for (int d = 0; d < w.directions; ++d) s[d] = at + run.offset[d];
    // Neighbour slots below n are conduction cells (boundary records and
    // copies come after them); the cell's own slot stands for its mirror.
    auto component = [&](std::int32_t upper, std::int32_t lower, Extended h) -> Extended {
        const bool up = upper < n && upper != at, low = lower < n && lower != at;
        Extended g = 0;
        if (up && low)
            g = (E[upper] - E[lower]) / (2 * h);
        else if (up)
            g = (E[upper] - E[m]) / h;
        else if (low)
            g = (E[m] - E[lower]) / h;
        return -temp_l * g;
    };
    solver::TRegionCellValues v;
    v.U = component(s[0], s[1], dx);
    v.V = component(s[2], s[3], dy);
    v.W = w.directions == 6 && Nz >= 2 ? component(s[4], s[5], dz) : 0;
    v.E = E[m];
    v.T = E[m];
    return v;
}

Extended TRegionCell::GetPole_U(int i, int j, int k) const { return Flux(i, j, k, 1, 0, 0, dx); }
Extended TRegionCell::GetPole_V(int i, int j, int k) const { return Flux(i, j, k, 0, 1, 0, dy); }
Extended TRegionCell::GetPole_W(int i, int j, int k) const { return Nz < 2 ? 0 : Flux(i, j, k, 0, 0, 1, dz); }

}  // namespace solver_heat
