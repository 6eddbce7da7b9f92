// Heat field files (.fld), read as the heat window reads them: into the
// computed heat region after a step (a field that does not fit is refused,
// answers 2 or 3) and, for viewing, into a heat region object of its own.
// A refused field leaves the region as it was; one that loads reads back
// the same once saved.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/support/FuzzSupport.h"

using namespace heatfuzz;

namespace {
// Stepped once after the load, so that the step's arrays are ahead of the
// records when the field is read.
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
    const auto input = fuzzsupport::WriteInput("input.fld", data, size).string();
    // In place, and shifted as the user may shift a field that does not fit.
    const int shifts[][3] = {
        {0, 0, 0},
        {static_cast<int>(size % 5) - 2, static_cast<int>(size / 5 % 5) - 2, static_cast<int>(size / 25 % 3) - 1}};
    for (const auto& shift : shifts) {
        auto region = KnownRegion(1);
        std::uint8_t answer = 0;
        if (fuzzsupport::Refused([&] { answer = region->LoadField(input, shift[0], shift[1], shift[2]); }) ||
            answer != 1) {
            RequireSame(Before(), Take(*region), "a field refused for the heat region");
        } else {
            fuzzsupport::Require(region->CanStep(), "a field loaded into the heat region leaves it unable to step");
            // Its temperatures, saved as a field and read into the region
            // again, are the ones it holds.
            const auto saved = (fuzzsupport::EnterWorkFolder() / "resaved.fld").string();
            region->SaveField(saved, true, false, false, false, false);
            auto again = KnownRegion(1);
            std::uint8_t answerAgain = 0;
            if (fuzzsupport::Refused([&] { answerAgain = again->LoadField(saved, 0, 0, 0); }) || answerAgain != 1)
                fuzzsupport::Fail("a loaded heat field, saved again, is refused");
            RequireSame(Take(*region), Take(*again), "a heat field loaded, saved and loaded again");
            region->Step();
        }
    }
    {
        auto region = KnownRegion(1);
        solver::DrawFlags flags;
        if (fuzzsupport::Refused([&] { region->LoadFieldForView(input, flags); }))
            RequireSame(Before(), Take(*region), "a field refused for viewing in the heat region");
        else
            fuzzsupport::Require(!region->CanStep(), "a viewed heat field can be stepped");
    }
    return 0;
}
