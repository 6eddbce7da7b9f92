#include "mechanics/window/PlotCore.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace mechanics {

using platform::Round;

void TCurveStore::Append(Extended x, Extended y) {
    if (!x_.empty() && x < x_.back()) ascending_ = false;
    x_.push_back(x);
    y_.push_back(y);
    // Complete the blocks this point closes, level by level.
    std::size_t n = y_.size();
    std::size_t span = kFan;
    for (std::size_t level = 0; n % span == 0; ++level, span *= kFan) {
        if (levels_.size() <= level) levels_.emplace_back();
        auto& out = levels_[level];
        std::pair<Extended, Extended> mm{y_[n - span], y_[n - span]};
        if (level == 0) {
            for (std::size_t i = n - span; i < n; ++i) {
                mm.first = std::min(mm.first, y_[i]);
                mm.second = std::max(mm.second, y_[i]);
            }
        } else {
            const auto& below = levels_[level - 1];
            const std::size_t b = n / (span / kFan);
            for (std::size_t i = b - kFan; i < b; ++i) {
                mm.first = std::min(mm.first, below[i].first);
                mm.second = std::max(mm.second, below[i].second);
            }
        }
        out.push_back(mm);
    }
}

void TCurveStore::Clear() {
    x_.clear();
    y_.clear();
    levels_.clear();
    ascending_ = true;
}

std::pair<Extended, Extended> TCurveStore::MinMaxY(std::size_t a, std::size_t b) const {
    std::pair<Extended, Extended> mm{y_[a], y_[a]};
    const auto take = [&mm](Extended lo, Extended hi) {
        mm.first = std::min(mm.first, lo);
        mm.second = std::max(mm.second, hi);
    };
    std::size_t level = 0;  // 0: single points; k: blocks of kFan^k
    std::size_t size = 1;
    while (a < b) {
        while (level < levels_.size() && a % (size * kFan) == 0 && a + size * kFan <= b &&
               a / (size * kFan) < levels_[level].size()) {
            ++level;
            size *= kFan;
        }
        while (level > 0 && a + size > b) {
            --level;
            size /= kFan;
        }
        if (level == 0) {
            take(y_[a], y_[a]);
        } else {
            const auto& e = levels_[level - 1][a / size];
            take(e.first, e.second);
        }
        a += size;
    }
    return mm;
}

std::string FloatToStrDigits(int n, Extended x) {
    std::string s = platform::FloatToStr(x);
    const std::size_t p = s.find_last_of(".,");
    if (p != std::string::npos && p + 1 + n < s.size()) s.resize(p + 1 + n);
    return s;
}

std::string FixedLabel(Extended v, int decimals) {
    std::string s = platform::FormatFixed(v, decimals);
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}

int CalcLabelWidth(int w, int& decimals, Extended a, Extended b) {
    if (!(std::fabs(b - a) > 1e-8)) return 0;
    const Extended d = std::log10(std::fabs(b - a));
    if (d > 3)
        decimals = 0;
    else if (d > 2)
        decimals = 1;
    else if (d > 1)
        decimals = 2;
    else if (d > 0)
        decimals = 3;
    else if (d > -1)
        decimals = 4;
    else if (d > -2)
        decimals = 5;
    else if (d > -3)
        decimals = 6;
    else if (d > -4)
        decimals = 7;
    else if (d > -5)
        decimals = 8;
    return w * static_cast<int>(std::max(FixedLabel(a, decimals).size(), FixedLabel(b, decimals).size()));
}

void GuardFlatRange(Extended& lo, Extended& hi, Extended small, Extended big) {
    if (!(std::fabs(hi - lo) < 1e-12)) return;
    if (lo < 1e-8) {
        hi = lo + small;
    } else {
        lo -= big;
        hi += big;
        if (lo < 0) lo = 0;
    }
}

namespace {
// Pixel coordinates far outside the bitmap are held where lines through
// them still leave it, so that no coordinate overflows.
int Clamped(Extended v) {
    if (!(v > -1e7)) return -10000000;
    if (!(v < 1e7)) return 10000000;
    return static_cast<int>(Round(v));
}
}  // namespace

int TCurveMapping::Column(Extended x) const { return Clamped((x - MinValueX) * Xmax / (MaxValueX - MinValueX)); }

int TCurveMapping::Row(Extended y) const { return Clamped((MaxValue - y) * Ymax / (MaxValue - MinValue)); }

void DrawTimeCurvePolyline(platform::TCanvas& cv, const TCurveStore& c, const TCurveMapping& m) {
    if (c.Size() < 2) return;
    cv.MoveTo(m.LeftBond + m.Column(c.X(0)), m.UpBond + m.Row(c.Y(0)));
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const int px = m.Column(c.X(i));
        const int x = m.LeftBond + px, y = m.UpBond + m.Row(c.Y(i));
        if (px < 0)
            cv.MoveTo(x, y);
        else
            cv.LineTo(x, y);
    }
}

void DrawTimeCurve(platform::TCanvas& cv, const TCurveStore& c, const TCurveMapping& m) {
    const std::size_t n = c.Size();
    if (n < 2) return;
    if (!c.Ascending() || n <= static_cast<std::size_t>(std::max(m.Xmax, 0)) + 1) {
        DrawTimeCurvePolyline(cv, c, m);
        return;
    }
    // The points left of the plot only move the pen: it stands on the last
    // of them (or on the first point when none is left of the plot).
    std::size_t i = 0;
    {
        std::size_t lo = 0, hi = n;  // first index with a column >= 0
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (m.Column(c.X(mid)) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        i = lo;
    }
    const std::size_t from = i > 0 ? i - 1 : 0;
    cv.MoveTo(m.LeftBond + m.Column(c.X(from)), m.UpBond + m.Row(c.Y(from)));
    while (i < n) {
        const int px = m.Column(c.X(i));
        // The column's end by galloping and halving.
        std::size_t in = i, out = i + 1, step = 1;
        while (out < n && m.Column(c.X(out)) == px) {
            in = out;
            step *= 2;
            out = std::min(n, i + step);
        }
        while (out - in > 1) {
            const std::size_t mid = in + (out - in) / 2;
            (m.Column(c.X(mid)) == px ? in : out) = mid;
        }
        const int x = m.LeftBond + px;
        cv.LineTo(x, m.UpBond + m.Row(c.Y(i)));
        if (out - i > 1) {
            // The row falls as the value rises.
            const auto [vmin, vmax] = c.MinMaxY(i, out);
            cv.LineTo(x, m.UpBond + m.Row(vmax));
            cv.LineTo(x, m.UpBond + m.Row(vmin));
            cv.LineTo(x, m.UpBond + m.Row(c.Y(out - 1)));
        }
        i = out;
    }
}

}  // namespace mechanics
