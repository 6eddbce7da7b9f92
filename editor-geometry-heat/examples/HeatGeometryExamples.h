#pragma once
// The heat solver's example regions as the heat geometry editor holds them:
// each distinct value of a cell kind one condition with a Russian name, the
// example's steps and constants.
#include <string>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor-geometry/examples/ExampleGeometries.h"
#include "solver-heat/examples/HeatExamples.h"

namespace editor_geometry_heat {

// Fills `region` with the example's region (a new grid of its sizes).
void RegionFromHeatLayout(const solver_heat::THeatRegionLayout& layout, TRegionCell& region);
// The geometry file of an example: its solver file's name with ".rgm".
using editor_geometry::ExampleGeometryName;

}  // namespace editor_geometry_heat
