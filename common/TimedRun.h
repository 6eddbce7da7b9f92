#pragma once
// One run of a kernel whose thread count and code path are left to the
// program, timed for both choices (the one timing rule of the suite). While
// the kernel's paths are on trial the runs take the most threads, so that
// every path is timed alike; then the thread count is chosen.
#include <chrono>
#include <cstddef>

#include "common/KernelPath.h"
#include "common/StepParallel.h"

namespace common::step {

class TimedRun {
public:
    // `units`: the run's work (cells, blocks); `most`: the threads its loops
    // would take; `paths` may be null for a kernel with one path.
    TimedRun(ThreadChoice& threads, KernelPathChoice* paths, std::size_t units, int most);
    ~TimedRun();
    TimedRun(const TimedRun&) = delete;
    TimedRun& operator=(const TimedRun&) = delete;

    int ThreadCount() const { return count_; }
    KernelPath Path() const { return path_; }

private:
    ThreadChoice& threads_;
    KernelPathChoice* paths_;
    std::size_t units_;
    bool choosing_, timingPath_;
    KernelPath path_;
    int count_;
    ThreadLimit limit_;
    PathScope scope_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace common::step
