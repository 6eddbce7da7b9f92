// The quarter turn on 32 blocks at a time (AVX-512); 16-bit lanes as in
// TurnLanes.h. The draws are the lanes' blend mask, and blocks with a wall
// are masked out of the stores.
#include <immintrin.h>

#include "editor-heat/region/HeatRegionCell.h"
#include "editor-heat/region/TurnLanes.h"

namespace editor_heat {

// Only this function is compiled for AVX-512: the inline code of the
// headers stays baseline wherever the linker takes it from.
[[gnu::target("avx2,avx512f,avx512dq,avx512vl,avx512bw")]] void TurnRunAvx512(std::uint64_t key, std::uint8_t* a,
                                                                              std::uint8_t* b, int count, int i0,
                                                                              int j) {
    lanes::DrawCursor draws(key, j);
    const __m512i wall = _mm512_set1_epi8(8);
    const __m512i low = _mm512_set1_epi16(0x00FF);
    int n = 0;
    for (; n + 32 <= count; n += 32) {
        std::uint8_t* pa = a + 2 * n;
        std::uint8_t* pb = b + 2 * n;
        const __m512i va = _mm512_loadu_si512(pa), vb = _mm512_loadu_si512(pb);
        // Lanes without a wall turn.
        const __m512i walls = _mm512_movm_epi8(_mm512_cmpeq_epi8_mask(va, wall) | _mm512_cmpeq_epi8_mask(vb, wall));
        const __mmask32 turn = _mm512_testn_epi16_mask(walls, walls);
        const __mmask32 clockwise = draws.Bits(i0 - 1 + n, 32);
        // (x & low) | y is ternary 0xEA, (x & ~low) | y 0xBA.
        const __m512i a0 = _mm512_ternarylogic_epi32(vb, low, _mm512_slli_epi16(va, 8), 0xEA);
        const __m512i b0 = _mm512_ternarylogic_epi32(va, low, _mm512_srli_epi16(vb, 8), 0xBA);
        const __m512i a1 = _mm512_ternarylogic_epi32(vb, low, _mm512_srli_epi16(va, 8), 0xBA);
        const __m512i b1 = _mm512_ternarylogic_epi32(va, low, _mm512_slli_epi16(vb, 8), 0xEA);
        _mm512_mask_storeu_epi16(pa, turn, _mm512_mask_blend_epi16(clockwise, a0, a1));
        _mm512_mask_storeu_epi16(pb, turn, _mm512_mask_blend_epi16(clockwise, b0, b1));
    }
    TurnRunAvx2(key, a + 2 * n, b + 2 * n, count - n, i0 + n, j);
}

}  // namespace editor_heat
