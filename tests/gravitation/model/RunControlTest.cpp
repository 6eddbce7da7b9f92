// The run control driven by a fake message pump.
#include <gtest/gtest.h>

#include "gravitation/model/Recording.h"
#include "gravitation/model/RunControl.h"
#include "tests/gravitation/model/ModelTestSupport.h"

namespace {
using namespace gravitationtest;
using System = TBodySystem<TGravity3D>;
using Control = TRunControl<System>;

struct Harness {
    RecordingObserver obs;
    System s;
    Control c{s};
    long steps = 0;  // steps seen by the pump
    std::vector<long> drawings, fed;
    int freshStarts = 0, cleared = 0, restored = 0;
    std::function<void(long)> atStep;  // a command arriving after a step

    Harness() {
        s.Observer = &obs;
        s.AddMovePlanet(0, 0, 0, 0, 0, 0, 50, 0.5, 5, "a", true, 0);
        s.AddMovePlanet(100, 0, 0, 0, 0.05, 0, 5, 0.3, 3, "b", true, 0);
        s.GraphRequests.Velocities = {1};
        c.Pump = [this] {
            ++steps;
            for (; fedSeen < obs.samples.size(); ++fedSeen) fed.push_back(steps);
            if (atStep) atStep(steps);
        };
        c.OnDrawingStep = [this] { drawings.push_back(steps + 1); };
        c.OnFreshStart = [this] { ++freshStarts; };
        c.OnClearGraphs = [this] { ++cleared; };
        c.OnRestored = [this] { ++restored; };
    }
    std::size_t fedSeen = 0;
};

TEST(RunControlTest, DrawingStepsAndGraphSteps) {
    Harness h;
    h.atStep = [&](long n) {
        if (n == 1001) h.c.Pause();
    };
    h.c.Start();
    EXPECT_EQ(h.steps, 1001);
    EXPECT_EQ(h.drawings, (std::vector<long>{500, 1000}));
    // Apart from the first step, the steps after drawings feed the graphs.
    EXPECT_EQ(h.fed, (std::vector<long>{501, 1001}));
    EXPECT_EQ(h.c.NumberInputGraficStep, 2);
    EXPECT_EQ(h.c.NumberSavedPointsInTraektory, 2);
    EXPECT_EQ(h.c.Current(), Control::State::Paused);
}

TEST(RunControlTest, ResumeKeepsTheSnapshotAndRestartsTheDrawingPeriod) {
    Harness h;
    h.atStep = [&](long n) {
        if (n == 700) h.c.Pause();
    };
    h.c.Start();
    const auto saved = *h.s.Reserve();
    h.drawings.clear();
    h.atStep = [&](long n) {
        if (n == 1300) h.c.Pause();
    };
    h.c.Start();
    EXPECT_EQ(h.freshStarts, 1);
    EXPECT_EQ(h.s.Reserve()->MovePoints[2], saved.MovePoints[2]);
    EXPECT_EQ(h.drawings, (std::vector<long>{1200}));
}

TEST(RunControlTest, StopAndRestoreBringsBackTheStartAfterMerges) {
    Harness h;
    const auto start = static_cast<const TBodyTables<TGravity3D>&>(h.s);
    h.s.Time = 3;
    h.atStep = [&](long n) {
        if (n == 5) h.s.MovePoints[2] = h.s.MovePoints[1];  // they merge next step
        if (n == 5) h.s.AddMovePlanet(7, 7, 7, 0, 0, 0, 1, 0, 1, "new", true, 0);
        if (n == 10) h.c.StopAndRestore();
    };
    h.c.Start();
    EXPECT_EQ(h.steps, 10);
    EXPECT_EQ(h.c.Current(), Control::State::Idle);
    EXPECT_EQ(h.s.Time, 0);
    ASSERT_EQ(h.s.NumberMovePoints, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(h.s.MovePoints[i], start.MovePoints[i]);
        EXPECT_EQ(h.s.MovePointsVel[i], start.MovePointsVel[i]);
        EXPECT_EQ(h.s.MovePointsMass[i], start.MovePointsMass[i]);
    }
    EXPECT_EQ(h.cleared, 1);
    EXPECT_EQ(h.restored, 1);
    // Without a run since the last stop: restored again, graphs left alone.
    h.s.MovePoints[1].x = 99;
    h.c.StopAndRestore();
    EXPECT_EQ(h.s.MovePoints[1].x, 0);
    EXPECT_EQ(h.cleared, 1);
}

TEST(RunControlTest, CommandsBetweenStepsLeaveTheLoopSound) {
    Harness h;
    int nested = 0;
    h.atStep = [&](long n) {
        if (n == 3) {
            const long before = h.steps;
            h.c.Start();  // a second start does not nest another loop
            nested += h.steps != before;
        }
        if (n == 4) h.c.SystemReplaced();  // a file opened while running
    };
    h.c.Start();
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(h.steps, 4);
    EXPECT_EQ(h.c.Current(), Control::State::Idle);
    EXPECT_FALSE(h.s.HasReserve());
    // The next start is a fresh one.
    h.atStep = [&](long) { h.c.Shutdown(); };
    h.c.Start();
    EXPECT_EQ(h.freshStarts, 2);
    EXPECT_TRUE(h.s.HasReserve());
    // A drawing period below 1 becomes 1: every step draws.
    h.c.SetDrawPeriod(0);
    EXPECT_EQ(h.c.DrawPeriod(), 1);
    h.drawings.clear();
    h.atStep = [&](long n) {
        if (n == 8) h.c.Pause();
    };
    h.c.Start();
    EXPECT_EQ(h.drawings.size(), 3u);
}

TEST(RunControlTest, EnergiesOfABodyInTheRun) {
    Harness h;
    std::vector<TEnergies> points;
    h.c.SetDrawPeriod(100);
    h.c.OnDrawingStep = [&] { points.push_back(h.s.CalculatePlanetsEnergy(2)); };
    h.atStep = [&](long n) {
        if (n == 1000) h.c.Pause();
    };
    h.c.Start();
    ASSERT_EQ(points.size(), 10u);
    for (const auto& e : points) {
        EXPECT_EQ(e.Total, e.Kinetic + e.Potential);
        EXPECT_GT(e.Kinetic, 0);
        EXPECT_LT(e.Potential, 0);
    }
}

TEST(RunControlTest, RecordingAFrameAtEveryDrawing) {
    Harness h;
    TRecording rec;
    long heldAt = 0;
    h.c.OnDrawingStep = [&] {
        if (rec.RecordCoordinatesStep(h.s)) heldAt = h.steps + 1;
        // Saving in the middle does not stop the recording.
        if (rec.NumberRecordSteps() == 2) {
            EXPECT_FALSE(rec.RecordFileText().empty());
        }
    };
    h.atStep = [&](long n) {
        if (n == 1500) h.c.Pause();
    };
    h.c.Start();
    EXPECT_EQ(rec.NumberRecordSteps(), 3);
    EXPECT_EQ(heldAt, 1000);
    EXPECT_EQ(rec.Frames()[2].MovePoints[2], h.s.MovePoints[2]);
}
}  // namespace

namespace {

// A body thrown at the largest speed leaves the numbers within a few
// steps: the loop ends at the drawing step with the step and the quantity,
// paused at the last finite state, and stop-and-restore brings the start back.
TEST(RunControlTest, ARunThatOverflowsStopsAtTheDrawingStepWithAMessage) {
    Harness h;
    // At the edge of the numbers, moving on.
    h.s.MovePoints[2].x = 1.797e308;
    h.s.MovePointsVel[2].x = 1e308;
    h.c.SetDrawPeriod(10);
    try {
        h.c.Start();
        FAIL() << "the run went on";
    } catch (const platform::RunNotFinite& e) {
        EXPECT_EQ(std::string(e.what()), "Расчет остановлен на шаге 10: величина «положение тела» перестала быть конечным числом");
    }
    EXPECT_TRUE(h.drawings.empty());
    EXPECT_EQ(h.c.Current(), Control::State::Paused);
    // The bodies and the time went back to the last finite state (here the
    // start) and the view was told to show it.
    EXPECT_EQ(h.restored, 1);
    EXPECT_EQ(h.s.MovePoints[2].x, 1.797e308);
    EXPECT_EQ(h.s.MovePointsVel[2].x, 1e308);
    EXPECT_EQ(h.s.MovePoints[1].x, 0);
    EXPECT_EQ(h.s.Time, 0);
    h.c.StopAndRestore();
    EXPECT_EQ(h.s.MovePointsVel[2].x, 1e308);
    // The loop is free again: a sane start runs.
    h.s.MovePoints[2].x = 100;
    h.s.MovePointsVel[2].x = 0;
    const long before = h.steps;
    h.atStep = [&](long n) {
        if (n == before + 20) h.c.Pause();
    };
    h.c.Start();
    EXPECT_EQ(h.drawings.size(), 2u);
}

}  // namespace
