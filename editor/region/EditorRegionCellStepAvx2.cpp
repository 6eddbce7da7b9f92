// The automaton's table rule on 16 blocks at a time (AVX2). Each 16-bit
// lane holds the two cells of one block row: the low byte position 1 (3),
// the high byte position 2 (4).
#include <immintrin.h>

#include "editor/region/BlockWalk.h"

namespace editor::automaton {

// Only this function is compiled for AVX2: the inline code of the headers
// stays baseline wherever the linker takes it from.
[[gnu::target("avx2")]] void BitRunAvx2(const BitTable& table, std::uint8_t* a, std::uint8_t* b, int count) {
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.out));
    const __m256i lookup = _mm256_broadcastsi128_si256(t);
    const __m256i high = _mm256_set1_epi16(static_cast<short>(0xFEFE));
    const __m256i low = _mm256_set1_epi16(0x00FF);
    const __m256i one = _mm256_set1_epi16(1), two = _mm256_set1_epi16(2), eight = _mm256_set1_epi16(8);
    const __m256i zero = _mm256_setzero_si256();
    int n = 0;
    for (; n + 16 <= count; n += 16) {
        __m256i* pa = reinterpret_cast<__m256i*>(a + 2 * n);
        __m256i* pb = reinterpret_cast<__m256i*>(b + 2 * n);
        const __m256i va = _mm256_loadu_si256(pa);
        const __m256i vb = _mm256_loadu_si256(pb);
        // A block takes the table only when its four cells are 0 or 1.
        const __m256i valid = _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_or_si256(va, vb), high), zero);
        const __m256i code = _mm256_or_si256(
            _mm256_or_si256(_mm256_and_si256(va, one), _mm256_and_si256(_mm256_srli_epi16(va, 7), two)),
            _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(vb, one), 2),
                            _mm256_and_si256(_mm256_srli_epi16(vb, 5), eight)));
        const __m256i out = _mm256_and_si256(_mm256_shuffle_epi8(lookup, code), low);
        const __m256i na = _mm256_or_si256(_mm256_and_si256(out, one), _mm256_slli_epi16(_mm256_and_si256(out, two), 7));
        const __m256i nb = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(out, 2), one),
                                           _mm256_slli_epi16(_mm256_and_si256(out, eight), 5));
        _mm256_storeu_si256(pa, _mm256_blendv_epi8(va, na, valid));
        _mm256_storeu_si256(pb, _mm256_blendv_epi8(vb, nb, valid));
    }
    BitRunPortable(table, a + 2 * n, b + 2 * n, count - n);
}

}  // namespace editor::automaton
