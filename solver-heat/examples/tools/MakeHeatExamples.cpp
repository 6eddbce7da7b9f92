// Writes the heat solver's example regions into a folder:
//   make-heat-examples FOLDER
#include <cstdio>
#include <filesystem>

#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-heat-examples FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parent folders too and accepts an existing folder; a failure throws before
    // any example is written.
    std::filesystem::create_directories(folder);
    // Each example is saved under its own File name, so a rerun replaces the earlier files.
    for (const solver_heat::THeatExample& e : solver_heat::HeatExamples())
        platform::SaveFileAtomically(folder / e.File, solver_heat::HeatRegionFileText(e.Region));
    return 0;
}
