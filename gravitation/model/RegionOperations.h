#pragma once
// Operations on every body whose projected position lies in a rectangle of
// the view's plane: move, add a velocity, remove the common momentum,
// delete. The coordinate along the plane's normal plays no part. The view
// turns the dragged screen rectangle into the plane rectangle (rounded or
// not, as each tool wants); the isometric view has no plane and the
// operations then change nothing.
#include <vector>

#include "gravitation/model/BodySystem.h"
#include "gravitation/model/PlaneAxes.h"

namespace gravitation {

// The tools' regions: moving takes the dragged rectangle as it is, the
// other three round each bound to whole model units first.
enum class TRegionOperation { Move, AddVelocity, NullMomentum, Delete };
constexpr bool RegionRounded(TRegionOperation op) { return op != TRegionOperation::Move; }

template <class V>
bool InRegion(const TBodyVector3T<typename V::Real>& p, const TPlaneRect& rect, const TPlaneAxes& a) {
    return rect.Contains(static_cast<double>(Axis(p, a.u)), static_cast<double>(Axis(p, a.v)));
}

namespace detail {
template <int Dim>
constexpr std::optional<TPlaneAxes> RegionAxes(int plane) {
    return PlaneAxes(Dim == 2 ? 1 : plane);
}
}  // namespace detail

// Adds (dx, dy, dz) along the model axes to every moving and stationary
// body inside. Returns the number of bodies moved.
template <class V>
int SetMoveRegionWithPlanet(TBodySystem<V>& s, const TPlaneRect& rect, int plane, typename V::Real dx,
                            typename V::Real dy, typename V::Real dz) {
    const auto a = detail::RegionAxes<V::Dim>(plane);
    if (!a) return 0;
    if constexpr (V::Dim == 2) dz = 0;
    int count = 0;
    const auto shift = [&](TBodyVector3T<typename V::Real>& p) {
        p.x = p.x + dx;
        p.y = p.y + dy;
        p.z = p.z + dz;
        ++count;
    };
    for (int i = 1; i <= s.NumberMovePoints; ++i)
        if (InRegion<V>(s.MovePoints[i], rect, *a)) shift(s.MovePoints[i]);
    for (int w = 1; w <= s.NumberStatPoints; ++w)
        if (InRegion<V>(s.StatPoints[w], rect, *a)) shift(s.StatPoints[w]);
    return count;
}

// Adds (dvx, dvy, dvz) to the velocity of every moving body inside.
template <class V>
int SetAdditionalVelocityToPlanet(TBodySystem<V>& s, const TPlaneRect& rect, int plane, typename V::Real dvx,
                                  typename V::Real dvy, typename V::Real dvz) {
    const auto a = detail::RegionAxes<V::Dim>(plane);
    if (!a) return 0;
    if constexpr (V::Dim == 2) dvz = 0;
    int count = 0;
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        if (!InRegion<V>(s.MovePoints[i], rect, *a)) continue;
        auto& v = s.MovePointsVel[i];
        v.x = v.x + dvx;
        v.y = v.y + dvy;
        v.z = v.z + dvz;
        ++count;
    }
    return count;
}

// Removes the mass-weighted mean velocity of the moving bodies inside: the
// group's total momentum becomes zero. A group without mass is left as it
// is.
template <class V>
int SetNullMiddlePlanetsVelocity(TBodySystem<V>& s, const TPlaneRect& rect, int plane) {
    using R = typename V::Real;
    const auto a = detail::RegionAxes<V::Dim>(plane);
    if (!a) return 0;
    TBodyVector3T<R> P;
    R M = 0;
    int count = 0;
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        if (!InRegion<V>(s.MovePoints[i], rect, *a)) continue;
        const R m = s.MovePointsMass[i];
        const auto& v = s.MovePointsVel[i];
        P.x = P.x + m * v.x;
        P.y = P.y + m * v.y;
        P.z = P.z + m * v.z;
        M = M + m;
        ++count;
    }
    if (count == 0 || !(M != 0)) return 0;
    const TBodyVector3T<R> mean{P.x / M, P.y / M, P.z / M};
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        if (!InRegion<V>(s.MovePoints[i], rect, *a)) continue;
        auto& v = s.MovePointsVel[i];
        v.x = v.x - mean.x;
        v.y = v.y - mean.y;
        v.z = v.z - mean.z;
    }
    return count;
}

// Deletes every moving and stationary body inside, in one pass.
template <class V>
int RectRegionDeletePlanets(TBodySystem<V>& s, const TPlaneRect& rect, int plane) {
    const auto a = detail::RegionAxes<V::Dim>(plane);
    if (!a) return 0;
    std::vector<char> move(static_cast<std::size_t>(s.NumberMovePoints) + 1, 0);
    std::vector<char> stat(static_cast<std::size_t>(s.NumberStatPoints) + 1, 0);
    bool any = false;
    for (int i = 1; i <= s.NumberMovePoints; ++i) any |= (move[i] = InRegion<V>(s.MovePoints[i], rect, *a)) != 0;
    for (int w = 1; w <= s.NumberStatPoints; ++w) any |= (stat[w] = InRegion<V>(s.StatPoints[w], rect, *a)) != 0;
    return any ? s.DeletePlanets(move, stat) : 0;
}

}  // namespace gravitation
