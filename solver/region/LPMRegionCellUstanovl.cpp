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

// A block's changes of the four quantities (indexed by GasQuantity).
struct alignas(64) BlockChanges {
    std::size_t n = 0;
    Extended sum[4] = {0, 0, 0, 0};
    Extended largest[4] = {-999999999, -999999999, -999999999, -999999999};
    void Add(GasQuantity q, Extended d) {
        sum[q] += d;
        if (d > largest[q]) largest[q] = d;
    }
};

// Mean and largest change of quantity q from the blocks in order; one
// element each for the two series when there is a gas cell.
void AppendChanges(const std::vector<BlockChanges>& blocks, GasQuantity q, Extended time, UstanovlSeries& series) {
    std::size_t n = 0;
    Extended sum = 0, largest = -999999999;
    for (const BlockChanges& b : blocks) {
        if (b.n == 0) continue;
        sum += b.sum[q];
        if (b.largest[q] > largest) largest = b.largest[q];
        n += b.n;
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
    ForEachGasCellBlock([&](std::size_t, auto&& each) {
        each([&](std::size_t m, const TRegionCellValues& v) {
            if (vector) GasV_Pole[m] = {v.U, v.V, v.W};
            for (const auto& [q, snapshot] : scalars)
                if (Ust_Gas[q]) (*snapshot)[m].Value = GasValue(q, v);
        });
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
    // One pass over the cells for all the watched quantities, each cell's
    // current values going into the snapshots as it is compared; block by
    // block on the step's threads, the blocks then added in order, each
    // quantity on its own: the same bits on any number of threads.
    const bool v = Ust_Gas[kQuantityV], T = Ust_Gas[kQuantityT], P = Ust_Gas[kQuantityP], R = Ust_Gas[kQuantityR];
    std::vector<BlockChanges> blocks(GasBlocks());
    ForEachGasCellBlock([&](std::size_t block, auto&& each) {
        BlockChanges b;
        each([&](std::size_t m, const TRegionCellValues& c) {
            if (v) {
                VectorValue& s = GasV_Pole[m];
                const Extended du = c.U - s.U, dv = c.V - s.V, dw = c.W - s.W;
                s = {c.U, c.V, c.W};
                b.Add(kQuantityV, std::sqrt(du * du + dv * dv + dw * dw));
            }
            const auto scalar = [&](bool on, GasQuantity q, std::vector<ScalarValue>& snapshot) {
                if (!on) return;
                const Extended now = GasValue(q, c);
                b.Add(q, std::fabs(snapshot[m].Value - now));
                snapshot[m].Value = now;
            };
            scalar(T, kQuantityT, GasT_Pole);
            scalar(P, kQuantityP, GasP_Pole);
            scalar(R, kQuantityR, GasR_Pole);
            ++b.n;
        });
        blocks[block] = b;
    });
    for (const GasQuantity q : kMeasureOrder)
        if (Ust_Gas[q]) AppendChanges(blocks, q, t, Ust_GasSeries[q]);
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
