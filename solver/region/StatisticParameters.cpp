/*
 * Turns the statistics settings into a sequence of lines and back. Each flag line decides whether
 * the lines of its block follow, so writer and reader must walk the fields in the same order; a
 * change to one without the other shifts every later value. WriteStatisticParameters and
 * ReadStatisticParameters hold that order, and the text and file functions wrap them. The reader
 * fills a copy and hands it over only at the end.
 */
#include "solver/region/StatisticParameters.h"

#include <algorithm>

#include "platform/Errors.h"

namespace solver {

using common::StatisticPoint;
using common::StatisticVolume;
using platform::TextReader;
using platform::TextWriter;

namespace {

// ---- Writing ----

template <class Entry>
Entry EntryOrZero(const std::vector<Entry>& list, int n) {
    // Keeps the number of entries in step with the count written before them. With a count of 3
    // and a list holding only entry 0, three zero entries are written and the reader stays
    // aligned.
    return static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : Entry{};
}

// The counts come from the settings, not from the list sizes. In the full form, 2 points take 1 +
// 2 * 3 = 7 lines, and a negative count is written as it is with no entries after it.
void WriteProbeLists(TextWriter& f, StatisticForm form, int numPoints, const std::vector<StatisticPoint>& points,
                     int numVolumes, const std::vector<StatisticVolume>& volumes) {
    f.WriteInt(numPoints);
    if (form == StatisticForm::Full)
        for (int n = 1; n <= numPoints; ++n) WriteStatisticEntry(f, EntryOrZero(points, n));
    f.WriteInt(numVolumes);
    if (form == StatisticForm::Full)
        for (int n = 1; n <= numVolumes; ++n) WriteStatisticEntry(f, EntryOrZero(volumes, n));
}

void WriteFlagAndPeriod(TextWriter& f, bool flag, int period) {
    f.WriteBoolLine(flag);
    if (flag) f.WriteInt(period);
}

// ---- Reading ----

// Entries 1..count of a list (entry 0 kept from `old`). The list grows
// entry by entry, so a damaged count can neither allocate more than the
// file holds nor fill the list with cells the file never named.
template <class Entry>
std::vector<Entry> ReadEntries(TextReader& f, int count, const std::vector<Entry>& old) {
    // Entry 0 is placed first so that each emplace_back lands on its own number: a count of 2
    // gives a list of size 3.
    std::vector<Entry> list(1, old.empty() ? Entry{} : old.front());
    for (int n = 1; n <= count; ++n) {
        // Needed before each entry because a number read past the end gives 0 instead of an error.
        // If 5 entries are announced and 2 are present, this throws at n = 3 and reports 2.
        if (f.Eof())
            throw platform::InputError("Файл «" + f.Name() + "» обрывается: список зондов объявляет " +
                                       std::to_string(count) + " записей, а в файле их " + std::to_string(n - 1));
        ReadStatisticEntry([&f] { return f.ReadInt(); }, list.emplace_back());
    }
    return list;
}

// Only the short form needs the limit, since full lists are bounded by the end-of-file test in
// ReadEntries. 100000 passes and 100001 is refused; negative counts pass in both forms.
int ReadCount(TextReader& f, StatisticForm form) {
    const int count = f.ReadInt();
    if (form == StatisticForm::Short && count > kMaxStatisticProbes)
        throw platform::InputError("Файл «" + f.Name() + "», строка " + std::to_string(f.LineNumber()) +
                                   ": недопустимое число зондов " + std::to_string(count));
    return count;
}

// A pair of probe lists. `resizeAlways`: the solid lists take count + 1
// entries whatever the count; the gas lists change only for a positive one.
void ReadProbeLists(TextReader& f, StatisticForm form, bool resizeAlways, int& numPoints,
                    std::vector<StatisticPoint>& points, int& numVolumes, std::vector<StatisticVolume>& volumes) {
    auto readList = [&](int& count, auto& list) {
        count = ReadCount(f, form);
        // The list stays as it was and may not match the new count. EntryOrZero covers the
        // difference if the settings are later written in full.
        if (form == StatisticForm::Short) return;
        // With resizeAlways, a count of 0 leaves entry 0 alone and a count of -1 or less empties
        // the list; without it the old entries stay. Positive counts take the first branch, so
        // count + 1 cannot overflow.
        if (count > 0)
            list = ReadEntries(f, count, list);
        else if (resizeAlways)
            list.resize(static_cast<std::size_t>(std::max(0, count + 1)));
    };
    readList(numPoints, points);
    readList(numVolumes, volumes);
}

void ReadFlagAndPeriod(TextReader& f, bool& flag, int& period) {
    f.ReadBoolLine(flag);
    if (flag) period = f.ReadInt();
}

}  // namespace

// Both overloads must keep the order of the matching ReadStatisticEntry in the header.
void WriteStatisticEntry(TextWriter& f, const StatisticPoint& p) {
    for (const int x : {p.i, p.j, p.k}) f.WriteInt(x);
}

void WriteStatisticEntry(TextWriter& f, const StatisticVolume& v) {
    for (const int x : {v.i1, v.j1, v.k1, v.i2, v.j2, v.k2}) f.WriteInt(x);
}

void WriteStatisticParameters(TextWriter& f, const StatisticParameters& s, StatisticForm form) {
    f.WriteBoolLine(s.GasStatistic);
    if (s.GasStatistic) {
        f.WriteInt(s.GasStatisticPeriod);
        // Array order is file order, so renumbering GasQuantity would change the file layout.
        for (const GasProbeSettings& g : s.Gas) {
            f.WriteBoolLine(g.STCWriteGas);
            f.WriteBoolLine(g.STCWriteGasVolume);
            if (g.STCWriteGasVolume)
                WriteProbeLists(f, form, g.STCNumGasPoint, g.STCGasPoints, g.STCNumGasVolume, g.STCGasVolumes);
        }
    }
    f.WriteBoolLine(s.SolidStatistic);
    if (s.SolidStatistic) {
        f.WriteInt(s.SolidStatisticPeriod);
        f.WriteBoolLine(s.STCWriteSolidVolumeT);
        if (s.STCWriteSolidVolumeT)
            WriteProbeLists(f, form, s.STCNumSolidPointT, s.STCSolidPointsT, s.STCNumSolidVolumeT, s.STCSolidVolumesT);
    }
    // These four pairs do not depend on the blocks above. With every flag clear the file is six
    // lines: the two statistic flags and these four.
    WriteFlagAndPeriod(f, s.NonWriteGasT, s.PeriodNonWriteGasT);
    WriteFlagAndPeriod(f, s.NonWriteSolidT, s.PeriodNonWriteSolidT);
    WriteFlagAndPeriod(f, s.NonWriteHeatFlows, s.PeriodNonWriteHeatFlows);
    WriteFlagAndPeriod(f, s.WriteHeatFlows, s.HeatFlowsPeriod);
}

std::string StatisticParametersText(const StatisticParameters& s, StatisticForm form) {
    TextWriter f;
    WriteStatisticParameters(f, s, form);
    return f.Text();
}

void ReadStatisticParameters(TextReader& f, StatisticParameters& s, StatisticForm form) {
    // The copy also supplies the starting flags and the values of skipped blocks. If a read
    // throws, s is untouched, but f has already moved on.
    StatisticParameters r = s;
    f.ReadBoolLine(r.GasStatistic);
    if (r.GasStatistic) {
        r.GasStatisticPeriod = f.ReadInt();
        for (GasProbeSettings& g : r.Gas) {
            f.ReadBoolLine(g.STCWriteGas);
            f.ReadBoolLine(g.STCWriteGasVolume);
            if (g.STCWriteGasVolume)
                ReadProbeLists(f, form, false, g.STCNumGasPoint, g.STCGasPoints, g.STCNumGasVolume, g.STCGasVolumes);
        }
    }
    f.ReadBoolLine(r.SolidStatistic);
    if (r.SolidStatistic) {
        r.SolidStatisticPeriod = f.ReadInt();
        f.ReadBoolLine(r.STCWriteSolidVolumeT);
        if (r.STCWriteSolidVolumeT)
            ReadProbeLists(f, form, true, r.STCNumSolidPointT, r.STCSolidPointsT, r.STCNumSolidVolumeT,
                           r.STCSolidVolumesT);
    }
    ReadFlagAndPeriod(f, r.NonWriteGasT, r.PeriodNonWriteGasT);
    ReadFlagAndPeriod(f, r.NonWriteSolidT, r.PeriodNonWriteSolidT);
    ReadFlagAndPeriod(f, r.NonWriteHeatFlows, r.PeriodNonWriteHeatFlows);
    ReadFlagAndPeriod(f, r.WriteHeatFlows, r.HeatFlowsPeriod);
    // Must stay after the last read, since nothing can be rolled back from here. Further lines in
    // f are left for the caller.
    s = std::move(r);
}

// The whole text is built in memory first, and the path is touched only by SaveTo.
void SaveStatisticParametersFile(const std::filesystem::path& path, const StatisticParameters& s, StatisticForm form) {
    TextWriter f;
    WriteStatisticParameters(f, s, form);
    f.SaveTo(path);
}

void LoadStatisticParametersFile(const std::filesystem::path& path, StatisticParameters& s, StatisticForm form) {
    TextReader f(path);
    ReadStatisticParameters(f, s, form);
}

}  // namespace solver
