// The cell primitive: choices, fill probabilities, fixed cells, interval
// runs, marks, the swapped type table, and the pencil stroke.
#include <cmath>

#include "tests/editor/control/PaintingFixture.h"

namespace painting_test {
namespace {

// Each test builds a fresh region, sets the tool context, passes it to the painter with the chosen
// item, and then reads back both the cells and the undo journal. The two are checked together
// because a stroke must change the right cells and also leave the records that undo needs. Random
// draws are scripted where a single decision matters and come from a seeded engine where only the
// share counts. Pencil strokes take a longer path: cells gather in a buffer, and only the commit
// paints them.
constexpr int W = editor::kAutomatonWall;

// The share a probability item paints follows its own label; the empty
// items and no choice paint nothing.
TEST_F(Painting, FillProbabilityPaintsTheItemsFraction) {
    editor::TEngineRandom engine(12345);
    // This painter shares the fixture's region and journal but draws from a fixed seed, so the
    // measured shares repeat from run to run.
    editor::TCellPainter seeded(region, journal, engine);
    struct Case {
        int method;
        double share;
    } cases[] = {{0, 1},    {1, 0.8},  {2, 0.75},  {3, 2.0 / 3}, {4, 0.5},  {5, 1.0 / 3}, {8, 0.125},
                 {9, 0.1},  {12, 0.01}, {13, 0},   {15, 0},      {-1, 0}};
    for (const Case& c : cases) {
        Make(100, 100, 1);
        ctx.Method = c.method;
        ctx.Choice = "Стенка";
        seeded.Begin(ctx);
        seeded.CommitRectangle(1, 100, 1, 100, 1, true);
        // For share 0.5 the allowed miss is 4 * sqrt(0.25 / 10000) = 0.02. Shares 0 and 1 have no
        // spread, so only the 1e-12 is left and not one cell may differ.
        const double got = static_cast<double>(CellsOf(W).size()) / 10000;
        // Four standard deviations of a binomial share over 10 000 cells.
        EXPECT_NEAR(got, c.share, 4 * std::sqrt(c.share * (1 - c.share) / 10000) + 1e-12) << "item " << c.method;
        // A cell whose draw fails must leave no record, so the records number exactly the painted
        // cells.
        EXPECT_EQ(journal.NumberOperations(), static_cast<int>(CellsOf(W).size()));
    }
    // The draw is compared with the fraction itself: just below paints.
    Make(1, 1, 1);
    ctx.Method = 12;
    Use("Стенка");
    random.draws = {0.0099};
    painter.PaintCellRun(1, 1, 1, 1);
    EXPECT_EQ(Type(1, 1), W);
    Make(1, 1, 1);
    // A draw equal to the fraction does not paint: 0.01 < 0.01 is false, so the cell stays gas.
    random.draws = {0.01};
    painter.PaintCellRun(1, 1, 1, 1);
    EXPECT_EQ(Type(1, 1), editor::kGasCell);
}

TEST_F(Painting, FixedCellsKeepTheirTypeButTakeFlagItems) {
    struct Case {
        const char* choice;
        bool depthMode;
        int method;
        int type;
        bool fixed;
        int records;
    } cases[] = {
        {"Стенка", true, 0, editor::kParticle, true, 0},
        {"Стенка", true, 4, editor::kParticle, true, 0},
        {"Стенка", false, 0, editor::kParticle, true, 0},
        {"Fix", true, 0, editor::kParticle, true, 1},
        {"Unfix", true, 0, editor::kParticle, false, 1},
        {"Unfix", false, 0, editor::kParticle, false, 1},
    };
    for (const Case& c : cases) {
        Make(3, 3, 1, editor::kParticle);
        region.Pole.fixed(2, 2, 1) = true;
        ctx.DepthMode = c.depthMode;
        // With DepthMode off the run follows the interval, so both bounds are 1 to keep it on the
        // region's only layer.
        ctx.IntervalBoundary1 = ctx.IntervalBoundary2 = 1;
        ctx.Method = c.method;
        Use(c.choice);
        painter.PaintCellRun(2, 2, 1, 1);
        EXPECT_EQ(Type(2, 2), c.type) << c.choice;
        EXPECT_EQ(region.Pole.fixed(2, 2, 1), c.fixed) << c.choice;
        ASSERT_EQ(journal.NumberOperations(), c.records) << c.choice;
        // A flag record carries the flag before and after, with equal types on both sides. "Fix"
        // on a cell already fixed is still recorded, from true to true.
        if (c.records) {
            const editor::OperAct& r = journal.Operations()[0];
            EXPECT_TRUE(r.fixed1);
            EXPECT_EQ(r.fixed2, c.fixed);
            EXPECT_EQ(r.TypeCell1, r.TypeCell2);
        }
    }
}

TEST_F(Painting, TypeChangeRecordsTheOldValues) {
    Make(3, 3, 1, editor::kParticle);
    // A condition number belongs to the old type, so the type change resets it to 0. The record
    // keeps the pair 5 and 0, which lets undo restore it.
    region.Pole.NumberCondition(2, 2, 1) = 5;
    painter.PaintCellRun(2, 2, 1, 1);
    ASSERT_EQ(journal.NumberOperations(), 1);
    EXPECT_EQ(journal.Operations()[0], (editor::OperAct{2, 2, 1, editor::kParticle, W, 5, 0, false, false}));
    EXPECT_EQ(region.Pole.NumberCondition(2, 2, 1), 0);
    // Painting the type a cell has is still recorded; a text that is no
    // item and a cell outside the region change nothing.
    painter.PaintCellRun(2, 2, 1, 1);
    EXPECT_EQ(journal.NumberOperations(), 2);
    painter.PaintCellRun(4, 2, 1, 1);
    Use("Газ");
    painter.PaintCellRun(1, 1, 1, 1);
    EXPECT_EQ(journal.NumberOperations(), 2);
    EXPECT_EQ(Type(1, 1), editor::kParticle);
}

TEST_F(Painting, IntervalRunsAlongTheSectionNormal) {
    Make(6, 6, 6);
    ctx.DepthMode = false;
    ctx.IntervalBoundary1 = 2;
    ctx.IntervalBoundary2 = 5;
    ctx.Method = 4;  // a probability item does not apply to runs
    // Item 4 paints only on draws below 0.5, so 0.99 would leave the cells alone if the run asked
    // for a draw.
    random.draws = {0.99};
    Use("Стенка");
    const editor::TRegionPoint r = painter.SectionToRegion(3, 4);
    painter.PaintCellRun(r.x, r.y, r.z, 1);
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{3, 4, 2}, {3, 4, 3}, {3, 4, 4}, {3, 4, 5}}));

    Make(6, 6, 6);
    // The selection tool ignores the interval: DepthMode is still off and the bounds are still 2
    // and 5, yet only the given cell at z = 1 is painted.
    ctx.TypeMouse = editor::kToolSelection;
    ctx.Method = 0;
    Use("Стенка");
    painter.PaintCellRun(r.x, r.y, r.z, 1);
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{3, 4, 1}}));

    // A bad interval field at the press leaves bounds 0: nothing changes;
    // bounds beyond the region are cut.
    Make(6, 6, 6);
    ctx.TypeMouse = 0;
    // The second bound is still 5, so a single 0 is enough to stop the run.
    ctx.IntervalBoundary1 = 0;
    Use("Стенка");
    painter.PaintCellRun(3, 4, 1, 1);
    EXPECT_TRUE(CellsOf(W).empty());
    ctx.IntervalBoundary1 = 5;
    ctx.IntervalBoundary2 = 9;
    // On an X section the normal is x, so y = 3 and z = 4 stay put while x runs from 5. The region
    // ends at 6, which cuts 5..9 to two cells.
    ctx.Section = editor::kSectionX;
    Use("Стенка");
    painter.PaintCellRun(1, 3, 4, 1);
    EXPECT_EQ(CellsOf(W), (std::set<Cell>{{5, 3, 4}, {6, 3, 4}}));
}

// A reversed pair is put in ascending order, so "7" and "3" give 3 and 7. Text that is no whole
// number, or one too large for an int, sets both bounds to 0 even when the other field is good. An
// empty field leaves both as they were.
TEST(IntervalBounds, ReadAtThePress) {
    struct Case {
        const char *from, *to;
        int b1, b2;
    } cases[] = {
        {"2", "5", 2, 5}, {"7", "3", 3, 7}, {"2,5", "5", 0, 0}, {"x", "5", 0, 0},
        {"3", "99999999999", 0, 0}, {"", "5", 8, 9}, {"4", "", 8, 9},
    };
    for (const Case& c : cases) {
        // The start values 8 and 9 differ from 0, which tells bounds left alone from bounds
        // cleared.
        int b1 = 8, b2 = 9;
        editor::ReadIntervalBounds(c.from, c.to, b1, b2);
        EXPECT_EQ(b1, c.b1) << c.from << " " << c.to;
        EXPECT_EQ(b2, c.b2) << c.from << " " << c.to;
    }
}

TEST_F(Painting, DepthAboveOneChangesNothingInTheAutomatonEditor) {
    Make(6, 6, 1);
    painter.CommitLine(1, 5, 1, 5, 2);
    painter.CommitRectangle(1, 5, 1, 5, 2, true);
    painter.CommitCircle(3, 5, 3, 3, 2, true);
    EXPECT_TRUE(CellsOf(W).empty());
    // The same diagonal with depth 1 paints its five cells, so it was the depth that held back the
    // calls above.
    painter.CommitLine(1, 5, 1, 5, 1);
    EXPECT_EQ(CellsOf(W).size(), 5u);
}

TEST_F(Painting, MarksGoToThePlaneOrTheCellAndAreNeverRecorded) {
    common::Array2D<std::uint8_t> px(6, 6), py(6, 6), pz(6, 6);
    painter.SetMarkingPlanes({&px, &py, &pz});
    Make(6, 6, 1);
    Use("Mark");
    painter.PaintCellRun(2, 3, 1, 1);
    EXPECT_EQ(pz(2, 3), 1);
    EXPECT_FALSE(region.Pole.marked(2, 3, 1));
    // From here the mark goes into the cell's own flag, and the section's plane stays 0 at that
    // place.
    ctx.Marking3D = true;
    Use("Mark");
    painter.PaintCellRun(4, 5, 1, 1);
    EXPECT_TRUE(region.Pole.marked(4, 5, 1));
    EXPECT_EQ(pz(4, 5), 0);
    EXPECT_EQ(journal.NumberOperations(), 0);
    // Undo finds no record of the marks, so the one on the plane survives it.
    journal.Execute();
    EXPECT_EQ(pz(2, 3), 1);
    Use("Unmark");
    painter.PaintCellRun(4, 5, 1, 1);
    EXPECT_FALSE(region.Pole.marked(4, 5, 1));
}

TEST_F(Painting, TheHeatEditorSwapsTheTypeTable) {
    Make(3, 3, 1);
    painter.SetCellTypes(editor::HeatCellTypes());
    Use("Макс. температура");
    painter.PaintCellRun(1, 1, 1, 1);
    Use("Молекулы газа");
    painter.PaintCellRun(2, 1, 1, 1);
    EXPECT_EQ(Type(1, 1), 1);
    // With the fixture's default table the same text paints particles; the meaning of an item
    // depends on the table in use.
    EXPECT_EQ(Type(2, 1), editor::kGasCell);
    EXPECT_EQ(editor::HeatCellTypes().ComboBoxTypeCell("Стенка"), 8);
    EXPECT_EQ(editor::GasCellTypes().ComboBoxTypeCell("Unmark"), 19);
    EXPECT_EQ(editor::GasCellTypes().ComboBoxTypeCell("Пустота"), 0);
}

TEST_F(Painting, PencilStrokePaintsEachDistinctCellOnce) {
    Make(10, 10, 1);
    painter.StartPenStroke(2, 2);
    EXPECT_EQ(painter.PenMove(2, 2, 2, 2, 1), editor::TPenMove::None);
    EXPECT_EQ(painter.PenMove(2, 2, 3, 3, 1), editor::TPenMove::Cell);  // diagonal neighbour: one cell
    EXPECT_EQ(painter.Stroke().NumberPenCells(), 2);
    // The segment brings all four of its cells, including its start (3, 3), which the buffer
    // already holds: 2 + 4 = 6.
    EXPECT_EQ(painter.PenMove(3, 3, 6, 3, 1), editor::TPenMove::Line);  // a jump: the segment
    EXPECT_EQ(painter.Stroke().NumberPenCells(), 6);
    // AddPenLine takes both x values and then both y values, unlike PenMove, so this line goes
    // from (6, 3) to (2, 2).
    painter.AddPenLine(6, 2, 3, 2, 1);  // and back over the same cells
    painter.CommitPenStroke(1);
    // Repeats are dropped at the commit, not in the buffer. The way back adds only (3, 2) and (4,
    // 2).
    EXPECT_EQ(Recorded(), (std::vector<Cell>{{2, 2, 1}, {3, 3, 1}, {4, 3, 1}, {5, 3, 1}, {6, 3, 1}, {3, 2, 1},
                                             {4, 2, 1}}));
    EXPECT_EQ(painter.Stroke().NumberPenCells(), 0);

    // The buffer grows by 500 whenever it is outgrown.
    painter.StartPenStroke(1, 1);
    // The press itself stored the first cell, so 999 more make 1000. Add keeps equal cells, which
    // is why one cell can fill the buffer.
    for (int k = 2; k <= 1000; ++k) painter.Stroke().Add(1, 1);
    EXPECT_EQ(painter.Stroke().NumberPenMassiveReservedCells(), 1000);
    painter.Stroke().Add(1, 1);
    EXPECT_EQ(painter.Stroke().NumberPenMassiveReservedCells(), 1500);
    for (int k = 1002; k <= 1501; ++k) painter.Stroke().Add(1, 1);
    EXPECT_EQ(painter.Stroke().NumberPenMassiveReservedCells(), 2000);
}

TEST_F(Painting, PencilPressStartsANewUndoStep) {
    Make(6, 6, 1);
    painter.CommitLine(1, 6, 1, 1, 1);
    const auto afterLine = Snapshot();
    painter.StartPenStroke(3, 3);
    painter.PenMove(3, 3, 3, 4, 1);
    painter.CommitPenStroke(1);
    // Undo takes back only the stroke. Had the press kept the line's records, the line would
    // vanish too.
    journal.Execute();
    EXPECT_EQ(Snapshot(), afterLine);
}

}  // namespace
}  // namespace painting_test
