#pragma once
// The gas automaton's bound on its time step: a cell's state moves at most
// one cell a step, so dx/dt stays at or above 1000 m/s, beyond any speed
// of the flows it computes. The editors build regions by it and the solver
// changes a step only within it.
#include <cmath>
#include <limits>
#include <string>

#include "platform/Extended.h"
#include "platform/Numbers.h"

namespace common {

inline constexpr Extended kLeastGridSpeed = 1000;  // m/s

// dx/dt at least 1000. The quotient of two decimal texts is rounded, so a
// ratio of exactly 1000 in decimal (0.01 / 0.00001) passes with an
// allowance of four units in the last place.
inline bool GasTimeStepFits(Extended dx, Extended dt) {
    if (!(dt > 0) || !(dx > 0)) return false;
    constexpr Extended kAllowance = 4 * std::numeric_limits<Extended>::epsilon();
    return dx / dt >= kLeastGridSpeed * (1 - kAllowance);
}

// What a refusal of dt for the space step dx says: the ratio and the
// largest step.
inline std::string GasTimeStepBound(Extended dx, Extended dt) {
    return "dx/dt = " + platform::FloatToStr(dx / dt) + " м/с, нужно не меньше " +
           platform::FloatToStr(kLeastGridSpeed) + " м/с: наибольший шаг по времени " +
           platform::FloatToStr(dx / kLeastGridSpeed) + " с";
}

}  // namespace common
