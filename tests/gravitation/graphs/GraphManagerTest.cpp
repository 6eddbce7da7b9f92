// The graph tables of the many-body main window against fake windows and a
// small real system: opening and reusing slots, set-up by kind, routing of
// the time step's samples with the redraw cadence, graphs following their
// bodies, clearing, and the energies of a Kepler orbit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "gravitation/graphs/GraphManager.h"
#include "gravitation/graphs/PlanetChoice.h"
#include "gravitation/model/BodySystem.h"
#include "gravitation/model/RunControl.h"
#include "tests/support/TestSupport.h"

namespace gravitation {
namespace {

// One sample as a fake window received it. The curve is 0 for the single-curve calls and the
// caller's number for energy samples; drawn tells whether the plain or the WithoutDrawing call
// brought it, which is how the cadence test counts redraws.
struct TPoint {
    Extended x, y;
    int curve;
    bool drawn;
};

// Stands in for both kinds of graph window, so one class serves the pair, speed and energy tables.
// It paints nothing and records what the manager asked of it for the tests to read back.
class TFakeWindow : public IPointGraficWindow, public IEnergyGraficWindow {
public:
    int NumberForm = 0;
    bool Visible = false;
    TGraficSetup Setup;
    std::vector<TPoint> Points;
    int Draws = 0, Disposals = 0;
    // The handler the manager installs. A test calls it with a slot number to act as the user
    // closing that window.
    std::function<void(int)> OnClose;

    void SetNumberForm(int n) override { NumberForm = n; }
    void SetCloseHandler(std::function<void(int)> onClose) override { OnClose = std::move(onClose); }
    void ShowGrafic(const TGraficSetup& setup) override {
        Setup = setup;
        Visible = true;
    }
    void HideGrafic() override { Visible = false; }
    bool GraficVisible() const override { return Visible; }
    void DisposeGraficData() override {
        Points.clear();
        ++Disposals;
    }
    void DrawPicture() override { ++Draws; }
    void AddGraficPoint(Extended x, Extended y) override { Points.push_back({x, y, 0, true}); }
    void AddGraficPointWithoutDrawing(Extended x, Extended y) override { Points.push_back({x, y, 0, false}); }
    // The energy form of the call. Points are stored as not drawn because the picture comes from a
    // separate DrawPicture call, counted in Draws.
    void AddGraficPoint(Extended x, Extended y, int n) override { Points.push_back({x, y, n, false}); }
};

// Owns the windows it hands out and returns plain pointers to them. Each window is a separate heap
// object, so references held by a test stay valid while the vector grows.
class TFakeHost : public IGraficHost {
public:
    std::vector<std::unique_ptr<TFakeWindow>> Windows;
    // Index 0 is a filler, since bodies are numbered from 1. The empty names of moving 2 and
    // stationary 1 are deliberate cases: they make the manager fall back to a numbered caption
    // such as "Подвижное 2".
    std::vector<std::string> MoveNames{"", "Земля", ""}, StatNames{"", "", "Солнце"};
    TGraphRequests LastRequests;
    int RequestChanges = 0;

    IPointGraficWindow* CreatePointGrafic() override { return New(); }
    IEnergyGraficWindow* CreateEnergyGrafic() override { return New(); }
    // Numbers above the table give an empty name, so a test may use higher body numbers. A
    // negative number would index outside the vector.
    std::string MovePlanetName(int n) const override { return n < 3 ? MoveNames[n] : ""; }
    std::string StatPlanetName(int n) const override { return n < 3 ? StatNames[n] : ""; }
    void GraphRequestsChanged(const TGraphRequests& r) override {
        LastRequests = r;
        ++RequestChanges;
    }
    TFakeWindow* New() {
        Windows.push_back(std::make_unique<TFakeWindow>());
        return Windows.back().get();
    }
};

// Gets back the fake behind an interface pointer. The pointer must not be null; a window of
// another type makes the reference cast throw std::bad_cast and so fails the test.
TFakeWindow& Window(IGraficWindow* w) { return dynamic_cast<TFakeWindow&>(*w); }

// The host and the start window are declared before the manager, which is built on the host; they
// therefore also outlive it, as members are destroyed in reverse order.
struct Fixture : ::testing::Test {
    TFakeHost host;
    TFakeWindow start;
    TGraficManager graphs{host};
    int step = 0;
    testsupport::MessageCapture messages;
    Fixture() {
        graphs.SetStartForcesGrafic(&start);
        // The manager gets the address of the counter, not its value, so a test moves the step
        // number on just by assigning to step.
        graphs.NumberInputGraficStep = &step;
    }
};

using GraphTablesTest = Fixture;

TEST_F(GraphTablesTest, SetUpByKindAndTheStartWindow) {
    ASSERT_TRUE(graphs.AddForcesPlanetsGrafic(1, 2, false, true));
    ASSERT_TRUE(graphs.AddRadiusPlanetsGrafic(2, 1, false, false));
    graphs.AddVelocitiesPlanetsGrafic(2);
    graphs.AddEnergyPlanetsGrafic(1);
    // The first force graph uses the start-up window; the others are new.
    EXPECT_EQ(graphs.ForcesGraficArray[1].GraficForm, &start);
    // Four graphs were opened but three windows created: the force graph took the start window,
    // which the host does not own.
    EXPECT_EQ(host.Windows.size(), 3u);
    const struct {
        IGraficWindow* w;
        const char* caption;
        platform::TColor fon, line;
        bool colours;
    } cases[] = {
        {graphs.ForcesGraficArray[1].GraficForm, "Сила между: Земля - Солнце", 0xFFFADC, 0xDE7807, true},
        {graphs.RadiusGraficArray[1].GraficForm, "Расстояние между: Подвижное 2 - Земля", 0xE1E1FF, 0x0000B4, true},
        {graphs.VelocitiesGraficArray[1].GraficForm, "Скорость: Подвижное 2", 0xBEFFC8, 0x006400, true},
        {graphs.EnergyGraficArray[1].GraficForm, "Энергии планеты: Земля", 0, 0, false},
    };
    for (const auto& c : cases) {
        const TFakeWindow& w = Window(c.w);
        EXPECT_EQ(w.Setup.Caption, c.caption);
        EXPECT_TRUE(w.Visible) << c.caption;
        EXPECT_EQ(w.NumberForm, 1);
        EXPECT_EQ(w.Setup.Colours, c.colours);
        // The energy row leaves both colours at 0 as fillers. They are not compared, because that
        // set-up has Colours false and describes three curves instead.
        if (c.colours) {
            EXPECT_EQ(w.Setup.FonColor, c.fon) << c.caption;
            EXPECT_EQ(w.Setup.GraficColor, c.line) << c.caption;
            EXPECT_EQ(w.Setup.GraficLineTol, 1);
        } else {
            EXPECT_EQ(w.Setup.NumberGrafics, 3);
        }
    }
    EXPECT_EQ(graphs.GetStatPlanetCaption(1), "Стац. 1");
    // The pair type is 2 for a moving and a stationary body and 1 for two moving ones.
    EXPECT_EQ(graphs.ForcesGraficArray[1].TypePair, 2);
    EXPECT_EQ(graphs.RadiusGraficArray[1].TypePair, 1);
    // The model is asked for exactly these pairs and bodies.
    EXPECT_EQ(host.LastRequests.StatMove, (std::vector<TBodyPair>{{1, 2}}));
    // The pair is passed on in the order it was asked for, 2 then 1, not sorted.
    EXPECT_EQ(host.LastRequests.MoveMove, (std::vector<TBodyPair>{{2, 1}}));
    EXPECT_EQ(host.LastRequests.Velocities, (std::vector<int>{2}));
}

// Two stationary bodies are refused whatever their numbers, and so is a body paired with itself.
// Each of the three rows is tried on both pair tables, which gives the six messages, and a refusal
// must neither take a slot nor show the start window.
TEST_F(GraphTablesTest, PairsThatNeverGetAValueAreRefused) {
    const struct {
        int a, b;
        bool sa, sb;
    } refused[] = {{1, 2, true, true}, {2, 2, false, false}, {1, 1, true, true}};
    for (const auto& c : refused) {
        EXPECT_FALSE(graphs.AddForcesPlanetsGrafic(c.a, c.b, c.sa, c.sb));
        EXPECT_FALSE(graphs.AddRadiusPlanetsGrafic(c.a, c.b, c.sa, c.sb));
    }
    EXPECT_EQ(messages.Count(), 6u);
    EXPECT_EQ(messages.Last(), kPairRefused);
    EXPECT_EQ(graphs.NumberForcesGrafics() + graphs.NumberRadiusGrafics(), 0);
    EXPECT_FALSE(start.Visible);
    // The same number on both sides is fine when one is stationary.
    EXPECT_TRUE(graphs.AddForcesPlanetsGrafic(1, 1, false, true));
}

TEST_F(GraphTablesTest, ClosedSlotsAreReusedWithTheirWindows) {
    for (int i = 0; i < 60; ++i) graphs.AddVelocitiesPlanetsGrafic(1);
    EXPECT_EQ(graphs.NumberVelocitiesGrafics(), 60);  // no fixed limit
    IGraficWindow* seventh = graphs.VelocitiesGraficArray[7].GraficForm;
    // A point is planted first so that the check below proves closing empties the window rather
    // than finding it empty anyway.
    Window(seventh).Points.push_back({0, 1, 0, true});
    Window(seventh).OnClose(7);               // its close box
    // With 60 slots numbered from 1, 61 and 0 are the nearest numbers outside on either side.
    graphs.CloseVelocitiesPlanetsGrafic(61);  // outside: ignored
    graphs.CloseVelocitiesPlanetsGrafic(0);
    EXPECT_TRUE(Window(seventh).Points.empty());
    EXPECT_FALSE(graphs.VelocitiesGraficArray[7].Active);
    const std::size_t windows = host.Windows.size();
    // The new graph must take the freed slot 7 with its old window. The window count therefore
    // stays as it was, and the table stays at 60 instead of growing to 61.
    graphs.AddVelocitiesPlanetsGrafic(2);
    EXPECT_EQ(host.Windows.size(), windows);
    EXPECT_EQ(graphs.VelocitiesGraficArray[7].NumberPl, 2);
    EXPECT_EQ(Window(seventh).NumberForm, 7);
    EXPECT_EQ(graphs.NumberVelocitiesGrafics(), 60);
    // The start-up window, closed, comes back as slot 1 of the force table.
    graphs.AddForcesPlanetsGrafic(1, 2, false, false);
    start.OnClose(1);
    graphs.AddForcesPlanetsGrafic(2, 1, false, true);
    EXPECT_EQ(graphs.ForcesGraficArray[1].GraficForm, &start);
    EXPECT_EQ(graphs.NumberForcesGrafics(), 1);
}

TEST_F(GraphTablesTest, RoutingReachesOnlyItsOwnPair) {
    // Moving 1 - stationary 2, moving 2 - stationary 1 (numbers alike),
    // moving 1 - moving 2 twice, one of them hidden.
    graphs.AddRadiusPlanetsGrafic(1, 2, false, true);
    // The flags go with their own numbers: here 1 is the stationary body and 2 the moving one. The
    // samples arrive with the moving body first, so the manager has to match this graph to the
    // sample (2, 1), not (1, 2).
    graphs.AddRadiusPlanetsGrafic(1, 2, true, false);  // stationary 1 first, moving 2
    graphs.AddRadiusPlanetsGrafic(1, 2, false, false);
    graphs.AddRadiusPlanetsGrafic(2, 1, false, false);
    graphs.AddRadiusPlanetsGrafic(2, 1, false, false);
    // The fifth graph has the same pair as the fourth and differs just in being hidden, so its
    // empty result below comes from visibility alone.
    Window(graphs.RadiusGraficArray[5].GraficForm).Visible = false;
    graphs.StatMoveSample(1, 2, 0.5, 7, 10);  // moving 1, stationary 2
    graphs.StatMoveSample(2, 1, 0.5, 7, 20);  // moving 2, stationary 1
    graphs.MoveMoveSample(1, 2, 0.5, 7, 30);
    // Radius graphs take the last argument, the distance, and not the force of 7. Graphs 3 and 4
    // both get 30 because the order of two moving bodies does not matter; graph 5 is hidden and
    // gets nothing.
    const std::vector<Extended> expected[] = {{10}, {20}, {30}, {30}, {}};
    for (int n = 1; n <= 5; ++n) {
        std::vector<Extended> got;
        for (const TPoint& p : Window(graphs.RadiusGraficArray[n].GraficForm).Points) got.push_back(p.y);
        EXPECT_EQ(got, expected[n - 1]) << n;
    }
    // No force graph is open: the force start window got nothing.
    EXPECT_TRUE(start.Points.empty());
    // Speed is the length of the velocity.
    graphs.AddVelocitiesPlanetsGrafic(2);
    // The components 3, -4 and 12 give sqrt(9 + 16 + 144) = 13. The next call is for body 1, which
    // has no graph, so one point is expected in all.
    graphs.SetVelocitiesValueToGrafic(2, 1.5, 3, -4, 12);
    graphs.SetVelocitiesValueToGrafic(1, 1.5, 1, 1, 1);
    const auto& speed = Window(graphs.VelocitiesGraficArray[1].GraficForm).Points;
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed[0].y, 13);
    EXPECT_EQ(speed[0].x, 1.5);
}

TEST_F(GraphTablesTest, RedrawsFollowTheCadence) {
    const struct {
        int step, period;
    } periods[] = {{0, 10},     {1000, 10},   {1001, 20},   {5000, 20},   {5001, 50},
                   {20000, 50}, {20001, 100}, {50000, 100}, {50001, 500}, {900000, 500}};
    // The rows sit on both sides of each change of period: step 1000 still has a period of 10,
    // while 1001 already has 20.
    for (const auto& c : periods) EXPECT_EQ(GraficRedrawPeriod(c.step), c.period) << c.step;
    graphs.AddForcesPlanetsGrafic(1, 2, false, false);
    // Feeds one sample for each step in [from, to) and returns how many were drawn at once. The
    // loop runs on the fixture's own step, which the manager reads through its pointer; a local
    // counter would leave the cadence standing still.
    const auto drawnAmong = [&](int from, int to) {
        start.Points.clear();
        for (step = from; step < to; ++step) graphs.MoveMoveSample(1, 2, step, 1, 1);
        int drawn = 0;
        for (const TPoint& p : start.Points) drawn += p.drawn;
        EXPECT_EQ(start.Points.size(), static_cast<std::size_t>(to - from));
        return drawn;
    };
    // Steps 1 to 1000 at a period of 10 give 100 redraws. Steps 50001 to 60000 are 10000 steps at
    // a period of 500, which gives 20. The points in between are still stored, as the size check
    // in the lambda shows.
    EXPECT_EQ(drawnAmong(1, 1001), 100);
    EXPECT_EQ(drawnAmong(50001, 60001), 20);
}

TEST_F(GraphTablesTest, StopEmptiesEveryWindowAndNewSystemHidesPairsAndSpeeds) {
    graphs.AddForcesPlanetsGrafic(1, 2, false, false);
    graphs.AddVelocitiesPlanetsGrafic(1);
    graphs.AddEnergyPlanetsGrafic(1);
    graphs.MoveMoveSample(1, 2, 0, 1, 1);
    graphs.SetVelocitiesValueToGrafic(1, 0, 1, 0, 0);
    // Emptying the data also repaints each window once, so the old curve leaves the screen, but
    // the windows stay open.
    graphs.DisposeDataAllGrafics();
    for (const auto& w : host.Windows) {
        EXPECT_TRUE(w->Points.empty());
        EXPECT_EQ(w->Draws, 1);
        EXPECT_TRUE(w->Visible);
    }
    EXPECT_TRUE(start.Points.empty());
    // Clearing the system goes further than emptying: pair and speed windows are hidden and their
    // requests withdrawn, while the energy window stays visible without a body.
    graphs.SystemCleared();
    EXPECT_FALSE(start.Visible);
    EXPECT_FALSE(Window(graphs.VelocitiesGraficArray[1].GraficForm).Visible);
    EXPECT_TRUE(Window(graphs.EnergyGraficArray[1].GraficForm).Visible);
    EXPECT_TRUE(host.LastRequests.MoveMove.empty());
    EXPECT_TRUE(host.LastRequests.Velocities.empty());
    // The energy graph's body is gone: nothing more reaches it.
    graphs.SetEnergiesToGrafics(1, [](int) { return TEnergies{1, -2, -1}; });
    EXPECT_TRUE(Window(graphs.EnergyGraficArray[1].GraficForm).Points.empty());
}

// A real system whose observer is the window's part that feeds the graphs.
class TGraphObserver : public TBodyObserver, public TFakeHost {
public:
    TBodySystem<TGravity3D>& system;
    TGraficManager graphs{*this};
    // The system keeps a plain pointer to this object, and this object a reference to the system.
    // Declare the system first, and do not step it once the observer is gone.
    explicit TGraphObserver(TBodySystem<TGravity3D>& s) : system(s) { s.Observer = this; }
    void MoveRenumbered(const std::vector<int>& n) override { graphs.MoveRenumbered(n); }
    void StatRenumbered(const std::vector<int>& n) override { graphs.StatRenumbered(n); }
    void MoveMoveSample(int i, int j, Extended t, Extended f, Extended r) override {
        graphs.MoveMoveSample(i, j, t, f, r);
    }
    // Here t and w are body numbers, the moving one first and then the stationary one; the time is
    // the third argument.
    void StatMoveSample(int t, int w, Extended time, Extended f, Extended r) override {
        graphs.StatMoveSample(t, w, time, f, r);
    }
    void VelocitySample(int i, Extended t, Extended x, Extended y, Extended z) override {
        graphs.SetVelocitiesValueToGrafic(i, t, x, y, z);
    }
    // Replaces the fake host's version, so LastRequests and RequestChanges are not updated in
    // these tests; the requests go straight into the real system.
    void GraphRequestsChanged(const TGraphRequests& r) override { system.GraphRequests = r; }
    // Reads the system's own table without a range check, so the number must be that of an
    // existing body.
    std::string MovePlanetName(int n) const override { return system.MovePointsNames[n]; }
    std::string StatPlanetName(int n) const override { return system.StatPointsNames[n]; }
};

TEST(GraphFeedingTest, GraphsFollowTheirBodiesThroughDeletes) {
    testsupport::MessageCapture messages;
    TBodySystem<TGravity3D> s;
    TGraphObserver o(s);
    int step = 0;
    o.graphs.NumberInputGraficStep = &step;
    s.AddStatPlanet(-50, 0, 0, 10, 1, 1, "A");
    s.AddStatPlanet(50, 0, 0, 10, 1, 1, "B");
    // Puts the moving bodies at y = 10, 20, 30 and 40 with x speeds of 0.1 to 0.4, so the pair
    // distances differ and a sample sent to the wrong graph would show.
    for (int i = 1; i <= 4; ++i) s.AddMovePlanet(0, 10.0 * i, 0, 0.1 * i, 0, 0, 1, 0.1, 1, "", true, 0);
    o.graphs.AddRadiusPlanetsGrafic(3, 4, false, false);  // moving 3 - 4
    o.graphs.AddRadiusPlanetsGrafic(4, 2, false, true);   // moving 4 - stationary B
    o.graphs.AddVelocitiesPlanetsGrafic(1);               // goes with body 1
    // Distance from moving body m to another body; stat chooses the table in which other is looked
    // up, as both tables number from 1.
    const auto distance = [&](int m, bool stat, int other) {
        const auto& a = s.MovePoints[m];
        const auto& b = stat ? s.StatPoints[other] : s.MovePoints[other];
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    };
    TFakeWindow& pair = Window(o.graphs.RadiusGraficArray[1].GraficForm);
    TFakeWindow& star = Window(o.graphs.RadiusGraficArray[2].GraficForm);
    TFakeWindow& speed = Window(o.graphs.VelocitiesGraficArray[1].GraficForm);
    const auto sampleStep = [&] {
        // The body numbers are read from the slots at each call, so the same lambda still measures
        // the right bodies after a delete has renumbered them.
        const TPairGraficSlot &p = o.graphs.RadiusGraficArray[1], &q = o.graphs.RadiusGraficArray[2];
        // Both distances are taken before the step, because the samples hold the positions at its
        // start and the step then moves the bodies.
        const Extended before34 = distance(p.NumberFirst, false, p.NumberSecond);
        const Extended before4B = distance(q.NumberFirst, true, q.NumberSecond);
        s.CalculationStep(true);
        EXPECT_NEAR(pair.Points.back().y, before34, 1e-12);
        EXPECT_NEAR(star.Points.back().y, before4B, 1e-12);
    };
    sampleStep();
    // Deleting moving 2 and stationary A renumbers the bodies: the graphs
    // keep showing the same bodies, now moving 2 - 3 and 3 - stationary 1.
    s.DeleteMovePlanet(2);
    s.DeleteStatPlanet(1);
    EXPECT_EQ(o.graphs.RadiusGraficArray[1].NumberFirst, 2);
    EXPECT_EQ(o.graphs.RadiusGraficArray[1].NumberSecond, 3);
    EXPECT_EQ(o.graphs.RadiusGraficArray[2].NumberSecond, 1);
    sampleStep();
    // One point from each of the two steps: the deletes themselves must add none.
    EXPECT_EQ(pair.Points.size(), 2u);
    EXPECT_EQ(star.Points.size(), 2u);
    // The speed graph's body is deleted: it receives nothing more, and no
    // other body's speed reaches it.
    const std::size_t speeds = speed.Points.size();
    EXPECT_EQ(speeds, 2u);
    s.DeleteMovePlanet(1);
    // Number 0 marks a slot whose body is gone. No body has that number, so no later sample can
    // match it, while the pair graph goes on to its third point.
    EXPECT_EQ(o.graphs.VelocitiesGraficArray[1].NumberPl, 0);
    s.CalculationStep(true);
    EXPECT_EQ(speed.Points.size(), speeds);
    EXPECT_EQ(pair.Points.size(), 3u);
}

TEST(GraphFeedingTest, EnergiesOfAKeplerOrbit) {
    testsupport::MessageCapture messages;
    TBodySystem<TGravity3D> s;
    TGraphObserver o(s);
    TRunControl<TBodySystem<TGravity3D>> run(s);
    o.graphs.NumberInputGraficStep = &run.NumberInputGraficStep;
    // A star of mass M and a light planet on an eccentric orbit.
    const Extended M = 100, m = 0.01, r0 = 10, G = s.Grv;
    // 1.2 times the circular speed at r0. This is below the escape speed, sqrt(2) times the
    // circular one, so the orbit is closed, and the planet starts at its nearest point to the
    // star.
    const Extended v0 = 1.2 * std::sqrt(G * M / r0);
    s.AddStatPlanet(0, 0, 0, M, 0.5, 1, "");
    s.AddMovePlanet(r0, 0, 0, 0, v0, 0, m, 0.01, 1, "", true, 0);
    s.AddMovePlanet(0, 400, 0, 0, 0, 0, 1e-9, 0.01, 1, "", true, 0);  // far and nearly massless
    o.graphs.AddEnergyPlanetsGrafic(1);
    TFakeWindow& w = Window(o.graphs.EnergyGraficArray[1].GraficForm);
    // Gives no value for a number outside 1 to NumberMovePoints, so the body tables are not read
    // out of range.
    const auto energies = [&](int n) -> std::optional<TEnergies> {
        if (n < 1 || n > s.NumberMovePoints) return std::nullopt;
        return s.CalculatePlanetsEnergy(n);
    };
    // Small fixture: the formulas at the start.
    o.graphs.SetEnergiesToGrafics(s.Time, energies);
    ASSERT_EQ(w.Points.size(), 3u);
    const Extended ek = 0.5 * m * v0 * v0;
    // The second term is the pull of the far body, at a distance of hypot(10, 400), about 400.1.
    const Extended ep = -G * M * m / r0 - G * 1e-9 * m / std::hypot(r0, 400.0);
    EXPECT_NEAR(w.Points[0].y, ek, 1e-15);
    EXPECT_NEAR(w.Points[1].y, ep, 1e-15);
    EXPECT_NEAR(w.Points[2].y, ek + ep, 1e-15);
    EXPECT_EQ((std::vector<int>{w.Points[0].curve, w.Points[1].curve, w.Points[2].curve}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w.Draws, 1);
    // One period of the orbit (semi-major axis from the energy), sampled
    // at every drawing step: the total stays level while kinetic and
    // potential energy trade several tenths of it.
    const Extended a = -G * M * m / (2 * (ek + ep));
    const Extended period = 2 * std::numbers::pi * std::sqrt(a * a * a / (G * M));
    s.dt = 0.002;
    run.SetDrawPeriod(10);
    int steps = 0;
    run.OnDrawingStep = [&] { o.graphs.SetEnergiesToGrafics(s.Time, energies); };
    run.Pump = [&] {
        // Counts each call as one step of dt and pauses the run after a full period, so both the
        // nearest and the farthest point of the orbit are covered. The checks below rely on Start
        // having returned by then.
        if (++steps * s.dt >= period) run.Pause();
    };
    run.Start();
    // The limits start reversed and far out, so the first point of each curve replaces both.
    Extended lowK = 1e9, highK = -1e9, lowT = 1e9, highT = -1e9;
    for (const TPoint& p : w.Points) {
        // The comma joins both updates into one statement, so the if governs the two of them.
        if (p.curve == 1) lowK = std::min(lowK, p.y), highK = std::max(highK, p.y);
        if (p.curve == 3) lowT = std::min(lowT, p.y), highT = std::max(highT, p.y);
    }
    EXPECT_GT(w.Points.size(), 300u);
    // From the nearest point to the farthest, about 25.7, the kinetic energy falls from 0.72 to
    // about 0.11 in units of G·M·m/r0. That is far above the bound of 0.3 · 0.28 = 0.084, while
    // the total may vary by 0.0028.
    EXPECT_GT(highK - lowK, 0.3 * std::fabs(ek + ep));
    EXPECT_LT(highT - lowT, 0.01 * std::fabs(ek + ep));
}

}  // namespace
}  // namespace gravitation

namespace gravitation {
namespace {

// Writes the call it receives as a short text, so a whole choice can be checked by comparing one
// string. Each call overwrites the last.
class TChoiceLog : public IPlanetChoiceTarget {
public:
    std::string Log;
    void AddForcesPlanetsGrafic(int a, int b, bool sa, bool sb) override { Put("F", a, b, sa, sb); }
    void AddRadiusPlanetsGrafic(int a, int b, bool sa, bool sb) override { Put("R", a, b, sa, sb); }
    void AddVelocitiesPlanetsGrafic(int n) override { Log = "V" + std::to_string(n); }
    void DeletePlanet(int n, bool stat) override { Log = std::string(stat ? "DS" : "DM") + std::to_string(n); }
    void AddEnergyPlanetsGrafic(int n) override { Log = "E" + std::to_string(n); }
    // Puts s or m before each number for stationary or moving: a force between moving 1 and
    // stationary 2 becomes "Fm1s2".
    void Put(const char* k, int a, int b, bool sa, bool sb) {
        Log = std::string(k) + (sa ? "s" : "m") + std::to_string(a) + (sb ? "s" : "m") + std::to_string(b);
    }
};

TEST(PlanetChoiceTest, FiveOperationsAndIncompleteChoices) {
    testsupport::MessageCapture messages;
    const struct {
        int type;
        // Four list positions counted from 0, with -1 for nothing chosen: first moving, first
        // stationary, second moving, second stationary. Body numbers are one higher, so {0, -1,
        // -1, 1} means moving 1 with stationary 2.
        TPlanetChoice choice;
        const char* log;  // empty: refused with the message
    } cases[] = {
        {ChoiceForce, {0, -1, -1, 1}, "Fm1s2"},  {ChoiceForce, {-1, 2, 3, -1}, "Fs3m4"},
        {ChoiceRadius, {1, -1, 0, -1}, "Rm2m1"}, {ChoiceForce, {0, -1, -1, -1}, ""},  // no second body
        {ChoiceRadius, {-1, -1, 0, -1}, ""},                                          // no first body
        {ChoiceVelocity, {4, -1, -1, -1}, "V5"},                                      // the second group is hidden
        {ChoiceVelocity, {-1, 0, -1, -1}, ""},                                        // its stationary list too
        {ChoiceDelete, {-1, 1, -1, -1}, "DS2"},  {ChoiceDelete, {2, -1, -1, -1}, "DM3"},
        {ChoiceEnergy, {0, -1, 5, 5}, "E1"},     {ChoiceEnergy, {-1, -1, -1, -1}, ""},
    };
    for (const auto& c : cases) {
        TChoiceLog log;
        // Without this the message of a refused row would still be the last one when the next
        // accepted row expects none.
        messages.Clear();
        const bool done = ApplyPlanetChoice(c.type, c.choice, log);
        EXPECT_EQ(log.Log, c.log) << c.type;
        // The first character of an empty text is the terminating zero, so this expects success
        // exactly for the rows that name a call.
        EXPECT_EQ(done, *c.log != 0);
        EXPECT_EQ(messages.Last(), *c.log ? "" : kNoPlanetsChosen);
    }
    EXPECT_TRUE(ChoiceShowsSecond(ChoiceRadius));
    EXPECT_FALSE(ChoiceShowsSecond(ChoiceDelete));
    EXPECT_TRUE(ChoiceShowsStationary(ChoiceDelete));
    EXPECT_FALSE(ChoiceShowsStationary(ChoiceEnergy));
}

}  // namespace
}  // namespace gravitation
