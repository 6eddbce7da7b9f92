// The program's constants and the charge file's refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "gravitation-electrostatic/model/ChargeModel.h"
#include "platform/Errors.h"
#include "tests/support/TestSupport.h"

namespace {
using namespace electrostatic;

// Pins the start state of a charge system and what loading does to one: a refused file throws and
// leaves the system as it was, and a system bigger than the start arrays comes back whole from a
// save and a load.
TEST(ChargeModelTest, ConstantsAndStartValues) {
    EXPECT_NEAR(CoulombGrv, 8.9918046944574e9, 1e-3);
    TChargeSystem s;
    SetInitialValues(s);
    EXPECT_EQ(s.Grv, CoulombGrv);
    EXPECT_EQ(s.dt, 5e-6);
    EXPECT_EQ(s.MovePointsKulon.size(), 101u);
}

class ChargeFileTest : public testsupport::TempFolderTest {};

TEST_F(ChargeFileTest, PlaneGravitationFilesAreRefusedAsSuch) {
    TChargeSystem s;
    SetInitialValues(s);
    // One charge makes the earlier state differ from an empty system, so a load that clears first
    // and refuses later shows up in the text compared at the end.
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
    // The arrays start with 101 entries and bodies count from 1, which gives room for 100; 150
    // therefore makes both adding and loading grow them.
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
