/*
 * Fills the shared body types for charges in a plane: the third coordinate is zero and the charge
 * goes into the extra part of the body.
 */
#include "gravitation-electrostatic/model/ChargeModel.h"

#include <utility>

namespace electrostatic {

void SetInitialValues(TChargeSystem& system) {
    // Coulomb's factor, about 8.99e9, takes the place of the force constant in the shared model.
    system.Grv = CoulombGrv;
    system.dt = InitialDt;
}

TChargeMoveBody MoveCharge(Extended x, Extended y, Extended Vx, Extended Vy, Extended m, Extended kln, Extended r,
                           std::string Name) {
    TChargeMoveBody b;
    b.pos = {x, y, 0};
    b.vel = {Vx, Vy, 0};
    b.m = m;
    b.r = r;
    b.Name = std::move(Name);
    b.extra.kln = kln;
    return b;
}

TChargeStatBody StatCharge(Extended x, Extended y, Extended m, Extended kln, Extended r, std::string Name) {
    TChargeStatBody b;
    b.pos = {x, y, 0};
    b.m = m;
    b.r = r;
    b.Name = std::move(Name);
    b.extra.kln = kln;
    return b;
}

}  // namespace electrostatic
