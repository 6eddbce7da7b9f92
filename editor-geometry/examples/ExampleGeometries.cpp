/*
 * Turns a solver example into an editor region in two passes over its cells. The first counts the
 * gas states to find the commonest, which becomes entry 0 of the gas list. The second copies the
 * cell types and gives each cell a condition number, appending a named condition when a kind and
 * state first meet. The lists are built apart from the region and handed back at the end, once the
 * numbers are settled.
 */
#include "editor-geometry/examples/ExampleGeometries.h"

#include <map>
#include <tuple>
#include <vector>

#include "editor/region/EditorConditionLists.h"
#include "platform/Numbers.h"

namespace editor_geometry {

namespace {

using editor::TConditionLists;
using solver::TGasState;

// A state as the conditions compare it.
using StateKey = std::tuple<Extended, Extended, Extended, Extended, Extended>;
// States match only when all five values are exactly equal; no tolerance is applied.
StateKey Key(const TGasState& s) { return {s.U, s.V, s.W, s.T, s.P}; }

std::string Number(Extended v) {
    // Zeros go before the point, and the point ends that loop: 300.000 becomes 300, and 0.250
    // becomes 0.25. States differing only beyond three decimals share a name yet stay separate
    // conditions.
    std::string s = platform::FormatFixed(v, 3);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string StateName(int kind, const TGasState& s) {
    static const char* const kinds[editor::kConditionKinds] = {"Газ",    "Вход",      "Теплая стенка", "Выход",
                                                                "Вход-выход", "Отверстие", "Пористость"};
    std::string name = std::string(kinds[kind]) + ": " + Number(s.T) + " К";
    if (kind != editor::kThermalWallKind && kind != editor::kPorosityKind) name += ", " + Number(s.P) + " Па";
    if (s.U != 0 || s.V != 0 || s.W != 0)
        name += ", скорость (" + Number(s.U) + ", " + Number(s.V) + ", " + Number(s.W) + ") м/с";
    return name;
}

int KindOf(std::uint8_t type) {
    for (int kind = 0; kind < editor::kConditionKinds; ++kind)
        if (editor::CellTypeOfKind(kind) == type) return kind;
    return -1;
}

// Appends the condition of a state to the kind's list, with its name.
void Append(TConditionLists& l, int kind, const TGasState& s) {
    TConditionLists one;
    // Entry 0 is filler and entry 1 the condition; every list is filled so that the append below
    // works for whichever kind is asked.
    one.SimpleConditions = one.InletConditions = one.OutletConditions = one.InletOutletConditions = {{}, {}};
    const editor::TFullCondition full{s.U, s.V, s.W, s.T, s.P, s.Density(), 0};
    one.SimpleConditions[1] = one.InletConditions[1] = one.OutletConditions[1] = one.InletOutletConditions[1] = full;
    one.ThermalWallConditions = {{}, {s.T, 0}};
    one.OpeningConditions = {{}, {s.T, s.P}};
    one.PorosityConditions = {0, s.T};
    l.Append(kind, one, 1);
    // Raised before the name is stored, because the new count is also the condition's number.
    ++l.Count(kind);
    const editor::NameList names = l.Names(kind);
    names.list->push_back({StateName(kind, s), l.Count(kind)});
    *names.count = static_cast<int>(names.list->size()) - 1;
}

}  // namespace

void RegionFromExample(const solver::TExampleRegion& example, TRegionCell& region) {
    region.CreateRegion(example.Nx(), example.Ny(), example.Nz(), editor::kEmptyRegion, 0, example.dx(), example.dx(),
                        example.dx(), example.dt());
    region.Alfa = example.Alfa;
    region.D = example.D;
    region.cv = solver::kExampleCv;

    // The most common gas state is the default condition.
    std::map<StateKey, std::size_t> gasCounts;
    TGasState common;
    std::size_t most = 0;
    for (int i = 1; i <= example.Nx(); ++i)
        for (int j = 1; j <= example.Ny(); ++j)
            for (int k = 1; k <= example.Nz(); ++k)
                if (example.Type(i, j, k) == editor::kGasCell) {
                    const std::size_t n = ++gasCounts[Key(example.State(i, j, k))];
                    // The strict comparison lets the first state to reach the highest count win a
                    // tie: the order A, B, B, A keeps B. Without gas cells, common stays a default
                    // TGasState.
                    if (n > most) most = n, common = example.State(i, j, k);
                }

    TConditionLists l = editor::ConditionListsOf(region);
    // Cuts each list to entry 0, so numbering starts at 1 even when the region held another
    // example before.
    for (int kind = 0; kind < editor::kConditionKinds; ++kind) {
        l.Count(kind) = 0;
        l.Trim(kind, 0);
        *l.Names(kind).count = 0;
        l.Names(kind).list->resize(1);
    }
    l.SimpleConditions[0] = {common.U, common.V, common.W, common.T, common.P, common.Density(), 0};
    // The kind is part of the key because each kind numbers its own list: an inlet and an outlet
    // of equal state need separate entries.
    std::map<std::pair<int, StateKey>, int> numbers;
    for (int i = 1; i <= example.Nx(); ++i)
        for (int j = 1; j <= example.Ny(); ++j)
            for (int k = 1; k <= example.Nz(); ++k) {
                const std::uint8_t type = example.Type(i, j, k);
                region.Pole.TypeCell(i, j, k) = type;
                region.Pole.NumberCondition(i, j, k) = 0;
                const int kind = KindOf(type);
                if (kind < 0) continue;
                const TGasState& s = example.State(i, j, k);
                // The commonest gas keeps number 0, the default condition set above.
                if (kind == editor::kSimpleKind && Key(s) == Key(common)) continue;
                auto [at, added] = numbers.try_emplace({kind, Key(s)}, 0);
                if (added) {
                    Append(l, kind, s);
                    at->second = l.Count(kind);
                }
                region.Pole.NumberCondition(i, j, k) = at->second;
            }
    editor::TakeConditionLists(region, std::move(l));
}

std::string ExampleGeometryName(const std::string& solverFileName) {
    // Only the last extension is replaced. Without a dot, rfind gives npos and substr keeps the
    // whole name.
    const std::size_t dot = solverFileName.rfind('.');
    return solverFileName.substr(0, dot) + ".rgm";
}

}  // namespace editor_geometry
