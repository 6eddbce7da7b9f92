#pragma once
// The heat geometry editor's new-region dialog: the gas editors' dialog
// with the heat boundary types ("Adiabatic", "Temperature", "Heat flow",
// "Temp Alfa"), the steps 0.1 m and 2 s at start and, in place of the gas
// editors' sound-speed check, the heat solver's stability bound of the time
// step for the space step and the region's thermal constants. Counts below
// 1, steps not above 0 and grids the region cannot hold are refused as in
// the gas editors.
//
// The window: make `editor_geometry_heat::TCreateForm form(host, this)`
// where the gas program makes editor::TCreateForm and hand it on as
// TEditorForms::CreateForm; it builds the region through
// editor::ICreateRegionHost::CreateRegion with the shell's cell type and
// then selects item 1 ("Adiabatic") or 0 ("Solid body") of the window's
// cell-type list.
#include <array>
#include <functional>
#include <string>

#include "editor/dialogs/CreateForm.h"

namespace editor_geometry_heat {

// The shell's cell type of a boundary text: "Adiabatic" 1, "Heat flow" 4,
// "Temperature" 5, "Temp Alfa" 6; any other text 0 (Solid body).
int HeatBoundaryCellType(const std::string& text);

class TCreateForm : public editor::TCreateForm {
public:
    explicit TCreateForm(editor::ICreateRegionHost& host, QWidget* parent = nullptr);

    // The heat solver's bound of the time step for the region's thermal
    // constants, when the window has given them.
    editor::TCreateRegionRules RegionRules() const override;
    // λ, c and ρ of the region the steps are for.
    std::function<std::array<Extended, 3>()> ThermalConstants;

protected:
    QString DefaultBoundary() const override;
};

}  // namespace editor_geometry_heat
