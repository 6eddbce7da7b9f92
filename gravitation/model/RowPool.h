#pragma once
// Threads for the rows of the pair loop. The calling thread works on the
// chunks too and the job is over when every chunk is done, not when every
// thread has turned up: on a busy machine a thread the system has not yet
// run simply finds nothing left. A thread that has done its part looks for
// the next job awhile (common::step::Looks), then sleeps on a word of its
// own; the caller wakes two of them and each woken thread wakes two more, so
// a job's start costs the caller little whatever the thread count.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/StepParallel.h"

namespace gravitation::kernel {

class RowPool {
public:
    using ChunkFn = void (*)(void* context, int chunk);

    static RowPool& Instance();
    ~RowPool();

    // Runs fn(context, c) for c in [0, chunks) on up to `threads` threads
    // (the caller included) and returns when all are done. With `adapt`, the
    // pool chooses how many of them the job takes by the suite's timing rule
    // (common::step::ThreadChoice, time per chunk, one choice per `fn` and
    // `threads` asked for: each loop is timed on its own): fewer when
    // several are slower on a busy machine or more add nothing, with trials
    // of other counts now and then. A second caller
    // while a job runs does its work alone rather than wait. Returns the
    // threads the job was given.
    int Run(int chunks, int threads, ChunkFn fn, void* context, bool adapt = false);

    // Threads a job of fn with `threads` would now be given with `adapt`.
    int Limit(int threads, ChunkFn fn);

    // The seconds an adapted job took that ran on `threads` threads and began
    // `start` (steady clock, ns) ago by default. Tests give the durations of a
    // machine of their own, so that the rule's decisions do not follow the
    // test machine's load (nullptr: the steady clock).
    using Stopwatch = double (*)(int threads, long long start);
    static Stopwatch& JobStopwatch();
    // Forgets every job's timings, as a fresh pool (tests that time jobs
    // leave none behind for the next).
    void ForgetTimings();

private:
    struct alignas(64) Slot {
        std::atomic<std::uint32_t> go{0};  // the latest job this thread is asked to
    };
    struct Choice {
        ChunkFn fn = nullptr;
        int threads = 0;  // asked for; 0: slot free
        long long used = 0;
        common::step::ThreadChoice choice;
    };
    static constexpr int kChoices = 8;

    RowPool() = default;
    void Worker(int index);
    void Work(std::uint32_t generation);
    bool Claim(std::uint32_t generation, int& chunk);
    void Raise(int index, std::uint32_t generation);
    std::uint32_t Arrived(int index, std::uint32_t seen, bool open) const;
    Choice& ChoiceFor(int threads, ChunkFn fn);

    std::mutex running_;  // one job at a time
    static constexpr int kMaxHelpers = 255;
    std::unique_ptr<Slot[]> slots_ = std::make_unique<Slot[]>(kMaxHelpers);
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> wanted_{0};  // helpers the current job may use
    Choice choices_[kChoices];
    long long jobs_ = 0;

    // generation << 32 | next chunk (kClosed: none to take yet)
    std::atomic<std::uint64_t> next_{0};
    static constexpr std::uint64_t kClosed = 0x7FFFFFFF;
    std::atomic<std::uint32_t> done_{0};
    std::uint32_t generation_ = 0;
    std::atomic<int> chunks_{0};
    ChunkFn fn_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace gravitation::kernel
