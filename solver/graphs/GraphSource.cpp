/*
 * Turns section coordinates into graph samples read from region 0. A point is first mapped to a
 * cell, then tested for flow, and only then converted to the requested quantity. SampleLine and
 * SampleSurface both go through Sample, so a derived source that replaces the virtual steps
 * changes both kinds of graph.
 */
#include "solver/graphs/GraphSource.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "solver/region/RegionManager.h"
#include "solver/render/LineWalk.h"

namespace solver {

platform::TToolItem QuantityToolItem(const TGraphQuantitySource& source, const char* name, int code, std::string hint,
                                     std::string mark) {
    if (!source.QuantityTool(code, hint, mark)) return {};
    return platform::MarkToolItem(name, hint.c_str(), mark.c_str(), platform::glyph::kGreen);
}

namespace {

// A plane region has one layer across Z, whatever number a viewed field's
// section carries.
int LayerOf(int sect, int sectNum) { return sect == 10 && RegionGetNz(0) == 1 ? 1 : sectNum; }

}  // namespace

bool TGraphQuantitySource::CellExists(int sect, int sectNum, int a, int b) const {
    // In a region with one layer, section 10 with number 7 is read as layer 1; other sections keep
    // their number.
    sectNum = LayerOf(sect, sectNum);
    int i = 0, j = 0, k = 0;
    if (!GraphSectionCell(sect, sectNum, a, b, i, j, k)) return false;
    return GraphCellCarriesFlow(RegionGetTypeCell(0, i, j, k));
}

// A point outside the section gives `previous` back. Flow is not tested here, so callers that need
// the test use Sample.
Extended TGraphQuantitySource::CellValue(int TypePar, int sect, int sectNum, int a, int b, Extended previous) const {
    sectNum = LayerOf(sect, sectNum);
    int i = 0, j = 0, k = 0;
    if (!GraphSectionCell(sect, sectNum, a, b, i, j, k)) return previous;
    return Quantity(TypePar, RegionGetCellValues(0, i, j, k), previous);
}

Extended TGraphQuantitySource::Quantity(int TypePar, const TRegionCellValues& c, Extended previous) const {
    return GraphQuantity(TypePar, c.U, c.V, c.W, c.E, c.P, c.R, cv, TemperatureInE, previous);
}

// The old value is handed on as `previous`, so an unknown quantity code leaves it unchanged even
// though the result is true.
bool TGraphQuantitySource::Sample(int TypePar, int sect, int sectNum, int a, int b, Extended& value) const {
    if (!CellExists(sect, sectNum, a, b)) return false;
    value = CellValue(TypePar, sect, sectNum, a, b, value);
    return true;
}

std::vector<common::TPoint> GraphLineCells(int x1, int y1, int x2, int y2) {
    return WalkSegment(x1, x2, y1, y2).segment;
}

// Both ends count: from (2, 3) to (7, 5) the longer axis spans 5, which gives 6 cells.
int CountLineCells(int x1, int y1, int x2, int y2) { return std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1; }

std::vector<ScalarCell> SampleLine(const TGraphQuantitySource& source, int x1, int y1, int x2, int y2,
                                   int CurrentSection, int SectionNum, int TypePar) {
    const std::vector<common::TPoint> cells = GraphLineCells(x1, y1, x2, y2);
    std::vector<ScalarCell> samples(cells.size());
    for (std::size_t n = 0; n < cells.size(); ++n) {
        // Starts from 0 for each cell, so nothing carries over from the neighbour.
        Extended v = 0;
        samples[n].ExistCell = source.Sample(TypePar, CurrentSection, SectionNum, cells[n].x, cells[n].y, v);
        samples[n].Value = samples[n].ExistCell ? v : 0;
    }
    return samples;
}

void SampleSurface(const TGraphQuantitySource& source, common::TGrafic3dCore& surface, int x1, int y1, int x2, int y2,
                   int CurrentSection, int SectionNum, int TypePar) {
    // Ordered corners keep the sizes positive: x from 9 to 4 becomes 4 to 9, which is 6 columns.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    surface.BeginSampling(x2 - x1 + 1, y2 - y1 + 1);
    const bool scaled = surface.Repeated;
    // Only sections 8 to 10 are sampled; for others the grid has been prepared but is not filled.
    if (CurrentSection < 8 || CurrentSection > 10) return;
    for (int i = 1; i <= surface.NumX; ++i)
        for (int j = 1; j <= surface.NumY; ++j) {
            common::TSurfaceSample& s = surface.Sample(i, j);
            // Grid indices start at 1, so sample (1, 1) is the corner (x1, y1).
            s.ExistCell = source.Sample(TypePar, CurrentSection, SectionNum, x1 + i - 1, y1 + j - 1, s.Value);
            if (s.ExistCell && !scaled) surface.UpdateMinMax(s.Value);
        }
}

}  // namespace solver
