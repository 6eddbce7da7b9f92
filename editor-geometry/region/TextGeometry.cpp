// The text exchange of cell types: text geometry read as a region or laid
// over the region as walls, and the marked cells written the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "editor/region/RegionHost.h"
#include "solver/region/LPMRegionCellRuns.h"
#include "solver/region/RegionFileReader.h"

namespace editor_geometry {

using platform::TextWriter;
using solver::RegionFileReader;

namespace {
struct TextGrid {
    int X = 0, Y = 0, Z = 0;
};

// The sizes of a text geometry file, within the solver's cap.
TextGrid ReadTextSizes(RegionFileReader& f) {
    TextGrid g;
    g.X = f.ReadInt("Nx");
    g.Y = f.ReadInt("Ny");
    g.Z = f.ReadInt("Nz");
    solver::CheckGridSizes(f, g.X, g.Y, g.Z);
    return g;
}

std::string CellName(int i, int j, int k) {
    return "(" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) + ")";
}
}  // namespace

void TRegionFiles::LoadRegionFromText(const std::string& FileName) {
    RegionFileReader f = RegionFileReader::NumberFirst(FileName, "Nx");
    const TextGrid g = ReadTextSizes(f);
    std::vector<std::uint8_t> types(static_cast<std::size_t>(g.X) * static_cast<std::size_t>(g.Y) *
                                    static_cast<std::size_t>(g.Z));
    std::size_t n = 0;
    for (int i = 1; i <= g.X; ++i)
        for (int j = 1; j <= g.Y; ++j)
            for (int k = 1; k <= g.Z; ++k) {
                const int value = f.ReadInt("тип ячейки");
                // The type is the value's low byte, as the file's makers
                // write it.
                const auto type = static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu);
                if (type > editor::kPorosityCell)
                    f.Fail("ячейка " + CellName(i, j, k) + ": значение " + std::to_string(value) +
                           " не задает тип ячейки 0–9");
                types[n++] = type;
            }

    TRegionCell& r = geometry_;
    r.TypeLoad = 23;
    r.AllocateGrid(g.X, g.Y, g.Z);
    r.TypeDimmensionTask = g.Z > 1 ? 2 : 1;
    n = 0;
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) {
                r.Pole.TypeCell(i, j, k) = types[n++];
                r.Pole.NumberCondition(i, j, k) = 0;
            }
    // No conditions and no names: every list keeps its entry 0 alone, the
    // gas list the default condition.
    editor::TConditionLists l = editor::ConditionListsOf(r);
    for (int kind = 0; kind < editor::kConditionKinds; ++kind) {
        l.Count(kind) = 0;
        l.Trim(kind, 0);
        const editor::NameList names = l.Names(kind);
        *names.count = 0;
        names.list->resize(1);
    }
    l.SimpleConditions.front() = editor::DefaultInitialCondition();
    editor::TakeConditionLists(r, std::move(l));
    r.TypeTask = 1;
    if (host_) host_->SetTypeTask(1);
}

void TRegionFiles::LoadOnlySolidBoundaryFromText(const std::string& FileName) {
    RegionFileReader f = RegionFileReader::NumberFirst(FileName, "Nx");
    const TextGrid g = ReadTextSizes(f);
    TRegionCell& r = geometry_;
    // The walls to lay, in the region's order, once the whole file is read.
    std::vector<std::size_t> walls;
    for (int i = 1; i <= g.X; ++i)
        for (int j = 1; j <= g.Y; ++j)
            for (int k = 1; k <= g.Z; ++k) {
                const int value = f.ReadInt("значение ячейки");
                if (value == 1 && i <= r.Nx && j <= r.Ny && k <= r.Nz && !r.Pole.fixed(i, j, k))
                    walls.push_back(r.Pole.Index(i, j, k));
            }
    r.TypeLoad = 23;
    // Only the types change: the condition lists, their counts and the
    // cells' condition numbers stay as they were.
    for (const std::size_t at : walls) {
        const int x = static_cast<int>(at % static_cast<std::size_t>(r.Pole.SizeX()));
        const std::size_t rest = at / static_cast<std::size_t>(r.Pole.SizeX());
        const int y = static_cast<int>(rest % static_cast<std::size_t>(r.Pole.SizeY()));
        const int z = static_cast<int>(rest / static_cast<std::size_t>(r.Pole.SizeY()));
        r.Pole.TypeCell(x, y, z) = editor::kWallCell;
    }
}

void TRegionFiles::SaveToTextMarkedAsSolidBoundary() {
    const TRegionCell& r = geometry_;
    TextWriter f;
    f.WriteInt(r.Nx);
    f.WriteInt(r.Ny);
    f.WriteInt(r.Nz);
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) f.WriteInt(r.Pole.marked(i, j, k) ? 1 : 0);
    f.SaveTo(kMarkedCellsFile);
}

}  // namespace editor_geometry
