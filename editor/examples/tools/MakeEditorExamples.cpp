// Writes the gas automaton editor's example regions into a folder:
//   make-editor-examples FOLDER
#include <cstdio>
#include <filesystem>

#include "editor/examples/AutomatonExamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-editor-examples FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(argv[1]);
    fs::create_directories(folder);
    editor::EnterEmptyExampleFolder("quorvane-make-editor-examples");
    for (const editor::TAutomatonExample& e : editor::AutomatonExamples()) WriteAutomatonExample(e, folder / e.File);
    return 0;
}
