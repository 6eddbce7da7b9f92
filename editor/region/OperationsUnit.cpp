#include "editor/region/OperationsUnit.h"

#include <utility>

#include "editor/region/EditorRegionBase.h"

namespace editor {

void TOperations::InitializeOperations() { DisposeOperations(); }

void TOperations::AddOperation(int x, int y, int z, int NumberCondition1, int NumberCondition2,
                               std::uint8_t TypeCell1, std::uint8_t TypeCell2, bool fixed1, bool fixed2) {
    // Records added after an undo (the cone, the pyramid and the fills add
    // to the journal) start it anew: the next undo would otherwise redo the
    // command just undone.
    if (undone_) records_.clear();
    const bool first = records_.empty();
    if (first) {
        generation_ = region_.GridGeneration();
        undone_ = false;
    }
    ++revision_;
    records_.push_back({x, y, z, TypeCell1, TypeCell2, NumberCondition1, NumberCondition2, fixed1, fixed2});
    if (first && OnChange) OnChange();
}

bool TOperations::CanUndo() const { return !records_.empty() && generation_ == region_.GridGeneration(); }

void TOperations::Execute() {
    if (records_.empty() || generation_ != region_.GridGeneration()) return;
    TEditPole& pole = region_.Pole;
    const int nx = region_.Nx, ny = region_.Ny, nz = region_.Nz;
    auto replay = [&](OperAct& r) {
        if (r.x >= 1 && r.y >= 1 && r.z >= 1 && r.x <= nx && r.y <= ny && r.z <= nz &&
            pole.Contains(r.x, r.y, r.z)) {
            pole.TypeCell(r.x, r.y, r.z) = r.TypeCell1;
            pole.NumberCondition(r.x, r.y, r.z) = r.NumberCondition1;
            pole.fixed(r.x, r.y, r.z) = r.fixed1;
        }
        std::swap(r.TypeCell1, r.TypeCell2);
        std::swap(r.NumberCondition1, r.NumberCondition2);
        std::swap(r.fixed1, r.fixed2);
    };
    // An undo goes from the last record to the first, so that a cell
    // recorded twice ends as the first record found it; a redo goes the
    // other way and leaves it as the last record made it.
    if (!undone_)
        for (auto r = records_.rbegin(); r != records_.rend(); ++r) replay(*r);
    else
        for (OperAct& r : records_) replay(r);
    undone_ = !undone_;
    ++revision_;
}

void TOperations::DisposeOperations() {
    const bool had = !records_.empty();
    records_.clear();
    undone_ = false;
    if (had && OnChange) OnChange();
}

}  // namespace editor
