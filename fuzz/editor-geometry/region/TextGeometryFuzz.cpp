// Text geometry read as a region into the known geometry region. A refused
// file leaves the region and its settings as they were; a region read holds
// types 0–9 without conditions, and saves as a geometry file that opens and
// saves the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/editor-geometry/region/KnownGeometryRegion.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before<geometryfuzz::Known>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("geometry.txt", data, size).string();
    auto known = editorfuzz::MakeKnown<geometryfuzz::Known>();
    if (fuzzsupport::Refused([&] { known->files.LoadRegionFromText(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused text geometry");
        return 0;
    }
    const editor_geometry::TRegionCell& r = known->region;
    fuzzsupport::Require(r.NumSimpleCond == 0 && r.NumSimpleNames == 0 && r.SimpleConditions.size() == 1,
                         "a text geometry leaves gas conditions or names");
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k)
                fuzzsupport::Require(r.Pole.TypeCell(i, j, k) <= 9 && r.Pole.NumberCondition(i, j, k) == 0,
                                     "a text geometry cell holds a type beyond 9 or a condition");
    editorfuzz::RequireSavesTheSameBytes(*known, ".rgm", "a text geometry");
    return 0;
}
