// Writes the gas solver's example regions as geometry files into a folder:
//   make-geometry-examples FOLDER
// (scripts/make-example-regions runs it beside the solver's tool).
#include <filesystem>
#include <iostream>
#include <string>

#include "editor-geometry/examples/ExampleGeometries.h"
#include "solver/region/LPMRegionCell.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::cerr << "usage: make-geometry-examples FOLDER\n";
        return 2;
    }
    try {
        const fs::path folder = fs::absolute(argv[1]);
        fs::create_directories(folder);
        // The examples carry no statistics: the settings file the save reads
        // lies in a folder of its own.
        const fs::path work = fs::temp_directory_path() / "quorvane-geometry-examples";
        fs::create_directories(work);
        fs::current_path(work);
        editor_geometry::TRegionCell region;
        editor_geometry::TRegionFiles files(region);
        files.ClearStatisticParameters();
        for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
            const std::string name = editor_geometry::ExampleGeometryName(example.FileName);
            editor_geometry::RegionFromExample(example.Make(), region);
            files.SaveRegion((folder / fs::u8path(name)).string());
            std::cout << name << "\n";
        }
        fs::current_path(folder);
        fs::remove_all(work);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
