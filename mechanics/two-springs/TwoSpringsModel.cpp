/*
 * Advances both oscillators by one dt, the horizontal one first. Each new velocity already moves
 * the weight in the same step, and Time grows last, so the wall's shift belongs to the step's
 * start.
 */
#include "mechanics/two-springs/TwoSpringsModel.h"

#include <cmath>

namespace mechanics::twosprings {

void TTwoSpringsModel::SubStep() {
    if (ColebPodvesX) {
        PodvesSmeshX = ColebAmpX * std::sin(kTwoPi * Time / PeriodX);
        accX = -(UprCoefX / mass) * (SmeshX - PodvesSmeshX);
    } else {
        accX = -(UprCoefX / mass) * SmeshX;
    }
    if (Trenie) accX -= velX * CoefTrenie;
    velX += accX * dt;
    SmeshX += velX * dt;
    accY = -(UprCoefY / mass) * SmeshY;
    if (Trenie) accY -= velY * CoefTrenie;
    velY += accY * dt;
    SmeshY += velY * dt;
    Time += dt;
}

}  // namespace mechanics::twosprings
