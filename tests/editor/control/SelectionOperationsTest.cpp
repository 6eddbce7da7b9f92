// Replacement, fixing and boundary marking over a selection, through the
// depth and the interval.
#include <gtest/gtest.h>

#include "PaintingFixture.h"
#include "editor/control/SelectionOperations.h"

namespace {

using editor::kAutomatonWall;
using editor::kGasCell;
using editor::kParticle;

// The region is 6 × 5 × 4 and each marking plane spans the two axes lying in its section: 5 × 4
// for X, 6 × 4 for Y, 6 × 5 for Z. The painter is handed their addresses, so the planes must
// outlive its use of them.
class Selection : public painting_test::Painting {
protected:
    common::Array2D<std::uint8_t> planeX, planeY, planeZ;
    void SetUp() override {
        Make(6, 5, 4);
        planeX.Resize(5, 4), planeY.Resize(6, 4), planeZ.Resize(6, 5);
        painter.SetMarkingPlanes({&planeX, &planeY, &planeZ});
    }
};

TEST_F(Selection, ReplacementIsOneUndoStepAndSparesFixedCells) {
    painter.CommitLine(1, 3, 1, 1, 1);
    region.Pole.TypeCell(2, 2, 1) = kAutomatonWall;
    region.Pole.fixed(2, 2, 1) = true;
    Use("Пустота");
    // The y range comes as 5, 1, so the corners must work in either order. Four walls lie in the
    // selection, but the one at (2, 2) is fixed: three cells change and three records remain.
    editor::ReplaceCellTypeInSelection(painter, 1, 6, 5, 1, kAutomatonWall, "Молекулы газа", false);
    EXPECT_EQ(CellsOf(kParticle), (std::set<painting_test::Cell>{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}));
    EXPECT_EQ(Type(2, 2), kAutomatonWall);
    EXPECT_EQ(journal.Operations().size(), 3u);  // the line's records went
    // The new type is passed by its name, yet the choice made before the call must be back in the
    // context afterwards.
    EXPECT_EQ(painter.Context().Choice, "Пустота");
    journal.Execute();
    EXPECT_TRUE(CellsOf(kParticle).empty());
}

TEST_F(Selection, OneCellSelectionAndDepthAndInterval) {
    // Depth 3 on section Z: three layers under the one section cell.
    ctx.Depth = 3;
    Apply();
    editor::ReplaceCellTypeInSelection(painter, 2, 2, 3, 3, kGasCell, "Стенка", false);
    EXPECT_EQ(CellsOf(kAutomatonWall), (std::set<painting_test::Cell>{{2, 3, 1}, {2, 3, 2}, {2, 3, 3}}));
    // The interval 0: no cells at all; 3..4 those layers.
    ctx.DepthMode = false, ctx.IntervalBoundary1 = 0, ctx.IntervalBoundary2 = 4;
    Apply();
    editor::SetChoiseRectangleFixCells(painter, region, 1, 6, 1, 5, kGasCell);
    for (const editor::TEditCell& c : Snapshot()) EXPECT_FALSE(c.fixed);
    // The far boundary is still 4 from above, so the interval now holds layers 3 and 4, and layer
    // 2 stays free.
    ctx.IntervalBoundary1 = 3;
    Apply();
    editor::SetChoiseRectangleFixCells(painter, region, 1, 1, 1, 1, kGasCell);
    EXPECT_TRUE(region.Pole.fixed(1, 1, 3) && region.Pole.fixed(1, 1, 4));
    EXPECT_FALSE(region.Pole.fixed(1, 1, 2));
    EXPECT_TRUE(journal.Operations().empty());
}

TEST_F(Selection, OnlyMarkedWithNothingMarkedChangesNothingButEmptiesTheJournal) {
    painter.CommitLine(1, 1, 1, 1, 1);
    const auto before = Snapshot();
    editor::ReplaceCellTypeInSelection(painter, 1, 6, 1, 5, kGasCell, "Стенка", true);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(journal.Operations().empty());
    planeZ(4, 4) = 1;
    // Now one cell carries a mark: the gas at (4, 4) turns into wall, and with the line's cell at
    // (1, 1) that makes two.
    editor::ReplaceCellTypeInSelection(painter, 1, 6, 1, 5, kGasCell, "Стенка", true);
    EXPECT_EQ(CellsOf(kAutomatonWall).count({4, 4, 1}), 1u);
    EXPECT_EQ(CellsOf(kAutomatonWall).size(), 2u);
}

TEST_F(Selection, MarkingTakesBoundaryCellsOnly) {
    // A region of gas alone has no boundary cell, so the plane stays zero, row and column 0
    // included.
    editor::SetChoiseRectangleMarkBoundaries(painter, region, 1, 6, 1, 5);
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 5; ++y) EXPECT_EQ(planeZ(x, y), 0);
    // Plane marks follow the first cell of a depth run only.
    region.Pole.TypeCell(2, 2, 1) = kAutomatonWall;
    // This particle lies in layer 2 behind gas in layer 1, so it leaves no trace on the plane,
    // while 3-D marking does reach it.
    region.Pole.TypeCell(3, 3, 2) = kParticle;
    ctx.Depth = 3;
    Apply();
    editor::SetChoiseRectangleMarkBoundaries(painter, region, 1, 6, 1, 5);
    EXPECT_EQ(planeZ(2, 2), 1);
    EXPECT_EQ(planeZ(3, 3), 0);
    // With 3-D marking every boundary cell of the run.
    ctx.Marking3D = true;
    Apply();
    editor::SetChoiseRectangleMarkBoundaries(painter, region, 1, 6, 1, 5);
    EXPECT_TRUE(region.Pole.marked(2, 2, 1) && region.Pole.marked(3, 3, 2));
    EXPECT_FALSE(region.Pole.marked(1, 1, 1));
}

}  // namespace
