// The plane view's helpers without drawing: drawing radii, fitting all
// charges into the view, and the trajectory lists' limit of 18 charges.
#include <gtest/gtest.h>

#include <tuple>

#include "gravitation-electrostatic/model/ChargeView.h"

namespace {
using namespace electrostatic;

// Covers the view's arithmetic from charges to the screen and back. Lengths in metres become
// pixels by the zoom and rounding, the zoom itself is fitted to the spread of the charges, dragged
// pixels go back to metres, and trajectory lists accept points by the size of the system.
TEST(ChargeViewTest, DrawingRadiiRoundTheTrueRadius) {
    struct Case {
        Extended Zoom, R;
        int r;
    };
    // Halves go to the even neighbour; below half a pixel nothing.
    for (const Case c : {Case{400, 0.001, 0}, Case{400, 0.00124, 0}, Case{400, 0.00125, 0}, Case{400, 0.0013, 1},
                         Case{400, 0.00375, 2}, Case{400, 0.043, 17}, Case{1e300, 1e300, kPixelReach}}) {
        // 400·0.00125 = 0.5 rounds to 0, 400·0.0013 = 0.52 to 1 and 400·0.00375 = 1.5 to 2; the
        // last case is cut to kPixelReach because its product does not fit an int.
        EXPECT_EQ(DrawRadius(c.Zoom, c.R), c.r) << c.Zoom << " " << c.R;
    }
    TChargeSystem s;
    s.AddStatPlanet(StatCharge(0, 0, 1, 1, 0.02, "s"));
    s.AddMovePlanet(MoveCharge(0, 0, 0, 0, 1, 1, 0.01, "m"));
    EXPECT_EQ(DetermStatPointDrawRadius(s, 400, 1), 8);
    EXPECT_EQ(DetermPlanetDrawRadius(s, 400, 1), 4);
    TChargeRecording rec;
    EXPECT_EQ(DetermRecDataPlanetDrawRadius(rec, 400, 1), 0);  // no frame shown
    rec.RecordCoordinatesStep(s);
    EXPECT_EQ(DetermRecDataPlanetDrawRadius(rec, 400, 1), 4);
    EXPECT_EQ(DetermStatRecDataPointDrawRadius(rec, 400, 1), 8);
}

TEST(ChargeViewTest, FittingOneChargeOrChargesOnALineGivesAFiniteZoom) {
    struct Case {
        std::vector<std::pair<Extended, Extended>> charges;
        Extended zoom;
    };
    // Paint box 420 × 320: 400 × 300 to fill; a zero spread counts as 1.
    for (const Case& c : {Case{{{0.3, 0.2}}, 300}, Case{{{0, 0.5}, {0, -0.5}}, 300}, Case{{{-1, 0}, {1, 0}}, 200}}) {
        TChargeSystem s;
        for (const auto& [x, y] : c.charges) s.AddMovePlanet(MoveCharge(x, y, 0, 0, 1, 1e-6, 0.01, "q"));
        auto g = StartGeometry();
        g.SetPaintBoxSize(420, 320);
        // The zoom is the smaller of width and height over spread. Two charges at x = ±1 give
        // min(400/2, 300/1) = 200; a single charge gives min(400, 300) = 300 instead of a division
        // by zero.
        ASSERT_TRUE(AlllnScreen(g, s));
        EXPECT_EQ(g.Zoom, c.zoom);
        for (int i = 1; i <= s.NumberMovePoints; ++i) {
            const TScreenPoint p = ScreenPoint(PlaneMapping(g), s.MovePoints[i].x, s.MovePoints[i].y);
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 420);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 320);
        }
    }
    TChargeSystem none;
    auto g = StartGeometry();
    g.SetPaintBoxSize(420, 320);
    EXPECT_FALSE(AlllnScreen(g, none));
    EXPECT_EQ(g.Zoom, 400);
}

TEST(ChargeViewTest, RegionsOfTheToolsStayInMetres) {
    auto g = StartGeometry();
    g.SetPaintBoxSize(800, 600);
    g.DrawX = 40;
    // A drag of 100 × 60 pixels at 400 pixels a metre, corners either way.
    for (const auto& [x1, x2, y1, y2] : {std::tuple{420, 520, 280, 220}, std::tuple{520, 420, 220, 280}}) {
        // Screen x = 440, that is 800/2 plus the shift 40, stands for 0, so 420 is −20/400 =
        // −0.05. Screen y grows downwards from 300: 280 is +0.05.
        const auto r = RegionRectangle(g, x1, x2, y1, y2);
        EXPECT_DOUBLE_EQ(r.hL, -0.05);
        EXPECT_DOUBLE_EQ(r.hR, 0.2);
        EXPECT_DOUBLE_EQ(r.vB, 0.05);
        EXPECT_DOUBLE_EQ(r.vT, 0.2);
        const auto gen = ChargeGenerationRectangle(g, x1, x2, y1, y2);
        EXPECT_TRUE(gen.Rectangle);
        EXPECT_EQ(gen.MinpX, r.hL);
        EXPECT_EQ(gen.MaxpY, r.vT);
    }
}

TEST(ChargeViewTest, TrajectoriesOnlyForEighteenChargesOrFewer) {
    TTraektories t;
    t.AddTraektoryPoint(18, 18, 1, 2);
    t.AddTraektoryPoint(18, 18, 3, 4);
    EXPECT_EQ(t.NumberTraektPoints(18), 2);
    EXPECT_EQ(t.TraektValue(18)[1].y, 4);
    // The limit looks at the size of the system: with 19 charges even charge 1 gets no point.
    t.AddTraektoryPoint(19, 1, 1, 2);
    EXPECT_EQ(t.NumberTraektPoints(1), 0);
    // Of the three disposals here, the one with false and a count of 18 empties the lists; those
    // with 19 or with true leave both points.
    t.DisposeTraektories(false, 19);
    EXPECT_EQ(t.NumberTraektPoints(18), 2);
    t.DisposeTraektories(true, 18);
    EXPECT_EQ(t.NumberTraektPoints(18), 2);
    t.DisposeTraektories(false, 18);
    EXPECT_EQ(t.NumberTraektPoints(18), 0);
    EXPECT_EQ(t.NumberTraektPoints(19), 0);
    EXPECT_TRUE(t.TraektValue(0).empty());
}

}  // namespace
