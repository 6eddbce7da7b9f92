#pragma once
// The graph windows of the many-body programs: the one-curve time graph of
// forces, distances and speeds (a variant of the shared time graph), the
// three-curve energy graph on one scale, and the multi-curve graph with a
// legend and a popup menu. The multi-curve graph keeps its storage, ranges,
// margins and clearing in one class; its drawing, legend and popup are
// virtual, so other layouts replace only those.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "common/qt/PointGrafic.h"
#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/WindowKit.h"

class QAction;
class QMenu;

namespace common::nbody {

// Label width of the one-curve graph: a flat range still reserves 7
// characters.
int OneCurveLabelWidth(int charWidth, int& decimals, Extended lo, Extended hi);

// One quantity against time: a flat range below 1e-14, axis labels of
// AxisValueToStr, frame and curve in GraficColor on FonColor, grid lines
// following the window's size.
class TPointGraficForm : public common::TPointGraficForm {
public:
    explicit TPointGraficForm(QWidget* parent = nullptr);
    // The point with margins, no redraw (the owner's cadence redraws).
    void AddGraficPointWithoutDrawing(Extended x, Extended y);
    void SetMargins(int width, int height) override;
    TPlotStyle Style() const override;
    // Grid lines: one per 100 pixels across and per 80 down.
    void ResizePicture() override;

private:
    // The bounds as last widened: a value past them widens them again.
    Extended roomLow_ = 0, roomHigh_ = 0;
};

// Three curves on one value scale (kinetic, potential, total energy).
class TPointEnergyOneGraficForm : public common::TPointGraficForm {
public:
    explicit TPointEnergyOneGraficForm(QWidget* parent = nullptr);
    TSeries ValuesY2, ValuesY3;
    static constexpr platform::TColor kColors[3] = {0xFF0000, 0x008000, 0x0000FF};

    void AddGraficPoint(Extended x, Extended y1, Extended y2, Extended y3);
    void DisposeGraficData() override;
    void SetMargins(int width, int height) override;
    TPlotStyle Style() const override;
    void DrawPicture(QImage& b) override;
    using common::TPointGraficForm::DrawPicture;
};

inline constexpr int MaxGrafics = 20;

// The curves, ranges and margins of a multi-curve time graph, and its
// picture; no window.
class TMultiCurveData : public TPlotGeometry {
public:
    TMultiCurveData();
    virtual ~TMultiCurveData() = default;
    TMultiCurveData(const TMultiCurveData&) = delete;
    TMultiCurveData& operator=(const TMultiCurveData&) = delete;

    std::array<TSeries, MaxGrafics + 1> ValuesX, ValuesY;  // 1-based
    std::array<platform::TColor, MaxGrafics + 1> GraficColors{};
    int NumberGrafics = 0;
    int NumberForm = 0;
    int KolvoZnakovX = 2;
    bool AutoMinMaxValue = true;
    bool AllDiapasonX = true;
    Extended FixTimeInterval = 1;

    int NumberPoints(int n) const;
    // Curves in use, never more than MaxGrafics.
    int CurvesInUse() const;
    // Appends a point to curve n (1 .. 20; other numbers and non-finite
    // values are ignored) and widens the ranges; no margins, no drawing.
    void AppendPoint(Extended x, Extended y, int n);
    void UpdateMinMaxY(Extended y);
    void UpdateMinMaxX(Extended x);
    void FitMinMaxY();
    void FitMinMaxX();
    void SetGraphParameters(Extended ymn, Extended ymx, Extended fixt, bool autoy, bool ftinterv);
    void SetMinMaxValue(Extended minVal, Extended maxVal);
    void SetMinMaxValueX(Extended minVal, Extended maxVal);
    // Empties every curve; the value range stays, a fixed time window
    // starts again at 0.
    virtual void DisposeGraficData();
    virtual void SetMargins(int width, int height);
    virtual int LegendBond() const { return 40; }

    virtual TPlotStyle Style() const;
    // Frame, legend, then per curve the dashed zero line and the curve.
    virtual void DrawPicture(QImage& b);
    virtual void DrawGraphicsLegend(platform::TCanvas& cv, int width, int height);
    virtual void DrawCurve(platform::TCanvas& cv, int n);
    // The dashed zero line: the row where a value 0 is plotted.
    void DrawZeroLine(platform::TCanvas& cv);
};

// The window of the multi-curve graph.
class TPointGraficForm2 : public QWidget, public TMultiCurveData {
public:
    explicit TPointGraficForm2(QWidget* parent = nullptr);
    platform::TPaintBox* PaintBox1;
    QMenu* PopupMenu1;
    QAction *N1, *N2, *N3, *N5;
    std::function<void(int)> OnCloseForm;

    // The point and margins; the owner draws after feeding all curves.
    void AddGraficPoint(Extended x, Extended y, int numberCurGrafic);
    void DrawPicture();
    using TMultiCurveData::DrawPicture;
    virtual void ResizePicture();
    const QImage& Picture() const { return PaintBox1->Canvas; }
    // "Растянуть по вертикали".
    virtual void N1Click();
    // The bounds commands: no action in the many-body programs.
    virtual void N2Click() {}
    virtual void N3Click() {}
    virtual void N5Click() {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace common::nbody
