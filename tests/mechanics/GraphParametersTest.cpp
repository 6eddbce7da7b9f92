// The plot-bounds file: its bytes, its reading rules, writing that keeps the
// old file when it fails, and the label decimals.
#include <gtest/gtest.h>

#include <filesystem>

#include "mechanics/model/GraphParameters.h"
#include "platform/Errors.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using mechanics::TGraphBounds;

namespace {

// Tests on disk pass Folder() to the code under test but name par.txt bare in fs::permissions, so
// the current directory must be that same folder.
class GraphParametersFileTest : public testsupport::TempFolderTest {};

TEST_F(GraphParametersFileTest, WritesSevenLinesOfTwentyThreeCharacterRealsAndFlags) {
    // 12.5 and -0.25 are exact in both binary and 15 decimal digits, so the reloaded bounds can be
    // compared with ==; a value such as 1/3 would come back rounded.
    const TGraphBounds b{0, 12.5, -0.25, 1, 2, true, false};
    mechanics::SaveGraphParameters(Folder(), b);
    // A real takes a blank or minus, one digit, the point, 14 decimals, E, a sign and four
    // exponent digits: 1+1+1+14+1+1+4 = 23. Lines end in CR LF on any platform.
    EXPECT_EQ(ReadFile("par.txt"),
              " 0.00000000000000E+0000\r\n"
              " 1.25000000000000E+0001\r\n"
              "-2.50000000000000E-0001\r\n"
              " 1.00000000000000E+0000\r\n"
              " 2.00000000000000E+0000\r\n"
              "1\r\n"
              "0\r\n");
    TGraphBounds back;
    ASSERT_TRUE(mechanics::LoadGraphParameters(Folder(), back));
    EXPECT_EQ(back, b);
}

TEST_F(GraphParametersFileTest, MissingFileChangesNothing) {
    const TGraphBounds before{1, 2, 3, 4, 5, true, true};
    TGraphBounds b = before;
    EXPECT_FALSE(mechanics::LoadGraphParameters(Folder(), b));
    EXPECT_EQ(b, before);
}

TEST_F(GraphParametersFileTest, FailedWriteKeepsTheOldFileAndRaises) {
    WriteFile("par.txt", "old");
    // Taking away write permission is what makes the save below fail.
    fs::permissions("par.txt", fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_THROW(mechanics::SaveGraphParameters(Folder(), TGraphBounds{}), platform::IOError);
    fs::permissions("par.txt", fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(ReadFile("par.txt"), "old");
}

TEST_F(GraphParametersFileTest, FoldersOfTwoHostsShareTheFile) {
    mechanics::TFolderGraphParameters first(Folder()), second(Folder());
    const TGraphBounds b{0.5, 3, -1, 1, 4, false, false};
    first.SaveGraphParameters(b);
    // All seven fields differ from b, so a field the load skipped would break the comparison.
    TGraphBounds pasted{9, 9, 9, 9, 9, true, true};
    second.LoadGraphParameters(pasted);
    EXPECT_EQ(pasted, b);
}

// Reading rules on texts; every case starts from the same bounds.
TEST(GraphParametersText, ReadingRules) {
    // Five distinct reals and two set flags make it visible which fields a text left alone.
    const TGraphBounds start{7, 8, 9, 10, 11, true, true};
    struct Case {
        const char* name;
        const char* text;
        TGraphBounds expected;
    };
    // Running out of text and meeting a bad token differ: absent lines read as 0 or false, while a
    // bad token ends reading and keeps the remaining fields. In "1\n2\nabc\n4..." only 1 and 2 are
    // stored; 9, 10, 11 and both flags stay from start.
    const Case cases[] = {
        {"all seven", "1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n1\r\n", {1, 2, 3, 4, 5, false, true}},
        {"flag lines missing clear both", "1\n2\n3\n4\n5\n", {1, 2, 3, 4, 5, false, false}},
        {"empty file reads zeros", "", {0, 0, 0, 0, 0, false, false}},
        {"bad real stops there", "1\n2\nabc\n4\n5\n1\n1\n", {1, 2, 9, 10, 11, true, true}},
        {"bad first token changes nothing", "x\n", start},
        {"overflow is not a number here", "1\n1e999\n3\n", {1, 8, 9, 10, 11, true, true}},
        {"other flag numbers leave the flag", "1\n2\n3\n4\n5\n2\n-1\n", {1, 2, 3, 4, 5, true, true}},
        {"fractional flag stops", "1\n2\n3\n4\n5\n0\n0.5\n", {1, 2, 3, 4, 5, false, true}},
        {"rest of a line is ignored, blank lines skipped",
         "  1 junk\n\n 2\n3 4\n4\n5\n1\n0\n",
         {1, 2, 3, 4, 5, true, false}},
    };
    for (const Case& c : cases) {
        TGraphBounds b = start;
        mechanics::ReadGraphParametersText(c.text, b);
        EXPECT_EQ(b, c.expected) << c.name;
    }
}

TEST(DecimalsForValue, ByDecade) {
    // The sign is ignored and a power of ten belongs to the decade below it: 10 gives 3 decimals,
    // 15 gives 2. Small values stop at 8 decimals, and from 1e-6 down they count as zero, with 1.
    const std::pair<Extended, int> cases[] = {
        {0, 1},     {1e-6, 1}, {-1e-7, 1}, {2e-6, 8}, {1e-5, 8}, {0.00005, 8}, {0.0005, 7},
        {0.005, 6}, {0.05, 5}, {0.5, 4},   {1, 4},    {-1, 4},   {1.5, 3},     {10, 3},
        {15, 2},    {100, 2},  {150, 1},   {1000, 1}, {5000, 0}, {-5000, 0},
    };
    for (const auto& [x, d] : cases) EXPECT_EQ(mechanics::DecimalsForValue(x), d) << x;
}

}  // namespace
