#pragma once
// The geometry region the geometry editors' fuzz targets load into: the
// editors' known region and settings, in a geometry region.
#include "editor-geometry/region/EditorRegionCell.h"
#include "fuzz/editor/region/KnownEditorRegion.h"

namespace geometryfuzz {

using Known = editorfuzz::KnownOf<editor_geometry::TRegionCell, editor_geometry::TRegionFiles>;

}  // namespace geometryfuzz
