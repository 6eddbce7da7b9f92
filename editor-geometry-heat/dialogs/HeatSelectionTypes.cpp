/*
 * Holds two tables from heat type names to cell codes, each built once and shared by reference.
 * Both give a name the same code and differ only in the order of the entries.
 */
#include "editor-geometry-heat/dialogs/HeatSelectionTypes.h"

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"

namespace editor_geometry_heat {

const editor::TSelectionTypeNames& HeatConditionTypes() {
    static const editor::TSelectionTypeNames names = [] {
        editor::TSelectionTypeNames t;
        t.Entries = {{"Solid body", kSolidBody},
                     {"Adiabatic", kAdiabatic},
                     {"Heat flow", kHeatFlow},
                     {"Temperature", kTemperature},
                     {"Temp Alfa", kTempAlfa}};
        return t;
    }();
    return names;
}

// A list position must not be carried over from HeatConditionTypes: position 2 is "Temperature"
// here and "Heat flow" there.
const editor::TSelectionTypeNames& HeatReplaceTypes() {
    static const editor::TSelectionTypeNames names = [] {
        editor::TSelectionTypeNames t;
        t.Entries = {{"Solid body", kSolidBody},
                     {"Adiabatic", kAdiabatic},
                     {"Temperature", kTemperature},
                     {"Heat flow", kHeatFlow},
                     {"Temp Alfa", kTempAlfa}};
        return t;
    }();
    return names;
}

}  // namespace editor_geometry_heat
