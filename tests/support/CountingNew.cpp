// Replaces the global operator new of the test program with one that counts
// while a test asks it to.
#include "tests/support/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "common/StepParallel.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace testsupport {

void StartCountingAllocations() {
    // The step pool starts a helper thread the first time a loop takes that
    // many threads; the thread rule may try a larger count at any step (a
    // machine that got less busy), so every helper is started first and the
    // count sees only the loop's own allocations.
    const int most = common::step::AvailableThreads();
    common::step::ForRanges(static_cast<std::size_t>(most) * 2, most, [](void*, std::size_t, std::size_t) {}, nullptr, 1);
    allocations = 0;
    counting = true;
}

long StopCountingAllocations() {
    counting = false;
    return allocations.exchange(0);
}

}  // namespace testsupport
