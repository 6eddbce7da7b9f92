#pragma once
// The statistics settings of the gas solver and their file: which quantities
// are recorded, how often, at which probe cells and over which probe boxes.
// One layout serves "StatisticParameters.txt" in the current folder (full
// and short form) and the statistics settings files (.stc, full form).
//
// Full form, one value per line, flags "1"/"0":
//   GasStatistic; when set: GasStatisticPeriod and, for T, V, P, R, the
//   whole-region flag, the probe flag and, when the probe flag is set, the
//   cell count with i, j, k per cell and the box count with i1, j1, k1, i2,
//   j2, k2 per box; SolidStatistic; when set: SolidStatisticPeriod,
//   STCWriteSolidVolumeT and, when set, the solid probe lists; NonWriteGasT
//   (+ its period when set), NonWriteSolidT (+ period), NonWriteHeatFlows
//   (+ period), WriteHeatFlows (+ HeatFlowsPeriod).
// The short form is the same without the cell and box entries: only the
// two counts follow a set probe flag.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Constant.h"
#include "platform/TextFile.h"

namespace solver {

// The four gas quantities of the statistics and the steady-state monitor,
// in the order of the statistics files.
enum GasQuantity { kQuantityT = 0, kQuantityV = 1, kQuantityP = 2, kQuantityR = 3 };

// The largest probe count a short form may announce: the short form carries
// no entries that would bound it, and the region sizes its series by it.
inline constexpr int kMaxStatisticProbes = 100000;

// Probe settings of one gas quantity. The names keep the stems of the
// settings' own names: Gas[kQuantityT].STCWriteGas is `STCWriteGasT`,
// Gas[kQuantityR].STCGasVolumes is `STCGasVolumesR`.
struct GasProbeSettings {
    bool STCWriteGas = false;        // whole-region series
    bool STCWriteGasVolume = false;  // probe series
    int STCNumGasPoint = 0;
    std::vector<common::StatisticPoint> STCGasPoints;  // entries 1..count, entry 0 unused
    int STCNumGasVolume = 0;
    std::vector<common::StatisticVolume> STCGasVolumes;
    bool operator==(const GasProbeSettings&) const = default;
};

struct StatisticParameters {
    bool GasStatistic = false;
    int GasStatisticPeriod = 0;
    std::array<GasProbeSettings, 4> Gas;  // by GasQuantity

    bool SolidStatistic = false;
    int SolidStatisticPeriod = 0;
    bool STCWriteSolidT = false;  // not carried by the files
    bool STCWriteSolidVolumeT = false;
    int STCNumSolidPointT = 0;
    std::vector<common::StatisticPoint> STCSolidPointsT;
    int STCNumSolidVolumeT = 0;
    std::vector<common::StatisticVolume> STCSolidVolumesT;

    bool NonWriteGasT = false;
    int PeriodNonWriteGasT = 10;
    bool NonWriteSolidT = false;
    int PeriodNonWriteSolidT = 10;
    bool NonWriteHeatFlows = false;
    int PeriodNonWriteHeatFlows = 10;
    bool WriteHeatFlows = false;
    int HeatFlowsPeriod = 0;

    bool operator==(const StatisticParameters&) const = default;
};

enum class StatisticForm { Full, Short };

// One probe cell (i, j, k) or probe box as the files hold them: a box
// corner by corner, i1, j1, k1, then i2, j2, k2 (not the record's order).
void WriteStatisticEntry(platform::TextWriter& f, const common::StatisticPoint& p);
void WriteStatisticEntry(platform::TextWriter& f, const common::StatisticVolume& v);
template <class ReadInt>
void ReadStatisticEntry(ReadInt readInt, common::StatisticPoint& p) {
    p.i = readInt();
    p.j = readInt();
    p.k = readInt();
}
template <class ReadInt>
void ReadStatisticEntry(ReadInt readInt, common::StatisticVolume& v) {
    v.i1 = readInt();
    v.j1 = readInt();
    v.k1 = readInt();
    v.i2 = readInt();
    v.j2 = readInt();
    v.k2 = readInt();
}

// Writes the settings in the given form. A list is written for entries
// 1..count; a count of 0 or less writes no entries, an entry the list does
// not hold is written as zeros.
void WriteStatisticParameters(platform::TextWriter& f, const StatisticParameters& s, StatisticForm form);
std::string StatisticParametersText(const StatisticParameters& s, StatisticForm form);

// Reads the given form into `s`. Flags follow the flag-line rule ("1", "0",
// anything else leaves the flag, and reading goes on by the flag as it
// stands); a block whose flag is clear is not in the file and its fields
// keep their values; a number missing at the end of the file reads as 0.
// Lists: a gas list is resized to count + 1 entries only for a positive
// count, a solid list whatever the count (full form; the short form only
// sets the counts). Raises InputError for a malformed number, for a list
// that announces more entries than the file holds and for a short-form
// count above kMaxStatisticProbes; `s` is then unchanged.
void ReadStatisticParameters(platform::TextReader& f, StatisticParameters& s, StatisticForm form);

// Whole files. Saving replaces the file atomically; loading raises IOError
// for a file that cannot be read, and leaves `s` unchanged on any error.
void SaveStatisticParametersFile(const std::filesystem::path& path, const StatisticParameters& s, StatisticForm form);
void LoadStatisticParametersFile(const std::filesystem::path& path, StatisticParameters& s, StatisticForm form);

}  // namespace solver
