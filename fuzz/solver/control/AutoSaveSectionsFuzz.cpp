// The auto-save's section saves: the input is read as the auto-save settings
// file at start-up (a damaged file leaves the window's settings as they were)
// and the run saves every listed section of the known 3-D heat region as the
// auto-save step does. A section outside the region is refused with the
// suite's error and leaves no file; a section written opens again and holds
// only finite numbers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/solver/control/KnownAutoSave.h"
#include "fuzz/support/FuzzSupport.h"
#include "solver/control/MainWindowRules.h"

namespace fs = std::filesystem;
using namespace solver;

namespace {
heattest::HeatProbe& Region() {
    static const auto region = heatfuzz::KnownRegion(1);
    return *region;
}

// The stem as a name in the working folder: a stem that leads elsewhere (a
// folder, a NUL) is the user's choice of place, not what is fuzzed here.
std::string Stem(const std::string& stem) {
    return stem.find_first_of(std::string("/\0", 2)) == std::string::npos && stem.size() < 100 ? stem : "Сечение";
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::EnterWorkFolder();
    Region();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fuzzsupport::EnterWorkFolder() / "sections";
    fs::create_directories(folder);
    TAutoSaveSettings s = autosavefuzz::KnownAutoSave();
    {
        TAutoSaveSettings read = s;
        platform::TextReader f = platform::TextReader::FromText(
            std::string(reinterpret_cast<const char*>(data), size), "AutoSaveParameters.txt");
        if (!fuzzsupport::Refused([&] { ReadAutoSaveSettings(f, read); })) s = std::move(read);
    }
    autosavefuzz::RequireListsFit(s, "the auto-save settings");

    heattest::HeatProbe& region = Region();
    const Extended t = region.GetTime();
    const std::string stem = Stem(s.ASF_SectionFileName);
    std::set<std::pair<int, int>> saved;
    for (const autosavefuzz::SectionList& l : autosavefuzz::SectionLists(s))
        for (int n = 1; n <= l.count && static_cast<std::size_t>(n) < l.sections->size(); ++n) {
            const int number = (*l.sections)[static_cast<std::size_t>(n)];
            if (!saved.insert({l.type, number}).second) continue;
            const std::string name = SectionFileName(folder.string() + "/", stem, l.axis, number, t);
            const int limit = l.type == 8 ? region.GetNx() : l.type == 9 ? region.GetNy() : region.GetNz();
            const bool inside = number >= 1 && number <= limit;
            if (fuzzsupport::Refused([&] {
                    region.SaveSection(name, l.type, number, s.ASF_TemperatureSections, s.ASF_VelocitySections,
                                       s.ASF_PressureSections, s.ASF_PlotnostSections, false);
                })) {
                fuzzsupport::Require(!inside, "a section inside the region was refused: " + name);
                fuzzsupport::Require(!fs::exists(name), "a refused section left a file: " + name);
                continue;
            }
            fuzzsupport::Require(inside, "a section outside the region was written: " + name);
            const std::string text = fuzzsupport::FileOrMissing(name);
            fuzzsupport::Require(fuzzsupport::WritesOnlyFiniteNumbers(text), "a section holds a number that is not finite");
            heattest::HeatProbe view;
            solver::DrawFlags flags;
            if (fuzzsupport::Refused([&] { view.LoadSection(name, flags); }))
                fuzzsupport::Fail("a section the auto-save wrote does not open: " + name);
            fs::remove(name);
        }
    return 0;
}
