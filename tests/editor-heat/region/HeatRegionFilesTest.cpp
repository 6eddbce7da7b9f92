// Creation and the .dtr files of the heat region: the gas editor's
// operations on the heat editor's cell types, and a step that continues
// after saving and opening as it would have without.
#include <gtest/gtest.h>

#include <string>

#include "editor-heat/region/HeatRegionCell.h"
#include "editor/region/EditorRegionFiles.h"
#include "platform/Errors.h"
#include "tests/editor-heat/region/HeatTestRegion.h"
#include "tests/support/TestSupport.h"

namespace {

using editor_heat::TRegionCell;
using heattest::CountInterior;

TEST(HeatRegionCreation, KindsAndBoundaries) {
    struct Case {
        int kind, z, typeCell;
        int walls, cold, none;  // over every interior cell
    };
    const Case cases[] = {
        {editor::kShellRegion, 1, editor_heat::kHeatWall, 36, 64, 0},
        // A spatial region: the z = 1 and z = 3 layers are walls too.
        {editor::kShellRegion, 3, editor_heat::kHeatWall, 100 + 100 + 36, 64, 0},
        // A boundary of cold cells: no walls at all.
        {editor::kShellRegion, 1, editor_heat::kColdCell, 0, 100, 0},
        {editor::kEmptyRegion, 1, editor_heat::kHeatWall, 0, 0, 100},
    };
    for (const Case& c : cases) {
        TRegionCell r;
        // What a previous region left: fixed and marked cells, a step's phase.
        ASSERT_TRUE(r.CreateRegion(12, 12, 1, editor::kShellRegion, 0, 1, 1, 1, 1));
        r.Pole.fixed(2, 2, 1) = true;
        r.Pole.marked(3, 3, 1) = true;
        r.FirstPhase = false;
        ASSERT_TRUE(r.CreateRegion(10, 10, c.z, c.kind, c.typeCell, 0.1, 0.2, 0.3, 0.4));
        int walls = 0, cold = 0, none = 0;
        for (int z = 1; z <= c.z; ++z)
            for (int y = 1; y <= 10; ++y)
                for (int x = 1; x <= 10; ++x) {
                    const int t = r.Pole.TypeCell(x, y, z);
                    walls += t == editor_heat::kHeatWall, cold += t == editor_heat::kColdCell, none += t == 3;
                    ASSERT_EQ(r.Pole.NumberCondition(x, y, z), 0);
                }
        EXPECT_EQ(walls, c.walls) << c.kind << " z " << c.z;
        EXPECT_EQ(cold, c.cold);
        EXPECT_EQ(none, c.none);
        EXPECT_EQ(r.TypeDimmensionTask, c.z > 1 ? 2 : 1);
        EXPECT_TRUE(r.FirstPhase);
        EXPECT_TRUE(r.ConstantDeterm);
        EXPECT_EQ(r.MNx, 5);
        EXPECT_EQ(r.SimpleConditions[0].E, 288);
        // The flags stay with their cells, as in the gas region.
        EXPECT_TRUE(r.Pole.fixed(2, 2, 1));
        EXPECT_TRUE(r.Pole.marked(3, 3, 1));
    }
}

class HeatRegionFilesTest : public testsupport::TempFolderTest {};

TEST_F(HeatRegionFilesTest, AnOpenedRegionContinuesWithThePartitionThatWasDue) {
    for (const int steps : {0, 1, 5}) {
        TRegionCell r = heattest::ScatteredRegion(21, 14, true, 77);
        r.Pole.NumberCondition(4, 4, 1) = 0;
        for (int s = 0; s < steps; ++s) r.CellStep();
        editor::TRegionFiles files(r);
        files.SaveRegion("heat.dtr");
        TRegionCell opened;
        editor::TRegionFiles openedFiles(opened);
        openedFiles.LoadRegion("heat.dtr");
        EXPECT_EQ(heattest::Types(opened), heattest::Types(r)) << steps;
        EXPECT_EQ(opened.FirstPhase, steps % 2 == 0);
        openedFiles.SaveRegion("again.dtr");
        EXPECT_EQ(ReadFile("again.dtr"), ReadFile("heat.dtr"));
        // The same draws from here on give the same run.
        opened.Seed = r.Seed;
        opened.StepNumber = r.StepNumber;
        for (int s = 0; s < 7; ++s) {
            r.CellStep();
            opened.CellStep();
        }
        EXPECT_EQ(heattest::Types(opened), heattest::Types(r)) << steps;
    }
}

TEST_F(HeatRegionFilesTest, AnOldFileWithWallRunsOpensAsHeatCells) {
    // Version 0: Nx first, no DifferAlfa line; columns of 1 × 3 cells.
    const std::string file =
        "3\r\n1\r\n2\r\n"
        "2\r\n0\r\n"            // x = 1: cold, cold
        "1\r\n-1\r\n1\r\n-8\r\n"  // x = 2: hot, wall
        "2\r\n-8\r\n"           // x = 3: walls
        "1\r\n1\r\n1\r\n0\r\n"  // centre, phase 0
        "0.01\r\n0.01\r\n0.01\r\n1E-6\r\n1200\r\n0.22\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    WriteFile("old.dtr", file);
    TRegionCell r;
    editor::TRegionFiles files(r);
    files.LoadRegion("old.dtr");
    EXPECT_EQ(r.Nx, 3);
    EXPECT_EQ(r.Nz, 2);
    EXPECT_EQ(r.TypeDimmensionTask, 2);
    EXPECT_FALSE(r.FirstPhase);
    const int expected[3][2] = {{0, 0}, {1, 8}, {8, 8}};
    for (int x = 1; x <= 3; ++x)
        for (int z = 1; z <= 2; ++z) {
            EXPECT_EQ(r.Pole.TypeCell(x, 1, z), expected[x - 1][z - 1]) << x << " " << z;
            EXPECT_EQ(r.Pole.NumberCondition(x, 1, z), 0);
        }
}

TEST_F(HeatRegionFilesTest, ADamagedFileLeavesTheHeatRegionAsItWas) {
    TRegionCell r = heattest::ScatteredRegion(8, 6, true, 5);
    for (int s = 0; s < 3; ++s) r.CellStep();
    editor::TRegionFiles files(r);
    files.SaveRegion("good.dtr");
    const std::string good = ReadFile("good.dtr");
    const auto before = heattest::Types(r);
    const int hot = CountInterior(r, editor_heat::kHotCell);
    testsupport::MessageCapture messages;
    for (const std::string& bad : {good.substr(0, good.size() / 3), std::string("Version\r\n3\r\nwarm\r\n")}) {
        WriteFile("bad.dtr", bad);
        try {
            files.LoadRegion("bad.dtr");
            ADD_FAILURE() << "a damaged file opened";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("bad.dtr"), std::string::npos) << e.what();
        }
        EXPECT_EQ(heattest::Types(r), before);
        EXPECT_FALSE(r.FirstPhase);
        EXPECT_EQ(CountInterior(r, editor_heat::kHotCell), hot);
    }
}

}  // namespace
