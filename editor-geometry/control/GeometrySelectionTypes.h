#pragma once
// The cell-type names of the geometry editors' selection operations: the
// cell type dialog lists them in one order, the type replacement dialog in
// another (and offers an empty item to replace with, which paints nothing);
// the conditions' list keeps type 1 and refuses it. No Qt.
#include "editor/control/SelectionTypes.h"

namespace editor_geometry {

inline const editor::TSelectionTypeNames& GeometrySelectionTypes() {
    static const editor::TSelectionTypeNames names = [] {
        editor::TSelectionTypeNames t;
        t.Entries = {{"Gas", 0},    {"Wall", 1},         {"Inlet", 4},   {"Thermal wall", 5},
                     {"Outlet", 6}, {"Inlet/Outlet", 7}, {"Opening", 8}, {"Porosity", 9}};
        t.ReplaceNames = {"Gas", "Wall", "Thermal wall", "Inlet", "Outlet", "Inlet/Outlet", "Opening", "Porosity"};
        t.ReplaceTargets = t.ReplaceNames;
        t.ReplaceTargets.push_back("");
        t.ConditionListWhole = true;
        return t;
    }();
    return names;
}

// The heat geometry editor's: solid body, adiabatic walls and the three
// thermal boundary kinds.
inline const editor::TSelectionTypeNames& HeatGeometrySelectionTypes() {
    static const editor::TSelectionTypeNames names = [] {
        editor::TSelectionTypeNames t;
        t.Entries = {{"Solid body", 0}, {"Adiabatic", 1}, {"Heat flow", 4}, {"Temperature", 5}, {"Temp Alfa", 6}};
        t.ReplaceNames = {"Solid body", "Adiabatic", "Temperature", "Heat flow", "Temp Alfa"};
        t.ReplaceTargets = t.ReplaceNames;
        t.ConditionListWhole = true;
        return t;
    }();
    return names;
}

}  // namespace editor_geometry
