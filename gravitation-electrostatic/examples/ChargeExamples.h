#pragma once
// The bundled examples of the electrostatic program: every ready system of
// the start panel as a charge file, and one recording of a run. The tool
// make-charge-examples writes them into examples/; a test checks that the
// committed files are what this code writes.
#include <string>
#include <vector>

namespace electrostatic {

struct TExampleFile {
    std::string FileName;  // inside the examples folder
    std::string Text;
};

// The folder inside examples/ that holds them.
inline constexpr const char* kChargeExamplesFolder = "Системы зарядов";

// The recorded system, its frames and the steps between two frames: a
// little more than one turn of the charge on its circle.
inline constexpr const char* kExampleRecordingPreset = "SetOrbit_Krug";
inline constexpr int kExampleRecordingFrames = 200;
inline constexpr int kExampleRecordingDrawPeriod = 1000;

std::vector<TExampleFile> ChargeExampleFiles();

}  // namespace electrostatic
