// A division file read for the known region. A refused division leaves the
// previous one (and the region) as it was; an accepted one tiles the grid,
// and the parallel set written with it has one block file per block whose
// probe parts add up to 1.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/editor/region/KnownEditorRegion.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput("input.div", data, size).string();
    auto known = editorfuzz::MakeKnown();
    if (fuzzsupport::Refused([&] { known->files.LoadDivisionBoundaries(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused division file");
        return 0;
    }
    const editor::TRegionCell& r = known->region;
    const int blocks = r.DevX * r.DevY * r.DevZ;
    fuzzsupport::Require(blocks >= 1 && static_cast<int>(r.ProcCoordinates.size()) == blocks + 1,
                         "an accepted division holds no blocks");
    // The parts of a box over the whole grid add up to 1 over the blocks.
    const common::TprocCoord box{1, r.Nx, 1, r.Ny, 1, r.Nz};
    Extended parts = 0;
    for (int n = 1; n <= blocks; ++n) parts += known->files.GetProcessorPart(r.ProcCoordinates[static_cast<std::size_t>(n)], box);
    fuzzsupport::Require(parts > 1 - 1e-9 && parts < 1 + 1e-9, "the blocks of an accepted division do not tile the grid");
    const auto folder = fuzzsupport::EnterWorkFolder();
    const auto stem = (folder / "set").string();
    known->files.SaveParallelCalculationRegion(stem);
    for (int n = 1; n <= blocks; ++n)
        fuzzsupport::Require(std::filesystem::exists(stem + std::to_string(n) + ".lpf"),
                             "a block file of an accepted division is missing");
    for (int n = 1; n <= blocks; ++n) std::filesystem::remove(stem + std::to_string(n) + ".lpf");
    return 0;
}
