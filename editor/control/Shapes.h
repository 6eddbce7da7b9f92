#pragma once
// The cells of the drawing tools' shapes, in the order the commits paint
// them: lines, circles and discs, rectangles, balls, and the layers of the
// 3-D line, the cone and the pyramid. Each walk hands its cells to a
// callable; the painting and the conditions by shape share them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Numbers.h"
#include "solver/render/LineWalk.h"

namespace editor {

// A region cell.
struct TRegionPoint {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const TRegionPoint&) const = default;
};

// Round(distance) between two section cells: the radius of a circle drawn
// from its centre to a cell of its rim.
inline int ShapeRadius(int cx, int px, int cy, int py) {
    const Extended d = std::sqrt(static_cast<Extended>(px - cx) * (px - cx) + static_cast<Extended>(py - cy) * (py - cy));
    return static_cast<int>(platform::Round(d));
}

// The straight line from (x1, y1) to (x2, y2), both ends included, from the
// end with the smaller coordinate along the longer axis.
template <class F>
void ForLineCells(int x1, int x2, int y1, int y2, F&& f) {
    for (const common::TPoint& p : solver::WalkSegment(x1, x2, y1, y2).segment) f(p.x, p.y);
}

// Offsets (l, m) of a disc of radius R, l outer: inside when l² + m² < R².
// An empty disc keeps the offsets with a neighbour outside it.
template <class F>
void ForDiscOffsets(int R, bool filled, F&& f) {
    const auto inside = [R](int l, int m) { return l * l + m * m < R * R; };
    for (int l = -R; l <= R; ++l)
        for (int m = -R; m <= R; ++m) {
            if (!inside(l, m)) continue;
            if (filled || !inside(l - 1, m) || !inside(l, m - 1) || !inside(l + 1, m) || !inside(l, m + 1)) f(l, m);
        }
}

// The circle centred on (cx, cy) through (px, py), cells outside the
// numX × numY section left out.
template <class F>
void ForCircleCells(int cx, int px, int cy, int py, bool filled, int numX, int numY, F&& f) {
    ForDiscOffsets(ShapeRadius(cx, px, cy, py), filled, [&](int l, int m) {
        const int i = cx + l, j = cy + m;
        if (i >= 1 && i <= numX && j >= 1 && j <= numY) f(i, j);
    });
}

// The rectangle with opposite corners (x1, y1), (x2, y2). Filled: columns
// outer, and `column` is told after each column with the cells done.
// Empty: the bottom and top of each column, then the left and right of
// each row, so corners (and thin rectangles) come twice.
template <class F, class C>
void ForRectangleCells(int x1, int x2, int y1, int y2, bool filled, F&& f, C&& column) {
    const int a = std::min(x1, x2), b = std::max(x1, x2), c = std::min(y1, y2), d = std::max(y1, y2);
    if (filled) {
        long long done = 0;
        for (int i = a; i <= b; ++i) {
            for (int j = c; j <= d; ++j) f(i, j);
            done += d - c + 1;
            column(done);
        }
        return;
    }
    for (int i = a; i <= b; ++i) {
        f(i, c);
        f(i, d);
    }
    for (int j = c; j <= d; ++j) {
        f(a, j);
        f(b, j);
    }
}

template <class F>
void ForRectangleCells(int x1, int x2, int y1, int y2, bool filled, F&& f) {
    ForRectangleCells(x1, x2, y1, y2, filled, f, [](long long) {});
}

// The ball of radius R about `c` (x offset outer, z inner), cells outside
// 1..nx, 1..ny, 1..nz left out; an empty ball keeps its shell.
template <class F>
void ForBallCells(TRegionPoint c, int R, bool filled, int nx, int ny, int nz, F&& f) {
    const auto inside = [R](int h, int l, int q) { return h * h + l * l + q * q < R * R; };
    for (int h = -R; h <= R; ++h)
        for (int l = -R; l <= R; ++l)
            for (int q = -R; q <= R; ++q) {
                if (!inside(h, l, q)) continue;
                if (!filled && inside(h - 1, l, q) && inside(h + 1, l, q) && inside(h, l - 1, q) &&
                    inside(h, l + 1, q) && inside(h, l, q - 1) && inside(h, l, q + 1))
                    continue;
                const TRegionPoint p{c.x + h, c.y + l, c.z + q};
                if (p.x >= 1 && p.x <= nx && p.y >= 1 && p.y <= ny && p.z >= 1 && p.z <= nz) f(p);
            }
}

// The layers of a body between two region points: the axis of the largest
// extent (z before y before x on ties) gives t = tmin..tmax, and at each t
// `f` gets the share (t - tmin) / (tmax - tmin), 0 when both points share
// that coordinate (then there is one layer).
template <class F>
void ForAxisLayers(TRegionPoint a, TRegionPoint b, F&& f) {
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y), dz = std::abs(b.z - a.z);
    int ta = a.x, tb = b.x;
    if (dy >= dx && dy >= dz) ta = a.y, tb = b.y;
    if (dz >= dx && dz >= dy) ta = a.z, tb = b.z;
    const int tmin = std::min(ta, tb), tmax = std::max(ta, tb);
    for (int t = tmin; t <= tmax; ++t) f(tmax > tmin ? static_cast<Extended>(t - tmin) / (tmax - tmin) : Extended{0});
}

inline int Lerp(int from, int to, Extended share) {
    return static_cast<int>(platform::Round(from + (to - from) * share));
}

inline TRegionPoint Lerp(TRegionPoint from, TRegionPoint to, Extended share) {
    return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share), Lerp(from.z, to.z, share)};
}

// The straight line between two region cells, one cell per layer.
template <class F>
void ForLine3DCells(TRegionPoint a, TRegionPoint b, F&& f) {
    ForAxisLayers(a, b, [&](Extended s) { f(Lerp(a, b, s)); });
}

}  // namespace editor
