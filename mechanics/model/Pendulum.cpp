/*
 * Supplies the shared arithmetic of the pendulum models: a bounded arccosine, the starting
 * amplitude for a given energy, the energy itself, a stepwise change of g and the check for
 * overflowing start values.
 */
#include "mechanics/model/Pendulum.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace mechanics {

Extended SafeArcCos(Extended x) {
    if (std::isnan(x)) return kPi / 2;
    x = std::clamp(x, -1.0, 1.0);
    // Catches values next to ±1 before the division below, where 1 − x² would reach 0. For
    // example, 0.99999999 rounds to 10000000 and returns 0.
    const Extended n = platform::Round(x * 10000000);
    if (n >= 10000000) return 0;
    if (n <= -10000000) return kPi;
    return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

Extended StartAmplitude(Extended energ, Extended mass, Extended g, Extended length) {
    const Extended mgl = mass * g * length;
    if (!(mgl > 0)) return 0;
    // An energy of 2·m·g·L gives the argument −1 and so π; larger energies are clamped to the same
    // result.
    return SafeArcCos(1 - energ / mgl);
}

Extended TSwingModel::PendulumEnergy() {
    h = (1 - std::cos(fi)) * dlina;
    return mass * g * h + mass / 2 * vel * vel;
}

void TSwingModel::RateUp() {
    ChangeG = std::min(ChangeG + 1, 3);
    ChangeGCalculation = ChangeG != 0;
}

void TSwingModel::RateDown() {
    ChangeG = std::max(ChangeG - 1, -3);
    // Stepping back to 0 switches the change off, and g stays at the value it has reached.
    ChangeGCalculation = ChangeG != 0;
}

void TSwingModel::ChangeGravity() {
    if (ChangeGCalculation) g += 0.01 * ChangeG;
}

std::string SwingNotFinite(const TSwingFields& f) {
    const Extended perAngle = f.g / f.length;
    const Extended angular = f.speed / f.length;
    const Extended drive = f.swing ? std::fabs(f.amplitude / f.length) : 0;
    const Extended acc = std::fabs(perAngle) + drive + std::fabs(f.friction * angular);
    return FirstNotFinite(
        {{"угол отклонения", f.angle},
         {"отношение ускорения свободного падения к длине", perAngle},
         {"угловая скорость", angular},
         {"частота колебаний подвеса", f.swing ? kTwoPi / f.period : 0},
         {"ускорение подвеса", drive},
         {"полная энергия", f.mass * f.g * (1 - std::cos(f.angle)) * f.length + f.mass / 2 * f.speed * f.speed},
         {"первый шаг", (std::fabs(angular) + acc * f.dt) * f.dt}});
}

// Starts from 0 at Time 0; with Period 2 and ColebAmp 0.1 it peaks at 0.1 when Time is 0.5.
Extended TSwingModel::SuspensionShift() const { return ColebAmp * std::sin(kTwoPi * Time / Period); }

}  // namespace mechanics
