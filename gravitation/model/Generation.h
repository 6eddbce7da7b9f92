#pragma once
// Many moving bodies at once: random places in a ring or a rectangle of a
// coordinate plane (optionally spread along its normal), a velocity by one
// of five modes plus a random deviation, spread masses and common radii.
// The variant's policy gives the names and the fields beyond mass and
// radius; the orbit policy gives the speed about a centre body.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gravitation/model/BodySystem.h"
#include "gravitation/model/OrbitPolicy.h"
#include "gravitation/model/PlaneAxes.h"
#include "gravitation/model/Random.h"
#include "platform/Color.h"

namespace gravitation {

// The most bodies one generation may add, as many as the count dialog of
// the charge program allows. A step costs N² pairs in the window's thread:
// at this count about a minute a step on one core.
inline constexpr int kMaxGeneratedBodies = 100000;

// What the generation dialog writes before each generation.
struct TGenerationParameters {
    int NumGenPlanets = 0;
    bool RectangleRandomRegion = false;  // false: ring about the origin
    Extended MinpX = 0, MaxpX = 0, MinpY = 0, MaxpY = 0;
    Extended MinpRadius = 0, MaxpRadius = 0;
    bool GenOnlyInPlane = true;
    Extended GenPerpendecularAxisIntervalMin = 0, GenPerpendecularAxisIntervalMax = 0;
    int TypeMidVelocity = 1;  // 1..5
    Extended MidRotateUgolVelocity = 0;
    Extended MidRotateVelocity = 0;
    Extended MidVelocityX = 0, MidVelocityY = 0, MidVelocityZ = 0;
    Extended MaxRevRotVel = 0, MinRevRotVel = 0, MaxRevRadius = 0;
    bool StatOrbitaBodies = false;
    int NumberOrbitaPlenet = 0;
    bool ChasStrelka = false;
    Extended MinRandomVelocity = 0, MaxRandomVelocity = 0;
    Extended GenMidMass = 0, MaxGenRandMass = 0;
    Extended GenPointsR = 0;
    std::uint8_t GenPointsVisibleR = 0;
    platform::TColor GenColor = 0;
    Extended GenMidKulon = 0, MaxGenRandKulon = 0;  // charges (electrostatic)
};

// Why a generation added nothing.
enum class TGenerationRefusal {
    None,
    NoPlane,      // the isometric view has no plane
    NoBodies,     // a count below 1
    RingBounds,   // inner radius above the outer, or a negative outer radius
    RingTooThin,  // no random point falls inside the ring
    NoCentre,     // mode 5 without an existing centre body
    ModeRadius,   // mode 4 with a zero radius
    Mode,         // a mode outside 1..5
    Mass,         // a mass could come out zero or negative
    Radius,       // a negative radius
    NotFinite,    // a width, a mass, a position or a velocity overflows
};

const char* GenerationRefusalText(TGenerationRefusal why);

struct TGenerationResult {
    TGenerationRefusal Refused = TGenerationRefusal::None;
    int Added = 0;
    bool TraektDisable = false;      // more than 19 moving bodies before: trajectories off for good
    Extended MidRotateVelocity = 0;  // the last orbit speed of mode 5
};

// The gravity programs' generated bodies: "планета - j", one drawn radius
// and one colour. A variant with other fields specialises TGenerationPolicy
// or hands its own policy (Name, Fields, Check, and DeviationAngle when it
// turns the deviation otherwise) to GeneratePlanetMassive.
template <class V>
struct TGravityGeneration {
    static std::string Name(int j) { return "планета - " + std::to_string(j); }
    // The fields after the mass (drawing any random values they need).
    static void Fields(const TGenerationParameters& p, TRandomSource&, TMoveBody<V>& b) {
        b.extra.VisR = p.GenPointsVisibleR;
        b.extra.ACol = false;
        b.extra.Cl = p.GenColor;
    }
    // The lowest mass and the other values a batch could take; a refusal
    // when one of them cannot enter the model.
    static TGenerationRefusal Check(const TGenerationParameters&) { return TGenerationRefusal::None; }
};

template <class V>
struct TGenerationPolicy : TGravityGeneration<V> {};

// The plane program turns its deviation by 360·r radians: still spread
// over the whole turn, and its generated systems stay as they were.
template <>
struct TGenerationPolicy<TGravityPlane> : TGravityGeneration<TGravityPlane> {
    static Extended DeviationAngle(Extended r) { return 360 * r; }
};

// The direction of a body's random deviation: 2π·r, unless the policy
// turns it otherwise (DeviationAngle).
template <class Policy, class R>
R DeviationAngleOf(R r) {
    if constexpr (requires { Policy::DeviationAngle(r); })
        return Policy::DeviationAngle(r);
    else
        return 2 * R(3.14159265358979) * r;
}

// The most random ring points drawn for one body before the ring counts as
// one no point can meet.
inline constexpr int kRingAttempts = 1000000;

// Appends NumGenPlanets moving bodies in the plane of projection `plane`
// (the plane variants always use XY). Bodies are written straight into the
// tables; the pair loop picks them up at the next step. Nothing changes
// when the parameters are refused.
template <class V, class Policy = TGenerationPolicy<V>, class Orbit = TOrbitPolicy<V>>
TGenerationResult GeneratePlanetMassive(TBodySystem<V>& s, const TGenerationParameters& p, int plane,
                                        TRandomSource& random) {
    using R = typename V::Real;
    using Refusal = TGenerationRefusal;
    TGenerationResult out;
    const auto refuse = [&](Refusal why) {
        out.Refused = why;
        return out;
    };
    const auto axes = PlaneAxes(V::Dim == 2 ? 1 : plane);
    if (!axes) return refuse(Refusal::NoPlane);
    const int n = p.NumGenPlanets;
    if (n < 1) return refuse(Refusal::NoBodies);
    if (p.TypeMidVelocity < 1 || p.TypeMidVelocity > 5) return refuse(Refusal::Mode);
    if (!p.RectangleRandomRegion && !(p.MinpRadius <= p.MaxpRadius && p.MaxpRadius >= 0))
        return refuse(Refusal::RingBounds);
    // The ring's points are drawn in a square twice its radius wide.
    if (!p.RectangleRandomRegion && !std::isfinite(2 * p.MaxpRadius)) return refuse(Refusal::NotFinite);
    if (p.TypeMidVelocity == 4 && !(p.MaxRevRadius != 0)) return refuse(Refusal::ModeRadius);
    if (!(p.GenMidMass - std::fabs(p.MaxGenRandMass) > 0)) return refuse(Refusal::Mass);
    if (!(p.GenPointsR >= 0)) return refuse(Refusal::Radius);
    if (const Refusal why = Policy::Check(p); why != Refusal::None) return refuse(why);
    std::optional<TOrbitCentre<V>> centre;
    if (p.TypeMidVelocity == 5) {
        centre = p.StatOrbitaBodies ? StatCentre(s, p.NumberOrbitaPlenet) : MoveCentre(s, p.NumberOrbitaPlenet);
        if (!centre) return refuse(Refusal::NoCentre);
    }
    const auto r = [&] { return static_cast<R>(RandomFraction(random)); };
    std::vector<TMoveBody<V>> bodies(static_cast<std::size_t>(n));
    // Positions.
    for (auto& b : bodies) {
        R a1, a2;
        if (!p.RectangleRandomRegion) {
            const R M = p.MaxpRadius;
            int attempts = 0;
            for (;;) {
                const R a = 2 * M * r() - M;
                const R c = 2 * M * r() - M;
                const R d = std::sqrt(a * a + c * c);
                if (p.MinpRadius <= d && d <= M) {
                    a1 = a;
                    a2 = c;
                    break;
                }
                if (++attempts == kRingAttempts) return refuse(Refusal::RingTooThin);
            }
        } else {
            a1 = p.MinpX + (p.MaxpX - p.MinpX) * r();
            a2 = p.MinpY + (p.MaxpY - p.MinpY) * r();
        }
        Axis(b.pos, axes->u) = a1;
        Axis(b.pos, axes->v) = a2;
        if constexpr (V::Dim == 3) {
            Axis(b.pos, axes->w) =
                p.GenOnlyInPlane ? R(0)
                                 : p.GenPerpendecularAxisIntervalMin +
                                       (p.GenPerpendecularAxisIntervalMax - p.GenPerpendecularAxisIntervalMin) * r();
        }
    }
    // Masses, radii, names and the variant's fields.
    for (int j = 1; j <= n; ++j) {
        auto& b = bodies[j - 1];
        b.m = p.GenMidMass + 2 * p.MaxGenRandMass * r() - p.MaxGenRandMass;
        Policy::Fields(p, random, b);
        b.r = p.GenPointsR;
        b.Name = Policy::Name(j);
    }
    // Velocities.
    for (auto& b : bodies) {
        R u = Axis(b.pos, axes->u), w = Axis(b.pos, axes->v);
        const int mode = p.TypeMidVelocity;
        if (mode == 3) {
            const R d = p.MinRandomVelocity + (p.MaxRandomVelocity - p.MinRandomVelocity) * r();
            const R phi = DeviationAngleOf<Policy>(r());
            b.vel = {p.MidVelocityX, p.MidVelocityY, V::Dim == 3 ? p.MidVelocityZ : R(0)};
            Axis(b.vel, axes->u) = Axis(b.vel, axes->u) + d * std::sin(phi);
            Axis(b.vel, axes->v) = Axis(b.vel, axes->v) + d * std::cos(phi);
            continue;
        }
        if (mode == 5) {
            u = u - Axis(centre->Pos, axes->u);
            w = w - Axis(centre->Pos, axes->v);
        }
        const R rho = std::sqrt(u * u + w * w);
        R kappa = 0;
        if (mode == 1) {
            kappa = p.MidRotateUgolVelocity;
        } else if (rho > 0) {  // a body at the centre gets no rotation
            if (mode == 2) {
                kappa = p.MidRotateVelocity / rho;
            } else if (mode == 4) {
                R sp = p.MaxRevRotVel + rho * (p.MinRevRotVel - p.MaxRevRotVel) / p.MaxRevRadius;
                if (sp < 0) sp = 0;
                kappa = sp / rho;
            } else {
                Orbit::Attract(centre->Source, b);
                const R sp = Orbit::Speed(s.Grv, centre->Source, b, rho);
                out.MidRotateVelocity = sp;
                kappa = sp / rho;
            }
            if (p.ChasStrelka) kappa = -kappa;
        }
        const R pr = -kappa * w, qr = kappa * u;
        const R d = p.MinRandomVelocity + (p.MaxRandomVelocity - p.MinRandomVelocity) * r();
        const R phi = DeviationAngleOf<Policy>(r());
        b.vel = {};
        Axis(b.vel, axes->u) = pr + d * std::sin(phi);
        Axis(b.vel, axes->v) = qr + d * std::cos(phi);
    }
    // What the numbers made: the region's width, the orbit speeds and the
    // batch's total mass (a merger adds masses) stay finite, or nothing is added.
    {
        R mass = 0;
        bool finite = true;
        for (const auto& b : bodies) {
            mass += b.m;
            for (int a = 0; a < V::Dim; ++a)
                finite = finite && std::isfinite(Axis(b.pos, a)) && std::isfinite(Axis(b.vel, a));
        }
        if (!finite || !std::isfinite(mass)) return refuse(Refusal::NotFinite);
    }
    // Into the tables.
    const int N = s.NumberMovePoints;
    out.TraektDisable = N > 19;
    s.SetMoveCapacity(N + n);
    for (int j = 1; j <= n; ++j) {
        const auto& b = bodies[j - 1];
        const int k = N + j;
        s.MovePoints[k] = b.pos;
        s.MovePointsVel[k] = b.vel;
        s.MovePointsMass[k] = b.m;
        s.MovePointsR[k] = b.r;
        s.MovePointsNames[k] = b.Name;
        s.StoreMoveFields(k, b.extra);
    }
    s.NumberMovePoints = N + n;
    out.Added = n;
    return out;
}

}  // namespace gravitation
