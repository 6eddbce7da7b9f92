// The time step of the large-particle scheme.
//
// The first stages read the current values of a cell and its neighbours and
// write the cell's intermediate values; the flux stages read intermediate
// values and write current ones. A cell's result thus depends on nothing
// another cell of the same stage writes, and these stages run on several
// threads (StepParallel.h) as vector loops (StepArithmetic.h). A region
// whose records allow it takes the whole step but the wall heat exchange as
// one pass over the cells instead (LPMRegionCellFusedStep.cpp), with the
// same bits.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <tuple>
#include <utility>

#include <immintrin.h>

#include "common/StepParallel.h"
#include "common/TimedRun.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StepArithmetic.h"
#include "solver/region/StepInputs.h"

namespace solver {

namespace {
// How far ahead a pass over the records asks for them.
constexpr std::size_t kPrefetchRecords = 12;

// A gas record takes its intermediate values from the work arrays.
inline void SetIntermediate(Cell& c, const StepWorkData& w, std::size_t p) {
    c.Ut = w.Ut[p];
    c.Vt = w.Vt[p];
    c.Wt = w.Wt[p];
    c.Et = w.Et[p];
    c.Rt = w.Rt[p];
}

// The stages' loops, compiled once for the baseline processor and once for
// AVX2 from the same code.
template <int Dims, bool Velocities, bool Gravity, step::Walk Way>
void FirstStagePortable(const step::FirstStageInput& in, std::ptrdiff_t begin, std::ptrdiff_t end,
                        const step::Offsets& off) {
    step::FirstStageRange<Dims, Velocities, Gravity, Way>(in, begin, end, off);
}
template <int Dims, bool Velocities, bool Gravity, step::Walk Way>
[[gnu::target("avx2")]] void FirstStageAvx2(const step::FirstStageInput& in, std::ptrdiff_t begin, std::ptrdiff_t end,
                                            const step::Offsets& off) {
    step::FirstStageRange<Dims, Velocities, Gravity, Way>(in, begin, end, off);
}

// count values to `to` with streaming stores: their old content is never
// read back from memory.
[[gnu::always_inline]] inline void StreamCopy(double* to, const double* from, std::ptrdiff_t count) {
    for (std::ptrdiff_t n = 0; n < count; ++n)
        _mm_stream_si64(reinterpret_cast<long long*>(to + n), std::bit_cast<long long>(from[n]));
}

// The arrays of the gas cells' new current values, by record.
struct CurrentArrays {
    double *U, *V, *W, *E, *P, *R;
};

// The flux stage of gas cells [begin, end) block by block, each block's
// results stored into the records (whole: gas cell n is record n and is
// written whole, see StepWorkData::wholeGasRecords) and into the arrays.
// The gas records left for later that the boundary passes read (see
// CellPool): their places in the gas list from `next` on, ascending, and
// the records.
struct LinkedRecords {
    const std::int32_t* next;
    const std::int32_t* end;
    Cell* cells;
};

template <int Dims, bool Velocities, step::Walk Way>
[[gnu::always_inline]] inline void FluxStageRange(const step::FluxInput& in, Cell* cells, const CurrentArrays& to,
                                                  bool whole, bool intermediate, std::ptrdiff_t begin,
                                                  std::ptrdiff_t end, const step::Offsets& off, LinkedRecords& linked) {
    // Records left for later (see CellPool): the arrays alone.
    const bool records = cells != nullptr;
    step::FluxBlock out;
    for (std::ptrdiff_t first = begin; first < end; first += step::kFluxBlock) {
        const std::ptrdiff_t last = std::min(end, first + step::kFluxBlock);
        step::FluxRange<Dims, Velocities, Way>(in, first, last, off, step::Into(out));
        // Those the boundary passes read, from the block while it is at hand.
        for (; linked.next != linked.end && *linked.next < last; ++linked.next) {
            const std::int32_t n = *linked.next;
            const std::int32_t p = Way == step::Walk::Listed ? in.gas[n] : n;
            const std::ptrdiff_t i = n - first;
            Cell& c = linked.cells[p];
            c.U = Velocities ? out.U[i] : in.U[p];
            c.V = Velocities ? out.V[i] : in.V[p];
            c.W = Velocities ? out.W[i] : in.W[p];
            c.E = out.E[i];
            c.P = Velocities ? out.P[i] : in.P[p];
            c.R = out.R[i];
            c.Ut = in.Ut[p];
            c.Vt = in.Vt[p];
            c.Wt = in.Wt[p];
            c.Et = in.Et[p];
            c.Rt = in.Rt[p];
        }
        if (Way != step::Walk::Listed) {
            // Record n: each array takes the block as it stands, past the
            // caches (the next step's first stage reads it from memory).
            const std::ptrdiff_t count = last - first;
            if constexpr (Velocities) {
                StreamCopy(to.U + first, out.U, count);
                StreamCopy(to.V + first, out.V, count);
                StreamCopy(to.W + first, out.W, count);
                StreamCopy(to.P + first, out.P, count);
            }
            StreamCopy(to.E + first, out.E, count);
            StreamCopy(to.R + first, out.R, count);
        } else {
            for (std::ptrdiff_t n = first; n < last; ++n) {
                const std::int32_t p = in.gas[n];
                const std::ptrdiff_t i = n - first;
                if constexpr (Velocities) {
                    to.U[p] = out.U[i];
                    to.V[p] = out.V[i];
                    to.W[p] = out.W[i];
                    to.P[p] = out.P[i];
                }
                to.E[p] = out.E[i];
                to.R[p] = out.R[i];
            }
        }
        if (!records) continue;
        if (whole) {
            // Each record written whole with streaming stores: its old
            // content is never read back from memory.
            for (std::ptrdiff_t n = first; n < last; ++n) {
                const std::ptrdiff_t i = n - first;
                Cell c;
                c.U = Velocities ? out.U[i] : in.U[n];
                c.V = Velocities ? out.V[i] : in.V[n];
                c.W = Velocities ? out.W[i] : in.W[n];
                c.E = out.E[i];
                c.P = Velocities ? out.P[i] : in.P[n];
                c.R = out.R[i];
                c.Ut = in.Ut[n];
                c.Vt = in.Vt[n];
                c.Wt = in.Wt[n];
                c.Et = in.Et[n];
                c.Rt = in.Rt[n];
                c.west = in.nb[step::kWest][n];
                c.east = in.nb[step::kEast][n];
                c.north = in.nb[step::kNorth][n];
                c.south = in.nb[step::kSouth][n];
                if constexpr (Dims == 3) {
                    c.Up = in.nb[step::kUp][n];
                    c.Down = in.nb[step::kDown][n];
                }
                long long words[sizeof(Cell) / sizeof(long long)];
                std::memcpy(words, &c, sizeof c);
                auto* const target = reinterpret_cast<long long*>(cells + n);
                for (std::size_t k = 0; k < std::size(words); ++k) _mm_stream_si64(target + k, words[k]);
            }
            continue;
        }
        for (std::ptrdiff_t n = first; n < last; ++n) {
            const std::int32_t p = Way == step::Walk::Listed ? in.gas[n] : static_cast<std::int32_t>(n);
            const std::ptrdiff_t i = n - first;
            Cell& c = cells[p];
            // The records are written where they lie in memory; fetched ahead.
            __builtin_prefetch(&c + kPrefetchRecords, 1);
            if constexpr (Velocities) {
                c.U = out.U[i];
                c.V = out.V[i];
                c.W = out.W[i];
                c.P = out.P[i];
            }
            c.E = out.E[i];
            c.R = out.R[i];
            if (intermediate) {
                c.Ut = in.Ut[p];
                c.Vt = in.Vt[p];
                c.Wt = in.Wt[p];
                c.Et = in.Et[p];
                c.Rt = in.Rt[p];
            }
        }
    }
    // The streaming stores are seen before the loop counts this range done.
    _mm_sfence();
}
template <int Dims, bool Velocities, step::Walk Way>
void FluxStagePortable(const step::FluxInput& in, Cell* cells, const CurrentArrays& to, bool whole, bool intermediate,
                       std::ptrdiff_t begin, std::ptrdiff_t end, const step::Offsets& off, LinkedRecords& linked) {
    FluxStageRange<Dims, Velocities, Way>(in, cells, to, whole, intermediate, begin, end, off, linked);
}
template <int Dims, bool Velocities, step::Walk Way>
[[gnu::target("avx2")]] void FluxStageAvx2(const step::FluxInput& in, Cell* cells, const CurrentArrays& to, bool whole,
                                           bool intermediate, std::ptrdiff_t begin, std::ptrdiff_t end,
                                           const step::Offsets& off, LinkedRecords& linked) {
    FluxStageRange<Dims, Velocities, Way>(in, cells, to, whole, intermediate, begin, end, off, linked);
}

}  // namespace

namespace {
// A step with the thread count and the code path the region's choices give
// (common/TimedRun.h), timed for them. With a thread count set, the loops
// take it as it is. The paths of the volume step and of the plane step are
// timed each on their own.
class TimedStep : public common::step::TimedRun {
public:
    TimedStep(StepWorkData& work, std::size_t cells, bool volume)
        : TimedRun(work.threads, &Paths(volume), cells, common::step::ThreadsFor(cells)) {}

private:
    static common::step::KernelPathChoice& Paths(bool volume) {
        static common::step::KernelPathChoice paths[2] = {common::step::KernelPathChoice(true),
                                                          common::step::KernelPathChoice(true)};
        return paths[volume ? 1 : 0];
    }
};
}  // namespace

void WalkRuns(const std::vector<StepSegment>& segments, std::ptrdiff_t gasCells, std::vector<StepSegment>& walk,
              std::vector<StepSegment>& shortRuns) {
    // Runs shorter than a vector, and how many cells of them a run may take in.
    constexpr std::int32_t kShort = 8, kGap = 16;
    walk.clear();
    shortRuns.clear();
    std::size_t pending = 0;  // the short runs at the end of `walk` since its last long uniform run
    for (const StepSegment& s : segments) {
        const bool isShort = s.uniform && s.end - s.begin < kShort;
        if (isShort) {
            walk.push_back(s);
            ++pending;
            continue;
        }
        const std::size_t last = walk.size() - pending;  // one past the last long run
        // The cells between read their neighbours where the two runs do,
        // between two gas cells: gas cells, which the pass reads only
        // where it may, never a boundary record another link is writing.
        auto gasBetween = [&](const StepSegment& from) {
            for (const std::ptrdiff_t o : s.offset)
                if (from.begin + o < 0 || s.end - 1 + o >= gasCells) return false;
            return true;
        };
        if (s.uniform && last > 0 && pending > 0 && walk[last - 1].uniform && walk[last - 1].offset == s.offset &&
            s.begin - walk[last - 1].end <= kGap && gasBetween(walk[last - 1])) {
            shortRuns.insert(shortRuns.end(), walk.begin() + static_cast<std::ptrdiff_t>(last), walk.end());
            walk.resize(last);
            walk.back().end = s.end;
        } else {
            walk.push_back(s);
        }
        pending = 0;
    }
}

void TRegionCell::SetStepThreads(int Threads) { common::step::Threads() = Threads < 0 ? 0 : Threads; }
int TRegionCell::GetStepThreads() { return common::step::Threads(); }

void TRegionCell::PrepareStep() {
    StepWorkData& w = StepWork;
    // The links and records are made once per load; so is this.
    if (w.prepared && w.Ut.size() == Cells.size() && w.neighbours[0].size() == SimpleCells.size() &&
        w.porosity.size() == PorosityLinks.size())
        return;
    ForgetStepValues();
    // The stages address a record's words with 32-bit offsets.
    QV_CHECK(Cells.size() < static_cast<std::size_t>(INT32_MAX / step::kCellWords));
    const bool flat = TypeDimmensionTask != 2;
    for (int d = 0; d < 6; ++d)
        w.neighbours[static_cast<std::size_t>(d)].resize(flat && d >= 4 ? 0 : SimpleCells.size());
    w.gasFirst = true;
    for (std::size_t n = 0; n < SimpleCells.size(); ++n) {
        const Cell& c = Cells[static_cast<std::size_t>(SimpleCells[n])];
        const CellPointer nb[6] = {c.west, c.east, c.north, c.south, c.Up, c.Down};
        for (std::size_t d = 0; d < 6; ++d)
            if (!w.neighbours[d].empty()) w.neighbours[d][n] = nb[d];
        if (SimpleCells[n] != static_cast<CellPointer>(n)) w.gasFirst = false;
    }
    // Runs of cells whose neighbours all lie at the same distances in the
    // pool (most of a region; beside a wall the wall's records usually lie
    // in the same order as the cells), and runs of the others. The stages
    // read every record's values from the work arrays, gas cell or not.
    w.segments.clear();
    const auto count = static_cast<std::ptrdiff_t>(SimpleCells.size());
    const auto records = static_cast<std::ptrdiff_t>(Cells.size());
    for (std::ptrdiff_t n = 0; n < count; ++n) {
        StepSegment cell{static_cast<std::int32_t>(n), static_cast<std::int32_t>(n + 1), w.gasFirst, {}};
        for (std::size_t d = 0; d < (flat ? 4u : 6u) && cell.uniform; ++d) {
            const std::ptrdiff_t q = w.neighbours[d][static_cast<std::size_t>(n)];
            cell.uniform = q >= 0 && q < records;
            if (cell.uniform) cell.offset[d] = q - n;
        }
        StepSegment* last = w.segments.empty() ? nullptr : &w.segments.back();
        if (last && last->uniform == cell.uniform && (!cell.uniform || last->offset == cell.offset))
            last->end = cell.end;
        else
            w.segments.push_back(cell);
    }
    WalkRuns(w.segments, count, w.walk, w.shortRuns);
    w.wholeGasRecords = w.gasFirst;
    for (std::size_t n = 0; n < SimpleCells.size() && w.wholeGasRecords; ++n) {
        const Cell& c = Cells[n];
        w.wholeGasRecords =
            !c.simplepointer && c.west == w.neighbours[0][n] && c.east == w.neighbours[1][n] &&
            c.north == w.neighbours[2][n] && c.south == w.neighbours[3][n] &&
            (flat ? c.Up == kNoCell && c.Down == kNoCell : c.Up == w.neighbours[4][n] && c.Down == w.neighbours[5][n]);
    }
    std::vector<bool> gas(Cells.size(), false);
    for (const CellPointer p : SimpleCells) gas[static_cast<std::size_t>(p)] = true;
    w.boundaryRecords.clear();
    for (std::size_t p = 0; p < Cells.size(); ++p)
        if (!gas[p]) w.boundaryRecords.push_back(static_cast<CellPointer>(p));
    std::vector<bool> linked(Cells.size(), false), heated(Cells.size(), false);
    auto mark = [](std::vector<bool>& marks, const auto& links) {
        for (const auto& link : links) marks[static_cast<std::size_t>(link.SimpleCell)] = true;
    };
    mark(linked, AdhesLinks);
    mark(linked, PorosityLinks);
    mark(linked, HardLinks);
    mark(linked, OutletLinks);
    mark(linked, OpeningLinks);
    mark(linked, ContainerLinks);
    mark(heated, ContainerLinks);
    for (const AssociateHardBoundLink& a : AssociateHardLinks)
        linked[static_cast<std::size_t>(OutletLinks[static_cast<std::size_t>(a.ExitHardBoundLink)].SimpleCell)] = true;
    // The marked gas cells' places in the gas list.
    auto places = [&](const std::vector<bool>& marks, std::vector<std::int32_t>& to) {
        to.clear();
        for (std::size_t n = 0; n < SimpleCells.size(); ++n)
            if (marks[static_cast<std::size_t>(SimpleCells[n])]) to.push_back(static_cast<std::int32_t>(n));
    };
    places(linked, w.linkedGasCells);
    places(heated, w.heatedGasCells);
    for (platform::LargeArray<Extended>* a : {&w.U, &w.V, &w.W, &w.E, &w.P, &w.Ut, &w.Vt, &w.Wt, &w.Et, &w.Rt, &w.R})
        a->assign(Cells.size(), 0);
    w.current = false;
    w.porosity.resize(PorosityLinks.size());
    for (std::size_t n = 0; n < PorosityLinks.size(); ++n)
        w.porosity[n] = Cells[static_cast<std::size_t>(PorosityLinks[n].BoundaryCell)].E;
    PrepareFusedStep();
    w.prepared = true;
}

void TRegionCell::PrepareFusedStep() {
    StepWorkData& w = StepWork;
    w.fused = false;
    w.reach = 0;
    w.links.clear();
    w.fixedRecords.clear();
    const std::size_t count = SimpleCells.size();
    if (!w.gasFirst || !AssociateHardLinks.empty()) return;
    // Every link, with the one that gives each record its values.
    constexpr std::int32_t kNone = -1;
    std::vector<std::int32_t> writer(Cells.size(), kNone);
    bool single = true;
    auto add = [&](const auto& links, StepLinkList list) {
        for (std::size_t n = 0; n < links.size(); ++n) {
            const auto& l = links[n];
            const auto b = static_cast<std::size_t>(l.BoundaryCell);
            if (b < count || writer[b] != kNone) single = false;
            if (b < writer.size()) writer[b] = static_cast<std::int32_t>(w.links.size());
            w.links.push_back({l.SimpleCell, l.BoundaryCell, static_cast<std::int32_t>(n), list});
        }
    };
    add(AdhesLinks, StepLinkList::Adhes);
    add(PorosityLinks, StepLinkList::Porosity);
    add(HardLinks, StepLinkList::Hard);
    add(OutletLinks, StepLinkList::Outlet);
    add(OpeningLinks, StepLinkList::Opening);
    add(ContainerLinks, StepLinkList::Container);
    // Each record read only by its link's gas cell, and how far apart in
    // the gas list the gas cells are that read each other.
    const std::size_t directions = TypeDimmensionTask == 2 ? 6 : 4;
    for (std::size_t n = 0; n < count && single; ++n)
        for (std::size_t d = 0; d < directions; ++d) {
            const auto q = static_cast<std::size_t>(w.neighbours[d][n]);
            if (q < count)
                w.reach = std::max<std::ptrdiff_t>(w.reach, std::abs(static_cast<std::ptrdiff_t>(q) -
                                                                     static_cast<std::ptrdiff_t>(n)));
            else if (q >= writer.size() ||
                     (writer[q] != kNone && static_cast<std::size_t>(w.links[static_cast<std::size_t>(writer[q])].gas) != n))
                single = false;
        }
    if (!single) {
        w.links.clear();
        w.reach = 0;
        return;
    }
    // By gas cell, each cell's links in the order of the lists and in each list's order.
    std::sort(w.links.begin(), w.links.end(), [](const StepLink& a, const StepLink& b) {
        return std::tie(a.gas, a.list, a.link) < std::tie(b.gas, b.list, b.link);
    });
    for (std::size_t p = count; p < Cells.size(); ++p)
        if (writer[p] == kNone) w.fixedRecords.push_back(static_cast<CellPointer>(p));
    w.fused = true;
}

void TRegionCell::Step() {
    if (TypeDimmensionTask != 2) {
        // A flat region has no cells above and below: it takes its own step.
        Step2D();
        return;
    }
    if (!CanStep()) return;
    PrepareStep();
    const TimedStep timed(StepWork, SimpleCells.size(), true);
    TakeWaitingValues();
    const bool defer = DefersGasRecords();
    if (StepWork.fused) {
        if (TemperatureOnlyCalculation)
            RunFusedStages<3, false, false>(!defer);
        else if (Gravity)
            RunFusedStages<3, true, true>(!defer);
        else
            RunFusedStages<3, true, false>(!defer);
    } else {
        SetBoundaryValues();
        // The stages as FirstStage / TemperatureFirstStage and FluxStage /
        // TemperatureFluxStage do them, the gas records getting their
        // intermediate values in the flux stage: each record is then written
        // once per step.
        if (TemperatureOnlyCalculation)
            RunFirstStage<3, false, false>(false);
        else if (Gravity)
            RunFirstStage<3, true, true>(false);
        else
            RunFirstStage<3, true, false>(false);
        SetBoundaryIntermediateValues();
        if (TemperatureOnlyCalculation)
            RunFluxStage<3, false>(true, !defer);
        else
            RunFluxStage<3, true>(true, !defer);
    }
    WallHeatExchange();
    t += dt;
    StepWork.current = KeepsStepValues();
    StepWork.linkedWaiting = defer && StepWork.fused;
    if (defer) DeferGasRecords();
}

void TRegionCell::Step2D() {
    if (!CanStep()) return;
    PrepareStep();
    const TimedStep timed(StepWork, SimpleCells.size(), false);
    bool defer = false;
    if (!TemperatureOnlyCalculation) {
        TakeWaitingValues();
        defer = DefersGasRecords();
        if (StepWork.fused) {
            RunFusedStages<2, true, false>(!defer);
        } else {
            SetBoundaryValues();
            RunFirstStage<2, true, false>(false);
            SetBoundaryIntermediateValues();
            RunFluxStage<2, true>(true, !defer);
        }
        StepWork.current = KeepsStepValues();
        StepWork.linkedWaiting = defer && StepWork.fused;
    }
    // The heat exchange keeps the arrays' energies with the records'.
    WallHeatExchange();
    t += dt;
    if (defer) DeferGasRecords();
}

void TRegionCell::TakeWaitingValues() {
    // The values a last step left in the arrays stay there; but the gas
    // records a step in one pass left waiting that a step of the stages
    // one after another reads come into the records.
    if (StepWork.linkedWaiting && !StepWork.fused) Cells.Sync();
    StepWork.linkedWaiting = false;
    Cells.TakeDeferred();
}

bool TRegionCell::DefersGasRecords() const {
    // Gas records the flux stage would write whole wait in the arrays until
    // someone looks (those stores are most of the step's memory traffic),
    // except those the boundary passes read (in one pass, which reads them
    // from the arrays, those the heat exchange reads).
    return StepWork.wholeGasRecords && KeepsStepValues();
}

void TRegionCell::DeferGasRecords() {
    const StepWorkData& w = StepWork;
    DeferredRecords d;
    d.gas = SimpleCells.data();
    d.count = SimpleCells.size();
    d.U = w.U.data();
    d.V = w.V.data();
    d.W = w.W.data();
    d.E = w.E.data();
    d.P = w.P.data();
    // The flux stage has swapped them: Rt holds the new densities.
    d.R = w.Rt.data();
    d.Ut = w.Ut.data();
    d.Vt = w.Vt.data();
    d.Wt = w.Wt.data();
    d.Et = w.Et.data();
    d.Rt = w.R.data();
    Cells.Defer(d);
}

void CellPool::SyncNow() const {
    const DeferredRecords d = std::exchange(deferred_, DeferredRecords{});
    Cell* const cells = cells_.data();
    // On the step's threads: only the step runs on several threads, and it
    // reaches the records without the pool.
    common::step::ForEachRange(d.count, [&](std::size_t begin, std::size_t end) {
        for (std::size_t n = begin; n < end; ++n) {
            const auto p = static_cast<std::size_t>(d.gas[n]);
            Cell& c = cells[p];
            c.U = d.U[p];
            c.V = d.V[p];
            c.W = d.W[p];
            c.E = d.E[p];
            c.P = d.P[p];
            c.R = d.R[p];
            c.Ut = d.Ut[p];
            c.Vt = d.Vt[p];
            c.Wt = d.Wt[p];
            c.Et = d.Et[p];
            c.Rt = d.Rt[p];
        }
    });
}

// ---------------------------------------------------------------------------
// First stages: pressure forces and energy diffusion, no mass moves
// (formulas in StepArithmetic.h).

void TRegionCell::CopyCurrentValues() {
    PrepareStep();
    StepWorkData& w = StepWork;
    const Cell* const cells = Cells.Raw();
    if (w.current) {
        // The gas cells' values are in the arrays since the last step.
        const CellPointer* const list = w.boundaryRecords.data();
        common::step::ForEach(
            w.boundaryRecords.size(),
            [&](std::size_t n) {
                const auto p = static_cast<std::size_t>(list[n]);
                const Cell& c = cells[p];
                TakeCurrentValues(w, p, c);
                w.Rt[p] = c.R;
            },
            common::step::RecordGrain());
        return;
    }
    const bool large = Cells.size() >= common::step::LoopGrain().largeRegionRecords;
    common::step::ForEachRange(Cells.size(), [&](std::size_t begin, std::size_t end) {
        if (!large) {
            for (std::size_t p = begin; p < end; ++p) {
                const Cell& c = cells[p];
                TakeCurrentValues(w, p, c);
                w.Rt[p] = c.R;
            }
            return;
        }
        // A large region: streaming stores, for the arrays would leave the
        // caches before the next stage reads them anyway, and their old
        // content is then never read back from memory.
        const auto put = [](Extended& to, Extended v) {
            _mm_stream_si64(reinterpret_cast<long long*>(&to), std::bit_cast<long long>(v));
        };
        for (std::size_t p = begin; p < end; ++p) {
            // The records stream in from memory; asked for well ahead.
            __builtin_prefetch(cells + std::min(p + kPrefetchRecords, end - 1));
            const Cell& c = cells[p];
            put(w.U[p], c.U);
            put(w.V[p], c.V);
            put(w.W[p], c.W);
            put(w.E[p], c.E);
            put(w.P[p], c.P);
            put(w.Rt[p], c.R);
        }
        _mm_sfence();
    });
}

template <int Dims, bool Velocities, bool Gravity>
void TRegionCell::RunFirstStage(bool allRecords) {
    CopyCurrentValues();
    StepWorkData& w = StepWork;
    const step::FirstStageInput in = step::FirstStageInputOf(w, SimpleCells.data(), dt, dx, dy, dz, D);
    const bool avx2 = step::RunsAvx2(step::CurrentKernelPath());
    const bool listed = !w.gasFirst;
    Cell* const cells = Cells.Raw();
    const CellPointer* const gas = SimpleCells.data();
    const std::int32_t* const linkedEnd = w.linkedGasCells.data() + w.linkedGasCells.size();
    using step::Walk;
    common::step::ForEachRange(SimpleCells.size(), [&](std::size_t begin, std::size_t end) {
        ForSegments(w.segments, begin, end, [&](const StepSegment& s, std::ptrdiff_t b, std::ptrdiff_t e) {
            if (avx2) {
                if (s.uniform)
                    FirstStageAvx2<Dims, Velocities, Gravity, Walk::Uniform>(in, b, e, s.offset);
                else if (listed)
                    FirstStageAvx2<Dims, Velocities, Gravity, Walk::Listed>(in, b, e, s.offset);
                else
                    FirstStageAvx2<Dims, Velocities, Gravity, Walk::Indexed>(in, b, e, s.offset);
            } else {
                if (s.uniform)
                    FirstStagePortable<Dims, Velocities, Gravity, Walk::Uniform>(in, b, e, s.offset);
                else if (listed)
                    FirstStagePortable<Dims, Velocities, Gravity, Walk::Listed>(in, b, e, s.offset);
                else
                    FirstStagePortable<Dims, Velocities, Gravity, Walk::Indexed>(in, b, e, s.offset);
            }
        });
        if (allRecords) {
            for (std::size_t n = begin; n < end; ++n)
                SetIntermediate(cells[gas[n]], w, static_cast<std::size_t>(gas[n]));
            return;
        }
        // The boundary pass reads these; their values are still at hand.
        for (const std::int32_t* n = FirstLinked(w.linkedGasCells, begin);
             n != linkedEnd && static_cast<std::size_t>(*n) < end; ++n) {
            const auto p = static_cast<std::size_t>(gas[*n]);
            SetIntermediate(cells[p], w, p);
        }
    });
}

void TRegionCell::FirstStage() {
    ForgetStepValues();
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    if (Gravity)
        RunFirstStage<3, true, true>(true);
    else
        RunFirstStage<3, true, false>(true);
}

void TRegionCell::FirstStage2D() {
    ForgetStepValues();
    RunFirstStage<2, true, false>(true);
}

void TRegionCell::TemperatureFirstStage() {
    ForgetStepValues();
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    RunFirstStage<3, false, false>(true);
}

// ---------------------------------------------------------------------------
// Flux stages: mass, momentum and energy cross the faces from the upwind
// (donor) cell; the pressure follows from the new values (formulas in
// StepArithmetic.h). The boundary records' intermediate values, which the
// boundary pass has just set, join the work arrays first.

void TRegionCell::CopyBoundaryIntermediateValues() {
    PrepareStep();
    StepWorkData& w = StepWork;
    const Cell* const cells = Cells.Raw();
    const CellPointer* const list = w.boundaryRecords.data();
    common::step::ForEach(
        w.boundaryRecords.size(),
        [&](std::size_t n) {
            const auto p = static_cast<std::size_t>(list[n]);
            TakeIntermediateValues(w, p, cells[p]);
        },
        common::step::RecordGrain());
}

template <int Dims, bool Velocities>
void TRegionCell::RunFluxStage(bool intermediate, bool records) {
    CopyBoundaryIntermediateValues();
    StepWorkData& w = StepWork;
    const step::FluxInput in = step::FluxInputOf(w, SimpleCells.data(), dt, dx, dy, dz, Pa);
    Cell* const cells = records ? Cells.Raw() : nullptr;
    const bool avx2 = step::RunsAvx2(step::CurrentKernelPath());
    const bool listed = !w.gasFirst;
    const bool whole = w.wholeGasRecords;
    const CurrentArrays to{w.U.data(), w.V.data(), w.W.data(), w.E.data(), w.P.data(), w.R.data()};
    // Gas records left for later: the stage writes those the boundary
    // passes and the heat exchange read.
    Cell* const all = records ? nullptr : Cells.Raw();
    const std::int32_t* const linkedEnd = w.linkedGasCells.data() + w.linkedGasCells.size();
    using step::Walk;
    common::step::ForEachRange(SimpleCells.size(), [&](std::size_t begin, std::size_t end) {
        LinkedRecords linked{all ? FirstLinked(w.linkedGasCells, begin) : linkedEnd, linkedEnd, all};
        ForSegments(w.segments, begin, end, [&](const StepSegment& s, std::ptrdiff_t b, std::ptrdiff_t e) {
            if (avx2) {
                if (s.uniform)
                    FluxStageAvx2<Dims, Velocities, Walk::Uniform>(in, cells, to, whole, intermediate, b, e, s.offset,
                                                                   linked);
                else if (listed)
                    FluxStageAvx2<Dims, Velocities, Walk::Listed>(in, cells, to, whole, intermediate, b, e, s.offset,
                                                                  linked);
                else
                    FluxStageAvx2<Dims, Velocities, Walk::Indexed>(in, cells, to, whole, intermediate, b, e, s.offset,
                                                                   linked);
            } else {
                // On the baseline processor the flux loop stays scalar (its
                // emulated gathers do not vectorise), where the choice of the
                // donor by index is the cheaper one.
                if (listed)
                    FluxStagePortable<Dims, Velocities, Walk::Listed>(in, cells, to, whole, intermediate, b, e,
                                                                      s.offset, linked);
                else
                    FluxStagePortable<Dims, Velocities, Walk::Indexed>(in, cells, to, whole, intermediate, b, e,
                                                                       s.offset, linked);
            }
        });
    });
    // The new densities are where the next first stage reads them.
    std::swap(w.R, w.Rt);
}

void TRegionCell::FluxStage() {
    ForgetStepValues();
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    RunFluxStage<3, true>(false);
}

void TRegionCell::FluxStage2D() {
    ForgetStepValues();
    RunFluxStage<2, true>(false);
}

void TRegionCell::TemperatureFluxStage() {
    ForgetStepValues();
    QV_CHECK(TypeDimmensionTask == 2);  // a flat region has no Up and Down neighbours
    RunFluxStage<3, false>(false);
}

// ---------------------------------------------------------------------------
// Heat exchange with the heat-exchanging walls. A gas cell with several such
// faces is updated once per link, in list order, each update starting from
// the energy the previous one left; so this pass stays on one thread.

void TRegionCell::WallHeatExchange() {
    Cell* const cells = Cells.Raw();
    Extended* const kept = StepWork.E.size() == Cells.size() ? StepWork.E.data() : nullptr;
    for (const LargeBoundaryLink& link : ContainerLinks) {
        Cell& c = cells[link.SimpleCell];
        const Extended q2 = c.U * c.U + c.V * c.V + c.W * c.W;
        // The coefficient of this face, from the speed of the gas; the
        // region's configured Alfa stays as the file gave it.
        const Extended alfa = 17.59 * std::sqrt(q2);
        Extended T = (c.E - q2 * 0.5) / cv;
        const Extended Q = alfa * (link.TemperatureValue - T);
        const Extended h = link.TypeLink == 1 ? dx : link.TypeLink == 2 ? dy : dz;
        T = T + dt / (cp * h) * Q / c.R;
        c.E = q2 * 0.5 + cv * T;
        if (kept) kept[link.SimpleCell] = c.E;
    }
}

}  // namespace solver
