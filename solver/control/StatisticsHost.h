#pragma once
// The window that hosts the statistics dialogs and windows (set-up, probe
// lists, charts), as they see it: the statistics settings file
// (StatisticParameters.txt in the current folder) in its two forms, and the
// recorded series.
#include <optional>

#include "platform/Extended.h"
#include "solver/control/StatisticLists.h"

namespace solver {

class IStatisticsHost {
public:
    virtual ~IStatisticsHost() = default;

    // Writes the host's settings in the full form.
    virtual void SetFullStatisticParameters() = 0;
    // Reads the full form into the host's settings; a damaged file changes
    // no setting.
    virtual void LoadStatisticParameters() = 0;
    // Writes the short form and has the region read it.
    virtual void SetStatisticCalculationParameters() = 0;
    virtual void WriteStatisticsFromBuffer() = 0;
    // The series the following STCGetStatisticValue calls walk: quantity
    // 1..5, kind 101 mean, 102 minimum, 103 maximum, 104 probe cell, 105
    // probe box, and the probe's number. False past the series' end.
    virtual void STCSetTypeStatistic(int TypeValue, int TypeArray, int NumberArray) = 0;
    virtual bool STCGetStatisticValue(Extended& StatisticValue, Extended& TimeValue) = 0;
    // The loaded region's grid, which probe cells must lie in; none
    // without a region.
    virtual std::optional<TProbeGrid> StatisticProbeGrid() const { return std::nullopt; }
    // Marks the probes of quantity 1..5 on the current picture.
    virtual void VisualizeStatisticParameters(int TypeStatistic, bool VisualPoints, bool VisualVolumes) {}
    // A key pressed in a statistics window, as its key code.
    virtual void StatisticKeyDown(int Key) {}
};

}  // namespace solver
