// The plot-bounds file, read as a plot window pastes it: into the window's
// bounds, silently. Besides the sanitizers' findings: reading never raises,
// a window's bounds stay finite, and what was read is written and read back
// the same.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "mechanics/model/GraphParameters.h"

namespace fs = std::filesystem;
using mechanics::TGraphBounds;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fuzzsupport::EnterWorkFolder();
    fuzzsupport::WriteInput(mechanics::kGraphParametersFile, data, size);
    TGraphBounds read{0, 10, -1, 1, 1, true, true};
    if (fuzzsupport::Refused([&] { mechanics::LoadGraphParameters(folder, read); }))
        fuzzsupport::Fail("pasting bounds raised an error");
    for (const Extended v : {read.xmn, read.xmx, read.ymn, read.ymx, read.fixt})
        fuzzsupport::Require(std::isfinite(v), "a pasted bound is not finite");
    const std::string text = mechanics::GraphParametersText(read);
    TGraphBounds again{};
    mechanics::ReadGraphParametersText(text, again);
    fuzzsupport::Require(mechanics::GraphParametersText(again) == text, "bounds written again read back differently");
    fuzzsupport::Require(fuzzsupport::MessageCount() == 0, "pasting bounds showed a message");
    return 0;
}
