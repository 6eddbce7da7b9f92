// The string: first step, end laws, free ends, scale and label width, shapes,
// and the physics of the wave equation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fields1d/model/StringModel.h"

using namespace fields1d;

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

// A string of n intervals with Comp set by the time step.
TStringModel MakeString(int n, Extended lambda, Extended comp) {
    TStringModel m;
    m.SetDefaultConditions({});
    const Extended dx = 1.0L / n;
    const Extended dt = std::sqrt(comp) * dx / std::sqrt(lambda);
    EXPECT_TRUE(m.SetGeneralConditions({1, lambda, 0, 0, 0, true, n, 0, dt}));
    return m;
}

TEST(StringTest, FirstStepStartsAtRestEvenForTinySteps) {
    // A time step below 1e-7 s: every step would otherwise look like a first one.
    for (Extended dt : {Extended(1e-5), Extended(1e-9)}) {
        TStringModel m = MakeString(20, 10, 0.25);
        ASSERT_TRUE(m.SetGeneralConditions({1, 10, 0, 0, 0, true, 20, 0, dt}));
        std::vector<Extended> p(22, 0);
        for (int i = 1; i <= 20; ++i) p[i] = std::sin(Pi * (i - 1) / 20) + 0.1 * std::sin(3 * Pi * (i - 1) / 20);
        m.Pole = p;
        m.Calculation();
        for (int i = 2; i <= 20; ++i)
            ASSERT_NEAR(m.Pole[i], p[i] + m.Comp * (p[i + 1] - 2 * p[i] + p[i - 1]), 1e-15) << i;
        // The second step uses the first as its previous level: the profile
        // keeps moving the same way (a repeated first step would not).
        const auto q = m.Pole;
        m.Calculation();
        for (int i = 2; i <= 20; ++i)
            ASSERT_NEAR(m.Pole[i], 2 * q[i] - p[i] + m.Comp * (q[i + 1] - 2 * q[i] + q[i - 1]), 1e-15) << i;
        // After Stop the next step is a first step again.
        m.DistributionLength1(1, 20, 1);
        m.Stop();
        m.Pole = p;
        m.Calculation();
        ASSERT_NEAR(m.Pole[10], p[10] + m.Comp * (p[11] - 2 * p[10] + p[9]), 1e-15);
    }
}

TEST(StringTest, EndLaws) {
    TStringModel m = MakeString(50, 10, 0.5);
    TBoundaryValues b;
    b.Left = {1, 0, 0, true, 0.3, 0.2, 0.7};
    b.Right = {4};
    ASSERT_TRUE(m.SetBoundaryConditions(b));
    for (int k = 0; k < 40; ++k) {
        const Extended t = m.Time;
        m.Pole[50] = 0.01 * k;  // the free end copies this before the step
        m.Calculation();
        ASSERT_NEAR(m.Pole[1], 0.2 + 0.7 * std::sin(2 * Pi * t / 0.3), 1e-15) << k;
        ASSERT_EQ(m.OldPole[1], m.Pole[1]);
    }
    // Periodicity off: node 1 keeps the last value so set.
    const Extended last = m.Pole[1];
    b.Left.Periodic = false;
    ASSERT_TRUE(m.SetBoundaryConditions(b));
    m.Calculation();
    EXPECT_EQ(m.Pole[1], last);
}

TEST(StringTest, FreeEndsKeepAFlatStringFlat) {
    TStringModel m = MakeString(30, 10, 0.9);
    TBoundaryValues b;
    b.Left.Kind = 4;
    b.Right.Kind = 4;
    ASSERT_TRUE(m.SetBoundaryConditions(b));
    for (int i = 1; i <= 30; ++i) m.Pole[i] = 0.7;
    for (int k = 0; k < 500; ++k) m.Calculation();
    for (int i = 1; i <= 31; ++i) ASSERT_NEAR(m.Pole[i], 0.7, 1e-12) << i;
}

TEST(StringTest, ScaleIsSymmetricAndLabelsFollowTheMagnitudes) {
    struct Case {
        Extended lo, hi;
        Extended min, max;
    } cases[] = {{0, 0, -1.5, 1.5}, {0, 1, -1, 1}, {-2, 0.5, -2, 2}};
    for (const auto& c : cases) {
        TStringModel m;
        m.SetDefaultConditions({});
        m.Pole[10] = c.lo;
        m.Pole[20] = c.hi;
        m.NecessityOfDetermMinMaxValues = true;
        m.DetermMinMaxValues();
        EXPECT_EQ(m.MinValue, c.min);
        EXPECT_EQ(m.MaxValue, c.max);
        // Asked for only once.
        m.Pole[30] = 100;
        m.DetermMinMaxValues();
        EXPECT_EQ(m.MaxValue, c.max);
    }
    TStringModel m;
    int decimals = 0;
    EXPECT_EQ(m.CalcLabelWidth(6, decimals, 1.5, -1.5), 36);
    EXPECT_EQ(decimals, 3);
    decimals = 5;
    EXPECT_EQ(m.CalcLabelWidth(6, decimals, 0, 0), 0);
    EXPECT_EQ(decimals, 5);
    EXPECT_EQ(m.CalcLabelWidth(6, decimals, -2000, 2000), 6 * 5);  // "-2000"
    EXPECT_EQ(decimals, 0);
}

TEST(StringTest, ShapesOfTheEditing) {
    TStringModel m;
    m.SetDefaultConditions({});
    // Pluck at 0.75: peak at node 150, zero at node 200.
    m.DistributionLength2(1, 0.75, 200);
    EXPECT_NEAR(m.Pole[150], 1, 1e-15);
    EXPECT_NEAR(m.Pole[200], 0, 1e-15);
    EXPECT_EQ(m.OldPole[150], m.Pole[150]);
    // At 1 the falling branch is empty; beyond, nothing past node N.
    m.DistributionLength2(1, 1.5, 200);
    EXPECT_NEAR(m.Pole[200], 1, 1e-15);
    EXPECT_EQ(m.Pole[201], 0);
    // Half waves: not zero at node 1.
    m.DistributionLength1(2, 200, 1);
    EXPECT_NEAR(m.Pole[1], 2 * std::sin(Pi / 200), 1e-15);
    // One half wave plus eight of 0.2.
    m.DistributionLength1(1, 200, 1);
    m.AdditionalDistributionLength1(0.2, 200, 8);
    EXPECT_NEAR(m.Pole[100], 1, 1e-12);
    EXPECT_NEAR(m.Pole[25], std::sin(Pi / 8), 1e-12);
    // Triangle with its peak held inside at both extremes.
    for (Extended at : {Extended(0), Extended(0.001), Extended(1), Extended(2)}) {
        m.DistributionLength3(1, at, 200);
        for (int i = 1; i <= 200; ++i) ASSERT_TRUE(std::isfinite(m.Pole[i])) << at;
        const int peak = at < 0.5 ? 1 : 199;
        EXPECT_NEAR(m.Pole[peak], 1, 1e-15) << at;
        EXPECT_NEAR(m.Pole[200], 0, 1e-15) << at;
    }
    m.DistributionLength3(1, 0.5, 200);
    EXPECT_NEAR(m.Pole[100], 1, 1e-15);
    EXPECT_NEAR(m.Pole[50], 0.5, 1e-15);
    EXPECT_NEAR(m.Pole[150], 0.5, 1e-15);
}

// Times at which node `i` crosses zero downwards.
std::vector<Extended> DownCrossings(TStringModel& m, int i, int steps) {
    std::vector<Extended> t;
    Extended prev = m.Pole[i], prevT = m.Time;
    for (int k = 0; k < steps; ++k) {
        m.Calculation();
        if (prev > 0 && m.Pole[i] <= 0) t.push_back(prevT + (m.Time - prevT) * prev / (prev - m.Pole[i]));
        prev = m.Pole[i];
        prevT = m.Time;
    }
    return t;
}

TEST(StringPhysicsTest, StandingWavesReturnWithPeriodTwoLOverNC) {
    const int n = 60;
    const Extended lambda = 10, comp = 0.5;
    for (int mode : {1, 2, 3}) {
        TStringModel m = MakeString(n, lambda, comp);
        // The exact mode over the nodes at x = (i - 1)·dx, ends included.
        for (int i = 1; i <= n + 1; ++i) m.Pole[i] = std::sin(mode * Pi * (i - 1) / n);
        const Extended c = std::sqrt(lambda);
        const Extended period = 2 * m.Dlina / (mode * c);
        const int steps = static_cast<int>(4.5 * period / m.dt);
        const int probe = 1 + n / (2 * mode);  // an antinode
        const auto t = DownCrossings(m, probe, steps);
        ASSERT_GE(t.size(), 4u);
        const Extended measured = (t.back() - t.front()) / (t.size() - 1);
        // Continuum within the scheme's error, and the scheme's own dispersion.
        EXPECT_NEAR(measured / period, 1, 2e-3) << mode;
        const Extended k = mode * Pi / m.Dlina;
        const Extended omega = 2 / m.dt * std::asin(std::sqrt(m.Comp) * std::sin(k * m.dx / 2));
        EXPECT_NEAR(measured / (2 * Pi / omega), 1, 2e-4) << mode;
    }
}

TEST(StringPhysicsTest, BumpSplitsIntoTwoHalfHeightPulses) {
    const int n = 400;
    const Extended lambda = 4, comp = 0.64;
    TStringModel m = MakeString(n, lambda, comp);
    m.Distribution2(1, 0, 0.45, 0.55, n);  // a bump around x = 0.5
    int centre = 1;
    for (int i = 1; i <= n; ++i)
        if (m.Pole[i] > m.Pole[centre]) centre = i;
    const Extended x0 = (centre - 1) * m.dx;
    const Extended c = std::sqrt(lambda);
    const Extended t = 0.15;  // pulses at x0 ± 0.3, well inside the string
    while (m.Time < t - m.dt / 2) m.Calculation();
    int left = 1, right = n / 2 + 1;
    for (int i = 1; i <= n / 2; ++i)
        if (m.Pole[i] > m.Pole[left]) left = i;
    for (int i = n / 2 + 1; i <= n; ++i)
        if (m.Pole[i] > m.Pole[right]) right = i;
    EXPECT_NEAR(m.Pole[left], 0.5, 0.02);
    EXPECT_NEAR(m.Pole[right], 0.5, 0.02);
    EXPECT_NEAR((left - 1) * m.dx, x0 - c * m.Time, 2 * m.dx);
    EXPECT_NEAR((right - 1) * m.dx, x0 + c * m.Time, 2 * m.dx);
    // Between the pulses the string is back at rest.
    EXPECT_NEAR(m.Pole[centre], 0, 0.02);
}

}  // namespace
