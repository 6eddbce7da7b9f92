#include "platform/LargeArrays.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

namespace {
// Arrays swept side by side, each starting on a large page, would meet in
// the same sets of every cache at every index: each starts a different
// way into its first page instead.
constexpr std::size_t kStagger = 8192 + 256;
constexpr std::size_t kStaggers = 16;
std::atomic<std::size_t> nextStagger{0};
}  // namespace

void* AllocateLargeArray(std::size_t bytes) {
    if (bytes < kLargeArrayFrom) return ::operator new(bytes);
    const std::size_t offset = nextStagger.fetch_add(1, std::memory_order_relaxed) % kStaggers * kStagger;
    if (bytes > static_cast<std::size_t>(-1) - kLargePage - offset) throw std::bad_alloc();
    const std::size_t size = (bytes + offset + kLargePage - 1) / kLargePage * kLargePage;
    char* const base = static_cast<char*>(std::aligned_alloc(kLargePage, size));
    if (base == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a wish: where large pages are off, the pages stay small.
    (void)madvise(base, size, MADV_HUGEPAGE);
#endif
    return base + offset;
}

void FreeLargeArray(void* p, std::size_t bytes) noexcept {
    if (bytes < kLargeArrayFrom) {
        ::operator delete(p);
        return;
    }
    // The offset into the first large page is the stagger.
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::free(reinterpret_cast<void*>(at - at % kLargePage));
}

}  // namespace platform
