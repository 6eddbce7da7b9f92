/*
 * Answers questions about the edited grid straight from the region, copying no cells. A cell's
 * velocity is found in two steps: its type picks a condition list and its condition number picks
 * the entry. The region is held by reference, so it must outlive this object, and an edit shows in
 * the next call.
 */
#include "editor/views/EditorCells.h"

namespace editor {

int TEditorCells::CellType(int i, int j, int k) const {
    // Outside the grid's entries (no grid yet) nothing is drawn.
    if (!region_.Pole.Contains(i, j, k)) return kNoneCell;
    return region_.Pole.TypeCell(i, j, k);
}

bool TEditorCells::CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const {
    if (!region_.Pole.Contains(i, j, k)) return false;
    const int t = region_.Pole.TypeCell(i, j, k);
    const int n = region_.Pole.NumberCondition(i, j, k);
    const std::vector<TFullCondition>* list = t == kGasCell      ? &region_.SimpleConditions
                                              : t == kInletCell  ? &region_.InletConditions
                                              : t == kOutletCell ? &region_.OutletConditions
                                                                 : nullptr;
    // Number 0 is a usable entry for gas only. On refusal U, V and W keep what the caller had in
    // them.
    if (!list || n < 0 || (t != kGasCell && n == 0) || static_cast<std::size_t>(n) >= list->size()) return false;
    const TFullCondition& c = (*list)[static_cast<std::size_t>(n)];
    U = c.U;
    V = c.V;
    W = c.W;
    return true;
}

common::TArrowSettings EditorArrowSettings(int Frequency_X, int Frequency_Y, int Frequency_Z, Extended VectorScale,
                                           Extended MinVectorScale) {
    common::TArrowSettings s;
    s.Frequency_X = Frequency_X;
    s.Frequency_Y = Frequency_Y;
    s.Frequency_Z = Frequency_Z;
    s.VectorScale = VectorScale;
    s.MinVectorScale = MinVectorScale;
    s.OutletArrows = true;
    return s;
}

}  // namespace editor
