/*
 * Both step functions have empty bodies, so calling them changes nothing.
 */
#include "StepScaffold.h"
namespace solver {
void RegionStep(int) {}
void RegionStep2D(int) {}
}  // namespace solver
