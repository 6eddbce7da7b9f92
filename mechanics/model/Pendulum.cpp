#include "mechanics/model/Pendulum.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace mechanics {

Extended SafeArcCos(Extended x) {
    if (std::isnan(x)) return kPi / 2;
    x = std::clamp(x, -1.0, 1.0);
    const Extended n = platform::Round(x * 10000000);
    if (n >= 10000000) return 0;
    if (n <= -10000000) return kPi;
    return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

Extended StartAmplitude(Extended energ, Extended mass, Extended g, Extended length) {
    const Extended mgl = mass * g * length;
    if (!(mgl > 0)) return 0;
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
    ChangeGCalculation = ChangeG != 0;
}

void TSwingModel::ChangeGravity() {
    if (ChangeGCalculation) g += 0.01 * ChangeG;
}

Extended TSwingModel::SuspensionShift() const { return ColebAmp * std::sin(kTwoPi * Time / Period); }

}  // namespace mechanics
