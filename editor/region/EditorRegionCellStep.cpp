// One step of the 2×2 block automaton on the plane z = 1.
#include <cmath>
#include <cstring>

#include "editor/region/BlockWalk.h"
#include "editor/region/EditorRegionCell.h"
#include "platform/Numbers.h"

namespace editor {

namespace automaton {

bool WalkFits(const TRegionCell& r) {
    if (r.Nx < 1 || r.Ny < 1 || r.Nz < 1) return false;
    if (r.MNx != static_cast<int>(platform::Round(r.Nx / 2.0)) || r.MNy != static_cast<int>(platform::Round(r.Ny / 2.0)))
        return false;
    // The first partition reaches x = 2 MNx and y = 2 MNy (one beyond an odd size).
    return r.Pole.SizeX() > std::max(r.Nx, 2 * r.MNx) && r.Pole.SizeY() > std::max(r.Ny, 2 * r.MNy) &&
           r.Pole.SizeZ() > 1;
}

bool MakeBitTable(const TRuleTable& rules, BitTable& table) {
    for (const auto& r : rules)
        for (int v : r)
            if (v != 0 && v != 1) return false;
    for (unsigned code = 0; code < 16; ++code) {
        table.out[code] = static_cast<std::uint8_t>(code);
        for (const auto& r : rules) {
            const unsigned in = static_cast<unsigned>(r[0] | r[1] << 1 | r[2] << 2 | r[3] << 3);
            if (in == code) {
                table.out[code] = static_cast<std::uint8_t>(r[4] | r[5] << 1 | r[6] << 2 | r[7] << 3);
                break;
            }
        }
        const unsigned o = table.out[code];
        table.rowA[code][0] = static_cast<std::uint8_t>(o & 1);
        table.rowA[code][1] = static_cast<std::uint8_t>(o >> 1 & 1);
        table.rowB[code][0] = static_cast<std::uint8_t>(o >> 2 & 1);
        table.rowB[code][1] = static_cast<std::uint8_t>(o >> 3 & 1);
        for (unsigned lane = 0; lane < 64; lane += 16) {
            table.bitsA[lane + code] = static_cast<std::uint8_t>(o & 3);
            table.bitsB[lane + code] = static_cast<std::uint8_t>(o >> 2 & 3);
        }
    }
    return true;
}

void BitRunPortable(const BitTable& table, std::uint8_t* a, std::uint8_t* b, int count) {
    // A block row at a time as two bytes; the row bytes of a 0/1 block are
    // each 0 or 1, so the code takes bit 0 of each.
    for (int n = 0; n < count; ++n, a += 2, b += 2) {
        const unsigned a0 = a[0], a1 = a[1], b0 = b[0], b1 = b[1];
        if ((a0 | a1 | b0 | b1) > 1) continue;
        const unsigned code = a0 | a1 << 1 | b0 << 2 | b1 << 3;
        std::memcpy(a, table.rowA[code], 2);
        std::memcpy(b, table.rowB[code], 2);
    }
}

}  // namespace automaton

void TRegionCell::CellStep() {
    using namespace automaton;
    BitTable table;
    if (MakeBitTable(MTable, table)) {
        // The paths are timed at first; the walk takes the path Next gives.
        // Every path takes the pool's grain: a block costs little, but on a
        // large plane a larger grain would leave most cores idle.
        static common::step::KernelPathChoice paths(true);
        const common::step::KernelPath path = paths.Next();
        const BitRunFunction run = path == common::step::KernelPath::Avx512 ? BitRunAvx512
                                   : common::step::RunsAvx2(path)          ? BitRunAvx2
                                                                           : BitRunPortable;
        TimedWalk(*this, FirstPhase, BitTableRule(table, run), stepThreads_, 0, &paths);
    } else {
        TimedWalk(*this, FirstPhase, TableRule(MTable), stepThreads_);
    }
    FirstPhase = !FirstPhase;
}

}  // namespace editor
