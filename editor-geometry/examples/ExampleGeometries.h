#pragma once
// The gas solver's example regions as the geometry editors hold them: each
// distinct state of a cell kind one condition with a Russian name, the most
// common gas state the default condition, the example's steps and
// constants.
#include <string>

#include "editor-geometry/region/EditorRegionCell.h"
#include "solver/examples/ExampleRegions.h"

namespace editor_geometry {

// Fills `region` with the example (a new grid of its sizes).
void RegionFromExample(const solver::TExampleRegion& example, TRegionCell& region);
// The geometry file of an example: its solver file's name with ".rgm".
std::string ExampleGeometryName(const std::string& solverFileName);

}  // namespace editor_geometry
