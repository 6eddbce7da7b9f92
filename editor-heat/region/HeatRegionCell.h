#pragma once
// The heat automaton editor's region: the gas editor's region whose step
// turns every 2×2 block without a wall a quarter turn, clockwise or
// anticlockwise at random, so hot cells wander like heat quanta. Creation,
// the files, the partitions and the shifts are the gas editor's.
//
// The turn of block (i, j) in step s is one bit of a counter-based
// generator keyed by (seed, s, j, (i − 1) / 64): every block has a draw of
// its own, so a grid is the same bytes whatever the thread count, the code
// path or the order the blocks are visited in. No Qt.
#include <cstdint>

#include "editor/region/EditorRegionCell.h"

namespace editor_heat {

// Cell types of the heat editor.
inline constexpr std::uint8_t kColdCell = 0;
inline constexpr std::uint8_t kHotCell = 1;
inline constexpr std::uint8_t kHeatWall = 8;

// The seed the program takes from the clock once, at its first use.
std::uint64_t StartSeed();

// The key of one step's draws.
std::uint64_t StepKey(std::uint64_t seed, std::uint64_t step);
// The draws of blocks 64·word + 1 .. 64·word + 64 of block row j (bit 0 the
// first of them): 1 turns a block clockwise, 0 anticlockwise.
std::uint64_t TurnWord(std::uint64_t key, int j, int word);
// The draw of block (i, j).
inline unsigned TurnBit(std::uint64_t key, int i, int j) {
    return static_cast<unsigned>(TurnWord(key, j, (i - 1) >> 6) >> ((i - 1) & 63) & 1);
}

// One block by its draw: r = 0 moves c1 → c2 → c4 → c3 → c1 (anticlockwise
// with y upwards), r = 1 the other way; a block holding a wall stays.
void TurnBlock(std::uint8_t& c1, std::uint8_t& c2, std::uint8_t& c3, std::uint8_t& c4, unsigned r);

// `count` blocks side by side (the block walk's Run): block n has positions
// 1, 2 at a[2n], a[2n + 1] and 3, 4 at b[2n], b[2n + 1], indices (i0 + n, j).
using TurnRunFunction = void (*)(std::uint64_t key, std::uint8_t* a, std::uint8_t* b, int count, int i0, int j);
void TurnRunPortable(std::uint64_t key, std::uint8_t* a, std::uint8_t* b, int count, int i0, int j);
void TurnRunAvx2(std::uint64_t key, std::uint8_t* a, std::uint8_t* b, int count, int i0, int j);
void TurnRunAvx512(std::uint64_t key, std::uint8_t* a, std::uint8_t* b, int count, int i0, int j);

class TRegionCell : public editor::TRegionCell {
public:
    TRegionCell();

    // The generator's seed (from the clock's at start, another for every
    // region object; tests set their own) and the number of steps taken,
    // the counter of the draws.
    std::uint64_t Seed = 0;
    std::uint64_t StepNumber = 0;

    // One step on layer z = 1 over the partition `FirstPhase` selects.
    void CellStep() override;
};

}  // namespace editor_heat
