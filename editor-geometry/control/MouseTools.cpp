#include "editor-geometry/control/MouseTools.h"

#include "platform/Numbers.h"

namespace editor_geometry {

int ColumnSectionOf(int section) { return section == 8 ? 9 : 8; }

int RowSectionOf(int section) { return section == 10 ? 9 : 10; }

namespace {

std::string CellTypeName(int type) {
    switch (type) {
        case 0:
            return "Gas";
        case 1:
            return "Wall";
        case 3:
            return "None cell";
        case 4:
            return "Inlet";
        case 5:
            return "Thermal wall";
        case 6:
            return "Outlet";
        case 7:
            return "Inlet/Outlet";
        case 8:
            return "Opening";
        case 9:
            return "Porosity";
        default:
            return {};
    }
}

}  // namespace

void GeometryScanerLines(std::vector<std::string>& lines, const TScanerLineInput& in) {
    if (lines.size() < 12) lines.resize(12);
    for (int k = 0; k <= 11; ++k) lines[static_cast<std::size_t>(k)].clear();
    const solver::TScannedCell& c = in.Cell;
    if (!c.Inside) return;
    const auto num = [](Extended v) { return solver::ScanerNumber(v); };
    lines[0] = "x=" + platform::IntToStr(c.x);
    lines[1] = "y=" + platform::IntToStr(c.y);
    lines[2] = "z=" + platform::IntToStr(c.z);
    switch (c.TypeCell) {
        case 0:
        case 4:
        case 6:
        case 7:
            lines[3] = "U=" + num(c.U) + "  м/с";
            lines[4] = "V=" + num(c.V) + "  м/с";
            lines[5] = "W=" + num(c.W) + "  м/с";
            lines[6] = "|v|=" + num(c.Speed) + "  м/с";
            lines[7] = "T=" + num(c.T) + "  K";
            lines[8] = "P=" + num(c.P) + "  Па";
            lines[9] = "R=" + num(c.R) + "  кг/м3";
            break;
        case 5:
            lines[7] = "T=" + num(c.T) + "  K";
            if (in.DifferAlfa && in.NumThermalWallCond > 0 && in.Alfa)
                lines[11] = *in.Alfa < 0 ? "Alfa вычисляется" : "Alfa=" + platform::FloatToStr(*in.Alfa);
            break;
        case 8:
            lines[8] = "P=" + num(c.P) + "  Па";
            break;
        case 9:
            lines[8] = "Cf=" + num(c.P);
            break;
        default:
            break;
    }
    const std::string name = CellTypeName(c.TypeCell);
    if (!name.empty()) lines[10] = "TypeCell: " + name;
}

}  // namespace editor_geometry
