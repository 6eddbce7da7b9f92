/*
 * Turns axis values into short labels by cutting, not rounding, the text that platform::FloatToStr
 * gives. The axis functions settle zero and, in one of them, tiny values first; the rest goes to
 * DecadeCut. That asks LabelDecimals how many decimals the magnitude merits and lets
 * CutAfterSeparator shorten the mantissa.
 */
#include "common/AxisLabels.h"

#include <cmath>

#include "platform/Numbers.h"

namespace common {

namespace {

// Keeps `keep` characters after the last separator of the mantissa (the
// separator goes too when `keep` is 0 and `dropBare`); an exponent part
// stays whole.
std::string CutAfterSeparator(const std::string& text, int keep, bool dropBare = true) {
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const std::string exponent = e == std::string::npos ? std::string() : text.substr(e);
    const std::size_t p = mantissa.find_last_of(",.");
    if (p == std::string::npos) return text;
    const std::size_t length = keep == 0 && dropBare ? p : p + 1 + static_cast<std::size_t>(keep);
    return mantissa.substr(0, std::min(length, mantissa.size())) + exponent;
}

std::string DecadeCut(Extended v) {
    // For -12.3456 the logarithm is about 1.09, so two decimals stay and the label is -12.34.
    const std::string cut = CutAfterSeparator(platform::FloatToStr(std::fabs(v)), LabelDecimals(std::fabs(v)));
    return v < 0 ? "-" + cut : cut;
}

}  // namespace

int LabelDecimals(Extended magnitude) {
    const Extended l = std::log10(magnitude);
    // Written as a negation so that a NaN logarithm also ends here.
    if (!(l > -4)) return 8;
    // One decimal fewer per decade: (-4, -3] 7, (-3, -2] 6, ... (2, 3] 1.
    int d = 7;
    for (Extended upper = -3; d > 0; upper += 1, --d)
        if (l <= upper) return d;
    return 0;
}

std::string AxisValueToStr(Extended v) {
    if (v == 0) return "0";
    if (std::fabs(v) <= 1e-8) {
        const std::string text = platform::FloatToStr(v);
        const std::size_t e = text.find('E');
        if (e == std::string::npos) return text;
        // Four characters hold a mantissa such as 1.23, so 1.2345E-9 becomes 1.23E-9; a shorter
        // mantissa stays whole.
        return text.substr(0, std::min<std::size_t>(4, e)) + text.substr(e);
    }
    return DecadeCut(v);
}

std::string EnergyAxisValueToStr(Extended v) {
    if (v == 0) return "0";
    return DecadeCut(v);
}

std::string FloatToStrDigits(int n, Extended v) { return CutAfterSeparator(platform::FloatToStr(v), n, false); }

}  // namespace common
