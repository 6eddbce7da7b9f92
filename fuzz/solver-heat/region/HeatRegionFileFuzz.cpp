// Heat calculation files (.tpd): the heat region reads the input into an
// object that holds the known heat region. A refused file must leave that
// region, and the statistics settings file the load would rewrite, as they
// were; a file that loads must, once saved, load again and save the same
// bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver-heat/region/KnownHeatRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<heatfuzz::HeatRegion>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::RegionFileInput<heatfuzz::HeatRegion>(data, size);
    return 0;
}
