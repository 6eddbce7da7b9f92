// The suite's timing rules: the thread count on its ladder and the fastest
// code path, each fed with the times of a simulated machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "common/KernelPath.h"
#include "common/PathChoice.h"
#include "common/StepParallel.h"

namespace {

using common::step::PathChoice;
using common::step::ThreadChoice;

// Seconds per unit of a run on `threads` threads.
using Machine = std::function<double(int threads)>;

// Runs `runs` runs up to `most` threads, `free` of the machine's processors
// free (all by default); the total time against that of the best fixed
// count, and how many runs took that count.
struct Outcome {
    double ratio;
    int atBest;
};
Outcome RunOn(ThreadChoice& choice, int most, int runs, const Machine& machine, int free = 0) {
    if (free == 0) free = most;
    double total = 0;
    int best = 1;
    for (int t = 1; t <= most; ++t)
        if (machine(t) < machine(best)) best = t;
    int atBest = 0;
    for (int n = 0; n < runs; ++n) {
        const int t = choice.Threads(most, free);
        EXPECT_GE(t, 1);
        EXPECT_LE(t, std::min(most, free));
        atBest += t == best;
        total += machine(t);
        choice.Took(t, machine(t));
    }
    return {total / (runs * machine(best)), atBest};
}

// A machine whose runs vary: the mean seconds per unit of a count, and one
// run's time drawn around it (the same draws for every rule and count).
struct NoisyMachine {
    std::function<double(int threads)> mean;
    std::function<double(int threads, double draw)> run;
};

// Draws in [0, 1), the same from the same seed.
struct Draws {
    std::uint64_t seed;
    double operator()() {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / static_cast<double>(1ULL << 53);
    }
};

// A run's time against its count's steady time, `since` runs after a
// change to more threads (`more`) or to fewer: the data moves between the
// processors' caches. The first run of all counts as one after more.
using Settling = std::function<double(bool more, int since)>;

// `runs` runs chosen by the rule: their total time against that of the best
// fixed count, the share of runs on that count, and the longest stretch of
// runs on `watched` threads.
struct NoisyOutcome {
    double ratio, atBest;
    int longest;
};
NoisyOutcome RunOnNoisy(int most, int runs, const NoisyMachine& m, const Settling& settling, int watched = 1) {
    int best = 1;
    for (int t = 2; t <= most; ++t)
        if (m.mean(t) < m.mean(best)) best = t;
    Draws draw{12345};
    ThreadChoice choice;
    double total = 0;
    int last = 0, since = 0, atBest = 0, stretch = 0, longest = 0;
    bool more = false;
    for (int n = 0; n < runs; ++n) {
        const int t = choice.Threads(most, most);
        if (t != last) {
            more = t > last;
            since = 0;
            stretch = 0;
        }
        const double took = m.run(t, draw()) * settling(more, since);
        ++since;
        ++stretch;
        last = t;
        atBest += t == best;
        if (t == watched) longest = std::max(longest, stretch);
        total += took;
        choice.Took(t, took);
    }
    return {total / (runs * m.mean(best)), static_cast<double>(atBest) / runs, longest};
}

// The same, each run after a change of count costing `penalty` more.
double RatioOnNoisy(int most, int runs, const NoisyMachine& m, double penalty) {
    return RunOnNoisy(most, runs, m, [penalty](bool, int since) { return since == 0 ? 1 + penalty : 1; }).ratio;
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
        EXPECT_GT(o.atBest, 4500);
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
    // Back to many threads within a few trials (each that changes nothing
    // waits longer for the next).
    RunOn(choice, 32, 2000, quiet);
    EXPECT_EQ(choice.Best(32), 32);
    // One thread allowed: nothing to choose.
    ThreadChoice single;
    for (int n = 0; n < 10; ++n) EXPECT_EQ(single.Threads(1, 1), 1);
}

TEST(ThreadChoice, TakesNoMoreThreadsThanOtherWorkLeavesFree) {
    ThreadChoice choice;
    const Machine compute = [](int t) { return 1.0 / t; };
    RunOn(choice, 32, 500, compute);
    EXPECT_EQ(choice.Best(32), 32);
    // Other work takes every processor: one thread at once, every run.
    const Outcome held = RunOn(choice, 32, 300, compute, 1);
    EXPECT_EQ(held.atBest, 0);
    // Ten free: the fastest count that fits (RunOn checks none above ten).
    RunOn(choice, 32, 500, compute, 10);
    EXPECT_EQ(choice.Best(32), 8);
    // Three quarters of a rung free or more (one other task running, or a
    // few on a busy machine): as many as are free, not the rung below;
    // under three quarters free, the rung below.
    struct Case {
        int free, best;
    };
    for (const Case c : {Case{29, 29}, Case{20, 16}, Case{13, 13}, Case{6, 6}, Case{5, 4}}) {
        SCOPED_TRACE(c.free);
        RunOn(choice, 32, 500, compute, c.free);
        EXPECT_EQ(choice.Best(32), c.best);
    }
    // Quiet again: the most threads soon, on the old timings' word.
    const Outcome back = RunOn(choice, 32, 300, compute);
    EXPECT_EQ(choice.Best(32), 32);
    EXPECT_GT(back.atBest, 200);
    const int free = common::step::FreeProcessors();
    EXPECT_GE(free, 1);
    EXPECT_LE(free, common::step::AvailableThreads());
}

TEST(ThreadChoice, JudgesACountByItsMeanTimeOnANoisyMachine) {
    // Several threads are usually faster, but a quarter of their runs wait
    // for a helper that the machine holds up: on the mean one thread wins.
    const NoisyMachine heldUp{
        [](int t) { return t == 1 ? 1.0 : 0.75 * 0.7 + 0.25 * 3.0; },
        [](int t, double u) { return t == 1 ? 0.95 + 0.1 * u : (u < 0.25 ? 3.0 : 0.7); }};
    // Bandwidth-bound: 8 and 16 threads within 2 %, each run ±20 %; the
    // choice must not keep changing between them.
    const auto bandwidth = [](int t) { return t >= 16 ? 1.02 + 0.01 * (t - 16) : t >= 8 ? 1.0 : 8.0 / t; };
    const NoisyMachine noisy{bandwidth, [bandwidth](int t, double u) { return bandwidth(t) * (0.8 + 0.4 * u); }};
    struct Case {
        const char* name;
        const NoisyMachine& machine;
    };
    for (const Case& c : {Case{"held-up helpers", heldUp}, Case{"bandwidth", noisy}}) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(RatioOnNoisy(32, 5000, c.machine, 1.0), 1.05);
    }
}

TEST(ThreadChoice, EndsTrialsOfSlowerCountsAtOnceThoughTheirRunsVary) {
    // All threads fastest, one run in sixteen held up; half of them 1.3 times
    // slower, one thread twelve times, each of its runs a half slower or
    // faster: noisy, but far behind on the mean. A trial of one thread ends
    // after its warm runs and two counted ones, and the trials of the slower
    // half are not drawn out: the total time stays near the best count's.
    const auto mean = [](int t) { return t == 1 ? 12.0 : t <= 16 ? 1.3 * 16.0 / t : 1.0; };
    const auto run = [mean](int t, double u) {
        if (t == 1) return mean(t) * (u < 0.5 ? 0.5 : 1.5);
        return mean(t) * (u < 1.0 / 16 ? 3.0 : 1.0);
    };
    Draws draw{99};
    ThreadChoice choice;
    int last = 0, stretch = 0, longestOne = 0;
    double total = 0;
    constexpr int kRuns = 20000;
    for (int n = 0; n < kRuns; ++n) {
        const int t = choice.Threads(32, 32);
        stretch = t == last ? stretch + 1 : 1;
        last = t;
        if (t == 1) longestOne = std::max(longestOne, stretch);
        const double took = run(t, draw());
        total += took;
        choice.Took(t, took);
    }
    EXPECT_LE(longestOne, 4);
    // The best count's mean: one run in sixteen three times as long.
    EXPECT_LT(total / (kRuns * mean(32) * (1 + 2.0 / 16)), 1.025);
}

TEST(ThreadChoice, TimesACountOnlyOnceItsRunsHaveSettled) {
    // 32 threads 5 % faster than 16 and 20 times faster than one, each run
    // within ±10 %; after more threads the runs settle over five runs,
    // after fewer over three, as on this kind of machine. Counted from their
    // third run, the trials of 32 looked slower than 16, which was kept; and
    // one thread's trials, four runs each, cost most of what was left.
    // The first runs of all settle over longer and stand still on the way
    // (the region's memory touched the first time): the first trial of 32,
    // counted from its fourth run, made it look slower than 16 for long.
    const auto mean = [](int t) {
        return t >= 32 ? 1.0 : t >= 16 ? 1.05 : t >= 8 ? 1.5 : t >= 4 ? 3.0 : t >= 2 ? 6.0 : 20.0;
    };
    const NoisyMachine machine{mean, [mean](int t, double u) { return mean(t) * (0.9 + 0.2 * u); }};
    const auto settling = [](bool firstRuns) -> Settling {
        return [firstRuns, started = false](bool more, int since) mutable {
            constexpr double kFirst[] = {100, 3.2, 2.7, 2.6, 1.8, 1.2, 1.05};
            constexpr double kMore[] = {4.8, 2.7, 1.7, 1.4, 1.15}, kFewer[] = {2.0, 1.3, 1.1};
            if (since == 0 && started) firstRuns = false;
            started = true;
            if (firstRuns) return since < 7 ? kFirst[since] : 1.0;
            if (more) return since < 5 ? kMore[since] : 1.0;
            return since < 3 ? kFewer[since] : 1.0;
        };
    };
    for (const bool firstRuns : {false, true})
        for (const int runs : {3000, 20000}) {
            SCOPED_TRACE(testing::Message() << "first runs settle: " << firstRuns << ", runs: " << runs);
            const NoisyOutcome o = RunOnNoisy(32, runs, machine, settling(firstRuns));
            // Beside the first run's own hundred times.
            EXPECT_LT(o.ratio, 1.05 + (firstRuns ? 100.0 / runs : 0));
            EXPECT_GT(o.atBest, 0.9);
            EXPECT_EQ(o.longest, 1);
        }
}

TEST(ThreadChoice, EndsATrialClearlySlowerOnItsSettledRuns) {
    // 16 threads 1.35 times slower than 32, too near for the early cut,
    // each run within ±2 %, or its steps in two phases 10 % apart: a trial
    // of 16 ends on its fourth counted run, after its two warm ones, instead
    // of running all ten (nor do the phases look like runs still settling).
    const auto mean = [](int t) { return t >= 32 ? 1.0 : t >= 16 ? 1.35 : 32.0 / t; };
    for (const double phases : {0.0, 0.1}) {
        SCOPED_TRACE(phases);
        int n = 0;
        const NoisyMachine machine{mean, [&](int t, double u) {
                                       return mean(t) * (0.98 + 0.04 * u) * (n++ % 2 ? 1 + phases : 1 - phases);
                                   }};
        const NoisyOutcome o = RunOnNoisy(32, 5000, machine, [](bool, int) { return 1.0; }, 16);
        EXPECT_EQ(o.longest, 6);
        EXPECT_GT(o.atBest, 0.97);
    }
}

TEST(ThreadChoice, OneRunHeldUpDoesNotKeepTheMostThreadsOff) {
    // The automaton's shape: 32 threads fastest, two threads slower than
    // one, each run's two phases 10 % apart; the first runs of all settle
    // from 16 times their pace.
    const auto mean = [](int t) {
        return t >= 32 ? 1.0 : t >= 16 ? 1.2 : t >= 8 ? 2.0 : t >= 4 ? 3.0 : t >= 2 ? 5.5 : 5.0;
    };
    constexpr double kFirst[] = {16, 5.5, 3.6, 2.6, 1.8, 1.65, 1.4, 1.3};
    constexpr int kRuns = 5000;
    // One run 50 times as long in the first trials (at any of its runs):
    // fewer threads looked faster on the mean, and with no neighbour's trial
    // leading back, one thread was kept for good.
    for (int held = 8; held <= 16; ++held) {
        SCOPED_TRACE(held);
        ThreadChoice choice;
        double total = 0;
        int at32 = 0;
        for (int n = 0; n < kRuns; ++n) {
            const int t = choice.Threads(32, 32);
            const double took = mean(t) * (n < 8 ? kFirst[n] : 1) * (n % 2 ? 1.1 : 0.9) * (n == held ? 50 : 1);
            total += took;
            at32 += t == 32;
            choice.Took(t, took);
        }
        EXPECT_LT(total / kRuns, 1.1);
        EXPECT_GT(at32, kRuns * 95 / 100);
    }
    // Busy at first, one thread fastest, at the pace it keeps; then quiet:
    // back on 32 though the way up the ladder begins with two threads
    // slower than one.
    ThreadChoice choice;
    RunOn(choice, 32, 1000, [](int t) { return t == 1 ? 5.0 : 15.0; });
    EXPECT_EQ(choice.Best(32), 1);
    RunOn(choice, 32, 3000, mean);
    EXPECT_EQ(choice.Best(32), 32);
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

TEST(PathChoice, OnlyAKernelWithAvx512CodeTimesOrTakesIt) {
    using common::step::KernelPath;
    // A kernel without AVX-512 code runs its AVX2 code where the path is
    // forced to AVX-512; where the processor lacks it, the forced path gives
    // way to the narrower one.
    common::step::SetKernelPath(KernelPath::Avx512);
    const KernelPath forced = common::step::CurrentKernelPath();
    EXPECT_EQ(forced, common::step::Avx512Available() ? KernelPath::Avx512
                      : common::step::Avx2Available()  ? KernelPath::Avx2
                                                       : KernelPath::Portable);
    EXPECT_EQ(common::step::RunsAvx2(forced), common::step::Avx2Available());
    common::step::SetKernelPath(KernelPath::Automatic);
    // The trials: the narrow kernel's never AVX-512, the wide one's every
    // path the processor has, each a few times, then the fastest kept.
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        common::step::KernelPathChoice choice(wide);
        int avx512 = 0, runs = 0;
        while (choice.Timing() && runs < 40) {
            const KernelPath path = choice.Next();
            if (path == KernelPath::Avx512) ++avx512;
            // AVX-512 the fastest, AVX2 next.
            choice.Record(path, path == KernelPath::Avx512 ? 1 : path == KernelPath::Avx2 ? 2 : 4);
            ++runs;
        }
        EXPECT_FALSE(choice.Timing());
        const bool takes = wide && common::step::Avx512Available();
        EXPECT_EQ(avx512 > 0, takes);
        EXPECT_EQ(choice.Next(), takes ? KernelPath::Avx512
                                 : common::step::Avx2Available() ? KernelPath::Avx2
                                                                 : KernelPath::Portable);
    }
}

}  // namespace
