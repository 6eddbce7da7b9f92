#pragma once
// Axis label texts of the many-body programs' graph windows: the general
// text of a value cut to the decimals its decade merits. A text in exponent
// form keeps its exponent: only the mantissa is cut.
#include <string>

#include "platform/Extended.h"

namespace common {

// Decimals of a label for a value of magnitude 10^L: 8 for L <= -4, one
// fewer per decade up to 0 above 3.
int LabelDecimals(Extended magnitude);
// The label of a value; values up to 1e-8 keep two digits of mantissa.
std::string AxisValueToStr(Extended v);
// The same without the branch for tiny values.
std::string EnergyAxisValueToStr(Extended v);
// The general text of v cut n characters after its separator.
std::string FloatToStrDigits(int n, Extended v);

}  // namespace common
