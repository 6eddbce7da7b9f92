// The "StatisticInfo" and "UstanovlInfo" sections of the calculation file:
// the settings, counters and series as they are stored, and the settings a
// section is written with.
#include <algorithm>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCell.h"

namespace solver {

using platform::TextReader;
using platform::TextWriter;

namespace {
// The order of the quantities in the statistics section and in the
// steady-state section.
constexpr GasQuantity kStatisticOrder[4] = {kQuantityT, kQuantityV, kQuantityP, kQuantityR};
constexpr GasQuantity kUstanovlOrder[4] = {kQuantityV, kQuantityT, kQuantityP, kQuantityR};

// Record r of `records` written from a series of another length. The
// records a series lacks are its earliest ones (a quantity or a probe
// switched on late): they repeat its first element, so a graph shows no
// point that was never recorded; a series that recorded nothing (a probe
// on a wall) gives zeros. A longer series gives its last `records`.
ExtendedElement AlignedElement(const ExtendedSeries& s, int records, int r) {
    if (s.empty()) return {};
    const long long index = static_cast<long long>(r) + static_cast<long long>(s.size()) - records;
    return index < 0 ? s.front() : s[static_cast<std::size_t>(index)];
}

const ExtendedSeries& EntryOrEmpty(const std::vector<ExtendedSeries>& probes, int n) {
    static const ExtendedSeries empty;
    return n >= 0 && static_cast<std::size_t>(n) < probes.size() ? probes[static_cast<std::size_t>(n)] : empty;
}

template <class Entry>
Entry EntryOrZero(const std::vector<Entry>& list, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : Entry{};
}

// The number of records a section really holds: the count it promises,
// cut to the longest series it writes, so that no series is padded with
// records nobody took (a region without gas cells, quantities all switched
// on late). Without any series to write the count stays.
int RecordsToWrite(int promised, const std::vector<const ExtendedSeries*>& written) {
    if (promised <= 0 || written.empty()) return std::max(promised, 0);
    std::size_t longest = 0;
    for (const ExtendedSeries* s : written) longest = std::max(longest, s->size());
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(promised), longest));
}

void WriteTimeValues(TextWriter& F, const ExtendedSeries& s, int records) {
    for (int r = 0; r < records; ++r) {
        const ExtendedElement e = AlignedElement(s, records, r);
        F.WriteReal(e.TimeValue);
        F.WriteReal(e.Value);
    }
}

ExtendedSeries ReadTimeValues(RegionFileReader& F, int records) {
    ExtendedSeries s;
    for (int n = 0; n < records; ++n) {
        ExtendedElement e;
        e.TimeValue = F.ReadReal("время");
        e.Value = F.ReadReal("значение");
        s.push_back(e);
    }
    return s;
}

// Probe cells or boxes of one quantity with their series. A count of 0 or
// less leaves the lists as they were.
template <class Entry>
void ReadProbes(RegionFileReader& F, int records, int& count, std::vector<ExtendedSeries>& series,
                std::vector<Entry>& entries) {
    count = F.ReadInt("число зондов");
    if (count <= 0) return;
    // Grown entry by entry: the file must hold every probe it announces.
    std::vector<ExtendedSeries> readSeries(1);
    std::vector<Entry> readEntries(1);
    for (int p = 1; p <= count; ++p) {
        ReadStatisticEntry([&F] { return F.ReadInt("индекс зонда"); }, readEntries.emplace_back());
        readSeries.push_back(ReadTimeValues(F, records));
    }
    series = std::move(readSeries);
    entries = std::move(readEntries);
}

template <class Entry>
void WriteProbes(TextWriter& F, int records, int count, const std::vector<ExtendedSeries>& series,
                 const std::vector<Entry>& entries) {
    F.WriteInt(count);
    for (int p = 1; p <= count; ++p) {
        WriteStatisticEntry(F, EntryOrZero(entries, p));
        WriteTimeValues(F, EntryOrEmpty(series, p), records);
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// Statistics section

void TRegionCell::LoadStatisticInfo(RegionFileReader& F, TextWriter& S) {
    // What the section does not reach keeps its value.
    StatisticParameters settings = StatisticSettings;
    F.ReadBoolLine(GasStatistic);
    settings.GasStatistic = GasStatistic;
    if (GasStatistic) {
        GasStatisticPeriod = F.ReadInt("период статистики");
        NumberGasStatisticSteps = F.ReadInt("число записей статистики");
        if (NumberGasStatisticSteps < 0) F.Fail("отрицательное число записей статистики");
        settings.GasStatisticPeriod = GasStatisticPeriod;
        const int N = NumberGasStatisticSteps;
        for (const GasQuantity q : kStatisticOrder) {
            GasStatisticBlock& b = STC[q];
            GasProbeSettings& g = settings.Gas[q];
            F.ReadBoolLine(b.STCWriteGas);
            F.ReadBoolLine(b.STCWriteGasVolume);
            g.STCWriteGas = b.STCWriteGas;
            g.STCWriteGasVolume = b.STCWriteGasVolume;
            // Probes are stored only with the whole-region series.
            if (!b.STCWriteGas) continue;
            ExtendedSeries mean, minimum, maximum;
            for (int n = 0; n < N; ++n) {
                for (ExtendedSeries* s : {&mean, &minimum, &maximum}) {
                    ExtendedElement e;
                    e.TimeValue = F.ReadReal("время");
                    e.Value = F.ReadReal("значение");
                    s->push_back(e);
                }
            }
            b.STCGas = std::move(mean);
            b.STCGasMin = std::move(minimum);
            b.STCGasMax = std::move(maximum);
            if (b.STCWriteGasVolume) {
                ReadProbes(F, N, b.STCNumGasPoint, b.STCPointGas, g.STCGasPoints);
                ReadProbes(F, N, b.STCNumGasVolume, b.STCVolumeGas, g.STCGasVolumes);
                g.STCNumGasPoint = b.STCNumGasPoint;
                g.STCNumGasVolume = b.STCNumGasVolume;
            }
        }
    }
    LoadExtraStatisticFlag(F, settings);
    F.ReadBoolLine(STCNonWriteGasT);
    settings.NonWriteGasT = STCNonWriteGasT;
    if (STCNonWriteGasT) {
        STCPeriodNonWriteGasT = F.ReadInt("период");
        settings.PeriodNonWriteGasT = STCPeriodNonWriteGasT;
    }
    LoadExtraStatisticFlags(F, settings);
    // The settings file in its full form, whole: a flag set in the section
    // brings its period line with it, so the lines after it stay in place.
    WriteStatisticParameters(S, settings, StatisticForm::Full);
    StatisticSettings = std::move(settings);
}

void TRegionCell::SaveStatisticInfo(TextWriter& F) {
    StatisticParameters s = StatisticSettingsForSave();
    // Saving brings the region's settings in line with what it writes.
    ApplyGasStatisticSettings(s);
    STCNonWriteGasT = s.NonWriteGasT;
    if (STCNonWriteGasT) STCPeriodNonWriteGasT = s.PeriodNonWriteGasT;

    F.WriteLine("StatisticInfo");
    F.WriteBoolLine(GasStatistic);
    if (GasStatistic) {
        F.WriteInt(GasStatisticPeriod);
        std::vector<const ExtendedSeries*> written;
        for (const GasQuantity q : kStatisticOrder) {
            const GasStatisticBlock& b = STC[q];
            if (!b.STCWriteGas) continue;
            for (const ExtendedSeries* series : {&b.STCGas, &b.STCGasMin, &b.STCGasMax}) written.push_back(series);
            if (!b.STCWriteGasVolume) continue;
            for (int p = 1; p <= b.STCNumGasPoint; ++p) written.push_back(&EntryOrEmpty(b.STCPointGas, p));
            for (int p = 1; p <= b.STCNumGasVolume; ++p) written.push_back(&EntryOrEmpty(b.STCVolumeGas, p));
        }
        const int records = RecordsToWrite(NumberGasStatisticSteps, written);
        F.WriteInt(written.empty() ? NumberGasStatisticSteps : records);
        for (const GasQuantity q : kStatisticOrder) {
            const GasStatisticBlock& b = STC[q];
            F.WriteBoolLine(b.STCWriteGas);
            F.WriteBoolLine(b.STCWriteGasVolume);
            if (!b.STCWriteGas) continue;
            for (int r = 0; r < records; ++r)
                for (const ExtendedSeries* series : {&b.STCGas, &b.STCGasMin, &b.STCGasMax}) {
                    const ExtendedElement e = AlignedElement(*series, records, r);
                    F.WriteReal(e.TimeValue);
                    F.WriteReal(e.Value);
                }
            if (b.STCWriteGasVolume) {
                const GasProbeSettings& g = s.Gas[q];
                WriteProbes(F, records, b.STCNumGasPoint, b.STCPointGas, g.STCGasPoints);
                WriteProbes(F, records, b.STCNumGasVolume, b.STCVolumeGas, g.STCGasVolumes);
            }
        }
    }
    SaveExtraStatisticFlag(s, F);
    F.WriteBoolLine(STCNonWriteGasT);
    if (STCNonWriteGasT) F.WriteInt(STCPeriodNonWriteGasT);
    SaveExtraStatisticFlags(s, F);
    StatisticSettings = std::move(s);
}

void TRegionCell::LoadExtraStatisticFlag(RegionFileReader& F, StatisticParameters& S) {
    F.ReadBoolLine(S.SolidStatistic);
}
void TRegionCell::SaveExtraStatisticFlag(const StatisticParameters& S, TextWriter& F) {
    F.WriteBoolLine(S.SolidStatistic);
}
void TRegionCell::LoadExtraStatisticFlags(RegionFileReader& F, StatisticParameters& S) {
    F.ReadBoolLine(S.NonWriteSolidT);
    F.ReadBoolLine(S.NonWriteHeatFlows);
    F.ReadBoolLine(S.WriteHeatFlows);
}
void TRegionCell::SaveExtraStatisticFlags(const StatisticParameters& S, TextWriter& F) {
    for (const bool flag : {S.NonWriteSolidT, S.NonWriteHeatFlows, S.WriteHeatFlows}) F.WriteBoolLine(flag);
}

// ---------------------------------------------------------------------------
// Steady-state section

void TRegionCell::ResetUstanovlParameters() {
    Ustanovl = false;
    Ust_Gas = {};
    Ust_SolidT = false;
    NumberGasUastanovlSteps = NumberSolidUastanovlSteps = 0;
    GasUstanovlPeriod = SolidUstanovlPeriod = 0;
}

void TRegionCell::CreateUstanovlPoles() {
    if (!Ustanovl) return;
    const std::size_t gas = GasCells().size();
    if (Ust_Gas[kQuantityV]) GasV_Pole.assign(gas, VectorValue{});
    if (Ust_Gas[kQuantityT]) GasT_Pole.assign(gas, ScalarValue{});
    if (Ust_Gas[kQuantityP]) GasP_Pole.assign(gas, ScalarValue{});
    if (Ust_Gas[kQuantityR]) GasR_Pole.assign(gas, ScalarValue{});
    if (Ust_SolidT) CreateSolidUstanovlPoles();
}

void TRegionCell::LoadUstanovlInfo(RegionFileReader& F) {
    F.ReadBoolLine(Ustanovl);
    GasUstanovlPeriod = F.ReadInt("период");
    SolidUstanovlPeriod = F.ReadInt("период");
    NumberGasUastanovlSteps = F.ReadInt("число измерений");
    if (NumberGasUastanovlSteps < 0) F.Fail("отрицательное число измерений установления");
    NumberSolidUastanovlSteps = F.ReadInt("число измерений");
    for (const GasQuantity q : kUstanovlOrder) F.ReadBoolLine(Ust_Gas[q]);
    F.ReadBoolLine(Ust_SolidT);
    CreateUstanovlPoles();
    const int records = NumberGasUastanovlSteps - 1;
    for (const GasQuantity q : kUstanovlOrder) {
        if (!Ust_Gas[q]) continue;
        UstanovlSeries series;
        for (int n = 0; n < records; ++n) {
            ExtendedElement middle, max;
            middle.TimeValue = max.TimeValue = F.ReadReal("время");
            middle.Value = F.ReadReal("средняя разница");
            max.Value = F.ReadReal("максимальная разница");
            series.Middle.push_back(middle);
            series.Max.push_back(max);
        }
        Ust_GasSeries[q] = std::move(series);
    }
    if (Ust_SolidT) LoadSolidUstanovlInfo(F);
}

void TRegionCell::SaveUstanovlInfo(TextWriter& F) const {
    // N measurements promise N - 1 records per watched quantity; the count
    // written is the one the series really hold (see RecordsToWrite).
    std::vector<const ExtendedSeries*> written;
    for (const GasQuantity q : kUstanovlOrder)
        if (Ust_Gas[q]) {
            written.push_back(&Ust_GasSeries[q].Middle);
            written.push_back(&Ust_GasSeries[q].Max);
        }
    const int promised = std::max(NumberGasUastanovlSteps - 1, 0);
    const int records = RecordsToWrite(promised, written);
    F.WriteLine("UstanovlInfo");
    F.WriteBoolLine(Ustanovl);
    F.WriteInt(GasUstanovlPeriod);
    F.WriteInt(SolidUstanovlPeriod);
    F.WriteInt(records < promised ? records + 1 : NumberGasUastanovlSteps);
    F.WriteInt(NumberSolidUastanovlSteps);
    for (const GasQuantity q : kUstanovlOrder) F.WriteBoolLine(Ust_Gas[q]);
    F.WriteBoolLine(Ust_SolidT);
    for (const GasQuantity q : kUstanovlOrder) {
        if (!Ust_Gas[q]) continue;
        const UstanovlSeries& s = Ust_GasSeries[q];
        for (int r = 0; r < records; ++r) {
            const ExtendedElement middle = AlignedElement(s.Middle, records, r);
            F.WriteReal(middle.TimeValue);
            F.WriteReal(middle.Value);
            F.WriteReal(AlignedElement(s.Max, records, r).Value);
        }
    }
    if (Ust_SolidT) SaveSolidUstanovlInfo(F);
}

}  // namespace solver
