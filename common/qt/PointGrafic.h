#pragma once
// The time graph of one quantity: a frame, a dashed grid, labels and a
// polyline drawn into a bitmap of its own. The plot drawer below is shared
// by every window that draws such plots (several curves, phase curves); the
// window's data class draws without a widget, so pictures are tested on
// bitmaps. Programs that vary the graph (margins, colours, resizing)
// override the virtual steps or change the settings.
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/WindowKit.h"

namespace platform {
class TCanvas;
}

namespace common {

// One plotted point.
struct GraficValue {
    Extended ValueY = 0;
    Extended ValueX = 0;
};

// A growing run of values in one contiguous store, with the extremes of
// blocks of 16, 256, ... values kept as they arrive: the extremes of any
// index range are found in a few dozen steps, whatever its length.
class TSeries {
public:
    void Append(Extended v);
    void Clear();
    std::size_t Size() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }
    Extended operator[](std::size_t i) const { return values_[i]; }
    const std::vector<Extended>& Values() const { return values_; }
    // No value is below its predecessor.
    bool Ascending() const { return ascending_; }
    // Lowest and highest value of [a, b), a < b <= Size().
    std::pair<Extended, Extended> MinMax(std::size_t a, std::size_t b) const;

private:
    static constexpr std::size_t kFan = 16;
    std::vector<Extended> values_;
    std::vector<std::vector<std::pair<Extended, Extended>>> levels_;
    bool ascending_ = true;
};

// Bounds, margins and plot size of one plot.
struct TPlotGeometry {
    Extended MaxValue = -999999999999.0, MinValue = 999999999999.0;
    Extended MaxValueX = -999999999999.0, MinValueX = 99999999999999.0;
    int NumberLinesAxisX = 4, NumberLinesAxisY = 4;
    int KolvoZnakovY = 0;
    int RightBond = 0, LeftBond = 0, DownBond = 0, UpBond = 0;
    int Xmax = 0, Ymax = 0;
    // The start values: the first point sets both bounds of each axis.
    void ResetBounds();
};

// A text drawn with the plot, its top-left corner given.
struct TPlotText {
    int X = 0, Y = 0;
    std::string Text;
};

// How a plot looks: what its variants change.
struct TPlotStyle {
    platform::TColor CurveColor = platform::clBlack;
    platform::TColor FonColor = platform::clWhite;
    platform::TColor GridColor = 0x808080;
    int LineWidth = 1;
    // Decimals of a value label from its value.
    std::function<int(Extended)> LabelDecimals;  // empty: DecimalsForMagnitude
    // The flat-range guard acts on the time (X) bounds too.
    bool GuardX = false;
    // The curve is mapped into 0.95 * low .. 1.05 * high of both axes.
    bool WidenedCurveFrame = false;
    // Drawn after the value labels, before the frame.
    std::vector<TPlotText> Titles;
    // Pen of the background border and the plot frame.
    platform::TColor FrameColor = platform::clBlack;
    // Label texts; null: the general text of a time and the fixed text of
    // a value with the decimals just chosen.
    std::string (*TimeLabel)(Extended) = nullptr;
    std::string (*ValueLabel)(Extended, int decimals) = nullptr;
    int ValueLabelLeft = 2;
    // The first time label further right; the inner value labels higher.
    int FirstTimeLabelShift = 0;
    int InnerValueLabelRaise = 0;
    // The flat-range guard: lo .. lo + GuardSmall for lo < 1e-8, else
    // lo - GuardBig .. hi + GuardBig.
    Extended GuardSmall = 10, GuardBig = 5;
};

// The text of a time label: the general form of the value to twelve
// significant digits.
std::string TimeLabel(Extended v);
// The label text of a value: fixed point, at least 2 characters.
std::string FixedLabel(Extended v, int decimals);
// Width in pixels of the longer bound label at `charWidth` pixels a
// character; sets `decimals` from the decade of the range (reduced by one
// when `reduced`), leaves it for ranges up to 1e-8 (and then returns 0).
int CalcLabelWidth(int charWidth, int& decimals, Extended a, Extended b, bool reduced = false);
// A range narrower than `threshold` becomes m - |m|/2 .. m + |m|/2 around
// its middle m.
void WidenFlatRange(Extended& lo, Extended& hi, Extended threshold = 1e-8);
// A range narrower than 1e-12 becomes lo .. lo + 10 for lo < 1e-8, else
// lo - 5 .. hi + 5 with the lower bound not below 0.
void GuardFlatRange(Extended& lo, Extended& hi, Extended small = 10, Extended big = 5);
// Every how many value labels one is written: low plots thin them.
int ValueLabelStep(int numberLinesAxisY, int ymax);
// The round values an axis is marked at: the multiples of a step of 1, 2
// or 5 times a power of ten inside [lo, hi], no more than `most` of them,
// and the decimals the step needs written.
struct TAxisMarks {
    Extended Step = 0;
    int Decimals = 0;
    std::vector<Extended> Values;
};
TAxisMarks RoundMarks(Extended lo, Extended hi, int most);
// The range a curve of values lo..hi is drawn over: a twentieth wider on
// each side, so that a curve at its extreme or a constant one lies inside
// the frame; a range below a thousandth of its values' size is widened to
// that, so that rounding noise is not blown up to the plot's height.
std::pair<Extended, Extended> ShownRange(Extended lo, Extended hi);

// Draws one plot into b: clear, time labels, value labels, titles, frame,
// dashed grid, and with two or more points the curve (x[i], y[i]). The
// guards' changed bounds stay in g. Once the points outnumber the plot's
// columns and x ascends, each column is drawn from its points' extremes:
// the same pixels as the polyline, in time proportional to the plot width.
void DrawPlot(QImage& b, TPlotGeometry& g, const TPlotStyle& style, const TSeries& x, const TSeries& y);
// The same curve always drawn segment by segment (the reference picture).
void DrawPlotPolyline(QImage& b, TPlotGeometry& g, const TPlotStyle& style, const TSeries& x, const TSeries& y);
// The parts of DrawPlot for windows that draw more than one curve: the
// background, labels, frame and grid (the guards act here); then a curve in
// `color` and `width` from point `from` on (the pen starts at point `from`),
// by columns as DrawPlot does.
void DrawPlotFrame(platform::TCanvas& cv, QImage& b, TPlotGeometry& g, const TPlotStyle& style);
void DrawPlotCurve(platform::TCanvas& cv, const TPlotGeometry& g, const TPlotStyle& style, const TSeries& x,
                   const TSeries& y, platform::TColor color, int width, std::size_t from = 0);

// What the many-body programs and other owners change in a time graph.
struct TPointGraficSettings {
    // SetMargins widens a value range narrower than this.
    Extended FlatThreshold = 1e-8;
    int UpBond = 5, RightBond = 5, DownBond = 20;
    // Pixels per label character; 0: the widest of the canvas font.
    int CharWidth = 0;
    int LabelCharWidth() const;
};

// The time graph's points, bounds and picture, without a window.
class TPointGraficData : public TPlotGeometry {
public:
    TPointGraficData() = default;
    virtual ~TPointGraficData() = default;
    TPointGraficData(const TPointGraficData&) = delete;
    TPointGraficData& operator=(const TPointGraficData&) = delete;

    TPointGraficSettings Settings;
    int NumberForm = 0;
    int GraficLineTol = 1;
    platform::TColor GraficColor = platform::clBlack;
    platform::TColor FonColor = platform::clWhite;
    int KolvoZnakovX = 2;

    // Time (x) and value (y) of the points in arrival order.
    TSeries ValuesX, ValuesY;
    int NumberPoints() const { return static_cast<int>(ValuesX.Size()); }
    GraficValue Point(std::size_t i) const { return {ValuesY[i], ValuesX[i]}; }

    // Appends a point and widens the bounds (a point with a non-finite
    // coordinate is not taken); the owner sets margins and draws.
    void AppendPoint(Extended x, Extended y);
    void UpdateMinMaxY(Extended v);
    void UpdateMinMaxX(Extended x);
    // Frees the points; bounds, margins and picture stay.
    virtual void DisposeGraficData();

    // Margins and plot size for a picture of width x height.
    virtual void SetMargins(int width, int height);
    // The style of the curve's plot.
    virtual TPlotStyle Style() const;
    // The whole picture into b.
    virtual void DrawPicture(QImage& b);
};

// Redraws a window at most once per screen refresh: requests within one
// refresh interval are served by one call.
class TRedrawThrottle {
public:
    TRedrawThrottle(QObject* owner, std::function<void()> draw);
    void Request();
    // Draws now if a request is waiting.
    void Flush();
    bool Pending() const { return timer_.isActive(); }

private:
    std::function<void()> draw_;
    QTimer timer_;
    QElapsedTimer last_;
    int intervalMs_ = 16;
};

// The window of a time graph: one paint box showing the data's picture.
class TPointGraficForm : public QWidget, public TPointGraficData {
public:
    explicit TPointGraficForm(QWidget* parent = nullptr);
    platform::TPaintBox* PaintBox1;
    // The main window's closing handler, given the slot number.
    std::function<void(int)> OnCloseForm;

    // Appends the point and asks for a redraw (at most one per refresh).
    void AddGraficPoint(Extended x, Extended y);
    // Draws into the bitmap and shows it.
    void DrawPicture();
    using TPointGraficData::DrawPicture;
    // Fits paint box and bitmap to the client area and redraws.
    virtual void ResizePicture();
    // Starts a new curve: no points, the start bounds.
    void Restart();
    // Any waiting redraw now (tests, closing).
    void FlushRedraw() { throttle_.Flush(); }
    const QImage& Picture() const { return PaintBox1->Canvas; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Plot size from the margins of the last SetMargins.
    void FitPlotSize(int width, int height);

private:
    TRedrawThrottle throttle_;
};

}  // namespace common
