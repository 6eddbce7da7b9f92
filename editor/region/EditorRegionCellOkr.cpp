// The automaton's tables: the block partitions and the rules.
#include <algorithm>
#include <cmath>

#include "editor/region/EditorRegionCell.h"
#include "platform/Numbers.h"

namespace editor {

// Builds the tables the block automaton's step needs: where the four cells of each 2×2 block lie
// in either partition, and the rules that rewrite a block. CreateOkr fills the position tables
// from Nx and Ny and must run again whenever the sizes change. CreateRegion sets the phase that
// picks the partition, and CellStep flips it after each step.
void TBlockTable::Resize(int rows, int columns) {
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    values_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), 0);
}

// Inputs 0000 and 1111 have no rule, so the step leaves such blocks as they are. Each rule keeps
// the number of ones: 1000 becomes 0001, and 1001 becomes 0110.
const TRuleTable& DefaultRules() {
    static const TRuleTable rules{{
        {1, 0, 0, 1, 0, 1, 1, 0},
        {0, 1, 1, 0, 1, 0, 0, 1},
        {1, 0, 0, 0, 0, 0, 0, 1},
        {0, 1, 0, 0, 0, 0, 1, 0},
        {0, 0, 1, 0, 0, 1, 0, 0},
        {0, 0, 0, 1, 1, 0, 0, 0},
        {0, 1, 1, 1, 1, 1, 1, 0},
        {1, 0, 1, 1, 1, 1, 0, 1},
        {1, 1, 0, 1, 1, 0, 1, 1},
        {1, 1, 1, 0, 0, 1, 1, 1},
        {0, 0, 1, 1, 1, 1, 0, 0},
        {1, 1, 0, 0, 0, 0, 1, 1},
        {0, 1, 0, 1, 1, 0, 1, 0},
        {1, 0, 1, 0, 0, 1, 0, 1},
    }};
    return rules;
}

TRegionCell::TRegionCell() : MTable(DefaultRules()) {}

bool TRegionCell::CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, Extended dx1, Extended dy1,
                               Extended dz1, Extended dt1) {
    if (!TRegionBase::CreateRegion(X, Y, Z, TypeRegion, TypeCell, dx1, dy1, dz1, dt1)) return false;
    // Set only after the base succeeds, so a refused region keeps its phase.
    FirstPhase = true;
    return true;
}

void TRegionCell::CreateOkr() {
    // WalkFits repeats this rounding and compares the results, so both must change together.
    MNx = static_cast<int>(platform::Round(Nx / 2.0));
    MNy = static_cast<int>(platform::Round(Ny / 2.0));
    MNz = static_cast<int>(platform::Round(Nz / 2.0));
    TBlockTable* const tables[16] = {&FirstOkr1_x,  &FirstOkr1_y,  &FirstOkr2_x,  &FirstOkr2_y,
                                     &FirstOkr3_x,  &FirstOkr3_y,  &FirstOkr4_x,  &FirstOkr4_y,
                                     &SecondOkr1_x, &SecondOkr1_y, &SecondOkr2_x, &SecondOkr2_y,
                                     &SecondOkr3_x, &SecondOkr3_y, &SecondOkr4_x, &SecondOkr4_y};
    // One extra row and column, because blocks count from 1; index 0 stays zero.
    for (TBlockTable* t : tables) t->Resize(MNx + 1, MNy + 1);
    auto set = [](TBlockTable& tx, TBlockTable& ty, int i, int j, int x, int y) {
        tx[i][j] = x;
        ty[i][j] = y;
    };
    for (int i = 1; i <= MNx; ++i)
        for (int j = 1; j <= MNy; ++j) {
            set(FirstOkr1_x, FirstOkr1_y, i, j, 2 * i - 1, 2 * j - 1);
            set(FirstOkr2_x, FirstOkr2_y, i, j, 2 * i, 2 * j - 1);
            set(FirstOkr3_x, FirstOkr3_y, i, j, 2 * i - 1, 2 * j);
            set(FirstOkr4_x, FirstOkr4_y, i, j, 2 * i, 2 * j);
        }
    // The second partition is shifted by one cell; its last block column
    // and row wrap round to x = 1 and y = 1.
    for (int i = 1; i <= MNx; ++i)
        for (int j = 1; j <= MNy; ++j) {
            // With Nx = 6, blocks 1 to 3 take x pairs (2, 3), (4, 5) and (6, 1).
            const int x1 = i == MNx ? Nx : 2 * i, x2 = i == MNx ? 1 : 2 * i + 1;
            const int y1 = j == MNy ? Ny : 2 * j, y2 = j == MNy ? 1 : 2 * j + 1;
            set(SecondOkr1_x, SecondOkr1_y, i, j, x1, y1);
            set(SecondOkr2_x, SecondOkr2_y, i, j, x2, y1);
            set(SecondOkr3_x, SecondOkr3_y, i, j, x1, y2);
            set(SecondOkr4_x, SecondOkr4_y, i, j, x2, y2);
        }
}

}  // namespace editor
