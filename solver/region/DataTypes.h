#pragma once
// Records of the gas solver's region: cell records, grid entries, boundary
// links and the series of the statistics and the steady-state monitor.
//
// Storage. The region keeps every cell record in one pool
// (std::vector<Cell>) and refers to a record by its index in that pool
// (CellPointer, kNoCell for "no record"). The lists of records by kind
// (SimpleCells, AdhesCells ...) are vectors of pool indices: their order is
// the order of the old singly linked lists, so "next" is simply the following
// element. Link lists are vectors of link records in the order they were
// built. Nothing is allocated per cell: a load sizes the pool once, and the
// split records of the link construction are appended behind. Gas records
// come first in the pool, in grid order, so a pass over the gas cells
// streams through memory. Every record starts zeroed.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Check.h"
#include "platform/Extended.h"

namespace solver {

// Cell-type codes of the grid (`TypeCell`).
enum CellType : std::uint8_t {
    kGasCell = 0,
    kAdhesionWall = 1,
    kThermalWall = 2,
    kInnerWall = 3,
    kInlet = 4,
    kHeatWall = 5,
    kOutlet = 6,
    kInletOutlet = 7,
    kOpening = 8,
    kPorous = 9,
};

// Index of a record in the region's pool.
using CellPointer = std::int32_t;
inline constexpr CellPointer kNoCell = -1;

// One cell record: a gas cell or a boundary cell.
struct Cell {
    Extended U = 0, V = 0, W = 0, E = 0, P = 0, R = 0;
    // Intermediate values of the first stage of the time step.
    Extended Ut = 0, Vt = 0, Wt = 0, Et = 0, Rt = 0;
    // Neighbours at i+1, i-1, j-1, j+1, k+1, k-1 (set by the link construction).
    CellPointer east = kNoCell, west = kNoCell, south = kNoCell, north = kNoCell, Up = kNoCell, Down = kNoCell;
    // Set once the record serves a boundary link.
    bool simplepointer = false;
};

// What one cell shows outside the region: velocity (m/s), specific energy,
// pressure (Pa), density (kg/m3) and the temperature (K) they give. A
// variant puts its own quantities in these places (the heat region: its heat
// flux where the gas has velocity).
struct TRegionCellValues {
    Extended U = 0, V = 0, W = 0, E = 0, P = 0, R = 0;
    Extended T = 0;
};

// One grid entry.
struct AddressCell {
    std::uint8_t TypeCell = kGasCell;
    CellPointer AddrCell = kNoCell;
};

// The grid: [0..Nx+3][0..Ny+3][0..Nz+3], interior 1..N on every axis, the
// other entries fictive (type 0, no record). k is the fastest index.
class TPole {
public:
    TPole() = default;
    TPole(const TPole&) = default;
    TPole& operator=(const TPole&) = default;
    // A grid moved away is left empty, sizes included.
    TPole(TPole&& other) noexcept { *this = std::move(other); }
    TPole& operator=(TPole&& other) noexcept {
        sx_ = std::exchange(other.sx_, 0);
        sy_ = std::exchange(other.sy_, 0);
        sz_ = std::exchange(other.sz_, 0);
        data_ = std::move(other.data_);
        other.data_.clear();
        return *this;
    }
    // Every entry becomes type 0 without a record.
    void Allocate(int nx, int ny, int nz);
    void Clear();

    bool Empty() const { return data_.empty(); }
    // Allocated range on each axis: 0..Size-1.
    int SizeX() const { return sx_; }
    int SizeY() const { return sy_; }
    int SizeZ() const { return sz_; }
    bool InRange(int i, int j, int k) const { return i >= 0 && i < sx_ && j >= 0 && j < sy_ && k >= 0 && k < sz_; }

    AddressCell& operator()(int i, int j, int k) {
        QV_CHECK(InRange(i, j, k));
        return data_[Offset(i, j, k)];
    }
    const AddressCell& operator()(int i, int j, int k) const {
        QV_CHECK(InRange(i, j, k));
        return data_[Offset(i, j, k)];
    }

private:
    std::size_t Offset(int i, int j, int k) const {
        return (static_cast<std::size_t>(i) * static_cast<std::size_t>(sy_) + static_cast<std::size_t>(j)) *
                   static_cast<std::size_t>(sz_) +
               static_cast<std::size_t>(k);
    }
    int sx_ = 0, sy_ = 0, sz_ = 0;
    std::vector<AddressCell> data_;
};

// Joins an adhesion-wall or porous boundary record to its gas neighbour.
struct BoundaryLink {
    CellPointer BoundaryCell = kNoCell;
    CellPointer SimpleCell = kNoCell;
    std::uint8_t TypeLink = 0;  // axis of the face: 1 X, 2 Y, 3 Z
};

// Joins an inlet or outlet record to its gas neighbour, with the prescribed values.
struct HardBoundaryLink {
    CellPointer BoundaryCell = kNoCell;
    CellPointer SimpleCell = kNoCell;
    Extended U = 0, V = 0, W = 0, T = 0, P = 0, R = 0;
    // The record's energy as the condition was set: the step overwrites the
    // energy of a pressure-condition record, the writer puts this one back.
    Extended E = 0;
    std::uint8_t TypeLink = 0;
    bool VelocityType = false;  // true: velocity condition, false: pressure condition
};

// Joins a heat-exchanging wall record to its gas neighbour.
struct LargeBoundaryLink {
    CellPointer BoundaryCell = kNoCell;
    CellPointer SimpleCell = kNoCell;
    Extended TemperatureValue = 0;
    Extended Alfa = 0;
    std::uint8_t TypeLink = 0;
};

// Joins an opening record to its gas neighbour.
struct OpeningBoundaryLink {
    CellPointer BoundaryCell = kNoCell;
    CellPointer SimpleCell = kNoCell;
    Extended T = 0;
    Extended P = 0;
    std::uint8_t TypeLink = 0;
};

// Pairs the entry and exit link of an inlet-outlet (indices into HardLinks
// and OutletLinks). The solver builds none.
struct AssociateHardBoundLink {
    std::int32_t EnterHardBoundLink = -1;
    std::int32_t ExitHardBoundLink = -1;
    std::int32_t i = 0, j = 0, k = 0, NumAssociate = 0;
};

// One element of a time series.
struct ExtendedElement {
    Extended Value = 0;
    Extended TimeValue = 0;
    bool operator==(const ExtendedElement&) const = default;
};
// A time series in recording order; its last element is the append point.
using ExtendedSeries = std::vector<ExtendedElement>;

// Reading cursor of a series handed out element by element. It names the
// series by the codes that chose it and finds it again at every read, so it
// never dangles when a series grows, is replaced by a load or its probe
// array is resized. Once past the end it stays there until the next choice.
struct SeriesCursor {
    int TypeValue = 0;  // 0: nothing chosen
    int TypeArray = 0;
    int NumberArray = 0;
    std::size_t position = 0;
    bool ended = true;
};

// Snapshot elements of the steady-state monitor and the averaging, one per
// gas cell in grid order.
struct ScalarValue {
    Extended Value = 0;
};
struct VectorValue {
    Extended U = 0, V = 0, W = 0;
};

// Energy of a gas cell stored by files of versions 0 to 2.
Extended ConvertOldVersionEnergy(Extended E, Extended U, Extended V, Extended W, Extended cv);

}  // namespace solver
