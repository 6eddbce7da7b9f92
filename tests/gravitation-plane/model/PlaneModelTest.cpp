// The plane program's model: what enters it (ten stationary bodies at most,
// positive masses), what a step merges, what Stop brings back, and the
// generation and orbit operations at their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "gravitation-plane/model/PlaneModel.h"
#include "tests/gravitation/model/ModelTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace gravitationtest;
using plane::TPlaneSystem;
using V = TGravityPlane;

// z is fixed at 0. The default radius of 0.5 keeps stars apart unless a test places them within
// reach of something.
TStatBody<V> Star(Extended x, Extended y, Extended m = 300, Extended r = 0.5) { return Stat<V>(x, y, 0, m, r, "s"); }
TMoveBody<V> Planet(Extended x, Extended y, Extended vx, Extended vy, Extended m, Extended r, std::string name = "p") {
    return Move<V>(x, y, 0, vx, vy, 0, m, r, std::move(name));
}

// A snapshot used to ask whether anything changed. It covers what a system file holds, to 15
// digits; the model time and the capacity of the tables are not in it.
std::string Tables(const TPlaneSystem& s) { return PlaneBodyFileText(s); }

TEST(PlaneModel, AnEleventhStationaryBodyIsRefusedWithAMessage) {
    // Collects the messages, so a refusal can be checked by its text as well as by its return
    // value.
    testsupport::MessageCapture messages;
    TPlaneSystem s;
    for (int i = 1; i <= 10; ++i) ASSERT_TRUE(s.AddStatPlanet(Star(100 * i, 0)));
    // Ten is still allowed: the tenth star must enter without a word.
    EXPECT_EQ(messages.Count(), 0u);
    const std::string before = Tables(s);
    EXPECT_FALSE(s.AddStatPlanet(Star(0, 0)));
    EXPECT_EQ(messages.Last(), TooManyStatPoints(10));
    EXPECT_EQ(s.NumberStatPoints, 10);
    EXPECT_EQ(Tables(s), before);
    // Once one is deleted there is room again.
    s.DeleteStatPlanet(3);
    EXPECT_TRUE(s.AddStatPlanet(Star(0, 0)));
    // The 3-D program's tables grow instead.
    TBodySystem<TGravity3D> space;
    // The same template with other parameters takes the eleventh body, so the limit belongs to the
    // plane and not to the shared code.
    for (int i = 1; i <= 11; ++i) EXPECT_TRUE(space.AddStatPlanet(Stat<TGravity3D>(i, 0, 0, 1, 0)));
}

TEST(PlaneModel, BodiesThatCannotEnterAreRefusedEverywhere) {
    testsupport::MessageCapture messages;
    TPlaneSystem s;
    // A valid body has to exist first, or the edit of number 1 below would have nothing to refuse.
    ASSERT_TRUE(s.AddMovePlanet(Planet(0, 0, 0, 0, 1, 0.1)));
    const std::string before = Tables(s);
    struct Case {
        const char* what;
        Extended m, r;
        const char* message;
    };
    // NaN needs its own case: every ordering comparison with it is false, so a test for "mass <=
    // 0" would let it through, while "not mass > 0" stops it.
    const std::vector<Case> cases = {
        {"zero mass", 0, 0.1, kMassNotPositive},
        {"negative mass", -1, 0.1, kMassNotPositive},
        {"mass not a number", std::nan(""), 0.1, kMassNotPositive},
        {"negative radius", 1, -0.1, kRadiusNegative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        EXPECT_FALSE(s.AddMovePlanet(Planet(5, 5, 0, 0, c.m, c.r)));
        EXPECT_FALSE(s.EditMovePlanet(1, Planet(5, 5, 0, 0, c.m, c.r)));
        // One message from the add and one from the edit; neither may be silent or report twice.
        EXPECT_EQ(messages.Count(), 2u);
        EXPECT_EQ(messages.Last(), c.message);
        EXPECT_EQ(Tables(s), before);
    }
}

// Three bodies in a row, each touching the next: one step leaves one body
// holding all the mass and all the momentum.
TEST(PlaneModel, EveryTouchingPairOfAStepMergesEvenAlongAChain) {
    struct Case {
        const char* what;
        std::vector<TMoveBody<V>> bodies;
        int left;
    };
    // Neighbours 1.5 apart with radii of 1 touch, since 1.5 is less than 2, but the ends of the
    // chain are 3 apart and do not. One body is left only if both pairs are carried through in the
    // same step. In the first case it holds mass 6 and momentum (-2, 2). The last case puts the
    // heavy body second, so the survivor is not simply the lower number.
    const std::vector<Case> cases = {
        {"chain of three", {Planet(0, 0, 1, 0, 1, 1), Planet(1.5, 0, 0, 1, 2, 1), Planet(3, 0, -1, 0, 3, 1)}, 1},
        // The middle body is absorbed by the first pair; the second pair
        // then goes to the body that absorbed it.
        {"chain through an absorbed body",
         {Planet(0, 0, 1, 0, 5, 1), Planet(1.5, 0, 0, 1, 1, 1), Planet(3, 0, -1, 0, 1, 1)},
         1},
        {"two pairs apart",
         {Planet(0, 0, 0, 0, 1, 1), Planet(1, 0, 0, 0, 1, 1), Planet(100, 0, 0, 0, 1, 1), Planet(101, 0, 0, 0, 1, 1)},
         2},
        {"the heavier of a pair at the higher number",
         {Planet(0, 0, 1, 0, 1, 1), Planet(1, 0, 0, 0, 5, 1), Planet(2, 0, 0, 0, 1, 1)},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPlaneSystem s;
        s.Grv = 0;  // the merge alone moves the momentum
        Extended mass = 0, px = 0, py = 0;
        for (const auto& b : c.bodies) {
            // Overlapping bodies are accepted on entry; merging waits for the step.
            ASSERT_TRUE(s.AddMovePlanet(b));
            mass += b.m;
            px += b.m * b.vel.x;
            py += b.m * b.vel.y;
        }
        s.CalculationStep(false);
        // An assertion, because the sums below could agree even when too few bodies had merged.
        ASSERT_EQ(s.NumberMovePoints, c.left);
        Extended m2 = 0, qx = 0, qy = 0;
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            m2 += s.MovePointsMass[i];
            qx += s.MovePointsMass[i] * s.MovePointsVel[i].x;
            qy += s.MovePointsMass[i] * s.MovePointsVel[i].y;
            EXPECT_EQ(s.MovePoints[i].z, 0);
        }
        EXPECT_DOUBLE_EQ(m2, mass);
        // The tolerance is absolute because the total can be 0, as for the two pairs at rest,
        // where a relative one would allow nothing.
        EXPECT_NEAR(qx, px, 1e-12);
        EXPECT_NEAR(qy, py, 1e-12);
    }
}

TEST(PlaneModel, AMovingBodyHittingAStarGivesItsMass) {
    TPlaneSystem s;
    // Radii of 1 and 1 reach the planets at distance 1.5. The planets start about 2.12 from each
    // other, more than their own 2, so each goes to the star directly: 300 + 10 + 5 = 315.
    ASSERT_TRUE(s.AddStatPlanet(Star(0, 0, 300, 1)));
    ASSERT_TRUE(s.AddMovePlanet(Planet(1.5, 0, 0, 0, 10, 1)));
    ASSERT_TRUE(s.AddMovePlanet(Planet(0, 1.5, 0, 0, 5, 1)));
    s.CalculationStep(false);
    EXPECT_EQ(s.NumberMovePoints, 0);
    EXPECT_EQ(s.StatPointsMass[1], 315);
}

TEST(PlaneModel, StopAfterMergesBringsBackTheSystemOfTheStart) {
    TPlaneSystem s;
    ASSERT_TRUE(plane::ApplyPlanePreset(s, "SetOrbit_TwoZvezd"));
    ASSERT_TRUE(s.AddMovePlanet(Planet(5, 400, 0, 0, 3, 6, "спутник")));  // touches the planet
    // Has to come before the first step, since this copy is what GivePlanetsFromReserv puts back.
    s.CopyToReservPlanets();
    const std::string start = Tables(s);
    for (int k = 0; k < 10; ++k) s.CalculationStep(false);
    // Makes sure the merge took place; otherwise the restore would not have to bring back a lost
    // body.
    ASSERT_EQ(s.NumberMovePoints, 1);
    ASSERT_NE(Tables(s), start);
    s.GivePlanetsFromReserv();
    EXPECT_EQ(Tables(s), start);
    EXPECT_EQ(s.NumberMovePoints, 2);
}

// The forces follow every change of masses and bodies at the very next
// step, running or not: a system edited mid-run steps exactly as the same
// system built afresh.
TEST(PlaneModel, TheNextStepUsesTheBodiesAndMassesAsTheyAreNow) {
    // A star, a planet and, when `third`, a second planet; an extra star
    // when `extraStar`.
    const auto fresh = [](Extended starMass, Extended planetMass, bool third, bool extraStar = false) {
        // Both systems of a comparison are built here with one thread, so their results do not
        // depend on how sums are split.
        TPlaneSystem s;
        s.Threads = 1;
        s.AddStatPlanet(Star(0, 0, starMass));
        // The order of adding fixes the numbers: the extra star and the second planet each become
        // number 2 in their table, which is what the deletions below rely on.
        if (extraStar) s.AddStatPlanet(Star(300, 300, 500));
        s.AddMovePlanet(Planet(600, 0, 0, 0.3, planetMass, 0.1));
        if (third) s.AddMovePlanet(Planet(-300, 50, 0.1, 0, 7, 0.1));
        return s;
    };
    // Start builds the system that gets one step, edit changes it, and reference builds from
    // scratch what it should then be equal to.
    struct Case {
        const char* what;
        std::function<TPlaneSystem()> start;
        std::function<void(TPlaneSystem&)> edit;
        std::function<TPlaneSystem()> reference;
    };
    const auto plain = [&] { return fresh(300, 10, false); };
    const std::vector<Case> cases = {
        {"moving mass edited", plain, [](TPlaneSystem& s) { s.EditMovePlanet(1, Planet(600, 0, 0, 0.3, 40, 0.1)); },
         [&] { return fresh(300, 40, false); }},
        {"stationary mass edited", plain, [](TPlaneSystem& s) { s.EditStatPlanet(1, Star(0, 0, 900)); },
         [&] { return fresh(900, 10, false); }},
        {"moving body added", plain, [](TPlaneSystem& s) { s.AddMovePlanet(Planet(-300, 50, 0.1, 0, 7, 0.1)); },
         [&] { return fresh(300, 10, true); }},
        {"moving body deleted", [&] { return fresh(300, 10, true); }, [](TPlaneSystem& s) { s.DeleteMovePlanet(2); },
         plain},
        {"stationary body deleted", [&] { return fresh(300, 10, false, true); },
         [](TPlaneSystem& s) { s.DeleteStatPlanet(2); }, plain},
        {"system loaded", [&] { return fresh(900, 40, true, true); },
         [&](TPlaneSystem& s) {
             // The start differs from this system in both masses and both counts, so anything left
             // over from before the load would alter the motion.
             const TPlaneSystem other = plain();
             s.ReplaceTables(ReadPlaneBodyFile(s, PlaneBodyFileText(other), "other.pld"));
         },
         plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPlaneSystem edited = c.start();
        // Should the model keep anything computed from the masses, this step fills it with the old
        // values, and the steps after the edit would show it.
        edited.CalculationStep(false);  // a run is going on
        // Put the planet back where the reference starts.
        edited.MovePoints[1] = {600, 0, 0};
        edited.MovePointsVel[1] = {0, 0.3, 0};
        c.edit(edited);
        TPlaneSystem reference = c.reference();
        // Equal tables before stepping mean that a later difference can come only from something
        // held outside them.
        ASSERT_EQ(Tables(edited), Tables(reference));
        for (int k = 0; k < 3; ++k) {
            edited.CalculationStep(false);
            reference.CalculationStep(false);
        }
        EXPECT_EQ(Tables(edited), Tables(reference));
    }
}

// A source of fractions that always draws the same integer.
struct FixedRandom : TRandomSource {
    int value;
    explicit FixedRandom(int v) : value(v) {}
    // The argument is ignored and every draw is the same, which places all generated bodies on one
    // chosen point.
    int Next(int) override { return value; }
};

// Parameters that are accepted as they stand, so each test can change one field and know what
// caused the result. The inner radius of 0 leaves the origin inside the ring.
TGenerationParameters RingAtTheOrigin(int mode) {
    TGenerationParameters p;
    p.NumGenPlanets = 3;
    p.MinpRadius = 0;
    p.MaxpRadius = 500;
    p.TypeMidVelocity = mode;
    p.MidRotateVelocity = 1;
    p.MaxRevRotVel = 2;
    p.MinRevRotVel = 0.5;
    p.MaxRevRadius = 400;
    p.GenMidMass = 1;
    p.GenPointsR = 0.1;
    p.GenPointsVisibleR = 2;
    return p;
}

TEST(PlaneModel, GeneratedBodiesAtTheCentreOfTheirRotationGetAFiniteVelocity) {
    // 5000 / 10000 puts every body at 2R·0.5 − R = 0: on the origin, which
    // is also the centre body of mode 5.
    for (int mode : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(mode);
        TPlaneSystem s;
        // Stands at the origin as body 1, which the settings below name as the centre of rotation.
        s.AddStatPlanet(Star(0, 0));
        auto p = RingAtTheOrigin(mode);
        p.StatOrbitaBodies = true;
        p.NumberOrbitaPlenet = 1;
        // With the outer radius of 500 both coordinates become 1000 · 0.5 − 500 = 0.
        FixedRandom random(5000);
        const auto result = plane::GeneratePlanetMassive(s, p, random);
        ASSERT_EQ(result.Refused, TGenerationRefusal::None);
        ASSERT_EQ(s.NumberMovePoints, 3);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(s.MovePoints[i], (TBodyVector3{0, 0, 0}));
            // A direction found by dividing the offset by the distance would be 0/0 here. The
            // check catches NaN as well as infinity.
            EXPECT_TRUE(std::isfinite(s.MovePointsVel[i].x) && std::isfinite(s.MovePointsVel[i].y));
            EXPECT_EQ(s.MovePointsVel[i].z, 0);
        }
    }
}

TEST(PlaneModel, GenerationRefusesWhatCannotEnterAndNeverShrinksTheTables) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(TGenerationParameters&);
        TGenerationRefusal why;
    };
    // The mass is judged by its possible range, not by what is drawn: a mean of 1 with a spread of
    // 1 can reach 0. Mode 5 is refused because the system is empty and has no body to turn about.
    const std::vector<Case> cases = {
        {"ring inner radius above the outer",
         [](TGenerationParameters& p) {
             p.MinpRadius = 600;
             p.MaxpRadius = 500;
         },
         TGenerationRefusal::RingBounds},
        {"mass could reach zero", [](TGenerationParameters& p) { p.MaxGenRandMass = 1; }, TGenerationRefusal::Mass},
        {"negative mean mass", [](TGenerationParameters& p) { p.GenMidMass = -2; }, TGenerationRefusal::Mass},
        {"no centre body", [](TGenerationParameters& p) { p.TypeMidVelocity = 5; }, TGenerationRefusal::NoCentre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPlaneSystem s;
        auto p = RingAtTheOrigin(2);
        c.change(p);
        TSeededRandom random(7);
        const std::string before = Tables(s);
        EXPECT_EQ(plane::GeneratePlanetMassive(s, p, random).Refused, c.why);
        // The refusal comes before the tables are touched.
        EXPECT_EQ(Tables(s), before);
    }
    // A file of 150 bodies raised the capacity; generating a few keeps it.
    TPlaneSystem s;
    s.SetMoveCapacity(150);
    auto p = RingAtTheOrigin(2);
    p.NumGenPlanets = 5;
    TSeededRandom random(7);
    plane::GeneratePlanetMassive(s, p, random);
    EXPECT_EQ(s.NumberMovePoints, 5);
    EXPECT_EQ(s.NumberPlanets_Memory, 150);
    // One more than the capacity, because bodies are numbered from 1 and slot 0 is extra.
    EXPECT_EQ(s.MovePoints.size(), 151u);
}

TEST(PlaneModel, GenerationRepeatsWithTheSameRandomSource) {
    auto p = RingAtTheOrigin(2);
    p.NumGenPlanets = 20;
    p.MaxRandomVelocity = 0.1;
    p.MaxGenRandMass = 0.5;
    TPlaneSystem a, b;
    // Two sources with one seed, not one shared source: drawing moves a source on, so the second
    // run would otherwise get other numbers.
    TSeededRandom ra(11), rb(11);
    plane::GeneratePlanetMassive(a, p, ra);
    plane::GeneratePlanetMassive(b, p, rb);
    EXPECT_EQ(Tables(a), Tables(b));
    for (int i = 1; i <= 20; ++i) {
        // The bound is a distance from the origin, so points in the corners of the square around
        // the ring must not appear.
        const Extended d = std::hypot(a.MovePoints[i].x, a.MovePoints[i].y);
        EXPECT_LE(d, p.MaxpRadius);
        EXPECT_EQ(a.MovePointsNames[i], "планета - " + std::to_string(i));
    }
}

TEST(PlaneModel, OrbitsAboutABodyAtTheCursorPointItselfAddNothing) {
    TPlaneSystem s;
    s.AddStatPlanet(Star(10, 20));
    s.AddMovePlanet(Planet(-5, 7, 0, 0, 3, 0.1));
    const auto body = Planet(0, 0, 0, 0, 1, 0.1, "к");
    struct Case {
        const char* what;
        TFoundBody found;
        Extended x, y;
    };
    // The found body is given as moving flag and number, then stationary flag and number. With the
    // cursor on the body the distance is 0, which gives neither a radius nor a direction for an
    // orbit. The number 5 is past the single planet present and has to be turned down before it is
    // used as an index.
    const std::vector<Case> cases = {
        {"on the star", {false, 0, true, 1}, 10, 20},
        {"on the planet", {true, 1, false, 0}, -5, 7},
        {"nothing found", {}, 100, 100},
        {"a number past the tables", {true, 5, false, 0}, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty result, not a zero velocity, says that there is no orbit; the call below must
        // then add nothing.
        EXPECT_FALSE(DetermOrbitVelocity(s, c.found, 1, c.x, c.y, false).has_value());
        EXPECT_EQ(AddPlanetsOnOrbit(s, c.found, 1, 4, c.x, c.y, false, body), 0);
        EXPECT_EQ(s.NumberMovePoints, 1);
    }
}

TEST(PlaneModel, ReadySystemsByName) {
    const auto& presets = plane::PlanePresets();
    ASSERT_EQ(presets.size(), 9u);
    TPlaneSystem s;
    s.Time = 42;
    // An unknown name is reported by the return value.
    EXPECT_FALSE(plane::ApplyPlanePreset(s, "SetOrbit_Nothing"));
    ASSERT_TRUE(plane::ApplyPlanePreset(s, "SetOrbit_TwoBodies"));
    EXPECT_EQ(s.NumberStatPoints, 0);
    EXPECT_EQ(s.NumberMovePoints, 2);
    EXPECT_EQ(s.Time, 42);  // a preset keeps the model time
    ASSERT_TRUE(plane::ApplyPlanePreset(s, "SetOrbit_TwoZvezd"));
    // The stars replace the two free bodies' system loaded just before.
    EXPECT_EQ(s.NumberStatPoints, 2);
    for (const auto& p : presets)
        for (const auto& b : p.Move) EXPECT_EQ(b.pos.z, 0) << p.Name;
}

}  // namespace
