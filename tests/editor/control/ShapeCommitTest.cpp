// The shape commits: the cells each shape paints, its undo records and the
// shapes whose two ends share a cell.
#include <cmath>
#include <map>

#include "tests/editor/control/PaintingFixture.h"

namespace painting_test {
namespace {

// The type that the fixture's painter lays down when a test has not chosen another item.
constexpr int W = editor::kAutomatonWall;

// The longer axis advances cell by cell and the other is rounded. The expected cells fit rounding
// the offset from the start with halves going to the even number: from (1, 1) to (5, 3) the
// offsets 0.5 and 1.5 become 0 and 2, so y is 1 at x = 2 and 3 at x = 4. The same cells must come
// out from the other end.
TEST_F(Painting, LinesPaintTheRoundedCellsFromEitherEnd) {
    struct Case {
        int x1, x2, y1, y2;
        std::set<Cell> cells;
    } cases[] = {
        {1, 5, 1, 3, {{1, 1, 1}, {2, 1, 1}, {3, 2, 1}, {4, 3, 1}, {5, 3, 1}}},
        {5, 1, 3, 1, {{1, 1, 1}, {2, 1, 1}, {3, 2, 1}, {4, 3, 1}, {5, 3, 1}}},
        {2, 3, 1, 6, {{2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {3, 4, 1}, {3, 5, 1}, {3, 6, 1}}},
        {4, 4, 4, 4, {{4, 4, 1}}},
    };
    for (const Case& c : cases) {
        Make(8, 8, 1);
        painter.CommitLine(c.x1, c.x2, c.y1, c.y2, 1);
        EXPECT_EQ(CellsOf(W), c.cells) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        // One record per cell: neither the ends nor a line of a single cell may be recorded twice.
        EXPECT_EQ(journal.NumberOperations(), static_cast<int>(c.cells.size()));
    }
}

TEST_F(Painting, CirclesByRadius) {
    struct Case {
        int px, py;
        bool filled;
        std::size_t cells;
        bool centre;
    } cases[] = {
        {5, 5, true, 0, false},   // release on the centre
        {6, 5, false, 1, true},   // radius 1: the centre only
        {7, 5, true, 9, true},    // filled radius 2
        {7, 5, false, 8, false},  // empty radius 2: the ring around it
    };
    for (const Case& c : cases) {
        Make(9, 9, 1);
        // The first point is the centre and the distance to the second is the radius R. A cell
        // belongs to the disc when its squared distance is strictly below R * R: for R = 2 that
        // admits 0, 1 and 2 but not 4, which gives the 3 × 3 block of 9 cells.
        painter.CommitCircle(5, c.px, 5, c.py, 1, c.filled);
        EXPECT_EQ(CellsOf(W).size(), c.cells) << c.px << " " << c.filled;
        EXPECT_EQ(Type(5, 5) == W, c.centre);
    }
    // Near the corner the last column and row are painted, nothing beyond.
    Make(9, 9, 1);
    // The centre is the corner cell (9, 9) and the radius 3, so about three quarters of the disc
    // falls outside the region and has to be clipped.
    painter.CommitCircle(9, 6, 9, 9, 1, true);
    const std::set<Cell> got = CellsOf(W);
    EXPECT_TRUE(got.count({9, 9, 1}) && got.count({7, 9, 1}) && got.count({9, 7, 1}));
    for (const Cell& c : got) EXPECT_LE(std::hypot(std::get<0>(c) - 9, std::get<1>(c) - 9), 3);
}

TEST_F(Painting, EmptyRectangleRecordsCornersTwiceAndUndoRestoresThem) {
    Make(6, 8, 1);
    // A particle and a condition number are planted under the outline, so that the undo has to
    // bring back more than a uniform background.
    region.Pole.TypeCell(2, 3, 1) = editor::kParticle;
    region.Pole.NumberCondition(2, 4, 1) = 7;
    const auto before = Snapshot();
    // Both vertical sides fall on the same column, so each of its five cells is recorded twice.
    // The horizontal sides shrink to (2, 2) and (2, 6) and add a third record there, 12 in total.
    painter.CommitRectangle(2, 2, 2, 6, 1, false);  // one column, five rows
    std::map<Cell, int> times;
    for (const Cell& c : Recorded()) ++times[c];
    EXPECT_EQ(times, (std::map<Cell, int>{{{2, 2, 1}, 3}, {{2, 3, 1}, 2}, {{2, 4, 1}, 2}, {{2, 5, 1}, 2}, {{2, 6, 1}, 3}}));
    const auto after = Snapshot();
    // However often a cell was recorded, the replay must end with its first state, the particle at
    // (2, 3) and the number 7 at (2, 4) among them.
    journal.Execute();
    EXPECT_EQ(Snapshot(), before);
    journal.Execute();  // and the next replay redoes
    EXPECT_EQ(Snapshot(), after);

    Make(6, 6, 1);
    // Given from the far corner to the near one, the rectangle is still walked from low to high,
    // column by column, with one record per cell.
    painter.CommitRectangle(4, 2, 4, 2, 1, true);
    EXPECT_EQ(Recorded(), (std::vector<Cell>{{2, 2, 1}, {2, 3, 1}, {2, 4, 1}, {3, 2, 1}, {3, 3, 1}, {3, 4, 1},
                                             {4, 2, 1}, {4, 3, 1}, {4, 4, 1}}));
}

// Counts the frame calls and keeps the reported shares in order, so that both their number and the
// last value can be checked.
class CountingProgress : public editor::TFillProgress {
public:
    int frames = 0;
    std::vector<Extended> shares;
    void Frame() override { ++frames; }
    void Progress(Extended s) override { shares.push_back(s); }
};

TEST_F(Painting, FillAllShowsItsProgressOnlyForLargeLayers) {
    // A layer of 200 × 200 is large enough to show progress and one of 100 × 100 is not. The large
    // one reports 200 shares for its 40000 cells, one per 200 cells painted, and must finish at
    // exactly 1.
    for (int n : {200, 100}) {
        Make(n, n, 1);
        CountingProgress progress;
        painter.FillAll(&progress);
        EXPECT_EQ(CellsOf(W).size(), static_cast<std::size_t>(n * n));
        EXPECT_EQ(journal.NumberOperations(), n * n);
        EXPECT_EQ(progress.frames, n == 200 ? 1 : 0);
        EXPECT_EQ(progress.shares.size(), n == 200 ? 200u : 0u);
        // The small layer reports nothing, and back() on an empty vector is undefined.
        if (n == 200) {
            EXPECT_EQ(progress.shares.back(), 1);
        }
    }
}

TEST_F(Painting, BallsInFlatAndSpatialRegions) {
    Make(9, 9, 1);
    // Squared distances below 9 let both offsets run from -2 to 2, since 4 + 4 = 8 still passes,
    // so the disc is a full 5 × 5 square.
    painter.CommitSphere(5, 8, 5, 5, true);  // radius 3 in a flat region: the disc
    EXPECT_EQ(CellsOf(W).size(), 25u);
    Make(9, 9, 9);
    painter.CommitSphere(5, 6, 5, 5, false);  // radius 1: the centre alone
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{5, 5, 1}}));
    Make(7, 7, 7);
    painter.CommitSphere(4, 6, 4, 4, false);  // radius 2 around (4, 4, 1): the shell only
    EXPECT_FALSE(CellsOf(W).empty());
    for (const Cell& c : CellsOf(W)) {
        const int d2 = (std::get<0>(c) - 4) * (std::get<0>(c) - 4) + (std::get<1>(c) - 4) * (std::get<1>(c) - 4) +
                       (std::get<2>(c) - 1) * (std::get<2>(c) - 1);
        // The shell lies between the radii 1 and 2, the inner one included: the centre itself, at
        // distance 0, must stay unpainted.
        EXPECT_TRUE(d2 < 4 && d2 >= 1) << d2;
    }
}

TEST_F(Painting, ConeDiscsShrinkLayerByLayer) {
    // The widest disc, of radius 5, reaches four cells from the centre at 7, that is 3 to 11.
    // Nothing is clipped on 13 × 13, so the painted count can be compared with a whole disc.
    Make(13, 13, 6);
    ctx.Depth = 5;
    // Use also hands the depth set above to the painter, so no separate Apply is needed here.
    Use("Стенка");
    painter.CommitCone(7, 7, 7, 7, 5, 1);
    for (int z = 1; z <= 5; ++z) {
        // The radius falls from 5 in layer 1 to 1 in layer 5, where the disc is the centre cell
        // alone.
        const int R = 6 - z;
        int disc = 0, painted = 0;
        for (int l = -R; l <= R; ++l)
            for (int m = -R; m <= R; ++m) disc += l * l + m * m < R * R;
        for (int y = 1; y <= 13; ++y)
            for (int x = 1; x <= 13; ++x) painted += Type(x, y, z) == W;
        EXPECT_EQ(painted, disc) << "layer " << z;
    }
    // Depth 5 ends at layer 5, so layer 6 must be untouched.
    for (int y = 1; y <= 13; ++y)
        for (int x = 1; x <= 13; ++x) EXPECT_NE(Type(x, y, 6), W);
}

// Both ends in one cell: the single cell or layer, no division by zero.
TEST_F(Painting, BodiesWithBothEndsInOneCellPaintTheirLayer) {
    Make(9, 9, 4);
    painter.CommitLine3D(3, 3, 4, 4, 2, 2);
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{3, 4, 2}}));

    Make(9, 9, 4);
    ctx.SectionNum = 2;
    Apply();
    painter.CommitCone(5, 5, 5, 5, 2, 2);  // depth 1: the near and the far layer are one
    EXPECT_EQ(CellsOf(W).size(), 9u);
    for (const Cell& c : CellsOf(W)) EXPECT_EQ(std::get<2>(c), 2);

    Make(9, 9, 4);
    // The section number 2 survives Make, so this pyramid also lands in layer 2. Its base and top
    // are the same 3 × 2 rectangle, hence 6 cells.
    painter.CommitPyramid(2, 4, 2, 3, 2, 4, 2, 3, true);
    EXPECT_EQ(CellsOf(W).size(), 6u);
    for (const Cell& c : CellsOf(W)) EXPECT_EQ(std::get<2>(c), 2);
}

TEST_F(Painting, Line3DPaintsSingleCellsEvenInIntervalMode) {
    Make(8, 8, 8);
    ctx.DepthMode = false;
    ctx.IntervalBoundary1 = 1;
    ctx.IntervalBoundary2 = 8;
    Apply();
    // If the interval were applied to each cell, it would spread over the 8 layers. The body has
    // its own z for each step, so the count must be 8 and not a multiple of it.
    painter.CommitLine3D(1, 5, 1, 3, 1, 8);  // z is the longest axis
    EXPECT_EQ(CellsOf(W).size(), 8u);
    std::set<int> layers;
    for (const Cell& c : CellsOf(W)) layers.insert(std::get<2>(c));
    EXPECT_EQ(layers.size(), 8u);  // one cell in each layer
    EXPECT_EQ(Type(1, 1, 1), W);
    EXPECT_EQ(Type(5, 3, 8), W);
    EXPECT_FALSE(painter.Context().DepthMode);  // the mode comes back
}

TEST_F(Painting, RightButtonLineRunsThroughTheDepthOrTheInterval) {
    Make(6, 6, 6);
    ctx.Section = editor::kSectionY;
    ctx.SectionNum = 2;
    ctx.Depth = 3;
    Apply();
    // On section Y the arguments are x and z, while y comes from the section number and the depth:
    // 2, 3, 4. The three axes advance together, one cell per layer.
    painter.CommitLine3DAcross(1, 3, 1, 3);  // y from 2 to 4
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{1, 2, 1}, {2, 3, 2}, {3, 4, 3}}));
    Make(6, 6, 6);
    ctx.DepthMode = false;
    // The interval is given backwards and must still cover layers 1 to 6. The section is still Y,
    // so the equal ends (4, 5) give a straight run along y.
    ctx.IntervalBoundary1 = 6;
    ctx.IntervalBoundary2 = 1;
    Apply();
    painter.CommitLine3DAcross(4, 4, 5, 5);
    EXPECT_EQ(CellsOf(W).size(), 6u);
    for (int y = 1; y <= 6; ++y) EXPECT_EQ(Type(4, y, 5), W);
}

TEST_F(Painting, FullPyramidNarrowsLayerByLayer) {
    Make(9, 9, 4);
    ctx.Depth = 3;
    Apply();
    // The base is 2 .. 8 on both axes and the top 4 .. 6, so the middle layer is 3 .. 7: 49, 25
    // and 9 cells.
    painter.CommitPyramid(8, 2, 2, 8, 4, 6, 6, 4, true);  // corners in any order
    // Layers count from 1, so entry 0 only pads the table; layer 4 lies beyond the depth.
    const int want[] = {0, 49, 25, 9, 0};
    for (int z = 1; z <= 4; ++z) {
        int n = 0;
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) n += Type(x, y, z) == W;
        EXPECT_EQ(n, want[z]) << "layer " << z;
    }
    EXPECT_EQ(Type(3, 3, 2), W);
    EXPECT_NE(Type(2, 2, 2), W);
}

// A hollow pyramid: its surface takes the choice; the inside is emptied by
// a type, and a flag item changes flags only.
TEST_F(Painting, HollowPyramidSurfaceAndInside) {
    const auto build = [&](const std::string& choice) {
        Make(9, 9, 9, editor::kParticle);
        ctx.SectionNum = 2;
        ctx.Depth = 5;  // layers 2 .. 6
        Use(choice);
        // Base and top are equal, so the body is a cube of 5 × 5 × 5 and its inside the 3 × 3 × 3
        // cells one step in from each face.
        painter.CommitPyramid(2, 6, 2, 6, 2, 6, 2, 6, false);
    };
    const auto inside = [](int x, int y, int z) { return x >= 3 && x <= 5 && y >= 3 && y <= 5 && z >= 3 && z <= 5; };
    const auto body = [](int x, int y, int z) { return x >= 2 && x <= 6 && y >= 2 && y <= 6 && z >= 2 && z <= 6; };

    build("Стенка");
    for (int z = 1; z <= 9; ++z)
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                // The inside is tested first because it is also part of the body. Particles
                // outside must survive, while those inside give way to empty sites.
                const int want = inside(x, y, z) ? editor::kEmptySite : body(x, y, z) ? W : editor::kParticle;
                ASSERT_EQ(Type(x, y, z), want) << x << "," << y << "," << z;
                ASSERT_FALSE(region.Pole.Full(x, y, z));
            }

    build("Fix");
    for (int z = 1; z <= 9; ++z)
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                // With a flag item the particles keep their type even inside, where a type item
                // would have emptied them, and the flag appears on the surface cells alone.
                ASSERT_EQ(Type(x, y, z), editor::kParticle) << x << "," << y << "," << z;
                ASSERT_EQ(region.Pole.fixed(x, y, z), body(x, y, z) && !inside(x, y, z));
            }
    EXPECT_EQ(painter.Context().Choice, "Fix");
}

TEST_F(Painting, ConeAndPyramidAppendToTheJournal) {
    Make(9, 9, 3);
    const auto before = Snapshot();
    painter.CommitLine(1, 5, 1, 1, 1);
    const int line = journal.NumberOperations();
    ctx.Depth = 3;
    Apply();
    painter.CommitCone(5, 5, 5, 5, 2, 1);
    EXPECT_GT(journal.NumberOperations(), line);
    // One replay takes back the line together with the cone, since the cone's records were added
    // to the line's.
    journal.Execute();
    EXPECT_EQ(Snapshot(), before);

    // Two ordinary commits: the undo takes back the second only.
    Make(9, 9, 1);
    painter.CommitLine(1, 5, 1, 1, 1);
    const auto afterFirst = Snapshot();
    painter.CommitRectangle(2, 4, 3, 5, 1, true);
    journal.Execute();
    EXPECT_EQ(Snapshot(), afterFirst);
}

// The geometry editors paint the shown section, the automaton editors
// layer 1 whatever the section.
TEST_F(Painting, SectionPainterPaintsTheShownSection) {
    Make(5, 6, 7);
    editor::TSectionPainter geometry(region, journal, random);
    ctx.Section = editor::kSectionX;
    ctx.SectionNum = 4;
    ctx.Choice = "Стенка";
    // Apply serves the fixture's own painter, so this one has to be given the context directly
    // before it commits.
    geometry.Begin(ctx);
    geometry.CommitLine(1, 3, 2, 2, 1);
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{4, 1, 2}, {4, 2, 2}, {4, 3, 2}}));
    Make(5, 6, 7);
    ctx.Choice = "Стенка";
    Apply();
    // The context still says section X, number 4, but this painter ignores it and puts the same
    // line in layer 1 along x.
    painter.CommitLine(1, 3, 2, 2, 1);
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{1, 2, 1}, {2, 2, 1}, {3, 2, 1}}));
}

}  // namespace
}  // namespace painting_test
