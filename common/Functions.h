#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/Extended.h"
#include "platform/TextFile.h"

namespace common {

// The path up to and including its last separator ("\", "/" or ":");
// empty without one.
std::string PathWithoutFileName(const std::string& path);

// Palette codes: the characters '?' (63), '@' (64) and 'A'..'G' (65..71).
struct PaletteColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};
// Colour of palette `palette` at x in [0, 1]; outside that range black; an
// unknown palette code leaves `color` unchanged.
void ValueToPaletteColor(int palette, PaletteColor& color, Extended x);

inline Extended MaxOfExtended(Extended a, Extended b) { return a > b ? a : b; }
inline Extended MinOfExtended(Extended a, Extended b) { return a < b ? a : b; }
inline int MaxOfIntegers(int a, int b) { return a > b ? a : b; }

// One flag line: "1" sets, "0" clears, any other line leaves it.
inline void ReadBoolLine(platform::TextReader& f, bool& flag) { f.ReadBoolLine(flag); }
inline void WriteBoolLine(platform::TextWriter& f, bool flag) { f.WriteBoolLine(flag); }
// The region, field and section files use these names for the same rules.
inline void ReadRegionBoolLine(platform::TextReader& f, bool& flag) { f.ReadBoolLine(flag); }
inline void WriteRegionBoolLine(platform::TextWriter& f, bool flag) { f.WriteBoolLine(flag); }

// Text of `value` in the general form, cut or padded with blanks to 10
// characters.
std::string FitTo10(Extended value);
// One statistics line: time (10 characters), 15 blanks, value (10).
void WriteTimeValueLine(platform::TextWriter& f, Extended timeValue, Extended value);
std::string TimeValueLine(Extended timeValue, Extended value);

// Decimals (0..8) with which a value is shown, by the decade of |x|.
int DecimalsForMagnitude(Extended x);
// The same table for a magnitude m; at or below 1e-5 `decimals` is left as
// the caller set it.
void DecimalsForDecade(Extended m, int& decimals);

// Hands out the bounds of vector-colouring variable `number` (1..13) from
// the thirteen (minimum, maximum) pairs; another number leaves both.
void SelectVariableMinMax(int number, Extended& maxValue, Extended& minValue, std::span<const Extended, 26> pairs);

// Caption lines of the isoline and vector-colour legends; outside the
// known rows the count is 0 and the lines empty.
int GetLegendCaptionLineCount(int drawType, int variableColor);
std::string GetLegendCaptionLine(int drawType, int lineNumber, int variableColor);

}  // namespace common
