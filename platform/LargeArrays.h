#pragma once
// Arrays that a loop sweeps whole, step after step: the large ones lie in
// the system's large pages where it has them, so that a sweep over many
// megabytes does not spend its time looking pages up.
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

// From this size on an array is aligned to a large page, its size rounded
// up to whole large pages, and its pages asked to be large ones.
inline constexpr std::size_t kLargeArrayFrom = std::size_t{1} << 20;
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

void* AllocateLargeArray(std::size_t bytes);
void FreeLargeArray(void* p, std::size_t bytes) noexcept;

template <class T>
struct LargePageAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;
    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLargeArray(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeLargeArray(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using LargeArray = std::vector<T, LargePageAllocator<T>>;

}  // namespace platform
