#pragma once
// Two mathematical pendulums of one length hanging side by side, joined by
// a spring between their weights; the weights bounce off each other, the
// first suspension may oscillate horizontally.
#include "mechanics/model/Pendulum.h"

namespace mechanics::coupled {

// How far apart the pendulums are: the signed distance of one weight from
// the other pendulum's line (the more deflected pendulum's), or the
// distance between the weights when both are deflected alike. Positive
// while they have not passed each other; no case divides by zero.
Extended PendulumGap(Extended xs1, Extended x1, Extended ys1, Extended y1, Extended xs2, Extended x2, Extended ys2,
                     Extended y2, Extended fi1, Extended fi2);

class TCoupledModel : public TTimerModel {
public:
    TCoupledModel();
    Extended dlina = 1;
    Extended mass1 = 0.1, mass2 = 0.1;
    Extended g = 9.8;
    Extended A = 9.8;
    Extended fi1 = 0, fi2 = 0;
    Extended velfi1 = 0, velfi2 = 0;
    Extended accfi1 = 0, accfi2 = 0;
    Extended vel1 = 0, vel2 = 0;
    Extended h1 = 0, h2 = 0;
    Extended MajatnikRasst = 0.7;  // R: between the suspensions, the spring's rest length
    Extended UprCoef = 1;          // k, N/m
    bool Trenie = false;
    Extended CoefTrenie = 0.1;
    bool ColebPodves1 = false;
    Extended Period1 = 2, ColebAmp1 = 0.1;
    Extended d = 0.7;  // distance between the weights at the last sub-step
    // The weights have bounced during this tick (and not parted since).
    bool Collided = false;
    int Collisions = 0;  // exchanges so far

    void SetDlina(Extended l) {
        dlina = l;
        A = g / dlina;
    }
    void SetVel1(Extended v) {
        vel1 = v;
        velfi1 = vel1 / dlina;
    }
    void SetVel2(Extended v) {
        vel2 = v;
        velfi2 = vel2 / dlina;
    }
    void Reset();
    // The gap between the pendulums as the collision rule measures it.
    Extended Gap() const;
    int SubStepsPerTick() const override { return 40; }
    void BeginTick() override { Collided = false; }
    void SubStep() override;
    // m₁·g·h₁ + ½·m₁·v₁² of the first pendulum, h₁ kept.
    Extended PendulumEnergy();
    Extended Kinetic1() const { return mass1 / 2 * vel1 * vel1; }
    Extended Kinetic2() const { return mass2 / 2 * vel2 * vel2; }
    Extended Potential1() const { return mass1 * g * h1; }
    Extended Potential2() const { return mass2 * g * h2; }
    Extended SpringEnergy() const { return UprCoef / 2 * (d - MajatnikRasst) * (d - MajatnikRasst); }
    Extended Total() const { return Kinetic1() + Kinetic2() + Potential1() + Potential2() + SpringEnergy(); }

    std::vector<std::pair<const char*, Extended>> DrawnValues() const override {
        return {{"время t", Time},
                {"угол первого маятника", fi1},
                {"угол второго маятника", fi2},
                {"скорость первого груза", vel1},
                {"скорость второго груза", vel2}};
    }
    // Each pendulum's swing (the first one's suspension may swing), the
    // spring's pull per unit mass of each weight and its energy.
    std::string NotFiniteQuantity() const override;
    std::function<void()> Keep() override { return KeepCopy(*this); }
};

}  // namespace mechanics::coupled
