#pragma once
// A weight sliding on a horizontal spring fixed to a wall that may
// oscillate; air friction proportional to the velocity.
#include "mechanics/model/ParameterCheck.h"

namespace mechanics::spring {

class TSpringModel : public TTimerModel {
public:
    TSpringModel() { dt = 0.001; }
    Extended UprCoef = 1;  // k, N/m
    Extended mass = 0.1;   // m, kg
    Extended A = 10;       // k/m, 1/s²
    Extended Smesh = 0;    // x, m
    Extended vel = 0;      // m/s
    Extended acc = 0;      // of the last sub-step
    bool Trenie = false;
    Extended CoefTrenie = 0.1;  // 1/s
    bool ColebPodves = false;
    Extended Period = 2;      // s
    Extended ColebAmp = 0.1;  // m
    Extended PodvesSmesh = 0;

    void SetUprCoef(Extended k) {
        UprCoef = k;
        A = UprCoef / mass;
    }
    void SetMass(Extended m) {
        mass = m;
        A = UprCoef / mass;
    }

    int SubStepsPerTick() const override { return 40; }
    // Semi-implicit Euler: the new velocity moves the weight.
    void SubStep() override;
    // ½kx² + ½mv² (the wall's displacement is not part of it).
    Extended Energ() const { return UprCoef / 2 * Smesh * Smesh + mass / 2 * vel * vel; }
    Extended Kinetic() const { return mass / 2 * vel * vel; }
    Extended Potential() const { return UprCoef / 2 * Smesh * Smesh; }

    std::vector<std::pair<const char*, Extended>> DrawnValues() const override {
        return {{"время t", Time}, {"смещение груза", Smesh}, {"скорость груза", vel}};
    }
    std::string NotFiniteQuantity() const override;
    std::function<void()> Keep() override { return KeepCopy(*this); }
};

}  // namespace mechanics::spring
