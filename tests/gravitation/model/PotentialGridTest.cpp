// The potential grid: its size, values against the formulas, the bodies'
// markers, what the surface is told and when, and equal grids on every
// thread count and vector width.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "gravitation/model/PotentialGrid.h"
#include "gravitation/model/Random.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;
using Grid = TPotentialGrid<TGravity3D>;

// Everything the surface is told, in order.
struct Surface : TPotentialSurface {
    struct Marker {
        int number, plx, ply, rad;
        bool viz, stat;
        Extended plz;
        TColor PCol;
    };
    // One letter per kind of call. Cells and markers add theirs only the first time, so a full run
    // reads MCPBDS rather than thousands of letters. Nothing clears the string or the counters, so
    // each grid run that is to be checked needs a fresh Surface.
    std::string calls;
    int px = 0, py = 0, planets = 0, cells = 0, lastC = 0, lastR = 0;
    // Once false it stays false. A step to an earlier column, a skipped row or a new column not
    // begun at row 1 breaks it; starting from column 0, row 0 makes (1, 1) the one valid first
    // cell.
    bool inOrder = true;
    std::vector<Extended> values;
    std::vector<Marker> markers;
    void SetPoleMemory(int x, int y) override {
        calls += "M";
        px = x;
        py = y;
        // SetCellValue indexes into this storage, so the size has to arrive before the first cell.
        values.assign(static_cast<std::size_t>(x) * y, 0);
    }
    void SetCellValue(int c, int r, Extended v) override {
        if (cells == 0) calls += "C";
        // column after column, each from its first row
        inOrder = inOrder && (c > lastC ? r == 1 && c == lastC + 1 : c == lastC && r == lastR + 1);
        lastC = c;
        lastR = r;
        // Columns are laid end to end: with 200 rows, column 2, row 1 goes to index 200.
        values[static_cast<std::size_t>(c - 1) * py + (r - 1)] = v;
        ++cells;
    }
    void SetPlanets(int n) override {
        calls += "P";
        planets = n;
    }
    void SetPlanetProperties(int number, int plx, int ply, int rad, bool viz, bool stat, Extended plz,
                             TColor PCol) override {
        if (markers.empty()) calls += "B";
        markers.push_back({number, plx, ply, rad, viz, stat, plz, PCol});
    }
    void DetermPoints() override { calls += "D"; }
    void ShowSurface() override { calls += "S"; }
};

// The scale is 200 points for the shorter side. When the longer side would pass 2000 it is held
// there and the shorter shrinks in proportion: sides 1 and 20 would give 200 by 4000 and end as
// 100 by 2000. A side never falls below two points, since the step between points divides by the
// count minus one.
TEST(PotentialGridTest, TheShorterSideGetsTwoHundredPointsAndTheLongerIsCapped) {
    struct Case {
        Extended wx, wy;
        int px, py;
    };
    for (const Case c : {Case{1, 1, 200, 200}, Case{2, 1, 400, 200}, Case{1, 3, 200, 600}, Case{0.9, 0.5, 360, 200},
                         Case{10, 1, 2000, 200}, Case{1, 20, 100, 2000}, Case{800, 1, 2000, 2}, Case{1, 40, 50, 2000},
                         Case{1e-300, 1, 2, 2000}}) {
        const auto size = PotentialGridSize(c.wx, c.wy);
        ASSERT_TRUE(size) << c.wx << " " << c.wy;
        EXPECT_EQ(*size, (TPotentialGridSize{c.px, c.py})) << c.wx << " " << c.wy;
    }
    // A side of zero length leaves no ratio to scale by, so no size is returned.
    for (const auto& w : {std::array{0.0, 1.0}, std::array{1.0, 0.0}, std::array{0.0, 0.0}})
        EXPECT_FALSE(PotentialGridSize(w[0], w[1]));
}

TEST(PotentialGridTest, ValuesFollowTheFormulasInsideAndOutsideABody) {
    System s;
    s.Grv = 0.2;
    const Extended m = 300, R = 0.5;
    s.AddStatPlanet(Stat<TGravity3D>(0, 0, 77, m, R));  // z plays no part
    Grid grid;
    Surface surface;
    ASSERT_TRUE(grid.SetPotential(s, -1, -1, 1, 1, surface));
    ASSERT_EQ(grid.px(), 200);
    // 200 points include both edges, leaving 199 steps. Point 100 is therefore about 0.005 short
    // of the centre on both axes, which lifts the value there by about 0.024 and explains the 0.03
    // tolerance below.
    const Extended h = 2.0 / 199;
    for (int c = 1; c <= 200; c += 13)
        for (int r = 1; r <= 200; r += 7) {
            const Extended gx = -1 + (c - 1) * h, gy = -1 + (r - 1) * h;
            const Extended d = std::hypot(gx, gy);
            // With Grv 0.2, m 300 and R 0.5 this is 480·d² − 240 inside and −60/d outside. Both
            // give −120 at d = R, so it does not matter which side takes the boundary.
            const Extended expected = d <= R ? s.Grv * m * d * d / (R * R * R) - 2 * s.Grv * m / R : -s.Grv * m / d;
            EXPECT_NEAR(grid.Value(c, r), expected, 1e-12 * std::fabs(expected)) << c << " " << r;
        }
    // Deepest at the body, about −2·Grv·m/R, and the two formulas meet at
    // its surface.
    EXPECT_NEAR(grid.Value(100, 100), -2 * s.Grv * m / R, 0.03);
    // The corner is √2 from the body, well outside its radius, so the plain −Grv·m/d applies.
    EXPECT_DOUBLE_EQ(grid.Value(1, 1), -s.Grv * m / std::sqrt(2.0));
    // Checks the policy's terms directly, without a grid: here A is 480, B is −240 and C is −60.
    const TPotentialTerms t = TPotentialPolicy<TGravity3D>::Terms(s.Grv, m, R);
    EXPECT_NEAR(t.A * R * R + t.B, t.C / R, 1e-12);
}

TEST(PotentialGridTest, PotentialsAddUpAndBodiesOutsideStillCount) {
    System a, b, both;
    a.AddMovePlanet(Move<TGravity3D>(3, 4, 0, 0, 0, 0, 10, 1));
    // Lies 50 units left of the rectangle, yet must lower the potential everywhere in it; leaving
    // out bodies beyond the edges would fail the sum and the sign check.
    b.AddStatPlanet(Stat<TGravity3D>(-50, 2, 9, 40, 2));  // far outside the rectangle
    both.AddStatPlanet(Stat<TGravity3D>(-50, 2, 9, 40, 2));
    both.AddMovePlanet(Move<TGravity3D>(3, 4, 0, 0, 0, 0, 10, 1));
    Grid ga, gb, gboth;
    Surface s1, s2, s3;
    ASSERT_TRUE(ga.SetPotential(a, 0, 0, 10, 5, s1));
    ASSERT_TRUE(gb.SetPotential(b, 0, 0, 10, 5, s2));
    ASSERT_TRUE(gboth.SetPotential(both, 0, 0, 10, 5, s3));
    for (int c = 1; c <= gboth.px(); c += 17)
        for (int r = 1; r <= gboth.py(); r += 11) {
            // Stationary bodies first: the sum's order is b then a.
            EXPECT_EQ(gboth.Value(c, r), gb.Value(c, r) + ga.Value(c, r));
            EXPECT_LT(gb.Value(c, r), 0);
        }
}

// The corners have to be put in order before the walk. Otherwise the columns and rows would come
// out mirrored, and the comparison of values and nearest points would fail.
TEST(PotentialGridTest, ReversedCornersGiveTheSameGrid) {
    System s;
    s.AddMovePlanet(Move<TGravity3D>(0.3, 0.2, 0, 0, 0, 0, 10, 0.1));
    s.AddStatPlanet(Stat<TGravity3D>(0.7, 0.6, 0, 30, 0.2));
    Grid g1, g2;
    Surface a, b;
    ASSERT_TRUE(g1.SetPotential(s, 0, 0, 1.5, 1, a));
    ASSERT_TRUE(g2.SetPotential(s, 1.5, 1, 0, 0, b));
    EXPECT_EQ(a.values, b.values);
    EXPECT_EQ(g1.MovePotenGrafPoints, g2.MovePotenGrafPoints);
    EXPECT_EQ(g1.StatPotenGrafPoints, g2.StatPotenGrafPoints);
}

// The nearest grid point of every body, found by walking the whole grid in
// column-then-row order and keeping the first of equals.
TPotenGrafPoint Walk(const Grid& g, Extended x1, Extended y1, Extended x2, Extended y2, Extended bx, Extended by,
                     Extended limit) {
    TPotenGrafPoint best;
    // The limit doubles as the starting distance, so a body with no grid point nearer than it
    // keeps the default point, whose column is 0.
    best.L = limit;
    const Extended hx = (x2 - x1) / (g.px() - 1), hy = (y2 - y1) / (g.py() - 1);
    for (int c = 1; c <= g.px(); ++c)
        for (int r = 1; r <= g.py(); ++r) {
            const Extended gx = x1 + (c - 1) * hx, gy = y1 + (r - 1) * hy;
            const Extended d = std::sqrt((bx - gx) * (bx - gx) + (by - gy) * (by - gy));
            // The strict comparison keeps the earlier point of an exact tie. Columns count from 1,
            // so a body at 10.5 steps lies between columns 11 and 12, and 11 is met first.
            if (d < best.L) best = {c, r, g.Value(c, r), d};
        }
    return best;
}

TEST(PotentialGridTest, BodiesKnowTheirNearestGridPoint) {
    System s;
    // On a grid point, midway between two columns (the first is kept), in
    // a corner, outside to the left and below, far away.
    const Extended h = 1.0 / 199;
    s.AddStatPlanet(Stat<TGravity3D>(10 * h, 20 * h, 0, 5, 0.01));
    // Twice as far away as the search limit of 1000000 for stationary bodies.
    s.AddStatPlanet(Stat<TGravity3D>(2000000, 0, 0, 5, 0.01));
    s.AddMovePlanet(Move<TGravity3D>(10.5 * h, 20 * h, 0, 0, 0, 0, 1, 0.01));
    s.AddMovePlanet(Move<TGravity3D>(1, 2, 0, 0, 0, 0, 1, 0.01));
    s.AddMovePlanet(Move<TGravity3D>(-3, -0.2, 0, 0, 0, 0, 1, 0.01));
    s.AddMovePlanet(Move<TGravity3D>(0.123456, 1.87654, 5, 0, 0, 0, 1, 0.01));
    Grid g;
    Surface surface;
    ASSERT_TRUE(g.SetPotential(s, 0, 0, 1, 2, surface));
    // The two kinds have different limits, 1000000 here and 1000000000 for moving bodies, so a
    // distance that leaves a stationary body without a point can still give a moving one its
    // point.
    for (int k = 1; k <= s.NumberStatPoints; ++k)
        EXPECT_EQ(g.StatPotenGrafPoints[k], Walk(g, 0, 0, 1, 2, s.StatPoints[k].x, s.StatPoints[k].y, 1000000)) << k;
    for (int i = 1; i <= s.NumberMovePoints; ++i)
        EXPECT_EQ(g.MovePotenGrafPoints[i], Walk(g, 0, 0, 1, 2, s.MovePoints[i].x, s.MovePoints[i].y, 1000000000)) << i;
    EXPECT_EQ(g.StatPotenGrafPoints[1].x, 11);
    // The rectangle is 1 by 2, so its 400 rows are 2/399 apart. A y of 20/199 is then 20.05 steps
    // up, and the nearest row, counted from 1, is 21.
    EXPECT_EQ(g.StatPotenGrafPoints[1].y, 21);
    EXPECT_EQ(g.StatPotenGrafPoints[2].x, 0);  // beyond the search limit: no point
    EXPECT_EQ(g.StatPotenGrafPoints[2].z, 0);
    // Moving body 2 sits on the upper right corner, which is the last column and the last row.
    EXPECT_EQ(g.MovePotenGrafPoints[2].x, 200);
    EXPECT_EQ(g.MovePotenGrafPoints[2].y, 400);
}

// The left and bottom edges belong to the rectangle, the right and top edges do not. One body is
// placed on the corner, one on each excluded edge, one inside and one outside.
TEST(PotentialGridTest, MarkersShowTheBodiesInsideTheHalfOpenRectangle) {
    System s;
    s.AddStatPlanet(Stat<TGravity3D>(0, 0, 0, 5, 0.01, "left bottom corner"));
    s.AddStatPlanet(Stat<TGravity3D>(4, 1, 0, 5, 0.01, "right edge"));
    s.StatPointsVisibleR[1] = 7;
    s.AddMovePlanet(Move<TGravity3D>(2, 2, 0, 0, 0, 0, 1, 0.01, "top edge"));
    s.AddMovePlanet(Move<TGravity3D>(3, 0.5, 0, 0, 0, 0, 1, 0.01, "inside"));
    s.AddMovePlanet(Move<TGravity3D>(-1, 0.5, 0, 0, 0, 0, 1, 0.01, "outside"));
    s.MovePointsVisibleR[2] = 4;
    s.SetColor(2, platform::RGBToColor(1, 2, 3));
    Grid g;
    Surface surface;
    // The corners are passed in reverse, so the half-open rule must work on the ordered rectangle:
    // (0, 0) still counts as inside.
    ASSERT_TRUE(g.SetPotential(s, 4, 2, 0, 0, surface));
    // Memory comes before the cells and the body count before the markers; the surface is shown
    // last, when everything has been handed over.
    EXPECT_EQ(surface.calls, "MCPBDS");
    EXPECT_TRUE(surface.inOrder);
    EXPECT_EQ(surface.cells, g.px() * g.py());
    EXPECT_EQ(surface.planets, 5);
    ASSERT_EQ(surface.markers.size(), 5u);
    const auto& m = surface.markers;
    // Numbers run through both kinds, stationary bodies first: 1 and 2 are stationary, 3 to 5
    // moving. So m[3] is moving body 2, whose radius 4 and colour were set above.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(m[k].number, k + 1);
    EXPECT_TRUE(m[0].viz);
    EXPECT_TRUE(m[0].stat);
    EXPECT_EQ(m[0].rad, 7);
    EXPECT_EQ(m[0].PCol, 65535);
    EXPECT_EQ(m[0].plx, 1);
    EXPECT_EQ(m[0].ply, 1);
    EXPECT_EQ(m[0].plz, g.Value(1, 1));
    // The right edge, the top edge and the outside body. A hidden body still gets a marker, which
    // keeps the numbering whole, but with neutral contents: even stationary body 2 reports stat as
    // false.
    for (const int hidden : {1, 2, 4}) {
        EXPECT_FALSE(m[hidden].viz) << hidden;
        EXPECT_FALSE(m[hidden].stat);
        EXPECT_EQ(m[hidden].rad, 1);
        EXPECT_EQ(m[hidden].plx, 0);
        EXPECT_EQ(m[hidden].PCol, 0u);
    }
    EXPECT_TRUE(m[3].viz);
    EXPECT_FALSE(m[3].stat);
    EXPECT_EQ(m[3].rad, 4);
    EXPECT_EQ(m[3].PCol, platform::RGBToColor(1, 2, 3));
    // The marker sits at the height of the grid point nearest to the body, not at a potential
    // worked out at the body's own place.
    EXPECT_EQ(m[3].plz, g.Value(m[3].plx, m[3].ply));
    EXPECT_EQ(g.MovePotenGrafPoints[2].z, m[3].plz);
}

TEST(PotentialGridTest, APointOnABodyWithoutRadiusTakesNoTermFromIt) {
    System s;
    s.AddStatPlanet(Stat<TGravity3D>(0, 0, 0, 100, 0));
    s.AddStatPlanet(Stat<TGravity3D>(5, 5, 0, 1, 0.1));
    Grid g, other;
    Surface a, b;
    ASSERT_TRUE(g.SetPotential(s, 0, 0, 1, 1, a));  // (0, 0) is the first grid point
    // Distance 0 to the first body would mean dividing by zero, so its term is left out and only
    // the mass 1 at distance √50 remains.
    EXPECT_EQ(g.Value(1, 1), -s.Grv * 1 / std::sqrt(50.0));
    EXPECT_TRUE(std::isfinite(g.Value(1, 2)));
    // One row further the distance is 1/199, so the mass of 100 counts again and makes the point
    // far deeper.
    EXPECT_LT(g.Value(1, 2), g.Value(1, 1));
}

TEST(PotentialGridTest, AnEmptyRectangleChangesNothing) {
    System s;
    s.AddStatPlanet(Stat<TGravity3D>(0, 0, 0, 100, 1));
    Grid g;
    Surface surface;
    // Zero width here and zero height in the next call; both must fail before the surface hears
    // anything.
    EXPECT_FALSE(g.SetPotential(s, 1, 1, 1, 5, surface));
    EXPECT_FALSE(g.SetPotential(s, 1, 1, 7, 1, surface));
    EXPECT_EQ(surface.calls, "");
    EXPECT_FALSE(g.PotentialGrafic);
    // A shown surface keeps its rectangle when a click asks for none.
    ASSERT_TRUE(g.ShowPotential(s, 0, 0, 2, 1, surface));
    // The failed request must not overwrite the remembered corners, because Refresh recomputes
    // from them.
    EXPECT_FALSE(g.ShowPotential(s, 3, 3, 3, 9, surface));
    EXPECT_EQ(g.PgfX1, 0);
    EXPECT_EQ(g.PgfY2, 1);
    EXPECT_TRUE(g.Refresh(s, TPotentialTrigger::DrawingStep, true, surface));
}

TEST(PotentialGridTest, AShownSurfaceIsRecomputedOnlyAtItsTriggers) {
    struct Case {
        TPotentialTrigger why;
        bool recomputes;
    };
    const Case cases[] = {{TPotentialTrigger::DrawingStep, true},       {TPotentialTrigger::MoveBodyAdded, true},
                          {TPotentialTrigger::StatBodyAdded, true},     {TPotentialTrigger::MoveBodyEdited, true},
                          {TPotentialTrigger::StatBodyEdited, true},    {TPotentialTrigger::BodyDragged, true},
                          {TPotentialTrigger::BodyListConfirmed, true}, {TPotentialTrigger::BodiesDeleted, false},
                          {TPotentialTrigger::BodiesMerged, false},     {TPotentialTrigger::RegionOperation, false}};
    System s;
    s.AddStatPlanet(Stat<TGravity3D>(0, 0, 0, 100, 1));
    for (const Case& c : cases) {
        // A new grid for each trigger, as the first check needs one that has never been shown.
        Grid g;
        Surface surface;
        EXPECT_FALSE(g.Refresh(s, c.why, true, surface));  // never shown
        ASSERT_TRUE(g.ShowPotential(s, 0, 0, 2, 1, surface));
        EXPECT_TRUE(g.PotentialGrafic);
        EXPECT_EQ(g.PgfX2, 2);
        // ShowPotential has already recorded a full run, so the recorder is emptied to catch only
        // what Refresh does.
        surface = Surface{};
        EXPECT_FALSE(g.Refresh(s, c.why, false, surface));  // window hidden
        EXPECT_EQ(g.Refresh(s, c.why, true, surface), c.recomputes);
        // Also proves that the refresh with a hidden window called nothing, since its letters
        // would stand in front.
        EXPECT_EQ(surface.calls, c.recomputes ? "MCPBDS" : "");
        EXPECT_EQ(surface.px, c.recomputes ? 400 : 0);
    }
}

TEST(PotentialGridTest, EveryThreadCountAndVectorWidthGivesTheSameGridBitForBit) {
    System s;
    TSeededRandom random(17);
    for (int i = 0; i < 37; ++i) {
        const Extended x = RandomFraction(random) * 3 - 1, y = RandomFraction(random) * 2 - 0.5;
        // Radii cycle through 0, 0.05, 0.1 and 0.15 and positions reach beyond the rectangle, so
        // the runs mix bodies without radius, inner and outer formulas and bodies outside.
        s.AddMovePlanet(Move<TGravity3D>(x, y, 0, 0, 0, 0, 1 + i, 0.05 * (i % 4)));
    }
    s.AddStatPlanet(Stat<TGravity3D>(0.5, 0.5, 0, 50, 0.3));
    s.AddStatPlanet(Stat<TGravity3D>(0, 0, 0, 50, 0));  // on the first grid point
    // The reference points to a setting kept outside the grid, so the old value is saved and put
    // back at the end for later tests.
    const long long saved = potential::TermsPerThread();
    potential::TermsPerThread() = 1;
    Grid reference;
    reference.Threads = 1;
    reference.VectorIsa = kernel::Isa::Scalar;
    Surface first;
    ASSERT_TRUE(reference.SetPotential(s, 0, 0, 1.01, 1.7, first));  // 203 rows: every tail
    // 1.7/1.01·200 is 336.6, giving 337 rows. That is one more than a multiple of 8, so groups of
    // 2, 4 or 8 leave a row over.
    ASSERT_EQ(reference.py(), 337);
    for (const kernel::Isa isa : {kernel::Isa::Scalar, kernel::Isa::Avx2, kernel::Isa::Avx512, kernel::Isa::Best}) {
        // An instruction set this processor lacks is passed over, not counted as a failure.
        if (!kernel::Supported(isa)) continue;
        for (const int threads : {1, 2, 3, 8, 0}) {
            Grid g;
            g.Threads = threads;
            g.VectorIsa = isa;
            Surface other;
            ASSERT_TRUE(g.SetPotential(s, 0, 0, 1.01, 1.7, other));
            // Vectors compare element by element without tolerance, so adding the bodies in
            // another order on some path could already show up as a difference in the last bits.
            EXPECT_EQ(other.values, first.values) << static_cast<int>(isa) << " " << threads;
            EXPECT_EQ(g.MovePotenGrafPoints, reference.MovePotenGrafPoints);
            EXPECT_EQ(g.StatPotenGrafPoints, reference.StatPotenGrafPoints);
        }
    }
    potential::TermsPerThread() = saved;
}

}  // namespace
