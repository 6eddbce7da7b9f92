// The time step as one pass over the gas cells (FusedPass.h), its pieces'
// cuts and the step's entry.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "common/StepParallel.h"
#include "solver/region/FusedPass.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StepArithmetic.h"
#include "solver/region/StepInputs.h"

namespace solver {

using namespace fused;

std::ptrdiff_t& FusedPieceReaches() {
    static std::ptrdiff_t reaches = 8;
    return reaches;
}

namespace {
// Cuts [begin, end) into `pieces` equal pieces.
void CutEqually(std::vector<std::ptrdiff_t>& cuts, std::size_t pieces, std::ptrdiff_t begin, std::ptrdiff_t end) {
    cuts.resize(pieces + 1);
    for (std::size_t k = 0; k <= pieces; ++k)
        cuts[k] = begin + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(end - begin) * k / pieces);
}
}  // namespace

void EvenCuts(std::vector<std::ptrdiff_t>& cuts, const std::vector<double>& seconds, std::ptrdiff_t shortest) {
    constexpr double kPart = 0.25;
    if (cuts.size() < 3 || seconds.size() + 1 != cuts.size()) return;
    const std::size_t pieces = seconds.size();
    double total = 0;
    for (const double s : seconds) {
        if (!(s > 0) || !std::isfinite(s)) return;
        total += s;
    }
    const std::ptrdiff_t begin = cuts.front(), end = cuts.back();
    shortest = std::max<std::ptrdiff_t>(shortest, 0);
    if (end - begin < shortest * static_cast<std::ptrdiff_t>(pieces)) {
        CutEqually(cuts, pieces, begin, end);
        return;
    }
    std::vector<std::ptrdiff_t> next(cuts);
    std::size_t i = 0;
    double before = 0;  // the time of the pieces before piece i
    for (std::size_t k = 1; k < pieces; ++k) {
        const double target = total * static_cast<double>(k) / static_cast<double>(pieces);
        while (i + 1 < pieces && before + seconds[i] < target) before += seconds[i++];
        // Where piece i's time reaches the target, its cells taken as equal.
        const double into = std::clamp((target - before) / seconds[i], 0.0, 1.0);
        const double even = static_cast<double>(cuts[i]) + into * static_cast<double>(cuts[i + 1] - cuts[i]);
        next[k] = cuts[k] + std::llround((even - static_cast<double>(cuts[k])) * kPart);
    }
    for (std::size_t k = 1; k < pieces; ++k) next[k] = std::max(next[k], next[k - 1] + shortest);
    for (std::size_t k = pieces - 1; k >= 1; --k) next[k] = std::min(next[k], next[k + 1] - shortest);
    cuts = std::move(next);
}

void TRegionCell::CopyFixedValues() {
    StepWorkData& w = StepWork;
    // Every record's current values when the arrays do not hold the gas
    // cells' since the last step; else those of the fixed records below.
    const bool current = w.current;
    if (!current) CopyCurrentValues();
    const Cell* const cells = Cells.Raw();
    const CellPointer* const list = w.fixedRecords.data();
    common::step::ForEach(
        w.fixedRecords.size(),
        [&](std::size_t n) {
            const auto p = static_cast<std::size_t>(list[n]);
            const Cell& c = cells[p];
            if (current) TakeCurrentValues(w, p, c);
            TakeIntermediateValues(w, p, c);
        },
        common::step::RecordGrain());
}

template <int Dims, bool Velocities, bool Gravity>
void TRegionCell::RunFusedStages(bool records) {
    PrepareStep();
    CopyFixedValues();
    StepWorkData& w = StepWork;
    FusedWork f{};
    f.first = step::FirstStageInputOf(w, SimpleCells.data(), dt, dx, dy, dz, D);
    f.flux = step::FluxInputOf(w, SimpleCells.data(), dt, dx, dy, dz, Pa);
    f.out = {w.R.data(), w.U.data(), w.V.data(), w.W.data(), w.E.data(), w.P.data()};
    f.walk = w.walk.data();
    f.walkEnd = w.walk.data() + w.walk.size();
    f.shortRuns = w.shortRuns.data();
    f.shortRunsEnd = w.shortRuns.data() + w.shortRuns.size();
    f.links = w.links.data();
    f.linksEnd = w.links.data() + w.links.size();
    // With the gas records left waiting, the flux stage writes only those
    // the heat exchange reads: the boundary passes read the arrays, and
    // their gas cells' records, written each step, cost scattered writes of
    // two cache lines a record (100^3 on one core about 20 % of the step).
    f.linked = w.heatedGasCells.data();
    f.linkedEnd = w.heatedGasCells.data() + w.heatedGasCells.size();
    f.cells = Cells.Raw();
    f.allRecords = records;
    f.count = static_cast<std::ptrdiff_t>(SimpleCells.size());
    f.reach = w.reach;
    const int threads = common::step::ThreadsFor(SimpleCells.size());
    // A plain store of a new density first reads its line in from memory,
    // though the array's old content is dead: streamed past the caches, the
    // densities save that (with blocks of kStreamedBlock, 100^3 on 8 and
    // 16 threads about 4 and 9 % faster; 400^2 flat on 16 about 10 %). On
    // one thread a flat region's arrays stay in the cache from step to
    // step, and 400^2 lost 4 %.
    const step::KernelPath path = step::CurrentKernelPath();
    const bool avx2 = step::RunsAvx2(path);
    f.stream = avx2 && threads > 1;
    f.block = threads == 1 ? kBlock : f.stream ? kStreamedBlock : kSharedBlock;
    // Up to kPiecesPerThread pieces a thread, each at least
    // FusedPieceReaches() times the reach long: a seam's cells cost more
    // than the others' (in a large 3-D region, where the reach is a whole
    // plane of cells, one piece a thread).
    const std::ptrdiff_t shortest = std::max<std::ptrdiff_t>(FusedPieceReaches(), 2) * f.reach;
    const auto perThread = threads > 1 && shortest > 0 ? static_cast<std::size_t>(f.count / (threads * shortest)) : 1;
    f.pieces = static_cast<std::size_t>(threads) * std::clamp<std::size_t>(perThread, 1, kPiecesPerThread);
    // One round when every piece is at least twice the reach long.
    const bool oneRound = f.count / static_cast<std::ptrdiff_t>(f.pieces) >= 2 * f.reach;
    // Equal pieces, or with one piece a thread the last step's cuts evened
    // out by its times.
    const bool timed = oneRound && f.pieces > 1 && f.pieces == static_cast<std::size_t>(threads);
    if (timed && w.pieces == f.pieces && w.cuts.size() == f.pieces + 1 && w.cuts.back() == f.count)
        EvenCuts(w.cuts, w.pieceSeconds, 2 * f.reach);
    else
        CutEqually(w.cuts, f.pieces, 0, f.count);
    w.pieceSeconds.assign(timed ? f.pieces : 0, 0.0);
    f.cuts = w.cuts.data();
    f.seconds = timed ? w.pieceSeconds.data() : nullptr;
    w.pieces = f.pieces;
    const StepPassRules rules = PassRules();
    struct Passes {
        TRegionCell* region;
        const StepPassRules* rules;
    } passes{this, &rules};
    f.region = &passes;
    f.currentPass = [](void* p, const StepLink* begin, const StepLink* end) {
        const Passes& s = *static_cast<const Passes*>(p);
        s.region->SetLinkValues(begin, end, *s.rules);
    };
    f.intermediatePass = [](void* p, const StepLink* begin, const StepLink* end) {
        const Passes& s = *static_cast<const Passes*>(p);
        s.region->SetLinkIntermediateValues(begin, end, *s.rules);
    };
    if (oneRound) {
        if (w.seamCount < f.pieces + 1) {
            w.seamCount = f.pieces + 1;
            w.seams = std::make_unique<StepWorkData::Seam[]>(w.seamCount);
        }
        for (std::size_t k = 0; k <= f.pieces; ++k) w.seams[k].through.store(0, std::memory_order_relaxed);
        f.seams = w.seams.get();
    }
    common::step::RangeFunction first = RoundPortable<Dims, Velocities, Gravity, 0>;
    common::step::RangeFunction second = RoundPortable<Dims, Velocities, Gravity, 1>;
    if (avx2) {
        first = RoundAvx2<Dims, Velocities, Gravity, 0>;
        second = RoundAvx2<Dims, Velocities, Gravity, 1>;
    }
    if (path == step::KernelPath::Avx512) {
        if (const common::step::RangeFunction wide = Avx512Round(Dims, Velocities, Gravity, 0)) {
            first = wide;
            second = Avx512Round(Dims, Velocities, Gravity, 1);
        }
    }
    common::step::ForRanges(f.pieces, threads, first, &f, 1);
    if (!oneRound) common::step::ForRanges(f.pieces, threads, second, &f, 1);
    // The new densities are where the next first stage reads them.
    std::swap(w.R, w.Rt);
}

template void TRegionCell::RunFusedStages<3, true, false>(bool);
template void TRegionCell::RunFusedStages<3, true, true>(bool);
template void TRegionCell::RunFusedStages<3, false, false>(bool);
template void TRegionCell::RunFusedStages<2, true, false>(bool);

}  // namespace solver
