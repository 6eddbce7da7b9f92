#pragma once
// Threads for the rows of the pair loop. The calling thread works on the
// chunks too and the job is over when every chunk is done, not when every
// thread has turned up: on a busy machine a thread the system has not yet
// run simply finds nothing left, so many threads are never much slower than
// one. Idle threads sleep.
#include <atomic>
#include <condition_variable>
#include <cstdint>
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
    // (the caller included) and returns when all are done.
    void Run(int chunks, int threads, ChunkFn fn, void* context);

private:
    RowPool() = default;
    void Worker(int index);
    void Work(std::uint64_t generation);
    bool Claim(std::uint64_t generation, int& chunk);

    std::mutex running_;  // one job at a time
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    int wanted_ = 0;  // helpers the current job may use

    // generation << 32 | next chunk
    std::atomic<std::uint64_t> next_{0};
    std::atomic<int> done_{0};
    std::uint64_t generation_ = 0;
    std::atomic<int> chunks_{0};
    ChunkFn fn_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace gravitation::kernel
