// The quarter turn on 16 blocks at a time (AVX2); 16-bit lanes as in
// TurnLanes.h.
#include <immintrin.h>

#include "editor-heat/region/HeatRegionCell.h"
#include "editor-heat/region/TurnLanes.h"

namespace editor_heat {

// Only this function is compiled for AVX2: the inline code of the headers
// stays baseline wherever the linker takes it from.
[[gnu::target("avx2")]] void TurnRunAvx2(std::uint64_t key, std::uint8_t* a, std::uint8_t* b, int count, int i0,
                                         int j) {
    lanes::DrawCursor draws(key, j);
    const __m256i wall = _mm256_set1_epi8(8);
    const __m256i low = _mm256_set1_epi16(0x00FF), high = _mm256_set1_epi16(static_cast<short>(0xFF00));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i laneBit = _mm256_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384,
                                              static_cast<short>(0x8000));
    int n = 0;
    for (; n + 16 <= count; n += 16) {
        __m256i* pa = reinterpret_cast<__m256i*>(a + 2 * n);
        __m256i* pb = reinterpret_cast<__m256i*>(b + 2 * n);
        const __m256i va = _mm256_loadu_si256(pa), vb = _mm256_loadu_si256(pb);
        // Lanes without a wall turn.
        const __m256i walls = _mm256_or_si256(_mm256_cmpeq_epi8(va, wall), _mm256_cmpeq_epi8(vb, wall));
        const __m256i turn = _mm256_cmpeq_epi16(walls, zero);
        const __m256i bits = _mm256_set1_epi16(static_cast<short>(draws.Bits(i0 - 1 + n, 16)));
        const __m256i clockwise = _mm256_cmpeq_epi16(_mm256_and_si256(bits, laneBit), laneBit);
        const __m256i a0 = _mm256_or_si256(_mm256_and_si256(vb, low), _mm256_slli_epi16(va, 8));
        const __m256i b0 = _mm256_or_si256(_mm256_srli_epi16(vb, 8), _mm256_and_si256(va, high));
        const __m256i a1 = _mm256_or_si256(_mm256_srli_epi16(va, 8), _mm256_and_si256(vb, high));
        const __m256i b1 = _mm256_or_si256(_mm256_and_si256(va, low), _mm256_slli_epi16(vb, 8));
        const __m256i na = _mm256_blendv_epi8(a0, a1, clockwise), nb = _mm256_blendv_epi8(b0, b1, clockwise);
        _mm256_storeu_si256(pa, _mm256_blendv_epi8(va, na, turn));
        _mm256_storeu_si256(pb, _mm256_blendv_epi8(vb, nb, turn));
    }
    TurnRunPortable(key, a + 2 * n, b + 2 * n, count - n, i0 + n, j);
}

}  // namespace editor_heat
