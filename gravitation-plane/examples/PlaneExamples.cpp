#include "gravitation-plane/examples/PlaneExamples.h"

#include "gravitation-plane/model/PlaneModel.h"

namespace plane {

std::vector<TExampleFile> PlaneExampleFiles() {
    std::vector<TExampleFile> files;
    for (const auto& p : PlanePresets()) {
        TPlaneSystem s;
        ApplyPlanePreset(s, p.Name);
        files.push_back({p.Caption + kSystemExtension, PlaneBodyFileText(s)});
    }
    // The double star with its planet, one frame a drawing; one thread, so
    // that the file is the same on every machine.
    const auto* star = gravitation::FindPreset(PlanePresets(), kExampleRecordingPreset);
    TPlaneSystem s;
    s.Threads = 1;
    ApplyPlanePreset(s, star->Name);
    TPlaneRecording r;
    for (int frame = 0; frame < kExampleRecordingFrames; ++frame) {
        for (int k = 0; k < kExampleRecordingDrawPeriod; ++k) s.CalculationStep(false);
        r.RecordCoordinatesStep(s);
    }
    files.push_back({star->Caption + kRecordExtension, r.RecordFileText()});
    return files;
}

}  // namespace plane
