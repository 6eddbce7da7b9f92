/*
 * Carries the statistics settings between the settings file, memory and the region file's section.
 * Settings meant for a writer come out of SettingsOfText whether they start on disk or in memory,
 * so both pass through the same parser. The region section is a plain sequence of fields with no
 * names, so its writer and reader must keep the same order and the same conditions and change
 * together. Probe lists are one-based on both sides, with a filler at index 0.
 */
#include "editor/region/EditorStatisticSection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCell.h"

namespace editor {

using solver::GasProbeSettings;
using solver::StatisticForm;
using solver::StatisticParameters;

namespace {
// The settings a file of the given form holds, as a writer takes them.
StatisticParameters SettingsOfText(std::string bytes, StatisticForm form) {
    StatisticParameters s;
    try {
        platform::TextReader reader = platform::TextReader::FromText(std::move(bytes), solver::kStatisticParametersFile);
        solver::ReadStatisticParameters(reader, s, form);
    } catch (const platform::InputError& e) {
        platform::ShowMessage(std::string(e.what()) + ". Статистика записана выключенной.");
        // A fresh object, not s, which may already hold the fields read before the error.
        return {};
    }
    return s;
}
}  // namespace

StatisticParameters StatisticSettingsForWriting(StatisticForm form) {
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(solver::kStatisticParametersFile);
    } catch (const platform::IOError&) {
        // Any IOError counts as no file, so this case is silent while damaged text gets a message.
        return {};
    }
    return SettingsOfText(std::move(bytes), form);
}

StatisticParameters StatisticSettingsAsWritten(const StatisticParameters& settings, StatisticForm form) {
    platform::TextWriter f;
    // What the chosen form does not write comes back from the parser at its default.
    solver::WriteStatisticParameters(f, settings, form);
    return SettingsOfText(f.Text(), form);
}

void WriteRegionStatisticSection(platform::TextWriter& f, const StatisticParameters& s) {
    WriteStatisticHead(f, s, [&f](const GasProbeSettings& g) {
        // The reader skips the probes on the same condition; testing one flag alone would put the
        // two out of step.
        if (!g.STCWriteGas || !g.STCWriteGasVolume) return;
        // A count below 0 in the settings file lists nothing.
        f.WriteInt(std::max(g.STCNumGasPoint, 0));
        // A list shorter than its count is padded: with a count of 3 and a list of size 3, entries
        // 1 and 2 are taken and entry 3 is a default one.
        for (int n = 1; n <= g.STCNumGasPoint; ++n)
            solver::WriteStatisticEntry(f, static_cast<std::size_t>(n) < g.STCGasPoints.size()
                                               ? g.STCGasPoints[static_cast<std::size_t>(n)]
                                               : common::StatisticPoint{});
        f.WriteInt(std::max(g.STCNumGasVolume, 0));
        for (int n = 1; n <= g.STCNumGasVolume; ++n)
            solver::WriteStatisticEntry(f, static_cast<std::size_t>(n) < g.STCGasVolumes.size()
                                               ? g.STCGasVolumes[static_cast<std::size_t>(n)]
                                               : common::StatisticVolume{});
    });
    // Written even when the head stopped at GasStatistic, because the solid part does not depend
    // on the gas part.
    f.WriteBoolLine(s.SolidStatistic);
    if (s.SolidStatistic) f.WriteInt(s.SolidStatisticPeriod);
}

namespace {
// Entries 1..count, grown one by one: the file must hold every entry its
// count announces.
template <class Entry>
std::vector<Entry> ReadProbeEntries(solver::RegionFileReader& f, int& count) {
    count = f.ReadInt("число зондов");
    if (count < 0) f.Fail("отрицательное число зондов (" + std::to_string(count) + ")");
    // The filler at index 0 puts probe n at index n, where the writer looks for it.
    std::vector<Entry> list(1);
    for (int n = 1; n <= count; ++n)
        solver::ReadStatisticEntry([&f] { return f.ReadInt("индекс зонда"); }, list.emplace_back());
    return list;
}
}  // namespace

StatisticParameters ReadRegionStatisticSection(solver::RegionFileReader& f) {
    StatisticParameters s;
    f.ReadBoolLine(s.GasStatistic);
    if (s.GasStatistic) {
        s.GasStatisticPeriod = f.ReadInt("период статистики");
        // Read to step over it; the value is not kept.
        f.ReadInt("число записей статистики");
        for (GasProbeSettings& g : s.Gas) {
            f.ReadBoolLine(g.STCWriteGas);
            f.ReadBoolLine(g.STCWriteGasVolume);
            if (!g.STCWriteGas || !g.STCWriteGasVolume) continue;
            g.STCGasPoints = ReadProbeEntries<common::StatisticPoint>(f, g.STCNumGasPoint);
            g.STCGasVolumes = ReadProbeEntries<common::StatisticVolume>(f, g.STCNumGasVolume);
        }
    }
    f.ReadBoolLine(s.SolidStatistic);
    if (s.SolidStatistic) s.SolidStatisticPeriod = f.ReadInt("период статистики");
    return s;
}

void WriteStatisticSettingsFile(const StatisticParameters* carried) {
    platform::TextWriter f;
    if (carried)
        solver::WriteStatisticParameters(f, *carried, StatisticForm::Full);
    else
        f.WriteInt(0);
    f.SaveTo(solver::kStatisticParametersFile);
}

}  // namespace editor
