// The suite's timing rules: the thread count on its ladder and the fastest
// code path, each fed with the times of a simulated machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/KernelPath.h"
#include "common/PathChoice.h"
#include "common/StepParallel.h"

namespace {

using common::step::PathChoice;
using common::step::ThreadChoice;

// Seconds per unit of a run on `threads` threads.
using Machine = std::function<double(int threads)>;

// Runs `runs` runs up to `most` threads; the total time against that of the
// best fixed count, and how many runs took that count.
struct Outcome {
    double ratio;
    int atBest;
};
Outcome RunOn(ThreadChoice& choice, int most, int runs, const Machine& machine) {
    double total = 0;
    int best = 1;
    for (int t = 1; t <= most; ++t)
        if (machine(t) < machine(best)) best = t;
    int atBest = 0;
    for (int n = 0; n < runs; ++n) {
        const int t = choice.Threads(most);
        EXPECT_GE(t, 1);
        EXPECT_LE(t, most);
        atBest += t == best;
        total += machine(t);
        choice.Took(t, machine(t));
    }
    return {total / (runs * machine(best)), atBest};
}

TEST(ThreadChoice, KeepsWithinAFewPerCentOfTheBestFixedCount) {
    struct Case {
        const char* name;
        Machine machine;
    };
    const Case cases[] = {
        // Every thread adds its share.
        {"compute", [](int t) { return 1.0 / t; }},
        // The memory feeds 16 threads; more only wait on it and on each other.
        {"bandwidth", [](int t) { return 1.0 / std::min(t, 16) * (1 + 0.01 * std::max(0, t - 16)); }},
        // A busy machine: every helper is held up, one thread is fastest.
        {"busy", [](int t) { return t == 1 ? 1.0 : 1.5 + 0.1 * t; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreadChoice choice;
        const Outcome o = RunOn(choice, 32, 5000, c.machine);
        EXPECT_LT(o.ratio, 1.05);
        EXPECT_GT(o.atBest, 4750);
    }
}

TEST(ThreadChoice, FollowsTheMachineAndNeverLosesToOneThread) {
    ThreadChoice choice;
    // All cores fast at first, then the machine gets busy, then quiet again.
    const Machine quiet = [](int t) { return 1.0 / t; };
    const Machine busy = [](int t) { return t == 1 ? 1.0 : 3.0; };
    EXPECT_EQ(choice.Best(32), 32);
    RunOn(choice, 32, 500, quiet);
    EXPECT_EQ(choice.Best(32), 32);
    RunOn(choice, 32, 300, busy);
    const Outcome late = RunOn(choice, 32, 500, busy);
    EXPECT_EQ(choice.Best(32), 1);
    EXPECT_LT(late.ratio, 1.1);
    RunOn(choice, 32, 500, quiet);
    EXPECT_EQ(choice.Best(32), 32);
    // One thread allowed: nothing to choose.
    ThreadChoice single;
    for (int n = 0; n < 10; ++n) EXPECT_EQ(single.Threads(1), 1);
}

TEST(PathChoice, KeepsTheFastestPathAfterAFewRounds) {
    struct Case {
        unsigned available;
        double cost[3];
        int fastest;
    };
    // The widest path slower than the middle one; a tie kept by the lower
    // number; a single path chosen at once.
    for (const Case c : {Case{0b111, {1.0, 1.2, 3.0}, 0}, Case{0b111, {1.3, 1.0, 3.0}, 1},
                         Case{0b101, {1.0, 0.5, 1.0}, 0}, Case{0b100, {1.0, 1.0, 3.0}, 2}}) {
        SCOPED_TRACE(c.available);
        PathChoice choice;
        int runs = 0, spikes = 0;
        while (!choice.Decided() && runs < 100) {
            const int p = choice.Next(c.available);
            ASSERT_TRUE((c.available >> p) & 1u);
            // One run of the fastest path held up by the machine misleads nothing.
            const bool spike = p == c.fastest && runs > 3 && spikes++ == 0;
            choice.Record(p, c.cost[p] * (spike ? 10 : 1));
            ++runs;
        }
        EXPECT_LE(runs, 12);
        EXPECT_EQ(choice.Next(c.available), c.fastest);
    }
}

TEST(PathChoice, AForcedPathIsTakenAndNotTimed) {
    using common::step::KernelPath;
    common::step::KernelPathChoice choice;
    common::step::SetKernelPath(KernelPath::Portable);
    EXPECT_FALSE(choice.Timing());
    EXPECT_EQ(choice.Next(), KernelPath::Portable);
    {
        // A kernel's scope does not override a forced path either.
        const common::step::PathScope scope(KernelPath::Avx2);
        EXPECT_EQ(common::step::CurrentKernelPath(), KernelPath::Portable);
    }
    common::step::SetKernelPath(KernelPath::Automatic);
    if (common::step::Avx2Available()) {
        const common::step::PathScope scope(KernelPath::Portable);
        EXPECT_EQ(common::step::CurrentKernelPath(), KernelPath::Portable);
    }
    EXPECT_TRUE(choice.Timing() || !common::step::Avx2Available());
}

}  // namespace
