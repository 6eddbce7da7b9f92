/*
 * Gathers what the two stages' loops read: pointers into the work arrays, and factors computed
 * once from the time step and cell sizes so that the loops need not divide by them. The structs
 * own nothing, so they hold only while the arrays keep their storage.
 */
#pragma once
// The stages' inputs from the step's work arrays and the region's constants.
#include <cstddef>

#include "solver/region/StepArithmetic.h"
#include "solver/region/StepWork.h"

namespace solver::step {

inline constexpr Extended kGravity = 9.8;

inline FirstStageInput FirstStageInputOf(StepWorkData& w, const CellPointer* gas, Extended dt, Extended dx,
                                         Extended dy, Extended dz, Extended D) {
    FirstStageInput in{};
    in.gas = gas;
    // The order is that of Direction; two-dimensional loops never read through the last two
    // pointers.
    for (std::size_t d = 0; d < 6; ++d) in.nb[d] = w.neighbours[d].data();
    in.U = w.U.data();
    in.V = w.V.data();
    in.W = w.W.data();
    in.E = w.E.data();
    in.P = w.P.data();
    in.Ut = w.Ut.data();
    in.Vt = w.Vt.data();
    in.Wt = w.Wt.data();
    in.Et = w.Et.data();
    in.Rt = w.Rt.data();
    // With dt = 0.01 and dx = 0.5 this is 0.01: a pressure difference of 2 at density 1 changes
    // the velocity by 0.02.
    in.pressureX = dt * 0.5 / dx;
    in.pressureY = dt * 0.5 / dy;
    in.pressureZ = dt * 0.5 / dz;
    in.invX = 1 / dx;
    in.invY = 1 / dy;
    in.invZ = 1 / dz;
    in.invX2 = 1 / (dx * dx);
    in.invY2 = 1 / (dy * dy);
    in.invZ2 = 1 / (dz * dz);
    in.work = dt * 0.25;
    in.diffusion = dt * D;
    in.gravityStep = dt * kGravity;
    in.gravity = kGravity;
    return in;
}

inline FluxInput FluxInputOf(StepWorkData& w, const CellPointer* gas, Extended dt, Extended dx, Extended dy,
                             Extended dz, Extended Pa) {
    FluxInput in{};
    in.gas = gas;
    for (std::size_t d = 0; d < 6; ++d) in.nb[d] = w.neighbours[d].data();
    in.Ut = w.Ut.data();
    in.Vt = w.Vt.data();
    in.Wt = w.Wt.data();
    in.Et = w.Et.data();
    in.Rt = w.Rt.data();
    in.massX = dt / dx;
    in.massY = dt / dy;
    in.massZ = dt / dz;
    in.U = w.U.data();
    in.V = w.V.data();
    in.W = w.W.data();
    in.P = w.P.data();
    // With Pa = 1.4, density 1 and energy 2.5 at rest, the factor 0.4 gives pressure 1.
    in.Pa1 = Pa - 1;
    return in;
}

}  // namespace solver::step
