/*
 * Builds the example files in memory as pairs of name and text: one body file for each ready
 * system, then one recording of a simulated run.
 */
#include "gravitation/examples/ExampleSystems.h"

#include "gravitation/model/BodyFile.h"
#include "gravitation/model/Presets.h"
#include "gravitation/model/Recording.h"

namespace gravitation {

std::vector<TExampleFile> GravityExampleFiles() {
    std::vector<TExampleFile> files;
    const auto presets = GravityPresets<TGravity3D>();
    for (const auto& p : presets) {
        TSystem3D s;
        ApplyPreset(s, p);
        files.push_back({p.Caption + ".pl3d", BodyFileText(s)});
    }
    // A recording of the double star with its planet, one frame a drawing.
    const auto* star = FindPreset(presets, "SetOrbit_TwoZvezd");
    TSystem3D s;
    s.Threads = 1;
    ApplyPreset(s, *star);
    TRecording r;
    for (int frame = 0; frame < kExampleRecordingFrames; ++frame) {
        // The steps run before the frame is taken, so the first frame shows the state after 500
        // steps and the last after 60 * 500 = 30000.
        for (int k = 0; k < kExampleRecordingDrawPeriod; ++k) s.CalculationStep(false);
        r.RecordCoordinatesStep(s);
    }
    files.push_back({star->Caption + ".dpc3", r.RecordFileText()});
    return files;
}

}  // namespace gravitation
