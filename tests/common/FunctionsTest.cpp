/*
 * Pins the results of shared helpers for path cutting, colour palettes, number formatting, legend
 * captions and min/max pairs, then the indexing of the one-based arrays. Table-driven tests feed
 * each row to a helper and stream the input, so a failure names its row. The formatting tests
 * depend on the process-wide decimal separator: they set it first and put the old one back at the
 * end.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/Constant.h"
#include "common/Functions.h"
#include "platform/Numbers.h"

using namespace common;

namespace {
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// The start colour 1, 2, 3 is a marker: an unknown code leaves it in place, while a position
// outside 0..1 gives black, so the two outcomes can be told apart.
Rgb Palette(int code, Extended x) {
    PaletteColor c{1, 2, 3};
    ValueToPaletteColor(code, c, x);
    return {c.r, c.g, c.b};
}
// Has to stay in the namespace of Rgb: googletest finds the printer by argument-dependent lookup,
// and without it a mismatch is shown as raw bytes.
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << '(' << c.r << ',' << c.g << ',' << c.b << ')'; }
}  // namespace

// The cut falls after the last backslash, slash or colon, so a bare drive prefix survives and a
// name without any of them gives an empty string.
TEST(Functions, PathWithoutFileNameKeepsTheSeparator) {
    EXPECT_EQ(PathWithoutFileName("C:\\Suite\\Examples\\tube.lpd"), "C:\\Suite\\Examples\\");
    EXPECT_EQ(PathWithoutFileName("C:\\Suite\\"), "C:\\Suite\\");
    EXPECT_EQ(PathWithoutFileName("/home/u/tube.lpd"), "/home/u/");
    EXPECT_EQ(PathWithoutFileName("C:tube.lpd"), "C:");
    EXPECT_EQ(PathWithoutFileName("tube.lpd"), "");
}

// Between breakpoints the channels run linearly: code 63 at 0.6 is 0.1 into the 0.25 wide step
// from green to yellow, so red is 250 * 0.1 / 0.25 = 100.
TEST(Functions, PalettesAtTheirBreakpoints) {
    const struct {
        int code;
        Extended x;
        Rgb rgb;
    } cases[] = {
        // Palette 63: dark blue, light blue, green, yellow, red.
        {63, 0, {0, 0, 125}},
        {63, 0.25, {0, 125, 250}},
        {63, 0.5, {0, 250, 0}},
        {63, 0.75, {250, 250, 0}},
        {63, 1, {250, 0, 0}},
        {63, 0.6, {100, 250, 0}},
        {63, 0.9, {250, 100, 0}},
        // 64: blue, white, red.
        {64, 0, {0, 0, 255}},
        {64, 0.5, {255, 255, 255}},
        {64, 1, {255, 0, 0}},
        {64, 0.25, {128, 128, 255}},  // 127.5 rounds to the even 128
        // 65: grey ramp.
        {65, 0, {0, 0, 0}},
        {65, 0.5, {128, 128, 128}},  // 127.5 -> 128
        {65, 1, {255, 255, 255}},
        // 66: black, blue, white.
        {66, 0.5, {0, 0, 255}},
        {66, 1, {255, 255, 255}},
        // 67: black, cyan at 0.7, white.
        {67, 0.7, {0, 255, 255}},
        {67, 1, {255, 255, 255}},
        // 68, 69.
        {68, 0.5, {0, 255, 0}},
        {68, 1, {255, 255, 255}},
        {69, 0.5, {255, 0, 0}},
        {69, 1, {255, 255, 255}},
        // 70: sky blue at 0.7; 71: sea green at 0.7.
        {70, 0.7, {0, 170, 255}},
        {70, 1, {255, 255, 255}},
        {71, 0.7, {0, 255, 170}},
        {71, 1, {255, 255, 255}},
        // Outside 0..1 black.
        {63, 1.0000001, {0, 0, 0}},
        {64, -0.1, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Palette(c.code, c.x), c.rgb) << c.code << " at " << (double)c.x;
    // An unknown code leaves the colour as it was.
    EXPECT_EQ(Palette(72, 0.5), (Rgb{1, 2, 3}));
    EXPECT_EQ(Palette(62, 0.5), (Rgb{1, 2, 3}));
}

TEST(Functions, PalettesAreContinuousAtTheirBends) {
    // Palette 63 moves a channel by 250 over a quarter of the range, one level per step of 0.001.
    // The bound of 6 leaves room for rounding in three channels, yet a jump where two segments
    // meet would exceed it.
    for (int code = 63; code <= 71; ++code) {
        for (int i = 0; i < 1000; ++i) {
            const Extended x = i / 1000.0;
            const Rgb a = Palette(code, x), b = Palette(code, (i + 1) / 1000.0);
            EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 6) << code << ' ' << (double)x;
        }
    }
}

// The sign is ignored and the result stays within 0..8. A power of ten counts with the decade
// below it: 1 gives 4 like 0.5, and 10 gives 3 while 50 gives 2.
TEST(Functions, DecimalsByDecade) {
    const struct {
        Extended x;
        int decimals;
    } cases[] = {{0.000005, 8}, {0.0005, 7}, {0.005, 6}, {0.05, 5}, {0.5, 4},  {1, 4},    {10, 3},
                 {50, 2},       {500, 1},    {2000, 0},  {0, 8},    {-0.5, 4}, {1e-7, 8}, {-2000, 0}};
    for (const auto& c : cases) EXPECT_EQ(DecimalsForMagnitude(c.x), c.decimals) << (double)c.x;
}

TEST(Functions, DecimalsForDecadeKeepsTheCallersValueForTinyMagnitudes) {
    const struct {
        Extended m;
        int decimals;
    } cases[] = {{1e-6, 3}, {1e-9, 3}, {0, 3}, {2e-5, 8}, {0.5, 4}, {1e4, 0}};
    for (const auto& c : cases) {
        // The argument must be set before the call, since tiny magnitudes and zero leave it
        // untouched; 3 differs from every computed result in the table.
        int d = 3;
        DecimalsForDecade(c.m, d);
        EXPECT_EQ(d, c.decimals) << (double)c.m;
    }
}

// The line number is the middle argument of GetLegendCaptionLine, while the last one selects among
// the captions of code 1.
TEST(Functions, LegendCaptionsMatchTheTable) {
    EXPECT_EQ(GetLegendCaptionLineCount(3, 0), 2);
    EXPECT_EQ(GetLegendCaptionLineCount(6, 0), 3);
    EXPECT_EQ(GetLegendCaptionLineCount(104, 0), 4);
    EXPECT_EQ(GetLegendCaptionLineCount(1, 4), 3);
    EXPECT_EQ(GetLegendCaptionLineCount(1, 9), 4);
    EXPECT_EQ(GetLegendCaptionLine(2, 2, 7), "температуры, K");
    EXPECT_EQ(GetLegendCaptionLine(1, 3, 2), "температуре, C");
    EXPECT_EQ(GetLegendCaptionLine(1, 3, 5), "скорости на ");
    EXPECT_EQ(GetLegendCaptionLine(1, 4, 13), "на ось Z, м/с");
    EXPECT_EQ(GetLegendCaptionLine(101, 4, 0), "плоскость XY, м/с");
    EXPECT_EQ(GetLegendCaptionLine(4, 2, 0), "плотности, кг/м3");
    // Rows outside the table give nothing.
    EXPECT_EQ(GetLegendCaptionLineCount(1, 14), 0);
    EXPECT_EQ(GetLegendCaptionLineCount(5, 0), 0);
    // Code 3 has two lines, so asking for the third yields an empty string.
    EXPECT_EQ(GetLegendCaptionLine(3, 3, 0), "");
}

TEST(Functions, SelectVariableMinMaxHandsOutTheNthPair) {
    // Each pair is stored minimum first, but the helper takes the maximum first. Pair 13 sits at
    // indices 24 and 25, holding -13 and 130.
    std::array<Extended, 26> pairs{};
    for (int n = 1; n <= 13; ++n) {
        pairs[static_cast<std::size_t>(2 * (n - 1))] = -n;
        pairs[static_cast<std::size_t>(2 * (n - 1) + 1)] = 10 * n;
    }
    for (int n = 1; n <= 13; ++n) {
        Extended mx = 0, mn = 0;
        SelectVariableMinMax(n, mx, mn, pairs);
        EXPECT_EQ(mn, -n);
        EXPECT_EQ(mx, 10 * n);
    }
    Extended mx = 7, mn = 8;
    SelectVariableMinMax(14, mx, mn, pairs);
    EXPECT_EQ(mx, 7);
    EXPECT_EQ(mn, 8);
}

TEST(Functions, TimeValueLinesAreFittedToTenCharacters) {
    // Checks after this use EXPECT, which carries on to the restoring call; a failed ASSERT would
    // return early and leave the changed separator to later tests.
    const char old = platform::DecimalSeparator();
    platform::SetDecimalSeparator('.');
    EXPECT_EQ(TimeValueLine(0.5, 101320), "0.5       " + std::string(15, ' ') + "101320    ");
    EXPECT_EQ(TimeValueLine(1.0 / 3, -2.5), "0.33333333" + std::string(15, ' ') + "-2.5      ");
    platform::SetDecimalSeparator(',');
    EXPECT_EQ(TimeValueLine(0.5, 1), "0,5       " + std::string(15, ' ') + "1         ");
    platform::SetDecimalSeparator(old);
    platform::TextWriter w;
    WriteTimeValueLine(w, 1, 2);
    // Ten characters, fifteen spaces and ten characters make 35; the written line holds two more.
    EXPECT_EQ(w.Text().size(), 37u);
}

// Digits are cut, not rounded. An exponent is kept whole and the mantissa gets the rest: E-7 takes
// three places, leaving seven for 1.23456, or for -1.2345 with its sign.
TEST(Functions, LongNumbersAreCutKeepingTheirMagnitude) {
    const char old = platform::DecimalSeparator();
    platform::SetDecimalSeparator('.');
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {0.5, "0.5       "},                  // fits: unchanged
        {-101320.25, "-101320.25"},           // exactly ten
        {1.0 / 3, "0.33333333"},              // decimals cut
        {1.23456789012345e-7, "1.23456E-7"},  // the exponent stays
        {-1.23456789012345e-7, "-1.2345E-7"},
        {1.23456789012345e-5, "0.00001234"},  // general form without exponent
        {123456789012.5, "1.23456E11"},       // too many integer digits
        {123456789.5, "123456789 "},          // no bare separator at the end
        {1e-6, "1E-6      "},
    };
    for (const auto& c : cases) EXPECT_EQ(FitTo10(c.value), c.text) << c.text;
    platform::SetDecimalSeparator(old);
}

TEST(Constant, ArraysAreIndexedFromOneAndZeroed) {
    // The sizes are the highest valid indices, and index 0 is in range as well. Each dimension is
    // tested past its own end.
    TScalarPole p(3, 2);
    EXPECT_EQ(p(3, 2), 0);
    p(1, 1) = 5;
    p(3, 2) = 7;
    EXPECT_EQ(p(1, 1), 5);
    EXPECT_TRUE(p.InRange(0, 0));
    EXPECT_FALSE(p.InRange(4, 1));
    EXPECT_FALSE(p.InRange(1, 3));
    TVectorPole v(2, 2);
    v(2, 2).x = 1.5;
    EXPECT_EQ(v(2, 2).x, 1.5);
    EXPECT_EQ(v(2, 2).y, 0);
}

TEST(ConstantDeathTest, AnIndexOutOfRangeStopsTheProgramInCheckedBuilds) {
#if defined(QUORVANE_CHECKED) || !defined(NDEBUG)
    TScalarPole p(2, 2);
    // The statement runs in a child process, so the abort does not end the test run, and the
    // child's error output must contain the given text.
    EXPECT_DEATH(p(3, 1) = 1, "check failed");
#else
    GTEST_SKIP() << "index checks are off in this build";
#endif
}
