#pragma once
// The step pools' tests: the helpers' looks for the next loop stretched far
// beyond any test while alive, so that only a helper's own reasons end
// them, and a wait for the pools' awake helpers.
#include <chrono>
#include <thread>

#include "common/StepParallel.h"

namespace testsupport {

class LongLooks {
public:
    LongLooks() { common::step::LookStretch() = 1'000'000; }
    ~LongLooks() { common::step::LookStretch() = 1; }
    LongLooks(const LongLooks&) = delete;
    LongLooks& operator=(const LongLooks&) = delete;
};

// Waits until at most (below: at least) `count` helpers are awake; whether
// they came to that within a minute, which even a busy machine's scheduler
// needs only a fraction of.
inline bool AwakeHelpersComeTo(int count, bool below) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const int awake = common::step::AwakeHelpers();
        if (below ? awake <= count : awake >= count) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
}

}  // namespace testsupport
