// The heat geometry region's files: the heat layout of the geometry file,
// the heat solver's calculation file and block files, the heat check's
// refusals, and the gas and heat layouts each refused by the other reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor/region/EditorStatisticSection.h"
#include "platform/Numbers.h"
#include "solver-heat/region/LPMRegionCell.h"
#include "solver/region/StatisticSection.h"
#include "tests/editor-geometry-heat/region/HeatRegionFixture.h"
#include "tests/editor/region/EditorFilesExpect.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace editor_geometry_heat;
using editortest::Paint;

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class HeatGeometryFilesTest : public heatgeometrytest::HeatRegionTest {
protected:
    // What the statistics routines write for the settings file as it is.
    static std::string CalculationStatistics() {
        platform::TextWriter f;
        solver::WriteStatisticSection(f, editor::StatisticSettingsForWriting(solver::StatisticForm::Full));
        return f.Text();
    }
    static std::string GeometryStatistics() {
        platform::TextWriter f;
        f.WriteLine("StatisticInfo");
        solver::WriteStatisticParameters(f, editor::StatisticSettingsForWriting(solver::StatisticForm::Full),
                                         solver::StatisticForm::Full);
        return f.Text();
    }
};

TEST_F(HeatGeometryFilesTest, ANewRegionCarriesTheSolidsStartConstants) {
    EXPECT_EQ(region.Lambda, 0.2);
    EXPECT_EQ(region.cp, 0.3);
    EXPECT_EQ(region.Density, 7800);
    // The creations leave the thermal-wall choice no heat file has.
    region.DifferAlfa = true;
    region.CreateRegion(3, 3, 1, editor::kShellRegion, kAdiabatic, 1, 1, 1, 1);
    EXPECT_TRUE(region.DifferAlfa);
}

TEST_F(HeatGeometryFilesTest, TheSmallSquareWritesItsHandWrittenGeometryFileAndReadsItBack) {
    heatgeometrytest::SmallSquare(region);
    region.DifferAlfa = true;  // no heat file carries it
    files.SaveRegion("square.rgm");
    const std::string head = Lines({
        "Version", "3", "3", "3", "1",
        // Runs, no flag line after Nz: the walls without conditions as minus
        // their type, the walls with one by its global number.
        "1", "-1", "1", "1", "1", "-1",
        "1", "-1", "1", "0", "1", "-1",
        "1", "-1", "1", "2", "1", "-1",
        "1", "1", "1",
        " 1.00000000000000E-0002", " 1.00000000000000E-0002", " 1.00000000000000E-0002",
        " 1.00000000000000E-0001",
        " 4.50000000000000E+0001", " 4.60000000000000E+0002", " 7.80000000000000E+0003",
        // Counts: gas (and its 0), inlet, thermal wall, outlet, the rest.
        "0", "0", "0", "1", "1", "0", "0", "0",
        // The default condition, the thermal wall as its T alone, the outlet.
        " 0.00000000000000E+0000", " 0.00000000000000E+0000", " 0.00000000000000E+0000",
        " 2.88000000000000E+0002", " 1.01320000000000E+0005", " 1.22500000000000E+0000",
        " 3.50000000000000E+0002",
        " 1.50000000000000E+0001", " 0.00000000000000E+0000", " 0.00000000000000E+0000",
        " 3.00000000000000E+0002", " 0.00000000000000E+0000", " 0.00000000000000E+0000",
        "0", "0", "0", "0", "0", "0", "0", "0",
    });
    EXPECT_EQ(ReadFile("square.rgm"), head + GeometryStatistics());

    // The file keeps the alfa of the open region's thermal walls.
    TRegionCell other;
    TRegionFiles otherFiles(other);
    other.ThermalWallConditions = {{}, {0, 9}};
    other.NumThermalWallCond = 1;
    otherFiles.LoadRegion("square.rgm");
    EXPECT_EQ(other.Lambda, 45);
    EXPECT_EQ(other.cp, 460);
    EXPECT_EQ(other.Density, 7800);
    EXPECT_FALSE(other.DifferAlfa);
    ASSERT_EQ(other.ThermalWallConditions.size(), 2u);
    EXPECT_EQ(other.ThermalWallConditions[1].T, 350);
    EXPECT_EQ(other.ThermalWallConditions[1].alfa, 9);
    otherFiles.SaveRegion("again.rgm");
    EXPECT_EQ(ReadFile("again.rgm"), ReadFile("square.rgm"));
    EXPECT_TRUE(messages.All().empty());
}

// The older layouts: version 0 without "Version", versions 1 and 2 without
// the stored default condition; no version has the thermal-wall line.
TEST_F(HeatGeometryFilesTest, OlderVersionsReadWithoutTheDefaultCondition) {
    heatgeometrytest::SmallSquare(region);
    files.SaveRegion("square.rgm");
    const std::vector<std::string> lines = editortest::SplitLines(ReadFile("square.rgm"));
    ASSERT_EQ(lines[41], " 0.00000000000000E+0000");  // the default condition's U
    ASSERT_EQ(lines[47], " 3.50000000000000E+0002");  // the thermal wall's T, after it
    for (const int version : {0, 1, 2}) {
        SCOPED_TRACE(version);
        std::vector<std::string> old;
        if (version > 0) old = {"Version", std::to_string(version)};
        old.insert(old.end(), lines.begin() + 2, lines.begin() + 41);
        old.insert(old.end(), lines.begin() + 47, lines.end());
        WriteFile("old.rgm", Lines(old));
        TRegionCell other;
        TRegionFiles otherFiles(other);
        other.SimpleConditions[0] = editortest::Full(0, 0, 0, 310, 101320, 1.225);
        otherFiles.LoadRegion("old.rgm");
        EXPECT_EQ(other.SimpleConditions[0].E, 310);  // the open region's
        EXPECT_EQ(other.Density, 7800);
        ASSERT_EQ(other.NumThermalWallCond, 1);
        EXPECT_EQ(other.ThermalWallConditions[1].T, 350);
        ASSERT_EQ(other.NumOutletCond, 1);
        EXPECT_EQ(other.OutletConditions[1].U, 15);
        EXPECT_EQ(other.Pole.TypeCell(3, 2, 1), kTempAlfa);
        EXPECT_EQ(other.Pole.NumberCondition(3, 2, 1), 1);
    }
}

TEST_F(HeatGeometryFilesTest, TheSmallSquareWritesItsHandWrittenCalculationFile) {
    heatgeometrytest::SmallSquare(region);
    files.SaveCalculationRegion("square.tpd");
    ASSERT_TRUE(region.CalculationRegionSaved);
    const std::string head = Lines({
        "Version", "3", "3", "3", "1",
        // The check made the corners None cells: no solid body beside them.
        "1", "3", "1", "5", "1", "3",
        "1", "1", "1", "0", "1", "1",
        "1", "3", "1", "6", "1", "3",
        // The temperature wall, the solid body under the default 288 K, the
        // Temp Alfa wall's Alfa and then its temperature; the adiabatic and
        // None cells write nothing.
        "350.000000000000000", "288.000000000000000", "15.000000000000000", "300.000000000000000",
        "1", "1", "1",
        " 1.00000000000000E-0002", " 1.00000000000000E-0002", " 1.00000000000000E-0002",
        " 1.00000000000000E-0001", "0",
        " 4.50000000000000E+0001", " 4.60000000000000E+0002", " 7.80000000000000E+0003",
    });
    EXPECT_EQ(ReadFile("square.tpd"), head + CalculationStatistics());
    EXPECT_TRUE(messages.All().empty());
}

// A boundary cell under a condition that the check makes a None cell (no
// solid body beside it) loses the condition with its type; the region is
// written, not refused for a condition its list lacks.
TEST_F(HeatGeometryFilesTest, ABoundaryCellMadeNoneByTheCheckLeavesItsConditionBehind) {
    for (const int type : {kHeatFlow, kTemperature}) {
        SCOPED_TRACE(type);
        messages.Clear();
        heatgeometrytest::SmallSquare(region);
        const int condition = type == kHeatFlow
                                  ? editortest::AddFull(region, editor::kInletKind, editortest::Full(0, 0, 0, 900, 0, 0))
                                  : 1;
        Paint(region, 1, 1, 1, type, condition);
        files.SaveCalculationRegion("square.tpd");
        EXPECT_TRUE(region.CalculationRegionSaved);
        EXPECT_EQ(region.Pole.TypeCell(1, 1, 1), kNoneCell);
        EXPECT_EQ(region.Pole.NumberCondition(1, 1, 1), 0);
        EXPECT_TRUE(messages.All().empty()) << messages.Last();
    }
}

TEST_F(HeatGeometryFilesTest, TheHeatCheckRefusesWhatTheHeatSolverCannotReadAndWritesNothing) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended inf = std::numeric_limits<Extended>::infinity();
    struct Case {
        const char* what;
        int type;  // painted at (2, 1, 1) beside the solid; -1 none
        Extended lambda, cp, density;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a solver wall", 2, 45, 460, 7800, "тип 2,"},
        {"an inlet/outlet", 7, 45, 460, 7800, "«Inlet/Outlet» (7)"},
        {"an opening", 8, 45, 460, 7800, "«Opening» (8)"},
        {"a porosity cell", 9, 45, 460, 7800, "«Porosity» (9)"},
        {"no conductivity", -1, 0, 460, 7800, "теплопроводность λ"},
        {"a negative specific heat", -1, 45, -1, 7800, "теплоемкость cp"},
        {"no density", -1, 45, 460, 0, "плотность ρ"},
        {"a density that is no number", -1, 45, 460, nan, "плотность ρ"},
        {"an infinite conductivity", -1, inf, 460, 7800, "теплопроводность λ"},
        {"constants without a finite diffusivity", -1, 1e300, 1e-300, 1e-300, "температуропроводность"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        heatgeometrytest::SmallSquare(region);
        if (c.type >= 0) Paint(region, 2, 1, 1, c.type, c.type == 2 ? 0 : 1);
        region.Lambda = c.lambda;
        region.cp = c.cp;
        region.Density = c.density;
        region.CalculationRegionSaved = true;
        files.SaveCalculationRegion("refused.tpd");
        EXPECT_FALSE(region.CalculationRegionSaved);
        EXPECT_FALSE(std::filesystem::exists("refused.tpd"));
        ASSERT_EQ(messages.All().size(), 1u);
        EXPECT_NE(messages.All()[0].text.find(c.message), std::string::npos) << messages.All()[0].text;
        // Refused before the repairs: the corner walls are still there.
        EXPECT_EQ(region.Pole.TypeCell(1, 1, 1), kAdiabatic);
    }
}

// The explicit scheme of a plane is stable for dt up to h² / (4a), a the
// diffusivity λ / (cρ); 3 × 3 cells of steel at 1 cm give about 2 s.
TEST_F(HeatGeometryFilesTest, ACalculationFileIsRefusedForATimeStepPastTheSchemesBound) {
    heatgeometrytest::SmallSquare(region);
    const Extended a = region.Lambda / (region.cp * region.Density);
    const Extended physical = region.dx * region.dx / (4 * a);
    const Extended bound = solver_heat::LargestStableStep(region.Lambda, region.cp, region.Density, region.dx,
                                                          region.dy, region.dz, false);
    ASSERT_NEAR(bound, physical, physical * 1e-12);
    for (const Extended dt : std::vector<Extended>{bound * Extended(1.01L), bound * 2, bound, bound / 2}) {
        SCOPED_TRACE(platform::FloatToStr(dt));
        messages.Clear();
        std::filesystem::remove("step.tpd");
        region.dt = dt;
        files.SaveCalculationRegion("step.tpd");
        const bool beyond = dt > bound;
        EXPECT_EQ(region.CalculationRegionSaved, !beyond);
        EXPECT_EQ(std::filesystem::exists("step.tpd"), !beyond);
        if (!beyond) {
            EXPECT_TRUE(messages.All().empty());
            continue;
        }
        ASSERT_EQ(messages.All().size(), 1u);
        EXPECT_NE(messages.All()[0].text.find("Наибольший устойчивый шаг " + platform::FloatToStr(bound) + " с"),
                  std::string::npos)
            << messages.All()[0].text;
    }
}

TEST_F(HeatGeometryFilesTest, BlockFilesCarryTheStoredValuesAndTheHeatGhosts) {
    // 4 × 3 × 1 in two halves: a solid body (2, 2) with a heat flow wall
    // south of it, a Temp Alfa wall north of it and a temperature wall east
    // of it, in the other half.
    editortest::NewRegion(region, 4, 3, 1);
    editortest::PaintBox(region, 1, 4, 1, 3, 1, 1, kAdiabatic);
    editortest::PaintBox(region, 2, 3, 2, 2, 1, 1, kSolidBody);
    Paint(region, 3, 2, 1, kTemperature, editortest::AddThermalWall(region, 350, 25));
    Paint(region, 2, 1, 1, kHeatFlow, editortest::AddFull(region, editor::kInletKind, editortest::Full(1, 2, 3, 500, 5, 6)));
    Paint(region, 2, 3, 1, kTempAlfa, editortest::AddFull(region, editor::kOutletKind, editortest::Full(15, 0, 0, 300, 0, 0)));
    region.Lambda = 45;
    WriteFile("halves.txt", "2\r\n1\r\n1\r\n1\r\n2\r\n1\r\n3\r\n1\r\n1\r\n3\r\n4\r\n1\r\n3\r\n1\r\n1\r\n");
    files.LoadDivisionBoundaries("halves.txt");
    files.SaveParallelCalculationRegion("part");
    ASSERT_TRUE(std::filesystem::exists("part1.lpf"));
    const std::vector<std::string> lines = editortest::SplitLines(ReadFile("part1.lpf"));
    EXPECT_EQ(lines[5], "1");  // the first run, no flag line before it
    auto fixed = [](Extended v) { return platform::FormatFixed(v, 15); };
    // Runs of the block's 2 × 3 cells, then the values: the heat flow's six
    // as stored (no energy formed), the solid body's default six, none of
    // the Temp Alfa wall.
    const auto values = lines.begin() + 5 + 12;
    EXPECT_EQ(std::vector<std::string>(values, values + 12),
              (std::vector<std::string>{fixed(1), fixed(2), fixed(3), fixed(500), fixed(5), fixed(6), fixed(0),
                                        fixed(0), fixed(0), fixed(288), fixed(101320), fixed(1.225)}));
    // Centre, steps, 0, the three constants, then the east side.
    EXPECT_EQ(*(values + 12 + 3 + 4 + 1), platform::FormatScientific(45));
    const auto east = values + 12 + 3 + 4 + 1 + 3 + 1;
    EXPECT_EQ(*east, "2");
    EXPECT_EQ(std::vector<std::string>(east + 1, east + 5),
              (std::vector<std::string>{"3", "5", platform::FormatScientific(350), "3"}));

    // The other half: its temperature cell writes one line; its west side
    // holds the heat flow ghost with its six stored values after its type,
    // the solid body and the Temp Alfa ghost their types alone.
    const std::vector<std::string> second = editortest::SplitLines(ReadFile("part2.lpf"));
    const auto values2 = second.begin() + 5 + 12;
    EXPECT_EQ(*values2, fixed(350));
    const auto west = values2 + 1 + 3 + 4 + 1 + 3;
    EXPECT_EQ(*west, "1");
    EXPECT_EQ(std::vector<std::string>(west + 1, west + 10),
              (std::vector<std::string>{"4", platform::FormatScientific(1), platform::FormatScientific(2),
                                        platform::FormatScientific(3), platform::FormatScientific(500),
                                        platform::FormatScientific(5), platform::FormatScientific(6), "0", "6"}));
}

// A gas geometry file opened as heat, and a heat one as gas, is refused and
// changes nothing: flat regions (every run one cell long) and cells that
// all carry conditions read shifted by one line, past the runs, unnoticed.
TEST_F(HeatGeometryFilesTest, EachLayoutIsRefusedByTheOtherReader) {
    struct Shape {
        const char* what;
        int nz;
        bool conditions;
    };
    for (const Shape& s : {Shape{"flat", 1, false}, Shape{"flat, every cell under a condition", 1, true},
                           Shape{"spatial", 3, false}, Shape{"spatial, every cell under a condition", 3, true}}) {
        SCOPED_TRACE(s.what);
        editor_geometry::TRegionCell gas;
        editor_geometry::TRegionFiles gasFiles(gas);
        editortest::NewRegion(gas, 4, 3, s.nz);
        gas.DifferAlfa = true;
        heatgeometrytest::SmallSquare(region);
        if (s.conditions) {
            const int g = editortest::AddFull(gas, editor::kSimpleKind, editortest::Full(0, 0, 0, 300, 1e5, 1.2));
            editortest::PaintBox(gas, 1, 4, 1, 3, 1, s.nz, editor::kGasCell, g);
            const int h = editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, 300, 0, 0));
            editortest::PaintBox(region, 1, 3, 1, 3, 1, 1, kSolidBody, h);
        }
        if (s.nz > 1) {
            region.ChangeSize(3, 3, s.nz);
            editortest::PaintBox(region, 1, 3, 1, 3, 1, s.nz, kSolidBody, s.conditions ? 1 : 0);
        }
        gasFiles.SaveRegion("gas.rgm");
        files.SaveRegion("heat.rgm");

        TRegionCell heatOpen;
        TRegionFiles heatOpenFiles(heatOpen);
        heatgeometrytest::SmallSquare(heatOpen);
        const std::string heatBefore = editortest::Snapshot(heatOpenFiles);
        editortest::ExpectRefused([&] { heatOpenFiles.LoadRegion("gas.rgm"); }, "gas.rgm", "");
        EXPECT_EQ(editortest::Snapshot(heatOpenFiles), heatBefore);
        EXPECT_EQ(heatOpen.Lambda, 45);

        editor_geometry::TRegionCell gasOpen;
        editor_geometry::TRegionFiles gasOpenFiles(gasOpen);
        editortest::NewRegion(gasOpen, 2, 2, 2);
        const std::string gasBefore = editortest::Snapshot(gasOpenFiles);
        editortest::ExpectRefused([&] { gasOpenFiles.LoadRegion("heat.rgm"); }, "heat.rgm", "");
        EXPECT_EQ(editortest::Snapshot(gasOpenFiles), gasBefore);

        // Each reader still opens its own.
        heatOpenFiles.LoadRegion("heat.rgm");
        gasOpenFiles.LoadRegion("gas.rgm");
        EXPECT_EQ(gasOpen.Nz, s.nz);
    }
}

}  // namespace
