// Statistics settings as the heat window loads them: the settings files
// (.stc and StatisticParameters.txt in full form) into its settings, the
// short form the heat region reads from the working folder, and the full
// form a save of the heat region reads there. A refused file leaves the
// settings, and the region, as they were.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<heatfuzz::HeatRegion>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::StatisticParametersInput<heatfuzz::HeatRegion>(data, size);
    return 0;
}
