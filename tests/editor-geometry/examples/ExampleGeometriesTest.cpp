// The example regions as geometry files: the committed files are what the
// generator writes, and each, written as a calculation file, is the solver's
// example of its name: the same cells and values (but for the check's
// repairs), the same fields after 200 steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "editor-geometry/examples/ExampleGeometries.h"
#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using editor_geometry::TRegionCell;
using editor_geometry::TRegionFiles;

// The tests read and write in a temporary folder, so the committed examples are reached from the
// source tree. u8path takes the name as UTF-8 whatever the platform's own narrow encoding is.
fs::path ExampleFile(const std::string& name) { return testsupport::SourceDir() / "examples" / fs::u8path(name); }

class ExampleGeometriesTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    TRegionFiles files{region};
};

TEST_F(ExampleGeometriesTest, CommittedFilesAreWhatTheGeneratorWrites) {
    // Cleared once before the first save, because a geometry file ends with the statistics
    // settings and leftovers there would spoil the byte comparison.
    files.ClearStatisticParameters();
    for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
        const std::string name = editor_geometry::ExampleGeometryName(example.FileName);
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(ExampleFile(name)));
        // One region takes the examples in turn, so a value left over from the previous example
        // would also show up as a byte difference.
        editor_geometry::RegionFromExample(example.Make(), region);
        files.SaveRegion("generated.rgm");
        // A difference means a geometry was changed without running
        // scripts/make-example-regions.
        EXPECT_TRUE(platform::ReadFileBytes(ExampleFile(name)) == platform::ReadFileBytes("generated.rgm"));
    }
}

// Relative agreement of two values.
bool Close(Extended a, Extended b) { return std::abs(a - b) <= 1e-12L * std::max<Extended>(1, std::abs(b)); }

// Walks the gas cells of a and uses a's sizes for both regions, so the caller must have compared
// the sizes first. A cell that is gas only in b goes unnoticed here; the caller's comparison of
// types covers that. A failed ASSERT leaves this helper but not the calling test.
void ExpectSameFields(const regiontest::RegionProbe& a, const regiontest::RegionProbe& b) {
    for (int i = 1; i <= a.GetNx(); ++i)
        for (int j = 1; j <= a.GetNy(); ++j)
            for (int k = 1; k <= a.GetNz(); ++k) {
                if (a.TypeAt(i, j, k) != solver::kGasCell) continue;
                ASSERT_EQ(b.TypeAt(i, j, k), solver::kGasCell);
                const solver::Cell *x = a.CellAt(i, j, k), *y = b.CellAt(i, j, k);
                // The tolerance is 1e-12 absolute up to a magnitude of 1 and relative above it: a
                // pressure of 101325 may differ by about 1e-7.
                const bool same = Close(x->U, y->U) && Close(x->V, y->V) && Close(x->W, y->W) && Close(x->E, y->E) &&
                                  Close(x->P, y->P) && Close(x->R, y->R);
                ASSERT_TRUE(same) << i << " " << j << " " << k;
            }
}

TEST_F(ExampleGeometriesTest, EachIsTheSolversExampleOfItsName) {
    testsupport::MessageCapture messages;
    for (const solver::TExampleInfo& example : solver::ExampleRegions()) {
        SCOPED_TRACE(example.FileName);
        files.LoadRegion(ExampleFile(editor_geometry::ExampleGeometryName(example.FileName)).string());
        files.SaveCalculationRegion("example.lpd");
        // example.lpd is reused for each example, so without this check a save that did not happen
        // could leave the previous example's file to be compared.
        ASSERT_TRUE(region.CalculationRegionSaved);
        regiontest::RegionProbe written, bundled;
        written.Load("example.lpd");
        bundled.Load(ExampleFile(example.FileName).string());
        ASSERT_EQ(written.GetNx(), bundled.GetNx());
        ASSERT_EQ(written.GetNy(), bundled.GetNy());
        ASSERT_EQ(written.GetNz(), bundled.GetNz());
        for (int i = 1; i <= bundled.GetNx(); ++i)
            for (int j = 1; j <= bundled.GetNy(); ++j)
                for (int k = 1; k <= bundled.GetNz(); ++k) {
                    const int w = written.TypeAt(i, j, k), b = bundled.TypeAt(i, j, k);
                    // The check turns walls that touch no gas into None cells.
                    if (w == editor::kNoneCell && b == editor::kWallCell) continue;
                    ASSERT_EQ(w, b) << i << " " << j << " " << k;
                }
        // Comparing before the first step separates a difference in the written file from one that
        // grows while stepping.
        ExpectSameFields(written, bundled);
        EXPECT_EQ(written.Getdx(), bundled.Getdx());
        EXPECT_EQ(written.Getdt(), bundled.Getdt());
        for (int n = 0; n < 200; ++n) {
            written.Step();
            bundled.Step();
        }
        ExpectSameFields(written, bundled);
    }
    // Checked once after the loop, so a message raised by one of the examples fails the test
    // without telling which.
    EXPECT_TRUE(messages.All().empty());
}

}  // namespace
