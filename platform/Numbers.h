#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "platform/Extended.h"

namespace platform {

namespace detail {
std::int64_t RoundFar(Extended x);
}

// Nearest integer, halves to the even neighbour (62.5 -> 62, 63.5 -> 64).
// Pictures round every coordinate, so the usual case is done in line by the
// processor's own rounding (to nearest, halves to even).
inline std::int64_t Round(Extended x) {
    if (x > -0x1p62 && x < 0x1p62) {
#if defined(__x86_64__)
        return _mm_cvtsd_si64(_mm_set_sd(x));
#else
        return std::llrint(x);
#endif
    }
    return detail::RoundFar(x);
}
// Drops the fraction (towards zero).
std::int64_t Trunc(Extended x);

// The 23-character scientific form of the files:
// " 1.00000000000000E+0000", "-2.50000000000000E-0007".
std::string FormatScientific(Extended x);
// Fixed point with the given decimals and a point ("0.500000000000000").
std::string FormatFixed(Extended x, int decimals);
// The same texts appended to `out`, without a string of their own: the
// writers of large files put one number after another.
void AppendScientific(std::string& out, Extended x);
void AppendFixed(std::string& out, Extended x, int decimals);
// Integer text.
std::string IntToStr(std::int64_t v);

// The decimal separator of texts made for people; files always use the point.
char DecimalSeparator();
void SetDecimalSeparator(char c);

// The general form for people: shortest text with up to 15 significant
// digits, the locale's decimal separator; scientific ("1E-6", "1.5E20") when
// the value is below 0.00001 or has more than 15 integer digits.
std::string FloatToStr(Extended x);
// Fixed point with the locale's decimal separator (captions, legends).
std::string FloatToStrFixed(Extended x, int decimals);

// Parsing. A number is one blank-free token; leading and trailing blanks are
// skipped. The Try forms return nothing on a malformed text.
std::optional<std::int64_t> TryParseInteger(std::string_view token);
std::optional<Extended> TryParseReal(std::string_view token, char separator = '.');

// Conversions of typed texts (dialog fields): the locale's separator and the
// point are both accepted; integers within the 32-bit range. Raise
// ConvertError with a clear message.
std::int64_t StrToInt(std::string_view text);
Extended StrToFloat(std::string_view text);

}  // namespace platform
