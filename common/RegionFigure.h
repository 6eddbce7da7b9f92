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

struct TRegionFigureInfo {
    int Cubes = 0;
    int MaxCoordinate = 0;  // largest corner coordinate before centring
};

// Replaces the figure of `f` with the region's outline, centres it, sets the
// observer distance and builds the axes (set 1) and the box (set 2). The
// arrays are sized to what is made.
TRegionFigureInfo BuildRegionFigure(const TCellTypeSource& cells, bool allGeometricBounds, TDvigFigure& f);

// The observer distance for a figure: 4.5 times its largest coordinate,
// yet always beyond the figure so that no point reaches the observer.
int RegionViewCoefficient(int maxCoordinate, int figureRadius);

}  // namespace common
