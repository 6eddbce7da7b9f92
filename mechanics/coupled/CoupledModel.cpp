#include "mechanics/coupled/CoupledModel.h"

#include <algorithm>
#include <cmath>

namespace mechanics::coupled {

namespace {

// The signed distance of (px, py) from the line through the suspension
// (xs, ys) and the weight (x, y): the general formula's sign where it is
// defined; a rod within 1e-5 of vertical or level takes the sign it has
// hanging near there, and `hanging` gives that side (+1 for the first
// pendulum, whose gap grows to the right; −1 for the second).
Extended SideOfRod(Extended xs, Extended x, Extended ys, Extended y, Extended px, Extended py, Extended fi,
                   Extended hanging) {
    const Extended dx = x - xs, dy = y - ys;
    const Extended len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) return std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
    const Extended cross = (px - xs) * dy - (py - ys) * dx;
    const Extended sx = std::fabs(dx) <= 1e-5 ? hanging : (dx > 0 ? 1 : -1) * (fi < 0 ? -1 : 1) * hanging;
    const Extended sy = std::fabs(dy) <= 1e-5 ? 1 : (dy > 0 ? 1 : -1);
    return cross * sx * sy / len;
}

}  // namespace

Extended PendulumGap(Extended xs1, Extended x1, Extended ys1, Extended y1, Extended xs2, Extended x2, Extended ys2,
                     Extended y2, Extended fi1, Extended fi2) {
    // The second weight against the first rod; the first against the second
    // rod, seen from the other side.
    const Extended t = SideOfRod(xs1, x1, ys1, y1, x2, y2, fi1, 1);
    const Extended r = SideOfRod(xs2, x2, ys2, y2, x1, y1, fi2, -1);
    if (std::fabs(fi1) - std::fabs(fi2) > 1e-4) return r;
    if (std::fabs(fi2) - std::fabs(fi1) > 1e-4) return t;
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

TCoupledModel::TCoupledModel() {
    dt = 0.001;
    fi1 = 30 * kPi / 180;
    fi2 = 20 * kPi / 180;
}

void TCoupledModel::Reset() {
    dt = 0.001;
    g = 9.8;
    A = g / dlina;
    velfi1 = vel1 / dlina;
    velfi2 = vel2 / dlina;
}

Extended TCoupledModel::Gap() const {
    const Extended R = MajatnikRasst;
    return PendulumGap(0, dlina * std::sin(fi1), 0, dlina * std::cos(fi1), R, R + dlina * std::sin(fi2), 0,
                       dlina * std::cos(fi2), fi1, fi2);
}

void TCoupledModel::SubStep() {
    const Extended R = MajatnikRasst;
    const Extended x1 = dlina * std::sin(fi1), y1 = dlina * std::cos(fi1);
    const Extended x2 = R + dlina * std::sin(fi2), y2 = dlina * std::cos(fi2);
    d = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (fi2 < fi1) {
        const Extended q = PendulumGap(0, x1, 0, y1, R, x2, 0, y2, fi1, fi2);
        if (q < 0.08 && !Collided) {
            std::swap(velfi1, velfi2);
            Collided = true;
            ++Collisions;
        } else if (q > 0.08) {
            Collided = false;
        }
    }
    const Extended F = (d - R) * UprCoef;
    // The two-argument arctangent: the spring's direction from the first
    // weight to the second, also one above the other or once passed. With y
    // downwards a weight moves along (cos fi, -sin fi) as fi grows, so the
    // spring's pull along it is F cos(psi + fi), an angular one over m L.
    const Extended psi = std::atan2(y2 - y1, x2 - x1);
    if (ColebPodves1)
        accfi1 = -A * std::sin(fi1) + ColebAmp1 / dlina * std::sin(kTwoPi * Time / Period1) * std::cos(fi1);
    else
        accfi1 = -A * std::sin(fi1) + std::cos(psi + fi1) * F / (mass1 * dlina);
    if (Trenie) accfi1 -= velfi1 * CoefTrenie;
    accfi2 = -A * std::sin(fi2) - std::cos(psi + fi2) * F / (mass2 * dlina);
    if (Trenie) accfi2 -= velfi2 * CoefTrenie;
    velfi1 += accfi1 * dt;
    fi1 += velfi1 * dt;
    velfi2 += accfi2 * dt;
    fi2 += velfi2 * dt;
    vel1 = velfi1 * dlina;
    h1 = (1 - std::cos(fi1)) * dlina;
    vel2 = velfi2 * dlina;
    h2 = (1 - std::cos(fi2)) * dlina;
    Time += dt;
}

Extended TCoupledModel::PendulumEnergy() {
    h1 = (1 - std::cos(fi1)) * dlina;
    return mass1 * g * h1 + mass1 / 2 * vel1 * vel1;
}

std::string TCoupledModel::NotFiniteQuantity() const {
    std::string q = SwingNotFinite({dlina, mass1, g, fi1, vel1, CoefTrenie, ColebPodves1, Period1, ColebAmp1, dt});
    if (q.empty()) q = SwingNotFinite({dlina, mass2, g, fi2, vel2, CoefTrenie, false, 1, 0, dt});
    if (!q.empty()) return q;
    // The spring from the fields, not from the last sub-step's distance.
    const Extended dx = MajatnikRasst + dlina * (std::sin(fi2) - std::sin(fi1));
    const Extended dy = dlina * (std::cos(fi2) - std::cos(fi1));
    const Extended stretch = std::sqrt(dx * dx + dy * dy) - MajatnikRasst;
    return FirstNotFinite({{"отношение упругости к массе", UprCoef / mass1},
                           {"отношение упругости к массе", UprCoef / mass2},
                           {"ускорение груза", UprCoef / std::min(mass1, mass2) * stretch},
                           {"энергия пружины", UprCoef / 2 * stretch * stretch}});
}

}  // namespace mechanics::coupled
