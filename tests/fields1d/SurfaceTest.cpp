// The history surface: spacing, point counts, scale rules per variant.
#include <gtest/gtest.h>

#include <algorithm>

#include "fields1d/model/HistorySurface.h"
#include "fields1d/model/RodModel.h"
#include "fields1d/model/StringModel.h"

using namespace fields1d;

namespace {

void Fill(TFieldModel& m, int moments, Extended amplitude, Extended base) {
    for (int t = 1; t <= moments; ++t) {
        for (int i = 1; i <= m.NumberX; ++i) m.Pole[i] = base + amplitude * (i % 7) / 7 * (t % 3);
        m.SaveInHistory();
    }
}

TEST(HistorySurfaceTest, SpacingAndPointCounts) {
    TStringModel m;
    m.SetDefaultConditions({true, 1, 300});
    Fill(m, 300, 1, 0);
    THistorySurface s(true);
    common::TDvigFigure g;
    s.SetPole(m, g, 200);
    EXPECT_EQ(s.Freq_X, 15);
    EXPECT_EQ(s.Freq_Y, 10);
    EXPECT_EQ(g.NumberFigurPoints(), 21 * 200 + 21 * 300);
    EXPECT_EQ(g.NumberFigurLines(), 21 * 199 + 21 * 299);
    for (int l = 1; l <= g.NumberFigurLines(); ++l) {
        ASSERT_GE(g.Lines[l].First, 1);
        ASSERT_LE(g.Lines[l].Second, g.NumberFigurPoints());
        ASSERT_EQ(g.Lines[l].Second, g.Lines[l].First + 1);
    }
    // Symmetric scale for the string.
    EXPECT_EQ(s.MinValue, -s.MaxValue);
    // A tool that shrinks the spacing below the first one: the figure is
    // sized by the spacing used, and spacings stay at least 1.
    s.PhaseX = -20;
    s.PhaseY = -9;
    s.BuildSurfaceGrid(g, 200);
    EXPECT_EQ(g.NumberFigurPoints(), 301 * 200 + 200 * 300 + 300);
}

TEST(HistorySurfaceTest, FirstBuildInARunAndSmallGrids) {
    TRodModel m;
    m.SetDefaultConditions({true, 1, 300});
    Fill(m, 81, 100, 288);
    THistorySurface s(false);
    common::TDvigFigure g;
    s.SetPole(m, g, 200);
    EXPECT_EQ(s.Freq_X, 4);
    EXPECT_GE(s.MinValue, 288);  // the rod's scale is not symmetric
    // The spacing stays as the history grows.
    Fill(m, 40, 100, 288);
    s.SetPole(m, g, 200);
    EXPECT_EQ(s.Freq_X, 4);
    // A uniform field: 0 .. 300; fewer than 10 moments: spacing 1.
    TRodModel u;
    u.SetDefaultConditions({true, 1, 300});
    Fill(u, 5, 0, 288);
    THistorySurface f(false);
    f.SetPole(u, g, 200);
    EXPECT_EQ(f.MinValue, 0);
    EXPECT_EQ(f.MaxValue, 300);
    EXPECT_EQ(f.Freq_X, 1);
    EXPECT_EQ(g.NumberFigurPoints(), 6 * 200 + 21 * 5);
}

// A string at rest, then a triangle of height A over the middle: the
// first drawn moment lies flat at mid-height, the last one rises to the top
// of the scale at its peak and falls linearly to the ends.
TEST(HistorySurfaceTest, TheSurfaceIsTheHistory) {
    TStringModel m;
    m.SetDefaultConditions({true, 1, 300});
    const int N = m.NumberX, mid = N / 2;
    const Extended A = 0.25;
    // Rising from the left end to the middle pair, falling to the right end.
    const auto shape = [&](int i) { return Extended(std::min(i - 1, N - i)) / (mid - 1); };
    for (int t = 1; t <= 3; ++t) {
        for (int i = 1; i <= N; ++i) m.Pole[i] = t == 3 ? A * shape(i) : 0;
        m.SaveInHistory();
    }
    THistorySurface s(true);
    common::TDvigFigure g;
    const int Ymax = 200;
    s.SetPole(m, g, Ymax);
    ASSERT_EQ(s.NumX, 3);
    EXPECT_EQ(s.MaxValue, A);
    EXPECT_EQ(s.MinValue, -A);
    // Rows come first, moment by moment: 1, 2, 3 (spacing 1 for 3 moments).
    const auto at = [&](int t, int i) { return g.Points[static_cast<std::size_t>((t - 1) * s.NumY + i)]; };
    for (int i = 1; i <= s.NumY; ++i) {
        EXPECT_EQ(at(1, i).z, 0) << i;
        EXPECT_NEAR(at(3, i).z, Ymax / 2.0 * shape(i), 0.5) << i;
        // Time runs along x, length along y, ten units a step.
        EXPECT_EQ(at(3, i).x - at(1, i).x, 20);
        if (i > 1) {
            EXPECT_EQ(at(1, i).y - at(1, i - 1).y, 10);
        }
    }
    EXPECT_EQ(at(3, mid).z, Ymax / 2);
}

// The phase tool moves the drawn lines by one per ten pixels and wraps
// within the spacing; the last moment and node are always drawn.
TEST(HistorySurfaceTest, PhaseToolMovesTheDrawnLines) {
    TStringModel m;
    m.SetDefaultConditions({true, 1, 300});
    Fill(m, 100, 1, 0);
    THistorySurface s(true);
    common::TDvigFigure g;
    s.SetPole(m, g, 200);
    ASSERT_EQ(s.Freq_X, 5);
    const auto firstRowMoment = [&] { return (g.Points[1].x - g.Points[static_cast<std::size_t>(
                                                                   g.NumberFigurPoints())].x) / 10 + s.NumX; };
    EXPECT_EQ(firstRowMoment(), 1);
    struct Case {
        int dy, drawX;
    };
    for (const Case c : {Case{25, 2}, Case{49, 4}, Case{50, 0}, Case{-10, 4}, Case{3, 0}}) {
        s.BeginPhaseDrag(100, 100);
        s.DragPhase(100, 100 + c.dy);
        s.BuildSurfaceGrid(g, 200);
        EXPECT_EQ(s.Draw_X, c.drawX) << c.dy;
        EXPECT_EQ(firstRowMoment(), 1 + c.drawX) << c.dy;
        s.Draw_X = 0;
    }
}

}  // namespace
