// Charges in the plane under Coulomb's law with the program's constants:
// a circling charge against Kepler's laws, and the charge file's refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "gravitation-electrostatic/model/ChargeModel.h"
#include "platform/Errors.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace electrostatic;

TEST(ChargeModelTest, ConstantsAndStartValues) {
    EXPECT_NEAR(CoulombGrv, 8.9918046944574e9, 1e-3);
    TChargeSystem s;
    SetInitialValues(s);
    EXPECT_EQ(s.Grv, CoulombGrv);
    EXPECT_EQ(s.dt, 5e-6);
    EXPECT_EQ(s.MovePointsKulon.size(), 101u);
}

// A negative charge about a fixed positive one moves on a Kepler ellipse of
// μ = k·|q·Q|/m: it comes back after the period T = 2π·√(a³/μ) and its
// nearest approach is a·(1 − e).
TEST(ChargeModelTest, AChargeCirclesAFixedChargeWithKeplersPeriodAndPericentre) {
    TChargeSystem s;
    SetInitialValues(s);
    const Extended Q = 1e-5, q = -1e-5, m = 0.1, r0 = 0.597, v0 = 3.8793099275;
    s.AddStatPlanet(StatCharge(0, 0, 0.1, Q, 0.043, "Положительный"));
    s.AddMovePlanet(MoveCharge(r0, 0, 0, v0, m, q, 0.043, "Отрицательный"));
    const Extended mu = s.Grv * std::abs(q * Q) / m;
    const Extended energy = v0 * v0 / 2 - mu / r0;
    const Extended a = -mu / (2 * energy);
    const Extended h = r0 * v0;
    const Extended e = std::sqrt(1 + 2 * energy * h * h / (mu * mu));
    const Extended T = 2 * M_PI * std::sqrt(a * a * a / mu);
    Extended nearest = r0, angle = 0, back = 0;
    Extended before = 0;
    while (back == 0 && s.Time < 2 * T) {
        s.CalculationStep(false);
        const Extended x = s.MovePoints[1].x, y = s.MovePoints[1].y;
        nearest = std::min(nearest, std::hypot(x, y));
        const Extended now = std::atan2(y, x);
        angle += std::remainder(now - before, 2 * M_PI);
        before = now;
        if (angle >= 2 * M_PI) back = s.Time;
    }
    ASSERT_EQ(s.NumberMovePoints, 1);
    EXPECT_LT(e, 0.01);  // nearly a circle
    EXPECT_NEAR(back, T, 1e-4 * T);
    EXPECT_NEAR(nearest, a * (1 - e), 1e-4 * a);
    // The fixed charge stays where it is.
    EXPECT_EQ(s.StatPoints[1].x, 0);
}

class ChargeFileTest : public testsupport::TempFolderTest {};

TEST_F(ChargeFileTest, PlaneGravitationFilesAreRefusedAsSuch) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddMovePlanet(MoveCharge(0.1, 0, 0, 0, 1, 1e-6, 0.01, "q"));
    const std::string before = gravitation::ChargeFileText(s);
    WriteFile("plane.pld", "Version\r\n1\r\n0\r\n1\r\n");
    try {
        Load(s, "plane.pld");
        FAIL() << "a plane gravitation file was read";
    } catch (const platform::InputError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("плоской гравитации"), std::string::npos) << text;
        EXPECT_NE(text.find("plane.pld"), std::string::npos) << text;
    }
    EXPECT_EQ(gravitation::ChargeFileText(s), before);
}

TEST_F(ChargeFileTest, MoreThanTenStationaryChargesAndManyMovingOnesLoad) {
    TChargeSystem s;
    SetInitialValues(s);
    for (int k = 1; k <= 12; ++k) s.AddStatPlanet(StatCharge(k, 0, 1, k * 1e-6, 0.01, "s" + std::to_string(k)));
    for (int k = 1; k <= 150; ++k) s.AddMovePlanet(MoveCharge(0, k, 0, 0, 1, -1e-6, 0.01, "m" + std::to_string(k)));
    gravitation::Save(s, "many.pld");
    TChargeSystem back;
    Load(back, "many.pld");
    EXPECT_EQ(back.NumberStatPoints, 12);
    EXPECT_EQ(back.StatPointsKulon[12], 12e-6);
    EXPECT_EQ(back.NumberMovePoints, 150);
    EXPECT_TRUE(back.AddMovePlanet(MoveCharge(1, 1, 0, 0, 1, 1e-6, 0.01, "next")));
    EXPECT_EQ(back.MovePointsNames[151], "next");
    EXPECT_EQ(back.MovePointsNames[150], "m150");
}

}  // namespace
