// The automaton's table rule on 32 blocks at a time (AVX-512); 16-bit
// lanes as in the AVX2 code. A block that does not take the table is
// masked out of the stores instead of blended back.
#include <immintrin.h>

#include "editor/region/BlockWalk.h"

namespace editor::automaton {

// Only this function is compiled for AVX-512: the inline code of the
// headers stays baseline wherever the linker takes it from.
[[gnu::target("avx2,avx512f,avx512dq,avx512vl,avx512bw")]] void BitRunAvx512(const BitTable& table, std::uint8_t* a,
                                                                             std::uint8_t* b, int count) {
    const __m512i lookupA = _mm512_load_si512(table.bitsA);
    const __m512i lookupB = _mm512_load_si512(table.bitsB);
    const __m512i high = _mm512_set1_epi16(static_cast<short>(0xFEFE));
    const __m512i nibble = _mm512_set1_epi16(0x000F);
    const __m512i cells = _mm512_set1_epi16(0x0101);
    const __mmask64 lowBytes = 0x5555555555555555ull;
    int n = 0;
    for (; n + 32 <= count; n += 32) {
        std::uint8_t* pa = a + 2 * n;
        std::uint8_t* pb = b + 2 * n;
        const __m512i va = _mm512_loadu_si512(pa);
        const __m512i vb = _mm512_loadu_si512(pb);
        // A block takes the table only when its four cells are 0 or 1.
        const __mmask32 valid = _mm512_testn_epi16_mask(_mm512_or_si512(va, vb), high);
        // Of a 0/1 row v = c1 + 256 c2, v | v >> 7 holds c1 + 2 c2 in its low byte.
        const __m512i ra = _mm512_or_si512(va, _mm512_srli_epi16(va, 7));
        const __m512i rb = _mm512_or_si512(vb, _mm512_srli_epi16(vb, 7));
        // (ra | rb << 2) & 0x000F: the code in the low byte, 0 in the high.
        const __m512i code = _mm512_ternarylogic_epi32(ra, _mm512_slli_epi16(rb, 2), nibble, 0xA8);
        // The outputs' two bits in the low byte, 0 in the high.
        const __m512i oa = _mm512_maskz_shuffle_epi8(lowBytes, lookupA, code);
        const __m512i ob = _mm512_maskz_shuffle_epi8(lowBytes, lookupB, code);
        // (o | o << 7) & 0x0101: bit 0 to the low byte, bit 1 to the high.
        const __m512i na = _mm512_ternarylogic_epi32(oa, _mm512_slli_epi16(oa, 7), cells, 0xA8);
        const __m512i nb = _mm512_ternarylogic_epi32(ob, _mm512_slli_epi16(ob, 7), cells, 0xA8);
        _mm512_mask_storeu_epi16(pa, valid, na);
        _mm512_mask_storeu_epi16(pb, valid, nb);
    }
    BitRunAvx2(table, a + 2 * n, b + 2 * n, count - n);
}

}  // namespace editor::automaton
