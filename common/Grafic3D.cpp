/*
 * Turns a grid of samples into a centred wireframe and changes its scale and mesh by mouse drags.
 * BeginSampling prepares the grid, the caller writes samples and widens the bounds through
 * UpdateMinMax, and FinishSampling builds the figure and sets Repeated. While Repeated holds and
 * the size is the same, later passes keep the bounds and mesh steps, so a user's adjustments
 * survive new samples. BeginDrag must come before the drag methods, which change bounds or steps
 * but leave the figure as it is until the next build.
 */
#include "common/Grafic3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Numbers.h"

namespace common {

namespace {

// A rounded step, at least 1 so the build always advances.
int Step(Extended v) {
    // The negated comparison also catches NaN, which must not reach the conversion to int.
    if (!(v < 1e9)) return 1000000000;
    return static_cast<int>(std::max<std::int64_t>(platform::Round(v), 1));
}

}  // namespace

void TGrafic3dCore::BeginSampling(int numX, int numY) {
    NumX = std::max(numX, 0);
    NumY = std::max(numY, 0);
    // Index 0 is unused, hence the sizes of one more. Column 1 stands for the others, which were
    // sized alike; with NumX 0 there is no column 1 to look at.
    if (Repeated && ScalarPole.size() == static_cast<std::size_t>(NumX) + 1 &&
        (NumX == 0 || ScalarPole[1].size() == static_cast<std::size_t>(NumY) + 1))
        return;
    // A grid of another size than the scaled one is sized anew.
    Repeated = false;
    ScalarPole.assign(static_cast<std::size_t>(NumX) + 1,
                      std::vector<TSurfaceSample>(static_cast<std::size_t>(NumY) + 1));
    // The bounds start crossed, maximum far below minimum, so that the first ordinary sample sets
    // both.
    MaxValue = StartMax;
    MinValue = StartMin;
}

void TGrafic3dCore::KeepFlatApart() {
    // Written as a negated >= so that NaN lands here too: a NaN sample leaves MinValue NaN, and
    // the scale becomes 0..300.
    if (!(std::fabs(MinValue - MaxValue) >= 1e-10)) {
        MinValue = 0;
        MaxValue = 300;
    }
}

void TGrafic3dCore::FinishSampling(TDvigFigure& figure, int Ymax) {
    // Flat bounds go first because Height divides by their difference. Repeated is set last
    // because the build picks fresh mesh steps only while it is false.
    KeepFlatApart();
    BuildSurfaceGrid(figure, Ymax);
    Repeated = true;
}

void TGrafic3dCore::StretchBounds(TDvigFigure& figure, int Ymax) {
    // UpdateMinMax can only widen, so the bounds are reset before the scan; otherwise a scale
    // dragged too wide would never shrink.
    MaxValue = StartMax;
    MinValue = StartMin;
    for (int i = 1; i <= NumX; ++i)
        for (int j = 1; j <= NumY; ++j) UpdateMinMax(Sample(i, j).Value);
    KeepFlatApart();
    BuildSurfaceGrid(figure, Ymax);
}

int TGrafic3dCore::FirstMeshStep(int n) { return Step(n / 20.0); }

int TGrafic3dCore::MeshLines(int n, int step) {
    if (n < 1) return 1;
    // For n = 10 and step 3 the lines are 1, 4, 7, 10 and 10 again: 1 + 9 / 3 + 1 = 5. This must
    // match the loops in BuildSurfaceGrid, which size the figure by it.
    return 1 + (n - 1) / std::max(step, 1) + 1;
}

int TGrafic3dCore::Height(Extended v, int Ymax) const {
    // With a scale of 0..300 and Ymax 200, the value 75 gives 225 * 200 / -300 = -150.
    const Extended h = (MaxValue - v) * Ymax / (MinValue - MaxValue);
    // Values far off the scale stay inside the figure's integer range.
    if (!(h > -1e7)) return h > 0 ? 10000000 : -10000000;
    if (h > 1e7) return 10000000;
    return static_cast<int>(platform::Round(h));
}

void TGrafic3dCore::BuildSurfaceGrid(TDvigFigure& figure, int Ymax) {
    if (!Repeated) {
        // SetPhaseFreq serves one build: it is cleared here, and the steps already set are kept.
        if (SetPhaseFreq) {
            SetPhaseFreq = false;
        } else {
            Freq_X = FirstMeshStep(NumX);
            Freq_Y = FirstMeshStep(NumY);
        }
    }
    Freq_X = std::max(Freq_X, 1);
    Freq_Y = std::max(Freq_Y, 1);
    const int cx = MeshLines(NumX, Freq_X), cy = MeshLines(NumY, Freq_Y);
    // cx columns of NumY points and cy rows of NumX points. A 3 by 2 grid with steps of 1 has 4 *
    // 2 + 3 * 3 = 17.
    const int count = NumX > 0 && NumY > 0 ? cx * NumY + cy * NumX : 0;
    figure.SetNumberFigurPoints(count);
    figure.SetNumberFigurLines(count);
    int p = 0, e = 0;
    const auto polyline = [&](bool column, int fixed) {
        const int n = column ? NumY : NumX;
        for (int t = 1; t <= n; ++t) {
            const int i = column ? fixed : t, j = column ? t : fixed;
            ++p;
            figure.Points[static_cast<std::size_t>(p)] = {(i - 1) * SampleStep, (j - 1) * SampleStep,
                                                          Height(Sample(i, j).Value, Ymax)};
            ++e;
            // The first point of a polyline uses up a line number without writing a line, since p
            // - 1 is the end of the previous polyline. That keeps p and e equal, and one count
            // serves both arrays.
            if (t >= 2) figure.Lines[static_cast<std::size_t>(e)] = {p - 1, p, 0};
        }
    };
    if (count > 0) {
        for (int i = 1; i <= NumX; i += Freq_X) polyline(true, i);
        // The far edge is drawn even where the step misses it; where the step hits it, the line is
        // simply doubled.
        polyline(true, NumX);
        for (int j = 1; j <= NumY; j += Freq_Y) polyline(false, j);
        polyline(false, NumY);
    }
    CenterSurface(figure, Ymax);
}

void TGrafic3dCore::CenterSurface(TDvigFigure& figure, int Ymax) const {
    int minX = 999999, maxX = -999999, minY = 999999, maxY = -999999;
    for (int k = 1; k <= figure.NumberFigurPoints(); ++k) {
        const TPoint3D& q = figure.Points[static_cast<std::size_t>(k)];
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    if (figure.NumberFigurPoints() == 0) minX = maxX = minY = maxY = 0;
    figure.CenterCoordinate_X = static_cast<int>(platform::Round((minX + maxX) / 2.0));
    figure.CenterCoordinate_Y = static_cast<int>(platform::Round((minY + maxY) / 2.0));
    // The z centre comes from the scale ends, not from the points: Ymax 200 gives -100 whatever
    // the samples are.
    figure.CenterCoordinate_Z =
        static_cast<int>(platform::Round((Height(MaxValue, Ymax) + Height(MinValue, Ymax)) / 2.0));
    const auto shift = [&](TPoint3D& q) {
        q.x -= figure.CenterCoordinate_X;
        q.y -= figure.CenterCoordinate_Y;
        q.z -= figure.CenterCoordinate_Z;
    };
    for (int k = 1; k <= figure.NumberFigurPoints(); ++k) shift(figure.Points[static_cast<std::size_t>(k)]);
    // These points move with the surface, so they must be in the same uncentred coordinates when
    // this is called.
    for (int k = 1; k <= figure.NumberAddPoints[3]; ++k) shift(figure.AdditionalPoints[3][static_cast<std::size_t>(k)]);
}

void TGrafic3dCore::BeginDrag(int button, int x, int y) {
    Button_OnDown = button;
    X_OnDown = x;
    Y_OnDown = y;
    // The drags compute from these saved values, so successive mouse moves do not compound.
    MaxValue_OnDown = MaxValue;
    MinValue_OnDown = MinValue;
    Freq_X_OnDown = Freq_X;
    Freq_Y_OnDown = Freq_Y;
}

void TGrafic3dCore::DragScaleEnds(int y) {
    const int dy = y - Y_OnDown;
    if (dy == 0) return;
    Extended& bound = Button_OnDown == 1 ? MaxValue : MinValue;
    const Extended start = Button_OnDown == 1 ? MaxValue_OnDown : MinValue_OnDown;
    // The two forms are reciprocal: dy = 100 multiplies by 1.5 and dy = -100 divides by 1.5. The
    // divisor stays above 1, and the bound keeps its sign.
    bound = dy > 0 ? (1 + 0.005 * dy) * start : start / (1 - 0.005 * dy);
    // The ends stay apart by an absolute margin as well: a bound at 0 would
    // otherwise meet the other and the heights divide by zero.
    if (MaxValue - MinValue < 1e-5) {
        // The dragged end gives way and the other stays: with MinValue 200, a maximum pulled down
        // to it stops at 202.
        if (Button_OnDown == 1)
            MaxValue = MinValue + std::max(0.01 * std::fabs(MinValue), 1e-5);
        else
            MinValue = MaxValue - std::max(0.01 * std::fabs(MaxValue), 1e-5);
    }
}

void TGrafic3dCore::DragMesh(int x, int y) {
    const int dx = x - X_OnDown, dy = y - Y_OnDown;
    const auto byDy = [dy](int start) {
        // From a step of 10, dy = 100 gives 5 and dy = -100 gives 20.
        if (dy > 0) return Step(start / (1 + 0.01 * dy));
        if (dy < 0) return Step((1 - 0.01 * dy) * start);
        return start;
    };
    if (Button_OnDown == 1) {
        Freq_X = byDy(Freq_X_OnDown);
        Freq_Y = Freq_X;
    } else if (std::abs(dy) > std::abs(dx)) {
        // The longer direction of movement picks the axis, and equal distances change nothing.
        // Moving right coarsens x, while moving down refines y.
        Freq_Y = byDy(Freq_Y_OnDown);
    } else if (std::abs(dx) > std::abs(dy)) {
        if (dx > 0) Freq_X = Step((1 + 0.01 * dx) * Freq_X_OnDown);
        if (dx < 0) Freq_X = Step(Freq_X_OnDown / (1 - 0.01 * dx));
    }
}

}  // namespace common
