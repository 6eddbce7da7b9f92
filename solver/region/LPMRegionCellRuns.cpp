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
    std::vector<std::uint8_t> types(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) *
                                    static_cast<std::size_t>(nz));
    int i = 1, j = 1;
    std::int64_t filled = 0;
    while (i <= nx) {
        const int length = f.ReadInt("длина серии");
        const int type = f.ReadInt("тип ячейки");
        if (length < 1) f.Fail("длина серии ячеек меньше 1 (" + std::to_string(length) + ")");
        if (filled + length <= nz) {
            const std::size_t column =
                (static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(j - 1)) *
                static_cast<std::size_t>(nz);
            for (std::int64_t k = filled; k < filled + length; ++k)
                types[column + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(type & 0xFF);
            filled += length;
        }
        if (filled == nz) {
            filled = 0;
            if (++j > ny) {
                j = 1;
                ++i;
            }
        }
    }
    return types;
}

}  // namespace solver
