// The steady-state monitor: at each measurement the watched gas fields are
// compared cell by cell with the snapshot of the previous one, the mean and
// the largest change are appended to the quantity's two series, and a new
// snapshot is taken.
#include <cmath>
#include <vector>

#include "solver/region/LPMRegionCell.h"

namespace solver {

namespace {
// Velocity first, as in the steady-state section.
constexpr GasQuantity kMeasureOrder[4] = {kQuantityV, kQuantityT, kQuantityP, kQuantityR};

// Mean and largest of the changes change(m, values) over the gas cells the
// walk visits; one element each for the two series when there is a gas
// cell. `change` also stores the cell's current value into the snapshot: one
// pass over the records instead of two. The walk goes block by block, the
// blocks then in order: the same bits on any number of threads.
template <class Walk, class Change>
void AppendChanges(Walk walk, std::size_t blocks, Extended time, UstanovlSeries& series, Change change) {
    struct alignas(64) Part {
        std::size_t n = 0;
        Extended sum = 0, largest = -999999999;
    };
    std::vector<Part> parts(blocks);
    walk([&](std::size_t block, std::size_t m, const TRegionCellValues& v) {
        Part& p = parts[block];
        const Extended d = change(m, v);
        p.sum += d;
        if (d > p.largest) p.largest = d;
        ++p.n;
    });
    std::size_t n = 0;
    Extended sum = 0, largest = -999999999;
    for (const Part& p : parts) {
        if (p.n == 0) continue;
        sum += p.sum;
        if (p.largest > largest) largest = p.largest;
        n += p.n;
    }
    if (n == 0) return;
    ExtendedElement middle, max;
    middle.TimeValue = max.TimeValue = time;
    middle.Value = sum / static_cast<Extended>(n);
    max.Value = largest;
    series.Middle.push_back(middle);
    series.Max.push_back(max);
}
}  // namespace

void TRegionCell::SetUstanovlParameters(bool UstGasT, bool UstGasV, bool UstGasP, bool UstGasR, bool UstSolidT,
                                        int GasUstPeriod, int SolidUstPeriod) {
    Ust_Gas[kQuantityT] = UstGasT;
    Ust_Gas[kQuantityV] = UstGasV;
    Ust_Gas[kQuantityP] = UstGasP;
    Ust_Gas[kQuantityR] = UstGasR;
    Ust_SolidT = UstSolidT;
    GasUstanovlPeriod = GasUstPeriod;
    SolidUstanovlPeriod = SolidUstPeriod;
    Ustanovl = UstGasT || UstGasV || UstGasP || UstGasR || UstSolidT;
    CreateUstanovlPoles();
    // A start or a restart measures from now: the next comparison reads
    // values really taken, also for a quantity switched on during a run.
    if (Ustanovl) TakeUstanovlSnapshot();
}

bool TRegionCell::UstanovlSnapshotsFit() const {
    const std::size_t gas = GasCells().size();
    if (Ust_Gas[kQuantityV] && GasV_Pole.size() != gas) return false;
    if (Ust_Gas[kQuantityT] && GasT_Pole.size() != gas) return false;
    if (Ust_Gas[kQuantityP] && GasP_Pole.size() != gas) return false;
    if (Ust_Gas[kQuantityR] && GasR_Pole.size() != gas) return false;
    return true;
}

void TRegionCell::TakeUstanovlSnapshot() {
    const std::size_t gas = GasCells().size();
    const bool vector = Ust_Gas[kQuantityV];
    if (vector) GasV_Pole.resize(gas);
    const std::pair<GasQuantity, std::vector<ScalarValue>*> scalars[3] = {
        {kQuantityT, &GasT_Pole}, {kQuantityP, &GasP_Pole}, {kQuantityR, &GasR_Pole}};
    bool any = vector;
    for (const auto& [q, snapshot] : scalars)
        if (Ust_Gas[q]) snapshot->resize(gas), any = true;
    if (!any) return;
    ForEachGasCellBlock([&](std::size_t, std::size_t m, const TRegionCellValues& v) {
        if (vector) GasV_Pole[m] = {v.U, v.V, v.W};
        for (const auto& [q, snapshot] : scalars)
            if (Ust_Gas[q]) (*snapshot)[m].Value = GasValue(q, v);
    });
}

void TRegionCell::GasCalculateUstanovlValue() {
    // The first measurement ever, the first since loading, or one on a grid
    // the snapshots no longer fit, only takes the snapshot.
    const bool compare =
        NumberGasUastanovlSteps != 0 && CurrentCalcSession_NumberGasUastanovlSteps != 0 && UstanovlSnapshotsFit();
    CountOn(NumberGasUastanovlSteps);
    CountOn(CurrentCalcSession_NumberGasUastanovlSteps);
    if (!compare) {
        TakeUstanovlSnapshot();
        return;
    }
    const auto walk = [this](auto visit) { ForEachGasCellBlock(visit); };
    const std::size_t blocks = GasBlocks();
    for (const GasQuantity q : kMeasureOrder) {
        if (!Ust_Gas[q]) continue;
        UstanovlSeries& series = Ust_GasSeries[q];
        if (q == kQuantityV) {
            AppendChanges(walk, blocks, t, series, [&](std::size_t m, const TRegionCellValues& c) {
                VectorValue& s = GasV_Pole[m];
                const Extended du = c.U - s.U, dv = c.V - s.V, dw = c.W - s.W;
                s = {c.U, c.V, c.W};
                return std::sqrt(du * du + dv * dv + dw * dw);
            });
            continue;
        }
        std::vector<ScalarValue>& snapshot = q == kQuantityT ? GasT_Pole : q == kQuantityP ? GasP_Pole : GasR_Pole;
        WithGasQuantity(q, [&](auto quantity) {
            AppendChanges(walk, blocks, t, series, [&](std::size_t m, const TRegionCellValues& c) {
                const Extended now = GasValue(quantity, c);
                const Extended d = std::fabs(snapshot[m].Value - now);
                snapshot[m].Value = now;
                return d;
            });
        });
    }
}

void TRegionCell::SetTypeUstanovlValue(std::uint8_t TypeUst) {
    if (TypeUst < 1 || TypeUst > 5) return;
    const UstanovlSeries& s = TypeUst == 5 ? Ust_SolidSeries : Ust_GasSeries[TypeUst - 1u];
    ReturnUstanovlMaxValue = {TypeUst, 0, 0, 0, s.Max.empty()};
    ReturnUstanovlMiddleValue = {TypeUst, 0, 0, 0, s.Middle.empty()};
}

bool TRegionCell::GetUstanovlValue(Extended& MiddleValue, Extended& MaxValue, Extended& TimeValue) {
    SeriesCursor& max = ReturnUstanovlMaxValue;
    SeriesCursor& middle = ReturnUstanovlMiddleValue;
    const int type = max.TypeValue;
    const UstanovlSeries* s = type == 5                ? &Ust_SolidSeries
                              : type >= 1 && type <= 4 ? &Ust_GasSeries[static_cast<std::size_t>(type - 1)]
                                                       : nullptr;
    if (!s || max.ended || middle.ended || max.position >= s->Max.size() || middle.position >= s->Middle.size()) {
        max.ended = middle.ended = true;
        MiddleValue = MaxValue = TimeValue = 0;
        return false;
    }
    const ExtendedElement& m = s->Max[max.position++];
    TimeValue = m.TimeValue;
    MaxValue = m.Value;
    MiddleValue = s->Middle[middle.position++].Value;
    return true;
}

}  // namespace solver
