#include "solver/control/ScaleText.h"

#include <algorithm>

#include "common/Functions.h"
#include "platform/Numbers.h"

namespace solver {

int ScaleDecimals(Extended value) { return std::max(common::DecimalsForMagnitude(value) - 1, 0); }

std::string CutDecimals(const std::string& s, int n) {
    if (s.size() <= 1) return s;
    n = std::max(n, 0);
    const std::size_t p = s.find_last_of(".,");
    if (p == std::string::npos) return s;
    const std::size_t e = s.find_last_of('E');
    if (e == std::string::npos || e < p) {
        // With no decimals kept the separator goes too.
        return n > 0 ? s.substr(0, std::min(s.size(), p + 1 + static_cast<std::size_t>(n))) : s.substr(0, p);
    }
    // Exponent form: the mantissa is cut, but never into the exponent. With
    // no decimals asked for (a very large value) the mantissa stays whole:
    // its integer digit alone would show another value.
    if (n == 0) return s;
    const std::size_t keep = std::min(e, p + 1 + static_cast<std::size_t>(n));
    return s.substr(0, keep) + s.substr(e);
}

std::string ScaleDisplayText(Extended value) { return CutDecimals(platform::FloatToStr(value), ScaleDecimals(value)); }

}  // namespace solver
