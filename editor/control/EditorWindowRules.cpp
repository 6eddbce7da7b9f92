/*
 * Checks the texts of the region dialog and turns them into a region request or into a refusal
 * with the field at fault and a reason. CheckCreateRegion drives the rest: it parses sizes and
 * steps, asks whether the grid fits, has PictureRefusal test each visible section, and only then
 * judges the time step against dx. The first failure ends the check, so the order of the tests
 * decides which message the user sees. ConstantsRefusal sends the two steps through the same path
 * with a one-cell region.
 */
#include "editor/control/EditorWindowRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/GasTimeStep.h"
#include "common/GridSizes.h"
#include "platform/Numbers.h"
#include "platform/RunCheck.h"

namespace editor {

bool TimeStepAccepted(Extended dx, Extended dt) { return common::GasTimeStepFits(dx, dt); }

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
    // The upper bound is tested before the cast, so narrowing to int cannot change the value.
    if (!v || *v < 1 || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}
// Any exception from the parser becomes an empty result. A parsed value may still be zero,
// negative or not finite, so callers test the range themselves.
std::optional<Extended> Real(const std::string& text) {
    try {
        return platform::StrToFloat(text);
    } catch (...) {
        return std::nullopt;
    }
}
// Cells along an axis of the given length, halves to even; none below 1.
std::optional<int> CellsOfLength(Extended length, Extended dx) {
    // Callers must have checked that dx is above 0. The quotient is tested before rounding so that
    // the cast to int stays in range, and again afterwards: exactly 0.5 passes the first test but
    // rounds to 0 and is refused. A length of 1 with dx = 0.3 gives 3 cells.
    const Extended n = length / dx;
    if (!std::isfinite(n) || n < 0.5 || n > std::numeric_limits<int>::max()) return std::nullopt;
    const auto cells = platform::Round(n);
    if (cells < 1) return std::nullopt;
    return static_cast<int>(cells);
}
}  // namespace

std::string LargestRegionText(int x, int y, bool spatial) {
    const std::int64_t entries = common::kMaxPoleEntries;
    // The largest cube, and the largest last size beside the first two given.
    int cube = 1;
    // Each pass tests the next cube, hence + 5 for one more cell and four layer cells. With 1000
    // entries it would stop at 6, since 10 * 10 * 10 fits and 11 * 11 * 11 does not. A flat region
    // has one cell in Z, so its third factor is 1 + 4 = 5.
    while (spatial ? (std::int64_t{cube} + 5) * (cube + 5) * (cube + 5) <= entries
                   : (std::int64_t{cube} + 5) * (cube + 5) * 5 <= entries)
        ++cube;
    std::string text = "редактор берет области до " + std::to_string(entries) +
                       " ячеек вместе с двумя фиктивными слоями у каждой грани, (X+4)(Y+4)" +
                       (spatial ? "(Z+4)" : "·5") + ", например " + std::to_string(cube) + " × " +
                       std::to_string(cube) + (spatial ? " × " + std::to_string(cube) : std::string());
    if (x >= 1 && y >= 1) {
        // The hint for the last size appears only when at least one cell fits there: the test with
        // factor 5 makes the quotient 5 or more, so subtracting 4 leaves 1 or more. A flat region
        // gets the largest Y for its X, and the given y is then only checked for being positive.
        const std::int64_t xy = (std::int64_t{x} + 4) * (std::int64_t{y} + 4);
        if (spatial && xy * 5 <= entries)
            text += "; при X = " + std::to_string(x) + " и Y = " + std::to_string(y) + " наибольшее Z = " +
                    std::to_string(entries / xy - 4);
        else if (!spatial && (std::int64_t{x} + 4) * 5 * 5 <= entries)
            text += "; при X = " + std::to_string(x) + " наибольшее Y = " +
                    std::to_string(entries / ((std::int64_t{x} + 4) * 5) - 4);
    }
    return text;
}

namespace {
// The largest of `scales` at which `across` by `up` cells fit `width` by
// `height` pixels with neither side thinner than the least; 0 when none.
Extended SeenScale(const std::vector<Extended>& scales, int across, int up, int width, int height) {
    Extended best = 0;
    for (const Extended s : scales)
        if (across * s <= width && up * s <= height && std::min(across, up) * s >= kLeastSidePixels)
            best = std::max(best, s);
    return best;
}
// The most cells across `width` pixels seen beside `other` cells along the
// other side of `otherPixels`: 0 when none is.
int LargestBeside(const std::vector<Extended>& scales, int other, int width, int otherPixels) {
    // The first loop finds an upper limit from the scales at which the other side fits; the second
    // lowers it until the whole rectangle passes SeenScale. With scales 1, 2 and 4, width 400 and
    // 2 cells on the other side, the limit is 400, but scale 1 shows that side only 2 pixels
    // thick. The count drops to 200, which fits at scale 2.
    long long most = 0;
    for (const Extended s : scales)
        if (other * s <= otherPixels) most = std::max(most, static_cast<long long>(std::floor(width / s)));
    most = std::min<long long>(most, std::numeric_limits<int>::max());
    // The side found may not be thinner than the least either.
    while (most > 0 && SeenScale(scales, static_cast<int>(most), other, width, otherPixels) <= 0) --most;
    return static_cast<int>(most);
}
}  // namespace

std::string PictureRefusal(const TCreateRegionRules& rules, int across, int up, const char* acrossName,
                           const char* upName, bool& acrossField) {
    acrossField = false;
    // Without scales or a picture size there is no bound, and the empty text means accepted.
    if (rules.Scales.empty() || rules.PictureWidth <= 0 || rules.PictureHeight <= 0) return {};
    const std::vector<Extended>& scales = rules.Scales;
    const int width = rules.PictureWidth, height = rules.PictureHeight;
    if (SeenScale(scales, across, up, width, height) > 0) return {};
    // Each side is measured against the other as entered. In 400 by 300 pixels with scales 1, 2
    // and 4, a region of 2 by 300 is too thin at 1 and too tall at 2. Its 2 columns are within the
    // 400 allowed, so the up side is named, with 150 as its largest.
    const int mostAcross = LargestBeside(scales, up, width, height);
    const int mostUp = LargestBeside(scales, across, height, width);
    std::string text = "область не видна в рисунке целиком или тоньше " +
                       std::to_string(static_cast<int>(kLeastSidePixels)) + " точек; ";
    // The side to shorten is the one past the largest beside the other.
    acrossField = mostAcross > 0 && across > mostAcross;
    if (acrossField)
        return text + "при " + upName + " = " + std::to_string(up) + " наибольшее " + acrossName + " = " +
               std::to_string(mostAcross);
    if (mostUp > 0)
        return text + "при " + acrossName + " = " + std::to_string(across) + " наибольшее " + upName + " = " +
               std::to_string(mostUp);
    // Shortening one side alone cannot help here, so both limits at the smallest scale are given.
    const Extended smallest = *std::min_element(scales.begin(), scales.end());
    return text + "наибольшие " + acrossName + " = " + std::to_string(static_cast<int>(width / smallest)) + ", " +
           upName + " = " + std::to_string(static_cast<int>(height / smallest));
}

TCreateRegionRequest CheckCreateRegion(const TCreateRegionInput& in, const TCreateRegionRules& rules) {
    TCreateRegionRequest r;
    r.TypeDimTask = in.Geometry == 0 ? 1 : 2;
    const bool spatial = r.TypeDimTask == 2;
    // Values already stored in r stay in a refused request, so a caller must look at Refusal
    // before using them.
    const auto refuse = [&r](TRegionField field, std::string reason, const char* refusal = kBadRegionParameters) {
        r.Refusal = refusal;
        r.BadField = field;
        r.Reason = std::move(reason);
        return r;
    };
    const auto dx = Real(in.Dx);
    // Lengths are divided by dx, so a bad dx is refused before the sizes are read. With cell
    // counts it is reported only after the sizes, the grid and the picture have passed.
    const bool dxGood = dx && *dx > 0 && std::isfinite(*dx);
    const std::string dxReason = "нужен шаг больше 0 м";
    const std::string* texts[3] = {&in.X, &in.Y, &in.Z};
    int sizes[3] = {0, 0, 1};
    const int axes = spatial ? 3 : 2;
    // The fields in the dialog's order; lengths turn into counts by dx.
    if (in.Sizing != 1 && !dxGood) return refuse(TRegionField::Dx, dxReason);
    for (int a = 0; a < axes; ++a) {
        // This relies on X, Y and Z being consecutive in TRegionField.
        const auto field = static_cast<TRegionField>(static_cast<int>(TRegionField::X) + a);
        if (in.Sizing == 1) {
            const auto n = Count(*texts[a]);
            if (!n) return refuse(field, "нужно целое число ячеек от 1");
            sizes[a] = *n;
        } else {
            const auto l = Real(*texts[a]);
            const auto n = l ? CellsOfLength(*l, *dx) : std::nullopt;
            if (!n) return refuse(field, "нужна длина от половины шага dx до " + std::to_string(INT32_MAX) + " шагов");
            sizes[a] = *n;
        }
    }
    r.X = sizes[0], r.Y = sizes[1], r.Z = sizes[2];
    // A grid the region cannot hold is a wrong entry of the dialog too.
    if (!common::GridSizesFit(r.X, r.Y, r.Z)) {
        // The largest size gets the blame, with ties going to X and then Y. Z counts as 0 in a
        // flat region so that it is not named.
        const int largest = std::max({r.X, r.Y, spatial ? r.Z : 0});
        const auto field = largest == r.X ? TRegionField::X : largest == r.Y ? TRegionField::Y : TRegionField::Z;
        return refuse(field, "слишком много ячеек: " + LargestRegionText(r.X, r.Y, spatial));
    }
    // The sections a user sees: X across Y, and in a volume X across Z and
    // Y across Z.
    struct TSection {
        int across, up;
        TRegionField acrossField, upField;
        const char *acrossName, *upName;
    };
    const TSection sections[] = {{r.X, r.Y, TRegionField::X, TRegionField::Y, "X", "Y"},
                                 {r.X, r.Z, TRegionField::X, TRegionField::Z, "X", "Z"},
                                 {r.Y, r.Z, TRegionField::Y, TRegionField::Z, "Y", "Z"}};
    // A flat region has only its first section, X across Y.
    for (int n = 0; n < (spatial ? 3 : 1); ++n) {
        const TSection& sec = sections[n];
        bool acrossField = false;
        const std::string reason = PictureRefusal(rules, sec.across, sec.up, sec.acrossName, sec.upName, acrossField);
        if (!reason.empty()) return refuse(acrossField ? sec.acrossField : sec.upField, reason);
    }
    if (!dxGood) return refuse(TRegionField::Dx, dxReason);
    const auto dt = Real(in.Dt);
    if (!(dt && *dt > 0 && std::isfinite(*dt))) return refuse(TRegionField::Dt, "нужен шаг больше 0 с");
    // The solver runs the region's file with this step.
    if (!platform::TimeStepAdvances(0, *dt)) return refuse(TRegionField::Dt, platform::kTimeStepRefused);
    r.dx = *dx;
    r.dt = *dt;
    if (in.EmptyRegion) {
        r.TypeRegion = kRegionEmpty;
        r.TypeCell = 3;
    } else {
        r.TypeRegion = kRegionWithBoundaries;
        if (in.Boundary.empty()) return refuse(TRegionField::Boundary, {}, kNoBoundaryType);
        r.TypeCell = rules.BoundaryType(in.Boundary);
    }
    // Both steps are known to be positive and finite by now, so rules that relate dx to dt can
    // divide by either. The editor's own limit runs last.
    if (rules.CheckTimeStep && !TimeStepAccepted(r.dx, r.dt))
        return refuse(TRegionField::Dt, common::GasTimeStepBound(r.dx, r.dt), kTooLargeTimeStep);
    if (rules.TimeStepLimit)
        if (std::string why = rules.TimeStepLimit(r.dx, r.dt, spatial); !why.empty())
            return refuse(TRegionField::Dt, std::move(why), kTooLargeTimeStep);
    // The cast comes first so that the product is formed in long long. The limit itself gives no
    // warning: 200 by 200 by 150 is exactly 6000000 and leaves the flag false.
    r.ManyCells = static_cast<long long>(r.X) * r.Y * r.Z > kManyCells;
    return r;
}

std::string ConstantsRefusal(const std::string& dxText, const std::string& dtText, const TCreateRegionRules& rules,
                             TRegionField& field, bool spatial) {
    // Sizing keeps its default of cell counts, so the sizes of 1 need no dx, and an empty region
    // needs no boundary text.
    TCreateRegionInput in;
    in.Geometry = spatial ? 1 : 0;
    in.X = in.Y = in.Z = "1";
    in.Dx = dxText;
    in.Dt = dtText;
    in.EmptyRegion = true;
    const TCreateRegionRequest r = CheckCreateRegion(in, rules);
    field = r.BadField;
    if (r.Refusal.empty()) return {};
    // The general heading about region parameters is dropped as it does not suit a dialog of
    // constants; other refusals keep theirs before the reason.
    return r.Refusal == kBadRegionParameters ? r.Reason : r.Refusal + ": " + r.Reason;
}

const std::vector<std::string>& GasAutomatonHelpLines() {
    static const std::vector<std::string> lines = {
        "../Help/automaton-express.html", "../Help/automaton-start.html",   "../Help/automaton-drawing.html",
        "../Help/automaton-results.html", "../Help/automaton-example.html", "../Help/automaton-tasks.html"};
    return lines;
}

}  // namespace editor
