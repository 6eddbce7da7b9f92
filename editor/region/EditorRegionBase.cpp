/*
 * Builds and edits the cell grid of a region and converts between per-list and global condition
 * numbers. Creation goes through AllocateGrid, which refuses bad sizes before changing any member,
 * sizes Pole, clears the layers around the interior and calls the GridResized hook; the create
 * methods then fill cells and reset the gas conditions. Nx, Ny and Nz bound the interior loops
 * while Pole carries four more entries per axis, so the two have to change together. Creations,
 * size changes and shifts end in a new grid generation, which tells holders of recorded cell
 * positions that these no longer apply.
 */
#include "editor/region/EditorRegionBase.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "common/GridSizes.h"
#include "platform/Check.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace editor {

// --- the grid ---------------------------------------------------------------

std::size_t TEditPole::Checked(int x, int y, int z) const {
    // Each axis is tested by itself because Index would accept x = SizeX() and quietly give the
    // first entry of the next row.
    QV_CHECK(Contains(x, y, z));
    return Index(x, y, z);
}

// The result refers into both arrays, so it must not be kept across a Resize, which replaces them.
TEditCellRef TEditPole::operator()(int x, int y, int z) {
    const std::size_t i = Checked(x, y, z);
    Rest& r = rest_[i];
    return {type_[i], r.ColorCell, r.NumberCondition, r.fixed, r.marked, r.Full};
}

TEditCell TEditPole::operator()(int x, int y, int z) const {
    const std::size_t i = Checked(x, y, z);
    const Rest& r = rest_[i];
    return {type_[i], r.ColorCell, r.NumberCondition, r.fixed, r.marked, r.Full};
}

void TEditPole::Resize(int sx, int sy, int sz) {
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    sz = std::max(sz, 0);
    // Equal sizes leave every entry as it was, so a caller that wants fresh cells has to overwrite
    // them.
    if (sx == sx_ && sy == sy_ && sz == sz_) return;
    const std::size_t entries = static_cast<std::size_t>(sx) * static_cast<std::size_t>(sy) * static_cast<std::size_t>(sz);
    // Both new arrays exist before any member changes; if an allocation throws, the old grid is
    // still whole.
    std::vector<std::uint8_t> type(entries, 0);
    std::vector<Rest> rest(entries);
    const int kx = std::min(sx, sx_), ky = std::min(sy, sy_), kz = std::min(sz, sz_);
    for (int z = 0; z < kz; ++z)
        for (int y = 0; y < ky; ++y) {
            // Index still works with the old sizes here, which is why sx_, sy_ and sz_ are
            // assigned only after the loop. The target offset is worked out from the new ones:
            // growing from 5 × 5 to 7 × 5, row y = 1 of plane 0 moves from entry 5 to entry 7.
            const std::size_t from = Index(0, y, z);
            const std::size_t to =
                (static_cast<std::size_t>(z) * static_cast<std::size_t>(sy) + static_cast<std::size_t>(y)) *
                static_cast<std::size_t>(sx);
            std::copy_n(type_.begin() + static_cast<std::ptrdiff_t>(from), kx, type.begin() + static_cast<std::ptrdiff_t>(to));
            std::copy_n(rest_.begin() + static_cast<std::ptrdiff_t>(from), kx, rest.begin() + static_cast<std::ptrdiff_t>(to));
        }
    type_ = std::move(type);
    rest_ = std::move(rest);
    sx_ = sx;
    sy_ = sy;
    sz_ = sz;
}

// --- the region -------------------------------------------------------------

TRegionBase::TRegionBase()
    : GlobalCenterCoordinateX(-1),
      GlobalCenterCoordinateY(-1),
      GlobalCenterCoordinateZ(-1),
      Alfa(1200),
      D(0.22),
      cv(709.1067),
      cp(996.29) {}

TRegionBase::~TRegionBase() = default;

void TRegionBase::GridChanged() {
    // One counter serves all regions. The first value handed out is 1, so 0 stays with objects
    // that never had a grid; relaxed order is enough because only uniqueness matters.
    static std::atomic<std::uint64_t> generations{0};
    gridGeneration_ = generations.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool TRegionBase::SizesFit(int X, int Y, int Z) { return common::GridSizesFit(X, Y, Z); }

namespace {
// True means refused, the opposite sense of SizesFit, and the user has then already been told why.
bool RefuseSizes(int X, int Y, int Z) {
    if (TRegionBase::SizesFit(X, Y, Z)) return false;
    const std::string sizes = std::to_string(X) + " × " + std::to_string(Y) + " × " + std::to_string(Z);
    if (X < 1 || Y < 1 || Z < 1)
        platform::ShowMessage("Недопустимые размеры области " + sizes + ": каждый размер должен быть не меньше 1");
    else
        platform::ShowMessage("Область " + sizes + " слишком велика для программы");
    return true;
}
}  // namespace

bool TRegionBase::AllocateGrid(int X, int Y, int Z) {
    if (RefuseSizes(X, Y, Z)) return false;
    Nx = X;
    Ny = Y;
    Nz = Z;
    // The four extra entries are index 0 below the interior and N + 1 to N + 3 above it.
    Pole.Resize(X + 4, Y + 4, Z + 4);
    // Resize keeps overlapping entries, so going from 10 cells to 8 leaves old cells 9 and 10
    // outside the new interior. This reads Nx, Ny and Nz, which must be set by now.
    ClearOuterLayers();
    // During a creation the hook runs before the interior is filled: an override can rely on the
    // sizes, not on the cell types.
    GridResized();
    GridChanged();
    return true;
}

void TRegionBase::ClearOuterLayers() {
    // The layers around the interior hold nothing of an earlier region: the
    // automaton at odd sizes and the region check reach into them.
    for (int z = 0; z < Pole.SizeZ(); ++z)
        for (int y = 0; y < Pole.SizeY(); ++y)
            for (int x = 0; x < Pole.SizeX(); ++x)
                if (x == 0 || y == 0 || z == 0 || x > Nx || y > Ny || z > Nz) Pole(x, y, z) = TEditCell{};
}

// Colours and flags are not written, so those that Resize carried over remain.
void TRegionBase::FillInterior(std::uint8_t type) {
    for (int z = 1; z <= Nz; ++z)
        for (int y = 1; y <= Ny; ++y)
            for (int x = 1; x <= Nx; ++x) {
                Pole.TypeCell(x, y, z) = type;
                Pole.NumberCondition(x, y, z) = 0;
            }
}

void TRegionBase::ResetSimpleConditions() {
    SimpleConditions.resize(1);
    SetDefaultsInitialCondition(0, 0, 0, 288, 101320, 1.225);
    // No count or name may denote an entry that is gone.
    NumSimpleCond = 0;
    SimpleNames.resize(1);
    NumSimpleNames = 0;
}

bool TRegionBase::CreateRegion(int X, int Y, int Z, int TypeRegion, int TypeCell, Extended dx1, Extended dy1,
                               Extended dz1, Extended dt1) {
    if (!AllocateGrid(X, Y, Z)) return false;
    TypeDimmensionTask = Z > 1 ? 2 : 1;
    dx = dx1;
    dy = dy1;
    dz = dz1;
    dt = dt1;
    ConstantDeterm = true;
    if (TypeRegion == kEmptyRegion) {
        FillInterior(kNoneCell);
    } else if (TypeRegion == kShellRegion) {
        FillInterior(kGasCell);
        // In a flat region every cell has z = 1 = Nz, so testing z there would turn the whole
        // region into shell. With 5 × 4 × 1 the x and y tests give 14 shell cells around 6 gas
        // cells.
        const bool spatial = TypeDimmensionTask == 2;
        for (int z = 1; z <= Nz; ++z)
            for (int y = 1; y <= Ny; ++y)
                for (int x = 1; x <= Nx; ++x)
                    if (x == 1 || x == Nx || y == 1 || y == Ny || (spatial && (z == 1 || z == Nz)))
                        Pole.TypeCell(x, y, z) = static_cast<std::uint8_t>(TypeCell);
    }
    DifferAlfa = false;
    ResetSimpleConditions();
    return true;
}

bool TRegionBase::CreateRegion2(int X, int Y, int Z, int TypeRegion, int TypeCell, int /*TypeCell2*/,
                                Extended dx1, Extended dy1, Extended dz1, Extended dt1) {
    if (TypeRegion == kShellRegion) return CreateRegion(X, Y, Z, TypeRegion, TypeCell, dx1, dy1, dz1, dt1);
    // An unknown kind is turned down before the grid is touched, and without a message.
    if (TypeRegion != kEmptyRegion) return false;
    if (!AllocateGrid(X, Y, Z)) return false;
    dx = dx1;
    dy = dy1;
    dz = dz1;
    dt = dt1;
    ConstantDeterm = true;
    // Unlike CreateRegion, the empty kind fills with the caller's type instead of None cells.
    FillInterior(static_cast<std::uint8_t>(TypeCell));
    DifferAlfa = false;
    ResetSimpleConditions();
    return true;
}

bool TRegionBase::ChangeSize(int NewX, int NewY, int NewZ) {
    if (RefuseSizes(NewX, NewY, NewZ)) return false;
    const int oldX = Nx, oldY = Ny, oldZ = Nz;
    Nx = NewX;
    Ny = NewY;
    Nz = NewZ;
    Pole.Resize(NewX + 4, NewY + 4, NewZ + 4);
    for (int z = 1; z <= Nz; ++z)
        for (int y = 1; y <= Ny; ++y)
            for (int x = 1; x <= Nx; ++x)
                if (x > oldX || y > oldY || z > oldZ) {
                    // Resize leaves new entries zero, and zero is the gas code, so they need the
                    // None type explicitly. Growing x from 10 to 12 does this for x = 11 and 12.
                    Pole.TypeCell(x, y, z) = kNoneCell;
                    Pole.NumberCondition(x, y, z) = 0;
                }
    // A shrunk grid would keep cut-off cells just outside its interior,
    // where the automaton at odd sizes would take their particles in.
    ClearOuterLayers();
    GridResized();
    GridChanged();
    return true;
}

void TRegionBase::Move(int axis, int direction, int NumCells) {
    // Nothing moves, so the generation stays and a recorded journal keeps applying.
    if (NumCells <= 0 || Pole.Empty()) return;
    const int n[3] = {Nx, Ny, Nz};
    const int length = n[axis];
    // More cells than the axis holds vacate the whole line.
    const int shift = std::min(NumCells, length);
    // Picks the two remaining axes in ascending order: 1 and 2 for axis 0, 0 and 2 for axis 1, 0
    // and 1 for axis 2.
    const int other1 = axis == 0 ? 1 : 0, other2 = axis == 2 ? 1 : 2;
    int at[3];
    for (int b = 1; b <= n[other2]; ++b)
        for (int a = 1; a <= n[other1]; ++a) {
            at[other1] = a;
            at[other2] = b;
            auto cell = [&](int c) -> TEditCellRef {
                at[axis] = c;
                return Pole(at[0], at[1], at[2]);
            };
            auto copy = [&](int from, int to) {
                const TEditCell source = cell(from);
                TEditCellRef target = cell(to);
                // Only these three fields travel; fixed, marked and Full stay at their positions,
                // so the cell must not be assigned as a whole.
                target.TypeCell = source.TypeCell;
                target.ColorCell = source.ColorCell;
                target.NumberCondition = source.NumberCondition;
            };
            auto vacate = [&](int c) {
                TEditCellRef target = cell(c);
                target.TypeCell = kNoneCell;
                target.NumberCondition = 0;
            };
            if (direction > 0) {
                // Source and target overlap, so copying starts at the far end. With length 5 and
                // shift 2 the copies are 3 to 5, 2 to 4, 1 to 3, then 1 and 2 are vacated; the
                // other order would overwrite cell 3 before it was read.
                for (int c = length - shift; c >= 1; --c) copy(c, c + shift);
                for (int c = 1; c <= shift; ++c) vacate(c);
            } else {
                // The mirror case runs upwards: 3 to 1, 4 to 2, 5 to 3, then 4 and 5 are vacated.
                for (int c = 1; c <= length - shift; ++c) copy(c + shift, c);
                for (int c = length - shift + 1; c <= length; ++c) vacate(c);
            }
        }
    GridChanged();
}

void TRegionBase::MoveEast(int NumCells) { Move(0, +1, NumCells); }
void TRegionBase::MoveWest(int NumCells) { Move(0, -1, NumCells); }
void TRegionBase::MoveNorth(int NumCells) { Move(1, +1, NumCells); }
void TRegionBase::MoveSouth(int NumCells) { Move(1, -1, NumCells); }
// Up and down run along z in a spatial region, along y in a flat one; a
// grid made without its dimension (CreateRegion2) goes by Nz.
int TRegionBase::VerticalAxis() const {
    return TypeDimmensionTask == 2 || (TypeDimmensionTask != 1 && Nz > 1) ? 2 : 1;
}
void TRegionBase::MoveUp(int NumCells) { Move(VerticalAxis(), +1, NumCells); }
void TRegionBase::MoveDown(int NumCells) { Move(VerticalAxis(), -1, NumCells); }

void TRegionBase::GetNumberCells(int& Num_Gas, int& Num_Wall, int& Num_Inlet, int& Num_ThermalWall,
                                 int& Num_Outlet, int& Num_Inlet_Outlet, int& Num_Opening,
                                 int& Num_Porosity) const {
    // Indexed by type code. Solver walls and None cells are tallied but not returned, so the
    // outputs can sum to less than the interior.
    int counts[10] = {};
    for (int z = 1; z <= Nz; ++z)
        for (int y = 1; y <= Ny; ++y) {
            // The row starts at x = 0, so row[1] is the first interior cell; bounds are checked
            // once per row.
            const std::uint8_t* row = Pole.TypeRow(y, z);
            for (int x = 1; x <= Nx; ++x)
                if (row[x] < 10) ++counts[row[x]];
        }
    Num_Gas = counts[kGasCell];
    Num_Wall = counts[kWallCell];
    Num_Inlet = counts[kInletCell];
    Num_ThermalWall = counts[kThermalWallCell];
    Num_Outlet = counts[kOutletCell];
    Num_Inlet_Outlet = counts[kInletOutletCell];
    Num_Opening = counts[kOpeningCell];
    Num_Porosity = counts[kPorosityCell];
}

int TRegionBase::GetNumberFictiveCells() const {
    int count = 0;
    for (int z = 1; z <= Nz; ++z)
        for (int y = 1; y <= Ny; ++y) {
            const std::uint8_t* row = Pole.TypeRow(y, z);
            // This takes in solver walls and codes of 10 and up, which GetNumberCells does not
            // report.
            for (int x = 1; x <= Nx; ++x)
                if (row[x] != kGasCell && row[x] != kNoneCell) ++count;
        }
    return count;
}

void TRegionBase::ClearMarking() {
    for (int z = 1; z <= Nz; ++z)
        for (int y = 1; y <= Ny; ++y)
            for (int x = 1; x <= Nx; ++x) Pole.marked(x, y, z) = false;
}

void TRegionBase::ClearFixing() {
    for (int z = 1; z <= Nz; ++z)
        for (int y = 1; y <= Ny; ++y)
            for (int x = 1; x <= Nx; ++x) Pole.fixed(x, y, z) = false;
}

void TRegionBase::SetDefaultsInitialCondition(Extended U, Extended V, Extended W, Extended E, Extended P,
                                              Extended R) {
    // The list is a public member and may have been emptied, while entry 0 must exist to be
    // written.
    if (SimpleConditions.empty()) SimpleConditions.resize(1);
    TFullCondition& c = SimpleConditions[0];
    c.U = U;
    c.V = V;
    c.W = W;
    c.E = E;
    c.P = P;
    c.R = R;
}

// --- condition numbers ------------------------------------------------------

int MaxInteger(int a, int b) { return a > b ? a : b; }

int ConditionListOffset(int c0, int c4, int c5, int c6, int c7, int c8, int L, int K) {
    const int before[6] = {c0, c4, c5, c6, c7, c8};
    // Kind 4 has one list before it and kind 9 has six. With 3 gas and 2 inlet conditions, thermal
    // wall condition 1 (kind 5) gets 1 + 3 + 2 = 6.
    const int lists = K == 0 ? 0 : K - 3;  // lists before kind K's
    int offset = 0;
    for (int n = 0; n < lists && n < 6; ++n) offset += before[n];
    return L + offset;
}

// Undoes ConditionListOffset for L from 1 to the list's count; L = 0 of a later kind would decode
// as the last entry of a list before it.
bool DecodeConditionNumber(int c0, int c4, int c5, int c6, int c7, int c8, int c9, int N, int& K, int& L) {
    const int counts[7] = {c0, c4, c5, c6, c7, c8, c9};
    const int kinds[7] = {0, 4, 5, 6, 7, 8, 9};
    // The running sum is wider than int so that adding up the counts cannot overflow.
    long long start = 0;
    for (int n = 0; n < 7; ++n) {
        const long long end = start + counts[n];
        // Each list covers the numbers after start up to end. With counts 3, 2, 4 and N = 6, the
        // ends 3 and 5 are passed and 6 <= 9 gives kind 5 with L = 6 - 5 = 1. An empty list has
        // end equal to start and is skipped, and N = 0 gives kind 0 with L = 0, the default entry.
        if (N <= end) {
            K = kinds[n];
            L = static_cast<int>(N - start);
            return true;
        }
        start = end;
    }
    return false;
}

}  // namespace editor
