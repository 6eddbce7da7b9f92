/*
 * Turns a heat example layout into an editor region. RegionFromHeatLayout makes the grid and
 * constants, empties the condition lists, then walks the cells, adding a named condition for each
 * new value and numbering the cells by it. The lists are filled in a local object and given to the
 * region at the end.
 */
#include "editor-geometry-heat/examples/HeatGeometryExamples.h"

#include <map>
#include <utility>

#include "editor/region/EditorConditionLists.h"
#include "platform/Numbers.h"

namespace editor_geometry_heat {

namespace {

// 300 goes from "300.000" through "300." to "300", and 0.25 from "0.250" to "0.25". Values that
// differ only past the third decimal read alike in names, though they stay separate conditions.
std::string Number(Extended v) {
    std::string s = platform::FormatFixed(v, 3);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The kind of a heat cell's condition, -1 for the types without one.
int KindOf(int type) {
    // Heat conditions live in the gas editor's lists: a heat flow in the inlet list, Temp Alfa in
    // the outlet list. TRegionFiles writes cells from the same lists, so both places must agree.
    switch (type) {
        case kSolidBody:
            return editor::kSimpleKind;
        case kHeatFlow:
            return editor::kInletKind;
        case kTemperature:
            return editor::kThermalWallKind;
        case kTempAlfa:
            return editor::kOutletKind;
        default:
            return -1;
    }
}

std::string ConditionName(int kind, Extended value, Extended alfa) {
    switch (kind) {
        case editor::kSimpleKind:
            return "Тело: " + Number(value) + " К";
        case editor::kInletKind:
            return "Тепловой поток: " + Number(value) + " Вт/м2";
        case editor::kThermalWallKind:
            return "Температура: " + Number(value) + " К";
        default:
            return "Теплообмен: " + Number(value) + " К, Alfa " + Number(alfa) + " Вт/(К·м2)";
    }
}

// Appends the condition of (value, alfa) to the kind's list, with its name.
void Append(editor::TConditionLists& l, int kind, Extended value, Extended alfa) {
    // Slot 1 is filled for all four kinds, so the append works for whichever kind is asked; slot 0
    // is a default placeholder.
    editor::TConditionLists one;
    const editor::TFullCondition full{kind == editor::kOutletKind ? alfa : 0, 0, 0, value, 0, 0, 0};
    one.SimpleConditions = one.InletConditions = one.OutletConditions = {{}, full};
    one.ThermalWallConditions = {{}, {value, 0}};
    l.Append(kind, one, 1);
    // The count is raised before the name is stored, because the name records the count as its
    // condition number.
    ++l.Count(kind);
    const editor::NameList names = l.Names(kind);
    names.list->push_back({ConditionName(kind, value, alfa), l.Count(kind)});
    *names.count = static_cast<int>(names.list->size()) - 1;
}

}  // namespace

void RegionFromHeatLayout(const solver_heat::THeatRegionLayout& s, TRegionCell& region) {
    region.CreateRegion(s.nx, s.ny, s.nz, editor::kEmptyRegion, kNoneCell, s.dx, s.dx, s.dx, s.dt);
    region.ConstantDeterm = true;
    region.Lambda = s.lambda;
    region.cp = s.c;
    region.Density = s.rho;

    editor::TConditionLists l = editor::ConditionListsOf(region);
    for (int kind = 0; kind < editor::kConditionKinds; ++kind) {
        l.Count(kind) = 0;
        l.Trim(kind, 0);
        *l.Names(kind).count = 0;
        l.Names(kind).list->resize(1);
    }
    l.SimpleConditions[0] = editor::DefaultInitialCondition();
    // Solid cells at 300, 300 and 400 K get numbers 1, 1 and 2; a Temperature cell at 300 K gets 1
    // in its own kind's list.
    std::map<std::pair<int, std::pair<Extended, Extended>>, int> numbers;
    for (int i = 1; i <= s.nx; ++i)
        for (int j = 1; j <= s.ny; ++j)
            for (int k = 1; k <= s.nz; ++k) {
                const int type = s.type(i, j, k);
                region.Pole.TypeCell(i, j, k) = static_cast<std::uint8_t>(type);
                region.Pole.NumberCondition(i, j, k) = 0;
                const int kind = KindOf(type);
                if (kind < 0) continue;
                const Extended value = s.value(i, j, k), alfa = type == kTempAlfa ? s.alfa(i, j, k) : 0;
                auto [at, added] = numbers.try_emplace({kind, {value, alfa}}, 0);
                if (added) {
                    Append(l, kind, value, alfa);
                    at->second = l.Count(kind);
                }
                region.Pole.NumberCondition(i, j, k) = at->second;
            }
    // The numbers in the cells point into these lists, so the region is consistent only once it
    // has taken them.
    editor::TakeConditionLists(region, std::move(l));
}

}  // namespace editor_geometry_heat
