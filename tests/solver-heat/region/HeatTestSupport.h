#pragma once
// Fixtures of the heat region tests: a region class that opens the
// protected state, and a writer of heat region files built from a cell
// function, so each test describes its small region in code.
#include <functional>
#include <memory>
#include <string>

#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/region/LPMRegionCell.h"

namespace heattest {

class HeatProbe : public solver_heat::TRegionCell {
public:
    using TRegionCell::AdhesCells;
    using TRegionCell::AdhesLinks;
    using TRegionCell::Cells;
    using TRegionCell::ContainerCells;
    using TRegionCell::ContainerLinks;
    using TRegionCell::HardCells;
    using TRegionCell::HardLinks;
    using TRegionCell::OutletCells;
    using TRegionCell::OutletLinks;
    using TRegionCell::SimpleCells;
    using TRegionCell::t;

    solver::Cell& At(int i, int j, int k) {
        SyncRecords();
        return *CellAt(i, j, k);
    }
    Extended E(int i, int j, int k) const {
        SyncRecords();
        return CellAt(i, j, k)->E;
    }
    // The records as the last step left them.
    const std::vector<solver::Cell>& Records() const {
        SyncRecords();
        return Cells;
    }

protected:
    std::unique_ptr<solver::TRegionCell> CreateEmpty() const override { return std::make_unique<HeatProbe>(); }
};

// A region described in code: its sizes, the type and values of every
// interior cell, the steps and the constants.
// A region description with the tests' defaults: every cell conducting at
// 300 K, Alfa 10, a steel body.
struct HeatRegionLayout : solver_heat::THeatRegionLayout {
    HeatRegionLayout() {
        type = [](int, int, int) { return 0; };
        value = [](int, int, int) { return Extended(300); };
        alfa = [](int, int, int) { return Extended(10); };
        dx = 0.01L;
        dt = 0.1L;
        lambda = 50;
        c = 500;
        rho = 8000;
    }
};

// The file text of the region (no statistics sections).
std::string HeatRegionText(const HeatRegionLayout& s);
// The region with a one-cell insulated shell around an nx x ny x nz body
// (nz 1: a plane region; the shell then lies in the plane only). The
// shell's type can be replaced per cell with `shell`.
HeatRegionLayout ShelledBody(int nx, int ny, int nz);
// Writes the text to `name` in the current folder and loads it.
void LoadText(solver_heat::TRegionCell& r, const std::string& text, const std::string& name = "region.tpd");

}  // namespace heattest
