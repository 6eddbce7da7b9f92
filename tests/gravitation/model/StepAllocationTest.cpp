// A step of a system that has not grown allocates nothing, on any number of
// threads.
#include <gtest/gtest.h>

#include "tests/gravitation/model/ModelTestSupport.h"
#include "tests/support/CountingNew.h"

namespace {
using namespace gravitationtest;

TEST(BodyStepAllocationTest, StepsAllocateNothing) {
    for (const int threads : {1, 0}) {
        SCOPED_TRACE(threads);
        TBodySystem<TGravity3DOf<double>> s;
        s.Threads = threads;
        RecordingObserver obs;
        s.Observer = &obs;
        // A 20 by 20 grid with spacing 10 and radius 0.01 keeps the bodies far apart; body 27
        // starts at (70, 10, 18).
        for (int i = 0; i < 400; ++i)
            s.AddMovePlanet(Move<TGravity3DOf<double>>(i % 20 * 10.0, i / 20 * 10.0, (i % 7) * 3.0, 0, 0, 0, 1, 0.01));
        s.AddStatPlanet(Stat<TGravity3DOf<double>>(-50, -50, 0, 100, 1));
        s.GraphRequests.MoveMove = {{1, 2}};
        s.GraphRequests.Velocities = {3};
        // This step runs before counting, so storage set up on first use is left out.
        s.CalculationStep(true);
        // Room reserved ahead keeps the observer's own list from growing while allocations are
        // counted.
        obs.samples.reserve(1000);
        testsupport::StartCountingAllocations();
        // Even k passes true and odd k false, so both kinds of step are covered.
        for (int k = 0; k < 10; ++k) s.CalculationStep(k % 2 == 0);
        EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
        EXPECT_EQ(s.NumberMovePoints, 400);
    }
}

}  // namespace
