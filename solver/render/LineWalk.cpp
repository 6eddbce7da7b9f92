/*
 * Walks a straight line over a grid by stepping one cell at a time along the axis with the larger
 * span and rounding the other coordinate from the slope. MakeFrame sorts the two ends and finds
 * the slope for both walks. WalkPolyline takes the segment from WalkSegment, extends it both ways
 * to the border of the plane and records the range of driving coordinates, which OrderedCells then
 * turns into array indices.
 */
#include "solver/render/LineWalk.h"

#include <cstdlib>

#include "platform/Numbers.h"

namespace solver {

using common::TPoint;

namespace {

// A point by (driving, other) coordinates.
TPoint Make(bool drivingX, int drv, int oth) { return drivingX ? TPoint{drv, oth} : TPoint{oth, drv}; }
int Driving(bool drivingX, const TPoint& p) { return drivingX ? p.x : p.y; }
int Other(bool drivingX, const TPoint& p) { return drivingX ? p.y : p.x; }

struct Frame {
    bool drivingX;
    TPoint p, q;  // p has the smaller driving coordinate
    int n;
    Extended slope;
};

Frame MakeFrame(int x1, int x2, int y1, int y2) {
    Frame f;
    f.drivingX = std::abs(y2 - y1) <= std::abs(x2 - x1);
    TPoint a{x1, y1}, b{x2, y2};
    if (Driving(f.drivingX, b) < Driving(f.drivingX, a)) std::swap(a, b);
    f.p = a;
    f.q = b;
    f.n = Driving(f.drivingX, b) - Driving(f.drivingX, a);
    // n is 0 just when both ends are one cell, since the driving span is the larger one; the test
    // keeps that case from dividing by zero. From (5, 1) to (2, 2) the ends are swapped, n is 3
    // and the slope -1/3, so the walk visits (2, 2), (3, 2), (4, 1) and (5, 1).
    f.slope = f.n > 0 ? static_cast<Extended>(Other(f.drivingX, b) - Other(f.drivingX, a)) / f.n : 0;
    return f;
}

int Offset(const Frame& f, int c) { return static_cast<int>(platform::Round(f.slope * c)); }

}  // namespace

TLineWalk WalkSegment(int x1, int x2, int y1, int y2) {
    const Frame f = MakeFrame(x1, x2, y1, y2);
    TLineWalk w;
    w.drivingX = f.drivingX;
    if (x1 == x2 && y1 == y2) {
        w.coincident = true;
        w.segment.push_back({x1, y1});
        return w;
    }
    w.segment.reserve(static_cast<std::size_t>(f.n) + 1);
    for (int d = 0; d <= f.n; ++d)
        w.segment.push_back(Make(f.drivingX, Driving(f.drivingX, f.p) + d, Other(f.drivingX, f.p) + Offset(f, d)));
    return w;
}

TPolylineWalk WalkPolyline(int x1, int x2, int y1, int y2, int numX, int numY) {
    TPolylineWalk w;
    const auto inPlane = [&](int x, int y) { return x >= 1 && x <= numX && y >= 1 && y <= numY; };
    if ((x1 == x2 && y1 == y2) || !inPlane(x1, y1) || !inPlane(x2, y2)) {
        w.coincident = x1 == x2 && y1 == y2;
        return w;
    }
    static_cast<TLineWalk&>(w) = WalkSegment(x1, x2, y1, y2);
    const Frame f = MakeFrame(x1, x2, y1, y2);
    const int drvSize = f.drivingX ? numX : numY;
    const int othSize = f.drivingX ? numY : numX;
    // Both ends lie in the plane, so each run starts inside it and stops at
    // the first cell that leaves it.
    for (int c = 1;; ++c) {
        const int drv = Driving(f.drivingX, f.q) + c;
        const int oth = Other(f.drivingX, f.q) + Offset(f, c);
        // drv only grows from a Q inside the plane, so it needs no lower test, and it ends the
        // loop even when the slope is 0.
        if (drv > drvSize || oth < 1 || oth > othSize) break;
        w.beyondQ.push_back(Make(f.drivingX, drv, oth));
    }
    for (int c = 1;; ++c) {
        const int drv = Driving(f.drivingX, f.p) - c;
        const int oth = Other(f.drivingX, f.p) - Offset(f, c);
        if (drv < 1 || oth < 1 || oth > othSize) break;
        w.beforeP.push_back(Make(f.drivingX, drv, oth));
    }
    for (const auto* run : {&w.segment, &w.beyondQ, &w.beforeP})
        for (const TPoint& cell : *run) {
            const int drv = Driving(f.drivingX, cell);
            if (drv < w.MinCord) w.MinCord = drv;
            if (drv > w.MaxCord) w.MaxCord = drv;
        }
    return w;
}

std::vector<TPoint> TPolylineWalk::OrderedCells() const {
    std::vector<TPoint> cells;
    if (Length() == 0) return cells;
    cells.resize(static_cast<std::size_t>(MaxCord - MinCord + 1));
    // The three runs cover adjoining driving coordinates without gap or overlap, so each slot is
    // filled exactly once.
    for (const auto* run : {&segment, &beyondQ, &beforeP})
        for (const TPoint& cell : *run) cells[static_cast<std::size_t>(Driving(drivingX, cell) - MinCord)] = cell;
    return cells;
}

}  // namespace solver
