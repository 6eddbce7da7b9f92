/*
 * Lists the cells that a fill pattern covers in a selected rectangle and paints them one by one.
 * PatternCells first has PatternParametersError check the periods, then lays blocks from the lower
 * corner (xl, yl) and clips them to the selection. Squares and rectangles share one branch, the
 * two kinds of lines another, and discs have their own. PaintPattern passes the resulting list to
 * the painter, so the geometry can be used without painting.
 */
#include "editor/control/FillPatterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Numbers.h"

namespace editor {

namespace {

using i64 = std::int64_t;

struct TLabels {
    const char* e[4];
};
// Rows are indexed by the value of TFillPattern and must stay in its order.
const TLabels kLabels[kFillPatternCount] = {
    {{"Период", "Размер квадрата", "", ""}},
    {{"Период по оси Х", "Размер квадрата по оси Х", "Период по оси Y", "Размер квадратапо оси Y"}},
    {{"Период", "Размер квадрата", "", ""}},
    {{"Период по оси Х", "Размер квадрата по оси Х", "Период по оси Y", "Размер квадратапо оси Y"}},
    {{"Период по вертикали", "Период по горизонтали", "", ""}},
    {{"Период по вертикали", "Период по горизонтали", "Смещение по вертикали", ""}},
    {{"Период", "Радиус круга", "", ""}},
};

// The parameters that size the blocks, by number 1..4.
std::vector<int> PeriodParameters(TFillPattern pattern) {
    // These parameters become divisors in Blocks and steps between blocks, so they must be at
    // least 1. The others may be 0 or less: a square of size 0 simply paints nothing.
    switch (pattern) {
        case TFillPattern::Rectangles:
        case TFillPattern::StaggeredRectangles:
            return {1, 3};
        case TFillPattern::Lines1:
        case TFillPattern::Lines2:
            return {1, 2};
        default:
            return {1};
    }
}

int Value(const TPatternParameters& p, int n) { return n == 1 ? p.E1 : n == 2 ? p.E2 : n == 3 ? p.E3 : p.E4; }

// Blocks of size `size` along an extent of `cells`, one more than fit.
i64 Blocks(i64 cells, i64 size) { return platform::Round(static_cast<Extended>(cells) / size) + 1; }

}  // namespace

const std::vector<std::string>& FillPatternNames() {
    static const std::vector<std::string> names{"Квадраты",
                                                "Прямоугольники",
                                                "Квадраты в шахматном порядке",
                                                "Прямоугольники в шахматном порядке",
                                                "Линии 1",
                                                "Линии 2",
                                                "Окружности"};
    return names;
}

std::string PatternParameterLabel(TFillPattern pattern, int parameter) {
    const int k = static_cast<int>(pattern);
    if (k < 0 || k >= kFillPatternCount || parameter < 1 || parameter > 4) return {};
    return kLabels[k].e[parameter - 1];
}

std::optional<std::string> PatternParametersError(TFillPattern pattern, const TPatternParameters& p) {
    for (const int n : PeriodParameters(pattern))
        if (Value(p, n) < 1)
            return "«" + PatternParameterLabel(pattern, n) + "»: нужно целое число не меньше 1";
    return std::nullopt;
}

std::vector<std::pair<int, int>> PatternCells(TFillPattern pattern, int xl, int yl, int x2, int y2,
                                              const TPatternParameters& p) {
    std::vector<std::pair<int, int>> out;
    // Bad periods give an empty list, and Blocks never divides by them.
    if (PatternParametersError(pattern, p)) return out;
    if (xl > x2) std::swap(xl, x2);
    if (yl > y2) std::swap(yl, y2);
    // Sizes are taken after the swaps, so the corners may come in any order, and the 64-bit type
    // holds the width of any pair of int corners.
    const i64 W = i64{x2} - xl + 1, H = i64{y2} - yl + 1;
    const auto put = [&](i64 x, i64 y) { out.emplace_back(static_cast<int>(x), static_cast<int>(y)); };

    switch (pattern) {
        case TFillPattern::Squares:
        case TFillPattern::Rectangles:
        case TFillPattern::StaggeredSquares:
        case TFillPattern::StaggeredRectangles: {
            const bool rect = pattern == TFillPattern::Rectangles || pattern == TFillPattern::StaggeredRectangles;
            const bool stagger =
                pattern == TFillPattern::StaggeredSquares || pattern == TFillPattern::StaggeredRectangles;
            const i64 PX = p.E1, PY = rect ? p.E3 : p.E1;
            const i64 SX = p.E2, SY = rect ? p.E4 : p.E2;
            // Every second column of blocks is shifted up by half a period: a PY of 6 gives s = 3.
            const i64 s = stagger ? platform::Round(static_cast<Extended>(PY) / 2) : 0;
            // Staggered rectangles wrap what passes the top by at most s;
            // a cell that passes it by more than the height would land above
            // the selection again, so the wrap is cut at the height.
            const bool wrap = pattern == TFillPattern::StaggeredRectangles;
            // With rows 1 to 10, PY = 4 and SY = 2, a shifted column has its third block in rows
            // 11 and 12. These wrap to rows 1 and 2, which the shift of 2 had left empty.
            // Staggered squares have over = 0 and are cut at the top instead.
            const i64 over = wrap ? std::min(s, H) : 0;
            // The extra block covers what rounding down would lose: 10 cells with period 3 give 3
            // + 1 blocks, starting at offsets 0, 3, 6 and 9.
            const i64 NI = Blocks(W, PX), NJ = Blocks(H, PY);
            for (i64 I = 1; I <= NI; ++I) {
                // x0 is the cell just before the block, so the offset a starts at 1.
                const i64 x0 = i64{xl} - 1 + (I - 1) * PX;
                const i64 shift = (stagger && I % 2 == 0) ? s : 0;
                for (i64 J = 1; J <= NJ; ++J) {
                    const i64 y0 = i64{yl} - 1 + (J - 1) * PY + shift;
                    // Offsets past the size or the cut paint nothing.
                    const i64 amax = std::min({PX, SX, i64{x2} - x0});
                    const i64 kmax = std::min({PY, SY, i64{y2} + over - y0});
                    for (i64 a = 1; a <= amax; ++a)
                        for (i64 k = 1; k <= kmax; ++k) {
                            const i64 X = x0 + a, Y = y0 + k;
                            put(X, Y <= y2 ? Y : Y - H);
                        }
                }
            }
            break;
        }
        case TFillPattern::Lines1:
        case TFillPattern::Lines2: {
            // Length is the width of a vertical strip and Period the distance between lines. Smesh
            // is used only by the falling strips of Lines2.
            const i64 Period = p.E1, Length = p.E2, Smesh = p.E3;
            const bool zigzag = pattern == TFillPattern::Lines2;
            const i64 NI = Blocks(W, Length), NJ = Blocks(H, Period);
            for (i64 I = 1; I <= NI; ++I) {
                const i64 x0 = i64{xl} - 1 + (I - 1) * Length;
                const i64 tmax = std::min(Length, i64{x2} - x0);
                for (i64 J = 1; J <= NJ; ++J)
                    for (i64 t = 1; t <= tmax; ++t) {
                        const i64 X = x0 + t;
                        // Odd strips rise by one row per column. With zigzag, even strips fall:
                        // for yl = 1, Period = Length = 5 and Smesh = 0, the first line climbs
                        // through rows 1 to 5 and then goes down from row 4.
                        const i64 Y = (!zigzag || I % 2 == 1) ? i64{yl} - 1 + (J - 1) * Period + t
                                                              : i64{yl} - 1 + J * Period - t + Smesh;
                        // Y is not limited by the loop bounds: a strip longer than the period, or
                        // any Smesh, can carry a line past the selection.
                        if (X < xl || Y < yl || Y > y2) continue;
                        put(X, Y);
                    }
            }
            break;
        }
        case TFillPattern::Discs: {
            const i64 P = p.E1, R = p.E2;
            const i64 NI = Blocks(W, P), NJ = Blocks(H, P);
            for (i64 I = 1; I <= NI; ++I) {
                const i64 x0 = i64{xl} - 1 + (I - 1) * P;
                // The centre is the middle of the block: xl = 1 and P = 9 give 0.5 + 4.5 = 5 for
                // the first one.
                const i64 cx = platform::Round(xl - 0.5 + static_cast<Extended>(2 * I - 1) * P / 2);
                for (i64 J = 1; J <= NJ; ++J) {
                    const i64 y0 = i64{yl} - 1 + (J - 1) * P;
                    const i64 cy = platform::Round(yl - 0.5 + static_cast<Extended>(2 * J - 1) * P / 2);
                    // Each disc is confined to its own block, so a radius above half the period is
                    // cut off and does not run into the neighbours.
                    const i64 amax = std::min(P, i64{x2} - x0), kmax = std::min(P, i64{y2} - y0);
                    for (i64 a = 1; a <= amax; ++a)
                        for (i64 k = 1; k <= kmax; ++k) {
                            const i64 X = x0 + a, Y = y0 + k;
                            // The distance is rounded before the comparison, which fills out the
                            // rim: with R = 3 the offset (3, 1) at 3.16 is painted, while (3, 2)
                            // at 3.61 rounds to 4 and is not. R = 0 leaves the centre cell alone.
                            const Extended d = std::sqrt(static_cast<Extended>((cx - X) * (cx - X) + (cy - Y) * (cy - Y)));
                            if (platform::Round(d) <= R) put(X, Y);
                        }
                }
            }
            break;
        }
    }
    return out;
}

void PaintPattern(TCellPainter& painter, TFillPattern pattern, int xl, int yl, int x2, int y2,
                  const TPatternParameters& p) {
    TEditContext ctx = painter.Context();
    // The tool has to be set before Begin, which receives this context for the cell runs that
    // follow.
    ctx.TypeMouse = kToolSelection;
    painter.Begin(ctx);
    for (const auto& [x, y] : PatternCells(pattern, xl, yl, x2, y2, p)) painter.PaintCellRun(x, y, 1, 1);
}

}  // namespace editor
