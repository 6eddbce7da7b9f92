// What the section arrays hold: each cell type's condition values in each
// section and in the line section, the projections, the plane number's
// rules and the ranges of the settings dialogs.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/region/EditorConditionLists.h"
#include "platform/Errors.h"
#include "tests/editor-geometry/render/GeometryPictureFixture.h"

namespace editor_geometry {
namespace {

using testing::GeometryBench;

// The known region (6 x 5 x 4): walls around gas, a warm and a fast gas
// condition, an inlet at (1, 3, 2), an outlet at (6, 3, 2), an inlet/outlet
// (1, 2, 3) at (6, 3, 3), thermal walls at 400 K on the floor, an opening at
// (3, 5, 2), a porous cell at (4, 3, 4).
struct Known : GeometryBench<> {
    Known() : GeometryBench<>(1, 1, 1, 4, 300, 200) {
        editortest::KnownRegion(region, false);
        g.InitializeMarkingPlanes();
    }
    void Show(int section, int number) {
        g.NewSection = section;
        view.sectionNumber[section - 8] = std::to_string(number);
        Draw();
    }
};

struct Expected {
    int section, number, i, j, type;
    Extended T, P, R, vx, vy, A;
};

TEST(GeometryExtraction, EachCellTypeTakesWhatItsConditionPrescribes) {
    Known k;
    const Extended a = std::sqrt(14.0);
    const Expected cases[] = {
        // Gas: the default condition, a condition of its own.
        {10, 2, 4, 2, 0, 293, 101300, 1.2, 0, 0, 0},
        {10, 2, 2, 2, 0, 300, 101325, 1.2, 0, 0, 0},
        {9, 4, 5, 3, 0, 290, 101000, 1.21, 5, 0, 5},
        // Inlet, outlet and inlet/outlet: the full state, the in-plane pair
        // of each section.
        {10, 2, 1, 3, 4, 310, 102000, 1.3, 10, 0, 10},
        {8, 1, 3, 2, 4, 310, 102000, 1.3, 0, 0, 10},
        {10, 2, 6, 3, 6, 288, 101320, 1.225, 0, 0, 0},
        {8, 6, 3, 3, 7, 295, 101500, 1.22, 2, 3, a},
        {9, 3, 6, 3, 7, 295, 101500, 1.22, 1, 3, a},
        {10, 3, 6, 3, 7, 295, 101500, 1.22, 1, 2, a},
        // Thermal wall: its temperature; opening: T and P; porosity: its
        // coefficient where the pressure goes; walls nothing.
        {10, 1, 3, 3, 5, 400, 0, 0, 0, 0, 0},
        {9, 5, 3, 2, 8, 280, 100000, 0, 0, 0, 0},
        {8, 4, 3, 4, 9, 0, 0.4, 0, 0, 0, 0},
        {10, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(std::to_string(e.section) + " " + std::to_string(e.number) + " (" + std::to_string(e.i) + ", " +
                     std::to_string(e.j) + ")");
        k.Show(e.section, e.number);
        const TGraphSection& g = k.g;
        ASSERT_EQ(g.TC(e.i, e.j), e.type);
        EXPECT_DOUBLE_EQ(g.T(e.i, e.j), e.T);
        EXPECT_DOUBLE_EQ(g.P(e.i, e.j), e.P);
        EXPECT_DOUBLE_EQ(g.R(e.i, e.j), e.R);
        EXPECT_DOUBLE_EQ(g.V(e.i, e.j).x, e.vx);
        EXPECT_DOUBLE_EQ(g.V(e.i, e.j).y, e.vy);
        EXPECT_DOUBLE_EQ(g.A(e.i, e.j), e.A);
    }
    // Sizes of the three sections: Ny x Nz, Nx x Nz, Nx x Ny.
    for (const auto& [section, nx, ny] : {std::tuple{8, 5, 4}, std::tuple{9, 6, 4}, std::tuple{10, 6, 5}}) {
        k.Show(section, 2);
        EXPECT_EQ(k.g.NumX, nx);
        EXPECT_EQ(k.g.NumY, ny);
    }
}

TEST(GeometryExtraction, ConditionNumbersOutsideTheirTablesGiveNoValues) {
    GeometryBench<> b(4, 1, 1);
    b.region.InletConditions.resize(1);
    b.Type(1, 1, 1, editor::kInletCell, 0);  // empty inlet list: nothing read
    b.region.NumOutletCond = 1;
    b.region.OutletConditions = {editortest::Full(1, 1, 1, 1, 1, 1), editortest::Full(2, 2, 2, 2, 2, 2)};
    b.Type(2, 1, 1, editor::kOutletCell, 7);   // beyond the list
    b.Type(3, 1, 1, editor::kOutletCell, -2);  // below it
    b.Type(4, 1, 1, editor::kOutletCell, 1);
    b.Draw();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.g.T(i, 1), 0);
        EXPECT_EQ(b.g.P(i, 1), 0);
        EXPECT_EQ(b.g.A(i, 1), 0);
    }
    EXPECT_EQ(b.g.T(4, 1), 2);
    EXPECT_EQ(b.g.TC(2, 1), editor::kOutletCell);
}

TEST(GeometryExtraction, PlaneNumbersAreHeldWithinTheGridAndMustBeWhole) {
    Known k;
    for (const auto& [text, plane] : {std::pair{"99", 4}, std::pair{"0", 1}, std::pair{"-3", 1}, std::pair{"3", 3}}) {
        SCOPED_TRACE(text);
        k.view.sectionNumber[2] = text;
        k.g.NewSection = 10;
        k.Draw();
        EXPECT_EQ(k.g.SectionNum, plane);
    }
    // Not a whole number: the conversion error, nothing changed.
    const QImage before = k.g.b1.copy();
    k.view.sectionNumber[0] = "2.5";
    k.g.NewSection = 8;
    EXPECT_THROW(k.g.DrawPicture(true), platform::ConvertError);
    EXPECT_EQ(k.g.Section, 10);
    EXPECT_EQ(k.g.SectionNum, 3);
    EXPECT_EQ(k.g.b1, before);
}

TEST(GeometryExtraction, ProjectionsOfTheGasCells) {
    Known k;
    k.Show(9, 4);  // the fast gas (5, 0, 0) at column 5, row 3
    for (const auto& [code, pr] : {std::pair{29, 5.0}, std::pair{30, 5.0}, std::pair{31, 0.0}}) {
        k.g.SetTypeProection(code);
        EXPECT_DOUBLE_EQ(k.g.Pr(5, 3), pr) << code;
    }
    // Only gas cells: the inlet/outlet keeps 0 whatever the plane.
    k.Show(10, 3);
    EXPECT_EQ(k.g.Pr(6, 3), 0);
    GeometryBench<> fresh(2, 2);
    fresh.region.SimpleConditions[0] = editortest::Full(3, 4, 0, 1, 1, 1);
    fresh.Draw();
    EXPECT_EQ(fresh.g.Pr(1, 1), 0);  // never set: nothing computed
}

TEST(GeometryExtraction, LineSectionsAreTheSameDrawnEitherWay) {
    for (const int plane : {8, 9, 10}) {
        SCOPED_TRACE(plane);
        Known forth, back;
        for (Known* k : {&forth, &back}) k->Show(plane, 3);
        forth.g.SetCoordinateLine(1, 4, 1, 3);
        back.g.SetCoordinateLine(4, 1, 3, 1);
        ASSERT_EQ(forth.g.Section, 11);
        ASSERT_EQ(forth.g.CoordinatesDifferSection.size(), back.g.CoordinatesDifferSection.size());
        for (std::size_t n = 1; n < forth.g.CoordinatesDifferSection.size(); ++n) {
            EXPECT_EQ(forth.g.CoordinatesDifferSection[n].x, back.g.CoordinatesDifferSection[n].x);
            EXPECT_EQ(forth.g.CoordinatesDifferSection[n].y, back.g.CoordinatesDifferSection[n].y);
        }
        // Across the picture the depth of the plane, up it the line; each
        // cell what its region cell holds, the pair (U, V) in any plane.
        const TGraphSection& g = forth.g;
        const int depth = plane == 8 ? 6 : plane == 9 ? 5 : 4;
        EXPECT_EQ(g.NumX, depth);
        EXPECT_EQ(g.NumY, g.LengthCoordDifSection);
        const editor::TRegionBase& r = forth.region;
        for (int i = 1; i <= g.NumX; ++i)
            for (int j = 1; j <= g.NumY; ++j) {
                const common::TPoint3D p = g.SectionPole(i, j);
                ASSERT_EQ(g.TC(i, j), r.Pole.TypeCell(p.x, p.y, p.z));
                const int type = g.TC(i, j), n = r.Pole.NumberCondition(p.x, p.y, p.z);
                if (type == 0 || type == 7) {
                    const editor::TFullCondition& c =
                        type == 0 ? r.SimpleConditions[static_cast<std::size_t>(n)]
                                  : r.InletOutletConditions[static_cast<std::size_t>(n)];
                    EXPECT_EQ(g.T(i, j), c.E);
                    EXPECT_EQ(g.V(i, j).x, c.U);
                    EXPECT_EQ(g.V(i, j).y, c.V);
                }
                EXPECT_FALSE(g.CellFixed(i, j));
                EXPECT_FALSE(g.CellMarked(i, j));
            }
    }
}

TEST(GeometryRanges, TheDialogsRangeRules) {
    const struct {
        const char* what;
        Extended low, high;  // the temperatures of the two gas cells
        bool found;
        Extended mn, mx;
    } cases[] = {
        {"as found", 250, 320, true, 250, 320},
        {"symmetric stays", -10, 10, true, -10, 10},
        {"collapsed, widened", 300, 300, true, 270, 330},
        {"collapsed below zero, ordered", -300, -300, true, -330, -270},
        {"collapsed at zero", 0, 0, true, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GeometryBench<> b(2, 1);
        b.region.SimpleConditions[0] = editortest::Full(0, 0, 0, c.low, 1, 1);
        b.Type(2, 1, 1, 0, editortest::AddFull(b.region, editor::kSimpleKind, editortest::Full(0, 0, 0, c.high, 1, 1)));
        b.g.DrawType = 2;
        b.Draw();
        Extended mn = -1, mx = -1;
        ASSERT_EQ(b.g.GetMinMaxAdditionalValue(2, mn, mx), c.found);
        EXPECT_DOUBLE_EQ(mn, c.mn);
        EXPECT_DOUBLE_EQ(mx, c.mx);
    }
    // Nothing admitted (the cell-type picture) or an unknown quantity: the
    // dialog's fields stay as they are.
    GeometryBench<> b(2, 1);
    b.Draw();
    Extended mn = 7, mx = 8;
    EXPECT_FALSE(b.g.GetMinMaxAdditionalValue(2, mn, mx));
    b.g.DrawType = 2;
    EXPECT_FALSE(b.g.GetMinMaxAdditionalValue(55, mn, mx));
    EXPECT_EQ(mn, 7);
    EXPECT_EQ(mx, 8);
}

}  // namespace
}  // namespace editor_geometry
