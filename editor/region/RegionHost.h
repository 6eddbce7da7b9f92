#pragma once
// What the region's files ask of the window that hosts the region; the
// window implements it, tests implement it to watch the calls. The
// statistics settings come from the window itself or, from a host that
// keeps none, through StatisticParameters.txt in the current folder.
#include <optional>

#include "solver/region/StatisticParameters.h"

namespace editor {

class TRegionHost {
public:
    virtual ~TRegionHost() = default;
    // A region file was read: the window takes the task type (and fills its
    // cell-type list), which also sets the region's.
    virtual void SetTypeTask(int TypeTask) = 0;
    // The parallel export rewrites StatisticParameters.txt in its full form
    // from the window's settings between the list file and the block files.
    virtual void SetFullStatisticParameters() = 0;
    // The window's statistics settings as the given form of the settings
    // file holds them, built in memory so that a save does not depend on
    // the current folder; none: the writers read StatisticParameters.txt
    // (the full form rewritten by SetFullStatisticParameters first).
    virtual std::optional<solver::StatisticParameters> StatisticSettings(solver::StatisticForm form) const {
        return std::nullopt;
    }
    // Whether the window can show the picture of cells without a
    // condition, and showing it.
    virtual bool CanShowCellsWithoutConditions() const { return false; }
    virtual void ShowCellsWithoutConditions() {}
};

}  // namespace editor
