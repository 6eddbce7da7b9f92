#pragma once
// The probe windows beside the one-curve time graph: the phase graph (one
// quantity against another) and the windows of several quantities against
// time, each in a plot of its own (pressure, temperature, density and
// speed). All draw with the common plot drawer.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/qt/PointGrafic.h"
#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/WindowKit.h"

namespace solver {

// Title of a phase axis by quantity code (2, 3, 4, 6); empty for others.
std::string PhaseAxisTitle(int code);
// Decimals of the three-curve window's value labels.
int DecimalsForValue(Extended v);

// The phase graph: Y quantity against X quantity, joined in time order.
class TPointPhaseGraficForm : public common::TPointGraficForm {
public:
    explicit TPointPhaseGraficForm(QWidget* parent = nullptr);
    int TypeParX = 0;
    int TypeParY = 0;
    void SetMargins(int width, int height) override;
    using common::TPointGraficForm::DrawPicture;
    void DrawPicture(QImage& b) override;
};

// One plot of a multi-curve window.
struct TCurvePlot {
    std::string Title;
    platform::TColor Color = platform::clBlack;
};

// Several quantities of one probe against time, one plot each, sharing the
// time axis; the plots stand side by side, stacked or in a 2 x 2 grid by
// the shape of the window.
class TPointMultiGraficForm : public QWidget {
public:
    TPointMultiGraficForm(std::vector<TCurvePlot> plots, QWidget* parent = nullptr);
    void Initialize();  // second step of construction: lays out the plots

    int NumberForm = 0;
    int GraficLineTol = 1;
    std::function<void(int)> OnCloseForm;
    std::vector<platform::TPaintBox*> PaintBoxes;
    std::vector<common::TPlotGeometry> Plots;  // bounds and margins of each plot
    common::TSeries ValuesX;
    std::vector<common::TSeries> Values;  // one series per plot

    // A plot with no height is left undrawn.
    bool SkipLowPlots = false;

    int PlotCount() const { return static_cast<int>(PlotInfo.size()); }
    // The quantities it plots, for its caption: "Давление, температура, плотность".
    QString QuantitiesCaption() const;
    int NumberPoints() const { return static_cast<int>(ValuesX.Size()); }
    // A point at time x with one value per plot (extra values ignored).
    void AddGraficPoint(Extended x, const std::vector<Extended>& values);
    void DisposeGraficData();
    // A new curve: no points, start bounds.
    void Restart();
    void DrawPicture();
    void FlushRedraw() { throttle_.Flush(); }
    // The plot pictures.
    const QImage& Picture(int plot) const { return PaintBoxes[static_cast<std::size_t>(plot)]->Canvas; }

protected:
    std::vector<TCurvePlot> PlotInfo;
    // Places the paint boxes for a client area W x H.
    virtual void ArrangePaintBoxes(int W, int H);
    virtual void SetMargins();
    virtual int LabelDecimals(Extended v) const;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Relayout();
    common::TRedrawThrottle throttle_;
};

// Pressure, temperature and density.
class TPointThreeGraficForm : public TPointMultiGraficForm {
public:
    explicit TPointThreeGraficForm(QWidget* parent = nullptr);

protected:
    void ArrangePaintBoxes(int W, int H) override;
    int LabelDecimals(Extended v) const override { return DecimalsForValue(v); }
};

// Pressure, temperature, density and speed.
class TPointFourGraficForm : public TPointMultiGraficForm {
public:
    explicit TPointFourGraficForm(QWidget* parent = nullptr);

protected:
    void ArrangePaintBoxes(int W, int H) override;
};

// Paint-box rectangles (left, top, width, height) of the layouts, for a
// client area W x H; the four-curve window keeps `previous` when no rule
// applies.
struct TBoxRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TBoxRect&) const = default;
};
std::vector<TBoxRect> ThreeCurveBoxes(int W, int H);
std::vector<TBoxRect> FourCurveBoxes(int W, int H, const std::vector<TBoxRect>& previous);

}  // namespace solver
