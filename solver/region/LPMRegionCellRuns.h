#pragma once
// Shared pieces of the readers and writers of the region, field and section
// files, and of the editors' files that use the same coding of a grid.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "solver/region/RegionFileReader.h"

namespace solver {

// Refuses sizes below 1 and grids larger than kMaxPoleEntries.
void CheckGridSizes(const RegionFileReader& f, int nx, int ny, int nz);

// Writes the values code(i, j, k) of the box i1..i2 × j1..j2 × k1..k2 as runs
// along k: column by column (i outer, j inner), each run a length line and a
// value line; every column is coded on its own, so its lengths add up to
// k2 − k1 + 1.
template <class Code>
void WriteColumnRuns(platform::TextWriter& f, int i1, int i2, int j1, int j2, int k1, int k2, Code code) {
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j) {
            auto value = code(i, j, k1);
            int length = 0;
            for (int k = k1; k <= k2; ++k) {
                const auto here = code(i, j, k);
                if (here == value) {
                    ++length;
                } else {
                    f.WriteInt(length);
                    f.WriteInt(value);
                    value = here;
                    length = 1;
                }
            }
            f.WriteInt(length);
            f.WriteInt(value);
        }
}

// The bare geometry for an outside partitioning step: the sizes and the runs
// of the whole grid, no version, no values.
template <class Code>
void SaveGeometryFile(const std::string& FileName, int nx, int ny, int nz, Code code) {
    platform::TextWriter f;
    f.WriteInt(nx);
    f.WriteInt(ny);
    f.WriteInt(nz);
    WriteColumnRuns(f, 1, nx, 1, ny, 1, nz, code);
    f.SaveTo(FileName);
}

// Reads the runs of an nx × ny × nz grid written by WriteColumnRuns (one box
// from 1): a run that would overfill its column is dropped and the next one
// read for the same column; a run length below 1 is refused. `take(code)`
// turns the value line into what is stored and may refuse it (f.Fail): it
// runs while the reader stands just past that line. Result: the values of the
// interior, k fastest.
template <class T, class Take>
std::vector<T> ReadColumnRuns(RegionFileReader& f, int nx, int ny, int nz, Take take) {
    std::vector<T> values(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz));
    int i = 1, j = 1;
    std::int64_t filled = 0;
    while (i <= nx) {
        const int length = f.ReadInt("длина серии");
        const int code = f.ReadInt("тип ячейки");
        if (length < 1) f.Fail("длина серии ячеек меньше 1 (" + std::to_string(length) + ")");
        const T value = take(code);
        if (filled + length <= nz) {
            const std::size_t column =
                (static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(j - 1)) *
                static_cast<std::size_t>(nz);
            for (std::int64_t k = filled; k < filled + length; ++k) values[column + static_cast<std::size_t>(k)] = value;
            filled += length;
        }
        if (filled == nz) {
            filled = 0;
            if (++j > ny) {
                j = 1;
                ++i;
            }
        }
    }
    return values;
}

// The solver's cell types: the low byte of each type line.
std::vector<std::uint8_t> ReadCellTypeRuns(RegionFileReader& f, int nx, int ny, int nz);

}  // namespace solver
