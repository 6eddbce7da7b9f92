#pragma once
// A point weight on a rigid weightless rod; the suspension may oscillate
// horizontally and drive it, air friction may act on it.
#include "mechanics/model/Pendulum.h"

namespace mechanics::simple {

class TSimpleModel : public TSwingModel {
public:
    TSimpleModel() { fi = 20 * kPi / 180; }
    Extended A = 9.8;  // g/L, 1/s²
    Extended accfi = 0;

    void SetDlina(Extended l) {
        dlina = l;
        A = g / dlina;
    }
    // The typed speed: the angular velocity follows, so that the next
    // sub-step keeps it.
    void SetVel(Extended v) {
        vel = v;
        velfi = vel / dlina;
    }
    void ChangeGravity() override {
        TSwingModel::ChangeGravity();
        A = g / dlina;
    }
    // The panel has been read: g back to 9.8.
    void Reset() {
        dt = 0.001;
        g = 9.8;
        A = g / dlina;
        velfi = vel / dlina;
    }
    int SubStepsPerTick() const override { return 40; }
    void SubStep() override;
    // Horizontal displacement of the weight from the suspension's rest.
    Extended Displacement() const;
    Extended Kinetic() const { return mass / 2 * vel * vel; }
    Extended Potential() const { return mass * g * h; }

    std::vector<std::pair<const char*, Extended>> DrawnValues() const override {
        return {{"время t", Time}, {"угол отклонения", fi}, {"скорость груза", vel}};
    }
    std::function<void()> Keep() override { return KeepCopy(*this); }
};

}  // namespace mechanics::simple
