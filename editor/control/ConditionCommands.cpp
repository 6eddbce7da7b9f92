/*
 * Keeps a region's numbered lists of conditions and gives their numbers to painted cells.
 * FlowList, CountOf and ConditionNames map a cell type to its list, counter and names, and the
 * append, read and write functions build on them. A command for painted cells goes through
 * SetCondition, which checks the tool, finds or appends the condition, has Stamp call the painter,
 * and then records the name and redraws. Lists are indexed by condition number, so slot n holds
 * condition n and a list needs count + 1 slots.
 */
#include "editor/control/ConditionCommands.h"

#include <algorithm>

#include "platform/Messages.h"
#include "solver/control/ConditionRules.h"

namespace editor {

// The cell type matters only for the 3-D fill. SetCondition asks here before it appends anything,
// so each tool accepted needs a case in Stamp as well.
bool CanStampCondition(int TypeMouse, int CellType) {
    switch (TypeMouse) {
        case kToolPen:
        case kToolLine:
        case kToolVerticalLine:
        case kToolHorizontalLine:
        case kToolCircle:
        case kToolFullCircle:
        case kToolRectangle:
        case kToolFullRectangle:
        case kToolSphere:
        case kToolFullSphere:
        case kToolSelection:
        case kToolFill2D:
            return true;
        case kToolFill3D:
            return CellType == kGasCell || CellType == kThermalWallCell;
        default:
            return false;
    }
}

// ---- Lists by cell type.

namespace {

// Serves the four kinds that share the six-value record. For other types both results are null, so
// callers test the returned pointer to choose their branch. The count points at the region's own
// counter, not a copy.
std::vector<TFullCondition>* FlowList(TRegionBase& r, int CellType, int*& count) {
    switch (CellType) {
        case kGasCell:
            count = &r.NumSimpleCond;
            return &r.SimpleConditions;
        case kInletCell:
            count = &r.NumInletCond;
            return &r.InletConditions;
        case kOutletCell:
            count = &r.NumOutletCond;
            return &r.OutletConditions;
        case kInletOutletCell:
            count = &r.NumInletOutletCond;
            return &r.InletOutletConditions;
        default:
            count = nullptr;
            return nullptr;
    }
}

// Null means the type has no list at all, which ConditionCount turns into -1 and AppendCondition
// into a returned 0.
int* CountOf(TRegionBase& r, int CellType) {
    int* count = nullptr;
    if (FlowList(r, CellType, count)) return count;
    if (CellType == kThermalWallCell) return &r.NumThermalWallCond;
    if (CellType == kOpeningCell) return &r.NumOpeningCond;
    if (CellType == kPorosityCell) return &r.NumPorosityCond;
    return nullptr;
}

// Entries the type's list holds (beyond its count the list may be shorter).
std::size_t Held(const TRegionBase& cr, int CellType) {
    auto& r = const_cast<TRegionBase&>(cr);
    int* count = nullptr;
    if (auto* l = FlowList(r, CellType, count)) return l->size();
    if (CellType == kThermalWallCell) return r.ThermalWallConditions.size();
    if (CellType == kOpeningCell) return r.OpeningConditions.size();
    if (CellType == kPorosityCell) return r.PorosityConditions.size();
    return 0;
}

// The count is the counter after its increase: with 3 the list is resized to 4 slots and the value
// goes into slot 3. Slots missing before it get default values, and slots past it are dropped.
template <class T>
void Grow(std::vector<T>& list, int count, const T& value) {
    list.resize(static_cast<std::size_t>(count) + 1);
    list[static_cast<std::size_t>(count)] = value;
}

}  // namespace

int ConditionCount(const TRegionBase& r, int CellType) {
    const int* c = CountOf(const_cast<TRegionBase&>(r), CellType);
    return c ? *c : -1;
}

std::vector<TConditionName>& ConditionNames(TRegionBase& r, int CellType, int*& count) {
    using TNames = std::vector<TConditionName> TRegionBase::*;
    struct TEntry {
        int type;
        int TRegionBase::*count;
        TNames names;
    };
    static constexpr TEntry kNames[] = {
        {kInletCell, &TRegionBase::NumInletNames, &TRegionBase::InletNames},
        {kThermalWallCell, &TRegionBase::NumThermalWallNames, &TRegionBase::ThermalWallNames},
        {kOutletCell, &TRegionBase::NumOutletNames, &TRegionBase::OutletNames},
        {kInletOutletCell, &TRegionBase::NumInletOutletNames, &TRegionBase::InletOutletNames},
        {kOpeningCell, &TRegionBase::NumOpeningNames, &TRegionBase::OpeningNames},
        {kPorosityCell, &TRegionBase::NumPorosityNames, &TRegionBase::PorosityNames}};
    // Gas has no row in the table: it, and any type not listed, falls through to the simple names,
    // so count is set on every path.
    for (const TEntry& e : kNames)
        if (e.type == CellType) {
            count = &(r.*e.count);
            return r.*e.names;
        }
    count = &r.NumSimpleNames;
    return r.SimpleNames;
}

std::vector<TConditionName> NamedConditions(const TRegionBase& cr, int CellType) {
    auto& r = const_cast<TRegionBase&>(cr);
    int* count = nullptr;
    const std::vector<TConditionName>& names = ConditionNames(r, CellType, count);
    std::vector<TConditionName> out;
    // Slot 0 is skipped, and the loop stops at the shorter of count and vector: a count of 5 over
    // 4 slots yields entries 1 to 3.
    for (int i = 1; i <= *count && i < static_cast<int>(names.size()); ++i)
        out.push_back(names[static_cast<std::size_t>(i)]);
    return out;
}

bool ConditionExists(const TRegionBase& r, int CellType, int n) {
    const int count = ConditionCount(r, CellType);
    // Gas numbers begin at 0, the others at 1: with a count of 2, gas accepts 0, 1 and 2, an inlet
    // only 1 and 2. The last test below also rejects a number the counter covers but the vector
    // does not hold, which lets callers index the list without checking again.
    const int lowest = CellType == kGasCell ? 0 : 1;
    return count >= 0 && n >= lowest && n <= count && static_cast<std::size_t>(n) < Held(r, CellType);
}

int AppendCondition(TRegionBase& r, int CellType, const TConditionValues& v) {
    int* count = CountOf(r, CellType);
    if (!count) return 0;
    // Missing values become 0 and extra ones are ignored, so unlike SetConditionValues this takes
    // a vector of any length.
    const auto at = [&](std::size_t i) { return i < v.size() ? v[i] : Extended{0}; };
    // The counter is raised first because the new number is also the slot: a count of 2 becomes 3,
    // and the condition lands in slot 3 and is returned as number 3.
    const int n = ++*count;
    int* unused = nullptr;
    if (auto* l = FlowList(r, CellType, unused)) {
        TFullCondition c;
        c.U = at(0), c.V = at(1), c.W = at(2), c.E = at(3), c.P = at(4), c.R = at(5);
        Grow(*l, n, c);
    } else if (CellType == kThermalWallCell) {
        Grow(r.ThermalWallConditions, n, TThermalWallCondition{at(0), at(1)});
    } else if (CellType == kOpeningCell) {
        Grow(r.OpeningConditions, n, TOpeningCondition{at(0), at(1)});
    } else {
        Grow(r.PorosityConditions, n, at(0));
    }
    return n;
}

void AppendConditionName(TRegionBase& r, int CellType, const std::string& name, int number) {
    int* count = nullptr;
    std::vector<TConditionName>& names = ConditionNames(r, CellType, count);
    // The name's slot and the condition's number are independent: the second name sits in slot 2
    // but may refer to condition 5, since unnamed conditions add no entry.
    const int n = ++*count;
    names.resize(static_cast<std::size_t>(n) + 1);
    names[static_cast<std::size_t>(n)] = TConditionName{name, number};
}

std::vector<std::string> ConditionRowNames(int CellType) {
    switch (CellType) {
        case kThermalWallCell:
            return {"T", "Alfa"};
        case kOpeningCell:
            return {"T", "P"};
        case kPorosityCell:
            return {"Cf"};
        case kGasCell:
        case kInletCell:
        case kOutletCell:
        case kInletOutletCell:
            // The fourth row reads T although the record's field is E. The order must match
            // ConditionValuesOf and SetConditionValues, and the latter also checks the number of
            // rows.
            return {"U", "V", "W", "T", "P", "R"};
        default:
            return {};
    }
}

std::optional<TConditionValues> ConditionValuesOf(const TRegionBase& cr, int CellType, int n) {
    if (!ConditionExists(cr, CellType, n)) return std::nullopt;
    auto& r = const_cast<TRegionBase&>(cr);
    const auto i = static_cast<std::size_t>(n);
    int* count = nullptr;
    if (auto* l = FlowList(r, CellType, count)) {
        const TFullCondition& c = (*l)[i];
        return TConditionValues{c.U, c.V, c.W, c.E, c.P, c.R};
    }
    if (CellType == kThermalWallCell) return TConditionValues{r.ThermalWallConditions[i].T, r.ThermalWallConditions[i].alfa};
    if (CellType == kOpeningCell) return TConditionValues{r.OpeningConditions[i].T, r.OpeningConditions[i].P};
    return TConditionValues{r.PorosityConditions[i]};
}

bool SetConditionValues(TRegionBase& r, int CellType, int n, const TConditionValues& v) {
    // The size check must precede the writes, which index v directly: six values for the flow
    // kinds, two for thermal walls and openings, one for porosity.
    if (!ConditionExists(r, CellType, n) || v.size() != ConditionRowNames(CellType).size()) return false;
    const auto i = static_cast<std::size_t>(n);
    int* count = nullptr;
    if (auto* l = FlowList(r, CellType, count)) {
        TFullCondition& c = (*l)[i];
        c.U = v[0], c.V = v[1], c.W = v[2], c.E = v[3], c.P = v[4], c.R = v[5];
    } else if (CellType == kThermalWallCell) {
        r.ThermalWallConditions[i] = {v[0], v[1]};
    } else if (CellType == kOpeningCell) {
        r.OpeningConditions[i] = {v[0], v[1]};
    } else {
        r.PorosityConditions[i] = v[0];
    }
    return true;
}

std::optional<int> ChangeKindOfText(const std::string& text) {
    static const std::pair<const char*, int> kinds[] = {{"Gas", 0},     {"Inlet", 4},        {"Outlet", 6},
                                                        {"Inlet/Outlet", 7}, {"Thermal wall", 5}, {"Opening", 8},
                                                        {"Porosity", 9}};
    // The match is exact and case-sensitive, so "gas" or a trailing blank gives nothing.
    for (const auto& [name, code] : kinds)
        if (text == name) return code;
    return std::nullopt;
}

std::optional<Extended> ShortTemperatureToKelvin(Extended value, const std::string& unit) {
    // The position in this array is the unit code handed to the solver, so "F" is passed as 2;
    // reordering the texts would change the conversion.
    const char* units[] = {"K", "C", "F"};
    for (int i = 0; i < 3; ++i)
        if (unit == units[i]) return solver::TemperatureToKelvin(value, i);
    return std::nullopt;
}

std::optional<Extended> ShortPressureToPascal(Extended value, const std::string& unit) {
    const char* units[] = {"Pa", "atm", "bar"};
    for (int i = 0; i < 3; ++i)
        if (unit == units[i]) return solver::PressureToPascal(value, i);
    return std::nullopt;
}

// ---- The Set…Condition family.

void TConditionCommands::Stamp(int CellType, int N) {
    TCellPainter& p = painter_;
    const TConditionShape& s = Shape;
    switch (p.Context().TypeMouse) {
        case kToolPen:
            p.SetConditionPen(N, CellType);
            break;
        case kToolLine:
            p.SetConditionLine(s.X1, s.X2, s.Y1, s.Y2, N, CellType);
            break;
        case kToolVerticalLine:
            p.SetConditionVerticalLine(s.X1, s.X2, N, CellType);
            break;
        case kToolHorizontalLine:
            p.SetConditionHorizontalLine(s.Y1, s.Y2, N, CellType);
            break;
        case kToolCircle:
        case kToolFullCircle:
            p.SetConditionCircle(s.X1, s.X2, s.Y1, s.Y2, N, CellType, p.Context().TypeMouse == kToolFullCircle);
            break;
        case kToolRectangle:
        case kToolFullRectangle:
            p.SetConditionRectangle(s.X1, s.X2, s.Y1, s.Y2, N, CellType,
                                    p.Context().TypeMouse == kToolFullRectangle);
            break;
        case kToolSphere:
        case kToolFullSphere:
            p.SetConditionSphere(s.X1, s.X2, s.Y1, s.Y2, N, CellType, p.Context().TypeMouse == kToolFullSphere);
            break;
        case kToolSelection:
            // The selection passes its own target type from Shape instead of CellType, the same
            // value SetCondition has checked against the tool.
            p.SetConditionSelection(s.X1, s.X2, s.Y1, s.Y2, N, s.SelectionType, s.OnlyMarked);
            break;
        case kToolFill2D:
            p.SetConditionFill2D(s.X1, s.Y1, N);
            break;
        case kToolFill3D:
            p.SetConditionFill3D(s.X1, s.Y1, N);
            break;
        default:
            break;
    }
}

void TConditionCommands::SetCondition(int CellType, const TConditionValues& values, bool NewCondition,
                                      int NumberCondition, const std::string& NameCond) {
    // Runs first because the tool check below and Stamp both read the painter's context.
    if (Prepare) Prepare();
    // A condition no cell of the shape would receive is not added either.
    const int tool = painter_.Context().TypeMouse;
    const int target = tool == kToolSelection ? Shape.SelectionType : CellType;
    if (!CanStampCondition(tool, target)) {
        platform::ShowMessage(kUnstampableMessage);
        return;
    }
    int N = NumberCondition;
    if (NewCondition) {
        // The returned number is what Stamp writes, so the append has to come before it;
        // NumberCondition is ignored for a new condition.
        N = AppendCondition(region_, CellType, values);
    } else if (!ConditionExists(region_, CellType, N)) {
        platform::ShowMessage("Условие с номером " + std::to_string(N) + " не задано");
        return;
    }
    Stamp(CellType, N);
    // Reusing a condition by number adds no second name entry, even when a name is passed.
    if (NewCondition && !NameCond.empty()) AppendConditionName(region_, CellType, NameCond, N);
    if (Redraw) Redraw();
}

// This wrapper and its siblings below fix the cell type and pack the arguments in the order
// AppendCondition unpacks them by position; a swapped pair would still compile.
void TConditionCommands::SetSimpleCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                            bool NewCondition, int NumberCondition, const std::string& NameCond) {
    SetCondition(kGasCell, {U, V, W, E, P, R}, NewCondition, NumberCondition, NameCond);
}
void TConditionCommands::SetInletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                           bool NewCondition, int NumberCondition, const std::string& NameCond) {
    SetCondition(kInletCell, {U, V, W, E, P, R}, NewCondition, NumberCondition, NameCond);
}
void TConditionCommands::SetOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                            bool NewCondition, int NumberCondition, const std::string& NameCond) {
    SetCondition(kOutletCell, {U, V, W, E, P, R}, NewCondition, NumberCondition, NameCond);
}
void TConditionCommands::SetInletOutletCondition(Extended U, Extended V, Extended W, Extended E, Extended P,
                                                 Extended R, bool NewCondition, int NumberCondition,
                                                 const std::string& NameCond) {
    SetCondition(kInletOutletCell, {U, V, W, E, P, R}, NewCondition, NumberCondition, NameCond);
}
void TConditionCommands::SetThermalWallCondition(Extended E, Extended Alfa, bool NewCondition, int NumberCondition,
                                                 const std::string& NameCond) {
    SetCondition(kThermalWallCell, {E, Alfa}, NewCondition, NumberCondition, NameCond);
}
void TConditionCommands::SetOpeningCondition(Extended T, Extended P, bool NewCondition, int NumberCondition,
                                             const std::string& NameCond) {
    SetCondition(kOpeningCell, {T, P}, NewCondition, NumberCondition, NameCond);
}
void TConditionCommands::SetPorosityCondition(Extended E, bool NewCondition, int NumberCondition,
                                              const std::string& NameCond) {
    SetCondition(kPorosityCell, {E}, NewCondition, NumberCondition, NameCond);
}

// Neither Prepare nor Stamp takes part: the values go to the region's defaults, whatever tool is
// active.
void TConditionCommands::SetInitialCondition(Extended U, Extended V, Extended W, Extended E, Extended P, Extended R,
                                             bool NewCondition, int NumberCondition, const std::string& NameCond) {
    if (NewCondition) {
        region_.SetDefaultsInitialCondition(U, V, W, E, P, R);
        // The name is filed among the gas names with number 0, the lowest that ConditionExists
        // accepts for gas.
        if (!NameCond.empty()) AppendConditionName(region_, kGasCell, NameCond, 0);
    } else {
        // An existing condition is taken from the gas list, where 0 is a valid number. A missing
        // one ends the command before the defaults change and without a redraw.
        const std::optional<TConditionValues> v = ConditionValuesOf(region_, kGasCell, NumberCondition);
        if (!v) {
            platform::ShowMessage("Условие с номером " + std::to_string(NumberCondition) + " не задано");
            return;
        }
        region_.SetDefaultsInitialCondition((*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
    }
    if (Redraw) Redraw();
}

}  // namespace editor
