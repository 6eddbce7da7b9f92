#pragma once
// The phase-portrait window: one quantity against another (displacement
// against velocity, or a weight's path), both ranges only growing, with a
// legend of the two zero axes, their captions and labelled ticks.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <string>

#include "mechanics/window/PlotCore.h"
#include "platform/Color.h"
#include "platform/qt/WindowKit.h"

namespace mechanics {

enum class TPhaseCaptions { Angle, Displacement };

class TPhaseGraficForm : public QWidget {
public:
    explicit TPhaseGraficForm(QWidget* parent = nullptr);

    platform::TPaintBox* PaintBox1;
    QImage b;
    TCurveStore Points;
    Extended MaxValue = -999999999999.0, MinValue = 999999999999.0;
    Extended MaxValueX = -999999999999.0, MinValueX = 99999999999999.0;
    int Ymax = 0, Xmax = 0;
    int GraficLineTol = 0;
    platform::TColor GraficColor = platform::clBlack;
    bool WithoutLegend = false;
    TPhaseCaptions Captions = TPhaseCaptions::Angle;
    int NumberPoints() const { return static_cast<int>(Points.Size()); }

    void AddGraficPoint(Extended x, Extended y);
    void DisposeGraficData();
    void SetMinMaxValueX(Extended minVal, Extended maxVal) {
        MinValueX = minVal;
        MaxValueX = maxVal;
    }
    void SetMinMaxValue(Extended minVal, Extended maxVal) {
        MinValue = minVal;
        MaxValue = maxVal;
    }
    // Renders the picture (only new segments when the ranges and the size
    // stayed) and shows it once there are two points.
    void DrawPicture();
    void Flush();
    bool RedrawPending() const { return dirty_; }
    // What the paint box shows: the picture, or the one before it while
    // the picture is not to be shown yet.
    const QImage& Shown() const { return live_ ? b : PaintBox1->Canvas; }
    void ResizePicture();
    // The captions at the horizontal and the vertical axis.
    std::string CaptionX() const;
    std::string CaptionY() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RenderAll();
    void DrawSegments(std::size_t from);
    int Px(Extended v) const;
    int Py(Extended v) const;
    // Keeps the last shown picture when the new one is not to be shown.
    void HoldShownPicture();
    QTimer redraw_;
    bool dirty_ = false;
    bool live_ = true;  // the paint box shows b itself
    // What the bitmap shows: its ranges and how many points it holds.
    struct {
        Extended minX, maxX, minY, maxY;
        QSize size;
        std::size_t points = 0;
        bool valid = false;
    } drawn_;
};

}  // namespace mechanics
