/*
 * Keeps the state of both oscillators, which share the mass and the friction, and derives the
 * energies, the drawn values and the check for finite numbers from it.
 */
#pragma once
// A weight held by a horizontal spring from a wall (which may oscillate)
// and a vertical spring from a ceiling: two independent oscillators, y
// downwards, no gravity.
#include "mechanics/model/ParameterCheck.h"

namespace mechanics::twosprings {

class TTwoSpringsModel : public TTimerModel {
public:
    TTwoSpringsModel() { dt = 0.001; }
    Extended mass = 0.1;
    Extended UprCoefX = 1, SmeshX = 0, velX = 0, accX = 0;
    Extended UprCoefY = 1, SmeshY = 0, velY = 0, accY = 0;
    bool ColebPodvesX = false;
    Extended PeriodX = 2, ColebAmpX = 0.1, PodvesSmeshX = 0;
    bool Trenie = false;
    Extended CoefTrenie = 0.1;

    // With dt at 0.001, 40 sub-steps advance the model by 0.04 s per tick.
    int SubStepsPerTick() const override { return 40; }
    void SubStep() override;
    // The stretch is measured from the resting place; the wall's shift PodvesSmeshX does not
    // enter.
    Extended FirstOscillatorEnergy() const { return UprCoefX / 2 * SmeshX * SmeshX + mass / 2 * velX * velX; }
    Extended SecondOscillatorEnergy() const { return UprCoefY / 2 * SmeshY * SmeshY + mass / 2 * velY * velY; }
    Extended BothOscillatorsEnergy() const { return FirstOscillatorEnergy() + SecondOscillatorEnergy(); }
    Extended Kinetic() const { return mass / 2 * (velX * velX + velY * velY); }
    Extended Potential() const { return UprCoefX / 2 * SmeshX * SmeshX + UprCoefY / 2 * SmeshY * SmeshY; }

    std::vector<std::pair<const char*, Extended>> DrawnValues() const override {
        return {{"время t", Time}, {"смещение груза", SmeshX}, {"смещение груза", SmeshY},
                {"скорость груза", velX}, {"скорость груза", velY}};
    }
    // Returns the first complaint found, or an empty string. The ceiling stands still, so the
    // vertical check passes swing off with period 1 and amplitude 0. The total energy comes last,
    // as a sum can overflow although its parts are finite.
    std::string NotFiniteQuantity() const override {
        const std::string x =
            OscillatorNotFinite({UprCoefX, mass, SmeshX, velX, CoefTrenie, ColebPodvesX, PeriodX, ColebAmpX, dt});
        if (!x.empty()) return x;
        const std::string y = OscillatorNotFinite({UprCoefY, mass, SmeshY, velY, CoefTrenie, false, 1, 0, dt});
        return y.empty() ? FirstNotFinite({{"полная энергия", BothOscillatorsEnergy()}}) : y;
    }
    std::function<void()> Keep() override { return KeepCopy(*this); }
};

}  // namespace mechanics::twosprings
