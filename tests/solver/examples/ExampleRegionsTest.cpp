// The example regions of the start screen: the committed files are what the
// generator writes, each loads into a region that can be stepped, and the
// cells carry the states the geometry painted.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/TextFile.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using solver::TExampleRegion;

fs::path ExampleFile(const std::string& name) { return testsupport::SourceDir() / "examples" / fs::u8path(name); }

class ExampleRegionsTest : public testsupport::TempFolderTest {};

TEST_F(ExampleRegionsTest, CommittedFilesAreWhatTheGeneratorWrites) {
    ASSERT_EQ(solver::ExampleRegions().size(), 6u);
    for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
        SCOPED_TRACE(example.FileName);
        ASSERT_TRUE(fs::exists(ExampleFile(example.FileName)));
        // A difference means a geometry was changed without running
        // scripts/make-example-regions.
        EXPECT_TRUE(platform::ReadFileBytes(ExampleFile(example.FileName)) == example.Make().FileText());
    }
}

TEST_F(ExampleRegionsTest, EveryExampleLoadsReadyToStepWithThePaintedStates) {
    for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
        SCOPED_TRACE(example.FileName);
        testsupport::MessageCapture messages;
        const TExampleRegion painted = example.Make();
        solver::TRegionCell r;
        r.Load(ExampleFile(example.FileName).string());
        EXPECT_EQ(messages.Count(), 0u) << messages.Last();
        ASSERT_EQ(r.GetNx(), painted.Nx());
        ASSERT_EQ(r.GetNy(), painted.Ny());
        ASSERT_EQ(r.GetNz(), painted.Nz());
        EXPECT_TRUE(r.CanStep());
        EXPECT_TRUE(r.UnlinkedGasCells().empty());
        EXPECT_EQ(r.Getdx(), painted.dx());
        EXPECT_EQ(r.Getdt(), painted.dt());
        int gas = 0;
        for (int i = 1; i <= painted.Nx(); ++i)
            for (int j = 1; j <= painted.Ny(); ++j) {
                if (painted.Type(i, j) != solver::kGasCell) continue;
                ++gas;
                ASSERT_EQ(r.TypeAt(i, j, 1), solver::kGasCell);
                const solver::Cell& c = *r.CellAt(i, j, 1);
                const solver::TGasState& s = painted.State(i, j);
                // The state read back through the region's own gas law.
                const Extended T = (c.E - (c.U * c.U + c.V * c.V) / 2) / solver::kExampleCv;
                ASSERT_NEAR(static_cast<double>(T), static_cast<double>(s.T), 1e-9);
                ASSERT_NEAR(static_cast<double>(c.P), static_cast<double>(s.P), 1e-9);
                ASSERT_NEAR(static_cast<double>(c.P / (c.R * T)), static_cast<double>(solver::kExampleGasR), 1e-9);
                ASSERT_EQ(c.U, s.U);
            }
        EXPECT_GT(gas, 1000);
    }
}

// The explicit scheme is stable when neither a sound wave nor the energy
// diffusion crosses a cell in one step: dt (|u| + c) / dx well below 1 and
// dt D / dx^2 below 1/8 on a flat grid. The fastest gas the examples make
// (a jet expanding from ten atmospheres) stays below 700 m/s with its sound
// speed.
TEST_F(ExampleRegionsTest, TimeStepsKeepTheExplicitSchemeStable) {
    for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
        SCOPED_TRACE(example.FileName);
        const TExampleRegion r = example.Make();
        EXPECT_LT(r.dt() * 900 / r.dx(), 0.5);
        EXPECT_LT(r.dt() * r.D / (r.dx() * r.dx()), 0.125);
    }
}

}  // namespace
