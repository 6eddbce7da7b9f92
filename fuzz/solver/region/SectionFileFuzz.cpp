// Section files (.sct), read for viewing into a region object. A refused
// section leaves the region as it was.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<regionfuzz::GasRegion>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::SectionFileInput<regionfuzz::GasRegion, 0>(data, size);
    return 0;
}
