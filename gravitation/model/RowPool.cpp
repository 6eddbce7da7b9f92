#include "gravitation/model/RowPool.h"

#include <algorithm>

namespace gravitation::kernel {

RowPool& RowPool::Instance() {
    static RowPool pool;
    return pool;
}

RowPool::~RowPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

bool RowPool::Claim(std::uint64_t generation, int& chunk) {
    std::uint64_t v = next_.load(std::memory_order_relaxed);
    for (;;) {
        if ((v >> 32) != (generation & 0xFFFFFFFFu)) return false;
        const int c = static_cast<int>(v & 0xFFFFFFFFu);
        if (c >= chunks_.load(std::memory_order_relaxed)) return false;
        if (next_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel)) {
            chunk = c;
            return true;
        }
    }
}

void RowPool::Work(std::uint64_t generation) {
    int c;
    while (Claim(generation, c)) {
        fn_(context_, c);
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == chunks_.load(std::memory_order_relaxed))
            done_.notify_all();
    }
}

void RowPool::Worker(int index) {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && index < wanted_); });
        if (stopping_) return;
        seen = generation_;
        lock.unlock();
        Work(seen);
        lock.lock();
    }
}

void RowPool::Run(int chunks, int threads, ChunkFn fn, void* context) {
    if (threads <= 1 || chunks <= 1) {
        for (int c = 0; c < chunks; ++c) fn(context, c);
        return;
    }
    std::lock_guard one(running_);
    const int helpers = std::min(threads, chunks) - 1;
    std::uint64_t generation;
    {
        std::lock_guard lock(mutex_);
        while (static_cast<int>(workers_.size()) < helpers) {
            const int index = static_cast<int>(workers_.size());
            workers_.emplace_back([this, index] { Worker(index); });
        }
        generation = ++generation_;
        chunks_.store(chunks, std::memory_order_relaxed);
        fn_ = fn;
        context_ = context;
        wanted_ = helpers;
        done_.store(0, std::memory_order_relaxed);
        next_.store((generation & 0xFFFFFFFFu) << 32, std::memory_order_release);
    }
    wake_.notify_all();
    Work(generation);
    // Chunks still running on other threads: wait for them asleep.
    int d = done_.load(std::memory_order_acquire);
    while (d != chunks) {
        done_.wait(d, std::memory_order_acquire);
        d = done_.load(std::memory_order_acquire);
    }
}

}  // namespace gravitation::kernel
