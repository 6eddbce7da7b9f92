// The files the geometry region shares with the automaton editors, through
// the geometry region: the condition library reads back whole, the parallel
// set writes its list and block files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

using editor_geometry::TRegionCell;
using editor_geometry::TRegionFiles;

class GeometrySetsTest : public testsupport::TempFolderTest {
protected:
    // Declared before region and files, so it is constructed before them and destroyed after them.
    testsupport::MessageCapture messages;
    TRegionCell region;
    TRegionFiles files{region};
};

TEST_F(GeometrySetsTest, EveryListOfTheLibraryReadsBackAfterTheRegionsOwn) {
    editortest::KnownRegion(region, true);
    files.SaveNameBoundaryConditions("all.nbc", true, true, true, true, true, true, true, true);
    TRegionCell other;
    TRegionFiles otherFiles(other);
    // The receiving region already has conditions of its own, so the test covers appending, where
    // the numbers stored in the library must be shifted, and not just filling empty lists.
    editortest::KnownRegion(other, false);
    // The counts have to be taken before the load, which adds to the lists of this same region.
    const editor::TConditionLists before = editor::ConditionListsOf(other);
    otherFiles.LoadNameBoundaryConditions("all.nbc");
    editor::TConditionLists after = editor::ConditionListsOf(other), known = editor::ConditionListsOf(region);
    for (int kind = 0; kind < editor::kConditionKinds; ++kind) {
        SCOPED_TRACE(kind);
        editor::TConditionLists &a = after, &k = known;
        const int names = *k.Names(kind).count;
        // A list grows by the number of names, not of conditions: the library carries a condition
        // through its name, so one without a name is not brought over.
        EXPECT_EQ(after.Count(kind), before.Count(kind) + names);
        // The last name added names the last condition added, with the
        // values of the condition that name had in the library's region.
        const editor::TConditionName& last = (*a.Names(kind).list)[static_cast<std::size_t>(*a.Names(kind).count)];
        EXPECT_EQ(last.Name, (*k.Names(kind).list)[static_cast<std::size_t>(names)].Name);
        EXPECT_EQ(last.NumberCondition, after.Count(kind));
        platform::TextWriter x, y;
        // Each entry is written out as text and the texts compared, which works for all kinds
        // although their conditions have different fields.
        after.WriteEntry(x, kind, last.NumberCondition, true);
        known.WriteEntry(y, kind, (*k.Names(kind).list)[static_cast<std::size_t>(names)].NumberCondition, true);
        EXPECT_EQ(x.Text(), y.Text());
    }
}

TEST_F(GeometrySetsTest, AParallelSetOfTwoBlocksWritesItsListAndBlocks) {
    editortest::KnownRegion(region, false);
    files.ClearStatisticParameters();
    // Two blocks along x and one along y and z, then the first and last cell of each block per
    // axis: block 1 is x 1 to 3, block 2 is x 4 to 6, both with y 1 to 5 and z 1 to 4. Together
    // they cover the 6 x 5 x 4 region without overlap.
    WriteFile("halves.txt", "2\r\n1\r\n1\r\n1\r\n3\r\n1\r\n5\r\n1\r\n4\r\n4\r\n6\r\n1\r\n5\r\n1\r\n4\r\n");
    files.LoadDivisionBoundaries("halves.txt");
    std::filesystem::create_directory("set");
    files.SaveParallelCalculationRegion("set/task");
    const std::vector<std::string> list = editortest::SplitLines(ReadFile("set/task.dvl"));
    // The list gives the size of the whole region, the number of blocks per axis and the block
    // files. These are named without the folder, although the set was saved under set/.
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 8),
              (std::vector<std::string>{"6", "5", "4", "2", "1", "1", "task1.lpf", "task2.lpf"}));
    for (const char* block : {"set/task1.lpf", "set/task2.lpf"}) {
        const std::vector<std::string> lines = editortest::SplitLines(ReadFile(block));
        // After the version come the block's own sizes, not the region's: x 1 to 3 and x 4 to 6
        // are both 3 cells wide, so the two files begin alike.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
                  (std::vector<std::string>{"Version", "2", "3", "5", "4", "0"}))
            << block;
    }
}

}  // namespace
