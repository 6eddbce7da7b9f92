#pragma once
// The cells of a straight line between two section cells, as the line
// tools, the polyline preview and the polyline section walk them.
#include <vector>

#include "common/Constant.h"

namespace solver {

struct TLineWalk {
    // The driving coordinate is x when |y2 - y1| <= |x2 - x1|, y otherwise.
    bool drivingX = true;
    // Both points are the same cell: `segment` holds that one cell.
    bool coincident = false;
    // From the end with the smaller driving coordinate (P) to the other (Q).
    std::vector<common::TPoint> segment;
};

// The segment from (x1, y1) to (x2, y2): for d = 0..n the cell with driving
// coordinate P + d and other coordinate P + round(s * d), s the slope.
TLineWalk WalkSegment(int x1, int x2, int y1, int y2);

struct TPolylineWalk : TLineWalk {
    // The line extended over a plane of numX x numY cells: past Q, then
    // before P, each run ending at the first cell outside the plane.
    std::vector<common::TPoint> beyondQ;
    std::vector<common::TPoint> beforeP;
    int MinCord = 1000000;
    int MaxCord = 0;
    int Length() const { return static_cast<int>(segment.size() + beyondQ.size() + beforeP.size()); }
    // Every cell ordered by its driving coordinate, MinCord first.
    std::vector<common::TPoint> OrderedCells() const;
};

// The polyline through two cells of the plane. When a point lies outside the
// plane or both are the same cell, the walk is empty (Length() 0).
TPolylineWalk WalkPolyline(int x1, int x2, int y1, int y2, int numX, int numY);

}  // namespace solver
