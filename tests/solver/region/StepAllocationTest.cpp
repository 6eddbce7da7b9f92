// The time step allocates nothing once a region has made its first step.
#include <gtest/gtest.h>

#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/CountingNew.h"
#include "tests/support/TestSupport.h"

namespace {
class StepAllocationTest : public testsupport::TempFolderTest {};
}  // namespace

TEST_F(StepAllocationTest, StepsAllocateNothing) {
    testsupport::MessageCapture messages;
    using namespace regiontest;
    for (const int nz : {1, 12}) {
        // Every kind of boundary, and enough cells for several threads.
        Grid g = ShellGrid(40, 30, nz);
        g(1, 5, nz == 1 ? 1 : 5) = 4;
        g(40, 6, nz == 1 ? 1 : 6) = 6;
        g(7, 1, nz == 1 ? 1 : 7) = 5;
        g(8, 30, nz == 1 ? 1 : 8) = 8;
        g(9, 1, nz == 1 ? 1 : 4) = 9;
        FileOptions o;
        o.dx = o.dy = o.dz = 0.001;
        o.dt = 1e-6;
        o.d = 0.01;
        WriteFile("r.lpd", RegionFile(g, o));
        solver::TRegionCell r;
        r.Load("r.lpd");
        ASSERT_TRUE(r.CanStep());
        r.Gravity = true;
        r.Relaxible = true;
        r.RelaxLimit = 1;
        r.Step();
        testsupport::StartCountingAllocations();
        for (int n = 0; n < 3; ++n) r.Step();
        r.TemperatureOnlyCalculation = true;
        r.Step();
        EXPECT_EQ(testsupport::StopCountingAllocations(), 0) << nz;
    }
}
