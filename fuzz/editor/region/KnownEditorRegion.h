#pragma once
// The editor region the editor's fuzz targets load into: the known region
// of the file tests (every kind, names, DifferAlfa, the second phase), its
// statistics settings in the working folder and a division into two
// blocks. A refused file must leave all of it as it was.
#include <memory>
#include <string>

#include "editor/region/EditorRegionCell.h"
#include "editor/region/EditorRegionFiles.h"

namespace editorfuzz {

struct Known {
    editor::TRegionCell region;
    editor::TRegionFiles files{region};
};

// A new known region; its settings file written again.
std::unique_ptr<Known> MakeKnown();
// The snapshot of a new known region, taken once.
const std::string& Before();
// Fails when the region no longer matches Before().
void RequireUnchanged(const Known& k, const std::string& what);

}  // namespace editorfuzz
