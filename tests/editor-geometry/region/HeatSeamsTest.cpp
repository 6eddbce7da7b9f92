// The seams a heat variant replaces, each proven by a test-only variant of
// the geometry region and its files: a solid's three constants instead of
// the gas constants and the thermal-wall choice, one line per thermal wall,
// the heat table of cell values, the check's boundary types, the block
// file's ghost values and the creations without the choice's reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor-geometry/region/EditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "platform/Numbers.h"
#include "solver/region/RegionFileReader.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/support/TestSupport.h"

namespace {

using editortest::Paint;

class SolidRegion : public editor_geometry::TRegionCell {
public:
    Extended Lambda = 0.2, cpSolid = 0.3, Density = 7800;
    void ResetThermalChoice() override {}
};

class SolidFiles : public editor_geometry::TRegionFiles {
public:
    explicit SolidFiles(SolidRegion& r) : TRegionFiles(r), solid_(r) {}
    using TRegionFiles::CheckCells;

protected:
    void WriteThermalChoice(platform::TextWriter&) const override {}
    bool ReadThermalChoice(solver::RegionFileReader&, int) const override { return false; }
    void WriteConstants(platform::TextWriter& f) const override {
        for (const Extended v : {solid_.Lambda, solid_.cpSolid, solid_.Density}) f.WriteReal(v);
    }
    std::vector<Extended> ReadConstants(solver::RegionFileReader& f) const override {
        std::vector<Extended> c;
        for (const char* what : {"Lambda", "cp", "Density"}) c.push_back(f.ReadReal(what));
        return c;
    }
    void TakeConstants(const std::vector<Extended>& c) override {
        solid_.Lambda = c.at(0);
        solid_.cpSolid = c.at(1);
        solid_.Density = c.at(2);
    }
    bool ThermalWallAlfaLine(bool) const override { return false; }
    bool NeedsGasBeside(std::uint8_t type) const override { return type == 1 || type == 4 || type == 5; }
    void WriteCalculationCellValues(platform::TextWriter& f, int i, int j, int k) const override {
        const auto n = static_cast<std::size_t>(solid_.Pole.NumberCondition(i, j, k));
        switch (solid_.Pole.TypeCell(i, j, k)) {
            case 0:
                return f.WriteFixed(solid_.SimpleConditions[n].E, 15);
            case 4:
                return f.WriteFixed(solid_.InletConditions[n].E, 15);
            case 5:
                return f.WriteFixed(solid_.ThermalWallConditions[n].T, 15);
            case 6:
                f.WriteFixed(solid_.OutletConditions[n].U, 15);
                return f.WriteFixed(solid_.OutletConditions[n].E, 15);
            default:
                return;
        }
    }
    void WriteGhostValues(platform::TextWriter& f, const common::TBoundaryCell& cell) const override {
        if (cell.TypeCell == 5) f.WriteReal(cell.E);
    }

private:
    SolidRegion& solid_;
};

class HeatSeamsTest : public testsupport::TempFolderTest {
protected:
    testsupport::MessageCapture messages;
    SolidRegion region;
    SolidFiles files{region};

    // 3 × 3 × 1: a solid cell in the middle, a temperature wall, a temp
    // alfa wall, adiabatic walls around.
    void Square() {
        editortest::NewRegion(region, 3, 3, 1);
        editortest::PaintBox(region, 1, 3, 1, 3, 1, 1, 1);
        Paint(region, 2, 2, 1, 0);
        Paint(region, 1, 2, 1, 5, editortest::AddThermalWall(region, 350, 25));
        Paint(region, 3, 2, 1, 6, editortest::AddFull(region, editor::kOutletKind, editortest::Full(15, 0, 0, 300, 0, 0)));
        region.DifferAlfa = true;  // no heat file carries it
        region.Lambda = 45;
    }
};

TEST_F(HeatSeamsTest, TheGeometryFileCarriesTheSolidsConstantsAndOneLinePerWall) {
    Square();
    files.ClearStatisticParameters();
    files.SaveRegion("solid.rgm");
    const std::vector<std::string> lines = editortest::SplitLines(ReadFile("solid.rgm"));
    // No flag after Nz: the first run follows (the column i = 1: one
    // adiabatic cell, then the temperature wall's code).
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 7), (std::vector<std::string>{"1", "-1"}));
    const auto lambda = std::find(lines.begin(), lines.end(), platform::FormatScientific(45));
    ASSERT_NE(lambda, lines.end());
    EXPECT_EQ(*(lambda + 2), platform::FormatScientific(7800));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), platform::FormatScientific(25)), 0);

    SolidRegion other;
    SolidFiles otherFiles(other);
    other.ThermalWallConditions = {{}, {0, 9}};
    otherFiles.LoadRegion("solid.rgm");
    EXPECT_EQ(other.Lambda, 45);
    EXPECT_EQ(other.Density, 7800);
    EXPECT_FALSE(other.DifferAlfa);
    EXPECT_EQ(other.ThermalWallConditions[1].T, 350);
    otherFiles.SaveRegion("again.rgm");
    EXPECT_EQ(ReadFile("again.rgm"), ReadFile("solid.rgm"));
}

TEST_F(HeatSeamsTest, TheCalculationFileWritesTheHeatTable) {
    Square();
    files.ClearStatisticParameters();
    files.SaveCalculationRegion("solid.tpd");
    ASSERT_TRUE(region.CalculationRegionSaved);
    const std::vector<std::string> lines = editortest::SplitLines(ReadFile("solid.tpd"));
    // Version, 3, sizes, then runs: no flag line.
    EXPECT_EQ(lines[5], "1");
    auto fixed = [](Extended v) { return platform::FormatFixed(v, 15); };
    // Cells in file order: the wall (1, 2), the solid (2, 2) with the
    // default 288, the temp alfa wall (3, 2): alfa first.
    const auto at = std::find(lines.begin(), lines.end(), fixed(350));
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 4), (std::vector<std::string>{fixed(350), fixed(288), fixed(15), fixed(300)}));
    EXPECT_EQ(*(at + 4 + 3 + 4 + 1), platform::FormatScientific(45));
}

TEST_F(HeatSeamsTest, TheCheckAndTheCreationsFollowTheVariant) {
    // A type-2 cell without a solid beside it stays; an adiabatic one goes.
    editortest::NewRegion(region, 5, 3, 1);
    editortest::PaintBox(region, 1, 5, 1, 3, 1, 1, 3);
    Paint(region, 1, 1, 1, 2);
    Paint(region, 5, 1, 1, 1);
    files.CheckCells();
    EXPECT_EQ(region.Pole.TypeCell(1, 1, 1), 2);
    EXPECT_EQ(region.Pole.TypeCell(5, 1, 1), 3);
    // The creations leave the (absent) choice alone.
    region.DifferAlfa = true;
    region.CreateRegion(3, 3, 1, editor::kShellRegion, 1, 1, 1, 1, 1);
    EXPECT_TRUE(region.DifferAlfa);
    editor_geometry::TRegionCell gas;
    gas.DifferAlfa = true;
    gas.CreateRegion(3, 3, 1, editor::kShellRegion, 1, 1, 1, 1, 1);
    EXPECT_FALSE(gas.DifferAlfa);
}

TEST_F(HeatSeamsTest, BlockFilesTakeTheVariantsFlagConstantsAndGhosts) {
    editortest::NewRegion(region, 4, 3, 1);
    editortest::PaintBox(region, 1, 4, 1, 3, 1, 1, 1);
    editortest::PaintBox(region, 2, 3, 2, 2, 1, 1, 0);
    Paint(region, 3, 2, 1, 5, editortest::AddThermalWall(region, 350, 25));
    region.Lambda = 45;
    files.ClearStatisticParameters();
    WriteFile("halves.txt", "2\r\n1\r\n1\r\n1\r\n2\r\n1\r\n3\r\n1\r\n1\r\n3\r\n4\r\n1\r\n3\r\n1\r\n1\r\n");
    files.LoadDivisionBoundaries("halves.txt");
    files.SaveParallelCalculationRegion("part");
    const std::vector<std::string> lines = editortest::SplitLines(ReadFile("part1.lpf"));
    EXPECT_EQ(lines[5], "1");  // the first run, no flag before it
    const auto lambda = std::find(lines.begin(), lines.end(), platform::FormatScientific(45));
    ASSERT_NE(lambda, lines.end());
    // The east side: its neighbour 2, then per ghost cell its type and, for
    // the temperature wall, one value (the check left no wall beside it).
    const auto east = lambda + 3 + 1;
    EXPECT_EQ(*east, "2");
    EXPECT_EQ(std::vector<std::string>(east + 1, east + 5),
              (std::vector<std::string>{"3", "5", platform::FormatScientific(350), "3"}));
}

}  // namespace
