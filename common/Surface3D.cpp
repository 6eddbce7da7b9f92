/*
 * Sizes the wireframe's 1-based point and line arrays and shifts the finished points about the
 * origin. Centring has to follow the filling in of the points, since setting a count wipes them.
 */
#include "common/Surface3D.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace common {

void TSurfaceCore::SetNumberFigurPoints(int value) {
    // Slot 0 stays unused, so a count of 5 allocates six entries; a negative count becomes 0.
    NumberPoints = std::max(value, 0);
    Points.assign(static_cast<std::size_t>(NumberPoints) + 1, TPoint3D{});
}

void TSurfaceCore::SetNumberFigurLines(int value) {
    NumberLines = std::max(value, 0);
    Lines.assign(static_cast<std::size_t>(NumberLines) + 1, TLine{});
}

void TSurfaceCore::CenterSurface() {
    Extended minX = 999999, maxX = -999999, minY = 999999, maxY = -999999;
    for (int k = 1; k <= NumberPoints; ++k) {
        minX = std::min<Extended>(minX, Points[k].x);
        maxX = std::max<Extended>(maxX, Points[k].x);
        minY = std::min<Extended>(minY, Points[k].y);
        maxY = std::max<Extended>(maxY, Points[k].y);
    }
    CenterCoordinate_X = (minX + maxX) / 2;
    CenterCoordinate_Y = (minY + maxY) / 2;
    // Height is centred from the scale, not the points: a Ymax of 200 gives -100, so every z rises
    // by 100.
    CenterCoordinate_Z = -Ymax / 2.0L;
    const int cx = static_cast<int>(platform::Round(CenterCoordinate_X));
    const int cy = static_cast<int>(platform::Round(CenterCoordinate_Y));
    const int cz = static_cast<int>(platform::Round(CenterCoordinate_Z));
    for (int k = 1; k <= NumberPoints; ++k) {
        Points[k].x -= cx;
        Points[k].y -= cy;
        Points[k].z -= cz;
    }
}

}  // namespace common
