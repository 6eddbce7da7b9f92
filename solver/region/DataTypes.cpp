/*
 * Sizes and empties the grid of cell entries and converts stored cell energies.
 */
#include "solver/region/DataTypes.h"

namespace solver {

void TPole::Allocate(int nx, int ny, int nz) {
    sx_ = nx + 4;
    sy_ = ny + 4;
    sz_ = nz + 4;
    data_.assign(static_cast<std::size_t>(sx_) * static_cast<std::size_t>(sy_) * static_cast<std::size_t>(sz_),
                 AddressCell{});
}

void TPole::Clear() {
    sx_ = sy_ = sz_ = 0;
    data_.clear();
    data_.shrink_to_fit();
}

Extended ConvertOldVersionEnergy(Extended E, Extended U, Extended V, Extended W, Extended cv) {
    // The kinetic part k stays unscaled: E = 1000, U = 20, V = W = 0, cv = 800 give 200 + 800 *
    // 800 / 400 = 1800.
    const Extended k = (U * U + V * V + W * W) / 2;
    return k + cv * (E - k) / 400;
}

}  // namespace solver
