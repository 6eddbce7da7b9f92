// The statistics charts of one quantity and their shown-statistics dialog.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <tuple>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/qt/FormKit.h"
#include "platform/qt/QtPlatform.h"
#include "solver/statistics/StatisticForms.h"

namespace fs = std::filesystem;

namespace solver {

using platform::RGBToColor;

// Draws the recorded statistics of one quantity as three line charts, for the whole region, point
// probes and volume probes, and lets a dialog choose what is shown and export it to text files.
// The window pulls each series from the host, which must first be told the series and then yields
// its values one by one. All curves share one array: places 0 to 2 hold mean, minimum and maximum,
// point probes start at 3 and volume probes at 23, with their bounds kept at the same index.
// Dialog choices about probes travel through files in the current directory, which the dialog
// writes and the window reads back. These colours serve both the probe curves and their legend
// marks, so the two match.
const std::array<platform::TColor, 20> TStatisticShowForm::ChartColors = {
    RGBToColor(255, 0, 0),     RGBToColor(0, 128, 0),     RGBToColor(255, 0, 255),   RGBToColor(0, 0, 255),
    RGBToColor(128, 128, 128), RGBToColor(112, 169, 254), RGBToColor(0, 128, 128),   RGBToColor(0, 0, 128),
    RGBToColor(128, 0, 0),     RGBToColor(0, 255, 0),     RGBToColor(128, 128, 0),   RGBToColor(128, 0, 128),
    RGBToColor(192, 192, 192), RGBToColor(0, 255, 255),   RGBToColor(0, 0, 0),       RGBToColor(255, 128, 128),
    RGBToColor(255, 128, 0),   RGBToColor(225, 225, 0),   RGBToColor(128, 128, 192), RGBToColor(128, 0, 255)};

namespace {
// The object name is separate from the visible text, so the control can be found by name whatever
// its caption.
QCheckBox* Check(const char* name, const char* text, QWidget* parent, int x, int y, int w = 140) {
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, 17);
    return c;
}
QPushButton* Button(const char* name, const char* text, QWidget* parent, int x, int y, int w = 80) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, 25);
    return b;
}
// Starts at 1, so a save works without the user typing a factor.
QLineEdit* Edit(const char* name, QWidget* parent, int x, int y) {
    auto* e = new QLineEdit(QStringLiteral("1"), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, 50, 21);
    return e;
}
void Label(const char* text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->move(x, y);
    l->adjustSize();
}
QGroupBox* Group(const char* text, QWidget* parent, int y, int h) {
    auto* g = new QGroupBox(QString::fromUtf8(text), parent);
    g->setGeometry(8, y, 339, h);
    return g;
}

// Centres `dialog` on `owner`, rounded to the nearest pixel.
void CentreOn(QWidget* dialog, const QWidget* owner) {
    // Dividing by 2.0 keeps the half pixel for rounding. For a window 698 wide and a dialog 355
    // wide, the offset is 171.5 and becomes 172. A dialog larger than its owner gets a negative
    // offset and sticks out on both sides.
    const int left = owner->x() + static_cast<int>(std::lround((owner->width() - dialog->width()) / 2.0));
    const int top = owner->y() + static_cast<int>(std::lround((owner->height() - dialog->height()) / 2.0));
    dialog->move(left, top);
}

// Builds an empty chart with its two value axes. The axes are added here because AddSeries
// attaches a new series to whatever axes the chart already has. The built-in legend is hidden, as
// the window paints its own.
QChartView* MakeChart(const char* name, const char* title, QWidget* parent) {
    auto* chart = new QChart();
    chart->setTitle(QString::fromUtf8(title));
    chart->setBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Data is replaced as a whole on every refresh, and without animation the new curve appears at
    // once.
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* x = new QValueAxis(chart);
    auto* y = new QValueAxis(chart);
    // Whole numbers shown whole, small and large ones with their exponent.
    x->setLabelFormat(QStringLiteral("%.6g"));
    y->setLabelFormat(QStringLiteral("%.7g"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// The number serves only for the object name and is one higher than the place in the Series array.
QLineSeries* AddSeries(QChartView* view, int number, QColor colour) {
    auto* s = new QLineSeries(view->chart());
    s->setObjectName(QStringLiteral("Series%1").arg(number));
    s->setColor(colour);
    s->setPointsVisible(false);
    // A series can be attached to an axis only after it belongs to the same chart, so this comes
    // before the loop.
    view->chart()->addSeries(s);
    for (QAbstractAxis* a : view->chart()->axes()) s->attachAxis(a);
    return s;
}

// The axes span the given bounds; a bound of no width is widened.
void FitAxes(QChartView* view, const QRectF& bounds) {
    // The rectangle holds data values, not pixels: top is the smallest value and bottom the
    // largest.
    double x0 = bounds.left(), x1 = bounds.right(), y0 = bounds.top(), y1 = bounds.bottom();
    if (x0 == x1) x0 -= 0.5, x1 += 0.5;
    // A constant curve gets one percent on either side, so 300 gives 297 to 303. For zero that
    // share would again be no width, so 1 is used instead.
    if (y0 == y1) {
        const double d = y0 == 0 ? 1 : std::fabs(y0) * 0.01;
        y0 -= d, y1 += d;
    }
    const auto h = view->chart()->axes(Qt::Horizontal);
    const auto v = view->chart()->axes(Qt::Vertical);
    // Round tick values keep the labels short enough to show whole.
    for (const auto& [axes, lo, hi] : {std::tuple(h, x0, x1), std::tuple(v, y0, y1)}) {
        if (axes.isEmpty()) continue;
        auto* axis = static_cast<QValueAxis*>(axes.front());
        axis->setRange(lo, hi);
        // This may widen the range just set, so the axis can reach a little beyond the data.
        axis->applyNiceNumbers();
    }
}
}  // namespace

// ---------------------------------------------------------------- window

TStatisticShowForm::TStatisticShowForm(IStatisticsHost& host, TStatisticParametersForm& parametersForm, QWidget* parent)
    : QWidget(parent, Qt::Window), host_(host), parametersForm_(parametersForm) {
    setObjectName(QStringLiteral("StatisticShowForm"));
    // The manager names the quantity when it opens the window.
    setWindowTitle(QStringLiteral("Статистика"));
    resize(698, 642);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    Chart1 = MakeChart("Chart1", "Пространственная статистика", this);
    Chart2 = MakeChart("Chart2", "Точечные статистики", this);
    Chart3 = MakeChart("Chart3", "Пространственно локализованные статистики", this);
    // The order is mean, minimum, maximum, with the colours green, blue and red. The legend in
    // paintEvent lists minimum first, so its colour table is ordered differently; change both
    // together.
    Series[0] = AddSeries(Chart1, 1, Qt::green);
    Series[1] = AddSeries(Chart1, 2, Qt::blue);
    Series[2] = AddSeries(Chart1, 3, Qt::red);
    for (int n = 0; n < kMaxChartProbes; ++n) {
        const QColor c = platform::ToQColor(ChartColors[static_cast<std::size_t>(n)]);
        Series[static_cast<std::size_t>(3 + n)] = AddSeries(Chart2, 4 + n, c);
        // The offset 23 leaves places 3 to 22 for twenty point probes. Point and volume probes
        // with the same number share a colour.
        Series[static_cast<std::size_t>(23 + n)] = AddSeries(Chart3, 24 + n, c);
    }
    for (QChartView* v : {Chart1, Chart2, Chart3}) {
        // Mouse events of a chart view arrive at its viewport, so the filter belongs there.
        // Tracking delivers moves even with no button held, and eventFilter uses those to tell a
        // click from a drag.
        v->viewport()->installEventFilter(this);
        v->viewport()->setMouseTracking(true);
    }
    parametersForm_.ShowFormPointer = this;
    SetChartSizes();
}

// Like the two setters below, it lays out the window again at once, since the charts share its
// area.
void TStatisticShowForm::SetFirstChart(bool v) {
    FstChart = v;
    SetChartSizes();
}
void TStatisticShowForm::SetSecondChart(bool v) {
    ScndChart = v;
    SetChartSizes();
}
void TStatisticShowForm::SetThirdChart(bool v) {
    ThrdChart = v;
    SetChartSizes();
}

// Takes over what is recorded for the quantity and brings the dialog's controls into line. Call it
// before SetStatisticValues. The chart switches are derived afresh from the arguments on each
// call, while the choice of single probes is kept.
void TStatisticShowForm::SetStatisticParameters(bool Middle, bool Volume, int NumPoints, int NumVolumes) {
    MiddleWriteStatistic = Middle;
    VolumeWriteStatistic = Volume;
    NumPointWriteStatistic = NumPoints;
    NumVolumeWriteStatistic = NumVolumes;
    TStatisticParametersForm& d = parametersForm_;
    FstChart = MiddleWriteStatistic;
    d.CheckBox1->setChecked(FstChart);
    d.CheckBox1->setEnabled(MiddleWriteStatistic);
    d.CheckBox4->setChecked(MiddleVisible);
    d.CheckBox5->setChecked(MinVisible);
    d.CheckBox6->setChecked(MaxVisible);
    // Point and volume charts need both the local recording flag and at least one probe of their
    // kind.
    ScndChart = Volume && NumPoints >= 1;
    ThrdChart = Volume && NumVolumes >= 1;
    d.CheckBox2->setChecked(ScndChart);
    d.CheckBox2->setEnabled(ScndChart);
    d.CheckBox3->setChecked(ThrdChart);
    d.CheckBox3->setEnabled(ThrdChart);
    // Adapts the visibility flags to the new probe count and rebuilds the tick list. Flags are
    // indexed by probe number, so entry 0 is unused and the vector is one longer than the count.
    const auto refill = [](std::vector<bool>& visible, int& first, int count, QListWidget* list) {
        visible.resize(static_cast<std::size_t>(count) + 1, true);
        // Probes beyond the former count start out visible, and earlier ones keep the user's
        // choice. Going from 2 probes to 4 sets entries 3 and 4 and leaves 1 and 2 alone.
        for (int n = std::max(first + 1, 1); n <= count; ++n) visible[static_cast<std::size_t>(n)] = true;
        first = count;
        list->clear();
        for (int n = 1; n <= count; ++n) {
            auto* item = new QListWidgetItem(QStringLiteral("Статистика %1").arg(n), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(visible[static_cast<std::size_t>(n)] ? Qt::Checked : Qt::Unchecked);
        }
    };
    // With no probes, neither the flags nor the list are touched, so earlier choices remain.
    if (Volume && NumPoints > 0) {
        refill(PointsVisible, FirstNumPoints, NumPoints, d.CheckListBox1);
        VisibleArraysActive = true;
    }
    if (Volume && NumVolumes > 0) {
        refill(VolumesVisible, FirstNumVolumes, NumVolumes, d.CheckListBox2);
        VisibleArraysActive = true;
    }
    // The dialog sets its save buttons in its paintEvent, from the check boxes enabled above, so
    // it needs a repaint.
    d.update();
    SetChartSizes();
}

// One flag covers both kinds of local statistics; the whole-region part tests its own flag inside
// SetMiddleValues.
void TStatisticShowForm::SetStatisticValues() {
    SetMiddleValues();
    if (VolumeWriteStatistic) {
        SetPointValues();
        SetVolumeValues();
    }
}

// Reads one series from the host and replaces the curve's points. The host keeps the selected
// series as state, so the selection must come directly before the reading loop. Time goes on the
// horizontal axis although the host hands out the value first.
void TStatisticShowForm::Fill(QLineSeries* series, int kind, int number) {
    host_.STCSetTypeStatistic(TypeStatistic, kind, number);
    QList<QPointF> points;
    Extended value = 0, time = 0;
    // Starting from opposite infinities lets the first point set both ends of each range.
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    while (host_.STCGetStatisticValue(value, time)) {
        points.append(QPointF(time, value));
        x0 = std::min(x0, time), x1 = std::max(x1, time);
        y0 = std::min(y0, value), y1 = std::max(y1, value);
    }
    // The bounds are kept beside the series, so fitting the axes does not
    // walk the points again.
    bounds_[SeriesIndex(series)] = points.isEmpty() ? QRectF() : QRectF(QPointF(x0, y0), QPointF(x1, y1));
    // Replacing the list in one call makes the chart update once instead of once per point.
    series->replace(points);
}

// The pointer must be one of the window's own series; for any other the result is one past the
// last valid index.
std::size_t TStatisticShowForm::SeriesIndex(const QLineSeries* series) const {
    return static_cast<std::size_t>(std::find(Series.begin(), Series.end(), series) - Series.begin());
}

// Points and bounds are cleared together, because FitChart would otherwise still take the stale
// bounds into account.
void TStatisticShowForm::ClearSeries(std::size_t index) {
    Series[index]->clear();
    bounds_[index] = QRectF();
}

// Fits the axes to the joint bounds of count neighbouring series, skipping empty ones. If all are
// empty the axes run from 0 to 1.
void TStatisticShowForm::FitChart(QChartView* view, std::size_t first, std::size_t count) {
    bool any = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::size_t n = first; n < first + count; ++n) {
        const QRectF& b = bounds_[n];
        // A null rectangle alone does not mean empty: a series with a single point also has zero
        // width and height. Its point count of 1 keeps it in, and FitAxes then widens the range.
        if (b.isNull() && Series[n]->count() == 0) continue;
        if (!any) {
            x0 = b.left(), x1 = b.right(), y0 = b.top(), y1 = b.bottom();
            any = true;
        } else {
            x0 = std::min(x0, b.left()), x1 = std::max(x1, b.right());
            y0 = std::min(y0, b.top()), y1 = std::max(y1, b.bottom());
        }
    }
    FitAxes(view, any ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF(0, 0, 1, 1));
}

// Reads only the visible curves of the whole region. The loop adds n to kSeriesMiddle, so it
// depends on the kinds for mean, minimum and maximum being consecutive, in the same order as the
// first three series.
void TStatisticShowForm::SetMiddleValues() {
    if (!MiddleWriteStatistic) return;
    const bool shown[3] = {MiddleVisible, MinVisible, MaxVisible};
    for (int n = 0; n < 3; ++n)
        if (shown[n]) Fill(Series[static_cast<std::size_t>(n)], kSeriesMiddle + n, 0);
    FitChart(Chart1, 0, 3);
}

// Reads the visible point probes up to the chart limit and fits the axes. Probe n belongs to place
// 2 + n, so probe 1 fills Series[3]. Probes above the limit are not drawn, yet they can still be
// ticked and exported.
void TStatisticShowForm::SetPointValues() {
    const int e = std::min(NumPointWriteStatistic, kMaxChartProbes);
    for (int n = 1; n <= e; ++n)
        if (static_cast<std::size_t>(n) < PointsVisible.size() && PointsVisible[static_cast<std::size_t>(n)])
            Fill(Series[static_cast<std::size_t>(2 + n)], kSeriesPoint, n);
    FitChart(Chart2, 3, kMaxChartProbes);
}

// Works like SetPointValues with another offset: volume probe 1 fills Series[23].
void TStatisticShowForm::SetVolumeValues() {
    const int e = std::min(NumVolumeWriteStatistic, kMaxChartProbes);
    for (int n = 1; n <= e; ++n)
        if (static_cast<std::size_t>(n) < VolumesVisible.size() && VolumesVisible[static_cast<std::size_t>(n)])
            Fill(Series[static_cast<std::size_t>(22 + n)], kSeriesVolume, n);
    FitChart(Chart3, 23, kMaxChartProbes);
}

// Hidden curves have to be cleared here, because SetMiddleValues merely skips them and would leave
// the old points on the chart. With all three hidden nothing is read and the axes keep their last
// range.
void TStatisticShowForm::SetMiddleParameters(bool Middle, bool Min, bool Max) {
    MiddleVisible = Middle, MinVisible = Min, MaxVisible = Max;
    const bool shown[3] = {Middle, Min, Max};
    for (int n = 0; n < 3; ++n)
        if (!shown[n]) ClearSeries(static_cast<std::size_t>(n));
    if (Middle || Min || Max) SetMiddleValues();
}

// Takes the probe choice from the files written by SaveSTP and SaveSTV, then clears the hidden
// curves and reads the visible ones. A chart that is switched off skips its file and keeps its
// flags.
void TStatisticShowForm::LoadLocalizationParameters() {
    const auto load = [](const char* file, std::vector<bool>& visible, int count) -> bool {
        // The file's flags begin with probe 1, so the unused entry 0 is dropped here and put back
        // after reading. Working on a copy means that a read failing halfway leaves the visible
        // flags as they were.
        std::vector<bool> flags(visible.begin() + (visible.empty() ? 0 : 1), visible.end());
        flags.resize(static_cast<std::size_t>(std::max(count, 0)), true);
        try {
            platform::TextReader f(fs::current_path() / file);
            ReadShownFlags(f, flags);
        } catch (const platform::RuntimeError& e) {
            // A file that cannot be read costs only its own chart the update; the other one is
            // still handled.
            platform::ShowMessage(e.what());
            return false;
        }
        visible.resize(1, true);
        visible.insert(visible.end(), flags.begin(), flags.end());
        return true;
    };
    if (ScndChart && load(kSTPFile, PointsVisible, NumPointWriteStatistic)) {
        // Clearing comes before SetPointValues, which skips hidden probes but includes any
        // leftover points when it fits the axes.
        for (int n = 1; n <= std::min(NumPointWriteStatistic, kMaxChartProbes); ++n)
            if (!PointsVisible[static_cast<std::size_t>(n)]) ClearSeries(static_cast<std::size_t>(2 + n));
        SetPointValues();
    }
    if (ThrdChart && load(kSTVFile, VolumesVisible, NumVolumeWriteStatistic)) {
        for (int n = 1; n <= std::min(NumVolumeWriteStatistic, kMaxChartProbes); ++n)
            if (!VolumesVisible[static_cast<std::size_t>(n)]) ClearSeries(static_cast<std::size_t>(22 + n));
        SetVolumeValues();
    }
}

// Hands the window size and the display state to ChartLayout and applies the result. It must run
// after any change to the size, the chart switches, the probe counts or the visibility flags,
// otherwise paintEvent draws the legend from an outdated layout.
void TStatisticShowForm::SetChartSizes() {
    TChartInput in;
    in.ClientWidth = width();
    in.ClientHeight = height();
    in.Shown = {FstChart, ScndChart, ThrdChart};
    in.NumPoints = NumPointWriteStatistic;
    in.NumVolumes = NumVolumeWriteStatistic;
    in.PointsVisible = PointsVisible;
    in.VolumesVisible = VolumesVisible;
    in.VisibleArraysActive = VisibleArraysActive;
    layout_ = ChartLayout(in);
    QChartView* views[3] = {Chart1, Chart2, Chart3};
    for (int c = 0; c < 3; ++c) {
        const TChartPlace& p = layout_[static_cast<std::size_t>(c)];
        views[c]->setVisible(p.Shown);
        if (p.Shown) views[c]->setGeometry(p.Chart.Left, p.Chart.Top, p.Chart.Width, p.Chart.Height);
    }
    // The legend is painted by the window itself, so moving the chart views is not enough to renew
    // it.
    update();
}

// Draws the legend strips next to the visible charts, using the positions that SetChartSizes
// stored.
void TStatisticShowForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Listed as minimum, mean, maximum to go with the texts below, each in the colour its curve
    // received in the constructor.
    static const QColor kWhole[3] = {Qt::blue, Qt::green, Qt::red};
    static const char* const kWholeText[3] = {"min", "mid", "max"};
    for (int c = 0; c < 3; ++c) {
        const TChartPlace& p = layout_[static_cast<std::size_t>(c)];
        if (!p.Shown) continue;
        painter.fillRect(p.Strip.Left, p.Strip.Top, p.Strip.Width, p.Strip.Height, Qt::white);
        for (const TLegendEntry& e : p.Entries) {
            const QColor colour =
                c == 0 ? kWhole[e.Number - 1] : platform::ToQColor(ChartColors[static_cast<std::size_t>(e.Number - 1)]);
            painter.fillRect(e.MarkX, e.MarkY, 11, 3, colour);
            painter.setPen(Qt::black);
            const QString text = c == 0 ? QString::fromLatin1(kWholeText[e.Number - 1]) : QString::number(e.Number);
            painter.drawText(QRect(e.TextX, e.TextY, 40, 15), Qt::AlignLeft | Qt::AlignTop, text);
        }
    }
    ShowParametersActive = true;
}

void TStatisticShowForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetChartSizes();
    ShowParametersActive = true;
}

// Receives clicks on the window's own area, such as the legend strips, and opens the dialog on the
// press. Clicks on a chart go through eventFilter and open it on the release.
void TStatisticShowForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) ShowParametersForm();
    QWidget::mousePressEvent(event);
}

void TStatisticShowForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowParametersActive = true;
    QWidget::changeEvent(event);
}

// Handles the mouse for all three chart viewports. A right press arms the dialog, a move disarms
// it and the release opens it if still armed, so dragging with the right button does not bring it
// up.
bool TStatisticShowForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) ShowParametersActive = true;
            return true;  // no scrolling or zooming
        case QEvent::MouseMove:
            ShowParametersActive = false;
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && ShowParametersActive)
                ShowParametersForm();
            return true;
        // Swallowed so that the wheel does not scroll the chart view.
        case QEvent::Wheel:
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// Sets the three chart switches again before opening, because a cancelled dialog keeps the ticks
// the user changed but did not apply. The call returns only after the dialog is closed.
void TStatisticShowForm::ShowParametersForm() {
    TStatisticParametersForm& d = parametersForm_;
    d.CheckBox1->setChecked(FstChart);
    d.CheckBox2->setChecked(ScndChart);
    d.CheckBox3->setChecked(ThrdChart);
    CentreOn(&d, this);
    d.exec();
}

// Writes one series to a text file in the current directory and returns the bare file name. It
// selects the series on the host just as Fill does, so the two must not be interleaved.
std::string TStatisticShowForm::Export(int kind, int number, int CfRazr) {
    const std::string name = StatisticExportName(TypeStatistic, kind, number);
    host_.STCSetTypeStatistic(TypeStatistic, kind, number);
    platform::TextWriter f;
    // The writer pulls the values through this callback until the host reports the end, so the
    // series need not be held here as a list.
    WriteStatisticExport(
        f, [this](Extended& v, Extended& t) { return host_.STCGetStatisticValue(v, t); }, CfRazr);
    f.SaveTo(fs::current_path() / name);
    return name;
}

// Exports mean, minimum and maximum regardless of which curves are visible, and returns an empty
// list when the whole region is not recorded.
std::vector<std::string> TStatisticShowForm::SaveMiddleStatistics(int CfRazr) {
    if (!MiddleWriteStatistic) return {};
    std::vector<std::string> names;
    for (int kind : {kSeriesMiddle, kSeriesMin, kSeriesMax}) names.push_back(Export(kind, 0, CfRazr));
    return names;
}

std::string TStatisticShowForm::SavePointStatistic(int NumStatistic, int CfRazr) {
    return Export(kSeriesPoint, NumStatistic, CfRazr);
}

std::string TStatisticShowForm::SaveVolumeStatistic(int NumStatistic, int CfRazr) {
    return Export(kSeriesVolume, NumStatistic, CfRazr);
}

// ---------------------------------------------------------------- dialog

TStatisticParametersForm::TStatisticParametersForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StatisticParametersForm"));
    setWindowTitle(QStringLiteral("Показываемая статистика"));
    setFixedSize(355, 437);
    QGroupBox* g1 = Group("Пространственная", this, 8, 110);
    CheckBox1 = Check("CheckBox1", "Показывать", g1, 10, 20);
    CheckBox4 = Check("CheckBox4", "Среднее значение", g1, 30, 42);
    CheckBox5 = Check("CheckBox5", "Min", g1, 30, 62);
    CheckBox6 = Check("CheckBox6", "Max", g1, 30, 82);
    Button3 = Button("Button3", "Сохранить", g1, 240, 20);
    Label("Коэф. разрежения:", g1, 190, 55);
    Edit1 = Edit("Edit1", g1, 270, 75);
    QGroupBox* g2 = Group("Локализованная точечная", this, 122, 130);
    CheckBox2 = Check("CheckBox2", "Показывать", g2, 10, 20);
    CheckListBox1 = new QListWidget(g2);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setGeometry(10, 42, 170, 80);
    Button4 = Button("Button4", "Сохранить", g2, 240, 20);
    Label("Коэф. разр.", g2, 200, 60);
    Edit2 = Edit("Edit2", g2, 270, 57);
    QGroupBox* g3 = Group("Локализованная объемная", this, 258, 130);
    CheckBox3 = Check("CheckBox3", "Показывать", g3, 10, 20);
    CheckListBox2 = new QListWidget(g3);
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    CheckListBox2->setGeometry(10, 42, 170, 80);
    Button5 = Button("Button5", "Сохранить", g3, 240, 20);
    Label("Коэф. разр.", g3, 200, 60);
    Edit3 = Edit("Edit3", g3, 270, 57);
    Button1 = Button("Button1", "Ok", this, 90, 400);
    Button2 = Button("Button2", "Отмена", this, 185, 400);
    // Choices reach the window before the dialog closes. Cancel only closes it, while the three
    // save buttons work at once and leave it open.
    connect(Button1, &QPushButton::clicked, this, [this] {
        ApplyParameters();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button3, &QPushButton::clicked, this, [this] { SaveMiddle(); });
    connect(Button4, &QPushButton::clicked, this, [this] { SavePoints(); });
    connect(Button5, &QPushButton::clicked, this, [this] { SaveVolumes(); });
}

// Saving is offered for what is recorded, not for what is shown: the test is whether the check box
// is enabled, not whether it is ticked.
void TStatisticParametersForm::paintEvent(QPaintEvent* event) {
    Button3->setEnabled(CheckBox1->isEnabled());
    Button4->setEnabled(CheckBox2->isEnabled());
    Button5->setEnabled(CheckBox3->isEnabled());
    QDialog::paintEvent(event);
}

// Returns one flag per row, counted from 0, so row 0 is probe 1. The window's own flag vectors
// have an extra unused entry in front.
std::vector<bool> TStatisticParametersForm::Ticks(const QListWidget* list) {
    std::vector<bool> ticks;
    for (int n = 0; n < list->count(); ++n) ticks.push_back(list->item(n)->checkState() == Qt::Checked);
    return ticks;
}

// Writes the ticks of the point list to the file that LoadLocalizationParameters reads for the
// point chart.
void TStatisticParametersForm::SaveSTP() {
    platform::TextWriter f;
    WriteShownFlags(f, Ticks(CheckListBox1));
    f.SaveTo(fs::current_path() / kSTPFile);
}

// Does the same for the volume list, in a separate file.
void TStatisticParametersForm::SaveSTV() {
    platform::TextWriter f;
    WriteShownFlags(f, Ticks(CheckListBox2));
    f.SaveTo(fs::current_path() / kSTVFile);
}

// Carries the dialog's state over to the window. The switches are set first because
// LoadLocalizationParameters reads a file only for a chart that is on, and the files are written
// before it so that it finds the current ticks.
void TStatisticParametersForm::ApplyParameters() {
    TStatisticShowForm* w = ShowFormPointer;
    if (!w) return;
    w->SetFirstChart(CheckBox1->isChecked());
    w->SetSecondChart(CheckBox2->isChecked());
    w->SetThirdChart(CheckBox3->isChecked());
    w->SetMiddleParameters(CheckBox4->isChecked(), CheckBox5->isChecked(), CheckBox6->isChecked());
    if (CheckBox2->isChecked()) SaveSTP();
    if (CheckBox3->isChecked()) SaveSTV();
    w->LoadLocalizationParameters();
    // Laid out once more, because the setters above ran before the new probe flags were loaded and
    // the layout depends on those flags.
    w->SetChartSizes();
}

// Reads a whole number from the field. Text that does not convert shows an error and gives no
// value, upon which the callers save nothing.
std::optional<int> TStatisticParametersForm::Factor(const QLineEdit* edit) {
    try {
        return static_cast<int>(platform::FieldInt(edit));
    } catch (const platform::ConvertError& e) {
        platform::ShowError(e.what());
        return std::nullopt;
    }
}

// Puts a heading before the file names and passes them to the callback; without a callback the
// files are still saved, only silently.
void TStatisticParametersForm::ShowNames(const std::vector<std::string>& names) const {
    std::vector<std::string> lines{"Сохранено в файлы:"};
    lines.insert(lines.end(), names.begin(), names.end());
    if (ShowSavedNames) ShowSavedNames(lines);
}

// The factor is read first, so a wrong entry is reported even when there is nothing to save.
std::vector<std::string> TStatisticParametersForm::SaveMiddle() {
    const std::optional<int> f = Factor(Edit1);
    // Nothing recorded for the whole region: nothing to save or show.
    if (!f || !ShowFormPointer || !ShowFormPointer->MiddleWriteStatistic) return {};
    const std::vector<std::string> names = ShowFormPointer->SaveMiddleStatistics(*f);
    ShowNames(names);
    return names;
}

// Saves one file per ticked probe, using the ticks as they stand in the dialog, even if Ok was not
// pressed. Rows 0 and 2 ticked save probes 1 and 3.
std::vector<std::string> TStatisticParametersForm::SavePoints() {
    const std::optional<int> f = Factor(Edit2);
    if (!f || !ShowFormPointer) return {};
    std::vector<std::string> names;
    const std::vector<bool> ticks = Ticks(CheckListBox1);
    for (std::size_t n = 0; n < ticks.size(); ++n)
        if (ticks[n]) names.push_back(ShowFormPointer->SavePointStatistic(static_cast<int>(n) + 1, *f));
    ShowNames(names);
    return names;
}

// Follows SavePoints, with the volume list and its own factor field.
std::vector<std::string> TStatisticParametersForm::SaveVolumes() {
    const std::optional<int> f = Factor(Edit3);
    if (!f || !ShowFormPointer) return {};
    std::vector<std::string> names;
    const std::vector<bool> ticks = Ticks(CheckListBox2);
    for (std::size_t n = 0; n < ticks.size(); ++n)
        if (ticks[n]) names.push_back(ShowFormPointer->SaveVolumeStatistic(static_cast<int>(n) + 1, *f));
    ShowNames(names);
    return names;
}

}  // namespace solver
