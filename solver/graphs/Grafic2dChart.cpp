/*
 * Scales the samples of a line to a value axis and paints them, with labels, grid and frozen
 * curves, into the bitmap `b`. TakeSamples stores the samples, fits the scale or lets it follow
 * the curve, and derives the margins. DrawPicture then turns the bitmap size and margins into the
 * plot area that SampleX and ValueY map to, so sampling comes before drawing, and drawing before
 * that mapping. The background is kept under a key of what it depends on; a change of the frozen
 * curves reaches the key through a version counter.
 */
#include "solver/graphs/Grafic2dChart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/Functions.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace solver {

using platform::RGBToColor;
using platform::TColor;

namespace {

// NaN fails the first test, since it is not greater than anything, and lands on the lower limit
// instead of reaching the integer cast, where the result would be undefined.
int Nearest(Extended v) {
    // Coordinates far outside the bitmap are held where the canvas still
    // clips them safely.
    if (!(v > -1e6)) return -1000000;
    if (v > 1e6) return 1000000;
    return static_cast<int>(platform::Round(v));
}

constexpr TColor kGrid = RGBToColor(128, 128, 128);

}  // namespace

// Pads on the left to two characters, so 5 without decimals gives " 5". CalcLabelWidth measures
// the same padded text that DrawBackground prints.
std::string ChartLabel(Extended v, int decimals) {
    std::string text = platform::FloatToStrFixed(v, decimals);
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return text;
}

TGrafic2dChart::TGrafic2dChart() {
    // FrozenColor takes entry e % 20, so curve 1 gets the second entry, curve 20 the first, and
    // curve 21 repeats curve 1.
    Colors = {
        RGBToColor(255, 0, 0),     RGBToColor(0, 0, 255),     RGBToColor(0, 128, 0),     RGBToColor(128, 128, 128),
        RGBToColor(200, 0, 200),   RGBToColor(128, 128, 128), RGBToColor(112, 169, 254), RGBToColor(0, 128, 128),
        RGBToColor(0, 0, 128),     RGBToColor(128, 0, 0),     RGBToColor(0, 255, 0),     RGBToColor(128, 128, 0),
        RGBToColor(128, 0, 128),   RGBToColor(192, 192, 192), RGBToColor(0, 255, 255),   RGBToColor(0, 0, 0),
        RGBToColor(255, 128, 128), RGBToColor(255, 128, 0),   RGBToColor(225, 225, 0),   RGBToColor(128, 128, 192)};
    AddScalarPole.reserve(MaxFrozen);
}

// A new bitmap is blank until the next DrawPicture. The kept background need not be dropped here:
// its key holds width and height, so the next full drawing rebuilds it.
void TGrafic2dChart::Resize(int width, int height) {
    if (b.width() != width || b.height() != height) {
        b = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
        b.fill(Qt::white);
    }
}

void TGrafic2dChart::TakeSamples(const std::vector<ScalarCell>& samples) {
    const int count = static_cast<int>(samples.size());
    if (!Repeated) {
        NumCells = count;
        // One entry more than the count: 50 samples fill entries 1 to 50 of 51, each one above its
        // index in `samples`.
        ScalarPole.assign(static_cast<std::size_t>(NumCells) + 1, ScalarCell{});
        MaxValue = StartMax;
        MinValue = StartMin;
    }
    // A line of another length than the scaled one keeps the scaled count.
    const int n = std::min(count, NumCells);
    for (int i = 1; i <= n; ++i) ScalarPole[static_cast<std::size_t>(i)] = samples[static_cast<std::size_t>(i - 1)];
    // The first scale fits the cells that carry a value: the zeros standing
    // for walls would squash a temperature curve of 300 K to its top.
    if (!Repeated)
        StretchBounds();
    else if (autoScale_)
        FollowTheCurve();
    // The margins come after the scale, because the left one is measured from the labels of both
    // bounds.
    SetMargins();
    Repeated = true;
    GraficCreated = true;
}

// One present cell is enough to make this false; with no samples at all it is true.
bool TGrafic2dChart::MissesTheRegion() const {
    for (int i = 1; i <= NumCells && i < static_cast<int>(ScalarPole.size()); ++i)
        if (ScalarPole[static_cast<std::size_t>(i)].ExistCell) return false;
    return true;
}

// Also turns automatic scaling back on, so after a drag or SetScale the refreshes follow the curve
// again.
void TGrafic2dChart::StretchBounds() {
    autoScale_ = true;
    // The bounds start crossed, the top far below the bottom, so that the first value replaces
    // both.
    MaxValue = StartMax;
    MinValue = StartMin;
    for (int i = 1; i <= NumCells; ++i)
        if (ScalarPole[static_cast<std::size_t>(i)].ExistCell)
            UpdateMinMax(ScalarPole[static_cast<std::size_t>(i)].Value);
    // No gas sample: the scale stays as the samples had it.
    if (MaxValue < MinValue) {
        MaxValue = StartMax;
        MinValue = StartMin;
        for (int i = 1; i <= NumCells; ++i) UpdateMinMax(ScalarPole[static_cast<std::size_t>(i)].Value);
    }
    // A twentieth of the range above and below: the peak stays inside the
    // frame instead of on its edge.
    const Extended span = MaxValue - MinValue;
    // Values from 300 to 400 give a scale of 295 to 405. A span under 1e-8 is left as it is;
    // SetMargins opens it after a sampling.
    if (span >= 1e-8 && std::isfinite(span)) {
        MaxValue += span / 20;
        MinValue -= span / 20;
    }
}

void TGrafic2dChart::FollowTheCurve() {
    Extended lo = StartMin, hi = StartMax;
    for (int i = 1; i <= NumCells && i < static_cast<int>(ScalarPole.size()); ++i) {
        const ScalarCell& c = ScalarPole[static_cast<std::size_t>(i)];
        if (!c.ExistCell || !std::isfinite(c.Value)) continue;
        lo = std::min(lo, c.Value);
        hi = std::max(hi, c.Value);
    }
    // Without a finite value on a present cell the two stay crossed, and the old scale is kept.
    if (hi < lo) return;
    // The range of scale and curve together. A curve of 100 to 101 against a scale of 0 to 10 is
    // compared with 101, so a jump clear of the scale leads to a new fit as well.
    const Extended low = std::min(lo, MinValue), high = std::max(hi, MaxValue);
    // A curve that has shrunk to a small part of the scale (a wave gone by,
    // a density settled) is fitted again.
    if (hi - lo < (high - low) / 5) {
        // With a scale of 0 to 100, a curve of 40 to 55 covers 15, less than a fifth, and is
        // fitted to 39.25 to 55.75.
        StretchBounds();
        return;
    }
    if (lo >= MinValue && hi <= MaxValue) return;
    // Left the scale: widened past the values by a quarter of the new range,
    // so that a growing curve does not move the axis at every refresh.
    const Extended room = (high - low) / 4;
    // A curve of 10 to 120 on a scale of 0 to 100 gives a room of 30, so the top becomes 150 and
    // the bottom stays 0.
    if (hi > MaxValue) MaxValue = hi + room;
    if (lo < MinValue) MinValue = lo - room;
}

void TGrafic2dChart::SetMargins() {
    if (std::fabs(MaxValue - MinValue) < 1e-8) {
        // A constant line: widened around its value, up for the top.
        const Extended m = (MaxValue + MinValue) / 2;
        // A line at 300 gets 150 to 450, one at -4 gets -6 to -2: the absolute value keeps the top
        // above the bottom. At 0 both bounds stay 0, and DrawPicture opens them.
        MaxValue = m + std::fabs(m) / 2;
        MinValue = m - std::fabs(m) / 2;
    }
    // The call also sets KolvoZnakovY, the decimals the labels are later printed with, so the
    // margin and the text agree.
    LeftBond = CalcLabelWidth(platform::LabelCharWidth(), MaxValue, MinValue, KolvoZnakovY) + 5;
    UpBond = 5;
    RightBond = 5;
    DownBond = 20;
}

// A range that is tiny, NaN or infinite gives width 0 and leaves `decimals` as it was. Otherwise
// the decimals are settled first, since the length of both labels depends on them.
int TGrafic2dChart::CalcLabelWidth(int charWidth, Extended a, Extended b, int& decimals) {
    const Extended r = std::fabs(b - a);
    if (!(r > 1e-8) || !std::isfinite(r)) return 0;
    common::DecimalsForDecade(r, decimals);
    const std::size_t la = ChartLabel(a, decimals).size(), lb = ChartLabel(b, decimals).size();
    return charWidth * static_cast<int>(std::max(la, lb));
}

void TGrafic2dChart::AddToScalarPole() {
    std::vector<ScalarCell> curve(ScalarPole.begin(),
                                  ScalarPole.begin() + std::min<std::size_t>(ScalarPole.size(), NumCells + 1));
    // Before the first sampling ScalarPole is empty. A lone entry 0 keeps size() - 1 at zero, so
    // DrawBackground draws nothing for this curve.
    if (curve.empty()) curve.resize(1);
    if (NumberAdditionalScalarPole() >= MaxFrozen) AddScalarPole.erase(AddScalarPole.begin());
    AddScalarPole.push_back(std::move(curve));
    // At the cap of 100 the number of curves no longer changes, so BackKey could not notice a new
    // one by the count; the version tells it.
    ++frozenVersion_;
}

TColor TGrafic2dChart::FrozenColor(int e) const {
    if (TypeSetAddGraficsColor != 1) return Colors[static_cast<std::size_t>(e % 20)];
    // A fading period below one fades at once.
    const int period = std::max(ColorAddGraficsPeriod, 1);
    // Age over period: the newest curve has 0, and one `period` or more places older has 1, which
    // is white in all schemes and vanishes on the white plot. With 10 curves and a period of 4,
    // curve 9 has 0.25, so t is 64 and the default scheme gives (255, 64, 64).
    const Extended f =
        std::clamp(static_cast<Extended>(NumberAdditionalScalarPole() - e) / period, Extended(0), Extended(1));
    const int t = Nearest(255 * f);
    switch (ColorAddGrafics) {
        case 1:
            return RGBToColor(t, t, 255);
        case 2:
            return RGBToColor(t, 255, t);
        case 3:
            // Two legs that meet at (0, 255, 255): black to cyan over the first half of the
            // fading, cyan to white over the second.
            if (f <= 0.5) {
                const int u = Nearest(510 * f);
                return RGBToColor(0, u, u);
            } else {
                const int v = Nearest(510 * (f - 0.5));
                return RGBToColor(v, 255, 255);
            }
        case 4:
            return RGBToColor(t, t, t);
        default:
            return RGBToColor(255, t, t);
    }
}

// The first and last samples stand on the two edges of the plot. With LeftBond 30, Xmax 400 and 5
// samples, sample 2 stands at 130.
int TGrafic2dChart::SampleX(int i, int count) const {
    // A single sample stands at the left edge.
    if (count <= 1) return LeftBond;
    return LeftBond + Nearest(static_cast<Extended>(i - 1) * Xmax / (count - 1));
}

// Bitmap rows grow downwards, so MaxValue maps to UpBond. On a scale of 0 to 10 with Ymax 200 and
// UpBond 5, the value 7.5 stands at 55. The bounds must differ, which DrawPicture sees to before
// drawing.
int TGrafic2dChart::ValueY(Extended v) const { return UpBond + Nearest((MaxValue - v) * Ymax / (MaxValue - MinValue)); }

void TGrafic2dChart::DrawCurve(platform::TCanvas& c, const std::vector<ScalarCell>& samples, int count, TColor color) {
    c.PenColor = color;
    c.PenWidth = LineTol;
    count = std::min(count, static_cast<int>(samples.size()) - 1);
    const auto drawn = [&](int i) {
        const ScalarCell& s = samples[static_cast<std::size_t>(i)];
        return s.ExistCell && std::isfinite(s.Value);
    };
    // An absent or non-finite cell lifts the pen, so a wall leaves a gap instead of a line drawn
    // across it.
    bool previous = false;
    for (int i = 1; i <= count; ++i) {
        if (!drawn(i)) {
            previous = false;
            continue;
        }
        const int x = SampleX(i, count), y = ValueY(samples[static_cast<std::size_t>(i)].Value);
        if (previous)
            c.LineTo(x, y);
        else if (count == 1)
            c.SetPixel(x, y, color);
        c.MoveTo(x, y);
        previous = true;
    }
}

// Whatever DrawBackground reads has to be in this key, or a change to it would leave the old
// background standing. LineTol is here because the frozen curves are drawn with it.
TGrafic2dChart::TBackKey TGrafic2dChart::BackKey() const {
    return {b.width(),
            b.height(),
            LeftBond,
            RightBond,
            UpBond,
            DownBond,
            MaxValue,
            MinValue,
            KolvoZnakovY,
            LineTol,
            NumberLinesAxisX,
            NumberLinesAxisY,
            TypeSetAddGraficsColor,
            ColorAddGrafics,
            ColorAddGraficsPeriod,
            frozenVersion_,
            Colors};
}

void TGrafic2dChart::DrawBackground(platform::TCanvas& c, bool NewLegend) {
    const int W = b.width(), H = b.height();
    if (NewLegend) {
        c.Rectangle(0, 0, W, H);
        const int n = NumberLinesAxisY + 1;
        if (Ymax > 0) {
            // Labels closer than about 10 pixels are thinned out. For 5 intervals on 40 pixels, 50
            // / 40 truncates to 1, so k is 2 and every second label is printed, 16 pixels apart.
            const int k = static_cast<int>(platform::Trunc(10.0 * n / Ymax)) + 1;
            const Extended h = static_cast<Extended>(Ymax) / n;
            const Extended w = (MaxValue - MinValue) / n;
            for (int i = 0; i <= n; ++i)
                if (i % k == 0) c.TextOut(2, H - DownBond - Nearest(i * h), ChartLabel(MinValue + i * w, KolvoZnakovY));
        }
    }
    c.SetColors(platform::clBlack, platform::clWhite);
    c.Rectangle(LeftBond, UpBond, W - RightBond, H - DownBond);
    platform::TCanvas::Batch batch(c);
    for (int i = 1; i <= NumberLinesAxisX; ++i) {
        const int x = LeftBond + Nearest(static_cast<Extended>(i) * Xmax / (NumberLinesAxisX + 1));
        // Three pixels set, three left out, which makes the dashes.
        for (int t = 1; t <= Ymax; ++t)
            if (t % 6 >= 1 && t % 6 <= 3) c.SetPixel(x, UpBond + t, kGrid);
    }
    for (int i = 1; i <= NumberLinesAxisY; ++i) {
        const int y = UpBond + Nearest(static_cast<Extended>(i) * Ymax / (NumberLinesAxisY + 1));
        for (int t = 1; t <= Xmax; ++t)
            if (t % 6 >= 1 && t % 6 <= 3) c.SetPixel(LeftBond + t, y, kGrid);
    }
    for (int e = 1; e <= NumberAdditionalScalarPole(); ++e) {
        // Spaced by its own count, so a curve frozen from a line of another length still spans the
        // whole width. Going from oldest to newest puts the newer curves on top.
        const std::vector<ScalarCell>& curve = AddScalarPole[static_cast<std::size_t>(e - 1)];
        DrawCurve(c, curve, static_cast<int>(curve.size()) - 1, FrozenColor(e));
    }
}

void TGrafic2dChart::DrawPicture(bool NewLegend) {
    if (!GraficCreated || b.isNull()) return;
    const int W = b.width(), H = b.height();
    Xmax = W - LeftBond - RightBond;
    Ymax = H - UpBond - DownBond;
    platform::TCanvas c(&b);
    c.SetColors(platform::clBlack, platform::clWhite);
    // Equal bounds would make ValueY divide by zero. The chart's own scale is changed, before
    // BackKey reads it: 0 becomes 0 to 10, 300 becomes 295 to 305, and 3 becomes 0 to 8.
    if (std::fabs(MaxValue - MinValue) < 1e-12) {
        if (MinValue < 1e-8) {
            MaxValue = MinValue + 10;
        } else {
            MinValue -= 5;
            MaxValue += 5;
            if (MinValue < 0) MinValue = 0;
        }
    }
    if (!NewLegend) {
        DrawBackground(c, false);
    } else {
        // Everything under the current curve depends on the scale, the
        // size and the frozen curves only: kept between the refreshes of a
        // run, which then draw the one curve that changed.
        const TBackKey key = BackKey();
        if (back_.isNull() || !(key == backKey_)) {
            DrawBackground(c, true);
            // Copied before the current curve is drawn, so that restoring it also wipes the curve
            // of the last refresh.
            back_ = b.copy();
            backKey_ = key;
        } else {
            // The byte counts match because equal keys mean equal width and height, and the copy
            // has the bitmap's format.
            std::memcpy(b.bits(), back_.constBits(), static_cast<std::size_t>(b.sizeInBytes()));
        }
    }
    c.SetColors(platform::clBlack, platform::clWhite);
    {
        platform::TCanvas::Batch batch(c);
        DrawCurve(c, ScalarPole, NumCells, RGBToColor(255, 0, 0));
    }
    c.SetColors(platform::clWhite, platform::clWhite);
    c.PenWidth = 1;
    // Clears the strip below the frame, where numbers from the last drawing or parts of a curve
    // below the scale may stand.
    c.Rectangle(LeftBond, H - DownBond + 2, W - RightBond, H - 1);
    DrawSampleNumbers(c);
    if (MissesTheRegion()) {
        c.FontColor = platform::clBlack;
        c.SetColors(platform::clWhite, platform::clWhite);
        const int th = c.TextHeight();
        for (int line = 0; line < 2; ++line) {
            const char* text = kLineMissesRegion[line];
            const int x = std::max(LeftBond + 4, LeftBond + (Xmax - c.TextWidth(text)) / 2);
            c.TextOut(x, UpBond + Ymax / 2 - th + line * (th + 2), text);
        }
    }
}

void TGrafic2dChart::DrawSampleNumbers(platform::TCanvas& c) {
    // Under each grid column and both ends of the frame, the number of the
    // sample standing there; a number that would crowd the last is left out.
    if (NumCells < 1 || Xmax <= 0) return;
    c.FontColor = platform::clBlack;
    const int columns = NumberLinesAxisX + 1;
    int lastRight = -1 << 30, lastSample = 0;
    for (int i = 0; i <= columns; ++i) {
        // With 101 samples and 5 columns the numbers are 1, 21, 41, 61, 81 and 101.
        const int sample = 1 + Nearest(static_cast<Extended>(i) * (NumCells - 1) / columns);
        // With fewer samples than columns neighbours round to the same one: 3 samples over 5
        // columns give 1, 1, 2, 2, 3, 3, printed once each.
        if (sample == lastSample) continue;
        const std::string text = std::to_string(sample);
        const int tw = c.TextWidth(text);
        const int x = std::clamp(SampleX(sample, NumCells) - tw / 2, 0, std::max(0, b.width() - tw));
        if (x < lastRight + 4) continue;
        c.TextOut(x, b.height() - DownBond + 3, text);
        lastRight = x + tw;
        lastSample = sample;
    }
}

// The bounds at the press are kept, so DragScale works from the whole distance moved and small
// mouse steps do not compound.
void TGrafic2dChart::BeginScaleDrag(int button, int y) {
    mdown = true;
    Button_OnDown = button;
    Y_OnDown = y;
    MaxValue_OnDown = MaxValue;
    MinValue_OnDown = MinValue;
}

void TGrafic2dChart::DragScale(int y) {
    if (!mdown) return;
    autoScale_ = false;
    const int d = y - Y_OnDown;
    const Extended a = 0.005 * d;
    Extended& bound = Button_OnDown == 1 ? MaxValue : MinValue;
    const Extended start = Button_OnDown == 1 ? MaxValue_OnDown : MinValue_OnDown;
    // Dragging 100 pixels down turns a bound of 300 into 450, and 100 pixels up turns it into 200.
    // Dividing on the way up keeps the bound from changing sign.
    if (d > 0) bound = (1 + a) * start;
    if (d < 0) bound = start / (1 - a);
    // The bounds stay apart by an absolute margin too, so a bound at 0 (or
    // a negative one growing downwards) cannot meet or pass the other.
    if (d != 0 && MaxValue - MinValue < 1e-5) {
        // The dragged bound gives way and the other stays: a top pulled below a bottom of 200
        // stops at 202.
        if (Button_OnDown == 1)
            MaxValue = MinValue + std::max(0.01 * std::fabs(MinValue), 1e-5);
        else
            MinValue = MaxValue - std::max(0.01 * std::fabs(MaxValue), 1e-5);
    }
    DrawPicture(true);
}

}  // namespace solver
