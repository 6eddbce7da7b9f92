// The grid import of the outside converter (GridData.txt).
#include <gtest/gtest.h>

#include "editor/region/GridImport.h"
#include "platform/Errors.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

using editor::TRegionCell;
using editor::TRegionFiles;

// The region is declared before files because files is constructed from it; members are
// initialised in declaration order.
class EditorGridImportTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    TRegionFiles files{region};
};

TEST(ReadIntegerToBlankTest, FieldsOfTheFirstLine) {
    editor::TBlankFieldLine line("12 -3  x 7");
    std::vector<int> read;
    // The blank after -3 ends that field, so the second blank ends an empty one and gives the
    // first 0. The x gives the next, 7 is read normally, and the sixth call finds nothing left.
    for (int n = 0; n < 6; ++n) read.push_back(editor::ReadIntegerToBlank(line));
    // Two blanks in a row and a letter give 0; the line end is never passed.
    EXPECT_EQ(read, (std::vector<int>{12, -3, 0, 0, 7, 0}));
}

// Starting from a filled region makes the resets visible, as the old grid, conditions and
// DifferAlfa all differ from what is expected after the import.
TEST_F(EditorGridImportTest, TheConvertersLine) {
    editortest::KnownRegion(region, true);
    WriteFile("GridData.txt", "3 2 1 1 0 0 1 8 8 \r\n");
    files.LoadGrid("GridData.txt");
    ASSERT_EQ(std::vector<int>({region.Nx, region.Ny, region.Nz}), std::vector<int>({3, 2, 1}));
    // After the sizes 3 2 1 the types run with i fastest: 1 0 0 fills j = 1 and 1 8 8 fills j = 2.
    const int expected[3][2] = {{1, 1}, {0, 8}, {0, 8}};  // [i][j]
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(region.Pole.TypeCell(i, j, 1), expected[i - 1][j - 1]);
            EXPECT_EQ(region.Pole.NumberCondition(i, j, 1), 0);
        }
    EXPECT_EQ(region.TypeLoad, 24);
    EXPECT_FALSE(region.ConstantDeterm);
    EXPECT_FALSE(region.DifferAlfa);
    EXPECT_EQ(region.TypeDimmensionTask, 1);
    // The reset lists lose their names; the others keep both.
    EXPECT_EQ(std::vector<int>({region.NumSimpleCond, region.NumInletCond, region.NumThermalWallCond}),
              std::vector<int>({0, 0, 0}));
    EXPECT_EQ(std::vector<int>({region.NumSimpleNames, region.NumInletNames, region.NumThermalWallNames}),
              std::vector<int>({0, 0, 0}));
    EXPECT_EQ(region.SimpleConditions.size(), 1u);
    // KnownRegion had set this default entry to 293, so 288 shows that it was reset and not merely
    // kept.
    EXPECT_EQ(region.SimpleConditions[0].E, 288);
    EXPECT_EQ(region.NumOutletCond, 1);
    EXPECT_EQ(region.NumOutletNames, 1);
    EXPECT_TRUE(files.CheckTypeCells(8));
    // The known region had an inlet of type 4, so this also shows that none of its cells survived.
    EXPECT_FALSE(files.CheckTypeCells(4));

    // A short file fills the rest with gas; a letter reads as gas too.
    WriteFile("GridData.txt", "2 2 1 1 x 1 ");
    files.LoadGrid("GridData.txt");
    EXPECT_EQ(region.Pole.TypeCell(1, 1, 1), 1);
    EXPECT_EQ(region.Pole.TypeCell(2, 1, 1), 0);
    EXPECT_EQ(region.Pole.TypeCell(1, 2, 1), 1);
    EXPECT_EQ(region.Pole.TypeCell(2, 2, 1), 0);
}

TEST_F(EditorGridImportTest, UnusableGridsChangeNothing) {
    editortest::KnownRegion(region, true);
    const std::string before = editortest::Snapshot(files);
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    // Only the first line is read, so one value per line leaves the other two sizes at 0. The type
    // 264 would become 8 if it were narrowed to a byte before the range check. The -1 follows a
    // valid cell, so the region must stay untouched until the whole grid has been checked.
    const Case cases[] = {
        {"one value per line", "3 \r\n2 \r\n1 \r\n1 \r\n", "3 × 0 × 0"},
        {"sizes beyond the cap", "100000 100000 1 ", "100000 × 100000 × 1"},
        {"a type beyond 9", "1 1 1 264 ", "264"},
        {"a negative type", "2 1 1 0 -1 ", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("GridData.txt", c.text);
        editortest::ExpectRefused([&] { files.LoadGrid("GridData.txt"); }, "GridData.txt", c.message);
        EXPECT_EQ(editortest::Snapshot(files), before);
    }
    // A missing file raises IOError, not the InputError that ExpectRefused looks for, and must
    // leave the region alone just the same.
    EXPECT_THROW(files.LoadGrid("missing.txt"), platform::IOError);
    EXPECT_EQ(editortest::Snapshot(files), before);
}

}  // namespace
