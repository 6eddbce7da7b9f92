#pragma once
// The heat cell scanner's six lines: the cell's indices, its temperature
// (or the prescribed flux of a heat-flow cell, or the temperature and the
// heat-exchange coefficient) and its type.
#include <cstdint>
#include <string>
#include <vector>

#include "solver/control/CellScanner.h"

namespace solver_heat {

inline constexpr int kHeatScanerLines = 6;

// Fills lines 0 to 5 (grown to 6 when shorter) for `cell`, whose T holds the
// picture's value (temperature in unit TypeDrawTemperature '1' C, '2' K,
// '3' F; a heat-flow cell's q). `Alfa` is the heat-exchange coefficient of
// a "Temp Alfa" cell. A cell outside the section empties the six lines; a
// type the heat region does not know shows its number and no value.
void FillHeatScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell,
                         std::uint8_t TypeDrawTemperature, Extended Alfa);

}  // namespace solver_heat
