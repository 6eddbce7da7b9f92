// Field files (.fld), read as the window reads them: into the computed
// region (a field that does not fit is refused, answers 2 or 3) and, for
// viewing, into a region object of its own. A refused field leaves the
// region as it was.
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
    const auto input = fuzzsupport::WriteInput("input.fld", data, size).string();
    // In place, and shifted as the user may shift a field that does not fit.
    const int shifts[][3] = {{0, 0, 0}, {static_cast<int>(size % 5) - 2, static_cast<int>(size / 5 % 5) - 2, 0}};
    for (const auto& shift : shifts) {
        auto region = KnownRegion();
        std::uint8_t answer = 0;
        if (fuzzsupport::Refused([&] { answer = region->LoadField(input, shift[0], shift[1], shift[2]); }) ||
            answer != 1)
            RequireSame(Before(), Take(*region), "a field refused for the region");
        else
            fuzzsupport::Require(region->CanStep(), "a field loaded into the region leaves it unable to step");
    }
    {
        auto region = KnownRegion();
        solver::DrawFlags flags;
        if (fuzzsupport::Refused([&] { region->LoadFieldForView(input, flags); }))
            RequireSame(Before(), Take(*region), "a field refused for viewing");
        else
            fuzzsupport::Require(!region->CanStep(), "a viewed field can be stepped");
    }
    return 0;
}
