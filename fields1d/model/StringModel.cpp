/*
 * Moves a string's displacement forward in time and fills it with starting shapes. `OldPole` holds
 * the previous time level, `Pole` the present one and `Pole2` gives room for the next;
 * `Calculation` sets the ends, computes the inner nodes and exchanges the arrays.
 * `SetDefaultConditions` sizes all three and raises `firstStep_`, so that the first step starts
 * from rest. Nodes run from 1 to NumberX + 1, both ends included, and index 0 is spare.
 */
#include "fields1d/model/StringModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Numbers.h"

namespace fields1d {

namespace {
constexpr Extended Pi = std::numbers::pi_v<Extended>;
constexpr Extended TwoPi = 2 * std::numbers::pi_v<Extended>;
}  // namespace

TStringModel::TStringModel() { DrawPeriod = 1000; }

void TStringModel::SetDefaultConditions(const THistoryValues& h) {
    Dlina = 1;
    Lambda = 10;
    T0 = 0;
    NumberX = 200;
    dx = 0.005L;
    dt = 0.00001L;
    // With these defaults 10 · 1e-10 / 2.5e-5 gives 4e-5, far under the limit of 1.
    Comp = Lambda * dt * dt / (dx * dx);
    const std::size_t size = static_cast<std::size_t>(NumberX) + 2;
    Pole.assign(size, 0);
    Pole2.assign(size, 0);
    OldPole.assign(size, 0);
    InitailPole.assign(size, 0);
    Time = 0;
    firstStep_ = true;
    SetInitialConditions();
    SetHistory(h);
    History.Clear();
    DetermMinMaxValues();
}

Extended TStringModel::CompFor(const TGeneralValues& v, Extended step) const {
    return v.Lambda * v.dt * v.dt / (step * step);
}

// The time step at which `CompFor` reaches 1. For Lambda 10 and step 0.005 it is about 0.00158.
Extended TStringModel::StableStepFor(const TGeneralValues& v, Extended step) const {
    return step / std::sqrt(v.Lambda);
}

std::optional<std::string> TStringModel::CheckGeneralValues(const TGeneralValues& v) const {
    // The negated test refuses NaN as well as zero and negative values, for which `StableStepFor`
    // has no finite result.
    if (!(v.Lambda > 0)) return std::string(texts::BadLambdaString);
    return std::nullopt;
}

void TStringModel::ApplyGeneralValues(const TGeneralValues& v) { Lambda = v.Lambda; }

void TStringModel::ResizeArrays(Extended fill) {
    const std::size_t old = OldPole.size();
    TFieldModel::ResizeArrays(fill);
    OldPole.resize(Pole.size(), fill);
    // The last old element was the right end; in a longer array it becomes an inner node. Growing
    // from 202 to 302 elements resets `OldPole[201]`.
    if (old < OldPole.size() && old > 1) OldPole[old - 1] = fill;
}

void TStringModel::ApplyEnd(const TEndValues& e, bool left) {
    (left ? GU1 : GU2) = e.Kind == 4 ? 4 : 1;
    ApplyLaw(e, left);
}

// Makes the scale symmetric about zero by the larger magnitude: -1 .. 3 becomes -3 .. 3, and -5 ..
// -2 becomes -5 .. 5. The flag is cleared at the end, so later calls keep this range until it is
// raised again.
void TStringModel::DetermMinMaxValues() {
    if (!NecessityOfDetermMinMaxValues) return;
    RangeOfEndsAndField(GU1 == 1, GU2 == 1);
    if (std::fabs(MinValue - MaxValue) < 1e-9L) {
        MinValue = -1.5L;
        MaxValue = 1.5L;
    } else if (std::fabs(MaxValue) > std::fabs(MinValue)) {
        if (MaxValue > 0) MinValue = -MaxValue;
    } else if (MinValue < 0) {
        MaxValue = -MinValue;
    }
    NecessityOfDetermMinMaxValues = false;
}

int TStringModel::CalcLabelWidth(int w, int& decimals, Extended a, Extended b) const {
    const Extended m = (std::fabs(a) + std::fabs(b)) / 2;
    if (m <= 1e-8L) return 0;
    LabelDecimals(m, decimals);
    return LabelTextWidth(w, decimals, a, b);
}

namespace {
// The inner nodes of the new level; the arrays never overlap.
void Step(const Extended* __restrict p, const Extended* __restrict o, Extended* __restrict p2, Extended comp, int n) {
    // Reads nodes 1 and n + 1 but does not write them, so the ends must be set first. With p[i] =
    // o[i] = 1, both neighbours 0 and comp 0.25 the new value is 2 - 1 - 0.5 = 0.5.
    for (int i = 2; i <= n; ++i) p2[i] = 2 * p[i] - o[i] + comp * (p[i + 1] - 2 * p[i] + p[i - 1]);
}
}  // namespace

void TStringModel::Calculation() {
    const int n = NumberX;
    Extended* p = Pole.data();
    Extended* o = OldPole.data();
    Extended* p2 = Pole2.data();
    if (firstStep_) {
        // A start from rest: the previous level is the present one.
        std::copy(p + 1, p + n + 1, o + 1);
        firstStep_ = false;
    }
    if (GU1 == 1) {
        if (Behavior1 == 2) T1 = Mid1 + Amplitude1 * std::sin(TwoPi * Time / PeriodGU1);
        p[1] = T1;
    } else {
        p[1] = p[2];
    }
    if (GU2 == 1) {
        if (Behavior2 == 2) T2 = Mid2 + Amplitude2 * std::sin(TwoPi * Time / PeriodGU2);
        p[n + 1] = T2;
    } else {
        p[n + 1] = p[n];
    }
    Step(p, o, p2, Comp, n);
    // The levels move on by exchanging the arrays: the present level becomes
    // the previous one, the new level (with the end values) the present.
    p2[0] = 0;
    // `Step` leaves the ends of the new level unwritten; without these copies they would keep
    // values of an older level.
    p2[1] = p[1];
    p2[n + 1] = p[n + 1];
    // After both swaps `Pole2` holds the oldest level, which the next step overwrites. No node is
    // copied.
    std::swap(OldPole, Pole);
    std::swap(Pole, Pole2);
    Time += dt;
}

void TStringModel::DistributionLength1(Extended value, int n, int numberExtr) {
    n = std::min(n, NumberX);
    for (int i = 1; i <= n; ++i) {
        Pole[i] = value * std::sin(Extended(numberExtr) * i * Pi / n);
        OldPole[i] = Pole[i];
    }
}

void TStringModel::AdditionalDistributionLength1(Extended value, int n, int numberExtr) {
    n = std::min(n, NumberX);
    for (int i = 1; i <= n; ++i) {
        Pole[i] += value * std::sin(Extended(numberExtr) * i * Pi / n);
        OldPole[i] = Pole[i];
    }
}

// Two quarter sines that meet at node c. For n = 100 and centerValue 0.3, c is 30: node 30 gets
// the full value, node 65 about 0.707 of it and node 100 zero. With c = 0 or c = n one loop is
// empty, so its zero divisor is never used.
void TStringModel::DistributionLength2(Extended value, Extended centerValue, int n) {
    n = std::min(n, NumberX);
    const Extended cn = centerValue * n;
    const int c = !(cn > 0) ? 0 : cn >= n ? n : static_cast<int>(platform::Round(cn));
    for (int i = 1; i <= c; ++i) {
        Pole[i] = value * std::sin(i * Pi / (2 * c));
        OldPole[i] = Pole[i];
    }
    for (int i = c + 1; i <= n; ++i) {
        Pole[i] = value * std::sin((i - c) * Pi / (2 * (n - c)) + Pi / 2);
        OldPole[i] = Pole[i];
    }
}

// A triangle with its peak at node a. For n = 100 and centerValue 0.25 the field climbs by value /
// 25 a node up to node 25, then falls by value / 75 to zero at node 100.
void TStringModel::DistributionLength3(Extended value, Extended centerValue, int n) {
    n = std::min(n, NumberX);
    // The peak stays inside, so that both slopes exist.
    const Extended an = centerValue * n;
    const int a = !(an > 1) ? 1 : an >= n - 1 ? n - 1 : static_cast<int>(platform::Round(an));
    const Extended up = value / a;
    const Extended down = value / (n - a);
    for (int i = 1; i <= a; ++i) Pole[i] = up * i;
    for (int i = a + 1; i <= n; ++i) Pole[i] = value - down * (i - a);
}

}  // namespace fields1d
