#pragma once
// What a variant changes in putting a body on a circular orbit about a
// centre: the speed, and what the orbiting body must change to be held (a
// charge takes the sign opposite to the centre's). The gravity programs use
// the primary template; another law specialises TOrbitPolicy for its variant
// (or hands its own policy to the operations).
#include <cmath>

#include "gravitation/model/BodySystem.h"

namespace gravitation {

template <class V>
struct TOrbitPolicy {
    using R = typename V::Real;
    // Circular speed at distance r from a centre of source (mass) `centre`.
    static R Speed(R Grv, R centre, const TMoveBody<V>& /*body*/, R r) { return std::sqrt(Grv * centre / r); }
    // Gravity holds every body.
    static void Attract(R /*centre*/, TMoveBody<V>& /*body*/) {}
};

// The body the mouse found under the cursor (moving, stationary or both).
struct TFoundBody {
    bool PlanetFounded = false;
    int NumberFound = 0;
    bool StatPlanetFounded = false;
    int NumberStatFound = 0;
};

template <class V>
struct TOrbitCentre {
    using R = typename V::Real;
    bool Stationary = false;
    int Number = 0;
    TBodyVector3T<R> Pos, Vel;  // Vel is zero for a stationary centre
    R Source = 0;               // mass, or charge
};

// The moving or stationary centre, when the number names a body.
template <class V>
std::optional<TOrbitCentre<V>> MoveCentre(const TBodySystem<V>& s, int n) {
    if (n < 1 || n > s.NumberMovePoints) return std::nullopt;
    return TOrbitCentre<V>{false, n, s.MovePoints[n], s.MovePointsVel[n], s.MoveSource(n)};
}
template <class V>
std::optional<TOrbitCentre<V>> StatCentre(const TBodySystem<V>& s, int n) {
    if (n < 1 || n > s.NumberStatPoints) return std::nullopt;
    return TOrbitCentre<V>{true, n, s.StatPoints[n], {}, s.StatSource(n)};
}

// The centre that decides a single orbit: the stationary body when both
// were found.
template <class V>
std::optional<TOrbitCentre<V>> FindOrbitCentre(const TBodySystem<V>& s, const TFoundBody& f) {
    if (f.StatPlanetFounded) return StatCentre(s, f.NumberStatFound);
    if (f.PlanetFounded) return MoveCentre(s, f.NumberFound);
    return std::nullopt;
}

}  // namespace gravitation
