#pragma once
// The solid outline of a 3-D region of cells as a view figure: a cube of 10
// figure units for every cell that is neither gas (0) nor a wall without gas
// neighbour (3), with only the faces that look into the flow and only the
// edges where the surface folds. The cells come from a type source, so the
// solver's region and the editors' grids feed the same builder.
#include "common/Dvig3D.h"

namespace common {

class TCellTypeSource {
public:
    virtual ~TCellTypeSource() = default;
    virtual int SizeX() const = 0;
    virtual int SizeY() const = 0;
    virtual int SizeZ() const = 0;
    // The type of cell (i, j, k); i, j, k run 0 .. size + 1 (the fictive
    // layer around the interior).
    virtual int CellType(int i, int j, int k) const = 0;
};

// Cells with a velocity (or any vector a program draws as arrows: the heat
// solver gives its heat flux).
class TVectorSource : public TCellTypeSource {
public:
    // The vector of cell (i, j, k); false when the cell has none.
    virtual bool CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const = 0;
};

struct TArrowSettings {
    int Frequency_X = 1, Frequency_Y = 1, Frequency_Z = 1;
    // Shift of the thinning grid: arrows at indices phase, phase + f, ...
    int PhaseX = 0, PhaseY = 0, PhaseZ = 0;
    Extended VectorScale = 0.02;
    Extended MinVectorScale = 0.1;
    // Outlet cells (6) carry arrows of the whole region too (the editors').
    bool OutletArrows = false;
};

// Arrows of the whole region into set 3 of `f`: arrow n is edge n from
// point 2n - 1 (cell centre) to point 2n (centre + 200 VectorScale (U, V,
// W)), for gas (0) and inlet (4) cells on the thinning grid whose speed
// exceeds MinVectorScale (and outlets, 6, with OutletArrows). The arrays
// only grow. Returns the arrows made.
int BuildRegionArrows(const TVectorSource& cells, const TArrowSettings& s, TDvigFigure& f);

// Arrows of one section plane (8 across x at i = num, 9 across y, 10 across
// z) appended to set 3 behind its first `before` arrows, for the cells of
// the types that carry arrows on planes (0, 4, 6, 7, 8, 9) on the thinning
// grid of the two in-plane axes. A number outside the region makes none.
// Returns the arrows made; set 3's counts become before + made.
int AppendPlaneArrows(const TVectorSource& cells, int section, int num, const TArrowSettings& s, TDvigFigure& f,
                      int before);

// One section plane on its own, lying in x = 0: a square face for every
// wall cell of type 1 or 5 (first in-plane axis to the right, second up),
// centred. Returns false (and an empty figure) for a plane outside the
// region.
bool BuildPlaneFigure(const TCellTypeSource& cells, int section, int num, TDvigFigure& f);

// The arrows of that plane into set 3: the two in-plane components lie in
// the picture, the one across the plane becomes the depth.
int BuildPlaneViewArrows(const TVectorSource& cells, int section, int num, const TArrowSettings& s, TDvigFigure& f);

struct TRegionFigureInfo {
    int Cubes = 0;
    int MaxCoordinate = 0;  // largest corner coordinate before centring
};

// Replaces the figure of `f` with the region's outline, centres it, sets the
// observer distance and builds the axes (set 1) and the box (set 2). The
// arrays are sized to what is made, within the capacity they had.
TRegionFigureInfo BuildRegionFigure(const TCellTypeSource& cells, bool allGeometricBounds, TDvigFigure& f);

// The observer distance for a figure: 4.5 times its largest coordinate,
// yet always beyond the figure so that no point reaches the observer.
int RegionViewCoefficient(int maxCoordinate, int figureRadius);

}  // namespace common
