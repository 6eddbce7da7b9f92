#pragma once
// Small heat regions for the step's tests, and the step written out block
// by block from the partition tables.
#include <cstdint>
#include <random>
#include <vector>

#include "editor-heat/region/HeatRegionCell.h"

namespace heattest {

using editor_heat::TRegionCell;

// A flat region of cold cells, a wall shell when `shell`, with a share of
// hot cells and of walls scattered inside.
inline TRegionCell ScatteredRegion(int nx, int ny, bool shell, unsigned seed, double hot = 0.4, double walls = 0.1,
                                   int nz = 1) {
    TRegionCell r;
    r.Seed = seed;
    r.CreateRegion(nx, ny, nz, editor::kShellRegion, shell ? editor_heat::kHeatWall : editor_heat::kColdCell, 1, 1, 1,
                   1);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (int y = 1; y <= ny; ++y)
        for (int x = 1; x <= nx; ++x) {
            if (shell && (x == 1 || y == 1 || x == nx || y == ny)) continue;
            const double v = u(random);
            r.Pole.TypeCell(x, y, 1) =
                v < hot ? editor_heat::kHotCell : v < hot + walls ? editor_heat::kHeatWall : editor_heat::kColdCell;
        }
    return r;
}

// One step as written: every block of the partition in turn, each turned
// by its own draw unless it holds a wall.
inline void LiteralStep(TRegionCell& r) {
    const bool first = r.FirstPhase;
    const editor::TBlockTable* tx[4] = {first ? &r.FirstOkr1_x : &r.SecondOkr1_x, first ? &r.FirstOkr2_x : &r.SecondOkr2_x,
                                        first ? &r.FirstOkr3_x : &r.SecondOkr3_x, first ? &r.FirstOkr4_x : &r.SecondOkr4_x};
    const editor::TBlockTable* ty[4] = {first ? &r.FirstOkr1_y : &r.SecondOkr1_y, first ? &r.FirstOkr2_y : &r.SecondOkr2_y,
                                        first ? &r.FirstOkr3_y : &r.SecondOkr3_y, first ? &r.FirstOkr4_y : &r.SecondOkr4_y};
    const std::uint64_t key = editor_heat::StepKey(r.Seed, r.StepNumber);
    for (int i = 1; i <= r.MNx; ++i)
        for (int j = 1; j <= r.MNy; ++j) {
            std::uint8_t* c[4];
            for (int p = 0; p < 4; ++p) c[p] = &r.Pole.TypeCell((*tx[p])[i][j], (*ty[p])[i][j], 1);
            if (*c[0] == 8 || *c[1] == 8 || *c[2] == 8 || *c[3] == 8) continue;
            const std::uint8_t t1 = *c[0], t2 = *c[1], t3 = *c[2], t4 = *c[3];
            if (editor_heat::TurnBit(key, i, j) == 0) {
                *c[1] = t1, *c[3] = t2, *c[2] = t4, *c[0] = t3;
            } else {
                *c[2] = t1, *c[3] = t3, *c[1] = t4, *c[0] = t2;
            }
        }
    ++r.StepNumber;
    r.FirstPhase = !first;
}

// Every type byte of the grid, fictive layers included.
inline std::vector<int> Types(const editor::TRegionCell& r) {
    std::vector<int> t;
    for (int z = 0; z < r.Pole.SizeZ(); ++z)
        for (int y = 0; y < r.Pole.SizeY(); ++y)
            for (int x = 0; x < r.Pole.SizeX(); ++x) t.push_back(r.Pole.TypeCell(x, y, z));
    return t;
}

// Cells of `type` in the interior of layer 1.
inline int CountInterior(const editor::TRegionCell& r, std::uint8_t type) {
    int n = 0;
    for (int y = 1; y <= r.Ny; ++y)
        for (int x = 1; x <= r.Nx; ++x) n += r.Pole.TypeCell(x, y, 1) == type;
    return n;
}

}  // namespace heattest
