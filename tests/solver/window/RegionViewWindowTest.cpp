// The 3-D region view from the main window: a channel with a block, its
// outline and its velocity arrows; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <array>
#include <cmath>

#include "platform/qt/FileDialog.h"
#include "solver/region/RegionManager.h"
#include "tests/solver/window/WindowFixture.h"

namespace solver::testing {
namespace {

class RegionViewTest : public SolverWindowTest {
protected:
    // A closed channel of 14 x 8 x 6 cells, gas moving along x at 5 m/s, a
    // block of thermal walls in its middle and an adhesion-wall fin on top.
    std::string WriteChannel() {
        regiontest::Grid grid = regiontest::ShellGrid(14, 8, 6);
        for (int i = 6; i <= 8; ++i)
            for (int j = 3; j <= 5; ++j)
                for (int k = 2; k <= 3; ++k) grid(i, j, k) = 2;
        for (int i = 10; i <= 11; ++i)
            for (int k = 3; k <= 5; ++k) grid(i, 6, k) = 1;
        regiontest::FileOptions options;
        options.dx = options.dy = options.dz = 0.01;
        options.dt = 1e-6;
        const auto values = [](int, int, int, int type) -> std::vector<Extended> {
            if (type != 0) return {};
            return {5, 0, 0, 709.1067 * 300, 101325, 1.1768};
        };
        const auto file = Folder() / "channel.lpd";
        WriteFile(file, regiontest::RegionFile(grid, options, values));
        return file.string();
    }
};

TEST_F(RegionViewTest, TheButtonOpensOrFocusesTheViewAndClosingClearsItsFlag) {
    Open();
    form->Load(WriteRegion("plane.lpd", 8, 6, 1));
    for (int n : {37, 38, 44}) EXPECT_TRUE(form->ToolButton(n)->isHidden()) << n;
    form->ShowRegionVectorView();  // a plane task opens nothing
    EXPECT_EQ(form->ViewerFormDvig, nullptr);

    form->Load(WriteChannel());
    for (int n : {37, 38, 44}) EXPECT_FALSE(form->ToolButton(n)->isHidden()) << n;
    form->ToolButton(44)->click();
    ASSERT_NE(form->ViewerFormDvig, nullptr);
    TViewerFormDvig& v = *form->ViewerFormDvig;
    EXPECT_TRUE(form->Form3D_Visible);
    EXPECT_TRUE(v.isVisible());
    EXPECT_GT(v.NumberFigurRectangles(), 0);
    EXPECT_TRUE(v.UseAddLines[3]);
    // Every gas cell moves at 5 m/s along x: an arrow of 200 * 0.02 * 5 = 20 units.
    ASSERT_GT(v.NumberAddLines[3], 0);
    for (int n = 1; n <= v.NumberAddLines[3]; ++n) {
        const auto& tail = v.AdditionalPoints[3][2 * n - 1];
        const auto& head = v.AdditionalPoints[3][2 * n];
        EXPECT_EQ(head.x - tail.x, 20);
        EXPECT_EQ(head.y - tail.y, 0);
    }
    const int arrows = v.NumberAddLines[3];

    // A second click only focuses it.
    form->ToolButton(44)->click();
    EXPECT_EQ(v.NumberAddLines[3], arrows);

    // The periodic redraw takes the fields as they are now.
    for (int i = 1; i <= RegionCell->GetNx(); ++i)
        for (int j = 1; j <= RegionCell->GetNy(); ++j)
            for (int k = 1; k <= RegionCell->GetNz(); ++k)
                if (Cell* c = RegionCell->CellAt(i, j, k)) c->W = 5;
    form->RefreshRegionViews();
    EXPECT_EQ(v.AdditionalPoints[3][2].z - v.AdditionalPoints[3][1].z, 20);

    // Hiding and showing the arrows from the tool bar.
    v.ToolButton(28)->click();
    EXPECT_EQ(v.NumberAddLines[3], 0);
    v.ToolButton(27)->click();
    EXPECT_EQ(v.NumberAddLines[3], arrows);

    v.close();
    EXPECT_FALSE(form->Form3D_Visible);
    form->ToolButton(44)->click();
    EXPECT_TRUE(form->Form3D_Visible);
    v.close();
}

TEST_F(RegionViewTest, TheFiveViewsAreMadeHiddenInTheProgramsOrderAndReused) {
    Open();
    form->CreateRegionViews();
    const TRegionViewWindows w = form->RegionViewWindows;
    ASSERT_NE(w.FormDvig, nullptr);
    ASSERT_NE(w.FormDvig2, nullptr);
    ASSERT_NE(w.DvigParamForm, nullptr);
    EXPECT_EQ(w.ViewerFormDvig, form->ViewerFormDvig);
    EXPECT_EQ(w.PlaneVectorsFormDvig, form->PlaneVectorsFormDvig);
    const QObjectList& made = form->children();
    const auto place = [&made](QObject* o) { return made.indexOf(o); };
    EXPECT_GE(place(w.FormDvig), 0);
    EXPECT_LT(place(w.FormDvig), place(w.ViewerFormDvig));
    EXPECT_LT(place(w.ViewerFormDvig), place(w.FormDvig2));
    EXPECT_LT(place(w.FormDvig2), place(w.PlaneVectorsFormDvig));
    for (QWidget* view :
         std::initializer_list<QWidget*>{w.FormDvig, w.ViewerFormDvig, w.FormDvig2, w.PlaneVectorsFormDvig}) {
        EXPECT_TRUE(view->isHidden()) << view->objectName().toStdString();
        EXPECT_TRUE(view->isWindow()) << view->objectName().toStdString();
    }
    // The buttons show the windows made at start instead of new ones.
    form->Load(WriteChannel());
    form->ToolButton(44)->click();
    form->ToolButton(37)->click();
    EXPECT_EQ(form->ViewerFormDvig, w.ViewerFormDvig);
    EXPECT_EQ(form->PlaneVectorsFormDvig, w.PlaneVectorsFormDvig);
    EXPECT_TRUE(w.ViewerFormDvig->isVisible());
    EXPECT_TRUE(w.PlaneVectorsFormDvig->isVisible());
    EXPECT_TRUE(w.FormDvig2->isHidden());
    form->CreateRegionViews();
    EXPECT_EQ(form->RegionViewWindows.FormDvig, w.FormDvig);
    w.ViewerFormDvig->close();
    w.PlaneVectorsFormDvig->close();
}

TEST_F(RegionViewTest, ViewsTakeTheSectionPicturesThinningPerAxis) {
    Open();
    form->Load(WriteChannel());
    struct Case {
        int mode, all, x, y;
        std::array<int, 3> region;  // the region view's X, Y, Z
    };
    for (const Case c : {Case{1, 3, 5, 6, {3, 3, 3}}, Case{2, 3, 2, 4, {2, 4, 2}}, Case{1, 0, 2, 2, {1, 1, 1}},
                         Case{2, 1, 0, 5, {1, 5, 1}}}) {
        TVectorSettings& arrows = form->GraphSection()->Vector;
        arrows.TypeSetFrequency = c.mode;
        arrows.Frequency = c.all;
        arrows.Frequency_X = c.x;
        arrows.Frequency_Y = c.y;
        form->ShowRegionVectorView();
        TViewerFormDvig& v = *form->ViewerFormDvig;
        EXPECT_EQ((std::array<int, 3>{v.Frequency_X, v.Frequency_Y, v.Frequency_Z}), c.region) << c.mode << c.all;
        form->ToolButton37Click();
        TPlaneVectorsFormDvig& p = *form->PlaneVectorsFormDvig;
        EXPECT_EQ(p.Frequency_X, c.region[0]);
        EXPECT_EQ(p.Frequency_Y, c.region[1]);
        // Opened again, they take the thinning anew.
        v.close();
    }
    form->PlaneVectorsFormDvig->close();
}

TEST_F(RegionViewTest, SectionPlanesFollowTheCurrentSection) {
    Open();
    form->Load(WriteChannel());
    form->SectionClick(10);
    form->Edit3->setText("2");
    form->SectionClick(10);
    ASSERT_EQ(form->CurrentSectionAndNumber(), std::make_pair(10, 2));
    form->ToolButton(38)->click();
    ASSERT_NE(form->ViewerFormDvig, nullptr);
    TViewerFormDvig& v = *form->ViewerFormDvig;
    EXPECT_FALSE(v.DrawAllVectors);
    ASSERT_EQ(v.NumberVectorPlanes, 1);
    const auto onPlane = [&v](int z) {
        if (v.NumberAddLines[3] == 0) return false;
        for (int n = 1; n <= v.NumberAddLines[3]; ++n)
            if (v.AdditionalPoints[3][2 * n - 1].z + v.CenterCoordinate_Z != 10 * z - 5) return false;
        return true;
    };
    EXPECT_TRUE(onPlane(2));
    const int one = v.NumberAddLines[3];

    // Fixed to the current section: a new plane that moves with it.
    v.ToolButton(1)->click();
    ASSERT_EQ(v.NumberVectorPlanes, 2);
    EXPECT_TRUE(v.VectorPlanes[2].FixedToCurrentSection);
    EXPECT_EQ(v.NumberAddLines[3], 2 * one);
    form->Edit3->setText("5");
    form->SectionClick(10);
    EXPECT_EQ(v.VectorPlanes[2].SectionNum, 5);
    EXPECT_EQ(v.VectorPlanes[1].SectionNum, 2);
    v.ToolButton(1)->click();  // released: stays where it is
    form->Edit3->setText("4");
    form->SectionClick(10);
    EXPECT_EQ(v.VectorPlanes[2].SectionNum, 5);

    // The section line: armed by the button, the first pick adds a plane,
    // later picks move it while it is the last.
    v.ToolButton(2)->click();
    EXPECT_EQ(v.NumberVectorPlanes, 2);
    form->RefreshFixLineSection(8, 3);
    ASSERT_EQ(v.NumberVectorPlanes, 3);
    EXPECT_TRUE(v.VectorPlanes[3].FixedToLineSection);
    form->RefreshFixLineSection(9, 4);
    EXPECT_EQ(v.NumberVectorPlanes, 3);
    EXPECT_EQ(v.VectorPlanes[3].Section, 9);
    EXPECT_EQ(v.VectorPlanes[3].SectionNum, 4);
    v.close();
}

TEST_F(RegionViewTest, ThePlaneViewShowsWallSquaresAndInPlaneArrows) {
    Open();
    form->Load(WriteChannel());
    form->SectionClick(10);
    form->Edit3->setText("2");
    form->SectionClick(10);
    form->ToolButton(37)->click();
    ASSERT_NE(form->PlaneVectorsFormDvig, nullptr);
    TPlaneVectorsFormDvig& v = *form->PlaneVectorsFormDvig;
    EXPECT_TRUE(form->Form3DPlaneVectors_Visible);
    EXPECT_EQ(v.CurrentSection, 10);
    EXPECT_EQ(v.SectionNum, 2);
    // Layer k = 2: the shell's walls around 12 x 6 gas cells, minus the block's 3 x 3.
    const int walls = 14 * 8 - 12 * 6;
    EXPECT_EQ(v.NumberFigurRectangles(), walls);  // the thermal block makes no squares
    ASSERT_EQ(v.NumberAddLines[3], 12 * 6 - 9);
    for (int n = 1; n <= v.NumberAddLines[3]; ++n) {
        const auto& tail = v.AdditionalPoints[3][2 * n - 1];
        const auto& head = v.AdditionalPoints[3][2 * n];
        EXPECT_EQ(head.y - tail.y, 20);  // U to the right
        EXPECT_EQ(head.z - tail.z, 0);
        EXPECT_EQ(head.x, 0);  // no W across the plane
    }
    v.resize(700, 500);
    v.FormPaint();
    v.Zoom = 3;
    v.RenderAnew();
    SaveScreenshot(v.b, "i19-plane-view");

    // Fixed to the current section, it follows; across y the depth is -V.
    v.ToolButton1->click();
    EXPECT_TRUE(v.FixCurrentSection);
    form->SectionClick(9);
    EXPECT_EQ(v.CurrentSection, 9);
    v.ToolButton2->click();
    EXPECT_FALSE(v.FixCurrentSection);

    // The tool bar: each mouse tool sets its code and raises the others;
    // the background buttons recolour the arrows.
    struct Tool {
        int button, code;
    };
    for (const Tool t : {Tool{6, 125}, Tool{7, 126}, Tool{8, 226}, Tool{14, 227}, Tool{5, 2}, Tool{4, 1}}) {
        ASSERT_NE(v.ToolButton(t.button), nullptr) << t.button;
        v.ToolButton(t.button)->click();
        EXPECT_EQ(v.CursorType, t.code);
        for (int n : {4, 5, 6, 7, 8, 14}) EXPECT_EQ(v.ToolButton(n)->isChecked(), n == t.button) << n;
    }
    EXPECT_TRUE(v.ToolButton(10)->isChecked());
    v.ToolButton(11)->click();
    EXPECT_EQ(v.BackColor, platform::clBlack);
    EXPECT_EQ(v.ColorsAddLines[3], platform::clWhite);
    EXPECT_FALSE(v.ToolButton(10)->isChecked());
    SaveScreenshot(v.grab().toImage(), "i19-plane-view-black");
    v.ToolButton(10)->click();
    EXPECT_EQ(v.BackColor, platform::clWhite);
    EXPECT_EQ(v.SaveDialog1->Filter(), "Файлы точечных рисунков *.bmp|*.bmp");
    // The buttons carry pictures, not letters.
    for (int n : {1, 2, 4, 13}) {
        EXPECT_FALSE(v.ToolButton(n)->icon().isNull()) << n;
        EXPECT_TRUE(v.ToolButton(n)->text().isEmpty()) << n;
    }
    v.close();
    EXPECT_FALSE(form->Form3DPlaneVectors_Visible);
}

TEST(RegionViewTools, LengthThinningAndPhaseByDraggingAClickOpensTheDialog) {
    TViewerFormDvig v;
    v.SetNumX(100);
    v.SetNumY(100);  // the calibre: 10 pixels
    struct Case {
        int tool, button, toY;
        Extended scale, minimum;
        int fx, fy;
    };
    // At the press: length 0.02, minimum 0.1, thinning 2.
    const Case cases[] = {
        {125, 1, 30, 0.06, 0.1, 2, 2},                                  // up 20: g = 3
        {125, 1, 80, 0.005, 0.1, 2, 2},                                 // down 30: g = 4
        {125, 2, 40, 0.02, 0.2, 2, 2},                                  // right button: the minimum
        {126, 1, 40, 0.02, 0.1, 4, 4},  {126, 1, 90, 0.02, 0.1, 1, 1},  // 2 / 5 rounds to 0, at least 1
        {226, 1, 40, 0.04, 0.1, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool * 1000 + c.button * 100 + c.toY);
        v.VectorScale = 0.02;
        v.MinVectorScale = 0.1;
        v.Frequency_X = v.Frequency_Y = v.Frequency_Z = 2;
        v.CursorType = c.tool;
        v.PaintBox1MouseDown(c.button, 50, 50);
        v.PaintBox1MouseMove(50, c.toY);
        v.PaintBox1MouseUp(c.button, 50, c.toY);
        EXPECT_NEAR(v.VectorScale, c.scale, 1e-12);
        EXPECT_NEAR(v.MinVectorScale, c.minimum, 1e-12);
        EXPECT_EQ(v.Frequency_X, c.fx);
        EXPECT_EQ(v.Frequency_Y, c.fy);
    }
    // The phase tool shifts the thinning grid.
    v.CursorType = 227;
    v.PaintBox1MouseDown(1, 50, 50);
    v.PaintBox1MouseMove(75, 50);
    EXPECT_EQ(v.PhaseX, 2);
    v.PaintBox1MouseUp(1, 75, 50);
    // A click without movement opens the dialog on this view.
    v.CursorType = 125;
    v.PaintBox1MouseDown(1, 20, 20);
    v.PaintBox1MouseUp(1, 20, 20);
    EXPECT_EQ(common::DvigParamForm()->Target, &v);
    common::DvigParamForm()->close();
    common::DvigParamForm()->Target = nullptr;

    // The 101st plane moves the 100th.
    for (int n = 1; n <= 101; ++n) v.AddVectorPlane(10, n);
    EXPECT_EQ(v.NumberVectorPlanes, 100);
    EXPECT_EQ(v.VectorPlanes[100].SectionNum, 101);
}

TEST_F(RegionViewTest, ToolBarButtonsAndScreenshots) {
    Open();
    form->Load(WriteChannel());
    form->ToolButton(44)->click();
    ASSERT_NE(form->ViewerFormDvig, nullptr);
    TViewerFormDvig& v = *form->ViewerFormDvig;
    v.resize(800, 600 + v.HeightUpMenu + 3);
    v.FormPaint();
    EXPECT_EQ(v.b.width(), 797);
    v.Ugolz = 0.6;
    v.Ugoly = 0.5;
    v.Zoom = 2.5;
    v.ToolButton(22)->click();  // axes
    v.ToolButton(23)->click();  // box
    EXPECT_TRUE(v.UseAddLines[1]);
    EXPECT_TRUE(v.UseAddLines[2]);
    v.RenderAnew();
    SaveScreenshot(v.b, "i19-region-edges");
    int dark = 0;
    for (int y = 0; y < v.b.height(); y += 2)
        for (int x = 0; x < v.b.width(); x += 2) dark += qGray(v.b.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100);

    v.DrawMove = 3;
    v.ToolButton(23)->click();  // the box off for the faces
    v.RenderAnew();
    SaveScreenshot(v.b, "i19-region-faces");
    // The thermal block is grey (128) somewhere in the middle.
    int grey = 0;
    for (int y = 0; y < v.b.height(); ++y)
        for (int x = 0; x < v.b.width(); ++x) grey += v.b.pixel(x, y) == qRgb(128, 128, 128);
    EXPECT_GT(grey, 0);

    // Edges, arrows and then the faces over them.
    v.DrawMove = 11;
    v.RenderAnew();
    SaveScreenshot(v.b, "i19-region-edges-faces");

    v.DrawMove = 2;
    v.ToolButton(14)->click();  // black background, white arrows
    EXPECT_EQ(v.BackColor, platform::clBlack);
    EXPECT_EQ(v.ColorsAddLines[3], platform::clWhite);
    SaveScreenshot(v.b, "i19-region-black");
    v.ToolButton(13)->click();

    // The two fixings exclude each other.
    v.ToolButton(1)->click();
    EXPECT_TRUE(v.FixCurrentSection);
    v.ToolButton(2)->click();
    EXPECT_TRUE(v.FixLineSection);
    EXPECT_FALSE(v.FixCurrentSection);
    EXPECT_FALSE(v.ToolButton(1)->isChecked());
    // Mouse tools exclude each other too.
    v.ToolButton(6)->click();
    EXPECT_EQ(v.CursorType, 125);
    EXPECT_FALSE(v.ToolButton(4)->isChecked());
    v.ToolButton(4)->click();
    EXPECT_EQ(v.CursorType, 1);
    EXPECT_TRUE(v.ToolButton(5)->isHidden());
    v.close();
}

}  // namespace
}  // namespace solver::testing
