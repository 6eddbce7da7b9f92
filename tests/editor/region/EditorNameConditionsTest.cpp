// The named condition library (.nbc).
#include <gtest/gtest.h>

#include "editor/region/EditorConditionLists.h"
#include "platform/Errors.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using editor::TRegionCell;
using editor::TRegionFiles;
using regiontest::Lines;

class EditorNameConditionsTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    TRegionFiles files{region};
};

// The order U, V, W, E, P, R is that of the library file, with the temperature fourth.
Lines FullValues(const editor::TFullCondition& c) { return Lines().Sci(c.U).Sci(c.V).Sci(c.W).Sci(c.E).Sci(c.P).Sci(c.R); }

// The file opens with the eight flags in argument order, followed by a section for each chosen
// kind: its count, then a name and values per entry. The default gas condition, entry 0, has no
// name and does not appear.
TEST_F(EditorNameConditionsTest, SectionsFollowTheFlagsInTheirOrder) {
    editortest::KnownRegion(region, false);
    files.SaveNameBoundaryConditions("three.nbc", true, false, true, true, false, false, false, false);
    Lines expected = Lines().Int(1).Int(0).Int(1).Int(1).Int(0).Int(0).Int(0).Int(0);
    expected.Int(2)("тёплый газ").Append(FullValues(region.SimpleConditions[1]))("fast").Append(FullValues(region.SimpleConditions[2]));
    expected.Int(1)("вход").Append(FullValues(region.InletConditions[1]));
    // A thermal wall carries its alfa without DifferAlfa too.
    expected.Int(1)("горячая стенка").Sci(400).Sci(25);
    EXPECT_EQ(ReadFile("three.nbc"), expected.Text());

    files.SaveNameBoundaryConditions("none.nbc", false, false, false, false, false, false, false, false);
    EXPECT_EQ(ReadFile("none.nbc"), Lines().Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Text());
    // The second flag is recorded in the file but brings no section of its own.
    files.SaveNameBoundaryConditions("thermal.nbc", false, true, false, false, false, false, false, false);
    EXPECT_EQ(ReadFile("thermal.nbc"), Lines().Int(0).Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Text());
}

// The section is driven by the names, so its count is 1 although two outlets exist. Name 1 points
// to condition 2, and the values must come from that number; taking the name's own index would
// write the 280 of the unnamed outlet.
TEST_F(EditorNameConditionsTest, ANameWritesTheConditionItNames) {
    editortest::NewRegion(region, 1, 1, 1);
    editortest::AddFull(region, editor::kOutletKind, editortest::Full(1, 0, 0, 280, 1e5, 1.1));
    editortest::AddFull(region, editor::kOutletKind, editortest::Full(2, 0, 0, 290, 2e5, 1.2));
    region.OutletNames = {{}, {"второй", 2}};
    region.NumOutletNames = 1;
    files.SaveNameBoundaryConditions("outlet.nbc", false, false, false, false, true, false, false, false);
    EXPECT_EQ(ReadFile("outlet.nbc"), Lines().Int(0).Int(0).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(1)("второй")
                                          .Append(FullValues(region.OutletConditions[2])).Text());
}

// Loaded entries go behind those already held, and their names must be renumbered to match. The
// region starts with two gas conditions but one name, so the two lists grow from different
// lengths.
TEST_F(EditorNameConditionsTest, LoadingAppendsNamedConditions) {
    editortest::NewRegion(region, 1, 1, 1);
    editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, 300, 1e5, 1.2), "первый");
    editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, 310, 1e5, 1.2));
    // The first flag announces the gas section and the fourth the thermal walls, so the sections
    // below must come in that order.
    Lines file = Lines().Int(1).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0);
    file.Int(3);
    for (const int n : {1, 2, 3}) file("газ " + std::to_string(n)).Sci(n).Sci(0).Sci(0).Sci(300 + n).Sci(1e5).Sci(1.2);
    file.Int(1)("стенка").Sci(350).Sci(12);
    WriteFile("lib.nbc", file.Text());
    files.LoadNameBoundaryConditions("lib.nbc");
    EXPECT_EQ(region.NumSimpleCond, 5);
    EXPECT_EQ(region.NumSimpleNames, 4);
    // The three loaded gases become conditions 3 to 5 and names 2 to 4. For n = 2 the name is the
    // first from the file, it points to condition 3, and the temperature there is 300 + 2 - 1 =
    // 301.
    for (const int n : {2, 3, 4}) {
        EXPECT_EQ(region.SimpleNames[n].Name, "газ " + std::to_string(n - 1));
        EXPECT_EQ(region.SimpleNames[n].NumberCondition, n + 1);
        EXPECT_EQ(region.SimpleConditions[n + 1].E, 300 + n - 1);
    }
    EXPECT_EQ(region.SimpleNames[1].NumberCondition, 1);
    EXPECT_EQ(region.NumThermalWallCond, 1);
    EXPECT_EQ(region.ThermalWallConditions[1].alfa, 12);
    EXPECT_EQ(region.ThermalWallNames[1].NumberCondition, 1);
}

TEST_F(EditorNameConditionsTest, DamagedLibrariesChangeNothing) {
    editortest::KnownRegion(region, true);
    files.SaveNameBoundaryConditions("all.nbc", true, true, true, true, true, true, true, true);
    const std::string good = ReadFile("all.nbc");
    const std::string before = editortest::Snapshot(files);
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // The cut before "fast" leaves a count of 2 with only one whole entry. The count of 2000000000
    // is followed by a single unfinished entry and has to end in the same kind of error as a cut
    // file, not in an attempt to make room for that many. In the last case a word stands where the
    // first number is due, and the message must quote it.
    const Case cases[] = {
        {"cut in a section", good.substr(0, good.size() - 40), "обрывается"},
        {"cut before a name", good.substr(0, good.find("fast")), "нет имени"},
        {"negative count", Lines().Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(-1).Text(), "отрицательное"},
        {"enormous count", Lines().Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(2000000000)("a").Sci(1).Text(), "обрывается"},
        {"text for a value", Lines().Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(1)("a")("warm").Text(), "«warm»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.nbc", c.text);
        editortest::ExpectRefused([&] { files.LoadNameBoundaryConditions("bad.nbc"); }, "bad.nbc", c.message);
        // The first case breaks off only near the end, after whole sections have been read, so
        // nothing may reach the region before the entire file has been accepted.
        EXPECT_EQ(editortest::Snapshot(files), before);
    }
    EXPECT_THROW(files.LoadNameBoundaryConditions("missing.nbc"), platform::IOError);
    EXPECT_EQ(editortest::Snapshot(files), before);
}

}  // namespace
