// Writes the gas solver's example regions as geometry files into a folder:
//   make-geometry-examples FOLDER
// (scripts/make-example-regions runs it beside the solver's tool).
#include "editor-geometry/examples/ExampleGeometries.h"
#include "editor-geometry/examples/tools/ExampleTool.h"
#include "solver/region/LPMRegionCell.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    return editor_geometry::RunExampleTool(argc, argv, "make-geometry-examples", "quorvane-geometry-examples",
                                           [](const fs::path& folder) {
        editor_geometry::TRegionCell region;
        editor_geometry::TRegionFiles files(region);
        files.ClearStatisticParameters();
        std::vector<std::string> names;
        for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
            names.push_back(editor_geometry::ExampleGeometryName(example.FileName));
            editor_geometry::RegionFromExample(example.Make(), region);
            files.SaveRegion((folder / fs::u8path(names.back())).string());
        }
        return names;
    });
}
