// The exact double pairs of the step's work copies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "solver/region/StepArithmetic.h"

using solver::ExactPair;

namespace {
Extended FromBits(std::uint64_t mantissa, std::uint16_t signExponent) {
    Extended x = 0;
    std::memcpy(&x, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &signExponent, 2);
    return x;
}
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }
bool SamePair(const ExactPair& a, const ExactPair& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

TEST(StepArithmetic, PairsGiveBackEveryValueOfTheirRange) {
    std::mt19937_64 random(5);
    int checked = 0;
    auto check = [&](Extended x) {
        const ExactPair p = solver::ToPair(x);
        ASSERT_TRUE(SamePair(solver::PairOf(x), p)) << static_cast<double>(x);
        const Extended back = solver::FromPair(p);
        if (std::isfinite(x) && (x == 0 || (std::fabs(x) > 1e-300L && std::fabs(x) < 1e300L))) {
            ASSERT_TRUE(SameBits(back, x)) << static_cast<double>(x);
        }
        ++checked;
    };
    // Any mantissa over the whole range of doubles and beyond it.
    for (int n = 0; n < 200000; ++n) {
        const std::uint64_t m = random() | std::uint64_t{1} << 63;
        const int e = static_cast<int>(random() % 2400) - 1200 + 16383;
        check(FromBits(m, static_cast<std::uint16_t>(e | (random() & 1) << 15)));
    }
    // Mantissas at and next to the halfway point of the rounding to 53 bits,
    // and ones that round up into the next power of two.
    for (int n = 0; n < 20000; ++n) {
        std::uint64_t m = (random() | std::uint64_t{1} << 63) & ~std::uint64_t{0x7FF};
        m |= 0x3FF + random() % 3;
        check(FromBits(m, static_cast<std::uint16_t>(16383 + random() % 40 - 20)));
        check(FromBits(~std::uint64_t{0} - random() % 0x800, static_cast<std::uint16_t>(16383 + random() % 40)));
    }
    using L = std::numeric_limits<Extended>;
    for (const Extended x : {0.0L, -0.0L, 1.0L, -2.5L, 101325.0L, 1e-6L, 9.8e-6L, L::max(), -L::max(), L::min(),
                             L::denorm_min(), L::infinity(), static_cast<Extended>(std::numeric_limits<double>::max()),
                             static_cast<Extended>(std::numeric_limits<double>::min()), 0x1.fffffffffffffffep+1023L})
        check(x);
    EXPECT_GT(checked, 200000);
    // Zeros keep their sign.
    EXPECT_TRUE(std::signbit(solver::FromPair(solver::PairOf(-0.0L))));
    EXPECT_FALSE(std::signbit(solver::FromPair(solver::PairOf(0.0L))));
}
