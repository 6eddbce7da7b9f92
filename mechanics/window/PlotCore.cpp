#include "mechanics/window/PlotCore.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace mechanics {

using platform::Round;

std::string FloatToStrDigits(int n, Extended x) {
    std::string s = platform::FloatToStr(x);
    const std::size_t p = s.find_last_of(".,");
    if (p != std::string::npos && p + 1 + n < s.size()) s.resize(p + 1 + n);
    return s;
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
// The pixels (x, top) .. (x, bottom), clipped to the image.
void VerticalRun(const platform::TCanvas::Pixels& p, int x, int top, int bottom, QRgb colour) {
    if (!p.bits || x < 0 || x >= p.width) return;
    top = std::max(top, 0);
    bottom = std::min(bottom, p.height - 1);
    for (int y = top; y <= bottom; ++y) p.Row(y)[x] = colour;
}
}  // namespace

int TCurveMapping::Column(Extended x) const { return Clamped((x - MinValueX) * Xmax / (MaxValueX - MinValueX)); }

int TCurveMapping::Row(Extended y) const { return Clamped((MaxValue - y) * Ymax / (MaxValue - MinValue)); }

void DrawTimeCurvePolyline(platform::TCanvas& cv, const common::TSeries& cx, const common::TSeries& cy,
                           const TCurveMapping& m) {
    if (std::min(cx.Size(), cy.Size()) < 2) return;
    cv.MoveTo(m.LeftBond + m.Column(cx[0]), m.UpBond + m.Row(cy[0]));
    for (std::size_t i = 0; i < std::min(cx.Size(), cy.Size()); ++i) {
        const int px = m.Column(cx[i]);
        const int x = m.LeftBond + px, y = m.UpBond + m.Row(cy[i]);
        if (px < 0)
            cv.MoveTo(x, y);
        else
            cv.LineTo(x, y);
    }
}

void DrawTimeCurve(platform::TCanvas& cv, const common::TSeries& cx, const common::TSeries& cy,
                   const TCurveMapping& m) {
    const std::size_t n = std::min(cx.Size(), cy.Size());
    if (n < 2) return;
    if (!cx.Ascending() || n <= static_cast<std::size_t>(std::max(m.Xmax, 0)) + 1) {
        DrawTimeCurvePolyline(cv, cx, cy, m);
        return;
    }
    // The points left of the plot only move the pen: it stands on the last
    // of them (or on the first point when none is left of the plot).
    std::size_t i = 0;
    {
        std::size_t lo = 0, hi = n;  // first index with a column >= 0
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (m.Column(cx[mid]) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        i = lo;
    }
    const bool thin = cv.PenWidth <= 1;
    const platform::TCanvas::Pixels pixels = cv.OpenPixels();
    const QRgb colour = platform::ToRgb(cv.PenColor);
    const std::size_t from = i > 0 ? i - 1 : 0;
    cv.MoveTo(m.LeftBond + m.Column(cx[from]), m.UpBond + m.Row(cy[from]));
    while (i < n) {
        const int px = m.Column(cx[i]);
        // The column's end by galloping and halving.
        std::size_t in = i, out = i + 1, step = 1;
        while (out < n && m.Column(cx[out]) == px) {
            in = out;
            step *= 2;
            out = std::min(n, i + step);
        }
        while (out - in > 1) {
            const std::size_t mid = in + (out - in) / 2;
            (m.Column(cx[mid]) == px ? in : out) = mid;
        }
        const int x = m.LeftBond + px;
        cv.LineTo(x, m.UpBond + m.Row(cy[i]));
        if (out - i > 1) {
            // The strokes to the column's highest, lowest and last point cover
            // one vertical run of pixels: it is written once.
            const auto [vmin, vmax] = cy.MinMax(i, out);
            const int top = m.UpBond + m.Row(vmax), bottom = m.UpBond + m.Row(vmin);
            if (thin)
                VerticalRun(pixels, x - cv.OriginX(), top - cv.OriginY(), bottom - cv.OriginY(), colour);
            else
                cv.Line(x, top, x, bottom);
            cv.MoveTo(x, m.UpBond + m.Row(cy[out - 1]));
        }
        i = out;
    }
}

}  // namespace mechanics
