/*
 * Draws the recorded values of a probe, either one quantity against another or several quantities
 * over a shared time series, each in its own plot. A new point enters by AddGraficPoint, which
 * widens the bounds, stores the values, recomputes the margins and asks the throttle for a redraw.
 * The throttle's callback draws every plot into its box's Canvas and repaints the visible boxes.
 * Resizing or showing a multi-curve window takes another path, Relayout, which places the boxes,
 * fits the plots to them and draws at once. PlotInfo, Plots, Values and PaintBoxes run in
 * parallel: one index means one quantity in all four.
 */
#include "solver/graphs/ProbeWindows.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <cmath>

#include "common/Functions.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"

namespace solver {

using common::CalcLabelWidth;
using common::TPlotStyle;

std::string PhaseAxisTitle(int code) {
    switch (code) {
        case 2:
            return "Температура";
        case 3:
            return "Давление";
        case 4:
            return "Плотность";
        case 6:
            return "Скорость";
        default:
            return "";
    }
}

// The count falls by one per decade, and an exact power of ten belongs to the decade below it:
// 0.05 has log10 of about -1.3 and gets 4 decimals, 10 gets 2, 250 gets 0. The early return also
// keeps zero away from log10.
int DecimalsForValue(Extended v) {
    const Extended a = std::fabs(v);
    // Up to 1e-5 the finest labels (the decade above 1e-6 had no value).
    if (a <= 1e-5) return 8;
    const Extended e = std::log10(a);
    if (e <= -4) return 7;
    if (e <= -3) return 6;
    if (e <= -2) return 5;
    if (e <= -1) return 4;
    if (e <= 0) return 3;
    if (e <= 1) return 2;
    if (e <= 2) return 1;
    return 0;
}

// ---- phase graph ----

TPointPhaseGraficForm::TPointPhaseGraficForm(QWidget* parent) : common::TPointGraficForm(parent) {
    setObjectName(QStringLiteral("PointPhaseGraficForm"));
    setWindowTitle(QStringLiteral("PointPhaseGraficForm"));
    resize(438, 282);
    Settings.UpBond = 15;
    Settings.DownBond = 35;
}

void TPointPhaseGraficForm::SetMargins(int width, int height) {
    // Points sharing one X value would leave no X range to scale by, so the range is widened in
    // place before the base class works with it.
    common::WidenFlatRange(MinValueX, MaxValueX, Settings.FlatThreshold);
    common::TPointGraficForm::SetMargins(width, height);
}

void TPointPhaseGraficForm::DrawPicture(QImage& b) {
    TPlotStyle s = Style();
    s.GuardX = true;
    s.WidenedCurveFrame = true;
    // An unknown code yields an empty title, and then no title is added for that axis.
    if (const std::string x = PhaseAxisTitle(TypeParX); !x.empty())
        s.Titles.push_back({b.width() - 90, Ymax + UpBond + 15, x});
    if (const std::string y = PhaseAxisTitle(TypeParY); !y.empty()) s.Titles.push_back({10, 1, y});
    common::DrawPlot(b, *this, s, ValuesX, ValuesY);
}

// ---- multi-curve windows ----

std::vector<TBoxRect> ThreeCurveBoxes(int W, int H) {
    // Side by side only when the window is more than twice as wide as high: 700 x 300 gives boxes
    // 233 wide at 0, 233 and 467.
    if (2 * H < W) {
        const int w = W / 3;
        return {{0, 0, w, H}, {w, 0, w, H}, {2 * w + 1, 0, w, H}};
    }
    const int h = H / 3;
    return {{0, 0, W, h}, {0, h, W, h}, {0, 2 * h + 1, W, h}};
}

std::vector<TBoxRect> FourCurveBoxes(int W, int H, const std::vector<TBoxRect>& previous) {
    std::vector<TBoxRect> r = previous;
    // For a real window size at most one of the three rules below holds. 524 x 500 has a third of
    // 167 and gets the 2 x 2 grid of 262 x 250 boxes; 600 x 200 is exactly 3 to 1, matches none
    // and keeps the previous boxes.
    const int third = static_cast<int>(platform::Round(static_cast<Extended>(H) / 3));
    if (3 * H < W) {
        const int w = W / 4;
        r = {{0, 0, w, H}, {w, 0, w, H}, {2 * w + 1, 0, w, H}, {3 * w + 2, 0, w, H}};
    }
    if (W < third) {
        const int h = H / 4;
        r = {{0, 0, W, h}, {0, h, W, h}, {0, 2 * h + 1, W, h}, {0, 3 * h + 2, W, h}};
    }
    if (W < 3 * H && third < W) {
        const int w = W / 2, h = H / 2;
        r = {{0, 0, w, h}, {w, 0, w, h}, {0, h, w, h}, {w, h, w, h}};
    }
    return r;
}

TPointMultiGraficForm::TPointMultiGraficForm(std::vector<TCurvePlot> plots, QWidget* parent)
    : QWidget(parent, Qt::Window), PlotInfo(std::move(plots)), throttle_(this, [this] {
          // DrawPicture only schedules painting through update(); repaint() brings the new picture
          // to the screen within this callback.
          DrawPicture();
          for (platform::TPaintBox* box : PaintBoxes)
              if (box->isVisible()) box->repaint();
      }) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    Plots.resize(PlotInfo.size());
    Values.resize(PlotInfo.size());
    for (std::size_t i = 0; i < PlotInfo.size(); ++i) {
        // The window is the parent of its boxes, so Qt deletes them with it.
        auto* box = new platform::TPaintBox(this);
        box->setObjectName(QStringLiteral("PaintBox%1").arg(i + 1));
        box->Background = Qt::white;
        PaintBoxes.push_back(box);
    }
}

QString TPointMultiGraficForm::QuantitiesCaption() const {
    QString caption;
    for (const TCurvePlot& p : PlotInfo) {
        const QString title = QString::fromStdString(p.Title);
        caption += caption.isEmpty() ? title : QStringLiteral(", ") + title.toLower();
    }
    return caption;
}

// Kept out of the constructor because ArrangePaintBoxes is virtual: called from the base
// constructor, it would not reach the derived window's layout.
void TPointMultiGraficForm::Initialize() { Relayout(); }

void TPointMultiGraficForm::AddGraficPoint(Extended x, const std::vector<Extended>& values) {
    // Everything is checked before anything is stored. One missing or non-finite value drops the
    // whole point, so each series stays as long as ValuesX.
    if (!std::isfinite(x) || values.size() < PlotInfo.size()) return;
    for (std::size_t i = 0; i < PlotInfo.size(); ++i)
        if (!std::isfinite(values[i])) return;
    for (std::size_t i = 0; i < PlotInfo.size(); ++i) {
        common::TPlotGeometry& g = Plots[i];
        if (!(values[i] >= g.MinValue)) g.MinValue = values[i];
        if (values[i] > g.MaxValue) g.MaxValue = values[i];
        Values[i].Append(values[i]);
    }
    ValuesX.Append(x);
    // Each plot holds its own copy of the time bounds, all widened alike, because the drawer takes
    // the bounds from the plot's geometry.
    for (common::TPlotGeometry& g : Plots) {
        if (!(x >= g.MinValueX)) g.MinValueX = x;
        if (x > g.MaxValueX) g.MaxValueX = x;
    }
    SetMargins();
    throttle_.Request();
}

// The bounds stay as they were, so later points can only widen the old range; Restart resets them
// as well.
void TPointMultiGraficForm::DisposeGraficData() {
    ValuesX.Clear();
    for (common::TSeries& s : Values) s.Clear();
}

void TPointMultiGraficForm::Restart() {
    DisposeGraficData();
    for (common::TPlotGeometry& g : Plots) g.ResetBounds();
    throttle_.Request();
}

void TPointMultiGraficForm::SetMargins() {
    for (std::size_t i = 0; i < Plots.size(); ++i) {
        common::TPlotGeometry& g = Plots[i];
        int decimals = g.KolvoZnakovY;
        // The left margin follows the width of the value labels. The fixed numbers below belong
        // together: 10 is the 5 beside the labels plus RightBond, 35 is UpBond plus DownBond. With
        // w = 40 a box 300 wide gets LeftBond 45 and Xmax 250, the same as Relayout computes.
        const int w = CalcLabelWidth(platform::LabelCharWidth(), decimals, g.MinValue, g.MaxValue, true);
        g.LeftBond = w + 5;
        g.UpBond = 15;
        g.RightBond = 5;
        g.DownBond = 20;
        g.Xmax = PaintBoxes[i]->width() - w - 10;
        g.Ymax = PaintBoxes[i]->height() - 35;
    }
}

int TPointMultiGraficForm::LabelDecimals(Extended v) const { return common::DecimalsForMagnitude(v); }

void TPointMultiGraficForm::DrawPicture() {
    for (std::size_t i = 0; i < Plots.size(); ++i) {
        platform::TPaintBox* box = PaintBoxes[i];
        // A box without area cannot hold an image. A plot skipped for its low height keeps
        // whatever its Canvas held before.
        if (box->size().isEmpty() || (SkipLowPlots && Plots[i].Ymax <= 0)) continue;
        if (box->Canvas.size() != box->size()) box->Canvas = QImage(box->size(), QImage::Format_RGB32);
        TPlotStyle s;
        s.CurveColor = PlotInfo[i].Color;
        s.LineWidth = GraficLineTol;
        s.LabelDecimals = [this](Extended v) { return LabelDecimals(v); };
        s.Titles.push_back(
            {static_cast<int>(platform::Round(static_cast<Extended>(box->width()) / 2)) - 15, 1, PlotInfo[i].Title});
        common::DrawPlot(box->Canvas, Plots[i], s, ValuesX, Values[i]);
        box->update();
    }
}

void TPointMultiGraficForm::ArrangePaintBoxes(int W, int H) {
    // A single column by default.
    const int n = std::max(1, PlotCount());
    const int h = H / n;
    for (int i = 0; i < PlotCount(); ++i) PaintBoxes[static_cast<std::size_t>(i)]->setGeometry(0, i * h, W, h);
}

void TPointMultiGraficForm::Relayout() {
    // The boxes must be placed first, since the plot sizes are taken from them, and the drawing
    // needs both.
    ArrangePaintBoxes(width(), height());
    // Plot sizes from the margins of the last SetMargins.
    for (std::size_t i = 0; i < Plots.size(); ++i) {
        common::TPlotGeometry& g = Plots[i];
        g.Xmax = PaintBoxes[i]->width() - g.LeftBond - g.RightBond;
        g.Ymax = PaintBoxes[i]->height() - g.UpBond - g.DownBond;
    }
    DrawPicture();
}

void TPointMultiGraficForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TPointMultiGraficForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Relayout();
}

void TPointMultiGraficForm::closeEvent(QCloseEvent* event) {
    event->accept();
    // Called last: no member is used after the owner has been told.
    if (OnCloseForm) OnCloseForm(NumberForm);
}

namespace {
void Apply(const std::vector<TBoxRect>& r, std::vector<platform::TPaintBox*>& boxes) {
    // Stops at the shorter list; a box without a rectangle keeps its place.
    for (std::size_t i = 0; i < boxes.size() && i < r.size(); ++i)
        boxes[i]->setGeometry(r[i].Left, r[i].Top, r[i].Width, r[i].Height);
}
}  // namespace

TPointThreeGraficForm::TPointThreeGraficForm(QWidget* parent)
    : TPointMultiGraficForm({{"Давление", 0xC80000}, {"Температура", 0x0000C8}, {"Плотность", 0x009600}}, parent) {
    setObjectName(QStringLiteral("PointThreeGraficForm"));
    setWindowTitle(QStringLiteral("PointThreeGraficForm"));
    resize(318, 550);
}

void TPointThreeGraficForm::ArrangePaintBoxes(int W, int H) { Apply(ThreeCurveBoxes(W, H), PaintBoxes); }

TPointFourGraficForm::TPointFourGraficForm(QWidget* parent)
    : TPointMultiGraficForm(
          {{"Давление", 0xC80000}, {"Температура", 0x0000C8}, {"Плотность", 0x009600}, {"Скорость", 0xB4B400}},
          parent) {
    setObjectName(QStringLiteral("PointFourGraficForm"));
    setWindowTitle(QStringLiteral("PointFourGraficForm"));
    resize(524, 500);
}

void TPointFourGraficForm::ArrangePaintBoxes(int W, int H) {
    std::vector<TBoxRect> previous;
    // The present places are handed in as the fallback for shapes that no layout rule covers.
    for (const platform::TPaintBox* b : PaintBoxes) previous.push_back({b->x(), b->y(), b->width(), b->height()});
    Apply(FourCurveBoxes(W, H, previous), PaintBoxes);
}

}  // namespace solver
