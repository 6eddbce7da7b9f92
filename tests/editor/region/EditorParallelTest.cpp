// The parallel calculation set: division file, list file and block files.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/region/EditorConditionLists.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "solver/region/StatisticParameters.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using editor::TRegionCell;
using editor::TRegionFiles;
using editortest::Paint;
using editortest::PaintBox;
using regiontest::Lines;

using editortest::SplitLines;

// Saves a small region as a parallel calculation set and compares the written text line by line
// with lists worked out by hand. Division writes a division file and loads it through files; a
// save then cuts region into those blocks, and Sides reads one block file back. Sides takes the
// block bounds and cell types from region, so the division must be loaded and the cells left as
// saved when it is called. Inputs and results lie in a temporary folder.
class EditorParallelTest : public testsupport::TempFolderTest {
protected:
    TRegionCell region;
    editortest::HostProbe host;
    // Works on region and the probe declared above, so both must be constructed before it.
    TRegionFiles files{region, &host};

    // A 10 × 4 × 3 region: gas in the middle layer, walls around it, an
    // inlet at x = 6 and a thermal wall at x = 5 on the face y = 1.
    void TenByFour() {
        editortest::NewRegion(region, 10, 4, 3);
        // The order matters: walls fill the whole grid, gas is then cut out at x = 2 .. 9, y = 2
        // .. 3, z = 2, and the two single cells replace walls last.
        PaintBox(region, 1, 10, 1, 4, 1, 3, 1);
        PaintBox(region, 2, 9, 2, 3, 2, 2, 0);
        Paint(region, 6, 1, 2, 4, editortest::AddFull(region, editor::kInletKind, editortest::Full(7, 0, 0, 300, 1e5, 1.2)));
        Paint(region, 5, 1, 2, 5, editortest::AddThermalWall(region, 450, 20));
        // -1 marks the centre as unset; a save replaces it, and OneBlockCoveringTheGrid expects 1
        // afterwards.
        region.GlobalCenterCoordinateX = -1;
    }
    void Division(const Lines& l) {
        // The text holds the block counts along x, y and z, then for each block its first and last
        // cell on x, y and z.
        WriteFile("division.txt", l.Text());
        files.LoadDivisionBoundaries("division.txt");
    }
    // The six side groups of a block file, each as its lines.
    std::vector<std::vector<std::string>> Sides(const std::string& name, int block) {
        const auto lines = SplitLines(ReadFile(name));
        const auto& b = region.ProcCoordinates[static_cast<std::size_t>(block)];
        // Six header lines come first: the word Version, its number, the three sizes and the
        // DifferAlfa flag.
        std::size_t n = 6;
        // Runs: pairs until each column is full.
        for (int column = 0; column < (b.i2 - b.i1 + 1) * (b.j2 - b.j1 + 1); ++column)
            for (int filled = 0; filled < b.k2 - b.k1 + 1; n += 2) filled += std::stoi(lines[n]);
        for (int i = b.i1; i <= b.i2; ++i)
            for (int j = b.j1; j <= b.j2; ++j)
                for (int k = b.k1; k <= b.k2; ++k) {
                    const int type = region.Pole.TypeCell(i, j, k);
                    // Gas and inlet cells carry six value lines, a thermal wall one, or two with
                    // DifferAlfa; other types add none. A miscount here would shift every side
                    // group read below.
                    n += type == 0 || type == 4 ? 6 : type == 5 ? (region.DifferAlfa ? 2 : 1) : 0;
                }
        // Ten lines, whatever the block's size, separate the cell values from the side groups.
        n += 3 + 4 + 1 + 2;
        std::vector<std::vector<std::string>> sides;
        for (int side = 0; side < 6; ++side) {
            std::vector<std::string> group{lines[n++]};
            // A group opens with the number of the neighbouring block; 0 means no neighbour, and
            // then no cells follow.
            if (group[0] != "0") {
                // Sides 0 and 1 span y and z, 2 and 3 span x and z, 4 and 5 span x and y. A block
                // of 5 × 4 × 3 cells gives 12, 15 and 20 cells.
                const int cells = side < 2 ? (b.j2 - b.j1 + 1) * (b.k2 - b.k1 + 1)
                                 : side < 4 ? (b.i2 - b.i1 + 1) * (b.k2 - b.k1 + 1)
                                            : (b.i2 - b.i1 + 1) * (b.j2 - b.j1 + 1);
                for (int c = 0; c < cells; ++c) {
                    const std::string type = lines[n++];
                    group.push_back(type);
                    // Unlike in the block's own cells, a gas cell in a side layer has its type
                    // only; inlet and thermal wall values still follow.
                    const int values = type == "4" ? 6 : type == "5" ? (region.DifferAlfa ? 2 : 1) : 0;
                    for (int v = 0; v < values; ++v) group.push_back(lines[n++]);
                }
            }
            sides.push_back(group);
        }
        return sides;
    }
};

TEST_F(EditorParallelTest, OneBlockCoveringTheGrid) {
    TenByFour();
    Division(Lines().Int(1).Int(1).Int(1).Int(1).Int(10).Int(1).Int(4).Int(1).Int(3));
    files.SaveParallelCalculationRegion("task");
    const auto list = SplitLines(ReadFile("task.dvl"));
    // The 13 lines are three grid sizes, three block counts, one file name and the block's six
    // bounds.
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 13),
              (std::vector<std::string>{"10", "4", "3", "1", "1", "1", "task1.lpf", "1", "10", "1", "4", "1", "3"}));
    EXPECT_EQ(std::vector<std::string>(list.begin() + 13, list.end()), (std::vector<std::string>{"StatisticInfo", "0"}));
    // A block that fills the grid has no neighbour on any side.
    for (const auto& side : Sides("task1.lpf", 1)) EXPECT_EQ(side, std::vector<std::string>{"0"});
    EXPECT_FALSE(std::filesystem::exists("task2.lpf"));
    // The unset centre is set in the region too.
    EXPECT_EQ(region.GlobalCenterCoordinateX, 1);
    EXPECT_EQ(host.fullStatisticCalls, 1);
}

TEST_F(EditorParallelTest, TwoBlocksShareTheirFaceLayers) {
    for (const bool differAlfa : {false, true}) {
        SCOPED_TRACE(differAlfa);
        TenByFour();
        region.DifferAlfa = differAlfa;
        // The blocks x = 1 .. 5 and x = 6 .. 10 meet between the thermal wall and the inlet, so
        // each of these cells has to appear in the other block's side layer.
        Division(Lines().Int(2).Int(1).Int(1).Int(1).Int(5).Int(1).Int(4).Int(1).Int(3).Int(6).Int(10).Int(1).Int(4).Int(1).Int(3));
        // The second pass finds the folder already there; create_directory then returns false
        // without an error.
        std::filesystem::create_directory("set");
        files.SaveParallelCalculationRegion("set/task");
        const auto list = SplitLines(ReadFile("set/task.dvl"));
        // The list names the block files without their folder, although the save was given
        // set/task.
        EXPECT_EQ(list[6], "task1.lpf");
        EXPECT_EQ(list[7], "task2.lpf");

        using V = std::vector<std::string>;
        const auto sci = [](Extended v) { return platform::FormatScientific(v); };
        const V none{"0"};
        // Block 1: its east layer is the column x = 6, y outer, z inner.
        const auto one = Sides("set/task1.lpf", 1);
        // The inlet's temperature is written as energy: 300 · cv plus half the squared speed, 7 ·
        // 7 / 2 = 24.5. The walls below and above the inlet read 3, as no gas lies against their
        // faces.
        V east{"2", "3", "4", sci(7), sci(0), sci(0), sci(300 * region.cv + 24.5), sci(1e5), sci(1.2), "3"};
        // Rows y = 2 and y = 3 read 1, 0, 1 because their walls lie against the gas between them.
        // In row y = 4 only the middle wall touches gas, which gives 3, 1, 3.
        for (const char* t : {"1", "0", "1", "1", "0", "1", "3", "1", "3"}) east.push_back(t);
        EXPECT_EQ(one, (std::vector<V>{none, east, none, none, none, none}));
        // Block 2: its west layer is the column x = 5.
        const auto two = Sides("set/task2.lpf", 2);
        V west{"1", "3", "5", sci(450)};
        if (differAlfa) west.push_back(sci(20));
        for (const char* t : {"3", "1", "0", "1", "1", "0", "1", "3", "1", "3"}) west.push_back(t);
        EXPECT_EQ(two, (std::vector<V>{west, none, none, none, none, none}));
        // The block's own sizes and the values of its cells.
        const auto lines = SplitLines(ReadFile("set/task2.lpf"));
        // The first size is the block's own, 10 - 6 + 1 = 5, not the grid's 10.
        EXPECT_EQ(V(lines.begin(), lines.begin() + 6), (V{"Version", "2", "5", "4", "3", differAlfa ? "1" : "0"}));
    }
}

TEST_F(EditorParallelTest, BlocksAboveTheBottomRunFromTheirFirstLayer) {
    editortest::NewRegion(region, 4, 4, 6);
    PaintBox(region, 1, 4, 1, 4, 1, 6, 1);
    PaintBox(region, 2, 3, 2, 3, 2, 5, 0);
    Paint(region, 2, 2, 5, 6, editortest::AddFull(region, editor::kOutletKind, editortest::Full(0, 0, 0, 288, 1e5, 1.2)));
    Paint(region, 3, 3, 4, 9, editortest::AddPorosity(region, 0.5));
    // Two blocks stacked along z: layers 1 .. 3 and 4 .. 6.
    Division(Lines().Int(1).Int(1).Int(2).Int(1).Int(4).Int(1).Int(4).Int(1).Int(3).Int(1).Int(4).Int(1).Int(4).Int(4).Int(6));
    files.SaveParallelCalculationRegion("z");
    const auto lines = SplitLines(ReadFile("z2.lpf"));
    // Column (2, 2): from z = 4 a gas cell, the outlet, then the wall; the
    // outlet and the porous cell carry no values.
    std::size_t n = 6;
    // Columns go with x outer and y inner over 4 × 4 cells, so column (2, 2) has index 1 · 4 + 1 =
    // 5.
    std::vector<std::vector<std::string>> columns(16);
    for (auto& column : columns)
        for (int filled = 0; filled < 3; n += 2) {
            filled += std::stoi(lines[n]);
            column.push_back(lines[n] + ":" + lines[n + 1]);
        }
    EXPECT_EQ(columns[5], (std::vector<std::string>{"1:0", "1:6", "1:3"}));
    EXPECT_EQ(columns[0], (std::vector<std::string>{"3:3"}));
    // Sides counts no value lines for types 6 and 9, so it finds the groups only if the outlet and
    // the porous cell wrote none.
    const auto sides = Sides("z2.lpf", 2);
    EXPECT_EQ(sides[5][0], "1");  // down: block 1
    EXPECT_EQ(sides[4], std::vector<std::string>{"0"});
    std::size_t gasValues = 0;
    for (const auto& l : lines) gasValues += l == "288.000000000000000" || l == "0.500000000000000";
    EXPECT_EQ(gasValues, 0u);
}

TEST_F(EditorParallelTest, ProbesGoToTheBlocksHoldingThem) {
    TenByFour();
    solver::StatisticParameters s;
    s.GasStatistic = true;
    s.GasStatisticPeriod = 4;
    solver::GasProbeSettings& g = s.Gas[solver::kQuantityT];
    g.STCWriteGas = g.STCWriteGasVolume = true;
    g.STCNumGasPoint = 2;
    // Points and volumes count from 1, so entry 0 is a filler.
    g.STCGasPoints = {{}, {5, 2, 2}, {6, 3, 2}};  // on either side of the shared face
    g.STCNumGasVolume = 2;
    // Bounds come in pairs for x, y and z and may be reversed: 8, 3 means x = 3 .. 8.
    g.STCGasVolumes = {{}, {8, 3, 2, 2, 2, 2}, {9, 9, 1, 1, 1, 3}};  // across the face; only walls
    solver::SaveStatisticParametersFile("StatisticParameters.txt", s, solver::StatisticForm::Short);
    host.full = &s;
    Division(Lines().Int(2).Int(1).Int(1).Int(1).Int(5).Int(1).Int(4).Int(1).Int(3).Int(6).Int(10).Int(1).Int(4).Int(1).Int(3));
    files.SaveParallelCalculationRegion("p");
    const auto list = SplitLines(ReadFile("p.dvl"));
    // Twenty lines precede the section: sizes, block counts, two file names and twice six bounds.
    // The list keeps the totals, two points and two volumes, without coordinates.
    EXPECT_EQ(std::vector<std::string>(list.begin() + 20, list.end()),
              (std::vector<std::string>{"StatisticInfo", "1", "4", "0", "1", "1", "2", "2", "0", "0", "0", "0", "0", "0"}));
    auto section = [&](const std::string& name) {
        const std::string text = ReadFile(name);
        return SplitLines(text.substr(text.find("StatisticInfo")));
    };
    using V = std::vector<std::string>;
    const auto sci = [](Extended v) { return platform::FormatScientific(v); };
    // Volume 1 holds the gas cells x = 3 .. 8 of y = 2: three in each block;
    // volume 2 only walls.
    EXPECT_EQ(section("p1.lpf"), (V{"StatisticInfo", "1", "4", "0", "1", "1", "1", "1", "5", "2", "2", "1", "1", "3", "2",
                                    "2", "5", "2", "2", sci(0.5), "0", "0", "0", "0", "0", "0"}));
    // Block 2 counts x from its own first cell: point 2 at x = 6 becomes 1, volume 1 becomes 1 ..
    // 3 and volume 2 at x = 9 becomes 4. Each entry keeps its number from the full settings; a
    // volume then has its low corner, high corner and share of gas cells, which is 0 where it
    // holds no gas.
    EXPECT_EQ(section("p2.lpf"), (V{"StatisticInfo", "1", "4", "0", "1", "1", "1", "2", "1", "3", "2", "2", "1", "1", "2",
                                    "2", "3", "2", "2", sci(0.5), "2", "4", "1", "1", "4", "1", "3", sci(0), "0", "0",
                                    "0", "0", "0", "0"}));
    // Over blocks that tile the grid the parts of a volume add up to 1.
    const common::TprocCoord box{6, 2, 3, 2, 3, 1};  // the gas cells x = 2 .. 6 of both rows
    // Block 1 holds x = 2 .. 5 in two rows, 8 of the box's 10 gas cells; the 2 at x = 6 fall to
    // block 2.
    EXPECT_DOUBLE_EQ(files.GetProcessorPart({1, 5, 1, 4, 1, 3}, box), 0.8);
    EXPECT_DOUBLE_EQ(files.GetProcessorPart({1, 5, 1, 4, 1, 3}, box) + files.GetProcessorPart({6, 10, 1, 4, 1, 3}, box),
                     1);
}

TEST(ParallelGeometryTest, IntersectionAndClipping) {
    // The reversed range 7, 5 still shares x = 5 with the block, and one common layer is enough.
    EXPECT_TRUE(editor::VolumeIntersectsBlock({1, 5, 1, 4, 1, 3}, {7, 5, 2, 2, 2, 2}));
    EXPECT_FALSE(editor::VolumeIntersectsBlock({1, 5, 1, 4, 1, 3}, {6, 7, 2, 2, 2, 2}));
    // Missing on one axis is enough: x and y fit here, but z = 0 lies below the block.
    EXPECT_FALSE(editor::VolumeIntersectsBlock({1, 5, 1, 4, 1, 3}, {1, 1, 1, 1, 0, 0}));
    int low = 0, high = 0;
    // The reversed interval 8, 3 is read as 3 .. 8 and cut to the block's 6 .. 10.
    editor::ClipInterval(6, 10, 8, 3, low, high);
    EXPECT_EQ(std::pair(low, high), std::pair(6, 8));
}

TEST_F(EditorParallelTest, DivisionsThatDoNotTileTheGridAreRefused) {
    TenByFour();
    // A good division is loaded first, so that a refused file has an earlier state to leave alone.
    Division(Lines().Int(1).Int(1).Int(1).Int(1).Int(10).Int(1).Int(4).Int(1).Int(3));
    const std::string before = editortest::Snapshot(files);
    struct Case {
        const char* what;
        Lines file;
        const char* message;
    };
    // Overlapping blocks share x = 5, and the blocks of the next case leave x = 5 uncovered. The
    // neighbour case does tile the grid, but lists x = 6 .. 10 before x = 1 .. 5, so position and
    // order disagree. The grid has 120 cells, far fewer than 2000 · 2000 · 2000 blocks; the
    // product of the largest counts does not even fit 64 bits.
    const Case cases[] = {
        {"leaves the grid", Lines().Int(1).Int(1).Int(1).Int(1).Int(11).Int(1).Int(4).Int(1).Int(3), "выходит"},
        {"overlap", Lines().Int(2).Int(1).Int(1).Int(1).Int(5).Int(1).Int(4).Int(1).Int(3).Int(5).Int(9).Int(1).Int(4).Int(1).Int(3), "перекрывает"},
        {"cells left over", Lines().Int(2).Int(1).Int(1).Int(1).Int(4).Int(1).Int(4).Int(1).Int(3).Int(6).Int(10).Int(1).Int(4).Int(1).Int(3), "покрывают"},
        {"a neighbour beyond the grid edge", Lines().Int(2).Int(1).Int(1).Int(6).Int(10).Int(1).Int(4).Int(1).Int(3).Int(1).Int(5).Int(1).Int(4).Int(1).Int(3), "краю"},
        {"no blocks", Lines().Int(0).Int(1).Int(1), "не подходит"},
        {"more blocks than cells", Lines().Int(2000).Int(2000).Int(2000), "не подходит"},
        {"counts whose product overflows", Lines().Int(2000000000).Int(2000000000).Int(2000000000), "не подходит"},
        {"cut short", Lines().Int(2).Int(1).Int(1).Int(1).Int(5), "обрывается"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.txt", c.file.Text());
        editortest::ExpectRefused([&] { files.LoadDivisionBoundaries("bad.txt"); }, "bad.txt", c.message);
        EXPECT_EQ(editortest::Snapshot(files), before);
    }
}

TEST_F(EditorParallelTest, NothingIsWrittenWithoutADivisionThatFits) {
    TenByFour();
    // No division has been loaded yet, so the save has no blocks to write.
    files.SaveParallelCalculationRegion("none");
    EXPECT_FALSE(std::filesystem::exists("none.dvl"));
    Division(Lines().Int(1).Int(1).Int(1).Int(1).Int(10).Int(1).Int(4).Int(1).Int(3));
    // The grid shrinks after the division was read.
    testsupport::MessageCapture messages;
    // The loaded block still ends at x = 10, beyond the new width of 8. The save reports this as a
    // message instead of throwing.
    region.ChangeSize(8, 4, 3);
    PaintBox(region, 9, 8, 1, 4, 1, 3, 1);
    PaintBox(region, 8, 8, 1, 4, 1, 3, 1);
    files.SaveParallelCalculationRegion("shrunk");
    EXPECT_FALSE(std::filesystem::exists("shrunk.dvl"));
    EXPECT_FALSE(std::filesystem::exists("shrunk1.lpf"));
    EXPECT_NE(messages.Last().find("выходит"), std::string::npos) << messages.Last();
    // A refused region writes nothing either.
    region.ConstantDeterm = false;
    files.SaveParallelCalculationRegion("refused");
    EXPECT_FALSE(std::filesystem::exists("refused.dvl"));
    // The probe was not asked for the full statistics in any of the three saves.
    EXPECT_EQ(host.fullStatisticCalls, 0);
}

TEST_F(EditorParallelTest, GeometryFile) {
    editortest::NewRegion(region, 2, 1, 3);
    Paint(region, 2, 1, 3, 1);
    files.SaveGeometryParallel("geometry.txt");
    // After the sizes come runs of plain cell types: column x = 1 is three cells of type 0, column
    // x = 2 is two of type 0 and then the wall.
    EXPECT_EQ(ReadFile("geometry.txt"), Lines().Int(2).Int(1).Int(3).Int(3).Int(0).Int(2).Int(0).Int(1).Int(1).Text());
}

}  // namespace
