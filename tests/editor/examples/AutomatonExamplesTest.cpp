// The gas automaton editor's bundled examples: the committed files are what
// the generator writes, they read back as built, and the automaton keeps
// their molecules.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/examples/AutomatonExamples.h"
#include "editor/region/EditorRegionFiles.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using editor::TAutomatonExample;

// Checks the bundled examples from two sides: as bytes, against what the generator writes now, and
// as regions that are loaded and stepped. Committed finds the file in the source tree, and
// Particles counts molecules before and after the run. Both tests take their cases from
// AutomatonExamples.
fs::path Committed(const TAutomatonExample& e) { return testsupport::SourceDir() / "examples" / e.File; }

// Indices run from 1 to the region's size, so the fictive layers around the grid are not counted.
int Particles(const editor::TRegionCell& r) {
    int n = 0;
    for (int z = 1; z <= r.Nz; ++z)
        for (int y = 1; y <= r.Ny; ++y)
            for (int x = 1; x <= r.Nx; ++x) n += r.Pole.TypeCell(x, y, z) == editor::kParticle;
    return n;
}

class AutomatonExamplesTest : public testsupport::TempFolderTest {};

TEST_F(AutomatonExamplesTest, CommittedFilesAreTheGeneratorsOutput) {
    const auto examples = editor::AutomatonExamples();
    // Also keeps the loop from passing on an empty list.
    ASSERT_EQ(examples.size(), 2u);
    for (const TAutomatonExample& e : examples) {
        ASSERT_TRUE(fs::exists(Committed(e))) << e.File << ": run scripts/make-editor-examples";
        WriteAutomatonExample(e, "written.dhp");
        EXPECT_EQ(platform::ReadFileBytes(Committed(e)), platform::ReadFileBytes("written.dhp"))
            << e.File << ": run scripts/make-editor-examples";
    }
}

TEST_F(AutomatonExamplesTest, EachIsAnEvenWalledRegionWhoseMoleculesTheAutomatonKeeps) {
    for (const TAutomatonExample& e : editor::AutomatonExamples()) {
        SCOPED_TRACE(e.File);
        editor::TRegionCell r;
        editor::TRegionFiles(r).LoadRegion(Committed(e).string());
        // With even sizes the blocks of either partition cover each cell once. With odd sizes a
        // cell can fall in two blocks or in none.
        EXPECT_EQ(r.Nx % 2, 0);
        EXPECT_EQ(r.Ny % 2, 0);
        EXPECT_EQ(r.Nz, 1);
        for (int x = 1; x <= r.Nx; ++x) {
            EXPECT_EQ(r.Pole.TypeCell(x, 1, 1), editor::kAutomatonWall);
            EXPECT_EQ(r.Pole.TypeCell(x, r.Ny, 1), editor::kAutomatonWall);
        }
        ASSERT_EQ(Particles(r), e.Molecules);
        EXPECT_GT(e.Molecules, 100);
        // The partitions alternate, so this is 100 steps on each.
        for (int n = 0; n < 200; ++n) r.CellStep();
        EXPECT_EQ(Particles(r), e.Molecules);
        EXPECT_EQ(r.Pole.TypeCell(1, 1, 1), editor::kAutomatonWall);
    }
}

}  // namespace
