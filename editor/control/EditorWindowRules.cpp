#include "editor/control/EditorWindowRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Numbers.h"

namespace editor {

bool TimeStepAccepted(Extended dx, Extended dt) {
    if (!(dt > 0) || !(dx > 0)) return false;
    // Four units in the last place of 1000 cover the rounding of the two
    // texts and of the division.
    constexpr Extended kAllowance = 4 * std::numeric_limits<Extended>::epsilon();
    return dx / dt >= 1000 * (1 - kAllowance);
}

int BoundaryCellType(const std::string& text) {
    static const std::pair<const char*, int> types[] = {{"Wall", 1},    {"Inlet", 4},   {"Thermal wall", 5},
                                                        {"Outlet", 6},  {"Opening", 8}, {"Porosity", 9}};
    for (const auto& [name, type] : types)
        if (text == name) return type;
    return 0;
}

namespace {
std::optional<int> Count(const std::string& text) {
    const auto v = platform::TryParseInteger(text);
    if (!v || *v < 1 || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}
std::optional<Extended> Real(const std::string& text) {
    try {
        return platform::StrToFloat(text);
    } catch (...) {
        return std::nullopt;
    }
}
// Cells along an axis of the given length, halves to even; none below 1.
std::optional<int> CellsOfLength(Extended length, Extended dx) {
    const Extended n = length / dx;
    if (!std::isfinite(n) || n < 0.5 || n > std::numeric_limits<int>::max()) return std::nullopt;
    const auto cells = platform::Round(n);
    if (cells < 1) return std::nullopt;
    return static_cast<int>(cells);
}
}  // namespace

TCreateRegionRequest CheckCreateRegion(const TCreateRegionInput& in) {
    TCreateRegionRequest r;
    r.TypeDimTask = in.Geometry == 0 ? 1 : 2;
    const bool spatial = r.TypeDimTask == 2;
    const auto dx = Real(in.Dx);
    const auto dt = Real(in.Dt);
    bool good = dx && dt && *dx > 0 && *dt > 0 && std::isfinite(*dx) && std::isfinite(*dt);
    if (good && in.Sizing == 1) {
        const auto x = Count(in.X), y = Count(in.Y);
        const auto z = spatial ? Count(in.Z) : std::optional<int>(1);
        good = x && y && z;
        if (good) r.X = *x, r.Y = *y, r.Z = *z;
    } else if (good) {
        const auto lx = Real(in.X), ly = Real(in.Y);
        const auto lz = spatial ? Real(in.Z) : std::optional<Extended>(0);
        good = lx && ly && lz;
        if (good) {
            const auto x = CellsOfLength(*lx, *dx), y = CellsOfLength(*ly, *dx);
            const auto z = spatial ? CellsOfLength(*lz, *dx) : std::optional<int>(1);
            good = x && y && z;
            if (good) r.X = *x, r.Y = *y, r.Z = *z;
        }
    }
    if (!good) {
        r.Refusal = kBadRegionParameters;
        return r;
    }
    r.dx = *dx;
    r.dt = *dt;
    if (in.EmptyRegion) {
        r.TypeRegion = kRegionEmpty;
        r.TypeCell = 3;
    } else {
        r.TypeRegion = kRegionWithBoundaries;
        if (in.Boundary.empty()) {
            r.Refusal = kNoBoundaryType;
            return r;
        }
        r.TypeCell = BoundaryCellType(in.Boundary);
    }
    if (!TimeStepAccepted(r.dx, r.dt)) {
        r.Refusal = kTooLargeTimeStep;
        return r;
    }
    r.ManyCells = static_cast<long long>(r.X) * r.Y * r.Z > kManyCells;
    return r;
}

Extended ZoomOfStep(int step) {
    if (step >= 1) return std::min(step, 25);
    static const Extended fractions[5] = {0.5, 0.25, 1.0 / 6, 0.125, 0.1};
    return fractions[std::clamp(-step, 0, 4)];
}

void WheelZoom(TEditorZoom& zoom, int delta) {
    if (delta > 0)
        --zoom.cf;
    else
        ++zoom.cf;
    if (zoom.cf == 3) {
        zoom.cf = 0;
        zoom.SecondCoeffitiont = std::max(zoom.SecondCoeffitiont - 1, -4);
        zoom.Coeffitiont = ZoomOfStep(zoom.SecondCoeffitiont);
    } else if (zoom.cf == -3) {
        zoom.cf = 0;
        if (zoom.Coeffitiont + 1 > 25) {
            zoom.SecondCoeffitiont = 25;
            zoom.Coeffitiont = 25;
        } else {
            ++zoom.SecondCoeffitiont;
            zoom.Coeffitiont = ZoomOfStep(zoom.SecondCoeffitiont);
        }
    }
}

void WholeSectionZoom(TEditorZoom& zoom, int W, int H, int NumX, int NumY) {
    if (NumX < 1 || NumY < 1) return;
    const Extended s = std::min(static_cast<Extended>(W) / NumX, static_cast<Extended>(H) / NumY);
    if (s >= 1) {
        zoom.SecondCoeffitiont = static_cast<int>(platform::Trunc(std::min<Extended>(s, 25)));
        zoom.Coeffitiont = zoom.SecondCoeffitiont;
        return;
    }
    const int step = s >= 0.5 ? 0 : s >= 0.25 ? -1 : s >= 1.0 / 6 ? -2 : s >= 0.125 ? -3 : -4;
    zoom.SecondCoeffitiont = step;
    zoom.Coeffitiont = ZoomOfStep(step);
}

std::string ZoomText(Extended zoom) { return platform::FloatToStr(zoom); }

const std::vector<std::string>& GasAutomatonHelpLines() {
    static const std::vector<std::string> lines = {
        "../Help/automaton-express.html", "../Help/automaton-start.html",   "../Help/automaton-drawing.html",
        "../Help/automaton-results.html", "../Help/automaton-example.html", "../Help/automaton-tasks.html"};
    return lines;
}

}  // namespace editor
