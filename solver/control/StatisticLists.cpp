/*
 * Keeps probe cells and boxes as text, checks them and places them on a section picture. The write
 * and read functions mirror each other number by number, so a change to the order in one must be
 * made in the other. Reading and table parsing both fill a local list first, and the caller sees
 * it only when everything in it was accepted. Buffer reading checks just the number format and the
 * counts; the grid bounds are applied by ParseProbeTables while parsing and by ProbesOutsideGrid
 * on finished lists. ProbeMarks does no bounds check at all.
 */
#include "solver/control/StatisticLists.h"

#include <algorithm>
#include <cstdint>

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace solver {

using common::StatisticPoint;
using common::StatisticVolume;

// The counts come first because the reader has no other sign of where the cells end and the boxes
// begin; an empty list is written as a lone 0.
void WriteLSP(platform::TextWriter& f, const TStatisticLists& lists) {
    f.WriteInt(static_cast<std::int64_t>(lists.Points.size()));
    for (const StatisticPoint& p : lists.Points) {
        f.WriteInt(p.i);
        f.WriteInt(p.j);
        f.WriteInt(p.k);
    }
    f.WriteInt(static_cast<std::int64_t>(lists.Volumes.size()));
    for (const StatisticVolume& v : lists.Volumes)
        for (int x : {v.i1, v.j1, v.k1, v.i2, v.j2, v.k2}) f.WriteInt(x);
}

namespace {
// The next number of the buffer, one a line (the rest of its line and empty
// lines skipped, as the old runtime reads them); the end of the file where
// a number is due is a cut file, never a silent 0.
int ReadNumber(platform::TextReader& f, const char* what) {
    for (;;) {
        // The end is tested before each line is read, so a file whose remaining lines are all
        // blank also ends up here.
        if (f.Eof())
            throw platform::InputError("Файл «" + f.Name() + "» обрывается: нет " + what + " списка статистик");
        const std::string line = f.ReadLine();
        std::size_t a = line.find_first_not_of(" \t");
        if (a == std::string::npos) continue;
        const std::size_t b = line.find_first_of(" \t", a);
        // Only the first token counts: a line "12 abc" gives 12. Two numbers on one line would
        // therefore lose the second.
        const std::string token = line.substr(a, b == std::string::npos ? std::string::npos : b - a);
        const std::optional<std::int64_t> v = platform::TryParseInteger(token);
        // The token is parsed in 64 bits and then narrowed, so 3000000000 is refused with its line
        // number instead of wrapping to another int.
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
            throw platform::InputError("Неверный числовой ввод: «" + platform::TokenForMessage(token) + "» в строке " +
                                       std::to_string(f.LineNumber()) + " файла «" + f.Name() + "»");
        return static_cast<int>(*v);
    }
}

int ReadCount(platform::TextReader& f) {
    const int n = ReadNumber(f, "числа записей");
    // Checked before any entry is read, so a damaged count cannot start a huge loop. 0 is a valid
    // count and gives an empty list.
    if (n < 0 || n > kMaxProbeListEntries)
        throw platform::InputError("Файл «" + f.Name() + "», строка " + std::to_string(f.LineNumber()) +
                                   ": недопустимое число записей " + std::to_string(n));
    return n;
}

int ReadEntry(platform::TextReader& f) { return ReadNumber(f, "координат"); }
}  // namespace

void ReadLSP(platform::TextReader& f, TStatisticLists& lists) {
    TStatisticLists read;
    const int np = ReadCount(f);
    for (int n = 0; n < np; ++n) {
        StatisticPoint& p = read.Points.emplace_back();
        p.i = ReadEntry(f);
        p.j = ReadEntry(f);
        p.k = ReadEntry(f);
    }
    const int nv = ReadCount(f);
    for (int n = 0; n < nv; ++n) {
        StatisticVolume& v = read.Volumes.emplace_back();
        // The pointers must stand in the order in which WriteLSP writes the fields, first corner
        // and then second.
        for (int* x : {&v.i1, &v.j1, &v.k1, &v.i2, &v.j2, &v.k2}) *x = ReadEntry(f);
    }
    // The first change to the caller's lists, made after the last number was read; an exception
    // from any read above skips it. Text after the last box is not looked at.
    lists = std::move(read);
}

void SaveLSPFile(const std::filesystem::path& path, const TStatisticLists& lists) {
    platform::TextWriter f;
    WriteLSP(f, lists);
    f.SaveTo(path);
}

void LoadLSPFile(const std::filesystem::path& path, TStatisticLists& lists) {
    platform::TextReader f(path);
    ReadLSP(f, lists);
}

namespace {
// Grid indices run from 1 to n, both included; with n = 0 nothing is inside.
bool Inside(int v, int n) { return v >= 1 && v <= n; }
bool Inside(const StatisticPoint& p, const TProbeGrid& g) {
    return Inside(p.i, g.Nx) && Inside(p.j, g.Ny) && Inside(p.k, g.Nz);
}
// Each corner is tested by itself. Nothing here asks that i1 be at most i2, so a box with swapped
// corners passes when both lie in the grid.
bool Inside(const StatisticVolume& v, const TProbeGrid& g) {
    return Inside(v.i1, g.Nx) && Inside(v.i2, g.Nx) && Inside(v.j1, g.Ny) && Inside(v.j2, g.Ny) && Inside(v.k1, g.Nz) &&
           Inside(v.k2, g.Nz);
}

// The cell's whole number, when it is one and lies within 1..limit
// (limit 0: any whole number).
std::optional<int> CellValue(const std::string& text, int limit) {
    const std::optional<std::int64_t> v = platform::TryParseInteger(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    if (limit > 0 && (*v < 1 || *v > limit)) return std::nullopt;
    return static_cast<int>(*v);
}
}  // namespace

std::optional<TStatisticLists> ParseProbeTables(const std::vector<std::vector<std::string>>& pointRows,
                                                const std::vector<std::vector<std::string>>& volumeRows,
                                                const std::optional<TProbeGrid>& grid, TProbeTableError* error) {
    const int sizes[3] = {grid ? grid->Nx : 0, grid ? grid->Ny : 0, grid ? grid->Nz : 0};
    TStatisticLists lists;
    // Shared by both tables: it converts a whole row into `values` before handing it to `store`,
    // so a row with a bad cell adds nothing to the lists. Cells beyond `columns` are ignored, and
    // a cell that a short row lacks is parsed as an empty text.
    const auto parseRows = [&](int table, const std::vector<std::vector<std::string>>& rows, int columns,
                               auto&& store) -> bool {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            int values[6] = {};
            for (int c = 0; c < columns; ++c) {
                const std::string text =
                    static_cast<std::size_t>(c) < rows[r].size() ? rows[r][static_cast<std::size_t>(c)] : std::string();
                // The columns repeat x, y, z, so c % 3 picks the axis: column index 4 (y2) gives 1
                // and is checked against Ny.
                const std::optional<int> v = CellValue(text, sizes[c % 3]);
                if (!v) {
                    if (error) *error = {table, static_cast<int>(r) + 1, c + 1};
                    return false;
                }
                values[c] = *v;
            }
            store(values);
        }
        return true;
    };
    // Points go before boxes, so when both tables hold a bad cell the error names the one in the
    // points table.
    if (!parseRows(0, pointRows, 3, [&](const int* v) { lists.Points.push_back({v[0], v[1], v[2]}); })) return {};
    if (!parseRows(1, volumeRows, 6, [&](const int* v) {
            StatisticVolume b;
            b.i1 = v[0], b.j1 = v[1], b.k1 = v[2], b.i2 = v[3], b.j2 = v[4], b.k2 = v[5];
            lists.Volumes.push_back(b);
        }))
        return {};
    return lists;
}

namespace {
// "точка 2 (40, 1, 1)", "объем 1 (1, 1, 1 - 3, 3, 9)".
std::string ProbeText(const char* kind, std::size_t number, std::initializer_list<int> first,
                      std::initializer_list<int> second) {
    std::string text = kind;
    text += ' ';
    text += std::to_string(number);
    text += " (";
    // The separator is empty before the first number and a comma afterwards; it is reset below so
    // that the second group does not open with a comma.
    const char* separator = "";
    for (int v : first) {
        text += separator;
        text += std::to_string(v);
        separator = ", ";
    }
    if (second.size() > 0) text += " - ";
    separator = "";
    for (int v : second) {
        text += separator;
        text += std::to_string(v);
        separator = ", ";
    }
    text += ')';
    return text;
}
}  // namespace

std::vector<std::string> ProbesOutsideGrid(const TStatisticLists& lists, const TProbeGrid& grid) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n < lists.Points.size(); ++n) {
        const StatisticPoint& p = lists.Points[n];
        if (!Inside(p, grid)) out.push_back(ProbeText("точка", n + 1, {p.i, p.j, p.k}, {}));
    }
    for (std::size_t n = 0; n < lists.Volumes.size(); ++n) {
        const StatisticVolume& v = lists.Volumes[n];
        if (!Inside(v, grid)) out.push_back(ProbeText("объем", n + 1, {v.i1, v.j1, v.k1}, {v.i2, v.j2, v.k2}));
    }
    return out;
}

TProbeMarks ProbeMarks(int Section, const TStatisticLists& lists, bool VisualPoints, bool VisualVolumes) {
    TProbeMarks marks;
    // Has to precede `plane`, which treats every section other than 8 and 9 as 10.
    if (Section < 8 || Section > 10) return marks;
    const auto plane = [Section](int i, int j, int k) {
        return Section == 8 ? std::pair(j, k) : Section == 9 ? std::pair(i, k) : std::pair(i, j);
    };
    if (VisualPoints)
        for (const StatisticPoint& p : lists.Points) marks.Points.push_back(plane(p.i, p.j, p.k));
    if (VisualVolumes)
        for (const StatisticVolume& v : lists.Volumes) {
            const auto [x1, y1] = plane(v.i1, v.j1, v.k1);
            const auto [x2, y2] = plane(v.i2, v.j2, v.k2);
            // The corners are stored as given, x pair before y pair, and may be in descending
            // order.
            marks.Boxes.push_back({x1, x2, y1, y2});
        }
    // Texts built by appending: GCC 12 warns falsely about "P" + string.
    const auto label = [](char kind, std::size_t n) {
        std::string text(1, kind);
        text += std::to_string(n);
        return text;
    };
    // A text's number is the probe's place in its list plus one, since every listed probe got a
    // mark in order. A kind that is switched off has no marks and so no texts.
    for (std::size_t n = 0; n < marks.Points.size(); ++n)
        marks.Texts.push_back({marks.Points[n].first, marks.Points[n].second, label('P', n + 1)});
    for (std::size_t n = 0; n < marks.Boxes.size(); ++n) {
        const auto& b = marks.Boxes[n];
        // The smaller column and the larger row put the text at one fixed corner whichever way the
        // box was entered. On section 10 the box (5, 2, 1 - 3, 9, 4) gives x 5 and 3, y 2 and 9,
        // and its text stands at (3, 9).
        marks.Texts.push_back({std::min(b[0], b[1]), std::max(b[2], b[3]), label('V', n + 1)});
    }
    return marks;
}

}  // namespace solver
