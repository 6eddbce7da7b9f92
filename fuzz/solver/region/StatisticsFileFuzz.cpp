// Statistics data files (.dsc), loaded into the known region. A refused file
// (not a statistics file, or damaged) leaves the region and the statistics
// settings file as they were; a file that loads must, once saved, load again
// and give the same region.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<regionfuzz::GasRegion>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::StatisticsFileInput<regionfuzz::GasRegion>(data, size);
    return 0;
}
