/*
 * Maps the gas solver's quantity codes to heat captions, values, colours and tool button texts.
 * THeatGraphSource unpacks a region cell into temperature and flux and passes them to
 * HeatQuantity, which the probes also use, so graphs and probes agree on what a code means.
 */
#include "solver-heat/window/HeatGraphs.h"

#include "solver/control/GraphSlots.h"

namespace solver_heat {

// Codes 1 and 6 share one caption. 101 to 103 are projections on planes, 104 to 106 signed
// projections on axes, and 107 to 109 the moduli of the latter.
std::string HeatQuantityName(int code) {
    switch (code) {
        case 1:
        case 6:
            return "Модуль теплового потока";
        case 2:
            return "Температура";
        case 3:
            return "Давление";
        case 4:
            return "Плотность";
        case 101:
            return "Проекция теплового потока на плоскость XY";
        case 102:
            return "Проекция теплового потока на плоскость XZ";
        case 103:
            return "Проекция теплового потока на плоскость YZ";
        case 104:
            return "Проекция теплового потока на ось X";
        case 105:
            return "Проекция теплового потока на ось Y";
        case 106:
            return "Проекция теплового потока на ось Z";
        case 107:
            return "Модуль проекции теплового потока на ось X";
        case 108:
            return "Модуль проекции теплового потока на ось Y";
        case 109:
            return "Модуль проекции теплового потока на ось Z";
        default:
            return {};
    }
}

Extended HeatQuantity(int TypePar, Extended T, Extended qx, Extended qy, Extended qz) {
    // The gas graphs' table with the flux for the velocity and the
    // temperature kept as such; the heat has no pressure or density (0).
    return solver::GraphQuantity(TypePar, qx, qy, qz, T, 0, 0, 1, true, 0);
}

// Code 2 alone gets the temperature colour; any other code, even an unknown one, gets the flux
// colour. The result is true in either case.
bool THeatGraphSource::SurfaceDrawColor(int TypePar, platform::TColor& colour) const {
    colour = TypePar == 2 ? kHeatTemperatureSurfaceColor : kHeatFluxSurfaceColor;
    return true;
}

// False is returned for pressure and density, which the heat program does not offer. True with
// hint and mark untouched means the tool stays and the caller's texts stand, so only the flux
// tools are reworded.
bool THeatGraphSource::QuantityTool(int code, std::string& hint, std::string& mark) const {
    switch (code) {
        case 3:
        case 4:
            return false;
        case 6:
            hint = "Добавить график модуля теплового потока";
            mark = "|q|";
            return true;
        case kProjectionTool:
            hint = "Добавить график проекции теплового потока";
            mark = "qx";
            return true;
        default:
            return true;
    }
}

// The previous value is ignored: the result depends on the current cell alone.
Extended THeatGraphSource::Quantity(int TypePar, const solver::TRegionCellValues& c, Extended /*previous*/) const {
    return HeatQuantity(TypePar, c.E, c.U, c.V, c.W);
}

}  // namespace solver_heat
