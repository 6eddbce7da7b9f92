// Projections, the inverse mapping of the tools, fit-all, the zoom
// rectangle, the wheel and the two re-centrings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "gravitation/model/BodySystem.h"
#include "gravitation/view/ViewGeometry.h"

namespace {
using namespace gravitation;

// Gives a 400 × 300 box, so the centre is at pixel (200, 150). The default pan is small, uneven
// and not zero, so a mapping that forgets it or swaps its axes shows up in the tests.
TViewGeometry View(int orientation, Extended zoom = 2, int drawX = 7, int drawY = -3) {
    TViewGeometry v;
    v.SetPaintBoxSize(400, 300);
    v.DrawOrientation = orientation;
    v.Zoom = zoom;
    v.DrawX = drawX;
    v.DrawY = drawY;
    return v;
}

TEST(ViewGeometryTest, TheOriginLandsOnThePanInEveryProjection) {
    for (int o = 1; o <= 4; ++o)
        for (const Extended angle : {0.0, 0.7, -2.1}) {
            SCOPED_TRACE(testing::Message() << o << " " << angle);
            TViewGeometry v = View(o);
            // The angles matter to the isometric view, but the plane projections run with them
            // too, which shows that they ignore them.
            v.Ugoly = angle;
            v.Ugolz = 2 * angle;
            EXPECT_EQ(v.DetermDrawCoordinates(0, 0, 0), (TPixel{200 + 7, 150 - 3}));
        }
}

// With zoom 2 the point (1, 2, 3) gives, in projection 1, 1 · 2 = 2 to the right and 2 · 2 = 4 up,
// written as -4 because pixel rows grow downwards. Projection 2 takes x and z, and projection 3
// takes y and z.
TEST(ViewGeometryTest, ProjectionsTakeTheirPlaneAndPointTheVerticalUp) {
    struct Case {
        int orientation;
        TSpacePoint p;
        int du, dv;  // pixel offset from the origin's pixel
    };
    // Zoom 2; isometric at angles 0 shows y to the right and z upwards, x is depth.
    for (const Case c : {Case{1, {1, 2, 3}, 2, -4}, Case{2, {1, 2, 3}, 2, -6}, Case{3, {1, 2, 3}, 4, -6},
                         Case{4, {5, 0, 0}, 0, 0}, Case{4, {0, 5, 0}, 10, 0}, Case{4, {0, 0, 5}, 0, -10}}) {
        SCOPED_TRACE(c.orientation);
        TViewGeometry v = View(c.orientation);
        // Subtracting the origin's pixel removes the centre and the pan, so the table holds pure
        // projection offsets.
        const TPixel o = v.DetermDrawCoordinates(0, 0, 0);
        const TPixel p = v.DetermDrawCoordinates(c.p.x, c.p.y, c.p.z);
        EXPECT_EQ(p.x - o.x, c.du);
        EXPECT_EQ(p.y - o.y, c.dv);
    }
}

TEST(ViewGeometryTest, IsometricRotationsKeepLengthsAndFollowTheAngles) {
    TViewGeometry v = View(4, 1, 0, 0);
    v.Ugolz = std::acos(-1.0) / 2;  // a quarter turn about z brings x to the right
    const TPlanePoint x = v.DetermIsometricVectorCoordinates(1, 0, 0);
    // A tolerance is needed because the cosine of a floating-point quarter turn is not exactly
    // zero.
    EXPECT_NEAR(x.h, 1, 1e-15);
    EXPECT_NEAR(x.v, 0, 1e-15);
    v.Ugoly = 0.3;
    v.Ugolz = 1.1;
    // Each rotated vector keeps its length: its screen part plus its depth.
    const TPlanePoint s = v.DetermIsometricVectorCoordinates(1, 2, 3);
    const auto& m = v.PovorotMatrix;
    // Row 0 of the matrix yields the depth, the component the screen does not show. Added to the
    // two screen parts it must restore the squared length, 1 + 4 + 9 = 14.
    const Extended depth = m[0][0] * 1 + m[0][1] * 2 + m[0][2] * 3;
    EXPECT_NEAR(s.h * s.h + s.v * s.v + depth * depth, 14, 1e-12);
    // The stored product is the y rotation after the z rotation.
    EXPECT_NEAR(m[0][2], std::sin(0.3), 1e-15);
    // These entries tell the order of the two rotations apart. Multiplied the other way round,
    // this one would carry an extra factor cos(0.3) and m[2][1] would be zero.
    EXPECT_NEAR(m[1][0], std::sin(1.1), 1e-15);
    EXPECT_NEAR(m[2][1], std::sin(0.3) * std::sin(1.1), 1e-15);
}

// The coordinates are even and the zoom is 0.5, so every projected offset is a whole pixel, for
// example -400 becomes -200. Nothing is lost to rounding, and the way back can be compared
// exactly.
TEST(ViewGeometryTest, ScreenToModelInvertsThePlaneProjections) {
    for (int o = 1; o <= 3; ++o) {
        TViewGeometry v = View(o, 0.5);
        for (const TSpacePoint p : {TSpacePoint{10, -20, 30}, TSpacePoint{-400, 6, 18}}) {
            const TPixel px = v.DetermDrawCoordinates(p.x, p.y, p.z);
            const TPlanePoint back = v.ScreenToModel(px.x, px.y);
            const TPlaneAxes a = *PlaneAxes(o);
            EXPECT_EQ(back.h, Axis(p, a.u));
            EXPECT_EQ(back.v, Axis(p, a.v));
        }
        // Three pixels right are 3 / 0.5 = 6 units, and five pixels up are 10 units.
        const TPlanePoint r = v.ScreenToModelRounded(v.XC + v.DrawX + 3, v.YC + v.DrawY - 5);
        EXPECT_EQ(r, (TPlanePoint{6, 10}));
        EXPECT_EQ(v.ScreenToModel(v.XC + v.DrawX + 1, v.YC + v.DrawY), (TPlanePoint{2, 0}));
    }
    // At zoom 4 a pixel is a quarter of a unit, so one right and three down give (0.25, -0.75),
    // which the rounded variant turns into (0, -1).
    TViewGeometry fine = View(1, 4);
    EXPECT_EQ(fine.ScreenToModel(fine.XC + fine.DrawX + 1, fine.YC + fine.DrawY + 3), (TPlanePoint{0.25, -0.75}));
    EXPECT_EQ(fine.ScreenToModelRounded(fine.XC + fine.DrawX + 1, fine.YC + fine.DrawY + 3), (TPlanePoint{0, -1}));
}

TEST(ViewGeometryTest, PlanePointsBecomeSpacePoints) {
    struct Case {
        int plane;
        TSpacePoint expected;
    };
    for (const Case c :
         {Case{1, {3, 4, 0}}, Case{2, {3, 0, 4}}, Case{3, {0, 3, 4}}, Case{4, {9, 9, 9}}, Case{0, {9, 9, 9}}}) {
        // Starting from nines shows what is written: a valid plane sets the unused coordinate to
        // zero, while planes 4 and 0 leave the whole point as it was.
        TSpacePoint out{9, 9, 9};
        TViewGeometry::FromPlaneToRealCoordinates(3, 4, c.plane, out);
        EXPECT_EQ(out, c.expected) << c.plane;
    }
}

TEST(ViewGeometryTest, SelectionRectanglesSortTheirCornersAndRoundWhenAsked) {
    TViewGeometry v = View(2, 2, 0, 0);  // XC 200, YC 150
    // Both x values come first, then both y values. 205 and 201 lie 5 and 1 pixels right of the
    // centre, hence 2.5 and 0.5 at zoom 2. The smaller pixel row, 141, becomes the top: 9 / 2 =
    // 4.5.
    const auto a = v.SelectionRectangle(205, 201, 141, 148, false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->hL, 0.5);
    EXPECT_EQ(a->hR, 2.5);
    EXPECT_EQ(a->vB, 1);
    EXPECT_EQ(a->vT, 4.5);
    const auto b = v.SelectionRectangle(201, 205, 148, 141, true);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->hL, 0);  // halves to even
    EXPECT_EQ(b->hR, 2);
    EXPECT_EQ(b->vB, 1);
    EXPECT_EQ(b->vT, 4);
    v.DrawOrientation = 4;
    // An isometric pixel does not determine a point in one plane, so callers must expect an empty
    // result.
    EXPECT_FALSE(v.SelectionRectangle(201, 205, 148, 141, true));
}

// The fit reserves 20 pixels in each direction. The cases make each box side the limiting one in
// turn and include extents of zero, which count as 1 so that the zoom stays finite.
TEST(ViewGeometryTest, FitAllPutsEveryBodyInsideThePaintBox) {
    struct Case {
        int width, height;
        std::vector<TSpacePoint> bodies;
    };
    const std::vector<Case> cases = {
        {400, 300, {{-100, 50, 7}, {300, -20, -900}, {10, 10, 0}}},  // the height limits
        {300, 600, {{-100, 50, 0}, {300, -20, 0}}},                  // the width limits
        {400, 300, {{5, 5, 0}, {5, 5, 100}}},                        // one point: extents of 1
        {200, 500, {{0, -1000, 0}, {0, 1000, 0}}},                   // on one line
    };
    for (const auto& c : cases) {
        for (int o = 1; o <= 3; ++o) {
            TViewGeometry v;
            v.SetPaintBoxSize(c.width, c.height);
            v.DrawOrientation = o;
            ASSERT_TRUE(v.AlllnScreen(c.bodies));
            // The saved pan has to move along with the current one, so that both describe the same
            // view after the fit.
            EXPECT_EQ(v.OldDrawX, v.DrawX);
            EXPECT_EQ(v.OldDrawY, v.DrawY);
            // The fit uses x and y whatever the projection: in XY every body
            // lies within the box less its margins.
            v.DrawOrientation = 1;
            for (const auto& p : c.bodies) {
                const TPixel px = v.DetermDrawCoordinates(p.x, p.y, p.z);
                // The bounds are the ideal edges with one pixel of slack for rounding: left 5,
                // right 5 + (width - 20), top 0 and bottom height - 20.
                EXPECT_GE(px.x, 4);
                EXPECT_LE(px.x, c.width - 14);
                EXPECT_GE(px.y, -1);
                EXPECT_LE(px.y, c.height - 19);
            }
        }
    }
    // A single body: extents 1, so the zoom is the smaller box side.
    TViewGeometry one;
    one.SetPaintBoxSize(300, 600);
    const std::vector<TSpacePoint> single{{40, 70, 0}};
    ASSERT_TRUE(one.AlllnScreen(single));
    // The smaller side is 300; less the 20 reserved pixels, and over an extent of 1, that gives
    // 280.
    EXPECT_EQ(one.Zoom, 280);
    EXPECT_EQ(one.DetermDrawCoordinates(40, 70, 0).x, 5);
    // Swapping the sides makes the height the limiting one. The zoom stays the same, and the body
    // now sits on the lower edge, at 300 - 20 = 280.
    one.SetPaintBoxSize(600, 300);
    ASSERT_TRUE(one.AlllnScreen(single));
    EXPECT_EQ(one.Zoom, 280);
    EXPECT_EQ(one.DetermDrawCoordinates(40, 70, 0).y, 280);
}

TEST(ViewGeometryTest, ASystemsBodiesAndReferenceBodyReachTheView) {
    TBodySystem<TGravity3D> s;
    s.AddMovePlanet(TMoveBody<TGravity3D>{{1, 2, 3}, {}, 1, 0, "m", {}});
    s.AddStatPlanet(TStatBody<TGravity3D>{{4, 5, 6}, 1, 0, "s", {}});
    // Stationary bodies come before moving ones here, so an index into this list is not a body
    // number.
    EXPECT_EQ(BodyPoints(s), (std::vector<TSpacePoint>{{4, 5, 6}, {1, 2, 3}}));
    EXPECT_EQ(ReferenceBody(s, 1), (TSpacePoint{1, 2, 3}));
    // The reference number counts moving bodies from 1. With one such body, 0, 2 and -1 all give
    // an empty result, which the re-centring below accepts and answers with false, leaving the pan
    // alone.
    for (const int k : {0, 2, -1}) EXPECT_FALSE(ReferenceBody(s, k)) << k;
    TViewGeometry v = View(1, 1, 9, 9);
    EXPECT_FALSE(v.StartGoingToNonInertialCenter(ReferenceBody(s, 2)));
    EXPECT_EQ(v.DrawX, 9);
    EXPECT_TRUE(v.AlllnScreen(BodyPoints(s)));
}

TEST(ViewGeometryTest, FitAllWithoutBodiesOrRoomKeepsTheView) {
    TViewGeometry v = View(1, 3, 11, 12);
    EXPECT_FALSE(v.AlllnScreen({}));
    // The box is smaller than the 20 pixels the fit reserves, so no positive zoom is possible even
    // though the two bodies themselves could be fitted.
    v.SetPaintBoxSize(10, 10);
    const std::vector<TSpacePoint> two{{0, 0, 0}, {1, 1, 0}};
    EXPECT_FALSE(v.AlllnScreen(two));
    EXPECT_EQ(v.Zoom, 3);
    EXPECT_EQ(v.DrawX, 11);
    EXPECT_EQ(v.DrawY, 12);
}

// Dragging from any corner must give the same view, so the first order serves as the reference for
// the other three.
TEST(ViewGeometryTest, ZoomRectangleFillsTheBoxInEitherCornerOrder) {
    struct Case {
        int x1, x2, y1, y2;
    };
    // A wide rectangle (its width limits) and a tall one (its height limits).
    for (const Case c : {Case{120, 280, 100, 160}, Case{150, 170, 40, 250}}) {
        TViewGeometry first = View(1, 2, 13, -9);
        ASSERT_TRUE(first.SetRectangleZoom(c.x1, c.x2, c.y1, c.y2));
        for (const Case o :
             {Case{c.x2, c.x1, c.y1, c.y2}, Case{c.x1, c.x2, c.y2, c.y1}, Case{c.x2, c.x1, c.y2, c.y1}}) {
            TViewGeometry v = View(1, 2, 13, -9);
            ASSERT_TRUE(v.SetRectangleZoom(o.x1, o.x2, o.y1, o.y2));
            EXPECT_EQ(v.Zoom, first.Zoom);
            EXPECT_EQ(v.DrawX, first.DrawX);
            EXPECT_EQ(v.DrawY, first.DrawY);
        }
        // The rectangle's model corners now span the box along the limiting side.
        const TViewGeometry before = View(1, 2, 13, -9);
        const TPlanePoint lt = before.ScreenToModel(std::min(c.x1, c.x2), std::min(c.y1, c.y2));
        const TPlanePoint rb = before.ScreenToModel(std::max(c.x1, c.x2), std::max(c.y1, c.y2));
        const TPixel a = first.DetermDrawCoordinates(lt.h, lt.v, 0), b = first.DetermDrawCoordinates(rb.h, rb.v, 0);
        // Compares the two aspect ratios without dividing. For the first case 160 · 300 = 48000
        // exceeds 60 · 400 = 24000, so the width limits; for the second 6000 is below 84000, so
        // the height does.
        const bool wide = (c.x2 - c.x1) * 300 > (c.y2 - c.y1) * 400;
        if (wide) {
            // The limiting side fills the box from edge to edge and the other is centred. One
            // pixel of tolerance covers the rounding to whole pixels.
            EXPECT_NEAR(a.x, 0, 1);
            EXPECT_NEAR(b.x, 400, 1);
            EXPECT_NEAR((a.y + b.y) / 2.0, 150, 1);
        } else {
            EXPECT_NEAR(a.y, 0, 1);
            EXPECT_NEAR(b.y, 300, 1);
            EXPECT_NEAR((a.x + b.x) / 2.0, 200, 1);
        }
        EXPECT_EQ(first.OldDrawX, first.DrawX);
        EXPECT_EQ(first.OldDrawY, first.DrawY);
    }
}

TEST(ViewGeometryTest, AZeroSizeZoomRectangleChangesNothing) {
    // The first rectangle has no width and the second no height; either one would mean a division
    // by zero in the zoom.
    for (const auto& r : {std::array{100, 100, 50, 90}, std::array{100, 140, 50, 50}}) {
        TViewGeometry v = View(1, 2, 13, -9);
        EXPECT_FALSE(v.SetRectangleZoom(r[0], r[1], r[2], r[3]));
        EXPECT_EQ(v.Zoom, 2);
        EXPECT_EQ(v.DrawX, 13);
        EXPECT_EQ(v.DrawY, -9);
    }
}

TEST(ViewGeometryTest, TheWheelZoomsAboutTheOrigin) {
    struct Case {
        int delta;
        Extended factor;
    };
    // Just the sign of the turn counts, not its size: 2 and 120 both enlarge by 1.1. The border
    // lies between 1 and 2, so a delta of 0 or 1 shrinks the view.
    for (const Case c : {Case{120, 1.1}, Case{2, 1.1}, Case{1, 0.9}, Case{-120, 0.9}, Case{0, 0.9}}) {
        TViewGeometry v = View(1, 2, 13, -9);
        v.FormMouseWheel(c.delta);
        EXPECT_EQ(v.Zoom, 2 * c.factor) << c.delta;
        // The pan is not scaled, so the origin stays at 200 + 13 and 150 - 9 while everything else
        // moves towards or away from it.
        EXPECT_EQ(v.DetermDrawCoordinates(0, 0, 0), (TPixel{213, 141}));
    }
}

// The match is exact although zoom 3.3 gives fractional offsets, so the pan has to cancel the same
// rounded offset that the projection adds. In the isometric view the call leaves the pan as it is.
TEST(ViewGeometryTest, FollowingABodyKeepsItAtTheCentre) {
    for (int o = 1; o <= 3; ++o)
        for (const TSpacePoint p : {TSpacePoint{12.3, -45.6, 78.9}, TSpacePoint{-0.25, 0.75, 1.25}}) {
            TViewGeometry v = View(o, 3.3);
            v.FollowBody(p.x, p.y, p.z);
            EXPECT_EQ(v.DetermDrawCoordinates(p.x, p.y, p.z), (TPixel{v.XC, v.YC})) << o;
        }
    TViewGeometry iso = View(4);
    iso.FollowBody(100, 200, 300);
    EXPECT_EQ(iso.DrawX, 7);
    EXPECT_EQ(iso.DrawY, -3);
}

TEST(ViewGeometryTest, ReCentringsEndExactlyOnTheirTargetOnTheTwentyFirstTick) {
    // The pans include one shorter than the number of steps, one already at the target and one
    // large and uneven, so neither rounding nor a zero distance may change the number of ticks or
    // the end point.
    for (const auto& pan : {std::array{37, -13}, std::array{-1, 1}, std::array{0, 0}, std::array{999, 7}}) {
        TViewGeometry v = View(1, 0.7, pan[0], pan[1]);
        v.StartGoingToCenter();
        for (int tick = 1; tick <= 20; ++tick) EXPECT_TRUE(v.Timer1Tick());
        // The last tick still moves the pan onto the target, and its false result means that the
        // timer has just stopped. A caller has to redraw after it as well.
        EXPECT_FALSE(v.Timer1Tick());
        EXPECT_FALSE(v.Timer1Enabled);
        EXPECT_EQ(v.DrawX, 0);
        EXPECT_EQ(v.DrawY, 0);
        EXPECT_EQ(v.OldDrawX, 0);
        EXPECT_EQ(v.OldDrawY, 0);
        EXPECT_FALSE(v.Timer1Tick());  // an idle timer does nothing

        TViewGeometry w = View(2, 0.7, pan[0], pan[1]);
        // The huge z would throw the pan far off if the projection in use, which shows x and z,
        // were taken into account.
        ASSERT_TRUE(w.StartGoingToNonInertialCenter(TSpacePoint{101.1, -55.5, 1e9}));
        for (int tick = 1; tick <= 20; ++tick) {
            EXPECT_TRUE(w.Timer2Tick());
            // On the way the pan moves monotonically towards the target.
        }
        EXPECT_FALSE(w.Timer2Tick());
        // 0.7 · 101.1 = 70.77 rounds to 71. The horizontal pan takes the opposite sign and the
        // vertical one keeps it, because pixel rows grow downwards.
        EXPECT_EQ(w.DrawX, -71);  // −round(0.7 · 101.1)
        EXPECT_EQ(w.DrawY, -39);  // round(0.7 · −55.5): x and y whatever the projection
        EXPECT_EQ(w.OldDrawX, -71);
        EXPECT_EQ(w.OldDrawY, -39);
    }
    TViewGeometry none = View(1, 0.7, 5, 6);
    // Without a reference body the animation must not start, so the timer stays off and the pan
    // keeps its value.
    EXPECT_FALSE(none.StartGoingToNonInertialCenter(std::nullopt));
    EXPECT_FALSE(none.Timer2Enabled);
    EXPECT_EQ(none.DrawX, 5);
}

TEST(ViewGeometryTest, GenerationToolsTakeTheirRegionFromTheScreen) {
    TViewGeometry v = View(3, 2, 0, 0);  // XC 200, YC 150
    // The corners 205 and 199 lie 5 right and 1 left of the centre, giving 2.5 and -0.5 before
    // rounding. Rows 160 and 141 give -5 and 4.5.
    const auto rect = GenerationRectangleRegion(v, 205, 199, 160, 141);
    ASSERT_TRUE(rect);
    EXPECT_TRUE(rect->Rectangle);
    EXPECT_EQ(rect->Plane, 3);
    EXPECT_EQ(rect->MinpX, 0);  // −0.5 rounds to even
    EXPECT_EQ(rect->MaxpX, 2);  // 2.5 likewise
    EXPECT_EQ(rect->MinpY, -5);
    EXPECT_EQ(rect->MaxpY, 4);  // 4.5
    // The pointer lies 6 pixels right and 8 up, which is (3, 4) at zoom 2, so its distance from
    // the origin is 5. A circle starts at radius 0.
    const auto circle = GenerationCircleRegion(v, 206, 142);
    ASSERT_TRUE(circle);
    EXPECT_FALSE(circle->Rectangle);
    EXPECT_EQ(circle->MinpRadius, 0);
    EXPECT_EQ(circle->MaxpRadius, 5);  // (3, 4)
    // The first radius may be smaller or larger than the second, so the belt has to sort them: 2
    // gives 2 to 5, and 9 gives 5 to 9.
    for (const Extended first : {2.0, 9.0}) {
        const auto belt = GenerationBeltRegion(v, 206, 142, first);
        ASSERT_TRUE(belt);
        EXPECT_EQ(belt->MinpRadius, std::min(first, 5.0));
        EXPECT_EQ(belt->MaxpRadius, std::max(first, 5.0));
    }
    v.DrawOrientation = 4;
    EXPECT_FALSE(GenerationRectangleRegion(v, 1, 2, 3, 4));
    EXPECT_FALSE(GenerationCircleRegion(v, 1, 2));
    EXPECT_FALSE(GenerationBeltRegion(v, 1, 2, 3));
}

}  // namespace

TEST(ViewGeometryTest, DeepZoomKeepsFarPointsOffScreenOnTheirSide) {
    // Repeated zoom rectangles grow the scale without bound: a point off to
    // one side stays off the screen on that side, it never wraps round onto
    // the screen nor overflows the pixel sums.
    for (const Extended zoom : {1e9, 1e15, 1e300})
        for (int o = 1; o <= 4; ++o) {
            SCOPED_TRACE(testing::Message() << zoom << " " << o);
            TViewGeometry v = View(o, zoom, 0, 0);
            // Equal coordinates push the point off both screen axes in every projection. The
            // checks fix just the side it ends up on, since the exact pixel no longer matters out
            // there.
            const TPixel right = v.DetermDrawCoordinates(3, 3, 3);
            const TPixel left = v.DetermDrawCoordinates(-3, -3, -3);
            EXPECT_GT(right.x, 400);
            EXPECT_LT(left.x, 0);
            EXPECT_LT(right.y, 0);
            EXPECT_GT(left.y, 300);
        }
}
