#pragma once
// The largest grid the suite's programs hold: every region an editor holds
// can be written as a calculation file the gas solver opens.
#include <cstdint>

namespace common {

// Entries of a grid, fictive layers included (N + 4 along each axis): 2^25,
// about 320^3. Larger sizes are refused before anything is allocated.
inline constexpr std::int64_t kMaxPoleEntries = std::int64_t{1} << 25;

// Sizes of at least 1 whose grid of (nx + 4)(ny + 4)(nz + 4) entries fits.
constexpr bool GridSizesFit(int nx, int ny, int nz) {
    if (nx < 1 || ny < 1 || nz < 1) return false;
    // Each factor is at most 2^31 + 3, so two of them fit; the third only
    // after the first two passed.
    const std::int64_t xy = (std::int64_t{nx} + 4) * (std::int64_t{ny} + 4);
    return xy <= kMaxPoleEntries && xy * (std::int64_t{nz} + 4) <= kMaxPoleEntries;
}

}  // namespace common
