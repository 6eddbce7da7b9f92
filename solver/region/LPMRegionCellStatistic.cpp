// Probe statistics: the series recorded while the calculation runs, their
// hand-out, the statistics file (.dsc) and the statistics settings of the
// region.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "solver/region/LPMRegionCell.h"

namespace solver {

using platform::TextReader;
using platform::TextWriter;

namespace {
// One record of a series; the first record of a calculation (N = 1) starts
// the series anew.
void AddRecord(ExtendedSeries& s, bool first, Extended time, Extended value) {
    // Without this a new calculation would append its records to those of the previous one or of a
    // loaded file.
    if (first) s.clear();
    ExtendedElement e;
    e.Value = value;
    e.TimeValue = time;
    s.push_back(e);
}

// The newest record of the first quantity whose whole-region series is
// recorded and holds one; nullptr when there is none.
const ExtendedElement* LastGasRecord(bool gasStatistic, const std::array<GasStatisticBlock, 4>& stc) {
    // With gas statistics switched off, series still held in the blocks do not count.
    if (!gasStatistic) return nullptr;
    for (const GasQuantity q : {kQuantityT, kQuantityV, kQuantityP, kQuantityR})
        if (stc[q].STCWriteGas && !stc[q].STCGas.empty()) return &stc[q].STCGas.back();
    return nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------
// Recording

void TRegionCell::STCSetWriteGas(GasQuantity q) {
    // Block by block on the step's threads, then the blocks in order: the
    // same bits on any number of threads.
    struct alignas(64) Part {
        // n == 0 marks the other members as not yet set. The alignment gives each block's result
        // its own 64 bytes, so threads storing neighbouring parts do not write to the same stretch
        // of memory.
        std::size_t n = 0;
        Extended sum = 0, minimum = 0, maximum = 0;
    };
    std::vector<Part> parts(GasBlocks());
    WithGasQuantity(q, [&](auto quantity) {
        ForEachGasCellBlock([&](std::size_t block, auto&& each) {
            // Gathered in a local and stored once at the end of the block, so the shared vector is
            // not written per cell.
            Part p;
            each([&p, quantity](std::size_t, const TRegionCellValues& values) {
                const Extended v = GasValue(quantity, values);
                // The first value is taken unconditionally; otherwise the initial 0 would win as
                // the minimum of, say, 280 and 300.
                if (p.n == 0 || v < p.minimum) p.minimum = v;
                if (p.n == 0 || v > p.maximum) p.maximum = v;
                p.sum += v;
                ++p.n;
            });
            parts[block] = p;
        });
    });
    std::size_t n = 0;
    Extended sum = 0, minimum = 0, maximum = 0;
    for (const Part& p : parts) {
        // A part without cells still holds zeros, which would pass for a real minimum or maximum.
        if (p.n == 0) continue;
        if (n == 0 || p.minimum < minimum) minimum = p.minimum;
        if (n == 0 || p.maximum > maximum) maximum = p.maximum;
        sum += p.sum;
        n += p.n;
    }
    // A region without gas cells gets no record, and the division below never sees n = 0.
    if (n == 0) return;
    GasStatisticBlock& b = STC[q];
    // The step counter must already include the record being made: at 1 all three series restart,
    // from 2 on they grow by one element each.
    const bool first = NumberGasStatisticSteps == 1;
    // A plain mean over the cells, each counting the same whatever its size: 280, 300 and 350 give
    // 310.
    AddRecord(b.STCGas, first, t, sum / static_cast<Extended>(n));
    AddRecord(b.STCGasMin, first, t, minimum);
    AddRecord(b.STCGasMax, first, t, maximum);
}

void TRegionCell::STCSetWriteGasPoints(GasQuantity q, int Number, int i, int j, int k) {
    std::vector<ExtendedSeries>& probes = STC[q].STCPointGas;
    // Slot 0 is the filler, so a list of 4 accepts the numbers 1 to 3; others are ignored.
    if (Number < 1 || static_cast<std::size_t>(Number) >= probes.size()) return;
    // Only an interior gas cell has a value; the fictive layers are type 0 too.
    if (i < 1 || i > Nx || j < 1 || j > Ny || k < 1 || k > Nz || Pole(i, j, k).TypeCell != kGasCell) return;
    const Cell* c = std::as_const(*this).CellAt(i, j, k);
    if (!c) return;
    AddRecord(probes[static_cast<std::size_t>(Number)], NumberGasStatisticSteps == 1, t,
              GasValue(q, ShownValues(i, j, k, *c)));
}

void TRegionCell::STCSetWriteGasVolumes(GasQuantity q, int Number, int i1, int j1, int k1, int i2, int j2, int k2) {
    std::vector<ExtendedSeries>& probes = STC[q].STCVolumeGas;
    if (Number < 1 || static_cast<std::size_t>(Number) >= probes.size()) return;
    // The box may be given by any two opposite corners. The swaps come before the clipping, which
    // relies on i1 being the lower bound and i2 the upper.
    if (i2 < i1) std::swap(i1, i2);
    if (j2 < j1) std::swap(j1, j2);
    if (k2 < k1) std::swap(k1, k2);
    // Cells outside the interior are no gas cells.
    i1 = std::max(i1, 1), j1 = std::max(j1, 1), k1 = std::max(k1, 1);
    // With Nx = 10 a box over i = 8..14 shrinks to 8..10, while 12..14 becomes 12..10, for which
    // the loop does not run and no record is made.
    i2 = std::min(i2, Nx), j2 = std::min(j2, Ny), k2 = std::min(k2, Nz);
    std::size_t n = 0;
    Extended sum = 0;
    for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j)
            for (int k = k1; k <= k2; ++k) {
                // Other cells are left out of both the sum and the count, so they do not dilute
                // the mean.
                if (Pole(i, j, k).TypeCell != kGasCell) continue;
                const Cell* c = std::as_const(*this).CellAt(i, j, k);
                if (!c) continue;
                sum += GasValue(q, ShownValues(i, j, k, *c));
                ++n;
            }
    if (n == 0) return;
    AddRecord(probes[static_cast<std::size_t>(Number)], NumberGasStatisticSteps == 1, t,
              sum / static_cast<Extended>(n));
}

// ---------------------------------------------------------------------------
// Hand-out

const ExtendedSeries* TRegionCell::StatisticSeries(int TypeValue, int TypeArray, int NumberArray) const {
    // TypeValue counts from 1 and maps to block TypeValue - 1. An unknown type, array or probe
    // number gives nullptr, while a known series without records gives a pointer to an empty one.
    if (TypeValue < 1 || TypeValue > 4) return nullptr;
    const GasStatisticBlock& b = STC[static_cast<std::size_t>(TypeValue - 1)];
    auto probe = [NumberArray](const std::vector<ExtendedSeries>& probes) -> const ExtendedSeries* {
        return NumberArray >= 0 && static_cast<std::size_t>(NumberArray) < probes.size()
                   ? &probes[static_cast<std::size_t>(NumberArray)]
                   : nullptr;
    };
    switch (TypeArray) {
        case 101:
            return &b.STCGas;
        case 102:
            return &b.STCGasMin;
        case 103:
            return &b.STCGasMax;
        case 104:
            return probe(b.STCPointGas);
        case 105:
            return probe(b.STCVolumeGas);
        default:
            return nullptr;
    }
}

// Selects the series STCGetStatisticValue hands out and rewinds to its first record. A selection
// not taken for gas leaves the gas cursor alone; the solid side is told in either case.
void TRegionCell::SetTypeStatistic(int TypeValue, int TypeArray, int NumberArray) {
    if (TypeValue >= 1 && TypeValue <= 4) {
        const GasStatisticBlock& b = STC[static_cast<std::size_t>(TypeValue - 1)];
        bool taken = TypeArray >= 101 && TypeArray <= 103;
        if (TypeArray == 104) taken = NumberArray <= b.STCNumGasPoint;
        if (TypeArray == 105) taken = NumberArray <= b.STCNumGasVolume;
        if (taken) {
            const ExtendedSeries* s = StatisticSeries(TypeValue, TypeArray, NumberArray);
            // The cursor keeps the numbers of the series, not its address, so it stays usable when
            // the probe lists are resized.
            STCReturnStatisticValue = {TypeValue, TypeArray, NumberArray, 0, !s || s->empty()};
        }
    }
    SetSolidTypeStatistic(TypeValue, TypeArray, NumberArray);
}

// Hands out one record per call: a series of 2 answers true, true, then false with zeros. After
// that ended stays set, even if the series grows, until SetTypeStatistic selects again.
bool TRegionCell::STCGetStatisticValue(Extended& StatisticValue, Extended& TimeValue) {
    SeriesCursor& c = STCReturnStatisticValue;
    const ExtendedSeries* s = c.ended ? nullptr : StatisticSeries(c.TypeValue, c.TypeArray, c.NumberArray);
    if (!s || c.position >= s->size()) {
        c.ended = true;
        StatisticValue = TimeValue = 0;
        return false;
    }
    const ExtendedElement& e = (*s)[c.position++];
    StatisticValue = e.Value;
    TimeValue = e.TimeValue;
    return true;
}

Extended TRegionCell::GetLastStatisticTime() const {
    if (const ExtendedElement* last = LastGasRecord(GasStatistic, STC)) return last->TimeValue;
    return GetLastSolidStatisticTime();
}

// ---------------------------------------------------------------------------
// Statistics file (.dsc)

void TRegionCell::SaveExternalDataStatistic(const std::string& FileName) { StatisticFileText().SaveTo(FileName); }

// Not const, because SaveStatisticInfo may take changed settings from the settings file and
// applies them to the region before writing.
TextWriter TRegionCell::StatisticFileText() {
    TextWriter f;
    SaveStatisticInfo(f);
    return f;
}

void TRegionCell::LoadExternalDataStatistic(const std::string& FileName) {
    RegionFileReader F(FileName);
    // The heading is checked before anything is read into the region, so a foreign file brings
    // only a message and a normal return.
    if (F.ReadLine() != "StatisticInfo") {
        platform::ShowMessage("Файл «" + FileName + "» не является файлом данных статистики");
        return;
    }
    // What the section reads, kept to be put back when the file is damaged.
    auto state = [this] {
        // A tuple of references, which lets the same lambda serve for taking the copy and for
        // assigning it back.
        return std::tie(GasStatistic, GasStatisticPeriod, NumberGasStatisticSteps, STC, STCNonWriteGasT,
                        STCPeriodNonWriteGasT, StatisticSettings, StatisticParametersSeen);
    };
    // make_tuple copies the members; keeping the tie itself would only refer to the fields that
    // the load is about to change.
    auto saved = std::apply([](const auto&... member) { return std::make_tuple(member...); }, state());
    try {
        TextWriter S;
        LoadStatisticInfo(F, S);
        S.SaveTo(kStatisticParametersFile);
        // Remembering the text just saved lets the next StatisticSettingsForSave see the file as
        // unchanged and use the region's own settings.
        StatisticParametersSeen = S.Text();
    } catch (...) {
        state() = std::move(saved);
        throw;
    }
    // The model time goes on from the last record; a file without records
    // leaves it.
    const Extended last = GetLastStatisticTime();
    // A time of 0 is ambiguous: with a gas record it is a real time and is taken over, without one
    // it counts as no record and t stays.
    if (LastGasRecord(GasStatistic, STC) || last != 0) t = last;
}

// ---------------------------------------------------------------------------
// Statistics settings

void TRegionCell::ApplyGasStatisticSettings(const StatisticParameters& s) {
    GasStatistic = s.GasStatistic;
    // Switching statistics off leaves the period, the flags per quantity and the series as they
    // were.
    if (!GasStatistic) return;
    GasStatisticPeriod = s.GasStatisticPeriod;
    auto resize = [](std::vector<ExtendedSeries>& probes, int count) {
        // Series of the probes that stay are kept, new probes start empty.
        if (count > 0) probes.resize(static_cast<std::size_t>(std::min(count, kMaxStatisticProbes)) + 1);
    };
    for (const GasQuantity q : {kQuantityT, kQuantityV, kQuantityP, kQuantityR}) {
        GasStatisticBlock& b = STC[q];
        const GasProbeSettings& g = s.Gas[q];
        b.STCWriteGas = g.STCWriteGas;
        b.STCWriteGasVolume = g.STCWriteGasVolume;
        if (!g.STCWriteGasVolume) continue;
        b.STCNumGasPoint = g.STCNumGasPoint;
        b.STCNumGasVolume = g.STCNumGasVolume;
        resize(b.STCPointGas, b.STCNumGasPoint);
        resize(b.STCVolumeGas, b.STCNumGasVolume);
    }
}

void TRegionCell::LoadStatisticParameters() {
    std::string bytes = platform::ReadFileBytes(kStatisticParametersFile);
    // Parsing starts from the current settings, so what the short form does not carry keeps its
    // value, and works on a copy, so a failed read changes nothing in the region.
    StatisticParameters s = StatisticSettings;
    TextReader reader = TextReader::FromText(bytes, kStatisticParametersFile);
    ReadStatisticParameters(reader, s, StatisticForm::Short);
    SetStatisticSettings(s);
    StatisticParametersSeen = std::move(bytes);
}

void TRegionCell::SetStatisticSettings(const StatisticParameters& s) {
    ApplyGasStatisticSettings(s);
    LoadSolidStatisticParameters(s);
    StatisticSettings = s;
}

StatisticParameters TRegionCell::StatisticSettingsForSave() {
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(kStatisticParametersFile);
    } catch (const platform::IOError&) {
        return StatisticSettings;  // no file: the region's own settings
    }
    // Unchanged since the region wrote or read it: what the region knows is
    // as new, and more (the short form has no coordinates).
    if (bytes == StatisticParametersSeen) return StatisticSettings;
    // Read into a copy, so that an error halfway does not leave a mixture of old and new settings.
    StatisticParameters s = StatisticSettings;
    try {
        TextReader reader = TextReader::FromText(bytes, kStatisticParametersFile);
        ReadStatisticParameters(reader, s, StatisticForm::Full);
    } catch (const platform::InputError& e) {
        // A malformed file does not stop the save. StatisticParametersSeen is not updated, so the
        // next save tries the same file again.
        platform::ShowMessage(std::string(e.what()) +
                              ". Статистика записана с параметрами, известными расчетной области.");
        return StatisticSettings;
    }
    StatisticParametersSeen = std::move(bytes);
    return s;
}

}  // namespace solver
