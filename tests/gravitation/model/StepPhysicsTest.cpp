// The time step against physics: Kepler's period, conservation of energy and
// momentum, the first step from rest, merges.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "tests/gravitation/model/ModelTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;

// Kinetic energy of each moving body plus −G·m1·m2/r, with j starting at i + 1 so that each pair
// counts once. Stationary bodies are left out, so the sum is conserved only in systems without
// them. Two bodies at the same point would divide by zero.
Extended TotalEnergy(const System& s) {
    Extended e = 0;
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        const auto& v = s.MovePointsVel[i];
        e += 0.5 * s.MovePointsMass[i] * (v.x * v.x + v.y * v.y + v.z * v.z);
        for (int j = i + 1; j <= s.NumberMovePoints; ++j)
            e -= s.Grv * s.MovePointsMass[i] * s.MovePointsMass[j] / s.Distance(s.MovePoints[i], s.MovePoints[j]);
    }
    return e;
}

// Sums over moving bodies only. A stationary body takes no reaction, so the total is constant only
// where there is none.
TBodyVector3 Momentum(const System& s) {
    TBodyVector3 p;
    for (int i = 1; i <= s.NumberMovePoints; ++i) {
        p.x += s.MovePointsMass[i] * s.MovePointsVel[i].x;
        p.y += s.MovePointsMass[i] * s.MovePointsVel[i].y;
        p.z += s.MovePointsMass[i] * s.MovePointsVel[i].z;
    }
    return p;
}

// "Два вращающихся тела": big body at rest, small one at 518 with speed 0.05.
System TwoBodies() {
    System s;
    // Position, velocity, mass and radius come first in this call, in that order.
    s.AddMovePlanet(0, 0, 0, 0, 0, 0, 50, 0.5, 5, "большая", true, 0);
    s.AddMovePlanet(518, 0, 0, 0, 0.05, 0, 5, 0.3, 3, "маленькая", true, 0);
    return s;
}

TEST(StepPhysicsTest, TwoBodiesCloseTheirKeplerOrbit) {
    System s = TwoBodies();
    // Relative motion of two bodies follows one body around mu = G(m1 + m2). With Grv at 0.2 mu is
    // 11, which gives a semi-major axis of about 275.2, a periapsis of about 32.4 and a period of
    // about 8649.
    const Extended mu = s.Grv * (50 + 5);
    const Extended r0 = 518, v0 = 0.05;
    const Extended energy = v0 * v0 / 2 - mu / r0;  // per reduced mass
    const Extended a = -mu / (2 * energy);
    const Extended period = 2 * std::numbers::pi_v<Extended> * std::sqrt(a * a * a / mu);
    // The start is the far end because the velocity is at right angles to the line between the
    // bodies, and 0.05 is below the circular speed sqrt(mu / r0), about 0.146.
    const Extended periapsis = 2 * a - r0;  // the start is the apoapsis
    const Extended e0 = TotalEnergy(s);
    // Rounding to whole steps ends the run at most half a step away from the true period.
    const long steps = std::lround(period / s.dt);
    Extended closest = r0, worstEnergy = 0;
    for (long k = 0; k < steps; ++k) {
        s.CalculationStep(false);
        const Extended r = s.Distance(s.MovePoints[1], s.MovePoints[2]);
        // The distance is sampled only once a step, so the smallest sample can miss the true
        // periapsis slightly; the tolerance below allows for it.
        closest = std::min(closest, r);
        worstEnergy = std::max(worstEnergy, std::fabs(TotalEnergy(s) - e0));
    }
    // The closest approach of about 32 is far above the radii's sum of 0.8, so the bodies never
    // merge. The lines below read body 2 and need it to exist.
    ASSERT_EQ(s.NumberMovePoints, 2);
    const Extended dx = s.MovePoints[2].x - s.MovePoints[1].x, dy = s.MovePoints[2].y - s.MovePoints[1].y;
    // Back at the start after one period, within a thousandth of the orbit.
    EXPECT_NEAR(dx, r0, 1e-3 * r0);
    EXPECT_NEAR(dy, 0, 1e-3 * r0);
    EXPECT_NEAR(closest, periapsis, 1e-3 * periapsis);
    // The energy error grows near the periapsis and mostly cancels on the way back, so the end is
    // held to 1e-6 while the worst moment may reach 2e-2.
    EXPECT_NEAR(TotalEnergy(s), e0, 1e-6 * std::fabs(e0));
    // The symplectic step keeps the energy close all the way round.
    EXPECT_LT(worstEnergy, 2e-2 * std::fabs(e0));
}

TEST(StepPhysicsTest, MomentumOfAGroupStaysConstant) {
    System s;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(-100, 100), vel(-0.1, 0.1), mass(1, 20);
    for (int i = 0; i < 30; ++i)
        s.AddMovePlanet(pos(rng), pos(rng), pos(rng), vel(rng), vel(rng), vel(rng), mass(rng), 0.01, 2, "", true, 0);
    const TBodyVector3 p0 = Momentum(s);
    // The net momentum can be close to zero, which makes it a poor yardstick for rounding. This
    // sum bounds the bodies' momenta instead: components up to 0.1 give speeds of at most about
    // 0.173, below 0.2.
    Extended scale = 0;
    for (int i = 1; i <= s.NumberMovePoints; ++i) scale += s.MovePointsMass[i] * 0.2;
    for (int k = 0; k < 500; ++k) s.CalculationStep(false);
    // Radii of 0.01 in a cube 200 wide make contact unlikely. The check shows that the forces
    // alone, without a merge, kept the momentum.
    ASSERT_EQ(s.NumberMovePoints, 30);
    const TBodyVector3 p = Momentum(s);
    EXPECT_NEAR(p.x, p0.x, 1e-12 * scale);
    EXPECT_NEAR(p.y, p0.y, 1e-12 * scale);
    EXPECT_NEAR(p.z, p0.z, 1e-12 * scale);
}

TEST(StepPhysicsTest, OneStepFromRest) {
    // A light body at distance d from a heavy one, along each axis in turn.
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        System s;
        s.dt = 0.5;
        const Extended M = 300, m = 2, d = 40;
        TBodyVector3 at{};
        (axis == 0 ? at.x : axis == 1 ? at.y : at.z) = d;
        s.AddMovePlanet(0, 0, 0, 0, 0, 0, M, 1, 3, "", true, 0);
        s.AddMovePlanet(at.x, at.y, at.z, 0, 0, 0, m, 1, 3, "", true, 0);
        s.CalculationStep(false);
        // Speed gained in one step from rest: 0.2 · 300 / 40² · 0.5 = 0.01875 when Grv is 0.2.
        const Extended dv = s.Grv * M / (d * d) * s.dt;
        const auto& v = s.MovePointsVel[2];
        const Extended along = axis == 0 ? v.x : axis == 1 ? v.y : v.z;
        EXPECT_NEAR(along, -dv, 1e-15 * dv);
        // The full speed equals the part along the axis, so nothing leaked into the other two
        // directions.
        EXPECT_NEAR(std::hypot(std::hypot(v.x, v.y), v.z), dv, 1e-15 * dv);
        // Moved by the new velocity times dt; the heavy body the other way.
        const auto& p = s.MovePoints[2];
        // The position already uses the new velocity: 40 − 0.01875 · 0.5 = 39.990625. With the old
        // velocity, which was zero, the body would not have moved.
        EXPECT_NEAR(axis == 0 ? p.x : axis == 1 ? p.y : p.z, d - dv * s.dt, 1e-15 * d);
        const auto& V = s.MovePointsVel[1];
        // Equal and opposite forces give the heavy body m/M of the light one's speed, here 0.01875
        // · 2 / 300 = 0.000125.
        EXPECT_NEAR(axis == 0 ? V.x : axis == 1 ? V.y : V.z, dv * m / M, 1e-15 * dv);
        EXPECT_EQ(s.Time, s.dt);
    }
}

// masses and names need left entries each, in the order of the surviving bodies. A mass of 0 means
// that this body's mass is not compared on its own; the total is still checked.
struct MergeCase {
    const char* what;
    std::vector<TMoveBody<TGravity3D>> moving;
    int left;
    std::vector<Extended> masses;  // of the bodies left, in order
    std::vector<std::string> names;
};

TEST(StepPhysicsTest, MergesKeepMassAndMomentum) {
    using M = TMoveBody<TGravity3D>;
    auto body = [](Extended x, Extended vx, Extended vy, Extended m, Extended r, std::string n) {
        return Move<TGravity3D>(x, 0, 0, vx, vy, 0.25, m, r, n);
    };
    std::vector<M> coincident;
    // Radius 0 at one point is still contact, as the distance 0 is not above the radii's sum 0.
    // The masses run 1, 2, 3, 1 and so on, adding up to 27, and several bodies share the largest.
    for (int i = 0; i < 14; ++i) coincident.push_back(body(5, 0.1 * i, -0.05 * i, 1 + i % 3, 0, "k"));
    // The touching case has a distance of 3 against radii 1 + 2. In the chain, a and c are 3.8
    // apart with radii adding to 2, so they meet only through b at 1.9 from each; all three still
    // end in a, with mass 3 + 1 + 2 = 6.
    const std::vector<MergeCase> cases = {
        {"heavier second survives", {body(0, 1, 0, 1, 1, "a"), body(1.5, -1, 2, 2, 1, "b")}, 1, {3}, {"b"}},
        {"equal masses: the first", {body(0, 1, 0, 2, 1, "a"), body(1.5, -1, 2, 2, 1, "b")}, 1, {4}, {"a"}},
        {"exactly touching",
         {body(0, 0, 0, 1, 1, "a"), body(3, 0, 0, 1, 2, "b"), body(50, 0, 0, 1, 0, "c")},
         2,
         {2, 1},
         {"a", "c"}},
        {"chain of three",
         {body(0, 1, 0, 3, 1, "a"), body(1.9, 0, 1, 1, 1, "b"), body(3.8, 0, 0, 2, 1, "c"),
          body(90, 0, 0, 1, 0, "d")},
         2,
         {6, 1},
         {"a", "d"}},
        {"fourteen coincident bodies", coincident, 1, {0}, {"k"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        System s;
        s.dt = 1e-9;  // the merge, hardly any motion
        for (const auto& b : c.moving) ASSERT_TRUE(s.AddMovePlanet(b));
        Extended mass = 0;
        for (int i = 1; i <= s.NumberMovePoints; ++i) mass += s.MovePointsMass[i];
        const TBodyVector3 p0 = Momentum(s);
        s.CalculationStep(false);
        ASSERT_EQ(s.NumberMovePoints, c.left);
        Extended after = 0;
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            after += s.MovePointsMass[i];
            // Coincident bodies that reached the force loop unmerged would divide by zero and show
            // up here as an infinity or NaN.
            EXPECT_TRUE(std::isfinite(s.MovePointsVel[i].x));
            EXPECT_EQ(s.MovePointsNames[i], c.names[i - 1]);
            if (c.masses[i - 1] > 0) {
                EXPECT_EQ(s.MovePointsMass[i], c.masses[i - 1]);
            }
        }
        // Exact equality is fair because the masses are small whole numbers, whose sums carry no
        // rounding.
        EXPECT_EQ(after, mass);
        const TBodyVector3 p = Momentum(s);
        EXPECT_NEAR(p.x, p0.x, 1e-12 * mass);
        EXPECT_NEAR(p.y, p0.y, 1e-12 * mass);
        EXPECT_NEAR(p.z, p0.z, 1e-12 * mass);
    }
}

TEST(StepPhysicsTest, SurvivorKeepsItsPlaceAndTheMeanVelocity) {
    System s;
    // A zero time step leaves only the merge: no force changes the velocity and no velocity moves
    // the body.
    s.dt = 0;
    s.AddMovePlanet(Move<TGravity3D>(1, 2, 3, 3, 0, 0, 2, 1, "heavy"));
    s.AddMovePlanet(Move<TGravity3D>(1.5, 2, 3, 0, 3, 0, 1, 1, "light"));
    s.CalculationStep(false);
    ASSERT_EQ(s.NumberMovePoints, 1);
    // The survivor is not moved to the common centre of mass, which would be at x = (2 · 1 + 1 ·
    // 1.5) / 3, about 1.17.
    EXPECT_EQ(s.MovePoints[1], (TBodyVector3{1, 2, 3}));
    EXPECT_EQ(s.MovePointsMass[1], 3);
    // Mean weighted by mass: (2 · 3 + 1 · 0) / 3 = 2 along x and (2 · 0 + 1 · 3) / 3 = 1 along y.
    EXPECT_EQ(s.MovePointsVel[1].x, 2);
    EXPECT_EQ(s.MovePointsVel[1].y, 1);
}

TEST(StepPhysicsTest, StationaryBodiesAbsorbWhatHitsThem) {
    RecordingObserver obs;
    System s;
    s.Observer = &obs;
    s.AddStatPlanet(0, 0, 0, 100, 1, 7, "Звезда");
    s.AddStatPlanet(1.5, 0, 0, 10, 1, 7, "Вторая");
    // The distance is 0.75 to both stars and the radii add up to 1.1, so one step finds two
    // contacts for the same body.
    s.AddMovePlanet(0.75, 0, 0, 0, 0, 0, 4, 0.1, 2, "планета", true, 0);  // touches both
    s.AddMovePlanet(50, 0, 0, 0, 0, 0, 1, 0.1, 2, "далёкая", true, 0);
    s.CalculationStep(false);
    ASSERT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.MovePointsNames[1], "далёкая");
    // Only the first star absorbs it; the second hit names a body that is gone.
    EXPECT_EQ(s.StatPointsMass[1], 104);
    EXPECT_EQ(s.StatPointsMass[2], 10);
    // Each contact gets its own line, but the removal is reported once, with the one moving body
    // that is left.
    ASSERT_EQ(obs.log.size(), 3u);
    EXPECT_EQ(obs.log[0], "Столкновение планета Звезда");
    EXPECT_EQ(obs.log[1], "Столкновение планета Вторая");
    EXPECT_EQ(obs.log[2], CollisionLine("Звезда", "  -  ", "планета", "планета", 1));
    // With the log window hidden nothing is written.
    obs.log.clear();
    obs.logShown = false;
    // At 0.5 from the first star it is absorbed again, and the count falls back to 1: hiding the
    // log silences the lines, not the merge.
    s.AddMovePlanet(0, 0, 0.5, 0, 0, 0, 1, 0.1, 2, "ещё", true, 0);
    s.CalculationStep(false);
    EXPECT_EQ(s.NumberMovePoints, 1);
    EXPECT_TRUE(obs.log.empty());
}

TEST(StepPhysicsTest, CollisionLinesArePaddedInCharacters) {
    const std::string line = CollisionLine("Солнце", " -  ", "Луна", "Луна", 7);
    // find returns a byte offset while the padding counts characters, and a Cyrillic letter takes
    // two bytes in UTF-8. This text has 28 characters in 50 bytes, so it gets 22 blanks and the
    // removal starts at byte 72.
    EXPECT_EQ(line.find("|   Удаление: Луна"),
              std::string("Столкновение: Солнце -  Луна").size() + (50 - Utf8Length("Столкновение: Солнце -  Луна")));
    EXPECT_EQ(Utf8Length(line.substr(0, line.find("|   Всего тел: "))), 85u);
    EXPECT_TRUE(line.ends_with("|   Всего тел: 7"));
    // Text of 50 characters or more before the removal gets no blanks.
    const std::string longName(60, 'x');
    // The text is 14 + 60 + 4 + 1 = 79 characters, past the column at 50, so the removal follows
    // at once.
    EXPECT_EQ(CollisionLine(longName, " -  ", "y", "y", 1).find("|   Удаление"),
              std::string("Столкновение: ").size() + 60 + 4 + 1);
}

TEST(StepPhysicsTest, GraphSamplesCarryTheTimeBeforeTheStep) {
    RecordingObserver obs;
    System s;
    s.Observer = &obs;
    s.AddStatPlanet(0, 10, 0, 100, 1, 7, "s");
    s.AddMovePlanet(0, 0, 0, 0, 0, 0, 3, 0, 2, "a", true, 0);
    s.AddMovePlanet(4, 0, 0, 0, 0, 0, 5, 0, 2, "b", true, 0);
    s.Time = 2;
    s.CalculationStep(false);
    EXPECT_TRUE(obs.samples.empty());  // nothing asked, nothing sent
    s.GraphRequests.MoveMove = {{2, 1}};
    s.GraphRequests.StatMove = {{1, 1}};
    s.GraphRequests.Velocities = {2};
    // Requests alone send nothing; the step must also be called with true.
    s.CalculationStep(false);
    EXPECT_TRUE(obs.samples.empty());
    const Extended t = s.Time;
    // A copy, because the step overwrites the positions and the expected distance belongs to those
    // before it.
    const auto before = s.MovePoints;
    s.CalculationStep(true);
    ASSERT_EQ(obs.samples.size(), 3u);
    const Extended r = s.Distance(before[1], before[2]);
    EXPECT_EQ(obs.samples[0].kind, 'm');
    EXPECT_EQ(obs.samples[0].a, 2);
    EXPECT_EQ(obs.samples[0].time, t);
    EXPECT_NEAR(obs.samples[0].value1, 0.2 * 3 * 5 / (r * r), 1e-15);
    EXPECT_EQ(obs.samples[0].value2, r);
    EXPECT_EQ(obs.samples[1].kind, 's');
    EXPECT_EQ(obs.samples[2].kind, 'v');
    // Unlike the distance, the velocity sample matches the value after the step, although the
    // samples belong to the same call.
    EXPECT_EQ(obs.samples[2].value1, s.MovePointsVel[2].x);
    EXPECT_EQ(s.Time, t + s.dt);
}

TEST(StepPhysicsTest, EnergiesOfOneBody) {
    System s;
    s.AddMovePlanet(0, 0, 0, 3, 4, 0, 2, 0, 2, "alone", true, 0);
    auto e = s.CalculatePlanetsEnergy(1);
    // 0.5 · 2 · (3² + 4²) = 25.
    EXPECT_EQ(e.Kinetic, 25);
    EXPECT_EQ(e.Potential, 0);
    EXPECT_EQ(e.Total, 25);
    // Inside a stationary body at its centre, and at its surface.
    s.AddStatPlanet(0, 0, 0, 10, 4, 7, "s");
    e = s.CalculatePlanetsEnergy(1);
    // At the centre the potential energy is twice the surface value: −2 against −1 for Grv 0.2,
    // mass 10, body mass 2 and radius 4.
    EXPECT_NEAR(e.Potential, -2 * s.Grv * 10 * 2 / 4, 1e-15);
    s.EditStatPlanet(0, 4, 0, 10, 4, 1, "s", 1);
    const Extended outside = -s.Grv * 10 * 2 / 4;
    EXPECT_NEAR(s.CalculatePlanetsEnergy(1).Potential, outside, 1e-15);
    // Just past the surface the outside formula applies. Both sides must give the same value, so
    // the energy has no jump where the formulas meet.
    s.EditStatPlanet(0, 4 + 1e-12, 0, 10, 4, 1, "s", 1);
    EXPECT_NEAR(s.CalculatePlanetsEnergy(1).Potential, outside, 1e-12);
}

}  // namespace
