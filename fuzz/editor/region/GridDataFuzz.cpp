// The converter's grid file (GridData.txt) imported into the known region.
// A refused grid leaves the region as it was; an imported one saves as a
// region file that opens and saves the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/editor/region/KnownEditorRegion.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("GridData.txt", data, size).string();
    auto known = editorfuzz::MakeKnown();
    if (fuzzsupport::Refused([&] { known->files.LoadGrid(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused grid file");
        return 0;
    }
    const editor::TRegionCell& r = known->region;
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k)
                fuzzsupport::Require(r.Pole.TypeCell(i, j, k) <= 9 && r.Pole.NumberCondition(i, j, k) == 0,
                                     "an imported cell holds a type beyond 9 or a condition");
    const auto folder = fuzzsupport::EnterWorkFolder();
    const auto first = (folder / "first.dhp").string(), second = (folder / "second.dhp").string();
    known->files.SaveRegion(first);
    editorfuzz::Known again;
    if (fuzzsupport::Refused([&] { again.files.LoadRegion(first); }))
        fuzzsupport::Fail("an imported grid, saved as a region file, is refused");
    again.files.SaveRegion(second);
    fuzzsupport::Require(fuzzsupport::FileOrMissing(first) == fuzzsupport::FileOrMissing(second),
                         "an imported grid saved and opened again differs");
    return 0;
}
