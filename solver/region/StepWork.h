#pragma once
// Work data of the time step of the gas solver's region.
//
// The records keep the model's 80-bit values, and the step writes every
// result into them. The x87 unit, though, loads and stores an 80-bit value
// several times slower than a 64-bit one, and a stage reads each value up
// to seven times (a cell and its six neighbours). So the stages read from
// compact copies made once per stage, each value kept as a pair of doubles
// whose sum is the 80-bit value exactly (StepArithmetic.h). All arithmetic
// stays 80-bit.
#include <array>
#include <vector>

#include "platform/Extended.h"
#include "solver/region/DataTypes.h"

namespace solver {

// An 80-bit value x as hi + lo.
struct ExactPair {
    double hi = 0, lo = 0;
};

// The current values a first stage reads of a record.
struct CurrentPairs {
    ExactPair U, V, W, E, P;
};
// The intermediate values a flux stage reads of a record.
struct IntermediatePairs {
    ExactPair Ut, Vt, Wt, Et, Rt;
};

// Neighbours of a gas cell in the order west, east, north, south, Up,
// Down (the last two unused in a 2-D region).
using NeighbourSet = std::array<CellPointer, 6>;

struct StepWorkData {
    bool prepared = false;
    std::vector<NeighbourSet> neighbours;         // per gas cell, in list order
    std::vector<CellPointer> boundaryRecords;     // every record that is not a gas cell
    std::vector<CurrentPairs> current;            // per record of the pool
    std::vector<IntermediatePairs> intermediate;  // per record of the pool
    // The porosity each porous link's record holds in E: the step lends the
    // record a solid face's values and gives the porosity back.
    std::vector<Extended> porosity;
};

}  // namespace solver
