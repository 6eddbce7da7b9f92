// The automaton's run loop: drawing period, Stop, single step and a Run
// pressed during a run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/control/CellRun.h"
#include "platform/Errors.h"
#include "tests/support/TestSupport.h"

namespace {

// Counts steps, remembers the step of every redraw and lets a test act
// from the message queue (where Stop and a second Run come from).
class Host : public editor::TCellRunHost {
public:
    int steps = 0, serves = 0;
    std::vector<int> redraws;
    std::function<void()> onServe;
    std::function<void()> onStep;

    void Step() override {
        ++steps;
        if (onStep) onStep();
    }
    void Redraw() override { redraws.push_back(steps); }
    void ServeMessages() override {
        ++serves;
        if (onServe) onServe();
    }
};

TEST(CellRun, RedrawsEveryPeriodAndStopsAfterTheCurrentStep) {
    struct Case {
        std::string period;
        int stopAfter;
        std::vector<int> redraws;
    };
    const std::vector<Case> cases{
        {"10", 13, {10}},
        {"10", 30, {10, 20, 30}},
        {"-4", 9, {4, 8}},
        {" 3 ", 3, {3}},
        {"1", 3, {1, 2, 3}},
        {"10", 1, {}},
    };
    for (const Case& c : cases) {
        Host host;
        editor::TCellRun run(host);
        host.onStep = [&] {
            if (host.steps == c.stopAfter) run.Stop();
        };
        EXPECT_TRUE(run.CellRun(c.period)) << c.period;
        EXPECT_EQ(host.steps, c.stopAfter) << c.period;
        EXPECT_EQ(host.redraws, c.redraws) << c.period;
        EXPECT_FALSE(run.Running());
        // The queue is served after each redraw.
        EXPECT_GE(host.serves, static_cast<int>(c.redraws.size()));
    }
}

TEST(CellRun, StopFromTheQueueEndsTheLoopAfterItsStep) {
    Host host;
    editor::TCellRun run(host);
    host.onServe = [&] {
        if (host.steps >= 6) run.Stop();
    };
    run.CellRun("2");
    EXPECT_EQ(host.steps, 6);
    EXPECT_EQ(host.redraws, (std::vector<int>{2, 4, 6}));
}

TEST(CellRun, APeriodThatIsNoWholeNumberOrZeroRunsNoStep) {
    testsupport::MessageCapture messages;
    for (const std::string text : {"", "abc", "2.5", "1e3", "99999999999"}) {
        Host host;
        editor::TCellRun run(host);
        EXPECT_THROW(run.CellRun(text), platform::ConvertError) << text;
        EXPECT_EQ(host.steps, 0);
        EXPECT_FALSE(run.Action);
    }
    Host host;
    editor::TCellRun run(host);
    EXPECT_FALSE(run.CellRun("0"));
    EXPECT_EQ(host.steps, 0);
    EXPECT_FALSE(run.Action);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), editor::kZeroDrawPeriodMessage);
}

TEST(CellRun, RunDuringARunStartsNoSecondLoop) {
    Host host;
    editor::TCellRun run(host);
    int depth = 0, deepest = 0, presses = 0;
    host.onStep = [&] {
        deepest = std::max(deepest, depth);
        if (host.steps == 40) run.Stop();
    };
    host.onServe = [&] {
        if (presses++ == 0) {
            ++depth;
            // Pressed again with another period: the running loop takes it.
            EXPECT_TRUE(run.CellRun("5"));
            --depth;
        }
    };
    run.CellRun("3");
    EXPECT_EQ(deepest, 0);
    EXPECT_EQ(host.steps, 40);
    EXPECT_EQ(run.DrawPeriod(), 5);
    // Redraws at 3, then every fifth step counted from the second press.
    ASSERT_GE(host.redraws.size(), 2u);
    EXPECT_EQ(host.redraws[0], 3);
    for (std::size_t i = 2; i < host.redraws.size(); ++i) EXPECT_EQ(host.redraws[i] - host.redraws[i - 1], 5);
}

TEST(CellRun, SingleStepRedrawsEachPress) {
    Host host;
    editor::TCellRun run(host);
    for (int press = 1; press <= 3; ++press) run.SingleStep();
    EXPECT_EQ(host.steps, 3);
    EXPECT_EQ(host.redraws, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(run.Running());
}

}  // namespace
