#include "editor/control/EditorWindowRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/GridSizes.h"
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

TCreateRegionRequest CheckCreateRegion(const TCreateRegionInput& in, const TCreateRegionRules& rules) {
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
    // A grid the region cannot hold is a wrong entry of the dialog too.
    good = good && common::GridSizesFit(r.X, r.Y, r.Z);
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
        r.TypeCell = rules.BoundaryType(in.Boundary);
    }
    if (rules.CheckTimeStep && !TimeStepAccepted(r.dx, r.dt)) {
        r.Refusal = kTooLargeTimeStep;
        return r;
    }
    r.ManyCells = static_cast<long long>(r.X) * r.Y * r.Z > kManyCells;
    return r;
}

const std::vector<std::string>& GasAutomatonHelpLines() {
    static const std::vector<std::string> lines = {
        "../Help/automaton-express.html", "../Help/automaton-start.html",   "../Help/automaton-drawing.html",
        "../Help/automaton-results.html", "../Help/automaton-example.html", "../Help/automaton-tasks.html"};
    return lines;
}

}  // namespace editor
