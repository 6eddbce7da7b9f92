#pragma once
// The heat automaton editor's example regions, described in code, and the
// writer of their .dtr files (scripts/make-heat-editor-examples writes them
// into examples/). Qt-free.
#include <filesystem>
#include <string>
#include <vector>

#include "editor-heat/region/HeatRegionCell.h"

namespace editor_heat {

struct THeatExample {
    std::string File;  // the name under Examples
    TRegionCell Region;
    int Hot = 0;  // how many hot cells it holds
};

// "Ознакомление с имитационной теплопроводностью.dtr": a hot square in a
// walled box; "Растекание нагретой области.dtr": a hot disc in a large
// box; "Пористая среда.dtr": a hot band at the left of a box of wall
// grains, the heat to spread through the pores. All even-sized and flat.
std::vector<THeatExample> HeatExamples();

// Writes the example's region file (without statistics settings: it runs
// in a folder without StatisticParameters.txt).
void WriteHeatExample(const THeatExample& example, const std::filesystem::path& file);

}  // namespace editor_heat
