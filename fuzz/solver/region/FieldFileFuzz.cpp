// Field files (.fld), read as the window reads them: into the computed
// region (a field that does not fit is refused, answers 2 or 3) and, for
// viewing, into a region object of its own. A refused field leaves the
// region as it was.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/RegionFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Before<regionfuzz::GasRegion>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::FieldFileInput<regionfuzz::GasRegion, 0>(data, size);
    return 0;
}
