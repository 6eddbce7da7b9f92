// The step pool's helper threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include "common/StepParallel.h"
#include "tests/support/PoolLooks.h"

namespace {

void Count(void* context, std::size_t begin, std::size_t end) {
    static_cast<std::atomic<std::size_t>*>(context)->fetch_add(end - begin);
}

// Helpers that looked for the next loop and find one begun that does not
// want them go to sleep at once: looking on, they would take processors
// from the threads at work (and a trial of fewer threads would time that).
TEST(StepPool, HelpersALaterLoopDoesNotWantStopLooking) {
    const testsupport::LongLooks looks;
    constexpr std::size_t kChunk = 16, kCount = 64 * kChunk;
    std::atomic<std::size_t> done{0};
    common::step::ForRanges(kCount, 8, &Count, &done, kChunk);
    ASSERT_EQ(done.load(), kCount);
    // The seven helpers all awake, looking, however late each came.
    ASSERT_TRUE(testsupport::AwakeHelpersComeTo(7, false));
    common::step::ForRanges(kCount, 2, &Count, &done, kChunk);
    EXPECT_EQ(done.load(), 2 * kCount);
    // Only the one helper the second loop wanted looks on.
    EXPECT_TRUE(testsupport::AwakeHelpersComeTo(1, true)) << common::step::AwakeHelpers() << " awake";
}

}  // namespace
