#include "platform/Numbers.h"

#include <locale.h>
#include <stdlib.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/Errors.h"
#include "platform/StepNumbers.h"
#include "platform/Messages.h"
#include "platform/StepNumbers.h"

namespace platform {

namespace {
char g_decimalSeparator = '.';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view StripBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The 15 significant digits and the decimal exponent of the first one.
struct Digits {
    std::string digits;  // 15 characters, no point
    int exponent = 0;
};

// The C library's printf and strtold follow the user's locale, which the Qt
// application object selects at start-up: under a decimal comma they would
// write files with commas. Numbers are therefore converted without it.
std::string_view Scientific14(char (&buf)[64], Extended x) {
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, 14);
    *r.ptr = '\0';
    return std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
}

Digits SignificantDigits(Extended ax) {
    char buf[64];
    Scientific14(buf, ax);
    Digits d;
    const char* p = buf;
    d.digits.push_back(*p++);
    if (*p == '.') ++p;
    while (*p && *p != 'e') d.digits.push_back(*p++);
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    return d;
}

std::string NonFinite(Extended x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}
}  // namespace

namespace detail {
// Beyond 2^62: held at the ends of the range; a value that is not a number
// gives 0.
std::int64_t RoundFar(Extended x) {
    if (std::isnan(x)) return 0;
    if (x >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (x < -0x1p63) return std::numeric_limits<std::int64_t>::min();
    Extended f = std::floor(x);
    Extended diff = x - f;
    if (diff > 0.5) return static_cast<std::int64_t>(f) + 1;
    if (diff < 0.5) return static_cast<std::int64_t>(f);
    auto fi = static_cast<std::int64_t>(f);
    // 2^63 - 0.5 goes up to 2^63, held at the end like the rest.
    if (fi == std::numeric_limits<std::int64_t>::max()) return fi;
    return (fi % 2 == 0) ? fi : fi + 1;
}
}  // namespace detail

std::int64_t Trunc(Extended x) { return static_cast<std::int64_t>(std::trunc(x)); }

void AppendScientific(std::string& out, Extended x) {
    if (!std::isfinite(x)) {
        const std::string s = NonFinite(x);
        out.append(23 - s.size(), ' ');
        out += s;
        return;
    }
    char buf[64];
    // buf: [-]d.ddddddddddddddde(+|-)XX[XX]
    std::string_view v = Scientific14(buf, x);
    bool negative = v.front() == '-';
    if (negative) v.remove_prefix(1);
    const auto e = v.find('e');
    const std::string_view mantissa = v.substr(0, e);
    std::string_view digits = v.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int exponent = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (x == 0) {
        negative = false;
        exponent = 0;
    }
    // Sign or blank, mantissa, "E", the exponent's sign and at least four digits.
    char text[48];
    char* p = text;
    *p++ = negative ? '-' : ' ';
    p = std::copy(mantissa.begin(), mantissa.end(), p);
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    char magnitude[16];
    const char* end = std::to_chars(magnitude, magnitude + sizeof magnitude, exponent < 0 ? -exponent : exponent).ptr;
    for (auto n = end - magnitude; n < 4; ++n) *p++ = '0';
    p = std::copy(static_cast<const char*>(magnitude), end, p);
    out.append(text, p);
}

std::string FormatScientific(Extended x) {
    std::string s;
    AppendScientific(s, x);
    return s;
}

void AppendFixed(std::string& out, Extended x, int decimals) {
    if (!std::isfinite(x)) {
        out += NonFinite(x);
        return;
    }
    if (x == 0) x = 0;  // no "-0"
    char buf[128];
    std::string large;
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    if (r.ec != std::errc()) {
        // Up to 4933 integer digits in the extended range.
        large.assign(5000 + static_cast<std::size_t>(decimals > 0 ? decimals : 6), '\0');
        r = std::to_chars(large.data(), large.data() + large.size(), x, std::chars_format::fixed, decimals);
        text = std::string_view(large.data(), static_cast<std::size_t>(r.ptr - large.data()));
    }
    // A tiny negative value rounds to "-0.000...": it reads back as zero and
    // would then be written without the sign, so the same value would not
    // always give the same text.
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos) text.remove_prefix(1);
    out += text;
}

std::string FormatFixed(Extended x, int decimals) {
    std::string s;
    AppendFixed(s, x, decimals);
    return s;
}

std::string IntToStr(std::int64_t v) { return std::to_string(v); }

char DecimalSeparator() { return g_decimalSeparator; }
void SetDecimalSeparator(char c) { g_decimalSeparator = c; }

std::string FloatToStr(Extended x) {
    if (!std::isfinite(x)) return NonFinite(x);
    if (x == 0) return "0";
    std::string out;
    if (x < 0) out.push_back('-');
    Digits d = SignificantDigits(std::fabs(x));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    // Decided on the value as shown, rounded to 15 digits: at least 0.00001
    // and at most 15 integer digits is written without an exponent.
    if (d.exponent + 1 <= 15 && d.exponent >= -5) {
        if (d.exponent >= 0) {
            for (int i = 0; i <= d.exponent; ++i) out.push_back(i < n ? d.digits[i] : '0');
            if (n > d.exponent + 1) {
                out.push_back(g_decimalSeparator);
                out.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
            }
        } else {
            out.push_back('0');
            out.push_back(g_decimalSeparator);
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += d.digits;
        }
    } else {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back(g_decimalSeparator);
            out.append(d.digits, 1);
        }
        out.push_back('E');
        out += std::to_string(d.exponent);
    }
    return out;
}

std::string FloatToStrFixed(Extended x, int decimals) {
    std::string s = FormatFixed(x, decimals);
    if (g_decimalSeparator != '.')
        for (char& c : s)
            if (c == '.') c = g_decimalSeparator;
    return s;
}

std::optional<std::int64_t> TryParseInteger(std::string_view token) {
    token = StripBlanks(token);
    if (token.empty()) return std::nullopt;
    bool negative = false;
    if (token.front() == '+' || token.front() == '-') {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    int base = 10;
    if (!token.empty() && token.front() == '$') {
        base = 16;
        token.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), magnitude, base);
    if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
    if (negative) {
        if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + 1) return std::nullopt;
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

std::optional<Extended> TryParseReal(std::string_view token, char separator) {
    token = StripBlanks(token);
    if (token.empty()) return std::nullopt;
    // A copy only where the separator is to be mapped to the point.
    std::string mapped;
    std::string_view t = token;
    if (separator != '.' && token.find(separator) != std::string_view::npos) {
        mapped = token;
        for (char& c : mapped)
            if (c == separator) c = '.';
        t = mapped;
    }
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
    Extended value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (ptr != t.data() + t.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Overflow becomes infinity, underflow zero, as the old runtime read them.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        const bool tiny = std::fabs(strtold_l(std::string(t).c_str(), nullptr, c)) < 1;
        value = tiny ? 0 : HUGE_VALL;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::int64_t StrToInt(std::string_view text) {
    // Typed integers are the 32-bit integers of the old runtime; a number
    // past that range does not convert, rather than wrapping when stored.
    if (auto v = TryParseInteger(text); v && *v >= INT32_MIN && *v <= INT32_MAX) return *v;
    throw ConvertError("\"" + TextForMessage(text) + "\" не является целым числом");
}

Extended StrToFloat(std::string_view text) {
    // The separator is mapped to the point, so both forms are accepted.
    // "INF", "NAN" and numbers past the range are file forms, not numbers
    // a user types.
    if (auto v = TryParseReal(text, g_decimalSeparator); v && std::isfinite(*v)) return *v;
    throw ConvertError("\"" + TextForMessage(text) + "\" не является числом");
}

int StepDecimals(Extended step) {
    step = std::fabs(step);
    if (!(step > 0) || !std::isfinite(step)) return 0;
    const int lead = static_cast<int>(std::ceil(-std::log10(step)));
    const int most = std::clamp(lead + 2, 0, 15);
    Extended scaled = step;
    for (int d = 0; d < most; ++d, scaled *= 10)
        if (std::round(scaled) >= 1 && std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) return d;
    return most;
}

std::string StepValueToStr(Extended x, Extended step) {
    if (!std::isfinite(x)) return FloatToStr(x);
    const int d = StepDecimals(step);
    Extended r = std::round(x * std::pow(Extended(10), d)) / std::pow(Extended(10), d);
    if (r == 0) r = 0;  // no "-0"
    return FloatToStr(r);
}

std::string TimeToStr(Extended t) {
    if (!std::isfinite(t)) return FloatToStr(t);
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, t, std::chars_format::general, 12).ptr;
    Extended rounded = t;
    std::from_chars(buffer, end, rounded);
    return FloatToStr(rounded);
}

}  // namespace platform
