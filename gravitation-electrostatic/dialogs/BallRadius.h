#pragma once
// The radius of a charged ball from its mass and the density of its
// material, as the dialogs show it.
#include <cmath>

#include "platform/Extended.h"

namespace electrostatic {

inline constexpr Extended kFourPi = 12.566370614359172954;

// r = (3·m/(4π·ρ))^(1/3), formed through the logarithm.
inline Extended BallRadius(Extended m, Extended rho) { return std::exp(std::log(3 * m / (rho * kFourPi)) / 3); }

}  // namespace electrostatic
