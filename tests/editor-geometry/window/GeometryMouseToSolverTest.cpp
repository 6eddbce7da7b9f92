// The main road through the mouse and the dialogs: a channel drawn in a new
// flat region (an inlet column, an outlet column, a round obstacle), its
// conditions given in the condition mode, the calculation file written and
// run by the gas solver's window; and a spatial region with a sphere, a
// cone and a pyramid that the solver opens and steps.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/dialogs/ConditionDialogs.h"
#include "tests/editor-geometry/window/GeometryWindowFixture.h"
#include "tests/editor/window/SolverWindowRun.h"
#include "tests/solver/region/RegionTestSupport.h"

namespace {

namespace fs = std::filesystem;

class GeometryMouseToSolverTest : public editor_geometry::testing::GeometryWindowTest {
protected:
    void Choose(const char* item) { form->ComboBox1->setCurrentText(QString::fromUtf8(item)); }
    void Click(int i, int j) {
        Press(At(i, j));
        Release(At(i, j));
    }
    // Writes the calculation file; the check has repaired the grid then.
    void WriteCalculation(const fs::path& name) {
        AnswerFile(name);
        form->MenuItem("N13")->trigger();
        ASSERT_TRUE(fs::exists(name.string() + ".lpd")) << messages.Last();
        ASSERT_TRUE(static_cast<editor_geometry::TForm1&>(*form).CalculationWritten) << messages.Last();
    }
    // The solver's region read from the file holds the editor's types.
    void ExpectSameTypes(const fs::path& file) {
        regiontest::RegionProbe solverRegion;
        solverRegion.Load(file.string());
        const editor::TRegionBase& r = *form->Region;
        int differ = 0;
        for (int x = 1; x <= r.Nx; ++x)
            for (int y = 1; y <= r.Ny; ++y)
                for (int z = 1; z <= r.Nz; ++z) differ += solverRegion.TypeAt(x, y, z) != r.Pole.TypeCell(x, y, z);
        EXPECT_EQ(differ, 0);
    }
};

TEST_F(GeometryMouseToSolverTest, AChannelDrawnWithTheMouseCarriesGasFromItsInletToItsOutlet) {
    OpenGeometry();
    CreateThroughDialog({.X = "40", .Y = "14", .Z = "1"});
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    Zoom(10);
    // Inlet and outlet columns, a round obstacle between them.
    Tool(5);
    Choose("Inlet");
    Click(2, 7);
    Choose("Outlet");
    Click(39, 7);
    Choose("Wall");
    Tool(9);
    Drag(At(20, 7), At(23, 7));
    EXPECT_EQ(form->Region->Pole.TypeCell(2, 7, 1), editor::kInletCell);
    EXPECT_EQ(form->Region->Pole.TypeCell(39, 7, 1), editor::kOutletCell);
    // The disc's walls close it; its inside holds no cells.
    EXPECT_EQ(form->Region->Pole.TypeCell(20, 7, 1), editor::kNoneCell);
    EXPECT_EQ(form->Region->Pole.TypeCell(22, 7, 1), editor::kWallCell);

    // The conditions, through the dialog the condition mode opens.
    form->Label8Click();
    Tool(5);
    OnModal([](QDialog& d) {
        auto& f = dynamic_cast<solver::TInletCondForm&>(d);
        f.Edit1->setText(QStringLiteral("60"));
        f.Edit2->setText(QStringLiteral("0"));
        f.Edit3->setText(QStringLiteral("0"));
        f.Edit4->setText(QStringLiteral("288"));
        f.Button1->click();
    });
    Click(2, 7);
    OnModal([](QDialog& d) {
        auto& f = dynamic_cast<solver::TInletCondForm&>(d);
        f.RadioGroup1->SetItemIndex(1);
        f.Edit5->setText(QStringLiteral("100000"));
        f.Button1->click();
    });
    Click(39, 7);
    EXPECT_GT(form->Region->Pole.NumberCondition(2, 7, 1), 0) << messages.Last();
    EXPECT_GT(form->Region->Pole.NumberCondition(39, 7, 1), 0) << messages.Last();

    ASSERT_NO_FATAL_FAILURE(WriteCalculation(Folder() / "channel"));
    ExpectSameTypes(Folder() / "channel.lpd");

    editor::testing::TSolverWindowRun run;
    ASSERT_NO_FATAL_FAILURE(run.Run(Folder() / "channel.lpd", 500, Folder() / "after.lpd"));
    regiontest::RegionProbe after;
    after.Load((Folder() / "after.lpd").string());
    Extended flow = 0;
    bool finite = true;
    for (const solver::CellPointer p : after.SimpleCells) {
        const solver::Cell& c = after.Record(p);
        for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) finite = finite && std::isfinite(v);
        flow += c.R * c.U;
    }
    EXPECT_TRUE(finite);
    // Momentum along +x: the gas runs from the inlet to the outlet.
    EXPECT_GT(flow, 0);
}

TEST_F(GeometryMouseToSolverTest, ASpatialRegionWithASphereAConeAndAPyramidOpensAndSteps) {
    OpenGeometry();
    CreateThroughDialog({.X = "16", .Y = "16", .Z = "10"});
    ASSERT_TRUE(form->Loaded()) << messages.Last();
    form->Edit(3)->setText(QStringLiteral("5"));
    form->ShowZSection();
    Zoom(10);
    Choose("Wall");
    Tool(36);
    Drag(At(5, 5), At(7, 5));
    form->Edit(3)->setText(QStringLiteral("3"));
    form->ShowZSection();
    Zoom(10);
    form->Edit(4)->setText(QStringLiteral("3"));
    Tool(47);
    Drag(At(11, 11), At(13, 11));
    Drag(At(11, 11), At(12, 11));
    Tool(46);
    Drag(At(3, 11), At(6, 14));
    Drag(At(4, 12), At(5, 13));
    EXPECT_EQ(form->Region->Pole.TypeCell(5, 5, 6), editor::kWallCell);
    EXPECT_EQ(form->Region->Pole.TypeCell(5, 5, 5), editor::kNoneCell);
    EXPECT_NE(form->Region->Pole.TypeCell(11, 11, 4), editor::kGasCell);
    EXPECT_NE(form->Region->Pole.TypeCell(4, 12, 3), editor::kGasCell);
    ASSERT_NO_FATAL_FAILURE(WriteCalculation(Folder() / "bodies"));
    ExpectSameTypes(Folder() / "bodies.lpd");
    editor::testing::TSolverWindowRun run;
    ASSERT_NO_FATAL_FAILURE(run.Run(Folder() / "bodies.lpd", 20, Folder() / "after.lpd"));
    regiontest::RegionProbe after;
    after.Load((Folder() / "after.lpd").string());
    bool finite = !after.SimpleCells.empty();
    for (const solver::CellPointer p : after.SimpleCells) {
        const solver::Cell& c = after.Record(p);
        for (Extended v : {c.U, c.V, c.W, c.E, c.P, c.R}) finite = finite && std::isfinite(v);
    }
    EXPECT_TRUE(finite);
}

}  // namespace
