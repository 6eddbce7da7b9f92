/*
 * Draws values against running time in a plot window, with axes marked at round values.
 * AddGraficPoint stores a point, widens the limits through TakePoint and starts a zero-length
 * timer, so points added in one go are drawn together; Flush draws them without waiting. Drawing
 * settles the value range, then the margins and marks, then labels and frame, and last the curves,
 * which the one-curve and several-curve windows supply through DrawCurves. Each step relies on the
 * layout fields set by the one before. The limits are shared by incoming points, the context menu
 * and the bounds dialog, and provisional_ marks a value range that the next point may replace.
 */
#include "mechanics/window/TimePlot.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "common/qt/TimeAxis.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtPlatform.h"

namespace mechanics {

using platform::Round;

TTimePlotForm::TTimePlotForm(TGraphParametersHost* host, QWidget* parent)
    : common::TPointGraficForm(parent), host_(host) {
    resize(569, 320);
    NumberLinesAxisX = 6;
    NumberLinesAxisY = 4;
    GraficLineTol = 0;
    PaintBox1->setGeometry(0, 0, 569, 320);
    b = QImage(569, 320, QImage::Format_RGB32);
    b.fill(Qt::white);
    PaintBox1->OnPaint = [this](QPainter& p) { p.drawImage(0, 0, Shown()); };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char* name, const QString& caption, void (TTimePlotForm::*handler)()) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    N1 = item("N1", QStringLiteral("Растянуть по вертикали"), &TTimePlotForm::N1Click);
    N2 = item("N2", QStringLiteral("Копировать границы"), &TTimePlotForm::N2Click);
    N3 = item("N3", QStringLiteral("Вставить границы"), &TTimePlotForm::N3Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N4"));
    N5 = item("N5", QStringLiteral("Установить границы..."), &TTimePlotForm::N5Click);
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(PaintBox1->mapToGlobal(p)); });
    // Single shot with no delay: it fires once when control returns to the event loop, so a whole
    // batch of points costs one drawing.
    redraw_.setSingleShot(true);
    redraw_.setInterval(0);
    connect(&redraw_, &QTimer::timeout, this, [this] { Flush(); });
}

// The cache is keyed by the text alone, so callers must keep one font size and black on white; a
// text first rendered in other colours would come back in them. Use the returned reference at
// once, because a later call may empty the cache.
const QImage& TTimePlotForm::LabelImage(platform::TCanvas& cv, const std::string& text) {
    // A label is written black on white in the canvas's font: the same text
    // gives the same pixels, so it is rendered once and copied after that.
    auto it = labels_.find(text);
    if (it == labels_.end()) {
        // Running labels keep producing new texts, so the cache is emptied once it holds more than
        // 512.
        if (labels_.size() > 512) labels_.clear();
        QFont font;
        // Points to pixels at 96 dpi: size 8 gives 10.67, rounded to 11.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(cv.FontSize * 96.0 / 72.0))));
        font.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(font);
        const QString q = QString::fromStdString(text);
        // At least one pixel each way, since an empty text would otherwise give a null image.
        QImage image(std::max(1, metrics.horizontalAdvance(q)), std::max(1, metrics.height()), QImage::Format_RGB32);
        platform::TCanvas label(&image);
        label.FontSize = cv.FontSize;
        label.BrushColor = cv.BrushColor;
        label.FontColor = cv.FontColor;
        label.TextOut(0, 0, text);
        it = labels_.emplace(text, std::move(image)).first;
    }
    return it->second;
}

void TTimePlotForm::LabelOut(platform::TCanvas& cv, int x, int y, const std::string& text) {
    cv.Draw(x, y, LabelImage(cv, text));
}

// valuesLow_ and valuesHigh_ follow the real extremes since the last clearing, while MinValue and
// MaxValue are the limits drawn, which a user or a flat-range rule may have set. With automatic
// limits, a first value of 5 gives 5 to 5 and stays provisional; a next value of 7 gives 5 to 7
// and settles the range, and from then on it only widens here.
void TTimePlotForm::TakePoint(Extended x, Extended y) {
    valuesLow_ = anyValue_ ? std::min(valuesLow_, y) : y;
    valuesHigh_ = anyValue_ ? std::max(valuesHigh_, y) : y;
    anyValue_ = true;
    if (AutoMinMaxValue && provisional_) {
        // A range the values never had would keep them flat at its bottom.
        MinValue = valuesLow_;
        MaxValue = valuesHigh_;
        // Written as a negated comparison so that a NaN difference also leaves the range
        // provisional.
        provisional_ = !(valuesHigh_ - valuesLow_ >= 1e-8);
    } else if (AutoMinMaxValue) {
        if (y < MinValue) MinValue = y;
        if (y > MaxValue) MaxValue = y;
    }
    if (x > MaxValueX) MaxValueX = x;
    if (AllDiapasonX) {
        if (x < MinValueX) MinValueX = x;
    } else {
        // The left edge trails the latest time: with a window length of 10 and a latest time of 12
        // the axis runs from 2 to 12.
        MinValueX = MaxValueX - FixedWindowLength();
    }
}

void TTimePlotForm::RequestRedraw() {
    dirty_ = true;
    marginsDue_ = true;
    if (!redraw_.isActive()) redraw_.start();
}

// Stopping the timer keeps the same points from being drawn a second time. Nothing happens when an
// earlier drawing has already cleared dirty_.
void TTimePlotForm::Flush() {
    redraw_.stop();
    if (dirty_) DrawPicture();
}

void TTimePlotForm::GuardValueRange() {
    const Extended lo = MinValue, hi = MaxValue;
    GuardFlatRange(MinValue, MaxValue, GuardSmall(), GuardBig());
    // Limits changed by the guard are not the curve's own, so with automatic limits the next point
    // replaces them by the real extremes.
    if (MinValue != lo || MaxValue != hi) provisional_ = true;
}

// A range narrower than 1e-8 is spread around its middle, so a constant 4 gets the limits 2 to 6.
// No point reached those, hence the provisional mark. Xmax and Ymax are the width and height of
// the plot area, not coordinates: the 10 taken from the width is the 5 beside the labels plus the
// right margin of 5.
void TTimePlotForm::SetMargins(int width, int height) {
    if (std::fabs(MaxValue - MinValue) < 1e-8) {
        const Extended m = (MaxValue + MinValue) / 2;
        MaxValue = 1.5 * m;
        MinValue = 0.5 * m;
        provisional_ = true;
    }
    const int w = CalcLabelWidth(platform::LabelCharWidth(), KolvoZnakovY, MinValue, MaxValue);
    LeftBond = w + 5;
    UpBond = 5;
    RightBond = 5;
    DownBond = BottomMargin(width);
    Xmax = width - w - 10;
    Ymax = height - DownBond - 5;
}

// Redraws b at the paint box's size. When the new picture is not to be shown yet, the one on
// screen has to be put aside before b is drawn over, and no repaint is asked for.
void TTimePlotForm::DrawPicture() {
    dirty_ = false;
    if (marginsDue_) SetMargins(PaintBox1->width(), PaintBox1->height());
    marginsDue_ = false;
    // A cleared window shows its empty frame; a first point waits for the
    // second one.
    const bool shown = ShowsPicture() || TotalPoints() == 0;
    if (!shown) HoldShownPicture();
    const QSize s = PaintBox1->size();
    if (s.isEmpty()) return;
    if (b.size() != s) b = QImage(s, QImage::Format_RGB32);
    DrawPicture(b);
    if (shown) {
        live_ = true;
        PaintBox1->update();
    }
}

// Copies the picture only while b is the one on screen. A second call must not copy again, or it
// would replace the held picture with one that was never shown.
void TTimePlotForm::HoldShownPicture() {
    if (!live_) return;
    PaintBox1->Canvas = b.copy();
    live_ = false;
}

// Lays the plot out for whatever size the given image has and leaves LeftBond, Xmax, Ymax and
// DownBond set for that image. The local b hides the member of the same name, so everything below
// goes into the argument.
void TTimePlotForm::DrawPicture(QImage& image) {
    if (image.isNull()) return;
    QImage& b = image;
    const int W = b.width(), H = b.height();
    platform::TCanvas cv(&b);
    platform::TCanvas::Batch batch(cv);
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.PenWidth = 1;
    // This may move MinValue and MaxValue, so it comes before the shown range is taken from them.
    GuardValueRange();
    DownBond = BottomMargin(W);
    Ymax = H - UpBond - DownBond;
    cv.FontSize = 8;
    // A time range of no width is drawn as 1 s from its left end.
    const Extended minX = MinValueX;
    // Also keeps column() from dividing by zero: a single time of 3 is drawn on an axis from 3 to
    // 4.
    const Extended maxX = MaxValueX > MinValueX ? MaxValueX : MinValueX + 1;
    // Bounds the wrong way round (no point yet, the first sets both) give no numbers.
    const bool haveX = std::isfinite(minX) && std::isfinite(maxX) && MinValueX <= MaxValueX;
    const bool haveY = Ymax > 0 && MinValue <= MaxValue;
    // Fitted to the curve, the range gets a margin: a curve at its extreme,
    // or a constant one, is drawn inside the frame, not on it.
    const auto [lo, hi] = haveY && AutoMinMaxValue ? common::ShownRange(MinValue, MaxValue)
                                                   : std::pair<Extended, Extended>(MinValue, MaxValue);
    // The axes are marked at round values, as many as their labels leave
    // room for whole and apart.
    const int labelHeight = LabelImage(cv, "0").height();
    common::TAxisMarks values;
    // Each label takes its height and a gap of 4: a plot area 260 high with labels 14 high asks
    // for 260 / 18 + 1 = 15 marks.
    if (haveY) values = common::RoundMarks(lo, hi, Ymax / (labelHeight + 4) + 1);
    int labelWidth = 0;
    for (const Extended v : values.Values)
        labelWidth = std::max(labelWidth, LabelImage(cv, FixedLabel(v, values.Decimals)).width());
    if (!values.Values.empty()) {
        // Labels start at x 2, so 6 leaves a gap of 4 before the frame. This replaces the estimate
        // from SetMargins and must precede the time marks, which are fitted to Xmax: in a picture
        // 569 wide, labels of 30 and a right margin of 5 leave 528.
        LeftBond = labelWidth + 6;
        Xmax = W - LeftBond - RightBond;
    }
    const auto labelWidthOf = [&](const std::string& text) { return LabelImage(cv, text).width(); };
    const auto labelText = [](Extended t, int decimals) { return FixedLabel(t, decimals); };
    common::TAxisMarks times;
    if (haveX) times = common::FittedTimeMarks(minX, maxX, Xmax, LabelImage(cv, "00").width(), labelWidthOf, labelText);
    const auto column = [&](Extended t) { return LeftBond + static_cast<int>(Round((t - minX) * Xmax / (maxX - minX))); };
    // Rows grow downwards, so the distance is taken from the upper limit. With limits 0 to 4, a
    // plot area 200 high and a top margin of 5, the value 1 falls on 5 + 3 * 200 / 4 = 155.
    const auto row = [&](Extended v) { return UpBond + static_cast<int>(Round((hi - v) * Ymax / (hi - lo))); };
    // The white bitmap with its black outline; the plot area inside the frame
    // is filled by the frame below (after the labels, as the frame's own
    // fill would), so its pixels are written once.
    const int fl = std::clamp(LeftBond, 0, W), fr = std::clamp(W - RightBond, fl, W);
    const int ft = std::clamp(UpBond, 0, H), fb = std::clamp(H - DownBond, ft, H);
    cv.FillRect(0, 0, W, ft, platform::clWhite);
    cv.FillRect(0, fb, W, H, platform::clWhite);
    cv.FillRect(0, ft, fl, fb, platform::clWhite);
    cv.FillRect(fr, ft, W, fb, platform::clWhite);
    cv.Polyline({{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}});
    // Each time label centred under its mark, whole inside the picture, none
    // over the one before; none left of the frame, under the lowest value label.
    for (const common::TTimeLabel& l :
         common::PlaceTimeLabels(times, std::max(1, LeftBond - 2), W - 1, labelHeight / 2, column, labelWidthOf, labelText))
        LabelOut(cv, l.Left, UpBond + Ymax + 2, l.Text);
    for (const Extended v : values.Values) {
        // The decimals the value itself would take set the margin's width
        // when the bounds change.
        KolvoZnakovY = DecimalsForValue(v);
        // Centred on its mark but kept inside the outline; the inner max keeps the upper bound
        // from falling below 1 in a very low picture.
        const int top = std::clamp(row(v) - labelHeight / 2, 1, std::max(1, H - 1 - labelHeight));
        LabelOut(cv, 2, top, FixedLabel(v, values.Decimals));
    }
    DrawLegend(cv);
    cv.SetColors(platform::clBlack, platform::clWhite);
    cv.PenWidth = 1;
    // The rectangle also fills the plot area with white, so the grid and the curves can only be
    // drawn after it.
    cv.Rectangle(LeftBond, UpBond, W - RightBond, H - DownBond);
    const platform::TColor grey = 0x808080;
    for (const Extended t : times.Values) {
        const int x = column(t);
        // Marks on the frame itself get no grid line, which would break up its black edge.
        if (x <= LeftBond || x >= LeftBond + Xmax) continue;
        for (int j = 1; j <= Ymax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(x, UpBond + j, grey);
    }
    for (const Extended v : values.Values) {
        const int y = row(v);
        if (y <= UpBond || y >= UpBond + Ymax) continue;
        for (int j = 1; j <= Xmax; ++j)
            if (j % 6 >= 1 && j % 6 <= 3) cv.SetPixel(LeftBond + j, y, grey);
    }
    // Mapping a value divides by the height of the range. The negated test also catches NaN, and
    // such a plot keeps its frame without curves.
    if (!(hi > lo) || !std::isfinite(hi - lo)) return;
    TCurveMapping map{minX, maxX, lo, hi, Xmax, Ymax, LeftBond, UpBond};
    DrawCurves(cv, map);
    cv.SetColors(platform::clWhite, platform::clWhite);
}

// Draws at once and always shows the result, so no held picture of the old size stays on screen.
// With dirty_ cleared, a redraw still waiting on the timer finds nothing to do.
void TTimePlotForm::ResizePicture() {
    PaintBox1->setGeometry(0, 0, width(), height());
    Xmax = PaintBox1->width() - LeftBond - RightBond;
    Ymax = PaintBox1->height() - UpBond - DownBond;
    dirty_ = false;
    if (b.size() != PaintBox1->size()) b = QImage(PaintBox1->size(), QImage::Format_RGB32);
    DrawPicture(b);
    live_ = true;
    PaintBox1->update();
}

// Only a window of fixed length gets its time limits back here. The value limits stay, but with
// anyValue_ cleared the next point starts the extremes afresh.
void TTimePlotForm::DisposeGraficData() {
    anyValue_ = false;
    if (!AllDiapasonX) {
        MinValueX = 0;
        MaxValueX = FixedWindowLength();
    }
}

// With autoy the given value limits are ignored and fitted to the stored points; ftinterv means
// that all times are shown, and fixt is then ignored. Without points the fit leaves the minimum
// above the maximum, which counts as provisional, so the first point sets both.
void TTimePlotForm::SetGraphParameters(Extended ymn, Extended ymx, Extended fixt, bool autoy, bool ftinterv) {
    AutoMinMaxValue = autoy;
    if (!autoy) {
        MinValue = ymn;
        MaxValue = ymx;
    } else {
        FitValueRange();
    }
    provisional_ = !(MaxValue - MinValue >= 1e-8);
    AllDiapasonX = ftinterv;
    if (!ftinterv)
        FixTimeInterval = fixt;
    else
        FitTimeRange();
}

TGraphBounds TTimePlotForm::Bounds() const {
    return {MinValueX, MaxValueX, MinValue, MaxValue, FixTimeInterval, AutoMinMaxValue, AllDiapasonX};
}

// Takes the limits as they are, without fitting them even when the automatic flag is set. Only the
// provisional mark is worked out again.
void TTimePlotForm::SetBounds(const TGraphBounds& bounds) {
    MinValueX = bounds.xmn;
    MaxValueX = bounds.xmx;
    MinValue = bounds.ymn;
    MaxValue = bounds.ymx;
    FixTimeInterval = bounds.fixt;
    AutoMinMaxValue = bounds.autoy;
    AllDiapasonX = bounds.adx;
    provisional_ = !(MaxValue - MinValue >= 1e-8);
}

// A single fit: AutoMinMaxValue is left alone, so limits that were fixed stay fixed after it.
void TTimePlotForm::N1Click() {
    FitValueRange();
    DrawPicture();
}

void TTimePlotForm::N2Click() {
    if (!host_) return;
    try {
        host_->SaveGraphParameters(Bounds());
    } catch (const platform::RuntimeError& e) {
        platform::ShowError(e.what());
    }
}

void TTimePlotForm::N3Click() {
    if (host_) {
        // Starts from the current bounds, so a value the host does not fill in stays as it was.
        TGraphBounds bounds = Bounds();
        host_->LoadGraphParameters(bounds);
        SetBounds(bounds);
    }
    DrawPicture();
}

// The dialog is made on first use and kept. Its fields are filled at every opening, since the
// limits move as points arrive.
void TTimePlotForm::PrepareBoundsDialog() {
    if (!GraphParametersForm) GraphParametersForm = new TGraphParametersForm(this);
    GraphParametersForm->FormHandle = this;
    GraphParametersForm->SetParameters(MinValue, MaxValue, FixTimeInterval, AutoMinMaxValue, AllDiapasonX);
    platform::CenterOn(GraphParametersForm, this);
}

void TTimePlotForm::N5Click() {
    PrepareBoundsDialog();
    GraphParametersForm->exec();
    // Redrawn however the dialog was closed, since its result is not looked at.
    DrawPicture();
}

// ---------------------------------------------------------------- one curve

TPointGraficForm::TPointGraficForm(TGraphParametersHost* host, QWidget* parent) : TTimePlotForm(host, parent) {
    setObjectName(QStringLiteral("PointGraficForm"));
}

// Both lists grow together, so one index gives the time and the value of a point.
void TPointGraficForm::AddGraficPoint(Extended x, Extended y) {
    TakePoint(x, y);
    ValuesX.Append(x);
    ValuesY.Append(y);
    RequestRedraw();
}

void TPointGraficForm::DisposeGraficData() {
    common::TPointGraficForm::DisposeGraficData();
    // Runs last, so the limits of a fixed time window stand whatever the call before left in them.
    TTimePlotForm::DisposeGraficData();
}

// Starts from limits the wrong way round, so the first comparison replaces both: values 2 and 7
// give 2 to 7.
void TPointGraficForm::FitValueRange() {
    MinValue = 999999999;
    MaxValue = -99999999;
    if (!ValuesY.Empty()) {
        const auto [lo, hi] = ValuesY.MinMax(0, ValuesY.Size());
        MinValue = std::min<Extended>(MinValue, lo);
        MaxValue = std::max<Extended>(MaxValue, hi);
    }
}

// Without points the limits stay the wrong way round, and DrawPicture then leaves out the time
// marks.
void TPointGraficForm::FitTimeRange() {
    MinValueX = 999999999;
    MaxValueX = -99999999;
    if (!ValuesX.Empty()) {
        const auto [lo, hi] = ValuesX.MinMax(0, ValuesX.Size());
        MinValueX = std::min<Extended>(MinValueX, lo);
        MaxValueX = std::max<Extended>(MaxValueX, hi);
    }
}

void TPointGraficForm::DrawCurves(platform::TCanvas& cv, const TCurveMapping& m) {
    if (NumberPoints() < 2) return;
    cv.PenColor = GraficColor;
    // The constructor's thickness of 0 is drawn as 1 pixel.
    cv.PenWidth = std::max(GraficLineTol, 1);
    DrawTimeCurve(cv, ValuesX, ValuesY, m);
}

// ---------------------------------------------------------------- several curves

TPointGraficForm2::TPointGraficForm2(TGraphParametersHost* host, QWidget* parent) : TTimePlotForm(host, parent) {
    setObjectName(QStringLiteral("PointGraficForm2"));
    NumberLinesAxisX = 4;
    // Curves are numbered from 1. A number given no colour of its own below stays black.
    GraficColors.fill(platform::clBlack);
    GraficColors[1] = 0xA2AC22;
    GraficColors[2] = 0x000094;
    GraficColors[3] = 0x008000;
    GraficColors[4] = 0xFFFF00;
    GraficColors[5] = 0x787878;
}

int TPointGraficForm2::TotalPoints() const {
    int n = 0;
    for (int c = 1; c <= MaxGrafics; ++c) n += NumberPoints(c);
    return n;
}

void TPointGraficForm2::AddGraficPoint(Extended x, Extended y, int numberCurGrafic) {
    // Refused before TakePoint, so a point of an unknown curve does not widen the limits either.
    if (numberCurGrafic < 1 || numberCurGrafic > MaxGrafics) return;
    TakePoint(x, y);
    Curves[numberCurGrafic].Append(x, y);
    RequestRedraw();
}

void TPointGraficForm2::DisposeGraficData() {
    for (int c = 1; c <= std::min(NumberGrafics, MaxGrafics); ++c) Curves[c].Clear();
    TTimePlotForm::DisposeGraficData();
}

// A curve with a single point is left out, as DrawCurves does not draw it either. The smaller of
// the two counts keeps the index inside Curves when NumberGrafics is set too high.
void TPointGraficForm2::FitValueRange() {
    MinValue = 999999999;
    MaxValue = -99999999;
    for (int c = 1; c <= std::min(NumberGrafics, MaxGrafics); ++c)
        if (Curves[c].Size() > 1) {
            const auto [lo, hi] = Curves[c].MinMaxY(0, Curves[c].Size());
            MinValue = std::min<Extended>(MinValue, lo);
            MaxValue = std::max<Extended>(MaxValue, hi);
        }
}

// Uses the same curves as FitValueRange, so both axes are fitted to what is drawn.
void TPointGraficForm2::FitTimeRange() {
    MinValueX = 999999999;
    MaxValueX = -99999999;
    for (int c = 1; c <= std::min(NumberGrafics, MaxGrafics); ++c)
        if (Curves[c].Size() > 1)
            for (std::size_t i = 0; i < Curves[c].Size(); ++i) {
                MinValueX = std::min(MinValueX, Curves[c].X(i));
                MaxValueX = std::max(MaxValueX, Curves[c].X(i));
            }
}

void TPointGraficForm2::DrawCurves(platform::TCanvas& cv, const TCurveMapping& m) {
    for (int c = 1; c <= std::min(NumberGrafics, MaxGrafics); ++c) {
        if (Curves[c].Size() < 2) continue;
        cv.PenColor = GraficColors[c];
        cv.PenWidth = 1;
        DrawTimeCurve(cv, Curves[c], m);
    }
}

namespace {

const char* const kEnergyLegend[3] = {"- кинетическая", "- потенциальная", "- суммарная"};

// Where the legend's entries go in a picture `width` wide: from 20 px on,
// as many side by side as are whole there, the rest on further lines.
struct TLegendSpot {
    // Line counts from 0 at the top.
    int X, Line;
};
// The spots are worked out from the width alone, so BottomMargin and DrawLegend agree on the
// number of lines. In a width of 250, entries of 90, 100 and 80 start at 20 and 126; the third
// would start at 242 and pass 240, so it goes to 20 on the next line.
std::array<TLegendSpot, 3> LegendSpots(int width, int& lines) {
    QFont font;
    // The same pixel size LabelImage uses for font size 8, in which the entries are written.
    font.setPixelSize(static_cast<int>(std::lround(8 * 96.0 / 72.0)));
    const QFontMetrics metrics(font);
    std::array<TLegendSpot, 3> spots{};
    int x = 20, line = 0;
    for (int k = 0; k < 3; ++k) {
        const int entry = 12 + metrics.horizontalAdvance(QString::fromUtf8(kEnergyLegend[k]));
        // An entry at the start of a line stays there even when too wide, so a narrow window gets
        // no empty line.
        if (x > 20 && x + entry > width - 10) {
            ++line;
            x = 20;
        }
        spots[k] = {x, line};
        x += entry + 16;
    }
    lines = line + 1;
    return spots;
}

}  // namespace

// 20 pixels for the time labels and 20 for each legend line: 40 with one line, 60 with two.
int TPointGraficForm2::BottomMargin(int width) const {
    int lines = 1;
    LegendSpots(width, lines);
    return 20 + 20 * lines;
}

void TPointGraficForm2::DrawLegend(platform::TCanvas& cv) {
    const int W = cv.Image()->width(), H = cv.Image()->height();
    int lines = 1;
    const std::array<TLegendSpot, 3> spots = LegendSpots(W, lines);
    for (int k = 0; k < 3; ++k) {
        // Lines are counted up from the bottom edge: in a picture 320 high with two lines they
        // stand at 280 and 300, below the time labels.
        const int y = H - 20 * (lines - spots[k].Line);
        cv.SetColors(GraficColors[k + 1], GraficColors[k + 1]);
        cv.Rectangle(spots[k].X, y, spots[k].X + 10, y + 10);
        // Back to black on white before the text, because the cached label keeps the colours of
        // its first rendering.
        cv.SetColors(platform::clBlack, platform::clWhite);
        LabelOut(cv, spots[k].X + 12, y - 2, kEnergyLegend[k]);
    }
    cv.SetColors(platform::clBlack, platform::clWhite);
}

}  // namespace mechanics
