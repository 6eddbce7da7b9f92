// The frame both programs share: history ring, probes, shapes on intervals,
// refusals of bad values, resizing mid-run, the run loop's bookkeeping.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fields1d/model/RodModel.h"
#include "fields1d/model/StringModel.h"
#include "platform/Numbers.h"
#include "platform/RunCheck.h"
#include "tests/support/TestSupport.h"

using namespace fields1d;

namespace {

std::vector<Extended> Profile(int n, Extended base) {
    std::vector<Extended> p(n + 2, 0);
    for (int i = 1; i <= n; ++i) p[i] = base + i;
    return p;
}

TEST(HistoryStoreTest, SlidesOldestFirstAndKeepsNewestOnResize) {
    THistoryStore s;
    s.Resize(3, 4);
    for (int m = 1; m <= 6; ++m) s.Save(Profile(3, 100 * m).data());
    ASSERT_EQ(s.Count(), 4);
    // Moments 3 .. 6 remain, oldest first.
    for (int t = 1; t <= 4; ++t)
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Value(i, t), 100 * (t + 2) + i);
    s.Resize(3, 2);  // smaller: the two newest stay
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Value(1, 1), 501);
    EXPECT_EQ(s.Value(3, 2), 603);
    s.Resize(3, 5);  // larger: all held stay and more fit
    s.Save(Profile(3, 700).data());
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Value(2, 3), 702);
    s.Resize(4, 5);  // another grid: nothing of the old one fits
    EXPECT_EQ(s.Count(), 0);
}

TEST(HistoryStoreTest, ThreeHundredAndFirstSaveDropsTheOldest) {
    TStringModel m;
    m.SetDefaultConditions({true, 500, 300});
    for (int k = 1; k <= 301; ++k) {
        m.Pole[1] = k;
        m.SaveInHistory();
    }
    EXPECT_EQ(m.NumberSavedInHistory(), 300);
    EXPECT_EQ(m.History.Value(1, 1), 2);
    EXPECT_EQ(m.History.Value(1, 300), 301);
}

TEST(ProbeTest, TwentyFirstIsRefusedAndFractionsPickNodes) {
    testsupport::MessageCapture messages;
    TStringModel m;
    m.SetDefaultConditions({});
    for (int k = 1; k <= 20; ++k) EXPECT_TRUE(m.AddGraficPoint(k * 10));
    EXPECT_FALSE(m.AddGraficPoint(5));
    EXPECT_EQ(m.NumberGraficPoints, 20);
    EXPECT_EQ(messages.Last(), texts::TooManyPoints);
    // Colours: five given, the rest black, also the one after the last.
    EXPECT_EQ(m.GraficColors[1], 0x0000FFu);
    EXPECT_EQ(m.GraficColors[5], 0x787878u);
    EXPECT_EQ(m.GraficColors[6], 0u);
    EXPECT_EQ(m.GraficColors[21], 0u);
    // round(f·N), halves to even; within half an interval of the margin: 0.
    EXPECT_EQ(m.NodeAtFraction(0.5), 100);
    EXPECT_EQ(m.NodeAtFraction(0.0024), 0);
    EXPECT_EQ(m.NodeAtFraction(0.0026), 1);
    EXPECT_EQ(m.NodeAtFraction(0.0076), 2);
    EXPECT_EQ(m.NodeAtFraction(-0.1), 0);
    EXPECT_EQ(m.NodeAtFraction(1.2), 200);
}

TEST(ShapeTest, IntervalShapesStayOnTheGrid) {
    TRodModel m;
    m.SetDefaultConditions({});
    // Reaching beyond the rod is cut to cells 1 .. N.
    m.Distribution1(450, -0.5, 1.5, m.NumberX);
    for (int i = 1; i <= m.NumberX; ++i) ASSERT_EQ(m.Pole[i], 450);
    EXPECT_EQ(m.Pole[0], 0);
    EXPECT_EQ(m.Pole[m.NumberX + 1], 0);
    // An empty interval writes nothing.
    m.SetDefaultConditions({});
    m.Distribution2(1, 0, 0.7, 0.3, m.NumberX);
    for (int i = 1; i <= m.NumberX; ++i) ASSERT_EQ(m.Pole[i], 288);
    // Preset 3 heats cells round(0.3·N) .. round(0.7·N).
    m.ApplyTaskField(3);
    EXPECT_EQ(m.Pole[59], 288);
    EXPECT_EQ(m.Pole[60], 450);
    EXPECT_EQ(m.Pole[140], 450);
    EXPECT_EQ(m.Pole[141], 288);
    EXPECT_TRUE(m.InitialCondition);
}

TEST(ShapeTest, RaisedCosineBumpIsSymmetricFromBoundaryToValue) {
    TStringModel m;
    m.SetDefaultConditions({});
    m.Distribution2(1, 0, 0.25, 0.75, m.NumberX);  // nodes 50 .. 150
    const int a = 50, count = 101;
    EXPECT_NEAR(m.Pole[a + count - 1], 0, 1e-9);  // boundary value at the last node
    Extended peak = 0;
    for (int i = a; i < a + count; ++i) peak = std::max(peak, m.Pole[i]);
    EXPECT_NEAR(peak, 1, 1e-3);
    for (int k = 1; k < count; ++k) EXPECT_NEAR(m.Pole[a + k - 1], m.Pole[a + count - 1 - k], 1e-9) << k;
    EXPECT_EQ(m.Pole[a - 1], 0);
    EXPECT_EQ(m.Pole[a + count], 0);
}

struct BadGeneral {
    const char* name;
    TGeneralValues values;
    const char* message;
};

TEST(RefusalTest, BadGeneralValuesChangeNothing) {
    const std::vector<BadGeneral> cases = {
        {"count 1", {1, 10, 0, 0, 0, true, 1, 0, 1e-5}, texts::BadNumberX},
        {"count 0", {1, 10, 0, 0, 0, true, 0, 0, 1e-5}, texts::BadNumberX},
        {"step too long", {1, 10, 0, 0, 0, false, 0, 0.7, 1e-5}, texts::BadNumberX},
        {"step longer than twice the length", {1, 10, 0, 0, 0, false, 0, 3, 1e-5}, texts::BadNumberX},
        {"step 0", {1, 10, 0, 0, 0, false, 0, 0, 1e-5}, texts::BadStepX},
        {"length 0", {0, 10, 0, 0, 0, true, 100, 0, 1e-5}, texts::BadLength},
        {"negative length", {-1, 10, 0, 0, 0, true, 100, 0, 1e-5}, texts::BadLength},
        {"Lambda 0", {1, 0, 0, 0, 0, true, 100, 0, 1e-5}, texts::BadLambdaString},
        {"dt 0", {1, 10, 0, 0, 0, true, 100, 0, 0}, texts::BadStepT},
        {"huge count", {1, 10, 0, 0, 0, true, 2000000000, 0, 1e-5}, texts::BigNumberX},
    };
    for (const auto& c : cases) {
        testsupport::MessageCapture messages;
        TStringModel m;
        m.SetDefaultConditions({true, 500, 300});
        m.DistributionLength1(1, m.NumberX, 1);
        const auto before = m.Pole;
        EXPECT_FALSE(m.SetGeneralConditions(c.values)) << c.name;
        EXPECT_EQ(messages.Last(), c.message) << c.name;
        EXPECT_EQ(m.NumberX, 200) << c.name;
        EXPECT_EQ(m.Dlina, 1) << c.name;
        EXPECT_EQ(m.Lambda, 10) << c.name;
        EXPECT_EQ(m.dt, Extended(0.00001L)) << c.name;
        EXPECT_EQ(m.Pole, before) << c.name;
        EXPECT_EQ(m.History.Nodes(), 200) << c.name;
    }
    const std::vector<BadGeneral> rodCases = {
        {"c 0", {1, 0.2, 0, 7800, 288, true, 100, 0, 0.001}, texts::BadC},
        {"ro negative", {1, 0.2, 0.3, -1, 288, true, 100, 0, 0.001}, texts::BadRo},
        {"lambda negative", {1, -0.2, 0.3, 7800, 288, true, 100, 0, 0.001}, texts::BadLambdaRod},
        {"absolute zero", {1, 0.2, 0.3, 7800, 0, true, 100, 0, 0.001}, texts::BadT0},
        {"below absolute zero", {1, 0.2, 0.3, 7800, -20, true, 100, 0, 0.001}, texts::BadT0},
    };
    for (const auto& c : rodCases) {
        testsupport::MessageCapture messages;
        TRodModel m;
        m.SetDefaultConditions({});
        EXPECT_FALSE(m.SetGeneralConditions(c.values)) << c.name;
        EXPECT_EQ(messages.Last(), c.message) << c.name;
        EXPECT_EQ(m.c, Extended(0.3L));
        EXPECT_EQ(m.ro, 7800);
        EXPECT_EQ(m.Lambda, Extended(0.2L));
    }
}

TEST(RefusalTest, PeriodsAndHistoryBelowOneAreRefused) {
    testsupport::MessageCapture messages;
    TStringModel m;
    m.SetDefaultConditions({});
    EXPECT_FALSE(m.SetDrawPeriod(0));
    EXPECT_EQ(m.DrawPeriod, 1000);
    EXPECT_TRUE(m.SetDrawPeriod(1));
    EXPECT_EQ(m.DrawPeriod, 1);

    TBoundaryValues b;
    b.Left = {1, 0, 0, true, 0, 0, 1};
    EXPECT_FALSE(m.SetBoundaryConditions(b));
    EXPECT_EQ(messages.Last(), texts::BadPeriod);
    EXPECT_EQ(m.Behavior1, 1);
    // A free end does not follow its law, so its period does not matter.
    b.Left.Kind = 4;
    EXPECT_TRUE(m.SetBoundaryConditions(b));
    b.Left.Kind = 1;
    b.Left.Period = 0.5;
    b.History = {true, 0, 300};
    EXPECT_FALSE(m.SetBoundaryConditions(b));
    EXPECT_EQ(messages.Last(), texts::BadHistoryPeriod);
    EXPECT_FALSE(m.SaveHistory);
    b.History = {true, 10, 0};
    EXPECT_FALSE(m.SetBoundaryConditions(b));
    EXPECT_EQ(messages.Last(), texts::BadHistoryMoments);
    EXPECT_FALSE(m.SaveHistory);
    // Too many: the message gives the largest count the grid allows.
    b.History = {true, 10, texts::kHistoryValues};
    EXPECT_FALSE(m.SetBoundaryConditions(b));
    const int most = texts::kHistoryValues / m.NumberX;
    EXPECT_NE(messages.Last().find("не больше " + std::to_string(most)), std::string::npos) << messages.Last();
    EXPECT_FALSE(m.SaveHistory);
    b.History = {true, 10, most};
    EXPECT_TRUE(m.SetBoundaryConditions(b));
    EXPECT_EQ(m.NumberHistoryMoments, most);
}

// A step past the explicit scheme's bound (and, in the rod, past what an end's
// heat exchange takes) is refused with the largest stable step; the model
// keeps its step.
TEST(RefusalTest, UnstableStepIsRefusedNamingTheLargestStableStep) {
    testsupport::MessageCapture messages;
    TStringModel s;
    s.SetDefaultConditions({});
    const Extended before = s.dt;
    // dx 0.01, Lambda 1: stable up to dt = 0.01.
    EXPECT_FALSE(s.SetGeneralConditions({1, 1, 0, 0, 0, true, 100, 0, 0.02}));
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("Наибольший устойчивый шаг по времени " + platform::FloatToStr(0.01L) + " c"),
              std::string::npos)
        << messages.Last();
    EXPECT_EQ(s.dt, before);
    messages.Clear();
    EXPECT_TRUE(s.SetGeneralConditions({1, 1, 0, 0, 0, true, 100, 0, 0.01}));
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_NEAR(s.Comp, 1, 1e-12);

    TRodModel r;
    r.SetDefaultConditions({});
    // alfa = 1/(1·1), dx 0.1: stable up to dt = 0.005.
    EXPECT_FALSE(r.SetGeneralConditions({1, 1, 1, 1, 288, true, 10, 0, 0.006}));
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("Наибольший устойчивый шаг по времени " + platform::FloatToStr(0.005L) + " c"),
              std::string::npos)
        << messages.Last();
    EXPECT_EQ(r.dt, Extended(0.001));
    ASSERT_TRUE(r.SetGeneralConditions({1, 1, 1, 1, 288, true, 10, 0, 0.005}));
    // An end exchanging heat with alfa = 50: c·ρ·dx/alfa = 0.002 s is the most
    // the end cell takes without overshooting the surroundings.
    TBoundaryValues b;
    b.Left = {3, 300, 50};
    b.Right = {4, 0};
    messages.Clear();
    EXPECT_FALSE(r.SetBoundaryConditions(b)) << "the step 0.005 s is too long for it";
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), "Коэффициент теплопередачи 50 больше " + platform::FloatToStr(20) +
                                   ": при шаге по времени " + platform::FloatToStr(0.005L) +
                                   " c расчет будет неустойчивым");
    ASSERT_TRUE(r.SetGeneralConditions({1, 1, 1, 1, 288, true, 10, 0, 0.002}));
    ASSERT_TRUE(r.SetBoundaryConditions(b));
    messages.Clear();
    EXPECT_FALSE(r.SetGeneralConditions({1, 1, 1, 1, 288, true, 10, 0, 0.003}));
    EXPECT_NE(messages.Last().find("Наибольший устойчивый шаг по времени " + platform::FloatToStr(0.002L) + " c"),
              std::string::npos)
        << messages.Last();
    EXPECT_EQ(r.dt, Extended(0.002));
    // At its bound the insulated rod warms toward 300 K without passing it.
    for (int k = 0; k < 200; ++k) {
        r.Calculation();
        ASSERT_LE(r.Pole[2], 300 * (1 + 1e-12)) << k;
        ASSERT_GE(r.Pole[2], 288 * (1 - 1e-12)) << k;
    }
}

TEST(ResizeTest, GridChangeMidRunKeepsStoreAndProbesConsistent) {
    testsupport::MessageCapture messages;
    TRodModel m;
    m.SetDefaultConditions({true, 10, 5});
    ASSERT_TRUE(m.SetBoundaryConditions(TRodModel::TaskBoundaryValues(1, {true, 10, 5})));
    for (int k = 0; k < 3; ++k) m.SaveInHistory();
    m.AddGraficPoint(50);
    m.AddGraficPoint(180);
    m.AddGraficPoint(100);
    // Same grid, other capacity: the newest moments stay.
    ASSERT_TRUE(m.SetHistory({true, 10, 2}));
    EXPECT_EQ(m.NumberSavedInHistory(), 2);
    // A smaller grid with a new T0: probes beyond it go, the store fits it.
    ASSERT_TRUE(m.SetGeneralConditions({1, 0.2, 0.3, 7800, 300, true, 120, 0, 0.001}));
    EXPECT_EQ(m.NumberGraficPoints, 2);
    EXPECT_EQ(m.CoordinatesGraficPoints[1], 50);
    EXPECT_EQ(m.CoordinatesGraficPoints[2], 100);
    EXPECT_EQ(m.History.Nodes(), 120);
    EXPECT_EQ(m.NumberSavedInHistory(), 0);
    ASSERT_EQ(m.Pole.size(), 122u);
    // A larger grid: gained cells take the current T0, also after Stop.
    ASSERT_TRUE(m.SetGeneralConditions({1, 0.2, 0.3, 7800, 310, true, 150, 0, 0.001}));
    for (int i = 121; i <= 150; ++i) ASSERT_EQ(m.Pole[i], 310) << i;
    m.InitialCondition = true;
    m.Stop();
    for (int i = 1; i <= 150; ++i) ASSERT_GT(m.Pole[i], 280) << i;
    m.Calculation();
    m.SaveInHistory();
    EXPECT_EQ(m.NumberSavedInHistory(), 1);
}

TEST(ResizeTest, TypedCellLengthGivesTheCellCount) {
    TRodModel m;
    m.SetDefaultConditions({});
    ASSERT_TRUE(m.SetGeneralConditions({1, 0.2, 0.3, 7800, 288, false, 0, 0.003L, 0.001}));
    EXPECT_EQ(m.NumberX, 333);
    EXPECT_EQ(m.dx, Extended(1) / 333);
    EXPECT_EQ(m.Pole.size(), 335u);
}

// Counts what the loop asks of its window; stops, starts again or closes
// from inside, as commands do between steps.
class FakeHost : public TRunHost {
public:
    explicit FakeHost(TFieldModel& m) : model(m) {}
    TFieldModel& model;
    std::vector<std::int64_t> draws, saves;
    int served = 0;
    std::function<void()> onServe;
    std::function<void()> onDraw;
    void DrawStep() override {
        draws.push_back(model.StepCounter());
        if (onDraw) onDraw();
    }
    void HistoryStep() override { saves.push_back(model.StepCounter()); }
    void ServeMessages() override {
        ++served;
        if (onServe) onServe();
    }
};

TEST(RunTest, DrawsAndSavesAtExactStepCounts) {
    TRodModel m;
    m.SetDefaultConditions({true, 3, 300});
    ASSERT_TRUE(m.SetBoundaryConditions(TRodModel::TaskBoundaryValues(1, {true, 3, 300})));
    m.DrawPeriod = 5;
    FakeHost host(m);
    host.onServe = [&] {
        if (m.StepCounter() >= 30) m.Action = false;
    };
    m.Run(host);
    EXPECT_EQ(host.draws, (std::vector<std::int64_t>{5, 10, 15, 20, 25, 30}));
    EXPECT_EQ(host.saves, (std::vector<std::int64_t>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
    EXPECT_EQ(m.NumberSavedInHistory(), 10);
    EXPECT_TRUE(m.HistorySaved);
    EXPECT_NEAR(m.Time, 30 * m.dt, 1e-12);
    EXPECT_FALSE(m.Running());
}

// A scheme coefficient far past its bound (set past the dialog's check)
// blows the field up: the run stops at the drawing step before it draws NaN,
// the field and the time go back to the last finite drawing and that is
// drawn again; in the string too, whose step carries two arrays.
TEST(RunTest, AFieldThatOverflowsStopsTheRunAtItsLastFiniteState) {
    TRodModel rod;
    rod.SetDefaultConditions({true, 3, 300});
    ASSERT_TRUE(rod.SetBoundaryConditions(TRodModel::TaskBoundaryValues(1, {true, 3, 300})));
    TStringModel string;
    string.SetDefaultConditions({});
    const struct {
        TFieldModel& model;
        bool fromTheStart;  // else from the first drawing on
        const char* message;
    } cases[] = {
        {rod, true, "Расчет остановлен на шаге 5: величина «температура стержня» перестала быть конечным числом"},
        {string, false, "Расчет остановлен на шаге 10: величина «смещение струны» перестала быть конечным числом"},
    };
    for (const auto& c : cases) {
        TFieldModel& m = c.model;
        m.Pole[static_cast<std::size_t>(m.NumberX / 2)] = 1;
        m.DrawPeriod = 5;
        if (c.fromTheStart) m.Comp = 1e100;
        FakeHost host(m);
        std::vector<Extended> lastDrawn = m.Pole;
        Extended lastTime = m.Time;
        std::vector<std::vector<Extended>> drawn;
        host.onDraw = [&] {
            drawn.push_back(m.Pole);
            if (drawn.size() > 1) return;
            lastDrawn = m.Pole;
            lastTime = m.Time;
            m.Comp = 1e100;
        };
        host.onServe = [&] {
            if (m.StepCounter() >= 100) m.Action = false;
        };
        try {
            m.Run(host);
            ADD_FAILURE() << "the run went on";
        } catch (const platform::RunNotFinite& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(m.Running());
        EXPECT_FALSE(m.Action);
        EXPECT_EQ(m.Pole, lastDrawn) << "the field of the last finite drawing";
        EXPECT_EQ(m.Time, lastTime);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back(), lastDrawn) << "drawn again on the stop";
        for (const auto& field : drawn)
            for (Extended v : field) ASSERT_TRUE(std::isfinite(v)) << "no drawing saw a number that is not finite";
    }
}

TEST(RunTest, SecondStartDoesNotNestButRestartsTheCounter) {
    TStringModel m;
    m.SetDefaultConditions({});
    m.DrawPeriod = 10;
    FakeHost host(m);
    int depth = 0, maxDepth = 0;
    bool restarted = false;
    host.onServe = [&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (!restarted && m.StepCounter() == 20) {
            restarted = true;
            m.Run(host);  // Start pressed again while running
        } else if (host.draws.size() >= 4) {
            m.Action = false;  // Pause
        }
        --depth;
    };
    m.Run(host);
    EXPECT_EQ(maxDepth, 1);
    // After the second start the counter begins again: draws at 10, 20, then 10, 20.
    EXPECT_EQ(host.draws, (std::vector<std::int64_t>{10, 20, 10, 20}));
}

TEST(RunTest, StopInsideTheLoopEndsItWithARestingModel) {
    TStringModel m;
    m.SetDefaultConditions({true, 1, 50});
    m.DistributionLength1(1, m.NumberX, 1);
    m.DrawPeriod = 7;
    FakeHost host(m);
    host.onServe = [&] {
        if (host.draws.size() == 2) m.Stop();
    };
    m.Run(host);
    EXPECT_FALSE(m.Action);
    EXPECT_EQ(m.Time, 0);
    EXPECT_EQ(m.NumberSavedInHistory(), 0);
    for (int i = 1; i <= m.NumberX; ++i) ASSERT_EQ(m.Pole[i], 0);
}

}  // namespace
