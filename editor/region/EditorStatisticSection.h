#pragma once
// The statistics settings as the editor's files carry them: read from
// StatisticParameters.txt in the current folder (the channel from the
// window), written into the region file's section and read back from it.
#include "platform/TextFile.h"
#include "solver/region/RegionFileReader.h"
#include "solver/region/StatisticParameters.h"

namespace editor {

// The settings a writer takes from StatisticParameters.txt, read by their
// structure in the given form. A missing file counts as statistics off; a
// damaged one is reported by a message and counts as off: neither stops a
// save.
solver::StatisticParameters StatisticSettingsForWriting(solver::StatisticForm form);
// The same for settings held in memory: what a writer would take from the
// settings file had `settings` just been written into it in that form.
solver::StatisticParameters StatisticSettingsAsWritten(const solver::StatisticParameters& settings,
                                                       solver::StatisticForm form);

// The start of every section the editor writes: "StatisticInfo",
// GasStatistic and, when set, the period, a record count of 0 and per
// quantity its two flags followed by what `probes(g)` writes. False when
// statistics are off.
template <class Probes>
bool WriteStatisticHead(platform::TextWriter& f, const solver::StatisticParameters& s, Probes probes) {
    f.WriteLine("StatisticInfo");
    f.WriteBoolLine(s.GasStatistic);
    if (!s.GasStatistic) return false;
    f.WriteInt(s.GasStatisticPeriod);
    f.WriteInt(0);
    for (const solver::GasProbeSettings& g : s.Gas) {
        f.WriteBoolLine(g.STCWriteGas);
        f.WriteBoolLine(g.STCWriteGasVolume);
        probes(g);
    }
    return true;
}

// The region file's section: "StatisticInfo", GasStatistic and, when set,
// the period, a record count of 0 and per quantity its two flags, with both
// set the probe cells and boxes; then SolidStatistic with its period when
// set.
void WriteRegionStatisticSection(platform::TextWriter& f, const solver::StatisticParameters& s);
// The section after its "StatisticInfo" line; what it does not carry stays
// off. A negative probe count, or one the file does not hold, is refused.
solver::StatisticParameters ReadRegionStatisticSection(solver::RegionFileReader& f);

// The settings file a load leaves: the full form of what the file carried,
// or the single line "0" when it carried no section.
void WriteStatisticSettingsFile(const solver::StatisticParameters* carried);

}  // namespace editor
