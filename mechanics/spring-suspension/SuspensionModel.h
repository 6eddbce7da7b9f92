#pragma once
// A weight hanging from a spring: it moves freely in the vertical plane
// under gravity, the spring and air friction, so it swings and bounces at
// once. x to the right and y downwards from the suspension's rest point.
#include "mechanics/model/Pendulum.h"

namespace mechanics::suspension {

class TSuspensionModel : public TSwingModel {
public:
    TSuspensionModel();
    Extended UprCoef = 10;  // k, N/m
    Extended x = 0, y = 1;
    Extended Vx = 0, Vy = 0;
    Extended ax = 0, ay = 0;
    Extended UprF = 0, Fx = 0, Fy = 0;
    Extended fi_old = 0;
    Extended Colebx = 0;
    Extended r = 1;  // the spring's length after the last sub-step

    // The weight at angle fi on a spring of rest length L.
    void PlaceAtAngle(Extended angle);
    // The typed speed along the tangent of the swing (positive: fi grows).
    void SetVel(Extended v);
    // The panel has been read: g back to 9.8, velocities from vel.
    void Reset();
    int SubStepsPerTick() const override { return 40; }
    void SubStep() override;
    Extended Kinetic() const { return mass / 2 * vel * vel; }
    // Gravity from h and the spring's stretch.
    Extended Potential() const { return mass * g * h + UprCoef / 2 * (dlina - r) * (dlina - r); }

    std::vector<std::pair<const char*, Extended>> DrawnValues() const override {
        return {{"время t", Time}, {"положение груза", x}, {"положение груза", y}, {"скорость груза", vel}};
    }
    // The swing's quantities and the spring's and friction's per unit mass.
    std::string NotFiniteQuantity() const override {
        const std::string q = FirstNotFinite({{"отношение упругости к массе", UprCoef / mass},
                                              {"отношение трения к массе", CoefTrenie / mass},
                                              {"ускорение груза", UprCoef / mass * dlina}});
        return q.empty() ? TSwingModel::NotFiniteQuantity() : q;
    }
    std::function<void()> Keep() override { return KeepCopy(*this); }
};

}  // namespace mechanics::suspension
