#pragma once
// Helpers of the step's kernels for the x87 unit, which does the 80-bit
// arithmetic. Its eight registers form a stack, and the compiler, left to
// itself, keeps many values alive and spills them as slow 80-bit stores.
// The kernels therefore fix their order of evaluation with Pin() and
// decode a stored value where they use it (two cheap instructions), so
// that few values are alive at a time. None of this changes a result:
// every operation is the same 80-bit operation in the same order.
//
// A value kept as an ExactPair comes back exactly for every finite value
// from about 1e-304 to 1e308 in magnitude and for both zeros; values
// outside that range appear only once a calculation has broken down, and
// come back as not-a-number or with their last bits lost.
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "platform/Extended.h"
#include "solver/region/StepWork.h"

namespace solver {

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// hi := x rounded to double; lo := hi - x (exact), so that x = hi - lo,
// zeros with their sign.
inline ExactPair ToPair(Extended x) {
    ExactPair p;
    asm volatile("fstl %0\n\tfsubrl %0\n\tfstpl %1" : "=m"(p.hi), "=m"(p.lo) : "t"(x) : "st");
    return p;
}
inline Extended FromPair(const ExactPair& p) {
    Extended x;
    asm volatile("fldl %1\n\tfsubl %2" : "=t"(x) : "m"(p.hi), "m"(p.lo));
    return x;
}
// An 80-bit value loaded here, not earlier or later.
inline Extended Load(const Extended& v) {
    Extended x;
    asm volatile("fldt %1" : "=t"(x) : "m"(v));
    return x;
}
// The value is computed here, not earlier or later.
inline Extended Pin(Extended x) {
    asm volatile("" : "+t"(x));
    return x;
}
#else
inline ExactPair ToPair(Extended x) {
    const double hi = static_cast<double>(x);
    return {hi, static_cast<double>(static_cast<Extended>(hi) - x)};
}
inline Extended FromPair(const ExactPair& p) { return static_cast<Extended>(p.hi) - static_cast<Extended>(p.lo); }
inline Extended Load(const Extended& v) { return v; }
inline Extended Pin(Extended x) { return x; }
#endif

// ToPair of a value in memory, worked out from its bits by integer
// instructions, which run beside the x87 unit: the same pair, bit for bit.
// The rare values whose pair is not made of two normal doubles take ToPair.
inline ExactPair PairOf(const Extended& x) {
#if LDBL_MANT_DIG == 64 && DBL_MANT_DIG == 53
    std::uint64_t m;   // the mantissa with its explicit leading bit
    std::uint16_t se;  // sign and biased exponent
    std::memcpy(&m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
    const std::uint64_t sign = static_cast<std::uint64_t>(se & 0x8000) << 48;
    const int e = (se & 0x7FFF) - 16383;
    ExactPair p;
    if (e < -959 || e > 1023 || (m >> 63) == 0) {
        if ((se & 0x7FFF) == 0 && m == 0) {  // a zero: hi keeps the sign, lo = +0
            std::memcpy(&p.hi, &sign, 8);
            return p;
        }
        return ToPair(x);
    }
    // hi: the mantissa rounded to 53 bits, to nearest, ties to even.
    std::uint64_t m53 = m >> 11;
    const unsigned rest = static_cast<unsigned>(m & 0x7FF);
    m53 +=
        static_cast<unsigned>(rest > 0x400) | (static_cast<unsigned>(rest == 0x400) & static_cast<unsigned>(m53 & 1));
    // lo = hi - x = sign (m53 2^11 - m) 2^(e-63); the difference fits in 11 bits
    // (computed modulo 2^64, which also covers m53 = 2^53).
    const auto d = static_cast<std::int64_t>((m53 << 11) - m);
    int eh = e;
    if (m53 >> 53) {
        m53 >>= 1;
        if (++eh > 1023) return ToPair(x);
    }
    const std::uint64_t hi =
        sign | (static_cast<std::uint64_t>(eh + 1023) << 52) | (m53 & ((std::uint64_t{1} << 52) - 1));
    std::memcpy(&p.hi, &hi, 8);
    std::uint64_t lo = 0;
    if (d != 0) {
        const std::uint64_t a = static_cast<std::uint64_t>(d < 0 ? -d : d);
        const int lz = __builtin_clzll(a);
        const std::uint64_t loSign = ((d < 0) != (sign != 0)) ? std::uint64_t{1} << 63 : 0;
        lo = loSign | (static_cast<std::uint64_t>(e - lz + 1023) << 52) | (((a << lz) << 1) >> 12);
    }
    std::memcpy(&p.lo, &lo, 8);
    return p;
#else
    return ToPair(x);
#endif
}

}  // namespace solver
