#pragma once
// The heat benchmarks' region: a plate of 298 x 298 conduction cells in a
// shell held at 300 K, with a smooth warm hump, so that every cell has a
// temperature and a flux. Loaded once into the program's region.
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver/region/RegionManager.h"

namespace heatbench {

inline void LoadPlate() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    solver_heat::THeatRegionLayout s;
    s.nx = s.ny = 300;
    s.type = [](int i, int j, int) { return i == 1 || i == 300 || j == 1 || j == 300 ? 5 : 0; };
    s.value = [](int i, int j, int) -> Extended {
        const Extended x = i - 120, y = j - 170;
        return 300 + 200 * std::exp(-(x * x + y * y) / 3000);
    };
    const auto file = std::filesystem::temp_directory_path() / "quorvane-heat-bench.tpd";
    platform::SaveFileAtomically(file, solver_heat::HeatRegionFileText(s));
    solver::RegionGuard() = solver::RegionGuardContext{};
    auto region = std::make_unique<solver_heat::TRegionCell>();
    region->Load(file.string());
    solver::RegionCell = std::move(region);
    std::filesystem::remove(file);
}

}  // namespace heatbench
