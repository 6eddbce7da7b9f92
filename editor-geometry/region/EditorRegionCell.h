#pragma once
// The geometry editors' region: the editors' common region (grid, condition
// tables, names, steps and gas constants), and the files it reads and
// writes. It takes the automaton region's place in the editors' shared main
// window, but builds none of the block automaton's tables.
#include <string>
#include <vector>

#include "editor/region/EditorRegionBase.h"
#include "editor/region/EditorRegionCell.h"
#include "editor/region/EditorRegionFiles.h"

namespace editor_geometry {

using editor::TRegionHost;

class TRegionCell : public editor::TRegionCell {
protected:
    // No automaton runs on a geometry: no block partitions.
    void GridResized() override {}
};

// A real of a geometry file as its writers write it, with a point or an
// exponent. The gas and heat layouts carry the same extension and version
// and differ by one line before the runs and one constant, so a file of
// the other layout read shifted meets a bare integer where a step or a
// constant stands: it is refused by that line.
Extended ReadWrittenReal(solver::RegionFileReader& f, const char* what);

// The name of the marked-cells file, in the current folder.
inline constexpr const char* kMarkedCellsFile = "GeomMarkedCells.txt";

// The region's files: the geometry file (.rgm: the region file without the
// automaton's phase, its statistics section the full settings), the
// condition library, the check and the gas solver's calculation file, the
// parallel set, the grid import and the text geometry.
class TRegionFiles : public editor::TRegionFiles {
public:
    explicit TRegionFiles(TRegionCell& region, TRegionHost* host = nullptr);

    // The settings of StatisticParameters.txt in their full form after the
    // line "StatisticInfo"; GasStatistic follows them.
    void WriteStatisticInfo(platform::TextWriter& f) override;

    // ---- Text geometry: sizes, then one type a line (i, j, k inner) ----
    // A new region of the file's types, without conditions. A value whose
    // low byte is no type, and a file cut short, are refused.
    void LoadRegionFromText(const std::string& FileName);
    // Every cell of the file with the value 1 that lies inside the region
    // and is not fixed becomes a wall; nothing else changes.
    void LoadOnlySolidBoundaryFromText(const std::string& FileName);
    // GeomMarkedCells.txt in the current folder: 1 for each marked cell.
    void SaveToTextMarkedAsSolidBoundary();

protected:
    solver::StatisticParameters ReadStatisticInfo(solver::RegionFileReader& f) const override;
    Extended ReadRegionReal(solver::RegionFileReader& f, const char* what) const override {
        return ReadWrittenReal(f, what);
    }
    std::vector<Extended> ReadConstants(solver::RegionFileReader& f) const override;

private:
    TRegionCell& geometry_;
    TRegionHost* host_;
};

}  // namespace editor_geometry
