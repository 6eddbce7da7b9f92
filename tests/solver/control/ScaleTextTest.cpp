// The display text of scale values under a decimal comma: cut, never
// rounded, and always a text that reads back as a number.
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "solver/control/ScaleText.h"

namespace {

// Runs each test under a decimal comma and puts the former separator back afterwards, because the
// setting is shared with other tests in the process.
class ScaleTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::DecimalSeparator();
        platform::SetDecimalSeparator(',');
    }
    void TearDown() override { platform::SetDecimalSeparator(previous_); }

private:
    char previous_ = '.';
};

// Each tenfold step up in magnitude costs one decimal, and the upper end belongs to its decade: 1
// still has 3 decimals, 5 and 10 have 2. The sign does not count, 7 is the most, and above 100
// none are left.
TEST_F(ScaleTextTest, DecimalsFollowTheDecadeOfTheValue) {
    struct Case {
        Extended value;
        int decimals;
    } cases[] = {
        {0, 7},  {1e-4, 7}, {2e-4, 6}, {1e-3, 6}, {0.005, 5}, {0.05, 4}, {0.5, 3},   {1, 3},        {5, 2},
        {10, 2}, {50, 1},    {100, 1},   {500, 0},   {1000, 0},   {1e6, 0},  {-0.05, 4}, {-273.15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(solver::ScaleDecimals(c.value), c.decimals);
    }
}

// Digits are dropped without rounding, so 1,23456789 at 3 gives 1,234. With 0 decimals the
// separator goes too, and an exponent is carried over behind the cut. A point is recognised as
// well as the comma.
TEST_F(ScaleTextTest, CuttingKeepsDigitsAndTheExponent) {
    struct Case {
        const char* text;
        int n;
        const char* cut;
    } cases[] = {
        {"5", 0, "5"},
        {",", 3, ","},
        {"12345", 2, "12345"},
        {"12,3456", 1, "12,3"},
        {"273,15", 0, "273"},
        {"0,05", 4, "0,05"},
        {"1,23456789", 3, "1,234"},
        {"1.999", 2, "1.99"},
        {"1,5E-6", 7, "1,5E-6"},
        {"1,23456E-6", 2, "1,23E-6"},
        {"1,5E20", 0, "1,5E20"},
        {"-0,123456", 4, "-0,1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(solver::CutDecimals(c.text, c.n), c.cut);
    }
}

// Joins the two steps above: 12.3456 lies between 10 and 100, gets one decimal and is cut to 12,3.
TEST_F(ScaleTextTest, DisplayTextsOfTypicalScalesReadBack) {
    struct Case {
        Extended value;
        const char* text;
    } cases[] = {
        {0.05, "0,05"}, {273.15, "273"}, {12.3456, "12,3"}, {1.5e-6, "1,5E-6"},
        {-10, "-10"},    {0, "0"},         {110000, "110000"}, {0.1, "0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = solver::ScaleDisplayText(c.value);
        EXPECT_EQ(text, c.text);
        // Every shown text converts again (exponent forms included).
        EXPECT_NO_THROW(platform::StrToFloat(text));
    }
    // The tolerance is under 1e-14 of the value, so a lost or shortened exponent would fail here.
    EXPECT_NEAR(static_cast<double>(platform::StrToFloat(solver::ScaleDisplayText(1.5e20))), 1.5e20, 1e6);
}

}  // namespace
