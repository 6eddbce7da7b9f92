#pragma once
// The probe lists of one statistics quantity as the set-up dialog and the
// probe lists window pass them to each other through "LSP.txt" in the
// current folder: the cell count, i, j, k per cell, the box count, then
// i1, j1, k1, i2, j2, k2 per box, one integer a line.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Constant.h"
#include "platform/TextFile.h"

namespace solver {

inline constexpr const char* kLSPFile = "LSP.txt";
inline constexpr const char* kBadProbeCellsMessage = "Неправильно заданы координаты статистик";

// The largest list a buffer file may announce (the tables are typed by
// hand; a larger count is a damaged file).
inline constexpr int kMaxProbeListEntries = 100000;

struct TStatisticLists {
    std::vector<common::StatisticPoint> Points;    // probe cells, in order
    std::vector<common::StatisticVolume> Volumes;  // probe boxes, in order
    bool operator==(const TStatisticLists&) const = default;
};

void WriteLSP(platform::TextWriter& f, const TStatisticLists& lists);
// Raises platform::InputError for a malformed number, a negative or too
// large count and a file that ends before its entries; `lists` is then
// unchanged.
void ReadLSP(platform::TextReader& f, TStatisticLists& lists);
void SaveLSPFile(const std::filesystem::path& path, const TStatisticLists& lists);
// Also raises platform::IOError for a file that cannot be read.
void LoadLSPFile(const std::filesystem::path& path, TStatisticLists& lists);

// The region's interior grid that probe cells must lie in; none when no
// region is loaded (then any whole numbers are taken).
struct TProbeGrid {
    int Nx = 0, Ny = 0, Nz = 0;
};

// The texts of the probe tables: rows of x, y, z and rows of x1 .. z2.
// Every cell must be a whole number, inside the grid when there is one.
// Returns the lists, or nothing when a cell is bad (`badRow`/`badColumn`
// then name the first such cell: table 0 points, 1 boxes; row from 1,
// column from 1).
struct TProbeTableError {
    int Table = 0;
    int Row = 0;
    int Column = 0;
};
std::optional<TStatisticLists> ParseProbeTables(const std::vector<std::vector<std::string>>& pointRows,
                                                const std::vector<std::vector<std::string>>& volumeRows,
                                                const std::optional<TProbeGrid>& grid,
                                                TProbeTableError* error = nullptr);

// Probe cells and boxes of the lists that do not lie inside the grid, as
// texts for a message ("точка 2 (40, 1, 1)"); empty when all fit.
std::vector<std::string> ProbesOutsideGrid(const TStatisticLists& lists, const TProbeGrid& grid);

// The marks of probe cells and boxes on a section picture: a cell (i, j, k)
// at its two in-plane indices, (j, k) across X (section 8), (i, k) across Y
// (9), (i, j) across Z (10); no marks on another section. Every probe is
// marked whatever its place along the section's axis.
struct TProbeMarkText {
    int x = 0, y = 0;
    std::string Text;  // "P1", "V2"
};
struct TProbeMarks {
    std::vector<std::pair<int, int>> Points;
    std::vector<std::array<int, 4>> Boxes;  // x1, x2, y1, y2
    std::vector<TProbeMarkText> Texts;      // the cells' texts, then the boxes'
};
TProbeMarks ProbeMarks(int Section, const TStatisticLists& lists, bool VisualPoints, bool VisualVolumes);

}  // namespace solver
