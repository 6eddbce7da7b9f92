#pragma once
// The older multi-curve plot window: up to 20 curves y(x) on one x axis,
// each in its colour with a numbered key, rescaled to hold every point.
// The drawer is separate from the window so that pictures are tested on
// bitmaps; colours, the key and the label rule are settings.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "platform/qt/WindowKit.h"

namespace common {

inline constexpr int MaxGrafics2 = 20;

struct TPlot2Settings {
    std::array<platform::TColor, MaxGrafics2 + 1> GraficColors{};  // 1-based
    bool Key = true;                                               // the numbered colour key at the right
    int KeyBond = 40;                                              // right margin with the key
    // When set: the text of an x label.
    std::function<std::string(Extended)> LabelX;
    TPlot2Settings();
};

// The curves and ranges of the window and its picture.
class TPointGrafic2Data {
public:
    TPlot2Settings Settings;
    struct TPoint {
        Extended ValueX;
        Extended ValueY;
    };
    std::array<std::vector<TPoint>, MaxGrafics2 + 1> Curves;  // 1-based
    // A curve whose x went back somewhere (drawn point by point).
    std::array<bool, MaxGrafics2 + 1> Unsorted{};
    // The lowest and highest point of every run of 16 points, kept as points
    // arrive, so that a redraw reads a column's points by runs.
    static constexpr std::size_t kRun = 16;
    struct TRunBounds {
        std::size_t Lowest, Highest;
    };
    std::array<std::vector<TRunBounds>, MaxGrafics2 + 1> Runs;
    int NumberGrafics = 0;
    Extended MinValue = 1e12L - 1, MaxValue = -(1e12L - 1);
    Extended MinValueX = 1e14L - 1, MaxValueX = -(1e12L - 1);
    int NumberLinesAxisX = 4, NumberLinesAxisY = 4;
    int LeftBond = 0, UpBond = 0, RightBond = 0, DownBond = 0;
    int Xmax = 0, Ymax = 0;
    int KolvoZnakovY = 0;

    // Appends a point to curve n (1 .. 20; others are ignored) and widens
    // the ranges; the caller draws once after a batch of points.
    void AddGraficPoint(Extended x, Extended y, int n);
    void DisposeGraficData();
    void SetMargins(int width, int height);
    int NumberPoints(int n) const { return static_cast<int>(Curves[n].size()); }
    // Draws into b (its size is the picture's).
    void DrawPicture(QImage& b);
};

// The window "Графики по времени в выбранных точках".
class TPointGraficForm2 : public QWidget {
public:
    explicit TPointGraficForm2(QWidget* parent = nullptr);
    TPointGrafic2Data Data;
    platform::TPaintBox* PaintBox1;
    void AddGraficPoint(Extended x, Extended y, int n) { Data.AddGraficPoint(x, y, n); }
    void DisposeGraficData() { Data.DisposeGraficData(); }
    // Margins, picture, copy to the paint box.
    void DrawPicture();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace common
