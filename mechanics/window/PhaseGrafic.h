#pragma once
// The phase-portrait window: one quantity against another (displacement
// against velocity, or a weight's path), both ranges only growing, with a
// legend of the two zero axes, their captions and labelled ticks.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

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
    // A path in the plane (WithoutLegend): a frame numbered on both axes.
    bool NumberedFrame = false;
    void SetMinMaxValueX(Extended minVal, Extended maxVal) {
        MinValueX = minVal;
        MaxValueX = maxVal;
        x_.provisional = !(maxVal - minVal >= 1e-8);
    }
    void SetMinMaxValue(Extended minVal, Extended maxVal) {
        MinValue = minVal;
        MaxValue = maxVal;
        y_.provisional = !(maxVal - minVal >= 1e-8);
    }
    // The least size at which both axes show a number and their captions
    // whole, from the fonts the window writes with.
    QSize ReadableSize() const;
    // The texts of the last drawing and where they stand.
    enum class TTextKind { Caption, NumberX, NumberY };
    struct TPlacedText {
        QRect Rect;
        std::string Text;
        TTextKind Kind = TTextKind::Caption;
    };
    const std::vector<TPlacedText>& Texts() const { return texts_; }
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
    // One axis's fit: its values since the last clearing and whether its
    // range holds no curve's extent yet (given flat, guarded, or left from
    // the run before), so that the next point fits it instead of growing it.
    struct TAxisFit {
        bool provisional = true, any = false;
        Extended low = 0, high = 0;
        void Take(Extended v, Extended& lo, Extended& hi);
    };
    TAxisFit x_, y_;
    std::vector<TPlacedText> texts_;
    // Offsets of the plot inside the bitmap (a numbered frame's margins).
    int left_ = 0, top_ = 0;
    void SetPlotArea();
    void DrawLegend(platform::TCanvas& cv);
    void DrawNumberedFrame(platform::TCanvas& cv);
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
