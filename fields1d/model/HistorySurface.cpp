/*
 * Turns the saved profiles into a wire figure, with one polyline for a drawn moment and one for a
 * drawn node. SetPole copies the samples, finds the scale unless Repeated is set, and calls
 * BuildSurfaceGrid, which chooses the spacing on the same condition; Repeated is therefore set
 * only after the build. The phase drag changes just the offsets, which show at the next build.
 */
#include "fields1d/model/HistorySurface.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace fields1d {

void THistorySurface::SetPole(const TFieldModel& m, common::TDvigFigure& figure, int Ymax) {
    const int S = m.NumberSavedInHistory();
    // Value does not check its index, so the smaller of the two node counts bounds the reading.
    const int N = std::min(m.NumberX, m.History.Nodes());
    NumX = S;
    NumY = N;
    ScalarPole.assign(static_cast<std::size_t>(S) + 1, std::vector<common::TSurfaceSample>(static_cast<std::size_t>(N) + 1));
    if (!Repeated) {
        MaxValue = -(1e11L - 1);
        MinValue = 1e17L;
    }
    if (S < 1) return;
    for (int t = 1; t <= S; ++t)
        for (int i = 1; i <= N; ++i) {
            const Extended v = m.History.Value(i, t);
            Sample(t, i) = {v, true};
            if (!Repeated) UpdateMinMax(v);
        }
    // A range narrower than 1e-10 gives way to 0 .. 300, which a symmetric scale then widens to
    // -300 .. 300.
    if (std::fabs(MinValue - MaxValue) < 1e-10L) {
        MinValue = 0;
        MaxValue = 300;
    }
    if (!Repeated && symmetric_) {
        const Extended M = std::max(std::fabs(MinValue), std::fabs(MaxValue));
        MinValue = -M;
        MaxValue = M;
    }
    BuildSurfaceGrid(figure, Ymax);
    Repeated = true;
}

namespace {
// The indices a spacing draws (1, 1 + s, ... shifted by the offset), then
// always the last.
std::vector<int> Drawn(int count, int spacing, int offset) {
    std::vector<int> at;
    for (int d = 1; d <= count; d += spacing)
        if (d + offset <= count) at.push_back(d + offset);
    // Count 10, spacing 4 and offset 2 give 3, 7, 10. With offset 1 the list is 2, 6, 10, 10; the
    // figure's sizes come from the list's length, so a repeat is counted too.
    at.push_back(count);
    return at;
}
}  // namespace

void THistorySurface::BuildSurfaceGrid(common::TDvigFigure& figure, int Ymax) {
    if (!Repeated) {
        if (SetPhaseFreq) {
            // The flag keeps a spacing set beforehand and is used up by this one build.
            SetPhaseFreq = false;
        } else {
            Freq_X = std::max<int>(1, static_cast<int>(platform::Round(NumX / 20.0L)));
            Freq_Y = std::max<int>(1, static_cast<int>(platform::Round(NumY / 20.0L)));
            PhaseX = PhaseY = 0;
        }
    }
    if (NumX < 1 || NumY < 1) {
        figure.SetNumberFigurPoints(0);
        figure.SetNumberFigurLines(0);
        CenterSurface(figure, Ymax);
        return;
    }
    // The figure is sized by the spacing it is drawn with, never below 1.
    const std::vector<int> rows = Drawn(NumX, std::max(1, Freq_X + PhaseX), Draw_X);
    const std::vector<int> cols = Drawn(NumY, std::max(1, Freq_Y + PhaseY), Draw_Y);
    // 300 moments and 200 nodes at spacings 15 and 10 give 21 rows and 21 columns: 10500 points
    // and 10458 lines.
    const int points = static_cast<int>(rows.size()) * NumY + static_cast<int>(cols.size()) * NumX;
    const int lines = static_cast<int>(rows.size()) * (NumY - 1) + static_cast<int>(cols.size()) * (NumX - 1);
    figure.SetNumberFigurPoints(points);
    figure.SetNumberFigurLines(lines);
    const auto z = [&](int t, int i) { return MaxValue != MinValue ? Height(Sample(t, i).Value, Ymax) : 0; };
    int p = 0, l = 0;
    const auto point = [&](int t, int i) {
        figure.Points[static_cast<std::size_t>(++p)] = {10 * (t - 1), 10 * (i - 1), z(t, i)};
    };
    // Joins the last two points, so it must follow the point it ends at.
    const auto line = [&] { figure.Lines[static_cast<std::size_t>(++l)] = {p - 1, p, 0}; };
    for (int t : rows)
        for (int i = 1; i <= NumY; ++i) {
            point(t, i);
            if (i > 1) line();
        }
    for (int i : cols)
        for (int t = 1; t <= NumX; ++t) {
            point(t, i);
            if (t > 1) line();
        }
    CenterSurface(figure, Ymax);
}

void THistorySurface::BeginPhaseDrag(int x, int y) {
    phaseX_ = x;
    phaseY_ = y;
    drawXOnDown_ = Draw_X;
    drawYOnDown_ = Draw_Y;
}

void THistorySurface::DragPhase(int x, int y) {
    // The offset wraps within the spacing: a whole period brings the same
    // lines back.
    const auto wrap = [](int v, int period) {
        period = std::max(period, 1);
        // The remainder of a negative number is negative in C++; adding the period turns -3 within
        // 15 into 12.
        return ((v % period) + period) % period;
    };
    Draw_X = wrap(drawXOnDown_ + (y - phaseY_) / kPhasePixels, Freq_X + PhaseX);
    Draw_Y = wrap(drawYOnDown_ + (x - phaseX_) / kPhasePixels, Freq_Y + PhaseY);
}

}  // namespace fields1d
