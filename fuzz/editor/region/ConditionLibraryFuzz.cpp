// The named condition library (.nbc) added to the known region. A refused
// library leaves the region as it was; an accepted one, saved whole and
// read into an empty region, saves the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/editor/region/KnownEditorRegion.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.nbc", data, size).string();
    auto known = editorfuzz::MakeKnown();
    if (fuzzsupport::Refused([&] { known->files.LoadNameBoundaryConditions(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused condition library");
        return 0;
    }
    const auto folder = fuzzsupport::EnterWorkFolder();
    const auto first = (folder / "first.nbc").string(), second = (folder / "second.nbc").string();
    known->files.SaveNameBoundaryConditions(first, true, true, true, true, true, true, true, true);
    editorfuzz::Known empty;
    if (fuzzsupport::Refused([&] { empty.files.LoadNameBoundaryConditions(first); }))
        fuzzsupport::Fail("a saved condition library is refused");
    empty.files.SaveNameBoundaryConditions(second, true, true, true, true, true, true, true, true);
    const std::string a = fuzzsupport::FileOrMissing(first), b = fuzzsupport::FileOrMissing(second);
    // The writer refuses a value that is not finite, so what was saved holds
    // none (a name may read "INF").
    fuzzsupport::Require(a == b, "a condition library saved and read again differs:\n" + a + "\n->\n" + b);
    return 0;
}
