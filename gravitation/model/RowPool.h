#pragma once
// Threads for the rows of the pair loop. The calling thread works on the
// chunks too and the job is over when every chunk is done, not when every
// thread has turned up: on a busy machine a thread the system has not yet
// run simply finds nothing left. Idle threads sleep on a word of their own;
// the caller wakes two of them and each woken thread wakes two more, so a
// job's start costs the caller little whatever the thread count.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gravitation::kernel {

class RowPool {
public:
    using ChunkFn = void (*)(void* context, int chunk);

    static RowPool& Instance();
    ~RowPool();

    // Runs fn(context, c) for c in [0, chunks) on up to `threads` threads
    // (the caller included) and returns when all are done. With `adapt`, the
    // pool may use fewer threads: when jobs of this size took longer on
    // several threads than the caller alone would have (a busy machine), it
    // lowers their count and tries more again now and then. A second caller
    // while a job runs does its work alone rather than wait.
    void Run(int chunks, int threads, ChunkFn fn, void* context, bool adapt = false);

    // Threads a job of `threads` would now be given with `adapt`.
    int Limit(int threads);

private:
    struct alignas(64) Slot {
        std::atomic<std::uint32_t> go{0};  // the latest job this thread is asked to
    };
    // How many threads jobs wanting about this many get. Jobs are judged a
    // few at a time, as one held-up thread says little about the next job.
    struct Choice {
        int limit = 1 << 30;
        int trying = 0;  // a higher count on trial, or 0
        int quiet = 0;   // jobs since the count was last lowered or tried
        int wait = 8;    // jobs at a lowered count before trying more
        int jobs = 0;    // judged so far at the present count
        double took = 0, alone = 0;
    };
    static constexpr int kJudged = 8;

    RowPool() = default;
    void Worker(int index);
    void Work(std::uint32_t generation, bool timed, long long& ownNanos, int& ownChunks);
    bool Claim(std::uint32_t generation, int& chunk);
    void Raise(int index, std::uint32_t generation);
    Choice& ChoiceFor(int threads);

    std::mutex running_;  // one job at a time
    static constexpr int kMaxHelpers = 255;
    std::unique_ptr<Slot[]> slots_ = std::make_unique<Slot[]>(kMaxHelpers);
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> wanted_{0};  // helpers the current job may use
    Choice choices_[8];

    // generation << 32 | next chunk
    std::atomic<std::uint64_t> next_{0};
    std::atomic<std::uint32_t> done_{0};
    std::uint32_t generation_ = 0;
    std::atomic<int> chunks_{0};
    ChunkFn fn_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace gravitation::kernel
