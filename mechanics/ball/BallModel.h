#pragma once
// A ball dropped onto a floor: it falls, bounces with a coefficient of
// restitution and may meet air friction; its run may stop at a model time.
#include <cmath>

#include "mechanics/model/ParameterCheck.h"

namespace mechanics::ball {

// The window's heights whose picture scale stays usable: from a millimetre
// (the scale stays finite) to a thousand kilometres (higher, every height
// the ball reaches would be drawn on the floor).
inline constexpr Extended kLowestWindow = 0.001;
inline constexpr Extended kHighestWindow = 1e6;

class TBallModel : public TTimerModel {
public:
    TBallModel() { dt = 0.001; }
    Extended hx = 3;   // height of the centre above its lowest position, m
    Extended vel = 0;  // upwards, m/s
    Extended acc = 0;
    Extended g = 9.8;
    Extended mass = 0.1;
    Extended Upr = 1;
    bool AbsoluteUpr = true;
    bool Trenie = false;
    Extended CoefTrenie = 0.1;
    bool LimitOnTime = false;
    Extended TimeLimit = 10;
    Extended hmax = 4;

    // The restitution slider (0 … 20, 0 at the top: perfectly elastic).
    void SetRestitutionPosition(int position);
    // The acceleration slider (0 … 260, 0 at the top: 26 m/s²).
    void SetGravityPosition(int position) { g = (260 - position) / 10.0; }
    static int GravityPosition(Extended g);

    int SubStepsPerTick() const override { return 32; }
    // A bounce whose rebound is slower than 0.01 m/s ends the run.
    void SubStep() override;
    // The time limit, checked after a tick.
    bool LimitReached() const { return LimitOnTime && Time >= TimeLimit; }
    Extended Kinetic() const { return mass / 2 * vel * vel; }
    Extended Potential() const { return mass * g * hx; }
    Extended Energ() const { return Kinetic() + Potential(); }

    std::vector<std::pair<const char*, Extended>> DrawnValues() const override {
        return {{"время t", Time}, {"высота мяча", hx}, {"скорость мяча", vel}};
    }
    // The energy and the first step.
    std::string NotFiniteQuantity() const override {
        const Extended acc = std::fabs(g) + std::fabs(CoefTrenie * vel);
        return FirstNotFinite({{"полная энергия", Energ()}, {"первый шаг", (std::fabs(vel) + acc * dt) * dt}});
    }
    std::function<void()> Keep() override { return KeepCopy(*this); }
};

}  // namespace mechanics::ball
