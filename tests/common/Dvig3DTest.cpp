/*
 * Checks TDvigFigure against tables worked by hand: projection to the screen, rotation, centring,
 * the axes and the bounding box, arrow heads and the depth order of faces. Source points sit in
 * Points and AdditionalPoints; Povorotyz writes their rotated copies to Points2 and
 * AdditionalPoints2, and the tests call it before sorting faces. Arrays count from 1, so they hold
 * one entry more than the count. The three additional sets have their own counts, and switches
 * decide whether a set is rotated and sorted.
 */
#include "common/Dvig3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common {
namespace {

constexpr Extended kPi = 3.1415926535897932385;

struct ProjectCase {
    const char* name;
    TPoint3D p;
    bool perspective;
    bool mirror;
    Extended zoom;
    int X, Y;
};

// Worked by hand with the defaults: observer 3000, origin (200, 200).
TEST(Dvig3DProjection, TableOfPerspectiveMirrorAndHalves) {
    // X = 200 + f * y * zoom and Y = 200 - f * z * zoom, with f = 1 when perspective is off.
    // Mirroring turns the sign of the y term alone: 200 - 1.5 * 100 * 0.5 = 125. For the halves, y
    // = 5 gives 202.5 -> 202 and y = 7 gives 203.5 -> 204.
    const ProjectCase cases[] = {
        {"origin", {0, 0, 0}, true, false, 0.5, 200, 200},
        {"y to the right", {0, 100, 0}, true, false, 0.5, 250, 200},
        {"z upwards", {0, 0, 100}, true, false, 0.5, 200, 150},
        // f = 3000 / (3000 - 1000) = 1.5; 200 - 1.5 * 50 * 0.5 = 162.5 -> 162
        {"nearer is larger", {1000, 100, 50}, true, false, 0.5, 275, 162},
        {"farther is smaller", {-3000, 100, 40}, true, false, 0.5, 225, 190},
        {"no perspective", {1000, 100, 50}, false, false, 0.5, 250, 175},
        {"mirror with perspective", {1000, 100, 50}, true, true, 0.5, 125, 162},
        {"mirror without perspective", {1000, 100, 50}, false, true, 0.5, 150, 175},
        {"half down to even", {0, 5, 3}, false, false, 0.5, 202, 198},
        {"half up to even", {0, 7, 5}, false, false, 0.5, 204, 198},
        {"zoom", {0, 10, -10}, false, false, 2.0, 220, 220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDvigFigure f;
        f.Perspective = c.perspective;
        f.ReversePovorotUgolz = c.mirror;
        f.Zoom = c.zoom;
        const TScreenPoint s = f.ProjectPoint(c.p);
        EXPECT_TRUE(s.Visible);
        EXPECT_EQ(s.X, c.X);
        EXPECT_EQ(s.Y, c.Y);
    }
}

TEST(Dvig3DProjection, PointsAtOrBehindTheObserverAreLeftOutAndHugeZoomStaysBounded) {
    TDvigFigure f;
    // At x = 3000 the divisor 3000 - x is zero, and beyond it negative, so the point has no image.
    // At 2999 it is 1, the closest whole coordinate that can still be shown.
    EXPECT_FALSE(f.ProjectPoint({3000, 1, 1}).Visible);
    EXPECT_FALSE(f.ProjectPoint({5000, 1, 1}).Visible);
    EXPECT_TRUE(f.ProjectPoint({2999, 1, 1}).Visible);
    f.ViewCoefficient = 0;  // the observer at the origin sees nothing at depth 0
    EXPECT_FALSE(f.ProjectPoint({0, 0, 0}).Visible);
    f.Perspective = false;  // without perspective the observer does not matter
    EXPECT_TRUE(f.ProjectPoint({5000, 1, 1}).Visible);

    TDvigFigure z;
    // Here f is 3000 / 1, so the raw coordinates are far outside the range of int and have to be
    // limited before conversion.
    z.Zoom = 1e300;
    z.Perspective = true;
    const TScreenPoint s = z.ProjectPoint({2999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
    EXPECT_TRUE(s.Visible);
    // Widened before abs, which is undefined for the smallest int. Below 2^30 in size, the
    // difference of two such coordinates still fits in 32 bits.
    EXPECT_LT(std::abs(static_cast<long long>(s.X)), 1LL << 30);
    EXPECT_LT(std::abs(static_cast<long long>(s.Y)), 1LL << 30);
}

struct RotateCase {
    const char* name;
    Extended ugoly, ugolz;
    TPoint3D in, out;
};

TEST(Dvig3DRotation, QuarterTurnsAboutEachAxisAndBoth) {
    const RotateCase cases[] = {
        {"identity", 0, 0, {10, 20, 30}, {10, 20, 30}},
        {"z: x goes to y", 0, kPi / 2, {10, 0, 0}, {0, 10, 0}},
        {"z: y goes to -x", 0, kPi / 2, {0, 10, 0}, {-10, 0, 0}},
        {"y: z goes to x", kPi / 2, 0, {0, 0, 10}, {10, 0, 0}},
        {"y: x goes to -z", kPi / 2, 0, {10, 0, 0}, {0, 0, -10}},
        // Y x Z with both quarter turns: rows (0,0,1), (1,0,0), (0,1,0)
        {"both", kPi / 2, kPi / 2, {10, 20, 30}, {30, 10, 20}},
        // 45 degrees about z: (7.07.., 7.07..) rounds to (7, 7)
        {"eighth turn rounds", 0, kPi / 4, {10, 0, 0}, {7, 7, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDvigFigure f;
        // The count sizes the point arrays, so it has to be set before Points[1] is written.
        f.SetNumberFigurPoints(1);
        f.Points[1] = c.in;
        f.Ugoly = c.ugoly;
        f.Ugolz = c.ugolz;
        f.Povorotyz();
        // The cosine of kPi / 2 is tiny but not exactly zero. Rounding to whole coordinates
        // removes that remainder, so exact comparison works.
        EXPECT_EQ(f.Points2[1].x, c.out.x);
        EXPECT_EQ(f.Points2[1].y, c.out.y);
        EXPECT_EQ(f.Points2[1].z, c.out.z);
    }
}

TEST(Dvig3DRotation, OnlyShownSetsAreRotated) {
    TDvigFigure f;
    for (int k = 1; k <= 3; ++k) {
        // The arguments after the set number are the counts of points, lines, rectangles and
        // labels.
        f.SizeSet(k, 1, 0, 0, 1);
        f.AdditionalPoints[k][1] = {10, 0, 0};
    }
    f.UseAddLines[2] = true;
    f.UseAddStrings[3] = true;  // labels alone do not rotate a set
    f.Ugolz = kPi / 2;
    f.Povorotyz();
    // Sets 1 and 3 keep zero in their rotated copies, while the quarter turn takes x = 10 of set 2
    // to y = 10.
    EXPECT_EQ(f.AdditionalPoints2[1][1].y, 0);
    EXPECT_EQ(f.AdditionalPoints2[2][1].y, 10);
    EXPECT_EQ(f.AdditionalPoints2[3][1].y, 0);
}

TEST(Dvig3DFigure, CenterationMovesTheFigureAndSetThreeWithHalvesToEven) {
    TDvigFigure f;
    f.SetNumberFigurPoints(3);
    f.Points[1] = {0, 0, 0};
    f.Points[2] = {5, 7, 1};
    f.Points[3] = {1, 1, 0};
    f.SizeSet(1, 1, 0, 0, 0);
    f.SizeSet(3, 1, 0, 0, 0);
    f.AdditionalPoints[1][1] = {5, 5, 5};
    f.AdditionalPoints[3][1] = {5, 5, 5};
    // The centre lies halfway between the smallest and largest coordinate and is not the mean of
    // the points: for y the mean would be 8 / 3, about 2.7, where 4 is expected.
    f.Centeration();
    // (0 + 5) / 2 = 2.5 -> 2, (0 + 7) / 2 = 3.5 -> 4, 0.5 -> 0
    EXPECT_EQ(f.CenterCoordinate_X, 2);
    EXPECT_EQ(f.CenterCoordinate_Y, 4);
    EXPECT_EQ(f.CenterCoordinate_Z, 0);
    // The rounded centre is subtracted, so the second point becomes (5 - 2, 7 - 4, 1 - 0) = (3, 3,
    // 1). Set 3 moves along with the figure and set 1 stays put.
    EXPECT_EQ(f.Points[2].x, 3);
    EXPECT_EQ(f.Points[2].y, 3);
    EXPECT_EQ(f.Points[2].z, 1);
    EXPECT_EQ(f.AdditionalPoints[3][1].x, 3);
    EXPECT_EQ(f.AdditionalPoints[1][1].x, 5);
}

TEST(Dvig3DFigure, AxesAndBoundingBox) {
    TDvigFigure f;
    f.SetNumberFigurPoints(2);
    f.Points[2] = {10, 20, 30};
    // The centre of (0, 0, 0) and (10, 20, 30) is (5, 10, 15), which leaves the points at minus
    // and plus that.
    f.Centeration();
    f.CreateAxises();
    ASSERT_EQ(f.NumberAddPoints[1], 4);
    ASSERT_EQ(f.NumberAddLines[1], 3);
    ASSERT_EQ(f.NumberAddStrings[1], 3);
    // The axis ends lie at 1.2 times the half sizes 5, 10 and 15, so the axes stick out of the
    // figure.
    EXPECT_EQ(f.AdditionalPoints[1][2].x, 6);
    EXPECT_EQ(f.AdditionalPoints[1][3].y, 12);
    EXPECT_EQ(f.AdditionalPoints[1][4].z, 18);
    EXPECT_EQ(f.AdditionalStrings[1][3].Slovo, "z");
    // Label 3 is tied to point 4, the end of the z axis.
    EXPECT_EQ(f.AdditionalStrings[1][3].NumberPoint, 4);
    EXPECT_EQ(f.ColorsAddLines[1], 0xFF0000u);
    EXPECT_EQ(f.AdditionalPoints2[1].size(), 5u);

    // No box faces before the box's edges exist.
    f.CreateBoundRectangles();
    EXPECT_EQ(f.NumberAddRectangles[2], 0);

    f.CreateBoundLines();
    ASSERT_EQ(f.NumberAddPoints[2], 8);
    ASSERT_EQ(f.NumberAddLines[2], 12);
    // The box holds the centred figure: its corners are (+-5, +-10, +-15).
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(std::abs(f.AdditionalPoints[2][p].x), 5);
        EXPECT_EQ(std::abs(f.AdditionalPoints[2][p].y), 10);
        EXPECT_EQ(std::abs(f.AdditionalPoints[2][p].z), 15);
    }
    // Every edge joins corners that differ in exactly one coordinate.
    for (int e = 1; e <= 12; ++e) {
        const auto& a = f.AdditionalPoints[2][f.AdditionalLines[2][e].First];
        const auto& b = f.AdditionalPoints[2][f.AdditionalLines[2][e].Second];
        // The comparisons add up as 0 or 1 each. A sum of 2 or 3 would mean a diagonal of a face
        // or of the box.
        EXPECT_EQ((a.x != b.x) + (a.y != b.y) + (a.z != b.z), 1) << "edge " << e;
    }
    f.CreateBoundRectangles();
    ASSERT_EQ(f.NumberAddRectangles[2], 6);
    for (int r = 1; r <= 6; ++r) {
        const auto& q = f.AdditionalRectangles[2][r];
        EXPECT_TRUE(q.rectfon);
        const auto& P = f.AdditionalPoints[2];
        // The four corners share one coordinate: a face of the box.
        const bool sx = P[q.p1].x == P[q.p2].x && P[q.p2].x == P[q.p3].x && P[q.p3].x == P[q.p4].x;
        const bool sy = P[q.p1].y == P[q.p2].y && P[q.p2].y == P[q.p3].y && P[q.p3].y == P[q.p4].y;
        const bool sz = P[q.p1].z == P[q.p2].z && P[q.p2].z == P[q.p3].z && P[q.p3].z == P[q.p4].z;
        // The half sizes are all nonzero, so a sum of 2 would mean corners collapsed onto one
        // edge, and 0 corners that do not share a plane.
        EXPECT_EQ(sx + sy + sz, 1) << "face " << r;
    }
}

struct ArrowCase {
    const char* name;
    int x1, y1, x2, y2;
    bool drawn;
    int bx1, by1, bx2, by2;
};

// Barbs of 4 pixels at 20 degrees: 4 cos 20 = 3.76, 4 sin 20 = 1.37.
TEST(Dvig3DArrowHead, BarbsByHand) {
    // Screen y grows downwards. For the first arrow the tip is (10, 0), so the barbs end at x = 10
    // - 3.76 = 6.24 -> 6 and y = -1.37 -> -1 and 1.37 -> 1.
    const ArrowCase cases[] = {
        {"to the right", 0, 0, 10, 0, true, 6, -1, 6, 1}, {"to the left", 10, 0, 0, 0, true, 4, 1, 4, -1},
        {"downwards", 0, 0, 0, 10, true, 1, 6, -1, 6},    {"upwards", 0, 10, 0, 0, true, -1, 4, 1, 4},
        {"zero length", 5, 5, 5, 5, false, 0, 0, 0, 0},
    };
    TDvigFigure f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TArrowHead h = f.ArrowHead(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(h.Drawn, c.drawn);
        // An arrow of no length has no direction, so its barb coordinates are not compared.
        if (!c.drawn) continue;
        EXPECT_EQ(h.X1, c.bx1);
        EXPECT_EQ(h.Y1, c.by1);
        EXPECT_EQ(h.X2, c.bx2);
        EXPECT_EQ(h.Y2, c.by2);
    }
}

TEST(Dvig3DFaces, EqualDepthsKeepIndexOrderAndTheFigureBeforeTheSets) {
    TDvigFigure f;
    f.SetNumberFigurPoints(3);
    f.Points[1] = {1, 0, 0};
    f.Points[2] = {2, 0, 0};
    f.Points[3] = {0, 0, 0};
    f.SetNumberFigurRectangles(3);
    // A face's depth is the sum of x over its four corners. All corners here are the same point,
    // so point 2 gives 4 * 2 = 8.
    f.Rectangles[1] = {2, 2, 2, 2};  // depth 8
    f.Rectangles[2] = {1, 1, 1, 1};  // depth 4
    f.Rectangles[3] = {2, 2, 2, 2};  // depth 8
    f.Povorotyz();

    // False means that the figure alone has faces to draw, and the order is in PolygonCoordinates.
    // Small depths come first, which puts the faces farthest from the observer on the positive x
    // axis at the front of the list.
    EXPECT_FALSE(f.SortFaces());
    EXPECT_EQ(f.PolygonCoordinates[1].Number, 2);
    EXPECT_EQ(f.PolygonCoordinates[2].Number, 1);
    EXPECT_EQ(f.PolygonCoordinates[3].Number, 3);

    for (int k : {1, 3}) {
        f.SizeSet(k, 2, 0, 1, 0);
        f.AdditionalPoints[k][1] = {1, 0, 0};
        f.AdditionalPoints[k][2] = {2, 0, 0};
        f.UseAddRectangles[k] = true;
    }
    // Set 3 gets the smaller depth and set 1 the larger, so an order by set number could not pass
    // for an order by depth.
    f.AdditionalRectangles[3][1] = {1, 1, 1, 1};  // depth 4
    f.AdditionalRectangles[1][1] = {2, 2, 2, 2};  // depth 8
    // Rotated again because the sets were resized and switched on after the first call.
    f.Povorotyz();
    ASSERT_TRUE(f.SortFaces());
    ASSERT_EQ(f.NumAllRects, 5);
    // Pairs of set and face, with 0 for the figure itself. Depth 4 holds figure face 2 and then
    // set 3; depth 8 holds figure faces 1 and 3 and then set 1.
    const int expected[5][2] = {{0, 2}, {3, 1}, {0, 1}, {0, 3}, {1, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.AllPolygonCoordinates[i + 1].NumberMassive, expected[i][0]) << i;
        EXPECT_EQ(f.AllPolygonCoordinates[i + 1].Number, expected[i][1]) << i;
    }
}

TEST(Dvig3DFigure, CountsSizeTheArraysAndClearOutlineFlags) {
    TDvigFigure f;
    f.SetNumberFigurPoints(4);
    EXPECT_EQ(f.Points.size(), 5u);
    EXPECT_EQ(f.Points2.size(), 5u);
    f.SetNumberFigurRectangles(2);
    f.Rectangles[1].rectfon = true;
    f.Rectangles[1].color = 7;
    // Growing the array keeps the colour of an existing face but clears its rectfon, so that flag
    // has to be set after the count.
    f.SetNumberFigurRectangles(3);
    EXPECT_FALSE(f.Rectangles[1].rectfon);
    EXPECT_EQ(f.Rectangles[1].color, 7u);
    EXPECT_EQ(f.PolygonCoordinates.size(), 4u);
    // A negative count is taken as zero.
    f.SetNumberFigurLines(-1);
    EXPECT_EQ(f.NumberFigurLines(), 0);
}

}  // namespace
}  // namespace common
