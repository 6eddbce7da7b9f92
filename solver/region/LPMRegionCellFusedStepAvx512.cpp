// The one-pass step's rounds compiled for AVX-512 (FusedPass.h), apart from
// the others so that the two compile side by side.
#include <cstddef>

#include "solver/region/FusedPass.h"

namespace solver::fused {

namespace {
// GCC widens the loops to the vectors the target prefers, clang to the
// function's least vector width.
#if defined(__clang__)
#define QUORVANE_WIDE [[gnu::target("avx2,avx512f,avx512dq,avx512vl,avx512bw"), clang::min_vector_width(512)]]
#else
#define QUORVANE_WIDE [[gnu::target("avx2,avx512f,avx512dq,avx512vl,avx512bw,prefer-vector-width=512")]]
#endif
template <int Dims, bool Velocities, bool Gravity, int R>
QUORVANE_WIDE void Wide(void* work, std::size_t begin, std::size_t end) {
    Round<Dims, Velocities, Gravity, true>(R, *static_cast<const FusedWork*>(work), begin, end);
}
#undef QUORVANE_WIDE
}  // namespace

common::step::RangeFunction Avx512Round(int dims, bool velocities, bool gravity, int round) {
    if (!velocities || gravity) return nullptr;
    if (dims == 3) return round == 0 ? Wide<3, true, false, 0> : Wide<3, true, false, 1>;
    if (dims == 2) return round == 0 ? Wide<2, true, false, 0> : Wide<2, true, false, 1>;
    return nullptr;
}

}  // namespace solver::fused
