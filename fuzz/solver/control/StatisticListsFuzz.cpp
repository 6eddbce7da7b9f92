// The statistics windows' buffers as the windows read them from the
// current folder: the probe lists buffer (LSP.txt) and the shown-series
// files (STP.txt, STV.txt). A refused file leaves what was open as it
// was; what is read is written and read back the same.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "solver/control/StatisticCharts.h"
#include "solver/control/StatisticLists.h"

namespace fs = std::filesystem;
using namespace solver;

namespace {
TStatisticLists KnownLists() {
    TStatisticLists l;
    l.Points = {{1, 2, 3}};
    l.Volumes = {{}};
    return l;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path lsp = fuzzsupport::WriteInput(kLSPFile, data, size);
    TStatisticLists lists = KnownLists();
    if (fuzzsupport::Refused([&] { LoadLSPFile(lsp, lists); })) {
        fuzzsupport::Require(lists == KnownLists(), "a refused probe lists buffer changed the lists");
    } else {
        fuzzsupport::Require(
            lists.Points.size() <= kMaxProbeListEntries && lists.Volumes.size() <= kMaxProbeListEntries,
            "a probe lists buffer gave more entries than a count may announce");
        platform::TextWriter w;
        WriteLSP(w, lists);
        TStatisticLists again;
        platform::TextReader r = platform::TextReader::FromText(w.Text(), "again");
        ReadLSP(r, again);
        fuzzsupport::Require(again == lists, "a probe lists buffer did not read back as written");
    }

    const fs::path stp = fuzzsupport::WriteInput(kSTPFile, data, size);
    const std::vector<bool> known{true, false, true};
    std::vector<bool> flags = known;
    if (fuzzsupport::Refused([&] {
            platform::TextReader f(stp);
            ReadShownFlags(f, flags);
        }))
        fuzzsupport::Require(flags == known, "a refused shown-series file changed the flags");
    else
        fuzzsupport::Require(flags.size() == known.size(), "a shown-series file changed the number of series");
    return 0;
}
