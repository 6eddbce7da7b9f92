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
#include <algorithm>
#include <cstddef>

namespace common::step {

// Threads a loop may use (0: every processor the program may run on).
int& Threads();
// The processors the program may run on.
int AvailableThreads();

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

using RangeFunction = void (*)(void* context, std::size_t begin, std::size_t end);

// fn(context, begin, end) over [0, count) in chunks, on up to `threads`
// threads (the calling one included); `threads` is cut down to the work.
void ForRanges(std::size_t count, int threads, RangeFunction fn, void* context);

// The thread count a loop of `count` iterations uses, each thread given at
// least `grain` of them (0: Grain::minIterationsPerThread).
int ThreadsFor(std::size_t count, std::size_t grain = 0);

// Whether a step of a region, with the thread count left to the program,
// runs its loops on one thread or on several. A busy machine can make
// several threads slower than one (a helper put aside by the system holds
// up the step), so the step times itself both ways and keeps to the faster,
// trying the other way now and then.
class ThreadChoice {
public:
    // The way to take for the next step.
    bool Many();
    // A step taken that way took this long per cell.
    void Record(bool many, double secondsPerCell);

private:
    // A trial runs steps the other way and counts all but the first: the
    // first one moves the data between the processors' caches. A step's
    // time is only ever lengthened by the machine's other work, so each way
    // is judged by the median of its last three timings.
    static constexpr int kTrialSteps = 2;
    // Steps between trials, times how much slower the other way was, so
    // that trials cost a few per cent at most.
    static constexpr double kTrialPeriod = 32;
    double Estimate(int way) const;
    double times_[2][3] = {};  // by way (one thread, several): last timings, 0: none
    long long steps_ = 0, nextTrial_ = 0;
    int trialLeft_ = 0;
    bool trialMany_ = false, last_ = false, lastKnown_ = false;
};

// While alive, the loops of this thread run on the calling thread alone.
class OneThread {
public:
    explicit OneThread(bool active);
    ~OneThread();
    OneThread(const OneThread&) = delete;
    OneThread& operator=(const OneThread&) = delete;

private:
    bool active_, previous_;
};

// f(begin, end) over [0, count) in chunks (grain: see ThreadsFor).
template <class F>
void ForEachRange(std::size_t count, F&& f, std::size_t grain = 0) {
    const int threads = ThreadsFor(count, grain);
    if (threads <= 1) {
        if (count > 0) f(std::size_t{0}, count);
        return;
    }
    ForRanges(
        count, threads,
        [](void* context, std::size_t begin, std::size_t end) { (*static_cast<F*>(context))(begin, end); },
        static_cast<void*>(&f));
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
