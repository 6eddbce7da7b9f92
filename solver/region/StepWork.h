#pragma once
// Work data of the time step of the gas solver's region.
//
// The current values of the records live in arrays of their own, one per
// quantity, indexed like the pool of records: copied in before the first
// stage (only the boundary records when the gas cells' values are still
// there from the last step); the first stage reads them and writes the
// intermediate values into such arrays, the flux stage reads those and
// writes the new current values into the arrays and into the gas records,
// or leaves all but the records the boundary passes read to wait in the
// arrays (CellPool). The neighbours of the gas cells are arrays of pool
// indices, one per direction, so that the stages run as vector loops. The
// step in one pass (StepWorkData::fused) copies in only the records no link
// gives values; the links' records go into the arrays as their passes set
// them, and the flux stage writes the current values in place but R (and,
// leaving the gas records waiting, only the heat-exchanging walls' gas
// records, StepWorkData::heatedGasCells).
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "common/StepParallel.h"
#include "platform/Extended.h"
#include "platform/LargeArrays.h"
#include "solver/region/DataTypes.h"

namespace solver {

// A run of gas cells [begin, end) in list order. In a uniform run gas cell
// n is record n and its neighbours are the records at n + offset.
struct StepSegment {
    std::int32_t begin = 0, end = 0;
    bool uniform = false;
    std::array<std::ptrdiff_t, 6> offset{};
};

// Where the gas records' values wait after a step that left them in its
// arrays: gas cell n is record gas[n], its values entry gas[n] of each array.
struct DeferredRecords {
    const CellPointer* gas = nullptr;
    std::size_t count = 0;
    const Extended *U = nullptr, *V = nullptr, *W = nullptr, *E = nullptr, *P = nullptr, *R = nullptr;
    const Extended *Ut = nullptr, *Vt = nullptr, *Wt = nullptr, *Et = nullptr, *Rt = nullptr;
};

// The pool of records. A step of a large region may leave the gas records'
// values in its arrays instead of writing the records (the records it reads
// itself, those of the boundary links, it writes); any access through the
// pool brings the values into the records first, so whoever reads or
// writes a record sees what the step left. Only the step uses Raw().
class CellPool {
public:
    CellPool() = default;
    CellPool(const CellPool&) = delete;
    CellPool& operator=(const CellPool&) = delete;
    CellPool(CellPool&& other) noexcept {
        other.Sync();
        cells_ = std::move(other.cells_);
    }
    CellPool& operator=(CellPool&& other) noexcept {
        if (this != &other) {
            other.Sync();
            deferred_ = {};
            cells_ = std::move(other.cells_);
        }
        return *this;
    }
    // A new set of records: whatever waited for the old ones is dropped.
    CellPool& operator=(std::vector<Cell>&& cells) {
        deferred_ = {};
        cells_ = std::move(cells);
        return *this;
    }
    operator const std::vector<Cell>&() const {
        Sync();
        return cells_;
    }

    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    Cell& operator[](std::size_t n) {
        Sync();
        return cells_[n];
    }
    const Cell& operator[](std::size_t n) const {
        Sync();
        return cells_[n];
    }
    Cell* data() {
        Sync();
        return cells_.data();
    }
    const Cell* data() const {
        Sync();
        return cells_.data();
    }
    auto begin() {
        Sync();
        return cells_.begin();
    }
    auto end() { return cells_.end(); }
    auto begin() const {
        Sync();
        return cells_.begin();
    }
    auto end() const { return cells_.end(); }
    Cell& at(std::size_t n) {
        Sync();
        return cells_.at(n);
    }
    const Cell& at(std::size_t n) const {
        Sync();
        return cells_.at(n);
    }
    Cell& front() {
        Sync();
        return cells_.front();
    }
    Cell& back() {
        Sync();
        return cells_.back();
    }
    void clear() {
        deferred_ = {};
        cells_.clear();
    }
    void resize(std::size_t n) {
        Sync();
        cells_.resize(n);
    }
    void reserve(std::size_t n) {
        Sync();
        cells_.reserve(n);
    }
    void push_back(const Cell& c) {
        Sync();
        cells_.push_back(c);
    }
    template <class... A>
    Cell& emplace_back(A&&... a) {
        Sync();
        return cells_.emplace_back(std::forward<A>(a)...);
    }

    // The records as they lie, without bringing waiting values in.
    Cell* Raw() { return cells_.data(); }
    // The gas records' values now wait in these arrays (which must stay
    // until TakeDeferred or the next access).
    void Defer(const DeferredRecords& d) { deferred_ = d; }
    // The step takes the waiting values over: it keeps its arrays and
    // writes the records it reads. Whether values were waiting.
    bool TakeDeferred() {
        const bool waiting = deferred_.gas != nullptr;
        deferred_ = {};
        return waiting;
    }
    bool Deferred() const { return deferred_.gas != nullptr; }
    // The arrays where the gas records' values wait, or null: a reader of
    // every gas cell takes them from there instead of bringing the records in.
    const DeferredRecords* WaitingArrays() const { return deferred_.gas ? &deferred_ : nullptr; }
    // The waiting values into the records.
    void Sync() const {
        if (deferred_.gas) SyncNow();
    }
    // Record n's values wait in the step's arrays (the records are in the
    // arrays' order).
    bool Waiting(std::size_t n) const {
        const DeferredRecords& d = deferred_;
        return d.gas && n < d.count && static_cast<std::size_t>(d.gas[n]) == n;
    }
    // A copy of record n with its waiting values, leaving the others'
    // waiting: a reader of a few cells after each step does not bring in
    // every record.
    Cell Peek(std::size_t n) const {
        const DeferredRecords& d = deferred_;
        if (Waiting(n)) {
            Cell c = cells_[n];
            c.U = d.U[n];
            c.V = d.V[n];
            c.W = d.W[n];
            c.E = d.E[n];
            c.P = d.P[n];
            c.R = d.R[n];
            c.Ut = d.Ut[n];
            c.Vt = d.Vt[n];
            c.Wt = d.Wt[n];
            c.Et = d.Et[n];
            c.Rt = d.Rt[n];
            return c;
        }
        Sync();
        return cells_[n];
    }

private:
    void SyncNow() const;
    // The values are waiting while the records only change through the
    // pool's own const accessors: the records are the pool's content.
    mutable std::vector<Cell> cells_;
    mutable DeferredRecords deferred_;
};

// One link of a boundary list, by the gas cell it joins: the step in one
// pass over the cells gives a link's record its values where it reaches
// that cell (LPMRegionCellFusedStep.cpp).
enum class StepLinkList : std::uint8_t { Adhes, Porosity, Hard, Outlet, Opening, Container };
struct StepLink {
    std::int32_t gas;     // the gas cell's place in the gas list
    std::int32_t record;  // the link's boundary record
    std::int32_t link;    // its place in its list
    StepLinkList list;
};

// What the boundary passes take from the region for one step.
struct StepPassRules {
    Extended cv = 0, gasR = 0, inletDensity = 0;
    bool constantInletDensity = false;
    // The first pass prescribes the inlet velocity only with the ramp
    // switched on; ramp: the velocity is the link's times `factor`.
    bool relaxible = false, ramp = false;
    Extended factor = 1;
    const Extended* porosity = nullptr;  // by porous link
};

// The first of the ascending places at or after `from`.
inline const std::int32_t* FirstLinked(const std::vector<std::int32_t>& places, std::size_t from) {
    return std::lower_bound(places.data(), places.data() + places.size(), static_cast<std::int32_t>(from));
}

// f(segment, begin, end) for the runs of gas cells within [begin, end).
template <class F>
void ForSegments(const std::vector<StepSegment>& segments, std::size_t begin, std::size_t end, F&& f) {
    auto it = std::upper_bound(segments.begin(), segments.end(), begin, [](std::size_t x, const StepSegment& s) {
        return x < static_cast<std::size_t>(s.begin);
    });
    if (it != segments.begin()) --it;
    for (; it != segments.end() && static_cast<std::size_t>(it->begin) < end; ++it) {
        const auto b = std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(begin), it->begin);
        const auto e = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(end), it->end);
        if (b < e) f(*it, b, e);
    }
}

struct StepWorkData {
    bool prepared = false;
    // Gas cell n is record n (the loader puts them first, in list order).
    bool gasFirst = false;
    // The gas records hold nothing but what the step's arrays hold (their
    // neighbours as the arrays give them, no link flag): the flux stage may
    // write them whole, past the caches.
    bool wholeGasRecords = false;
    // Neighbours of the gas cells in list order: west, east, north, south,
    // Up, Down (the last two empty in a 2-D region).
    std::array<platform::LargeArray<CellPointer>, 6> neighbours;
    std::vector<StepSegment> segments;         // the gas cells, run by run
    // The runs the one-pass step walks: the uniform runs, each taking in
    // the short runs (a cell beside a wall at each end of a row) up to the
    // next with the same distances, whose cells it computes with the wrong
    // neighbours; their own runs (shortRuns) then compute them again. A
    // call of a loop a row cost more than those cells (100^3: three runs a
    // row, two of them one cell long).
    std::vector<StepSegment> walk, shortRuns;
    std::vector<CellPointer> boundaryRecords;  // every record that is not a gas cell
    // The gas cells the boundary passes read, by their places in the gas
    // list (each once, ascending): the stages write their records as they
    // go.
    std::vector<std::int32_t> linkedGasCells;
    // The gas cells of the heat-exchanging walls' links, by their places in
    // the gas list (ascending): the heat exchange after the step reads and
    // writes their records. A step in one pass that leaves the gas records
    // waiting writes only these (its boundary passes read the arrays), and
    // says so in linkedWaiting: a step of the stages one after another,
    // whose passes read the records, brings them in first.
    std::vector<std::int32_t> heatedGasCells;
    bool linkedWaiting = false;
    // Current and intermediate values per record of the pool (R goes to
    // Rt, which the first stage sets to R). The flux stage writes the gas
    // cells' new current values into the records and into U, V, W, E, P
    // and R; R then changes places with Rt.
    platform::LargeArray<Extended> U, V, W, E, P;
    platform::LargeArray<Extended> Ut, Vt, Wt, Et, Rt;
    platform::LargeArray<Extended> R;
    // U, V, W, E, P and Rt hold every gas record's current values, as the
    // last step left them: the next step copies only the other records.
    // Whatever may write a gas record outside the step clears it.
    bool current = false;
    // One thread or several for the next step (see ThreadChoice).
    common::step::ThreadChoice threads;
    // The porosity each porous link's record holds in E: the step lends the
    // record a solid face's values and gives the porosity back.
    std::vector<Extended> porosity;

    // The step may run as one pass over the gas cells (see
    // LPMRegionCellFusedStep.cpp): gas cell n is record n, each boundary
    // record is given its values by one link and read only by that link's
    // gas cell, and no gas cell reads another more than `reach` places away
    // in the gas list.
    bool fused = false;
    std::ptrdiff_t reach = 0;
    // The pieces the last such step was cut into for its threads.
    std::size_t pieces = 0;
    // By seam of those pieces, how many of its pieces are through (see
    // LPMRegionCellFusedStep.cpp); room for seamCount.
    struct alignas(64) Seam {
        std::atomic<int> through{0};
    };
    std::unique_ptr<Seam[]> seams;
    std::size_t seamCount = 0;
    // With one piece a thread, where the pieces begin (and the end), and how
    // long each took in the last step: the next step's cuts even the
    // pieces' times out (see EvenCuts).
    std::vector<std::ptrdiff_t> cuts;
    std::vector<double> pieceSeconds;
    // Every link, ordered by its gas cell (each list's links in their order).
    std::vector<StepLink> links;
    // The boundary records no link gives values: each step copies them.
    std::vector<CellPointer> fixedRecords;
};

// How many reaches long a piece of the step in one pass must at least be
// for a thread to take several (tests make it small to cut small regions).
std::ptrdiff_t& FusedPieceReaches();

// Moves the inner cuts of [cuts.front(), cuts.back()) a quarter of the way
// to where the pieces would take the same time, their last times being
// `seconds` (each spread evenly over its piece's cells), keeping every piece
// at least `shortest` long (equal pieces when they cannot all be). Cells
// cost unequally (boundary records, a core shared with other work), and the
// step waits for its slowest piece; a part of the way, so that one step's
// noise moves little. The cuts stay when a time is not a positive number.
void EvenCuts(std::vector<std::ptrdiff_t>& cuts, const std::vector<double>& seconds, std::ptrdiff_t shortest);
// The runs of `segments` (of gas cells [0, gasCells), the first records)
// for the one-pass step (StepWorkData::walk) and the short runs they take
// in, to be computed again after them.
void WalkRuns(const std::vector<StepSegment>& segments, std::ptrdiff_t gasCells, std::vector<StepSegment>& walk,
              std::vector<StepSegment>& shortRuns);

// A record's current values (U, V, W, E, P) and intermediate values (Ut, Vt,
// Wt, Et, Rt) into the work arrays' entry p.
inline void TakeCurrentValues(StepWorkData& w, std::size_t p, const Cell& c) {
    w.U[p] = c.U;
    w.V[p] = c.V;
    w.W[p] = c.W;
    w.E[p] = c.E;
    w.P[p] = c.P;
}
inline void TakeIntermediateValues(StepWorkData& w, std::size_t p, const Cell& c) {
    w.Ut[p] = c.Ut;
    w.Vt[p] = c.Vt;
    w.Wt[p] = c.Wt;
    w.Et[p] = c.Et;
    w.Rt[p] = c.Rt;
}
// Gas cell n's values as the work arrays hold them during a step: the
// current ones (R: the density, which Rt holds) and, once its first stage
// is done, the intermediate ones.
inline Cell GasValues(const StepWorkData& w, std::size_t n) {
    Cell s;
    s.U = w.U[n];
    s.V = w.V[n];
    s.W = w.W[n];
    s.E = w.E[n];
    s.P = w.P[n];
    s.R = w.Rt[n];
    s.Ut = w.Ut[n];
    s.Vt = w.Vt[n];
    s.Wt = w.Wt[n];
    s.Et = w.Et[n];
    s.Rt = w.Rt[n];
    return s;
}

}  // namespace solver
