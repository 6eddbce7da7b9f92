// End to end: a heat geometry region saved and opened again, written as the
// calculation file, read and stepped by the heat solver.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor-geometry-heat/region/HeatEditorRegionCell.h"
#include "editor/region/EditorConditionLists.h"
#include "tests/editor-geometry-heat/region/HeatRegionFixture.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/editor-geometry-heat/region/HeatSteadySquare.h"
#include "tests/solver-heat/region/HeatTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace editor_geometry_heat;
using editortest::Paint;
using editortest::PaintBox;

class HeatGeometryToSolverTest : public heatgeometrytest::HeatRegionTest {
protected:
    // A steel body: λ 50, cp 500, ρ 8000 on a 1 cm grid, so that a / dx² is
    // 0.125 per second.
    void Steel(Extended dt) {
        region.Lambda = 50;
        region.cp = 500;
        region.Density = 8000;
        region.dx = region.dy = region.dz = 0.01;
        region.dt = dt;
        region.ConstantDeterm = true;
    }
    int Solid(Extended T) { return editortest::AddFull(region, editor::kSimpleKind, editortest::Full(0, 0, 0, T, 0, 0)); }
    // Through the geometry file into another region object, then the
    // calculation file into the solver.
    void Hand(heattest::HeatProbe& solver, TRegionCell& opened) {
        files.SaveRegion("body.rgm");
        TRegionFiles openedFiles(opened);
        openedFiles.LoadRegion("body.rgm");
        openedFiles.SaveCalculationRegion("body.tpd");
        ASSERT_TRUE(opened.CalculationRegionSaved);
        solver.Load("body.tpd");
        ASSERT_TRUE(messages.All().empty()) << messages.Last();
    }
};

TEST_F(HeatGeometryToSolverTest, TheSolverReadsTheCellsTemperaturesAndConstants) {
    editortest::NewRegion(region, 6, 5, 4);
    PaintBox(region, 1, 6, 1, 5, 1, 4, kAdiabatic);
    PaintBox(region, 2, 5, 2, 4, 2, 3, kSolidBody);
    PaintBox(region, 2, 3, 2, 4, 2, 3, kSolidBody, Solid(320));
    Paint(region, 1, 3, 2, kHeatFlow, editortest::AddFull(region, editor::kInletKind, editortest::Full(0, 0, 0, 1500, 0, 0)));
    Paint(region, 6, 3, 2, kTemperature, editortest::AddThermalWall(region, 400, 7));
    Paint(region, 4, 1, 3, kTempAlfa, editortest::AddFull(region, editor::kOutletKind, editortest::Full(12, 0, 0, 280, 0, 0)));
    Steel(0.5);
    region.SimpleConditions[0].E = 290;
    heattest::HeatProbe solver;
    TRegionCell opened;
    Hand(solver, opened);

    ASSERT_EQ(solver.GetNx(), 6);
    ASSERT_EQ(solver.GetNy(), 5);
    ASSERT_EQ(solver.GetNz(), 4);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 5; ++j)
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE(testing::Message() << i << " " << j << " " << k);
                // The types after the check's repairs (the edges of the
                // adiabatic shell, beside no solid body, are None cells).
                ASSERT_EQ(solver.TypeAt(i, j, k), opened.Pole.TypeCell(i, j, k));
                const bool edge = (i == 1 || i == 6) + (j == 1 || j == 5) + (k == 1 || k == 4) > 1;
                EXPECT_EQ(opened.Pole.TypeCell(i, j, k) == kNoneCell, edge);
                if (solver.TypeAt(i, j, k) == kSolidBody) {
                    EXPECT_EQ(solver.E(i, j, k), i <= 3 ? 320 : 290);
                }
            }
    EXPECT_EQ(solver.E(1, 3, 2), 1500);
    EXPECT_EQ(solver.E(6, 3, 2), 400);
    EXPECT_EQ(solver.E(4, 1, 3), 280);
    EXPECT_EQ(solver.GetBoundaryAlfa(4, 1, 3), 12);
    Extended l = 0, c = 0, r = 0;
    solver.GetTermalCoeffitions(l, c, r);
    EXPECT_EQ(l, 50);
    EXPECT_EQ(c, 500);
    EXPECT_EQ(r, 8000);
    EXPECT_EQ(solver.Getdx(), 0.01);
    EXPECT_EQ(solver.Getdt(), 0.5);
}

TEST_F(HeatGeometryToSolverTest, ABodyClosedByAdiabaticCellsKeepsItsHeat) {
    editortest::NewRegion(region, 7, 6, 5);
    PaintBox(region, 1, 7, 1, 6, 1, 5, kAdiabatic);
    PaintBox(region, 2, 6, 2, 5, 2, 4, kSolidBody, Solid(300));
    PaintBox(region, 2, 3, 2, 5, 2, 4, kSolidBody, Solid(500));
    Paint(region, 6, 5, 4, kSolidBody, Solid(900));
    Steel(1);
    heattest::HeatProbe solver;
    TRegionCell opened;
    Hand(solver, opened);
    auto heat = [&solver] {
        Extended sum = 0;
        for (int i = 2; i <= 6; ++i)
            for (int j = 2; j <= 5; ++j)
                for (int k = 2; k <= 4; ++k) sum += solver.E(i, j, k);
        return sum;
    };
    const Extended before = heat();
    for (int n = 0; n < 1000; ++n) solver.Step();
    EXPECT_NEAR(heat(), before, 1e-12 * before);
    // And it levels out towards the mean.
    EXPECT_LT(std::abs(solver.E(6, 5, 4) - before / 60), 900 - before / 60);
}

TEST_F(HeatGeometryToSolverTest, ASquareBetweenFourTemperaturesSettlesToTheDiscreteSteadyState) {
    // 5 × 5 solid cells; west 400 K, east 300 K, south 250 K, north 350 K.
    constexpr int n = 7;
    editortest::NewRegion(region, n, n, 1);
    PaintBox(region, 1, n, 1, n, 1, 1, kNoneCell);
    PaintBox(region, 2, n - 1, 2, n - 1, 1, 1, kSolidBody, Solid(273));
    const Extended side[4] = {400, 300, 250, 350};
    PaintBox(region, 1, 1, 2, n - 1, 1, 1, kTemperature, editortest::AddThermalWall(region, side[0], 0));
    PaintBox(region, n, n, 2, n - 1, 1, 1, kTemperature, editortest::AddThermalWall(region, side[1], 0));
    PaintBox(region, 2, n - 1, 1, 1, 1, 1, kTemperature, editortest::AddThermalWall(region, side[2], 0));
    PaintBox(region, 2, n - 1, n, n, 1, 1, kTemperature, editortest::AddThermalWall(region, side[3], 0));
    Steel(1.6);
    heattest::HeatProbe solver;
    TRegionCell opened;
    Hand(solver, opened);
    for (int s = 0; s < 3000; ++s) solver.Step();

    // The steady state of the heat balance.
    const std::vector<std::vector<double>> T = heattest::SteadySquare(n, side);
    for (int i = 2; i < n; ++i)
        for (int j = 2; j < n; ++j) EXPECT_NEAR(static_cast<double>(solver.E(i, j, 1)), T[i][j], 1e-9) << i << " " << j;
}

}  // namespace
