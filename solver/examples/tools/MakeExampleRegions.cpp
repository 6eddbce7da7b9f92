// Writes the example regions of the gas solver's start screen into a folder:
//   make-example-regions FOLDER
// (scripts/make-example-regions writes them into examples/).
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/TextFile.h"
#include "solver/examples/ExampleRegions.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-example-regions FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);
        for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
            platform::SaveFileAtomically(folder / std::filesystem::u8path(example.FileName), example.Make().FileText());
            std::cout << example.FileName << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
