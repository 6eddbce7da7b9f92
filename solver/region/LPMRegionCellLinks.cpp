// Boundary links: inner walls, neighbour pointers, split boundary records
// and the link lists of every boundary kind.
#include <cmath>
#include <vector>

#include "solver/region/LPMRegionCell.h"

namespace solver {

namespace {
// One face of a gas cell: the grid step to the neighbour, the pointer member of the gas record
// that receives the neighbour's record index, and the axis number. Opposite faces share an axis,
// so west and east both give 1.
struct Direction {
    int di, dj, dk;
    CellPointer Cell::*pointer;
    std::uint8_t axis;  // TypeLink of a link on this face
};
// The fixed order in which a gas cell looks at its neighbours; the order
// decides which face gets a boundary cell's own record.
constexpr Direction kDirections[6] = {
    {-1, 0, 0, &Cell::west, 1},  {1, 0, 0, &Cell::east, 1}, {0, 1, 0, &Cell::north, 2},
    {0, -1, 0, &Cell::south, 2}, {0, 0, 1, &Cell::Up, 3},   {0, 0, -1, &Cell::Down, 3},
};

// Whether the face of an inlet or outlet record towards the gas cell in
// direction `dir` (1..6, seen from the gas cell) carries its condition.
bool CarriesCondition(const Cell& b, bool inlet, int dir) {
    // Without velocity, a pressure above 1e-4 makes the condition hold on every face. A record
    // with exactly zero velocity and a lower pressure fails all the tests below, so its faces
    // become walls.
    if (std::fabs(b.U) < 1e-10 && std::fabs(b.V) < 1e-10 && std::fabs(b.W) < 1e-10 && b.P > 1e-4) return true;
    switch (dir) {
        case 1:
            // Direction 1 means the boundary cell lies west of the gas, so an inlet must blow
            // towards +x to enter it: U = 2 carries the condition, U = -2 does not. For an outlet
            // the signs swap.
            return inlet ? b.U > 1e-11 : b.U < -1e-11;
        case 2:
            return inlet ? b.U < -1e-11 : b.U > 1e-11;
        case 3:
            return inlet ? b.V < -1e-10 : b.V > 1e-10;
        case 4:
            return inlet ? b.V > 1e-11 : b.V < -1e-11;
        case 5:
            return inlet ? b.W < -1e-11 : b.W > 1e-11;
        default:
            return inlet ? b.W > 1e-11 : b.W < -1e-11;
    }
}
}  // namespace

// Works in two passes: the first retypes walls that touch no gas and marks their records, the
// second closes the gaps in the pool and renumbers every index. Neighbours are read at 0 and N +
// 1, so the grid needs a border layer around the interior.
void TRegionCell::MarkInnerWallCells() {
    // Stays empty until an enclosed wall with a record turns up, so empty means there is nothing
    // to compact.
    std::vector<bool> released;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                AddressCell& entry = Pole(i, j, k);
                if (entry.TypeCell != kAdhesionWall && entry.TypeCell != kThermalWall) continue;
                // Only gas neighbours count, so retyping a wall does not change the result for
                // walls visited later. All six faces are tested, in flat regions too.
                bool enclosed = true;
                for (const Direction& d : kDirections)
                    if (Pole(i + d.di, j + d.dj, k + d.dk).TypeCell == kGasCell) enclosed = false;
                if (!enclosed) continue;
                // An inner wall is what a reload of the saved region makes of
                // it: no wall of its former kind, and no record.
                int& count = entry.TypeCell == kAdhesionWall ? NumberAdhes : NumberTermal;
                if (count > 0) --count;
                entry.TypeCell = kInnerWall;
                if (entry.AddrCell != kNoCell) {
                    released.resize(Cells.size());
                    released[static_cast<std::size_t>(entry.AddrCell)] = true;
                    entry.AddrCell = kNoCell;
                }
            }
    if (released.empty()) return;

    // The released records leave the pool and their lists. This runs before
    // the links are made, so the grid and the lists hold every index.
    std::vector<CellPointer> moved(Cells.size(), kNoCell);
    std::size_t kept = 0;
    for (std::size_t n = 0; n < Cells.size(); ++n) {
        if (released[n]) continue;
        moved[n] = static_cast<CellPointer>(kept);
        // Compacts in place: kept never exceeds n, so no record is overwritten before it has been
        // moved. With records 0 to 4 and 1 and 3 released, 0, 2 and 4 become 0, 1 and 2.
        Cells[kept++] = Cells[n];
    }
    Cells.resize(kept);
    for (auto* list : {&SimpleCells, &HardCells, &AdhesCells, &TermalCells, &ContainerCells, &OutletCells,
                       &InletOutletCells, &OpeningCells, &PorosityCells}) {
        // Released indices must go before the renumbering, because moved holds kNoCell for them.
        std::erase_if(*list, [&](CellPointer p) { return released[static_cast<std::size_t>(p)]; });
        for (CellPointer& p : *list) p = moved[static_cast<std::size_t>(p)];
    }
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                CellPointer& p = Pole(i, j, k).AddrCell;
                // The entries of released records were set to kNoCell in the first pass, so each
                // index left here has a new place.
                if (p != kNoCell) p = moved[static_cast<std::size_t>(p)];
            }
}

// The first four entries of kDirections are the x and y faces, so the flat variant leaves Up and
// Down untouched.
void TRegionCell::BuildLinks3D() { BuildLinks(6); }
void TRegionCell::BuildLinks2D() { BuildLinks(4); }

// Gives each linked face a record to itself. The first face to ask takes the cell's own record and
// marks it through simplepointer; a later face gets a new record, and the gas cell's pointer is
// turned to it. With head set, the own record is taken whatever its mark says.
CellPointer TRegionCell::TakeBoundaryRecord(bool head, CellPointer own, std::uint8_t type, CellPointer gas,
                                            CellPointer Cell::*pointer) {
    if (head || !Cells[static_cast<std::size_t>(own)].simplepointer) {
        Cells[static_cast<std::size_t>(own)].simplepointer = true;
        return own;
    }
    // The record already serves another face: this face gets a copy of its own.
    const CellPointer copy = NewRecord(type);
    // Both references are taken after NewRecord, so growth of the pool there cannot leave them
    // dangling.
    Cell& c = Cells[static_cast<std::size_t>(copy)];
    const Cell& o = Cells[static_cast<std::size_t>(own)];
    // Each copy raises the counter of its kind, but only the values needed later are carried over.
    // Walls get theirs in InitAdhesBoundaryCells, and an opening's link reads its values from the
    // own record.
    switch (type) {
        case kAdhesionWall:
            ++NumberAdhes;
            break;
        case kOpening:
            ++NumberOpening;
            break;
        case kPorous:
            ++NumberPorosity;
            c.E = o.E;
            break;
        case kHeatWall:
            ++NumberContainer;
            c.E = o.E;
            c.U = o.U;
            break;
        case kInlet:
        case kOutlet:
            ++(type == kInlet ? NumberHard : NumberOutlet);
            c.U = o.U, c.V = o.V, c.W = o.W, c.E = o.E, c.P = o.P, c.R = o.R;
            c.Ut = o.Ut, c.Vt = o.Vt, c.Wt = o.Wt, c.Et = o.Et, c.Rt = o.Rt;
            break;
        default:
            break;
    }
    c.simplepointer = true;
    Cells[static_cast<std::size_t>(gas)].*pointer = copy;
    return copy;
}

// Visits the gas cells in grid order and appends one link per boundary face. The lists are not
// cleared here, and an empty list is what makes its first face take the own record
// unconditionally, so the visiting order decides who gets a copy.
void TRegionCell::BuildLinks(int directions) {
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const AddressCell& entry = Pole(i, j, k);
                if (entry.TypeCell != kGasCell || entry.AddrCell == kNoCell) continue;
                const CellPointer gas = entry.AddrCell;
                for (int n = 0; n < directions; ++n) {
                    const Direction& d = kDirections[n];
                    const AddressCell& nb = Pole(i + d.di, j + d.dj, k + d.dk);
                    // Set for every kind of neighbour, gas included; TakeBoundaryRecord or the
                    // wall branch below may replace it. A neighbour without a record leaves
                    // kNoCell, which FindUnlinkedGasCells looks for.
                    Cells[static_cast<std::size_t>(gas)].*d.pointer = nb.AddrCell;
                    const CellPointer own = nb.AddrCell;
                    if (own == kNoCell) continue;
                    switch (nb.TypeCell) {
                        case kAdhesionWall:
                        case kPorous: {
                            std::vector<BoundaryLink>& list = nb.TypeCell == kAdhesionWall ? AdhesLinks : PorosityLinks;
                            const CellPointer b = TakeBoundaryRecord(list.empty(), own, nb.TypeCell, gas, d.pointer);
                            list.push_back({b, gas, d.axis});
                            break;
                        }
                        case kOpening: {
                            const bool head = OpeningLinks.empty();
                            OpeningBoundaryLink link;
                            link.BoundaryCell = TakeBoundaryRecord(head, own, kOpening, gas, d.pointer);
                            link.SimpleCell = gas;
                            link.TypeLink = d.axis;
                            // Read from the own record, since a copied opening record receives
                            // neither value. E holds the outside temperature here, not an energy.
                            link.T = Cells[static_cast<std::size_t>(own)].E;
                            link.P = Cells[static_cast<std::size_t>(own)].P;
                            OpeningLinks.push_back(link);
                            break;
                        }
                        case kHeatWall: {
                            const bool head = ContainerLinks.empty();
                            LargeBoundaryLink link;
                            link.BoundaryCell = TakeBoundaryRecord(head, own, kHeatWall, gas, d.pointer);
                            link.SimpleCell = gas;
                            link.TypeLink = d.axis;
                            // The returned record may be a copy, but TakeBoundaryRecord has given
                            // it E and U, which hold the wall temperature and the heat exchange
                            // coefficient.
                            const Cell& b = Cells[static_cast<std::size_t>(link.BoundaryCell)];
                            link.TemperatureValue = b.E;
                            if (DifferAlfa) link.Alfa = b.U;
                            ContainerLinks.push_back(link);
                            break;
                        }
                        case kInlet:
                        case kOutlet: {
                            const bool inlet = nb.TypeCell == kInlet;
                            if (CarriesCondition(Cells[static_cast<std::size_t>(own)], inlet, n + 1)) {
                                std::vector<HardBoundaryLink>& list = inlet ? HardLinks : OutletLinks;
                                HardBoundaryLink link;
                                link.BoundaryCell = TakeBoundaryRecord(list.empty(), own, nb.TypeCell, gas, d.pointer);
                                link.SimpleCell = gas;
                                link.TypeLink = d.axis;
                                FillHardLinkValues(link);
                                list.push_back(link);
                            } else {
                                // A face that does not carry the condition holds the gas like a wall.
                                const bool head = AdhesLinks.empty();
                                // The wall gets a fresh record rather than the inlet's or outlet's
                                // own, whose condition other faces may still need.
                                const CellPointer wall = NewRecord(kAdhesionWall);
                                ++NumberAdhes;
                                Cells[static_cast<std::size_t>(wall)].simplepointer = true;
                                Cells[static_cast<std::size_t>(gas)].*d.pointer = wall;
                                AdhesLinks.push_back({wall, gas, d.axis});
                                // With this mark, a later face that carries the condition gets a
                                // copy, unless its own link list is still empty.
                                if (head) Cells[static_cast<std::size_t>(own)].simplepointer = true;
                            }
                            break;
                        }
                        default:
                            break;  // gas, thermal and inner walls, inlet-outlets: no link
                    }
                }
            }
}

// Derives the link from its boundary record, so BoundaryCell must be set first.
// ChangeHardCondition calls it again after altering the records.
void TRegionCell::FillHardLinkValues(HardBoundaryLink& link) const {
    const Cell& b = Cells[static_cast<std::size_t>(link.BoundaryCell)];
    link.U = b.U;
    link.V = b.V;
    link.W = b.W;
    link.P = b.P;
    link.E = b.E;
    // E is the total energy per unit mass, so the kinetic part comes off before dividing by cv:
    // with U = 10 and V = W = 0, 50 is subtracted.
    link.T = (b.E - (b.U * b.U + b.V * b.V + b.W * b.W) * 0.5) / cv;
    // A pressure condition: no velocity and a pressure. Everything else,
    // including the faces that carry their condition by a velocity below
    // 1e-10, is a velocity condition.
    const bool noVelocity = std::fabs(link.U) < 1e-10 && std::fabs(link.V) < 1e-10 && std::fabs(link.W) < 1e-10;
    // Zero velocity with P = 100000 gives a pressure condition; U = 5 with the same P gives a
    // velocity condition, and so do zero velocity and zero pressure together.
    link.VelocityType = !(noVelocity && std::fabs(link.P) > 1e-10);
}

// Starts each wall record from the velocity and energy of the gas cell it faces. The links must
// exist already, and P and R are left as they were.
void TRegionCell::InitAdhesBoundaryCells() {
    for (const BoundaryLink& link : AdhesLinks) {
        Cell& b = Cells[static_cast<std::size_t>(link.BoundaryCell)];
        const Cell& s = Cells[static_cast<std::size_t>(link.SimpleCell)];
        b.U = s.U;
        b.V = s.V;
        b.W = s.W;
        b.E = s.E;
    }
}

// Reverses the reading in BuildLinks. Without DifferAlfa the links took no coefficient from the
// records, so writing it back would overwrite U with a value that never came from there.
void TRegionCell::PutContainerAlfaToCells() {
    if (!DifferAlfa) return;
    for (const LargeBoundaryLink& link : ContainerLinks)
        Cells[static_cast<std::size_t>(link.BoundaryCell)].U = link.Alfa;
}

void TRegionCell::PutOpeningValuesToCells() {
    // The step leaves the face pressure in P; the file keeps the outside one.
    for (const OpeningBoundaryLink& link : OpeningLinks) {
        Cell& b = Cells[static_cast<std::size_t>(link.BoundaryCell)];
        // The temperature goes back into E, where BuildLinks reads it.
        b.E = link.T;
        b.P = link.P;
    }
}

// T and VelocityType need no place in the record, because FillHardLinkValues derives them from the
// five values written here.
void TRegionCell::PutHardLinkValuesToCells() {
    for (const auto* list : {&HardLinks, &OutletLinks})
        for (const HardBoundaryLink& link : *list) {
            Cell& b = Cells[static_cast<std::size_t>(link.BoundaryCell)];
            b.U = link.U;
            b.V = link.V;
            b.W = link.W;
            b.P = link.P;
            // The condition's temperature (a pressure face holds the gas energy after a step).
            b.E = link.E;
        }
}

// Counts grid cells, not records: a wall cell whose faces were split over three records still adds
// one.
int TRegionCell::GetNumberFictiveCells() const {
    int count = 0;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const std::uint8_t type = Pole(i, j, k).TypeCell;
                if (type != kGasCell && type != kInnerWall) ++count;
            }
    return count;
}

// Meaningful only after the links are built, since it tests the pointers set there. A cell is
// listed once, however many of its pointers are missing.
void TRegionCell::FindUnlinkedGasCells() {
    UnlinkedGasCellList.clear();
    // The value 2 selects all six faces; any other value checks only the x and y faces, as Up and
    // Down are not set in a flat region.
    const int directions = TypeDimmensionTask == 2 ? 6 : 4;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k) {
                const AddressCell& entry = Pole(i, j, k);
                if (entry.TypeCell != kGasCell || entry.AddrCell == kNoCell) continue;
                const Cell& c = Cells[static_cast<std::size_t>(entry.AddrCell)];
                for (int n = 0; n < directions; ++n)
                    if (c.*kDirections[n].pointer == kNoCell) {
                        UnlinkedGasCellList.push_back({i, j, k});
                        break;
                    }
            }
}

}  // namespace solver
