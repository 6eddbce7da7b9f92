// The seams through which a variant changes the operations: a test-only
// law, generation fields and potential terms, and the plane variants.
#include <gtest/gtest.h>

#include <cmath>

#include "gravitation/model/Generation.h"
#include "gravitation/model/PotentialGrid.h"
#include "gravitation/model/Presets.h"
#include "gravitation/model/RegionOperations.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;

// A scripted source: the same fraction every time.
struct Constant : TRandomSource {
    // Next ignores the bound it is given, so RandomFraction repeats one value: 5000 acts as 0.5
    // and 7000 as 0.7 in the tests below.
    int k;
    explicit Constant(int k) : k(k) {}
    int Next(int) override { return k; }
};

// Charges held on orbits by attraction: the speed from |Q·q| and the sign
// rule of the generated charges.
struct ChargeOrbit {
    // Balances the attraction Grv·|Q·q|/r² against m·v²/r. The absolute value keeps the root real
    // for unlike charges, whose product is negative. With 1e-6, 2e-6, Grv 9e9, m 0.1 and r 1.581
    // the speed is √(0.018/0.1581), about 0.337.
    static Extended Speed(Extended Grv, Extended Q, const TMoveBody<TElectrostatic>& b, Extended r) {
        return std::sqrt(std::fabs(Q * b.extra.kln) * Grv / (b.m * r));
    }
    // Flips the sign only when the two charges would repel; a zero or already opposite charge
    // stays as it is.
    static void Attract(Extended Q, TMoveBody<TElectrostatic>& b) {
        if (Q * b.extra.kln > 0) b.extra.kln = -b.extra.kln;
    }
};
struct ChargeGeneration {
    static std::string Name(int j) { return "заряд - " + std::to_string(j); }
    static void Fields(const TGenerationParameters& p, TRandomSource& random, TMoveBody<TElectrostatic>& b) {
        // Spreads the charge from GenMidKulon − MaxGenRandKulon to GenMidKulon + MaxGenRandKulon;
        // a fraction of 0.5 lands on the middle.
        b.extra.kln = RandomFraction(random) * 2 * p.MaxGenRandKulon + p.GenMidKulon - p.MaxGenRandKulon;
    }
    static TGenerationRefusal Check(const TGenerationParameters&) { return TGenerationRefusal::None; }
};
struct CoulombPotential {
    // With false here the grid still reports the number of bodies but sends no SetPlanetProperties
    // calls.
    static constexpr bool Markers = false;
    // The terms are A, B and C of A·d² + B inside the radius and C/d outside. For Grv 2, q 3, R
    // 0.5 they are −48, 24 and 6, and both formulas give 12 at d = R, so the surface has no step
    // there.
    static TPotentialTerms Terms(Extended Grv, Extended q, Extended R) {
        const Extended pi = 3.14159265358979;
        return {0.75 * q / (pi * R * R * R) * (-Grv) * (4.0 / 3.0) * pi, 2 * Grv * q / R, Grv * q};
    }
};

struct Surface : TPotentialSurface {
    // planets starts at −1 so that a missing SetPlanets call differs from a reported count of
    // zero.
    int px = 0, py = 0, planets = -1, properties = 0, determined = 0;
    void SetPoleMemory(int x, int y) override { px = x, py = y; }
    void SetCellValue(int, int, Extended) override {}
    void SetPlanets(int n) override { planets = n; }
    void SetPlanetProperties(int, int, int, int, bool, bool, Extended, TColor) override { ++properties; }
    void DetermPoints() override { ++determined; }
};

TEST(OperationsVariantTest, ChargesGenerateWithTheirOwnFieldsAndSignRule) {
    TBodySystem<TElectrostatic> s;
    s.Grv = 9e9;
    s.AddStatPlanet(TStatBody<TElectrostatic>{{0, 0, 0}, 1, 0.01, "Q", {1e-6}});
    TGenerationParameters p;
    p.NumGenPlanets = 3;
    p.RectangleRandomRegion = true;
    p.MinpX = 1;
    p.MaxpX = 2;
    p.MinpY = 0;
    p.MaxpY = 1;
    p.GenMidMass = 0.1;
    p.GenMidKulon = 2e-6;
    p.TypeMidVelocity = 5;
    p.StatOrbitaBodies = true;
    p.NumberOrbitaPlenet = 1;
    Constant random(5000);
    const auto res = GeneratePlanetMassive<TElectrostatic, ChargeGeneration, ChargeOrbit>(s, p, 3, random);
    ASSERT_EQ(res.Refused, TGenerationRefusal::None);
    ASSERT_EQ(s.NumberMovePoints, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.MovePointsNames[i], "заряд - " + std::to_string(i));
        EXPECT_EQ(s.MovePointsKulon[i], -2e-6);                   // made to attract the positive centre
        EXPECT_EQ(s.MovePoints[i], (TBodyVector3{1.5, 0.5, 0}));  // the plane, whatever was asked
        const Extended d = std::hypot(1.5, 0.5);
        const Extended speed = std::sqrt(1e-6 * 2e-6 * 9e9 / (0.1 * d));
        EXPECT_NEAR(std::hypot(s.MovePointsVel[i].x, s.MovePointsVel[i].y), speed, 1e-12);
        EXPECT_EQ(s.MovePointsVel[i].z, 0);
    }
    EXPECT_NEAR(res.MidRotateVelocity, std::sqrt(1e-6 * 2e-6 * 9e9 / (0.1 * std::hypot(1.5, 0.5))), 1e-12);
}

TEST(OperationsVariantTest, ACoulombSurfaceHasNoMarkersAndItsOwnTerms) {
    TBodySystem<TElectrostatic> s;
    s.Grv = 2;
    s.AddStatPlanet(TStatBody<TElectrostatic>{{0, 0, 0}, 1, 0.5, "Q", {3}});
    TPotentialGrid<TElectrostatic, CoulombPotential> grid;
    Surface surface;
    ASSERT_TRUE(grid.SetPotential(s, -1, -1, 1, 1, surface));
    EXPECT_EQ(surface.planets, 1);
    EXPECT_EQ(surface.properties, 0);
    EXPECT_EQ(surface.determined, 1);
    EXPECT_DOUBLE_EQ(grid.Value(1, 1), 2 * 3 / std::sqrt(2.0));  // a corner: Grv·Q/d
    EXPECT_GT(grid.Value(100, 100), grid.Value(1, 1));           // deepest, here highest, at the charge
    // Column and row 100 lie at −1 + 99·2/199, about −0.005, so d² is about 5.05e-5 and the value
    // about 23.998, within 0.01 of 24.
    EXPECT_NEAR(grid.Value(100, 100), 2 * 2 * 3 / 0.5, 0.01);    // about 2·Grv·Q/R at the centre
}

TEST(OperationsVariantTest, PlaneVariantsWorkInXYWhateverTheView) {
    TBodySystem<TGravityPlane> s;
    s.AddMovePlanet(Move<TGravityPlane>(10, 20, 0, 0, 0, 0, 1, 0.1));
    s.AddStatPlanet(Stat<TGravityPlane>(30, 5, 0, 1, 0.1));
    const TPlaneRect rect{0, 50, 0, 50};
    // The count covers the moving and the stationary body; the third component of the shift, 3,
    // has no axis to act on.
    EXPECT_EQ(SetMoveRegionWithPlanet(s, rect, 3, 1, 2, 3), 2);
    EXPECT_EQ(s.MovePoints[1], (TBodyVector3{11, 22, 0}));
    // Only the moving body has a velocity to change, hence 1 and not 2.
    EXPECT_EQ(SetAdditionalVelocityToPlanet(s, rect, 2, 1, 2, 3), 1);
    EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{1, 2, 0}));
    TGenerationParameters p;
    p.NumGenPlanets = 2;
    p.MaxpRadius = 10;
    p.GenMidMass = 1;
    // Asks for a spread of 5 to 6 along the normal, which a plane system must drop: z is still
    // expected to be 0.
    p.GenOnlyInPlane = false;
    p.GenPerpendecularAxisIntervalMin = 5;
    p.GenPerpendecularAxisIntervalMax = 6;
    p.MinRandomVelocity = p.MaxRandomVelocity = 1;
    Constant random(7000);
    ASSERT_EQ(GeneratePlanetMassive(s, p, 4, random).Refused, TGenerationRefusal::None);
    // Body 1 was there before, so the generated planets take slots 2 and 3 while their names count
    // from 1.
    EXPECT_EQ(s.MovePointsNames[3], "планета - 2");
    // The fraction 0.7 puts both coordinates at 0.7·20 − 10 = 4.
    EXPECT_EQ(s.MovePoints[3], (TBodyVector3{4, 4, 0}));
    // The plane program turns its deviation by 360·r radians, the others by 2π·r.
    EXPECT_EQ(s.MovePointsVel[3], (TBodyVector3{std::sin(360 * 0.7), std::cos(360 * 0.7), 0}));
    TBodySystem<TGravity3D> space;
    ASSERT_EQ(GeneratePlanetMassive(space, p, 1, random).Added, 2);
    EXPECT_NEAR(space.MovePointsVel[1].x, std::sin(2 * 3.14159265358979 * 0.7), 1e-15);
    EXPECT_NEAR(space.MovePointsVel[1].y, std::cos(2 * 3.14159265358979 * 0.7), 1e-15);
}

}  // namespace
