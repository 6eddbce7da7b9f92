/*
 * Supplies the captions of the cell-count report as one constant table, built on the first call
 * and handed out by reference to the same object afterwards.
 */
#include "editor-geometry-heat/dialogs/HeatCellCountReport.h"

namespace editor_geometry_heat {

const editor_geometry::TCellCountWords& HeatCellCountWords() {
    static const editor_geometry::TCellCountWords words{
        "Задача теплопроводности",
        "  ячейки твердого тела ",
        "  граничные ячейки",
        {"    Adiabatic ", "    Heat flow ", "    Temperature ", "    Temp Alfa ", "    Inlet/Outlet ", "    Opening ",
         "    Porosity "}};
    return words;
}

}  // namespace editor_geometry_heat
