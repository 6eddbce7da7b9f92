#pragma once
// Ready-made systems of the start panel, and planets put on circular orbits
// about a body under the cursor.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gravitation/model/BodySystem.h"
#include "gravitation/model/OrbitPolicy.h"
#include "gravitation/model/PlaneAxes.h"

namespace gravitation {

// One ready-made system: its bodies in full (unlisted components are 0).
template <class V>
struct TPreset {
    std::string Name;     // the routine's name, e.g. "SetOrbit_Krug"
    std::string Caption;  // the start panel's link
    std::vector<TStatBody<V>> Stat;
    std::vector<TMoveBody<V>> Move;
    int DrawPeriod = 0;  // 0: the drawing period stays
};

// The nine systems of the gravity programs, in the start panel's order.
// Drawn radii and names are set; colours stay the slots' own.
template <class V>
std::vector<TPreset<V>> GravityPresets();

template <class V>
const TPreset<V>* FindPreset(const std::vector<TPreset<V>>& presets, std::string_view name) {
    for (const auto& p : presets)
        if (p.Name == name) return &p;
    return nullptr;
}

// Replaces every body by the preset's. Time, colours of the slots, the
// reserve copy and the capacity stay; the observer hears SystemReplaced.
template <class V>
void ApplyPreset(TBodySystem<V>& s, const TPreset<V>& p) {
    using Tables = TBodyTables<V>;
    Tables t = static_cast<const Tables&>(s);
    t.SetMoveCapacity(static_cast<int>(p.Move.size()));
    t.SetStatCapacity(static_cast<int>(p.Stat.size()));
    t.NumberStatPoints = static_cast<int>(p.Stat.size());
    t.NumberMovePoints = static_cast<int>(p.Move.size());
    for (int i = 1; i <= t.NumberStatPoints; ++i) {
        const auto& b = p.Stat[i - 1];
        t.StatPoints[i] = b.pos;
        if constexpr (V::Dim == 2) t.StatPoints[i].z = 0;
        t.StatPointsMass[i] = b.m;
        t.StatPointsR[i] = b.r;
        t.StatPointsNames[i] = b.Name;
        t.StoreStatFields(i, b.extra);
    }
    for (int i = 1; i <= t.NumberMovePoints; ++i) {
        const auto& b = p.Move[i - 1];
        t.MovePoints[i] = b.pos;
        t.MovePointsVel[i] = b.vel;
        if constexpr (V::Dim == 2) t.MovePoints[i].z = t.MovePointsVel[i].z = 0;
        t.MovePointsMass[i] = b.m;
        t.MovePointsR[i] = b.r;
        t.MovePointsNames[i] = b.Name;
        t.StoreMoveFields(i, b.extra);
    }
    s.ReplaceTables(std::move(t));
}

template <class V>
struct TOrbitVelocity {
    using R = typename V::Real;
    TBodyVector3T<R> Vel;  // the new body's velocity along x, y, z
    R w = 0;               // its coordinate along the plane's normal
    R MidRotateVelocity = 0;
};

// The velocity of a body at the plane point (u, v) on a circular orbit
// about the found body (the stationary one when both were found), in the
// plane of projection `plane`. Nothing when there is no plane, no such
// body, or the point lies on the body's axis (the speed would be infinite).
template <class V, class Orbit = TOrbitPolicy<V>>
std::optional<TOrbitVelocity<V>> DetermOrbitVelocity(const TBodySystem<V>& s, const TFoundBody& found, int plane,
                                                     typename V::Real u, typename V::Real v, bool Clockwise,
                                                     const TMoveBody<V>& body = {}) {
    using R = typename V::Real;
    const auto axes = PlaneAxes(V::Dim == 2 ? 1 : plane);
    const auto c = FindOrbitCentre(s, found);
    if (!axes || !c) return std::nullopt;
    const R du = u - Axis(c->Pos, axes->u), dv = v - Axis(c->Pos, axes->v);
    const R r = std::sqrt(du * du + dv * dv);
    if (!(r > 0)) return std::nullopt;
    TOrbitVelocity<V> out;
    out.MidRotateVelocity = Orbit::Speed(s.Grv, c->Source, body, r);
    out.w = Axis(c->Pos, axes->w);
    R omega = out.MidRotateVelocity / r;
    if (Clockwise) omega = -omega;
    const R vu = -omega * dv, vv = omega * du;
    Axis(out.Vel, axes->u) = Axis(c->Vel, axes->u) + vu;
    Axis(out.Vel, axes->v) = Axis(c->Vel, axes->v) + vv;
    Axis(out.Vel, axes->w) = Axis(c->Vel, axes->w);
    if constexpr (V::Dim == 2) out.Vel.z = out.w = 0;
    return out;
}

// N planets evenly spaced on the orbit through (u, v) about the found
// moving body, then (when also found) about the found stationary body.
// `body` gives mass, radius, name base and the variant's fields; planet k
// is named base + "-k". Nothing is added when a count, a centre or a radius
// cannot be used; the number of planets added otherwise.
template <class V, class Orbit = TOrbitPolicy<V>>
int AddPlanetsOnOrbit(TBodySystem<V>& s, const TFoundBody& found, int plane, int N, typename V::Real u,
                      typename V::Real v, bool Clockwise, const TMoveBody<V>& body,
                      typename V::Real* MidRotateVelocity = nullptr) {
    using R = typename V::Real;
    const auto axes = PlaneAxes(V::Dim == 2 ? 1 : plane);
    if (!axes || N < 1 || !(body.m > 0) || !(body.r >= 0)) return 0;
    std::vector<TOrbitCentre<V>> centres;
    if (found.PlanetFounded) {
        auto c = MoveCentre(s, found.NumberFound);
        if (!c) return 0;
        centres.push_back(*c);
    }
    if (found.StatPlanetFounded) {
        auto c = StatCentre(s, found.NumberStatFound);
        if (!c) return 0;
        centres.push_back(*c);
    }
    if (centres.empty()) return 0;
    const auto radius = [&](const TOrbitCentre<V>& c) {
        const R du = u - Axis(c.Pos, axes->u), dv = v - Axis(c.Pos, axes->v);
        return std::sqrt(du * du + dv * dv);
    };
    for (const auto& c : centres)
        if (!(radius(c) > 0)) return 0;
    const R step = R(6.283185307) / N;
    int added = 0;
    for (const auto& c : centres) {
        const R Rr = radius(c);
        const R uB = Axis(c.Pos, axes->u), vB = Axis(c.Pos, axes->v);
        const TMoveBody<V>& planet = body;  // a charge keeps its sign here
        const R speed = Orbit::Speed(s.Grv, c.Source, planet, Rr);
        if (MidRotateVelocity) *MidRotateVelocity = speed;
        R omega = speed / Rr;
        if (Clockwise) omega = -omega;
        for (int k = 1; k <= N; ++k) {
            const R a = (k - 1) * step;
            TMoveBody<V> p = planet;
            const R pu = uB + Rr * std::cos(a), pv = vB + Rr * std::sin(a);
            Axis(p.pos, axes->u) = pu;
            Axis(p.pos, axes->v) = pv;
            Axis(p.pos, axes->w) = Axis(c.Pos, axes->w);
            const R du = pu - uB, dv = pv - vB;
            Axis(p.vel, axes->u) = -omega * dv + Axis(c.Vel, axes->u);
            Axis(p.vel, axes->v) = omega * du + Axis(c.Vel, axes->v);
            Axis(p.vel, axes->w) = 0;
            p.Name = body.Name + "-" + std::to_string(k);
            if (s.AddMovePlanet(p)) ++added;
        }
    }
    return added;
}

}  // namespace gravitation
