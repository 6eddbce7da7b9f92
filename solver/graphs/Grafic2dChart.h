#pragma once
// The chart of a line graph: the samples along the line, up to 100 frozen
// curves, the value scale with its margins, and the picture drawn into a
// bitmap pixel by pixel (frame, dashed grid, value labels, frozen curves in
// palette colours or fading shades, the current curve in red).
#include <QImage>

#include <array>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Extended.h"
#include "solver/control/GraphSlots.h"

namespace platform {
class TCanvas;
}

namespace solver {

class TGrafic2dChart {
public:
    static constexpr int MaxFrozen = 100;
    static constexpr Extended StartMax = -99999999999.0;
    static constexpr Extended StartMin = 1e17;

    TGrafic2dChart();

    // Samples 1..NumCells (entry 0 stays absent).
    std::vector<ScalarCell> ScalarPole;
    int NumCells = 0;
    bool Repeated = false;
    bool GraficCreated = false;
    Extended MaxValue = 0, MinValue = 0;
    // Frozen curves, oldest first, each with its own samples (entry 0
    // unused); changed through AddToScalarPole (or followed by
    // FrozenCurvesChanged).
    std::vector<std::vector<ScalarCell>> AddScalarPole;
    void FrozenCurvesChanged() { ++frozenVersion_; }
    int NumberAdditionalScalarPole() const { return static_cast<int>(AddScalarPole.size()); }
    std::array<platform::TColor, 20> Colors{};

    QImage b;
    int LeftBond = 0, RightBond = 0, UpBond = 0, DownBond = 0;
    int Xmax = 0, Ymax = 0;
    int NumberLinesAxisX = 4, NumberLinesAxisY = 4;
    int KolvoZnakovY = 0;
    int LineTol = 1;
    // 0 palette colours, 1 fading shades of scheme ColorAddGrafics (0..4)
    // over ColorAddGraficsPeriod curves.
    int TypeSetAddGraficsColor = 0;
    int ColorAddGrafics = 0;
    int ColorAddGraficsPeriod = 1;

    // The bitmap's size; the plot area follows it and the margins.
    void Resize(int width, int height);
    // Takes the samples of a line. Unless Repeated, the count and the scale
    // are set from them; then the margins, and the chart counts as created.
    void TakeSamples(const std::vector<ScalarCell>& samples);
    void SetNewRepeated() {
        Repeated = false;
        autoScale_ = true;
    }
    // A scale given by the user or another window: kept by the refreshes.
    void SetScale(Extended maxValue, Extended minValue) {
        MaxValue = maxValue;
        MinValue = minValue;
        autoScale_ = false;
    }
    // The scale is the one fitted to the samples: a refresh whose values
    // leave it widens it, so that the curve never runs off the chart.
    bool AutoScale() const { return autoScale_; }
    // No sample of the line lies on a cell of the region (a line drawn
    // outside it): the chart says so instead of showing an empty frame.
    bool MissesTheRegion() const;
    void UpdateMinMax(Extended v) {
        if (v < MinValue) MinValue = v;
        if (v > MaxValue) MaxValue = v;
    }
    // The scale fitted to the samples that carry gas, a twentieth of their
    // range wider on each side.
    void StretchBounds();
    // While fitted: a curve leaving the scale widens it with room to spare,
    // a curve shrunk to a fifth of it is fitted again.
    void FollowTheCurve();
    void SetMargins();
    // Pixels of the longer of the two bounds as labels; sets the decimals.
    static int CalcLabelWidth(int charWidth, Extended a, Extended b, int& decimals);
    // The current samples become the newest frozen curve; beyond 100 the
    // oldest drops out.
    void AddToScalarPole();
    // Colour of frozen curve e (1 oldest .. NumberAdditionalScalarPole).
    platform::TColor FrozenColor(int e) const;
    // The chart into `b`: everything anew, or the plot area only.
    void DrawPicture(bool NewLegend);

    // Mouse rescaling: the left button drags the top, the right the bottom.
    void BeginScaleDrag(int button, int y);
    void DragScale(int y);
    void EndScaleDrag() { mdown = false; }
    bool Dragging() const { return mdown; }

    // Sample positions in the bitmap.
    int SampleX(int i, int count) const;
    int ValueY(Extended v) const;

private:
    // What the picture under the current curve depends on.
    struct TBackKey {
        int W, H, Left, Right, Up, Down;
        Extended Max, Min;
        int Decimals, LineTol, AxisX, AxisY, TypeSet, Scheme, Period;
        unsigned Frozen;
        std::array<platform::TColor, 20> Palette;
        bool operator==(const TBackKey&) const = default;
    };
    TBackKey BackKey() const;
    // Labels (with NewLegend), frame, grid and frozen curves.
    void DrawBackground(platform::TCanvas& c, bool NewLegend);
    void DrawCurve(platform::TCanvas& c, const std::vector<ScalarCell>& samples, int count, platform::TColor color);

    QImage back_;
    TBackKey backKey_{};
    unsigned frozenVersion_ = 0;
    // Numbers of the samples under the plot frame.
    void DrawSampleNumbers(platform::TCanvas& c);
    bool autoScale_ = true;
    bool mdown = false;
    int Y_OnDown = 0, Button_OnDown = 0;
    Extended MaxValue_OnDown = 0, MinValue_OnDown = 0;
};

// Said on the chart of a line that misses the region's cells, in two lines.
inline constexpr const char* kLineMissesRegion[2] = {"Линия графика не проходит по ячейкам области.",
                                                     "Проведите линию по области."};

// A value label: fixed notation with `decimals` decimals, at least two wide.
std::string ChartLabel(Extended v, int decimals);

}  // namespace solver
