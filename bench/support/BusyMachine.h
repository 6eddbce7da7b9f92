#pragma once
// The busy-machine case of the benchmarks: as many spinning threads as the
// machine has processors compete with the code measured.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace benchsupport {

// Threads that spin until destroyed, one per processor.
class BusyMachine {
public:
    BusyMachine() {
        const unsigned n = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            spinners_.emplace_back([this] {
                volatile unsigned long x = 0;
                while (!stop_.load(std::memory_order_relaxed)) x = x + 1;
            });
    }
    ~BusyMachine() {
        stop_ = true;
        for (std::thread& t : spinners_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

}  // namespace benchsupport
