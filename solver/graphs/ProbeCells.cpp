/*
 * Answers probe questions from region 0: whether a cell lies inside the grid, whether it is gas,
 * and which value a quantity has there.
 */
#include "solver/graphs/ProbeCells.h"

#include "solver/region/RegionManager.h"

namespace solver {

bool TRegionProbeCells::InGrid(int i, int j, int k) const {
    return i >= 1 && j >= 1 && k >= 1 && i <= RegionGetNx(0) && j <= RegionGetNy(0) && k <= RegionGetNz(0);
}

bool TRegionProbeCells::IsGas(int i, int j, int k) const { return RegionGetTypeCell(0, i, j, k) == 0; }

Extended TRegionProbeCells::Quantity(int code, int i, int j, int k) const {
    const TRegionCellValues c = RegionGetCellValues(0, i, j, k);
    // E includes kinetic energy, so that is taken off before dividing.
    const Extended T = (c.E - (c.U * c.U + c.V * c.V + c.W * c.W) / 2) / cv_;
    return ProbeGasQuantity(code, c.U, c.V, c.W, c.P, c.R, T);
}

}  // namespace solver
