#pragma once
// The gas automaton editor's example regions, described in code, and the
// writer of their region files (scripts/make-editor-examples writes them
// into examples/). Qt-free.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/region/EditorRegionCell.h"

namespace editor {

struct TAutomatonExample {
    std::string File;  // the name under Examples
    TRegionCell Region;
    int Molecules = 0;  // how many particle cells it holds
};

// "Ознакомление с HPP газом.dhp": a cloud of molecules in the middle of a
// walled box; "Ударная волна.dhp": dense gas in the left part of a walled
// channel, sparse gas in the rest.
std::vector<TAutomatonExample> AutomatonExamples();

// Makes the process's working folder a fresh one named `name` under the
// temporary folder, without StatisticParameters.txt: the region writer
// copies the statistics settings of the working folder, and the examples
// carry none.
void EnterEmptyExampleFolder(const std::string& name);

// Writes the example's region file (without statistics settings: it runs
// in a folder without StatisticParameters.txt).
void WriteAutomatonExample(const TAutomatonExample& example, const std::filesystem::path& file);

}  // namespace editor
