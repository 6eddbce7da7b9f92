// Recordings of the many-body programs (.dpc3 of the 3-D program, .dpc of
// the plane and the electrostatic ones), loaded over a recording that holds known frames.
// A refused file leaves the recording and its replay cursor as they were; a
// recording that loads is finite, and must, saved, load again the same.
#include <cstddef>
#include <cstdint>

#include "fuzz/gravitation/model/KnownSystems.h"
#include "fuzz/support/FuzzSupport.h"
#include "gravitation/model/BodyFile.h"
#include "gravitation/model/ChargeFile.h"
#include "gravitation/model/Recording.h"

using namespace gravitation;
using gravitationfuzz::KnownRecording;
namespace fs = std::filesystem;

namespace {
template <class V>
std::string State(const TRecordingOf<V>& r) {
    return r.RecordFileText() + "|" + std::to_string(r.NumberRecordSteps()) + " " + std::to_string(r.CurrentIndex()) +
           " " + std::to_string(r.DataRecordLoadedOrWritten) + " " + std::to_string(r.DataRecordAction);
}

// The known recording and its state, recorded once: each input loads into
// a copy (recording it runs the system's steps).
template <class V>
const TRecordingOf<V>& Known() {
    static const TRecordingOf<V> known = KnownRecording<V>();
    return known;
}
template <class V>
const std::string& KnownState() {
    static const std::string state = State(Known<V>());
    return state;
}

template <class V>
void Check(const fs::path& input, const std::string& what) {
    TRecordingOf<V> r = Known<V>();
    const std::string& before = KnownState<V>();
    if (fuzzsupport::Refused([&] { r.LoadRecordData(input); })) {
        fuzzsupport::Require(State(r) == before, "a refused " + what + " changed the recording");
        return;
    }
    fuzzsupport::Require(gravitationfuzz::Finite(r), "a loaded " + what + " holds a number that is not finite");
    const fs::path saved = fuzzsupport::EnterWorkFolder() / "resaved";
    r.SaveRecordData(saved);
    TRecordingOf<V> again = Known<V>();
    if (fuzzsupport::Refused([&] { again.LoadRecordData(saved); }))
        fuzzsupport::Fail("a loaded " + what + ", saved again, is refused");
    fuzzsupport::Require(again.RecordFileText() == r.RecordFileText(),
                         "a loaded " + what + " saved and loaded again differs");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    KnownState<TGravity3D>();
    KnownState<TElectrostatic>();
    KnownState<TGravityPlane>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = fuzzsupport::WriteInput("input.dpc3", data, size);
    Check<TGravity3D>(input, "3-D recording");
    Check<TElectrostatic>(input, "electrostatic recording");
    Check<TGravityPlane>(input, "plane recording");
    return 0;
}
