// Writes the heat automaton editor's example regions into a folder:
//   make-heat-editor-examples FOLDER
#include <cstdio>
#include <filesystem>

#include "editor-heat/examples/HeatEditorExamples.h"
#include "editor/examples/AutomatonExamples.h"

// Requires exactly one argument, the output folder, and otherwise prints the usage and returns 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-heat-editor-examples FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    // Made absolute before EnterEmptyExampleFolder, so a relative argument is still resolved
    // against the folder the tool was started in.
    const fs::path folder = fs::absolute(argv[1]);
    fs::create_directories(folder);
    editor::EnterEmptyExampleFolder("quorvane-make-heat-editor-examples");
    for (const editor_heat::THeatExample& e : editor_heat::HeatExamples()) WriteHeatExample(e, folder / e.File);
    return 0;
}
