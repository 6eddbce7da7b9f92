#pragma once
// What the swinging pendulums share: the arccosine of the starting ranges,
// the energy of a rigid pendulum of the same length, and a free-fall
// acceleration that may grow or shrink during the run.
#include "mechanics/model/ParameterCheck.h"

namespace mechanics {

inline constexpr Extended kPi = 3.1415926535897932385;

// arccos(x) with the ends exact to seven decimals; x beyond ±1 (a start
// fast enough to go over the top) counts as ±1.
Extended SafeArcCos(Extended x);

// The starting amplitude of a pendulum with energy `energ`:
// arccos(1 − E/(m·g·L)), π when it would go over the top.
Extended StartAmplitude(Extended energ, Extended mass, Extended g, Extended length);

// A weight on a link of `length` at `angle` (rad) with `speed` along its
// swing, the suspension swinging with `period` and `amplitude` when
// `swing`: g/L, the angular speed, the suspension's frequency and
// acceleration, the energy and the first step (NotFiniteQuantity).
struct TSwingFields {
    Extended length = 1, mass = 1, g = 9.8, angle = 0, speed = 0, friction = 0;
    bool swing = false;
    Extended period = 1, amplitude = 0, dt = 0.001;
};
std::string SwingNotFinite(const TSwingFields& f);

// The fields of a weight swinging under a changing g with air friction and
// a suspension that may oscillate horizontally.
class TSwingModel : public TTimerModel {
public:
    TSwingModel() { dt = 0.001; }
    Extended dlina = 1;  // L, m
    Extended mass = 0.1;
    Extended g = 9.8;
    Extended fi = 0, velfi = 0;  // rad, rad/s
    Extended vel = 0;            // m/s
    Extended h = 0;              // m
    bool Trenie = false;
    Extended CoefTrenie = 0.1;
    bool ColebPodves = false;
    Extended Period = 2, ColebAmp = 0.1;
    int ChangeG = 0;  // −3 … 3: 0.01 m/s² a tick per step
    bool ChangeGCalculation = false;

    // m·g·h₀ + ½·m·vel² with h₀ = (1 − cos fi)·L, kept in h.
    Extended PendulumEnergy();
    // The rate buttons: one step up or down, clamped to ±3.
    void RateUp();
    void RateDown();
    // Once a tick: g moves by the chosen rate.
    virtual void ChangeGravity();
    // The suspension's horizontal displacement at the current time.
    Extended SuspensionShift() const;
    std::string NotFiniteQuantity() const override {
        return SwingNotFinite({dlina, mass, g, fi, vel, CoefTrenie, ColebPodves, Period, ColebAmp, dt});
    }
};

}  // namespace mechanics
