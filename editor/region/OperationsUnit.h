#pragma once
// The one-level undo journal of the drawing commands: each painted cell
// with its values before and after. Each replay writes one set into the
// grid and swaps the sets, so replays alternate undo and redo.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace editor {

class TRegionBase;

// One recorded cell change: set 1 is what the next replay writes (the cell
// before the change when recorded), set 2 the other values.
struct OperAct {
    int x = 0;
    int y = 0;
    int z = 0;
    std::uint8_t TypeCell1 = 0;
    std::uint8_t TypeCell2 = 0;
    int NumberCondition1 = 0;
    int NumberCondition2 = 0;
    bool fixed1 = false;
    bool fixed2 = false;
    bool operator==(const OperAct&) const = default;
};

class TOperations {
public:
    // The journal replays into this region, which outlives it.
    explicit TOperations(TRegionBase& region) : region_(region) {}

    void InitializeOperations();
    // Appends one record (set 1 the cell before, set 2 after).
    void AddOperation(int x, int y, int z, int NumberCondition1, int NumberCondition2, std::uint8_t TypeCell1,
                      std::uint8_t TypeCell2, bool fixed1, bool fixed2);
    // Replays the records into the grid and swaps their sets: the first
    // call restores every recorded cell to its state before the command,
    // the next to its state after it, and so on. A cell recorded more than
    // once ends as its first record found it (undo) or its last one left it
    // (redo). Changes nothing once the grid was re-dimensioned or shifted
    // after the recording, and never writes outside the grid.
    void Execute();
    void DisposeOperations();

    int NumberOperations() const { return static_cast<int>(records_.size()); }
    // A replay would change the grid: records of the grid as it is.
    bool CanUndo() const;
    // Called when CanUndo may have changed (the journal filled or emptied).
    std::function<void()> OnChange;
    const std::vector<OperAct>& Operations() const { return records_; }
    // Grows with every record added and every replay, emptying or not: the
    // window tells by it whether the region changed since it was saved.
    std::uint64_t Revision() const { return revision_; }

private:
    TRegionBase& region_;
    std::vector<OperAct> records_;
    // The grid the records belong to (TRegionBase::GridGeneration).
    std::uint64_t generation_ = 0;
    // The next replay undoes (records last to first) or redoes.
    bool undone_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace editor
