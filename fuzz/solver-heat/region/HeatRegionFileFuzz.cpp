// Heat calculation files (.tpd): the heat region reads the input into an
// object that holds the known heat region. A refused file must leave that
// region, and the statistics settings file the load would rewrite, as they
// were; a file that loads must, once saved, load again and save the same
// bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/support/FuzzSupport.h"

using namespace heatfuzz;

namespace {
const Snapshot& Before() {
    static const Snapshot before = [] {
        auto r = KnownRegion();
        Snapshot first = Take(*r);
        RequireSame(first, Take(*r), "a second save of the known heat region");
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
    const auto input = fuzzsupport::WriteInput("input.tpd", data, size).string();
    auto region = KnownRegion();
    if (fuzzsupport::Refused([&] { region->Load(input); })) {
        RequireSame(Before(), Take(*region), "a refused heat calculation file");
        return 0;
    }
    const auto saved = (fuzzsupport::EnterWorkFolder() / "resaved.tpd").string();
    region->Save(saved);
    heattest::HeatProbe again;
    if (fuzzsupport::Refused([&] { again.Load(saved); }))
        fuzzsupport::Fail("a loaded heat calculation file, saved again, is refused");
    // Read back, the region is the one that was saved. Not the scheme's
    // coefficients: a file may give dx, dt and the constants to more than
    // the 15 digits a save keeps, and they are worked out from those.
    Snapshot saved1 = Take(*region), saved2 = Take(again);
    saved1.coefficients = saved2.coefficients = {};
    RequireSame(saved1, saved2, "a loaded heat region saved and loaded again");
    // A region that loaded steps without fault.
    if (again.CanStep()) again.Step();
    return 0;
}
