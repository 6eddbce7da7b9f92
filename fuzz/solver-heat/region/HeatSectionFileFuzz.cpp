// Heat section files (.sct), read for viewing into a heat region object. A
// refused section leaves the region as it was.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/support/FuzzSupport.h"

using namespace heatfuzz;

namespace {
const Snapshot& Before() {
    static const Snapshot before = [] {
        auto r = KnownRegion(1);
        return Take(*r);
    }();
    return before;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.sct", data, size).string();
    auto region = KnownRegion(1);
    solver::DrawFlags flags;
    if (fuzzsupport::Refused([&] { region->LoadSection(input, flags); }))
        RequireSame(Before(), Take(*region), "a refused heat section");
    else
        fuzzsupport::Require(!region->CanStep(), "a viewed heat section can be stepped");
    return 0;
}
