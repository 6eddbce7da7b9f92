#pragma once
// The heat solver's example regions of the start screen, described in code,
// and the text of a heat region file made from such a description.
#include <functional>
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace solver_heat {

// A region cell by cell: its type (0 conduction, 1 insulated, 3 unused,
// 4 heat flow, 5 fixed temperature, 6 heat exchange), the value of E
// (temperature, or the flux q of a heat-flow cell, or the ambient
// temperature of a heat-exchange cell) and Alfa of heat-exchange cells.
struct THeatRegionLayout {
    int nx = 1, ny = 1, nz = 1;
    std::function<int(int, int, int)> type;
    std::function<Extended(int, int, int)> value;
    std::function<Extended(int, int, int)> alfa = [](int, int, int) { return Extended(0); };
    Extended dx = 0.01, dt = 0.1, lambda = 237, c = 900, rho = 2700;
    // The time the region has been computed to.
    Extended t = 0;
};

struct THeatExample {
    std::string File;     // "Task 1.tpd" ...
    std::string Caption;  // the start screen's text
    THeatRegionLayout Region;
    // Temperatures the region holds at its start (fixed, ambient, initial):
    // with no heat-flow cell, every temperature stays between them.
    Extended Lowest = 0, Highest = 0;
    bool HeatSupplied = false;
};

// The six examples, in the order of the start screen.
const std::vector<THeatExample>& HeatExamples();
// The file text of a region (file version 3, no statistics).
std::string HeatRegionFileText(const THeatRegionLayout& s);

}  // namespace solver_heat
