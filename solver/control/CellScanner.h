#pragma once
// The lines of the cell scanner: the indices of the pressed cell, its
// values in the picture's units and its type.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace solver {

// A cell of the section as the cell scanner shows it. T and P are already in
// the picture's units; Speed is the modulus of (U, V, W).
struct TScannedCell {
    bool Inside = false;  // the press hit a cell of the section
    int x = 0, y = 0, z = 0;
    int TypeCell = 0;
    Extended U = 0, V = 0, W = 0, Speed = 0, T = 0, P = 0, R = 0;
};

// The region indices of column c, row r of section Section (8 X, 9 Y, 10 Z
// cut) numbered SectionNum; all 0 for the polyline section.
void ScannedIndices(int Section, int SectionNum, int c, int r, int& x, int& y, int& z);

// A number of the cell scanner: its general text cut to 10 characters; a
// scientific text keeps its exponent and loses mantissa digits instead.
std::string ScanerNumber(Extended value);

// The values of column c, row r of a section picture's arrays (`TC`,
// `Vector_U` .. `R`), when the cell lies in the section and the arrays hold
// it; the indices are the caller's.
template <class Picture>
TScannedCell ScannedValues(const Picture& g, int c, int r) {
    TScannedCell cell;
    cell.Inside = c >= 1 && c <= g.NumX && r >= 1 && r <= g.NumY && g.TC.InRange(c, r) && g.Vector_U.InRange(c, r) &&
                  g.T.InRange(c, r) && g.P.InRange(c, r) && g.R.InRange(c, r);
    if (!cell.Inside) return cell;
    cell.TypeCell = g.TC(c, r);
    cell.U = g.Vector_U(c, r);
    cell.V = g.Vector_V(c, r);
    cell.W = g.Vector_W(c, r);
    cell.Speed = std::sqrt(cell.U * cell.U + cell.V * cell.V + cell.W * cell.W);
    cell.T = g.T(c, r);
    cell.P = g.P(c, r);
    cell.R = g.R(c, r);
    return cell;
}

// Fills lines 0 to 10 of `lines` (grown to 11 when shorter) for `cell`, the
// units being TypeDrawTemperature '1' C, '2' K, '3' F and TypeDrawPressure
// '4' Pa, '5' kgf/cm2, '6' atm. A cell outside the section empties lines
// 0 to 9; the value lines a cell type does not carry are emptied.
void FillScanerLines(std::vector<std::string>& lines, const TScannedCell& cell, std::uint8_t TypeDrawTemperature,
                     std::uint8_t TypeDrawPressure);

}  // namespace solver
