#pragma once
// The heat geometry editor's section picture: the gas geometry editor's
// picture with the heat colours: a dark blue ground under the scalar,
// vector and cell-type pictures, the colours of the solid body and its
// thermal boundaries, the vector picture's fills, a colour map that paints
// solids, temperatures and Temp Alfa cells by value and outlines heat
// flows, and no arrows among the cell types. Extraction, arrows, isolines,
// overlays and previews are the gas editor's.
//
// The window: its NewGraphSection factory returns NewHeatGraphSection(view,
// region) for the heat region it made; nothing else is needed.
#include <memory>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor-geometry/render/EditGraphicModul.h"

namespace editor_geometry_heat {

using platform::TColor;

// (0, 30, 45): where the gas pictures clear to black.
inline constexpr TColor kHeatBackground = platform::RGBToColor(0, 30, 45);

const editor_geometry::TPictureScheme& HeatPictureScheme();

class TGraphSection : public editor_geometry::TGraphSection {
public:
    TGraphSection(solver::IGraphView& view, const TRegionCell& region);
    const editor_geometry::TPictureScheme& Scheme() const override { return HeatPictureScheme(); }
};

std::unique_ptr<editor::TGraphSection> NewHeatGraphSection(solver::IGraphView& view, const TRegionCell& region);

}  // namespace editor_geometry_heat
