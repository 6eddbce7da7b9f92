/*
 * Advances the one-spring model by dt: acceleration, then velocity, then position. Time moves
 * last, so the wall's shift belongs to the start of the step.
 */
#include "mechanics/spring/SpringModel.h"

#include <cmath>

namespace mechanics::spring {

void TSpringModel::SubStep() {
    if (ColebPodves) {
        PodvesSmesh = ColebAmp * std::sin(kTwoPi * Time / Period);
        acc = -A * (Smesh - PodvesSmesh);
    } else {
        acc = -A * Smesh;
    }
    if (Trenie) acc -= vel * CoefTrenie;
    vel += acc * dt;
    Smesh += vel * dt;
    Time += dt;
}

std::string TSpringModel::NotFiniteQuantity() const {
    return OscillatorNotFinite({UprCoef, mass, Smesh, vel, CoefTrenie, ColebPodves, Period, ColebAmp, dt});
}

}  // namespace mechanics::spring
