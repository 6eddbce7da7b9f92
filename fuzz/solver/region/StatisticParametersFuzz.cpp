// Statistics settings: the settings files (.stc and StatisticParameters.txt
// in full form) as the window loads them into its settings, the short form
// the region reads from the working folder, and the full form a save of
// the region reads there. A refused file leaves the settings, and the
// region, as they were.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/RegionFuzz.h"
#include "solver/region/StatisticParameters.h"

using namespace regionfuzz;
namespace fs = std::filesystem;

namespace {
solver::StatisticParameters KnownSettings() {
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 5;
    s.Gas[solver::kQuantityV].STCWriteGas = true;
    s.Gas[solver::kQuantityV].STCWriteGasVolume = true;
    s.Gas[solver::kQuantityV].STCNumGasPoint = 1;
    s.Gas[solver::kQuantityV].STCGasPoints = {{}, {2, 3, 1}};
    s.NonWriteGasT = true;
    s.PeriodNonWriteGasT = 7;
    return s;
}

const Snapshot& Before() { return fuzzsupport::Before<GasRegion>(); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = fuzzsupport::WriteInput("input.stc", data, size);
    for (const solver::StatisticForm form : {solver::StatisticForm::Full, solver::StatisticForm::Short}) {
        solver::StatisticParameters s = KnownSettings();
        if (fuzzsupport::Refused([&] { solver::LoadStatisticParametersFile(input, s, form); })) {
            fuzzsupport::Require(s == KnownSettings(), "a refused statistics settings file changed the settings");
            continue;
        }
        // What was read is written and read back the same.
        const std::string text = solver::StatisticParametersText(s, form);
        solver::StatisticParameters again = KnownSettings();
        platform::TextReader reader = platform::TextReader::FromText(text, "again");
        if (fuzzsupport::Refused([&] { solver::ReadStatisticParameters(reader, again, form); }))
            fuzzsupport::Fail("statistics settings, written again, are refused");
        fuzzsupport::Require(solver::StatisticParametersText(again, form) == text,
                             "statistics settings read back differ");
    }

    // The region reads the short form the window wrote into the working folder.
    const fs::path settingsFile = fuzzsupport::EnterWorkFolder() / solver::kStatisticParametersFile;
    auto region = KnownRegion();
    const std::string known = fuzzsupport::FileOrMissing(settingsFile);
    fuzzsupport::WriteText(settingsFile, std::string_view(reinterpret_cast<const char*>(data), size));
    if (fuzzsupport::Refused([&] { region->LoadStatisticParameters(); })) {
        fuzzsupport::WriteText(settingsFile, known);
        RequireSame(Before(), Take(*region), "a refused short statistics settings file");
    }
    // A save reads the file in its full form; a damaged one is reported and
    // the region's own settings are written.
    region = KnownRegion();
    fuzzsupport::WriteText(settingsFile, std::string_view(reinterpret_cast<const char*>(data), size));
    const auto saved = (fuzzsupport::EnterWorkFolder() / "resaved.lpd").string();
    region->Save(saved);
    regiontest::RegionProbe again;
    if (fuzzsupport::Refused([&] { again.Load(saved); }))
        fuzzsupport::Fail("a region saved with these statistics settings is refused");
    return 0;
}
