// Field averaging of the velocity and the change of the inlet condition.
#include <algorithm>

#include "platform/Messages.h"
#include "solver/region/LPMRegionCell.h"

namespace solver {

// ---------------------------------------------------------------------------
// Averaging

void TRegionCell::CreateOveragedPole() {
    NumberGasOveragedSteps = 0;
    GasV_OveragedPole.assign(GasCells().size(), VectorValue{});
}

void TRegionCell::StartOveraging() {
    // A list made for another grid is made anew.
    if (GasV_OveragedPole.size() != GasCells().size() || GasV_OveragedPole.empty()) {
        CreateOveragedPole();
        return;
    }
    NumberGasOveragedSteps = 0;
    std::fill(GasV_OveragedPole.begin(), GasV_OveragedPole.end(), VectorValue{});
}

void TRegionCell::GasCalculateOveragedValue() {
    // Averaging belongs to the region it was started on; a region loaded
    // since has none until it is started again.
    const std::vector<CellPointer>& gas = GasCells();
    if (GasV_OveragedPole.empty() || GasV_OveragedPole.size() != gas.size()) return;
    ++NumberGasOveragedSteps;
    // Each cell's own sum: on the step's threads.
    ForEachGasCellBlock([&](std::size_t, auto&& each) {
        each([&](std::size_t m, const TRegionCellValues& c) {
            VectorValue& sum = GasV_OveragedPole[m];
            sum.U += c.U;
            sum.V += c.V;
            sum.W += c.W;
        });
    });
}

void TRegionCell::ReturnOveragingFields() {
    const std::vector<CellPointer>& gas = GasCells();
    if (NumberGasOveragedSteps <= 0 || GasV_OveragedPole.empty() || GasV_OveragedPole.size() != gas.size()) {
        platform::ShowMessage(
            "Осредненных полей нет: осреднение не начато или не выполнено ни одного шага осреднения.");
        return;
    }
    ForgetStepValues();
    const auto n = static_cast<Extended>(NumberGasOveragedSteps);
    for (std::size_t m = 0; m < gas.size(); ++m) {
        Cell& c = Cells[static_cast<std::size_t>(gas[m])];
        const VectorValue& sum = GasV_OveragedPole[m];
        c.U = sum.U / n;
        c.V = sum.V / n;
        c.W = sum.W / n;
    }
}

// ---------------------------------------------------------------------------
// Inlet change

void TRegionCell::ChangeHardCondition(int CrdX1, int CrdX2, int CrdY1, int CrdY2, int CrdZ1, int CrdZ2, Extended U,
                                      Extended V, Extended W, Extended E, Extended P, Extended R) {
    ForgetStepValues();
    // Only interior cells can be inlets.
    CrdX1 = std::max(CrdX1, 1), CrdY1 = std::max(CrdY1, 1), CrdZ1 = std::max(CrdZ1, 1);
    CrdX2 = std::min(CrdX2, Nx), CrdY2 = std::min(CrdY2, Ny), CrdZ2 = std::min(CrdZ2, Nz);

    Cell value;
    value.U = value.Ut = U;
    value.V = value.Vt = V;
    value.W = value.Wt = W;
    value.E = value.Et = cv * E + (U * U + V * V + W * W) / 2;
    value.P = P;
    value.R = value.Rt = R;

    // Every record of a changed inlet cell: its own, and the copies the link
    // construction split off for the faces it serves (each reached through
    // the pointer of the gas neighbour across that face).
    std::vector<char> inletRecord(Cells.size(), 0), changed(Cells.size(), 0);
    for (const CellPointer p : HardCells) inletRecord[static_cast<std::size_t>(p)] = 1;
    auto give = [&](CellPointer p) {
        if (p == kNoCell || !inletRecord[static_cast<std::size_t>(p)]) return;
        Cell& c = Cells[static_cast<std::size_t>(p)];
        c.U = value.U, c.V = value.V, c.W = value.W, c.E = value.E, c.P = value.P, c.R = value.R;
        c.Ut = value.Ut, c.Vt = value.Vt, c.Wt = value.Wt, c.Et = value.Et, c.Rt = value.Rt;
        changed[static_cast<std::size_t>(p)] = 1;
    };
    // The neighbour at (di, dj, dk) reaches this cell through the pointer.
    struct Face {
        int di, dj, dk;
        CellPointer Cell::*pointer;
    };
    constexpr Face kFaces[6] = {{1, 0, 0, &Cell::west},   {-1, 0, 0, &Cell::east}, {0, 1, 0, &Cell::south},
                                {0, -1, 0, &Cell::north}, {0, 0, 1, &Cell::Down},  {0, 0, -1, &Cell::Up}};
    for (int x = CrdX1; x <= CrdX2; ++x)
        for (int y = CrdY1; y <= CrdY2; ++y)
            for (int z = CrdZ1; z <= CrdZ2; ++z) {
                const AddressCell& entry = Pole(x, y, z);
                if (entry.TypeCell != kInlet) continue;
                give(entry.AddrCell);
                for (const Face& f : kFaces) {
                    const AddressCell& nb = Pole(x + f.di, y + f.dj, z + f.dk);
                    if (nb.TypeCell == kGasCell && nb.AddrCell != kNoCell)
                        give(Cells[static_cast<std::size_t>(nb.AddrCell)].*f.pointer);
                }
            }
    // The links of the changed records take the new condition, so the step
    // uses it and the writer, which puts link values back into the records,
    // keeps it. Other links keep theirs.
    for (HardBoundaryLink& link : HardLinks)
        if (changed[static_cast<std::size_t>(link.BoundaryCell)]) FillHardLinkValues(link);
}

}  // namespace solver
