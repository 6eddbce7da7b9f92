/*
 * Plots curves against time in three forms: one curve with its own axis, three energies on one
 * scale, and several curves that each keep their own x values. Points arrive one by one; appending
 * updates the value bounds, SetMargins turns the bounds into label widths and a plot size, and
 * drawing maps values into that rectangle. That order matters, because a wider label narrows the
 * plot. The multi-curve data can paint any image by itself, while its window adds a paint box, a
 * menu and events. Non-finite points are refused at the three-curve and multi-curve entries, so
 * they can't spoil the bounds.
 */
#include "common/qt/ManyBodyGrafic.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "common/AxisLabels.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace common::nbody {

using platform::Round;

namespace {

// The two axis labels ignore their second argument; it is there to match the signature the plot
// style expects.
std::string AxisLabel(Extended v, int) { return AxisValueToStr(v); }
std::string EnergyLabel(Extended v, int) { return EnergyAxisValueToStr(v); }
std::string TimeDigits(Extended v) { return FloatToStrDigits(2, v); }

}  // namespace

// A flat range gets a fixed width of seven characters and leaves `decimals` as it was; for a
// character width of 6 that is 42 pixels. The negated comparison sends a NaN range the same way.
int OneCurveLabelWidth(int charWidth, int& decimals, Extended lo, Extended hi) {
    if (!(std::fabs(hi - lo) > 1e-8)) return 7 * charWidth;
    return CalcLabelWidth(charWidth, decimals, lo, hi);
}

// ---- one curve ----

TPointGraficForm::TPointGraficForm(QWidget* parent) : common::TPointGraficForm(parent) {
    // With so low a threshold, a curve varying by as little as 1e-12 still counts as a curve and
    // is not widened as flat.
    Settings.FlatThreshold = 1e-14;
    setFont(QFont(QStringLiteral("Tahoma"), 8));
}

// Margins are refreshed although nothing is drawn, so that the next drawing finds a plot size that
// suits the new bounds.
void TPointGraficForm::AddGraficPointWithoutDrawing(Extended x, Extended y) {
    AppendPoint(x, y);
    SetMargins(PaintBox1->width(), PaintBox1->height());
}

void TPointGraficForm::SetMargins(int width, int height) {
    // Has to be decided before WidenFlatRange, which would make a flat range look like a real
    // curve and earn it extra room.
    const bool curve = NumberPoints() >= 2 && MaxValue - MinValue >= Settings.FlatThreshold;
    WidenFlatRange(MinValue, MaxValue, Settings.FlatThreshold);
    // A peak on the frame's edge reads as cut off: a bound a value pushed
    // gets room beyond it, a quarter of the range, so that a growing curve
    // moves the axis only now and then. A range of positive values keeps
    // its bound at 0 at most.
    const Extended room = (MaxValue - MinValue) / 4;
    if (curve && std::isfinite(room) && room > 0) {
        // A bound still equal to the one stored last time was not pushed and stays. Example:
        // bounds 2 and 10 give a room of 2 and become 0 and 12. A value of 11 changes nothing; a
        // value of 13 pushes the top, room is 13 / 4 = 3.25, and the top becomes 16.25. Without
        // the stored pair the range would grow at each point.
        if (MaxValue != roomHigh_) MaxValue += room;
        if (MinValue != roomLow_) MinValue = MinValue >= 0 ? std::max(Extended{0}, MinValue - room) : MinValue - room;
        roomLow_ = MinValue;
        roomHigh_ = MaxValue;
    }
    // Label width is measured after the bounds have been moved, since the labels show the final
    // range.
    LeftBond = OneCurveLabelWidth(Settings.LabelCharWidth(), KolvoZnakovY, MinValue, MaxValue) + 5;
    UpBond = Settings.UpBond;
    RightBond = Settings.RightBond;
    DownBond = Settings.DownBond;
    Xmax = width - LeftBond - RightBond;
    Ymax = height - UpBond - DownBond;
}

TPlotStyle TPointGraficForm::Style() const {
    TPlotStyle s = common::TPointGraficForm::Style();
    s.FrameColor = GraficColor;
    s.TimeLabel = AxisValueToStr;
    s.ValueLabel = AxisLabel;
    return s;
}

void TPointGraficForm::ResizePicture() {
    PaintBox1->setGeometry(0, 0, width(), height());
    // About one grid line per 100 pixels across and per 80 down: 640 x 400 gives 6 and 5. The
    // counts follow the paint box, so it has to be resized first.
    NumberLinesAxisX = static_cast<int>(Round(PaintBox1->width() / 100.0));
    NumberLinesAxisY = static_cast<int>(Round(PaintBox1->height() / 80.0));
    FitPlotSize(PaintBox1->width(), PaintBox1->height());
    DrawPicture();
}

// ---- three curves on one scale ----

TPointEnergyOneGraficForm::TPointEnergyOneGraficForm(QWidget* parent) : common::TPointGraficForm(parent) {
    setObjectName(QStringLiteral("PointEnergyOneGraficForm"));
    setWindowTitle(QStringLiteral("PointEnergyOneGraficForm"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
}

void TPointEnergyOneGraficForm::AddGraficPoint(Extended x, Extended y1, Extended y2, Extended y3) {
    // One bad value rejects the whole point. All three curves are drawn against the same ValuesX,
    // so the series must stay equally long.
    if (!std::isfinite(x) || !std::isfinite(y1) || !std::isfinite(y2) || !std::isfinite(y3)) return;
    // The second and third values widen the shared scale here; the first goes in through
    // AppendPoint together with x.
    UpdateMinMaxY(y3);
    UpdateMinMaxY(y2);
    AppendPoint(x, y1);
    ValuesY2.Append(y2);
    ValuesY3.Append(y3);
    SetMargins(PaintBox1->width(), PaintBox1->height());
    DrawPicture();
}

// The base clears only what it knows of, so the two added series have to be emptied here to stay
// in step with ValuesX.
void TPointEnergyOneGraficForm::DisposeGraficData() {
    common::TPointGraficForm::DisposeGraficData();
    ValuesY2.Clear();
    ValuesY3.Clear();
}

void TPointEnergyOneGraficForm::SetMargins(int width, int height) {
    WidenFlatRange(MinValue, MaxValue, 1e-8);
    LeftBond = CalcLabelWidth(Settings.LabelCharWidth(), KolvoZnakovY, MinValue, MaxValue) + 10;
    UpBond = 5;
    RightBond = 5;
    DownBond = 20;
    Xmax = width - LeftBond - RightBond;
    // The 25 pixels are the upper and lower margins together, 5 + 20; change them along with
    // those.
    Ymax = height - 25;
}

TPlotStyle TPointEnergyOneGraficForm::Style() const {
    TPlotStyle s = common::TPointGraficForm::Style();
    s.FrameColor = GraficColor;
    s.TimeLabel = EnergyAxisValueToStr;
    s.ValueLabel = EnergyLabel;
    s.ValueLabelLeft = 10;
    return s;
}

void TPointEnergyOneGraficForm::DrawPicture(QImage& b) {
    if (b.isNull()) return;
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    const TPlotStyle style = Style();
    DrawPlotFrame(cv, b, *this, style);
    const TSeries* curves[3] = {&ValuesY, &ValuesY2, &ValuesY3};
    // The curves go over the frame in the order of their values, so where they meet the third one
    // is on top.
    for (int k = 0; k < 3; ++k) DrawPlotCurve(cv, *this, style, ValuesX, *curves[k], kColors[k], GraficLineTol);
}

// ---- many curves ----

TMultiCurveData::TMultiCurveData() {
    // Curves are numbered from 1, and so are the colours. The first three serve the legend as well
    // as the curves.
    GraficColors[1] = 0xA2AC22;
    GraficColors[2] = 0x000094;
    GraficColors[3] = 0x008000;
    GraficColors[4] = 0xFFFF00;
    GraficColors[5] = 0x787878;
}

// An unknown curve number counts as an empty curve instead of reading outside the array.
int TMultiCurveData::NumberPoints(int n) const {
    return n >= 1 && n <= MaxGrafics ? static_cast<int>(ValuesY[n].Size()) : 0;
}

// NumberGrafics is a plain setting and may hold any number; loops go through this clamp so that
// they stay within the arrays, and a negative setting means no curves.
int TMultiCurveData::CurvesInUse() const { return std::clamp(NumberGrafics, 0, MaxGrafics); }

// A curve number outside 1..MaxGrafics or a non-finite coordinate is dropped silently. A number
// above NumberGrafics is stored but not drawn until that setting is raised. With fixed value
// bounds y doesn't move them, whereas the x bounds follow in either mode.
void TMultiCurveData::AppendPoint(Extended x, Extended y, int n) {
    if (n < 1 || n > MaxGrafics || !std::isfinite(x) || !std::isfinite(y)) return;
    if (AutoMinMaxValue) UpdateMinMaxY(y);
    UpdateMinMaxX(x);
    ValuesX[n].Append(x);
    ValuesY[n].Append(y);
}

void TMultiCurveData::UpdateMinMaxY(Extended y) {
    // Two separate tests, not an else: after a fit without data the bounds are crossed, and the
    // first value has to set both.
    if (y < MinValue) MinValue = y;
    if (y > MaxValue) MaxValue = y;
}

void TMultiCurveData::UpdateMinMaxX(Extended x) {
    if (x > MaxValueX) MaxValueX = x;
    if (AllDiapasonX) {
        if (x < MinValueX) MinValueX = x;
    } else {
        // The window slides with the largest x seen: an interval of 10 and a maximum of 12 show 2
        // to 12. A later, smaller x doesn't move it back.
        MinValueX = MaxValueX - FixTimeInterval;
    }
}

// Refits the bounds to the stored points, so they can shrink as well, which appending never does.
// Curves with fewer than two points are skipped, as they aren't drawn. If no curve qualifies, the
// bounds stay crossed, low above high, and DrawCurve draws nothing for such a range.
void TMultiCurveData::FitMinMaxY() {
    Extended hi = -99999999, lo = 999999999;
    for (int n = 1; n <= CurvesInUse(); ++n) {
        if (ValuesY[n].Size() <= 1) continue;
        const auto [a, b] = ValuesY[n].MinMax(0, ValuesY[n].Size());
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    MaxValue = hi;
    MinValue = lo;
}

// Does the same for x, over the whole stored time, without regard to a fixed window.
void TMultiCurveData::FitMinMaxX() {
    Extended hi = -99999999, lo = 999999999;
    for (int n = 1; n <= CurvesInUse(); ++n) {
        if (ValuesX[n].Size() <= 1) continue;
        const auto [a, b] = ValuesX[n].MinMax(0, ValuesX[n].Size());
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    MaxValueX = hi;
    MinValueX = lo;
}

// `ymn` and `ymx` count only when `autoy` is false, and `fixt` only when `ftinterv` is false;
// otherwise the bounds are refitted from the stored points. A new fixed interval moves the left
// bound at the next appended point.
void TMultiCurveData::SetGraphParameters(Extended ymn, Extended ymx, Extended fixt, bool autoy, bool ftinterv) {
    AutoMinMaxValue = autoy;
    if (!autoy)
        SetMinMaxValue(ymn, ymx);
    else
        FitMinMaxY();
    AllDiapasonX = ftinterv;
    if (!ftinterv)
        FixTimeInterval = fixt;
    else
        FitMinMaxX();
}

void TMultiCurveData::SetMinMaxValue(Extended minVal, Extended maxVal) {
    MinValue = minVal;
    MaxValue = maxVal;
}

void TMultiCurveData::SetMinMaxValueX(Extended minVal, Extended maxVal) {
    MinValueX = minVal;
    MaxValueX = maxVal;
}

void TMultiCurveData::DisposeGraficData() {
    // Only the curves in use are emptied, so clear before lowering NumberGrafics, or points of the
    // dropped curves remain stored.
    for (int n = 1; n <= CurvesInUse(); ++n) {
        ValuesX[n].Clear();
        ValuesY[n].Clear();
    }
    // An emptied sliding window starts again at 0 to FixTimeInterval, so its axis is sensible
    // before the first point.
    if (!AllDiapasonX) {
        MinValueX = 0;
        MaxValueX = FixTimeInterval;
    }
}

void TMultiCurveData::SetMargins(int width, int height) {
    WidenFlatRange(MinValue, MaxValue, 1e-8);
    LeftBond = CalcLabelWidth(platform::LabelCharWidth(), KolvoZnakovY, MinValue, MaxValue) + 5;
    UpBond = 5;
    RightBond = 5;
    // The lower margin has to hold the legend as well as the time labels.
    DownBond = LegendBond();
    Xmax = width - LeftBond - RightBond;
    Ymax = height - DownBond - UpBond;
}

TPlotStyle TMultiCurveData::Style() const {
    TPlotStyle s;
    s.TimeLabel = TimeDigits;
    s.FirstTimeLabelShift = 20;
    s.InnerValueLabelRaise = 6;
    s.GuardSmall = 0.1;
    s.GuardBig = 0.5;
    return s;
}

void TMultiCurveData::DrawPicture(QImage& b) {
    if (b.isNull()) return;
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    DrawPlotFrame(cv, b, *this, Style());
    DrawGraphicsLegend(cv, b.width(), b.height());
    for (int n = 1; n <= CurvesInUse(); ++n) {
        // Drawn before each curve, so the line lies under the current curve but over the earlier
        // ones. It also appears for a curve still too short to be drawn.
        DrawZeroLine(cv);
        if (ValuesY[n].Size() > 1) DrawCurve(cv, n);
    }
}

void TMultiCurveData::DrawGraphicsLegend(platform::TCanvas& cv, int width, int height) {
    const char* const names[3] = {"- кинетическая", "- потенциальная", "- суммарная"};
    for (int k = 0; k < 3; ++k) {
        // Spreads the entries over the width less 200 pixels, which the zero-line entry takes. A
        // width of 569 puts the boxes at 20, 143 and 266, and the zero-line sample starts just
        // after 369.
        const int x = k == 0 ? 20 : static_cast<int>(Round(k * (width - 200) / 3.0 + 20));
        cv.SetColors(GraficColors[k + 1], GraficColors[k + 1]);
        cv.PenWidth = 1;
        cv.Rectangle(x, height - 20, x + 10, height - 10);
        // The box was filled in the curve's colour, so the colours are put back to black on white
        // for the text.
        cv.SetColors(platform::clBlack, platform::clWhite);
        cv.TextOut(k == 0 ? 32 : x + 12, height - 22, names[k]);
    }
    // Three pixels on and three off, four dashes in 24 pixels, the same pattern DrawZeroLine uses.
    for (int i = 1; i <= 24; ++i)
        if (i % 6 >= 1 && i % 6 <= 3) cv.SetPixel(width - 200 + i, height - 15, platform::clRed);
    cv.TextOut(width - 170, height - 22, "- линия нулевой энергии");
}

void TMultiCurveData::DrawZeroLine(platform::TCanvas& cv) {
    // Distance of the value 0 from the top of the plot: bounds -10 and 30 over 200 pixels give 30
    // * 200 / 40 = 150.
    const Extended row = MaxValue * Ymax / (MaxValue - MinValue);
    // Equal bounds make the division infinite or NaN, and the negated test rejects both. The limit
    // also keeps the conversion to int within range.
    if (!(std::fabs(row) < 1e6)) return;
    const int y = static_cast<int>(Round(row)) + UpBond;
    for (int j = 1; j <= Xmax; ++j)
        if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(LeftBond + j, y, platform::clRed);
}

// Call it only for a curve with points, as the fallback below reads the first one unconditionally.
// Empty or crossed ranges return before the mappings divide by them.
void TMultiCurveData::DrawCurve(platform::TCanvas& cv, int n) {
    const TSeries &x = ValuesX[n], &y = ValuesY[n];
    if (Xmax <= 0 || Ymax <= 0 || !(MaxValueX - MinValueX > 0) || !(MaxValue - MinValue > 0)) return;
    const auto px = [&](Extended v) {
        const Extended p = (v - MinValueX) * Xmax / (MaxValueX - MinValueX);
        // Far-off values are cut to plus or minus 100000000, because converting a larger number to
        // int would be undefined.
        return std::fabs(p) < 1e8 ? static_cast<int>(Round(p)) : (p > 0 ? 100000000 : -100000000);
    };
    std::size_t from = 0;
    if (x.Ascending()) {
        // The pen moves over points left of a fixed time window and starts
        // drawing from the last of them.
        std::size_t lo = 0, hi = x.Size();
        // Binary search for the first point at or right of the plot's left edge. For pixel
        // positions -30, -10, 5 and 20 it ends at index 2, and drawing starts from index 1, so the
        // line enters from the left instead of beginning inside. It relies on x ascending, hence
        // the test above.
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            (px(x[mid]) < 0 ? lo : hi) = mid + (px(x[mid]) < 0 ? 1 : 0);
        }
        from = lo > 0 ? lo - 1 : 0;
        DrawPlotCurve(cv, *this, Style(), x, y, GraficColors[n], 1, from);
        return;
    }
    // Fallback for times that run back, where no search is possible: the points are joined in the
    // order they were added.
    cv.PenColor = GraficColors[n];
    cv.PenWidth = 1;
    const auto py = [&](Extended v) {
        // Image rows grow downward, so the largest value maps to 0 and the smallest to Ymax.
        const Extended p = (MaxValue - v) * Ymax / (MaxValue - MinValue);
        return std::fabs(p) < 1e8 ? static_cast<int>(Round(p)) : (p > 0 ? 100000000 : -100000000);
    };
    cv.MoveTo(px(x[0]) + LeftBond, py(y[0]) + UpBond);
    for (std::size_t i = 0; i < x.Size(); ++i) {
        const int X = px(x[i]) + LeftBond, Y = py(y[i]) + UpBond;
        // Left of the plot the pen only moves, so no segment is drawn toward such a point, but the
        // next point inside is joined to it.
        if (X - LeftBond < 0)
            cv.MoveTo(X, Y);
        else
            cv.LineTo(X, Y);
    }
}

// ---- the multi-curve window ----

TPointGraficForm2::TPointGraficForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("PointGraficForm2"));
    setWindowTitle(QStringLiteral("PointGraficForm2"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(569, 320);
    PaintBox1 = new platform::TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->Background = Qt::white;
    PaintBox1->setGeometry(0, 0, 241, 177);
    // The canvas starts at the paint box's size; DrawPicture replaces it once the two differ.
    PaintBox1->Canvas = QImage(241, 177, QImage::Format_RGB32);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char* name, const char* caption, void (TPointGraficForm2::*slot)()) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        // The menu items take member pointers, so a new command needs only its handler and one
        // more `item` line.
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
        return a;
    };
    N1 = item("N1", "Растянуть по вертикали", &TPointGraficForm2::N1Click);
    N2 = item("N2", "Копировать границы", &TPointGraficForm2::N2Click);
    N3 = item("N3", "Вставить границы", &TPointGraficForm2::N3Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N4"));
    N5 = item("N5", "Установить границы...", &TPointGraficForm2::N5Click);
}

// Stores the point and updates the margins but paints nothing, so a caller can add several points
// and then call DrawPicture once.
void TPointGraficForm2::AddGraficPoint(Extended x, Extended y, int numberCurGrafic) {
    AppendPoint(x, y, numberCurGrafic);
    SetMargins(PaintBox1->width(), PaintBox1->height());
}

void TPointGraficForm2::DrawPicture() {
    if (PaintBox1->Canvas.size() != PaintBox1->size()) {
        // An image of empty size would be null, so the old canvas is kept until the box has an
        // area again.
        if (PaintBox1->size().isEmpty()) return;
        PaintBox1->Canvas = QImage(PaintBox1->size(), QImage::Format_RGB32);
    }
    DrawPicture(PaintBox1->Canvas);
    PaintBox1->update();
}

void TPointGraficForm2::ResizePicture() {
    PaintBox1->setGeometry(0, 0, width(), height());
    // Reuses the margins from the last SetMargins, since a new window size doesn't change the
    // bounds the labels show.
    Xmax = PaintBox1->width() - LeftBond - RightBond;
    Ymax = PaintBox1->height() - UpBond - DownBond;
    DrawPicture();
}

void TPointGraficForm2::N1Click() {
    // A single fit on request; AutoMinMaxValue stays as set, so with fixed bounds later points
    // again leave them alone.
    FitMinMaxY();
    DrawPicture();
}

void TPointGraficForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizePicture();
}

void TPointGraficForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Points added while the window was hidden are painted as soon as it is shown.
    ResizePicture();
}

void TPointGraficForm2::closeEvent(QCloseEvent* event) {
    event->accept();
    // The callback is optional and gets NumberForm, by which the owner can tell its windows apart.
    // It comes last, and nothing in this handler touches the window afterwards.
    if (OnCloseForm) OnCloseForm(NumberForm);
}

// popup returns at once, unlike exec, so curves can go on being updated while the menu is open.
void TPointGraficForm2::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

}  // namespace common::nbody
