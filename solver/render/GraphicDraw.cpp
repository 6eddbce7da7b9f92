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

int LegendDecimals(Extended a, Extended b) {
    const Extended larger = std::fabs(a) >= std::fabs(b) ? a : b;
    const int d = common::DecimalsForMagnitude(larger) - 1;
    return d < 0 ? 0 : d;
}

int CharCount(const std::string& utf8) {
    int n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::int64_t RoundLevelCount(Extended q) {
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
    for (std::size_t k = 2; k <= static_cast<std::size_t>(s.n); ++k) {
        s.Lower[k] = s.Upper[k - 1];
        s.Upper[k] = s.Lower[k] + step;
    }
    return s;
}

int TScaleLevels::Find(Extended v) const {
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

int TScaleLevels::Index(Extended v) const {
    const int k = Find(v);
    if (k != 0) return k;
    if (n >= 1 && v < Lower[1]) return 0;
    if (n >= 1 && v > Upper[static_cast<std::size_t>(n)]) return n + 1;
    return 0;
}

bool IsolineSegment(const TIsolineQuad& q, Extended L, TPixelSegment& segment) {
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
