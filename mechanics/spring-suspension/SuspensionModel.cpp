/*
 * Steps a weight on a spring through time in Cartesian coordinates: the spring, gravity and
 * friction give the acceleration, that gives velocity and position, and angle, length and height
 * are derived from them.
 */
#include "mechanics/spring-suspension/SuspensionModel.h"

#include <cmath>

namespace mechanics::suspension {

TSuspensionModel::TSuspensionModel() { PlaceAtAngle(20 * kPi / 180); }

void TSuspensionModel::PlaceAtAngle(Extended angle) {
    fi = angle;
    x = dlina * std::sin(fi);
    y = dlina * std::cos(fi);
}

void TSuspensionModel::SetVel(Extended v) {
    vel = v;
    velfi = dlina > 0 ? vel / dlina : 0;
    Vx = vel * std::cos(fi);
    Vy = -vel * std::sin(fi);
}

void TSuspensionModel::Reset() {
    dt = 0.001;
    g = 9.8;
    SetVel(vel);
}

void TSuspensionModel::SubStep() {
    fi_old = fi;
    Colebx = ColebPodves ? SuspensionShift() : 0;
    // The spring's direction from its components: defined with the weight
    // level with or above the suspension too.
    Extended dx = x - Colebx;
    r = std::sqrt(dx * dx + y * y);
    UprF = (r - dlina) * UprCoef;
    const Extended ux = r > 0 ? dx / r : 0, uy = r > 0 ? y / r : 0;
    Fx = -UprF * ux;
    Fy = -UprF * uy + mass * g;
    ax = Fx / mass;
    ay = Fy / mass;
    if (Trenie) {
        ax -= Vx * CoefTrenie / mass;
        ay -= Vy * CoefTrenie / mass;
    }
    // Velocity first, then position from the new velocity; stepping both from the old values would
    // feed energy into the oscillation.
    Vx += ax * dt;
    Vy += ay * dt;
    x += Vx * dt;
    y += Vy * dt;
    dx = x - Colebx;
    // With the weight exactly on the suspension there is no direction, so fi keeps its last value.
    if (dx != 0 || y != 0) fi = std::atan2(dx, y);
    vel = std::sqrt(Vx * Vx + Vy * Vy);
    r = std::sqrt(dx * dx + y * y);
    const Extended turn = fi - fi_old;
    velfi = std::fabs(turn) < 1e-10 ? 0 : (turn > 0 ? 1 : -1) * vel / dlina;
    h = dlina - r * std::cos(fi);
    Time += dt;
}

}  // namespace mechanics::suspension
