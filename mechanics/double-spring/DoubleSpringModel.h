#pragma once
// A wall (which may oscillate), the first spring, the first weight, the
// second spring, the second weight, all along one row; x1 and x2 are the
// weights' displacements from rest.
#include "mechanics/model/ParameterCheck.h"

namespace mechanics::doublespring {

class TDoubleSpringModel : public TTimerModel {
public:
    TDoubleSpringModel() { dt = 0.00025; }
    Extended UprCoef1 = 1, Smesh1 = 0, vel1 = 0, mass1 = 0.1;
    Extended UprCoef2 = 1, Smesh2 = 0, vel2 = 0, mass2 = 0.1;
    Extended acc1 = 0, acc2 = 0;
    bool Trenie = false;
    Extended CoefTrenie = 0.1;
    bool ColebPodves = false;
    Extended Period = 2, ColebAmp = 0.1, PodvesSmesh = 0;

    int SubStepsPerTick() const override { return 160; }
    // Both accelerations come from the positions at the start of the
    // sub-step, then each weight moves with its new velocity.
    void SubStep() override;
    Extended FirstOscillatorEnergy() const { return UprCoef1 / 2 * Smesh1 * Smesh1 + mass1 / 2 * vel1 * vel1; }
    Extended Kinetic1() const { return mass1 / 2 * vel1 * vel1; }
    Extended Kinetic2() const { return mass2 / 2 * vel2 * vel2; }
    Extended Potential1() const { return UprCoef1 / 2 * Smesh1 * Smesh1; }
    Extended Potential2() const { return UprCoef2 / 2 * (Smesh2 - Smesh1) * (Smesh2 - Smesh1); }
    Extended Total() const { return Kinetic1() + Kinetic2() + Potential1() + Potential2(); }

    std::vector<std::pair<const char*, Extended>> DrawnValues() const override {
        return {{"время t", Time},
                {"смещение первого груза", Smesh1},
                {"смещение второго груза", Smesh2},
                {"скорость первого груза", vel1},
                {"скорость второго груза", vel2}};
    }
    std::string NotFiniteQuantity() const override;
    std::function<void()> Keep() override { return KeepCopy(*this); }
};

}  // namespace mechanics::doublespring
