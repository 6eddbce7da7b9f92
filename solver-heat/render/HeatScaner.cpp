/*
 * Turns one scanned cell into the scanner's text slots. The slots are emptied first, so a cell
 * outside the section, or a type without a value, leaves blanks rather than text from the previous
 * cell. The cell type then picks the value line, while two local tables supply the unit suffix and
 * the type's name.
 */
#include "solver-heat/render/HeatScaner.h"

#include "platform/Numbers.h"

namespace solver_heat {

namespace {
// The unit is a character code: '1' matches, a numeric 1 does not and gives no suffix.
std::string TemperatureUnit(std::uint8_t unit) {
    switch (unit) {
        case '1':
            return "  C";
        case '2':
            return "  K";
        case '3':
            return "  F";
        default:
            return {};
    }
}

// Null marks a type without a name, such as 2; the caller then prints the number itself.
const char* TypeName(int type) {
    switch (type) {
        case 0:
            return "Solid body";
        case 1:
            return "Adiabatic";
        case 3:
            return "None cell";
        case 4:
            return "Heat flow";
        case 5:
            return "Temperature";
        case 6:
            return "Temp Alfa";
        default:
            return nullptr;
    }
}
}  // namespace

void FillHeatScanerLines(std::vector<std::string>& lines, const solver::TScannedCell& cell,
                         std::uint8_t TypeDrawTemperature, Extended Alfa) {
    // Only grows the vector: entries from index 6 on keep their text.
    if (lines.size() < kHeatScanerLines) lines.resize(kHeatScanerLines);
    for (int i = 0; i < kHeatScanerLines; ++i) lines[static_cast<std::size_t>(i)].clear();
    if (!cell.Inside) return;
    lines[0] = "x=" + platform::IntToStr(cell.x);
    lines[1] = "y=" + platform::IntToStr(cell.y);
    lines[2] = "z=" + platform::IntToStr(cell.z);
    // The suffix only labels the number; cell.T is not converted between units here.
    const std::string t = "T=" + solver::ScanerNumber(cell.T) + TemperatureUnit(TypeDrawTemperature);
    switch (cell.TypeCell) {
        case 0:
        case 5:
            lines[3] = t;
            break;
        case 6:
            lines[3] = t;
            lines[4] = "Alfa=" + solver::ScanerNumber(Alfa) + "  Вт/(K м^2)";
            break;
        case 4:
            lines[3] = "Q=" + solver::ScanerNumber(cell.T) + "  Вт/м^2";
            break;
        // Types 1 and 3 also land here: they get a name below but no value line.
        default:
            break;
    }
    // An unknown type keeps no value of the cell shown before it.
    const char* name = TypeName(cell.TypeCell);
    lines[5] = "TypeCell: " + (name ? std::string(name) : platform::IntToStr(cell.TypeCell));
}

}  // namespace solver_heat
