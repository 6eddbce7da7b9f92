#include "editor-heat/render/HeatGraphicModul.h"

#include "platform/Color.h"

namespace editor_heat {

platform::TColor TGraphSection::CellTypeColor(int type) const {
    // Cold cells stay black like the gas editor's empty sites; walls keep
    // the gas editor's grey.
    if (type == 1) return platform::RGBToColor(255, 75, 84);
    return editor::TGraphSection::CellTypeColor(type);
}

platform::TColor TGraphSection::AverageVolumeBorderColor() const { return platform::RGBToColor(120, 0, 0); }

}  // namespace editor_heat
