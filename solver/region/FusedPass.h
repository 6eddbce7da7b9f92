#pragma once
// The time step as one pass over the gas cells: the pass itself, for the
// step (LPMRegionCellFusedStep.cpp) and its AVX-512 rounds
// (LPMRegionCellFusedStepAvx512.cpp).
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
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include <immintrin.h>

#include "common/StepParallel.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/StepArithmetic.h"

namespace solver::fused {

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
    // The runs of gas cells walked, and the short runs they take in, walked
    // after them (StepWorkData::walk, shortRuns).
    const StepSegment *walk, *walkEnd, *shortRuns, *shortRunsEnd;
    const StepLink *links, *linksEnd;
    const std::int32_t *linked, *linkedEnd;  // the gas cells whose records the heat exchange reads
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
inline const std::int32_t* LinkedFrom(const FusedWork& f, std::ptrdiff_t n) {
    return std::lower_bound(f.linked, f.linkedEnd, static_cast<std::int32_t>(n));
}

// The run of [begin, end) that holds gas cell a, or the first after it.
inline const StepSegment* SegmentAt(const StepSegment* begin, const StepSegment* end, std::ptrdiff_t a) {
    const StepSegment* s =
        std::upper_bound(begin, end, a, [](std::ptrdiff_t x, const StepSegment& g) { return x < g.begin; });
    return s == begin ? s : s - 1;
}

// The runs walked and the short runs they take in, in the order walked.
struct RunList {
    const StepSegment *begin, *end;
};
[[gnu::always_inline]] inline std::array<RunList, 2> RunLists(const FusedWork& f) {
    return {RunList{f.walk, f.walkEnd}, RunList{f.shortRuns, f.shortRunsEnd}};
}

// The runs of [begin, end) (ascending and apart) within [a, b), written out
// where they are used, so that the loops are compiled for the caller's
// processor: their first stage.
template <int Dims, bool Velocities, bool Gravity>
[[gnu::always_inline]] inline void FirstRuns(const FusedWork& f, const StepSegment* begin, const StepSegment* end,
                                             std::ptrdiff_t a, std::ptrdiff_t b) {
    using step::Walk;
    for (const StepSegment* s = SegmentAt(begin, end, a); s != end && s->begin < b; ++s) {
        const std::ptrdiff_t sb = std::max<std::ptrdiff_t>(a, s->begin), se = std::min<std::ptrdiff_t>(b, s->end);
        if (s->uniform)
            step::FirstStageRange<Dims, Velocities, Gravity, Walk::Uniform>(f.first, sb, se, s->offset);
        else
            step::FirstStageRange<Dims, Velocities, Gravity, Walk::Indexed>(f.first, sb, se, s->offset);
    }
}
// Their flux stage, into the arrays by record, or (Chunked) the new
// densities into chunk[n - a].
template <int Dims, bool Velocities, bool Avx2, bool Chunked = false>
[[gnu::always_inline]] inline void FluxRuns(const FusedWork& f, const StepSegment* begin, const StepSegment* end,
                                            std::ptrdiff_t a, std::ptrdiff_t b, double* chunk = nullptr) {
    using step::Walk;
    const step::FluxOut& out = f.out;
    for (const StepSegment* s = SegmentAt(begin, end, a); s != end && s->begin < b; ++s) {
        const std::ptrdiff_t sb = std::max<std::ptrdiff_t>(a, s->begin), se = std::min<std::ptrdiff_t>(b, s->end);
        if constexpr (Chunked) {
            const step::FluxOut to{chunk + (sb - a), out.U + sb, out.V + sb, out.W + sb, out.E + sb, out.P + sb};
            if (s->uniform)
                step::FluxRange<Dims, Velocities, Walk::Uniform>(f.flux, sb, se, s->offset, to);
            else
                step::FluxRange<Dims, Velocities, Walk::Indexed>(f.flux, sb, se, s->offset, to);
        } else {
            // On the baseline processor the flux loop stays scalar, where
            // the choice of the donor by index is the cheaper one.
            if (Avx2 && s->uniform)
                step::FluxRange<Dims, Velocities, Walk::Uniform, true>(f.flux, sb, se, s->offset, out);
            else
                step::FluxRange<Dims, Velocities, Walk::Indexed, true>(f.flux, sb, se, s->offset, out);
        }
    }
}

inline std::ptrdiff_t PieceBegin(const FusedWork& f, std::size_t piece) { return f.cuts[piece]; }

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
    // The runs, then the short runs they take in again, before anything
    // reads those cells (one loop: the stages' code laid out once).
    for (const RunList& runs : RunLists(f)) FirstRuns<Dims, Velocities, Gravity>(f, runs.begin, runs.end, a, b);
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
                for (const RunList& runs : RunLists(f))
                    FluxRuns<Dims, Velocities, Avx2, true>(f, runs.begin, runs.end, c, ce, densities);
                StreamValues(out.R + c, densities, ce - c);
                puts(c, ce, {densities, out.U + c, out.V + c, out.W + c, out.E + c, out.P + c}, c);
                c = ce;
            }
            return;
        }
    }
    // The runs, then the short runs they take in again, before the records
    // are written.
    for (const RunList& runs : RunLists(f)) FluxRuns<Dims, Velocities, Avx2>(f, runs.begin, runs.end, a, b);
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
inline Piece PieceOf(const FusedWork& f, std::size_t piece) {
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

// The two rounds over the pieces, each compiled for the baseline processor
// and for AVX2 here, and for AVX-512 in LPMRegionCellFusedStepAvx512.cpp.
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
// The rounds compiled for AVX-512 (the AVX2 code in vectors of 512 bits, the
// same operations): those of the volume and the flat step with velocities
// and without gravity, the common runs (one core here took about 9 % less
// time a step of a 400x400 region). Null for the others, which take their
// AVX2 rounds there.
common::step::RangeFunction Avx512Round(int dims, bool velocities, bool gravity, int round);

}  // namespace solver::fused
