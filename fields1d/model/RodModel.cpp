/*
 * Advances a rod's temperature by an explicit finite-difference scheme and refuses values that
 * would make it unstable or not finite. Calculation first applies the end laws to Pole, then works
 * out the inner cells into Pole2, swaps the arrays and moves the clock. CheckEnd tests a new end
 * against the material and steps already in the model, while CheckStep tests new general values
 * against the ends already in use, so the exchange bound is checked from both sides.
 */
#include "fields1d/model/RodModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Numbers.h"

namespace fields1d {

namespace {
constexpr Extended TwoPi = 2 * std::numbers::pi_v<Extended>;
}

TRodModel::TRodModel() {
    DrawPeriod = 500;
    Lambda = 0.2L;
    T0 = 288;
}

void TRodModel::SetDefaultConditions(const THistoryValues& h) {
    Dlina = 1;
    Lambda = 0.2L;
    c = 0.3L;
    ro = 7800;
    T0 = 288;
    NumberX = 200;
    dx = 0.005L;
    dt = 0.001L;
    alfa = Lambda / (c * ro);
    // The defaults give alfa about 8.55e-5 and Comp about 0.0034, far below the bound of 0.5 that
    // StableStepFor uses.
    Comp = alfa * dt / (dx * dx);
    // Index 0 is unused and the nodes run from 1 to NumberX + 1, hence two more entries than
    // intervals.
    const std::size_t size = static_cast<std::size_t>(NumberX) + 2;
    Pole.assign(size, 0);
    Pole2.assign(size, 0);
    InitailPole.assign(size, 0);
    for (int i = 1; i <= NumberX; ++i) InitailPole[i] = T0;
    Time = 0;
    firstStep_ = true;
    for (int i = 1; i <= NumberX; ++i) Pole[i] = T0;
    SetHistory(h);
    // A store resized with the same node count keeps its moments, so profiles of an earlier run
    // have to be dropped explicitly.
    History.Clear();
}

TBoundaryValues TRodModel::DefaultBoundaryValues() {
    TBoundaryValues v;
    // The order is Kind, Value, Alfa, Periodic, Period, Mid, Amplitude: this end is held at 500,
    // and its law is filled in but off.
    v.Left = {1, 500, 4, false, 10, 300, 100};
    v.Right = {1, 288, 4, false, 10, 300, 100};
    v.History = {false, 1500, 300};
    return v;
}

TBoundaryValues TRodModel::TaskBoundaryValues(int task, const THistoryValues& h) {
    TBoundaryValues v = DefaultBoundaryValues();
    v.History = h;
    switch (task) {
        case 1:
            v.Left = {3, 500, 3, false, 10, 300, 100};
            v.Right = {3, 288, 2, false, 10, 300, 100};
            break;
        case 2:
            v.Left = {3, 500, 3, false, 10, 300, 100};
            v.Right.Kind = 4;
            break;
        case 3:
            v.Left.Kind = 4;
            v.Right.Kind = 4;
            break;
        default:
            v.Left = {3, 288, 2, false, 10, 300, 100};
            v.Right = {3, 288, 2, false, 10, 300, 100};
            break;
    }
    return v;
}

void TRodModel::ApplyTaskField(int task) {
    if (task != 3 && task != 4) return;
    Distribution1(450, 0.3L, 0.7L, NumberX);
    InitialCondition = true;
}

Extended TRodModel::CompFor(const TGeneralValues& v, Extended step) const {
    return v.Lambda / (v.c * v.ro) * v.dt / (step * step);
}

Extended TRodModel::StableStepFor(const TGeneralValues& v, Extended step) const {
    // This is CompFor solved for dt at a coefficient of 0.5; the default rod gives about 0.146.
    return 0.5L * step * step / (v.Lambda / (v.c * v.ro));
}

std::optional<std::string> TRodModel::CheckGeneralValues(const TGeneralValues& v) const {
    // The negated comparisons refuse a NaN as well as zero and negative values.
    if (!(v.Lambda > 0)) return std::string(texts::BadLambdaRod);
    if (!(v.c > 0)) return std::string(texts::BadC);
    if (!(v.ro > 0)) return std::string(texts::BadRo);
    if (!(v.T0 > 0)) return std::string(texts::BadT0);
    // The step's second difference takes four times a temperature.
    if (!std::isfinite(4 * v.T0)) return std::string(texts::BigT0);
    return std::nullopt;
}

namespace {
// The share of the gap to the surroundings that one step's convective flux
// closes at the end cell is alfa·dt/(c·ρ·dx); past 1 the end overshoots the
// surroundings' temperature and swings further each step.
Extended LargestStableExchange(Extended c, Extended ro, Extended dx, Extended dt) { return c * ro * dx / dt; }
}  // namespace

std::optional<std::string> TRodModel::CheckEnd(const TEndValues& e) const {
    const int kind = std::clamp(e.Kind, 1, 4);
    if (kind == 4) return std::nullopt;
    if (kind == 3) {
        if (!(e.Alfa >= 0)) return std::string(texts::NegativeExchange);
        // The default material and steps give 0.3 * 7800 * 0.005 / 0.001 = 11700. The slack of
        // 1e-12 lets a coefficient at the bound pass despite rounding.
        const Extended most = LargestStableExchange(c, ro, dx, dt);
        if (e.Alfa > most * (1 + 1e-12L))
            return "Коэффициент теплопередачи " + platform::FloatToStr(e.Alfa) + " больше " +
                   platform::FloatToStr(most) + ": при шаге по времени " + platform::FloatToStr(dt) +
                   " c расчет будет неустойчивым";
    }
    // The largest value the end takes: its law swings about the middle.
    const Extended value = e.Periodic ? std::fabs(e.Mid) + std::fabs(e.Amplitude) : std::fabs(e.Value);
    // What the step adds at the end: the flux over c·ρ·dx, times dt.
    const Extended h = dt / (c * ro * dx);
    // For kind 3 the gap to the surroundings is bounded by the sum of both magnitudes, with T0
    // standing for the rod.
    const Extended flux = kind == 3 ? (value + std::fabs(T0)) * std::fabs(e.Alfa) : kind == 2 ? value : 0;
    // The factor 4 leaves room for the second difference, whose weights 1, -2 and 1 can add up to
    // four times the largest value.
    const Extended added = 4 * flux * h + 4 * value;
    if (!std::isfinite(flux) || !std::isfinite(added)) return std::string(texts::BigEnd);
    // A flux may be zero or negative, so kind 2 skips the test for a positive temperature.
    if (kind != 2) {
        // A temperature held at the end or of its surroundings, in kelvins;
        // a periodic law swings down to Mid - |Amplitude|.
        const Extended lowest = e.Periodic ? e.Mid - std::fabs(e.Amplitude) : e.Value;
        if (!(lowest > 0)) return std::string(texts::BadEndT);
    }
    return std::nullopt;
}

std::optional<std::string> TRodModel::CheckStep(const TGeneralValues& v, Extended step) const {
    const Extended alfa = std::max(GU1 == 3 ? alfa1 : 0, GU2 == 3 ? alfa2 : 0);
    if (!(alfa > 0)) return std::nullopt;
    // Passing a time step of 1 leaves c * ro * step, and dividing by the coefficient gives the
    // longest stable dt: 11.7 / 4 = 2.925 for the default rod and a coefficient of 4.
    const Extended stable = LargestStableExchange(v.c, v.ro, step, 1) / alfa;
    if (!(v.dt > stable * (1 + 1e-12L))) return std::nullopt;
    return "Коэффициент теплопередачи " + platform::FloatToStr(alfa) + " на конце стержня при шаге по времени " +
           platform::FloatToStr(v.dt) + " c делает расчет неустойчивым. Наибольший устойчивый шаг по времени " +
           platform::FloatToStr(stable) + " c";
}

void TRodModel::ApplyGeneralValues(const TGeneralValues& v) {
    Lambda = v.Lambda;
    c = v.c;
    ro = v.ro;
    T0 = v.T0;
    // alfa is derived, so it must be renewed whenever Lambda, c or ro changes.
    alfa = Lambda / (c * ro);
}

void TRodModel::ApplyEnd(const TEndValues& e, bool left) {
    // Clamped as in CheckEnd, so the kind stored is the kind that was checked.
    const int kind = std::clamp(e.Kind, 1, 4);
    int& gu = left ? GU1 : GU2;
    Extended& t = left ? T1 : T2;
    Extended& q = left ? Q1 : Q2;
    Extended& a = left ? alfa1 : alfa2;
    gu = kind;
    if (kind == 1 || kind == 3) t = e.Value;
    if (kind == 2) q = e.Value;
    if (kind == 3) a = e.Alfa;
    ApplyLaw(e, left);
}

TGeneralValues TRodModel::GeneralValues() const {
    TGeneralValues v = TFieldModel::GeneralValues();
    v.c = c;
    v.ro = ro;
    return v;
}

void TRodModel::DetermMinMaxValues() {
    // The range is searched only on request; a later change of the field leaves it alone until the
    // flag is set again.
    if (!NecessityOfDetermMinMaxValues) return;
    const auto holdsValue = [](int gu) { return gu == 1 || gu == 3; };
    RangeOfEndsAndField(holdsValue(GU1), holdsValue(GU2));
    NecessityOfDetermMinMaxValues = false;
}

int TRodModel::CalcLabelWidth(int w, int& decimals, Extended a, Extended b) const {
    const Extended m = (a + b) / 2;
    // A mean at or below 1e-8 gives width 0 and leaves decimals as they were.
    if (m <= 1e-8L) return 0;
    LabelDecimals(m, decimals);
    return LabelTextWidth(w, decimals, a, b);
}

namespace {
// The inner cells of the new field; the arrays never overlap.
void Step(const Extended* __restrict p, Extended* __restrict p2, Extended comp, int n) {
    // At comp 0.5 the old value cancels out and the cell becomes the mean of its neighbours; above
    // that its weight, 1 - 2 * comp, turns negative.
    for (int i = 2; i <= n; ++i) p2[i] = (p[i + 1] - 2 * p[i] + p[i - 1]) * comp + p[i];
}
}  // namespace

void TRodModel::Calculation() {
    const int n = NumberX;
    Extended* p = Pole.data();
    Extended* p2 = Pole2.data();
    // The temperature rise that a unit flux causes in one end cell during a step; a positive flux
    // heats the rod.
    const Extended h = dt / (c * ro * dx);
    const auto law = [this](Extended mid, Extended amp, Extended period) {
        return mid + amp * std::sin(TwoPi * Time / period);
    };
    // Both ends must be set before Step, which reads p[1] and p[n + 1] as neighbours of the outer
    // inner cells.
    switch (GU1) {
        case 1:
            if (Behavior1 == 2) T1 = law(Mid1, Amplitude1, PeriodGU1);
            p[1] = T1;
            break;
        case 2:
            if (Behavior1 == 2) Q1 = law(Mid1, Amplitude1, PeriodGU1);
            p[2] = p[2] + Q1 * h;
            // Equal values at the end and in its cell stop conduction between them, so the flux
            // just added is the whole exchange there.
            p[1] = p[2];
            break;
        case 3:
            if (Behavior1 == 2) T1 = law(Mid1, Amplitude1, PeriodGU1);
            Q1 = (T1 - p[1]) * alfa1;
            p[2] = p[2] + Q1 * h;
            p[1] = p[2];
            break;
        default:
            // With no difference across the end, no heat passes through it.
            p[1] = p[2];
            break;
    }
    switch (GU2) {
        case 1:
            if (Behavior2 == 2) T2 = law(Mid2, Amplitude2, PeriodGU2);
            p[n + 1] = T2;
            break;
        case 2:
            if (Behavior2 == 2) Q2 = law(Mid2, Amplitude2, PeriodGU2);
            p[n] = p[n] + Q2 * h;
            p[n + 1] = p[n];
            break;
        case 3:
            if (Behavior2 == 2) T2 = law(Mid2, Amplitude2, PeriodGU2);
            Q2 = (T2 - p[n]) * alfa2;
            p[n] = p[n] + Q2 * h;
            p[n + 1] = p[n];
            break;
        default:
            p[n + 1] = p[n];
            break;
    }
    Step(p, p2, Comp, n);
    p2[0] = 0;
    // Step fills only 2 .. n, so the end values are carried over by hand before Pole2 becomes the
    // field.
    p2[1] = p[1];
    p2[n + 1] = p[n + 1];
    // Exchanges the buffers without copying; from here p points into Pole2, the previous field.
    std::swap(Pole, Pole2);
    // The clock moves last, so the periodic laws use the time at the start of the step; at Time 0
    // they give Mid.
    Time += dt;
}

}  // namespace fields1d
