// Section files (.sct), read for viewing into a region object. A refused
// section leaves the region as it was.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/FuzzSupport.h"

using namespace regionfuzz;

namespace {
const Snapshot& Before() {
    static const Snapshot before = [] {
        auto r = KnownRegion();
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
    auto region = KnownRegion();
    solver::DrawFlags flags;
    if (fuzzsupport::Refused([&] { region->LoadSection(input, flags); }))
        RequireSame(Before(), Take(*region), "a refused section");
    else
        fuzzsupport::Require(!region->CanStep(), "a viewed section can be stepped");
    return 0;
}
