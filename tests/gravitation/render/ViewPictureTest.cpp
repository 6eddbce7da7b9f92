// The main view's picture on tiny fixtures, checked by pixels: body
// markers, dimming, arrows, stationary and inverted colours, trajectories
// and their thinning, grids, isometric axes and planes, the colour scale.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "gravitation/render/ViewPicture.h"
#include "platform/Numbers.h"

namespace {

using gravitation::TBodyVector3;
using gravitation::TSystem3D;
using gravitation::TViewGeometry;
using gravitation::TViewPicture;
using platform::RGBToColor;
using platform::TColor;

TColor At(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

int CountColour(const QImage& img, TColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y) == c) ++n;
    return n;
}

// Zoom 1, origin at the centre of a w × h picture.
struct Fixture {
    TSystem3D s;
    TViewGeometry v;
    TViewPicture p{v, s};
    explicit Fixture(int w = 40, int h = 30) {
        v.Zoom = 1;
        v.SetPaintBoxSize(w, h);
        p.Resize(w, h);
        p.SetColors(s);
    }
    void Move(Extended x, Extended y, Extended z, Extended vx = 0, Extended vy = 0, Extended vz = 0, int visR = 0,
              Extended m = 1, Extended r = 0.1) {
        gravitation::TMoveBody<gravitation::TGravity3D> b;
        b.pos = {x, y, z};
        b.vel = {vx, vy, vz};
        b.m = m;
        b.r = r;
        b.extra.VisR = static_cast<std::uint8_t>(visR);
        ASSERT_TRUE(s.AddMovePlanet(b));
    }
    void Stat(Extended x, Extended y, int visR, Extended r = 1) {
        gravitation::TStatBody<gravitation::TGravity3D> b;
        b.pos = {x, y, 0};
        b.m = 100;
        b.r = r;
        b.extra.VisR = static_cast<std::uint8_t>(visR);
        ASSERT_TRUE(s.AddStatPlanet(b));
    }
};

const TColor kYellow = RGBToColor(255, 255, 0);  // body 1's colour

TEST(ViewPicture, BodyMarkersByRadius) {
    struct Case {
        int visR;
        int lit;  // pixels of the body's colour
    };
    // r 0: one pixel; r 1: a 2 × 2 square; r ≥ 2: the circle inscribed in
    // the 2r × 2r box, which holds fewer pixels than the box and more than
    // the inscribed square.
    for (const Case c : {Case{0, 1}, Case{1, 4}, Case{2, 4 * 2 * 2 - 4}, Case{5, -1}}) {
        SCOPED_TRACE(c.visR);
        Fixture f;
        f.Move(0, 0, 0, 0, 0, 0, c.visR);
        f.p.DrawPicture(true);
        const int n = CountColour(f.p.b, kYellow);
        if (c.lit >= 0) {
            EXPECT_EQ(n, c.lit);
        } else {
            const int r = c.visR;
            EXPECT_LT(n, 4 * r * r);
            EXPECT_GT(n, 2 * r * r);
            // Inside the box only.
            EXPECT_EQ(At(f.p.b, f.v.XC - r - 1, f.v.YC), platform::clBlack);
            EXPECT_EQ(At(f.p.b, f.v.XC + r, f.v.YC), platform::clBlack);
        }
    }
}

TEST(ViewPicture, TrueRadiusBelowOnePixelIsDimmedByItsSize) {
    Fixture f;
    f.v.Zoom = 0.5;
    f.Move(0, 0, 0, 0, 0, 0, 7, 1, 0.5);  // 0.5 · 0.5 rounds to radius 0
    f.p.S.TypePlanetRadiusDrawing = 2;
    f.p.DrawPicture(true);
    const int half = static_cast<int>(platform::Round(0.5 * 255));
    EXPECT_EQ(At(f.p.b, f.v.XC, f.v.YC), RGBToColor(half, half, 0));
    EXPECT_EQ(CountColour(f.p.b, platform::clBlack), 40 * 30 - 1);
}

TEST(ViewPicture, VelocityArrowsHaveHeadsOnlyAboveThreePixels) {
    struct Case {
        int orientation;
        Extended vx, vy, vz;
        bool head;
    };
    // Vector_Scale 1: the arrow is as long as the speed in pixels.
    for (const Case c : {Case{1, 3, 0, 0, false}, Case{1, 10, 0, 0, true}, Case{2, 0, 0, 10, true},
                         Case{2, 0, 10, 0, false}, Case{3, 0, 0, 3, false}}) {
        SCOPED_TRACE(c.orientation);
        Fixture f;
        f.v.DrawOrientation = c.orientation;
        f.p.S.Vector_Scale = 1;
        f.p.S.DrawVelocityVectors = true;
        f.Move(0, 0, 0, c.vx, c.vy, c.vz);
        f.p.DrawPicture(true);
        // Shaft pixels lie on the arrow's line; head pixels beside it.
        int beside = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                if (At(f.p.b, x, y) != platform::clBlack && x != f.v.XC && y != f.v.YC) ++beside;
        EXPECT_EQ(beside > 0, c.head);
    }
}

TEST(ViewPicture, StationaryBodiesAndBackgroundFollowTheInvertedColours) {
    for (const bool inverted : {false, true}) {
        Fixture f;
        f.Stat(0, 0, 3);
        f.Stat(10, 0, 1);  // drawn radius 1: one pixel in mode 1
        if (inverted) {
            f.p.S.ReColorses = true;
            f.p.ReColors(f.s);
        }
        f.p.DrawPicture(true);
        EXPECT_EQ(At(f.p.b, f.v.XC, f.v.YC), inverted ? RGBToColor(255, 122, 13) : RGBToColor(255, 252, 191));
        EXPECT_EQ(At(f.p.b, f.v.XC + 10, f.v.YC), RGBToColor(255, 255, 0));
        EXPECT_EQ(At(f.p.b, 0, 0), inverted ? platform::clWhite : platform::clBlack);
    }
}

TEST(ViewPicture, InvertingKeepsTheBodiesOwnColours) {
    Fixture f;
    for (int i = 0; i < 5; ++i) f.Move(i, 0, 0);
    f.p.ReColors(f.s);
    EXPECT_EQ(f.s.Colors[5], RGBToColor(96, 96, 96));
    f.p.CancelReColors(f.s);
    EXPECT_EQ(f.s.Colors[5], RGBToColor(192, 192, 192));
    // A colour of the body's own survives both ways.
    f.s.SetColor(2, RGBToColor(10, 20, 30));
    f.p.ReColors(f.s);
    f.p.CancelReColors(f.s);
    EXPECT_EQ(f.s.Colors[2], RGBToColor(10, 20, 30));
}

TEST(ViewPicture, ThinningStepsByStoredPoints) {
    const std::pair<long long, int> table[] = {{0, 1},      {10000, 1},  {10001, 3},   {12000, 3},  {20001, 8},
                                               {40001, 16}, {80001, 30}, {200000, 30}, {200001, 60}};
    for (const auto& [P, step] : table) EXPECT_EQ(gravitation::TrajectoryThinningStep(P), step) << P;
}

TEST(ViewPicture, TrajectoryRedrawJoinsEveryThirdPointAtTwelveThousand) {
    Fixture f(60, 10);
    for (int i = 0; i < 4; ++i) f.Move(0, 100, 0);  // three far away
    f.s.MovePoints[1] = {-29, 0, 0};
    // Body 1 walks along the x axis one pixel a point.
    for (int k = 0; k < 58; ++k) f.p.Traek.AddTraektoryPoint(4, 1, {Extended(-29 + k), 0, 0});
    f.p.S.LineTol = 1;
    f.p.NumberSavedPointsInTraektory = 6000;  // P = round(4 / 2) · 6000 = 12000
    f.p.S.DrawType = 2;
    f.p.b.fill(Qt::black);
    f.p.DrawSavedTraektory();
    // The line reaches point 57 (k = 57 is a multiple of 3), not point 58.
    EXPECT_EQ(At(f.p.b, f.v.XC - 29 + 55, f.v.YC), kYellow);
    EXPECT_EQ(At(f.p.b, f.v.XC - 29 + 57, f.v.YC), platform::clBlack);
}

TEST(ViewPicture, ModeThreeDrawsBodiesOverTrajectoriesAndModeTwoLeavesTrails) {
    for (const int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        Fixture f;
        f.Move(-10, 0, 0, 0, 0, 0, 0);
        f.p.S.DrawType = mode;
        f.p.S.LineTol = 1;
        f.p.SetInitialDrawCoordinates();
        f.p.SDP_DrawAllPlanets = true;
        f.p.DrawPicture(true);
        f.p.SDP_StartRefresh = true;
        f.s.MovePoints[1].x = 5;
        f.p.DrawPicture(false);
        f.s.MovePoints[1].x = 10;
        f.p.DrawPicture(false);
        // The segment from -10 to 10 is in the bitmap.
        EXPECT_EQ(At(f.p.b, f.v.XC, f.v.YC), kYellow);
        if (mode == 3) {
            // The body's pixel is on the paint box only, not in the bitmap.
            EXPECT_EQ(At(f.p.Screen, f.v.XC + 10, f.v.YC), kYellow);
        }
    }
}

TEST(ViewPicture, NineteenBodiesFallBackToBodiesOnlyWithoutTrajectories) {
    Fixture f;
    for (int i = 0; i < 19; ++i) f.Move(i, 0, 0);
    f.p.S.DrawType = 3;
    EXPECT_TRUE(f.p.DrawPicture(false));
    EXPECT_EQ(f.p.S.DrawType, 1);
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(f.p.Traek.NumberTraektPoints(i), 0);
}

TEST(ViewPicture, DisposingFreesTrajectoriesWhateverTheBodyCount) {
    Fixture f;
    for (int i = 0; i < 3; ++i) f.Move(i, 0, 0);
    f.p.DrawPicture(false);
    ASSERT_EQ(f.p.Traek.NumberTraektPoints(1), 1);
    for (int i = 0; i < 20; ++i) f.Move(i, 1, 0);
    f.p.DisposeTraektories();
    for (int i = 23; i > 3; --i) f.s.DeleteMovePlanet(i);
    // Back to three bodies: no old point comes back.
    EXPECT_EQ(f.p.Traek.NumberTraektPoints(1), 0);
    EXPECT_EQ(f.p.NumberSavedPointsInTraektory, 0);
}

TEST(ViewPicture, PaletteParameterRules) {
    struct Case {
        Extended q, L, R, t;
    };
    for (const Case c : {Case{5, 0, 10, 0.5}, Case{10, 0, 10, 1}, Case{11, 0, 10, 0.99}, Case{-1, 0, 10, 1e-6},
                         Case{3, 2, 2, 1e-6}})  // equal bounds: the low end, no division
        EXPECT_DOUBLE_EQ(gravitation::PaletteParameter(c.q, c.L, c.R), c.t) << c.q << " " << c.L << " " << c.R;
}

TEST(ViewPicture, AutomaticMassPaletteAndMassRadius) {
    Fixture f;
    f.Move(0, 0, 0, 0, 0, 0, 0, 10);
    f.p.AutoDetermMassPalitra();
    EXPECT_DOUBLE_EQ(f.p.S.MassPalitraLeft, 5);
    EXPECT_DOUBLE_EQ(f.p.S.MassPalitraRight, 8);
    f.Move(0, 0, 0, 0, 0, 0, 0, 2);
    f.p.AutoDetermMassPalitra();
    f.p.S.TypePlanetsDrawing = 3;
    EXPECT_EQ(f.p.DetermPlanetDrawRadius(1), 10);  // the heaviest: upper end
    EXPECT_EQ(f.p.DetermPlanetDrawRadius(2), 1);   // the lightest: lower end
    f.p.S.TypePlanetsDrawing = 2;
    EXPECT_EQ(f.p.MoveBodyColor(2), gravitation::PaletteRampColor(63, 1e-6));
}

TEST(ViewPicture, CartesianGridLinesAtTheGridStep) {
    Fixture f(200, 120);
    f.p.S.DrawAxises = true;
    f.p.S.DrawGridLines = true;
    f.p.S.GridStepX = f.p.S.GridStepY = 20;
    f.p.DrawPicture(true);
    const TColor grid = RGBToColor(0, 44, 64), axis = RGBToColor(36, 189, 255);
    EXPECT_EQ(At(f.p.b, f.v.XC, 1), axis);
    EXPECT_EQ(At(f.p.b, 1, f.v.YC), axis);
    // Away from the labels, which stand beside the axes.
    for (const int dx : {40, 60, -40, -60}) EXPECT_EQ(At(f.p.b, f.v.XC + dx, 115), grid) << dx;
    EXPECT_EQ(At(f.p.b, f.v.XC + 50, 115), platform::clBlack);
    EXPECT_EQ(At(f.p.b, 5, f.v.YC + 40), grid);
    // Attached to the frame the axes cross at the centre whatever the pan.
    f.v.DrawX = 17;
    f.p.S.InertianGridAxies = false;
    f.p.DrawPicture(true);
    EXPECT_EQ(At(f.p.b, f.v.XC, 1), RGBToColor(250, 0, 0));
}

TEST(ViewPicture, DenseOrFarGridsStayBoundedAndQuick) {
    struct Case {
        int type;
        Extended step;
        int pan;
    };
    // Steps far below a pixel, and an origin a million pixels away.
    for (const Case c : {Case{1, 1e-12, 0}, Case{2, 1e-12, 0}, Case{1, 3, 1000000}, Case{2, 3, 1000000}}) {
        Fixture f(100, 60);
        f.p.S.DrawAxises = f.p.S.DrawGridLines = true;
        f.p.S.TypeAxises = c.type;
        f.p.S.GridStepX = f.p.S.GridStepY = f.p.S.CilinderStepRadius = c.step;
        f.p.S.CilinderStepUgol = 0;  // circles only
        f.v.DrawX = c.pan;
        const auto start = std::chrono::steady_clock::now();
        f.p.DrawPicture(true);
        // Not a timing test: a loop over every line of an unbounded grid
        // would not end at all.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        if (c.pan == 0) {
            // No line closer than 2 pixels: the picture is not painted over.
            const TColor lines = c.type == 1 ? RGBToColor(0, 44, 64) : RGBToColor(0, 50, 0);
            EXPECT_EQ(CountColour(f.p.b, lines), 0);
        }
    }
}

TEST(ViewPicture, PolarGridCirclesAndRays) {
    Fixture f(200, 200);
    f.p.S.DrawAxises = true;
    f.p.S.TypeAxises = 2;
    f.p.S.CilinderStepRadius = 40;
    f.p.S.CilinderStepUgol = 2;
    f.p.DrawPicture(true);
    const TColor circle = RGBToColor(0, 50, 0);
    // A ray at 30° and a circle of radius 40 on the axis direction.
    const int x30 = f.v.XC + static_cast<int>(std::lround(70 * std::cos(M_PI / 6)));
    const int y30 = f.v.YC + static_cast<int>(std::lround(70 * std::sin(M_PI / 6)));
    int near30 = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) near30 += At(f.p.b, x30 + dx, y30 + dy) == circle;
    EXPECT_GT(near30, 0);
    EXPECT_EQ(At(f.p.b, f.v.XC + 40, f.v.YC + 1), circle);
}

TEST(ViewPicture, IsometricAxesAndPrincipalPlanes) {
    Fixture f(200, 200);
    f.v.DrawOrientation = 4;
    f.v.Ugoly = 0.4;
    f.v.Ugolz = 0.6;
    f.p.S.DrawAxises = true;
    f.p.S.DrawPlanePlaneXY = true;
    f.p.S.AmplitudeIsometricPlane = 40;
    f.p.S.NumberStepIsometricPlane = 4;
    f.p.DrawPicture(true);
    // Plane points at the mesh's corners and on its lines.
    const auto proj = [&](Extended x, Extended y, Extended z) { return f.v.DetermDrawCoordinates(x, y, z); };
    const TColor plane = RGBToColor(50, 50, 50);
    // The first points of mesh lines (a line's last pixel is left out).
    for (const auto& [u, v] : {std::pair{-40.0, -20.0}, {-20.0, -40.0}, {-40.0, -40.0}, {-10.0, -40.0}}) {
        const auto p = proj(u, v, 0);
        EXPECT_EQ(At(f.p.b, p.x, p.y), plane) << u << " " << v;
    }
    // The x axis runs from the origin to 800 units: on screen beyond the plane.
    const auto a = proj(60, 0, 0);
    EXPECT_EQ(At(f.p.b, a.x, a.y), RGBToColor(36, 189, 255));
}

TEST(ViewPicture, ColourScaleBarAndTicks) {
    Fixture f(200, 400);
    f.Move(0, 0, 0, 0, 0, 0, 0, 1);
    f.Move(1, 0, 0, 0, 0, 0, 0, 3);
    f.p.S.TypePlanetsDrawing = 2;
    f.p.AutoDetermMassPalitra();
    f.p.S.DrawPalitraOnPicture = true;
    f.p.DrawPicture(true);
    // From the panel's right edge leftwards on a row between two labels:
    // grey up to the bar, whose last pixel is left + 22.
    const TColor grey = RGBToColor(180, 180, 180);
    const int captionH = 12 * 2 + 8;
    int x = 198;
    while (x > 0 && At(f.p.b, x, captionH + 150) == grey) --x;
    const int left = x - 22;
    // The caption "Цветовая шкала" (14 characters) decides the width:
    // 8 · 14 + 3 + 5 − 20 = 100.
    ASSERT_EQ(left, 200 - 100);
    ASSERT_EQ(At(f.p.b, 199, captionH + 150), platform::clBlack);  // the outline
    for (const int i : {1, 150, 300})
        EXPECT_EQ(At(f.p.b, left + 10, captionH + 300 - i), gravitation::PaletteRampColor(63, i / 300.0)) << i;
    for (int k = 1; k <= 7; ++k) {
        const int yk = static_cast<int>(platform::Round(300 - 37.5 * k)) + 1 + captionH;
        EXPECT_EQ(At(f.p.b, left + 24, yk), platform::clBlack) << k;
    }
}

// With no moving body the automatic palette keeps its starting bounds
// (999999999999 and -99999): the scale shows its bar and ticks but none of
// those numbers; with bodies it shows its numbers again.
TEST(ViewPicture, TheColourScaleOfNoMovingBodyShowsNoNumbers) {
    for (const int mode : {2, 4}) {
        Fixture f(200, 400);
        f.p.S.TypePlanetsDrawing = mode;
        f.p.S.DrawPalitraOnPicture = true;
        const auto labelInk = [&] {
            const TColor grey = RGBToColor(180, 180, 180);
            const int captionH = 12 * 2 + 8;
            int x = 198;
            while (x > 0 && At(f.p.b, x, captionH + 150) == grey) --x;
            int ink = 0;  // right of the bar and its ticks, up to the outline
            for (int y = captionH + 1; y < captionH + 300; ++y)
                for (int xx = x + 5; xx < 199; ++xx) ink += At(f.p.b, xx, y) != grey;
            return ink;
        };
        mode == 2 ? f.p.AutoDetermMassPalitra() : f.p.AutoDetermVelocityPalitra();
        f.p.DrawPicture(true);
        EXPECT_EQ(labelInk(), 0) << mode;
        f.Move(0, 0, 0, 1, 0, 0, 0, 1);
        f.Move(1, 0, 0, 3, 0, 0, 0, 3);
        mode == 2 ? f.p.AutoDetermMassPalitra() : f.p.AutoDetermVelocityPalitra();
        f.p.DrawPicture(true);
        EXPECT_GT(labelInk(), 0) << mode;
    }
}

TEST(ViewPicture, NamesAndFiguresGoOnThePaintBoxOnly) {
    Fixture f(60, 40);
    f.p.DrawPicture(true);
    f.p.DrawRubberLine(0, 5, 50, 5, platform::clRed);
    f.p.DrawCrossMarker(30, 20, 30, 25, platform::clRed);
    EXPECT_EQ(At(f.p.Screen, 10, 5), platform::clRed);
    EXPECT_EQ(At(f.p.Screen, 30, 17), platform::clRed);
    EXPECT_EQ(At(f.p.b, 10, 5), platform::clBlack);
    f.p.DrawPicture(true);
    EXPECT_EQ(At(f.p.Screen, 10, 5), platform::clBlack);
}

}  // namespace
