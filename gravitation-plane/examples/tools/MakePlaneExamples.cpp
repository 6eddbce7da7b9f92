// Writes the bundled examples of the plane program into the examples folder
// given as the only argument.
#include <filesystem>
#include <iostream>

#include "gravitation-plane/examples/PlaneExamples.h"
#include "platform/TextFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-plane-examples EXAMPLES-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / std::filesystem::u8path(plane::kPlaneExamplesFolder);
    std::filesystem::create_directories(folder);
    for (const auto& f : plane::PlaneExampleFiles())
        platform::SaveFileAtomically(folder / std::filesystem::u8path(f.FileName), f.Text);
    return 0;
}
