#pragma once
// The arithmetic of the boundary and initial condition dialog: the units of
// temperature and pressure, the ideal-gas check and the computation of one
// of temperature, pressure and density from the other two.
#include <optional>
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace solver {

// Gas constant of air, J/(kg·K).
inline constexpr Extended kConditionGasR = 287.188;

// Temperature units (the list's items): 0 "K", 1 "C", 2 "F"; pressure
// units: 0 "Па", 1 "атм", 2 "бар", 3 "кгс/см2". Another item (none chosen)
// gives 0.
Extended TemperatureToKelvin(Extended value, int unit);
Extended KelvinToTemperature(Extended kelvin, int unit);
Extended PressureToPascal(Extended value, int unit);
Extended PascalToPressure(Extended pascal, int unit);

// T (K), P (Pa) and R (kg/m3) agree with the ideal-gas law: R·T above 1e-4
// and |P / (R·T) − GasR| below 0.1.
bool IdealGasConsistent(Extended T, Extended P, Extended R, Extended GasR = kConditionGasR);

// T = P / (R·GasR) in whole kelvin; P = T·R·GasR in whole Pa; R = P /
// (T·GasR) to three decimals. Nothing unless both inputs are above 0.
std::optional<Extended> ComputeTemperature(Extended P, Extended R, Extended GasR = kConditionGasR);
std::optional<Extended> ComputePressure(Extended T, Extended R, Extended GasR = kConditionGasR);
std::optional<Extended> ComputeDensity(Extended P, Extended T, Extended GasR = kConditionGasR);

// The named condition a dialog's name choice means: of names 1 … count the
// last one equal to `name` (a name saved twice means its later record), or
// −1 when none is.
int LastConditionNamed(const std::vector<std::string>& names, int count, const std::string& name);
// The refusal of a name none of them has.
inline constexpr const char* kUnknownConditionName = "Неправильное имя граничного условия";

}  // namespace solver
