#pragma once
// Work data of the time step of the gas solver's region.
//
// Before the first stage the current values of every record are copied into
// arrays of their own, one per quantity, indexed like the pool of records;
// the first stage reads them and writes the intermediate values into such
// arrays, the flux stage reads those and writes the records. Within a step
// the records get the intermediate values of a gas cell with its new
// current values (the cells the boundary pass reads get them at once). The neighbours of the gas cells are
// arrays of pool indices, one per direction, so that the stages run as
// vector loops.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Extended.h"
#include "solver/region/DataTypes.h"
#include "solver/region/StepParallel.h"

namespace solver {

// A run of gas cells [begin, end) in list order. In a uniform run every
// cell's neighbours are gas cells at the same distances in the list.
struct StepSegment {
    std::int32_t begin = 0, end = 0;
    bool uniform = false;
    std::array<std::ptrdiff_t, 6> offset{};
};

struct StepWorkData {
    bool prepared = false;
    // Gas cell n is record n (the loader puts them first, in list order).
    bool gasFirst = false;
    // The gas records hold nothing but what the step's arrays hold (their
    // neighbours as the arrays give them, no link flag): the flux stage may
    // write them whole, past the caches.
    bool wholeGasRecords = false;
    // Neighbours of the gas cells in list order: west, east, north, south,
    // Up, Down (the last two empty in a 2-D region).
    std::array<std::vector<CellPointer>, 6> neighbours;
    std::vector<StepSegment> segments;         // the gas cells, run by run
    std::vector<CellPointer> boundaryRecords;  // every record that is not a gas cell
    // The gas cells the boundary passes read (each once, in pool order).
    std::vector<CellPointer> linkedGasCells;
    // Current and intermediate values per record of the pool (R goes to
    // Rt, which the first stage sets to R). The flux stage writes the gas
    // cells' new current values into the records and into U, V, W, E, P
    // and R; R then changes places with Rt.
    std::vector<Extended> U, V, W, E, P;
    std::vector<Extended> Ut, Vt, Wt, Et, Rt;
    std::vector<Extended> R;
    // U, V, W, E, P and Rt hold every gas record's current values, as the
    // last step left them: the next step copies only the other records.
    // Whatever may write a gas record outside the step clears it.
    bool current = false;
    // One thread or several for the next step (see ThreadChoice).
    step::ThreadChoice threads;
    // The porosity each porous link's record holds in E: the step lends the
    // record a solid face's values and gives the porosity back.
    std::vector<Extended> porosity;
};

}  // namespace solver
