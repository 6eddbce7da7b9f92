// The potential surface without a window: the range of the first build and
// with no bodies, the range kept by recomputations until the window
// closes, markers on the surface points of their cells, the body and line
// modes.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Dvig3D.h"
#include "gravitation/graphs/PotentialSurface.h"

namespace gravitation {
namespace {

constexpr int kYmax = 200;

// A 4 x 3 grid: cell (i, j) holds f(i, j).
template <class F>
void Fill(TPotentialSurfaceCore& s, F f) {
    s.SetPoleMemory(4, 3);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) s.SetCellValue(i, j, f(i, j));
}

TEST(PotentialSurfaceTest, RangeOfTheFirstBuild) {
    const struct {
        double deepest, shallow, lo, hi;
    } cases[] = {
        {-50, -1, -10, 10},  // a fifth of the deepest potential on either side
        {0, 0, -25, 25},     // no bodies: every cell 0
        {-1e-14, 0, -25, 25},
        {5, 40, -1, 1},  // positive potentials: a fifth of the lowest
    };
    for (const auto& c : cases) {
        TPotentialSurfaceCore s;
        common::TDvigFigure figure;
        Fill(s, [&](int i, int j) { return i == 2 && j == 2 ? c.deepest : c.shallow; });
        s.DetermPoints(figure, kYmax);
        EXPECT_DOUBLE_EQ(s.MinValue, c.lo) << c.deepest;
        EXPECT_DOUBLE_EQ(s.MaxValue, c.hi) << c.deepest;
        EXPECT_TRUE(s.Repeated);
        EXPECT_GT(figure.NumberFigurPoints(), 0);
    }
    // No grid: nothing happens.
    TPotentialSurfaceCore empty;
    common::TDvigFigure figure;
    empty.SetPoleMemory(0, 0);
    empty.DetermPoints(figure, kYmax);
    EXPECT_FALSE(empty.Repeated);
}

TEST(PotentialSurfaceTest, RecomputationsKeepTheRangeUntilTheWindowCloses) {
    TPotentialSurfaceCore s;
    common::TDvigFigure figure;
    Fill(s, [](int i, int j) { return -10.0 * i * j; });  // deepest -120
    s.DetermPoints(figure, kYmax);
    EXPECT_DOUBLE_EQ(s.MaxValue, 24);
    // The bodies came closer: deeper potentials, the same range.
    Fill(s, [](int i, int j) { return -100.0 * i * j; });
    s.DetermPoints(figure, kYmax);
    EXPECT_DOUBLE_EQ(s.MaxValue, 24);
    EXPECT_DOUBLE_EQ(s.MinValue, -24);
    // The user's range is kept too.
    s.MaxValue = 7;
    Fill(s, [](int i, int j) { return -100.0 * i * j; });
    s.DetermPoints(figure, kYmax);
    EXPECT_DOUBLE_EQ(s.MaxValue, 7);
    s.Closed();
    Fill(s, [](int i, int j) { return -100.0 * i * j; });
    s.DetermPoints(figure, kYmax);
    EXPECT_DOUBLE_EQ(s.MaxValue, 240);
}

TEST(PotentialSurfaceTest, MarkersSitOnTheirCellsInEveryBodyMode) {
    TPotentialSurfaceCore s;
    common::TDvigFigure figure;
    const auto f = [](int i, int j) { return -3.0 * i - 7.0 * j; };
    Fill(s, f);
    s.SetPlanets(3);
    s.SetPlanetProperties(1, 1, 1, 5, true, false, f(1, 1), 0x0000FF);
    s.SetPlanetProperties(2, 4, 3, 1, true, true, f(4, 3), 0x00FF00);
    s.SetPlanetProperties(3, 4, 1, 3, false, false, f(4, 1), 0xFF0000);
    s.SetPlanetProperties(4, 1, 1, 3, true, false, 0, 0);  // no such marker: ignored
    s.DetermPoints(figure, kYmax);
    // Every marker is one of the surface's points (the lines run along the
    // first and last column and row, through cells (1, 1), (4, 3), (4, 1)).
    for (int n = 1; n <= 3; ++n) {
        const common::TPoint3D& m = s.PlanetPoints[static_cast<std::size_t>(n)];
        bool onSurface = false;
        for (int k = 1; k <= figure.NumberFigurPoints(); ++k) {
            const common::TPoint3D& p = figure.Points[static_cast<std::size_t>(k)];
            onSurface = onSurface || (p.x == m.x && p.y == m.y && p.z == m.z);
        }
        EXPECT_TRUE(onSurface) << n;
    }
    // Rotated with the figure: a quarter turn about z swaps x and y.
    const common::TMatrix3 quarter = common::RotationMatrix(0, std::acos(-1.0) / 2);
    s.RotateMarkers(quarter);
    EXPECT_EQ(s.PlanetPoints2[1].x, -s.PlanetPoints[1].y);
    EXPECT_EQ(s.PlanetPoints2[1].y, s.PlanetPoints[1].x);
    EXPECT_EQ(s.PlanetPoints2[1].z, s.PlanetPoints[1].z);
    // Which markers each body mode draws (1 moving, 2 stationary, 3 hidden).
    const struct {
        int regim;
        bool over[3], beneath[3];
    } modes[] = {{1, {false, false, false}, {false, false, false}},
                 {2, {true, false, false}, {false, false, false}},
                 {3, {false, false, false}, {true, true, false}},
                 {4, {true, true, false}, {false, false, false}}};
    for (const auto& m : modes) {
        s.PlanetRegim = static_cast<std::uint8_t>(m.regim);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(s.DrawnOver(n), m.over[n - 1]) << m.regim << " " << n;
            EXPECT_EQ(s.DrawnBeneath(n), m.beneath[n - 1]) << m.regim << " " << n;
        }
    }
}

TEST(PotentialSurfaceTest, LineModesStayWithinOneToThree) {
    TPotentialSurfaceCore s;
    EXPECT_EQ(s.LineRegim, 2);
    const struct {
        bool up;
        int regim, tol;
    } presses[] = {{false, 1, 1}, {false, 1, 1}, {true, 2, 1}, {true, 3, 2}, {true, 3, 2}, {false, 2, 1}};
    for (const auto& p : presses) {
        p.up ? s.LineRegimUp() : s.LineRegimDown();
        EXPECT_EQ(s.LineRegim, p.regim);
        EXPECT_EQ(s.LineTol, p.tol);
    }
}

}  // namespace
}  // namespace gravitation
