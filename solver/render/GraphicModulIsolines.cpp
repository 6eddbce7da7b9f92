// Isolines of the shown scalar and of the overlay quantities: quads between
// the centres of four cells, every multiple of the step between a quad's
// smallest and largest corner drawn as one segment.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "solver/render/GraphicModul.h"

namespace solver {

using platform::TColor;

namespace {
bool IsolineCorner(int type) { return type == 0 || type == 4; }

// Bands of cells that are no corner, and of values too near a level.
constexpr std::int32_t kNoCorner = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kNearLevel = kNoCorner + 1;

// Which corner stands in for an unusable one, in order of preference.
constexpr int kStandIns[4][3] = {{1, 3, 2}, {0, 2, 3}, {3, 1, 0}, {2, 0, 1}};
}  // namespace

std::array<Extended, 4> TGraphSection::CellRectangle(int i, int j) const {
    const Extended c = Zoom();
    return {(i - 1) * c, i * c, static_cast<Extended>(NumY - j - 1) * c, static_cast<Extended>(NumY - j) * c};
}

int TGraphSection::GetAdditionalIsolinePalitra(int Code) const {
    const int number = OverlayNumber(Code);
    return number == 0 ? 0 : AddIsoline[static_cast<std::size_t>(number)].TypeIsolinePalitra;
}

int TGraphSection::GetAdditionalIsolineColorMode(int Code) const {
    const int number = OverlayNumber(Code);
    return number == 0 ? 0 : AddIsoline[static_cast<std::size_t>(number)].TypeSetIsolineColor;
}

void TGraphSection::DrawIsolines(TColor, bool Background, bool Additional, Extended Step, int Code) {
    platform::TCanvas& cv = Picture();
    if (!Additional) {
        cv.PenColor = IsolineColor;
        cv.PenWidth = std::max<int>(1, IsolineTol);
    } else if (const int number = OverlayNumber(Code)) {
        const TIsolineStyle& style = AddIsoline[static_cast<std::size_t>(number)];
        cv.PenColor = style.IsolineColor;
        cv.PenWidth = std::max<int>(1, style.IsolineTol);
    }
    cv.BrushColor = platform::clWhite;
    const int c = Zoom();
    if (Background) cv.Rectangle(0, 0, c * NumX, c * NumY);

    const int nx = DrawnColumns(), ny = DrawnRows();
    Extended step = Step;
    // A step that is not above zero has no levels to draw.
    if (DrawScalPicture && step > 0 && std::isfinite(step)) {
        const common::TScalarPole& z = *DrawScalPicture;
        // More levels than a picture can show are thinned to every m-th one,
        // so that the quads agree and the work stays bounded.
        Extended lo = 0, hi = 0;
        bool any = false;
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                if (!IsolineCorner(TC(i, j)) || !std::isfinite(z(i, j))) continue;
                lo = any ? std::min(lo, z(i, j)) : z(i, j);
                hi = any ? std::max(hi, z(i, j)) : z(i, j);
                any = true;
            }
        const Extended levels = any ? (hi - lo) / step : 0;
        if (levels > kMaxIsolineLevels) step *= std::ceil(levels / kMaxIsolineLevels);

        // Which band between two levels each corner cell lies in, when it
        // lies clearly inside one: a quad whose usable corners all lie in
        // the same band crosses no level and is passed over at once.
        const auto band = [&](int i, int j) -> std::int32_t& {
            return isolineBands_[static_cast<std::size_t>(i) * static_cast<std::size_t>(ny + 1) +
                                 static_cast<std::size_t>(j)];
        };
        isolineBands_.assign(static_cast<std::size_t>(nx + 1) * static_cast<std::size_t>(ny + 1), kNoCorner);
        const double perStep = 1 / static_cast<double>(step);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                if (!IsolineCorner(TC(i, j))) continue;
                const double q = static_cast<double>(z(i, j)) * perStep;
                const double below = std::floor(q);
                // Within 1e-7 of a level the exact test decides.
                const bool clear = std::fabs(q) < 1e7 && q - below > 1e-7 && q - below < 1 - 1e-7;
                band(i, j) = clear ? static_cast<std::int32_t>(below) : kNearLevel;
            }

        const Extended cz = c;
        for (int i = 1; i < nx; ++i)
            for (int j = 1; j < ny; ++j) {
                const int types[4] = {TC(i, j), TC(i + 1, j), TC(i + 1, j + 1), TC(i, j + 1)};
                if (types[0] != 0 && types[1] != 0 && types[2] != 0 && types[3] != 0) continue;
                std::int32_t common = kNoCorner;
                bool oneBand = true;
                for (const std::int32_t b : {band(i, j), band(i + 1, j), band(i + 1, j + 1), band(i, j + 1)}) {
                    if (b == kNoCorner) continue;
                    oneBand = oneBand && b != kNearLevel && (common == kNoCorner || b == common);
                    common = b;
                }
                if (oneBand) continue;
                const Extended values[4] = {z(i, j), z(i + 1, j), z(i + 1, j + 1), z(i, j + 1)};
                // The corners repeat the values of the usable cells: a quad
                // that no level crosses is passed over before it is built.
                Extended lo = 0, hi = 0;
                bool first = true;
                for (int k = 0; k < 4; ++k) {
                    if (!IsolineCorner(types[k])) continue;
                    lo = first || values[k] < lo ? values[k] : lo;
                    hi = first || values[k] > hi ? values[k] : hi;
                    first = false;
                }
                if (!(step * TruncOf(lo / step + 1) <= hi)) continue;
                TIsolineQuad quad;
                for (int k = 0; k < 4; ++k) {
                    int from = k;
                    for (int n = 0; !IsolineCorner(types[from]) && n < 3; ++n) from = kStandIns[k][n];
                    quad.z[k] = values[from];
                }
                // The mean of the rows above cells (i + 1, j) and (i + 1, j - 1).
                quad.X1 = i * cz;
                quad.X2 = (i + 1) * cz;
                quad.Y1 = (NumY - j - 0.5) * cz;
                quad.Y2 = (NumY - j + 0.5) * cz;
                DrawCellIsolines(quad, Additional, step, Code);
            }
    }
    if (Background)
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                const int type = TC(i, j);
                if (type == 0 || type == 3) continue;
                PaintCell(i, j, type == 8 ? 0xC8C8C8 : platform::clBlack);
            }
    if (GridLines) DrawGridLines(platform::clGray);
    if (NumberPointsVolumes() > 0) DrawPointsVolumes();
    if (!Additional && TypeSetIsolineColor == 2 && DrawScale) {
        const Extended range = MaxValue - MinValue;
        std::int64_t n = RoundLevelCount(range / Scale_Step);
        if (n > 250) {
            n = 250;
            Scale_Step = range / 250;
            Know(Scale_Step);
        }
        // A step over twice the range leaves no level to show.
        if (n >= 1) DrawScalarLegend(MakeScaleLevels(static_cast<int>(n), MinValue, Scale_Step, ScalePalette()));
    }
}

void TGraphSection::DrawCellIsolines(const TIsolineQuad& quad, bool Additional, Extended Step, int Code) {
    if (!(Step > 0) || !std::isfinite(Step)) return;
    const Extended vmax = std::max({quad.z[0], quad.z[1], quad.z[2], quad.z[3]});
    const Extended vmin = std::min({quad.z[0], quad.z[1], quad.z[2], quad.z[3]});
    if (!std::isfinite(vmax) || !std::isfinite(vmin)) return;
    // Levels are multiples of the step; one equal to the minimum is skipped.
    Extended L = Step * TruncOf(vmin / Step + 1);
    // Levels only grow: when the first lies above the quad, none crosses it.
    if (L > vmax) return;
    std::int64_t count = RoundLevelCount((vmax - vmin) / Step + 1);
    if (count <= 0) return;
    count = std::min<std::int64_t>(count, kMaxIsolineLevels + 2);
    platform::TCanvas& cv = Picture();
    const bool byPalette = Additional ? GetAdditionalIsolineColorMode(Code) == 2 : TypeSetIsolineColor == 2;
    const int palette = Additional ? GetAdditionalIsolinePalitra(Code) : TypeIsolinePalitra;
    for (std::int64_t n = 0; n < count; ++n, L += Step) {
        TPixelSegment s;
        if (!IsolineSegment(quad, L, s)) continue;
        if (byPalette)
            cv.PenColor =
                PaletteColor(palette, Additional ? NormalizeAdditionalIsolineValue(Code, L) : NormalizeScaleValue(L));
        cv.Line(s.x1, s.y1, s.x2, s.y2);
    }
}

}  // namespace solver
