#pragma once
// The window that hosts the calculation set-up dialogs (task type, cycle
// limits and drawing period, run options, thermal constants, steps), as
// those dialogs see it. Setters a program does not use accept and ignore
// their values.
#include <cstdint>
#include <optional>

#include "platform/Extended.h"

namespace solver {

class ICalculationHost {
public:
    virtual ~ICalculationHost() = default;

    // 1 gas dynamics; 2 and 3 the coupled tasks of the task-type dialog.
    virtual int TypeTask() const = 0;
    virtual void SetTypeTask(std::uint8_t value) = 0;
    // The step or the time limit of a run; both at once are refused.
    virtual void SetCalculationParameters(bool CalcLimit, int StpLimit, Extended TLimit) = 0;
    // Redraw while running, every Prd steps.
    virtual void SetDrawPeriodParameters(bool DrawStepCalc, int Prd) = 0;
    virtual void SetCalculationConstants(Extended Value) = 0;
    virtual void SetRegimeCalculation(std::uint8_t CalcRegime, bool GasHFlows, bool SolidHFlows, bool GasProhibition,
                                      bool SolidProhibition) = 0;
    virtual void SetTermalCoeffitionts(Extended Alfa, Extended D, bool DifferAlfa) = 0;
    virtual void DetermGeneralConstants() = 0;
    // The region's inlet flow options: the gradual ramp-up and its time
    // (written only while the region then ramps up), gravity, the constant
    // inlet density and its value; a time or density not given stays.
    virtual void SetInletFlowOptions(bool Relaxible, std::optional<Extended> RelaxLimit, bool Gravity,
                                     bool ConstantInletDensity, std::optional<Extended> InletDensity) {}
};

}  // namespace solver
