#include "mechanics/double-spring/DoubleSpringModel.h"

#include <cmath>

namespace mechanics::doublespring {

void TDoubleSpringModel::SubStep() {
    const Extended stretch2 = Smesh2 - Smesh1;
    if (ColebPodves) {
        PodvesSmesh = ColebAmp * std::sin(kTwoPi * Time / Period);
        acc1 = -(UprCoef1 / mass1) * (Smesh1 - PodvesSmesh) + (UprCoef2 / mass1) * stretch2;
    } else {
        acc1 = -(UprCoef1 / mass1) * Smesh1 + (UprCoef2 / mass1) * stretch2;
    }
    acc2 = -(UprCoef2 / mass2) * stretch2;
    if (Trenie) {
        acc1 -= vel1 * CoefTrenie;
        acc2 -= vel2 * CoefTrenie;
    }
    vel1 += acc1 * dt;
    Smesh1 += vel1 * dt;
    vel2 += acc2 * dt;
    Smesh2 += vel2 * dt;
    Time += dt;
}

}  // namespace mechanics::doublespring
