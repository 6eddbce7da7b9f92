/*
 * Turns a scanned cell into the text lines of the scanner. ScannedIndices maps a column and row of
 * a cut to region indices, and FillScanerLines puts indices, values and type name at fixed line
 * positions, choosing the values by cell type. Numbers go through ScanerNumber, which limits their
 * width but keeps their magnitude readable.
 */
#include "solver/control/CellScanner.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace solver {

namespace {

// Counts the characters of the number alone; the label and the unit come on top.
constexpr std::size_t kWidth = 10;

// The unit is a character, so a byte with the numeric value 1 would fall to the default and read
// as kelvin.
std::string TemperatureUnit(std::uint8_t unit) {
    switch (unit) {
        case '1':
            return "  C";
        case '3':
            return "  F";
        default:
            return "  K";
    }
}

std::string PressureUnit(std::uint8_t unit) {
    switch (unit) {
        case '5':
            return "  кгс/см2";
        case '6':
            return "  атм";
        default:
            return "  Па";
    }
}

// Codes 2 and 5 share a name, but only 5 gets a temperature line in FillScanerLines. An unknown
// code gives an empty name, which empties the type line.
std::string TypeName(int type) {
    switch (type) {
        case 0:
            return "Gas";
        case 1:
            return "Wall";
        case 2:
        case 5:
            return "Thermal wall";
        case 3:
            return "None cell";
        case 4:
            return "Inlet";
        case 6:
            return "Outlet";
        case 7:
            return "Inlet/Outlet";
        case 8:
            return "Opening";
        case 9:
            return "Porosity";
        default:
            return "";
    }
}

}  // namespace

// The fixed index is the one the cut is normal to: section 9 numbered 4, column 2, row 7 gives
// x=2, y=4, z=7.
void ScannedIndices(int Section, int SectionNum, int c, int r, int& x, int& y, int& z) {
    switch (Section) {
        case 8:
            x = SectionNum, y = c, z = r;
            break;
        case 9:
            x = c, y = SectionNum, z = r;
            break;
        case 10:
            x = c, y = r, z = SectionNum;
            break;
        default:
            x = y = z = 0;
            break;
    }
}

std::string ScanerNumber(Extended value) {
    std::string text = platform::FloatToStr(value);
    if (text.size() <= kWidth) return text;
    std::size_t e = text.find('E');
    if (e == std::string::npos) {
        // A fraction may lose digits; an integer part that does not fit
        // would show another magnitude: write it with its exponent then.
        const std::size_t point = text.find_first_of(".,");
        // Only fraction digits are lost here: 123.45678901 becomes 123.456789. A minus sign takes
        // one of the ten places.
        if ((point == std::string::npos ? text.size() : point) <= kWidth) return text.substr(0, kWidth);
        // The integer part has more than ten characters here, so the value is not zero and the
        // logarithm is finite. 123456789012 gives the exponent 11.
        const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
        text = platform::FloatToStr(value / std::pow(10.0, exponent)) + "E" + std::to_string(exponent);
        e = text.find('E');
    }
    // Cutting into the exponent would show another magnitude.
    const std::string exponent = text.substr(e);
    // The exponent is kept whole and the mantissa gets the rest: E11 leaves seven characters, so
    // 1.23456789012E11 becomes 1.23456E11.
    const std::size_t keep = kWidth > exponent.size() ? kWidth - exponent.size() : 1;
    std::string mantissa = text.substr(0, std::min(e, keep));
    // The cut can fall right behind the decimal sign, which would then stand before the exponent
    // with no digit after it.
    if (!mantissa.empty() && (mantissa.back() == '.' || mantissa.back() == ',')) mantissa.pop_back();
    return mantissa + exponent;
}

void FillScanerLines(std::vector<std::string>& lines, const TScannedCell& cell, std::uint8_t TypeDrawTemperature,
                     std::uint8_t TypeDrawPressure) {
    if (lines.size() < 11) lines.resize(11);
    if (!cell.Inside) {
        for (int i = 0; i <= 9; ++i) lines[i].clear();
        return;
    }
    lines[0] = "x=" + platform::IntToStr(cell.x);
    lines[1] = "y=" + platform::IntToStr(cell.y);
    lines[2] = "z=" + platform::IntToStr(cell.z);
    // The vector may still hold the previous cell's values, and many types write only some of
    // these lines.
    for (int i = 3; i <= 9; ++i) lines[i].clear();
    const auto num = [](Extended v) { return ScanerNumber(v); };
    const auto velocity = [&] {
        lines[3] = "U=" + num(cell.U) + "  м/с";
        lines[4] = "V=" + num(cell.V) + "  м/с";
        lines[5] = "W=" + num(cell.W) + "  м/с";
        lines[6] = "|v|=" + num(cell.Speed) + "  м/с";
    };
    const auto temperature = [&] { lines[7] = "T=" + num(cell.T) + TemperatureUnit(TypeDrawTemperature); };
    const auto pressure = [&] { lines[8] = "P=" + num(cell.P) + PressureUnit(TypeDrawPressure); };
    // Types 1, 2 and 3 show no values, only their indices and name.
    switch (cell.TypeCell) {
        case 0:
        case 4:
        case 6:
        case 7:
            velocity();
            temperature();
            pressure();
            lines[9] = "R=" + num(cell.R) + "  кг/м3";
            break;
        case 5:
            temperature();
            break;
        case 8:
            pressure();
            break;
        case 9:
            // For porosity the P field is shown as Cf, without a unit, on the line pressure
            // otherwise takes.
            lines[8] = "Cf=" + num(cell.P);
            break;
        default:
            break;
    }
    const std::string name = TypeName(cell.TypeCell);
    lines[10] = name.empty() ? std::string() : "TypeCell: " + name;
}

}  // namespace solver
