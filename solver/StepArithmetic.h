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
#include "StepWork.h"
#include "platform/Extended.h"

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

}  // namespace solver
