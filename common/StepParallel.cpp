#include "common/StepParallel.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <immintrin.h>

namespace common::step {

int& Threads() {
    static int threads = 0;
    return threads;
}

int AvailableThreads() {
    static const int available = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }();
    return available;
}

namespace {
// Tasks running or ready to run on the whole system, this one included
// (the fourth field of /proc/loadavg, "running/all"), or -1.
int RunningTasks() {
    static const int file = open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (file < 0) return -1;
    char text[256];
    const ssize_t n = pread(file, text, sizeof text - 1, 0);
    if (n <= 0) return -1;
    text[n] = 0;
    const char* slash = std::strchr(text, '/');
    if (slash == nullptr) return -1;
    const char* from = slash;
    while (from > text && from[-1] >= '0' && from[-1] <= '9') --from;
    int running = 0;
    const auto [end, error] = std::from_chars(from, slash, running);
    return error == std::errc() && end == slash && from != slash ? running : -1;
}

// The step pool's helpers that are not asleep: running a loop or looking for
// the next (see Pool). The system's count of running tasks holds them,
// though they are this program's own.
std::atomic<int> awakeHelpers{0};
}  // namespace

void HelperAwake(bool awake) { awakeHelpers.fetch_add(awake ? 1 : -1, std::memory_order_relaxed); }

int AwakeHelpers() { return awakeHelpers.load(std::memory_order_relaxed); }

std::atomic<int>& LookStretch() {
    static std::atomic<int> stretch{1};
    return stretch;
}

int& AssumedFreeProcessors() {
    static int assumed = 0;
    return assumed;
}

int FreeProcessors() {
    if (AssumedFreeProcessors() > 0) return AssumedFreeProcessors();
    // Read at most once a millisecond: a step of a small region is shorter
    // than reading the file.
    constexpr auto kEvery = std::chrono::milliseconds(1);
    constexpr int kReadings = 4;
    static std::mutex lock;
    static std::atomic<int> free{AvailableThreads()};
    static std::chrono::steady_clock::time_point last{};
    static int readings[kReadings] = {};
    static int next = 0, count = 0;
    const std::unique_lock<std::mutex> held(lock, std::try_to_lock);
    if (!held.owns_lock()) return free.load(std::memory_order_relaxed);
    const auto now = std::chrono::steady_clock::now();
    if (count > 0 && now - last < kEvery) return free.load(std::memory_order_relaxed);
    last = now;
    const int tasks = RunningTasks();
    if (tasks < 1) return AvailableThreads();
    const int running = std::max(tasks - AwakeHelpers(), 1);
    readings[next] = running;
    next = (next + 1) % kReadings;
    count = std::min(count + 1, kReadings);
    const int least = *std::min_element(readings, readings + count);
    const int result = std::clamp(AvailableThreads() - (least - 1), 1, AvailableThreads());
    free.store(result, std::memory_order_relaxed);
    return result;
}

Grain& LoopGrain() {
    static Grain grain;
    return grain;
}

namespace {
thread_local int threadLimit = 0;
}  // namespace

ThreadLimit::ThreadLimit(int threads) : previous_(threadLimit) {
    if (threads > 0) threadLimit = previous_ > 0 ? std::min(previous_, threads) : threads;
}
ThreadLimit::~ThreadLimit() { threadLimit = previous_; }

void ThreadChoice::Ladder(int most) {
    most_ = most;
    cut_ = -1;
    // 1, 2, 4, ... up to three quarters of `most`, then `most`: a count
    // close to `most` would only be a second name for it.
    ways_ = 1;
    while (ways_ < kMaxWays && (1 << (ways_ - 1)) * 4 <= most * 3) ++ways_;
    usable_ = ways_;
    for (Timings& t : times_) t.Forget();
    trialLeft_ = 0;
    last_ = 0;
    lastTrial_ = steps_;
    climb_ = -1;
    current_ = -1;
    judging_ = false;
    backoff_ = 1;
}

int ThreadChoice::Rung(int way) const { return way >= ways_ - 1 ? most_ : std::min(most_, 1 << way); }

int ThreadChoice::Count(int way) const { return way == cut_ ? cutCount_ : Rung(way); }

int ThreadChoice::WayOf(int threads) const {
    // A rung stands for every count above the one below it.
    if (threads < 1 || threads > most_) return -1;
    int w = 0;
    while (threads > Rung(w)) ++w;
    return w;
}

void ThreadChoice::Timings::Add(double t, long long run) {
    at = run;
    // The sum is made anew from the window now and then, so that rounding
    // does not pile up over a long run.
    if (count == kWindow) sum -= last[next];
    last[next] = t;
    next = (next + 1) % kWindow;
    count = std::min(count + 1, kWindow);
    if (next == 0) {
        sum = 0;
        for (int n = 0; n < count; ++n) sum += last[n];
    } else {
        sum += t;
    }
}

double ThreadChoice::Timings::Spread() const {
    if (count < 2) return Mean();
    const double mean = Mean();
    double squares = 0;
    for (int n = 0; n < count; ++n) squares += (last[n] - mean) * (last[n] - mean);
    return std::sqrt(squares / (count - 1) / count);
}

double ThreadChoice::Timings::Trend() const {
    if (count < 4) return 1;
    const int half = count / 2;
    double early = 0, late = 0;
    for (int n = 0; n < half; ++n) {
        early += last[(next - count + n + kWindow) % kWindow];
        late += last[(next - half + n + kWindow) % kWindow];
    }
    return early > 0 ? late / early : 1;
}

double ThreadChoice::Estimate(int way) const { return times_[way].Mean(); }

bool ThreadChoice::ClearlyFaster(int way, int than) const {
    const Timings &a = times_[way], &b = times_[than];
    const double gain = b.Mean() - a.Mean();
    return gain > (1 - kSwitch) * b.Mean() && gain > kSure * std::hypot(a.Spread(), b.Spread());
}

bool ThreadChoice::Fresh(int way) const { return times_[way].count > 0 && steps_ - times_[way].at <= kFresh; }

int ThreadChoice::BestWay() const {
    const bool inUse = current_ >= 0 && current_ < usable_ && Estimate(current_) > 0;
    int best = -1;
    for (int w = usable_ - 1; w >= 0; --w) {
        // Once a count is in use, another is taken only on recent timings:
        // old ones tell of the machine as it was.
        const double e = Estimate(w);
        if (e > 0 && (!inUse || w == current_ || Fresh(w)) && (best < 0 || e < Estimate(best))) best = w;
    }
    if (best < 0) return usable_ - 1;
    // The count in use stays unless another is clearly faster.
    if (inUse && !ClearlyFaster(best, current_)) return current_;
    return best;
}

int ThreadChoice::TrialWay() {
    const int top = usable_ - 1;
    // First the most threads and one thread, then down or up the ladder
    // from the faster while its neighbours are not timed.
    if (Estimate(top) == 0) return top;
    if (Estimate(0) == 0) return 0;
    const int best = BestWay();
    if (climb_ >= 0 && climb_ <= top && climb_ != best) return std::exchange(climb_, -1);
    climb_ = -1;
    if (best > 0 && Estimate(best - 1) == 0) return best - 1;
    if (best < top && Estimate(best + 1) == 0) return best + 1;
    // A count that was clearly faster when last timed is tried again first:
    // the machine has changed since. So is one timed by a single run (a
    // trial cut at once, see kFar) that was faster at all.
    for (int w = 0; w <= top; ++w)
        if (w != best && Estimate(w) > 0 && !Fresh(w) &&
            (ClearlyFaster(w, best) || (times_[w].count == 1 && Estimate(w) < Estimate(best))))
            return w;
    // Then in turn a neighbour, one thread (which the others must never
    // lose to) and the most threads, the slower each was the more rarely.
    // The most threads, so that one run held up in a short trial does not
    // keep them off for good: no neighbour's trial would lead back to them
    // where fewer threads run slower than one.
    if (static_cast<double>(steps_ - lastTrial_) < kTrialPeriod * backoff_) return -1;
    constexpr int kPicks = 4;
    for (int n = 0; n < kPicks; ++n) {
        const int pick = (turn_ + n) % kPicks;
        const int way = pick == 0 ? best - 1 : pick == 1 ? best + 1 : pick == 2 ? 0 : top;
        if (way < 0 || way > top || (pick == 2 && best < 2) || (pick == 3 && best >= top - 1)) continue;
        const double ratio = std::clamp(Estimate(way) / Estimate(best), 1.0, kMaxRatio);
        if (static_cast<double>(steps_ - times_[way].at) < kTrialPeriod * ratio * backoff_) continue;
        turn_ = (turn_ + n + 1) % kPicks;
        return way;
    }
    return -1;
}

void ThreadChoice::Usable(int free) {
    usable_ = 1;
    while (usable_ < ways_ && Rung(usable_) <= free) ++usable_;
    // The rung above those that fit: as many threads as are free, while they
    // are three quarters of its count or more. One other running task would
    // otherwise halve the count on a quiet machine, and a few on a busy one.
    cut_ = -1;
    if (usable_ < ways_ && free * 4 >= Rung(usable_) * 3 && free > Rung(usable_ - 1)) {
        cut_ = usable_++;
        cutCount_ = free;
    }
    // A trial of a count the machine has no room for now ends unjudged.
    if (judging_ && trialWay_ >= usable_) {
        trialLeft_ = 0;
        judging_ = false;
    }
}

int ThreadChoice::Threads(int most, int free) {
    most = std::max(most, 1);
    if (most != most_) Ladder(most);
    ++steps_;
    if (ways_ == 1) return most_;
    Usable(free);
    if (usable_ == 1) return 1;
    if (trialLeft_ == 0) {
        const int way = TrialWay();
        if (way < 0) {
            current_ = BestWay();
            return Count(current_);
        }
        trialFrom_ = BestWay();
        // The first count timed is the one in use until another is clearly
        // faster: the first trials are short, and one run held up among them
        // made fewer threads look faster on the mean.
        if (current_ < 0) current_ = trialFrom_;
        trialWay_ = way;
        trialLeft_ = kTrialSteps;
        trialRuns_ = 0;
        lastTrial_ = steps_;
        judging_ = true;
        times_[way].Forget();
    }
    --trialLeft_;
    ++trialRuns_;
    return Count(trialWay_);
}

void ThreadChoice::Took(int threads, double secondsPerUnit) {
    const bool changed = last_ != threads;
    if (changed) warmRuns_ = 0;
    last_ = threads;
    const int way = WayOf(threads);
    // The runs before, of this count once two are warm.
    const double before = std::min(lastRuns_[0], lastRuns_[1]);
    lastRuns_[1] = std::exchange(lastRuns_[0], secondsPerUnit);
    if (changed && way >= 0 && judging_ && way == trialWay_ && way < trialFrom_ && Estimate(trialFrom_) > 0 &&
        secondsPerUnit > kFar * Estimate(trialFrom_)) {
        // Timed by this run, so that it is not tried again at once.
        times_[way].Add(secondsPerUnit, steps_);
        trialLeft_ = 0;
        EndTrial(way);
        return;
    }
    // Against the faster of the two runs before: many steps alternate
    // between two phases of different cost.
    const bool settling = warmRuns_ < kMostWarm && before > 0 && secondsPerUnit < kSettling * before;
    if (warmRuns_ < kWarm || settling) {
        // A trial is not shortened by its settling runs.
        if (warmRuns_ >= kWarm && judging_ && way == trialWay_) ++trialLeft_;
        ++warmRuns_;
        return;
    }
    warmRuns_ = kMostWarm;
    if (way < 0 || !(secondsPerUnit > 0)) return;
    times_[way].Add(secondsPerUnit, steps_);
    const bool onTrial = judging_ && way == trialWay_ && trialFrom_ != way && Estimate(trialFrom_) > 0;
    // How much slower the trial is than the count in use, on the mean.
    const double behind = onTrial ? Estimate(way) / Estimate(trialFrom_) : 0;
    // A count clearly slower than the best needs no more runs to tell.
    if (onTrial && trialLeft_ > 0 && times_[way].count >= 2 && behind > kCut) trialLeft_ = 0;
    // Nor does a trial of fewer threads already clearly slower on its
    // settled runs: each run of a trial that loses costs, and so does the
    // change back. (More threads can stand a while at a slower pace before
    // they settle: they get their whole trial.)
    if (onTrial && way < trialFrom_ && trialLeft_ > 0 && times_[way].count >= kSureRuns &&
        ClearlyFaster(trialFrom_, way))
        trialLeft_ = 0;
    const bool judged = judging_ && trialLeft_ == 0 && way == trialWay_ && trialRuns_ < kLongTrial;
    // Neither clearly faster nor clearly slower: the trial goes on, judged by
    // its next runs alone. On a busy machine its first runs show more how the
    // scheduler had placed the threads of the count before than its own pace.
    // Not a trial well behind on the mean, though noisy: drawing that out
    // would cost more than the trial could win.
    const bool undecided =
        onTrial && judged && behind <= kBehind && !ClearlyFaster(way, trialFrom_) && !ClearlyFaster(trialFrom_, way);
    // Nor a trial whose runs are still falling (kFalling), the first trial
    // of all too, which has none to be judged against; but not one far behind.
    const bool falling = judged && behind <= kCut && times_[way].Trend() < kFalling;
    if (undecided || falling) {
        trialLeft_ = std::min(kTrialSteps, kLongTrial - trialRuns_);
        times_[way].Forget();
    }
    if (judging_ && trialLeft_ == 0 && way == trialWay_) EndTrial(way);
}

void ThreadChoice::EndTrial(int way) {
    judging_ = false;
    // A count that beat the best: the next one the same way is tried next.
    if (BestWay() == way && way != trialFrom_) {
        climb_ = way + (way > trialFrom_ ? 1 : -1);
        backoff_ = 1;
    } else {
        backoff_ = std::min(2 * backoff_, kMaxBackoff);
    }
}

int ThreadChoice::Best(int most) const {
    most = std::max(most, 1);
    if (most != most_ || ways_ == 0) return most;
    return Count(BestWay());
}

int ThreadsFor(std::size_t count, std::size_t grain) {
    int allowed = Threads() > 0 ? Threads() : AvailableThreads();
    if (threadLimit > 0) allowed = std::min(allowed, threadLimit);
    const std::size_t byWork = count / std::max<std::size_t>(grain > 0 ? grain : LoopGrain().minIterationsPerThread, 1);
    return static_cast<int>(std::clamp<std::size_t>(byWork, 1, static_cast<std::size_t>(std::max(allowed, 1))));
}

namespace {

// Helpers that sleep on a futex word each; one loop at a time. They look for
// work awhile before they sleep (see Looks).
class Pool {
public:
    ~Pool() {
        stop_.store(true);
        for (std::size_t i = 0; i < threads_.size(); ++i) {
            slots_[i].signal.fetch_add(1);
            slots_[i].signal.notify_one();
        }
        for (std::thread& t : threads_) t.join();
    }

    void Run(std::size_t count, std::size_t chunk, int threads, RangeFunction fn, void* context) {
        const std::lock_guard<std::mutex> lock(run_);
        running_.store(true, std::memory_order_relaxed);
        const std::uint64_t chunks = (count + chunk - 1) / chunk;
        Grow(std::min<std::uint64_t>(static_cast<std::uint64_t>(threads - 1), chunks - 1));
        const std::size_t helpers =
            std::min<std::size_t>({threads_.size(), static_cast<std::size_t>(threads - 1), chunks - 1});
        fn_ = fn;
        context_ = context;
        count_ = count;
        chunk_ = chunk;
        chunks_ = chunks;
        done_.store(0, std::memory_order_relaxed);
        generation_ = (generation_ + 1) & kGenerationMask;
        // Each thread first takes the chunks of its own share, the same
        // share in every loop of the same size: from one step to the next a
        // thread finds its cells in its own core's cache. A thread that has
        // done its share takes what is left of the others'.
        const std::uint64_t shares = helpers + 1;
        for (std::uint64_t p = 0; p < shares; ++p)
            shares_[p].claim.store(
                generation_ << kGenerationShift | (chunks * (p + 1) / shares) << kCountShift | chunks * p / shares,
                std::memory_order_relaxed);
        // The helpers wanted before the loop, so that a helper that finds the
        // loop begun knows whether it is among them (see Look).
        wanted_.store(helpers, std::memory_order_release);
        claim_.store(generation_ << kGenerationShift | shares, std::memory_order_release);
        // The helpers wake one another in a tree, so that waking many costs
        // the calling thread no more than waking two.
        Wake(0);
        Wake(1);
        Help(generation_, 0);
        // Only chunks a helper has taken can still be running; they end soon.
        LookForEnd([&] { return done_.load(std::memory_order_acquire) == chunks; });
        for (;;) {
            const std::uint32_t done = done_.load(std::memory_order_acquire);
            if (done == chunks) break;
            done_.wait(done, std::memory_order_acquire);
        }
        running_.store(false, std::memory_order_relaxed);
    }

private:
    // The loop word: generation (24 bits), shares (20); a share's word:
    // generation, end chunk (20), next chunk (20).
    static constexpr int kGenerationShift = 40;
    static constexpr int kCountShift = 20;
    static constexpr std::uint64_t kGenerationMask = (std::uint64_t{1} << 24) - 1;
    static constexpr std::uint64_t kFieldMask = (std::uint64_t{1} << 20) - 1;
    static constexpr std::size_t kMaxHelpers = 255;

    struct alignas(64) Slot {
        std::atomic<std::uint32_t> signal{0};
    };
    struct alignas(64) Share {
        std::atomic<std::uint64_t> claim{0};
    };

    void Wake(std::size_t i) {
        if (i >= wanted_.load(std::memory_order_acquire) || i >= started_.load(std::memory_order_acquire)) return;
        slots_[i].signal.fetch_add(1, std::memory_order_release);
        slots_[i].signal.notify_one();
    }

    void Grow(std::uint64_t helpers) {
        helpers = std::min<std::uint64_t>(helpers, kMaxHelpers);
        while (threads_.size() < helpers) {
            const std::size_t i = threads_.size();
            threads_.emplace_back([this, i] { Work(i); });
            started_.store(threads_.size(), std::memory_order_release);
        }
    }

    // Looks for a signal after `seen` on helper i's slot, having helped the
    // loop of `generation` (see Pool). A helper that a later loop does not
    // want stops looking at once: it would only take a processor from the
    // threads at work, and a trial of fewer threads would time that.
    void Look(std::size_t i, std::uint32_t seen, std::uint64_t generation) const {
        const Slot& slot = slots_[i];
        LookForWork(
            [&] {
                if (slot.signal.load(std::memory_order_acquire) != seen) return true;
                const std::uint64_t loop = claim_.load(std::memory_order_acquire) >> kGenerationShift;
                return loop != generation && i >= wanted_.load(std::memory_order_acquire);
            },
            [&] {
                return running_.load(std::memory_order_relaxed) &&
                       (claim_.load(std::memory_order_relaxed) >> kGenerationShift) == generation;
            });
    }

    void Work(std::size_t i) {
        Slot& slot = slots_[i];
        std::uint32_t seen = 0;
        std::uint64_t helped = 0;
        HelperAwake(true);
        for (;;) {
            if (helped != 0) Look(i, seen, helped);
            if (slot.signal.load(std::memory_order_acquire) == seen) {
                HelperAwake(false);
                slot.signal.wait(seen, std::memory_order_acquire);
                HelperAwake(true);
            }
            seen = slot.signal.load(std::memory_order_acquire);
            if (stop_.load()) {
                HelperAwake(false);
                return;
            }
            Wake(2 * i + 2);
            Wake(2 * i + 3);
            helped = claim_.load(std::memory_order_acquire) >> kGenerationShift;
            Help(helped, i + 1);
        }
    }

    // Takes chunks of the loop of this generation while there are any:
    // those of its own share first, then the others' in turn.
    void Help(std::uint64_t generation, std::size_t own) {
        const std::uint64_t loop = claim_.load(std::memory_order_acquire);
        if ((loop >> kGenerationShift) != generation) return;
        const std::size_t shares = static_cast<std::size_t>(loop & kFieldMask);
        for (std::size_t n = 0; n < shares; ++n)
            if (!HelpShare(generation, (own + n) % shares, n == 0)) return;
    }

    // Takes the chunks left in share p, the thread's own share from the
    // front and another's from the back, so that a share's chunks stay with
    // its thread but for the last few; false once the loop is another.
    bool HelpShare(std::uint64_t generation, std::size_t p, bool own) {
        std::atomic<std::uint64_t>& word = shares_[p].claim;
        std::uint64_t claim = word.load(std::memory_order_acquire);
        // The chunks run here are counted once the share is empty: one count
        // per share, not per chunk, so that threads with short chunks do not
        // queue for the counter's line. The loop stays as it is while a chunk
        // taken here is not counted.
        std::uint32_t ran = 0;
        for (;;) {
            if ((claim >> kGenerationShift) != generation) return false;
            const std::uint64_t next = claim & kFieldMask;
            const std::uint64_t end = (claim >> kCountShift) & kFieldMask;
            if (next >= end) break;
            const std::uint64_t taken = own ? claim + 1 : claim - (std::uint64_t{1} << kCountShift);
            if (!word.compare_exchange_weak(claim, taken, std::memory_order_acq_rel, std::memory_order_acquire))
                continue;
            const std::size_t begin = static_cast<std::size_t>(own ? next : end - 1) * chunk_;
            fn_(context_, begin, std::min(count_, begin + chunk_));
            ++ran;
            claim = word.load(std::memory_order_acquire);
        }
        if (ran == 0) return true;
        // Read before the count: once the last chunk is counted the
        // calling thread may start the next loop and rewrite it.
        const std::uint64_t chunks = chunks_;
        if (done_.fetch_add(ran, std::memory_order_acq_rel) + ran == chunks) done_.notify_one();
        return true;
    }

    std::mutex run_;
    std::vector<std::thread> threads_;
    std::array<Slot, kMaxHelpers> slots_;
    std::array<Share, kMaxHelpers + 1> shares_;
    std::atomic<std::size_t> started_{0};  // helper threads running
    std::atomic<std::size_t> wanted_{0};   // helpers of the current loop
    std::atomic<bool> stop_{false};
    alignas(64) std::atomic<bool> running_{false};  // a loop is running
    alignas(64) std::atomic<std::uint64_t> claim_{0};
    alignas(64) std::atomic<std::uint32_t> done_{0};
    std::uint64_t generation_ = 0;
    RangeFunction fn_ = nullptr;
    void* context_ = nullptr;
    std::size_t count_ = 0;
    std::size_t chunk_ = 1;
    std::uint64_t chunks_ = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void ForRanges(std::size_t count, int threads, RangeFunction fn, void* context, std::size_t chunk) {
    if (count == 0) return;
    chunk = std::max<std::size_t>(chunk > 0 ? chunk : LoopGrain().chunk, 1);
    // The claim word holds up to 2^20 chunks.
    if (threads <= 1 || count <= chunk || count / chunk >= (std::size_t{1} << 20)) {
        fn(context, 0, count);
        return;
    }
    ThePool().Run(count, chunk, threads, fn, context);
}

}  // namespace common::step
