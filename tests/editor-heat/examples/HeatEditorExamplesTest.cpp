// The heat editor's bundled examples: the committed files are what the
// generator writes, they read back as built, and the automaton keeps their
// heat and their walls.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor-heat/examples/HeatEditorExamples.h"
#include "editor/region/EditorRegionFiles.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using editor_heat::THeatExample;

// The path starts at the source tree, so the tests read the example kept with the sources, apart
// from the "written.dtr" that the first test writes under a relative name.
fs::path Committed(const THeatExample& e) { return testsupport::SourceDir() / "examples" / e.File; }

// Looks at the interior of layer 1 only, x = 1..Nx and y = 1..Ny; cells in the fictive layers or
// at other z are not counted.
int Count(const editor::TRegionCell& r, std::uint8_t type) {
    int n = 0;
    for (int y = 1; y <= r.Ny; ++y)
        for (int x = 1; x <= r.Nx; ++x) n += r.Pole.TypeCell(x, y, 1) == type;
    return n;
}

class HeatEditorExamplesTest : public testsupport::TempFolderTest {};

TEST_F(HeatEditorExamplesTest, CommittedFilesAreTheGeneratorsOutput) {
    const auto examples = editor_heat::HeatExamples();
    // Pins the number of examples, because an empty list would let the loop below pass without
    // checking a single file.
    ASSERT_EQ(examples.size(), 3u);
    for (const THeatExample& e : examples) {
        ASSERT_TRUE(fs::exists(Committed(e))) << e.File << ": run scripts/make-heat-editor-examples";
        WriteHeatExample(e, "written.dtr");
        EXPECT_EQ(platform::ReadFileBytes(Committed(e)), platform::ReadFileBytes("written.dtr"))
            << e.File << ": run scripts/make-heat-editor-examples";
    }
}

TEST_F(HeatEditorExamplesTest, EachIsAnEvenWalledRegionWhoseHeatTheStepKeeps) {
    for (const THeatExample& e : editor_heat::HeatExamples()) {
        SCOPED_TRACE(e.File);
        editor_heat::TRegionCell r;
        r.Seed = 1;
        editor::TRegionFiles(r).LoadRegion(Committed(e).string());
        // Even sizes wrap round. An odd one can lose heat: with Nx = 3 a block of the first
        // partition reaches x = 4, outside the interior that Count sees.
        EXPECT_EQ(r.Nx % 2, 0);
        EXPECT_EQ(r.Ny % 2, 0);
        EXPECT_EQ(r.Nz, 1);
        EXPECT_TRUE(r.FirstPhase);
        // Walls are required along y = 1 and y = Ny only; nothing is demanded of the columns x = 1
        // and x = Nx.
        for (int x = 1; x <= r.Nx; ++x) {
            EXPECT_EQ(r.Pole.TypeCell(x, 1, 1), editor_heat::kHeatWall);
            EXPECT_EQ(r.Pole.TypeCell(x, r.Ny, 1), editor_heat::kHeatWall);
        }
        ASSERT_EQ(Count(r, editor_heat::kHotCell), e.Hot);
        EXPECT_GT(e.Hot, 300);
        const int walls = Count(r, editor_heat::kHeatWall);
        // The partitions alternate, so 100 steps use each of them 50 times.
        for (int n = 0; n < 100; ++n) r.CellStep();
        EXPECT_EQ(Count(r, editor_heat::kHotCell), e.Hot);
        EXPECT_EQ(Count(r, editor_heat::kHeatWall), walls);
    }
}

}  // namespace
