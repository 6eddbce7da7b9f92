// The solid-boundary overlay (the layout of GeomMarkedCells.txt) laid over
// the known geometry region. A refused file leaves everything as it was; an
// accepted one only turns cells into walls (never a fixed one) and leaves
// every condition, count and name, and the region saves as a geometry file
// that opens and saves the same bytes.
#include <cstddef>
#include <cstdint>

#include "editor/region/EditorConditionLists.h"
#include "fuzz/editor-geometry/region/KnownGeometryRegion.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    editorfuzz::Before<geometryfuzz::Known>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::WriteInput(editor_geometry::kMarkedCellsFile, data, size).string();
    auto known = editorfuzz::MakeKnown<geometryfuzz::Known>();
    const editor_geometry::TRegionCell before = known->region;
    if (fuzzsupport::Refused([&] { known->files.LoadOnlySolidBoundaryFromText(input); })) {
        editorfuzz::RequireUnchanged(*known, "a refused overlay");
        return 0;
    }
    const editor_geometry::TRegionCell& r = known->region;
    fuzzsupport::Require(r.Nx == before.Nx && r.Ny == before.Ny && r.Nz == before.Nz, "an overlay resized the region");
    for (int i = 1; i <= r.Nx; ++i)
        for (int j = 1; j <= r.Ny; ++j)
            for (int k = 1; k <= r.Nz; ++k) {
                const int now = r.Pole.TypeCell(i, j, k), was = before.Pole.TypeCell(i, j, k);
                fuzzsupport::Require(now == was || (now == editor::kWallCell && !r.Pole.fixed(i, j, k)),
                                     "an overlay made a cell other than a wall, or changed a fixed one");
                fuzzsupport::Require(r.Pole.NumberCondition(i, j, k) == before.Pole.NumberCondition(i, j, k),
                                     "an overlay changed a cell's condition");
            }
    const editor::TConditionLists a = editor::ConditionListsOf(r), b = editor::ConditionListsOf(before);
    for (int kind = 0; kind < editor::kConditionKinds; ++kind)
        fuzzsupport::Require(a.Count(kind) == b.Count(kind) && a.Held(kind) == b.Held(kind),
                             "an overlay changed a condition list");
    fuzzsupport::Require(r.SimpleNames == before.SimpleNames && r.SimpleConditions == before.SimpleConditions,
                         "an overlay changed the gas conditions or names");
    editorfuzz::RequireSavesTheSameBytes(*known, ".rgm", "an overlaid region");
    return 0;
}
