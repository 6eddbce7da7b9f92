// The time step as one pass over the gas cells.
//
// A gas cell's flux stage reads the intermediate values of the cell and its
// neighbours; their first stage reads the current values of theirs; and a
// boundary record is given its values by one link and read only by that
// link's gas cell (StepWorkData::fused). With no gas cell reading another
// more than `reach` places away in the gas list, a block of cells takes its
// boundary values, its first stage and its intermediate boundary values as
// soon as the flux stage is `reach` places behind it, and the flux stage
// follows `reach` places behind the first: the values it reads are still in
// the caches, and each block's values are read and written while they are
// there. Every cell's arithmetic is the stages' own (StepArithmetic.h), so
// the fields are bit for bit those of the stages one after another.
//
// On several threads the gas list is cut into pieces, each running its own
// pass but for the flux stage of its first and last `reach` cells, which
// read intermediate values of the pieces beside it and whose current values
// those pieces' first stage reads. Where two pieces meet (a seam: the tail
// of one and the head of the next), that flux stage comes once both pieces'
// first stage is `2 reach` past it, run by whichever of them gets there
// last (pieces running down the list every other one, so that both reach a
// seam together, lost more to the memory's prefetching than they gained in
// the large 3-D region). With pieces shorter than twice the reach a seam
// touches pieces further away: the ends all come in a second round then,
// once every piece is through. The pieces are several per thread when they
// are long, so that threads that start late leave their pieces to the
// others; with one piece a thread, the cuts follow the pieces' times.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include <immintrin.h>

#include "common/StepParallel.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StepArithmetic.h"
#include "solver/region/StepInputs.h"

namespace solver {

namespace {
// Cells of a block of the pass: the flux stage follows the first stage
// block by block. On one thread long blocks run each loop over long
// stretches of the arrays; on several, shorter ones keep each core's
// stretch between the two stages (the reach and a block) in its own cache
// while the cores share the memory (100^3 on 8 threads: 4096-cell blocks
// about 15 % slower).
constexpr std::ptrdiff_t kBlock = 4096;
constexpr std::ptrdiff_t kSharedBlock = 1024;
// With the new densities streamed past the caches (see RunFusedStages),
// the flux stage's stores leave room enough for twice as long blocks (100^3
// on 8 threads about 1 % faster than 1024).
constexpr std::ptrdiff_t kStreamedBlock = 2048;
// How finely the pass is cut for several threads (see RunFusedStages).
constexpr std::size_t kPiecesPerThread = 8;

struct FusedWork {
    step::FirstStageInput first;
    step::FluxInput flux;
    step::FluxOut out;  // the new current values by record, in place but R
    const StepSegment *segments, *segmentsEnd;
    const StepLink *links, *linksEnd;
    const std::int32_t *linked, *linkedEnd;  // the gas cells the boundary passes read
    Cell* cells;
    bool allRecords;  // every gas record takes its new values, not only the linked ones
    std::ptrdiff_t count, reach;
    std::ptrdiff_t block;  // cells of a block (kBlock, kSharedBlock or kStreamedBlock)
    bool stream;           // the new densities go past the caches (AVX2 only)
    std::size_t pieces;
    const std::ptrdiff_t* cuts;  // where the pieces begin, and the end (pieces + 1)
    double* seconds;             // each piece's time, or null
    // By seam (seam k: the tail of piece k - 1 and the head of piece k),
    // how many of its pieces are through; null: the ends take a second round.
    StepWorkData::Seam* seams;
    // The boundary passes for a run of the ordered links (the region's).
    void* region;
    void (*currentPass)(void* region, const StepLink* begin, const StepLink* end);
    void (*intermediatePass)(void* region, const StepLink* begin, const StepLink* end);
};

[[gnu::always_inline]] inline const StepLink* LinksFrom(const FusedWork& f, std::ptrdiff_t n) {
    return std::lower_bound(f.links, f.linksEnd, n, [](const StepLink& l, std::ptrdiff_t x) { return l.gas < x; });
}
const std::int32_t* LinkedFrom(const FusedWork& f, std::ptrdiff_t n) {
    return std::lower_bound(f.linked, f.linkedEnd, static_cast<std::int32_t>(n));
}

// The runs of gas cells within [a, b): written out where they are used, so
// that the loops are compiled for the caller's processor.
const StepSegment* SegmentAt(const FusedWork& f, std::ptrdiff_t a) {
    const StepSegment* s = std::upper_bound(f.segments, f.segmentsEnd, a,
                                            [](std::ptrdiff_t x, const StepSegment& g) { return x < g.begin; });
    return s == f.segments ? s : s - 1;
}

std::ptrdiff_t PieceBegin(const FusedWork& f, std::size_t piece) { return f.cuts[piece]; }

// Boundary values, first stage and intermediate boundary values of gas
// cells [a, b).
template <int Dims, bool Velocities, bool Gravity>
[[gnu::always_inline]] inline void FirstBlock(const FusedWork& f, std::ptrdiff_t a, std::ptrdiff_t b) {
    const StepLink* const from = LinksFrom(f, a);
    const StepLink* const to = LinksFrom(f, b);
    // The next block's boundary records lie apart in memory: asked for now,
    // they are at hand when it comes.
    for (const StepLink* l = to; l != f.linksEnd && l->gas < b + f.block; ++l) {
        const char* const r = reinterpret_cast<const char*>(f.cells + l->record);
        __builtin_prefetch(r, 1);
        __builtin_prefetch(r + sizeof(Cell) - 1, 1);
    }
    if (from != to) f.currentPass(f.region, from, to);
    using step::Walk;
    for (const StepSegment* s = SegmentAt(f, a); s != f.segmentsEnd && s->begin < b; ++s) {
        const std::ptrdiff_t sb = std::max<std::ptrdiff_t>(a, s->begin), se = std::min<std::ptrdiff_t>(b, s->end);
        if (s->uniform)
            step::FirstStageRange<Dims, Velocities, Gravity, Walk::Uniform>(f.first, sb, se, s->offset);
        else
            step::FirstStageRange<Dims, Velocities, Gravity, Walk::Indexed>(f.first, sb, se, s->offset);
    }
    if (from != to) f.intermediatePass(f.region, from, to);
}

// Values [0, count) of `from` into `to`: whole aligned cache lines with
// streaming stores, the partial lines at the ends (which the ranges beside
// may share) with plain ones.
[[gnu::target("avx2")]] inline void StreamValues(double* __restrict to, const double* __restrict from,
                                                 std::ptrdiff_t count) {
    constexpr std::ptrdiff_t kLine = 64 / sizeof(double);
    const auto into = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(to) % 64 / sizeof(double));
    std::ptrdiff_t n = 0;
    if (into != 0)
        for (; n < std::min(count, kLine - into); ++n) to[n] = from[n];
    for (; n + kLine <= count; n += kLine) {
        _mm256_stream_pd(to + n, _mm256_loadu_pd(from + n));
        _mm256_stream_pd(to + n + 4, _mm256_loadu_pd(from + n + 4));
    }
    for (; n < count; ++n) to[n] = from[n];
}

// The flux stage of gas cells [a, b) and their records.
template <int Dims, bool Velocities, bool Avx2>
[[gnu::always_inline]] inline void FluxBlock(const FusedWork& f, std::ptrdiff_t a, std::ptrdiff_t b) {
    if (a >= b) return;
    // The records written after the loop lie apart in memory: asked for
    // first, they come while it runs.
    const std::int32_t* const linked = f.allRecords ? f.linkedEnd : LinkedFrom(f, a);
    for (const std::int32_t* n = linked; n != f.linkedEnd && *n < b; ++n) {
        const char* const r = reinterpret_cast<const char*>(f.cells + *n);
        __builtin_prefetch(r, 1);
        __builtin_prefetch(r + sizeof(Cell) - 1, 1);
    }
    const step::FluxInput& in = f.flux;
    const step::FluxOut& out = f.out;
    // Record p's new values, entry i of `from`.
    auto put = [&](std::ptrdiff_t p, const step::FluxOut& from, std::ptrdiff_t i) {
        Cell& c = f.cells[p];
        c.U = from.U[i];
        c.V = from.V[i];
        c.W = from.W[i];
        c.E = from.E[i];
        c.P = from.P[i];
        c.R = from.R[i];
        c.Ut = in.Ut[p];
        c.Vt = in.Vt[p];
        c.Wt = in.Wt[p];
        c.Et = in.Et[p];
        c.Rt = in.Rt[p];
    };
    // The records of cells [a, b), gas cell p's values at entry p - base.
    const std::int32_t* next = linked;
    auto puts = [&](std::ptrdiff_t from, std::ptrdiff_t to, const step::FluxOut& values, std::ptrdiff_t base) {
        if (f.allRecords) {
            for (std::ptrdiff_t p = from; p < to; ++p) put(p, values, p - base);
            return;
        }
        for (; next != f.linkedEnd && *next < to; ++next) put(*next, values, *next - base);
    };
    using step::Walk;
    if constexpr (Avx2) {
        if (f.stream) {
            // The new densities, whose array's old content nothing reads,
            // stream to it from a chunk on the stack, each chunk but the
            // last ending on a cache line: their lines are never read in
            // from memory.
            constexpr std::ptrdiff_t kChunk = 1024;
            alignas(64) double densities[kChunk];
            for (std::ptrdiff_t c = a; c < b;) {
                const auto into =
                    static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(out.R + c) % 64 / sizeof(double));
                const std::ptrdiff_t ce = std::min(b, c + kChunk - into);
                for (const StepSegment* s = SegmentAt(f, c); s != f.segmentsEnd && s->begin < ce; ++s) {
                    const std::ptrdiff_t sb = std::max<std::ptrdiff_t>(c, s->begin);
                    const std::ptrdiff_t se = std::min<std::ptrdiff_t>(ce, s->end);
                    const step::FluxOut to{densities + (sb - c), out.U + sb, out.V + sb,
                                           out.W + sb,           out.E + sb, out.P + sb};
                    if (s->uniform)
                        step::FluxRange<Dims, Velocities, Walk::Uniform>(in, sb, se, s->offset, to);
                    else
                        step::FluxRange<Dims, Velocities, Walk::Indexed>(in, sb, se, s->offset, to);
                }
                StreamValues(out.R + c, densities, ce - c);
                puts(c, ce, {densities, out.U + c, out.V + c, out.W + c, out.E + c, out.P + c}, c);
                c = ce;
            }
            return;
        }
    }
    for (const StepSegment* s = SegmentAt(f, a); s != f.segmentsEnd && s->begin < b; ++s) {
        const std::ptrdiff_t sb = std::max<std::ptrdiff_t>(a, s->begin), se = std::min<std::ptrdiff_t>(b, s->end);
        // On the baseline processor the flux loop stays scalar, where the
        // choice of the donor by index is the cheaper one.
        if (Avx2 && s->uniform)
            step::FluxRange<Dims, Velocities, Walk::Uniform, true>(in, sb, se, s->offset, out);
        else
            step::FluxRange<Dims, Velocities, Walk::Indexed, true>(in, sb, se, s->offset, out);
    }
    puts(a, b, out, 0);
}

template <int Dims, bool Velocities, bool Gravity>
[[gnu::always_inline]] inline void FirstCells(const FusedWork& f, std::ptrdiff_t a, std::ptrdiff_t b) {
    for (std::ptrdiff_t n = a; n < b; n += f.block)
        FirstBlock<Dims, Velocities, Gravity>(f, n, std::min(b, n + f.block));
}

// A piece's head, its first `reach` cells, and its tail, the last `reach`
// cells after the head.
struct Piece {
    std::ptrdiff_t begin, head, tail, end;
};
Piece PieceOf(const FusedWork& f, std::size_t piece) {
    Piece p;
    p.begin = PieceBegin(f, piece);
    p.end = PieceBegin(f, piece + 1);
    p.head = std::min(p.begin + f.reach, p.end);
    p.tail = std::max(p.end - f.reach, p.head);
    return p;
}

// A seam's flux stage (seam k: the tail of piece k - 1 and the head of
// piece k), once each of its pieces has arrived: its first stage has passed
// `2 reach` beyond the seam, so that the seam's cells have their neighbours'
// intermediate values and their current values are read no more. With every
// piece at least twice the reach long, a head reads and writes nothing
// beyond the piece before, a tail nothing beyond the piece after.
template <int Dims, bool Velocities, bool Avx2>
[[gnu::always_inline]] inline void Arrive(const FusedWork& f, std::size_t k) {
    const int pieces = k == 0 || k == f.pieces ? 1 : 2;
    // The pieces' values are seen by the one that runs the seam.
    if (f.seams[k].through.fetch_add(1, std::memory_order_acq_rel) + 1 != pieces) return;
    if (k > 0) {
        const Piece before = PieceOf(f, k - 1);
        FluxBlock<Dims, Velocities, Avx2>(f, before.tail, before.end);
    }
    if (k < f.pieces) {
        const Piece after = PieceOf(f, k);
        FluxBlock<Dims, Velocities, Avx2>(f, after.begin, after.head);
    }
}

// The first stage of a piece, head first, the flux stage following `reach`
// cells behind, up to the tail. The first stage of the head reads current
// values of the piece before's tail, and that of the tail those of the next
// piece's head: neither takes its flux stage here.
template <int Dims, bool Velocities, bool Gravity, bool Avx2>
[[gnu::always_inline]] inline void PiecePass(const FusedWork& f, std::size_t piece) {
    const Piece p = PieceOf(f, piece);
    bool arrived = f.seams == nullptr;
    auto arrive = [&](std::ptrdiff_t done) {
        if (!arrived && done - p.begin >= 2 * f.reach) {
            arrived = true;
            Arrive<Dims, Velocities, Avx2>(f, piece);
        }
    };
    FirstCells<Dims, Velocities, Gravity>(f, p.begin, p.head);
    arrive(p.head);
    std::ptrdiff_t fluxed = p.head;
    for (std::ptrdiff_t a = p.head; a < p.end; a += f.block) {
        const std::ptrdiff_t b = std::min(p.end, a + f.block);
        // Its first stage reads current values from a - reach on: the flux
        // stage has written only those before.
        FirstBlock<Dims, Velocities, Gravity>(f, a, b);
        // Cells up to b - reach have every neighbour's intermediate values.
        const std::ptrdiff_t ready = std::min(b - f.reach, p.tail);
        FluxBlock<Dims, Velocities, Avx2>(f, fluxed, ready);
        fluxed = std::max(fluxed, ready);
        arrive(b);
    }
    FluxBlock<Dims, Velocities, Avx2>(f, fluxed, p.tail);
    if (f.seams) Arrive<Dims, Velocities, Avx2>(f, piece + 1);
}

// Then, in a second round when the pieces are short, the flux stage of the
// heads and tails, whose neighbours in the other pieces have their
// intermediate values now.
template <int Dims, bool Velocities, bool Avx2>
[[gnu::always_inline]] inline void PieceEndsFlux(const FusedWork& f, std::size_t piece) {
    const Piece p = PieceOf(f, piece);
    FluxBlock<Dims, Velocities, Avx2>(f, p.begin, p.head);
    FluxBlock<Dims, Velocities, Avx2>(f, p.tail, p.end);
}

// The two rounds over the pieces, each compiled for the baseline processor,
// for AVX2, and for AVX-512 (the AVX2 code in vectors of 512 bits, the same
// operations: one core here took about 9 % less time a step of a 400x400
// region).
template <int Dims, bool Velocities, bool Gravity, bool Avx2>
[[gnu::always_inline]] inline void Round(int round, const FusedWork& f, std::size_t begin, std::size_t end) {
    for (std::size_t p = begin; p < end; ++p) {
        if (round == 0) {
            using Clock = std::chrono::steady_clock;
            const Clock::time_point start = f.seconds ? Clock::now() : Clock::time_point{};
            PiecePass<Dims, Velocities, Gravity, Avx2>(f, p);
            if (f.seconds) f.seconds[p] = std::chrono::duration<double>(Clock::now() - start).count();
        } else {
            PieceEndsFlux<Dims, Velocities, Avx2>(f, p);
        }
    }
    // The streaming stores are seen once the thread is counted done: only
    // the records (from the chunks) and the next step read the densities.
    if (Avx2 && f.stream) _mm_sfence();
}
template <int Dims, bool Velocities, bool Gravity, int R>
void RoundPortable(void* work, std::size_t begin, std::size_t end) {
    Round<Dims, Velocities, Gravity, false>(R, *static_cast<const FusedWork*>(work), begin, end);
}
template <int Dims, bool Velocities, bool Gravity, int R>
[[gnu::target("avx2")]] void RoundAvx2(void* work, std::size_t begin, std::size_t end) {
    Round<Dims, Velocities, Gravity, true>(R, *static_cast<const FusedWork*>(work), begin, end);
}
template <int Dims, bool Velocities, bool Gravity, int R>
[[gnu::target("avx2,avx512f,avx512dq,avx512vl,avx512bw,prefer-vector-width=512")]] void RoundAvx512(void* work,
                                                                                                    std::size_t begin,
                                                                                                    std::size_t end) {
    Round<Dims, Velocities, Gravity, true>(R, *static_cast<const FusedWork*>(work), begin, end);
}
}  // namespace

std::ptrdiff_t& FusedPieceReaches() {
    static std::ptrdiff_t reaches = 8;
    return reaches;
}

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
        for (std::size_t k = 1; k < pieces; ++k)
            cuts[k] = begin + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(end - begin) * k / pieces);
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
    f.segments = w.segments.data();
    f.segmentsEnd = w.segments.data() + w.segments.size();
    f.links = w.links.data();
    f.linksEnd = w.links.data() + w.links.size();
    f.linked = w.linkedGasCells.data();
    f.linkedEnd = w.linkedGasCells.data() + w.linkedGasCells.size();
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
    // Equal pieces, or with one piece a thread the last step's cuts evened
    // out by its times.
    const bool timed = f.pieces > 1 && f.pieces == static_cast<std::size_t>(threads) &&
                       f.count / static_cast<std::ptrdiff_t>(f.pieces) >= 2 * f.reach;
    if (timed && w.pieces == f.pieces && w.cuts.size() == f.pieces + 1 && w.cuts.back() == f.count) {
        EvenCuts(w.cuts, w.pieceSeconds, 2 * f.reach);
    } else {
        w.cuts.resize(f.pieces + 1);
        for (std::size_t k = 0; k <= f.pieces; ++k)
            w.cuts[k] = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(f.count) * k / f.pieces);
    }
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
    // One round when every piece is at least twice the reach long.
    const bool oneRound = f.count / static_cast<std::ptrdiff_t>(f.pieces) >= 2 * f.reach;
    if (oneRound) {
        if (w.seamCount < f.pieces + 1) {
            w.seamCount = f.pieces + 1;
            w.seams = std::make_unique<StepWorkData::Seam[]>(w.seamCount);
        }
        for (std::size_t k = 0; k <= f.pieces; ++k) w.seams[k].through.store(0, std::memory_order_relaxed);
        f.seams = w.seams.get();
    }
    using common::step::ForRanges;
    if (path == step::KernelPath::Avx512) {
        ForRanges(f.pieces, threads, RoundAvx512<Dims, Velocities, Gravity, 0>, &f, 1);
        if (!oneRound) ForRanges(f.pieces, threads, RoundAvx512<Dims, Velocities, Gravity, 1>, &f, 1);
    } else if (avx2) {
        ForRanges(f.pieces, threads, RoundAvx2<Dims, Velocities, Gravity, 0>, &f, 1);
        if (!oneRound) ForRanges(f.pieces, threads, RoundAvx2<Dims, Velocities, Gravity, 1>, &f, 1);
    } else {
        ForRanges(f.pieces, threads, RoundPortable<Dims, Velocities, Gravity, 0>, &f, 1);
        if (!oneRound) ForRanges(f.pieces, threads, RoundPortable<Dims, Velocities, Gravity, 1>, &f, 1);
    }
    // The new densities are where the next first stage reads them.
    std::swap(w.R, w.Rt);
}

template void TRegionCell::RunFusedStages<3, true, false>(bool);
template void TRegionCell::RunFusedStages<3, true, true>(bool);
template void TRegionCell::RunFusedStages<3, false, false>(bool);
template void TRegionCell::RunFusedStages<2, true, false>(bool);

}  // namespace solver
