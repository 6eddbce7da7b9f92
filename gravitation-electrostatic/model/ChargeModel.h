#pragma once
// Point charges in the plane: the shared body model with Coulomb's law, the
// SI constants and the start values of the electrostatic program.
#include "gravitation/model/BodySystem.h"
#include "gravitation/model/ChargeFile.h"
#include "gravitation/model/Recording.h"
#include "platform/Extended.h"

namespace electrostatic {

using gravitation::TChargeRecording;
using gravitation::TChargeSystem;
using gravitation::TElectrostatic;
using TChargeMoveBody = gravitation::TMoveBody<TElectrostatic>;
using TChargeStatBody = gravitation::TStatBody<TElectrostatic>;

inline constexpr Extended cnst_pi = 3.14159265358979;
inline constexpr Extended eps = 8.85e-12;
// Coulomb's factor k = 1/(4·π·ε), formed as the program forms it.
inline constexpr Extended CoulombGrv = 1 / ((cnst_pi * 4) * eps);
inline constexpr Extended InitialDt = 5e-6;

// A system with the program's constant and time step.
void SetInitialValues(TChargeSystem& system);

// A moving or stationary charge as the dialogs and presets give it.
TChargeMoveBody MoveCharge(Extended x, Extended y, Extended Vx, Extended Vy, Extended m, Extended kln, Extended r,
                           std::string Name);
TChargeStatBody StatCharge(Extended x, Extended y, Extended m, Extended kln, Extended r, std::string Name);

}  // namespace electrostatic
