// The geometry file (.rgm) opened into the known geometry region. A refused
// file leaves the region and StatisticParameters.txt as they were; a file
// that opens saves, opens again and saves the same bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/editor-geometry/region/KnownGeometryRegion.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before<geometryfuzz::Known>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.rgm", data, size).string();
    auto known = editorfuzz::MakeKnown<geometryfuzz::Known>();
    if (fuzzsupport::Refused([&] { known->files.LoadRegion(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused geometry file");
        return 0;
    }
    editorfuzz::RequireSavesTheSameBytes(*known, ".rgm", "an opened geometry file");
    return 0;
}
