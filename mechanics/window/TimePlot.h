#pragma once
// The time plot windows of the mechanics programs, variants of the shared
// time graph (common::TPointGraficForm): one quantity against model time
// (TPointGraficForm) and the energy window with up to 20 curves and a
// legend (TPointGraficForm2). They keep the graph's window, bounds, margins
// and point store and change what the mechanics programs change: a fixed
// or whole time axis, a fixed or automatic value range, their labels and
// guards, the popup menu with the bounds dialog and the plot-bounds file.
// Points arrive one by one; a window redraws at most once per pass of the
// event loop (the programs' timer ticks call Flush after feeding).
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <unordered_map>

#include "common/qt/PointGrafic.h"
#include "mechanics/model/GraphParameters.h"
#include "mechanics/window/GraphParametersForm.h"
#include "mechanics/window/PlotCore.h"
#include "platform/Color.h"
#include "platform/qt/WindowKit.h"

class QAction;
class QMenu;

namespace mechanics {

// What the two time plot windows share: ranges, margins, labels, grid,
// the popup menu, the bounds dialog and the plot-bounds file.
class TTimePlotForm : public common::TPointGraficForm, public TGraphBoundsTarget {
public:
    // `host` reaches par.txt; null: a program without the file.
    TTimePlotForm(TGraphParametersHost* host, QWidget* parent);

    QImage b;  // the picture; shown in the paint box
    QMenu* PopupMenu1;
    QAction *N1, *N2, *N3, *N5;
    // The bounds dialog that "Установить границы..." opens.
    TGraphParametersForm* GraphParametersForm = nullptr;

    bool AutoMinMaxValue = true;
    bool AllDiapasonX = true;
    Extended FixTimeInterval = 1;

    void SetMinMaxValueX(Extended minVal, Extended maxVal) {
        MinValueX = minVal;
        MaxValueX = maxVal;
    }
    void SetMinMaxValue(Extended minVal, Extended maxVal) {
        MinValue = minVal;
        MaxValue = maxVal;
        provisional_ = !(maxVal - minVal >= 1e-8);
    }
    void SetGraphParameters(Extended ymn, Extended ymx, Extended fixt, bool autoy, bool ftinterv) override;
    // Forgets all points; in the fixed-window mode the time axis becomes
    // 0 .. the window's length.
    virtual void DisposeGraficData();
    virtual int TotalPoints() const = 0;

    // Renders the picture now (and shows it when the variant's rule says);
    // after new points the margins are set first.
    void DrawPicture();
    // The whole picture into an image of the paint box's size.
    void DrawPicture(QImage& image) override;
    // Draws if points arrived since the last drawing.
    void Flush();
    bool RedrawPending() const { return dirty_; }
    // What the paint box shows: the picture, or the one before it while
    // the picture is not to be shown yet.
    const QImage& Shown() const { return live_ ? b : PaintBox1->Canvas; }
    // Paint box and bitmap take the client size; drawn and shown.
    void ResizePicture() override;

    // The value range from all points (999999999 .. −99999999 with none).
    virtual void FitValueRange() = 0;
    // The time range from all points (the same starting values).
    virtual void FitTimeRange() = 0;
    // The popup commands.
    void N1Click();
    void N2Click();
    void N3Click();
    // Prepares the bounds dialog for this window and centres it; N5Click
    // then shows it modally and redraws.
    void PrepareBoundsDialog();
    void N5Click();

    TGraphBounds Bounds() const;
    void SetBounds(const TGraphBounds& bounds);
    // The length the fixed time window is drawn with (1 s when it is not
    // above 0, as it may come from par.txt).
    Extended FixedWindowLength() const { return FixTimeInterval > 0 ? FixTimeInterval : 1; }
    // The room under the plot in a picture `width` wide.
    virtual int BottomMargin(int /*width*/) const { return 20; }

protected:
    // Margins and plot size from the bounds (a value range narrower than
    // 1e-8 spread around its middle).
    void SetMargins(int width, int height) override;
    virtual Extended GuardSmall() const { return 1; }
    virtual Extended GuardBig() const { return 5; }
    // Draws the curves with the mapping given.
    virtual void DrawCurves(platform::TCanvas& cv, const TCurveMapping& m) = 0;
    virtual void DrawLegend(platform::TCanvas&) {}
    // Whether the drawn picture is shown in the paint box.
    virtual bool ShowsPicture() const { return TotalPoints() >= 2; }
    // A new point's bounds, then a redraw is asked for.
    void TakePoint(Extended x, Extended y);
    void RequestRedraw();
    // Writes a label (black on white, the canvas's font) as TextOut does.
    void LabelOut(platform::TCanvas& cv, int x, int y, const std::string& text);
    // The label's picture, rendered once per text.
    const QImage& LabelImage(platform::TCanvas& cv, const std::string& text);

private:
    TGraphParametersHost* host_;
    std::unordered_map<std::string, QImage> labels_;
    // Keeps the last shown picture when the new one is not to be shown.
    void HoldShownPicture();
    QTimer redraw_;
    bool dirty_ = false;
    bool live_ = true;         // the paint box shows b itself
    bool marginsDue_ = false;  // points arrived: margins before the next drawing
    // The value range holds no curve's extent yet: given flat (a plot opened
    // at rest) or widened by the flat-range guard. The next point fits it to
    // the values since the last clearing instead of growing it.
    bool provisional_ = true;
    Extended valuesLow_ = 0, valuesHigh_ = 0;
    bool anyValue_ = false;
    void GuardValueRange();
};

// One quantity against model time.
class TPointGraficForm : public TTimePlotForm {
public:
    explicit TPointGraficForm(TGraphParametersHost* host, QWidget* parent = nullptr);

    int TotalPoints() const override { return NumberPoints(); }

    void AddGraficPoint(Extended x, Extended y);
    void DisposeGraficData() override;
    void FitValueRange() override;
    void FitTimeRange() override;

protected:
    void DrawCurves(platform::TCanvas& cv, const TCurveMapping& m) override;
};

inline constexpr int MaxGrafics = 20;

// Up to 20 curves against model time with the energy legend.
class TPointGraficForm2 : public TTimePlotForm {
public:
    explicit TPointGraficForm2(TGraphParametersHost* host, QWidget* parent = nullptr);

    std::array<TCurveStore, MaxGrafics + 1> Curves;  // 1-based
    std::array<platform::TColor, MaxGrafics + 1> GraficColors{};
    int NumberGrafics = 0;
    int NumberPoints(int n) const { return static_cast<int>(Curves[n].Size()); }
    int TotalPoints() const override;

    // Curve numbers outside 1 .. 20 are ignored.
    void AddGraficPoint(Extended x, Extended y, int numberCurGrafic);
    void DisposeGraficData() override;
    void FitValueRange() override;
    void FitTimeRange() override;

    // The time labels and the legend's lines.
    int BottomMargin(int width) const override;

protected:
    Extended GuardSmall() const override { return 0.1; }
    Extended GuardBig() const override { return 0.5; }
    void DrawCurves(platform::TCanvas& cv, const TCurveMapping& m) override;
    void DrawLegend(platform::TCanvas& cv) override;
    // The picture is shown whether or not a curve was drawn.
    bool ShowsPicture() const override { return true; }
};

}  // namespace mechanics
