#pragma once
// The bundled examples of the 3-D program: every ready system of the start
// panel as a body file, and one recording of a run. The tool
// make-gravity-examples writes them into examples/; a test checks that the
// committed files are what this code writes.
#include <string>
#include <vector>

namespace gravitation {

struct TExampleFile {
    std::string FileName;  // inside the examples folder
    std::string Text;
};

// The folder inside examples/ that holds them.
inline constexpr const char* kGravityExamplesFolder = "Планетные системы";

// Drawings and steps of the bundled recording.
inline constexpr int kExampleRecordingFrames = 60;
inline constexpr int kExampleRecordingDrawPeriod = 500;

std::vector<TExampleFile> GravityExampleFiles();

}  // namespace gravitation
