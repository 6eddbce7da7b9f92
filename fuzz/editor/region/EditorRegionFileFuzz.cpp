// The editor's region file (.dhp) opened into the known region. A refused
// file leaves the region and StatisticParameters.txt as they were; a file
// that opens saves, opens again and saves the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/editor/region/KnownEditorRegion.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.dhp", data, size).string();
    auto known = editorfuzz::MakeKnown();
    if (fuzzsupport::Refused([&] { known->files.LoadRegion(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused region file");
        return 0;
    }
    const auto folder = fuzzsupport::EnterWorkFolder();
    const auto first = (folder / "first.dhp").string(), second = (folder / "second.dhp").string();
    known->files.SaveRegion(first);
    editorfuzz::Known again;
    if (fuzzsupport::Refused([&] { again.files.LoadRegion(first); }))
        fuzzsupport::Fail("an opened region file, saved again, is refused");
    again.files.SaveRegion(second);
    const std::string a = fuzzsupport::FileOrMissing(first), b = fuzzsupport::FileOrMissing(second);
    // The writer refuses a value that is not finite, so what was saved holds
    // none (a name may read "INF").
    fuzzsupport::Require(a == b, "an opened region file saved and opened again differs:\n" + a + "\n->\n" + b);
    return 0;
}
