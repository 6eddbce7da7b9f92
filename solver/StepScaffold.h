#pragma once
// Temporary: stands for the time-step facade until it joins this branch.
namespace solver {
void RegionStep(int RegionNumber);
void RegionStep2D(int RegionNumber);
}  // namespace solver
