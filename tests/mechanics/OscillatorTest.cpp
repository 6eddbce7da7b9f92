// The three spring models against the harmonic oscillator: periods, the
// friction envelope, the double pendulum's normal modes and its energy over
// a long run; and the checks that keep a model from dividing by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "mechanics/double-spring/DoubleSpringModel.h"
#include "mechanics/model/ParameterCheck.h"
#include "mechanics/spring/SpringModel.h"
#include "mechanics/two-springs/TwoSpringsModel.h"
#include "platform/Errors.h"

using namespace mechanics;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Times at which x(t) crosses 0 going up, interpolated between sub-steps.
std::vector<double> UpCrossings(TTimerModel& model, const std::function<double()>& x, double until) {
    std::vector<double> times;
    double prev = x(), prevT = model.Time;
    while (model.Time < until) {
        model.SubStep();
        const double now = x();
        if (prev < 0 && now >= 0) times.push_back(prevT + (model.Time - prevT) * (-prev) / (now - prev));
        prev = now;
        prevT = model.Time;
    }
    return times;
}

double MeanPeriod(const std::vector<double>& t) { return (t.back() - t.front()) / (t.size() - 1); }

TEST(SpringModel, PeriodIsTwoPiRootOfMassOverStiffness) {
    const std::pair<double, double> cases[] = {{1, 0.1}, {4, 0.1}, {0.5, 2}, {10, 0.05}};
    for (const auto& [k, m] : cases) {
        spring::TSpringModel s;
        s.SetMass(m);
        s.SetUprCoef(k);
        s.Smesh = 0.1;
        const double T = 2 * kPi * std::sqrt(m / k);
        const auto t = UpCrossings(
            s, [&] { return s.Smesh; }, 8 * T);
        ASSERT_GE(t.size(), 6u);
        EXPECT_NEAR(MeanPeriod(t), T, 1e-4 * T) << "k " << k << " m " << m;
    }
}

TEST(SpringModel, FrictionAmplitudeDecaysAsExpOfHalfCoefficient) {
    // From x0 at rest, x = x0·e^(−c·t/2)·(cos ω't + (c/2ω')·sin ω't): where the
    // velocity turns, |x| is exactly x0·e^(−c·t/2).
    for (const double c : {0.1, 0.5, 2.0}) {
        spring::TSpringModel s;
        s.Smesh = 0.1;
        s.Trenie = true;
        s.CoefTrenie = c;
        int turns = 0;
        double prevV = s.vel;
        while (s.Time < 12) {
            const double x = s.Smesh;
            s.SubStep();
            if (prevV != 0 && (prevV < 0) != (s.vel < 0)) {
                const double expected = 0.1 * std::exp(-c * (s.Time - s.dt / 2) / 2);
                EXPECT_NEAR(std::max(std::fabs(x), std::fabs(s.Smesh)), expected, 0.02 * expected) << c;
                ++turns;
            }
            prevV = s.vel;
        }
        EXPECT_GE(turns, 10) << c;
    }
}

TEST(SpringModel, WallFollowsSineOfPeriod) {
    spring::TSpringModel s;
    s.ColebPodves = true;
    s.Period = 2;
    s.ColebAmp = 0.1;
    while (s.Time < 0.5 - 1e-9) s.SubStep();
    // The wall takes its place from the time before the sub-step.
    EXPECT_NEAR(s.PodvesSmesh, 0.1 * std::sin(kPi * (s.Time - s.dt)), 1e-12);
    // Driven, the weight moves though it started at rest.
    EXPECT_GT(std::fabs(s.Smesh), 0.0);
}

TEST(TwoSpringsModel, AxesAreIndependentOscillators) {
    twosprings::TTwoSpringsModel a;
    a.UprCoefX = 1;
    a.UprCoefY = 4;
    a.mass = 0.2;
    a.SmeshX = 0.1;
    a.SmeshY = -0.05;
    twosprings::TTwoSpringsModel b = a;
    const double Tx = 2 * kPi * std::sqrt(0.2 / 1), Ty = 2 * kPi * std::sqrt(0.2 / 4);
    const auto tx = UpCrossings(
        a, [&] { return a.SmeshX; }, 6 * Tx);
    const auto ty = UpCrossings(
        b, [&] { return b.SmeshY; }, 6 * Tx);
    EXPECT_NEAR(MeanPeriod(tx), Tx, 1e-4 * Tx);
    EXPECT_NEAR(MeanPeriod(ty), Ty, 1e-4 * Ty);
    // Without friction each axis keeps its energy (up to the scheme's
    // bounded wobble of order ω·dt).
    const double e0 = 1.0 / 2 * 0.01, e1 = 4.0 / 2 * 0.0025;
    EXPECT_NEAR(a.FirstOscillatorEnergy(), e0, 0.01 * e0);
    EXPECT_NEAR(b.SecondOscillatorEnergy(), e1, 0.01 * e1);
}

// The two normal modes of the row: ω² are the eigenvalues of
// [[(k1+k2)/m1, −k2/m1], [−k2/m2, k2/m2]] and x2/x1 = ((k1+k2) − m1·ω²)/k2.
struct Modes {
    double w2[2];
    double ratio[2];
};
Modes NormalModes(double k1, double k2, double m1, double m2) {
    const double a = (k1 + k2) / m1, b = -k2 / m1, c = -k2 / m2, d = k2 / m2;
    const double tr = a + d, det = a * d - b * c;
    const double disc = std::sqrt(tr * tr / 4 - det);
    Modes m{};
    m.w2[0] = tr / 2 - disc;
    m.w2[1] = tr / 2 + disc;
    for (int i = 0; i < 2; ++i) m.ratio[i] = ((k1 + k2) - m1 * m.w2[i]) / k2;
    return m;
}

TEST(DoubleSpringModel, PureModesKeepTheirShapeAndFrequency) {
    struct Case {
        double k1, k2, m1, m2;
    };
    const Case cases[] = {{1, 1, 0.1, 0.1}, {2, 0.5, 0.1, 0.3}, {1, 3, 0.2, 0.05}};
    for (const Case& c : cases) {
        const Modes modes = NormalModes(c.k1, c.k2, c.m1, c.m2);
        for (int i = 0; i < 2; ++i) {
            doublespring::TDoubleSpringModel d;
            d.UprCoef1 = c.k1;
            d.UprCoef2 = c.k2;
            d.mass1 = c.m1;
            d.mass2 = c.m2;
            d.Smesh1 = 0.05;
            d.Smesh2 = 0.05 * modes.ratio[i];
            const double w = std::sqrt(modes.w2[i]);
            // x(t) = x(0)·cos(ωt) for both weights, over ten periods.
            double worst = 0;
            while (d.Time < 10 * 2 * kPi / w) {
                d.SubStep();
                const double cs = std::cos(w * d.Time);
                worst = std::max(
                    {worst, std::fabs(d.Smesh1 - 0.05 * cs), std::fabs(d.Smesh2 - 0.05 * modes.ratio[i] * cs)});
            }
            const double amplitude = 0.05 * std::max(1.0, std::fabs(modes.ratio[i]));
            EXPECT_LT(worst, 0.01 * amplitude) << "mode " << i << " k1 " << c.k1 << " k2 " << c.k2;
        }
    }
}

TEST(DoubleSpringModel, EnergyStaysBoundedWithoutFrictionAndDecaysWithIt) {
    doublespring::TDoubleSpringModel d;
    d.UprCoef2 = 2.5;
    d.mass2 = 0.3;
    d.Smesh1 = 0.1;
    d.vel2 = -0.2;
    const double e0 = d.Total();
    double lo = e0, hi = e0;
    while (d.Time < 600) {  // ten minutes of model time
        d.SubStep();
        lo = std::min(lo, d.Total());
        hi = std::max(hi, d.Total());
    }
    EXPECT_LT(hi - lo, 0.01 * e0);
    d.Trenie = true;
    d.CoefTrenie = 0.2;
    const double before = d.Total();
    const double t0 = d.Time;
    while (d.Time < t0 + 20) d.SubStep();
    // Friction c takes energy at the rate c·(m1·v1² + m2·v2²) ≈ c·E on average.
    EXPECT_NEAR(d.Total() / before, std::exp(-0.2 * 20), 0.3 * std::exp(-0.2 * 20));
}

TEST(ParameterCheck, RulesRefuseWithTheFieldName) {
    struct Case {
        double v;
        TFieldRule rule;
        bool ok;
    };
    const Case cases[] = {{0, TFieldRule::Any, true},
                          {-1, TFieldRule::Any, true},
                          {0.1, TFieldRule::Positive, true},
                          {0, TFieldRule::Positive, false},
                          {-2, TFieldRule::Positive, false},
                          {0, TFieldRule::NonNegative, true},
                          {-1e-9, TFieldRule::NonNegative, false},
                          {NAN, TFieldRule::Positive, false},
                          {180, TFieldRule::Angle, true},
                          {-180, TFieldRule::Angle, true},
                          {180.01, TFieldRule::Angle, false},
                          {-1e300, TFieldRule::Angle, false},
                          {NAN, TFieldRule::Angle, false}};
    for (const Case& c : cases) {
        if (c.ok) {
            EXPECT_EQ(CheckedFieldValue(c.v, c.rule, "Масса, кг"), c.v);
        } else {
            try {
                CheckedFieldValue(c.v, c.rule, "Масса, кг");
                ADD_FAILURE() << c.v;
            } catch (const platform::ConvertError& e) {
                EXPECT_NE(std::string(e.what()).find("Масса, кг"), std::string::npos);
            }
        }
    }
    EXPECT_EQ(SafeRootOfRatio(8, 2), 2);
    EXPECT_EQ(SafeRootOfRatio(1, 0), 0);
    EXPECT_EQ(SafeRootOfRatio(-1, 2), 0);
    EXPECT_EQ(SafeRootOfRatio(1e308, 1e-308), 0);
}

}  // namespace
