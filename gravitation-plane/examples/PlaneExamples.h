#pragma once
// The bundled examples of the plane program: every ready system of the
// start panel as a system file, and one recording of a run. The tool
// make-plane-examples writes them into examples/; a test checks that the
// committed files are what this code writes.
#include <string>
#include <vector>

namespace plane {

struct TExampleFile {
    std::string FileName;  // inside the examples folder
    std::string Text;
};

// The folder inside examples/ that holds them.
inline constexpr const char* kPlaneExamplesFolder = "Планетные системы на плоскости";

// Drawings and steps of the bundled recording.
inline constexpr int kExampleRecordingFrames = 60;
inline constexpr int kExampleRecordingDrawPeriod = 500;
// The ready system the recording runs.
inline constexpr const char* kExampleRecordingPreset = "SetOrbit_TwoZvezd";

std::vector<TExampleFile> PlaneExampleFiles();

}  // namespace plane
