#include "editor-geometry/control/MouseTools.h"

#include "platform/Numbers.h"

namespace editor_geometry {

int ColumnSectionOf(int section) { return section == 8 ? 9 : 8; }

int RowSectionOf(int section) { return section == 10 ? 9 : 10; }

void GeometryScanerLines(std::vector<std::string>& lines, const TScanerLineInput& in) {
    // The solver's lines in kelvin and pascal; then what this editor adds.
    solver::FillScanerLines(lines, in.Cell, '2', '4');
    if (lines.size() < 12) lines.resize(12);
    const solver::TScannedCell& c = in.Cell;
    lines[11].clear();
    if (!c.Inside) {
        lines[10].clear();
        return;
    }
    // This editor has no type 2.
    if (c.TypeCell == 2) lines[10].clear();
    if (c.TypeCell == 5 && in.DifferAlfa && in.NumThermalWallCond > 0 && in.Alfa)
        lines[11] = *in.Alfa < 0 ? "Alfa вычисляется" : "Alfa=" + platform::FloatToStr(*in.Alfa);
}

}  // namespace editor_geometry
