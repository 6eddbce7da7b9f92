#pragma once
// The heat program's windows where they differ from the gas solver's: the
// arrow settings dialog, the about texts and the thermal-constants dialog.
#include <memory>

#include "solver/window/SolverProgram.h"

namespace solver_heat {

class THeatProgram : public solver::TSolverProgramVariant {
public:
    std::unique_ptr<solver::TVectorForm> NewVectorForm(solver::TForm1& host) const override;
    std::unique_ptr<solver::TManagerUstanovlForm> NewManagerUstanovlForm(solver::TForm1& host,
                                                                         QWidget& charts) const override;
    int ScanerLines() const override;
    // Makes the heat window's thermal-constants dialog and puts the heat
    // texts into the about box.
    void AdjustForms(solver::TForm1& form, solver::TSolverForms& forms) override;
};

}  // namespace solver_heat
