// The condition dialog's arithmetic: units against their definitions, the
// ideal-gas law both ways, and no division by a zero or negative input.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/control/ConditionRules.h"

namespace {

using namespace solver;

TEST(ConditionRulesTest, UnitsConvertAndComeBack) {
    struct Case {
        int unit;
        Extended typed, kelvin;
    } temperatures[] = {{0, 300, 300}, {1, 20, 293}, {2, 68, 68 * 0.56 - 17.8 + 273}, {-1, 50, 0}};
    for (const Case& c : temperatures) {
        EXPECT_NEAR(TemperatureToKelvin(c.typed, c.unit), c.kelvin, 1e-9) << c.unit;
    }
    // Water freezes at 0 C and 32 F, boils at 100 C and 212 F in the shown direction.
    EXPECT_NEAR(KelvinToTemperature(273, 1), 0, 1e-12);
    EXPECT_NEAR(KelvinToTemperature(273, 2), 32, 1e-12);
    EXPECT_NEAR(KelvinToTemperature(373, 2), 212, 1e-12);
    struct PCase {
        int unit;
        Extended typed, pascal;
    } pressures[] = {{0, 101320, 101320}, {1, 1, 101320}, {2, 2, 200000}, {3, 1, 1 / 1.0195e-5}, {7, 1, 0}};
    for (const PCase& c : pressures) {
        EXPECT_NEAR(PressureToPascal(c.typed, c.unit), c.pascal, 1e-6) << c.unit;
        if (c.unit <= 3) {
            EXPECT_NEAR(PascalToPressure(c.pascal, c.unit), c.typed, 1e-9) << c.unit;
        }
    }
}

TEST(ConditionRulesTest, IdealGasCheckAndComputations) {
    EXPECT_TRUE(IdealGasConsistent(300, 101390, 1.1768));
    EXPECT_FALSE(IdealGasConsistent(300, 101320, 1.2));
    EXPECT_FALSE(IdealGasConsistent(0, 101320, 1.2));
    EXPECT_FALSE(IdealGasConsistent(300, 101320, 0));
    // Air at 101320 Pa and 1.2 kg/m3: 294 K (21 C).
    ASSERT_TRUE(ComputeTemperature(101320, 1.2));
    EXPECT_EQ(*ComputeTemperature(101320, 1.2), 294);
    EXPECT_EQ(KelvinToTemperature(*ComputeTemperature(101320, 1.2), 1), 21);
    // Each computed value, put back with the others, satisfies the law.
    const Extended p = *ComputePressure(300, 1.1768);
    EXPECT_TRUE(IdealGasConsistent(300, p, 1.1768));
    const Extended r = *ComputeDensity(101320, 300);
    EXPECT_EQ(r, std::round(101320 / (300 * kConditionGasR) * 1000) / 1000);
    EXPECT_TRUE(IdealGasConsistent(300, 101320, r));
}

TEST(ConditionRulesTest, ComputationsNeedPositiveInputs) {
    const Extended bad[] = {0, -1, NAN};
    for (Extended b : bad) {
        EXPECT_FALSE(ComputeTemperature(b, 1.2));
        EXPECT_FALSE(ComputeTemperature(101320, b));
        EXPECT_FALSE(ComputePressure(b, 1.2));
        EXPECT_FALSE(ComputePressure(300, b));
        EXPECT_FALSE(ComputeDensity(b, 300));
        EXPECT_FALSE(ComputeDensity(101320, b));
    }
}

// Names 1 … count are the saved ones (entry 0 and those past the count are
// not): the later of two equal names is the one meant.
TEST(ConditionRulesTest, TheLastSavedConditionOfANameIsTheOneMeant) {
    const std::vector<std::string> names = {"inlet", "inlet", "wall", "inlet", "hot"};
    EXPECT_EQ(LastConditionNamed(names, 4, "inlet"), 3);
    EXPECT_EQ(LastConditionNamed(names, 2, "inlet"), 1);
    EXPECT_EQ(LastConditionNamed(names, 4, "hot"), 4);
    EXPECT_EQ(LastConditionNamed(names, 3, "hot"), -1);
    EXPECT_EQ(LastConditionNamed(names, 9, "hot"), 4);
    EXPECT_EQ(LastConditionNamed({}, 3, "inlet"), -1);
}

}  // namespace
