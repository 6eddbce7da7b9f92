#include "gravitation/model/RowPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {
using gravitation::kernel::RowPool;

struct Count {
    std::vector<std::atomic<int>> runs;
    explicit Count(int chunks) : runs(chunks) {}
    static void Fn(void* context, int chunk) { static_cast<Count*>(context)->runs[chunk].fetch_add(1); }
    int Wrong() const {
        int wrong = 0;
        for (const auto& r : runs) wrong += r.load() != 1;
        return wrong;
    }
};

// Every chunk runs exactly once and Run returns only then, job after job
// (helpers woken late for an earlier job must not take a later one's chunks).
TEST(RowPool, EveryChunkRunsOnceJobAfterJob) {
    struct Case {
        int chunks, threads;
        bool adapt;
    };
    for (const Case c : {Case{1, 8, false}, Case{3, 8, false}, Case{64, 2, false}, Case{64, 8, false},
                         Case{500, 32, false}, Case{64, 8, true}, Case{7, 300, false}}) {
        for (int job = 0; job < 200; ++job) {
            Count count(c.chunks);
            RowPool::Instance().Run(c.chunks, c.threads, &Count::Fn, &count, c.adapt);
            ASSERT_EQ(count.Wrong(), 0) << c.chunks << " chunks, " << c.threads << " threads, job " << job;
        }
    }
}

// Jobs of different sizes one after another: a helper still claiming the
// last chunks of a small job must not take a chunk of the larger next one
// before that job has begun (it would run it twice, or the last job's
// function on the new one's chunks), nor count it.
TEST(RowPool, JobsOfOtherSizesOneAfterAnother) {
    struct Checked {
        std::vector<std::atomic<int>> runs;
        std::atomic<int> outside{0};
        explicit Checked(int chunks) : runs(chunks) {}
        static void Fn(void* context, int chunk) {
            auto* c = static_cast<Checked*>(context);
            if (chunk < 0 || chunk >= static_cast<int>(c->runs.size()))
                c->outside.fetch_add(1);
            else
                c->runs[chunk].fetch_add(1);
        }
    };
    for (int job = 0; job < 20000; ++job) {
        const int chunks = job % 2 == 0 ? 2 + job % 5 : 40 + job % 23;
        Checked count(chunks);
        RowPool::Instance().Run(chunks, 8, &Checked::Fn, &count);
        int wrong = count.outside.load();
        for (const auto& r : count.runs) wrong += r.load() != 1;
        ASSERT_EQ(wrong, 0) << "job " << job << ", " << chunks << " chunks";
    }
}

// Callers on several threads at once: each job is done whole, none waits
// for another's.
TEST(RowPool, CallersAtOnceEachGetTheirWorkDone) {
    std::atomic<int> wrong{0};
    std::vector<std::thread> callers;
    for (int k = 0; k < 4; ++k)
        callers.emplace_back([&] {
            for (int job = 0; job < 100; ++job) {
                Count count(40);
                RowPool::Instance().Run(40, 8, &Count::Fn, &count);
                wrong += count.Wrong();
            }
        });
    for (auto& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Helpers look for the next job awhile before they sleep and may join it
// unasked: a job takes no more threads than it was given, right after one
// that had many, and every chunk still runs once.
TEST(RowPool, AJobTakesNoMoreThreadsThanGivenAfterALargerOne) {
    struct Threads {
        std::mutex lock;
        std::set<std::thread::id> seen;
        std::vector<std::atomic<int>> runs;
        explicit Threads(int chunks) : runs(chunks) {}
        static void Fn(void* context, int chunk) {
            auto* t = static_cast<Threads*>(context);
            t->runs[chunk].fetch_add(1);
            const std::lock_guard held(t->lock);
            t->seen.insert(std::this_thread::get_id());
        }
    };
    for (int job = 0; job < 300; ++job) {
        const int threads = job % 3 == 0 ? 16 : 1 + job % 3;
        Threads t(48);
        RowPool::Instance().Run(48, threads, &Threads::Fn, &t);
        int wrong = 0;
        for (const auto& r : t.runs) wrong += r.load() != 1;
        ASSERT_EQ(wrong, 0) << "job " << job;
        ASSERT_LE(static_cast<int>(t.seen.size()), threads) << "job " << job;
    }
}

// The durations the pool's timing rule is given, as on a machine whose
// helpers are held up (a job on more threads slower than the caller alone,
// whose chunks take next to nothing) or keep up (chunks of work shared
// among the threads); the test machine's own timings and load do not come
// into it.
bool heldUp = true;
double SimulatedJob(int threads, long long) {
    if (heldUp) return threads == 1 ? 1e-5 : 1e-3;
    return 32e-4 / threads;
}

struct SimulatedMachine {
    explicit SimulatedMachine(int processors) {
        common::step::AssumedFreeProcessors() = processors;
        RowPool::JobStopwatch() = &SimulatedJob;
        RowPool::Instance().ForgetTimings();
    }
    ~SimulatedMachine() {
        RowPool::Instance().ForgetTimings();
        RowPool::JobStopwatch() = nullptr;
        common::step::AssumedFreeProcessors() = 0;
        heldUp = true;
    }
    SimulatedMachine(const SimulatedMachine&) = delete;
    SimulatedMachine& operator=(const SimulatedMachine&) = delete;
};

void Nothing(void*, int) {}

// Helpers that are held up make a job slower than the caller alone; the
// pool then gives such jobs one thread, tries more now and then, and gives
// the threads back once the helpers keep up.
TEST(RowPool, HeldUpHelpersLeadToOneThread) {
    constexpr int kThreads = 6;
    const SimulatedMachine machine(kThreads);
    ASSERT_EQ(RowPool::Instance().Limit(kThreads, &Nothing), kThreads);
    for (int job = 0; job < 40; ++job) RowPool::Instance().Run(64, kThreads, &Nothing, nullptr, true);
    EXPECT_EQ(RowPool::Instance().Limit(kThreads, &Nothing), 1);

    heldUp = false;
    for (int job = 0; job < 120 && RowPool::Instance().Limit(kThreads, &Nothing) < kThreads; ++job)
        RowPool::Instance().Run(32, kThreads, &Nothing, nullptr, true);
    EXPECT_EQ(RowPool::Instance().Limit(kThreads, &Nothing), kThreads);
}

// A job with a fixed thread count keeps its helpers whatever the rule chose
// for the adapted jobs: the caller's chunk waits until a helper has run one.
TEST(RowPool, FixedCountJobsKeepTheirHelpers) {
    constexpr int kThreads = 6;
    const SimulatedMachine machine(kThreads);
    constexpr RowPool::ChunkFn adapted = [](void*, int) {};
    for (int job = 0; job < 40; ++job) RowPool::Instance().Run(64, kThreads, adapted, nullptr, true);
    ASSERT_EQ(RowPool::Instance().Limit(kThreads, adapted), 1);
    struct Fixed {
        std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> helped{0};
        static void Fn(void* context, int) {
            auto* f = static_cast<Fixed*>(context);
            if (std::this_thread::get_id() != f->caller) {
                f->helped.fetch_add(1);
                f->helped.notify_all();
            } else {
                f->helped.wait(0);
            }
        }
    } fixed;
    RowPool::Instance().Run(64, kThreads, &Fixed::Fn, &fixed);
    EXPECT_GT(fixed.helped.load(), 0);
}

}  // namespace
