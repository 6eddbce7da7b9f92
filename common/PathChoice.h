#pragma once
// The fastest of a kernel's code paths, found by timing them on its own work.
// Every path gives the same bits, so the first runs may take any of them:
// they take each path in turn, a few rounds, and the path with the shortest
// time per unit of work is kept from then on. A wider vector path is not
// always the faster one (a processor may lower its clock for the widest
// vectors, or the loop may wait on memory either way).
#include <atomic>
#include <mutex>

namespace common::step {

class PathChoice {
public:
    // Paths are numbered 0 .. kMaxPaths − 1; `available` has bit p set for
    // each path the processor can run. Ties go to the lower number.
    static constexpr int kMaxPaths = 8;

    // The path for the next run.
    int Next(unsigned available);
    // A run on `path` took this long per unit of work.
    void Record(int path, double secondsPerUnit);
    // Whether the trials are over (Next then always gives the same path).
    bool Decided() const { return chosen_.load(std::memory_order_acquire) >= 0; }
    // Trials start again (tests).
    void Reset();

private:
    // A round runs each path once; the first round only brings code and data
    // into the caches. A run is only ever lengthened by the machine's other
    // work, so each path is judged by its shortest run.
    static constexpr int kRounds = 4;
    int Candidate(int position) const;
    mutable std::mutex lock_;
    unsigned available_ = 0;
    int count_ = 0, position_ = 0;
    int paths_[kMaxPaths] = {};
    double best_[kMaxPaths] = {};
    std::atomic<int> chosen_{-1};
};

}  // namespace common::step
