// The editor's region file (.dhp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "editor/region/EditorConditionLists.h"
#include "platform/Errors.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using editor::TRegionCell;
using editor::TRegionFiles;
using editortest::Paint;
using regiontest::Lines;

// Checks the region file from both ends: saved regions are compared with expected lines, and files
// put together by hand are loaded and compared with the region's fields. SavedLines covers the
// first way, while Header and Middle supply the parts that hand-made files have in common. A save
// also reads the statistics settings file and a load writes it, so tests that depend on it create
// or remove it beforehand. Damaged input must leave both the region and the settings unchanged.
class EditorRegionFileTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    editortest::HostProbe host;
    // Works on region and the probe declared above, so both must be constructed before it.
    TRegionFiles files{region, &host};

    // The lines of a saved file from the first run line on, up to (not
    // including) the centre: the runs of the cells.
    std::vector<std::string> SavedLines(const std::string& name) {
        // The result begins with the Version line, so callers skip six header lines to reach the
        // runs.
        files.SaveRegion(name);
        return editortest::SplitLines(ReadFile(name));
    }
};

// Header of a version-3 file of the given sizes, DifferAlfa clear.
Lines Header(int nx, int ny, int nz) { return Lines()("Version").Int(3).Int(nx).Int(ny).Int(nz).Int(0); }

// Centre, phase, steps and constants as a file holds them.
Lines Middle() {
    // Ten lines: three for the centre, one for the phase, four steps and two constants.
    return Lines().Int(1).Int(1).Int(1).Int(1).Sci(0.01).Sci(0.01).Sci(0.01).Sci(1e-6).Sci(1200).Sci(0.22);
}

TEST_F(EditorRegionFileTest, ColumnsAreRunsOfCellCodes) {
    editortest::NewRegion(region, 2, 1, 4);
    // The 2 passed here must not reach the file: the cell is written as -1, minus its type.
    Paint(region, 1, 1, 3, 1, 2);  // a wall takes no condition, whatever it holds
    Paint(region, 1, 1, 4, 3);
    const auto lines = SavedLines("runs.dhp");
    // Both columns together make four runs, which is eight lines. Column x = 1 is two gas cells,
    // the wall and the cell of type 3; column x = 2 is one run of four gas cells.
    const std::vector<std::string> runs(lines.begin() + 6, lines.begin() + 14);
    EXPECT_EQ(runs, (std::vector<std::string>{"2", "0", "1", "-1", "1", "-3", "4", "0"}));
}

TEST_F(EditorRegionFileTest, ConditionsAreNumberedAcrossTheLists) {
    editortest::NewRegion(region, 2, 1, 1);
    // These become simple conditions 1 to 3, because entry 0 is the initial condition.
    for (int n = 0; n < 3; ++n) editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, 290 + n, 1e5, 1.2));
    for (int n = 0; n < 2; ++n) editortest::AddFull(region, editor::kInletKind, editortest::Full(n, 0, 0, 300, 1e5, 1.2));
    Paint(region, 1, 1, 1, 4, 2);
    Paint(region, 2, 1, 1, 0, 3);
    // Another task type does not lose the conditions.
    region.TypeTask = 2;
    const auto lines = SavedLines("numbers.dhp");
    // Codes run on from list to list. Simple conditions take 0 .. 3 and inlets start from their
    // entry 1 with code 4, so inlet 2 is code 5, while simple condition 3 keeps code 3.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 10), (std::vector<std::string>{"1", "5", "1", "3"}));

    // A separate region without a host shows that the file alone restores types and condition
    // numbers from the codes.
    TRegionCell other;
    TRegionFiles otherFiles(other);
    otherFiles.LoadRegion("numbers.dhp");
    EXPECT_EQ(other.Pole.TypeCell(1, 1, 1), 4);
    EXPECT_EQ(other.Pole.NumberCondition(1, 1, 1), 2);
    EXPECT_EQ(other.Pole.TypeCell(2, 1, 1), 0);
    EXPECT_EQ(other.Pole.NumberCondition(2, 1, 1), 3);
    // Entry 2 is the inlet added with n = 1, so its U tells it apart from entry 1.
    EXPECT_EQ(other.InletConditions[2].U, 1);
    // The saved region had task type 2, but the loaded one ends up with 1.
    EXPECT_EQ(other.TypeTask, 1);
}

TEST_F(EditorRegionFileTest, SavingSetsAnUnsetCentreAndZeroesUnsetSteps) {
    struct Case {
        int x, y, z;
    };
    // One unset coordinate is enough: 5, -1, 7 is replaced as a whole by 1, 1, 1.
    for (const Case c : {Case{-1, -1, -1}, Case{5, -1, 7}}) {
        editortest::NewRegion(region, 1, 1, 1);
        region.GlobalCenterCoordinateX = c.x, region.GlobalCenterCoordinateY = c.y, region.GlobalCenterCoordinateZ = c.z;
        // With ConstantDeterm clear the steps count as unset and are written as zeros.
        region.ConstantDeterm = false;
        const auto lines = SavedLines("centre.dhp");
        // Six header lines and one run of two lines put the centre at index 8. The phase follows
        // at 11 and the four steps at 12 .. 15.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 11),
                  (std::vector<std::string>{"1", "1", "1"}));
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 16),
                  std::vector<std::string>(4, " 0.00000000000000E+0000"));
        // The save changes the region as well as the file, so both agree afterwards.
        EXPECT_EQ(region.GlobalCenterCoordinateY, 1);
        EXPECT_EQ(region.dt, 0);
    }
}

TEST_F(EditorRegionFileTest, OlderVersionsLoad) {
    // Version 0 starts with Nx and holds the gas conditions from entry 1;
    // versions 0 and 1 carry no DifferAlfa and read as without it.
    region.DifferAlfa = true;
    Lines body;
    // The first column is one cell with code 1, simple condition 1; the other 39 are walls, code
    // -1.
    body.Int(1).Int(1);
    for (int i = 2; i <= 40; ++i) body.Int(1).Int(-1);
    // The counts after the constants announce one simple condition and one thermal wall. Entry 0
    // is not in the file, so the first six values belong to entry 1.
    Lines v0file = Lines().Int(40).Int(1).Int(1).Append(body).Int(3).Int(1).Int(1).Int(0)
                       .Sci(0.01).Sci(0.01).Sci(0.01).Sci(1e-6).Sci(1200).Sci(0.22)
                       .Int(1).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0)
                       .Sci(0).Sci(0).Sci(0).Sci(300).Sci(1e5).Sci(1.2)  // simple condition 1
                       .Sci(450)                                        // thermal wall: T only
                       .Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0);
    WriteFile("v0.dhp", v0file.Text());
    files.LoadRegion("v0.dhp");
    EXPECT_EQ(region.Nx, 40);
    EXPECT_EQ(region.NumSimpleCond, 1);
    EXPECT_EQ(region.SimpleConditions[1].E, 300);
    EXPECT_FALSE(region.DifferAlfa);
    EXPECT_EQ(region.ThermalWallConditions[1].T, 450);
    // The file has no alfa for the wall, so it reads as 0.
    EXPECT_EQ(region.ThermalWallConditions[1].alfa, 0);
    EXPECT_EQ(region.Pole.TypeCell(1, 1, 1), 0);
    EXPECT_EQ(region.Pole.NumberCondition(1, 1, 1), 1);
    EXPECT_EQ(region.Pole.TypeCell(40, 1, 1), 1);
    EXPECT_EQ(region.GlobalCenterCoordinateX, 3);
    EXPECT_FALSE(region.FirstPhase);
    // The host is told the task type once for this load.
    EXPECT_EQ(host.typeTasks, std::vector<int>{1});
    // A file without a statistics section still writes the settings file, with statistics switched
    // off.
    EXPECT_EQ(ReadFile("StatisticParameters.txt"), "0\r\n");

    // Version 1: still no flag.
    region.DifferAlfa = true;
    // The fourth number after the version is already the first run length, as no flag stands
    // between the sizes and the runs. Code -5 gives a thermal wall cell without a condition
    // number.
    const Lines v1 = Lines()("Version").Int(1).Int(1).Int(1).Int(1).Int(1).Int(-5).Append(Middle())
                         .Int(0).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0)
                         .Sci(500)
                         .Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0);
    WriteFile("v1.dhp", v1.Text());
    files.LoadRegion("v1.dhp");
    EXPECT_FALSE(region.DifferAlfa);
    EXPECT_EQ(region.ThermalWallConditions[1].T, 500);

    // Version 2 carries the flag; its entry 0 still is not stored.
    const Lines v2 = Lines()("Version").Int(2).Int(1).Int(1).Int(1).Int(1).Int(1).Int(-5).Append(Middle())
                         .Int(0).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0)
                         .Sci(500).Sci(30)
                         .Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0);
    WriteFile("v2.dhp", v2.Text());
    files.LoadRegion("v2.dhp");
    EXPECT_TRUE(region.DifferAlfa);
    EXPECT_EQ(region.ThermalWallConditions[1].alfa, 30);
    EXPECT_EQ(region.Pole.TypeCell(1, 1, 1), 5);
    EXPECT_EQ(region.Pole.NumberCondition(1, 1, 1), 0);
    // Entry 0 keeps its default temperature of 288, since the file does not supply it.
    EXPECT_EQ(region.SimpleConditions[0].E, 288);
}

TEST_F(EditorRegionFileTest, AnImpossibleInitialConditionTakesTheDefaults) {
    Lines file = Header(1, 1, 1).Int(1).Int(0).Append(Middle());
    // From version 3 on, entry 0 is stored even when all counts are 0. Its fourth value, the
    // temperature, is 0 here.
    file.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Sci(1).Sci(2).Sci(3).Sci(0).Sci(101320).Sci(1.225);
    file.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0);
    WriteFile("zero.dhp", file.Text());
    files.LoadRegion("zero.dhp");
    const editor::TFullCondition& c = region.SimpleConditions[0];
    // One impossible value discards the whole entry: the velocities 1, 2, 3 are valid numbers and
    // still go back to 0.
    EXPECT_EQ(std::vector<Extended>({c.U, c.V, c.W, c.E, c.P, c.R}), std::vector<Extended>({0, 0, 0, 288, 101320, 1.225}));
}

TEST_F(EditorRegionFileTest, EverythingSavesLoadsAndSavesTheSame) {
    for (const bool differAlfa : {false, true}) {
        SCOPED_TRACE(differAlfa);
        editortest::KnownRegion(region, differAlfa);
        // The settings must be on disk before the save, which copies them into the region file.
        solver::SaveStatisticParametersFile("StatisticParameters.txt", editortest::KnownStatistics(),
                                            solver::StatisticForm::Full);
        files.SaveRegion("first.dhp");
        EXPECT_TRUE(region.GasStatistic);
        TRegionCell other;
        editortest::HostProbe otherHost;
        TRegionFiles otherFiles(other, &otherHost);
        // Removed so that the load has to write the settings again from the region file; otherwise
        // the old file would satisfy the checks below.
        std::remove("StatisticParameters.txt");
        otherFiles.LoadRegion("first.dhp");
        EXPECT_TRUE(other.GasStatistic);
        // The settings file holds what the region file carried.
        solver::StatisticParameters carried;
        solver::LoadStatisticParametersFile("StatisticParameters.txt", carried, solver::StatisticForm::Full);
        EXPECT_EQ(carried.Gas, editortest::KnownStatistics().Gas);
        otherFiles.SaveRegion("second.dhp");
        // Equal text after a load and a second save means that nothing the format holds was lost
        // or changed on the way.
        EXPECT_EQ(ReadFile("second.dhp"), ReadFile("first.dhp"));
    }
}

TEST_F(EditorRegionFileTest, StatisticsSettingsAreReadByTheirStructure) {
    editortest::NewRegion(region, 1, 1, 1);
    const auto section = [&](const std::string& name) {
        files.SaveRegion(name);
        const std::string text = ReadFile(name);
        // The statistics section closes the file, so the rest of the text is the whole section.
        return text.substr(text.find("StatisticInfo"));
    };
    // A probe flag without its whole-region flag brings its lists, which
    // the section does not hold; the solid flag after them stays in place.
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 5;
    // STCWriteGas stays clear. The settings file then holds the point list, but the section gives
    // only the flags 0 and 1 with no counts after them.
    s.Gas[solver::kQuantityT].STCWriteGasVolume = true;
    s.Gas[solver::kQuantityT].STCNumGasPoint = 1;
    s.Gas[solver::kQuantityT].STCGasPoints = {{}, {1, 1, 1}};
    s.SolidStatistic = true;
    s.SolidStatisticPeriod = 9;
    solver::SaveStatisticParametersFile("StatisticParameters.txt", s, solver::StatisticForm::Full);
    // The solid flag and its period 9 must follow directly after the gas part; a stray list in
    // between would shift them.
    EXPECT_EQ(section("probe.dhp"),
              Lines()("StatisticInfo").Int(1).Int(5).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0)
                  .Int(1).Int(9).Text());

    // Missing: off, no message. Damaged: off, with a message; both save.
    testsupport::MessageCapture messages;
    std::remove("StatisticParameters.txt");
    // The two zeros are the gas and solid flags, both off.
    EXPECT_EQ(section("missing.dhp"), Lines()("StatisticInfo").Int(0).Int(0).Text());
    EXPECT_EQ(messages.Count(), 0u);
    WriteFile("StatisticParameters.txt", "1\r\nten\r\n");
    EXPECT_EQ(section("damaged.dhp"), Lines()("StatisticInfo").Int(0).Int(0).Text());
    // Only the damaged file produced a message; the missing one counts as statistics switched off.
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("«ten»"), std::string::npos);
    // The flag was set by the first save, so the failed read has cleared it.
    EXPECT_FALSE(region.GasStatistic);
}

TEST_F(EditorRegionFileTest, TheAutomatonPhaseSurvives) {
    editortest::NewRegion(region, 2, 2, 1);
    for (const bool phase : {false, true}) {
        region.FirstPhase = phase;
        files.SaveRegion("phase.dhp");
        // Flipped before the load, so that the value can only come from the file.
        region.FirstPhase = !phase;
        files.LoadRegion("phase.dhp");
        EXPECT_EQ(region.FirstPhase, phase);
    }
}

// Damaged files: each is refused with a message naming the file and what is
// wrong, and leaves the region and the settings file as they were.
TEST_F(EditorRegionFileTest, DamagedFilesChangeNothing) {
    editortest::KnownRegion(region, true);
    solver::SaveStatisticParametersFile("StatisticParameters.txt", editortest::KnownStatistics(),
                                        solver::StatisticForm::Full);
    files.SaveRegion("good.dhp");
    const std::string good = ReadFile("good.dhp");
    // Taken once the good file is saved, so changes made by the save itself are already in it.
    const std::string before = editortest::Snapshot(files);
    // Lines count from 1. Each pass of the loop jumps past one line break, and the text keeps its
    // own break after the replaced line.
    auto replaceLine = [&good](int line, const std::string& with) {
        std::size_t start = 0;
        for (int n = 1; n < line; ++n) start = good.find("\r\n", start) + 2;
        const std::size_t end = good.find("\r\n", start);
        return good.substr(0, start) + with + good.substr(end);
    };
    // Finds the eight condition counts by their known values 2, 0, 1, 1, 1, 1, 1, 1; the + 2 steps
    // over the line break in front of them. If KnownRegion gets other conditions, this pattern
    // must follow.
    const std::size_t counts = good.find("\r\n2\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n") + 2;  // the condition counts
    const int countsLine = static_cast<int>(std::count(good.begin(), good.begin() + static_cast<long>(counts), '\n')) + 1;
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "обрывается"},
        {"text for a number", replaceLine(3, "six"), "«six»"},
        {"unknown version", replaceLine(2, "4"), "версия"},
        {"enormous sizes", replaceLine(3, "10000000"), "слишком велика"},
        {"size 0", replaceLine(4, "0"), "недопустимые размеры"},
        {"run below 1", replaceLine(7, "0"), "меньше 1"},
        {"code above the conditions", replaceLine(8, "12"), "12"},
        {"code below every type", replaceLine(8, "-10"), "-10"},
        {"negative count", replaceLine(countsLine, "-1"), "отрицательное"},
        {"enormous count", replaceLine(countsLine, "2000000000"), "«тёплый»"},
        {"name of a missing condition", replaceLine(static_cast<int>(std::count(good.begin(), good.begin() + static_cast<long>(good.find("fast")), '\n')) + 2, "3"), "fast"},
        {"negative probe count",
         good.substr(0, good.find("StatisticInfo")) + Lines()("StatisticInfo").Int(1).Int(10).Int(0).Int(1).Int(1).Int(-2).Text(),
         "отрицательное"},
        {"not a region file", "\x7f" "ELF\x01\x02", "ELF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.dhp", c.text);
        editortest::ExpectRefused([&] { files.LoadRegion("bad.dhp"); }, "bad.dhp", c.message);
        EXPECT_EQ(editortest::Snapshot(files), before);
    }
    // A file that cannot be opened throws IOError and leaves the same state untouched.
    EXPECT_THROW(files.LoadRegion("missing.dhp"), platform::IOError);
    EXPECT_EQ(editortest::Snapshot(files), before);
    // The host hears of the task type only from a load that succeeds, and none did here.
    EXPECT_TRUE(host.typeTasks.empty());
}

}  // namespace
