/*
 * Keeps a grid of potential values and a set of body markers, and turns both into points of a
 * rotatable figure. The grid and the marker arrays are sized first, then filled, and then
 * DetermPoints settles the value range, builds the surface and places the markers on it. Repeated
 * ties the steps together: while it is set, the range survives both resizing and rebuilding.
 */
#include "gravitation/graphs/PotentialSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace gravitation {

// Reads PlanetPoints and writes PlanetPoints2, so the unrotated points stay as placed and rounding
// does not build up from one rotation to the next.
void TPlanetMarkers::RotateMarkers(const common::TMatrix3& r) {
    for (int n = 1; n <= PlanetsNumber; ++n) {
        const common::TPoint3D& p = PlanetPoints[static_cast<std::size_t>(n)];
        const Extended v[3] = {static_cast<Extended>(p.x), static_cast<Extended>(p.y), static_cast<Extended>(p.z)};
        int out[3];
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<int>(platform::Round(r[k][0] * v[0] + r[k][1] * v[1] + r[k][2] * v[2]));
        PlanetPoints2[static_cast<std::size_t>(n)] = {out[0], out[1], out[2]};
    }
}

bool TPlanetMarkers::DrawnOver(int n) const {
    if (!PlanetPointsVisible[static_cast<std::size_t>(n)]) return false;
    return PlanetRegim == 4 || (PlanetRegim == 2 && !PlanetPointsStat[static_cast<std::size_t>(n)]);
}

bool TPlanetMarkers::DrawnBeneath(int n) const {
    return PlanetRegim == 3 && PlanetPointsVisible[static_cast<std::size_t>(n)];
}

void TPotentialSurfaceCore::SetPoleMemory(int px, int py) {
    NumX = std::max(px, 0);
    NumY = std::max(py, 0);
    // Resizing drops the stored values. The extra row and column make indices 1 to NumX and 1 to
    // NumY valid, the ones DetermPoints scans; a value in row or column 0 is stored but does not
    // affect the range.
    ScalarPole.assign(static_cast<std::size_t>(NumX) + 1,
                      std::vector<common::TSurfaceSample>(static_cast<std::size_t>(NumY) + 1));
    if (!Repeated) {
        MaxValue = StartMax;
        MinValue = StartMin;
    }
}

void TPotentialSurfaceCore::SetCellValue(int i, int j, Extended x) {
    if (i < 0 || j < 0 || i > NumX || j > NumY) return;
    Sample(i, j).Value = x;
}

// Resets all markers to invisible, so SetPlanetProperties has to come after this call; before it,
// the number would be out of range or the data lost.
void TPotentialSurfaceCore::SetPlanets(int NumberOfPlanets) {
    PlanetsNumber = std::max(NumberOfPlanets, 0);
    const std::size_t size = static_cast<std::size_t>(PlanetsNumber) + 1;
    PlanetPoints.assign(size, {});
    PlanetPoints2.assign(size, {});
    PlanetPointsVisible.assign(size, 0);
    PlanetPointsStat.assign(size, 0);
    PlanetPointsRadius.assign(size, 0);
    PlanetCoordinates.assign(size, {});
    PlanetColors.assign(size, 0);
}

void TPotentialSurfaceCore::SetPlanetProperties(int Number, int plx, int ply, int rad, bool viz, bool stat,
                                                Extended plz, platform::TColor PCol) {
    if (Number < 1 || Number > PlanetsNumber) return;
    const std::size_t n = static_cast<std::size_t>(Number);
    PlanetCoordinates[n] = {plx, ply, plz};
    PlanetPointsVisible[n] = viz;
    PlanetPointsStat[n] = stat;
    PlanetPointsRadius[n] = rad;
    PlanetColors[n] = PCol;
}

void TPotentialSurfaceCore::DetermPoints(common::TDvigFigure& figure, int Ymax) {
    if (NumX < 1) return;
    if (!Repeated) {
        for (int i = 1; i <= NumX; ++i)
            for (int j = 1; j <= NumY; ++j) UpdateMinMax(Sample(i, j).Value);
        // The range hangs on the minimum alone and ends symmetric about zero: a minimum of -100 is
        // cut to -20 and gives -20 to 20. A minimum of 0 leaves no span, so -25 steps in below and
        // gives -25 to 25.
        MaxValue = 0;
        MinValue = 0.2 * MinValue;
    }
    if (std::fabs(MaxValue - MinValue) < 1e-12) MinValue = -25;
    if (!Repeated) {
        const Extended h = std::max(std::fabs(MinValue), std::fabs(MaxValue));
        MaxValue = h;
        MinValue = -h;
    }
    BuildSurfaceGrid(figure, Ymax);
    // Runs after the surface is built, because the markers are shifted by the centre held in the
    // figure.
    PlaceMarkers(figure, Ymax);
    Repeated = true;
}

void TPotentialSurfaceCore::PlaceMarkers(const common::TDvigFigure& figure, int Ymax) {
    // The surface's mapping and the same centring shift.
    for (int n = 1; n <= PlanetsNumber; ++n) {
        const TPlanetCoordinate& c = PlanetCoordinates[static_cast<std::size_t>(n)];
        // Cells lie 10 units apart with cell 1 at 0, so x = 4 gives 30 before the centre is
        // subtracted.
        PlanetPoints[static_cast<std::size_t>(n)] = {c.x * 10 - 10 - figure.CenterCoordinate_X,
                                                     c.y * 10 - 10 - figure.CenterCoordinate_Y,
                                                     Height(c.z, Ymax) - figure.CenterCoordinate_Z};
    }
}

void TPotentialSurfaceCore::LineRegimDown() {
    // The mode stops at 1 here and at 3 in LineRegimUp. LineTol is derived anew at each step:
    // going from 3 to 2 brings it from 2 back to 1.
    LineRegim = static_cast<std::uint8_t>(std::max(1, LineRegim - 1));
    LineTol = LineRegim == 3 ? 2 : 1;
}

void TPotentialSurfaceCore::LineRegimUp() {
    LineRegim = static_cast<std::uint8_t>(std::min(3, LineRegim + 1));
    LineTol = LineRegim == 3 ? 2 : 1;
}

}  // namespace gravitation
