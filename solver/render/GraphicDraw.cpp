/*
 * Computes palette colours, legend texts, scale levels and isoline segments from its arguments
 * alone, with no shared state. MakeScaleLevels takes its colours from PaletteColor and fills the
 * bounds that TScaleLevels::Find searches. RoundLevelCount bounds the count behind QuadLevelCount,
 * and DrawQuadLevels asks IsolineSegment for one segment per level.
 */
#include "solver/render/GraphicDraw.h"

#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "platform/Numbers.h"

namespace solver {

platform::TColor PaletteColor(int palette, Extended x) {
    common::PaletteColor c;
    common::ValueToPaletteColor(palette, c, x);
    return platform::RGBToColor(c.r, c.g, c.b);
}

std::string LegendNumber(Extended x, int decimals) {
    std::string s = platform::FormatFixed(x, decimals);
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}

int LegendDecimals(Extended a, Extended b, Extended step) {
    const Extended larger = std::fabs(a) >= std::fabs(b) ? a : b;
    int d = std::max(common::DecimalsForMagnitude(larger) - 1, 0);
    const Extended s = std::fabs(step);
    // A step of 0, the default argument, leaves the digits to the magnitude alone.
    if (s > 0 && std::isfinite(s)) {
        // The first decimal place in which two labels a step apart differ;
        // a hair of tolerance keeps 0.1 at one decimal.
        const Extended need = std::ceil(-std::log10(s) - 1e-9);
        if (need > d) d = static_cast<int>(std::min<Extended>(need, 8));
    }
    return d;
}

int CharCount(const std::string& utf8) {
    int n = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are not counted.
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::int64_t RoundLevelCount(Extended q) {
    // Must come first: a NaN fails both comparisons below and would reach Round.
    if (std::isnan(q)) return 0;
    if (q > 1e9) return 1000000000;
    if (q < -1e9) return -1000000000;
    return platform::Round(q);
}

TScaleLevels MakeScaleLevels(int n, Extended minValue, Extended step, int palette) {
    TScaleLevels s;
    s.n = n < 1 ? 1 : n;
    s.step = step;
    s.perStep = 1 / step;
    s.ascending = step >= 0;
    s.colours.assign(static_cast<std::size_t>(s.n) + 5, platform::clBlack);
    for (int k = 0; k <= s.n; ++k)
        s.colours[static_cast<std::size_t>(k)] = PaletteColor(palette, static_cast<Extended>(k) / s.n);
    s.colours[static_cast<std::size_t>(s.n) + 1] = PaletteColor(palette, 1.0);
    s.Lower.assign(static_cast<std::size_t>(s.n) + 1, 0);
    s.Upper.assign(static_cast<std::size_t>(s.n) + 1, 0);
    s.Lower[1] = minValue;
    s.Upper[1] = minValue + step;
    // Copying the previous upper bound leaves no gap between neighbours, an equality Find relies
    // on.
    for (std::size_t k = 2; k <= static_cast<std::size_t>(s.n); ++k) {
        s.Lower[k] = s.Upper[k - 1];
        s.Upper[k] = s.Lower[k] + step;
    }
    return s;
}

bool IsolineSegment(const TIsolineQuad& q, Extended L, TPixelSegment& segment) {
    // Open at the lower value and closed at the upper. Equal corners are never crossed, so the
    // divisions below cannot meet a zero difference.
    const auto crossed = [L](Extended a, Extended b) { return (a < L && L <= b) || (b < L && L <= a); };
    int xs[4], ys[4];
    int count = 0;
    const auto add = [&](Extended x, Extended y) {
        xs[count] = PixelOf(x);
        ys[count] = PixelOf(y);
        ++count;
    };
    const Extended* z = q.z;
    if (crossed(z[0], z[1])) add(q.X1 + (L - z[0]) / (z[1] - z[0]) * (q.X2 - q.X1), q.Y2);
    if (crossed(z[1], z[2])) add(q.X2, q.Y2 - (L - z[1]) / (z[2] - z[1]) * (q.Y2 - q.Y1));
    if (crossed(z[2], z[3])) add(q.X1 + (L - z[3]) / (z[2] - z[3]) * (q.X2 - q.X1), q.Y1);
    if (crossed(z[3], z[0])) add(q.X1, q.Y2 - (L - z[0]) / (z[3] - z[0]) * (q.Y2 - q.Y1));
    if (count < 2) return false;
    // A saddle crosses all four edges; only its second pair is drawn.
    const int a = count == 4 ? 2 : 0;
    segment = {xs[a], ys[a], xs[a + 1], ys[a + 1]};
    return true;
}

}  // namespace solver
