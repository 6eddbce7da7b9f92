/*
 * Checks the model of a chain of weights joined by springs between two walls, without any window.
 * Most tests build a chain with SetInitialConditions, change its walls, links or displacements,
 * advance it with ChainStep and compare the result with a value worked out by hand or from theory.
 * Elements are numbered from 1, so entry 0 of the arrays stands for no weight. The tests of Run
 * hand the model a host that records its drawing calls and steers the run from inside them, by
 * clearing Action, resetting or starting again. The remaining tests cover the input checks and the
 * track-bar conversions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "mechanics/oscivel-chain/model/ChainModel.h"
#include "platform/RunCheck.h"

namespace {

using chain::TChainModel;

// The width goes in before SetInitialConditions, which works out the pixel sizes from it; set
// afterwards it would leave them as they were.
TChainModel DefaultChain(int width = 800) {
    TChainModel m;
    m.SysWidth = width;
    m.SetInitialConditions(TChainModel::DefaultNumberPoints, TChainModel::DefaultDlinaLink,
                           TChainModel::DefaultUprLinks, TChainModel::DefaultMass);
    return m;
}

void Steps(TChainModel& m, long n) {
    for (long i = 0; i < n; ++i) m.ChainStep();
}

TEST(ChainModel, InitialConditionsBuildTheRestingChain) {
    TChainModel m = DefaultChain(530);
    EXPECT_EQ(m.NumberPoints, 50);
    // One more than the 50 weights, since the numbering starts at 1; the last weight is therefore
    // entry 50.
    EXPECT_EQ(m.SmeshArray.size(), 51u);
    // The wall links start at 1 N/m whatever the inner links are.
    EXPECT_EQ(m.UprLeftLink, 1);
    EXPECT_EQ(m.UprRightLink, 1);
    EXPECT_EQ(m.UprLinks[7], 10);
    EXPECT_EQ(m.MassArray[50], 0.2);
    EXPECT_TRUE(m.LeftBound && m.RightBound);
    EXPECT_EQ(m.dt, 0.0001);
    EXPECT_FALSE(m.LeftBoundAction.Act);
    EXPECT_EQ(m.LeftBoundAction.Period, 2);
    EXPECT_EQ(m.RightBoundAction.NumberFullPeriods, -1);
    // 530 / 53 = 10 pixels a link; elements of round(1.875) = 2; bars of 8.
    EXPECT_EQ(m.DlinaLink, 10);
    EXPECT_EQ(m.SizeElements, 2);
    EXPECT_EQ(m.StolbGistWidth, 8);
    // Bars are 8 wide where there is room: one element in 60 pixels still gets 8, while 17
    // elements have only 60 / 17 = 3.5 pixels each and get 3.
    m.SysWidth = 60;
    m.SetInitialConditions(1, 0.1, 10, 0.2);
    EXPECT_EQ(m.StolbGistWidth, 8);
    m.SetInitialConditions(17, 0.1, 10, 0.2);
    EXPECT_EQ(m.StolbGistWidth, 3);
}

TEST(ChainModel, AtRestOnlyTheClockMoves) {
    TChainModel m = DefaultChain();
    Steps(m, 1000);
    // 1000 steps of 0.0001 s. The time has a tolerance for rounding, but the zeros below are
    // exact: with nothing displaced each force is zero.
    EXPECT_NEAR(m.Time, 0.1, 1e-12);
    for (int i = 1; i <= m.NumberPoints; ++i) {
        EXPECT_EQ(m.SmeshArray[i], 0);
        EXPECT_EQ(m.VelArray[i], 0);
    }
}

TEST(ChainModel, OneElementBetweenTwoWallsFeelsBoth) {
    TChainModel m;
    m.SetInitialConditions(1, 0.1, 10, 0.5);
    m.UprLeftLink = 3;
    m.UprRightLink = 5;
    // No wall law is active, so the steps leave these hand-set wall displacements alone.
    m.SmeshLeftLink = 0.02;
    m.SmeshRightLink = -0.01;
    m.ChainStep();
    // The weight itself is at 0, so the force is 0.06 - 0.05 = 0.01 N, and one step gives the 0.5
    // kg weight 0.01 / 0.5 * 0.0001 = 2e-6 m/s.
    EXPECT_DOUBLE_EQ(m.ForceArray[1], 3 * 0.02 + 5 * -0.01);
    EXPECT_DOUBLE_EQ(m.VelArray[1], 0.01 / 0.5 * 0.0001);
    // Without walls nothing pulls it.
    m.SetInitialConditions(1, 0.1, 10, 0.5);
    m.LeftBound = m.RightBound = false;
    // The same displacement as before, now with no wall to pass it on.
    m.SmeshLeftLink = 0.02;
    m.ChainStep();
    EXPECT_EQ(m.ForceArray[1], 0);
}

TEST(ChainModel, AMissingWallIgnoresItsMotion) {
    TChainModel m = DefaultChain();
    m.LeftBound = false;
    m.SetTaskSinglePulse();
    // 5000 steps are 0.5 s, a quarter of the pulse's 2 s period, so the stored law is at its peak
    // of 0.04 when the wall comes back. A law that began only then would give about 0 and fail the
    // last check.
    Steps(m, 5000);
    EXPECT_EQ(m.SmeshLeftLink, 0);
    EXPECT_EQ(m.SmeshArray[1], 0);
    // Put back, the stored motion acts (it started at t = 0).
    m.LeftBound = true;
    m.ChainStep();
    EXPECT_GT(m.SmeshLeftLink, 0.03);
}

TEST(ChainModel, HalfSineWallMakesOnePulseAndStays) {
    TChainModel m = DefaultChain();
    // The pulse starts at a time other than zero, which shows that its law counts from its own
    // start and not from the clock's zero.
    Steps(m, 3000);  // t0 = 0.3 s
    m.SetTaskSinglePulse();
    const Extended t0 = m.Time;
    Extended peak = 0, peakTime = 0;
    // The half period takes 1 s, so 1.5 s covers the whole pulse and the stop after it.
    while (m.Time < t0 + 1.5) {
        m.ChainStep();
        if (m.SmeshLeftLink > peak) {
            peak = m.SmeshLeftLink;
            peakTime = m.Time - m.dt;  // the law is taken at the step's start
        }
    }
    EXPECT_NEAR(peak, 0.04, 1e-6);
    // A quarter of the 2 s period.
    EXPECT_NEAR(peakTime - t0, 0.5, 1e-3);
    // After its half period the wall stays where the last step put it.
    EXPECT_NEAR(m.SmeshLeftLink, 0, 1e-3);
    // The last applied step falls at most one step short of the half period, which leaves up to
    // 0.04 * pi * 0.0001 = 1.3e-5 rather than zero. From then on the value must not change at all,
    // hence the exact comparison.
    const Extended after = m.SmeshLeftLink;
    Steps(m, 1000);
    EXPECT_EQ(m.SmeshLeftLink, after);
}

TEST(ChainModel, LawPeriodsUnlimitedAndZero) {
    TChainModel m = DefaultChain();
    // Unlimited: still moving after many periods.
    m.SetWallLaw(true, true, 0.01, 0.01, std::nullopt, 1);
    // 2 s, or 200 periods of 0.01 s.
    Steps(m, 20000);
    // Both start outside the amplitude, so the first step replaces them. The 100 steps below are
    // exactly one period; sampling misses the peak by half a step at worst, 0.01 * (1 - cos(pi /
    // 100)) = 4.9e-6, which is within the tolerance.
    Extended lo = 1, hi = -1;
    for (int i = 0; i < 100; ++i) {
        m.ChainStep();
        lo = std::min(lo, m.SmeshLeftLink);
        hi = std::max(hi, m.SmeshLeftLink);
    }
    EXPECT_NEAR(hi, 0.01, 1e-5);
    EXPECT_NEAR(lo, -0.01, 1e-5);
    // Zero periods: the law acts only in the step at its start time.
    m.SetWallLaw(false, true, 0.01, 2, 0.0, 1);
    // A planted value shows whether a step wrote to the wall: the first step overwrites it with
    // the law's sine at its start, 0, and the second leaves 0.005 standing.
    m.SmeshRightLink = 0.005;
    m.ChainStep();
    EXPECT_EQ(m.SmeshRightLink, 0);
    m.SmeshRightLink = 0.005;
    m.ChainStep();
    EXPECT_EQ(m.SmeshRightLink, 0.005);
}

TEST(ChainModel, DrivenElementFollowsItsLawAndKeepsItsVelocity) {
    TChainModel m = DefaultChain();
    // A velocity that the law must neither use nor change; it is checked again after the driven
    // steps.
    m.VelArray[10] = 0.3;
    m.SetElementLaw(10, false, true, 0.02, 1, 1.0);
    EXPECT_FALSE(m.CalculationArray[10]);
    EXPECT_TRUE(m.NonCalcElementAct[10]);
    for (int i = 0; i < 4000; ++i) {
        // Read before the step, because the law takes its sine at the time the step starts. The
        // 4000 steps reach 0.4 s, inside the single 1 s period.
        const Extended t = m.Time;
        m.ChainStep();
        ASSERT_DOUBLE_EQ(m.SmeshArray[10], 0.02 * std::sin(2 * std::numbers::pi * t)) << t;
    }
    EXPECT_EQ(m.VelArray[10], 0.3);
    // Its neighbours were pulled along.
    EXPECT_NE(m.SmeshArray[9], 0);
    // Exhausted after one period: held where the last applied step put it.
    Steps(m, 8000);
    // 12000 steps in all are 1.2 s, past the end of the period. The weight stays out of the
    // calculation even so: a spent law does not free it.
    const Extended held = m.SmeshArray[10];
    EXPECT_NEAR(held, 0, 1e-3);
    Steps(m, 1000);
    EXPECT_EQ(m.SmeshArray[10], held);
    EXPECT_FALSE(m.CalculationArray[10]);
    // Immobile removes the law; freeing lets it move with its old velocity.
    m.SetElementLaw(10, true, false, 0, 0, std::nullopt);
    EXPECT_EQ(m.FindAction(10), nullptr);
    EXPECT_FALSE(m.NonCalcElementAct[10]);
    EXPECT_FALSE(m.CalculationArray[10]);
    // Neither immobile nor driven: the weight is calculated again, and the next step moves it off
    // the held place.
    m.SetElementLaw(10, false, false, 0, 0, std::nullopt);
    EXPECT_TRUE(m.CalculationArray[10]);
    m.ChainStep();
    EXPECT_NE(m.SmeshArray[10], held);
}

TEST(ChainModel, ActionListKeepsOneEntryPerElementInOrder) {
    TChainModel m = DefaultChain();
    m.ChangeAction(5, true, 0.01, 1, -1, 0);
    m.ChangeAction(7, true, 0.01, 1, -1, 0);
    m.ChangeAction(9, true, 0.01, 1, -1, 0);
    // Element 7 has an entry already, so this call rewrites it in place: the count stays 3 and the
    // entry keeps position 2, counted from 1.
    m.ChangeAction(7, true, 0.03, 2, 4, 1);
    ASSERT_EQ(m.NumberActions, 3);
    EXPECT_EQ(m.ActionsArray[2].Amp, 0.03);
    EXPECT_EQ(m.ActionsArray[2].NumberFullPeriods, 4);
    // Deleting closes the gap: 7 moves from position 2 to 1 and 9 from 3 to 2. Element 5, no
    // longer driven, is calculated again.
    m.CheckAndDeleteAction(5);
    ASSERT_EQ(m.NumberActions, 2);
    EXPECT_EQ(m.ActionsArray[1].ElementNumber, 7);
    EXPECT_EQ(m.ActionsArray[2].ElementNumber, 9);
    EXPECT_TRUE(m.CalculationArray[5]);
    m.CheckAndDeleteAction(30);  // none: nothing changes
    EXPECT_EQ(m.NumberActions, 2);
    // A re-initialised chain forgets its motions; a bad number never writes.
    m.AddAction(60, true, 0.01, 1, -1, 0);
    Steps(m, 10);
    m.Reset();
    EXPECT_EQ(m.NumberActions, 0);
    EXPECT_TRUE(m.CalculationArray[7]);
}

TEST(ChainModel, ChainWithoutWallsKeepsItsMomentum) {
    TChainModel m = DefaultChain();
    // Each inner link pulls its two weights with equal and opposite forces, so only the walls
    // could change the total momentum.
    m.LeftBound = m.RightBound = false;
    // Uneven masses, stiffnesses and starting values keep the result from resting on symmetry; the
    // forces have to cancel link by link.
    m.SetRangeMass(10, 20, 0.7, platform::clRed);
    m.SetRangeUpr(30, 35, 25);
    for (int i = 1; i <= m.NumberPoints; ++i) {
        m.SmeshArray[i] = 0.01 * std::sin(0.7 * i * i);
        m.VelArray[i] = 0.05 * std::cos(1.3 * i);
    }
    const Extended p0 = m.TotalMomentum();
    Steps(m, 100000);
    EXPECT_NEAR(m.TotalMomentum(), p0, 1e-12);
}

TEST(ChainModel, EnergyStaysWithinTheSchemesBound) {
    TChainModel m = DefaultChain();
    // Position 160 moves neighbouring weights 0.03 in opposite directions, which excites the fast
    // modes where the scheme's energy error is largest.
    m.SetSmechRange(20, 30, chain::TSmechKind::Alternating, 160, nullptr);
    const Extended e0 = m.TotalEnergy();
    ASSERT_GT(e0, 0);
    Extended lo = e0, hi = e0;
    for (int i = 0; i < 200000; ++i) {
        m.ChainStep();
        // The energy is a sum over the chain, so it is sampled every 50th step only; 200000 steps
        // give 4000 samples.
        if (i % 50 == 0) {
            lo = std::min(lo, m.TotalEnergy());
            hi = std::max(hi, m.TotalEnergy());
        }
    }
    // Semi-implicit Euler keeps a nearby energy: the drift is of order
    // (omega dt) with omega at most 2 sqrt(k/m) = 14 1/s.
    EXPECT_LT((hi - lo) / e0, 4 * 14.2 * m.dt);
}

// A uniform chain fixed at both ends (wall links as stiff as the others)
// started in one normal mode keeps its shape and swings at the mode's
// frequency 2 sqrt(k/m) sin(n pi / (2 (N + 1))).
TEST(ChainModel, UniformChainSwingsInItsNormalModes) {
    constexpr int N = 12;
    constexpr Extended k = 10, mass = 0.2;
    // From the slowest mode to the last of the 12, in which neighbouring weights swing against
    // each other.
    for (int n : {1, 2, 5, 12}) {
        TChainModel m;
        m.SetInitialConditions(N, 0.1, k, mass);
        // SetInitialConditions starts the wall links at 1, and with those softer ends the sine
        // shapes below would not be normal modes.
        m.UprLeftLink = m.UprRightLink = k;
        std::vector<Extended> shape(N + 1);
        for (int j = 1; j <= N; ++j) {
            // The sine is zero at j = 0 and j = N + 1, the places of the two fixed walls.
            shape[j] = std::sin(n * std::numbers::pi * j / (N + 1));
            m.SmeshArray[j] = 0.01 * shape[j];
        }
        const Extended omega = 2 * std::sqrt(k / mass) * std::sin(n * std::numbers::pi / (2 * (N + 1)));
        const Extended period = 2 * std::numbers::pi / omega;
        // Crossings of zero by the amplitude, from above.
        int j0 = 1;
        // The weight with the largest swing is followed: its shape value is used as a divisor
        // below and must not be near zero.
        for (int j = 1; j <= N; ++j)
            if (std::abs(shape[j]) > std::abs(shape[j0])) j0 = j;
        std::vector<Extended> crossings;
        Extended prev = m.SmeshArray[j0];
        Extended worstShape = 0;
        // The weights start at rest at full swing. A weight that starts positive falls through
        // zero at 0.25, 1.25 and 2.25 periods, one that starts negative at 0.75, 1.75 and 2.75, so
        // 3.2 periods give three crossings either way.
        while (m.Time < 3.2 * period) {
            m.ChainStep();
            const Extended c = m.SmeshArray[j0] / shape[j0];
            // The common factor is taken out first, so what remains is only the departure from the
            // mode's shape.
            for (int j = 1; j <= N; ++j) worstShape = std::max(worstShape, std::abs(m.SmeshArray[j] - c * shape[j]));
            const Extended cur = m.SmeshArray[j0];
            // Places the crossing between two steps by a straight line. With prev = 3 and cur = -1
            // it lies -1 / -4 = 1/4 of a step before the present time. The condition makes cur -
            // prev negative, so the division is defined.
            if (prev > 0 && cur <= 0) crossings.push_back(m.Time - m.dt * cur / (cur - prev));
            prev = cur;
        }
        ASSERT_GE(crossings.size(), 3u) << n;
        // Three crossings enclose two periods, hence the size less one; the assertion above also
        // keeps the divisor from being zero.
        const Extended measured = (crossings.back() - crossings.front()) / (crossings.size() - 1);
        EXPECT_NEAR(measured / period, 1, 1e-4) << "mode " << n;
        EXPECT_LT(worstShape, 1e-4 * 0.01) << "mode " << n;
    }
}

// A single pulse from the left wall runs along the chain at sqrt(k/m)
// elements a second.
TEST(ChainModel, SinglePulseRunsAtTheSoundSpeed) {
    TChainModel m = DefaultChain();
    m.SetTaskSinglePulse();
    std::vector<Extended> peakTime(m.NumberPoints + 1, 0), peak(m.NumberPoints + 1, 0);
    // At sqrt(10 / 0.2) = 7.07 elements a second the crest needs about 4.2 s to reach element 30,
    // after leaving the wall at 0.5 s. An echo from the right wall would have to run some 70
    // elements, about 9.9 s, so it cannot disturb the peaks.
    while (m.Time < 6) {
        m.ChainStep();
        for (int j : {10, 20, 30})
            if (m.SmeshArray[j] > peak[j]) {
                peak[j] = m.SmeshArray[j];
                peakTime[j] = m.Time;
            }
    }
    const Extended speed = std::sqrt(TChainModel::DefaultUprLinks / TChainModel::DefaultMass);
    // Only differences of arrival times are used, so the moment the pulse left the wall and its
    // delay in the softer wall link drop out.
    EXPECT_NEAR((30 - 10) / (peakTime[30] - peakTime[10]) / speed, 1, 0.03);
    EXPECT_NEAR((30 - 20) / (peakTime[30] - peakTime[20]) / speed, 1, 0.03);
    EXPECT_GT(peak[30], 0.01);
}

TEST(ChainModel, GroupsSumElementsAndInnerLinksOnly) {
    TChainModel m;
    m.SetInitialConditions(3, 0.1, 10, 2);
    m.VelArray = {0, 1, 2, 3};
    m.SmeshArray = {0, 0, 0.1, 0.3};
    m.SmeshLeftLink = 0.5;  // wall links never enter a group
    // With a mass of 2 the kinetic energy m v^2 / 2 is simply v^2.
    EXPECT_DOUBLE_EQ(m.GroupKineticEnergy(1, 3), 1 + 4 + 9);
    // Link i joins elements i and i + 1: link 1 is stretched by 0.1 and link 2 by 0.3 - 0.1 = 0.2.
    EXPECT_DOUBLE_EQ(m.GroupLinkEnergy(1, 3), 0.5 * 10 * (0.01 + 0.04));
    // A group takes in the link to the right of its last element, here link 2, so a single weight
    // still has link energy.
    EXPECT_DOUBLE_EQ(m.GroupEnergy(2, 2), 4 + 0.5 * 10 * 0.04);
    // Bounds in reverse order make an empty group.
    EXPECT_EQ(m.GroupEnergy(3, 2), 0);
    EXPECT_EQ(m.InnerLinkEnergy(3), 0);  // link 3 would join element 4
    EXPECT_DOUBLE_EQ(m.InnerLinkForce(1), 1);
    // Entries left beyond a smaller chain read nothing.
    EXPECT_EQ(m.ElementSmesh(4), 0);
    // Bounds outside the chain are cut to 1..3, giving the same 14 as above.
    EXPECT_EQ(m.GroupKineticEnergy(-5, 100), 14);
}

TEST(ChainModel, DialogChecks) {
    // The checks return a message when they refuse the input and nothing when they accept it, so
    // EXPECT_TRUE below means refused.
    TChainModel m = DefaultChain();
    struct Case {
        int n;
        const char* message;
    };
    for (const Case& c : {Case{0, "Нумерация элементов начинается с 1"}, Case{-3, "Нумерация элементов начинается с 1"},
                          Case{51, "Номер элемента должен быть от 1 до 50: Количество грузиков - 50"},
                          Case{1000, "Номер элемента должен быть от 1 до 50: Количество грузиков - 50"}, Case{1, nullptr}, Case{50, nullptr}}) {
        const auto r = m.CheckElement(c.n);
        if (c.message)
            EXPECT_EQ(r.value_or(""), c.message) << c.n;
        else
            EXPECT_FALSE(r) << c.n;
    }
    EXPECT_TRUE(m.CheckRange(1, 51, false));
    // Bounds in reverse order are accepted; SetSmechRange takes them too.
    EXPECT_FALSE(m.CheckRange(10, 1, false));
    EXPECT_TRUE(m.CheckRange(1, 50, true));  // 49 inner links
    EXPECT_FALSE(m.CheckRange(1, 49, true));
    // One wrong value at a time: no elements, zero length, negative stiffness, zero mass. Zero
    // stiffness is allowed.
    EXPECT_TRUE(TChainModel::CheckSystem(0, 0.1, 10, 0.2));
    EXPECT_TRUE(TChainModel::CheckSystem(5, 0, 10, 0.2));
    EXPECT_TRUE(TChainModel::CheckSystem(5, 0.1, -1, 0.2));
    EXPECT_TRUE(TChainModel::CheckSystem(5, 0.1, 10, 0));
    EXPECT_FALSE(TChainModel::CheckSystem(1, 0.1, 0, 0.2));
    // A zero period is refused, while a negative amplitude is accepted.
    EXPECT_TRUE(TChainModel::CheckLaw(0.04, 0));
    EXPECT_FALSE(TChainModel::CheckLaw(-0.04, 2));
    EXPECT_TRUE(TChainModel::CheckDrawPeriod(0));
    EXPECT_FALSE(TChainModel::CheckDrawPeriod(1));
}

TEST(ChainModel, DrawPeriodButtons) {
    struct Case {
        int from, faster, slower;
    };
    // At 10 and below a press moves the period by 1, at 11 by 5; slowing down stops at 1, and a
    // period of 0 comes out as 1 either way.
    for (const Case& c : {Case{10, 11, 9}, Case{11, 16, 6}, Case{3, 4, 2}, Case{1, 2, 1}, Case{0, 1, 1}})
        EXPECT_EQ(std::make_pair(chain::SpeedUpDrawPeriod(c.from), chain::SlowDownDrawPeriod(c.from)),
                  std::make_pair(c.faster, c.slower))
            << c.from;
}

TEST(ChainModel, DisplacementsByTrackBar) {
    TChainModel m = DefaultChain();
    // Position 100 is the middle. 150 is 50 hundredths of the 0.1 m link, hence 0.05.
    m.SetSmechOne(5, 150);
    EXPECT_DOUBLE_EQ(m.SmeshArray[5], 0.05);
    m.SetSmechOne(5, 100);
    EXPECT_EQ(m.SmeshArray[5], 0);
    // Over a range the same position gives half as much, 0.025, to the right for odd elements and
    // to the left for even ones. The bounds are given in reverse and still cover 1 to 10.
    m.SetSmechRange(10, 1, chain::TSmechKind::Alternating, 150, nullptr);
    for (int j = 1; j <= 10; ++j) EXPECT_DOUBLE_EQ(m.SmeshArray[j], (j % 2 ? 1 : -1) * 0.025) << j;
    EXPECT_EQ(m.SmeshArray[11], 0);
    int r = 0;
    // The source is asked once per element and yields 50, 100 and 150, which are read as positions
    // about the middle 100: (50 - 100) / 100 * 0.1 / 2 = -0.025, then 0 and 0.025.
    m.SetSmechRange(20, 22, chain::TSmechKind::Random, 0, [&] { return r += 50; });
    EXPECT_DOUBLE_EQ(m.SmeshArray[20], -0.025);
    EXPECT_DOUBLE_EQ(m.SmeshArray[21], 0);
    EXPECT_DOUBLE_EQ(m.SmeshArray[22], 0.025);
    // Only displacements change.
    EXPECT_EQ(m.VelArray[21], 0);
    EXPECT_EQ(m.Time, 0);
}

// Records the step counter at each drawing and plot. `onPicture` lets a test act from inside a
// run, which would otherwise not return; the model is held by reference and must outlive the host.
struct TCountingHost : chain::TChainRunHost {
    TChainModel& m;
    std::vector<std::int64_t> pictures, grafics;
    std::function<void()> onPicture;
    explicit TCountingHost(TChainModel& model) : m(model) {}
    void DrawPicture() override {
        pictures.push_back(m.StepCounter());
        if (onPicture) onPicture();
    }
    void DrawGrafics() override { grafics.push_back(m.StepCounter()); }
    void ServeMessages() override {}
};

TEST(ChainModel, RunDrawsEveryPeriodAndPlotsEverySixthDrawing) {
    TChainModel m = DefaultChain();
    TCountingHost h(m);
    h.onPicture = [&] {
        // Clearing Action is what ends a run; no 14th picture follows.
        if (h.pictures.size() == 13) m.Action = false;
    };
    m.Run(h);
    EXPECT_FALSE(m.Running());
    ASSERT_EQ(h.pictures.size(), 13u);
    EXPECT_EQ(h.pictures[0], 100);
    EXPECT_EQ(h.pictures[12], 1300);
    // One plot to six pictures of 100 steps each; the 13th picture comes too early for a third
    // plot.
    EXPECT_EQ(h.grafics, (std::vector<std::int64_t>{600, 1200}));
    EXPECT_NEAR(m.Time, 0.13, 1e-12);
}

TEST(ChainModel, ResetDuringARunGoesOnWithTheRestingChain) {
    TChainModel m = DefaultChain();
    m.SetTaskContinuousWave();
    TCountingHost h(m);
    h.onPicture = [&] {
        // Reset is called from inside the run, which has to carry on by itself to picture 21.
        if (h.pictures.size() == 20) m.Reset();
        if (h.pictures.size() == 21) m.Action = false;
    };
    m.Run(h);
    EXPECT_EQ(h.pictures.size(), 21u);
    // The reset dropped the wall's motion; 100 steps at rest since.
    EXPECT_FALSE(m.LeftBoundAction.Act);
    // The clock began again at the reset: 100 steps of 0.0001 s.
    EXPECT_NEAR(m.Time, 0.01, 1e-12);
    for (int i = 1; i <= m.NumberPoints; ++i) EXPECT_EQ(m.SmeshArray[i], 0);
}

TEST(ChainModel, SecondStartDoesNotNest) {
    TChainModel m = DefaultChain();
    TCountingHost h(m);
    h.onPicture = [&] {
        // The run already going on carries on from the nested call, with its counters set back.
        // Three pictures before it and five after it make eight.
        if (h.pictures.size() == 3) m.Run(h);  // returns at once
        if (h.pictures.size() == 8) m.Action = false;
    };
    m.Run(h);
    // After the restart the counters start afresh: pictures at 100 .. 500
    // again and the plots wait for six new pictures.
    EXPECT_EQ(h.pictures, (std::vector<std::int64_t>{100, 200, 300, 100, 200, 300, 400, 500}));
    // Eight pictures in all but only five since the restart; had the plot counter kept its count,
    // the sixth would have brought a plot.
    EXPECT_TRUE(h.grafics.empty());
}

}  // namespace

namespace {

// Counts drawings and does nothing else; the overflow test extends it to keep what was drawn.
struct CountingHost : chain::TChainRunHost {
    int drawings = 0;
    void DrawPicture() override { ++drawings; }
    void DrawGrafics() override {}
    void ServeMessages() override {}
};

// Weights whose links pull too hard for the step swing further each step
// until their numbers overflow: the run stops at a drawing step, named and
// paused, with the chain back at its last finite drawing, drawn again.
TEST(ChainModel, ARunThatOverflowsStopsAtItsLastFiniteState) {
    const struct {
        const char* what;
        Extended stiffness;  // of link 10
        Extended displacement;  // of weight 10
        bool atOnce;  // overflows before the first drawing
    } cases[] = {{"displaced by the largest number", 10, 1e308, true},
                 {"a link far too stiff for the step", 1e12, 0.01, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TChainModel m = DefaultChain();
        // With the stiff link a step multiplies the swing by tens of thousands (0.0001^2 * 1e12 /
        // 0.2 = 5e4), so the numbers overflow after some 60 steps. Drawing every 7 steps leaves
        // several finite drawings before that; every 100 steps would leave none.
        m.DrawPeriod = 7;
        m.UprLinks[10] = c.stiffness;
        m.SmeshArray[10] = c.displacement;
        struct Host : CountingHost {
            TChainModel* model = nullptr;
            std::vector<std::vector<Extended>> drawn;
            std::vector<Extended> times;
            void DrawPicture() override {
                CountingHost::DrawPicture();
                drawn.push_back(model->SmeshArray);
                times.push_back(model->Time);
            }
        } host;
        host.model = &m;
        // Copied before the run, since this is the state to go back to when the overflow comes
        // before any drawing.
        const std::vector<Extended> start = m.SmeshArray;
        try {
            m.Run(host);
            ADD_FAILURE() << "the run went on";
        } catch (const platform::RunNotFinite& e) {
            // Position 0 means the message begins with this text; the step number after it is left
            // open.
            EXPECT_EQ(std::string(e.what()).rfind("Расчет остановлен на шаге ", 0), 0u) << e.what();
        }
        EXPECT_FALSE(m.Action);
        EXPECT_FALSE(m.Running());
        if (c.atOnce)
            EXPECT_EQ(host.drawings, 1) << "the start drawn again";
        else
            EXPECT_GT(host.drawings, 2) << "a few finite drawings, then the last drawn again";
        for (const auto& d : host.drawn)
            for (Extended x : d) ASSERT_TRUE(std::isfinite(x)) << "no drawing saw a number that is not finite";
        // The chain and the stop's drawing are the last finite drawing (or the start).
        const std::vector<Extended> last = c.atOnce ? start : host.drawn[host.drawn.size() - 2];
        // The last entry is the drawing made at the stop, so the last one made during the run is
        // the one before it.
        const Extended lastTime = c.atOnce ? 0 : host.times[host.times.size() - 2];
        EXPECT_EQ(m.SmeshArray, last);
        EXPECT_EQ(host.drawn.back(), last);
        EXPECT_EQ(m.Time, lastTime);
        // Velocities are not recorded by the host, so they are only checked to be finite again.
        for (Extended v : m.VelArray) EXPECT_TRUE(std::isfinite(v));
    }
}

}  // namespace
