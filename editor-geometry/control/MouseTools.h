#pragma once
// What the geometry editor's mouse tools decide without a window: the codes
// of its section tools, the section each one switches to, and the cell
// inspector's lines. No Qt.
#include <optional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "solver/control/CellScanner.h"

namespace editor_geometry {

// The section through the pressed column (119), row (120) or along a drawn
// line (121).
inline constexpr int kToolColumnSection = 119;
inline constexpr int kToolRowSection = 120;
inline constexpr int kToolLineSection = 121;

// The section through a column of `section` (8, 9 or 10): X gives Y, Y and
// Z give X; through a row: X and Y give Z, Z gives Y.
int ColumnSectionOf(int section);
int RowSectionOf(int section);

// A pressed cell as the inspector shows it: the picture's values, and for a
// thermal wall whether the region computes Alfa per condition, its number
// of thermal-wall conditions and the Alfa of the cell's condition (none
// when the cell's number names no condition).
struct TScanerLineInput {
    solver::TScannedCell Cell;
    bool DifferAlfa = false;
    int NumThermalWallCond = 0;
    std::optional<Extended> Alfa;
};

// Lines 0 to 11 (`lines` grown to 12 when shorter): the coordinates, the
// values the cell's type carries ("  K", "  Па"), the type and a thermal
// wall's Alfa. Every line that does not apply is emptied, lines 10 and 11
// included; a press outside the section empties all twelve.
void GeometryScanerLines(std::vector<std::string>& lines, const TScanerLineInput& in);

}  // namespace editor_geometry
