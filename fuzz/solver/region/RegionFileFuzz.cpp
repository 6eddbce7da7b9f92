// Calculation files (.lpd): the region reads the input into an object that
// holds the known region. A refused file must leave that region, and the
// statistics settings file the load would rewrite, as they were; a file
// that loads must, once saved, load again and save the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/FuzzSupport.h"

using namespace regionfuzz;

namespace {
const Snapshot& Before() {
    static const Snapshot before = [] {
        auto r = KnownRegion();
        Snapshot first = Take(*r);
        RequireSame(first, Take(*r), "a second save of the known region");
        return first;
    }();
    return before;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.lpd", data, size).string();
    auto region = KnownRegion();
    if (fuzzsupport::Refused([&] { region->Load(input); })) {
        RequireSame(Before(), Take(*region), "a refused calculation file");
        return 0;
    }
    const auto saved = (fuzzsupport::EnterWorkFolder() / "resaved.lpd").string();
    region->Save(saved);
    regiontest::RegionProbe again;
    if (fuzzsupport::Refused([&] { again.Load(saved); }))
        fuzzsupport::Fail("a loaded calculation file, saved again, is refused");
    // Read back, the region is the one that was saved: counts, links, the
    // files it writes. Not the field file: its temperatures are worked out
    // from energies that a file may give to more than the 15 decimals a save
    // keeps.
    Snapshot saved1 = Take(*region), saved2 = Take(again);
    saved1.field = saved2.field = {};
    RequireSame(saved1, saved2, "a loaded region saved and loaded again");
    return 0;
}
