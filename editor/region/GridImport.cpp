/*
 * Replaces the region's grid by one read from a single line of integers, and tells whether a cell
 * type occurs in the grid held. LoadGrid takes the sizes and then one type per cell from the same
 * TBlankFieldLine, whose position is the only link between a number and its cell. All types are
 * checked into a buffer before the region is touched, so a refused file leaves the old grid and
 * conditions as they were. Only then is the grid allocated and filled and the lists reset.
 */
#include "editor/region/GridImport.h"

#include <cstdint>

#include "platform/Numbers.h"
#include "editor/region/EditorConditionLists.h"
#include "editor/region/EditorRegionBase.h"
#include "editor/region/EditorRegionFiles.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/LPMRegionCellRuns.h"

namespace editor {

int TBlankFieldLine::ReadIntegerToBlank() {
    // For "12  7" with two blanks the calls give 12, then 0 for the empty field, then 7, and 0
    // from there on.
    const std::size_t start = pos_;
    while (pos_ < line_.size() && line_[pos_] != ' ') ++pos_;
    const std::string_view text = std::string_view(line_).substr(start, pos_ - start);
    if (pos_ < line_.size()) ++pos_;  // the blank
    if (text.empty()) return 0;
    const auto v = platform::TryParseInteger(text);
    // A number outside 32 bits, such as 3000000000, reads as 0 just like text that is no number.
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : 0;
}

int ReadIntegerToBlank(TBlankFieldLine& f) { return f.ReadIntegerToBlank(); }


// ---------------------------------------------------------------------------
// The import

namespace {
// The longest first line a grid within the size cap needs: a one-digit type
// and its blank per cell, and room for the sizes.
constexpr std::size_t kMaxGridLine = 2 * static_cast<std::size_t>(solver::kMaxPoleEntries) + 4096;
}  // namespace

void TRegionFiles::LoadGrid(const std::string& FileName) {
    TBlankFieldLine f(platform::ReadFirstLine(FileName, kMaxGridLine));
    // Declarators are initialized from left to right, which fixes the order of the three reads;
    // arguments of one call would have no such order.
    const int nx = ReadIntegerToBlank(f), ny = ReadIntegerToBlank(f), nz = ReadIntegerToBlank(f);
    auto refuse = [&FileName](const std::string& what) {
        throw platform::InputError("Файл сетки «" + FileName + "»: " + what);
    };
    if (!TRegionBase::SizesFit(nx, ny, nz))
        refuse("размеры области " + std::to_string(nx) + " × " + std::to_string(ny) + " × " + std::to_string(nz) +
               " меньше 1 или слишком велики для программы");
    // Types in the file's order: y outermost, then x, then z.
    std::vector<std::uint8_t> types(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) *
                                    static_cast<std::size_t>(nz));
    for (int j = 1; j <= ny; ++j)
        for (int i = 1; i <= nx; ++i)
            for (int k = 1; k <= nz; ++k) {
                const int type = ReadIntegerToBlank(f);
                if (type < 0 || type > 9)
                    refuse("тип ячейки " + std::to_string(type) + " (" + std::to_string(i) + ", " +
                           std::to_string(j) + ", " + std::to_string(k) + ") вне 0–9");
                // The buffer runs x, y, z with z fastest, unlike the file. In a 2 × 3 × 4 grid
                // cell (2, 1, 3) goes to (1 * 3 + 0) * 4 + 2 = 14, the place n reaches for it in
                // the loop below.
                types[((static_cast<std::size_t>(i) - 1) * static_cast<std::size_t>(ny) +
                       static_cast<std::size_t>(j) - 1) *
                          static_cast<std::size_t>(nz) +
                      static_cast<std::size_t>(k) - 1] = static_cast<std::uint8_t>(type);
            }

    TRegionBase& r = region_;
    r.TypeLoad = 24;
    r.AllocateGrid(nx, ny, nz);
    r.TypeDimmensionTask = nz > 1 ? 2 : 1;
    std::size_t n = 0;
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                r.Pole.TypeCell(i, j, k) = types[n++];
                // The old numbers would point into the lists emptied below.
                r.Pole.NumberCondition(i, j, k) = 0;
            }
    r.DifferAlfa = false;
    // The gas, inlet and thermal-wall lists start afresh, their names with
    // them: no name may denote a condition that is gone.
    TConditionLists l = ConditionListsOf(r);
    for (const int kind : {kSimpleKind, kInletKind, kThermalWallKind}) {
        l.Count(kind) = 0;
        l.Trim(kind, 0);
        const NameList names = l.Names(kind);
        *names.count = 0;
        // Names are one-based too: slot 0 stays while the count is 0.
        names.list->resize(1);
    }
    l.SimpleConditions.front() = DefaultInitialCondition();
    TakeConditionLists(r, std::move(l));
    r.ConstantDeterm = false;
}

bool TRegionFiles::CheckTypeCells(std::uint8_t TypeCell) const {
    const TRegionBase& r = region_;
    bool found = false;
    // The loops run to the end, but after a hit the cells are no longer looked up.
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) found = found || r.Pole.TypeCell(i, j, k) == TypeCell;
    return found;
}

}  // namespace editor
