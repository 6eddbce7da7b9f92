// Adding, editing, deleting, saving and restoring bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/gravitation/model/ModelTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;

// Each value differs from the others of its body, and the bodies differ by factors of ten, so a
// value taken from the wrong slot or table shows at once. The system keeps a pointer to obs, which
// must outlive it.
System ThreeBodies(RecordingObserver& obs) {
    System s;
    s.Observer = &obs;
    s.AddMovePlanet(1, 2, 3, 4, 5, 6, 7, 0.5, 3, "a", false, platform::RGBToColor(1, 2, 3));
    s.AddMovePlanet(10, 20, 30, 40, 50, 60, 70, 1.5, 4, "b", false, platform::RGBToColor(4, 5, 6));
    s.AddMovePlanet(100, 200, 300, 400, 500, 600, 700, 2.5, 5, "c", false, platform::RGBToColor(7, 8, 9));
    return s;
}

TEST(BodyModelTest, CapacityGrowsPastTheColourTableAndKeepsBodies) {
    // Collects the messages shown to the user; the last check uses it to prove that growing and
    // adding raise none.
    testsupport::MessageCapture messages;
    System s;
    EXPECT_EQ(s.NumberPlanets_Memory, 100);
    EXPECT_EQ(s.MovePoints.size(), 101u);
    // The 101st body is one more than the first capacity, so the tables must be enlarged while 100
    // bodies are in them.
    for (int i = 1; i <= 101; ++i) ASSERT_TRUE(s.AddMovePlanet(i, 0, 0, 0, 0, 0, 1, 0, 2, "p", true, 0));
    EXPECT_EQ(s.NumberPlanets_Memory, 101);
    // All ten tables are indexed by the same body number and must grow together; one left at 101
    // entries would be read past its end for body 101. 102 is 101 bodies plus the unused slot 0.
    for (const std::size_t size : {s.MovePoints.size(), s.MovePointsVel.size(), s.MovePointsMass.size(),
                                   s.MovePointsR.size(), s.MovePointsNames.size(), s.MovePointsVisibleR.size(),
                                   s.Colors.size(), s.Colors_r.size(), s.Colors_g.size(), s.Colors_b.size()})
        EXPECT_EQ(size, 102u);
    for (int i = 1; i <= 101; ++i) EXPECT_EQ(s.MovePoints[i].x, i);
    // The table's colours: slot 1 yellow, past the table white, never black.
    EXPECT_EQ(s.Colors[1], platform::RGBToColor(255, 255, 0));
    EXPECT_EQ(s.Colors[100], platform::clWhite);
    EXPECT_EQ(s.Colors[101], platform::clWhite);
    EXPECT_EQ(s.Colors_r[101], 255);
    // Many stationary bodies: no limit of ten.
    for (int i = 1; i <= 25; ++i) ASSERT_TRUE(s.AddStatPlanet(i, 1, 0, 5, 0.1, 3, "s"));
    EXPECT_EQ(s.NumberStatPoints, 25);
    EXPECT_EQ(s.StatPoints[25].x, 25);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST(BodyModelTest, ColourOfTheSlotOrTheGivenColour) {
    System s;
    // The flag decides: with true the red passed here is ignored and the slot's own colour is
    // used.
    s.AddMovePlanet(0, 0, 0, 0, 0, 0, 1, 0, 2, "auto", true, platform::clRed);
    s.AddMovePlanet(0, 0, 0, 0, 0, 0, 1, 0, 2, "given", false, platform::RGBToColor(10, 20, 30));
    EXPECT_EQ(s.Colors[1], DefaultColor(1));
    EXPECT_EQ(s.Colors[2], platform::RGBToColor(10, 20, 30));
    EXPECT_EQ(s.Colors_r[2], 10);
    EXPECT_EQ(s.Colors_g[2], 20);
    // Colors_r, Colors_g and Colors_b repeat the parts of Colors and have to be kept in step with
    // it.
    EXPECT_EQ(s.Colors_b[2], 30);
}

TEST(BodyModelTest, DeletingMovesLaterBodiesDownAndAnnouncesTheirNumbers) {
    RecordingObserver obs;
    System s = ThreeBodies(obs);
    s.DeleteMovePlanet(1);
    ASSERT_EQ(s.NumberMovePoints, 2);
    // Bodies 2 and 3 become 1 and 2. The checks go through position, velocity, mass, radius, name,
    // drawn radius and colour, because a table left out of the shift would pair a body with its
    // neighbour's value.
    EXPECT_EQ(s.MovePoints[1], (TBodyVector3{10, 20, 30}));
    EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{40, 50, 60}));
    EXPECT_EQ(s.MovePointsMass[1], 70);
    EXPECT_EQ(s.MovePointsR[1], 1.5);
    EXPECT_EQ(s.MovePointsNames[1], "b");
    EXPECT_EQ(s.MovePointsVisibleR[1], 4);
    EXPECT_EQ(s.Colors[1], platform::RGBToColor(4, 5, 6));
    EXPECT_EQ(s.MovePointsNames[2], "c");
    EXPECT_EQ(s.Colors_b[2], 9);
    ASSERT_EQ(obs.moveRenumbered.size(), 1u);
    // The list is indexed by the old number and holds the new one, 0 for a body that is gone: 1 is
    // deleted, 2 becomes 1, 3 becomes 2. Entry 0 is unused.
    EXPECT_EQ(obs.moveRenumbered[0], (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(obs.deleted, 1);
    // The last body: only the count changes.
    s.DeleteMovePlanetAfterMerge(2);
    EXPECT_EQ(s.NumberMovePoints, 1);
    // Deleting after a merge announces the new numbers but not a deletion, so this count stays at
    // 1.
    EXPECT_EQ(obs.deleted, 1);
    EXPECT_EQ(obs.moveRenumbered.back(), (std::vector<int>{0, 1, 0}));

    // Stationary body 1 of 2.
    s.AddStatPlanet(1, 1, 1, 5, 0, 2, "s1");
    s.AddStatPlanet(7, 8, 9, 6, 0.5, 3, "s2");
    s.DeleteStatPlanet(1);
    ASSERT_EQ(s.NumberStatPoints, 1);
    EXPECT_EQ(s.StatPoints[1], (TBodyVector3{7, 8, 9}));
    EXPECT_EQ(s.StatPointsMass[1], 6);
    EXPECT_EQ(s.StatPointsNames[1], "s2");
    EXPECT_EQ(s.StatPointsVisibleR[1], 3);
    // Stationary bodies have a numbering of their own: 1 is gone and 2 becomes 1, with the moving
    // bodies untouched.
    EXPECT_EQ(obs.statRenumbered.back(), (std::vector<int>{0, 0, 1}));
}

TEST(BodyModelTest, GraphReferencesFollowTheirBodiesAndAreDroppedWithThem) {
    RecordingObserver obs;
    System s = ThreeBodies(obs);
    // Deleting body 2 turns the pair 1, 3 into 1, 2 and drops the pair 2, 3, since one of its ends
    // is gone. Of the velocities, 3 becomes 2 and the old 2 is dropped.
    s.GraphRequests.MoveMove = {{1, 3}, {2, 3}};
    s.GraphRequests.Velocities = {3, 2};
    s.DeleteMovePlanet(2);
    EXPECT_EQ(s.GraphRequests.MoveMove, (std::vector<TBodyPair>{{1, 2}}));
    EXPECT_EQ(s.GraphRequests.Velocities, (std::vector<int>{2}));
    int followed = 3;
    // The same list serves a number held outside the model. The result is true while the body
    // still exists, and the number is changed in place.
    EXPECT_TRUE(FollowRenumbering(followed, obs.moveRenumbered.back()));
    EXPECT_EQ(followed, 2);
}

TEST(BodyModelTest, BodiesThatWouldDivideByZeroAreRefused) {
    struct Case {
        Extended m, r;
        bool accepted;
    };
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    // A radius of 0 and a tiny mass are valid; a mass must be above 0 and a radius not below it.
    // NaN compares false with everything, so a check written as m <= 0 would let it in.
    for (const Case c : {Case{1, 0, true}, Case{1e-30, 2, true}, Case{0, 1, false}, Case{-1, 1, false},
                         Case{nan, 1, false}, Case{1, -0.5, false}, Case{1, nan, false}}) {
        SCOPED_TRACE(testing::Message() << "m " << c.m << " r " << c.r);
        testsupport::MessageCapture messages;
        RecordingObserver obs;
        System s = ThreeBodies(obs);
        const System before = s;
        EXPECT_EQ(s.AddMovePlanet(0, 0, 0, 0, 0, 0, c.m, c.r, 1, "x", true, 0), c.accepted);
        EXPECT_EQ(s.EditMovePlanet(0, 0, 0, 0, 0, 0, c.m, c.r, 1, "x", 2, true, 0), c.accepted);
        // One message for the refused adding and one for the refused editing.
        EXPECT_EQ(messages.Count(), c.accepted ? 0u : 2u);
        if (!c.accepted) {
            EXPECT_EQ(s.NumberMovePoints, 3);
            // A refused edit must leave body 2 whole, so its mass and name are compared with those
            // from before.
            EXPECT_EQ(s.MovePointsMass[2], before.MovePointsMass[2]);
            EXPECT_EQ(s.MovePointsNames[2], "b");
        }
    }
    // Stationary bodies: any mass, no negative radius.
    testsupport::MessageCapture messages;
    System s;
    // Mass 0 is allowed for a stationary body, unlike a moving one.
    EXPECT_TRUE(s.AddStatPlanet(0, 0, 0, 0, 0, 1, "massless"));
    EXPECT_FALSE(s.AddStatPlanet(0, 0, 0, 5, -1, 1, "negative"));
    EXPECT_EQ(s.NumberStatPoints, 1);
    EXPECT_EQ(messages.Last(), kRadiusNegative);
}

TEST(BodyModelTest, ClearSystemEmptiesTheModelAndClearsTheGraphs) {
    RecordingObserver obs;
    System s = ThreeBodies(obs);
    s.AddStatPlanet(1, 1, 1, 5, 0, 2, "s1");
    s.Time = 12;
    s.ClearSystem();
    EXPECT_EQ(s.NumberMovePoints, 0);
    EXPECT_EQ(s.NumberStatPoints, 0);
    EXPECT_EQ(s.Time, 0);
    // Clearing is announced once for the whole system.
    EXPECT_EQ(obs.cleared, 1);
    EXPECT_EQ(s.MovePointsNames[1], "");
    // Drawn radius and colour of the slot stay.
    EXPECT_EQ(s.MovePointsVisibleR[1], 3);
    EXPECT_EQ(s.Colors[1], platform::RGBToColor(1, 2, 3));
}

TEST(BodyModelTest, RestoreBringsBackExactlyTheSavedSystem) {
    RecordingObserver obs;
    System s = ThreeBodies(obs);
    // Stores the state inside the model; the copy on the next line belongs to the test and serves
    // only for comparison.
    s.CopyToReservPlanets();
    const System saved = s;
    // Merge bodies 1 and 2 away, add one, edit one, grow the table.
    s.MovePoints[2] = s.MovePoints[1];
    s.CalculationStep(false);
    // Bodies 1 and 2 were put on one spot, so the step merged them. With the 120 added next the
    // system reaches 122 bodies.
    ASSERT_EQ(s.NumberMovePoints, 2);
    for (int i = 0; i < 120; ++i) s.AddMovePlanet(i, 5, 5, 0, 0, 0, 2, 0, 1, "late", true, 0);
    s.EditMovePlanet(9, 9, 9, 9, 9, 9, 9, 0, 1, "edited", 1, true, 0);
    s.GivePlanetsFromReserv();
    // Restoring has its own notice, apart from the replacement announced by a load.
    EXPECT_EQ(obs.restored, 1);
    EXPECT_EQ(obs.replaced, 0);
    ASSERT_EQ(s.NumberMovePoints, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.MovePoints[i], saved.MovePoints[i]);
        EXPECT_EQ(s.MovePointsVel[i], saved.MovePointsVel[i]);
        EXPECT_EQ(s.MovePointsMass[i], saved.MovePointsMass[i]);
        EXPECT_EQ(s.MovePointsNames[i], saved.MovePointsNames[i]);
        EXPECT_EQ(s.Colors[i], saved.Colors[i]);
    }
    // The capacity does not shrink.
    EXPECT_EQ(s.NumberPlanets_Memory, 122);
    // 122 slots and the unused slot 0: the room made for the late bodies stays although only 3 are
    // left.
    EXPECT_EQ(s.MovePoints.size(), 123u);
}

}  // namespace
