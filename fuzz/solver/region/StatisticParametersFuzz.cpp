// Statistics settings: the settings files (.stc and StatisticParameters.txt
// in full form) as the window loads them into its settings, the short form
// the region reads from the working folder, and the full form a save of
// the region reads there. A refused file leaves the settings, and the
// region, as they were.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<regionfuzz::GasRegion>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::StatisticParametersInput<regionfuzz::GasRegion>(data, size);
    return 0;
}
