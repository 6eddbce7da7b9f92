// One step of the 2×2 block automaton on the plane z = 1.
#include "editor/region/EditorRegionCell.h"

namespace editor {

void TRegionCell::CellStep() {
    if (Pole.Empty() || MNx < 1 || MNy < 1) {
        FirstPhase = !FirstPhase;
        return;
    }
    const bool first = FirstPhase;
    const TBlockTable* px[4] = {first ? &FirstOkr1_x : &SecondOkr1_x, first ? &FirstOkr2_x : &SecondOkr2_x,
                                first ? &FirstOkr3_x : &SecondOkr3_x, first ? &FirstOkr4_x : &SecondOkr4_x};
    const TBlockTable* py[4] = {first ? &FirstOkr1_y : &SecondOkr1_y, first ? &FirstOkr2_y : &SecondOkr2_y,
                                first ? &FirstOkr3_y : &SecondOkr3_y, first ? &FirstOkr4_y : &SecondOkr4_y};
    for (int i = 1; i <= MNx; ++i)
        for (int j = 1; j <= MNy; ++j) {
            std::uint8_t* c[4];
            for (int p = 0; p < 4; ++p) c[p] = &Pole.TypeCell((*px[p])[i][j], (*py[p])[i][j], 1);
            for (const auto& rule : MTable)
                if (*c[0] == rule[0] && *c[1] == rule[1] && *c[2] == rule[2] && *c[3] == rule[3]) {
                    for (int p = 0; p < 4; ++p) *c[p] = static_cast<std::uint8_t>(rule[4 + p]);
                    break;
                }
        }
    FirstPhase = !FirstPhase;
}

}  // namespace editor
