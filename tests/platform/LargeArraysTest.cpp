// Arrays in large pages: the small ones as any vector's, the large ones
// each starting a different way into its first large page.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/LargeArrays.h"

namespace {

using platform::LargeArray;

TEST(LargeArrays, KeepTheirValuesAcrossTheSizeWhereLargePagesBegin) {
    const std::size_t large = platform::kLargeArrayFrom / sizeof(double);
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, large - 1, large, 3 * large + 7}) {
        SCOPED_TRACE(n);
        LargeArray<double> a(n, 0.5);
        for (std::size_t i = 0; i < n; ++i) a[i] = static_cast<double>(i);
        // Growing from one way of allocating into the other and back.
        a.resize(n + large);
        a.shrink_to_fit();
        a.resize(n);
        a.shrink_to_fit();
        ASSERT_EQ(a.size(), n);
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(a[i], static_cast<double>(i));
        if (n > 0) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.data()) % alignof(double), 0u);
        }
    }
    LargeArray<std::int32_t> grown;
    for (std::int32_t i = 0; i < 1 << 20; ++i) grown.push_back(i);
    for (std::int32_t i = 0; i < 1 << 20; ++i) ASSERT_EQ(grown[static_cast<std::size_t>(i)], i);
}

TEST(LargeArrays, SweptSideBySideTheyMeetInDifferentCacheSets) {
    const std::size_t n = platform::kLargeArrayFrom / sizeof(double) * 2;
    std::vector<LargeArray<double>> arrays(16);
    std::set<std::uintptr_t> sets;
    for (LargeArray<double>& a : arrays) {
        a.assign(n, 1.0);
        sets.insert(reinterpret_cast<std::uintptr_t>(a.data()) % 4096);
    }
    EXPECT_EQ(sets.size(), arrays.size());
}

}  // namespace
