#pragma once
// Where a 3-D view's figure, as last drawn, falls on its picture: fitted
// (every point inside) and tilted (its heights and both axes seen, not a
// flat line).
#include <algorithm>
#include <climits>

#include "common/Dvig3D.h"

namespace surfacetest {

struct Extent {
    int outside = 0;  // points off the picture or behind the observer
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The projected extent of the figure's turned points (Points2, as the last
// picture turned them) on a picture of width x height.
inline Extent ProjectedExtent(const common::TDvigFigure& f, int width, int height) {
    Extent e;
    for (int k = 1; k <= f.NumberFigurPoints(); ++k) {
        const common::TScreenPoint p = f.ProjectPoint(f.Points2[static_cast<std::size_t>(k)]);
        if (!p.Visible || p.X < 0 || p.Y < 0 || p.X >= width || p.Y >= height) ++e.outside;
        if (!p.Visible) continue;
        e.left = std::min(e.left, p.X), e.right = std::max(e.right, p.X);
        e.top = std::min(e.top, p.Y), e.bottom = std::max(e.bottom, p.Y);
    }
    return e;
}

}  // namespace surfacetest
