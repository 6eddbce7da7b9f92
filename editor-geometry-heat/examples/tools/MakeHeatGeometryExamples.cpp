// Writes the heat solver's example regions as heat geometry files into a
// folder:
//   make-heat-geometry-examples FOLDER
// (scripts/make-heat-examples runs it beside the solver's tool).
#include "editor-geometry-heat/examples/HeatGeometryExamples.h"
#include "editor-geometry/examples/tools/ExampleTool.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    return editor_geometry::RunExampleTool(argc, argv, "make-heat-geometry-examples",
                                           "quorvane-heat-geometry-examples", [](const fs::path& folder) {
        editor_geometry_heat::TRegionCell region;
        editor_geometry_heat::TRegionFiles files(region);
        files.ClearStatisticParameters();
        std::vector<std::string> names;
        for (const solver_heat::THeatExample& example : solver_heat::HeatExamples()) {
            names.push_back(editor_geometry_heat::ExampleGeometryName(example.File));
            editor_geometry_heat::RegionFromHeatLayout(example.Region, region);
            files.SaveRegion((folder / fs::u8path(names.back())).string());
        }
        return names;
    });
}
