/*
 * Tries the available paths in turn and settles on the one with the shortest run. Next names the
 * candidate, and only an accepted Record moves on to the following one. The mutex guards the trial
 * state, while the decision is an atomic that can be read without it.
 */
#include "common/PathChoice.h"

namespace common::step {

int PathChoice::Candidate(int position) const {
    // Each round starts one path later, so no path always follows the same one.
    const int round = position / count_;
    // With three paths the order is 0 1 2, 1 2 0, 2 0 1, 0 1 2. count_ must not be 0.
    return paths_[(position + round) % count_];
}

int PathChoice::Next(unsigned available) {
    const int chosen = chosen_.load(std::memory_order_acquire);
    // Once decided, calls return here without taking the lock.
    if (chosen >= 0 && ((available >> chosen) & 1u)) return chosen;
    const std::lock_guard<std::mutex> guard(lock_);
    available &= (1u << kMaxPaths) - 1;
    if (available == 0) available = 1;
    if (available != available_) {
        // Another set of paths (first use, or a test that changed it): trials anew.
        available_ = available;
        count_ = 0;
        for (int p = 0; p < kMaxPaths; ++p)
            if ((available >> p) & 1u) paths_[count_++] = p;
        position_ = 0;
        for (double& b : best_) b = 0;
        chosen_.store(count_ == 1 ? paths_[0] : -1, std::memory_order_release);
        if (count_ == 1) return paths_[0];
    }
    const int decided = chosen_.load(std::memory_order_relaxed);
    return decided >= 0 ? decided : Candidate(position_);
}

void PathChoice::Record(int path, double secondsPerUnit) {
    if (Decided() || !(secondsPerUnit > 0)) return;
    const std::lock_guard<std::mutex> guard(lock_);
    // Checked again under the lock, as another thread may have decided meanwhile. A result for a
    // path other than the current candidate is ignored.
    if (chosen_.load(std::memory_order_relaxed) >= 0 || count_ == 0 || path != Candidate(position_)) return;
    if (position_ >= count_) {
        double& b = best_[path];
        if (b == 0 || secondsPerUnit < b) b = secondsPerUnit;
    }
    // Three paths need 12 accepted runs, the first 3 of them unmeasured.
    if (++position_ < kRounds * count_) return;
    int fastest = paths_[0];
    for (int n = 1; n < count_; ++n)
        if (best_[paths_[n]] < best_[fastest]) fastest = paths_[n];
    chosen_.store(fastest, std::memory_order_release);
}

void PathChoice::Reset() {
    const std::lock_guard<std::mutex> guard(lock_);
    // Next never stores an empty set, so 0 makes its next call rebuild the trials and clear the
    // times.
    available_ = 0;
    count_ = position_ = 0;
    chosen_.store(-1, std::memory_order_release);
}

}  // namespace common::step
