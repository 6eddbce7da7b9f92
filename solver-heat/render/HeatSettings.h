#pragma once
// The heat program's first settings where they differ from the gas
// solver's: its arrows are heat flux, whose colour ranges are in W/m2.
#include <filesystem>

#include "solver/render/GraphSettings.h"

namespace solver_heat {

// The defaults of `file` for the heat program.
solver::TDrawSettings HeatDefaultDrawSettings(solver::TSettingsFile file);

// Writes the arrow settings files (main and overlay) with the heat defaults
// into `folder` where they are missing.
void WriteHeatDefaultSettings(const std::filesystem::path& folder);

}  // namespace solver_heat
