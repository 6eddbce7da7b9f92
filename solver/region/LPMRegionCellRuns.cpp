/*
 * Checks a region's grid sizes, reporting sizes below 1 or too large a grid through the reader's
 * Fail, and reads the cell types column by column through ReadColumnRuns.
 */
#include "solver/region/LPMRegionCellRuns.h"

#include <string>

#include "common/GridSizes.h"

#include "solver/region/LPMRegionCell.h"

namespace solver {

void CheckGridSizes(const RegionFileReader& f, int nx, int ny, int nz) {
    const std::string sizes = std::to_string(nx) + " × " + std::to_string(ny) + " × " + std::to_string(nz);
    if (nx < 1 || ny < 1 || nz < 1) f.Fail("недопустимые размеры области " + sizes);
    if (!common::GridSizesFit(nx, ny, nz)) f.Fail("область " + sizes + " слишком велика для программы");
}

std::vector<std::uint8_t> ReadCellTypeRuns(RegionFileReader& f, int nx, int ny, int nz) {
    // Keeps the low byte of each type: 258 is stored as 2.
    return ReadColumnRuns<std::uint8_t>(f, nx, ny, nz, [](int type) { return static_cast<std::uint8_t>(type & 0xFF); });
}

}  // namespace solver
