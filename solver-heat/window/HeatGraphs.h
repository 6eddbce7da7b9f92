#pragma once
// What the heat program's line and surface graphs show: temperature and the
// heat flux (W/m^2) of the conduction region under the gas solver's codes.
#include <string>

#include "solver/graphs/GraphSource.h"

namespace solver_heat {

// Surface colours: temperature light red, every other quantity turquoise.
inline constexpr platform::TColor kHeatTemperatureSurfaceColor = 0x6464FF;
inline constexpr platform::TColor kHeatFluxSurfaceColor = 0xC8FA00;

// The caption name of a quantity code (empty for an unknown one).
std::string HeatQuantityName(int code);
// The value of code `TypePar` from a temperature and the flux components;
// pressure, density and unknown codes are 0.
Extended HeatQuantity(int TypePar, Extended T, Extended qx, Extended qy, Extended qz);

class THeatGraphSource : public solver::TGraphQuantitySource {
public:
    std::string QuantityName(int code) const override { return HeatQuantityName(code); }
    bool SurfaceDrawColor(int TypePar, platform::TColor& colour) const override;
    // No pressure or density; the flux in place of the velocity.
    bool QuantityTool(int code, std::string& hint, std::string& mark) const override;
    std::string ProjectionCaption() const override { return "Проекция теплового потока"; }

protected:
    // The heat region keeps the temperature in E and the flux in U, V, W.
    Extended Quantity(int TypePar, const solver::TRegionCellValues& c, Extended previous) const override;
};

}  // namespace solver_heat
