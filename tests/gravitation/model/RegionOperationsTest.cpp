// Operations on the bodies of a plane rectangle.
#include <gtest/gtest.h>

#include "gravitation/model/RegionOperations.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;

// Places a body at plane point (u, v) and normal coordinate w.
TBodyVector3 InPlane(int plane, Extended u, Extended v, Extended w) {
    // The result is dereferenced unchecked, so plane must be one that has axes; the test below
    // passes 1 to 3.
    const TPlaneAxes a = *PlaneAxes(plane);
    TBodyVector3 p;
    Axis(p, a.u) = u;
    Axis(p, a.v) = v;
    Axis(p, a.w) = w;
    return p;
}

TEST(RegionOperationsTest, EdgesCountAsInsideAndTheNormalPlaysNoPart) {
    // The order is lowest u, highest u, lowest v, highest v: the point (50, 20) is a corner and
    // must count as inside.
    const TPlaneRect rect{0, 50, -10, 20};
    struct Case {
        Extended u, v;
        bool inside;
    };
    // The first four cases are the corners, the fifth is an inner point, and the last four each
    // leave by a single side.
    const Case cases[] = {{0, -10, true},        {50, 20, true},       {0, 20, true},
                          {50, -10, true},       {25, 5, true},        {-1e-9, 5, false},
                          {50.000001, 5, false}, {25, -10.001, false}, {25, 20.5, false}};
    for (int plane = 1; plane <= 3; ++plane)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << plane << " (" << c.u << ", " << c.v << ")");
            System s;
            // The normal coordinate 300 lies outside both ranges of the rectangle, so a check that
            // looked at it would miss every inside case.
            const TBodyVector3 p = InPlane(plane, c.u, c.v, 300);
            s.AddMovePlanet(TMoveBody<TGravity3D>{p, {}, 1, 0, "m", {}});
            s.AddStatPlanet(TStatBody<TGravity3D>{p, 1, 0, "s", {}});
            // The result counts moving and static bodies together, hence 2 when the shared point
            // is inside.
            EXPECT_EQ(SetMoveRegionWithPlanet(s, rect, plane, 1, 2, 3), c.inside ? 2 : 0);
            // The shift is given in x, y and z, not in plane axes, so the expected point is the
            // same for all three planes.
            const TBodyVector3 moved = c.inside ? TBodyVector3{p.x + 1, p.y + 2, p.z + 3} : p;
            EXPECT_EQ(s.MovePoints[1], moved);
            EXPECT_EQ(s.StatPoints[1], moved);
        }
}

TEST(RegionOperationsTest, AClickWithoutDragTakesOnlyBodiesOnItsPoint) {
    System s;
    s.AddMovePlanet(Move<TGravity3D>(25, -7, 5, 0, 0, 0, 1, 0));
    s.AddMovePlanet(Move<TGravity3D>(25, -7, 5.000001, 0, 0, 0, 1, 0));
    s.AddMovePlanet(Move<TGravity3D>(25.000001, 1e9, 5, 0, 0, 0, 1, 0));
    // The rectangle has no width or height. Plane 2 compares x and z: the second body misses by
    // 1e-6 in z, the third by 1e-6 in x, and the differing y values decide nothing.
    EXPECT_EQ(SetAdditionalVelocityToPlanet(s, TPlaneRect{25, 25, 5, 5}, 2, 1, 0, 0), 1);
    EXPECT_EQ(s.MovePointsVel[1].x, 1);
}

TEST(RegionOperationsTest, VelocitiesChangeForMovingBodiesInsideOnly) {
    System s;
    s.AddMovePlanet(Move<TGravity3D>(10, 20, 300, 1, 1, 1, 1, 0));
    s.AddMovePlanet(Move<TGravity3D>(60, 20, 0, 1, 1, 1, 1, 0));
    s.AddStatPlanet(Stat<TGravity3D>(5, 5, 0, 1, 0));
    // The increment is added, not assigned: (1, 1, 1) becomes (1.5, -1, 8). The static body at (5,
    // 5) is inside too, yet the count stays 1.
    EXPECT_EQ(SetAdditionalVelocityToPlanet(s, TPlaneRect{0, 50, 0, 50}, 1, 0.5, -2, 7), 1);
    EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{1.5, -1, 8}));
    EXPECT_EQ(s.MovePointsVel[2], (TBodyVector3{1, 1, 1}));
    EXPECT_EQ(s.StatPoints[1], (TBodyVector3{5, 5, 0}));
}

TEST(RegionOperationsTest, RemovingTheMomentumStopsTheGroupsCentreOfMass) {
    {
        System s;
        s.AddMovePlanet(Move<TGravity3D>(1, 1, 0, 4, 0, 0, 1, 0));
        s.AddMovePlanet(Move<TGravity3D>(2, 2, 0, 0, 0, 0, 3, 0));
        // The momentum is 1 * 4 + 3 * 0 = 4 and the mass 1 + 3 = 4, so the mean velocity 1 is
        // taken from each body: 4 becomes 3 and 0 becomes -1.
        EXPECT_EQ(SetNullMiddlePlanetsVelocity(s, TPlaneRect{0, 5, 0, 5}, 1), 2);
        EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{3, 0, 0}));
        EXPECT_EQ(s.MovePointsVel[2], (TBodyVector3{-1, 0, 0}));
    }
    // A group of three in the YZ plane keeps its relative motion; the body
    // outside keeps its velocity.
    System s;
    // Plane 3 compares y and z, so x of 100 and -100 leaves these bodies in the group; the fourth
    // is out by its y of 40.
    s.AddMovePlanet(Move<TGravity3D>(100, 1, 1, 0.3, -1.2, 2.5, 2, 0));
    s.AddMovePlanet(Move<TGravity3D>(-100, 2, 3, -0.7, 0.4, 0.1, 5, 0));
    s.AddMovePlanet(Move<TGravity3D>(0, 4, 4, 1.1, 0.9, -3.3, 0.5, 0));
    s.AddMovePlanet(Move<TGravity3D>(0, 40, 4, 9, 9, 9, 1, 0));
    // Taken before the call: subtracting one common velocity from the group must leave this
    // difference as it was.
    const TBodyVector3 relative{s.MovePointsVel[1].x - s.MovePointsVel[2].x, 0, 0};
    EXPECT_EQ(SetNullMiddlePlanetsVelocity(s, TPlaneRect{0, 5, 0, 5}, 3), 3);
    TBodyVector3 P;
    for (int i = 1; i <= 3; ++i) {
        P.x += s.MovePointsMass[i] * s.MovePointsVel[i].x;
        P.y += s.MovePointsMass[i] * s.MovePointsVel[i].y;
        P.z += s.MovePointsMass[i] * s.MovePointsVel[i].z;
    }
    // Dividing by the total mass 7.5 rounds, so the remaining momentum is compared with a
    // tolerance.
    EXPECT_NEAR(P.x, 0, 1e-14);
    EXPECT_NEAR(P.y, 0, 1e-14);
    EXPECT_NEAR(P.z, 0, 1e-14);
    EXPECT_NEAR(s.MovePointsVel[1].x - s.MovePointsVel[2].x, relative.x, 1e-15);
    EXPECT_EQ(s.MovePointsVel[4], (TBodyVector3{9, 9, 9}));
    // No body inside: nothing changes.
    EXPECT_EQ(SetNullMiddlePlanetsVelocity(s, TPlaneRect{500, 600, 500, 600}, 1), 0);
    EXPECT_EQ(s.MovePointsVel[4], (TBodyVector3{9, 9, 9}));
}

TEST(RegionOperationsTest, DeletingTakesEveryBodyInsideInOnePass) {
    RecordingObserver obs;
    System s;
    s.Observer = &obs;
    // Odd numbers go to x = 10, inside, and even ones to x = 100, so removed and kept bodies
    // alternate.
    for (int i = 1; i <= 6; ++i)
        s.AddMovePlanet(Move<TGravity3D>(i % 2 ? 10 : 100, i, 0, 0, 0, 0, 1, 0, "m" + std::to_string(i)));
    for (int i = 1; i <= 4; ++i)
        s.AddStatPlanet(Stat<TGravity3D>(i < 3 ? 10 : 100, i, 0, 1, 0, "s" + std::to_string(i)));
    // Emptied so that the size of 1 checked below belongs to the deletion alone.
    obs.moveRenumbered.clear();
    EXPECT_EQ(RectRegionDeletePlanets(s, TPlaneRect{0, 50, 0, 50}, 1), 5);
    ASSERT_EQ(s.NumberMovePoints, 3);
    EXPECT_EQ(s.MovePointsNames[1], "m2");
    EXPECT_EQ(s.MovePointsNames[2], "m4");
    EXPECT_EQ(s.MovePointsNames[3], "m6");
    ASSERT_EQ(s.NumberStatPoints, 2);
    EXPECT_EQ(s.StatPointsNames[1], "s3");
    EXPECT_EQ(s.StatPointsNames[2], "s4");
    // The observer is told once per call, not once per body.
    EXPECT_EQ(obs.deleted, 1);
    ASSERT_EQ(obs.moveRenumbered.size(), 1u);
    // The table is indexed by the old number, with slot 0 unused and 0 marking a removed body: m4
    // moves to 2, m6 to 3.
    EXPECT_EQ(obs.moveRenumbered[0], (std::vector<int>{0, 0, 1, 0, 2, 0, 3}));
    ASSERT_EQ(obs.statRenumbered.size(), 1u);
    EXPECT_EQ(obs.statRenumbered[0], (std::vector<int>{0, 0, 0, 1, 2}));
    // A region holding every body leaves both counts 0.
    EXPECT_EQ(RectRegionDeletePlanets(s, TPlaneRect{-1e9, 1e9, -1e9, 1e9}, 2), 5);
    EXPECT_EQ(s.NumberMovePoints, 0);
    EXPECT_EQ(s.NumberStatPoints, 0);
    EXPECT_EQ(RectRegionDeletePlanets(s, TPlaneRect{-1e9, 1e9, -1e9, 1e9}, 2), 0);
    // The call on the empty system sent no further notice.
    EXPECT_EQ(obs.deleted, 2);
}

TEST(RegionOperationsTest, TheIsometricViewHasNoRegion) {
    System s;
    s.AddMovePlanet(Move<TGravity3D>(0, 0, 0, 1, 1, 1, 1, 0));
    s.AddStatPlanet(Stat<TGravity3D>(0, 0, 0, 1, 0));
    // Both bodies sit at the origin, inside this rectangle, so the zeros below come from plane 4
    // alone.
    const TPlaneRect all{-1, 1, -1, 1};
    EXPECT_EQ(SetMoveRegionWithPlanet(s, all, 4, 1, 1, 1), 0);
    EXPECT_EQ(SetAdditionalVelocityToPlanet(s, all, 4, 1, 1, 1), 0);
    EXPECT_EQ(SetNullMiddlePlanetsVelocity(s, all, 4), 0);
    EXPECT_EQ(RectRegionDeletePlanets(s, all, 4), 0);
    EXPECT_EQ(s.MovePoints[1], (TBodyVector3{0, 0, 0}));
    EXPECT_EQ(s.MovePointsVel[1], (TBodyVector3{1, 1, 1}));
    EXPECT_EQ(s.NumberMovePoints, 1);
    EXPECT_EQ(s.NumberStatPoints, 1);
}

}  // namespace
