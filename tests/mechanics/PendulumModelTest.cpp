// The swinging pendulums, the bouncing ball and the coupled pendulums
// against physics: exact large-angle periods, energy kept by the scheme,
// free fall and bounces, normal modes and the collision rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "mechanics/ball/BallModel.h"
#include "mechanics/coupled/CoupledModel.h"
#include "mechanics/model/Pendulum.h"
#include "mechanics/simple/SimpleModel.h"
#include "mechanics/spring-suspension/SuspensionModel.h"

using namespace mechanics;

namespace {

constexpr Extended kG = 9.8;

// Complete elliptic integral of the first kind by the arithmetic-geometric mean.
Extended EllipticK(Extended k) {
    Extended a = 1, b = std::sqrt(1 - k * k);
    for (int i = 0; i < 40; ++i) {
        const Extended an = (a + b) / 2;
        b = std::sqrt(a * b);
        a = an;
    }
    return kPi / (2 * a);
}

// Mean time between upward zero crossings of the angle over `n` periods.
template <class Model, class Angle>
Extended MeasuredPeriod(Model& m, Angle angle, int n) {
    std::vector<Extended> up;
    Extended prev = angle(m);
    while (static_cast<int>(up.size()) <= n && m.Time < 200) {
        m.SubStep();
        const Extended now = angle(m);
        if (prev < 0 && now >= 0) up.push_back(m.Time - m.dt * now / (now - prev));
        prev = now;
    }
    return (up.back() - up.front()) / (static_cast<Extended>(up.size()) - 1);
}

}  // namespace

TEST(SafeArcCos, EndsAreExactAndBeyondThemClamped) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        Extended x, expected;
    } cases[] = {{1, 0},           {-1, kPi}, {0, kPi / 2}, {0.5, kPi / 3}, {-0.5, 2 * kPi / 3}, {1 - 1e-9, 0},
                 {-1 + 1e-9, kPi}, {1.5, 0},  {-3, kPi},    {1e300, 0},     {-1e300, kPi},       {nan, kPi / 2}};
    for (const auto& c : cases) {
        const Extended a = SafeArcCos(c.x);
        EXPECT_TRUE(std::isfinite(a)) << c.x;
        EXPECT_NEAR(a, c.expected, 1e-12) << c.x;
    }
    for (Extended x = -0.99; x < 1; x += 0.01) EXPECT_NEAR(SafeArcCos(x), std::acos(x), 1e-12) << x;
    // A start fast enough to go over the top: the amplitude is π, not NaN.
    EXPECT_NEAR(StartAmplitude(10 * 0.1 * kG * 1, 0.1, kG, 1), kPi, 1e-12);
    EXPECT_EQ(StartAmplitude(1, 0, kG, 1), 0);
}

TEST(SwingModel, RateButtonsClampAndMoveGEachTick) {
    simple::TSimpleModel m;
    for (int i = 0; i < 5; ++i) m.RateUp();
    EXPECT_EQ(m.ChangeG, 3);
    EXPECT_TRUE(m.ChangeGCalculation);
    m.ChangeGravity();
    EXPECT_NEAR(m.g, kG + 0.03, 1e-12);
    for (int i = 0; i < 3; ++i) m.RateDown();
    EXPECT_EQ(m.ChangeG, 0);
    EXPECT_FALSE(m.ChangeGCalculation);
    m.ChangeGravity();
    EXPECT_NEAR(m.g, kG + 0.03, 1e-12);
    for (int i = 0; i < 9; ++i) m.RateDown();
    EXPECT_EQ(m.ChangeG, -3);
}

TEST(SimpleModel, PeriodFollowsTheExactLargeAngleFormula) {
    // Beyond small angles the period grows as 4·√(L/g)·K(sin(θ₀/2)); at
    // 90° it is 18 % above 2π·√(L/g), at 150° 76 %.
    for (const Extended degrees : {10.0, 60.0, 90.0, 150.0}) {
        for (const Extended L : {0.5, 2.0}) {
            simple::TSimpleModel m;
            m.SetDlina(L);
            m.fi = degrees * kPi / 180;
            m.Reset();
            const Extended exact = 4 * std::sqrt(L / kG) * EllipticK(std::sin(m.fi / 2));
            const Extended period = MeasuredPeriod(
                m, [](const simple::TSimpleModel& s) { return s.fi; }, 5);
            EXPECT_NEAR(period / exact, 1, 2e-4) << degrees << "° " << L << " m";
        }
    }
}

TEST(SimpleModel, SwingsSymmetricallyAndFrictionDampsIt) {
    simple::TSimpleModel m;
    m.fi = 20 * kPi / 180;
    m.Reset();
    Extended lo = 0, hi = 0;
    while (m.Time < 10) {
        m.SubStep();
        lo = std::min(lo, m.fi);
        hi = std::max(hi, m.fi);
    }
    EXPECT_NEAR(hi * 180 / kPi, 20, 0.05);
    EXPECT_NEAR(lo * 180 / kPi, -20, 0.05);
    // Friction c: the amplitude decays as exp(−c·t/2).
    simple::TSimpleModel f;
    f.fi = 5 * kPi / 180;
    f.Trenie = true;
    f.CoefTrenie = 0.2;
    f.Reset();
    Extended peak = 0;
    while (f.Time < 10) f.SubStep();
    while (f.Time < 12.1) {
        f.SubStep();
        peak = std::max(peak, f.fi);
    }
    const Extended expected = 5 * kPi / 180 * std::exp(-0.2 * 10 / 2);
    EXPECT_NEAR(peak / expected, 1, 0.15);
}

TEST(SimpleModel, TypedSpeedSurvivesTheNextSubStepAndDriveIsBounded) {
    simple::TSimpleModel m;
    m.fi = 0;
    m.Reset();
    m.SetVel(0.5);
    m.SubStep();
    EXPECT_NEAR(m.vel, 0.5, 1e-3);
    // The oscillating suspension adds at most a/L to the angular acceleration.
    simple::TSimpleModel d;
    d.fi = 0;
    d.ColebPodves = true;
    d.Reset();
    Extended most = 0;
    for (int i = 0; i < 4000; ++i) {
        const Extended before = d.fi;
        d.SubStep();
        most = std::max(most, std::fabs(d.accfi + d.A * std::sin(before)));
    }
    EXPECT_LE(most, 0.1 / 1 + 1e-12);
    EXPECT_GT(most, 0.099);
}

TEST(SuspensionModel, EnergyStaysWithinTheSchemesBound) {
    // Gravity, the spring and kinetic energy: semi-implicit Euler keeps the
    // total within O(ω·dt) of the start, with no drift over many periods.
    for (const Extended degrees : {20.0, 60.0}) {
        suspension::TSuspensionModel m;
        m.PlaceAtAngle(degrees * kPi / 180);
        m.vel = 0;
        m.Reset();
        const auto total = [&] {
            const Extended dx = m.x, r = std::sqrt(dx * dx + m.y * m.y);
            return m.mass / 2 * (m.Vx * m.Vx + m.Vy * m.Vy) - m.mass * m.g * m.y +
                   m.UprCoef / 2 * (r - m.dlina) * (r - m.dlina);
        };
        const Extended e0 = total();
        const Extended scale = m.mass * kG * m.dlina;  // the energies' size
        Extended worst = 0;
        while (m.Time < 30) {
            m.SubStep();
            worst = std::max(worst, std::fabs(total() - e0));
        }
        const Extended omega = std::sqrt(m.UprCoef / m.mass);
        EXPECT_LT(worst, omega * m.dt * scale) << degrees;
        // The plotted energies are the same total, gravity counted from the
        // point a length below the suspension.
        EXPECT_NEAR(m.Kinetic() + m.Potential() - m.mass * m.g * m.dlina, total(), 1e-12);
    }
}

TEST(SuspensionModel, SpringActsAlongItsComponentsInEveryQuarter) {
    // (x, y) of the weight with the suspension at rest; the spring force
    // points from the weight to the suspension when stretched and away when
    // compressed, also level with or above the suspension.
    const struct {
        Extended x, y;
    } places[] = {{0, 2}, {0, 0.5}, {0.5, 0}, {-2, 0}, {0, -0.5}, {0, -2}, {1, -1}, {-1.5, 1.5}};
    for (const auto& p : places) {
        suspension::TSuspensionModel m;
        m.x = p.x;
        m.y = p.y;
        m.Vx = m.Vy = 0;
        m.g = 0;
        m.SubStep();
        const Extended r = std::hypot(p.x, p.y), stretch = r - m.dlina;
        EXPECT_TRUE(std::isfinite(m.ax) && std::isfinite(m.ay));
        EXPECT_NEAR(m.ax, -m.UprCoef * stretch * p.x / r / m.mass, 1e-9) << p.x << "," << p.y;
        EXPECT_NEAR(m.ay, -m.UprCoef * stretch * p.y / r / m.mass, 1e-9) << p.x << "," << p.y;
        EXPECT_NEAR(m.fi, std::atan2(m.x, m.y), 1e-12);
    }
}

TEST(SuspensionModel, TypedSpeedIsAlongTheTangent) {
    suspension::TSuspensionModel m;
    m.PlaceAtAngle(30 * kPi / 180);
    m.SetVel(1.5);
    EXPECT_NEAR(std::hypot(m.Vx, m.Vy), 1.5, 1e-12);
    EXPECT_NEAR(m.Vx * m.x + m.Vy * m.y, 0, 1e-12);
    m.SubStep();
    EXPECT_GT(m.velfi, 0) << "the angle grows";
}

TEST(BallModel, ElasticBallFallsInRootTwoHOverGAndKeepsItsApex) {
    for (const Extended g : {kG, 1.6, 26.0}) {
        ball::TBallModel m;
        m.g = g;
        m.hx = 3;
        Extended touch = -1, apex = 0;
        int bounces = 0;
        Extended prevVel = 0;
        while (m.Time < 20) {
            m.SubStep();
            if (m.hx == 0 && touch < 0) touch = m.Time;
            if (prevVel < 0 && m.vel > 0) ++bounces;
            if (bounces == 5 && m.vel < 0 && prevVel >= 0) apex = m.hx;
            prevVel = m.vel;
        }
        EXPECT_NEAR(touch, std::sqrt(2 * 3 / g), 2 * m.dt) << g;
        EXPECT_GE(bounces, 5);
        // Each bounce of the scheme may lose up to one sub-step's travel.
        EXPECT_NEAR(apex, 3, 5 * std::sqrt(2 * g * 3) * m.dt) << g;
        EXPECT_FALSE(m.StopRequested) << "an elastic bounce never ends the run";
    }
}

TEST(BallModel, BouncesEndTheRunBelowOneCentimetrePerSecond) {
    const struct {
        int position;
        Extended upr;
        bool absolute;
    } sliders[] = {{0, 1, true}, {1, 0.95, false}, {10, 0.5, false}, {20, 0, false}};
    for (const auto& s : sliders) {
        ball::TBallModel m;
        m.SetRestitutionPosition(s.position);
        EXPECT_EQ(m.AbsoluteUpr, s.absolute);
        EXPECT_NEAR(m.Upr, s.upr, 1e-15);
    }
    // Upr = 0 stops at the first contact; Upr = 0.5 after a few bounces,
    // each rebound half as fast.
    for (const int position : {20, 10}) {
        ball::TBallModel m;
        m.SetRestitutionPosition(position);
        while (!m.StopRequested && m.Time < 60) m.SubStep();
        EXPECT_TRUE(m.StopRequested) << position;
        EXPECT_EQ(m.hx, 0);
        EXPECT_LT(m.vel, 0.01);
        if (position == 20) {
            EXPECT_NEAR(m.Time, std::sqrt(2 * 3 / kG), 2 * m.dt);
        }
    }
    const struct {
        Extended g;
        int position;
    } planets[] = {{26.0, 0}, {9.8, 162}, {8.8, 172}, {3.7, 223}, {1.6, 244}};
    for (const auto& p : planets) {
        EXPECT_EQ(ball::TBallModel::GravityPosition(p.g), p.position);
        ball::TBallModel m;
        m.SetGravityPosition(p.position);
        EXPECT_NEAR(m.g, p.g, 1e-12);
    }
}

namespace {

coupled::TCoupledModel Coupled(Extended fi1, Extended fi2) {
    coupled::TCoupledModel m;
    m.fi1 = fi1;
    m.fi2 = fi2;
    m.Reset();
    return m;
}

}  // namespace

TEST(CoupledModel, NormalModesSwingAtTheirFrequencies) {
    // L = 1 m, k = 1 N/m, m = 0.1 kg: in phase √(g/L), in antiphase
    // √(g/L + 2k/m); small amplitudes so that the weights never meet.
    const Extended a = 2 * kPi / 180;
    coupled::TCoupledModel same = Coupled(a, a);
    const Extended t1 = MeasuredPeriod(
        same, [](const coupled::TCoupledModel& m) { return m.fi1; }, 6);
    EXPECT_NEAR(t1, 2 * kPi / std::sqrt(kG), 2e-3);
    EXPECT_NEAR(same.fi1, same.fi2, 1e-9) << "the in-phase mode keeps its shape";
    coupled::TCoupledModel opposite = Coupled(a, -a);
    const Extended t2 = MeasuredPeriod(
        opposite, [](const coupled::TCoupledModel& m) { return m.fi1; }, 6);
    EXPECT_NEAR(t2, 2 * kPi / std::sqrt(kG + 2 * 1 / 0.1), 2e-3);
    EXPECT_NEAR(opposite.fi1, -opposite.fi2, 1e-6);
    EXPECT_EQ(same.Collisions + opposite.Collisions, 0);
}

TEST(CoupledModel, EnergyPassesFromOnePendulumToTheOther) {
    // One pendulum displaced: its energy moves to the other and back at the
    // beat of the two modes, while the total stays.
    coupled::TCoupledModel m = Coupled(3 * kPi / 180, 0);
    for (int i = 0; i < 2; ++i) m.SubStep();
    const Extended e0 = m.Total();
    const Extended beat = kPi / (std::sqrt(kG + 20) - std::sqrt(kG));  // half a beat period
    Extended second = 0, worst = 0;
    while (m.Time < beat * 1.2) {
        m.SubStep();
        second = std::max(second, m.Kinetic2() + m.Potential2());
        worst = std::max(worst, std::fabs(m.Total() - e0));
    }
    EXPECT_GT(second, 0.85 * e0) << "the second pendulum takes most of the energy";
    EXPECT_LT(worst, 0.02 * e0);
    EXPECT_EQ(m.Collisions, 0);
}

TEST(CoupledModel, WithoutFrictionTheTotalEnergyStaysAtLargeSwingsAndAnyLength) {
    // The start-up swing (30° and 20°) and others, on rods of 1 and 2 m: the
    // spring's pull along each swing keeps the sum of the energies for 20 s
    // (the scheme's own wobble only), the weights never meeting.
    const Extended deg = kPi / 180;
    const struct {
        Extended length, fi1, fi2;
    } cases[] = {{1, 30 * deg, 20 * deg}, {2, 30 * deg, 20 * deg}, {1, 10 * deg, -10 * deg}, {0.5, 25 * deg, 5 * deg}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        coupled::TCoupledModel m;
        m.SetDlina(c.length);
        m.fi1 = c.fi1;
        m.fi2 = c.fi2;
        m.Reset();
        m.SubStep();
        const Extended e0 = m.Total();
        Extended worst = 0;
        while (m.Time < 20) {
            m.SubStep();
            worst = std::max(worst, std::fabs(m.Total() - e0));
        }
        EXPECT_LT(worst, 2e-3 * e0);
        EXPECT_EQ(m.Collisions, 0);
    }
}

TEST(CoupledModel, GapIsPositiveWhileApartAndNegativeOncePassed) {
    // The first suspension at 0, the second at R = 0.7, L = 1.
    const Extended R = 0.7, L = 1, deg = kPi / 180;
    const struct {
        Extended fi1, fi2;
        bool apart;
    } cases[] = {
        {30 * deg, 20 * deg, true},    // the default task: 0.55 m apart
        {1e-7, -1e-6, true},           // both nearly vertical, the first barely left
        {-1e-6, -2e-6, true},          //   ... and both barely left
        {25 * deg, 1e-6, true},        // the second vertical
        {25 * deg, -1e-6, true},       //   ... and a hair to the left
        {1e-6, -25 * deg, true},       // the first vertical, the second swung left
        {-1e-6, -25 * deg, true},      //   ... the first a hair to the left
        {60 * deg, -10 * deg, false},  // they passed each other
        {90 * deg, 0, false},          // the first level, over the second
        {10 * deg, -50 * deg, false},
    };
    for (const auto& c : cases) {
        const Extended x1 = L * std::sin(c.fi1), y1 = L * std::cos(c.fi1);
        const Extended x2 = R + L * std::sin(c.fi2), y2 = L * std::cos(c.fi2);
        const Extended q = coupled::PendulumGap(0, x1, 0, y1, R, x2, 0, y2, c.fi1, c.fi2);
        EXPECT_TRUE(std::isfinite(q));
        EXPECT_EQ(q > 0.08, c.apart) << c.fi1 / deg << " " << c.fi2 / deg << ": " << q;
    }
    // The default task starts without a collision.
    coupled::TCoupledModel m = Coupled(30 * deg, 20 * deg);
    for (int i = 0; i < 40; ++i) m.SubStep();
    EXPECT_EQ(m.Collisions, 0);
}

TEST(CoupledModel, WeightsExchangeVelocitiesOncePerApproach) {
    const Extended deg = kPi / 180;
    // Suspensions 0.4 m apart, released leaning away from each other: they
    // swing together, the gap falls below 0.08 m and they bounce apart.
    coupled::TCoupledModel m = Coupled(-20 * deg, 20 * deg);
    m.UprCoef = 0;  // the collision alone
    m.MajatnikRasst = 0.4;
    int ticks = 0, firstTick = -1;
    while (ticks < 100) {
        m.BeginTick();
        const int before = m.Collisions;
        for (int i = 0; i < 40; ++i) m.SubStep();
        if (m.Collisions > before && firstTick < 0) firstTick = ticks;
        EXPECT_LE(m.Collisions - before, 1) << "once per approach within a tick";
        ++ticks;
        // Bounced, they never pass through each other.
        EXPECT_GT(0.4 + std::sin(m.fi2) - std::sin(m.fi1), 0);
    }
    EXPECT_GE(firstTick, 0) << "they met";
    EXPECT_GE(m.Collisions, 2);
    // Leaning the same way (fi2 ≥ fi1) they are never tested.
    coupled::TCoupledModel same = Coupled(0, 0);
    same.MajatnikRasst = 0.02;
    same.UprCoef = 0;
    same.fi1 = 10 * deg;
    same.fi2 = 10 * deg;
    for (int i = 0; i < 400; ++i) same.SubStep();
    EXPECT_EQ(same.Collisions, 0);
}

TEST(CoupledModel, OscillatingSuspensionDrivesTheFirstAndTheSpringStillPullsTheSecond) {
    coupled::TCoupledModel m = Coupled(0, 0);
    m.ColebPodves1 = true;
    m.fi2 = 5 * kPi / 180;  // the spring is stretched
    m.Time = 0.5;           // the drive at its peak
    m.SubStep();
    EXPECT_NEAR(m.accfi1, m.ColebAmp1 / m.dlina, 1e-9) << "no spring term on the first";
    EXPECT_LT(m.accfi2, -m.A * std::sin(5 * kPi / 180)) << "the stretched spring pulls the second back";
}
