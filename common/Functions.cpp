/*
 * Cuts paths and turns numbers into what a program shows: colours, fixed-width text, decimal
 * counts, scale bounds and legend captions. The functions keep no state between calls, so they can
 * be called in any order. Number text is made in FitTo10, which falls back on Scientific for long
 * whole parts, and the time-value lines are put together from it. The two caption functions share
 * one table and one search, so a line count and its lines agree.
 */
#include "common/Functions.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace common {

using platform::Round;

// "C:\data\run.txt" gives "C:\data\" and "C:run.txt" gives "C:". The separator stays, so a file
// name can be appended directly.
std::string PathWithoutFileName(const std::string& path) {
    const auto pos = path.find_last_of("\\/:");
    if (pos == std::string::npos) return {};
    return path.substr(0, pos + 1);
}

namespace {
// The narrowing wraps modulo 256, so a formula must stay within 0..255 before it comes here; the
// palette formulas do for x in [0, 1].
std::uint8_t Rnd(Extended v) { return static_cast<std::uint8_t>(Round(v)); }
}  // namespace

void ValueToPaletteColor(int palette, PaletteColor& c, Extended x) {
    // The code is tested before x, so an unknown palette leaves the colour alone even where x is
    // out of range.
    if (palette < 63 || palette > 71) return;
    if (x < 0 || x > 1) {
        c = {0, 0, 0};
        return;
    }
    const Extended half = 0.5;
    const Extended bend = 0.7;
    switch (palette) {
        case 63:
            // The channels peak at 250, not 255: blue at 0.25, green from 0.5 to 0.75, red from
            // 0.75 on. At x = 0.6 red is 1000 * 0.6 - 500 = 100, green 250 and blue 0.
            c.r = x <= half ? 0 : (x <= 0.75 ? Rnd(1000 * x - 500) : 250);
            c.g = x <= half ? Rnd(500 * x) : (x < 0.75 ? 250 : Rnd(1000 - 1000 * x));
            c.b = x <= 0.25 ? Rnd(500 * x + 125) : (x <= half ? Rnd(500 - 1000 * x) : 0);
            break;
        case 64:
            // Blue through white to red: x = 0 gives (0, 0, 255), 0.5 gives white and 1 gives
            // (255, 0, 0).
            if (x <= half) {
                c.r = c.g = Rnd(510 * x);
                c.b = 255;
            } else {
                c.r = 255;
                c.g = c.b = Rnd(510 - 510 * x);
            }
            break;
        case 65:
            c.r = c.g = c.b = Rnd(255 * x);
            break;
        case 66:
            if (x <= half) {
                c.r = c.g = 0;
                c.b = Rnd(510 * x);
            } else {
                c.r = c.g = Rnd(510 * (x - half));
                c.b = 255;
            }
            break;
        case 67:
            // The slopes lie just under 255 / 0.7 and 255 / 0.3, so a ramp ends slightly below 255
            // and rounds up to it: 364.28535 * 0.7 = 254.999745. A slope that reached 256 would
            // wrap to 0.
            if (x <= bend) {
                c.r = 0;
                c.g = c.b = Rnd(364.28535 * x);
            } else {
                c.r = Rnd(849.999999915 * (x - bend));
                c.g = c.b = 255;
            }
            break;
        case 68:
            if (x <= half) {
                c.r = 0;
                c.g = Rnd(510 * x);
                c.b = 0;
            } else {
                c.r = Rnd(510 * (x - half));
                c.g = 255;
                c.b = Rnd(510 * (x - half));
            }
            break;
        case 69:
            if (x <= half) {
                c.r = Rnd(510 * x);
                c.g = c.b = 0;
            } else {
                c.r = 255;
                c.g = c.b = Rnd(510 * (x - half));
            }
            break;
        case 70:
            // Green climbs in two stretches that must meet at the bend: 242.8569 * 0.7 = 169.99983
            // rounds to 170, where the upper formula starts, and 170 + 283.33333305 * 0.3 reaches
            // 255 at x = 1.
            if (x <= bend) {
                c.r = 0;
                c.g = Rnd(242.8569 * x);
                c.b = Rnd(364.28535 * x);
            } else {
                c.r = Rnd(849.999999915 * (x - bend));
                c.g = Rnd(283.33333305 * (x - bend) + 170);
                c.b = 255;
            }
            break;
        case 71:
            // Palette 70 with green and blue exchanged.
            if (x <= bend) {
                c.r = 0;
                c.g = Rnd(364.28535 * x);
                c.b = Rnd(242.8569 * x);
            } else {
                c.r = Rnd(849.999999915 * (x - bend));
                c.g = 255;
                c.b = Rnd(283.33333305 * (x - bend) + 170);
            }
            break;
    }
}

namespace {
// The general text in the scientific form: "123456789012.5" gives
// "1.234567890125E11".
std::string Scientific(const std::string& general) {
    // Expects text without an exponent and with at least one digit, as digits[0] becomes the
    // leading digit.
    const char sep = platform::DecimalSeparator();
    const bool negative = !general.empty() && general[0] == '-';
    const std::string body = general.substr(negative ? 1 : 0);
    const std::size_t dot = body.find(sep);
    const std::string whole = body.substr(0, dot);
    // Whole part and fraction are joined so that the separator can move behind the first digit.
    // Trailing zeros then go: "120000000000" becomes "1.2E11", the exponent being its 12 whole
    // digits less one.
    std::string digits = whole + (dot == std::string::npos ? "" : body.substr(dot + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    out += digits[0];
    if (digits.size() > 1) out += sep + digits.substr(1);
    return out + "E" + std::to_string(whole.size() - 1);
}
}  // namespace

std::string FitTo10(Extended value) {
    constexpr std::size_t kWidth = 10;
    std::string s = platform::FloatToStr(value);
    if (s.size() > kWidth) {
        // Cutting keeps the magnitude: the exponent stays whole and only
        // digits of the mantissa are dropped.
        const char sep = platform::DecimalSeparator();
        std::size_t e = s.find('E');
        // A separator at index 10 still counts: "1234567890.5" is cut just before it and the ten
        // whole digits survive. Further right, or without a separator, a plain cut would drop
        // whole digits and change the magnitude.
        if (e == std::string::npos && s.find(sep) != std::string::npos && s.find(sep) <= kWidth) {
            s.resize(kWidth);
        } else {
            if (e == std::string::npos) {
                s = Scientific(s);
                e = s.find('E');
            }
            const std::string exponent = s.substr(e);
            // The exponent's length comes off the width first: "1.234567890125E11" keeps 7
            // mantissa characters and becomes "1.23456E11". The min covers a mantissa that is
            // already shorter, as in "1E11". Digits are dropped, not rounded.
            s = s.substr(0, std::min(e, kWidth - exponent.size())) + exponent;
        }
        // A cut right after the separator leaves no decimals to show.
        const std::size_t end = s.find('E') == std::string::npos ? s.size() : s.find('E');
        // "123456789.25" was cut to "123456789." and loses its separator here; the padding below
        // restores the width.
        if (end > 0 && s[end - 1] == sep) s.erase(end - 1, 1);
    }
    s.resize(kWidth, ' ');
    return s;
}

std::string TimeValueLine(Extended timeValue, Extended value) {
    return FitTo10(timeValue) + std::string(15, ' ') + FitTo10(value);
}

void WriteTimeValueLine(platform::TextWriter& f, Extended timeValue, Extended value) {
    f.WriteLine(TimeValueLine(timeValue, value));
}

int DecimalsForMagnitude(Extended x) {
    // 8 is what remains at or below 1e-5, zero included: log10(0) is minus infinity, and
    // DecimalsForDecade then returns without writing.
    int decimals = 8;
    DecimalsForDecade(std::fabs(x), decimals);
    return decimals;
}

void DecimalsForDecade(Extended m, int& decimals) {
    // log10 rather than ln x / ln 10: exact at the powers of ten, where the
    // decades change.
    const Extended e = std::log10(m);
    // The upper end belongs to the lower decade: 10 gives e = 1 and 3 decimals, 250 gives e of
    // about 2.4 and 1 decimal. A negative m would give NaN, fail the comparisons and end at 0
    // decimals, so m must be a magnitude.
    if (e <= -5) return;
    if (e <= -4)
        decimals = 8;
    else if (e <= -3)
        decimals = 7;
    else if (e <= -2)
        decimals = 6;
    else if (e <= -1)
        decimals = 5;
    else if (e <= 0)
        decimals = 4;
    else if (e <= 1)
        decimals = 3;
    else if (e <= 2)
        decimals = 2;
    else if (e <= 3)
        decimals = 1;
    else
        decimals = 0;
}

void SelectVariableMinMax(int number, Extended& maxValue, Extended& minValue, std::span<const Extended, 26> pairs) {
    if (number < 1 || number > 13) return;
    // The minimum comes first in a pair, though the parameters put the maximum first: number 3
    // reads indices 4 and 5.
    minValue = pairs[static_cast<std::size_t>(2 * (number - 1))];
    maxValue = pairs[static_cast<std::size_t>(2 * (number - 1) + 1)];
}

namespace {
// Lines fill from the front and the first nullptr ends them; a row with four lines has no
// terminator.
struct CaptionRow {
    int drawType;
    int variableColor;  // 0: any
    const char* lines[4];
};

const CaptionRow kCaptions[] = {
    {2, 0, {"Изолинии", "температуры, K", nullptr, nullptr}},
    {3, 0, {"Изолинии", "давления, Па", nullptr, nullptr}},
    {4, 0, {"Изолинии", "плотности, кг/м3", nullptr, nullptr}},
    {6, 0, {"Изолинии", "модуля", "скорости, м/с", nullptr}},
    {101, 0, {"Изолинии", "проекции", "скорости на", "плоскость XY, м/с"}},
    {102, 0, {"Изолинии", "проекции", "скорости на", "плоскость XZ, м/с"}},
    {103, 0, {"Изолинии", "проекции", "скорости на", "плоскость YZ, м/с"}},
    {104, 0, {"Изолинии", "проекции", "скорости", "на ось X, м/с"}},
    {105, 0, {"Изолинии", "проекции", "скорости", "на ось Y, м/с"}},
    {106, 0, {"Изолинии", "проекции", "скорости", "на ось Z, м/с"}},
    {1, 1, {"Цвет векторов", "по модулю", "скорости, м/с", nullptr}},
    {1, 2, {"Цвет", "векторов по", "температуре, C", nullptr}},
    {1, 3, {"Цвет", "векторов по", "давлению, Па", nullptr}},
    {1, 4, {"Цвет", "векторов по", "плотности, кг/м3", nullptr}},
    {1, 5, {"Цвет векторов", "по проекции", "скорости на ", "плоскость XY, м/с"}},
    {1, 6, {"Цвет векторов", "по проекции", "скорости на ", "плоскость XZ, м/с"}},
    {1, 7, {"Цвет векторов", "по проекции", "скорости на ", "плоскость YZ, м/с"}},
    {1, 8, {"Цвет векторов", "по проекции", "скорости на ", "ось X, м/с"}},
    {1, 9, {"Цвет векторов", "по проекции", "скорости на ", "ось Y, м/с"}},
    {1, 10, {"Цвет векторов", "по проекции", "скорости на ", "ось Z, м/с"}},
    {1, 11, {"Цвет векторов", "по проекции", "модуля скорости", "на ось X, м/с"}},
    {1, 12, {"Цвет векторов", "по проекции", "модуля скорости", "на ось Y, м/с"}},
    {1, 13, {"Цвет векторов", "по проекции", "модуля скорости", "на ось Z, м/с"}},
};

// The first matching row wins. The rows of draw type 1 name a colour from 1 to 13, so
// variableColor 0 finds nothing there. The pointer refers to the static table and stays valid.
const CaptionRow* FindCaptionRow(int drawType, int variableColor) {
    for (const CaptionRow& row : kCaptions)
        if (row.drawType == drawType && (row.variableColor == 0 || row.variableColor == variableColor)) return &row;
    return nullptr;
}
}  // namespace

int GetLegendCaptionLineCount(int drawType, int variableColor) {
    const CaptionRow* row = FindCaptionRow(drawType, variableColor);
    if (!row) return 0;
    int n = 0;
    while (n < 4 && row->lines[n]) ++n;
    return n;
}

std::string GetLegendCaptionLine(int drawType, int lineNumber, int variableColor) {
    const CaptionRow* row = FindCaptionRow(drawType, variableColor);
    if (!row || lineNumber < 1 || lineNumber > GetLegendCaptionLineCount(drawType, variableColor)) return {};
    return row->lines[lineNumber - 1];
}

}  // namespace common
