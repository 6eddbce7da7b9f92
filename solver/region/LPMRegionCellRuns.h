#pragma once
// Shared pieces of the readers of the region, field and section files.
#include <cstdint>
#include <vector>

#include "solver/region/RegionFileReader.h"

namespace solver {

// Refuses sizes below 1 and grids larger than kMaxPoleEntries.
void CheckGridSizes(const RegionFileReader& f, int nx, int ny, int nz);

// Reads the run-length cell types of an nx × ny × nz grid: for each column
// (i outer, j inner) runs along k of a length line and a type line (its low
// byte). A run that would overfill its column is dropped; a run length
// below 1 is refused. Result: the types of the interior, k fastest.
std::vector<std::uint8_t> ReadCellTypeRuns(RegionFileReader& f, int nx, int ny, int nz);

}  // namespace solver
