#pragma once
// What the mechanics plot windows share: a curve kept in one contiguous
// store with the extremes of its blocks, the label texts, and the time
// curve drawer that stays fast on long runs.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "common/qt/PointGrafic.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace platform {
class TCanvas;
}

namespace mechanics {

using common::GraficValue;

// Points in arrival order, times and values each in the shared series
// store that keeps the extremes of its blocks, so that the extremes of any
// run of points are found in a few dozen steps.
class TCurveStore {
public:
    void Append(Extended x, Extended y) {
        x_.Append(x);
        y_.Append(y);
    }
    void Clear() {
        x_.Clear();
        y_.Clear();
    }
    std::size_t Size() const { return x_.Size(); }
    bool Empty() const { return x_.Empty(); }
    GraficValue operator[](std::size_t i) const { return {y_[i], x_[i]}; }
    Extended X(std::size_t i) const { return x_[i]; }
    Extended Y(std::size_t i) const { return y_[i]; }
    // No x is below the one before it.
    bool Ascending() const { return x_.Ascending(); }
    // Lowest and highest y of [a, b), a < b <= Size().
    std::pair<Extended, Extended> MinMaxY(std::size_t a, std::size_t b) const { return y_.MinMax(a, b); }
    const common::TSeries& XSeries() const { return x_; }
    const common::TSeries& YSeries() const { return y_; }

private:
    common::TSeries x_, y_;
};

// x in the general form, cut `n` characters after its decimal separator.
std::string FloatToStrDigits(int n, Extended x);
using common::CalcLabelWidth;
using common::FixedLabel;
// The guard of a flat value range: narrower than 1e-12, the range becomes
// lo .. lo + `small` for lo < 1e-8, otherwise lo − `big` .. hi + `big`
// with the bottom not below 0.
void GuardFlatRange(Extended& lo, Extended& hi, Extended small, Extended big);

// How a time curve maps to the bitmap.
struct TCurveMapping {
    Extended MinValueX = 0, MaxValueX = 1, MinValue = 0, MaxValue = 1;
    int Xmax = 0, Ymax = 0, LeftBond = 0, UpBond = 0;
    int Column(Extended x) const;
    int Row(Extended y) const;
};

// Draws the curve as the polyline through its points, the pen moving
// without drawing to points left of the plot (px < 0). Once the points
// outnumber the plot's columns and x ascends, each column is drawn from
// its points' extremes: the same pixels in time proportional to the width.
void DrawTimeCurve(platform::TCanvas& cv, const common::TSeries& x, const common::TSeries& y, const TCurveMapping& m);
// The same always point by point.
void DrawTimeCurvePolyline(platform::TCanvas& cv, const common::TSeries& x, const common::TSeries& y,
                           const TCurveMapping& m);
inline void DrawTimeCurve(platform::TCanvas& cv, const TCurveStore& c, const TCurveMapping& m) {
    DrawTimeCurve(cv, c.XSeries(), c.YSeries(), m);
}
inline void DrawTimeCurvePolyline(platform::TCanvas& cv, const TCurveStore& c, const TCurveMapping& m) {
    DrawTimeCurvePolyline(cv, c.XSeries(), c.YSeries(), m);
}

}  // namespace mechanics
