// The "StatisticInfo" and "UstanovlInfo" sections of the calculation file:
// the settings, counters and series as they are stored. Recording and
// measuring the series belong to the statistics and steady-state stages.
#include "LPMRegionCell.h"
#include "platform/Errors.h"

namespace solver {

using platform::TextReader;
using platform::TextWriter;

namespace {
// The order of the quantities in the statistics section and in the
// steady-state section.
constexpr GasQuantity kStatisticOrder[4] = {kQuantityT, kQuantityV, kQuantityP, kQuantityR};
// Reading and writing both walk these arrays, so their order is the file format. T and V change
// places between the two sections; the arrays cannot be merged.
constexpr GasQuantity kUstanovlOrder[4] = {kQuantityV, kQuantityT, kQuantityP, kQuantityR};

// Element n of a series; a series shorter than the count it is written with
// gives zeros for the missing records.
ExtendedElement ElementOr0(const ExtendedSeries& s, int n) {
    return static_cast<std::size_t>(n) < s.size() ? s[static_cast<std::size_t>(n)] : ExtendedElement{};
}

const ExtendedSeries& EntryOrEmpty(const std::vector<ExtendedSeries>& probes, int n) {
    // The empty series is static because a reference to it is returned and must stay valid after
    // the call.
    static const ExtendedSeries empty;
    return n >= 0 && static_cast<std::size_t>(n) < probes.size() ? probes[static_cast<std::size_t>(n)] : empty;
}

// Writes exactly `records` pairs whatever the series holds, since the reader relies on the
// announced count alone.
void WriteTimeValues(TextWriter& F, const ExtendedSeries& s, int records) {
    for (int n = 0; n < records; ++n) {
        const ExtendedElement e = ElementOr0(s, n);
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

// Probe points (3 index lines) or boxes (6 bound lines) of one quantity,
// read from the section with their series and copied to the settings file.
void ReadProbes(RegionFileReader& F, TextWriter& S, int indexLines, int records, int& count,
                std::vector<ExtendedSeries>& series) {
    // A count of zero or less ends here with the series left as they were; the count has still
    // been passed to the settings file, so that file stays readable.
    count = F.ReadInt("число зондов");
    S.WriteInt(count);
    if (count <= 0) return;
    // Grown entry by entry: the file must hold every probe it announces.
    std::vector<ExtendedSeries> read(1);
    // Probes are numbered from 1 and entry 0 stays empty. With count = 2, three index lines and 5
    // records, each probe takes 3 integers and 10 reals, and the result has 3 entries. It replaces
    // `series` only once every probe has been read.
    for (int p = 1; p <= count; ++p) {
        for (int l = 0; l < indexLines; ++l) S.WriteInt(F.ReadInt("индекс зонда"));
        read.push_back(ReadTimeValues(F, records));
    }
    series = std::move(read);
}

// The same from the settings file to the section; `write` false passes the
// lines over.
void CopyProbes(TextReader& S, TextWriter& F, int indexLines, int records, bool write, int& count,
                const std::vector<ExtendedSeries>& series) {
    // The count is read even when nothing is written, because the following settings can be found
    // only by stepping over each probe's index lines. The member `count` then keeps its value.
    const int n = S.ReadInt();
    if (write) {
        count = n;
        F.WriteInt(n);
    }
    for (int p = 1; p <= n; ++p) {
        // A damaged count must not run on past the end of the file.
        if (S.Eof())
            throw platform::InputError("Файл «" + S.Name() + "» обрывается: нет координат зонда " +
                                       std::to_string(p) + " из " + std::to_string(n));
        for (int l = 0; l < indexLines; ++l) {
            const int index = S.ReadInt();
            if (write) F.WriteInt(index);
        }
        // A probe listed in the settings without a recorded series gets zeros: with 3 probes
        // listed and series for 2, the third is written as `records` pairs of zeros.
        if (write) WriteTimeValues(F, EntryOrEmpty(series, p), records);
    }
}

// Flag lines copied between the section and the settings file; a line
// other than "1" is copied as "0".
template <class Reader>
void CopyFlagLines(Reader& from, TextWriter& to, int lines) {
    for (int l = 0; l < lines; ++l) {
        // Set anew for each line, so that no value carries over from the line before.
        bool flag = false;
        from.ReadBoolLine(flag);
        to.WriteBoolLine(flag);
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// Statistics section

void TRegionCell::LoadStatisticInfo(RegionFileReader& F, TextWriter& S) {
    // The title line must already have been read, as SaveStatisticInfo writes one and it is not
    // read here. Each setting goes to its member and at once to the settings file S, in the order
    // in which SaveStatisticInfo reads it back. The series go to the members only.
    F.ReadBoolLine(GasStatistic);
    S.WriteBoolLine(GasStatistic);
    if (GasStatistic) {
        GasStatisticPeriod = F.ReadInt("период статистики");
        NumberGasStatisticSteps = F.ReadInt("число записей статистики");
        if (NumberGasStatisticSteps < 0) F.Fail("отрицательное число записей статистики");
        // Only the period goes to the settings file. The number of records is not repeated there:
        // on saving it comes from the member.
        S.WriteInt(GasStatisticPeriod);
        const int N = NumberGasStatisticSteps;
        for (const GasQuantity q : kStatisticOrder) {
            GasStatisticBlock& b = STC[q];
            F.ReadBoolLine(b.STCWriteGas);
            F.ReadBoolLine(b.STCWriteGasVolume);
            S.WriteBoolLine(b.STCWriteGas);
            S.WriteBoolLine(b.STCWriteGasVolume);
            if (b.STCWriteGas) {
                // One record is six reals: time and value of the mean, then of the minimum, then
                // of the maximum. They are gathered in local series, and the block's own are
                // replaced after all N records have been read.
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
                    ReadProbes(F, S, 3, N, b.STCNumGasPoint, b.STCPointGas);
                    ReadProbes(F, S, 6, N, b.STCNumGasVolume, b.STCVolumeGas);
                }
            } else if (b.STCWriteGasVolume) {
                // The section holds no probes here; the settings file still
                // needs its two counts to stay readable.
                S.WriteInt(0);
                S.WriteInt(0);
            }
        }
    }
    // One extra flag stands before the STCNonWriteGasT lines and three after them. The save side
    // calls its counterparts at the same two places, which keeps the files in step.
    LoadExtraStatisticFlag(F, S);
    F.ReadBoolLine(STCNonWriteGasT);
    S.WriteBoolLine(STCNonWriteGasT);
    if (STCNonWriteGasT) {
        // The period line exists only when the flag is set, in the section as in the settings
        // file.
        STCPeriodNonWriteGasT = F.ReadInt("период");
        S.WriteInt(STCPeriodNonWriteGasT);
    }
    LoadExtraStatisticFlags(F, S);
}

void TRegionCell::SaveStatisticInfo(TextWriter& F) {
    // The settings come from the file, not from the members, and overwrite the members on the way;
    // that is why this method is not const. The recorded series are taken from memory.
    TextReader S(kStatisticParametersFile);
    S.ReadBoolLine(GasStatistic);
    F.WriteLine("StatisticInfo");
    F.WriteBoolLine(GasStatistic);
    if (GasStatistic) {
        GasStatisticPeriod = S.ReadInt();
        F.WriteInt(GasStatisticPeriod);
        // The count comes from the recording itself. If a quantity was switched on in the settings
        // later, its missing records are filled with zeros, so the section still holds N of them.
        const int N = NumberGasStatisticSteps;
        F.WriteInt(N);
        for (const GasQuantity q : kStatisticOrder) {
            GasStatisticBlock& b = STC[q];
            S.ReadBoolLine(b.STCWriteGas);
            S.ReadBoolLine(b.STCWriteGasVolume);
            F.WriteBoolLine(b.STCWriteGas);
            F.WriteBoolLine(b.STCWriteGasVolume);
            if (b.STCWriteGas) {
                for (int n = 0; n < N; ++n)
                    for (const ExtendedSeries* s : {&b.STCGas, &b.STCGasMin, &b.STCGasMax}) {
                        const ExtendedElement e = ElementOr0(*s, n);
                        F.WriteReal(e.TimeValue);
                        F.WriteReal(e.Value);
                    }
            }
            if (b.STCWriteGasVolume) {
                // Probes are stored only with the whole-region series; else
                // their lines of the settings file are passed over.
                CopyProbes(S, F, 3, N, b.STCWriteGas, b.STCNumGasPoint, b.STCPointGas);
                CopyProbes(S, F, 6, N, b.STCWriteGas, b.STCNumGasVolume, b.STCVolumeGas);
            }
        }
    }
    SaveExtraStatisticFlag(S, F);
    S.ReadBoolLine(STCNonWriteGasT);
    F.WriteBoolLine(STCNonWriteGasT);
    if (STCNonWriteGasT) {
        STCPeriodNonWriteGasT = S.ReadInt();
        F.WriteInt(STCPeriodNonWriteGasT);
    }
    SaveExtraStatisticFlags(S, F);
}

// These four copy the flags through without keeping them in members. The line counts, 1 and 3,
// must agree between loading and saving, or the lines that follow would be misread.
void TRegionCell::LoadExtraStatisticFlag(RegionFileReader& F, TextWriter& S) { CopyFlagLines(F, S, 1); }
void TRegionCell::SaveExtraStatisticFlag(TextReader& S, TextWriter& F) { CopyFlagLines(S, F, 1); }
void TRegionCell::LoadExtraStatisticFlags(RegionFileReader& F, TextWriter& S) { CopyFlagLines(F, S, 3); }
void TRegionCell::SaveExtraStatisticFlags(TextReader& S, TextWriter& F) { CopyFlagLines(S, F, 3); }

// ---------------------------------------------------------------------------
// Steady-state section

void TRegionCell::ResetUstanovlParameters() {
    // Clears the switches, counters and periods. The series already held are not touched, but with
    // their flags off SaveUstanovlInfo does not write them.
    Ustanovl = false;
    Ust_Gas = {};
    Ust_SolidT = false;
    NumberGasUastanovlSteps = NumberSolidUastanovlSteps = 0;
    GasUstanovlPeriod = SolidUstanovlPeriod = 0;
}

// Gives each watched quantity a zeroed array with one element per gas cell, so the cell types must
// be set before the call. The arrays are compact: 10 gas cells in a 3 x 3 x 3 region give 10
// elements, not 27. Earlier contents are lost.
void TRegionCell::CreateUstanovlPoles() {
    if (!Ustanovl) return;
    std::size_t gas = 0;
    for (int i = 1; i <= Nx; ++i)
        for (int j = 1; j <= Ny; ++j)
            for (int k = 1; k <= Nz; ++k)
                if (Pole(i, j, k).TypeCell == kGasCell) ++gas;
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
    NumberSolidUastanovlSteps = F.ReadInt("число измерений");
    for (const GasQuantity q : kUstanovlOrder) F.ReadBoolLine(Ust_Gas[q]);
    F.ReadBoolLine(Ust_SolidT);
    // Needs the flags just read. It does nothing when Ustanovl is off, yet the series below are
    // still read by their own flags, so the reading position stays right.
    CreateUstanovlPoles();
    // One record fewer than the counter: a counter of 5 means 4 records of three reals. A counter
    // of 0 gives -1, and the loops below do not run.
    const int records = NumberGasUastanovlSteps - 1;
    for (const GasQuantity q : kUstanovlOrder) {
        if (!Ust_Gas[q]) continue;
        UstanovlSeries series;
        for (int n = 0; n < records; ++n) {
            ExtendedElement middle, max;
            // The file holds one time for both series, so the mean and the maximum difference of a
            // record share it.
            middle.TimeValue = max.TimeValue = F.ReadReal("время");
            middle.Value = F.ReadReal("средняя разница");
            max.Value = F.ReadReal("максимальная разница");
            series.Middle.push_back(middle);
            series.Max.push_back(max);
        }
        // The old series is replaced whole, after its last record has been read. A quantity whose
        // flag is off keeps the series it had.
        Ust_GasSeries[q] = std::move(series);
    }
    if (Ust_SolidT) LoadSolidUstanovlInfo(F);
}

void TRegionCell::SaveUstanovlInfo(TextWriter& F) const {
    // The title is written here, while LoadUstanovlInfo begins with the line after it. From there
    // on the two must match line by line.
    F.WriteLine("UstanovlInfo");
    F.WriteBoolLine(Ustanovl);
    F.WriteInt(GasUstanovlPeriod);
    F.WriteInt(SolidUstanovlPeriod);
    F.WriteInt(NumberGasUastanovlSteps);
    F.WriteInt(NumberSolidUastanovlSteps);
    for (const GasQuantity q : kUstanovlOrder) F.WriteBoolLine(Ust_Gas[q]);
    F.WriteBoolLine(Ust_SolidT);
    const int records = NumberGasUastanovlSteps - 1;
    for (const GasQuantity q : kUstanovlOrder) {
        if (!Ust_Gas[q]) continue;
        const UstanovlSeries& s = Ust_GasSeries[q];
        for (int n = 0; n < records; ++n) {
            const ExtendedElement middle = ElementOr0(s.Middle, n);
            F.WriteReal(middle.TimeValue);
            F.WriteReal(middle.Value);
            // Only the value of the maximum is written: its time equals that of the mean, already
            // stored above. A series that is too short is filled up with zeros.
            F.WriteReal(ElementOr0(s.Max, n).Value);
        }
    }
    if (Ust_SolidT) SaveSolidUstanovlInfo(F);
}

}  // namespace solver
