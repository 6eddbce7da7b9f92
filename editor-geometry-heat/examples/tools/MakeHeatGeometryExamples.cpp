// Writes the heat solver's example regions as heat geometry files into a
// folder:
//   make-heat-geometry-examples FOLDER
// (scripts/make-heat-examples runs it beside the solver's tool).
#include <filesystem>
#include <iostream>
#include <string>

#include "editor-geometry-heat/examples/HeatGeometryExamples.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::cerr << "usage: make-heat-geometry-examples FOLDER\n";
        return 2;
    }
    try {
        const fs::path folder = fs::absolute(argv[1]);
        fs::create_directories(folder);
        // The examples carry no statistics: the settings file the save reads
        // lies in a folder of its own.
        const fs::path work = fs::temp_directory_path() / "quorvane-heat-geometry-examples";
        fs::create_directories(work);
        fs::current_path(work);
        editor_geometry_heat::TRegionCell region;
        editor_geometry_heat::TRegionFiles files(region);
        files.ClearStatisticParameters();
        for (const solver_heat::THeatExample& example : solver_heat::HeatExamples()) {
            const std::string name = editor_geometry_heat::ExampleGeometryName(example.File);
            editor_geometry_heat::RegionFromHeatLayout(example.Region, region);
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
