#pragma once
// The automaton editors' region: the common region with the tables of the
// 2×2 block automaton, its two partitions, rules and phase.
#include <array>

#include "common/KernelPath.h"
#include "editor/region/EditorRegionBase.h"

namespace editor {

// One table of a block partition, indexed [block i][block j] from 0 to
// MNx and MNy (blocks from 1): a grid x or y of one position of each block.
class TBlockTable {
public:
    void Resize(int rows, int columns);
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int* operator[](int i) { return values_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(columns_); }
    const int* operator[](int i) const {
        return values_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(columns_);
    }

private:
    int rows_ = 0, columns_ = 0;
    std::vector<int> values_;
};

// The automaton's rules: inputs for block positions 1 to 4, then outputs.
inline constexpr int kRuleCount = 14;
using TRuleTable = std::array<std::array<int, 8>, kRuleCount>;
// The rules the main window fills in a new region object.
const TRuleTable& DefaultRules();

// The code the automaton's block walk runs: the suite's choice of the hot
// loops' path (common/KernelPath.h), forced in tests to compare bytes.
using StepPath = common::step::KernelPath;
inline void SetStepPath(StepPath path) { common::step::SetKernelPath(path); }
inline bool StepAvx2Available() { return common::step::Avx2Available(); }
// The path the walk takes now (never Automatic).
inline StepPath CurrentStepPath() { return common::step::CurrentKernelPath(); }

class TRegionCell : public TRegionBase {
public:
    TRegionCell();

    // Automaton: blocks per axis, the two partitions, the rules, the phase.
    int MNx = 0;
    int MNy = 0;
    int MNz = 0;  // Nz halved the same way; no partition uses it
    TBlockTable FirstOkr1_x, FirstOkr1_y, FirstOkr2_x, FirstOkr2_y, FirstOkr3_x, FirstOkr3_y, FirstOkr4_x,
        FirstOkr4_y;
    TBlockTable SecondOkr1_x, SecondOkr1_y, SecondOkr2_x, SecondOkr2_y, SecondOkr3_x, SecondOkr3_y, SecondOkr4_x,
        SecondOkr4_y;
    TRuleTable MTable{};  // MTable[rule - 1][0 .. 3] inputs, [4 .. 7] outputs
    bool FirstPhase = false;

    // A new region starts in the first phase.
    bool CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, Extended dx1, Extended dy1, Extended dz1,
                      Extended dt1) override;

    // The automaton: both partitions from Nx and Ny; one step on z = 1.
    void CreateOkr();
    virtual void CellStep();

protected:
    // The partitions follow the sizes, so that the automaton stays inside.
    void GridResized() override { CreateOkr(); }

    // Chooses one thread or several for the automaton's step.
    common::step::ThreadChoice stepThreads_;
};

}  // namespace editor
