// Statistics data files (.dsc), loaded into the known region. A refused file
// (not a statistics file, or damaged) leaves the region and the statistics
// settings file as they were; a file that loads must, once saved, load again
// and give the same region.
#include <cstddef>
#include <cstdint>

#include "fuzz/solver/region/KnownRegion.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/RegionFuzz.h"

using namespace regionfuzz;

namespace {
const Snapshot& Before() { return fuzzsupport::Before<GasRegion>(); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.dsc", data, size).string();
    auto region = KnownRegion();
    const std::size_t messages = fuzzsupport::MessageCount();
    // A file that is not a statistics file is refused by a message alone.
    if (fuzzsupport::Refused([&] { region->LoadExternalDataStatistic(input); }) ||
        fuzzsupport::MessageCount() != messages) {
        RequireSame(Before(), Take(*region), "a refused statistics file");
        return 0;
    }
    const auto saved = (fuzzsupport::EnterWorkFolder() / "resaved.dsc").string();
    region->SaveExternalDataStatistic(saved);
    auto again = KnownRegion();
    const std::size_t before = fuzzsupport::MessageCount();
    if (fuzzsupport::Refused([&] { again->LoadExternalDataStatistic(saved); }) || fuzzsupport::MessageCount() != before)
        fuzzsupport::Fail("a loaded statistics file, saved again, is refused");
    RequireSame(Take(*region), Take(*again), "a loaded statistics file saved and loaded again");
    return 0;
}
