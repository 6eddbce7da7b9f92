#pragma once
// The heat layout of the boundary and initial condition dialog and the
// heat list of the cell type dialog.
//
// The condition dialog sets a temperature ("T", kinds 0 and 100, with its
// unit box "K", "C", "F"), a heat flux ("Q" in "Вт/м^2", kind 4) or a
// heat-transfer coefficient and a temperature ("Alfa" in "Вт/(K м^2)" and
// "T", kind 6), and hands the host the setter of the kind with E the
// temperature in kelvin or the flux, and U the coefficient.
//
// The window: make `solver_heat::TInletCondForm form(host, this)` where it
// made the gas dialog; set the caption ("Начальные условия" for solid
// bodies, "Граничные условия" for heat flows and Temp Alfa cells),
// SetTypeFullConditionPublic(0, 4 or 6), SetNumberNames, Names,
// NumberConditions and SetConditionNames, then exec(). The cell type dialog
// is `solver_heat::TTpCellForm` made the same way.
#include <string>
#include <vector>

#include "solver/dialogs/ConditionDialogs.h"

namespace solver_heat {

class TInletCondForm : public solver::TInletCondForm {
public:
    explicit TInletCondForm(solver::IConditionHost& host, QWidget* parent = nullptr);

    // Kind 4 the flux without unit box, kind 6 the coefficient too, the
    // other kinds the temperature with its unit box; kind 7 (a gas kind)
    // changes nothing.
    void ArrangeGroups() override;
    // A chosen name as the gas dialog; else the values of the kind: a
    // temperature in kelvin by the unit box, a flux and a coefficient as
    // typed. A value that is no number gets the message and sets nothing.
    bool ApplyCondition() override;

    QLabel* Label4;   // "T" or "Q", before Edit4
    QLabel* Label11;  // "Вт/м^2", the flux's unit
    QLabel* Label1;   // "Alfa", before Edit1
    QLabel* Label7;   // "Вт/(K м^2)"

private:
    bool showsFlux_ = false;
};

// "Solid body", "Adiabatic", "Heat flow", "Temperature", "Temp Alfa".
const std::vector<std::string>& HeatCellTypeNames();

class TTpCellForm : public solver::TTpCellForm {
public:
    explicit TTpCellForm(QWidget* parent = nullptr);
};

}  // namespace solver_heat
