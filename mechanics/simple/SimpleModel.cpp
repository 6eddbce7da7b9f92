#include "mechanics/simple/SimpleModel.h"

#include <cmath>

namespace mechanics::simple {

void TSimpleModel::SubStep() {
    // The drive is (a/L)·sin(2πt/T)·cos φ, not scaled by (2π/T)²: the
    // suspension's amplitude stands for its acceleration.
    if (ColebPodves)
        accfi = -A * std::sin(fi) + ColebAmp / dlina * std::sin(kTwoPi * Time / Period) * std::cos(fi);
    else
        accfi = -A * std::sin(fi);
    if (Trenie) accfi -= velfi * CoefTrenie;
    velfi += accfi * dt;
    fi += velfi * dt;
    vel = velfi * dlina;
    h = (1 - std::cos(fi)) * dlina;
    Time += dt;
}

Extended TSimpleModel::Displacement() const {
    const Extended x = dlina * std::sin(fi);
    return ColebPodves ? x + SuspensionShift() : x;
}

}  // namespace mechanics::simple
