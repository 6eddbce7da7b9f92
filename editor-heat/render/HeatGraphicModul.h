#pragma once
// The heat editor's section picture: the editors' renderer with hot cells
// in warm red and the averaging blocks outlined in dark red. The cell-type
// picture and the block outlines are the gas editor's routines, which take
// these colours through their seams: the block rows counted from the bottom
// as the blocks are, and shrunk blocks at the edges averaged over the cells
// they hold. "Температура" is the gas editor's share picture of type 1.
#include "editor/render/EditGraphicModul.h"

namespace editor_heat {

class TGraphSection : public editor::TGraphSection {
public:
    using editor::TGraphSection::TGraphSection;

    platform::TColor CellTypeColor(int type) const override;
    platform::TColor AverageVolumeBorderColor() const override;
};

}  // namespace editor_heat
