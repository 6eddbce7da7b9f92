#pragma once
// The heat texts of the gas solver's dialogs that the heat program shows
// otherwise unchanged: the heat-flux vector is the gas velocity there, and
// what the heat model cannot deliver (pressure, density, thermal walls) is
// hidden. Each dialog is changed by control name after it was built.
#include "solver/dialogs/SteadyState.h"

class QWidget;

namespace solver {
class TAboutProgramForm;
class TRPeriodForm;
class TStatisticManagerForm;
class TVisStatParForm;
}  // namespace solver

namespace solver_heat {

// The steady-state manager whose first button shows the heat-flux field
// (series 2) under the heat caption.
class TManagerUstanovlForm : public solver::TManagerUstanovlForm {
public:
    using solver::TManagerUstanovlForm::TManagerUstanovlForm;

protected:
    void Button1Click() override;
};

// One line "Тепловой симулятор" in place of the gas solver's two.
void SetHeatAboutTexts(solver::TAboutProgramForm& form);
// "Параметры отрисовки": no pressure unit, no thermal-wall choice; the wall
// colour is the adiabatic boundaries' colour.
void SetHeatDrawingParametersTexts(QWidget& form);
// The scalar settings' overlay page: heat-flux names, no pressure or density.
void SetHeatScalarFormTexts(QWidget& form);
// The steady state of the heat-flux field in place of the velocity's in the
// criteria dialog and on the manager's first button; pressure and density
// are hidden.
void SetHeatSteadyStateTexts(QWidget* criteria, solver::TManagerUstanovlForm* manager);
// The statistics of the heat-flux modulus in place of the speed's: the
// set-up dialog offers temperature and heat flux only, the manager's second
// button and its window name the heat flux, the probe-mark window offers
// "T" and "|q|". Any of the three may be absent.
void SetHeatStatisticsTexts(solver::TRPeriodForm* setup, solver::TStatisticManagerForm* manager,
                            solver::TVisStatParForm* marks);
// The cell scanner of six lines in a 10-pixel type, as wide as its longest
// line can be.
void SetHeatScanerLayout(QWidget& form);

}  // namespace solver_heat
