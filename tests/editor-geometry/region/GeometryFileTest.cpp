// The geometry file (.rgm): the region file without the automaton's phase,
// its statistics section the full settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "platform/Errors.h"
#include "solver/region/LPMRegionCell.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using editor_geometry::TRegionCell;
using editor_geometry::TRegionFiles;
using regiontest::Lines;

// A 3 × 1 × 4 region with every kind of condition, named and unnamed cells,
// a wall and a None cell, as a file of the given version holds it:
//   column 1: gas 1, gas 0, wall, None; column 2: inlet 1, thermal wall 1,
//   outlet 1 twice; column 3: inlet/outlet 1, opening 1, porosity 1 twice.
// Version 3 carries DifferAlfa set; versions 0 and 1 no flag, so their
// thermal wall has no alfa line.
Lines KnownFile(int version, bool statistics = true) {
    // Decides both whether the flag line is written and whether the thermal wall gets its
    // coefficient line; the two must agree, or a reader would take the following lines for the
    // wrong values.
    const bool differAlfa = version >= 2;
    Lines f;
    // Version 0 has no header at all: its first line is already the size in x.
    if (version > 0) f("Version").Int(version);
    f.Int(3).Int(1).Int(4);
    if (version >= 2) f.Int(1);
    // The cells are runs of two lines, a length and a code, going along z within a column. A
    // positive code counts through the condition lists in the order of the counts below, 0 is gas
    // without a condition, and a negative one is a bare type: -1 wall (type 1), -3 None (type 3).
    // The lengths of each column add up to 4.
    f.Int(1).Int(1).Int(1).Int(0).Int(1).Int(-1).Int(1).Int(-3);
    f.Int(1).Int(2).Int(1).Int(3).Int(2).Int(4);
    f.Int(1).Int(5).Int(1).Int(6).Int(2).Int(7);
    f.Int(2).Int(1).Int(3);
    f.Sci(0.001).Sci(0.002).Sci(0.003).Sci(1e-6).Sci(1150).Sci(0.25);
    // The sizes of the eight condition lists. They also fix the codes above: one gas condition
    // takes code 1, the empty second list takes none, so the inlet is 2, the thermal wall 3 and
    // porosity, the last, 7.
    f.Int(1).Int(0).Int(1).Int(1).Int(1).Int(1).Int(1).Int(1);
    auto full = [&f](Extended U, Extended V, Extended W, Extended T, Extended P, Extended R) {
        f.Sci(U).Sci(V).Sci(W).Sci(T).Sci(P).Sci(R);
    };
    // Only version 3 stores the default gas condition, number 0, which the counts do not include.
    if (version >= 3) full(0, 0, 0, 280, 100000, 1.1);
    full(10, 0, 0, 300, 101325, 1.2);
    full(5, 1, 0, 290, 101000, 1.21);
    f.Sci(350);
    if (differAlfa) f.Sci(15);
    full(0, 0, 0, 288, 100000, 1.19);
    full(0, 0, -2, 280, 101300, 1.22);
    f.Sci(295).Sci(101320);
    f.Sci(0.4);
    // How many names each of the eight lists has, then each name followed by the number of its
    // condition within its own list, not by the code used in the runs.
    f.Int(1).Int(0).Int(1).Int(1).Int(0).Int(0).Int(0).Int(1);
    f("газ тёплый").Int(1)("вход").Int(1)("стенка").Int(1)("пористость").Int(1);
    if (statistics) {
        f("StatisticInfo");
        for (const std::string& line :
             editortest::SplitLines(solver::StatisticParametersText(editortest::KnownStatistics(), solver::StatisticForm::Full)))
            if (!line.empty()) f(line);
    }
    return f;
}

class GeometryFileTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    editortest::HostProbe host;
    // Built from region and host, so it has to be declared after both.
    TRegionFiles files{region, &host};
};

TEST_F(GeometryFileTest, AHandWrittenFileLoadsWholeAndSavesTheSameBytes) {
    WriteFile("known.rgm", KnownFile(3).Text());
    files.LoadRegion("known.rgm");
    EXPECT_EQ(host.typeTasks, std::vector<int>{1});
    ASSERT_EQ(region.Nx, 3);
    EXPECT_EQ(region.TypeDimmensionTask, 2);
    EXPECT_EQ(region.TypeLoad, 23);
    EXPECT_TRUE(region.DifferAlfa);
    struct Cell {
        int i, k, type, condition;
    };
    // Samples each column by x and z. Code 3 in column 2, for example, must come back as type 5
    // with condition 1: the code is split into a type and a number that starts at 1 in each list.
    for (const Cell c : {Cell{1, 1, 0, 1}, Cell{1, 2, 0, 0}, Cell{1, 3, 1, 0}, Cell{1, 4, 3, 0}, Cell{2, 1, 4, 1},
                         Cell{2, 2, 5, 1}, Cell{2, 4, 6, 1}, Cell{3, 1, 7, 1}, Cell{3, 2, 8, 1}, Cell{3, 4, 9, 1}}) {
        EXPECT_EQ(region.Pole.TypeCell(c.i, 1, c.k), c.type) << c.i << " " << c.k;
        EXPECT_EQ(region.Pole.NumberCondition(c.i, 1, c.k), c.condition) << c.i << " " << c.k;
    }
    EXPECT_EQ(region.SimpleConditions[0], editortest::Full(0, 0, 0, 280, 100000, 1.1));
    EXPECT_EQ(region.SimpleConditions[1].U, 10);
    EXPECT_EQ(region.ThermalWallConditions[1].alfa, 15);
    EXPECT_EQ(region.InletOutletConditions[1].W, -2);
    EXPECT_EQ(region.PorosityNames[1], (editor::TConditionName{"пористость", 1}));
    EXPECT_EQ(region.GlobalCenterCoordinateZ, 3);
    EXPECT_EQ(region.Alfa, 1150);
    EXPECT_TRUE(region.GasStatistic);
    // The settings file holds what the section carried.
    solver::StatisticParameters settings;
    solver::LoadStatisticParametersFile(solver::kStatisticParametersFile, settings, solver::StatisticForm::Full);
    EXPECT_EQ(settings, editortest::KnownStatistics());

    // Saving what was just loaded must reproduce the handwritten text byte for byte, so a value
    // that is read but written in another form or place fails here even if the checks above miss
    // it.
    files.SaveRegion("again.rgm");
    EXPECT_EQ(ReadFile("again.rgm"), KnownFile(3).Text());
}

TEST_F(GeometryFileTest, TheKnownRegionSavesAndLoadsBackEqual) {
    for (const bool differAlfa : {false, true}) {
        SCOPED_TRACE(differAlfa);
        editortest::KnownRegion(region, differAlfa);
        // -1 stands for a reference cell that was never chosen; the save replaces it in the region
        // as well as in the file.
        region.GlobalCenterCoordinateX = region.GlobalCenterCoordinateY = region.GlobalCenterCoordinateZ = -1;
        solver::SaveStatisticParametersFile(solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                            solver::StatisticForm::Full);
        files.SaveRegion("known.rgm");
        // An unset reference cell is written, and kept, as 1, 1, 1.
        EXPECT_EQ(region.GlobalCenterCoordinateX, 1);
        // What a load sets.
        region.TypeLoad = 23;
        // The source region was filled in memory, not loaded, so the fields a load sets are
        // brought to the same values before its snapshot is taken. Otherwise the snapshots would
        // differ for reasons unrelated to the file.
        region.TypeTask = 1;
        // Without DifferAlfa the file carries no coefficients of the walls.
        if (!differAlfa)
            for (editor::TThermalWallCondition& c : region.ThermalWallConditions) c.alfa = 0;
        const std::string saved = editortest::Snapshot(files);
        TRegionCell other;
        TRegionFiles otherFiles(other);
        otherFiles.LoadRegion("known.rgm");
        EXPECT_EQ(editortest::Snapshot(otherFiles), saved);
        // A second save from the loaded region guards against values that drift when they are
        // written and read again.
        otherFiles.SaveRegion("again.rgm");
        EXPECT_EQ(ReadFile("again.rgm"), ReadFile("known.rgm"));
    }
}

TEST_F(GeometryFileTest, OlderVersionsLoad) {
    for (const int version : {0, 1, 2}) {
        SCOPED_TRACE(version);
        // What was open: DifferAlfa set and a default condition of its own.
        editortest::NewRegion(region, 1, 1, 1);
        // These values differ from the file's on purpose, so the checks below can tell what the
        // load replaced from what it left alone.
        region.DifferAlfa = true;
        region.SimpleConditions[0] = editortest::Full(1, 0, 0, 250, 90000, 1.0);
        WriteFile("old.rgm", KnownFile(version).Text());
        files.LoadRegion("old.rgm");
        // Files before version 2 have no thermal-wall coefficients of their
        // own, whatever was open.
        EXPECT_EQ(region.DifferAlfa, version >= 2);
        EXPECT_EQ(region.ThermalWallConditions[1].alfa, version >= 2 ? 15 : 0);
        EXPECT_EQ(region.ThermalWallConditions[1].T, 350);
        // None of these versions stores condition 0, so the one already open must survive the
        // load. Condition 1 comes from the file.
        EXPECT_EQ(region.SimpleConditions[0], editortest::Full(1, 0, 0, 250, 90000, 1.0));
        EXPECT_EQ(region.SimpleConditions[1].U, 10);
        EXPECT_NEAR(region.PorosityConditions[1], 0.4L, 1e-15L);
        EXPECT_EQ(region.Pole.TypeCell(3, 1, 4), editor::kPorosityCell);
    }
}

TEST_F(GeometryFileTest, AFileEndingAfterTheNamesIsWholeWithStatisticsOff) {
    solver::SaveStatisticParametersFile(solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                        solver::StatisticForm::Full);
    WriteFile("short.rgm", KnownFile(3, false).Text());
    files.LoadRegion("short.rgm");
    EXPECT_EQ(region.PorosityNames[1].Name, "пористость");
    EXPECT_EQ(ReadFile(solver::kStatisticParametersFile), "0\r\n");
}

TEST_F(GeometryFileTest, ADamagedFileChangesNothing) {
    const std::vector<std::string> whole = KnownFile(3).All();
    // Line indices of the known file (from 0).
    const std::size_t runsStart = 6, centre = 26, counts = 35, nameCounts = 78, nameLines = 86, statistics = 94;
    ASSERT_EQ(whole[centre], "2");
    ASSERT_EQ(whole[nameCounts], "1");
    ASSERT_EQ(whole[nameLines], "газ тёплый");
    ASSERT_EQ(whole[statistics], "StatisticInfo");
    auto cut = [&whole](std::size_t lines) {
        Lines f;
        for (std::size_t n = 0; n < lines; ++n) f(whole[n]);
        return f.Text();
    };
    // Swaps one line and keeps the rest, so each such case has a single cause. Code 8 is the first
    // one past the seven conditions, for instance.
    auto replaced = [&whole](std::size_t at, const std::string& line) {
        Lines f;
        for (std::size_t n = 0; n < whole.size(); ++n) f(n == at ? line : whole[n]);
        return f.Text();
    };
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"ends inside the runs", cut(runsStart + 5), ""},
        {"ends inside the counts", cut(counts + 3), ""},
        {"ends inside the tables", cut(counts + 20), ""},
        {"ends inside the names", cut(nameLines + 3), ""},
        {"a run of length 0", replaced(runsStart, "0"), ""},
        {"a code beyond the conditions", replaced(runsStart + 1, "8"), "вне списков условий"},
        {"a type below the codes", replaced(runsStart + 5, "-10"), "вне списков условий"},
        {"sizes beyond the cap", replaced(2, "2000000000"), ""},
        {"a negative count", replaced(counts + 3, "-1"), "отрицательное"},
        {"an enormous count", replaced(counts + 2, "2000000000"), ""},
        {"a name of a condition its list lacks", replaced(nameLines + 1, "2"), "которого нет"},
        {"a line after the names", replaced(statistics, "StatisticInf"), "StatisticInfo"},
        // A heat geometry file read as gas meets an integer there.
        {"a step written as an integer", replaced(centre + 3, "1"), "целое"},
        {"a constant written as an integer", replaced(centre + 7, "1200"), "целое"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Region and settings are set up anew for each case, so a load that did change something
        // cannot affect the cases after it.
        editortest::KnownRegion(region, true);
        solver::SaveStatisticParametersFile(solver::kStatisticParametersFile, editortest::KnownStatistics(),
                                            solver::StatisticForm::Full);
        const std::string before = editortest::Snapshot(files);
        WriteFile("damaged.rgm", c.text);
        editortest::ExpectRefused([&] { files.LoadRegion("damaged.rgm"); }, "damaged.rgm", c.message);
        // A refusal must come before anything is taken over, even when the damage sits near the
        // end of the file, as in the names.
        EXPECT_EQ(editortest::Snapshot(files), before);
    }
}

}  // namespace
