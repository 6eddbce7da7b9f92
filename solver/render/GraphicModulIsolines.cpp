// Isolines of the shown scalar and of the overlay quantities: quads between
// the centres of four cells, every multiple of the step between a quad's
// smallest and largest corner drawn as one segment.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

#include "common/StepParallel.h"
#include "solver/render/CellPainter.h"
#include "solver/render/GraphicModul.h"
#include "solver/render/ParallelLines.h"

namespace solver {

using platform::TColor;

namespace {
bool IsolineCorner(int type) { return type == 0 || type == 4; }

// Bands of cells that are no corner, and of values too near a level.
constexpr std::int32_t kNoCorner = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kNearLevel = kNoCorner + 1;

// Which corner stands in for an unusable one, in order of preference.
constexpr int kStandIns[4][3] = {{1, 3, 2}, {0, 2, 3}, {3, 1, 0}, {2, 0, 1}};

// The same number, zeros of different signs told apart (the sign is looked
// at only for zeros: reading it is slow for 80-bit reals).
bool Same(Extended a, Extended b) { return a == b && (a != 0 || std::signbit(a) == std::signbit(b)); }

// The isolines of quads with one step, pen and colour rule, as one picture
// draws them: the colour of a level is worked out once and remembered, as it
// depends on the level alone.
class TQuadLines {
public:
    TQuadLines(const TGraphSection& g, platform::TCanvas& cv, bool Additional, Extended Step, int Code)
        : g_(g), cv_(cv), additional_(Additional), step_(Step), code_(Code) {
        valid_ = Step > 0 && std::isfinite(Step);
        byPalette_ = Additional ? g.GetAdditionalIsolineColorMode(Code) == 2 : g.TypeSetIsolineColor == 2;
        palette_ = Additional ? g.GetAdditionalIsolinePalitra(Code) : g.TypeIsolinePalitra;
        perStep_ = valid_ ? 1 / static_cast<double>(Step) : 0;
    }

    // The levels between the quad's corners, each a segment; `level` is
    // the first level above `lo` when the caller has found it.
    void Draw(const TIsolineQuad& quad, const Extended* lo = nullptr, Extended level = 0) {
        if (!valid_) return;
        const Extended vmax = std::max({quad.z[0], quad.z[1], quad.z[2], quad.z[3]});
        const Extended vmin = std::min({quad.z[0], quad.z[1], quad.z[2], quad.z[3]});
        if (!std::isfinite(vmax) || !std::isfinite(vmin)) return;
        Extended L = lo && Same(*lo, vmin) ? level : FirstLevel(vmin);
        // Levels only grow: when the first lies above the quad, none crosses it.
        if (L > vmax) return;
        // At most round((vmax - vmin) / step + 1) levels, which is 1 or more
        // for finite corners: it is needed only once a second level is due.
        // A level above the largest corner crosses no edge: the rest are
        // passed over.
        DrawQuadLevels(
            cv_, quad, vmax, L, step_,
            [&] { return QuadLevelCount(vmin, vmax, step_, TGraphSection::kMaxIsolineLevels + 2); },
            [this](Extended at) {
                drew_ = true;
                if (byPalette_) cv_.PenColor = LevelColour(at);
            });
    }

    // Whether a segment was drawn: only then are the pen and its place set.
    bool Drew() const { return drew_; }

    // The first level above v: levels are multiples of the step, and one
    // equal to v is skipped. Neighbouring quads mostly ask for one value
    // again, so the last answer is kept.
    Extended FirstLevel(Extended v) {
        if (!(known_ && Same(v, lastValue_))) {
            known_ = true;
            lastValue_ = v;
            lastLevel_ = FirstIsolineLevel(v, step_);
        }
        return lastLevel_;
    }
    // The same for a v that lies clearly inside band b (v / step within
    // 1e-7 of no integer, the band found in double precision, whose error
    // stays below 1e-8 there): v / step + 1 then lies strictly between
    // b + 1 and b + 2, and its integer part towards zero is one of them.
    Extended FirstLevel(Extended v, std::int32_t b) {
        if (b <= kNearLevel) return FirstLevel(v);
        const std::int64_t k = b >= -1 ? std::int64_t{b} + 1 : std::int64_t{b} + 2;
        return step_ * static_cast<Extended>(k);
    }

private:
    TColor LevelColour(Extended L) {
        // A slot by the level's number; the level itself decides a hit.
        const double q = static_cast<double>(L) * perStep_;
        const std::size_t slot =
            std::fabs(q) < 1e15 ? static_cast<std::size_t>(static_cast<std::int64_t>(q)) % kSlots : 0;
        Remembered& r = remembered_[slot];
        if (r.known && Same(r.level, L)) return r.colour;
        r.known = true;
        r.level = L;
        r.colour = PaletteColor(palette_,
                                additional_ ? g_.NormalizeAdditionalIsolineValue(code_, L) : g_.NormalizeScaleValue(L));
        return r.colour;
    }

    static constexpr std::size_t kSlots = 64;
    struct Remembered {
        Extended level = 0;
        TColor colour = 0;
        bool known = false;
    };
    const TGraphSection& g_;
    platform::TCanvas& cv_;
    bool additional_;
    Extended step_;
    int code_;
    bool valid_ = false;
    bool byPalette_ = false;
    int palette_ = 0;
    double perStep_ = 0;
    bool known_ = false;
    bool drew_ = false;
    Extended lastValue_ = 0;
    Extended lastLevel_ = 0;
    std::array<Remembered, kSlots> remembered_{};
};

// The band of a corner value, or kNearLevel within 1e-7 of a level (where
// the exact test decides) and for values beyond the bands' reach.
std::int32_t BandOf(Extended v, double perStep) {
    const double q = static_cast<double>(v) * perStep;
    const double below = std::floor(q);
    const bool clear = std::fabs(q) < 1e7 && q - below > 1e-7 && q - below < 1 - 1e-7;
    return clear ? static_cast<std::int32_t>(below) : kNearLevel;
}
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
        // Rows of the section arrays, the second index fastest.
        const auto values = [&z](int i) { return &z(i, 0); };
        const auto types = [this](int i) { return &TC(i, 0); };
        // Which band between two levels each corner cell lies in, when it
        // lies clearly inside one: a quad whose usable corners all lie in
        // the same band crosses no level and is passed over at once.
        const std::size_t rowLength = static_cast<std::size_t>(ny) + 1;
        isolineBands_.resize(static_cast<std::size_t>(nx + 1) * rowLength);
        const auto bands = [&](int i) { return isolineBands_.data() + static_cast<std::size_t>(i) * rowLength; };
        std::fill(bands(0), bands(0) + rowLength, kNoCorner);
        // More levels than a picture can show are thinned to every m-th one,
        // so that the quads agree and the work stays bounded; the bands are
        // found with the step as given and found again when it is thinned.
        // The bands and the range of a large picture are found in ranges of
        // cells on several threads, the ranges joined in the order of the cells.
        struct Range {
            std::size_t begin = 0;
            Extended lo = 0, hi = 0;
            bool any = false;
            void Add(Extended vlo, Extended vhi) {
                lo = any ? std::min(lo, vlo) : vlo;
                hi = any ? std::max(hi, vhi) : vhi;
                any = true;
            }
        };
        std::vector<Range> ranges;
        std::mutex rangesLock;
        double perStep = 1 / static_cast<double>(step);
        const std::size_t rows = static_cast<std::size_t>(std::max(ny, 0));
        common::step::ForEachRange(static_cast<std::size_t>(std::max(nx, 0)) * rows,
                                   [&](std::size_t begin, std::size_t end) {
                                       Range range{begin};
                                       ForColumnsIn(begin, end, rows, [&](int i, int first, int last) {
                                           const Extended* zi = values(i);
                                           const std::uint8_t* ti = types(i);
                                           std::int32_t* bi = bands(i);
                                           if (first == 1) bi[0] = kNoCorner;
                                           // The column's range in registers, joined to the
                                           // range once: kept in the range, every cell would
                                           // wait on the last one's store.
                                           Extended lo = 0, hi = 0;
                                           bool any = false;
                                           for (int j = first; j <= last; ++j) {
                                               if (!IsolineCorner(ti[j])) {
                                                   bi[j] = kNoCorner;
                                                   continue;
                                               }
                                               const Extended v = zi[j];
                                               bi[j] = BandOf(v, perStep);
                                               if (!std::isfinite(v)) continue;
                                               lo = any ? std::min(lo, v) : v;
                                               hi = any ? std::max(hi, v) : v;
                                               any = true;
                                           }
                                           if (any) range.Add(lo, hi);
                                       });
                                       const std::lock_guard<std::mutex> lock(rangesLock);
                                       ranges.push_back(range);
                                   });
        std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
        Range all;
        for (const Range& r : ranges)
            if (r.any) all.Add(r.lo, r.hi);
        const Extended lo = all.lo, hi = all.hi;
        const bool any = all.any;
        const Extended bounded = any ? BoundedIsolineStep(step, lo, hi, kMaxIsolineLevels) : step;
        if (bounded != step) {
            step = bounded;
            perStep = 1 / static_cast<double>(step);
            for (int i = 1; i <= nx; ++i) {
                const Extended* zi = values(i);
                std::int32_t* bi = bands(i);
                for (int j = 1; j <= ny; ++j)
                    if (bi[j] != kNoCorner) bi[j] = BandOf(zi[j], perStep);
            }
        }

        const Extended cz = c;
        // The quads of a column, rows `from` to `to` - 1.
        const auto column = [&](TQuadLines& lines, int i, int from, int to) {
            const std::uint8_t *t0 = types(i), *t1 = types(i + 1);
            const std::int32_t *b0 = bands(i), *b1 = bands(i + 1);
            const Extended *z0 = values(i), *z1 = values(i + 1);
            for (int j = from; j < to; ++j) {
                const int type[4] = {t0[j], t1[j], t1[j + 1], t0[j + 1]};
                if (type[0] != 0 && type[1] != 0 && type[2] != 0 && type[3] != 0) continue;
                const std::int32_t band[4] = {b0[j], b1[j], b1[j + 1], b0[j + 1]};
                // Most quads lie inside one band with four usable corners.
                if (band[0] > kNearLevel && band[0] == band[1] && band[0] == band[2] && band[0] == band[3]) continue;
                std::int32_t common = kNoCorner;
                bool oneBand = true;
                for (const std::int32_t b : band) {
                    if (b == kNoCorner) continue;
                    oneBand = oneBand && b != kNearLevel && (common == kNoCorner || b == common);
                    common = b;
                }
                if (oneBand) continue;
                const Extended value[4] = {z0[j], z1[j], z1[j + 1], z0[j + 1]};
                // The corners repeat the values of the usable cells: a quad
                // that no level crosses is passed over before it is built.
                Extended qlo = 0, qhi = 0;
                std::int32_t lowBand = kNearLevel;
                bool first = true;
                for (int k = 0; k < 4; ++k) {
                    if (!IsolineCorner(type[k])) continue;
                    if (first || value[k] < qlo) {
                        qlo = value[k];
                        lowBand = band[k];
                    }
                    qhi = first || value[k] > qhi ? value[k] : qhi;
                    first = false;
                }
                const Extended level = lines.FirstLevel(qlo, lowBand);
                if (!(level <= qhi)) continue;
                TIsolineQuad quad;
                for (int k = 0; k < 4; ++k) {
                    int from = k;
                    for (int n = 0; !IsolineCorner(type[from]) && n < 3; ++n) from = kStandIns[k][n];
                    quad.z[k] = value[from];
                }
                // The mean of the rows above cells (i + 1, j) and (i + 1, j - 1).
                quad.X1 = i * cz;
                quad.X2 = (i + 1) * cz;
                quad.Y1 = (NumY - j - 0.5) * cz;
                quad.Y2 = (NumY - j + 0.5) * cz;
                lines.Draw(quad, &qlo, level);
            }
        };
        // The lines of a large picture are found on several threads and
        // drawn in their order.
        const std::size_t quadRows = ny > 1 ? static_cast<std::size_t>(ny - 1) : 0;
        const std::size_t quads = nx > 1 ? static_cast<std::size_t>(nx - 1) * quadRows : 0;
        DrawLinesInRanges(cv, quads, 1, [&](platform::TCanvas& on, std::size_t begin, std::size_t end) {
            TQuadLines lines(*this, on, Additional, step, Code);
            ForColumnsIn(begin, end, quadRows, [&](int i, int first, int last) { column(lines, i, first, last + 1); });
            return lines.Drew();
        });
    }
    if (Background) {
        TCellPainter painter(cv, c, NumY, CellColumnShift() != 0);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                const int type = TC(i, j);
                if (type == 0 || type == 3) continue;
                painter.Paint(i, j, type == 8 ? 0xC8C8C8 : platform::clBlack);
            }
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
    TQuadLines(*this, Picture(), Additional, Step, Code).Draw(quad);
}

}  // namespace solver
