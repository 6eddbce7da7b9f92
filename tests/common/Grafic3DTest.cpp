/*
 * Checks a sampled surface's mesh, figure and value scale against results worked out by hand.
 * Sampled fills the grid, widens the bounds and finishes the sampling, so a test that changes
 * steps or values afterwards has to rebuild or rescale. The drag cases need no samples: they set
 * the scale ends or steps directly, begin a drag and move it.
 */
#include "common/Grafic3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace common {
namespace {

// A surface of nx x ny samples with value f(i, j), built with Ymax.
TGrafic3dCore Sampled(TDvigFigure& fig, int nx, int ny, const std::function<Extended(int, int)>& f, int Ymax = 100) {
    TGrafic3dCore s;
    s.BeginSampling(nx, ny);
    // Samples are numbered from 1, and the bounds must take in every value before FinishSampling
    // builds the figure.
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j) {
            s.Sample(i, j) = {f(i, j), true};
            s.UpdateMinMax(f(i, j));
        }
    s.FinishSampling(fig, Ymax);
    return s;
}

TEST(Grafic3dCore, FirstMeshStepsAreATwentiethAndNeverZero) {
    // Halves round to the even number: 30 / 20 = 1.5 and 50 / 20 = 2.5 both give 2, while 70 / 20
    // = 3.5 gives 4. For 10 the half would give 0, so the step is raised to 1.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 1}, {10, 1}, {29, 1}, {30, 2}, {50, 2}, {70, 4}, {300, 15}};
    for (const auto& [n, step] : cases) EXPECT_EQ(TGrafic3dCore::FirstMeshStep(n), step) << n;
}

TEST(Grafic3dCore, FigureCountsFollowTheMeshSteps) {
    struct Case {
        int nx, ny, fx, fy, points;
    };
    // Columns 1, 1+fx, ... plus the last; rows likewise.
    const Case cases[] = {{5, 3, 2, 1, (1 + 3) * 3 + (1 + 3) * 5},
                          {5, 3, 1, 1, (1 + 5) * 3 + (1 + 3) * 5},
                          {40, 20, 2, 1, (1 + 20) * 20 + (1 + 20) * 40},
                          {7, 7, 100, 100, 2 * 7 + 2 * 7}};
    for (const Case& c : cases) {
        TDvigFigure fig;
        TGrafic3dCore s = Sampled(fig, c.nx, c.ny, [](int i, int j) { return i + j; });
        s.Freq_X = c.fx;
        s.Freq_Y = c.fy;
        // Sampling already filled fig, so the counts match only if this build replaces the old
        // figure. With nx = 5 and a step of 2 the columns are 1, 3, 5 and 5 again: the last is
        // added even when the steps land on it.
        s.BuildSurfaceGrid(fig, 100);
        EXPECT_EQ(fig.NumberFigurPoints(), c.points) << c.nx << "x" << c.ny;
        EXPECT_EQ(fig.NumberFigurLines(), c.points);
        // Every polyline joins neighbours one cell (10 units) apart.
        for (int e = 1; e <= fig.NumberFigurLines(); ++e) {
            const TLine& l = fig.Lines[static_cast<std::size_t>(e)];
            if (l.First == 0) continue;
            const TPoint3D& a = fig.Points[static_cast<std::size_t>(l.First)];
            const TPoint3D& b = fig.Points[static_cast<std::size_t>(l.Second)];
            EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 10);
        }
    }
}

TEST(Grafic3dCore, HeightsPutLargerValuesAboveTheCentre) {
    TDvigFigure fig;
    // Values 0 at the first column, 10 at the last, 5 between.
    Sampled(
        fig, 3, 2, [](int i, int) { return 5.0 * (i - 1); }, 100);
    // Points of the first column polyline: i = 1 (value 0), both rows.
    EXPECT_EQ(fig.CenterCoordinate_X, 10);
    EXPECT_EQ(fig.CenterCoordinate_Y, 5);
    EXPECT_EQ(fig.CenterCoordinate_Z, -50);
    int lowest = 1 << 30, highest = -(1 << 30);
    for (int p = 1; p <= fig.NumberFigurPoints(); ++p) {
        const TPoint3D& q = fig.Points[static_cast<std::size_t>(p)];
        // Points are stored relative to the centre: column 1 lies at 0 - 10 = -10, its value 0 at
        // -100 - (-50) = -50.
        if (q.x == -10) {
            EXPECT_EQ(q.z, -50);
        }  // value 0
        if (q.x == 0) {
            EXPECT_EQ(q.z, 0);
        }  // value 5
        if (q.x == 10) {
            EXPECT_EQ(q.z, 50);
        }  // value 10
        lowest = std::min(lowest, q.z), highest = std::max(highest, q.z);
    }
    EXPECT_EQ(highest, -lowest);  // symmetric about the centre
}

TEST(Grafic3dCore, FlatFieldsAndStretchingGiveTheScale0To300) {
    TDvigFigure fig;
    TGrafic3dCore s = Sampled(fig, 4, 4, [](int, int) { return 7.0; });
    EXPECT_EQ(s.MinValue, 0);
    EXPECT_EQ(s.MaxValue, 300);
    // Writing through the reference leaves the bounds alone; StretchBounds finds them anew from
    // the samples.
    s.Sample(2, 2).Value = 9;
    s.StretchBounds(fig, 100);
    EXPECT_EQ(s.MinValue, 7);
    EXPECT_EQ(s.MaxValue, 9);
    s.Sample(2, 2).Value = 7;
    s.StretchBounds(fig, 100);
    EXPECT_EQ(s.MaxValue, 300);
    // A resampling of the same size keeps the scale.
    s.BeginSampling(4, 4);
    EXPECT_TRUE(s.Repeated);
    // With Repeated cleared, even an unchanged size starts the bounds afresh.
    s.Repeated = false;
    s.BeginSampling(4, 4);
    EXPECT_LT(s.MaxValue, s.MinValue);  // reset, to be widened
}

TEST(Grafic3dCore, ScaleEndDragsKeepTheEndsApart) {
    struct Case {
        Extended min, max;
        int button, dy;
        Extended wantMax, wantMin;  // NaN: only the gap is checked
    };
    const Extended any = std::nan("");
    const Case cases[] = {
        {0, 10, 1, 100, 15, 0},
        {0, 10, 1, -100, 10 / 1.5, 0},
        {-10, 0, 2, 100, 0, -15},
        // A top near a bottom of 0 cannot fall onto it.
        {0, 1e-6, 1, -50, any, 0},
        {-1e-6, 0, 2, -50, 0, any},
        {4, 5, 2, 1000, 5, any},
    };
    for (const Case& c : cases) {
        TGrafic3dCore s;
        s.MinValue = c.min;
        s.MaxValue = c.max;
        s.BeginDrag(c.button, 0, 0);
        // Button 1 moves the top and button 2 the bottom; a dy of 100 multiplies the end by 1.5.
        // In the last case the bottom 4 would grow past the top 5, so it has to stop short.
        s.DragScaleEnds(c.dy);
        EXPECT_GT(s.MaxValue - s.MinValue, 0) << c.max << " " << c.dy;
        if (!std::isnan(c.wantMax)) {
            EXPECT_DOUBLE_EQ(s.MaxValue, c.wantMax);
        }
        if (!std::isnan(c.wantMin)) {
            EXPECT_DOUBLE_EQ(s.MinValue, c.wantMin);
        }
        const int h = s.Height(s.MinValue, 100);
        EXPECT_EQ(h, -100);
    }
}

TEST(Grafic3dCore, MeshDragsNeverRoundAStepToZero) {
    struct Case {
        int button, dx, dy, fx, fy;
    };
    // From steps 4 and 4.
    const Case cases[] = {
        {1, 0, 100, 2, 2}, {1, 0, -100, 8, 8},  {1, 0, 1000, 1, 1}, {2, 10, 300, 4, 1},
        {2, 50, 10, 6, 4}, {2, -300, 10, 1, 4}, {2, 20, 20, 4, 4},  {2, -5, -100, 4, 8},
    };
    for (const Case& c : cases) {
        TGrafic3dCore s;
        s.Freq_X = s.Freq_Y = 4;
        s.BeginDrag(c.button, 0, 0);
        // Button 1 changes both steps: a dy of 100 halves them, -100 doubles them. Button 2
        // changes only the step along the longer movement, so (50, 10) takes Freq_X from 4 to 6,
        // and a tie such as (20, 20) changes neither.
        s.DragMesh(c.dx, c.dy);
        EXPECT_EQ(s.Freq_X, c.fx) << c.button << " " << c.dx << " " << c.dy;
        EXPECT_EQ(s.Freq_Y, c.fy) << c.button << " " << c.dx << " " << c.dy;
    }
    // A step of 0 set from outside still builds.
    TDvigFigure fig;
    TGrafic3dCore s = Sampled(fig, 6, 6, [](int i, int j) { return i * j; });
    s.Freq_X = 0;
    // The 0 counts as 1: columns 1 to 6 and the last again make 7 polylines of 6 points, and the
    // rows as many.
    s.BuildSurfaceGrid(fig, 100);
    EXPECT_EQ(fig.NumberFigurPoints(), (1 + 6) * 6 + (1 + 6) * 6);
}

}  // namespace
}  // namespace common
