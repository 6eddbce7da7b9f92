// End to end: the known region with every condition kind, its sections as
// the geometry editor shows them, and the calculation file written from it:
// the solver reads at every gas, inlet, outlet and inlet/outlet cell what
// the sections showed there, and its window runs the file.
#include <gtest/gtest.h>

#include <cmath>

#include "editor-geometry/render/EditGraphicModul.h"
#include "solver/region/RegionManager.h"
#include "solver/region/StatisticParameters.h"
#include "tests/editor/region/EditorFilesFixtures.h"
#include "tests/solver/region/RegionTestSupport.h"
#include "tests/solver/window/WindowFixture.h"

namespace {

using solver::testing::SolverWindowTest;

TEST_F(SolverWindowTest, TheGeometrySectionsShowWhatTheSolverReadsAndRuns) {
    editor_geometry::TRegionCell region;
    editortest::KnownRegion(region, false);
    solver::SaveStatisticParametersFile(solver::kStatisticParametersFile, {}, solver::StatisticForm::Full);
    editor_geometry::TRegionFiles files(region);
    const std::string file = (Folder() / "known.lpd").string();
    files.SaveCalculationRegion(file);
    ASSERT_TRUE(region.CalculationRegionSaved);
    regiontest::RegionProbe gas;
    gas.Load(file);

    solver::TGraphViewState view;
    view.loaded = true;
    view.paintBoxWidth = 100;
    view.paintBoxHeight = 100;
    editor_geometry::TGraphSection g(view, region);
    g.LoadRegion = true;
    g.InitializeMarkingPlanes();
    int compared = 0;
    for (const int section : {8, 9, 10}) {
        const int planes = section == 8 ? region.Nx : section == 9 ? region.Ny : region.Nz;
        for (int plane = 1; plane <= planes; ++plane) {
            view.sectionNumber[section - 8] = std::to_string(plane);
            g.NewSection = section;
            g.CreateAllSections = true;
            g.DrawPicture(true);
            for (int i = 1; i <= g.NumX; ++i)
                for (int j = 1; j <= g.NumY; ++j) {
                    const int type = g.TC(i, j);
                    if (type != 0 && type != 4 && type != 6 && type != 7) continue;
                    common::TPoint3D p;
                    ASSERT_TRUE(g.RegionCellOf(i, j, p));
                    SCOPED_TRACE(std::to_string(section) + ": " + std::to_string(p.x) + " " + std::to_string(p.y) +
                                 " " + std::to_string(p.z));
                    ASSERT_EQ(gas.TypeAt(p.x, p.y, p.z), type);
                    const solver::Cell& c = gas.At(p.x, p.y, p.z);
                    const Extended kinetic = (c.U * c.U + c.V * c.V + c.W * c.W) / 2;
                    EXPECT_NEAR(g.T(i, j), (c.E - kinetic) / region.cv, 1e-9);
                    EXPECT_EQ(g.P(i, j), c.P);
                    EXPECT_EQ(g.R(i, j), c.R);
                    EXPECT_EQ(g.Vector_U(i, j), c.U);
                    EXPECT_EQ(g.Vector_V(i, j), c.V);
                    EXPECT_EQ(g.Vector_W(i, j), c.W);
                    const Extended across = section == 8 ? c.V : c.U, up = section == 10 ? c.V : c.W;
                    EXPECT_EQ(g.V(i, j).x, across);
                    EXPECT_EQ(g.V(i, j).y, up);
                    ++compared;
                }
        }
    }
    // Every such cell three times, once in each of its sections.
    EXPECT_EQ(compared, 3 * (4 * 3 * 2 + 3));

    // The solver's window opens the file and steps it.
    Open();
    form->Load(file);
    form->SetCalculationParameters(true, 50, -1);
    form->StartCalculation();
    EXPECT_EQ(form->NumberStep, 50);
    const std::string after = (Folder() / "after.lpd").string();
    solver::RegionSave(1, after);
    regiontest::RegionProbe stepped;
    stepped.Load(after);
    for (const solver::CellPointer q : stepped.SimpleCells) {
        const solver::Cell& c = stepped.Record(q);
        for (const Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) EXPECT_TRUE(std::isfinite(v));
    }
}

}  // namespace
