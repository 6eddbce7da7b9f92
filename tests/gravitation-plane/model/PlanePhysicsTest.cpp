// The plane step against the closed forms: a planet about a fixed star
// follows its Kepler ellipse and comes round in Kepler's period; two free
// bodies keep their momentum and their centre of mass moves uniformly.
#include <gtest/gtest.h>

#include <cmath>

#include "gravitation-plane/model/PlaneModel.h"

namespace {
using namespace gravitation;
using plane::TPlaneSystem;

constexpr Extended kPi = 3.14159265358979323846;

TEST(PlanePhysics, TheNearlyCircularOrbitKeepsToItsKeplerEllipse) {
    TPlaneSystem s;
    s.Threads = 1;
    ASSERT_TRUE(plane::ApplyPlanePreset(s, "SetOrbit_Krug"));
    ASSERT_EQ(s.NumberStatPoints, 1);
    ASSERT_EQ(s.NumberMovePoints, 1);
    // The star is fixed, so its mass alone counts; for two free bodies, as in the last test, it is
    // the sum of both.
    const Extended mu = s.Grv * s.StatPointsMass[1];
    // Reads the system at each call, so the same lambda gives the start and every later position.
    const auto rel = [&] {
        const auto& p = s.MovePoints[1];
        return std::pair{p.x - s.StatPoints[1].x, p.y - s.StatPoints[1].y};
    };
    // The orbit's elements from the start.
    auto [x0, y0] = rel();
    // Copied before the first step, because all elements below describe the starting state.
    const Extended vx0 = s.MovePointsVel[1].x, vy0 = s.MovePointsVel[1].y;
    const Extended r0 = std::hypot(x0, y0), v2 = vx0 * vx0 + vy0 * vy0;
    const Extended h = x0 * vy0 - y0 * vx0;
    // Energy per unit of mass. Negative means a bound orbit, without which the semi-major axis and
    // the period below have no meaning.
    const Extended E = v2 / 2 - mu / r0;
    ASSERT_LT(E, 0);
    const Extended a = -mu / (2 * E);
    const Extended rv = x0 * vx0 + y0 * vy0;
    // The eccentricity vector: its length is e and it points to the closest approach, which gives
    // omega. For an exact circle that direction would be undefined, hence the check that e is
    // above 0.
    const Extended ex = ((v2 - mu / r0) * x0 - rv * vx0) / mu, ey = ((v2 - mu / r0) * y0 - rv * vy0) / mu;
    const Extended e = std::hypot(ex, ey), omega = std::atan2(ey, ex);
    ASSERT_GT(e, 0);     // an ellipse, not a circle
    ASSERT_LT(e, 0.02);  // close to one
    // The semi-latus rectum, used in r = p / (1 + e cos(theta − omega)).
    const Extended p = h * h / mu;
    const Extended T = 2 * kPi * std::sqrt(a * a * a / mu);

    const long steps = std::lround(T / s.dt);
    Extended worst = 0, crossing = -1;
    Extended prevY = y0;
    // Runs a twentieth past the computed period, so a planet that is slightly late still completes
    // its round.
    for (long k = 1; k <= steps + steps / 20; ++k) {
        s.CalculationStep(false);
        const auto [x, y] = rel();
        const Extended r = std::hypot(x, y), theta = std::atan2(y, x);
        worst = std::max(worst, std::fabs(r - p / (1 + e * std::cos(theta - omega))) / r);
        // Angular momentum about the fixed star: the scheme keeps it exactly.
        const Extended hk = x * s.MovePointsVel[1].y - y * s.MovePointsVel[1].x;
        ASSERT_NEAR(hk, h, 1e-10 * h) << "step " << k;
        // Looks for y rising through 0 in the second half of the run, then goes back along a
        // straight line to the moment of crossing. With y going from -1 to 3, that is three
        // quarters of a step before the current time.
        if (crossing < 0 && k > steps / 2 && prevY < 0 && y >= 0) crossing = s.Time - s.dt * y / (y - prevY);
        prevY = y;
    }
    EXPECT_LT(worst, 1e-4);
    ASSERT_GT(crossing, 0) << "the planet did not come round";
    EXPECT_NEAR(crossing, T, 1e-3 * T);
}

struct Totals {
    Extended px = 0, py = 0, cx = 0, cy = 0, mass = 0, energy = 0;
};
// Sums over moving bodies only, so the energy is complete just for systems without stars, and at
// least one body is needed for the division by the mass.
Totals Of(const TPlaneSystem& s) {
    Totals t;
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        const Extended m = s.MovePointsMass[i];
        const auto &p = s.MovePoints[i], &v = s.MovePointsVel[i];
        t.mass += m;
        t.px += m * v.x;
        t.py += m * v.y;
        t.cx += m * p.x;
        t.cy += m * p.y;
        t.energy += m * (v.x * v.x + v.y * v.y) / 2;
        // Starting at i + 1 counts each pair once.
        for (int j = i + 1; j <= s.NumberMovePoints; ++j)
            t.energy -= s.Grv * m * s.MovePointsMass[j] / s.Distance(p, s.MovePoints[j]);
    }
    // Until here cx and cy are sums weighted by mass; only now do they become the centre.
    t.cx /= t.mass;
    t.cy /= t.mass;
    return t;
}

TEST(PlanePhysics, FreeBodiesKeepTheirMomentumAndTheirEnergyBounded) {
    struct Case {
        const char* preset;
        // A merge keeps momentum but turns energy of motion into none that is counted here, so the
        // bound applies only where no merge is expected.
        bool energyBounded;  // no merge can take energy away
    };
    for (const Case c : {Case{"SetOrbit_TwoBodies", true}, Case{"SetOrbit_ThreeBodies", false}}) {
        SCOPED_TRACE(c.preset);
        TPlaneSystem s;
        s.Threads = 1;
        ASSERT_TRUE(plane::ApplyPlanePreset(s, c.preset));
        ASSERT_EQ(s.NumberStatPoints, 0);
        const Totals t0 = Of(s);
        ASSERT_LT(t0.energy, 0);
        // The two-body relative orbit's period sets the span.
        const Extended mu = s.Grv * (s.MovePointsMass[1] + s.MovePointsMass[2]);
        // Body 2 is taken as it stands, not relative to body 1. The value sets only how long the
        // run lasts.
        const auto& d = s.MovePoints[2];
        const auto& w = s.MovePointsVel[2];
        const Extended r = std::hypot(d.x, d.y), er = (w.x * w.x + w.y * w.y) / 2 - mu / r;
        const Extended a = -mu / (2 * er);
        const long steps = std::lround(2 * kPi * std::sqrt(a * a * a / mu) / s.dt);
        Extended worstEnergy = 0;
        for (long k = 1; k <= steps; ++k) {
            s.CalculationStep(false);
            // Summing over pairs at each step would be slow; the second condition makes sure that
            // the final state is checked too.
            if (k % 1000 != 0 && k != steps) continue;
            const Totals t = Of(s);
            const Extended time = s.Time;
            ASSERT_NEAR(t.px, t0.px, 1e-12) << "step " << k;
            ASSERT_NEAR(t.py, t0.py, 1e-12) << "step " << k;
            // Uniform motion: the starting centre plus total momentum over total mass times the
            // elapsed time. Merges leave both totals unchanged, so the starting values serve
            // throughout.
            ASSERT_NEAR(t.cx, t0.cx + t0.px / t0.mass * time, 1e-6 * (1 + std::fabs(t.cx))) << "step " << k;
            ASSERT_NEAR(t.cy, t0.cy + t0.py / t0.mass * time, 1e-6 * (1 + std::fabs(t.cy))) << "step " << k;
            worstEnergy = std::max(worstEnergy, std::fabs(t.energy - t0.energy) / std::fabs(t0.energy));
        }
        if (c.energyBounded) {
            // Confirms that no merge took place, on which the energy bound depends.
            EXPECT_EQ(s.NumberMovePoints, 2);
            EXPECT_LT(worstEnergy, 1e-3);
        }
    }
}

}  // namespace
