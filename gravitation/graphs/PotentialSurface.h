#pragma once
// The potential surface of the many-body programs without a window: the
// potential grid filled cell by cell, the range fixed by the first build
// of a showing, and the body markers placed on the surface points of their
// cells, rotated with the figure. The window draws the markers by
// PlanetRegim and the lines by LineRegim.
#include <cstdint>
#include <vector>

#include "common/Dvig3D.h"
#include "common/Grafic3D.h"
#include "platform/Color.h"
#include "platform/Extended.h"

namespace gravitation {

struct TPlanetCoordinate {
    int x = 0, y = 0;
    Extended z = 0;
};

// Body markers drawn with a rotatable figure.
struct TPlanetMarkers {
    int PlanetsNumber = 0;
    std::vector<common::TPoint3D> PlanetPoints, PlanetPoints2;  // 1-based
    std::vector<char> PlanetPointsVisible, PlanetPointsStat;
    std::vector<Extended> PlanetPointsRadius;
    std::vector<platform::TColor> PlanetColors;
    std::uint8_t LineRegim = 2;    // 1 green lines, 2 and 3 lines in DrawColor (3 twice as wide)
    std::uint8_t PlanetRegim = 1;  // 1 none, 2 moving ones, 3 all in green under the lines, 4 all
    // The markers turned with the figure's rotation.
    void RotateMarkers(const common::TMatrix3& r);
    // Whether marker n is drawn over the lines in its own colour, and
    // whether it is drawn in green beneath them.
    bool DrawnOver(int n) const;
    bool DrawnBeneath(int n) const;
};

class TPotentialSurfaceCore : public common::TGrafic3dCore, public TPlanetMarkers {
public:
    std::vector<TPlanetCoordinate> PlanetCoordinates;  // 1-based
    int LineTol = 1;

    void SetPoleMemory(int px, int py);
    void SetCellValue(int i, int j, Extended x);
    void SetPlanets(int NumberOfPlanets);
    void SetPlanetProperties(int Number, int plx, int ply, int rad, bool viz, bool stat, Extended plz,
                             platform::TColor PCol);
    // The range (fixed by the first build of a showing), the surface and
    // the markers into the figure.
    void DetermPoints(common::TDvigFigure& figure, int Ymax);
    // The window closed: the next showing fixes the range anew.
    void Closed() { Repeated = false; }
    // The third tool bar's line buttons.
    void LineRegimDown();
    void LineRegimUp();
    // The markers on the surface as last built (after a rebuild by the
    // window's tools too).
    void PlaceMarkers(const common::TDvigFigure& figure, int Ymax);
};

}  // namespace gravitation
