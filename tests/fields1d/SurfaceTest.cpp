// The history surface: spacing, point counts, scale rules per variant.
#include <gtest/gtest.h>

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
    s.SetPole(m);
    EXPECT_EQ(s.Freq_X, 15);
    EXPECT_EQ(s.Freq_Y, 10);
    EXPECT_EQ(s.NumberPoints, 21 * 200 + 21 * 300);
    EXPECT_EQ(s.NumberLines, 21 * 199 + 21 * 299);
    for (int l = 1; l <= s.NumberLines; ++l) {
        ASSERT_GE(s.Lines[l].First, 1);
        ASSERT_LE(s.Lines[l].Second, s.NumberPoints);
    }
    // Symmetric scale for the string.
    EXPECT_EQ(s.MinValue, -s.MaxValue);
    // A tool that shrinks the spacing below the first one: the figure is
    // sized by the spacing used, and spacings stay at least 1.
    s.PhaseX = -20;
    s.PhaseY = -9;
    s.BuildSurfaceGrid();
    EXPECT_EQ(s.NumberPoints, 301 * 200 + 200 * 300 + 300);
}

TEST(HistorySurfaceTest, FirstBuildInARunAndSmallGrids) {
    TRodModel m;
    m.SetDefaultConditions({true, 1, 300});
    Fill(m, 81, 100, 288);
    THistorySurface s(false);
    s.SetPole(m);
    EXPECT_EQ(s.Freq_X, 4);
    EXPECT_GE(s.MinValue, 288);  // the rod's scale is not symmetric
    // The spacing stays as the history grows.
    Fill(m, 40, 100, 288);
    s.SetPole(m);
    EXPECT_EQ(s.Freq_X, 4);
    // A uniform field: 0 .. 300; fewer than 10 moments: spacing 1.
    TRodModel u;
    u.SetDefaultConditions({true, 1, 300});
    Fill(u, 5, 0, 288);
    THistorySurface f(false);
    f.SetPole(u);
    EXPECT_EQ(f.MinValue, 0);
    EXPECT_EQ(f.MaxValue, 300);
    EXPECT_EQ(f.Freq_X, 1);
    EXPECT_EQ(f.NumberPoints, 6 * 200 + 21 * 5);
}

}  // namespace
