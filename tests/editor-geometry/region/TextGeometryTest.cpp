// Text geometry read as a region and laid over one as walls, and the marked
// cells written in the same layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using editor_geometry::TRegionCell;
using editor_geometry::TRegionFiles;
using regiontest::Lines;

// Builds a text geometry: the three sizes, then one value per line in the order given. The cells
// run with k fastest, then j, then i, so in a 2 x 2 x 1 file the second value belongs to (1, 2,
// 1). The number of values is not checked against the sizes, which lets the damaged cases below
// build files that are too short.
Lines TextGeometry(int nx, int ny, int nz, const std::vector<int>& values) {
    Lines f;
    f.Int(nx).Int(ny).Int(nz);
    for (const int v : values) f.Int(v);
    return f;
}

class TextGeometryTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    // Stands in for the editor's window and records the task types it is told; declared before
    // files, which takes its address.
    editortest::HostProbe host;
    TRegionFiles files{region, &host};
};

TEST_F(TextGeometryTest, ARegionOfTypesWithoutConditions) {
    editortest::KnownRegion(region, true);
    // Kept from the old region, to show below that the load leaves them alone.
    const Extended alfa = region.Alfa, dx = region.dx;
    // 260 is type 4 by its low byte.
    WriteFile("g.txt", TextGeometry(2, 2, 1, {0, 1, 3, 260}).Text());
    files.LoadRegionFromText("g.txt");
    // One layer in Z gives task type 1, and the host hears of it exactly once.
    EXPECT_EQ(host.typeTasks, std::vector<int>{1});
    ASSERT_EQ(region.Nx, 2);
    EXPECT_EQ(region.TypeDimmensionTask, 1);
    EXPECT_EQ(region.TypeLoad, 23);
    EXPECT_EQ(region.Pole.TypeCell(1, 1, 1), 0);
    EXPECT_EQ(region.Pole.TypeCell(1, 2, 1), 1);
    EXPECT_EQ(region.Pole.TypeCell(2, 1, 1), 3);
    EXPECT_EQ(region.Pole.TypeCell(2, 2, 1), 4);
    // No list, count or name is left from the region before.
    const editor::TConditionLists l = editor::ConditionListsOf(region);
    for (int kind = 0; kind < editor::kConditionKinds; ++kind) {
        EXPECT_EQ(l.Count(kind), 0) << kind;
        EXPECT_EQ(l.Held(kind), 0) << kind;
        // The cast only gets at Names from a const object; the count is read, not changed.
        EXPECT_EQ(*const_cast<editor::TConditionLists&>(l).Names(kind).count, 0) << kind;
    }
    EXPECT_EQ(region.SimpleConditions[0], editor::DefaultInitialCondition());
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) EXPECT_EQ(region.Pole.NumberCondition(i, j, 1), 0);
    // The steps and constants stay.
    EXPECT_EQ(region.Alfa, alfa);
    EXPECT_EQ(region.dx, dx);
}

TEST_F(TextGeometryTest, DamagedTextGeometryChangesNothing) {
    struct Case {
        const char* what;
        std::string text;
        // The cell the refusal has to name, empty where the case asks for none. In the first case
        // 266 is 256 + 10, so its low byte is 10; as the third value of a 2 x 1 x 2 file it
        // belongs to (2, 1, 1), after the two layers of i = 1.
        const char* message;
        bool overlayRefuses;  // the overlay takes any value
    };
    const std::vector<Case> cases = {
        {"a low byte above 9", TextGeometry(2, 1, 2, {0, 1, 266, 0}).Text(), "(2, 1, 1)", false},
        {"a negative value", TextGeometry(2, 1, 1, {0, -1}).Text(), "(2, 1, 1)", false},
        {"a short file", TextGeometry(2, 2, 1, {0, 1, 1}).Text(), "", true},
        {"no number", TextGeometry(2, 1, 1, {0}).Text() + "x\r\n", "", true},
        {"sizes beyond the cap", TextGeometry(100000, 100000, 100000, {}).Text(), "", true},
        {"a size of 0", TextGeometry(0, 1, 1, {}).Text(), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editortest::KnownRegion(region, true);
        // Taken after the region is rebuilt and compared after both loads, so a refusal that had
        // already changed part of the region would show.
        const std::string before = editortest::Snapshot(files);
        WriteFile("bad.txt", c.text);
        editortest::ExpectRefused([&] { files.LoadRegionFromText("bad.txt"); }, "bad.txt", c.message);
        // The first two cases skip the overlay, because it accepts their values and would not
        // throw.
        if (c.overlayRefuses)
            editortest::ExpectRefused([&] { files.LoadOnlySolidBoundaryFromText("bad.txt"); }, "bad.txt", "");
        EXPECT_EQ(editortest::Snapshot(files), before);
    }
}

TEST_F(TextGeometryTest, TheOverlayTurnsOnlyOnesInsideAndUnfixedIntoWalls) {
    editortest::KnownRegion(region, false);
    // Set before the copy below is taken, so both regions agree on everything but the wall to
    // come.
    region.Pole.fixed(3, 3, 2) = true;
    // Record what must not change: every cell but the walls laid.
    const TRegionCell before = region;
    // A file larger than the region: ones at (2, 2, 2), the fixed
    // (3, 3, 2), (7, 1, 1) outside; 2 and 3 lay nothing.
    std::vector<int> values;
    // The loops follow the file's own order, i outermost and k innermost; another nesting would
    // put the ones into other cells.
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 5; ++j)
            for (int k = 1; k <= 4; ++k) {
                int v = 0;
                // Of these three ones only the first may become a wall: the second meets a fixed
                // cell, the third lies beyond the last column.
                if ((i == 2 && j == 2 && k == 2) || (i == 3 && j == 3 && k == 2) || (i == 7 && j == 1 && k == 1)) v = 1;
                if (i == 4 && j == 2 && k == 2) v = 2;
                if (i == 4 && j == 3 && k == 2) v = 3;
                values.push_back(v);
            }
    WriteFile("walls.txt", TextGeometry(7, 5, 4, values).Text());
    files.LoadOnlySolidBoundaryFromText("walls.txt");
    for (int i = 1; i <= region.Nx; ++i)
        for (int j = 1; j <= region.Ny; ++j)
            for (int k = 1; k <= region.Nz; ++k) {
                const int expected = i == 2 && j == 2 && k == 2 ? 1 : before.Pole.TypeCell(i, j, k);
                EXPECT_EQ(region.Pole.TypeCell(i, j, k), expected) << i << j << k;
                // Holds for the new wall at (2, 2, 2) too: the overlay changes its type and leaves
                // its condition number.
                EXPECT_EQ(region.Pole.NumberCondition(i, j, k), before.Pole.NumberCondition(i, j, k));
            }
    // Every list, count and name as it was.
    EXPECT_EQ(region.SimpleConditions, before.SimpleConditions);
    EXPECT_EQ(region.NumSimpleCond, before.NumSimpleCond);
    EXPECT_EQ(region.SimpleNames, before.SimpleNames);
    EXPECT_EQ(region.InletConditions, before.InletConditions);
}

TEST_F(TextGeometryTest, MarkedCellsBecomeWallsOfAnotherRegion) {
    editortest::NewRegion(region, 3, 1, 1);
    region.Pole.marked(2, 1, 1) = true;
    files.SaveToTextMarkedAsSolidBoundary();
    // The file has the sizes of the whole region and a 1 for each marked cell, here the second of
    // three.
    EXPECT_EQ(ReadFile(editor_geometry::kMarkedCellsFile), TextGeometry(3, 1, 1, {0, 1, 0}).Text());

    TRegionCell other;
    TRegionFiles otherFiles(other);
    // One row wider in Y than the file, so (2, 2, 1) has no value there and must stay gas.
    editortest::NewRegion(other, 3, 2, 1);
    otherFiles.LoadOnlySolidBoundaryFromText(editor_geometry::kMarkedCellsFile);
    EXPECT_EQ(other.Pole.TypeCell(2, 1, 1), editor::kWallCell);
    EXPECT_EQ(other.Pole.TypeCell(1, 1, 1), editor::kGasCell);
    EXPECT_EQ(other.Pole.TypeCell(2, 2, 1), editor::kGasCell);
    // Read back as a region, the marks are its walls.
    otherFiles.LoadRegionFromText(editor_geometry::kMarkedCellsFile);
    // Unlike the overlay, this load takes the sizes from the file, so Ny drops from 2 to 1.
    EXPECT_EQ(other.Ny, 1);
    EXPECT_EQ(other.Pole.TypeCell(2, 1, 1), editor::kWallCell);
}

}  // namespace
