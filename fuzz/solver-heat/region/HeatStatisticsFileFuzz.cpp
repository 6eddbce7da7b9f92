// Statistics data files (.dsc) as the heat window loads them: into the known
// heat region, whose statistics record T and the heat flux. A refused file
// leaves the region and the statistics settings file as they were; a file
// that loads must, once saved, load again and give the same region.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<heatfuzz::HeatRegion>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::StatisticsFileInput<heatfuzz::HeatRegion>(data, size);
    return 0;
}
