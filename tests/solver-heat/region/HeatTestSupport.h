#pragma once
// Fixtures of the heat region tests: a region class that opens the
// protected state, and a writer of heat region files built from a cell
// function, so each test describes its small region in code.
#include <functional>
#include <memory>
#include <string>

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
struct HeatRegionSpec {
    int nx = 1, ny = 1, nz = 1;
    std::function<int(int, int, int)> type = [](int, int, int) { return 0; };
    // E of a cell (temperature, flux q or ambient temperature).
    std::function<Extended(int, int, int)> value = [](int, int, int) { return Extended(300); };
    // Alfa of a heat-exchange cell.
    std::function<Extended(int, int, int)> alfa = [](int, int, int) { return Extended(10); };
    Extended dx = 0.01L, dt = 0.1L, t = 0, lambda = 50, c = 500, rho = 8000;
};

// The file text of the region (no statistics sections).
std::string HeatRegionText(const HeatRegionSpec& s);
// The region with a one-cell insulated shell around an nx x ny x nz body
// (nz 1: a plane region; the shell then lies in the plane only). The
// shell's type can be replaced per cell with `shell`.
HeatRegionSpec ShelledBody(int nx, int ny, int nz);
// Writes the text to `name` in the current folder and loads it.
void LoadText(solver_heat::TRegionCell& r, const std::string& text, const std::string& name = "region.tpd");

}  // namespace heattest
