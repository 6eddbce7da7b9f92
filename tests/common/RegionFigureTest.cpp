/*
 * Checks the drawing data built from a grid of typed cells: faces and edges of cubes, axes and
 * surrounding box, and velocity arrows. A test fills a small grid, builds a figure of the region
 * or of one plane from it, and compares counts and coordinates with values worked out by hand.
 * Arrows are added afterwards to the same figure, from a flow that wraps the same grid, because
 * their tails are placed relative to the centre the figure holds. Cells, faces, lines and points
 * are numbered from 1, and a cell is 10 units long.
 */
#include "common/RegionFigure.h"

#include <gtest/gtest.h>

#include <vector>

namespace common {
namespace {

// A little grid of cell types with a gas layer around it.
class TGrid : public TCellTypeSource {
public:
    // Two extra cells per axis hold the surrounding layer, so indices 0 and n + 1 are valid for
    // neighbour lookups. All cells start as 0, the gas type, and a test sets just the others.
    TGrid(int nx, int ny, int nz) : nx_(nx), ny_(ny), nz_(nz), t_((nx + 2) * (ny + 2) * (nz + 2), 0) {}
    int SizeX() const override { return nx_; }
    int SizeY() const override { return ny_; }
    int SizeZ() const override { return nz_; }
    int CellType(int i, int j, int k) const override { return t_[Index(i, j, k)]; }
    void Set(int i, int j, int k, int t) { t_[Index(i, j, k)] = t; }

private:
    // k runs fastest. In a 4 x 4 x 4 grid each axis has 6 entries, so cell (2, 2, 2) is at (2 * 6
    // + 2) * 6 + 2 = 86. There is no range check.
    int Index(int i, int j, int k) const { return (i * (ny_ + 2) + j) * (nz_ + 2) + k; }
    int nx_, ny_, nz_;
    std::vector<int> t_;
};

// The grid with one velocity for every cell.
class TFlow : public TVectorSource {
public:
    explicit TFlow(TGrid& g, Extended u, Extended v, Extended w) : g_(g), u_(u), v_(v), w_(w) {}
    int SizeX() const override { return g_.SizeX(); }
    int SizeY() const override { return g_.SizeY(); }
    int SizeZ() const override { return g_.SizeZ(); }
    int CellType(int i, int j, int k) const override { return g_.CellType(i, j, k); }
    bool CellVector(int, int, int, Extended& U, Extended& V, Extended& W) const override {
        U = u_;
        V = v_;
        W = w_;
        return true;
    }

private:
    // Held by reference: the grid must outlive the flow, and later changes to its cells show
    // through.
    TGrid& g_;
    Extended u_, v_, w_;
};

struct CountCase {
    const char* name;
    std::vector<std::array<int, 4>> cells;  // i, j, k, type
    // False leaves out the faces between cells of different types, so that just the faces towards
    // gas remain.
    bool all;
    int faces, lines;
};

TEST(RegionFigure, FaceAndEdgeCounts) {
    // The counts follow from 6 faces and 12 edges per cube. Two joined cubes of one type lose the
    // 2 touching faces, 12 - 2 = 10, and keep 4 edges at each end plus 4 long sides of 2 pieces,
    // 16. The L has 3 * 6 - 4 = 14 faces; its edges are 8 around the top, 8 around the bottom, 5
    // upright convex ones and the concave one twice, 23.
    const CountCase cases[] = {
        {"one wall in gas", {{2, 2, 2, 2}}, true, 6, 12},
        // The pair looks like one box: no face between them, long sides in two pieces.
        {"two walls of one type", {{2, 2, 2, 2}, {3, 2, 2, 2}}, true, 10, 16},
        {"two walls along z", {{2, 2, 2, 1}, {2, 2, 3, 1}}, true, 10, 16},
        // Different types: the face between them on both cubes.
        {"wall beside an inlet", {{2, 2, 2, 2}, {3, 2, 2, 4}}, true, 12, 24},
        {"wall beside an inlet, gas faces only", {{2, 2, 2, 2}, {3, 2, 2, 4}}, false, 10, 16},
        {"a wall without gas neighbour makes no cube", {{2, 2, 2, 3}}, true, 0, 0},
        {"only gas", {}, true, 0, 0},
        // An L of three cubes: a concave fold is made once for each face.
        {"an L in the plane", {{2, 2, 2, 2}, {3, 2, 2, 2}, {2, 3, 2, 2}}, true, 14, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGrid g(4, 4, 4);
        for (const auto& cell : c.cells) g.Set(cell[0], cell[1], cell[2], cell[3]);
        TDvigFigure f;
        BuildRegionFigure(g, c.all, f);
        EXPECT_EQ(f.NumberFigurRectangles(), c.faces);
        EXPECT_EQ(f.NumberFigurLines(), c.lines);
        // Faces are numbered from 1, so the vector has one more element than there are faces.
        EXPECT_EQ(f.Rectangles.size(), static_cast<std::size_t>(c.faces) + 1);
        // The observer's distance has to exceed the radius, or part of the figure could lie behind
        // the eye.
        EXPECT_GT(f.ViewCoefficient, f.FigureRadius());
        // Every border slot names an edge joining two corners of its face.
        for (int r = 1; r <= f.NumberFigurRectangles(); ++r) {
            const auto& q = f.Rectangles[r];
            // The first corner is repeated at the end so that side s always runs from corners[s]
            // to corners[s + 1], the fourth side included.
            const int corners[5] = {q.p1, q.p2, q.p3, q.p4, q.p1};
            const int slots[4] = {q.line1, q.line2, q.line3, q.line4};
            for (int s = 0; s < 4; ++s) {
                // Zero means that no line is drawn on this side, as on the flat seam between two
                // cubes of one type.
                if (slots[s] == 0) continue;
                const auto& l = f.Lines[slots[s]];
                // The edge may run either way, since neighbouring faces can pass through the same
                // two corners in opposite order.
                const bool same = (l.First == corners[s] && l.Second == corners[s + 1]) ||
                                  (l.Second == corners[s] && l.First == corners[s + 1]);
                EXPECT_TRUE(same) << "face " << r << " slot " << s;
            }
        }
    }
}

TEST(RegionFigure, ColoursAndOutlinesByType) {
    struct Case {
        int type;
        bool rectfon;
        platform::TColor x, y;
    };
    const Case cases[] = {
        {1, true, 0x646464, 0x787878},
        {2, false, 0x808080, 0x808080},
        {4, false, 0x008000, 0x008000},
        {5, false, 0x646464, 0x787878},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TGrid g(3, 3, 3);
        g.Set(2, 2, 2, c.type);
        TDvigFigure f;
        BuildRegionFigure(g, true, f);
        // Stops the test here if the count is wrong, before faces 1 and 3 are read by index.
        ASSERT_EQ(f.NumberFigurRectangles(), 6);
        EXPECT_EQ(f.Rectangles[1].rectfon, c.rectfon);
        EXPECT_EQ(f.Rectangles[1].color, c.x);  // across x
        EXPECT_EQ(f.Rectangles[3].color, c.y);  // across y
        // Edges along x, y, z carry 5, 6, 7.
        int along[8] = {};
        // The direction code itself is the index, hence the 8 elements for codes up to 7. Four
        // edges for each direction account for all 12 of the cube.
        for (int e = 1; e <= f.NumberFigurLines(); ++e) ++along[f.Lines[e].direct];
        EXPECT_EQ(along[5], 4);
        EXPECT_EQ(along[6], 4);
        EXPECT_EQ(along[7], 4);
    }
}

TEST(RegionFigure, CentredWithAxesBoxAndObserver) {
    TGrid g(4, 2, 2);
    // Walls in two opposite corner cells make the figure span the whole region: 4 * 10 = 40 along
    // x and 20 along y and z, which puts the centre at (20, 10, 10). With w = 40 the observer's
    // distance is (400 - 40) / 2 = 180.
    g.Set(1, 1, 1, 2);
    g.Set(4, 2, 2, 2);
    TDvigFigure f;
    const TRegionFigureInfo info = BuildRegionFigure(g, true, f);
    EXPECT_EQ(info.Cubes, 2);
    EXPECT_EQ(info.MaxCoordinate, 40);
    EXPECT_EQ(f.ViewCoefficient, 180);  // (10 w - w) / 2
    EXPECT_EQ(f.CenterCoordinate_X, 20);
    EXPECT_EQ(f.CenterCoordinate_Y, 10);
    EXPECT_EQ(f.CenterCoordinate_Z, 10);
    EXPECT_EQ(f.NumberAddLines[1], 3);
    EXPECT_EQ(f.NumberAddLines[2], 12);
    EXPECT_EQ(f.NumberAddRectangles[2], 6);

    // An empty region keeps the observer outside a figure of nothing.
    TGrid empty(2, 2, 2);
    TDvigFigure e;
    BuildRegionFigure(empty, true, e);
    EXPECT_GT(e.ViewCoefficient, 0);
    EXPECT_TRUE(e.ProjectPoint({0, 0, 0}).Visible);
}

TEST(RegionFigure, WholeRegionArrowsOnTheThinningGridAboveTheThreshold) {
    // The arrow counts come from the cells picked, less those that carry none. Frequency 2 with
    // phase 0 picks indices 2 and 4, so 2 * 2 * 2 = 8 cells, among them all three special ones,
    // two of which get no arrow. Phase 1 picks 1 and 3 and meets none of them. Frequency 5 finds
    // no multiple of 5 in 1 to 4. A speed equal to the minimum is not enough.
    struct Case {
        const char* name;
        int freq, phase;
        Extended minimum;
        int arrows;
    };
    // 4 x 4 x 4 cells moving at 1 m/s along x, a wall at (2, 2, 2), an
    // inlet at (4, 4, 4) and an outlet (6) at (2, 2, 4).
    const Case cases[] = {
        {"every cell", 1, 0, 0.1, 64 - 2},
        {"every second: 2 and 4", 2, 0, 0.1, 8 - 2},
        {"phase 1: 1 and 3", 2, 1, 0.1, 8},
        {"threshold equal to the speed", 1, 0, 1.0, 0},
        {"frequency larger than the region", 5, 0, 0.1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGrid g(4, 4, 4);
        g.Set(2, 2, 2, 2);
        g.Set(4, 4, 4, 4);
        g.Set(2, 2, 4, 6);
        TDvigFigure f;
        BuildRegionFigure(g, true, f);
        TFlow flow(g, 1, 0, 0);
        TArrowSettings s;
        s.Frequency_X = s.Frequency_Y = s.Frequency_Z = c.freq;
        s.PhaseX = s.PhaseY = s.PhaseZ = c.phase;
        s.MinVectorScale = c.minimum;
        EXPECT_EQ(BuildRegionArrows(flow, s, f), c.arrows);
        EXPECT_EQ(f.NumberAddLines[3], c.arrows);
        // Each arrow has its own tail and head point, shared with no other arrow.
        EXPECT_EQ(f.NumberAddPoints[3], 2 * c.arrows);
        for (int n = 1; n <= c.arrows; ++n) {
            const auto& tail = f.AdditionalPoints[3][f.AdditionalLines[3][n].First];
            const auto& head = f.AdditionalPoints[3][f.AdditionalLines[3][n].Second];
            EXPECT_EQ(head.x - tail.x, 4);  // 200 * 0.02 * 1 m/s
            EXPECT_EQ(head.y, tail.y);
            EXPECT_EQ(head.z, tail.z);
            // Tails at cell centres of the centred figure.
            EXPECT_EQ((tail.x + f.CenterCoordinate_X) % 10, 5);
            // Points are stored relative to the centre, so it is added back before taking the
            // remainder. Cell 1 has its tail at 5 - 20 = -15, which gives 5 again; -15 % 10 alone
            // would be -5.
            EXPECT_EQ((tail.y + f.CenterCoordinate_Y) % 10, 5);
        }
    }
    // A diagonal velocity: the head moves along every axis by its component.
    TGrid g(2, 2, 2);
    g.Set(1, 1, 1, 2);
    TDvigFigure f;
    BuildRegionFigure(g, true, f);
    TFlow flow(g, 1, -2, 0.5);
    TArrowSettings s;
    // One m/s now makes 200 * 0.05 = 10 units, so (1, -2, 0.5) becomes (10, -20, 5). Of the 8
    // cells the wall carries no arrow, which leaves 7.
    s.VectorScale = 0.05;
    ASSERT_EQ(BuildRegionArrows(flow, s, f), 7);
    const auto& tail = f.AdditionalPoints[3][1];
    const auto& head = f.AdditionalPoints[3][2];
    EXPECT_EQ(head.x - tail.x, 10);
    EXPECT_EQ(head.y - tail.y, -20);
    EXPECT_EQ(head.z - tail.z, 5);
}

TEST(RegionFigure, PlaneArrowsOfAllThreeKindsFollowOneAnother) {
    TGrid g(4, 4, 4);
    g.Set(2, 2, 2, 2);  // a wall carries none
    g.Set(2, 2, 4, 6);  // an outlet carries one on planes
    TDvigFigure f;
    BuildRegionFigure(g, true, f);
    TFlow flow(g, 0, 0, 1);
    TArrowSettings s;
    struct Case {
        int section, num, arrows;
    };
    // Sections 8, 9 and 10 are planes across x, y and z. A plane has 4 * 4 = 16 cells, less one
    // where it passes through the wall; plane 4 across z meets just the outlet and keeps all 16.
    // Plane numbers 0 and 5 lie outside the region and section 7 is no plane, so they give
    // nothing.
    const Case cases[] = {{8, 2, 15}, {9, 2, 15}, {10, 2, 15}, {10, 4, 16}, {10, 0, 0}, {10, 5, 0}, {7, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section * 10 + c.num);
        // The last argument is the number of arrows to keep in front of the new ones; 0 starts
        // afresh. The result counts the new arrows alone.
        EXPECT_EQ(AppendPlaneArrows(flow, c.section, c.num, s, f, 0), c.arrows);
        for (int n = 1; n <= c.arrows; ++n) {
            const auto& tail = f.AdditionalPoints[3][2 * n - 1];
            const auto& head = f.AdditionalPoints[3][2 * n];
            EXPECT_EQ(head.z - tail.z, 4);
            const int normal[3] = {tail.x + f.CenterCoordinate_X, tail.y + f.CenterCoordinate_Y,
                                   tail.z + f.CenterCoordinate_Z};
            // Plane 2 lies at 10 * 2 - 5 = 15, the middle of its cells. Section 7 yields no
            // arrows, so the loop never runs with an index of -1.
            EXPECT_EQ(normal[c.section - 8], 10 * c.num - 5);  // on the plane
        }
    }
    // A second plane goes behind the first, which stays.
    ASSERT_EQ(AppendPlaneArrows(flow, 8, 1, s, f, 0), 16);
    // A copy, so that the second call cannot change the value it is compared with.
    const TPoint3D first = f.AdditionalPoints[3][1];
    ASSERT_EQ(AppendPlaneArrows(flow, 9, 3, s, f, 16), 16);
    EXPECT_EQ(f.NumberAddLines[3], 32);
    EXPECT_EQ(f.AdditionalPoints[3][1].y, first.y);
    EXPECT_EQ(f.AdditionalLines[3][32].Second, 64);
    // Thinning within the plane: every second j and k.
    s.Frequency_Y = s.Frequency_Z = 2;
    // Indices 2 and 4 on both axes of the plane leave 2 * 2 = 4 arrows.
    EXPECT_EQ(AppendPlaneArrows(flow, 8, 1, s, f, 0), 4);
}

TEST(RegionFigure, PlaneViewPutsTheInPlaneComponentsInThePicture) {
    struct Case {
        int section;
        int depth, dy, dz;  // with (U, V, W) = (1, 2, 3) and 200 * 0.02 = 4
    };
    // The component across the plane becomes the depth and the other two span the picture. For
    // section 9 the depth is -4 * 2 = -8, with the sign turned, while U gives 4 and W gives 12.
    const Case cases[] = {{8, 4, 8, 12}, {9, -8, 4, 12}, {10, 12, 4, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        TGrid g(3, 4, 5);
        g.Set(1, 1, 1, 1);
        g.Set(1, 1, 2, 5);
        g.Set(1, 2, 1, 2);  // not a square
        TFlow flow(g, 1, 2, 3);
        TDvigFigure f;
        ASSERT_TRUE(BuildPlaneFigure(g, c.section, 1, f));
        // Both wall kinds lie in every first plane through cell (1, 1, 1).
        const int squares = c.section == 10 ? 1 : 2;
        // Planes 1 across x and across y hold both (1, 1, 1) and (1, 1, 2), so two squares; plane
        // 1 across z holds just the first. The type 2 cell at (1, 2, 1) adds none.
        EXPECT_EQ(f.NumberFigurRectangles(), squares);
        EXPECT_EQ(f.Points[1].x, 0);
        TArrowSettings s;
        const int arrows = BuildPlaneViewArrows(flow, c.section, 1, s, f);
        ASSERT_GT(arrows, 0);
        const auto& tail = f.AdditionalPoints[3][1];
        const auto& head = f.AdditionalPoints[3][2];
        EXPECT_EQ(tail.x, 0);
        EXPECT_EQ(head.x, c.depth);
        EXPECT_EQ(head.y - tail.y, c.dy);
        EXPECT_EQ(head.z - tail.z, c.dz);
    }
    TGrid g(3, 3, 3);
    TDvigFigure f;
    // The grid has three planes across z, so number 4 is refused and the figure holds no squares.
    EXPECT_FALSE(BuildPlaneFigure(g, 10, 4, f));
    EXPECT_EQ(f.NumberFigurRectangles(), 0);
}

}  // namespace
}  // namespace common
