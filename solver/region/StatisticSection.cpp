/*
 * Writes one statistics section as text, in two passes over the gas quantities. The first pass
 * gathers pointers to the series that will be written, so that one record count can be settled and
 * printed ahead of them; the second writes flags, series and probes with that count. Each series
 * is fitted to the count record by record, without being changed or copied. The order of the
 * writer calls is the layout itself.
 */
#include "solver/region/StatisticSection.h"

#include <algorithm>

namespace solver {

using platform::TextWriter;

ExtendedElement AlignedElement(const ExtendedSeries& s, int records, int r) {
    if (s.empty()) return {};
    // Series and records are matched at their ends. With 3 elements and 5 records, r = 0 and 1
    // give -2 and -1 and take the first element, and r = 4 gives 2, the last. With 7 elements, r =
    // 0 starts at 2. The signed type lets the index fall below zero instead of wrapping.
    const long long index = static_cast<long long>(r) + static_cast<long long>(s.size()) - records;
    return index < 0 ? s.front() : s[static_cast<std::size_t>(index)];
}

int RecordsToWrite(int promised, const std::vector<const ExtendedSeries*>& written) {
    if (promised <= 0 || written.empty()) return std::max(promised, 0);
    std::size_t longest = 0;
    for (const ExtendedSeries* s : written) longest = std::max(longest, s->size());
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(promised), longest));
}

namespace {
const ExtendedSeries& EntryOrEmpty(const std::vector<ExtendedSeries>& probes, int n) {
    // Static because callers receive a reference and may keep its address in a list.
    static const ExtendedSeries empty;
    return n >= 0 && static_cast<std::size_t>(n) < probes.size() ? probes[static_cast<std::size_t>(n)] : empty;
}

template <class Entry>
Entry EntryOrZero(const std::vector<Entry>& list, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : Entry{};
}

void WriteTimeValues(TextWriter& F, const ExtendedSeries& s, int records) {
    for (int r = 0; r < records; ++r) {
        const ExtendedElement e = AlignedElement(s, records, r);
        F.WriteReal(e.TimeValue);
        F.WriteReal(e.Value);
    }
}

template <class Entry>
void WriteProbes(TextWriter& F, int records, int count, const std::vector<ExtendedSeries>& series,
                 const std::vector<Entry>& entries) {
    F.WriteInt(count);
    // A probe beyond the end of either list still gets an entry and its `records` pairs, as zeros,
    // so the count written above stays true.
    for (int p = 1; p <= count; ++p) {
        WriteStatisticEntry(F, EntryOrZero(entries, p));
        WriteTimeValues(F, EntryOrEmpty(series, p), records);
    }
}

constexpr GasQuantity kStatisticOrder[4] = {kQuantityT, kQuantityV, kQuantityP, kQuantityR};
}  // namespace

void WriteExtraStatisticFlag(TextWriter& F, const StatisticParameters& s) {
    F.WriteBoolLine(s.SolidStatistic);
}

void WriteExtraStatisticFlags(TextWriter& F, const StatisticParameters& s) {
    for (const bool flag : {s.NonWriteSolidT, s.NonWriteHeatFlows, s.WriteHeatFlows}) F.WriteBoolLine(flag);
}

void WriteStatisticSection(TextWriter& F, const StatisticParameters& s, const StatisticRecords& recorded,
                           const StatisticSectionFlags& flags) {
    // Used when no blocks are given, so the loops need no null test; the step count is then 0.
    static const std::array<GasStatisticBlock, 4> none;
    const std::array<GasStatisticBlock, 4>& stc = recorded.STC ? *recorded.STC : none;
    F.WriteLine("StatisticInfo");
    F.WriteBoolLine(s.GasStatistic);
    if (s.GasStatistic) {
        F.WriteInt(s.GasStatisticPeriod);
        std::vector<const ExtendedSeries*> written;
        for (const GasQuantity q : kStatisticOrder) {
            const GasProbeSettings& g = s.Gas[q];
            const GasStatisticBlock& b = stc[q];
            // These tests must match those of the writing loop: a series left out here could not
            // raise the count, and one listed but not written could raise it wrongly.
            if (!g.STCWriteGas) continue;
            for (const ExtendedSeries* series : {&b.STCGas, &b.STCGasMin, &b.STCGasMax}) written.push_back(series);
            if (!g.STCWriteGasVolume) continue;
            for (int p = 1; p <= g.STCNumGasPoint; ++p) written.push_back(&EntryOrEmpty(b.STCPointGas, p));
            for (int p = 1; p <= g.STCNumGasVolume; ++p) written.push_back(&EntryOrEmpty(b.STCVolumeGas, p));
        }
        const int steps = recorded.STC ? recorded.NumberGasStatisticSteps : 0;
        const int records = RecordsToWrite(steps, written);
        // Without series the step count goes out unchanged, even a negative one, which
        // RecordsToWrite turns into 0.
        F.WriteInt(written.empty() ? steps : records);
        for (const GasQuantity q : kStatisticOrder) {
            const GasProbeSettings& g = s.Gas[q];
            const GasStatisticBlock& b = stc[q];
            F.WriteBoolLine(g.STCWriteGas);
            F.WriteBoolLine(g.STCWriteGasVolume);
            if (!g.STCWriteGas) continue;
            // The three whole-region series are interleaved record by record, whereas each probe's
            // series is written in one piece.
            for (int r = 0; r < records; ++r)
                for (const ExtendedSeries* series : {&b.STCGas, &b.STCGasMin, &b.STCGasMax}) {
                    const ExtendedElement e = AlignedElement(*series, records, r);
                    F.WriteReal(e.TimeValue);
                    F.WriteReal(e.Value);
                }
            if (g.STCWriteGasVolume) {
                WriteProbes(F, records, g.STCNumGasPoint, b.STCPointGas, g.STCGasPoints);
                WriteProbes(F, records, g.STCNumGasVolume, b.STCVolumeGas, g.STCGasVolumes);
            }
        }
    }
    if (flags.ExtraFlag)
        flags.ExtraFlag(F);
    else
        WriteExtraStatisticFlag(F, s);
    F.WriteBoolLine(s.NonWriteGasT);
    if (s.NonWriteGasT) F.WriteInt(s.PeriodNonWriteGasT);
    if (flags.ExtraFlags)
        flags.ExtraFlags(F);
    else
        WriteExtraStatisticFlags(F, s);
}

}  // namespace solver
