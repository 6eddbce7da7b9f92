#include "fields1d/model/HistorySurface.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace fields1d {

void THistorySurface::SetPole(const TFieldModel& m) {
    const int S = m.NumberSavedInHistory();
    const int N = std::min(m.NumberX, m.History.Nodes());
    NumX = S;
    NumY = N;
    ScalarPole.assign(static_cast<std::size_t>(S) + 1, std::vector<Extended>(static_cast<std::size_t>(N) + 1, 0));
    if (!Repeated) {
        MaxValue = -(1e11L - 1);
        MinValue = 1e17L;
    }
    if (S < 1) return;
    for (int t = 1; t <= S; ++t)
        for (int i = 1; i <= N; ++i) {
            const Extended v = m.History.Value(i, t);
            ScalarPole[t][i] = v;
            if (!Repeated) UpdateMinMax(v);
        }
    if (std::fabs(MinValue - MaxValue) < 1e-10L) {
        MinValue = 0;
        MaxValue = 300;
    }
    if (!Repeated && symmetric_) {
        const Extended M = std::max(std::fabs(MinValue), std::fabs(MaxValue));
        MinValue = -M;
        MaxValue = M;
    }
    BuildSurfaceGrid();
    Repeated = true;
}

namespace {
// The indices a spacing draws (1, 1 + s, ... shifted by the offset), then
// always the last.
std::vector<int> Drawn(int count, int spacing, int offset) {
    std::vector<int> at;
    for (int d = 1; d <= count; d += spacing)
        if (d + offset <= count) at.push_back(d + offset);
    at.push_back(count);
    return at;
}
}  // namespace

void THistorySurface::BuildSurfaceGrid() {
    if (!Repeated) {
        if (SetPhaseFreq) {
            SetPhaseFreq = false;
        } else {
            Freq_X = std::max<int>(1, static_cast<int>(platform::Round(NumX / 20.0L)));
            Freq_Y = std::max<int>(1, static_cast<int>(platform::Round(NumY / 20.0L)));
            PhaseX = PhaseY = 0;
        }
    }
    if (NumX < 1 || NumY < 1) {
        SetNumberFigurPoints(0);
        SetNumberFigurLines(0);
        return;
    }
    // The figure is sized by the spacing it is drawn with, never below 1.
    const std::vector<int> rows = Drawn(NumX, std::max(1, Freq_X + PhaseX), Draw_X);
    const std::vector<int> cols = Drawn(NumY, std::max(1, Freq_Y + PhaseY), Draw_Y);
    const int points = static_cast<int>(rows.size()) * NumY + static_cast<int>(cols.size()) * NumX;
    SetNumberFigurPoints(points);
    SetNumberFigurLines(points);
    const Extended range = MinValue - MaxValue;
    const auto z = [&](int t, int i) {
        return range != 0 ? static_cast<int>(platform::Round((MaxValue - ScalarPole[t][i]) * Ymax / range)) : 0;
    };
    int p = 0, l = 0;
    for (int t : rows)
        for (int i = 1; i <= NumY; ++i) {
            Points[++p] = {10 * (t - 1), 10 * (i - 1), z(t, i)};
            if (i > 1) Lines[++l] = {p - 1, p, false};
        }
    for (int i : cols)
        for (int t = 1; t <= NumX; ++t) {
            Points[++p] = {10 * (t - 1), 10 * (i - 1), z(t, i)};
            if (t > 1) Lines[++l] = {p - 1, p, false};
        }
    NumberLines = l;
    CenterSurface();
}

}  // namespace fields1d
