// The field of point charges at points and over the cells of a map, against
// Coulomb's law, superposition and the field as the potential's gradient.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "gravitation-electrostatic/model/FieldMaps.h"

namespace {
using namespace electrostatic;

// Checks the field and potential of charge sets built by hand or taken from a system. Point
// functions are held against closed formulas and against each other, the vector column kernels
// against the scalar one bit for bit, and the cell grid, plane mapping and colour scale against
// hand-worked values. One makes the single-charge set that several of these tests start from.
TChargeArrays One(Extended q, Extended R, Extended x = 0, Extended y = 0) {
    TChargeArrays c;
    c.Add(x, y, R, q, CoulombGrv);
    return c;
}

TEST(FieldMapsTest, OneChargeInsideOutsideAndAtItsCentre) {
    const Extended q = 2e-6, R = 0.05, k = CoulombGrv;
    const TChargeArrays c = One(q, R, 0.3, -0.2);
    struct Case {
        Extended d;  // distance from the centre along a slanted line
        Extended E, phi;
    };
    // Inside the radius the field falls linearly to zero at the centre while the potential keeps
    // its edge value k·q/R; the point at d = R must fit both formulas.
    for (const Case t : {Case{0.2, k * q / 0.04, k * q / 0.2}, Case{0.05, k * q / (R * R), k * q / R},
                         Case{0.02, k * q * 0.02 / (R * R * R), k * q / R}, Case{0, 0, k * q / R}}) {
        SCOPED_TRACE(t.d);
        // (0.6, 0.8) has length 1, so the point is d from the centre and the field's components
        // are 0.6 and 0.8 of its size.
        const Extended px = 0.3 + t.d * 0.6, py = -0.2 + t.d * 0.8;
        EXPECT_NEAR(CalculateIntensityInPoint(c, px, py), t.E, 1e-12 * k * q / (R * R));
        EXPECT_NEAR(CalculatePotentialInPoint(c, px, py), t.phi, 1e-12 * k * q / R);
        // At the centre the field is zero: it has no direction and the ratios would divide by
        // zero.
        if (t.d > 0) {
            // Away from a positive charge, along the line.
            const auto [Ex, Ey] = IntensityVectorInPoint(c, px, py);
            EXPECT_NEAR(Ex / t.E, 0.6, 1e-12);
            EXPECT_NEAR(Ey / t.E, 0.8, 1e-12);
        }
    }
    // A negative charge pulls the vector towards it.
    const auto [Ex, Ey] = IntensityVectorInPoint(One(-q, R), 1, 0);
    EXPECT_LT(Ex, 0);
    EXPECT_EQ(Ey, 0);
}

TEST(FieldMapsTest, TinyChargesAtThePointAreLeftOutAndNoChargesGiveNothing) {
    // Radius and distance both at most 1e-7: the charge is not in the sum.
    TChargeArrays c = One(1e-6, 1e-8);
    // This charge is large and far enough to count, so the sums must equal those of the set that
    // holds it alone.
    c.Add(1, 0, 0.01, 1e-6, CoulombGrv);
    const TChargeArrays far = One(1e-6, 0.01, 1, 0);
    EXPECT_EQ(CalculatePotentialInPoint(c, 5e-8, 0), CalculatePotentialInPoint(far, 5e-8, 0));
    EXPECT_EQ(CalculateIntensityInPoint(c, 5e-8, 0), CalculateIntensityInPoint(far, 5e-8, 0));
    EXPECT_TRUE(std::isfinite(CalculateIntensityInPoint(One(1e-6, 0), 0, 0)));
    const TChargeArrays none;
    EXPECT_EQ(CalculateIntensityInPoint(none, 0.1, 0.2), 0);
    EXPECT_EQ(CalculatePotentialInPoint(none, 0.1, 0.2), 0);
}

TEST(FieldMapsTest, SuperpositionAndTheFieldIsMinusTheGradientOfThePotential) {
    TChargeArrays c;
    c.Add(-0.2, 0, 0.01, 1e-6, CoulombGrv);
    c.Add(0.2, 0, 0.01, 1e-6, CoulombGrv);
    // Equal charges: no field half way, twice the potential of one.
    EXPECT_NEAR(CalculateIntensityInPoint(c, 0, 0), 0, 1e-6);
    EXPECT_NEAR(CalculatePotentialInPoint(c, 0, 0), 2 * CoulombGrv * 1e-6 / 0.2, 1e-6);
    c.Add(0.1, 0.3, 0.02, -3e-6, CoulombGrv);
    const Extended h = 1e-6;
    for (const auto& p : {std::pair{0.05, -0.1}, std::pair{0.4, 0.4}, std::pair{-0.3, 0.2}}) {
        const auto [x, y] = p;
        const auto [Ex, Ey] = IntensityVectorInPoint(c, x, y);
        // A central difference: its error shrinks with h², and 1e-6 is tiny against the distances
        // to the charges, which leaves room within 1e-5 of the field.
        const Extended gx = (CalculatePotentialInPoint(c, x + h, y) - CalculatePotentialInPoint(c, x - h, y)) / (2 * h);
        const Extended gy = (CalculatePotentialInPoint(c, x, y + h) - CalculatePotentialInPoint(c, x, y - h)) / (2 * h);
        const Extended scale = std::hypot(Ex, Ey);
        EXPECT_NEAR(Ex, -gx, 1e-5 * scale);
        EXPECT_NEAR(Ey, -gy, 1e-5 * scale);
    }
}

TEST(FieldMapsTest, ChargesAreTakenStationaryFirst) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddMovePlanet(MoveCharge(0.1, 0, 0, 0, 1, 1e-6, 0.01, "m"));
    s.AddStatPlanet(StatCharge(-0.1, 0, 1, -2e-6, 0.02, "s"));
    // The moving charge was added first, yet index 0 must be the stationary one: the constructor
    // sets the order, not the calls before it.
    const TChargeArrays c(s);
    ASSERT_EQ(c.Count(), 2);
    const kernel::Charges v = c.View();
    EXPECT_EQ(v.x[0], -0.1);
    EXPECT_EQ(v.r[0], 0.02);
    EXPECT_EQ(v.a[0], CoulombGrv * -2e-6);
    EXPECT_EQ(v.x[1], 0.1);
}

TEST(FieldMapsTest, EveryVectorWidthGivesTheScalarBits) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(-1, 1), q(-1e-5, 1e-5), r(0, 0.1);
    TChargeArrays c;
    // With the one added next this makes 38 charges for 61 points; neither divides by 4 or 8, the
    // doubles in an AVX2 or AVX-512 register, so leftover elements are tested too.
    for (int k = 0; k < 37; ++k) c.Add(pos(rng), pos(rng), r(rng), q(rng), CoulombGrv);
    c.Add(0.25, 0.5, 0, 1e-6, CoulombGrv);  // sampled at its centre: left out
    std::vector<double> py(61);
    for (std::size_t k = 0; k < py.size(); ++k) py[k] = pos(rng);
    // The column runs at x = 0.25, so this point hits the centre of the charge of radius 0.
    py[5] = 0.5;
    for (auto what : {kernel::Quantity::Field, kernel::Quantity::Potential}) {
        std::vector<double> a1(py.size()), a2(py.size());
        kernel::ColumnScalar(c.View(), what, 0.25, py.data(), static_cast<int>(py.size()), a1.data(), a2.data());
        for (auto isa : {kernel::Isa::Avx2, kernel::Isa::Avx512}) {
            if (!gravitation::kernel::Supported(isa)) continue;
            std::vector<double> b1(py.size()), b2(py.size());
            kernel::Column(c.View(), what, 0.25, py.data(), static_cast<int>(py.size()), b1.data(), b2.data(), isa);
            EXPECT_EQ(a1, b1);
            if (what == kernel::Quantity::Field) {
                EXPECT_EQ(a2, b2);
            }
        }
    }
}

TEST(FieldMapsTest, CellGridCountsAndSamplePoints) {
    struct Case {
        int W, H, Zern, nx, ny;
    };
    // Halves round to even: 10/4 = 2.5 → 2, 14/4 = 3.5 → 4.
    for (const Case c :
         {Case{800, 600, 1, 801, 601}, Case{10, 14, 4, 3, 5}, Case{7, 7, 2, 5, 5}, Case{0, 0, 3, 1, 1}}) {
        // The count is the rounded quotient plus one: 800/1 gives 801, 7/2 = 3.5 gives 4 + 1 = 5,
        // and a box of zero size still has one cell.
        const TCellGrid g(c.W, c.H, c.Zern);
        EXPECT_EQ(g.nx, c.nx) << c.W << " " << c.Zern;
        EXPECT_EQ(g.ny, c.ny) << c.H << " " << c.Zern;
    }
    const TCellGrid one(5, 5, 1), three(9, 9, 3);
    EXPECT_EQ(one.SampleX(2), 2);
    EXPECT_EQ(one.Left(2), 2);
    // Cells of 3 pixels are sampled at 3·(i − 0.5): 1.5 for the first, 4.5 for the second.
    EXPECT_EQ(three.SampleX(1), 1.5);
    EXPECT_EQ(three.SampleY(2), 4.5);
    EXPECT_EQ(three.Left(1), 1);
    EXPECT_EQ(three.Top(2), 4);
    EXPECT_EQ(three.ArrowX(2), 4);  // 4.5 to even
    EXPECT_EQ(one.ArrowX(3), 2);    // 2.5 to even
    const TPlaneMapping m{400, 100, 50, 10, -5};
    // Model zero is at screen 100 + 10 = 110 and 50 − 5 = 45; y grows upwards in the model, hence
    // the minus.
    EXPECT_EQ(m.ModelX(110 + 400 * 0.25), 0.25);
    EXPECT_EQ(m.ModelY(45 - 400 * 0.5), 0.5);
}

TEST(FieldMapsTest, ScaleClampsAndEqualBounds) {
    struct Case {
        Extended v, Min, Max, g;
    };
    // Above Max the position is 0.99, not 1, which belongs to Max itself; below Min it is 1e-8.
    // Equal bounds and NaN also give 1e-8 instead of a quotient that has no value.
    for (const Case c : {Case{5, 0, 10, 0.5}, Case{11, 0, 10, 0.99}, Case{10, 0, 10, 1}, Case{-1, 0, 10, 1e-8},
                         Case{0, 0, 10, 0}, Case{3, 3, 3, 1e-8}, Case{0, 0, 0, 1e-8}, Case{NAN, 0, 1, 1e-8}}) {
        EXPECT_EQ(ScalePosition(c.v, c.Min, c.Max), c.g) << c.v << " in " << c.Min << ".." << c.Max;
    }
    // Palette 64 runs from blue through white to red.
    EXPECT_EQ(ValueColor(-5, 0, 1, 64), platform::RGBToColor(0, 0, 255));
    EXPECT_EQ(ValueColor(7, 0, 1, 64), ValueColor(0.99, 0, 1, 64));
    EXPECT_EQ(ValueColor(1, 0, 1, 64), platform::RGBToColor(255, 0, 0));
    EXPECT_EQ(ValueColor(2, 2, 2, 64), ValueColor(-1, 0, 1, 64));
}

TEST(FieldMapsTest, SettingsStartAsTheProgramStarts) {
    const TFieldMapSettings s;
    EXPECT_EQ(s.Zern, 4);
    EXPECT_EQ(s.IntensityMax, 8.9e6 / 3);
    EXPECT_EQ(s.IntensityMin, s.IntensityMax / 100);
    EXPECT_EQ(s.VectorIntensityMin, s.IntensityMax / 100);
    EXPECT_EQ(s.PotentialMin, -s.PotentialMax);
    EXPECT_EQ(s.PotentialMax, 8.9e5 / 3);
    // The head rotations turn by ±20° and keep lengths.
    EXPECT_NEAR(s.Povmatr[1][1] * s.Povmatr[2][2] - s.Povmatr[1][2] * s.Povmatr[2][1], 1, 1e-15);
    EXPECT_NEAR(std::atan2(s.Povmatr[1][2], s.Povmatr[1][1]) * 180 / M_PI, 20, 1e-12);
    // The second matrix is the same turn the other way.
    EXPECT_EQ(s.Povmatr2[1][2], -s.Povmatr[1][2]);
    EXPECT_EQ(s.FixedVectorColor(), platform::clBlack);
}

}  // namespace
