// Heat field files (.fld), read as the heat window reads them: into the
// computed heat region after a step (a field that does not fit is refused,
// answers 2 or 3) and, for viewing, into a heat region object of its own.
// A refused field leaves the region as it was; one that loads reads back
// the same once saved.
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
    // the records when the field is read.
    fuzzsupport::FieldFileInput<heatfuzz::HeatRegion, 1>(data, size);
    return 0;
}
