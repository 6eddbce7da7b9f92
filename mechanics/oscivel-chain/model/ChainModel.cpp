/*
 * Simulates a row of weights joined by springs, with an optional and possibly driven wall spring
 * at each end. Weights sit in arrays at 1 to NumberPoints, and link i joins weights i and i + 1.
 * SetInitialConditions builds the chain; ChainStep imposes the driven displacements, gathers the
 * forces and then moves the weights whose CalculationArray flag is set. Run repeats that step and
 * checks the numbers before each drawing. The setters take masses, stiffnesses and periods as
 * given, so callers run the matching checks first.
 */
#include "mechanics/oscivel-chain/model/ChainModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/RunCheck.h"

namespace chain {

TChainModel::TChainModel() = default;

void TChainModel::SetInitialConditions(int NumPoints, Extended RDL, Extended UL, Extended m) {
    // At least one weight must exist, because ChainStep reads the first and last weight for the
    // wall springs.
    NumPoints = std::max(NumPoints, 1);
    NumberPoints = NumPoints;
    RealDlinaLink = RDL;
    InitUprLinks = UL;
    InitMass = m;
    // Dropping the count is enough to forget old actions: every search stops at NumberActions,
    // whatever the array still holds.
    NumberActions = 0;

    DlinaLink = static_cast<Extended>(SysWidth) / (NumPoints + 3);
    SizeElements = static_cast<int>(std::nearbyint(DlinaLink * 0.375 / 2));
    StolbGistWidth = std::min(static_cast<int>(DlinaLink), 8);

    // One slot more than the weights, since index 0 is not used for a weight.
    const std::size_t n = static_cast<std::size_t>(NumPoints) + 1;
    SmeshArray.resize(n);
    VelArray.resize(n);
    MassArray.resize(n);
    ForceArray.resize(n);
    CalculationArray.resize(n);
    NonCalcElementAct.resize(n);
    // The fill value reaches only newly added slots; earlier ones keep their colour, and the loop
    // below marks each weight as standard-coloured again.
    ElementColors.resize(n, platform::clBlack);
    ElementStandartColors.resize(n);
    UprLinks.resize(n);
    ActionsArray.resize(n);
    for (int i = 1; i <= NumPoints; ++i) {
        SmeshArray[i] = 0;
        VelArray[i] = 0;
        MassArray[i] = m;
        ForceArray[i] = 0;
        CalculationArray[i] = true;
        UprLinks[i] = UL;
        ElementStandartColors[i] = true;
        NonCalcElementAct[i] = false;
    }
    UprLeftLink = 1;
    UprRightLink = 1;
    SmeshLeftLink = 0;
    SmeshRightLink = 0;
    LeftBound = true;
    RightBound = true;
    dt = 0.0001;
    Time = 0;
    for (TAction* a : {&LeftBoundAction, &RightBoundAction}) {
        a->Act = false;
        a->Amp = 0.04;
        a->Period = 2;
        // A negative count means the law runs without end, as LawAt tests the limit only from 0
        // upwards.
        a->NumberFullPeriods = -1;
    }
    if (OnChainChanged) OnChainChanged();
}

// Gives the displacement a driven point has at time t. An empty result means that the law has
// nothing to impose, and ChainStep then leaves the point where it was last put.
std::optional<Extended> TChainModel::LawAt(const TAction& a, Extended t) {
    if (!(a.Period > 0)) return std::nullopt;  // a law without a period does not move
    const Extended r = (t - a.StartTime) / a.Period;
    // The count may be fractional: 0.5 with a period of 2 ends the motion once more than 1 s has
    // passed since StartTime.
    if (a.NumberFullPeriods >= 0 && r > a.NumberFullPeriods) return std::nullopt;
    return a.Amp * std::sin(2 * std::numbers::pi * (t - a.StartTime) / a.Period);
}

void TChainModel::ChainStep() {
    const int N = NumberPoints;
    // One time serves all the laws of this step; Time itself advances only at the end.
    const Extended t = Time;
    if (LeftBound && LeftBoundAction.Act)
        if (auto x = LawAt(LeftBoundAction, t)) SmeshLeftLink = *x;
    if (RightBound && RightBoundAction.Act)
        if (auto x = LawAt(RightBoundAction, t)) SmeshRightLink = *x;
    for (int a = 1; a <= NumberActions; ++a) {
        const TAction& act = ActionsArray[a];
        // An action may name a weight the chain does not have, so the index is tested before the
        // write.
        if (!act.Act || !ElementExists(act.ElementNumber)) continue;
        if (auto x = LawAt(act, t)) SmeshArray[act.ElementNumber] = *x;
    }
    Extended* s = SmeshArray.data();
    Extended* v = VelArray.data();
    Extended* f = ForceArray.data();
    const Extended* m = MassArray.data();
    const Extended* k = UprLinks.data();
    // Forces are summed afresh from the current displacements, so the previous step's values must
    // be cleared first.
    std::fill(f + 1, f + N + 1, Extended(0));
    if (LeftBound) f[1] += LinkForce(UprLeftLink, SmeshLeftLink - s[1]);
    if (RightBound) f[N] += LinkForce(UprRightLink, SmeshRightLink - s[N]);
    for (int i = 1; i < N; ++i) {
        // The same force is added to one weight and taken from its neighbour, so inner links add
        // nothing to the total momentum when both weights are free to move.
        const Extended F = LinkForce(k[i], s[i + 1] - s[i]);
        f[i] += F;
        f[i + 1] -= F;
    }
    // A separate loop, so that every force above comes from the displacements of one instant. The
    // velocity is updated before the displacement, which uses the new value.
    for (int i = 1; i <= N; ++i) {
        // Held and driven weights are skipped: a held one keeps its place and a driven one keeps
        // the displacement its law has just set.
        if (!CalculationArray[i]) continue;
        v[i] += f[i] / m[i] * dt;
        s[i] += v[i] * dt;
    }
    Time += dt;
}

void TChainModel::AddAction(int Num, bool Act, Extended Amp, Extended Per, Extended Numfp, Extended stt) {
    ++NumberActions;
    // Actions are numbered from 1, so the array needs NumberActions + 1 slots: a size of 4 with a
    // fourth action grows to 5.
    if (static_cast<int>(ActionsArray.size()) <= NumberActions) ActionsArray.resize(NumberActions + 1);
    ActionsArray[NumberActions] = TAction{Num, Act, Amp, Per, Numfp, stt};
    // From here on the law places the weight, so the integration has to leave it alone.
    if (ElementExists(Num)) CalculationArray[Num] = false;
}

// Replaces each action already held for the weight and adds one only when there is none, so
// repeated edits do not pile up entries.
void TChainModel::ChangeAction(int Num, bool Act, Extended Amp, Extended Per, Extended Numfp, Extended stt) {
    bool found = false;
    for (int a = 1; a <= NumberActions; ++a) {
        if (ActionsArray[a].ElementNumber != Num) continue;
        ActionsArray[a] = TAction{Num, Act, Amp, Per, Numfp, stt};
        found = true;
    }
    if (!found) {
        AddAction(Num, Act, Amp, Per, Numfp, stt);
        return;
    }
    if (ElementExists(Num)) CalculationArray[Num] = false;
}

void TChainModel::CheckAndDeleteAction(int NumberElement) {
    for (int a = 1; a <= NumberActions; ++a) {
        if (ActionsArray[a].ElementNumber != NumberElement) continue;
        // Closes the gap by moving later actions down one place, because the loops expect entries
        // 1 to NumberActions without holes.
        for (int b = a; b < NumberActions; ++b) ActionsArray[b] = ActionsArray[b + 1];
        --NumberActions;
        // Hands the weight back to the integration; a caller that wants it held must clear the
        // flag afterwards, as SetElementLaw does.
        if (ElementExists(NumberElement)) CalculationArray[NumberElement] = true;
        return;
    }
}

// The pointer leads into ActionsArray, so adding an action may invalidate it and deleting one may
// put another action in its place.
const TAction* TChainModel::FindAction(int n) const {
    for (int a = 1; a <= NumberActions; ++a)
        if (ActionsArray[a].ElementNumber == n) return &ActionsArray[a];
    return nullptr;
}

// Copies what ChainStep changes: displacements, velocities, forces, wall displacements and time.
// Anything else a step starts to modify must be added here and to the restoring code in
// RequireFiniteDrawn.
void TChainModel::KeepFiniteState() {
    finite_.Smesh = SmeshArray;
    finite_.Vel = VelArray;
    finite_.Force = ForceArray;
    finite_.LeftWall = SmeshLeftLink;
    finite_.RightWall = SmeshRightLink;
    finite_.Time = Time;
}

// Looks at the time, then the displacements, then the velocities, and keeps the name of the first
// kind that is not finite; a null name means that all of them are finite.
void TChainModel::RequireFiniteDrawn(std::int64_t step, TChainRunHost& host) {
    // At a drawing step, over the weights the picture is about to draw.
    const char* what = std::isfinite(Time) ? nullptr : "время t";
    for (std::size_t i = 0; !what && i < SmeshArray.size(); ++i)
        if (!std::isfinite(SmeshArray[i])) what = "смещение груза";
    for (std::size_t i = 0; !what && i < VelArray.size(); ++i)
        if (!std::isfinite(VelArray[i])) what = "скорость груза";
    platform::KeepLastFinite(
        what, step, Action, [&] { KeepFiniteState(); },
        [&] {
            // A chain rebuilt since then has no such state: it stays as it is.
            if (finite_.Smesh.size() != SmeshArray.size()) return;
            SmeshArray = finite_.Smesh;
            VelArray = finite_.Vel;
            ForceArray = finite_.Force;
            SmeshLeftLink = finite_.LeftWall;
            SmeshRightLink = finite_.RightWall;
            Time = finite_.Time;
        },
        [&] { host.DrawPicture(); });
}

void TChainModel::Run(TChainRunHost& host) {
    // Gives the restoring code a state to return to even if the very first drawing step has
    // already overflowed.
    KeepFiniteState();
    int drawings = 0;
    RunLoop(
        [&](std::int64_t counter) {
            if (counter == 1) drawings = 0;  // a start (or a second start) counts afresh
            ChainStep();
            // The lower limit of 1 prevents a remainder by zero.
            if (counter % std::max(DrawPeriod, 1) != 0) return false;
            // Has to come before the drawing, so that the picture is made from checked values.
            RequireFiniteDrawn(counter, host);
            host.DrawPicture();
            // The charts follow every sixth picture: with DrawPeriod 10 they are drawn at steps
            // 60, 120 and so on.
            if (++drawings > 5) {
                host.DrawGrafics();
                drawings = 0;
            }
            return true;
        },
        [&] { host.ServeMessages(); },
        // A step costs a few operations per element.
        65536 / std::max(NumberPoints, 1));
}

// A number outside the chain yields 0 rather than an error, so callers can ask without checking
// first.
Extended TChainModel::ElementKineticEnergy(int i) const {
    return ElementExists(i) ? 0.5 * MassArray[i] * VelArray[i] * VelArray[i] : 0;
}

Extended TChainModel::InnerLinkForce(int i) const {
    return LinkExists(i) ? LinkForce(UprLinks[i], SmeshArray[i + 1] - SmeshArray[i]) : 0;
}

Extended TChainModel::InnerLinkEnergy(int i) const {
    return LinkExists(i) ? LinkEnergy(UprLinks[i], SmeshArray[i + 1] - SmeshArray[i]) : 0;
}

// The range is cut to the existing weights; a range given in reverse order sums to 0.
Extended TChainModel::GroupKineticEnergy(int e1, int e2) const {
    Extended sum = 0;
    for (int i = std::max(e1, 1); i <= std::min(e2, NumberPoints); ++i) sum += ElementKineticEnergy(i);
    return sum;
}

Extended TChainModel::GroupLinkEnergy(int e1, int e2) const {
    Extended sum = 0;
    // Link i reaches weight i + 1, so the link leaving the group on the right is included: in a
    // chain of 5, the group 2 to 3 sums links 2 and 3, and the group 1 to 5 sums links 1 to 4.
    for (int i = std::max(e1, 1); i <= std::min(e2, NumberPoints - 1); ++i) sum += InnerLinkEnergy(i);
    return sum;
}

Extended TChainModel::TotalEnergy() const {
    Extended e = GroupEnergy(1, NumberPoints);
    // Without weights there is no end weight for the wall terms to index.
    if (NumberPoints < 1) return e;
    // The wall springs lie outside the inner links and count only while their wall is attached.
    if (LeftBound) e += LinkEnergy(UprLeftLink, SmeshLeftLink - SmeshArray[1]);
    if (RightBound) e += LinkEnergy(UprRightLink, SmeshRightLink - SmeshArray[NumberPoints]);
    return e;
}

Extended TChainModel::TotalMomentum() const {
    Extended p = 0;
    for (int i = 1; i <= NumberPoints; ++i) p += MassArray[i] * VelArray[i];
    return p;
}

std::optional<std::string> TChainModel::CheckSystem(int NumPoints, Extended RDL, Extended UL, Extended m) {
    if (NumPoints < 1) return texts::BadCount;
    if (!(RDL > 0)) return texts::BadLength;
    // A stiffness of 0 is accepted, unlike a length or mass of 0; the negated form refuses NaN.
    if (!(UL >= 0)) return texts::BadStiffness;
    if (!(m > 0)) return texts::BadMass;
    return CheckPull(UL, m);
}

std::optional<std::string> TChainModel::CheckPull(Extended k, Extended m) {
    // A weight has two links: their pull together must stay a number.
    if (std::isfinite(2 * k / m)) return std::nullopt;
    return platform::NotFiniteParametersMessage("отношение упругости к массе");
}

std::optional<std::string> TChainModel::CheckRangeMass(int e1, int e2, Extended m) const {
    // The ends may come in either order here, and the loop then looks only at weights that exist.
    if (e2 < e1) std::swap(e1, e2);
    for (int p = std::max(e1, 1); p <= std::min(e2, NumberPoints); ++p)
        if (auto refused = CheckPull(StiffestLinkOf(p), m)) return refused;
    return std::nullopt;
}

// The end weights take the wall spring as their outer link. CheckPull doubles the larger of the
// two stiffnesses, which is at least their sum, so one test covers both sides.
Extended TChainModel::StiffestLinkOf(int p) const {
    const Extended left = p > 1 ? UprLinks[p - 1] : UprLeftLink;
    const Extended right = p < NumberPoints ? UprLinks[p] : UprRightLink;
    return std::max(left, right);
}

// Changing a link's stiffness changes the pull on both weights it joins, so the new value is
// tested against both masses.
std::optional<std::string> TChainModel::CheckRangeUpr(int e1, int e2, Extended k) const {
    if (e2 < e1) std::swap(e1, e2);
    // Link p joins weights p and p + 1.
    for (int p = std::max(e1, 1); p <= std::min(e2, NumberPoints - 1); ++p)
        for (const int w : {p, p + 1})
            if (auto refused = CheckPull(k, MassArray[w])) return refused;
    return std::nullopt;
}

std::optional<std::string> TChainModel::CheckWallUpr(bool left, Extended k) const {
    // An empty chain has no weight for the wall spring to pull, so there is nothing to refuse.
    if (NumberPoints < 1) return std::nullopt;
    return CheckPull(k, MassArray[left ? 1 : NumberPoints]);
}

std::optional<std::string> TChainModel::CheckElement(int n) const {
    if (n < 1) return std::string(texts::NumberFromOne);
    if (n > NumberPoints) return texts::ElementPastTheEnd(NumberPoints);
    return std::nullopt;
}

std::optional<std::string> TChainModel::CheckRange(int e1, int e2, bool links) const {
    // A chain of 10 weights has 9 inner links, so a link range may end at 9 at most.
    const int last = links ? NumberPoints - 1 : NumberPoints;
    if (e1 < 1 || e2 < 1 || e1 > last || e2 > last) return std::string(texts::RangeOutside);
    return std::nullopt;
}

std::optional<std::string> TChainModel::CheckLaw(Extended Amp, Extended Per) {
    if (!std::isfinite(Amp) || !(Per > 0) || !std::isfinite(Per)) return std::string(texts::BadPeriod);
    return std::nullopt;
}

std::optional<std::string> TChainModel::CheckDrivenMotion(Extended Amp, Extended Per, Extended k, Extended m) {
    // The driven weight stands up to 2·Amp from a neighbour at rest.
    const Extended speed = 2 * std::numbers::pi * std::fabs(Amp) / Per;
    const char* what = !std::isfinite(speed)                              ? "скорость колебаний"
                       : !std::isfinite(0.5 * k * (2 * Amp) * (2 * Amp)) ? "энергия пружины при этой амплитуде"
                       : !std::isfinite(0.5 * m * speed * speed)         ? "кинетическая энергия груза"
                                                                         : nullptr;
    if (!what) return std::nullopt;
    return platform::NotFiniteParametersMessage(what);
}

std::optional<std::string> TChainModel::CheckDrawPeriod(std::int64_t period) {
    if (period < 1 || period > 1000000000) return std::string(texts::BadDrawPeriod);
    return std::nullopt;
}

void TChainModel::SetWallLaw(bool left, bool act, Extended Amp, Extended Per, std::optional<Extended> periods,
                             Extended upr) {
    TAction& a = left ? LeftBoundAction : RightBoundAction;
    if (act) {
        a.Act = true;
        // No period count becomes −1, which LawAt treats as endless.
        a.NumberFullPeriods = periods.value_or(-1);
        a.Amp = Amp;
        a.Period = Per;
        // Counting from the present makes the sine begin at 0 instead of somewhere in mid-swing.
        a.StartTime = Time;
    } else {
        // Only the flag is cleared, so the wall stays at its last displacement.
        a.Act = false;
    }
    (left ? UprLeftLink : UprRightLink) = upr;
}

// Makes a weight held, driven or free. When both flags are given the law wins, because its branch
// runs last and registers a new action after the old one was removed.
void TChainModel::SetElementLaw(int n, bool immobile, bool law, Extended Amp, Extended Per,
                                std::optional<Extended> periods) {
    if (!ElementExists(n)) return;
    if (immobile) {
        CheckAndDeleteAction(n);
        NonCalcElementAct[n] = false;
        // Must follow CheckAndDeleteAction, which sets this flag to true when it removes an
        // action.
        CalculationArray[n] = false;
    } else {
        CalculationArray[n] = true;
    }
    if (law) {
        NonCalcElementAct[n] = true;
        CalculationArray[n] = false;
        // Starts the law at the current time, replacing any action the weight already has.
        ChangeAction(n, true, Amp, Per, periods.value_or(-1), Time);
    } else if (!immobile) {
        CheckAndDeleteAction(n);
    }
}

void TChainModel::SetRangeMass(int e1, int e2, Extended m, platform::TColor color) {
    // The range is cut to the chain, and a reversed one changes nothing.
    for (int p = std::max(e1, 1); p <= std::min(e2, NumberPoints); ++p) {
        MassArray[p] = m;
        // Clearing the flag marks the weight as having its own colour, stored in the next line.
        ElementStandartColors[p] = false;
        ElementColors[p] = color;
    }
}

void TChainModel::SetRangeUpr(int e1, int e2, Extended k) {
    for (int p = std::max(e1, 1); p <= std::min(e2, NumberPoints); ++p) UprLinks[p] = k;
}

void TChainModel::SetSmechOne(int n, int position) {
    if (!ElementExists(n)) return;
    // Position 100 means no displacement and 200 one full link length; 150 with a link of 0.1
    // gives 0.05.
    SmeshArray[n] = (position - 100) * RealDlinaLink / 100;
}

void TChainModel::SetSmechRange(int e1, int e2, TSmechKind kind, int position, const std::function<int()>& random200) {
    if (e2 < e1) std::swap(e1, e2);
    e1 = std::max(e1, 1);
    e2 = std::min(e2, NumberPoints);
    // Half the size used for Same: neighbours move in opposite directions, so at position 200
    // their displacements differ by one full link length.
    const Extended d = (position - 100) * RealDlinaLink / 200;
    for (int p = e1; p <= e2; ++p) {
        switch (kind) {
            case TSmechKind::Same:
                SmeshArray[p] = (position - 100) * RealDlinaLink / 100;
                break;
            case TSmechKind::Alternating:
                // Counted from the start of the range, so its first weight gets +d whether its
                // number is odd or even.
                SmeshArray[p] = (p - e1) % 2 == 0 ? d : -d;
                break;
            case TSmechKind::Random:
                // Each weight draws its own number, and a draw of 100 leaves it undisplaced.
                SmeshArray[p] = (random200() - 100) * RealDlinaLink / 200;
                break;
        }
    }
}

void TChainModel::SetTaskSinglePulse() {
    LeftBoundAction.Act = true;
    // Half a period of 2 s is a single push to one side: the wall peaks at 0.04 after 0.5 s,
    // returns by 1 s and then rests. ChainStep applies it only while LeftBound is set.
    LeftBoundAction.NumberFullPeriods = 0.5;
    LeftBoundAction.Amp = 0.04;
    LeftBoundAction.Period = 2;
    LeftBoundAction.StartTime = Time;
}

void TChainModel::SetTaskContinuousWave() {
    LeftBoundAction.Act = true;
    // The negative count keeps the wall swinging until the law is changed or switched off.
    LeftBoundAction.NumberFullPeriods = -1;
    LeftBoundAction.Amp = 0.04;
    LeftBoundAction.Period = 0.8;
    LeftBoundAction.StartTime = Time;
}

// Steps singly up to 10 and by 5 beyond that: 9, 10, 11, 16, 21.
int SpeedUpDrawPeriod(int a) { return a <= 10 ? a + 1 : a + 5; }

int SlowDownDrawPeriod(int a) {
    a = a <= 10 ? a - 1 : a - 5;
    // Keeps the period at 1 or more, so slowing down from 1 stays at 1.
    return std::max(a, 1);
}

}  // namespace chain
