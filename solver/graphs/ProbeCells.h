#pragma once
// Probe values of the loaded gas region, read through the region facade.
#include "solver/control/ProbeSlots.h"

namespace solver {

class TRegionProbeCells : public IProbeCells {
public:
    // cv: the renderer's heat capacity, for the temperature.
    explicit TRegionProbeCells(Extended cv = 709.1067) : cv_(cv) {}
    bool InGrid(int i, int j, int k) const override;
    bool IsGas(int i, int j, int k) const override;
    Extended Quantity(int code, int i, int j, int k) const override;

private:
    Extended cv_;
};

}  // namespace solver
