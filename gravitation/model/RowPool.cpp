#include "gravitation/model/RowPool.h"

#include <linux/futex.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>

namespace gravitation::kernel {

namespace {
// Sleeps while *word holds `value`; no spinning first.
void Sleep(std::atomic<std::uint32_t>& word, std::uint32_t value) {
    static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, value, nullptr, nullptr, 0);
}

void WakeAll(std::atomic<std::uint32_t>& word) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

// Generations wrap; a is later than b when it is less than half the range on.
bool Later(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) > 0; }

long long Nanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RowPool::Stopwatch& RowPool::JobStopwatch() {
    static Stopwatch stopwatch = nullptr;
    return stopwatch;
}

RowPool& RowPool::Instance() {
    static RowPool pool;
    return pool;
}

RowPool::~RowPool() {
    stopping_.store(true);
    for (int i = 0; i < static_cast<int>(workers_.size()); ++i) {
        slots_[i].go.fetch_add(1);
        WakeAll(slots_[i].go);
    }
    for (auto& t : workers_) t.join();
}

// Asks helper `index` to the job, unless it was already asked to a later one
// (a helper woken late may pass on an old job's call).
void RowPool::Raise(int index, std::uint32_t generation) {
    std::atomic<std::uint32_t>& go = slots_[index].go;
    std::uint32_t seen = go.load(std::memory_order_relaxed);
    while (Later(generation, seen))
        if (go.compare_exchange_weak(seen, generation, std::memory_order_release, std::memory_order_relaxed)) {
            WakeAll(go);
            return;
        }
}

bool RowPool::Claim(std::uint32_t generation, int& chunk) {
    // The count read after the chunk word: a count of the next job means
    // that this job's chunks are closed (Run), so the claim below fails.
    std::uint64_t v = next_.load(std::memory_order_acquire);
    for (;;) {
        if (static_cast<std::uint32_t>(v >> 32) != generation) return false;
        const int c = static_cast<int>(v & 0xFFFFFFFFu);
        if (c >= chunks_.load(std::memory_order_acquire)) return false;
        if (next_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
            chunk = c;
            return true;
        }
    }
}

void RowPool::Work(std::uint32_t generation) {
    int c;
    while (Claim(generation, c)) {
        fn_(context_, c);
        const std::uint32_t all = static_cast<std::uint32_t>(chunks_.load(std::memory_order_relaxed));
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == all) WakeAll(done_);
    }
}

// The job after `seen` this helper may join: the one it is asked to, or,
// with `open`, the one open now if it is among the helpers that job wants
// (a job's chunks open only after its count of helpers is set). `seen` when
// there is none. A helper that joined a job unasked may be asked to it, or
// not asked to later ones, afterwards: the word it is asked on may lag.
std::uint32_t RowPool::Arrived(int index, std::uint32_t seen, bool open) const {
    const std::uint32_t asked = slots_[index].go.load(std::memory_order_acquire);
    if (Later(asked, seen)) return asked;
    if (!open) return seen;
    const std::uint64_t v = next_.load(std::memory_order_acquire);
    const auto job = static_cast<std::uint32_t>(v >> 32);
    if ((v & 0xFFFFFFFFu) != kClosed && Later(job, seen) && index < wanted_.load(std::memory_order_relaxed)) return job;
    return seen;
}

void RowPool::Worker(int index) {
    std::atomic<std::uint32_t>& go = slots_[index].go;
    std::uint32_t seen = 0;
    bool helped = false;
    const auto running = [&] {
        return static_cast<std::uint32_t>(next_.load(std::memory_order_relaxed) >> 32) == seen &&
               done_.load(std::memory_order_relaxed) !=
                   static_cast<std::uint32_t>(chunks_.load(std::memory_order_relaxed));
    };
    common::step::HelperAwake(true);
    for (;;) {
        std::uint32_t g = Arrived(index, seen, false);
        if (g == seen && helped)
            // Yielding between looks: on a machine with more threads than
            // processors the threads still at work, or another program's,
            // take the processor first.
            common::step::LookForWork([&] { return (g = Arrived(index, seen, true)) != seen || stopping_.load(); },
                                      running, [] { sched_yield(); });
        while (g == seen && !stopping_.load()) {
            const std::uint32_t asked = go.load(std::memory_order_acquire);
            if (Later(asked, seen)) {
                g = asked;
            } else {
                common::step::HelperAwake(false);
                Sleep(go, asked);
                common::step::HelperAwake(true);
            }
        }
        if (stopping_.load()) {
            common::step::HelperAwake(false);
            return;
        }
        seen = g;
        helped = true;
        // Helpers wake in a tree: this one calls the next two.
        const int wanted = wanted_.load(std::memory_order_relaxed);
        for (int child = 2 * index + 2; child <= 2 * index + 3 && child < wanted; ++child) Raise(child, g);
        Work(g);
    }
}

RowPool::Choice& RowPool::ChoiceFor(int threads, ChunkFn fn) {
    Choice* oldest = &choices_[0];
    for (Choice& c : choices_) {
        if (c.threads == threads && c.fn == fn) {
            c.used = ++jobs_;
            return c;
        }
        if (c.used < oldest->used) oldest = &c;
    }
    *oldest = Choice{};
    oldest->fn = fn;
    oldest->threads = threads;
    oldest->used = ++jobs_;
    return *oldest;
}

int RowPool::Limit(int threads, ChunkFn fn) {
    std::lock_guard one(running_);
    for (const Choice& c : choices_)
        if (c.threads == threads && c.fn == fn) return c.choice.Best(threads);
    return threads;
}

void RowPool::ForgetTimings() {
    std::lock_guard one(running_);
    for (Choice& c : choices_) c = Choice{};
    jobs_ = 0;
}

int RowPool::Run(int chunks, int threads, ChunkFn fn, void* context, bool adapt) {
    auto alone = [&] {
        for (int c = 0; c < chunks; ++c) fn(context, c);
        return 1;
    };
    if (threads <= 1 || chunks <= 1) return alone();
    std::unique_lock one(running_, std::try_to_lock);
    if (!one.owns_lock()) return alone();
    common::step::ThreadChoice* choice = adapt ? &ChoiceFor(threads, fn).choice : nullptr;
    const int t = choice ? choice->Threads(threads) : threads;
    const long long start = choice ? Nanos() : 0;
    const auto judge = [&] {
        if (!choice) return;
        const Stopwatch stopwatch = JobStopwatch();
        const double seconds = stopwatch ? stopwatch(t, start) : static_cast<double>(Nanos() - start) * 1e-9;
        choice->Took(t, seconds / chunks);
    };
    if (t <= 1) {
        alone();
        judge();
        return 1;
    }
    const int helpers = std::min({t, chunks, kMaxHelpers + 1}) - 1;
    while (static_cast<int>(workers_.size()) < helpers) {
        const int index = static_cast<int>(workers_.size());
        workers_.emplace_back([this, index] { Worker(index); });
    }
    const std::uint32_t generation = ++generation_;
    // The last job's chunks closed before its count and function change: a
    // helper still claiming there would otherwise take a chunk number the
    // new count allows and run it with the new function before the job has
    // begun.
    next_.store(static_cast<std::uint64_t>(generation) << 32 | kClosed, std::memory_order_relaxed);
    chunks_.store(chunks, std::memory_order_release);
    fn_ = fn;
    context_ = context;
    wanted_.store(helpers, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    next_.store(static_cast<std::uint64_t>(generation) << 32, std::memory_order_release);
    for (int h = 0; h < std::min(2, helpers); ++h) Raise(h, generation);
    Work(generation);
    // Chunks still running on other threads: they end soon; then asleep.
    common::step::LookForEnd(
        [&] { return done_.load(std::memory_order_acquire) == static_cast<std::uint32_t>(chunks); });
    std::uint32_t d = done_.load(std::memory_order_acquire);
    while (d != static_cast<std::uint32_t>(chunks)) {
        Sleep(done_, d);
        d = done_.load(std::memory_order_acquire);
    }
    judge();
    return helpers + 1;
}

}  // namespace gravitation::kernel
