// The heat rod: defaults, the four end kinds, scale and labels, and the
// physics of the heat equation.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "fields1d/model/RodModel.h"
#include "platform/Numbers.h"
#include "tests/support/TestSupport.h"

using namespace fields1d;

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

// A rod of n cells with the given Comp, ends from `b`.
TRodModel MakeRod(int n, Extended comp, const TBoundaryValues& b) {
    TRodModel m;
    m.SetDefaultConditions({});
    const Extended alfa = 0.2L / (0.3L * 7800);
    const Extended dx = 1.0L / n;
    EXPECT_TRUE(m.SetGeneralConditions({1, 0.2, 0.3, 7800, 288, true, n, 0, comp * dx * dx / alfa}));
    EXPECT_TRUE(m.SetBoundaryConditions(b));
    return m;
}

TBoundaryValues Ends(TEndValues left, TEndValues right) {
    TBoundaryValues b;
    b.Left = left;
    b.Right = right;
    return b;
}

// Heat per unit area held by the inner cells.
Extended Heat(const TRodModel& m) {
    Extended s = 0;
    for (int i = 2; i <= m.NumberX; ++i) s += m.Pole[i];
    return m.c * m.ro * m.dx * s;
}

TEST(RodTest, DefaultsAndFirstStep) {
    TRodModel m;
    m.SetDefaultConditions({});
    ASSERT_TRUE(m.SetBoundaryConditions(TRodModel::DefaultBoundaryValues()));
    EXPECT_NEAR(m.alfa, 8.547e-5, 1e-8);
    EXPECT_NEAR(m.Comp, 0.00342, 1e-5);
    EXPECT_EQ(m.MinValue, 288);
    EXPECT_EQ(m.MaxValue, 500);
    EXPECT_EQ(m.DrawPeriod, 500);
    m.Calculation();
    EXPECT_EQ(m.Pole[1], 500);
    EXPECT_EQ(m.Pole[201], 288);
    EXPECT_NEAR(m.Pole[2], 288 + m.Comp * (500 - 288), 1e-12);
    // The scale is not symmetric, and labels take the mean of the bounds.
    int decimals = 0;
    EXPECT_EQ(m.CalcLabelWidth(6, decimals, 288, 500), 6 * 5);  // "500.0"
    EXPECT_EQ(decimals, 1);
    decimals = 3;
    EXPECT_EQ(m.CalcLabelWidth(6, decimals, -5, 5), 0);
    EXPECT_EQ(decimals, 3);
}

TEST(RodTest, NoFluxAndNoExchangeActAsInsulation) {
    const TEndValues insulated{4};
    const TEndValues kinds[] = {{2, 0}, {3, 400, 0}, {4, 0, 0, true, 1, 300, 50}};
    for (const auto& kind : kinds) {
        TRodModel a = MakeRod(40, 0.4, Ends(insulated, insulated));
        TRodModel b = MakeRod(40, 0.4, Ends(kind, kind));
        for (TRodModel* m : {&a, &b}) m->Distribution1(450, 0.2, 0.4, 40);
        for (int k = 0; k < 300; ++k) {
            a.Calculation();
            b.Calculation();
        }
        for (int i = 1; i <= 41; ++i) ASSERT_EQ(a.Pole[i], b.Pole[i]) << kind.Kind << " cell " << i;
    }
}

TEST(RodTest, PeriodicLawDrivesTemperatureAndFlux) {
    TRodModel m = MakeRod(20, 0.3, Ends({1, 0, 0, true, 7, 300, 20}, {2, 0, 0, true, 5, 10, 4}));
    for (int k = 0; k < 30; ++k) {
        const Extended t = m.Time;
        m.Calculation();
        ASSERT_NEAR(m.T1, 300 + 20 * std::sin(2 * Pi * t / 7), 1e-12);
        ASSERT_EQ(m.Pole[1], m.T1);
        ASSERT_NEAR(m.Q2, 10 + 4 * std::sin(2 * Pi * t / 5), 1e-12);
    }
}

TEST(RodPhysicsTest, SineModeDecaysAsDiscreteAndContinuumSolutionsSay) {
    const int n = 50;
    TRodModel m = MakeRod(n, 0.25, Ends({1, 288}, {1, 288}));
    const Extended a = 40;
    for (int i = 1; i <= n + 1; ++i) m.Pole[i] = 288 + a * std::sin(Pi * (i - 1) / n);
    const int steps = 4000;
    for (int k = 0; k < steps; ++k) m.Calculation();
    const Extended g = 1 - 4 * m.Comp * std::pow(std::sin(Pi / (2 * n)), 2);
    const Extended discrete = a * std::pow(g, steps);
    const Extended continuum = a * std::exp(-m.alfa * Pi * Pi * m.Time / (m.Dlina * m.Dlina));
    ASSERT_LT(discrete, 0.5 * a);  // a real decay was followed
    for (int i = 2; i <= n; ++i) {
        const Extended shape = std::sin(Pi * (i - 1) / n);
        ASSERT_NEAR(m.Pole[i] - 288, discrete * shape, 1e-9) << i;
        ASSERT_NEAR(m.Pole[i] - 288, continuum * shape, 2e-3 * a) << i;
    }
}

TEST(RodPhysicsTest, InsulatedEndsKeepTheHeat) {
    TRodModel m = MakeRod(60, 0.45, Ends({4}, {4}));
    m.Distribution2(500, 288, 0.1, 0.35, 60);
    const Extended heat = Heat(m);
    Extended mean = 0;
    for (int i = 2; i <= 60; ++i) mean += m.Pole[i];
    mean /= 59;
    for (int k = 0; k < 20000; ++k) m.Calculation();
    EXPECT_NEAR(Heat(m) / heat, 1, 1e-13);
    for (int i = 1; i <= 61; ++i) ASSERT_NEAR(m.Pole[i], mean, 1e-6) << i;
}

TEST(RodPhysicsTest, FixedEndsRelaxToTheStraightProfile) {
    const int n = 20;
    TRodModel m = MakeRod(n, 0.4, Ends({1, 500}, {1, 288}));
    m.Distribution1(450, 0.3, 0.7, n);
    for (int k = 0; k < 5000; ++k) m.Calculation();
    for (int i = 1; i <= n + 1; ++i) ASSERT_NEAR(m.Pole[i], 500 + (288 - 500) * (i - 1.0L) / n, 1e-6) << i;
}

TEST(RodPhysicsTest, HeatFluxAddsExactlyQTimesT) {
    for (Extended q : {Extended(1500), Extended(-700)}) {
        TRodModel m = MakeRod(40, 0.3, Ends({2, q}, {4}));
        const Extended heat = Heat(m);
        for (int k = 0; k < 3000; ++k) m.Calculation();
        EXPECT_NEAR(Heat(m) - heat, q * m.Time, 1e-9 * std::fabs(q * m.Time)) << q;
    }
}

TEST(RodPhysicsTest, ConvectiveEndsBalanceInflowAndOutflow) {
    const int n = 100;
    TRodModel m = MakeRod(n, 0.45, Ends({3, 500, 3}, {3, 288, 2}));
    for (int k = 0; k < 300000; ++k) m.Calculation();
    // Steady: what the left end takes in the right end gives off.
    EXPECT_NEAR(m.Q1 + m.Q2, 0, 1e-6 * m.Q1);
    EXPECT_GT(m.Q1, 0);
    // Through the rod the same flux, Lambda times the slope.
    const Extended slope = (m.Pole[10] - m.Pole[90]) / (80 * m.dx);
    EXPECT_NEAR(m.Lambda * slope, m.Q1, 1e-6 * m.Q1);
    // And the series of the three resistances (the fluxes act on the cells
    // next to the ends, so the conducting length is (n - 2)·dx).
    const Extended q = (500 - 288) / (1 / 3.0L + (n - 2) * m.dx / m.Lambda + 1 / 2.0L);
    EXPECT_NEAR(m.Q1, q, 0.01 * q);
}

TEST(RodTest, PresetsSetEndsAndField) {
    const auto t1 = TRodModel::TaskBoundaryValues(1, {});
    EXPECT_EQ(t1.Left.Kind, 3);
    EXPECT_EQ(t1.Left.Value, 500);
    EXPECT_EQ(t1.Left.Alfa, 3);
    EXPECT_EQ(t1.Right.Kind, 3);
    EXPECT_EQ(t1.Right.Alfa, 2);
    EXPECT_EQ(TRodModel::TaskBoundaryValues(2, {}).Right.Kind, 4);
    const auto t4 = TRodModel::TaskBoundaryValues(4, {});
    EXPECT_EQ(t4.Left.Value, 288);
    EXPECT_FALSE(t4.Left.Periodic);
    TRodModel m;
    m.SetDefaultConditions({});
    m.ApplyTaskField(1);
    EXPECT_FALSE(m.InitialCondition);
    m.ApplyTaskField(4);
    EXPECT_EQ(m.Pole[100], 450);
    // Stop after a local distribution returns to the start-up field.
    m.Stop();
    EXPECT_EQ(m.Pole[100], 288);
}

}  // namespace

namespace {

// Numbers the fields accept whose differences or fluxes overflow the
// step: refused with a message, the rod as it was.
TEST(RodRefusalTest, ValuesWhoseStepOverflowsAreRefused) {
    testsupport::MessageCapture messages;
    TRodModel m;
    m.SetDefaultConditions({});
    const TGeneralValues good = m.GeneralValues();
    TGeneralValues hot = good;
    hot.T0 = 1e308;
    EXPECT_FALSE(m.SetGeneralConditions(hot));
    EXPECT_EQ(messages.Last(), texts::BigT0);
    EXPECT_EQ(m.T0, good.T0);
    // The exchange past what the step takes: refused with the bound.
    const std::string exchange = "Коэффициент теплопередачи ";
    struct Case {
        TEndValues end;
        bool taken;
        std::string message;  // its start, when refused
    };
    const Case cases[] = {
        {{3, 300, 1e308}, false, exchange},               // heat exchange
        {{3, 300, 1e300}, false, exchange},               // heat exchange
        {{3, 300, 1e6}, false, exchange},                 // finite but past the step's bound
        {{3, 300, -1}, false, texts::NegativeExchange},   // heat flowing the wrong way
        {{1, 1e308}, false, texts::BigEnd},               // end temperature
        {{2, 1e308}, false, texts::BigEnd},               // flux
        {{3, 1e308, 10}, false, texts::BigEnd},           // air temperature
        {{1, 0, 0, true, 1, 300, 1e308}, false, texts::BigEnd},  // the law's amplitude
        {{4, 1e308}, true, ""},                           // insulated: the value is not used
        {{3, 300, 1e4}, true, ""},                        // strong exchange the step takes
        {{1, 0}, false, texts::BadEndT},                  // absolute zero held at the end
        {{3, -5, 10}, false, texts::BadEndT},             // surroundings below absolute zero
        {{1, 300, 0, true, 1, 100, 150}, false, texts::BadEndT},  // a law swinging below zero
        {{2, -1e3}, true, ""},                            // a flux leaving the rod
    };
    for (const Case& c : cases) {
        messages.Clear();
        TBoundaryValues b;
        b.Left = {1, 288};
        b.Right = c.end;
        const int gu2 = m.GU2;
        const Extended alfa2 = m.alfa2;
        EXPECT_EQ(m.SetBoundaryConditions(b), c.taken) << c.end.Kind << " " << c.end.Value << " " << c.end.Alfa;
        if (c.taken) {
            EXPECT_EQ(messages.Count(), 0u);
            continue;
        }
        EXPECT_EQ(messages.Last().rfind(c.message, 0), 0u) << messages.Last();
        if (c.message == exchange) {
            EXPECT_NE(messages.Last().find("больше " + platform::FloatToStr(m.c * m.ro * m.dx / m.dt)),
                      std::string::npos)
                << messages.Last();
        }
        EXPECT_EQ(m.GU2, gu2);
        EXPECT_EQ(m.alfa2, alfa2);
    }
}

}  // namespace
