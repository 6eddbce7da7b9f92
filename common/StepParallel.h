#pragma once
// The suite's one pool of step threads: loops over cells, links or blocks.
//
// A loop body that writes only its own cell (or its own link's record) and
// reads nothing another iteration writes may run on several threads. The
// iterations are cut into fixed chunks that the calling thread and the
// helpers take as they come free; a chunk's result does not depend on who
// runs it, so the fields are bit for bit those of one thread.
//
// A loop takes one thread per Grain::minIterationsPerThread iterations (at most
// the threads allowed), so a small region is stepped on the calling thread
// alone. Helpers that have nothing to do sleep in the kernel instead of
// spinning, and the calling thread never waits for a helper that has not
// started: a helper held up by a busy machine finds the chunks taken and
// goes back to sleep.
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>

namespace common::step {

// Threads a loop may use (0: every processor the program may run on).
int& Threads();
// The processors the program may run on.
int AvailableThreads();
// Of those, how many other work leaves free now (at least 1): the system's
// count of running tasks, this thread's own left out, the least of the last
// few readings so that a passing task does not count.
int FreeProcessors();
// Tests fix the count FreeProcessors gives (0: the system's).
int& AssumedFreeProcessors();

// How loops are cut: the work one more thread must at least get, and the
// iterations taken at a time; and from how many records on a region counts
// as large (its work copies then bypass the caches). Tests make them small
// to take those ways with small regions.
struct Grain {
    std::size_t minIterationsPerThread = 16384;
    std::size_t chunk = 2048;
    std::size_t largeRegionRecords = std::size_t{1} << 19;
};
Grain& LoopGrain();
// The work one more thread must at least get in a loop over boundary links
// or records: an iteration there reads and writes records where they lie,
// about as much work as a gas cell's, but there are far fewer of them.
inline std::size_t RecordGrain() { return std::max<std::size_t>(LoopGrain().minIterationsPerThread / 4, 1); }

// How the step pools' threads wait. Waking a sleeping thread can take a
// millisecond on a virtual machine (its processor given back to the host),
// longer than a whole loop of a step: so a helper that has done its part
// looks for the next loop while the one it helped runs and a little while
// after, and the calling thread looks for the end of its loop a while
// before it sleeps.
struct Looks {
    using Clock = std::chrono::steady_clock;
    static constexpr auto caller = std::chrono::milliseconds(2);
    static constexpr auto whileRunning = std::chrono::milliseconds(5);
    static constexpr auto after = std::chrono::microseconds(500);
    // About half a microsecond.
    static void Pause() {
        for (int k = 0; k < 16; ++k) _mm_pause();
    }
};

// Tests make the helpers look this many times as long (1: Looks), so that
// only a helper's own reasons end its looking.
std::atomic<int>& LookStretch();

// Looks until arrived() (true), or until the loop a helper helped has run
// Looks::whileRunning or ended Looks::after ago (false); running(): that
// loop still runs. pause() between looks.
template <class Arrived, class Running, class Pause = void (*)()>
bool LookForWork(Arrived&& arrived, Running&& running, Pause&& pause = Looks::Pause) {
    const Looks::Clock::time_point start = Looks::Clock::now();
    Looks::Clock::time_point ended{};
    bool after = false;
    while (!arrived()) {
        pause();
        const Looks::Clock::time_point now = Looks::Clock::now();
        const int stretch = LookStretch().load(std::memory_order_relaxed);
        if (running()) {
            if (now - start > Looks::whileRunning * stretch) return false;
        } else if (!after) {
            after = true;
            ended = now;
        } else if (now - ended > Looks::after * stretch) {
            return false;
        }
    }
    return true;
}

// Looks for done() for Looks::caller at most; whether it came.
template <class Done>
bool LookForEnd(Done&& done) {
    const Looks::Clock::time_point looked = Looks::Clock::now();
    while (!done()) {
        if (Looks::Clock::now() - looked >= Looks::caller) return false;
        Looks::Pause();
    }
    return true;
}

// A pool's helper thread is awake (true: running a loop or looking for the
// next) or goes to sleep (false). The system counts awake helpers among its
// running tasks; FreeProcessors leaves them out, as they are the program's own.
void HelperAwake(bool awake);
// The pools' helpers awake now.
int AwakeHelpers();

using RangeFunction = void (*)(void* context, std::size_t begin, std::size_t end);

// fn(context, begin, end) over [0, count) in chunks (of `chunk` iterations,
// 0: Grain::chunk), on up to `threads` threads (the calling one included);
// `threads` is cut down to the work.
void ForRanges(std::size_t count, int threads, RangeFunction fn, void* context, std::size_t chunk = 0);

// The thread count a loop of `count` iterations uses, each thread given at
// least `grain` of them (0: Grain::minIterationsPerThread).
int ThreadsFor(std::size_t count, std::size_t grain = 0);

// How many threads a loop, a step or a job takes when the count is left to
// the program: the one timing rule of the suite. More threads are not always
// faster: a busy machine holds up helpers (several threads can then lose to
// one), and a loop that waits on memory gains nothing from threads the memory
// cannot feed. So the runs time themselves on a ladder of counts (1, 2, 4, ...
// up to the most allowed), keep to the fastest, and try its neighbours on the
// ladder and one thread now and then, so that a change of the machine is
// followed.
class ThreadChoice {
public:
    // The thread count for the next run that may use up to `most`. On a
    // machine whose other work leaves only `free` processors, no count above
    // that is taken (the rung above the counts that fit then stands for as
    // many as are free while they are three quarters of its count or more):
    // helpers there would wait for the others' time slices while the run
    // waits for them, and trials cannot see it in time (one thread right
    // after many runs slowly until the scheduler has settled).
    int Threads(int most) { return Threads(most, FreeProcessors()); }
    int Threads(int most, int free);
    // A run on `threads` took this long per unit of work.
    void Took(int threads, double secondsPerUnit);
    // The count now judged fastest among up to `most` (`most` before any timing).
    int Best(int most) const;

private:
    // A trial runs the other count kTrialSteps times and counts all but the
    // first kWarm runs, as after every change of count: the first runs move
    // the data between the processors' caches. A count is judged by the mean
    // of its last timings (up to kWindow): on a busy machine the runs that a
    // held-up helper lengthens are the price of that count, so they are
    // counted, not set aside. The window is long because such runs are
    // rare: over a few the count in use, timed against a short trial, looked
    // faster or slower by the few held up among them. Another count replaces
    // the one in use only when it is clearly faster: by kSwitch and by kSure
    // standard errors, so that noise does not make the choice swing (each
    // change moves the data between caches again).
    // The runs can take longer to settle, most after more threads (on this
    // kind of machine 32 threads after 16 ran 4.8, 2.7, 1.7 and 1.4 times
    // their steady time): the first runs are not counted either while each
    // is clearly faster than the two before (kSettling), up to kMostWarm
    // runs; counted, they made the count in use look faster than one that
    // was faster.
    // Runs that still fall after that (they can stand still a run or two
    // on the way) draw the trial out, judged by its next runs: a trial whose
    // later half is faster than its earlier one by kFalling.
    static constexpr int kWarm = 2;
    static constexpr int kMostWarm = 6;
    static constexpr double kSettling = 0.95;
    static constexpr double kFalling = 0.9;
    static constexpr int kTrialSteps = 10;
    static constexpr int kLongTrial = 50;
    static constexpr int kWindow = 64;
    static constexpr double kSwitch = 0.97;
    static constexpr double kSure = 2;
    // A trial that is this much slower than the count in use ends early.
    static constexpr double kCut = 1.5;
    // A trial of fewer threads clearly slower on this many counted runs
    // ends too.
    static constexpr int kSureRuns = 4;
    // A trial of fewer threads whose first run is this much slower than the
    // count in use ends on it, timed by that run: one thread's trials, many
    // times slower, were most of what the trials cost. Trials of more
    // threads are not cut so: their first run can be five times their pace.
    static constexpr double kFar = 4;
    // A trial this much slower on the mean is not drawn out, however its
    // runs vary (so neither is one that kCut ended).
    static constexpr double kBehind = 1.1;
    // Runs between trials of a neighbour, times how much slower it was (at
    // most kMaxRatio), so that trials cost a few per cent at most. A trial
    // forgets the count's older timings: the machine may have changed since.
    // Each trial that changes nothing doubles the wait before the next (up
    // to kMaxBackoff times): on a busy machine a trial of more threads also
    // slows the runs after it, until the scheduler has settled again.
    static constexpr double kTrialPeriod = 128;
    static constexpr double kMaxBackoff = 4;
    // Timings older than this many runs do not make another count the one
    // in use; it is tried again instead.
    static constexpr long long kFresh = 512;
    static constexpr double kMaxRatio = 16;
    static constexpr int kMaxWays = 12;
    struct Timings {
        double last[kWindow] = {};
        double sum = 0;
        int count = 0, next = 0;
        long long at = 0;  // the run of the latest
        void Add(double t, long long run);  // the timing of run `run`
        void Forget() { *this = {}; }
        double Mean() const { return count > 0 ? sum / count : 0; }
        // The standard error of the mean (the mean itself below two timings).
        double Spread() const;
        // The later half's mean against the earlier half's (1 below four timings).
        double Trend() const;
    };
    bool ClearlyFaster(int way, int than) const;
    bool Fresh(int way) const;
    // A way's count on the ladder, and as the free processors cut it.
    int Rung(int way) const;
    int Count(int way) const;
    int WayOf(int threads) const;
    double Estimate(int way) const;
    int BestWay() const;
    int TrialWay();
    // The trial of `way` is over: what to try next, and when.
    void EndTrial(int way);
    void Ladder(int most);
    // The ways whose counts the free processors take (see Threads).
    void Usable(int free);
    int most_ = 0, ways_ = 0, usable_ = 0;
    int cut_ = -1, cutCount_ = 0;  // the way cut to the free processors, −1: none; its count
    Timings times_[kMaxWays];  // by way
    long long steps_ = 0, lastTrial_ = 0;
    int trialLeft_ = 0, trialRuns_ = 0, trialWay_ = 0, turn_ = 0;
    // The best count when the trial began; the next count to try at once
    // (a trial that won goes on the same way along the ladder), or −1.
    int trialFrom_ = 0, climb_ = -1;
    bool judging_ = false;
    int last_ = 0;      // the count of the last run, 0: none
    int warmRuns_ = 0;  // runs of that count not counted so far (kMostWarm once one is)
    double lastRuns_[2] = {};  // the times of the last two runs, the last first
    int current_ = -1;  // the way in use between trials, −1: none yet
    double backoff_ = 1;
};

// While alive, the loops of this thread take at most `threads` threads (0: no limit).
class ThreadLimit {
public:
    explicit ThreadLimit(int threads);
    ~ThreadLimit();
    ThreadLimit(const ThreadLimit&) = delete;
    ThreadLimit& operator=(const ThreadLimit&) = delete;

private:
    int previous_;
};

// While alive, the loops of this thread run on the calling thread alone.
class OneThread {
public:
    explicit OneThread(bool active) : limit_(active ? 1 : 0) {}

private:
    ThreadLimit limit_;
};

// f(begin, end) over [0, count) in chunks (grain: see ThreadsFor; chunk:
// see ForRanges).
template <class F>
void ForEachRange(std::size_t count, F&& f, std::size_t grain = 0, std::size_t chunk = 0) {
    const int threads = ThreadsFor(count, grain);
    if (threads <= 1) {
        if (count > 0) f(std::size_t{0}, count);
        return;
    }
    ForRanges(
        count, threads,
        [](void* context, std::size_t begin, std::size_t end) { (*static_cast<F*>(context))(begin, end); },
        static_cast<void*>(&f), chunk);
}

// f(n) for every n in [0, count) (grain: see ThreadsFor).
template <class F>
void ForEach(std::size_t count, F&& f, std::size_t grain = 0) {
    ForEachRange(
        count,
        [&f](std::size_t begin, std::size_t end) {
            for (std::size_t n = begin; n < end; ++n) f(n);
        },
        grain);
}

}  // namespace common::step
