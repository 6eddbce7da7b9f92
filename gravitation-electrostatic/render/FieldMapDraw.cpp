#include "gravitation-electrostatic/render/FieldMapDraw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "common/PathChoice.h"
#include "gravitation-electrostatic/model/ChargeView.h"
#include "gravitation/model/RowPool.h"
#include "platform/Numbers.h"
#include "platform/qt/ParallelLines.h"

namespace electrostatic {

namespace {

using kernel::Quantity;

// Charge evaluations a thread must have before another one is woken.
constexpr long long kEvaluationsPerThread = 200000;
// An arrow's lines take about as long to draw as this many evaluations.
constexpr long long kEvaluationsPerArrow = 100;

int ThreadsFor(const TMapRun& run, long long evaluations) {
    static const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int t = run.Threads > 0 ? run.Threads : cores;
    return static_cast<int>(std::min<long long>(t, std::max<long long>(1, evaluations / kEvaluationsPerThread)));
}

// Runs body(first, last) over column ranges of [1, nx], each at least
// `shortest` long, on the row pool; with `adapt` the pool chooses how many
// threads (RowPool::Run).
template <class Body>
void ForColumns(int nx, int threads, Body&& body, bool adapt, int shortest = 1) {
    if (threads <= 1 || nx < 2) {
        body(1, nx);
        return;
    }
    // Several chunks per thread, so that a thread the system holds up leaves
    // its share to the others.
    const int chunk = std::max(shortest, nx / (threads * 4));
    const int chunks = (nx + chunk - 1) / chunk;
    struct Job {
        Body* body;
        int nx, chunk;
    } job{&body, nx, chunk};
    gravitation::kernel::RowPool::Instance().Run(
        chunks, threads,
        [](void* context, int c) {
            auto* j = static_cast<Job*>(context);
            (*j->body)(1 + c * j->chunk, std::min(j->nx, (c + 1) * j->chunk));
        },
        &job, adapt);
}

// The vector width of a map's columns: the one the run asks for, or the
// fastest, timed on the first maps (every width gives the same bits).
class MapWidth {
public:
    MapWidth(const TMapRun& run, long long evaluations)
        : timing_(run.VectorIsa == kernel::Isa::Best && !Widths().Decided()),
          isa_(run.VectorIsa == kernel::Isa::Best
                   ? gravitation::kernel::IsaOfPath(Widths().Next(gravitation::kernel::IsaPaths()))
                   : run.VectorIsa),
          evaluations_(evaluations),
          adapt_(run.Threads == 0 && !timing_),
          start_(std::chrono::steady_clock::now()) {}
    ~MapWidth() {
        if (!timing_ || evaluations_ <= 0) return;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
        Widths().Record(gravitation::kernel::PathOfIsa(isa_), took.count() / static_cast<double>(evaluations_));
    }
    MapWidth(const MapWidth&) = delete;
    MapWidth& operator=(const MapWidth&) = delete;
    kernel::Isa Isa() const { return isa_; }
    // Whether the pool may choose the thread count (not while widths are timed).
    bool Adapt() const { return adapt_; }

private:
    static common::step::PathChoice& Widths() {
        static common::step::PathChoice widths;
        return widths;
    }
    bool timing_;
    kernel::Isa isa_;
    long long evaluations_;
    bool adapt_;
    std::chrono::steady_clock::time_point start_;
};

// A rounded pixel offset, kept where lines can still be clipped.
int Pix(Extended v) {
    if (!(v == v)) return 0;
    const Extended limit = kPixelReach;
    return static_cast<int>(platform::Round(std::clamp(v, -limit, limit)));
}

struct Extremes {
    Extended min, max;
};

// The field-strength or potential map: every cell's value, its colour and
// its pixels; the extremes start from `start`.
template <bool Potential>
Extremes ColourMap(platform::TCanvas& b, const TChargeArrays& charges, const TPlaneMapping& view, int zern,
                   Extended Min, Extended Max, int P, Extremes start, const TMapRun& run) {
    QImage* image = b.Image();
    if (!image || image->isNull()) return start;
    const TCellGrid grid(image->width(), image->height(), zern);
    const platform::TCanvas::Pixels px = b.OpenPixels();
    const int ox = b.OriginX(), oy = b.OriginY();
    std::vector<double> py(static_cast<std::size_t>(grid.ny));
    for (int j = 1; j <= grid.ny; ++j) py[j - 1] = view.ModelY(grid.SampleY(j));
    const kernel::Charges c = charges.View();
    const long long evaluations = static_cast<long long>(grid.nx) * grid.ny * std::max(1, c.N);
    const int threads = ThreadsFor(run, evaluations);
    const MapWidth width(run, evaluations);
    std::vector<Extremes> found;
    std::mutex lock;
    TColor last = 0;
    ForColumns(
        grid.nx, threads,
        [&](int first, int lastColumn) {
            std::vector<double> e1(py.size()), e2(py.size());
            std::vector<TColor> colour(py.size());
            Extremes local = start;
            for (int i = first; i <= lastColumn; ++i) {
                const double x = view.ModelX(grid.SampleX(i));
                kernel::Column(c, Potential ? Quantity::Potential : Quantity::Field, x, py.data(), grid.ny, e1.data(),
                               e2.data(), width.Isa());
                for (int j = 0; j < grid.ny; ++j) {
                    const Extended v = Potential ? e1[j] : std::sqrt(e1[j] * e1[j] + e2[j] * e2[j]);
                    if (v > local.max) local.max = v;
                    if (v < local.min) local.min = v;
                    colour[j] = ValueColor(v, Min, Max, P);
                }
                // The cell's pixels, clipped to the image.
                const int x0 = std::max(0, grid.Left(i) - ox), x1 = std::min(px.width, grid.Left(i) + grid.Zern - ox);
                if (x0 >= x1) continue;
                for (int j = 1; j <= grid.ny; ++j) {
                    const int y0 = std::max(0, grid.Top(j) - oy),
                              y1 = std::min(px.height, grid.Top(j) + grid.Zern - oy);
                    const QRgb rgb = platform::ToRgb(colour[j - 1]);
                    for (int y = y0; y < y1; ++y) std::fill(px.Row(y) + x0, px.Row(y) + x1, rgb);
                }
            }
            std::lock_guard<std::mutex> g(lock);
            found.push_back(local);
            if (lastColumn == grid.nx) last = colour[grid.ny - 1];
        },
        width.Adapt());
    Extremes e = start;
    for (const Extremes& f : found) {
        if (f.max > e.max) e.max = f.max;
        if (f.min < e.min) e.min = f.min;
    }
    // The pen and brush keep the last cell's colour, as filled rectangles
    // would leave them.
    b.PenWidth = 1;
    if (grid.Zern > 1) b.SetColors(last, last);
    return e;
}

}  // namespace

void DrawIntensityPole(platform::TCanvas& b, const TChargeArrays& charges, const TPlaneMapping& view,
                       TFieldMapSettings& s, const TMapRun& run) {
    const Extremes e = ColourMap<false>(b, charges, view, s.Zern, s.IntensityMin, s.IntensityMax, s.TypePlitraIntensity,
                                        Extremes{1e13, 0}, run);
    s.IntensityMin_InReal = e.min;
    s.IntensityMax_InReal = e.max;
}

void DrawPotentialPole(platform::TCanvas& b, const TChargeArrays& charges, const TPlaneMapping& view,
                       TFieldMapSettings& s, const TMapRun& run) {
    const Extremes e = ColourMap<true>(b, charges, view, s.Zern, s.PotentialMin, s.PotentialMax, s.TypePlitraPotential,
                                       Extremes{1e13, -1e13}, run);
    s.PotentialMin_InReal = e.min;
    s.PotentialMax_InReal = e.max;
}

void DrawVectorIntensityPole(platform::TCanvas& b, const TChargeArrays& charges, const TPlaneMapping& view,
                             TFieldMapSettings& s, const TMapRun& run) {
    QImage* image = b.Image();
    if (!image || image->isNull()) return;
    const TCellGrid grid(image->width(), image->height(), s.Zern);
    const int period = std::max(1, s.VectorIntensityPeriod);
    const bool byValue = !s.FixVectorColor;
    // Rows and columns computed: all of them when the arrows are coloured by
    // value (their extremes are gathered over every cell), else only those
    // that carry arrows.
    std::vector<int> rows;
    for (int j = 1; j <= grid.ny; ++j)
        if (byValue || j % period == 0) rows.push_back(j);
    std::vector<double> py(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) py[k] = view.ModelY(grid.SampleY(rows[k]));
    const int columns = byValue ? grid.nx : grid.nx / period;
    const auto column = [&](int n) { return byValue ? n : n * period; };
    const kernel::Charges c = charges.View();
    const std::size_t ny = rows.size();
    std::vector<double> ex(static_cast<std::size_t>(columns) * ny), ey(ex.size());
    const long long evaluations = static_cast<long long>(columns) * static_cast<long long>(ny) * std::max(1, c.N);
    const int threads = ThreadsFor(run, evaluations);
    const MapWidth width(run, evaluations);
    ForColumns(
        columns, threads,
        [&](int first, int last) {
            for (int n = first; n <= last; ++n) {
                const double x = view.ModelX(grid.SampleX(column(n)));
                const std::size_t at = static_cast<std::size_t>(n - 1) * ny;
                kernel::Column(c, Quantity::Field, x, py.data(), static_cast<int>(ny), ex.data() + at, ey.data() + at,
                               width.Isa());
            }
        },
        width.Adapt());
    // The arrows: thousands of short lines, drawn on several threads when
    // there are many (the same pixels as one thread's).
    const std::size_t cells = static_cast<std::size_t>(columns) * ny;
    const long long arrows = static_cast<long long>(grid.nx / period) * (grid.ny / period);
    const int drawThreads = ThreadsFor(run, arrows * kEvaluationsPerArrow);
    Extended vmax = 0, vmin = 1e13;
    std::mutex extremes;
    const auto range = [&](platform::TCanvas& on, std::size_t begin, std::size_t end) {
        Extended hi = 0, lo = 1e13;
        bool drawn = false;
        for (std::size_t at = begin; at < end; ++at) {
            const int i = column(static_cast<int>(at / ny) + 1);
            const std::size_t k = at % ny;
            const Extended Ex = ex[at], Ey = ey[at];
            TColor colour;
            if (byValue) {
                const Extended v = std::sqrt(Ex * Ex + Ey * Ey);
                if (v > hi) hi = v;
                if (v < lo) lo = v;
                colour = ValueColor(v, s.VectorIntensityMin, s.VectorIntensityMax, s.VectorTypePlitraIntensity);
            } else {
                colour = s.FixedVectorColor();
            }
            const int j = rows[k];
            if (i % period == 0 && j % period == 0) {
                DrawIntensityVector(on, s, grid.ArrowX(i), grid.ArrowY(j), Ex, Ey, colour);
                drawn = true;
            }
        }
        const std::lock_guard<std::mutex> held(extremes);
        vmax = std::max(vmax, hi);
        vmin = std::min(vmin, lo);
        return drawn;
    };
    // Many thousand short lines: the image's pixels are looked up once.
    const platform::TCanvas::Batch batch(b);
    // Coloured by value, most cells carry no arrow: no room is made for
    // three lines each.
    platform::DrawLinesInParts(
        b, cells, byValue ? 0 : 3, drawThreads > 1,
        [&](std::size_t count, std::size_t grain, auto f) {
            // Ranges of `grain` at least: a range of columns walks the lines
            // of every part that reaches it, so narrow ones repeat the walks.
            const std::size_t shortest = std::max<std::size_t>(grain, 1);
            const int t =
                static_cast<int>(std::clamp<long long>(static_cast<long long>(count / shortest), 1, drawThreads));
            ForColumns(
                static_cast<int>(count), t,
                [&](int first, int last) { f(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last)); },
                width.Adapt(), static_cast<int>(shortest));
        },
        range);
    if (byValue) {
        s.VectorIntensityMin_InReal = vmin;
        s.VectorIntensityMax_InReal = vmax;
    }
}

void DrawIntensityVector(platform::TCanvas& b, const TFieldMapSettings& s, int x, int y, Extended Ex, Extended Ey,
                         TColor Color) {
    b.PenWidth = s.VectorTol;
    b.PenColor = Color;
    // The arrowhead's direction in both modes.
    const Extended n = std::sqrt(Ex * Ex + Ey * Ey);
    int tipX, tipY;
    bool head;
    if (s.VectorNorm) {
        b.PenColor = ValueColor(n, s.VectorIntensityMin, s.VectorIntensityMax, s.VectorTypePlitraIntensity);
        b.MoveTo(x, y);
        if (!(n > 1e-6)) {
            b.PenWidth = 1;
            return;
        }
        tipX = x + Pix(10 * Ex / n);
        tipY = y - Pix(10 * Ey / n);
        b.LineTo(tipX, tipY);
        head = true;
    } else {
        const Extended lx = s.Vector_Scale * Ex, ly = s.Vector_Scale * Ey;
        b.MoveTo(x, y);
        tipX = x + Pix(lx);
        tipY = y - Pix(ly);
        b.LineTo(tipX, tipY);
        head = lx * lx + ly * ly > 9 && n > 0;
    }
    if (head) {
        const Extended u1 = -Ex / n, u2 = -Ey / n;
        for (const auto* P : {&s.Povmatr, &s.Povmatr2}) {
            const Extended w1 = (*P)[1][1] * u1 + (*P)[1][2] * u2;
            const Extended w2 = (*P)[2][1] * u1 + (*P)[2][2] * u2;
            b.MoveTo(tipX, tipY);
            b.LineTo(tipX + Pix(6 * w1), tipY - Pix(6 * w2));
        }
        b.MoveTo(tipX, tipY);
    }
    b.PenWidth = 1;
}

}  // namespace electrostatic
