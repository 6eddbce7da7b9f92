#pragma once
// The cell-count report "Количество ячеек..." in the heat editor's words:
// the solid body's cells, then each boundary kind present (adiabatic, heat
// flow, temperature, Temp Alfa; the gas kinds 7 to 9 too, should the grid
// hold them). No Qt.
//
// The window: count as the gas window does (TRegionCell::GetNumberCells
// into editor_geometry::TCellCounts) and show
// editor_geometry::CellCountReport(counts, HeatCellCountWords()).
#include "editor-geometry/control/GeometryWindowRules.h"

namespace editor_geometry_heat {

const editor_geometry::TCellCountWords& HeatCellCountWords();

}  // namespace editor_geometry_heat
