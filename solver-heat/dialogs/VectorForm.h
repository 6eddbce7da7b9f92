#pragma once
// The heat solver's arrow settings dialog: the gas dialog with the heat
// quantities in its colour list (no pressure or density), each entry over
// the range pair of the quantity it names.
#include "solver/dialogs/DisplayDialogs.h"

namespace solver_heat {

class TVectorForm : public solver::TVectorForm {
public:
    explicit TVectorForm(solver::IDisplaySettingsHost& host, QWidget* parent = nullptr);

    // A colour variable outside the heat list is shown as its first entry.
    void FieldsToControls() override;

protected:
    int VariableSlot(int code) const override;
};

}  // namespace solver_heat
