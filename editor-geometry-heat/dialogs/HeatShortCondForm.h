#pragma once
// The heat geometry editor's short condition dialog "Граничные условия":
// a named temperature condition of Temperature cells, with no
// heat-transfer group (a Temperature cell has none). A new condition holds
// the temperature converted to kelvin by the unit box ("K", "C", "F"), as
// the condition dialog converts it, and the coefficient 0; a value or unit
// that does not convert, or a temperature not above 0 K, gets "Неправильно
// заданы данные" naming its field and sets nothing.
// Openings and porous cells, which no heat command offers, are set as in
// the gas editor.
//
// The window: make `editor_geometry_heat::TShortCondForm form(host, this)`
// where the gas window makes editor::TShortCondForm; for a Temperature
// shape call SetTypeFullCondition(5), SetNumberNames with the thermal-wall
// names, fill Names and NumberConditions, SetConditionNames, then exec().
// It calls editor::IShortConditionHost::SetThermalWallCondition(E, Alfa, …).
#include "editor/dialogs/ConditionForms.h"

namespace editor_geometry_heat {

class TShortCondForm : public editor::TShortCondForm {
public:
    explicit TShortCondForm(editor::IShortConditionHost& host, QWidget* parent = nullptr);
    bool ApplyCondition() override;

protected:
    void Arrange() override;
};

}  // namespace editor_geometry_heat
