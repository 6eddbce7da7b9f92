// The ready-made systems of charges, charges on orbits, generation with
// charges and the potential grid of charges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gravitation-electrostatic/model/ChargePresets.h"
#include "gravitation/model/RegionOperations.h"

namespace {
using namespace electrostatic;
using gravitation::TFoundBody;

// Checks the preset systems against a table of literals, then lets physics judge them: orbits are
// stepped and compared with Kepler's formulas and the conservation laws. SetChargePreset fills a
// system and a draw period and reports to a host, which one test replaces by a recorder of calls.
// The remaining tests put charges on orbits, generate them, edit them by rectangle and sample
// their potential. Bodies are numbered from 1 in the system's arrays.
struct Body {
    Extended x, y, vx, vy, m, q, r;
    const char* name;
};
// A row of the table. Rows are matched to ChargePresets() by index, so a preset inserted there
// needs its row at the same place here.
struct Expected {
    const char* name;
    const char* caption;
    std::vector<Body> stat, move;
    int DrawPeriod;
};

TEST(ChargePresetsTest, EverySystemFieldByField) {
    const Body plus{0, 0, 0, 0, 0.1, 1e-5, 0.043, "Положительный"};
    const Body plusWide{0, 0, 0, 0, 0.1, 1e-5, 0.1, "Положительный"};
    const Body ellipse{1, 0, 0, 2.5, 0.1, -1e-5, 0.1, "Отрицательный"};
    const auto pair = [](Extended r) {
        return std::vector<Body>{{0, 0, 0, -1.8, 0.1, 1e-5, r, "Положительный"},
                                 {0.597, 0, 0, 1.8, 0.1, -1e-5, r, "Отрицательный"}};
    };
    // Both light charges start at the circular speed about the centre. The first is d = √(0.2925²
    // + 0.1075²) ≈ 0.3116 away, and √(k·1e-5·|q2|/(m2·d)) ≈ 3.71 is the length of its velocity,
    // which stands at right angles to the radius.
    const Extended m2 = 0.0111303478745498, q2 = -5.308416e-7, r2 = 0.02069;
    const std::vector<Expected> want = {
        {"SetOrbit_Krug",
         "Круговая орбита",
         {plus},
         {{0.597, 0, 0, 3.8793099275, 0.1, -1e-5, 0.043, "Отрицательный"}},
         100},
        {"SetOrbit_Ellipse", "Эллиптическая орбита + поле потенциала", {plusWide}, {ellipse}, 5000},
        {"SetOrbit_LongEllipse", "Эллиптическая орбита + поле напряженности", {plusWide}, {ellipse}, 5000},
        {"SetOrbit_TwoEllipse", "Эллиптичекая орбита + вектора напряженности", {plusWide}, {ellipse}, 500},
        {"SetOrbit_TwoPerpendEllipse", "Эллиптическая орбита + все поля", {plusWide}, {ellipse}, 5000},
        {"SetOrbit_TwoBodies", "Два вращающихся тела", {}, pair(0.043), 100},
        {"SetOrbit_ThreeBodies", "Два вращающихся тела + график потенциала", {}, pair(0.05), 200},
        {"SetTwo_Orbit_Krug",
         "Два заряда вокруг центрального",
         {plus},
         {{0.2925, 0.1075, -1.2796866864499, 3.48193819336367, m2, q2, r2, "Отрицательный 1"},
          {-0.5625, 0.3925, -1.43086097936807, -2.05059694495425, m2, q2, r2, "Отрицательный 2"}},
         100},
    };
    const auto& presets = ChargePresets();
    ASSERT_EQ(presets.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        const Expected& e = want[k];
        SCOPED_TRACE(e.name);
        TChargeSystem s;
        SetInitialValues(s);
        s.Time = 3;
        // A leftover body shows whether the preset replaces the system or adds to it: in the
        // second case the count of moving charges below would be one too high.
        s.AddMovePlanet(MoveCharge(5, 5, 0, 0, 1, 1, 1, "old"));
        int DrawPeriod = 500;
        TChargePresetHost host;
        ASSERT_TRUE(SetChargePreset(s, e.name, DrawPeriod, host));
        EXPECT_EQ(presets[k].Caption, e.caption);
        EXPECT_EQ(DrawPeriod, e.DrawPeriod);
        EXPECT_EQ(s.Time, 3);  // a preset keeps the time
        ASSERT_EQ(s.NumberStatPoints, static_cast<int>(e.stat.size()));
        ASSERT_EQ(s.NumberMovePoints, static_cast<int>(e.move.size()));
        for (int i = 1; i <= s.NumberStatPoints; ++i) {
            const Body& b = e.stat[i - 1];
            EXPECT_EQ(s.StatPoints[i].x, b.x);
            EXPECT_EQ(s.StatPoints[i].y, b.y);
            EXPECT_EQ(s.StatPointsMass[i], b.m);
            EXPECT_EQ(s.StatPointsKulon[i], b.q);
            EXPECT_EQ(s.StatPointsR[i], b.r);
            EXPECT_EQ(s.StatPointsNames[i], b.name);
        }
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            const Body& b = e.move[i - 1];
            EXPECT_EQ(s.MovePoints[i].x, b.x);
            EXPECT_EQ(s.MovePoints[i].y, b.y);
            EXPECT_EQ(s.MovePointsVel[i].x, b.vx);
            EXPECT_EQ(s.MovePointsVel[i].y, b.vy);
            EXPECT_EQ(s.MovePointsMass[i], b.m);
            EXPECT_EQ(s.MovePointsKulon[i], b.q);
            EXPECT_EQ(s.MovePointsR[i], b.r);
            EXPECT_EQ(s.MovePointsNames[i], b.name);
        }
    }
}

// Turns each callback into a line of text in the order it arrives, so one vector comparison checks
// which requests a preset makes, their order and their arguments.
struct RecordingHost : TChargePresetHost {
    std::vector<std::string> calls;
    void DisposeTraektories() override { calls.push_back("dispose"); }
    void PresetDrawn() override { calls.push_back("draw"); }
    void ToggleMap(TPresetMap m) override { calls.push_back("map " + std::to_string(static_cast<int>(m))); }
    void OpenFieldViews() override { calls.push_back("views"); }
    void ShowPotential(Extended x1, Extended y1, Extended x2, Extended y2) override {
        calls.push_back("potential " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                        std::to_string(y2));
    }
};

TEST(ChargePresetsTest, PresetsAskTheWindowForTheirMapsViewsAndSurface) {
    struct Case {
        const char* name;
        std::vector<std::string> calls;
    };
    const std::string potential = "map " + std::to_string(static_cast<int>(TPresetMap::Potential));
    for (const Case& c :
         {Case{"SetOrbit_Krug", {"dispose", "draw"}}, Case{"SetOrbit_Ellipse", {"dispose", "draw", potential}},
          Case{"SetOrbit_LongEllipse",
               {"dispose", "draw", "map " + std::to_string(static_cast<int>(TPresetMap::Intensity))}},
          Case{"SetOrbit_TwoEllipse",
               {"dispose", "draw", "map " + std::to_string(static_cast<int>(TPresetMap::Vectors))}},
          Case{"SetOrbit_TwoPerpendEllipse", {"dispose", "draw", "views"}},
          Case{"SetOrbit_ThreeBodies", {"dispose", "draw", "potential -0.150000 0.250000 0.750000 -0.250000"}}}) {
        TChargeSystem s;
        RecordingHost host;
        int DrawPeriod = 0;
        // Each listed preset first drops the trajectories, then has itself drawn, and asks for a
        // map, views or a surface after that.
        ASSERT_TRUE(SetChargePreset(s, c.name, DrawPeriod, host));
        EXPECT_EQ(host.calls, c.calls) << c.name;
    }
    TChargeSystem s;
    s.AddMovePlanet(MoveCharge(5, 5, 0, 0, 1, 1, 1, "old"));
    RecordingHost host;
    int DrawPeriod = 7;
    // An unknown name must be turned down before anything is touched: no callback, the period
    // still 7 and the old body still in place.
    EXPECT_FALSE(SetChargePreset(s, "SetOrbit_Hiperbolic", DrawPeriod, host));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(DrawPeriod, 7);
    EXPECT_EQ(s.NumberMovePoints, 1);
}

// The charge of "Круговая орбита" about its fixed centre moves on a Kepler
// ellipse of μ = k·|q·Q|/m: it comes back after T = 2π·√(a³/μ) and its
// nearest approach is a·(1 − e).
TEST(ChargePresetsTest, TheCircularOrbitKeepsKeplersPeriodAndPericentre) {
    TChargeSystem s;
    SetInitialValues(s);
    TChargePresetHost host;
    int DrawPeriod = 0;
    ASSERT_TRUE(SetChargePreset(s, "SetOrbit_Krug", DrawPeriod, host));
    const Extended Q = s.StatPointsKulon[1], q = s.MovePointsKulon[1], m = s.MovePointsMass[1];
    const Extended r0 = s.MovePoints[1].x, v0 = s.MovePointsVel[1].y;
    const Extended mu = s.Grv * std::abs(q * Q) / m;
    const Extended energy = v0 * v0 / 2 - mu / r0;
    // A bound orbit has negative energy per unit mass, which makes a positive. Here the energy is
    // about 7.525 − 15.062 = −7.537, so a ≈ 0.5965, slightly less than the starting distance
    // 0.597: the charge starts at its farthest point.
    const Extended a = -mu / (2 * energy);
    const Extended h = r0 * v0;
    const Extended e = std::sqrt(1 + 2 * energy * h * h / (mu * mu));
    const Extended T = 2 * M_PI * std::sqrt(a * a * a / mu);
    Extended nearest = r0, angle = 0, back = 0, before = 0;
    // back stays 0 until the charge has gone round once; the limit of 2T ends the loop if it never
    // does, and the comparison with T then fails.
    while (back == 0 && s.Time < 2 * T) {
        s.CalculationStep(false);
        const Extended x = s.MovePoints[1].x, y = s.MovePoints[1].y;
        nearest = std::min(nearest, std::hypot(x, y));
        const Extended now = std::atan2(y, x);
        // atan2 jumps from π to −π on the negative x axis. remainder folds the step back: from
        // 3.14 to −3.14 the difference −6.28 becomes about 0.003, so the sum keeps growing past
        // half a turn.
        angle += std::remainder(now - before, 2 * M_PI);
        before = now;
        if (angle >= 2 * M_PI) back = s.Time;
    }
    ASSERT_EQ(s.NumberMovePoints, 1);
    EXPECT_LT(e, 0.01);  // nearly a circle
    EXPECT_NEAR(back, T, 1e-4 * T);
    EXPECT_NEAR(nearest, a * (1 - e), 1e-4 * a);
    EXPECT_EQ(s.StatPoints[1].x, 0);
}

// "Два вращающихся тела": two free charges keep their total momentum and
// energy and their separation repeats with the two-body period
// T = 2π·√(a³/μ), μ = k·|q₁·q₂|·(1/m₁ + 1/m₂).
TEST(ChargePresetsTest, TwoFreeChargesKeepMomentumAndEnergyAndTheirPeriod) {
    TChargeSystem s;
    SetInitialValues(s);
    TChargePresetHost host;
    int DrawPeriod = 0;
    ASSERT_TRUE(SetChargePreset(s, "SetOrbit_TwoBodies", DrawPeriod, host));
    const Extended m1 = s.MovePointsMass[1], m2 = s.MovePointsMass[2];
    const auto momentum = [&] {
        return std::pair{m1 * s.MovePointsVel[1].x + m2 * s.MovePointsVel[2].x,
                         m1 * s.MovePointsVel[1].y + m2 * s.MovePointsVel[2].y};
    };
    // Kinetic energies of both and the pair's potential energy once.
    const auto energy = [&] {
        const auto e1 = s.CalculatePlanetsEnergy(1), e2 = s.CalculatePlanetsEnergy(2);
        return e1.Kinetic + e2.Kinetic + e1.Potential;
    };
    const auto separation = [&] {
        return std::hypot(s.MovePoints[2].x - s.MovePoints[1].x, s.MovePoints[2].y - s.MovePoints[1].y);
    };
    const auto [px0, py0] = momentum();
    const Extended E0 = energy(), d0 = separation();
    const Extended mu = s.Grv * std::fabs(s.MovePointsKulon[1] * s.MovePointsKulon[2]) * (1 / m1 + 1 / m2);
    // The relative motion behaves as one body of reduced mass m₁m₂/(m₁ + m₂), 0.05 for two masses
    // of 0.1. Dividing the energy by it gives the energy per unit mass that the ellipse formula
    // needs; this holds because equal masses at ∓1.8 have no total momentum.
    const Extended a = -mu / (2 * (E0 / (m1 * m2 / (m1 + m2))));
    const Extended T = 2 * M_PI * std::sqrt(a * a * a / mu);
    // The separation starts at its largest; it comes back to it after T.
    Extended last = d0, time = 0;
    bool closing = true;
    while (s.Time < 1.5 * T) {
        s.CalculationStep(false);
        const Extended d = separation();
        // The first growth of the distance marks the nearest approach; before it, a shrinking
        // distance must not be taken for a passed maximum.
        if (closing && d > last) closing = false;
        // The first shrinking after that means the maximum was at the step before, hence the dt
        // taken off. time == 0 keeps the first such moment.
        if (!closing && d < last && time == 0) time = s.Time - s.dt;
        last = d;
    }
    ASSERT_EQ(s.NumberMovePoints, 2);
    const auto [px, py] = momentum();
    EXPECT_NEAR(px, px0, 1e-12);
    EXPECT_NEAR(py, py0, 1e-12);
    EXPECT_NEAR(energy(), E0, 1e-3 * std::fabs(E0));
    EXPECT_NEAR(time, T, 1e-3 * T);
}

TEST(ChargePresetsTest, OrbitCentresAndChargesPutOnOrbits) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddStatPlanet(StatCharge(0.1, 0.2, 1, 2e-6, 0.01, "Q"));
    s.AddMovePlanet(MoveCharge(-0.3, 0, 0.5, -0.25, 1, -3e-6, 0.01, "c"));
    s.AddMovePlanet(MoveCharge(0.5, 0.5, 0, 0, 1, 0, 0.01, "n"));
    struct Case {
        TFoundBody found;
        bool signBefore, sign;
        Extended Q;
    };
    // The flag comes back as the sign that the centre attracts: false, negative, for 2e-6 and true
    // for −3e-6. With both a moving and a stationary body found the stationary one is taken, and a
    // centre of charge 0 leaves the flag as it came in.
    for (const Case c : {Case{{false, 0, true, 1}, true, false, 2e-6}, Case{{true, 1, false, 0}, false, true, -3e-6},
                         Case{{true, 1, true, 1}, true, false, 2e-6}, Case{{true, 2, false, 0}, true, true, 0},
                         Case{{true, 2, false, 0}, false, false, 0}}) {
        bool sign = c.signBefore;
        const auto o = DetermOrbitVelocity(s, c.found, 0.1, 0.6, sign);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Q, c.Q);
        EXPECT_EQ(sign, c.sign);
    }
    bool sign = true;
    EXPECT_FALSE(DetermOrbitVelocity(s, TFoundBody{}, 0, 0, sign));

    // Four charges about the stationary one at 0°, 90°, 180°, 270°, each
    // with the circular speed of Coulomb's attraction and its charge as given.
    Extended MidRotateVelocity = 0;
    // The radius is the distance from the centre (0.1, 0.2) to the point (0.1, 0.5), that is 0.3.
    // The point's direction does not count: it lies straight above the centre, yet the first
    // charge goes to 0°.
    const int added =
        AddPlanetsOnOrbit(s, {false, 0, true, 1}, 4, false, "q", 0.005, -1e-6, 0.02, 0.1, 0.5, MidRotateVelocity);
    ASSERT_EQ(added, 4);
    // From m·v²/R = k·Q·q/R²; with these numbers the speed is about 1.731.
    const Extended R = 0.3, speed = std::sqrt(2e-6 * 1e-6 * s.Grv / (0.02 * R));
    EXPECT_NEAR(MidRotateVelocity, speed, 1e-12 * speed);
    const Extended cx[4] = {R, 0, -R, 0}, cy[4] = {0, R, 0, -R};
    for (int k = 0; k < 4; ++k) {
        const int i = 3 + k;
        EXPECT_EQ(s.MovePointsNames[i], "q-" + std::to_string(k + 1));
        EXPECT_EQ(s.MovePointsKulon[i], -1e-6);
        EXPECT_NEAR(s.MovePoints[i].x - 0.1, cx[k], 1e-9);
        EXPECT_NEAR(s.MovePoints[i].y - 0.2, cy[k], 1e-9);
        // Counter-clockwise, perpendicular to the radius.
        const Extended vx = s.MovePointsVel[i].x, vy = s.MovePointsVel[i].y;
        EXPECT_NEAR(std::hypot(vx, vy), speed, 1e-9 * speed);
        // The cross product equals R·speed only for a velocity at a right angle to the radius; a
        // clockwise one would give the same size with a minus.
        EXPECT_NEAR(cx[k] * vy - cy[k] * vx, R * speed, 1e-9 * R * speed);
    }
}

TEST(ChargePresetsTest, GeneratedChargesTheirNamesRangeAndSignRule) {
    TChargeSystem s;
    SetInitialValues(s);
    gravitation::TSeededRandom random(11);
    gravitation::TGenerationParameters p;
    p.NumGenPlanets = 10;
    p.RectangleRandomRegion = true;
    p.MinpX = -0.5;
    p.MaxpX = 0.5;
    p.MinpY = -0.25;
    p.MaxpY = 0.25;
    p.TypeMidVelocity = 3;
    p.GenMidMass = 0.01;
    p.GenPointsR = 0.001;
    ASSERT_EQ(GeneratePlanetMassive(s, p, random).Added, 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(s.MovePointsNames[i], "заряд - " + std::to_string(i));
        EXPECT_EQ(s.MovePointsKulon[i], 0);
        EXPECT_EQ(s.MovePoints[i].z, 0);
    }
    p.NumGenPlanets = 3;
    // Charges are drawn from the mean ± the random part: 1e-6 ± 5e-7 gives 5e-7 up to, not
    // including, 1.5e-6.
    p.GenMidKulon = 1e-6;
    p.MaxGenRandKulon = 5e-7;
    ASSERT_EQ(GeneratePlanetMassive(s, p, random).Added, 3);
    for (int i = 11; i <= 13; ++i) {
        EXPECT_EQ(s.MovePointsNames[i], "заряд - " + std::to_string(i - 10));
        EXPECT_GE(s.MovePointsKulon[i], 5e-7);
        EXPECT_LT(s.MovePointsKulon[i], 1.5e-6);
    }
    // Mode 5 about a positive centre: every charge made negative, on a
    // circular orbit of Coulomb's attraction.
    TChargeSystem o;
    SetInitialValues(o);
    o.AddStatPlanet(StatCharge(0.2, 0, 1, 2e-6, 0.01, "Q"));
    p.NumGenPlanets = 20;
    p.TypeMidVelocity = 5;
    // The charge range set above is still positive, so negative charges in the result can only
    // come from the sign rule about the positive centre.
    p.StatOrbitaBodies = true;
    p.NumberOrbitaPlenet = 1;
    const auto res = GeneratePlanetMassive(o, p, random);
    ASSERT_EQ(res.Added, 20);
    for (int i = 1; i <= 20; ++i) {
        const Extended q = o.MovePointsKulon[i];
        EXPECT_LT(q, 0);
        const Extended dx = o.MovePoints[i].x - 0.2, dy = o.MovePoints[i].y;
        const Extended d = std::hypot(dx, dy);
        const Extended speed = std::sqrt(std::fabs(2e-6 * q) * o.Grv / (o.MovePointsMass[i] * d));
        EXPECT_NEAR(std::hypot(o.MovePointsVel[i].x, o.MovePointsVel[i].y), speed, 1e-9 * speed);
        EXPECT_NEAR(dx * o.MovePointsVel[i].x + dy * o.MovePointsVel[i].y, 0, 1e-9 * speed * d);
    }
}

// Rectangle operations on charges, bounds included: the charges outside
// keep their own charges whatever is deleted before them.
TEST(ChargePresetsTest, RectangleOperationsKeepEveryChargeWithItsBody) {
    // Charges inside and outside alternate, so deleting moves the survivors down in the arrays,
    // and a charge array that is not shifted along would be noticed.
    const auto system = [] {
        TChargeSystem s;
        SetInitialValues(s);
        s.AddMovePlanet(MoveCharge(0.1, 0.1, 0, 0, 1, 1e-6, 0.01, "in 1"));
        s.AddMovePlanet(MoveCharge(0.5, 0.1, 0, 0, 1, 2e-6, 0.01, "out 1"));
        s.AddMovePlanet(MoveCharge(0.2, 0.2, 0, 0, 1, 3e-6, 0.01, "in 2"));
        s.AddMovePlanet(MoveCharge(-0.1, 0, 0, 0, 1, 4e-6, 0.01, "out 2"));
        s.AddStatPlanet(StatCharge(0, 0, 1, -1e-6, 0.01, "in s"));
        s.AddStatPlanet(StatCharge(0.3, 0.3, 1, -2e-6, 0.01, "out s"));
        return s;
    };
    // "in 2" at (0.2, 0.2) and "in s" at (0, 0) lie exactly on the bounds and must count as
    // inside; with "in 1" that makes the 3 bodies expected below.
    const gravitation::TPlaneRect rect{0, 0.2, 0, 0.2};
    TChargeSystem s = system();
    EXPECT_EQ(gravitation::RectRegionDeletePlanets(s, rect, 1), 3);
    ASSERT_EQ(s.NumberMovePoints, 2);
    EXPECT_EQ(s.MovePointsNames[1], "out 1");
    EXPECT_EQ(s.MovePointsKulon[1], 2e-6);
    EXPECT_EQ(s.MovePointsKulon[2], 4e-6);
    ASSERT_EQ(s.NumberStatPoints, 1);
    EXPECT_EQ(s.StatPointsKulon[1], -2e-6);

    s = system();
    EXPECT_EQ(gravitation::SetMoveRegionWithPlanet(s, rect, 1, 1.0, -1.0, 5.0), 3);
    EXPECT_EQ(s.MovePoints[3].x, 1.2);
    EXPECT_EQ(s.MovePoints[3].z, 0);
    EXPECT_EQ(s.StatPoints[1].y, -1);
    EXPECT_EQ(s.MovePoints[2].x, 0.5);
    // The first rectangle's bodies have been moved away, so this one holds just "out 2" at (−0.1,
    // 0); "in s", once at (0, 0), now stands at (1, −1).
    EXPECT_EQ(gravitation::SetAdditionalVelocityToPlanet(s, {-0.2, 0, -0.1, 0.1}, 1, 2.0, 3.0, 4.0), 1);
    EXPECT_EQ(s.MovePointsVel[4].x, 2);
    EXPECT_EQ(s.MovePointsVel[4].z, 0);
}

// Stands in for the drawing surface and keeps what it was told. Cell values are ignored since the
// test reads them from the grid; planets starts at −1 so that a missing call differs from a count
// of 0.
struct Surface : gravitation::TPotentialSurface {
    int px = 0, py = 0, planets = -1, properties = 0;
    bool determined = false;
    void SetPoleMemory(int x, int y) override {
        px = x;
        py = y;
    }
    void SetCellValue(int, int, Extended) override {}
    void SetPlanets(int n) override { planets = n; }
    void SetPlanetProperties(int, int, int, int, bool, bool, Extended, platform::TColor) override { ++properties; }
    void DetermPoints() override { determined = true; }
};

TEST(ChargePresetsTest, PotentialGridSizesAndValues) {
    TChargeSystem s;
    SetInitialValues(s);
    const Extended Q = 1e-6, R = 0.1;
    s.AddStatPlanet(StatCharge(0, 0, 1, Q, R, "Q"));
    s.AddMovePlanet(MoveCharge(0.5, 0, 0, 0, 1, -Q, 0.05, "q"));
    TChargePotentialGrid grid;
    Surface surface;
    // The expected size works out at 400 points a metre both ways: 0.9·400 = 360 columns and
    // 0.5·400 = 200 rows.
    ASSERT_TRUE(grid.SetPotential(s, -0.15, 0.25, 0.75, -0.25, surface));
    EXPECT_EQ(surface.px, 360);
    EXPECT_EQ(surface.py, 200);
    EXPECT_EQ(surface.planets, 2);
    EXPECT_EQ(surface.properties, 0);  // no bodies marked
    EXPECT_TRUE(surface.determined);
    EXPECT_TRUE(grid.PotentialGrafic);
    // Sum of both charges' profiles at grid points: k·Q/d outside a charge,
    // 2·k·Q/R − k·Q·d²/R³ inside (they meet at d = R).
    const Extended k = s.Grv;
    const auto profile = [&](Extended q, Extended r, Extended d) {
        return d > r ? k * q / d : 2 * k * q / r - k * q * d * d / (r * r * r);
    };
    // Both edges carry points, so 360 columns have 359 gaps: column 1 is at x = −0.15 and column
    // 360 at 0.75. Row 1 is the lowest, y = −0.25, although the call names the upper corner first.
    const Extended hx = 0.9 / 359, hy = 0.5 / 199;
    // The points sit on both sides of the first charge's edge: (30, 120) is about 0.092 from it,
    // inside its radius 0.1, and (18, 100) about 0.107, outside. (240, 100) is about 0.0509 from
    // the second charge, just beyond its 0.05.
    for (const auto& [c, r] : {std::pair{1, 1}, std::pair{18, 100}, std::pair{30, 120}, std::pair{200, 50},
                               std::pair{360, 200}, std::pair{240, 100}}) {
        const Extended x = -0.15 + (c - 1) * hx, y = -0.25 + (r - 1) * hy;
        const Extended want = profile(Q, R, std::hypot(x, y)) + profile(-Q, 0.05, std::hypot(x - 0.5, y));
        EXPECT_NEAR(grid.Value(c, r), want, 1e-9 * k * Q / 0.05) << c << "," << r;
    }
}

}  // namespace
