#pragma once
// Values counted in steps, written for people.
#include <string>

#include "platform/Extended.h"

namespace platform {

// The decimals that tell apart the multiples of `step` (0.001: 3, 0.00025:
// 5, 50: 0); a step with no short decimal form gets three significant
// digits.
int StepDecimals(Extended step);
// The general form of a value counted in steps of `step` (a model time, an
// axis label), rounded to the step's decimals: the sum of a thousand steps
// of 0.001 reads "1", not "0.999999999999999".
std::string StepValueToStr(Extended x, Extended step);
// The general form of a sum of time steps whose step may have changed on the
// way: twelve significant digits, since binary64 sums carry noise in the
// fifteenth ("0.00948", not "0.00947999999999998").
std::string TimeToStr(Extended t);

}  // namespace platform
