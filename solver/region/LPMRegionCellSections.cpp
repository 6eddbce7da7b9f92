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
// Both the flags and the series of the steady-state section follow this order on loading and on
// saving, so a change here changes the file format.
constexpr GasQuantity kUstanovlOrder[4] = {kQuantityV, kQuantityT, kQuantityP, kQuantityR};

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
    // count is the region's own field, so the number from the file stays in it even when the lists
    // are left alone.
    count = F.ReadInt("число зондов");
    if (count <= 0) return;
    // Grown entry by entry: the file must hold every probe it announces.
    std::vector<ExtendedSeries> readSeries(1);
    // Probes are numbered from 1, so slot 0 of both lists is a filler: 3 announced probes give
    // lists of 4 entries, and probe 3 sits at index 3.
    std::vector<Entry> readEntries(1);
    for (int p = 1; p <= count; ++p) {
        ReadStatisticEntry([&F] { return F.ReadInt("индекс зонда"); }, readEntries.emplace_back());
        readSeries.push_back(ReadTimeValues(F, records));
    }
    // Both lists are replaced together once the last probe is in; a read that throws in the loop
    // leaves the old ones.
    series = std::move(readSeries);
    entries = std::move(readEntries);
}

}  // namespace

// ---------------------------------------------------------------------------
// Statistics section

void TRegionCell::LoadStatisticInfo(RegionFileReader& F, TextWriter& S) {
    // What the section does not reach keeps its value.
    StatisticParameters settings = StatisticSettings;
    // The flags and periods read below go into the region's fields and into the settings copy
    // alike; the copy is what the settings file receives and what becomes StatisticSettings at the
    // end.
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
            // Both flags are stored for a quantity even when nothing else of it is, so they are
            // read before the block can be skipped.
            F.ReadBoolLine(b.STCWriteGas);
            F.ReadBoolLine(b.STCWriteGasVolume);
            g.STCWriteGas = b.STCWriteGas;
            g.STCWriteGasVolume = b.STCWriteGasVolume;
            // Probes are stored only with the whole-region series.
            if (!b.STCWriteGas) continue;
            // A record is six lines, a time and a value each for mean, minimum and maximum, so N =
            // 2 takes 12 lines. The region's series are then replaced whole, not appended to.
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
    // One flag is read here and three more after the gas period line; the two calls must stay at
    // these places for the lines to match.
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
    // Stored last, so an exception above leaves StatisticSettings as it was. The fields have
    // already changed by then; LoadExternalDataStatistic puts them back itself.
    StatisticSettings = std::move(settings);
}

// Not const: the settings are fetched, applied to the fields and only then written, because the
// section writer is handed STC itself, whose probe lists the applying step resizes.
void TRegionCell::SaveStatisticInfo(TextWriter& F) {
    StatisticParameters s = StatisticSettingsForSave();
    // Saving brings the region's settings in line with what it writes.
    ApplyGasStatisticSettings(s);
    STCNonWriteGasT = s.NonWriteGasT;
    if (STCNonWriteGasT) STCPeriodNonWriteGasT = s.PeriodNonWriteGasT;
    WriteStatisticSection(F, s, {NumberGasStatisticSteps, &STC},
                          {[&](TextWriter& f) { SaveExtraStatisticFlag(s, f); },
                           [&](TextWriter& f) { SaveExtraStatisticFlags(s, f); }});
    StatisticSettings = std::move(s);
}

void TRegionCell::LoadExtraStatisticFlag(RegionFileReader& F, StatisticParameters& S) {
    F.ReadBoolLine(S.SolidStatistic);
}
void TRegionCell::SaveExtraStatisticFlag(const StatisticParameters& S, TextWriter& F) {
    WriteExtraStatisticFlag(F, S);
}
void TRegionCell::LoadExtraStatisticFlags(RegionFileReader& F, StatisticParameters& S) {
    F.ReadBoolLine(S.NonWriteSolidT);
    F.ReadBoolLine(S.NonWriteHeatFlows);
    F.ReadBoolLine(S.WriteHeatFlows);
}
void TRegionCell::SaveExtraStatisticFlags(const StatisticParameters& S, TextWriter& F) {
    WriteExtraStatisticFlags(F, S);
}

// ---------------------------------------------------------------------------
// Steady-state section

void TRegionCell::ResetUstanovlParameters() {
    Ustanovl = false;
    // Clears the flag of each quantity; the recorded series and the difference arrays are not
    // touched here.
    Ust_Gas = {};
    Ust_SolidT = false;
    NumberGasUastanovlSteps = NumberSolidUastanovlSteps = 0;
    GasUstanovlPeriod = SolidUstanovlPeriod = 0;
}

void TRegionCell::CreateUstanovlPoles() {
    if (!Ustanovl) return;
    // The watched quantities get one element per gas cell. assign also overwrites what the arrays
    // held, so a second call starts them afresh.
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
    // Has to follow the flags, which decide which arrays are made.
    CreateUstanovlPoles();
    // A count of 5 brings 4 records; a count of 0 gives -1, and the loops below then read nothing.
    const int records = NumberGasUastanovlSteps - 1;
    for (const GasQuantity q : kUstanovlOrder) {
        if (!Ust_Gas[q]) continue;
        UstanovlSeries series;
        for (int n = 0; n < records; ++n) {
            ExtendedElement middle, max;
            // A record is three lines: one time shared by both series, the mean difference and the
            // largest difference.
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
    // The loader reads one record fewer than this number. With 10 measurements 9 records are
    // promised; if the series hold 7, 8 is written and 7 are read back. Without a shortfall the
    // counter goes out unchanged, so 0 stays 0 instead of becoming 1.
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
            // The time of the maximum is not written; the loader gives it the time of the mean.
            F.WriteReal(AlignedElement(s.Max, records, r).Value);
        }
    }
    if (Ust_SolidT) SaveSolidUstanovlInfo(F);
}

}  // namespace solver
