// The editors' region view on tiny grids: which faces and edges the cubes
// show and in which colours, the arrows of the conditions and their heads,
// the tool bar it offers, an empty region and the closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>
#include <algorithm>
#include <set>
#include <vector>

#include "editor/region/EditorRegionCell.h"
#include "editor/views/EditorCells.h"
#include "editor/views/EditorDvigFormUnit.h"

namespace {

using namespace editor;

// nx x ny x nz cells of `fill` (0 empty space, 3 no cell); the layers
// around stay 0, as every grid holds them.
struct Grid {
    TRegionCell region;
    Grid(int nx, int ny, int nz, int fill) {
        EXPECT_TRUE(region.AllocateGrid(nx, ny, nz));
        for (int k = 1; k <= nz; ++k)
            for (int j = 1; j <= ny; ++j)
                for (int i = 1; i <= nx; ++i) region.Pole.TypeCell(i, j, k) = static_cast<std::uint8_t>(fill);
    }
    void Set(int i, int j, int k, int type, int condition = 0) {
        region.Pole.TypeCell(i, j, k) = static_cast<std::uint8_t>(type);
        region.Pole.NumberCondition(i, j, k) = condition;
    }
};

struct View {
    TEditorDvigForm form;
    explicit View(const TRegionBase& r) {
        form.Region = [&r] { return &r; };
        form.SetGeneralGeometry();
    }
    int Faces() const { return form.NumberFigurRectangles(); }
    int Edges() const { return form.NumberFigurLines(); }
    // The faces of one colour, and those drawn as outlines only.
    int FacesOf(platform::TColor c) const {
        int n = 0;
        for (int r = 1; r <= Faces(); ++r) n += !form.Rectangles[r].rectfon && form.Rectangles[r].color == c;
        return n;
    }
    int OutlineFaces() const {
        int n = 0;
        for (int r = 1; r <= Faces(); ++r) n += form.Rectangles[r].rectfon;
        return n;
    }
};

TEST(EditorRegionViewFaces, CountsAndColoursOnTinyGrids) {
    struct Case {
        const char* what;
        int nx, ny, nz, fill;
        std::vector<std::array<int, 4>> cells;  // i, j, k, type
        int faces, edges;
    };
    const std::vector<Case> cases = {
        // A cube alone in empty space: every face, every edge.
        {"lone wall", 3, 3, 3, 0, {{2, 2, 2, 8}}, 6, 12},
        // Beside no cell nothing shows, except an inlet.
        {"wall among no cells", 3, 3, 3, 3, {{2, 2, 2, 8}}, 0, 0},
        {"inlet among no cells", 3, 3, 3, 3, {{2, 2, 2, 4}}, 6, 12},
        // Touching cells of one type hide the face between them; a straight
        // row folds only at its ends and along its four long edges.
        {"row of three walls", 5, 3, 1, 0, {{2, 2, 1, 8}, {3, 2, 1, 8}, {4, 2, 1, 8}}, 14, 20},
        // A wall beside a molecule: a face on each side.
        {"wall beside molecule", 4, 3, 1, 0, {{2, 2, 1, 8}, {3, 2, 1, 1}}, 12, 24},
        // In the first layer the outer face looks at the layer around (0).
        {"corner cell of the grid", 1, 1, 1, 8, {}, 6, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid g(c.nx, c.ny, c.nz, c.fill);
        for (const auto& [i, j, k, t] : c.cells) g.Set(i, j, k, t);
        View v(g.region);
        EXPECT_EQ(v.Faces(), c.faces);
        EXPECT_EQ(v.Edges(), c.edges);
    }
}

TEST(EditorRegionViewFaces, TypesGiveTheirColoursAndMoleculesOutlines) {
    Grid g(7, 3, 1, 0);
    g.Set(2, 2, 1, 1);  // molecule
    g.Set(4, 2, 1, 2);  // the solver's wall
    g.Set(6, 2, 1, 4);  // inlet
    View v(g.region);
    EXPECT_EQ(v.OutlineFaces(), 6);
    EXPECT_EQ(v.FacesOf(0x808080), 6);
    EXPECT_EQ(v.FacesOf(0x008000), 6);
    // A wall of the automaton: grey by the face's axis.
    Grid w(3, 3, 3, 0);
    w.Set(2, 2, 2, 8);
    View u(w.region);
    EXPECT_EQ(u.FacesOf(0x646464), 4);  // x and z faces
    EXPECT_EQ(u.FacesOf(0x787878), 2);  // y faces
}

TEST(EditorRegionViewFaces, AnInnerCornerGetsItsEdgeFromBothCubes) {
    Grid g(5, 5, 1, 0);
    for (const auto& [i, j] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{2, 3}}) g.Set(i, j, 1, 8);
    View v(g.region);
    // The corner of the L at x = 20, y = 20 before centring, along z.
    int corner = 0;
    for (int e = 1; e <= v.Edges(); ++e) {
        const auto& l = v.form.Lines[e];
        const auto& a = v.form.Points[l.First];
        const auto& b = v.form.Points[l.Second];
        if (l.direct == 7 && a.x + v.form.CenterCoordinate_X == 20 && a.y + v.form.CenterCoordinate_Y == 20 &&
            b.x == a.x && b.y == a.y)
            ++corner;
    }
    EXPECT_EQ(corner, 2);
}

TEST(EditorRegionViewFaces, AWallUnderAMoleculeShowsItsTopAndTheMoleculeItsBottom) {
    Grid g(3, 3, 3, 0);
    g.Set(2, 2, 1, 8);
    g.Set(2, 2, 2, 1);
    View v(g.region);
    // 6 faces each: the face between them is shown twice, once outlined.
    EXPECT_EQ(v.Faces(), 12);
    EXPECT_EQ(v.OutlineFaces(), 6);
}

TEST(EditorRegionViewArrows, GasInletAndOutletCellsCarryTheirConditionsVelocity) {
    Grid g(4, 1, 1, 0);
    g.region.SimpleConditions = {{}, {1, 0, 0}, {0.05, 0, 0}};
    g.region.InletConditions = {{}, {0, 2, 0}};
    g.region.OutletConditions = {{}, {0, 0, 3}};
    g.Set(1, 1, 1, 0, 1);  // gas, fast
    g.Set(2, 1, 1, 0, 2);  // gas, at most MinVectorScale: none
    g.Set(3, 1, 1, 4, 1);  // inlet
    g.Set(4, 1, 1, 6, 1);  // outlet
    View v(g.region);
    v.form.SetVectorDrawing(true);
    ASSERT_EQ(v.form.NumberAddLines[3], 3);
    const auto tip = [&](int a) {
        const auto& p = v.form.AdditionalPoints[3];
        return std::array<int, 3>{p[2 * a].x - p[2 * a - 1].x, p[2 * a].y - p[2 * a - 1].y,
                                  p[2 * a].z - p[2 * a - 1].z};
    };
    // 10 figure units a cell: the tip is 200 VectorScale times the velocity away.
    EXPECT_EQ(tip(1), (std::array<int, 3>{4, 0, 0}));
    EXPECT_EQ(tip(2), (std::array<int, 3>{0, 8, 0}));
    EXPECT_EQ(tip(3), (std::array<int, 3>{0, 0, 12}));
    // An inlet without its condition, a number past the list: none.
    g.Set(3, 1, 1, 4, 0);
    g.Set(4, 1, 1, 6, 7);
    v.form.SetVectors();
    EXPECT_EQ(v.form.NumberAddLines[3], 1);
    // Every second cell along x.
    g.Set(2, 1, 1, 0, 1);
    v.form.Frequency_X = 2;
    v.form.SetVectors();
    EXPECT_EQ(v.form.NumberAddLines[3], 1);
    EXPECT_EQ(v.form.OldFrequency_X, 2);
    v.form.SetVectorDrawing(false);
    EXPECT_FALSE(v.form.UseAddLines[3]);
}

TEST(EditorRegionViewArrows, HeadsOnlyOnArrowsLongEnoughForTheLengthSetting) {
    TEditorDvigForm form;
    form.VctDrawing = true;
    EXPECT_FALSE(form.ShowsArrowHead(4, 0));
    EXPECT_TRUE(form.ShowsArrowHead(5, 0));
    EXPECT_TRUE(form.ShowsArrowHead(-3, 4));
    form.VectorScale = 0.01;
    EXPECT_FALSE(form.ShowsArrowHead(9, 0));
    form.VctDrawing = false;
    EXPECT_FALSE(form.ShowsArrowHead(500, 0));
}

TEST(EditorRegionViewWindow, OffersOnlyTheBackgroundsPerspectiveAxesAndBox) {
    TEditorDvigForm form;
    form.show();
    QApplication::processEvents();
    std::set<int> shown;
    int right = 0;
    for (QToolButton* b : form.findChildren<QToolButton*>())
        if (b->isVisible()) {
            shown.insert(b->objectName().mid(10).toInt());
            right = std::max(right, b->geometry().right());
        }
    EXPECT_EQ(shown, (std::set<int>{13, 14, 16, 17, 22, 23}));
    // Closed up from the left.
    EXPECT_LT(right, 6 * 25 + 4);
    EXPECT_EQ(form.windowTitle().toStdString(), "Трехмерный вид");
}

TEST(EditorRegionViewWindow, AnEmptyRegionGivesAnEmptyPictureAndClosingKeepsTheFigure) {
    Grid g(4, 4, 4, 0);
    TEditorDvigForm form;
    form.Region = [&] { return &g.region; };
    bool closed = false;
    form.OnClose = [&] { closed = true; };
    form.resize(300, 300);
    form.show();
    form.SetGeneralGeometry();
    form.SetVectorDrawing(true);
    form.UseAddLines[1] = form.UseAddLines[2] = false;
    form.RenderAnew();
    QApplication::processEvents();
    EXPECT_EQ(form.NumberFigurPoints(), 0);
    EXPECT_GT(form.ViewCoefficient, 0);
    const QImage shot = form.PaintBox1->grab().toImage();
    int other = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) other += shot.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(other, 0);
    g.Set(2, 2, 2, 8);
    form.SetGeneralGeometry();
    form.close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(form.NumberFigurRectangles(), 6);
}

}  // namespace
