/*
 * Compares two series element by element, value and time alike, and reports each mismatch under
 * its element's index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/solver/region/RegionTestSupport.h"

namespace regiontest {

void ExpectSeriesNear(const solver::ExtendedSeries& actual, const solver::ExtendedSeries& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t n = 0; n < actual.size(); ++n) {
        SCOPED_TRACE(n);
        for (const auto field : {&solver::ExtendedElement::Value, &solver::ExtendedElement::TimeValue}) {
            const Extended a = actual[n].*field, e = expected[n].*field;
            // The tolerance scales with the expected number, so an expected zero must be met
            // exactly.
            EXPECT_NEAR(a, e, 1e-13 * std::fabs(e));
        }
    }
}

}  // namespace regiontest
