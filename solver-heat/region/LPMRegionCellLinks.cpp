// Neighbour pointers and boundary links of the heat region.
#include "solver-heat/region/LPMRegionCell.h"

namespace solver_heat {

namespace {
// One step to a neighbour: the index offsets, the Cell field that receives the neighbour's index,
// and the axis number written to the link's TypeLink: 1 along i, 2 along j, 3 along k.
struct Direction {
    int di, dj, dk;
    CellPointer Cell::*pointer;
    std::uint8_t axis;
};
// The order in which a conduction cell looks at its neighbours: it decides
// which link gets a boundary cell's own record.
constexpr Direction kDirections[6] = {
    {-1, 0, 0, &Cell::west, 1},  {1, 0, 0, &Cell::east, 1}, {0, 1, 0, &Cell::north, 2},
    {0, -1, 0, &Cell::south, 2}, {0, 0, 1, &Cell::Up, 3},   {0, 0, -1, &Cell::Down, 3},
};
}  // namespace

void TRegionCell::BuildLinks3D() { BuildHeatLinks(6); }
// Four directions take only the first entries of kDirections, the in-plane ones, so Up and Down
// must stay last in that table.
void TRegionCell::BuildLinks2D() { BuildHeatLinks(4); }

// Walks the solid cells, stores their neighbour indices and appends one link per boundary face.
// The link lists are not emptied here: a second run on filled lists would add every link again.
void TRegionCell::BuildHeatLinks(int directions) {
    const int kLast = directions == 6 ? Nz : 1;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= kLast; ++k) {
                const solver::AddressCell& entry = Pole(i, j, k);
                if (entry.TypeCell != kSolidBody || entry.AddrCell == solver::kNoCell) continue;
                const CellPointer cell = entry.AddrCell;
                for (int n = 0; n < directions; ++n) {
                    const Direction& d = kDirections[n];
                    // For cells on the edge this reads indices 0 and Nx + 1 or Ny + 1, and with
                    // six directions also 0 and Nz + 1 in k, so the address grid needs a border
                    // layer around the region.
                    const solver::AddressCell& nb = Pole(i + d.di, j + d.dj, k + d.dk);
                    // Stored before the kNoCell test, so a missing neighbour overwrites whatever
                    // index the field held.
                    Cells[static_cast<std::size_t>(cell)].*d.pointer = nb.AddrCell;
                    const CellPointer own = nb.AddrCell;
                    if (own == solver::kNoCell) continue;
                    // The kinds in the order 1, 5, 4, 6.
                    switch (nb.TypeCell) {
                        case kAdiabatic: {
                            // The link takes the returned index, not `own`, because the two may
                            // differ.
                            const CellPointer b =
                                TakeBoundaryRecord(AdhesLinks.empty(), own, kAdiabatic, cell, d.pointer);
                            AdhesLinks.push_back({b, cell, d.axis});
                            break;
                        }
                        case kTemperature: {
                            solver::LargeBoundaryLink link;
                            link.BoundaryCell =
                                TakeBoundaryRecord(ContainerLinks.empty(), own, kTemperature, cell, d.pointer);
                            link.SimpleCell = cell;
                            link.TypeLink = d.axis;
                            // The prescribed temperature is copied from the record the link really
                            // uses, so this has to follow TakeBoundaryRecord.
                            link.TemperatureValue = Cells[static_cast<std::size_t>(link.BoundaryCell)].E;
                            ContainerLinks.push_back(link);
                            break;
                        }
                        case kHeatFlow:
                        case kTempAlfa: {
                            // Both kinds share one link type. The list chosen here also decides
                            // whether the step adds a fixed flux or an exchange with the ambient
                            // temperature.
                            auto& list = nb.TypeCell == kHeatFlow ? HardLinks : OutletLinks;
                            solver::HardBoundaryLink link;
                            link.BoundaryCell = TakeBoundaryRecord(list.empty(), own, nb.TypeCell, cell, d.pointer);
                            link.SimpleCell = cell;
                            link.TypeLink = d.axis;
                            // The flux q (heat flow) or the ambient temperature (exchange).
                            const Extended value = Cells[static_cast<std::size_t>(link.BoundaryCell)].E;
                            if (nb.TypeCell == kHeatFlow)
                                link.E = value;
                            else
                                link.T = value;
                            list.push_back(link);
                            break;
                        }
                        default:
                            break;
                    }
                }
            }
}

// Copies each cell's temperature into its insulated wall's record. Where several links share one
// record, the last link in the list wins. The links must be built first.
void TRegionCell::InitAdiabaticBoundaries() {
    for (const solver::BoundaryLink& link : AdhesLinks)
        Cells[static_cast<std::size_t>(link.BoundaryCell)].E = Cells[static_cast<std::size_t>(link.SimpleCell)].E;
}

}  // namespace solver_heat
