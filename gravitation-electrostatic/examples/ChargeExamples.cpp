/*
 * Turns each preset into the text of a charge file and then simulates one of them to produce a
 * recording. Every file starts from a fresh system with the initial values, so no state passes
 * from one example to the next.
 */
#include "gravitation-electrostatic/examples/ChargeExamples.h"

#include "gravitation-electrostatic/model/ChargePresets.h"
#include "gravitation/model/ChargeFile.h"
#include "gravitation/model/Recording.h"

namespace electrostatic {

std::vector<TExampleFile> ChargeExampleFiles() {
    std::vector<TExampleFile> files;
    const auto& presets = ChargePresets();
    for (const auto& p : presets) {
        TChargeSystem s;
        SetInitialValues(s);
        gravitation::ApplyPreset(s, p);
        files.push_back({p.Caption + ".pld", gravitation::ChargeFileText(s)});
    }
    const auto* krug = gravitation::FindPreset(presets, kExampleRecordingPreset);
    TChargeSystem s;
    SetInitialValues(s);
    // One thread: the same bits on every machine.
    s.Threads = 1;
    gravitation::ApplyPreset(s, *krug);
    TChargeRecording r;
    // The first frame is taken after 1000 steps, not at the start. At InitialDt the 200 frames
    // span 200000 · 5e-6 = 1 s.
    for (int frame = 0; frame < kExampleRecordingFrames; ++frame) {
        for (int k = 0; k < kExampleRecordingDrawPeriod; ++k) s.CalculationStep(false);
        r.RecordCoordinatesStep(s);
    }
    files.push_back({krug->Caption + ".dpc", r.RecordFileText()});
    return files;
}

}  // namespace electrostatic
