/*
 * Pins down by worked values how run limits, periodic work, file names, picture zoom and status
 * updates are decided. SetCalculationLimits fills a TRunSettings that LimitReached then reads, so
 * those tests call the two in that order on one object. File names depend on the decimal separator
 * held by the platform layer, which the naming test sets and puts back. TStatusPace remembers the
 * last accepted update between calls, while the zoom, period and path functions are checked on
 * their arguments alone.
 */
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "solver/control/MainWindowRules.h"

using namespace solver;

TEST(CalculationLimits, OneLimitAtATime) {
    struct Case {
        bool check;
        int steps;
        Extended time;
        bool limit;
        std::uint8_t kind;
        bool message;
    } cases[] = {
        {true, 500, -1, true, kStepLimit, false},  // steps, time field empty
        {true, 0, 0.01, true, kTimeLimit, false},  // time, steps field empty
        {true, 0, -1, false, 0, false},            // both empty: no limit
        {true, 500, 0.01, false, 0, true},         // both: the message and no limit
        {false, 500, -1, false, 0, false},         // check box off
    };
    for (const Case& c : cases) {
        TRunSettings s;
        EXPECT_EQ(SetCalculationLimits(s, c.check, c.steps, c.time), c.message);
        EXPECT_EQ(s.CalculationLimit, c.limit);
        // With the limit off the kind is not compared, since it is not part of the expected result
        // there.
        if (c.limit) {
            EXPECT_EQ(s.CalcLimitation, c.kind);
        }
        // Both entries are stored as given, even when the pair is refused or the check box is off.
        EXPECT_EQ(s.StepLimit, c.steps);
        EXPECT_EQ(s.TimeLimit, c.time);
    }
}

// A time of 0 is neither the empty value -1 nor a usable limit. The second call therefore turns
// the limit on but leaves the kind set by the first, so both calls must work on the same settings.
TEST(CalculationLimits, ATimeLimitOfZeroKeepsThePreviousKind) {
    TRunSettings s;
    SetCalculationLimits(s, true, 0, 0.5);
    SetCalculationLimits(s, true, 20, 0);
    EXPECT_TRUE(s.CalculationLimit);
    EXPECT_EQ(s.CalcLimitation, kTimeLimit);
}

TEST(CalculationLimits, StepLimitCountsTheStepsOfTheRunAndTimeLimitTheFirstTimeAbove) {
    TRunSettings s;
    SetCalculationLimits(s, true, 100, -1);
    // Under a step limit the time is ignored, however large; under a time limit the step count is.
    EXPECT_FALSE(LimitReached(s, 99, 1e9));
    EXPECT_TRUE(LimitReached(s, 100, 0));
    SetCalculationLimits(s, true, 0, 0.01);
    // The step limit holds at equality, the time limit only above it: 100 of 100 steps stops, a
    // time of exactly 0.01 does not.
    EXPECT_FALSE(LimitReached(s, 1000000, 0.01));
    EXPECT_TRUE(LimitReached(s, 1, 0.0100001));
    SetCalculationLimits(s, false, 0, -1);
    EXPECT_FALSE(LimitReached(s, 1000000, 1e9));
}

TEST(PeriodicWork, EveryNStepsAndPeriodsBelowOneAreOff) {
    EXPECT_TRUE(EveryNSteps(20, 10));
    EXPECT_FALSE(EveryNSteps(21, 10));
    EXPECT_TRUE(EveryNSteps(7, 1));
    // A period of 0 or less turns the work off, even though step 10 is a multiple of -5.
    EXPECT_FALSE(EveryNSteps(10, 0));
    EXPECT_FALSE(EveryNSteps(10, -5));
}

// The period is divided by the time step: 1e-4 / 3e-5 = 3.33 gives 3, and 0.033 would round to 0
// but is raised to 1. A time step of 0 also gives 1.
TEST(PeriodicWork, TimePeriodsBecomeStepsRoundedHalvesToEvenAtLeastOne) {
    EXPECT_EQ(StepsOfTimePeriod(1e-4, 3e-5), 3);
    EXPECT_EQ(StepsOfTimePeriod(1e-6, 3e-5), 1);
    EXPECT_EQ(StepsOfTimePeriod(2.5, 1), 2);
    EXPECT_EQ(StepsOfTimePeriod(3.5, 1), 4);
    EXPECT_EQ(StepsOfTimePeriod(1, 0), 1);
}

TEST(MiddleSection, HalvesRoundToEven) {
    EXPECT_EQ(MiddleSection(5), 2);
    EXPECT_EQ(MiddleSection(7), 4);
    EXPECT_EQ(MiddleSection(9), 4);
    // Half of 1 is 0.5, which rounds to the even 0, so a single section yields 0 and not 1.
    EXPECT_EQ(MiddleSection(1), 0);
}

TEST(AutoSaveNames, NamesFollowFolderStemTimeAndExtension) {
    platform::SetDecimalSeparator('.');
    EXPECT_EQ(AutoSaveRegionName("/calc/", ".lpd"), "/calc/autosave.lpd");
    EXPECT_EQ(TimedFileName("/calc/", "run", 0.5, ".lpd"), "/calc/run 0.5.lpd");
    EXPECT_EQ(TimedFileName("/calc/", "f", 0.00125, ".fld"), "/calc/f 0.00125.fld");
    // Section names state the time in microseconds: 0.5 s is 500000 мкс.
    EXPECT_EQ(SectionFileName("/calc/", "s", 'X', 3, 0.5), "/calc/s X=3 500000 мкс.scn");
    // An axis of 0 leaves out the "X=3" part, so the section number 1 does not show in the name.
    EXPECT_EQ(SectionFileName("/calc/", "s", 0, 1, 2.5e-5), "/calc/s 25 мкс.scn");
    platform::SetDecimalSeparator(',');
    EXPECT_EQ(TimedFileName("/calc/", "run", 0.5, ".lpd"), "/calc/run 0,5.lpd");
    // The separator outlives this test, so it is set back to the point before others format
    // numbers.
    platform::SetDecimalSeparator('.');
}

TEST(ParentDirectory, CutsAtTheLastSeparator) {
    EXPECT_EQ(ParentDirectory("C:\\Suite\\Solver"), "C:\\Suite");
    // The cut drops the separator itself, so a drive root loses its backslash; a path without
    // separators gives an empty string.
    EXPECT_EQ(ParentDirectory("C:\\"), "C:");
    EXPECT_EQ(ParentDirectory("/home/u/Quorvane/Programs"), "/home/u/Quorvane");
    EXPECT_EQ(ParentDirectory("Programs"), "");
}

TEST(PictureZoom, ZoomOntoACellRectangle) {
    // One cell: zoom 25, centred.
    TPictureZoom z = ZoomToCells(400, 300, 10, 10, 5, 5, 40);
    EXPECT_EQ(z.Coeffitiont, 25);
    EXPECT_EQ(z.DrawX, 2);   // trunc(10 + 1 - 1 - 200 / 25)
    EXPECT_EQ(z.DrawY, 30);  // trunc(40 - 5 - 150 / 25 + 1)
    // A rectangle filling the width starts at its first column.
    z = ZoomToCells(100, 300, 7, 3, 1, 2, 10);
    EXPECT_EQ(z.Coeffitiont, 20);
    EXPECT_EQ(z.DrawX, 2);
    // Larger than the picture: one pixel per cell, never zero.
    z = ZoomToCells(50, 50, 1, 200, 1, 200, 200);
    EXPECT_EQ(z.Coeffitiont, 1);
    EXPECT_GE(z.DrawX, 0);
    EXPECT_GE(z.DrawY, 0);
}

TEST(PictureZoom, WholeSectionZoomStaysWithinOneAndTwentyFive) {
    EXPECT_EQ(WholeSectionZoom(400, 300, 1000, 10), 1);
    EXPECT_EQ(WholeSectionZoom(400, 300, 2, 2), 25);
    // The tighter direction decides: 400 / 40 = 10 against 300 / 20 = 15.
    EXPECT_EQ(WholeSectionZoom(400, 300, 40, 20), 10);
    EXPECT_EQ(WholeSectionZoom(400, 300, 0, 0), 1);
}

// Time points are passed in, so the outcome does not depend on the real clock. Reset makes the
// next call due at once, here 1 ms after the last accepted update.
TEST(StatusPace, AnUpdateIsDueOncePerInterval) {
    using namespace std::chrono;
    TStatusPace pace(milliseconds(50));
    const auto t0 = TStatusPace::Clock::time_point{} + seconds(10);
    EXPECT_TRUE(pace.Due(t0));
    EXPECT_FALSE(pace.Due(t0 + milliseconds(10)));
    EXPECT_TRUE(pace.Due(t0 + milliseconds(60)));
    pace.Reset();
    EXPECT_TRUE(pace.Due(t0 + milliseconds(61)));
}
