#pragma once
// Pieces of the section pictures that do not need the renderer's state: the
// level tables of a scalar scale, the isoline segment of one quad, pixel
// rounding, palette colours and the number texts of the legends.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace solver {

// Nearest pixel, halves to the even neighbour; values beyond any picture
// (and values that are not numbers) are held far outside it.
inline int PixelOf(Extended x) {
    constexpr Extended kFar = 100000000;
    if (x < kFar && x > -kFar) return static_cast<int>(platform::Round(x));
    return x >= kFar ? static_cast<int>(kFar) : -static_cast<int>(kFar);
}

// x without its fraction (towards zero), as a real.
inline Extended TruncOf(Extended x) {
    if (!(x < 0x1p62 && x > -0x1p62)) return std::trunc(x);
    // The processor's rounding, stepped back towards zero when it went past x.
    auto r = static_cast<Extended>(platform::Round(x));
    if (x >= 0 && r > x) r -= 1;
    if (x < 0 && r < x) r += 1;
    return r;
}

// The two strokes of an arrow head from the tip (ex, ey) of a shaft along
// (vx, vy) (rows counting up), `length` pixels back along it turned by the
// rotations `left` and `right` (row by row); nothing for a null or endless
// vector. In line: a picture may draw one on every cell.
inline void DrawArrowHead(platform::TCanvas& cv, const std::array<Extended, 4>& left,
                          const std::array<Extended, 4>& right, Extended vx, Extended vy, int ex, int ey,
                          Extended length) {
    const Extended len = std::sqrt(vx * vx + vy * vy);
    if (!(len > 0) || !std::isfinite(len)) return;
    // From the tip back along the shaft, turned either way.
    const Extended bx = -vx / len, by = -vy / len;
    const Extended r1x = left[0] * bx + left[1] * by, r1y = left[2] * bx + left[3] * by;
    const Extended r2x = right[0] * bx + right[1] * by, r2y = right[2] * bx + right[3] * by;
    cv.Line(ex, ey, PixelOf(ex + length * r1x), PixelOf(ey - length * r1y));
    cv.Line(ex, ey, PixelOf(ex + length * r2x), PixelOf(ey - length * r2y));
}

// `ValueToPaletteColor` as a colour $BBGGRR: black outside [0, 1] and for an
// unknown palette.
platform::TColor PaletteColor(int palette, Extended x);

// The number text of the legends: fixed point with `decimals` digits and a
// point, right-aligned in at least two characters.
std::string LegendNumber(Extended x, int decimals);
// Digits after the point for a legend whose ends are a and b: one less than
// `DecimalsForMagnitude` of the end of larger magnitude, at least 0; with the
// step between neighbouring labels, at least as many as tell them apart (a
// narrow range about 325 reads 325.15 325.21 ..., not 325 325 ...), at most 8.
int LegendDecimals(Extended a, Extended b, Extended step = 0);

// Characters of a UTF-8 text: captions are placed by their length.
int CharCount(const std::string& utf8);

// n := round(q) for a level count, with quotients beyond any count held at
// +-1e9 and one that is not a number counted as 0.
std::int64_t RoundLevelCount(Extended q);

// The levels of a scalar scale: n levels of one step from the minimum, the
// bounds accumulated as they are added (Lower[1] = minimum, Upper[k] =
// Lower[k] + step, Lower[k + 1] = Upper[k]); `colours` has n + 5 entries:
// 0..n the palette colours of k/n, n + 1 the colour above the range, then
// n + 2 and n + 3 left for the caller (walls without gas neighbours, walls).
struct TScaleLevels {
    int n = 0;
    std::vector<Extended> Lower;  // [1..n]
    std::vector<Extended> Upper;  // [1..n]
    std::vector<platform::TColor> colours;

    // The last level k with Lower[k] <= v <= Upper[k], 0 when none: found by
    // its place on the scale, checked against the accumulated bounds.
    int Find(Extended v) const;
    // The colour index of a value by the levels alone: its level, else 0
    // below Lower[1] and n + 1 above Upper[n] (0 for anything else).
    int Index(Extended v) const;

    Extended step = 0;
    Extended perStep = 0;    // 1 / step, for the first guess of a level
    bool ascending = false;  // the bounds never decrease
};
// A colour scale shows at most this many levels: more would be narrower
// than a legend can tell apart.
inline constexpr int kMaxScaleLevels = 250;
// n >= 1 levels from `minValue` in steps of `step`, palette colours of `palette`.
TScaleLevels MakeScaleLevels(int n, Extended minValue, Extended step, int palette);

// In line: the colour fill asks for every cell.
inline int TScaleLevels::Find(Extended v) const {
    if (n < 1 || std::isnan(v)) return 0;
    if (!ascending) {
        int found = 0;
        for (int k = 1; k <= n; ++k)
            if (Lower[static_cast<std::size_t>(k)] <= v && v <= Upper[static_cast<std::size_t>(k)]) found = k;
        return found;
    }
    // The bounds never decrease and Upper[k] = Lower[k + 1], so the last
    // level that holds v is the last one starting at or below v, if v does
    // not lie above its end. Start from where v sits on the scale and step
    // to that level; the accumulated bounds decide.
    const Extended q = (v - Lower[1]) * perStep;
    int k;
    if (std::isnan(q))
        k = v >= Lower[1] ? n : 0;
    else if (q < 0)
        k = 0;
    else if (q >= n)
        k = n;
    else  // an estimate: no need for all 64 bits, but it may round up to n
        k = std::min(n, static_cast<int>(static_cast<double>(q)) + 1);
    while (k < n && Lower[static_cast<std::size_t>(k) + 1] <= v) ++k;
    while (k >= 1 && Lower[static_cast<std::size_t>(k)] > v) --k;
    if (k == 0) return 0;
    return v <= Upper[static_cast<std::size_t>(k)] ? k : 0;
}

inline int TScaleLevels::Index(Extended v) const {
    const int k = Find(v);
    if (k != 0) return k;
    if (n >= 1 && v < Lower[1]) return 0;
    if (n >= 1 && v > Upper[static_cast<std::size_t>(n)]) return n + 1;
    return 0;
}

// The value of arrow colour variable `code` (1..13: speed, temperature,
// pressure, density, the three in-plane speeds, the components and their
// moduli) of a cell; false for other codes.
bool SelectVariable(int code, Extended a, Extended t, Extended p, Extended r, Extended u, Extended v, Extended w,
                    Extended& value);
// Overlay quantity codes 2, 3, 4, 6 and 101..109 as colour variables 2, 3,
// 4, 1 and 5..13; 0 for other codes.
int OverlayVariable(int code);

// The draw types of a scalar picture: temperature, pressure, density, speed,
// in-plane speed and one velocity component.
inline bool IsScalarDrawType(int t) { return t == 2 || t == 3 || t == 4 || t == 6 || t == 7 || t == 25; }
// The colour of overlays over a scalar picture: dark over isolines on
// white, light over colours.
inline platform::TColor ScalarOverlayColor(int typeOtrisovki) {
    return typeOtrisovki == 13 ? platform::clBlack : platform::clWhite;
}

// The running extremes of a range search start here.
constexpr Extended kSearchMax = -99999999999.0;
constexpr Extended kSearchMin = 99999999999.0;

// The smallest and largest value of the section cells in columns x1..x2 and
// rows y1..y2 (either order, clipped to numX x numY) that `counts` (i, j)
// admits and `value` (i, j, v) gives; false when no cell gives one, mn and
// mx then holding the start values.
template <class Counts, class Value>
bool ScanMinMax(int x1, int x2, int y1, int y2, int numX, int numY, Counts counts, Value value, Extended& mn,
                Extended& mx) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    mx = kSearchMax;
    mn = kSearchMin;
    bool found = false;
    for (int i = std::max(x1, 1); i <= std::min(x2, numX); ++i)
        for (int j = std::max(y1, 1); j <= std::min(y2, numY); ++j) {
            Extended v;
            if (!counts(i, j) || !value(i, j, v)) continue;
            found = true;
            mx = std::max(mx, v);
            mn = std::min(mn, v);
        }
    return found;
}

// One quad of the isolines: corners 0 (X1, Y2), 1 (X2, Y2), 2 (X2, Y1),
// 3 (X1, Y1) with their values z[0..3]; X1 < X2 left to right, Y1 < Y2
// upper to lower pixel row.
struct TIsolineQuad {
    Extended X1, X2, Y1, Y2;
    Extended z[4];
};
struct TPixelSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The segment that level L draws in the quad: the crossing points of the
// edges 0-1, 1-2, 2-3, 3-0 in this order, rounded; two or three points give
// the segment p0-p1, four (a saddle) the segment p2-p3. False when fewer
// than two edges are crossed.
bool IsolineSegment(const TIsolineQuad& quad, Extended L, TPixelSegment& segment);

// Isoline levels are the multiples of the step; a quad's first is the first
// multiple above its smallest corner (the quotient cut towards zero).
inline Extended FirstIsolineLevel(Extended vmin, Extended step) { return step * TruncOf(vmin / step + 1); }
// The levels a quad from vmin to vmax tries: round((vmax - vmin) / step + 1),
// at most `cap`.
inline std::int64_t QuadLevelCount(Extended vmin, Extended vmax, Extended step, std::int64_t cap) {
    return std::min<std::int64_t>(RoundLevelCount((vmax - vmin) / step + 1), cap);
}
// More levels than a picture can show: the step as a whole multiple of
// itself that leaves at most `maxLevels` between lo and hi.
inline Extended BoundedIsolineStep(Extended step, Extended lo, Extended hi, int maxLevels) {
    const Extended levels = (hi - lo) / step;
    return levels > maxLevels ? step * std::ceil(levels / maxLevels) : step;
}
// The levels of one quad from level L (the first above vmin) while they lie
// within its corners, at most `count` of them (found only when a second is
// due): each crossing segment drawn on `cv` after `pen` (level) has set its
// colour.
template <class Count, class Pen>
void DrawQuadLevels(platform::TCanvas& cv, const TIsolineQuad& quad, Extended vmax, Extended L, Extended step,
                    Count count, Pen pen) {
    std::int64_t n = 1;
    for (std::int64_t k = 0; !(L > vmax); ++k, L += step) {
        if (k == 1) n = count();
        if (k >= n) break;
        TPixelSegment s;
        if (!IsolineSegment(quad, L, s)) continue;
        pen(L);
        cv.Line(s.x1, s.y1, s.x2, s.y2);
    }
}

}  // namespace solver
