#pragma once
// The quarter turn on several blocks at once: each 16-bit lane of a word
// holds one block row, the low byte position 1 (3), the high byte
// position 2 (4), as the rows lie in memory. Shared by the code paths.
#include <cstdint>

#include "editor-heat/region/HeatRegionCell.h"

namespace editor_heat::lanes {

inline constexpr std::uint64_t kLow = 0x00FF00FF00FF00FFull;
inline constexpr std::uint64_t kLaneBits = 0x0001000100010001ull;

// Bit 0 of each lane set for the four draws b0 .. b3.
inline std::uint64_t LaneFlags(std::uint64_t bits) {
    return (bits & 1) | (bits & 2) << 15 | (bits & 4) << 30 | (bits & 8) << 45;
}

// Bit 0 of each lane set where the lane holds a wall.
inline std::uint64_t WallFlags(std::uint64_t v) {
    const std::uint64_t t = v ^ 0x0808080808080808ull;
    // 0x80 exactly in the bytes of t that are zero (no borrow between bytes).
    const std::uint64_t z = ~(((t & 0x7F7F7F7F7F7F7F7Full) + 0x7F7F7F7F7F7F7F7Full) | t) & 0x8080808080808080ull;
    const std::uint64_t b = z >> 7;
    return (b | b >> 8) & kLaneBits;
}

// Turns the lanes of rows a (positions 1, 2) and b (3, 4): lanes whose flag
// is set in `clockwise` the clockwise way, lanes with a wall not at all.
inline void Turn(std::uint64_t& a, std::uint64_t& b, std::uint64_t clockwise) {
    const std::uint64_t keep = (WallFlags(a) | WallFlags(b)) * 0xFFFF;
    const std::uint64_t r = clockwise * 0xFFFF;
    // Anticlockwise: 1 ← 3, 2 ← 1, 3 ← 4, 4 ← 2; clockwise: 1 ← 2, 2 ← 4, 3 ← 1, 4 ← 3.
    const std::uint64_t a0 = (b & kLow) | (a & kLow) << 8, b0 = (b >> 8 & kLow) | (a & ~kLow);
    const std::uint64_t a1 = (a >> 8 & kLow) | (b & ~kLow), b1 = (a & kLow) | (b & kLow) << 8;
    const std::uint64_t na = (a0 & ~r) | (a1 & r), nb = (b0 & ~r) | (b1 & r);
    a = (a & keep) | (na & ~keep);
    b = (b & keep) | (nb & ~keep);
}

// The draws of one block row, read in order: the generator's words are
// taken once each.
class DrawCursor {
public:
    DrawCursor(std::uint64_t key, int j) : key_(key), j_(j) {}
    // n ≤ 32 draws from the 0-based block k on, bit 0 the first.
    std::uint32_t Bits(int k, int n) {
        const int w = k >> 6, s = k & 63;
        if (w != word_) {
            low_ = w == word_ + 1 && highKnown_ ? high_ : TurnWord(key_, j_, w);
            word_ = w;
            highKnown_ = false;
        }
        std::uint64_t v = low_ >> s;
        if (s + n > 64) {
            if (!highKnown_) {
                high_ = TurnWord(key_, j_, w + 1);
                highKnown_ = true;
            }
            v |= high_ << (64 - s);
        }
        return static_cast<std::uint32_t>(v & ((std::uint64_t{1} << n) - 1));
    }

private:
    std::uint64_t key_;
    int j_;
    int word_ = -2;
    std::uint64_t low_ = 0, high_ = 0;
    bool highKnown_ = false;
};

}  // namespace editor_heat::lanes
