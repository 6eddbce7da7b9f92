#pragma once
// The "StatisticInfo" section of the calculation files: the statistics
// settings with the series recorded under them. One layout for the gas and
// heat regions and for the editors' calculation files, which carry the
// settings and no series.
#include <array>
#include <functional>
#include <vector>

#include "platform/TextFile.h"
#include "solver/region/DataTypes.h"
#include "solver/region/StatisticParameters.h"

namespace solver {

// The statistics settings and series of one gas quantity. The fields keep
// the stems of the region's names: STC[kQuantityT].STCWriteGas is
// `STCWriteGasT`, STC[kQuantityR].STCGasMax is `STCGasMaxR`, and so on.
struct GasStatisticBlock {
    bool STCWriteGas = false;        // whole-region series recorded
    bool STCWriteGasVolume = false;  // probe series recorded
    int STCNumGasPoint = 0;
    int STCNumGasVolume = 0;
    ExtendedSeries STCGas, STCGasMin, STCGasMax;  // whole-region mean, minimum, maximum
    // Series of the probe points and boxes, entries 1..count (entry 0 unused).
    std::vector<ExtendedSeries> STCPointGas, STCVolumeGas;
};

// Record r of `records` written from a series of another length. The
// records a series lacks are its earliest ones (a quantity or a probe
// switched on late): they repeat its first element, so a graph shows no
// point that was never recorded; a series that recorded nothing (a probe
// on a wall) gives zeros. A longer series gives its last `records`.
ExtendedElement AlignedElement(const ExtendedSeries& s, int records, int r);

// The number of records a section really holds: the count it promises,
// cut to the longest series it writes, so that no series is padded with
// records nobody took (a region without gas cells, quantities all switched
// on late). Without any series to write the count stays.
int RecordsToWrite(int promised, const std::vector<const ExtendedSeries*>& written);

// The series a section writes: the steps recorded and the blocks holding
// them (by GasQuantity); no blocks, no records.
struct StatisticRecords {
    int NumberGasStatisticSteps = 0;
    const std::array<GasStatisticBlock, 4>* STC = nullptr;
};

// The lines of a variant's solid phase: the flag after the gas part (by
// default `SolidStatistic`) and the three after `NonWriteGasT` (by default
// `NonWriteSolidT`, `NonWriteHeatFlows`, `WriteHeatFlows`).
struct StatisticSectionFlags {
    std::function<void(platform::TextWriter&)> ExtraFlag, ExtraFlags;
};

// The default lines of those flags.
void WriteExtraStatisticFlag(platform::TextWriter& F, const StatisticParameters& s);
void WriteExtraStatisticFlags(platform::TextWriter& F, const StatisticParameters& s);

// Writes the section: "StatisticInfo", `GasStatistic` and, when set, the
// period, the records and per quantity its flags, the whole-region series
// and (with both flags set) the probe cells and boxes with their series;
// then the extra flag, `NonWriteGasT` with its period when set, and the
// three extra flags. Flags, period and probe entries come from `s`.
void WriteStatisticSection(platform::TextWriter& F, const StatisticParameters& s,
                           const StatisticRecords& records = {}, const StatisticSectionFlags& flags = {});

}  // namespace solver
