// Writes the heat automaton editor's example regions into a folder:
//   make-heat-editor-examples FOLDER
#include <cstdio>
#include <filesystem>

#include "editor-heat/examples/HeatEditorExamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-heat-editor-examples FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(argv[1]);
    fs::create_directories(folder);
    // The region writer copies the statistics settings of the working
    // folder: the examples are written from an empty one.
    const fs::path work = fs::temp_directory_path() / "quorvane-make-heat-editor-examples";
    fs::create_directories(work);
    fs::current_path(work);
    fs::remove(work / "StatisticParameters.txt");
    for (const editor_heat::THeatExample& e : editor_heat::HeatExamples()) WriteHeatExample(e, folder / e.File);
    return 0;
}
