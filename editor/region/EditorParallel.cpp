// The parallel calculation set: the division of the region into blocks,
// the list file (.dvl), one block file (.lpf) per block, and the bare
// geometry for an outside partitioning step.
#include <algorithm>
#include <filesystem>

#include "editor/region/EditorRegionBase.h"
#include "editor/region/EditorRegionFiles.h"
#include "editor/region/EditorStatisticSection.h"
#include "editor/region/RegionHost.h"
#include "platform/Errors.h"
#include "platform/FileSetSave.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCellRuns.h"
#include "solver/region/RegionFileReader.h"

namespace editor {

using common::TBoundaryCell;
using common::TprocCoord;
using common::TProcBoundaries;
using common::TSimpleExchangeBoundary;
using platform::TextWriter;

// The two are apart on an axis only when both ends of the volume lie beyond the same side of the
// block, so the volume's corners may come in either order. Bounds are inclusive: for a block
// 1..10, a volume 10..15 intersects and 11..15 does not.
bool VolumeIntersectsBlock(const TprocCoord& block, const TprocCoord& volume) {
    auto apart = [](int low, int high, int a, int b) { return (a < low && b < low) || (a > high && b > high); };
    return !apart(block.i1, block.i2, volume.i1, volume.i2) && !apart(block.j1, block.j2, volume.j1, volume.j2) &&
           !apart(block.k1, block.k2, volume.k1, volume.k2);
}

// The ends a and b may come reversed: 14 and 7 clipped to 1..10 give 7..10. For an interval wholly
// outside, outLow ends up above outHigh, so callers test for intersection first.
void ClipInterval(int low, int high, int a, int b, int& outLow, int& outHigh) {
    if (a > b) std::swap(a, b);
    outLow = std::max(low, a);
    outHigh = std::min(high, b);
}

namespace {
// Puts each axis in ascending order, since a loop from the larger corner to the smaller would
// visit no cells.
TprocCoord Ordered(TprocCoord v) {
    if (v.i1 > v.i2) std::swap(v.i1, v.i2);
    if (v.j1 > v.j2) std::swap(v.j1, v.j2);
    if (v.k1 > v.k2) std::swap(v.k1, v.k2);
    return v;
}

int Blocks(int devX, int devY, int devZ) { return devX * devY * devZ; }

// Block n of position (bx, by, bz), each from 1: x outermost, z innermost.
int BlockNumber(int devY, int devZ, int bx, int by, int bz) { return ((bx - 1) * devY + (by - 1)) * devZ + bz; }
}  // namespace

// Gives the share of the volume's gas cells that lie in the block. If 2 of a volume's 8 gas cells
// are in the block, the result is 0.25. When the blocks cover the grid without overlap, the shares
// of a volume that has gas add up to 1.
Extended TRegionFiles::GetProcessorPart(const TprocCoord& block, const TprocCoord& volume) const {
    const TRegionBase& r = region_;
    const TprocCoord v = Ordered(volume);
    // Only interior cells are gas cells of the region.
    const int i1 = std::max(v.i1, 1), i2 = std::min(v.i2, r.Nx), j1 = std::max(v.j1, 1), j2 = std::min(v.j2, r.Ny),
              k1 = std::max(v.k1, 1), k2 = std::min(v.k2, r.Nz);
    // Here gas counts over the whole volume, while inside counts only the part that is also in the
    // block.
    std::int64_t gas = 0, inside = 0;
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j)
            for (int k = k1; k <= k2; ++k) {
                if (r.Pole.TypeCell(i, j, k) != 0) continue;
                ++gas;
                if (i >= block.i1 && i <= block.i2 && j >= block.j1 && j <= block.j2 && k >= block.k1 &&
                    k <= block.k2)
                    ++inside;
            }
    // A volume without gas cells would divide by zero, so it gets 0. The casts keep the division
    // from being done in integers, where any share below 1 would become 0.
    return gas == 0 ? 0 : static_cast<Extended>(inside) / static_cast<Extended>(gas);
}

// Checks that the blocks tile the grid exactly, in steps that rely on each other: the number of
// blocks, the bounds of each, the total of cells, then overlaps cell by cell. The text in problem
// is set only when the result is false.
bool TRegionFiles::DivisionFitsGrid(const std::vector<TprocCoord>& blocks, int devX, int devY, int devZ,
                                    std::string& problem) const {
    const TRegionBase& r = region_;
    const std::int64_t cells = std::int64_t{r.Nx} * r.Ny * r.Nz;
    const int n = Blocks(devX, devY, devZ);
    // The vector has an unused element 0, hence n + 1. The loops below index it by block number
    // and depend on this check.
    if (static_cast<int>(blocks.size()) != n + 1) {
        problem = "число блоков не совпадает с разбиением";
        return false;
    }
    std::int64_t covered = 0;
    for (int bx = 1; bx <= devX; ++bx)
        for (int by = 1; by <= devY; ++by)
            for (int bz = 1; bz <= devZ; ++bz) {
                // With DevY = 3 and DevZ = 4, block (2, 1, 3) has number ((2 - 1) * 3 + 0) * 4 + 3
                // = 15.
                const int number = BlockNumber(devY, devZ, bx, by, bz);
                const TprocCoord& b = blocks[static_cast<std::size_t>(number)];
                const std::string name = "блок " + std::to_string(number);
                // Reversed or outlying bounds must be refused before anything else: they would
                // spoil the sum of cells and later index past the taken array.
                if (b.i1 < 1 || b.i2 > r.Nx || b.j1 < 1 || b.j2 > r.Ny || b.k1 < 1 || b.k2 > r.Nz || b.i1 > b.i2 ||
                    b.j1 > b.j2 || b.k1 > b.k2) {
                    problem = name + " выходит за сетку " + std::to_string(r.Nx) + " × " + std::to_string(r.Ny) +
                              " × " + std::to_string(r.Nz);
                    return false;
                }
                // A block with a neighbour on a side shares the cells just
                // outside that face, which must be cells of the grid.
                if ((bx > 1 && b.i1 == 1) || (bx < devX && b.i2 == r.Nx) || (by > 1 && b.j1 == 1) ||
                    (by < devY && b.j2 == r.Ny) || (bz > 1 && b.k1 == 1) || (bz < devZ && b.k2 == r.Nz)) {
                    // With Nx = 20 and DevX = 2, a first block that ends at i2 = 20 is refused
                    // here, because BlockSides would read its east layer at i = 21.
                    problem = name + " лежит на краю сетки со стороны соседнего блока";
                    return false;
                }
                // The first factor is 64-bit, so the whole product is computed in 64 bits.
                covered += std::int64_t{b.i2 - b.i1 + 1} * (b.j2 - b.j1 + 1) * (b.k2 - b.k1 + 1);
            }
    // A cheap test that catches gaps without an overlap to offset them. Equal totals alone do not
    // prove a tiling, as a doubled cell can make up for a missing one.
    if (covered != cells) {
        problem = "блоки покрывают " + std::to_string(covered) + " ячеек из " + std::to_string(cells);
        return false;
    }
    // As many cells as the grid: overlapping blocks leave some uncovered.
    std::vector<bool> taken(static_cast<std::size_t>(cells));
    for (std::size_t number = 1; number < blocks.size(); ++number) {
        const TprocCoord& b = blocks[number];
        for (int i = b.i1; i <= b.i2; ++i)
            for (int j = b.j1; j <= b.j2; ++j)
                for (int k = b.k1; k <= b.k2; ++k) {
                    // A flat index from 0 with k running fastest. For Ny = 4 and Nz = 5, cell (2,
                    // 3, 1) gives (1 * 4 + 2) * 5 + 0 = 30.
                    const auto index = static_cast<std::size_t>((std::int64_t{i - 1} * r.Ny + (j - 1)) * r.Nz + (k - 1));
                    if (taken[index]) {
                        problem = "блок " + std::to_string(number) + " перекрывает другой в ячейке (" +
                                  std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + ")";
                        return false;
                    }
                    taken[index] = true;
                }
    }
    return true;
}

// The file is read into local variables and checked against the current grid first. The region
// changes only after that, so a refused file leaves the earlier division in force.
void TRegionFiles::LoadDivisionBoundaries(const std::string& FileName) {
    solver::RegionFileReader f = solver::RegionFileReader::NumberFirst(FileName, "DevX");
    const int devX = f.ReadInt("DevX"), devY = f.ReadInt("DevY"), devZ = f.ReadInt("DevZ");
    const std::int64_t cells = std::int64_t{region_.Nx} * region_.Ny * region_.Nz;
    // Each factor against what the others leave, so that no product overflows.
    if (devX < 1 || devY < 1 || devZ < 1 || devX > cells || devY > cells / devX ||
        devZ > cells / (std::int64_t{devX} * devY))
        f.Fail("разбиение " + std::to_string(devX) + " × " + std::to_string(devY) + " × " + std::to_string(devZ) +
               " не подходит к области из " + std::to_string(cells) + " ячеек");
    // Element 0 is a placeholder, so that blocks[n] is block n.
    std::vector<TprocCoord> blocks(1);
    for (int n = 1; n <= Blocks(devX, devY, devZ); ++n) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it is used within this pass alone.
        TprocCoord& b = blocks.emplace_back();
        b.i1 = f.ReadInt("i1");
        b.i2 = f.ReadInt("i2");
        b.j1 = f.ReadInt("j1");
        b.j2 = f.ReadInt("j2");
        b.k1 = f.ReadInt("k1");
        b.k2 = f.ReadInt("k2");
    }
    if (std::string problem; !DivisionFitsGrid(blocks, devX, devY, devZ, problem))
        throw platform::InputError("Файл разбиения «" + FileName + "»: " + problem);
    TRegionBase& r = region_;
    r.DevX = devX;
    r.DevY = devY;
    r.DevZ = devZ;
    r.ProcCoordinates = std::move(blocks);
    // SaveParallelCalculationRegion does nothing until this flag is set.
    r.LoadedDevisionBoundaries = true;
}

// Writes the cell types of the whole, undivided grid, passed through SolverType. It needs no
// loaded division, as the file is meant for the step that produces one.
void TRegionFiles::SaveGeometryParallel(const std::string& FileName) {
    const TRegionBase& r = region_;
    solver::SaveGeometryFile(FileName, r.Nx, r.Ny, r.Nz, [this](int i, int j, int k) { return SolverType(i, j, k); });
}

namespace {
// The list file's statistics: the short form's flags and counts.
void WriteParallelStatisticInfo(TextWriter& f, const solver::StatisticParameters& s) {
    // WriteStatisticHead calls the lambda for the gas part. Only the numbers of points and volumes
    // go into the list file; their coordinates are written to the block files by
    // WriteBlockStatisticInfo.
    WriteStatisticHead(f, s, [&f](const solver::GasProbeSettings& g) {
        if (!g.STCWriteGasVolume) return;
        f.WriteInt(g.STCNumGasPoint);
        f.WriteInt(g.STCNumGasVolume);
    });
}
}  // namespace

// Writes what BlockSides stored in a ghost cell: six values for type 4, and for type 5 the
// temperature from E and, with DifferAlfa, the alfa kept in U. Other types add no lines after
// their type.
void TRegionFiles::WriteGhostValues(TextWriter& f, const TBoundaryCell& cell) const {
    if (cell.TypeCell == 4) WriteFullConditionValues(f, cell.U, cell.V, cell.W, cell.E, cell.P, cell.R, true);
    if (cell.TypeCell == 5) {
        f.WriteReal(cell.E);
        if (region_.DifferAlfa) f.WriteReal(cell.U);
    }
}

void TRegionFiles::WriteBlockCellValues(TextWriter& f, int i, int j, int k) const {
    const std::uint8_t type = region_.Pole.TypeCell(i, j, k);
    if (type == 0 || type == 4 || type == 5) WriteCalculationCellValues(f, i, j, k);
}

// Builds the whole text of block n in memory, in the fixed order of the file. The sides must come
// from BlockSides for the same block, and ProcCoordinates must already have passed
// DivisionFitsGrid.
TextWriter TRegionFiles::BlockFileText(int n, const TProcBoundaries& sides, const solver::StatisticParameters& s) {
    const TRegionBase& r = region_;
    const TprocCoord& b = r.ProcCoordinates[static_cast<std::size_t>(n)];
    TextWriter f;
    f.WriteLine("Version");
    f.WriteInt(2);
    // The file carries the block's own size, not its place in the grid: a block 11..20 writes 10.
    f.WriteInt(b.i2 - b.i1 + 1);
    f.WriteInt(b.j2 - b.j1 + 1);
    f.WriteInt(b.k2 - b.k1 + 1);
    WriteThermalChoice(f);
    solver::WriteColumnRuns(f, b.i1, b.i2, b.j1, b.j2, b.k1, b.k2,
                            [this](int i, int j, int k) { return SolverType(i, j, k); });
    // Values only for gas, inlet and thermal-wall cells, as the
    // calculation file writes them.
    for (int i = b.i1; i <= b.i2; ++i)
        for (int j = b.j1; j <= b.j2; ++j)
            for (int k = b.k1; k <= b.k2; ++k) {
                WriteBlockCellValues(f, i, j, k);
            }
    f.WriteInt(r.GlobalCenterCoordinateX);
    f.WriteInt(r.GlobalCenterCoordinateY);
    f.WriteInt(r.GlobalCenterCoordinateZ);
    for (const Extended v : {r.dx, r.dy, r.dz, r.dt}) f.WriteReal(v);
    f.WriteInt(0);
    WriteConstants(f);
    // The order west, east, north, south, up, down is the order in the file. The entries point
    // into sides, so the layers are not copied.
    const std::pair<int, const TSimpleExchangeBoundary*> layers[] = {
        {sides.WestProc, &sides.WestBoundary},   {sides.EastProc, &sides.EastBoundary},
        {sides.NorthProc, &sides.NorthBoundary}, {sides.SouthProc, &sides.SouthBoundary},
        {sides.UpProc, &sides.UpBoundary},       {sides.DownProc, &sides.DownBoundary}};
    for (const auto& [neighbour, layer] : layers) {
        f.WriteInt(neighbour);
        // The neighbour's number is written even when it is 0, and that 0 tells that no layer
        // follows.
        if (neighbour < 1) continue;
        for (int a = 1; a <= layer->N1(); ++a)
            for (int c = 1; c <= layer->N2(); ++c) {
                const TBoundaryCell& cell = (*layer)(a, c);
                f.WriteInt(cell.TypeCell);
                WriteGhostValues(f, cell);
            }
    }
    WriteBlockStatisticInfo(f, b, s);
    return f;
}

// Writes only the probes that concern this block, in the block's own indices from 1. Each keeps
// its number from the full list, so results from several blocks can be matched to the same probe.
void TRegionFiles::WriteBlockStatisticInfo(TextWriter& f, const TprocCoord& b, const solver::StatisticParameters& s) {
    WriteStatisticHead(f, s, [&](const solver::GasProbeSettings& g) {
        if (!g.STCWriteGas || !g.STCWriteGasVolume) return;
        if (g.STCNumGasPoint <= 0) {
            // A count of zero or less is written unchanged, and no entries follow it.
            f.WriteInt(g.STCNumGasPoint);
        } else {
            std::vector<common::StatisticPointNum> inside;
            // Points are numbered from 1. The second condition stops the loop when the count is
            // larger than the vector holds.
            for (int p = 1; p <= g.STCNumGasPoint && static_cast<std::size_t>(p) < g.STCGasPoints.size(); ++p) {
                const common::StatisticPoint& q = g.STCGasPoints[static_cast<std::size_t>(p)];
                if (q.i >= b.i1 && q.i <= b.i2 && q.j >= b.j1 && q.j <= b.j2 && q.k >= b.k1 && q.k <= b.k2)
                    inside.push_back({q.i, q.j, q.k, p, true});
            }
            // The points are collected first because the number actually inside must stand before
            // them, and it is usually not the full count.
            f.WriteInt(static_cast<std::int64_t>(inside.size()));
            for (const common::StatisticPointNum& q : inside) {
                f.WriteInt(q.Number);
                // For a block starting at i1 = 11, a point at i = 13 becomes 3.
                f.WriteInt(q.i - b.i1 + 1);
                f.WriteInt(q.j - b.j1 + 1);
                f.WriteInt(q.k - b.k1 + 1);
            }
        }
        if (g.STCNumGasVolume <= 0) {
            f.WriteInt(g.STCNumGasVolume);
        } else {
            std::vector<common::StatisticVolumeNum> taken;
            for (int p = 1; p <= g.STCNumGasVolume && static_cast<std::size_t>(p) < g.STCGasVolumes.size(); ++p) {
                const TprocCoord& box = g.STCGasVolumes[static_cast<std::size_t>(p)];
                // Leaves out volumes that do not touch the block, so the clipped bounds below
                // always form a proper interval.
                if (!VolumeIntersectsBlock(b, box)) continue;
                common::StatisticVolumeNum t;
                // A volume 5..14 in a block 11..20 is clipped to 11..14 and written below as 1..4.
                ClipInterval(b.i1, b.i2, box.i1, box.i2, t.i1, t.i2);
                ClipInterval(b.j1, b.j2, box.j1, box.j2, t.j1, t.j2);
                ClipInterval(b.k1, b.k2, box.k1, box.k2, t.k1, t.k2);
                t.Number = p;
                t.Location = true;
                // Takes the unclipped box: the share is measured against the gas of the whole
                // volume. The clipped one would give 1 in any block where it holds gas.
                t.ProcessorPart = GetProcessorPart(b, box);
                taken.push_back(t);
            }
            f.WriteInt(static_cast<std::int64_t>(taken.size()));
            for (const common::StatisticVolumeNum& t : taken) {
                f.WriteInt(t.Number);
                // The three low corners come first, then the three high ones, all relative to the
                // block's first cell.
                for (const int x : {t.i1 - b.i1 + 1, t.j1 - b.j1 + 1, t.k1 - b.k1 + 1, t.i2 - b.i1 + 1, t.j2 - b.j1 + 1,
                                    t.k2 - b.k1 + 1})
                    f.WriteInt(x);
                f.WriteReal(t.ProcessorPart);
            }
        }
    });
}

// Finds the six neighbours of a block and copies from the region the one-cell layer just outside
// each shared face. It reads those cells without a bounds check and relies on DivisionFitsGrid
// having refused blocks that reach the grid's edge on a neighbour's side.
TProcBoundaries TRegionFiles::BlockSides(int bx, int by, int bz) const {
    const TRegionBase& r = region_;
    TProcBoundaries s;
    auto number = [&r](int x, int y, int z) { return BlockNumber(r.DevY, r.DevZ, x, y, z); };
    // West and east run along x, south and north along y, down and up along z. A side on the outer
    // boundary gets 0, which is never a block number.
    s.WestProc = bx > 1 ? number(bx - 1, by, bz) : 0;
    s.EastProc = bx < r.DevX ? number(bx + 1, by, bz) : 0;
    s.SouthProc = by > 1 ? number(bx, by - 1, bz) : 0;
    s.NorthProc = by < r.DevY ? number(bx, by + 1, bz) : 0;
    s.DownProc = bz > 1 ? number(bx, by, bz - 1) : 0;
    s.UpProc = bz < r.DevZ ? number(bx, by, bz + 1) : 0;
    const TprocCoord& b = r.ProcCoordinates[static_cast<std::size_t>(number(bx, by, bz))];
    // One layer: cell(a, c) of the grid for the layer's indices from 1.
    auto fill = [&](int neighbour, TSimpleExchangeBoundary& layer, int n1, int n2, auto cell) {
        // Without a neighbour the layer is not sized or filled. BlockFileText skips it by the same
        // test.
        if (neighbour < 1) return;
        layer.Resize(n1, n2);
        for (int a = 1; a <= n1; ++a)
            for (int c = 1; c <= n2; ++c) {
                const auto [i, j, k] = cell(a, c);
                TBoundaryCell& e = layer(a, c);
                // The type is the one after SolverType, and both the branches below and
                // WriteGhostValues go by it, so the values stored are the values written.
                e.TypeCell = SolverType(i, j, k);
                // This is the number within the list of the cell's own kind, not a global one, and
                // the entry must exist in that list. It is used only for types 4 and 5.
                const auto n = static_cast<std::size_t>(r.Pole.NumberCondition(i, j, k));
                if (e.TypeCell == 4) {
                    const TFullCondition& v = r.InletConditions[n];
                    e.U = v.U, e.V = v.V, e.W = v.W, e.E = v.E, e.P = v.P, e.R = v.R;
                } else if (e.TypeCell == 5) {
                    e.E = r.ThermalWallConditions[n].T;
                    // The ghost cell has no field for alfa here, so U carries it, and
                    // WriteGhostValues takes it from there under the same DifferAlfa condition.
                    if (r.DifferAlfa) e.U = r.ThermalWallConditions[n].alfa;
                }
            }
    };
    const int nx = b.i2 - b.i1 + 1, ny = b.j2 - b.j1 + 1, nz = b.k2 - b.k1 + 1;
    using Cell = std::array<int, 3>;
    // The first index of a layer runs along the earlier of its two axes. For a block with i1 = 11
    // and j1 = 1, the west layer's cell (1, 1) is read at i = 10, j = 1, k = k1.
    fill(s.WestProc, s.WestBoundary, ny, nz, [&](int a, int c) { return Cell{b.i1 - 1, b.j1 + a - 1, b.k1 + c - 1}; });
    fill(s.EastProc, s.EastBoundary, ny, nz, [&](int a, int c) { return Cell{b.i2 + 1, b.j1 + a - 1, b.k1 + c - 1}; });
    fill(s.NorthProc, s.NorthBoundary, nx, nz, [&](int a, int c) { return Cell{b.i1 + a - 1, b.j2 + 1, b.k1 + c - 1}; });
    fill(s.SouthProc, s.SouthBoundary, nx, nz, [&](int a, int c) { return Cell{b.i1 + a - 1, b.j1 - 1, b.k1 + c - 1}; });
    fill(s.UpProc, s.UpBoundary, nx, ny, [&](int a, int c) { return Cell{b.i1 + a - 1, b.j1 + c - 1, b.k2 + 1}; });
    fill(s.DownProc, s.DownBoundary, nx, ny, [&](int a, int c) { return Cell{b.i1 + a - 1, b.j1 + c - 1, b.k1 - 1}; });
    return s;
}

// Writes the list file and one file per block. All texts are built in memory first, so a failure
// while building them leaves the files on disk as they were.
void TRegionFiles::SaveParallelCalculationRegion(const std::string& FileName) {
    TRegionBase& r = region_;
    if (!CheckCalculationRegion() || !r.LoadedDevisionBoundaries) return;
    // The grid may have changed since the division was read.
    if (std::string problem; !DivisionFitsGrid(r.ProcCoordinates, r.DevX, r.DevY, r.DevZ, problem)) {
        platform::ShowMessage("Разбиение на блоки не подходит к области: " + problem);
        return;
    }
    const int blocks = Blocks(r.DevX, r.DevY, r.DevZ);
    // For the name "case", block 3 goes to case3.lpf. The list below holds the names without their
    // folder, so the set can be moved as a whole.
    auto blockName = [&FileName](int n) { return FileName + std::to_string(n) + ".lpf"; };

    TextWriter list;
    for (const int v : {r.Nx, r.Ny, r.Nz, r.DevX, r.DevY, r.DevZ}) list.WriteInt(v);
    for (int n = 1; n <= blocks; ++n) list.WriteLine(std::filesystem::path(blockName(n)).filename().string());
    // The bounds follow the same block order as the names above, which is what ties a name to its
    // bounds.
    for (int n = 1; n <= blocks; ++n) {
        const TprocCoord& b = r.ProcCoordinates[static_cast<std::size_t>(n)];
        for (const int v : {b.i1, b.i2, b.j1, b.j2, b.k1, b.k2}) list.WriteInt(v);
    }
    const solver::StatisticParameters shortForm = StatisticSettings(solver::StatisticForm::Short);
    // Holds the short form only for a while: the full form replaces it below, before any block
    // text is built.
    r.GasStatistic = shortForm.GasStatistic;
    WriteParallelStatisticInfo(list, shortForm);

    // The block sections take the probe coordinates from the full form,
    // which a host without settings of its own writes into the file first.
    std::optional<solver::StatisticParameters> given =
        host_ ? host_->StatisticSettings(solver::StatisticForm::Full) : std::nullopt;
    // Must come before the settings are fetched on the next line, which then go by what the host
    // has written.
    if (host_ && !given) host_->SetFullStatisticParameters();
    const solver::StatisticParameters full = given ? *std::move(given) : StatisticSettingsForWriting(solver::StatisticForm::Full);
    r.GasStatistic = full.GasStatistic;
    // Comes before the block texts because BlockFileText writes the region's centre coordinates
    // into each of them.
    SetCentreWhenUnset();
    // One element more than there are blocks, so texts are indexed by block number and element 0
    // stays empty.
    std::vector<TextWriter> texts(static_cast<std::size_t>(blocks) + 1);
    for (int bx = 1; bx <= r.DevX; ++bx)
        for (int by = 1; by <= r.DevY; ++by)
            for (int bz = 1; bz <= r.DevZ; ++bz) {
                const int n = BlockNumber(r.DevY, r.DevZ, bx, by, bz);
                texts[static_cast<std::size_t>(n)] = BlockFileText(n, BlockSides(bx, by, bz), full);
            }

    // All new or all old: a failure part way leaves no new list beside old
    // blocks.
    const std::filesystem::path stem(FileName);
    // A bare file name has an empty parent path, so the current folder is named explicitly.
    platform::FileSetSave set(stem.has_parent_path() ? stem.parent_path() : std::filesystem::path("."));
    const auto save = [&set](const std::string& file, const TextWriter& text) {
        const std::string name = std::filesystem::path(file).filename().string();
        // The check comes before the write, so a text with a non-finite number does not enter the
        // set.
        text.RequireFinite(set.Target(name));
        set.Write(name, text.Text());
    };
    save(FileName + ".dvl", list);
    for (int n = 1; n <= blocks; ++n) save(blockName(n), texts[static_cast<std::size_t>(n)]);
    // Must stay last, after every file has been added to the set.
    set.Commit();
}

}  // namespace editor
