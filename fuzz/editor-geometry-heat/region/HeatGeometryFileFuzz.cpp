// The heat geometry file (.rgm) opened into the known region held by the
// heat geometry region. A refused file (a gas geometry file among them)
// leaves the region, its constants and StatisticParameters.txt as they
// were; a file that opens saves, opens again and saves the same bytes.
#include <cstddef>
#include <cstdint>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "fuzz/editor/region/KnownEditorRegion.h"

namespace {
using Known = editorfuzz::KnownOf<editor_geometry_heat::TRegionCell, editor_geometry_heat::TRegionFiles>;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before<Known>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.rgm", data, size).string();
    auto known = editorfuzz::MakeKnown<Known>();
    if (fuzzsupport::Refused([&] { known->files.LoadRegion(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused heat geometry file");
        const editor_geometry_heat::TRegionCell& r = known->region;
        fuzzsupport::Require(r.Lambda == editor_geometry_heat::kStartLambda &&
                                 r.Density == editor_geometry_heat::kStartDensity,
                             "a refused heat geometry file changed the solid's constants");
        return 0;
    }
    editorfuzz::RequireSavesTheSameBytes(*known, ".rgm", "an opened heat geometry file");
    return 0;
}
