// The plane picture on tiny fixtures, checked by pixels: arrows along the
// velocity, the dimmed pixel of a small body live and replayed (a replayed
// frame in its own colours), trajectory redraws through every point and
// axes without names.
#include <gtest/gtest.h>

#include "gravitation-plane/render/PlanePicture.h"
#include "platform/Numbers.h"

namespace {

using gravitation::TViewGeometry;
using gravplane::TPlanePicture;
using gravplane::TPlaneRecording;
using gravplane::TPlaneSystem;
using platform::RGBToColor;
using platform::TColor;

TColor At(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

// The colour at (x, y) or at one of its eight neighbours: lines pass
// within a pixel of their exact points.
bool Near(const QImage& img, int x, int y, TColor c) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (At(img, x + dx, y + dy) == c) return true;
    return false;
}

// Zoom 1, the origin at the centre of a w × h picture.
struct Fixture {
    TPlaneSystem s;
    TViewGeometry v;
    TPlanePicture p{v, s};
    explicit Fixture(int w = 60, int h = 60) {
        v.Zoom = 1;
        v.SetPaintBoxSize(w, h);
        p.Resize(w, h);
        p.SetColors(s);
    }
    void Move(Extended x, Extended y, Extended vx, Extended vy, TColor colour, int visR = 0, Extended r = 0.1) {
        gravitation::TMoveBody<gravitation::TGravityPlane> b;
        b.pos = {x, y, 0};
        b.vel = {vx, vy, 0};
        b.m = 1;
        b.r = r;
        b.extra.VisR = static_cast<std::uint8_t>(visR);
        b.extra.ACol = false;
        b.extra.Cl = colour;
        ASSERT_TRUE(s.AddMovePlanet(b));
    }
};

TEST(PlanePicture, VelocityArrowsPointAlongTheVelocity) {
    struct Case {
        Extended vx, vy;
    };
    const TColor c = RGBToColor(0, 255, 255);
    for (const Case k : {Case{1, 0}, Case{0, 1}, Case{-1, 0.5}, Case{0.4, -1.5}, Case{-1.2, -0.7}}) {
        SCOPED_TRACE(testing::Message() << k.vx << ", " << k.vy);
        Fixture f;
        f.p.S.Vector_Scale = 10;
        f.p.S.DrawVelocityVectors = true;
        f.Move(0, 0, k.vx, k.vy, c);
        f.p.DrawPicture(true);
        // x to the right, y upwards: the screen's y grows downwards.
        const int x0 = f.v.XC, y0 = f.v.YC;
        const int ex = x0 + static_cast<int>(platform::Round(10 * k.vx));
        const int ey = y0 - static_cast<int>(platform::Round(10 * k.vy));
        const int mx = x0 + static_cast<int>(platform::Round(5 * k.vx));
        const int my = y0 - static_cast<int>(platform::Round(5 * k.vy));
        EXPECT_TRUE(Near(f.p.b, mx, my, c)) << "shaft";
        // The end in the arrow's colour, and nothing beyond it.
        EXPECT_TRUE(Near(f.p.b, ex, ey, c)) << "end";
        const int bx = x0 + static_cast<int>(platform::Round(14 * k.vx));
        const int by = y0 - static_cast<int>(platform::Round(14 * k.vy));
        EXPECT_FALSE(Near(f.p.b, bx, by, c)) << "beyond the end";
        // Swapped components would point elsewhere.
        if (std::abs(k.vx - k.vy) > 0.5) {
            const int sx = x0 + static_cast<int>(platform::Round(5 * k.vy));
            const int sy = y0 - static_cast<int>(platform::Round(5 * k.vx));
            EXPECT_FALSE(Near(f.p.b, sx, sy, c)) << "swapped";
        }
    }
}

TEST(PlanePicture, SmallTrueRadiusBodiesAreDimmedByTheirOwnColour) {
    // A body of true radius 0.5 drawn with radius 0 at zoom 1: its pixel is
    // its colour times 0.5, live and in a replayed frame alike.
    const TColor own = RGBToColor(200, 100, 50), dimmed = RGBToColor(100, 50, 25);
    Fixture f;
    f.Move(0, 0, 0, 0, own, 0, 0.5);
    f.p.S.TypePlanetRadiusDrawing = 2;
    f.p.DrawPicture(true);
    EXPECT_EQ(At(f.p.b, f.v.XC, f.v.YC), dimmed);

    // The frame holds a body of another colour than the live body 1.
    Fixture g;
    g.Move(0, 0, 0, 0, RGBToColor(255, 255, 0), 0, 0.5);
    g.p.S.TypePlanetRadiusDrawing = 2;
    TPlaneRecording r;
    TPlaneRecording::Frame frame;
    frame.Resize(1);
    frame.MovePoints[1] = {10, 5, 0};
    frame.MovePointsMass[1] = 1;
    frame.MovePointsR[1] = 0.5;
    frame.MovePointsVisibleR[1] = 0;
    frame.Colors[1] = own;
    g.p.DrawPlayPicture(r, &frame, true);
    EXPECT_EQ(At(g.p.b, g.v.XC + 10, g.v.YC - 5), dimmed);
}

TEST(PlanePicture, TrajectoryRedrawsJoinEveryStoredPoint) {
    // A zigzag whose every corner lies off the straight line through the
    // others: a thinned redraw would cut the corners.
    Fixture f(80, 60);
    const TColor c = RGBToColor(0, 255, 255);
    f.Move(-30, 0, 0, 0, c);
    f.Move(0, -25, 0, 0, RGBToColor(255, 0, 0));  // a second body, as thinning counts bodies
    f.p.S.DrawType = 2;
    f.p.S.LineTol = 1;
    for (int k = 0; k <= 60; ++k) {
        f.s.MovePoints[1] = {-30.0 + k, (k % 2) ? 10.0 : 0.0, 0};
        f.p.Traek.AddTraektoryPoint(1, 1, f.s.MovePoints[1]);
    }
    // As after a long run: the shared picture would join every 60th point.
    f.p.NumberSavedPointsInTraektory = 1000000;
    f.p.S.TraektDisable = false;
    f.p.DrawSavedTraektory();
    for (int k = 1; k <= 59; k += 2) EXPECT_TRUE(Near(f.p.b, f.v.XC - 30 + k, f.v.YC - 10, c)) << k;
}

TEST(PlanePicture, CartesianAxesCarryNoNames) {
    for (const bool inertial : {true, false}) {
        Fixture f;
        f.p.S.DrawAxises = true;
        f.p.S.InertianGridAxies = inertial;
        f.v.DrawX = 7;
        f.v.DrawY = -4;
        f.p.DrawPicture(true);
        const int ox = inertial ? f.v.XC + 7 : f.v.XC, oy = inertial ? f.v.YC - 4 : f.v.YC;
        // Only the two axis lines: no letters beside them.
        int off = 0;
        for (int y = 0; y < f.p.b.height(); ++y)
            for (int x = 0; x < f.p.b.width(); ++x)
                if (x != ox && y != oy && At(f.p.b, x, y) != platform::clBlack) ++off;
        EXPECT_EQ(off, 0) << inertial;
        EXPECT_NE(At(f.p.b, 2, oy), platform::clBlack);
        EXPECT_NE(At(f.p.b, ox, 2), platform::clBlack);
    }
}

}  // namespace
