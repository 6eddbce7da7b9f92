// The bundled heat examples: the committed files are what the generator
// writes, and each runs a thousand steps as its physics says it must.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/TextFile.h"
#include "solver-heat/examples/HeatExamples.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using solver_heat::HeatExamples;
using solver_heat::THeatExample;

fs::path Committed(const THeatExample& e) { return testsupport::SourceDir() / "examples" / "Heat" / e.File; }

class HeatExamplesTest : public testsupport::TempFolderTest {};

TEST_F(HeatExamplesTest, CommittedFilesAreTheGeneratorsOutput) {
    ASSERT_EQ(HeatExamples().size(), 6u);
    for (const THeatExample& e : HeatExamples()) {
        ASSERT_TRUE(fs::exists(Committed(e))) << e.File << ": run scripts/make-heat-examples";
        EXPECT_EQ(platform::ReadFileBytes(Committed(e)), solver_heat::HeatRegionFileText(e.Region))
            << e.File << ": run scripts/make-heat-examples";
    }
}

TEST_F(HeatExamplesTest, EachRunsAThousandStablePhysicalSteps) {
    for (const THeatExample& e : HeatExamples()) {
        SCOPED_TRACE(e.File);
        heattest::HeatProbe r;
        testsupport::MessageCapture messages;
        r.Load(Committed(e).string());
        ASSERT_EQ(messages.Count(), 0u);
        ASSERT_GE(r.Get_c_cf(), 0) << "beyond the stability limit";
        const auto heat = [&] {
            Extended sum = 0;
            for (const solver::CellPointer p : r.SimpleCells) sum += r.Records()[static_cast<std::size_t>(p)].E;
            return sum;
        };
        const Extended before = heat();
        for (int n = 0; n < 1000; ++n) r.Step();
        Extended lo = 1e300, hi = -1e300;
        for (const solver::CellPointer p : r.SimpleCells) {
            const Extended t = r.Records()[static_cast<std::size_t>(p)].E;
            ASSERT_TRUE(std::isfinite(t));
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        // The maximum principle: no temperature beyond the given ones, unless
        // a heat flow supplies heat (then none falls below them).
        EXPECT_GE(lo, e.Lowest - 1e-9);
        if (!e.HeatSupplied) {
            EXPECT_LE(hi, e.Highest + 1e-9);
        }
        if (e.HeatSupplied) {
            EXPECT_GT(hi, e.Highest + 1);
        }
        // Something happened: the field is no longer what it was.
        EXPECT_GT(hi - lo, 1);
        // An insulated body keeps its heat.
        if (e.File == "Task 6.tpd") {
            EXPECT_NEAR(heat(), before, 1e-9 * before);
        }
    }
}

}  // namespace
