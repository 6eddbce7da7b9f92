#pragma once
// The heat cell types of the selection commands' dialogs, with the code
// each name stands for: the cell type dialog offers "Solid body",
// "Adiabatic", "Heat flow", "Temperature", "Temp Alfa", the type
// replacement dialog "Solid body", "Adiabatic", "Temperature", "Heat flow",
// "Temp Alfa" in both lists. "Adiabatic" takes no condition
// (ConditionCode gives nothing, and the window says "Задан неверный тип
// ячеек"). No Qt.
//
// The window: fill solver_heat::TTpCellForm (or ComboBox1 of any cell type
// dialog) from HeatConditionTypes().Names(), editor::TTpCellForm2 with
// SetTypeNames(HeatReplaceTypes().Names()), and read the chosen names back
// through ReplaceCode / ConditionCode.
#include "editor/control/SelectionTypes.h"

namespace editor_geometry_heat {

const editor::TSelectionTypeNames& HeatConditionTypes();
const editor::TSelectionTypeNames& HeatReplaceTypes();

}  // namespace editor_geometry_heat
