/*
 * Keeps a one-dimensional field in Pole, checks the settings entered for it and steps it through
 * time. Cells are numbered 1 to NumberX, with one end node on each side at 0 and NumberX + 1. The
 * setters store values only after their checks have passed; otherwise they show a message and
 * return false. Run repeats Calculation, draws and saves at the set periods, and keeps a copy of
 * the last finite state to fall back on. A change of the grid resizes the arrays, renews that copy
 * and drops probes that no longer fit.
 */
#include "fields1d/model/FieldModel.h"

#include <algorithm>
#include <cmath>

#include "common/Functions.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/RunCheck.h"

namespace fields1d {

namespace {
constexpr std::int64_t MaxNumberX = 1000000;

// Returns false so that a setter can show the message and fail in one statement.
bool Refuse(const char* text) {
    platform::ShowMessage(text);
    return false;
}
}  // namespace

TFieldModel::TFieldModel() {
    GraficColors[1] = 0x0000FF;
    GraficColors[2] = 0xFF0000;
    GraficColors[3] = 0x008000;
    GraficColors[4] = 0xFFFF00;
    GraficColors[5] = 0x787878;
}

std::string UnstableStepRefusal(Extended comp, Extended limit, Extended stableStep) {
    return "Коэффициент схемы " + platform::FloatToStr(comp) + " больше " + platform::FloatToStr(limit) +
           ": расчет будет неустойчивым. Наибольший устойчивый шаг по времени " + platform::FloatToStr(stableStep) +
           " c";
}

void LabelDecimals(Extended m, int& decimals) { common::DecimalsForDecade(m, decimals); }

// w is the width of one character, and a label counts as at least two. With w = 8 and one decimal,
// 0 and 12.5 have 3 and 4 characters, which gives 32.
int LabelTextWidth(int w, int decimals, Extended a, Extended b) {
    const auto len = [decimals](Extended x) {
        return std::max<std::size_t>(2, platform::FormatFixed(x, decimals).size());
    };
    return w * static_cast<int>(std::max(len(a), len(b)));
}

bool TFieldModel::SetGeneralConditions(const TGeneralValues& v) {
    // Written as a negation so that NaN is refused too.
    if (!(v.Dlina > 0)) return Refuse(texts::BadLength);
    if (auto msg = CheckGeneralValues(v)) return Refuse(msg->c_str());
    std::int64_t n;
    if (v.CountGiven) {
        n = v.NumberX;
    } else {
        if (!(v.dx > 0)) return Refuse(texts::BadStepX);
        const Extended count = v.Dlina / v.dx;
        // Tested before rounding, since a huge quotient would not fit the integer. A count of
        // 1000000.6 still passes here, rounds to 1000001 and is refused below.
        if (!(count < Extended(MaxNumberX) + 1)) return Refuse(texts::BigNumberX);
        n = platform::Round(count);
    }
    if (n < 2) return Refuse(texts::BadNumberX);
    if (n > MaxNumberX) return Refuse(texts::BigNumberX);
    if (!(v.dt > 0)) return Refuse(texts::BadStepT);
    // The step is taken from the whole number of cells so that they fill the length exactly:
    // length 1 with dx = 0.3 gives 3 cells of 0.3333, not the step entered.
    const Extended step = v.Dlina / static_cast<Extended>(n);
    // The comparison with the limit below leaves a relative margin of 1e-12, so that rounding does
    // not refuse a step lying exactly on it.
    const Extended comp = CompFor(v, step);
    // An explicit scheme past its bound only amplifies its rounding errors.
    if (comp > CompLimit() * (1 + 1e-12L))
        return Refuse(UnstableStepRefusal(comp, CompLimit(), StableStepFor(v, step)).c_str());
    if (auto msg = CheckStep(v, step)) return Refuse(msg->c_str());

    // No refusal is possible from here on; up to this point the model is unchanged.
    Dlina = v.Dlina;
    NumberX = static_cast<int>(n);
    dx = step;
    dt = v.dt;
    ApplyGeneralValues(v);
    Comp = comp;
    // Needs the new NumberX and comes after ApplyGeneralValues, as it reads T0. Cells that were
    // there before keep their values, and T0 goes to the added ones.
    ResizeArrays(T0);
    Time = 0;
    firstStep_ = true;
    // The copy must be taken after the resize, because RequireFiniteField does not restore arrays
    // of another size.
    KeepFiniteState();
    DropProbesBeyondGrid();
    return true;
}

TGeneralValues TFieldModel::GeneralValues() const {
    TGeneralValues v;
    v.Dlina = Dlina;
    v.Lambda = Lambda;
    v.T0 = T0;
    v.NumberX = NumberX;
    v.dx = dx;
    v.dt = dt;
    return v;
}

// Behavior is 1 for a constant end and 2 for a periodic one. A constant end leaves the stored
// period, middle and amplitude as they were.
void TFieldModel::ApplyLaw(const TEndValues& e, bool left) {
    (left ? Behavior1 : Behavior2) = e.Periodic ? 2 : 1;
    if (!e.Periodic) return;
    (left ? PeriodGU1 : PeriodGU2) = e.Period;
    (left ? Mid1 : Mid2) = e.Mid;
    (left ? Amplitude1 : Amplitude2) = e.Amplitude;
}

// An end that holds no value counts as T0, a constant one as its value and a periodic one as its
// middle plus and minus the amplitude. With T0 = 20, a constant 100 on the left and 50 with
// amplitude 60 on the right, the range is -10 to 110; the cells can only widen it.
void TFieldModel::RangeOfEndsAndField(bool leftHoldsValue, bool rightHoldsValue) {
    const auto range = [this](bool holds, int behavior, Extended t, Extended mid, Extended amp) {
        if (!holds) return std::pair{T0, T0};
        if (behavior == 1) return std::pair{t, t};
        return std::pair{mid - amp, mid + amp};
    };
    const auto [a, b] = range(leftHoldsValue, Behavior1, T1, Mid1, Amplitude1);
    const auto [c, d] = range(rightHoldsValue, Behavior2, T2, Mid2, Amplitude2);
    MaxValue = std::max(std::max(b, d), T0);
    MinValue = std::min(std::min(a, c), T0);
    for (int i = 1; i <= NumberX; ++i) {
        if (Pole[i] > MaxValue) MaxValue = Pole[i];
        if (Pole[i] < MinValue) MinValue = Pole[i];
    }
}

void TFieldModel::ResizeArrays(Extended fill) {
    const std::size_t size = static_cast<std::size_t>(NumberX) + 2;
    const std::size_t old = Pole.size();
    Pole.resize(size, fill);
    Pole2.resize(size, 0);
    InitailPole.resize(size, fill);
    // The old right end node becomes a cell of the grown grid.
    if (old < size && old > 1) {
        // resize() fills only the elements it adds. Growing from 10 to 20 cells adds indices 12 to
        // 21, so index 11, the former end node, has to be filled by hand.
        Pole[old - 1] = fill;
        InitailPole[old - 1] = fill;
    }
    Pole[0] = 0;
    if (SaveHistory) History.Resize(NumberX, NumberHistoryMoments);
}

// Compacts the list in place; kept never passes k, so no unread probe is overwritten. With 50
// cells, probes 10, 80, 30 become 10, 30 and a zeroed slot.
void TFieldModel::DropProbesBeyondGrid() {
    int kept = 0;
    for (int k = 1; k <= NumberGraficPoints; ++k)
        if (CoordinatesGraficPoints[k] <= NumberX) CoordinatesGraficPoints[++kept] = CoordinatesGraficPoints[k];
    for (int k = kept + 1; k <= NumberGraficPoints; ++k) CoordinatesGraficPoints[k] = 0;
    NumberGraficPoints = kept;
}

std::optional<THistoryRefusal> HistoryRefusal(const THistoryValues& h, int numberX) {
    if (!h.Save) return std::nullopt;
    if (h.Period < 1) return THistoryRefusal{0, texts::BadHistoryPeriod};
    if (h.Moments < 1) return THistoryRefusal{1, texts::BadHistoryMoments};
    // Dividing the limit avoids a product of moments and cells that could overflow, and the lower
    // bound of 1 avoids division by zero.
    if (h.Moments > texts::kHistoryValues / std::max(numberX, 1))
        return THistoryRefusal{1, texts::TooManyHistoryMoments(numberX)};
    return std::nullopt;
}

bool TFieldModel::SetHistory(const THistoryValues& h) {
    if (auto r = HistoryRefusal(h, NumberX)) return Refuse(r->Text.c_str());
    SaveHistory = h.Save;
    if (SaveHistory) {
        // The period is capped so that it fits an int.
        HistoryPeriod = static_cast<int>(std::min<std::int64_t>(h.Period, 2000000000));
        NumberHistoryMoments = static_cast<int>(h.Moments);
        AllocateHistory();
    }
    return true;
}

void TFieldModel::AllocateHistory() { History.Resize(NumberX, NumberHistoryMoments); }

bool TFieldModel::SetBoundaryConditions(const TBoundaryValues& v) {
    for (const TEndValues* e : {&v.Left, &v.Right}) {
        // The period matters only for a kind of end that uses the law, so others may leave it
        // empty or zero.
        if (e->Periodic && KindUsesLaw(e->Kind) && !(e->Period > 0)) return Refuse(texts::BadPeriod);
        if (auto msg = CheckEnd(*e)) return Refuse(msg->c_str());
    }
    if (v.History.Save) {
        if (v.History.Period < 1) return Refuse(texts::BadHistoryPeriod);
        if (v.History.Moments < 1) return Refuse(texts::BadHistoryMoments);
    }
    // SetHistory has shown its own message; the ends are not stored yet, so a refusal here changes
    // nothing.
    if (!SetHistory(v.History)) return false;
    if (SaveHistory && !HistorySaved) History.Clear();
    ApplyEnd(v.Left, true);
    ApplyEnd(v.Right, false);
    // The range is built from the ends, so it follows both ApplyEnd calls.
    DetermMinMaxValues();
    return true;
}

bool TFieldModel::SetDrawPeriod(std::int64_t period) {
    // Run divides the step counter by this period, so zero must never get in.
    if (period < 1) return Refuse(texts::BadDrawPeriod);
    DrawPeriod = static_cast<int>(std::min<std::int64_t>(period, 2000000000));
    return true;
}

void TFieldModel::SetInitialConditions() {
    for (int i = 1; i <= NumberX; ++i) Pole[i] = InitialCondition ? InitailPole[i] : T0;
}

void TFieldModel::Stop() {
    Action = false;
    SetInitialConditions();
    History.Clear();
    Time = 0;
    firstStep_ = true;
}

void TFieldModel::SaveInHistory() {
    // The grid may have changed while saving was off, when ResizeArrays leaves the history alone.
    if (History.Nodes() != NumberX) AllocateHistory();
    History.Save(Pole.data());
}

bool TFieldModel::AddGraficPoint(int node) {
    if (NumberGraficPoints >= MaxGraficPoints) return Refuse(texts::TooManyPoints);
    // Slots count from 1. A node outside the grid is moved to its nearest end, 0 or NumberX.
    CoordinatesGraficPoints[++NumberGraficPoints] = std::clamp(node, 0, NumberX);
    return true;
}

// Out-of-range values are settled before rounding, and NaN gives 0. With 10 cells a fraction of
// 0.26 gives node 3.
int TFieldModel::NodeAtFraction(Extended f) const {
    const Extended x = f * static_cast<Extended>(NumberX);
    if (!(x > 0)) return 0;
    if (x >= NumberX) return NumberX;
    return static_cast<int>(platform::Round(x));
}

namespace {
// First node and node count of an interval given as fractions.
std::pair<int, int> IntervalNodes(Extended left, Extended right, int n) {
    const auto node = [n](Extended f) {
        const Extended x = f * static_cast<Extended>(n);
        // NaN and far-off fractions are cut to just outside the grid before rounding, which could
        // otherwise overflow.
        if (!(x > -1)) return std::int64_t(-1);
        if (x > n + 1) return std::int64_t(n) + 1;
        return platform::Round(x);
    };
    const int a = static_cast<int>(std::max<std::int64_t>(1, node(left)));
    const int b = static_cast<int>(std::min<std::int64_t>(n, node(right)));
    // With n = 10, fractions 0.2 and 0.5 give first node 2 and a count of 4. An interval that is
    // reversed or off the grid gives a count of zero or less, and the callers' loops then do
    // nothing.
    return {a, std::min(n, b - a + 1)};
}
}  // namespace

void TFieldModel::Distribution1(Extended value, Extended left, Extended right, int n) {
    n = std::min(n, NumberX);
    const auto [a, count] = IntervalNodes(left, right, n);
    for (int i = a; i < a + count; ++i) Pole[i] = value;
}

void TFieldModel::Distribution2(Extended value, Extended boundaryValue, Extended left, Extended right, int n) {
    n = std::min(n, NumberX);
    const auto [a, count] = IntervalNodes(left, right, n);
    const Extended pi = 3.1415926535L;
    const Extended m = boundaryValue + (value - boundaryValue) / 2;
    // One full sine period from boundaryValue up to value and back. For 0 and 10 over 4 cells the
    // result is 5, 10, 5, 0.
    for (int k = 1; k <= count; ++k) Pole[a + k - 1] = m + (value - m) * std::sin(1.5L * pi + 2 * k * pi / count);
}

void TFieldModel::KeepFiniteState() {
    const auto arrays = StateArrays();
    finiteArrays_.resize(arrays.size());
    // Copied in the order of StateArrays, since the restoring step pairs the arrays by index.
    for (std::size_t k = 0; k < arrays.size(); ++k) finiteArrays_[k] = *arrays[k];
    finiteTime_ = Time;
}

void TFieldModel::RequireFiniteField(std::int64_t step, TRunHost& host) {
    // At a drawing or saving step, over the nodes about to be drawn or saved.
    const char* what = std::isfinite(Time) ? nullptr : "время t";
    for (std::size_t i = 0; !what && i < Pole.size(); ++i)
        if (!std::isfinite(Pole[i])) what = FieldQuantity();
    // what is null when the time and all nodes are finite; otherwise it names the quantity at
    // fault for the message.
    platform::KeepLastFinite(
        what, step, Action, [&] { KeepFiniteState(); },
        [&] {
            const auto arrays = StateArrays();
            // A grid changed since then has no such state: it stays as it is.
            for (std::size_t k = 0; k < arrays.size() && k < finiteArrays_.size(); ++k)
                if (arrays[k]->size() == finiteArrays_[k].size()) *arrays[k] = finiteArrays_[k];
            Time = finiteTime_;
        },
        [&] { host.DrawStep(); });
}

void TFieldModel::Run(TRunHost& host) {
    KeepFiniteState();
    // The last argument shrinks as the grid grows: 1000 cells give 16 steps between readings of
    // the clock.
    RunLoop(
        [&](std::int64_t counter) {
            Calculation();
            bool drew = false;
            if (counter % DrawPeriod == 0) {
                RequireFiniteField(counter, host);
                host.DrawStep();
                drew = true;
            }
            if (SaveHistory && counter % HistoryPeriod == 0) {
                // A step that both draws and saves is checked once: with periods 100 and 250 that
                // is step 500, while step 250 needs its own check before saving.
                if (!drew) RequireFiniteField(counter, host);
                SaveInHistory();
                HistorySaved = true;
                host.HistoryStep();
                drew = true;
            }
            return drew;
        },
        [&] { host.ServeMessages(); },
        // The clock is read every few thousand node updates.
        16384 / std::max(NumberX, 1));
}

}  // namespace fields1d
