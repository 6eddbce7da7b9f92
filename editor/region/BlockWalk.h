#pragma once
// The walk of the automaton over the 2×2 blocks of one partition of the
// plane z = 1, with the block rule as a policy (no call through a pointer
// per block).
//
// A rule rewrites the four type bytes of a block from nothing but those
// bytes and the block's indices, so blocks that share no cell may run in
// any order and on several threads. Blocks share cells only at odd sizes,
// in the last block column or row of the second partition; the walk keeps
// the documented order (i outer, j inner) wherever two blocks share a cell:
//   first partition: every block, (2i − 1, 2j − 1) .. (2i, 2j); they are
//     disjoint (at Nx = 4k + 3 the last column reaches the fictive x = Nx + 1);
//   second partition: the inner blocks (i < MNx, j < MNy) at (2i, 2j),
//     each row pair's followed by its block of the right column (i = MNx:
//     columns Nx and 1), but for the last pair; then the top row (j = MNy:
//     rows Ny and 1); then the last right-column block and the corner. A
//     cell an inner block shares with a top-row block lies in the same
//     block column, where the inner block comes first; a right-column block
//     shares cells only with the blocks of its own row pair, and the last
//     one also with the top row's last block, which it follows.
//
// Rule policy:
//   void Block(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3,
//              std::uint8_t& c4, int i, int j) const;
//   void Run(std::uint8_t* a, std::uint8_t* b, int count, int i0, int j) const;
// Run rewrites `count` blocks side by side: block n has positions 1, 2 at
// a[2n], a[2n + 1] and 3, 4 at b[2n], b[2n + 1], indices (i0 + n, j).
// RunBlocks below is a Run made of Block calls.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "common/StepParallel.h"
#include "common/TimedRun.h"
#include "editor/region/EditorRegionCell.h"

namespace editor::automaton {

template <class Rule>
void RunBlocks(const Rule& rule, std::uint8_t* a, std::uint8_t* b, int count, int i0, int j) {
    for (int n = 0; n < count; ++n) rule.Block(a[2 * n], a[2 * n + 1], b[2 * n], b[2 * n + 1], i0 + n, j);
}

// Whether the grid holds the plane and the partitions its sizes call for:
// a walk never leaves the grid.
bool WalkFits(const TRegionCell& region);

// `grain`: the blocks one more thread must at least get (0: the pool's
// default); a fast rule takes more, so that waking threads stays cheap.
template <class Rule>
void WalkBlocks(TRegionCell& region, bool first, const Rule& rule, std::size_t grain = 0) {
    const int Nx = region.Nx, Ny = region.Ny, MNx = region.MNx, MNy = region.MNy;
    if (MNx < 1 || MNy < 1 || !WalkFits(region)) return;
    TEditPole& pole = region.Pole;
    const int x0 = first ? 1 : 2;
    const int perRow = first ? MNx : MNx - 1;
    const int rows = first ? MNy : MNy - 1;
    // The blocks of the disjoint rows, row pair after row pair. In the
    // second partition a row pair's wrapping block follows its last inner
    // block on the same thread (they share x = Nx at Nx = 4k + 3), except
    // the last pair's, which may share (Nx, Ny) with the top row.
    struct Context {
        TEditPole& pole;
        const Rule& rule;
        int x0, perRow, first, Nx, wrapRows;
    } context{pole, rule, x0, perRow, first ? 1 : 0, Nx, first ? 0 : MNy - 2};
    const std::size_t count = static_cast<std::size_t>(perRow > 0 ? perRow : 0) * static_cast<std::size_t>(rows);
    auto range = [&context](std::size_t begin, std::size_t end) {
        const Context& c = context;
        const std::size_t per = static_cast<std::size_t>(c.perRow);
        while (begin < end) {
            const int j = static_cast<int>(begin / per) + 1;
            const int n0 = static_cast<int>(begin % per);
            const int n1 = static_cast<int>(std::min<std::size_t>(per, n0 + (end - begin)));
            const int ya = c.first ? 2 * j - 1 : 2 * j;
            std::uint8_t* a = c.pole.TypeRow(ya, 1);
            std::uint8_t* b = c.pole.TypeRow(ya + 1, 1);
            c.rule.Run(a + c.x0 + 2 * n0, b + c.x0 + 2 * n0, n1 - n0, n0 + 1, j);
            if (n1 == c.perRow && j <= c.wrapRows) c.rule.Block(a[c.Nx], a[1], b[c.Nx], b[1], c.perRow + 1, j);
            begin += static_cast<std::size_t>(n1 - n0);
        }
    };
    if (count > 0) common::step::ForEachRange(count, std::move(range), grain);
    if (first) return;
    // The top row wraps round from y = Ny to y = 1.
    if (perRow > 0) rule.Run(pole.TypeRow(Ny, 1) + 2, pole.TypeRow(1, 1) + 2, perRow, 1, MNy);
    // The rest of the right column wraps round from x = Nx to x = 1, then
    // the corner.
    for (int j = perRow > 0 ? std::max(MNy - 1, 1) : 1; j <= MNy; ++j) {
        const int y1 = j == MNy ? Ny : 2 * j, y2 = j == MNy ? 1 : 2 * j + 1;
        std::uint8_t* a = pole.TypeRow(y1, 1);
        std::uint8_t* b = pole.TypeRow(y2, 1);
        rule.Block(a[Nx], a[1], b[Nx], b[1], MNx, j);
    }
}

// The rule of the rule table: the first of the 14 rules whose inputs
// equal the block's four types writes its outputs.
class TableRule {
public:
    explicit TableRule(const TRuleTable& rules) : rules_(rules) {}
    void Block(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4, int, int) const {
        for (const auto& r : rules_)
            if (c1 == r[0] && c2 == r[1] && c3 == r[2] && c4 == r[3]) {
                c1 = static_cast<std::uint8_t>(r[4]);
                c2 = static_cast<std::uint8_t>(r[5]);
                c3 = static_cast<std::uint8_t>(r[6]);
                c4 = static_cast<std::uint8_t>(r[7]);
                return;
            }
    }
    void Run(std::uint8_t* a, std::uint8_t* b, int count, int i0, int j) const { RunBlocks(*this, a, b, count, i0, j); }

private:
    const TRuleTable& rules_;
};

// The same rule for tables of 0/1 codes only, as 16 entries over the
// blocks of 0/1 cells (bit p − 1 of a code: position p holds 1). A block
// with another code matches none of these rules and stays.
struct BitTable {
    std::uint8_t out[16];
    // The same outputs as the two bytes of each block row, positions 1 and
    // 2 (3 and 4) in memory order.
    std::uint8_t rowA[16][2];
    std::uint8_t rowB[16][2];
    // And as the two bits of each block row (bit 0 position 1 or 3), four
    // times over: a table for each 128-bit lane of an AVX-512 register.
    alignas(64) std::uint8_t bitsA[64];
    alignas(64) std::uint8_t bitsB[64];
};
// False when some rule holds a code other than 0 and 1.
bool MakeBitTable(const TRuleTable& rules, BitTable& table);

using BitRunFunction = void (*)(const BitTable& table, std::uint8_t* a, std::uint8_t* b, int count);
void BitRunPortable(const BitTable& table, std::uint8_t* a, std::uint8_t* b, int count);
void BitRunAvx2(const BitTable& table, std::uint8_t* a, std::uint8_t* b, int count);
void BitRunAvx512(const BitTable& table, std::uint8_t* a, std::uint8_t* b, int count);

// One block of 0/1 cells through the table.
inline void BitBlock(const BitTable& table, std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4) {
    if ((c1 | c2 | c3 | c4) > 1) return;
    const unsigned o = table.out[c1 | c2 << 1 | c3 << 2 | c4 << 3];
    c1 = static_cast<std::uint8_t>(o & 1);
    c2 = static_cast<std::uint8_t>(o >> 1 & 1);
    c3 = static_cast<std::uint8_t>(o >> 2 & 1);
    c4 = static_cast<std::uint8_t>(o >> 3 & 1);
}

class BitTableRule {
public:
    BitTableRule(const BitTable& table, BitRunFunction run) : table_(table), run_(run) {}
    void Block(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4, int, int) const {
        BitBlock(table_, c1, c2, c3, c4);
    }
    void Run(std::uint8_t* a, std::uint8_t* b, int count, int, int) const { run_(table_, a, b, count); }

private:
    const BitTable& table_;
    BitRunFunction run_;
};

// A walk with the thread count left to the program times itself and keeps
// to the fastest count, and times the code paths of `paths` at first
// (common/TimedRun.h), on one thread.
template <class Rule>
void TimedWalk(TRegionCell& region, bool first, const Rule& rule, common::step::ThreadChoice& choice,
               std::size_t grain = 0, common::step::KernelPathChoice* paths = nullptr) {
    const std::size_t cells =
        static_cast<std::size_t>(std::max(region.Nx, 0)) * static_cast<std::size_t>(std::max(region.Ny, 0));
    // The paths are timed on one thread: on a busy machine the runs of many
    // threads vary more than the paths differ.
    const common::step::OneThread alone(paths != nullptr && paths->Timing());
    const common::step::TimedRun timed(choice, paths, cells, common::step::ThreadsFor(cells / 4, grain));
    WalkBlocks(region, first, rule, grain);
}

}  // namespace editor::automaton
