// Generated swarms: where the bodies land, the velocity of each mode, the
// deviation, masses, names, and the parameters that are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "gravitation/model/Generation.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;

// The common start of the tests: n bodies of mass 2 and radius 0.5 between two radii, the other
// fields left at their defaults.
TGenerationParameters Ring(int n, Extended inner, Extended outer) {
    TGenerationParameters p;
    p.NumGenPlanets = n;
    p.MinpRadius = inner;
    p.MaxpRadius = outer;
    p.GenMidMass = 2;
    p.GenPointsR = 0.5;
    return p;
}

// A rectangle of no size puts every body on one point.
TGenerationParameters At(Extended u, Extended v) {
    // The ring of 0 to 0 plays no part once the rectangle is switched on.
    TGenerationParameters p = Ring(1, 0, 0);
    p.RectangleRandomRegion = true;
    p.MinpX = p.MaxpX = u;
    p.MinpY = p.MaxpY = v;
    return p;
}

TEST(GenerationTest, RingPointsStayInTheRingAndSpreadOverItsArea) {
    struct Case {
        Extended inner, outer;
    };
    // A full disc and a ring, each in all three planes.
    for (int plane = 1; plane <= 3; ++plane)
        for (const Case c : {Case{0, 100}, Case{50, 100}}) {
            SCOPED_TRACE(testing::Message() << plane << " " << c.inner);
            System s;
            // A fixed seed makes the run repeatable, so the statistical limits below cannot fail
            // by chance from one run to the next.
            TSeededRandom random(7 + plane);
            TGenerationParameters p = Ring(4000, c.inner, c.outer);
            // Bodies may now leave the plane along its normal, from -3 up to but not including 4.
            p.GenOnlyInPlane = false;
            p.GenPerpendecularAxisIntervalMin = -3;
            p.GenPerpendecularAxisIntervalMax = 4;
            ASSERT_EQ(GeneratePlanetMassive(s, p, plane, random).Added, 4000);
            // u and v are the axes within the plane and w its normal, so the same checks serve
            // each plane.
            const TPlaneAxes a = *PlaneAxes(plane);
            // Half the ring's area lies inside the radius that halves it.
            const Extended half = std::sqrt((c.inner * c.inner + c.outer * c.outer) / 2);
            // For the ring of 50 to 100 the halving radius is sqrt(6250), about 79.06; for the
            // disc it is about 70.71.
            int inside = 0, quadrant[4] = {};
            for (int i = 1; i <= 4000; ++i) {
                const auto& q = s.MovePoints[i];
                const Extended u = Axis(q, a.u), v = Axis(q, a.v), w = Axis(q, a.w);
                const Extended d = std::hypot(u, v);
                EXPECT_GE(d, c.inner);
                EXPECT_LE(d, c.outer);
                EXPECT_GE(w, -3);
                EXPECT_LT(w, 4);
                inside += d < half;
                // Adds 1 for the right half and 2 for the upper half, giving an index from 0 to 3.
                ++quadrant[(u >= 0) + 2 * (v >= 0)];
            }
            // Radii drawn evenly, without regard to area, would put about 2830 bodies of the disc
            // inside and fail. With even area the count scatters by about 32, so 150 leaves ample
            // room.
            EXPECT_NEAR(inside, 2000, 150);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(quadrant[k], 1000, 120);
        }
}

TEST(GenerationTest, RectanglePointsStayInTheRectangleAndIgnoreTheRing) {
    System s;
    TSeededRandom random(3);
    // Without the rectangle these bounds would be refused, as the inner radius exceeds the outer.
    TGenerationParameters p = Ring(2000, 90, 10);  // ring bounds no point could meet
    p.RectangleRandomRegion = true;
    p.MinpX = -5;
    p.MaxpX = 15;
    p.MinpY = 100;
    p.MaxpY = 101;
    // In plane 2 the rectangle's X bounds apply to x and its Y bounds to z; y is the normal.
    ASSERT_EQ(GeneratePlanetMassive(s, p, 2, random).Added, 2000);
    Extended lowX = 1e9, highX = -1e9;
    for (int i = 1; i <= 2000; ++i) {
        const auto& q = s.MovePoints[i];
        EXPECT_GE(q.x, -5);
        EXPECT_LT(q.x, 15);
        EXPECT_GE(q.z, 100);
        EXPECT_LT(q.z, 101);
        EXPECT_EQ(q.y, 0);  // only in the plane
        lowX = std::min(lowX, q.x);
        highX = std::max(highX, q.x);
    }
    // The bodies must also reach the edges: with 2000 of them over a width of 20, about ten are
    // expected in the outermost 0.1 at either end.
    EXPECT_LT(lowX, -4.9);
    EXPECT_GT(highX, 14.9);
}

// The velocity of each mode with no deviation, in every plane: the
// rotation about the origin (or the centre body), turned by ChasStrelka
// where the mode allows, nothing along the normal.
TEST(GenerationTest, EachModeGivesItsVelocityBeforeTheDeviation) {
    struct Case {
        const char* what;
        int mode;
        bool clockwise;
        Extended u, v;    // the body's place in the plane
        Extended vu, vv;  // the expected velocity in the plane
    };
    // The body at (200, 100) lies 200 from that centre, so the speed is sqrt(0.8), about 0.894.
    const Extended orbit = std::sqrt(0.2 * 800 / 200);  // Grv·M/ρ about the centre at (0, 100)
    // Mode 1 multiplies 0.05 by the distance: 100 gives 5. Mode 2 has the speed 3 at any distance
    // but zero. Mode 4 falls evenly from 0.02 at the origin to 0.01 at 500, so 250 gives 0.015;
    // the line reaches zero at 1000, and at 1200 the speed stays 0 instead of turning negative. At
    // the centre itself there is no direction to turn in, so the velocity is 0.
    for (const Case c : {
             Case{"mode 1", 1, false, 100, 0, 0, 5},
             Case{"mode 1 ignores the sense", 1, true, 100, 0, 0, 5},
             Case{"mode 2", 2, false, 0, 40, -3, 0},
             Case{"mode 2 clockwise", 2, true, 0, 40, 3, 0},
             Case{"mode 2 at the centre", 2, false, 0, 0, 0, 0},
             Case{"mode 4 halfway", 4, false, 250, 0, 0, 0.015},
             Case{"mode 4 clockwise", 4, true, 0, -250, -0.015, 0},
             Case{"mode 4 beyond zero speed", 4, false, 1200, 0, 0, 0},
             Case{"mode 4 at the centre", 4, false, 0, 0, 0, 0},
             Case{"mode 5", 5, false, 200, 100, 0, orbit},
             Case{"mode 5 clockwise", 5, true, 200, 100, 0, -orbit},
             Case{"mode 5 on the centre", 5, false, 0, 100, 0, 0},
         }) {
        for (int plane = 1; plane <= 3; ++plane) {
            SCOPED_TRACE(testing::Message() << c.what << " plane " << plane);
            const TPlaneAxes a = *PlaneAxes(plane);
            System s;
            // The centre moves, yet its velocity must not be added to the orbit: the expected
            // values hold only the orbital speed.
            TBodyVector3 centre{}, centreVel{7, 8, 9};
            Axis(centre, a.v) = 100;
            // Lifts the centre 55 out of the plane. Only the distance within the plane may count:
            // the full one, about 207.4, would give a slower orbit.
            Axis(centre, a.w) = 55;
            s.AddMovePlanet(TMoveBody<TGravity3D>{centre, centreVel, 800, 1, "c", {}});
            TGenerationParameters p = At(c.u, c.v);
            // The settings of several modes are filled in together, so the test also shows that a
            // mode uses only its own.
            p.TypeMidVelocity = c.mode;
            p.ChasStrelka = c.clockwise;
            p.MidRotateUgolVelocity = 0.05;
            p.MidRotateVelocity = 3;
            p.MaxRevRotVel = 0.02;
            p.MinRevRotVel = 0.01;
            p.MaxRevRadius = 500;
            p.NumberOrbitaPlenet = 1;
            TSeededRandom random(1);
            ASSERT_EQ(GeneratePlanetMassive(s, p, plane, random).Added, 1);
            // The centre is body 1, so the generated one is body 2.
            const auto& vel = s.MovePointsVel[2];
            EXPECT_NEAR(Axis(vel, a.u), c.vu, 1e-15);
            EXPECT_NEAR(Axis(vel, a.v), c.vv, 1e-15);
            EXPECT_EQ(Axis(vel, a.w), 0);
        }
    }
}

// The deviation has the chosen size and lies in the plane, in mode 3 as in
// the others; mode 3's vector is along the model axes.
TEST(GenerationTest, DeviationsHaveTheirSizeAndStayInThePlane) {
    for (const int mode : {1, 3}) {
        for (int plane = 1; plane <= 3; ++plane) {
            SCOPED_TRACE(testing::Message() << mode << " " << plane);
            const TPlaneAxes a = *PlaneAxes(plane);
            System s;
            // At the origin the rotation of mode 1 gives no speed, so what is left there is the
            // deviation alone.
            TGenerationParameters p = At(0, 0);
            p.NumGenPlanets = 300;
            p.TypeMidVelocity = mode;
            p.MidVelocityX = 1;
            p.MidVelocityY = 2;
            p.MidVelocityZ = 3;
            // Equal limits fix the size of the deviation at 0.25 and leave only its direction to
            // chance.
            p.MinRandomVelocity = 0.25;
            p.MaxRandomVelocity = 0.25;
            TSeededRandom random(11);
            ASSERT_EQ(GeneratePlanetMassive(s, p, plane, random).Added, 300);
            TBodyVector3 base{};
            // Mode 3 adds its vector along x, y and z whatever the plane, so the part along the
            // normal is not zero and must come through unchanged.
            if (mode == 3) base = {1, 2, 3};
            Extended sumU = 0, sumV = 0;
            for (int i = 1; i <= 300; ++i) {
                const auto& v = s.MovePointsVel[i];
                const Extended du = Axis(v, a.u) - Axis(base, a.u), dv = Axis(v, a.v) - Axis(base, a.v);
                EXPECT_NEAR(std::hypot(du, dv), 0.25, 1e-12);
                EXPECT_EQ(Axis(v, a.w), Axis(base, a.w));
                sumU += du;
                sumV += dv;
            }
            // Directions spread over the whole turn.
            EXPECT_NEAR(sumU / 300, 0, 0.05);
            // The mean of 300 directions scatters by about 0.01 along an axis, so 0.05 passes an
            // even spread but not a preferred direction.
            EXPECT_NEAR(sumV / 300, 0, 0.05);
        }
    }
}

TEST(GenerationTest, BodiesTakeTheBatchsMassesNamesAndLooks) {
    System s;
    // The old bodies take numbers 1 to 3, so the batches must be appended behind them.
    for (int i = 0; i < 3; ++i) s.AddMovePlanet(Move<TGravity3D>(1e6, 0, 0, 0, 0, 0, 1, 0, "old"));
    TGenerationParameters p = Ring(500, 0, 10);
    p.GenMidMass = 5;
    // Masses run from 5 - 2 = 3 up to, but not including, 5 + 2 = 7.
    p.MaxGenRandMass = 2;
    p.GenPointsR = 0.25;
    p.GenPointsVisibleR = 6;
    p.GenColor = platform::RGBToColor(10, 20, 30);
    TSeededRandom random(5);
    ASSERT_EQ(GeneratePlanetMassive(s, p, 1, random).Added, 500);
    // A second batch shows that the numbers in the names start again: bodies 4 to 503 are named 1
    // to 500, bodies 504 and 505 are 1 and 2.
    p.NumGenPlanets = 2;
    ASSERT_EQ(GeneratePlanetMassive(s, p, 1, random).Added, 2);
    ASSERT_EQ(s.NumberMovePoints, 505);
    EXPECT_EQ(s.MovePointsNames[3], "old");
    Extended low = 1e9, high = -1e9;
    for (int i = 4; i <= 505; ++i) {
        const int j = i <= 503 ? i - 3 : i - 503;
        EXPECT_EQ(s.MovePointsNames[i], "планета - " + std::to_string(j));
        EXPECT_EQ(s.MovePointsR[i], 0.25);
        EXPECT_EQ(s.MovePointsVisibleR[i], 6);
        EXPECT_EQ(s.Colors[i], p.GenColor);
        EXPECT_EQ(s.Colors_r[i], 10);
        EXPECT_EQ(s.Colors_b[i], 30);
        low = std::min(low, s.MovePointsMass[i]);
        high = std::max(high, s.MovePointsMass[i]);
    }
    EXPECT_GE(low, 3);
    EXPECT_LT(high, 7);
    // Staying within the limits is not enough: the masses must come within 0.05 of both ends.
    EXPECT_LT(low, 3.05);
    EXPECT_GT(high, 6.95);
    // 505 bodies and the unused slot 0 need at least 506 entries; more room than that is allowed.
    EXPECT_GE(s.MovePoints.size(), 506u);
    // The tables keep growing for bodies added one by one.
    EXPECT_TRUE(s.AddMovePlanet(Move<TGravity3D>(0, 0, 0, 0, 0, 0, 1, 0)));
    EXPECT_EQ(s.NumberMovePoints, 506);
    s.CalculationStep(false);  // touching bodies merge; the rest move
    EXPECT_LT(s.NumberMovePoints, 506);
    // A generated system must be fit to run: the merges of the step may not leave a velocity that
    // is not a number.
    EXPECT_TRUE(std::isfinite(s.MovePointsVel[1].x));
}

TEST(GenerationTest, TrajectoriesGoOffOnlyAboveNineteenBodies) {
    // 19 and 20 stand on either side of the limit. It is the count before the batch that decides:
    // with 19 bodies the total reaches 119 and the trajectories still stay on.
    for (const int before : {0, 19, 20}) {
        System s;
        for (int i = 0; i < before; ++i) s.AddMovePlanet(Move<TGravity3D>(i * 10, 0, 0, 0, 0, 0, 1, 0));
        TGenerationParameters p = Ring(100, 0, 5);
        TSeededRandom random(2);
        EXPECT_EQ(GeneratePlanetMassive(s, p, 1, random).TraektDisable, before > 19) << before;
    }
}

TEST(GenerationTest, ParametersThatCannotBeMetChangeNothing) {
    using R = TGenerationRefusal;
    struct Case {
        const char* what;
        int plane;
        TGenerationParameters p;
        R why;
    };
    // Starts from settings that would be accepted and changes only what the row is about, so the
    // refusal has a single cause.
    auto with = [](auto change) {
        TGenerationParameters p = Ring(3, 0, 10);
        change(p);
        return p;
    };
    // The system used below holds one moving body and no stationary one, which is why moving
    // centre 2 and stationary centre 1 do not exist. Mean mass 1 with a spread of 1 could give a
    // mass of 0. Where numbers overflow, each field is finite by itself: three masses of 1e308 add
    // up to more than the largest number.
    const Case cases[] = {
        {"the isometric view", 4, Ring(3, 0, 10), R::NoPlane},
        {"no bodies", 1, Ring(0, 0, 10), R::NoBodies},
        {"inner radius above the outer", 1, Ring(3, 20, 10), R::RingBounds},
        {"a negative outer radius", 1, Ring(3, 0, -1), R::RingBounds},
        {"a ring narrower than the random steps", 1, Ring(3, 70.0000001, 70.0000001), R::RingTooThin},
        {"a vanished centre", 1, with([](auto& p) { p.TypeMidVelocity = 5, p.NumberOrbitaPlenet = 2; }), R::NoCentre},
        {"a stationary centre that is not there", 1,
         with([](auto& p) { p.TypeMidVelocity = 5, p.StatOrbitaBodies = true, p.NumberOrbitaPlenet = 1; }),
         R::NoCentre},
        {"mode 4 without a radius", 1, with([](auto& p) { p.TypeMidVelocity = 4, p.MaxRevRadius = 0; }), R::ModeRadius},
        {"an unknown mode", 1, with([](auto& p) { p.TypeMidVelocity = 6; }), R::Mode},
        {"masses down to zero", 1, with([](auto& p) { p.GenMidMass = 1, p.MaxGenRandMass = 1; }), R::Mass},
        {"a negative radius", 1, with([](auto& p) { p.GenPointsR = -1; }), R::Radius},
        // Numbers each field takes whose width, speed or sum overflows.
        {"a rectangle wider than the largest number", 1, with([](auto& p) {
             // The width would be 1e308 + 1e308 = 2e308, past the largest double of about 1.8e308.
             p.RectangleRandomRegion = true, p.MinpX = p.MinpY = -1e308, p.MaxpX = p.MaxpY = 1e308;
         }),
         R::NotFinite},
        {"a ring wider than the largest number", 1, with([](auto& p) { p.MaxpRadius = 1e308; }), R::NotFinite},
        {"masses whose sum overflows", 1, with([](auto& p) { p.GenMidMass = 1e308; }), R::NotFinite},
        {"a rotation whose speeds overflow", 1, with([](auto& p) { p.TypeMidVelocity = 1, p.MidRotateUgolVelocity = 1e308; }),
         R::NotFinite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        System s;
        s.AddMovePlanet(Move<TGravity3D>(1, 2, 3, 0, 0, 0, 1, 0));
        // An unchanged size shows that the parameters are checked before the tables are enlarged.
        const auto capacity = s.MovePoints.size();
        TSeededRandom random(9);
        const auto result = GeneratePlanetMassive(s, c.p, c.plane, random);
        EXPECT_EQ(result.Refused, c.why);
        EXPECT_EQ(result.Added, 0);
        // A reason without a text would leave the user with an empty message.
        EXPECT_NE(std::string(GenerationRefusalText(c.why)), "");
        EXPECT_EQ(s.NumberMovePoints, 1);
        EXPECT_EQ(s.MovePoints.size(), capacity);
    }
}

TEST(GenerationTest, RandomFractionsStepByTenThousandths) {
    // Returns the number it was given and notes the range it was asked for, so the conversion to a
    // fraction can be checked without chance.
    struct Script : TRandomSource {
        int range = 0, k = 0;
        int Next(int r) override {
            range = r;
            return k;
        }
    } script;
    for (const int k : {0, 1, 5000, 9999}) {
        script.k = k;
        // The largest draw, 9999, gives 0.9999, so a fraction does not reach 1 and the upper end
        // of an interval built on it stays excluded.
        EXPECT_EQ(RandomFraction(script), k / 10000.0);
        EXPECT_EQ(script.range, 10000);
    }
    // Equal seeds must give equal sequences; the tests above count on it for repeatable swarms.
    TSeededRandom a(4), b(4);
    for (int i = 0; i < 100; ++i) {
        const int x = a.Next(10000);
        EXPECT_EQ(x, b.Next(10000));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10000);
    }
}

}  // namespace
