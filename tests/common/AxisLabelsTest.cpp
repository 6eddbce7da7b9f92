// Axis label texts: the decade cut, the sign, tiny values and texts in
// exponent form, which keep their exponent.
#include <gtest/gtest.h>

#include "common/AxisLabels.h"
#include "platform/Numbers.h"

namespace common {
namespace {

struct SeparatorScope {
    char saved = platform::DecimalSeparator();
    explicit SeparatorScope(char c) { platform::SetDecimalSeparator(c); }
    ~SeparatorScope() { platform::SetDecimalSeparator(saved); }
};

TEST(AxisLabelsTest, DecadeTable) {
    const struct {
        double magnitude;
        int decimals;
    } cases[] = {{1e-9, 8}, {1e-4, 8}, {2e-4, 7}, {1e-3, 7}, {0.5, 4},  {1, 4},      {1.5, 3},
                 {10, 3},   {99, 2},   {100, 2},  {101, 1},  {1000, 1}, {1000.5, 0}, {1e9, 0}};
    for (const auto& c : cases) EXPECT_EQ(LabelDecimals(c.magnitude), c.decimals) << c.magnitude;
}

TEST(AxisLabelsTest, LabelsCutTheGeneralText) {
    const SeparatorScope comma(',');
    const struct {
        double v;
        const char* axis;
        const char* energy;
    } cases[] = {
        {0, "0", "0"},
        {-2.5, "-2,5", "-2,5"},
        {2.5, "2,5", "2,5"},
        {1234.5678, "1234", "1234"},              // no decimals: cut, not rounded
        {123.456789, "123,4", "123,4"},           // one decimal in (2, 3]
        {0.123456789, "0,1234", "0,1234"},        // four in (-1, 0]
        {-3.14159e-9, "-3,1E-9", "-3,14159E-9"},  // tiny: two mantissa digits
        {1e-10, "1E-10", "1E-10"},
        // Between 1e-8 and 1e-5 the general text is in exponent form: the
        // mantissa is cut to the decade's decimals, the exponent stays.
        {3.14159265358979e-6, "3,14159265E-6", "3,14159265E-6"},
        {-2.5e-7, "-2,5E-7", "-2,5E-7"},
        {1.5e20, "1E20", "1E20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AxisValueToStr(c.v), c.axis) << c.v;
        EXPECT_EQ(EnergyAxisValueToStr(c.v), c.energy) << c.v;
    }
}

TEST(AxisLabelsTest, FloatToStrDigitsKeepsNAfterTheSeparator) {
    const SeparatorScope point('.');
    const struct {
        int n;
        double v;
        const char* text;
    } cases[] = {{2, 3.14159, "3.14"},       {2, 10, "10"},        {2, -0.5, "-0.5"}, {0, 3.7, "3."},
                 {2, 1.23456e-7, "1.23E-7"}, {2, 12.3456, "12.34"}};
    for (const auto& c : cases) EXPECT_EQ(FloatToStrDigits(c.n, c.v), c.text) << c.v;
}

}  // namespace
}  // namespace common
