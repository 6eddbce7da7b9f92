// Heat section files (.sct), read for viewing into a heat region object. A
// refused section leaves the region as it was.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<heatfuzz::HeatRegion, 1>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Stepped once after the load, so that the step's arrays are ahead of
    // the records when the section is read.
    fuzzsupport::SectionFileInput<heatfuzz::HeatRegion, 1>(data, size);
    return 0;
}
