#pragma once
// How the scalar display dialog shows a scale value (step, minimum,
// maximum): the general text of the value cut to as many decimals as the
// value's decade calls for, never rounded. No Qt here, so editors and tests
// share the rule.
#include <string>

#include "platform/Extended.h"

namespace solver {

// Decimals kept of a scale value: DecimalsForMagnitude(value) - 1, at least 0.
int ScaleDecimals(Extended value);
// Cuts the digits after the last decimal separator ('.' or ',') of `s` to
// `n`; an exponent part ("E-6") is kept whole, a text of one character or
// without separator is kept as it is.
std::string CutDecimals(const std::string& s, int n);
// The text of a scale value with the locale's separator: FloatToStr cut to
// ScaleDecimals.
std::string ScaleDisplayText(Extended value);

}  // namespace solver
