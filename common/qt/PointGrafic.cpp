/*
 * Stores growing time series and paints them as framed plots with grid, labels and curve. A point
 * enters through AddGraficPoint, which widens the bounds, appends to both series, recomputes the
 * margins and asks the throttle for a drawing. When the throttle fires, the frame is drawn first,
 * because it may still adjust bounds and left margin, and the curve is then mapped with the
 * settled geometry. Each series keeps a pyramid of block extremes, so a long curve can be drawn
 * per pixel column instead of per point. The throttles of the windows share one time budget.
 */
#include "common/qt/PointGrafic.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/Functions.h"
#include "common/qt/TimeAxis.h"
#include "platform/Numbers.h"
#include "platform/StepNumbers.h"
#include "platform/qt/Canvas.h"

namespace common {

using platform::Round;

// ---- TSeries ----

void TSeries::Append(Extended v) {
    // Equal neighbours still count as ascending. One step back clears the flag until Clear, and
    // the curve is then drawn point by point, since the column search relies on sorted times.
    if (!values_.empty() && v < values_.back()) ascending_ = false;
    values_.push_back(v);
    // Level k holds the extremes of blocks of kFan^(k+1) values.
    std::size_t index = values_.size() - 1;
    // The index is divided once per level, so it names the block holding the new value at that
    // level. An index equal to the level's size means the value opens a new block; otherwise it
    // can only widen the last one.
    for (auto& level : levels_) {
        index /= kFan;
        if (index == level.size())
            level.emplace_back(v, v);
        else {
            auto& e = level[index];
            if (v < e.first) e.first = v;
            if (v > e.second) e.second = v;
        }
    }
    // A new level once the top one holds more than one block's entries.
    for (;;) {
        // With no levels yet the values themselves are the top. The first level therefore appears
        // with value number kFan + 1 and starts with two entries, the second of them covering a
        // single value.
        const std::size_t top = levels_.empty() ? values_.size() : levels_.back().size();
        if (top <= kFan) break;
        std::vector<std::pair<Extended, Extended>> next;
        next.reserve(top / kFan + 1);
        for (std::size_t j = 0; j < top; j += kFan) {
            std::pair<Extended, Extended> e;
            if (levels_.empty()) {
                e = {values_[j], values_[j]};
                // The last block may be partial, hence the min with top; later appends widen that
                // entry in place.
                for (std::size_t i = j; i < std::min(top, j + kFan); ++i) {
                    e.first = std::min(e.first, values_[i]);
                    e.second = std::max(e.second, values_[i]);
                }
            } else {
                const auto& below = levels_.back();
                e = below[j];
                for (std::size_t i = j; i < std::min(top, j + kFan); ++i) {
                    e.first = std::min(e.first, below[i].first);
                    e.second = std::max(e.second, below[i].second);
                }
            }
            next.push_back(e);
        }
        levels_.push_back(std::move(next));
    }
}

// The levels must go together with the values: stale blocks would make the index test in Append
// widen old extremes instead of opening new blocks.
void TSeries::Clear() {
    values_.clear();
    levels_.clear();
    ascending_ = true;
}

// Extremes over the half-open range a .. b - 1. The range must not be empty and b must not pass
// the size, since values_[a] is read without a check.
std::pair<Extended, Extended> TSeries::MinMax(std::size_t a, std::size_t b) const {
    Extended lo = values_[a], hi = values_[a];
    const auto takeValues = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (values_[i] < lo) lo = values_[i];
            if (values_[i] > hi) hi = values_[i];
        }
    };
    // Ends of the range value by value, whole blocks from the next level up,
    // and so on while whole blocks remain.
    std::size_t from = a, to = b;
    int level = -1;
    for (;;) {
        // first rounds up and last rounds down, so blocks first .. last - 1 lie wholly inside the
        // range. Were kFan 4, the range 3 .. 18 would give first 1 and last 4: value 3 and values
        // 16 and 17 are read singly, and blocks 1 to 3 one level up cover the rest.
        const std::size_t first = (from + kFan - 1) / kFan, last = to / kFan;
        const bool up = level + 1 < static_cast<int>(levels_.size()) && first < last;
        // When no whole block or no higher level remains, the head takes the entire rest and the
        // loop ends after this pass.
        const std::size_t headEnd = up ? first * kFan : to;
        if (level < 0) {
            takeValues(from, headEnd);
            if (up) takeValues(last * kFan, to);
        } else {
            const auto& l = levels_[static_cast<std::size_t>(level)];
            const auto take = [&](std::size_t f, std::size_t t) {
                for (std::size_t i = f; i < t; ++i) {
                    if (l[i].first < lo) lo = l[i].first;
                    if (l[i].second > hi) hi = l[i].second;
                }
            };
            take(from, headEnd);
            if (up) take(last * kFan, to);
        }
        if (!up) break;
        from = first;
        to = last;
        ++level;
    }
    return {lo, hi};
}

// ---- labels and ranges ----

void TPlotGeometry::ResetBounds() {
    // The bounds are set the wrong way round on purpose: the first point then replaces both, and
    // DrawFrame recognises the empty plot by MinValue being above MaxValue.
    MaxValue = -999999999999.0;
    MinValue = 999999999999.0;
    MaxValueX = -999999999999.0;
    MinValueX = 99999999999999.0;
}

std::string TimeLabel(Extended v) { return platform::TimeToStr(v); }

std::string FixedLabel(Extended v, int decimals) {
    std::string s = platform::FormatFixed(v, decimals);
    // Pads on the left to two characters, so a single digit takes the same room as a two-digit
    // number.
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}

// Derives the decimals from the size of the range, then returns the width of the longer of the two
// bound labels. A range of 0 to 50 has a logarithm of about 1.7, which gives 2 decimals, or 1 when
// reduced.
int CalcLabelWidth(int charWidth, int& decimals, Extended a, Extended b, bool reduced) {
    const Extended d = std::fabs(b - a);
    // The negated test also catches a NaN range. The width is then 0 and decimals keeps the
    // caller's value.
    if (!(d > 1e-8)) return 0;
    const Extended e = std::log10(d);
    // For ranges above 1e-8 up to 1e-5 the decimals are left as the caller passed them, and the
    // width is computed with those.
    if (e > -5) {
        int k = 0;
        if (e > 3)
            k = 0;
        else if (e > 2)
            k = 1;
        else if (e > 1)
            k = 2;
        else if (e > 0)
            k = 3;
        else if (e > -1)
            k = 4;
        else if (e > -2)
            k = 5;
        else if (e > -3)
            k = 6;
        else if (e > -4)
            k = 7;
        else
            k = 8;
        decimals = reduced ? std::max(0, k - 1) : k;
    }
    // Growing windows ask for the same bounds point after point: the lengths
    // of the last texts are kept (per thread, a few bounds at a time).
    struct TLengths {
        Extended a = 0, b = 0;
        int decimals = -1;
        std::size_t length = 0;
    };
    thread_local std::array<TLengths, 16> cache;
    const std::size_t slot =
        (std::hash<Extended>{}(a) ^ (std::hash<Extended>{}(b)*31) ^ static_cast<std::size_t>(decimals)) % cache.size();
    TLengths& c = cache[slot];
    // The whole key is compared, so two bounds falling into one slot cost a new formatting but
    // cannot return each other's length.
    if (c.decimals != decimals || c.a != a || c.b != b) {
        c = {a, b, decimals, std::max(FixedLabel(a, decimals).size(), FixedLabel(b, decimals).size())};
    }
    return charWidth * static_cast<int>(c.length);
}

void WidenFlatRange(Extended& lo, Extended& hi, Extended threshold) {
    // A flat range opens by half its magnitude to either side: 4 .. 4 becomes 2 .. 6, and -4 .. -4
    // becomes -6 .. -2. A range at zero stays flat, because its magnitude is zero; GuardFlatRange
    // in the frame drawing handles that case.
    if (std::fabs(hi - lo) < threshold) {
        const Extended m = (hi + lo) / 2;
        hi = m + std::fabs(m) / 2;
        lo = m - std::fabs(m) / 2;
    }
}

void GuardFlatRange(Extended& lo, Extended& hi, Extended small, Extended big) {
    if (std::fabs(hi - lo) < 1e-12) {
        // Near zero or below it only the upper bound moves. Larger values open to both sides, with
        // the lower bound held at 0 or above, so a positive quantity gets no negative axis.
        if (lo < 1e-8) {
            hi = lo + small;
        } else {
            lo -= big;
            hi += big;
            if (lo < 0) lo = 0;
        }
    }
}

int ValueLabelStep(int numberLinesAxisY, int ymax) {
    if (ymax <= 0) return numberLinesAxisY + 2;
    // Chooses a step that puts labels more than 10 pixels apart. With 29 grid lines on 100 pixels,
    // 30 * 10 / 100 is 3, so every 4th line is labelled, about 13 pixels apart. With 9 lines on
    // 200 pixels the step is 1.
    return static_cast<int>(platform::Trunc(static_cast<Extended>(numberLinesAxisY + 1) * 10 / ymax)) + 1;
}

namespace {

// Places marks at multiples of 1, 2, 5 or 10 times a power of ten. For 0 .. 47 and at most 6 marks
// the raw step is 47 / 5 = 9.4, which rounds up to 10 and gives 0, 10, 20, 30 and 40. An empty or
// non-finite span gives no marks.
TAxisMarks MarksAtMost(Extended lo, Extended hi, int most) {
    TAxisMarks marks;
    const Extended span = hi - lo;
    if (!(span > 0) || !std::isfinite(span)) return marks;
    const Extended raw = span / std::max(1, most - 1);
    int power = static_cast<int>(std::floor(std::log10(raw)));
    const Extended decade = std::pow(Extended{10}, power);
    Extended step = 10 * decade;
    // The smallest factor reaching the raw step wins. The tolerance keeps a raw step of 0.2 from
    // being pushed to 0.5 by a rounding error.
    for (const int f : {1, 2, 5})
        if (f * decade >= raw * (1 - 1e-9)) {
            step = f * decade;
            break;
        }
    // A step of ten decades belongs to the next power, so it needs one decimal fewer.
    if (step > 9 * decade) ++power;
    marks.Step = step;
    marks.Decimals = std::max(0, -power);
    // The small allowance keeps a mark that lies on the lower bound but was computed a hair below
    // it.
    const Extended first = std::ceil(lo / step - 1e-9);
    for (int k = 0; k <= most + 1; ++k) {
        Extended v = (first + k) * step;
        if (v > hi + step * 1e-9) break;
        // Rounding dust around zero is snapped to 0, so the label carries no stray minus sign.
        if (std::fabs(v) < step * 1e-9) v = 0;
        marks.Values.push_back(v);
    }
    return marks;
}

}  // namespace

// The retries may return more marks than asked for. For 1 .. 9 and most 2, the steps 10 and 5
// leave fewer than two marks inside, and the try with 5 uses step 2 and returns 2, 4, 6 and 8.
TAxisMarks RoundMarks(Extended lo, Extended hi, int most) {
    // A coarse step may leave a single mark inside: two at least, finer.
    TAxisMarks marks = MarksAtMost(lo, hi, std::max(2, most));
    for (int finer = std::max(2, most) + 1; marks.Values.size() < 2 && finer <= std::max(2, most) + 3; ++finer)
        marks = MarksAtMost(lo, hi, finer);
    return marks;
}

std::pair<Extended, Extended> ShownRange(Extended lo, Extended hi) {
    // The range shown is at least a thousandth of the larger magnitude, so tiny noise on a large
    // value does not fill the plot. For 100 .. 100 this gives 99.95 .. 100.05, and the twentieth
    // added at each end makes 99.945 .. 100.055. A range of 0 .. 0 stays empty.
    const Extended least = 1e-3 * std::max(std::fabs(lo), std::fabs(hi));
    Extended span = hi - lo;
    if (span < least) {
        const Extended middle = (lo + hi) / 2;
        lo = middle - least / 2;
        hi = middle + least / 2;
        span = least;
    }
    return {lo - span / 20, hi + span / 20};
}

// ---- the plot drawer ----

namespace {

// Changes g as it draws: the flat-range guard may move the bounds, and wide labels may enlarge
// LeftBond and shrink Xmax. Any curve must therefore be mapped after this call.
void DrawFrame(QImage& b, TPlotGeometry& g, const TPlotStyle& style, platform::TCanvas& cv) {
    const int W = b.width(), H = b.height();
    cv.SetColors(style.FrameColor, style.FonColor);
    cv.PenWidth = 1;
    GuardFlatRange(g.MinValue, g.MaxValue, style.GuardSmall, style.GuardBig);
    if (style.GuardX) GuardFlatRange(g.MinValueX, g.MaxValueX, style.GuardSmall, style.GuardBig);
    cv.Rectangle(0, 0, W, H);
    const int textHeight = cv.TextHeight();
    // The value labels first: a margin narrower than the widest of them
    // (its texts may be longer than the bounds' ones) grows, so that no
    // digit hides behind the frame.
    struct TLabel {
        int y;
        std::string text;
    };
    std::vector<TLabel> values;
    // A plot with no point yet has its bounds the wrong way round (the
    // first point sets both): it shows no numbers.
    if (g.Ymax > 0 && g.MinValue <= g.MaxValue) {
        const int ny = g.NumberLinesAxisY + 1;
        const int k = ValueLabelStep(g.NumberLinesAxisY, g.Ymax);
        const Extended sy = static_cast<Extended>(g.Ymax) / ny, dv = (g.MaxValue - g.MinValue) / ny;
        int widest = 0;
        for (int i = 0; i <= ny; i += k) {
            Extended v = g.MinValue + i * dv;
            // Zero reads "0": its magnitude would give it eight decimals.
            if (std::fabs(v) < std::fabs(dv) * 1e-9) v = 0;
            g.KolvoZnakovY = v == 0 ? 0 : style.LabelDecimals ? style.LabelDecimals(v) : DecimalsForMagnitude(v);
            const int raise = i > 0 && i < ny ? style.InnerValueLabelRaise : 0;
            const int y = H - g.DownBond - static_cast<int>(Round(i * sy)) - raise;
            // The clamp keeps the whole text inside the picture for the lowest and highest labels,
            // whose lines lie at the plot's edges.
            values.push_back({std::clamp(y, 1, std::max(1, H - 1 - textHeight)),
                              style.ValueLabel ? style.ValueLabel(v, g.KolvoZnakovY) : FixedLabel(v, g.KolvoZnakovY)});
            widest = std::max(widest, cv.TextWidth(values.back().text));
        }
        // With labels starting at 2, a widest text of 40 and a margin of 30, the margin grows by
        // 14. Xmax shrinks by the same amount so the right edge stays put, and a plot too narrow
        // to give up that much keeps its margin.
        const int grow = style.ValueLabelLeft + widest + 2 - g.LeftBond;
        if (grow > 0 && g.Xmax - grow > 0) {
            g.LeftBond += grow;
            g.Xmax -= grow;
        }
    }
    // Time labels under the plot at round times, as many as stand whole and
    // apart, and kept inside the picture.
    const int timeRow = g.UpBond + g.Ymax + 2;
    // The lowest value label may share the time labels' row; the first
    // time label starts after it instead of being painted over by it.
    int firstLeftMin = 1 + style.FirstTimeLabelShift;
    if (!values.empty() && values.front().y + textHeight > timeRow)
        firstLeftMin = std::max(firstLeftMin, style.ValueLabelLeft + cv.TextWidth(values.front().text) + 4);
    const auto timeText = [&](Extended t, int decimals) {
        return style.TimeLabel ? style.TimeLabel(t) : platform::FormatFixed(t, decimals);
    };
    const auto textWidth = [&](const std::string& t) { return cv.TextWidth(t); };
    const int gap = cv.TextWidth("00");
    // This must follow the margin correction, because the number of time labels and their columns
    // depend on the final Xmax and LeftBond.
    const TAxisMarks times = FittedTimeMarks(g.MinValueX, g.MaxValueX, g.Xmax, gap, textWidth, timeText);
    const auto column = [&](Extended t) {
        return g.LeftBond + static_cast<int>(Round((t - g.MinValueX) * g.Xmax / (g.MaxValueX - g.MinValueX)));
    };
    for (const TTimeLabel& l : PlaceTimeLabels(times, firstLeftMin, W - 1, gap, column, textWidth, timeText))
        cv.TextOut(l.Left, timeRow, l.Text);
    for (const TLabel& l : values) cv.TextOut(style.ValueLabelLeft, l.y, l.text);
    for (const TPlotText& t : style.Titles) cv.TextOut(t.X, t.Y, t.Text);
    cv.Rectangle(g.LeftBond, g.UpBond, W - g.RightBond, H - g.DownBond);
    // Dashed grid, three pixels on, three off: upright lines at the round
    // times, evenly spread while there are none.
    std::vector<int> upright;
    // Marks on the left or right edge get no grid line, as the frame already runs there.
    for (const Extended t : times.Values)
        if (const int x = column(t); x > g.LeftBond && x < g.LeftBond + g.Xmax) upright.push_back(x);
    const int nx = g.NumberLinesAxisX + 1;
    if (times.Values.empty())
        for (int i = 1; i <= g.NumberLinesAxisX; ++i)
            upright.push_back(static_cast<int>(Round(static_cast<Extended>(i) * g.Xmax / nx)) + g.LeftBond);
    for (const int x : upright)
        for (int j = 1; j <= g.Ymax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(x, g.UpBond + j, style.GridColor);
    const int ny = g.NumberLinesAxisY + 1;
    for (int i = 1; i <= g.NumberLinesAxisY; ++i) {
        const int y = static_cast<int>(Round(static_cast<Extended>(i) * g.Ymax / ny)) + g.UpBond;
        for (int j = 1; j <= g.Xmax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(g.LeftBond + j, y, style.GridColor);
    }
}

// The mapping of values to pixels, or none when the plot or a range is empty.
struct TCurveMap {
    Extended lowX, highX, lowY, highY;
    int xmax, ymax, left, up;
    // Maps lowX to the left edge and highX to left + xmax: on a scale of 0 .. 10 over 200 pixels
    // with left 30, a time of 2.5 lands at 80. Py runs the other way, since pixel rows count
    // downwards.
    int Px(Extended x) const { return Clamp((x - lowX) * xmax / (highX - lowX)) + left; }
    int Py(Extended y) const { return Clamp((highY - y) * ymax / (highY - lowY)) + up; }
    static int Clamp(Extended v) {
        // Values far outside the scale are pinned before the conversion to int, which they would
        // overflow. The negated test sends NaN here too, to the negative end.
        if (!(std::fabs(v) < 1e8)) return v > 0 ? 100000000 : -100000000;
        return static_cast<int>(Round(v));
    }
};

// Fills m and reports whether anything can be drawn. Px and Py divide by the two ranges, so they
// may be used only after a true result.
bool CurveMap(const TPlotGeometry& g, const TPlotStyle& style, TCurveMap& m) {
    m = {g.MinValueX, g.MaxValueX, g.MinValue, g.MaxValue, g.Xmax, g.Ymax, g.LeftBond, g.UpBond};
    if (style.WidenedCurveFrame) {
        m.lowX = 0.95 * g.MinValueX;
        m.highX = 1.05 * g.MaxValueX;
        m.lowY = 0.95 * g.MinValue;
        m.highY = 1.05 * g.MaxValue;
        // Scaling leaves a lower bound of zero at zero, so it is moved to -1 to keep a curve
        // starting there off the frame: 0 .. 10 is mapped as -1 .. 10.5.
        if (std::fabs(m.lowX) < 1e-12) m.lowX = -1;
        if (std::fabs(m.lowY) < 1e-12) m.lowY = -1;
    }
    // Points sharing one time, a flat range or no plot area: no curve.
    return g.Xmax > 0 && g.Ymax > 0 && m.highX - m.lowX > 0 && m.highY - m.lowY > 0;
}

// Draws from point from to the end of the shorter series. The column mode requires ascending x:
// its search assumes that points of one pixel column lie next to each other.
void DrawCurve(platform::TCanvas& cv, const TCurveMap& m, const TSeries& x, const TSeries& y, bool byColumns,
               std::size_t from = 0) {
    const std::size_t n = std::min(x.Size(), y.Size());
    if (from >= n) return;
    cv.MoveTo(m.Px(x[from]), m.Py(y[from]));
    if (!byColumns) {
        for (std::size_t i = from + 1; i < n; ++i) cv.LineTo(m.Px(x[i]), m.Py(y[i]));
        return;
    }
    // Points of one pixel column join by vertical strokes, which cover the
    // column from its highest to its lowest point: the polyline's pixels.
    std::size_t i = from;
    bool first = true;
    while (i < n) {
        const int px = m.Px(x[i]);
        // End of the column by galloping and halving (x ascends).
        std::size_t in = i, out = i + 1, step = 1;
        // The probes double their distance: i + 1, i + 2, i + 4, i + 8. For a column of 6 points
        // the probe at i + 8 is outside, and halving between i + 4 and i + 8 settles on i + 6 as
        // the first point beyond it.
        while (out < n && m.Px(x[out]) == px) {
            in = out;
            step *= 2;
            out = std::min(n, i + step);
        }
        // Here in is a point of the column, and out lies past it or is n; halving keeps both true
        // until they are neighbours.
        while (out - in > 1) {
            const std::size_t mid = in + (out - in) / 2;
            (m.Px(x[mid]) == px ? in : out) = mid;
        }
        // Joins the last point of the previous column to the first of this one; the first column
        // was already reached by MoveTo.
        if (!first) cv.LineTo(px, m.Py(y[i]));
        first = false;
        if (out - i > 1) {
            const auto [lo, hi] = y.MinMax(i, out);
            cv.LineTo(px, m.Py(hi));
            cv.LineTo(px, m.Py(lo));
            // The pen ends at the column's last point, so the line to the next column starts from
            // the right row.
            cv.LineTo(px, m.Py(y[out - 1]));
        }
        i = out;
    }
}

void Draw(QImage& b, TPlotGeometry& g, const TPlotStyle& style, const TSeries& x, const TSeries& y, bool allowColumns) {
    if (b.isNull() || b.width() <= 0 || b.height() <= 0) return;
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    DrawFrame(b, g, style, cv);
    const std::size_t n = std::min(x.Size(), y.Size());
    TCurveMap m{};
    // The frame stands even when there are fewer than two points or no usable range; just the
    // curve is left out.
    if (n < 2 || !CurveMap(g, style, m)) return;
    cv.PenColor = style.CurveColor;
    cv.PenWidth = style.LineWidth;
    // Columns pay off once there are more points than pixel columns, and they need sorted times.
    const bool byColumns = allowColumns && x.Ascending() && n > static_cast<std::size_t>(g.Xmax);
    DrawCurve(cv, m, x, y, byColumns);
}

}  // namespace

// For callers drawing several curves on one canvas: one call of this comes first, then
// DrawPlotCurve per series with the same g, which by then holds the final margins.
void DrawPlotFrame(platform::TCanvas& cv, QImage& b, TPlotGeometry& g, const TPlotStyle& style) {
    DrawFrame(b, g, style, cv);
}

void DrawPlotCurve(platform::TCanvas& cv, const TPlotGeometry& g, const TPlotStyle& style, const TSeries& x,
                   const TSeries& y, platform::TColor color, int width, std::size_t from) {
    const std::size_t n = std::min(x.Size(), y.Size());
    TCurveMap m{};
    // At least two points from index from onwards are needed. Passing the index of the last point
    // already drawn continues the line without a gap.
    if (n < from + 2 || !CurveMap(g, style, m)) return;
    cv.PenColor = color;
    cv.PenWidth = width;
    DrawCurve(cv, m, x, y, x.Ascending() && n - from > static_cast<std::size_t>(g.Xmax), from);
}

void DrawPlot(QImage& b, TPlotGeometry& g, const TPlotStyle& style, const TSeries& x, const TSeries& y) {
    Draw(b, g, style, x, y, true);
}

// Joins every point in order, even where DrawPlot would merge the points of one pixel column.
void DrawPlotPolyline(QImage& b, TPlotGeometry& g, const TPlotStyle& style, const TSeries& x, const TSeries& y) {
    Draw(b, g, style, x, y, false);
}

// ---- TPointGraficData ----

void TPointGraficData::UpdateMinMaxY(Extended v) {
    // The two tests are independent, not an else chain: the first point after ResetBounds has to
    // set both bounds.
    if (!(v >= MinValue)) MinValue = v;
    if (v > MaxValue) MaxValue = v;
}

void TPointGraficData::UpdateMinMaxX(Extended x) {
    if (!(x >= MinValueX)) MinValueX = x;
    if (x > MaxValueX) MaxValueX = x;
}

void TPointGraficData::AppendPoint(Extended x, Extended y) {
    // A point with one bad coordinate is dropped whole. This keeps both series equally long and
    // the bounds finite.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    UpdateMinMaxY(y);
    UpdateMinMaxX(x);
    ValuesX.Append(x);
    ValuesY.Append(y);
}

// The bounds stay as they were; Restart resets them separately.
void TPointGraficData::DisposeGraficData() {
    ValuesX.Clear();
    ValuesY.Clear();
}

int TPointGraficSettings::LabelCharWidth() const {
    return CharWidth > 0 ? CharWidth : platform::LabelCharWidth();
}

void TPointGraficData::SetMargins(int width, int height) {
    // The widened range is written back to the stored bounds, so later points extend it and the
    // scale does not jump back.
    WidenFlatRange(MinValue, MaxValue, Settings.FlatThreshold);
    const int w = CalcLabelWidth(Settings.LabelCharWidth(), KolvoZnakovY, MinValue, MaxValue);
    // The margin is computed afresh here, which discards any growth DrawFrame added; the next
    // drawing adds it again if the labels need it. Xmax or Ymax may come out at or below zero in a
    // tiny window, and the curve is then skipped.
    LeftBond = w + 5;
    UpBond = Settings.UpBond;
    RightBond = Settings.RightBond;
    DownBond = Settings.DownBond;
    Xmax = width - LeftBond - RightBond;
    Ymax = height - UpBond - DownBond;
}

TPlotStyle TPointGraficData::Style() const {
    TPlotStyle s;
    s.CurveColor = GraficColor;
    s.FonColor = FonColor;
    s.LineWidth = GraficLineTol;
    return s;
}

void TPointGraficData::DrawPicture(QImage& b) { DrawPlot(b, *this, Style(), ValuesX, ValuesY); }

// ---- TRedrawThrottle ----

namespace {
// The growing windows share one drawing budget: after a drawing of d, the
// next waits kIdleShare * d, so that drawing takes a bounded share of the
// time however many windows grow at once.
constexpr qint64 kIdleShare = 20;
struct TDrawBudget {
    QElapsedTimer clock;
    qint64 nextAllowedNs = 0;
    TDrawBudget() { clock.start(); }
};
TDrawBudget& Budget() {
    // Created on the first use and shared by all throttles, which is what makes the limit apply
    // across windows.
    static TDrawBudget budget;
    return budget;
}
}  // namespace

TRedrawThrottle::TRedrawThrottle(QObject* owner, std::function<void()> draw) : draw_(std::move(draw)), timer_(owner) {
    timer_.setSingleShot(true);
    // The owner is the context object of the connection, so Qt drops the callback when the owner
    // is destroyed.
    QObject::connect(&timer_, &QTimer::timeout, owner, [this] {
        TDrawBudget& b = Budget();
        const qint64 now = b.clock.nsecsElapsed();
        if (now < b.nextAllowedNs) {
            // Another window may have spent the budget meanwhile, so the timer is set again for
            // the rest. The added 1 makes up for the truncating division: 2.5 ms left waits 3 ms.
            timer_.start(static_cast<int>((b.nextAllowedNs - now) / 1000000 + 1));
            return;
        }
        last_.restart();
        draw_();
        const qint64 end = b.clock.nsecsElapsed();
        // A drawing of 5 ms blocks further timed drawings for 100 ms, which limits them to about a
        // twentieth of the time.
        b.nextAllowedNs = end + kIdleShare * (end - now);
    });
}

void TRedrawThrottle::Request() {
    // Requests arriving while one is pending are merged into it; the drawing shows whatever points
    // exist when it runs.
    if (timer_.isActive()) return;
    // The wait is what remains of the interval since the last drawing began. The first request
    // finds no valid clock and gets a wait of 0, so it draws on the next turn of the event loop.
    const qint64 since = last_.isValid() ? last_.elapsed() : intervalMs_;
    timer_.start(static_cast<int>(std::max<qint64>(0, intervalMs_ - since)));
}

void TRedrawThrottle::Flush() {
    // Draws a pending request at once, without asking the shared budget or charging it. With
    // nothing pending, the picture is already up to date with the requests and nothing happens.
    if (!timer_.isActive()) return;
    timer_.stop();
    last_.restart();
    draw_();
}

// ---- TPointGraficForm ----

TPointGraficForm::TPointGraficForm(QWidget* parent)
    : QWidget(parent, Qt::Window), throttle_(this, [this] {
          // Painted at once, so that the budget counts the painting too.
          DrawPicture();
          if (PaintBox1->isVisible()) PaintBox1->repaint();
      }) {
    setObjectName(QStringLiteral("PointGraficForm"));
    setWindowTitle(QStringLiteral("PointGraficForm"));
    resize(405, 282);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->Background = Qt::white;
    PaintBox1->setGeometry(0, 0, 241, 177);
    PaintBox1->Canvas = QImage(241, 177, QImage::Format_RGB32);
    // Until margins are computed, the plot area is taken as the whole paint box.
    Xmax = PaintBox1->width();
    Ymax = PaintBox1->height();
}

void TPointGraficForm::AddGraficPoint(Extended x, Extended y) {
    AppendPoint(x, y);
    // The margins follow each point at once, although the drawing is delayed, so the geometry
    // matches the data whenever the drawing runs.
    SetMargins(PaintBox1->width(), PaintBox1->height());
    throttle_.Request();
}

void TPointGraficForm::DrawPicture() {
    if (PaintBox1->Canvas.size() != PaintBox1->size()) {
        // An empty box keeps its old canvas, since an image of no size could not be painted on.
        if (PaintBox1->size().isEmpty()) return;
        PaintBox1->Canvas = QImage(PaintBox1->size(), QImage::Format_RGB32);
    }
    // The cast reaches the overload taking an image, which the form's own DrawPicture would hide.
    // The call is virtual, so a form with several curves still draws its own picture.
    static_cast<TPointGraficData&>(*this).DrawPicture(PaintBox1->Canvas);
    PaintBox1->update();
}

void TPointGraficForm::FitPlotSize(int width, int height) {
    Xmax = width - LeftBond - RightBond;
    Ymax = height - UpBond - DownBond;
}

void TPointGraficForm::ResizePicture() {
    PaintBox1->setGeometry(0, 0, width(), height());
    // Keeps the current margins and refits just the plot area. The drawing then runs at once,
    // outside the throttle, so the picture follows the window while it is being resized.
    FitPlotSize(PaintBox1->width(), PaintBox1->height());
    DrawPicture();
}

void TPointGraficForm::Restart() {
    DisposeGraficData();
    // Without this the next run would keep the scale of the old one, because the bounds otherwise
    // only widen.
    ResetBounds();
    throttle_.Request();
}

void TPointGraficForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizePicture();
}

void TPointGraficForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ResizePicture();
}

void TPointGraficForm::closeEvent(QCloseEvent* event) {
    event->accept();
    // The callback is optional and receives the form's number, by which the owner can tell which
    // window was closed.
    if (OnCloseForm) OnCloseForm(NumberForm);
}

}  // namespace common
