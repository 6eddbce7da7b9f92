/*
 * Converts temperature and pressure between the dialog's units and kelvin or pascal, and relates
 * them to density by P = R·T·GasR. The gas-law functions expect kelvin and pascal, so displayed
 * values must be converted first. An unknown unit gives a plain 0, while inputs that are not
 * positive give an empty result.
 */
#include "solver/control/ConditionRules.h"

#include <cmath>

#include "platform/Numbers.h"

namespace solver {

Extended TemperatureToKelvin(Extended value, int unit) {
    switch (unit) {
        case 0:
            return value;
        case 1:
            return value + 273;
        case 2:
            return value * 0.56 - 17.8 + 273;
        default:
            return 0;
    }
}

Extended KelvinToTemperature(Extended kelvin, int unit) {
    switch (unit) {
        case 0:
            return kelvin;
        case 1:
            return kelvin - 273;
        case 2:
            // 373 K is 100 C, which gives 100 * 1.8 + 32 = 212.
            return (kelvin - 273) * 1.8 + 32;
        default:
            return 0;
    }
}

Extended PressureToPascal(Extended value, int unit) {
    switch (unit) {
        case 0:
            return value;
        case 1:
            return value * 101320;
        case 2:
            return value * 100000;
        case 3:
            // The factor is kgf/cm2 per pascal, hence the division: 1 kgf/cm2 gives about 98087
            // Pa.
            return value / 1.0195e-5;
        default:
            return 0;
    }
}

Extended PascalToPressure(Extended pascal, int unit) {
    switch (unit) {
        case 0:
            return pascal;
        case 1:
            return pascal / 101320;
        case 2:
            return pascal / 100000;
        case 3:
            return pascal * 1.0195e-5;
        default:
            return 0;
    }
}

bool IdealGasConsistent(Extended T, Extended P, Extended R, Extended GasR) {
    // Keeps the division below away from zero; written as a negation, it also refuses NaN.
    if (!(R * T > 1e-4)) return false;
    // The tolerance applies to the gas constant, not to the pressure: at R = 1.2 and T = 300 it
    // allows about 36 Pa either way.
    return std::abs(P / (R * T) - GasR) < 0.1;
}

std::optional<Extended> ComputeTemperature(Extended P, Extended R, Extended GasR) {
    if (!(P > 0 && R > 0 && GasR > 0)) return std::nullopt;
    return static_cast<Extended>(platform::Round(P / (R * GasR)));
}

std::optional<Extended> ComputePressure(Extended T, Extended R, Extended GasR) {
    if (!(T > 0 && R > 0 && GasR > 0)) return std::nullopt;
    return static_cast<Extended>(platform::Round(T * R * GasR));
}

std::optional<Extended> ComputeDensity(Extended P, Extended T, Extended GasR) {
    if (!(P > 0 && T > 0 && GasR > 0)) return std::nullopt;
    // Scaling by 1000 around the rounding keeps three decimals: 101320 Pa at 300 K gives 1176 /
    // 1000 = 1.176.
    return static_cast<Extended>(platform::Round(P / (T * GasR) * 1000)) / 1000;
}

int LastConditionNamed(const std::vector<std::string>& names, int count, const std::string& name) {
    int found = -1;
    // Runs on after a match so that a later record replaces an earlier one. Element 0 is not
    // searched, and a count beyond the vector is cut to its size.
    for (int i = 1; i <= count && i < static_cast<int>(names.size()); ++i)
        if (names[static_cast<std::size_t>(i)] == name) found = i;
    return found;
}

}  // namespace solver
