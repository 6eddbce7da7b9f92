#pragma once
// The editors' grid as the 3-D views read it: the cell types of `Pole`
// (the layers around the interior included) and, for the cells that carry
// an arrow, the velocity of their condition. No Qt.
#include "common/RegionFigure.h"
#include "editor/region/EditorRegionBase.h"

namespace editor {

class TEditorCells : public common::TVectorSource {
public:
    explicit TEditorCells(const TRegionBase& region) : region_(region) {}
    int SizeX() const override { return region_.Nx; }
    int SizeY() const override { return region_.Ny; }
    int SizeZ() const override { return region_.Nz; }
    int CellType(int i, int j, int k) const override;
    // Gas cells take their condition of `SimpleConditions`, inlets of
    // `InletConditions`, outlets of `OutletConditions`; an inlet or outlet
    // without a condition (number 0) and a number past its list have none.
    bool CellVector(int i, int j, int k, Extended& U, Extended& V, Extended& W) const override;

private:
    const TRegionBase& region_;
};

// The arrow settings of the editors' region view: arrows on gas, inlet and
// outlet cells, from the view's thinning, length and threshold.
common::TArrowSettings EditorArrowSettings(int Frequency_X, int Frequency_Y, int Frequency_Z, Extended VectorScale,
                                           Extended MinVectorScale);

}  // namespace editor
