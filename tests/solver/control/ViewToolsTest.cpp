// The arithmetic of the section picture's mouse tools, without a window:
// pixels to cells, whole-cell steps, the zoom drag, paging and the factors
// of the adjusting tools.
#include <gtest/gtest.h>

#include "platform/Numbers.h"
#include "solver/control/MainWindowRules.h"
#include "solver/control/ViewTools.h"

namespace {

using namespace solver;

TEST(ViewTools, PixelsGiveCellsCountedUpwardWithTheOffsets) {
    const struct {
        TSectionView view;
        int X, Y;
        TSectionCell cell;
    } cases[] = {
        {{4, 0, 0, 20, 10}, 0, 0, {1, 10}},    // top left shows column 1, row NumY
        {{4, 0, 0, 20, 10}, 3, 3, {1, 10}},    // still inside the first cell
        {{4, 0, 0, 20, 10}, 4, 4, {2, 9}},     // the next one both ways
        {{4, 0, 0, 20, 10}, 79, 39, {20, 1}},  // bottom right cell
        {{4, 0, 0, 20, 10}, 80, 40, {21, 0}},  // beyond the section
        {{4, 3, 2, 20, 10}, 0, 0, {4, 8}},     // scrolled
        {{4, 0, 0, 20, 10}, -3, 0, {1, 10}},   // truncation toward zero
        {{4, 0, 0, 20, 10}, -4, -4, {0, 11}},  // left of and above the section
        {{1, 0, 0, 5, 5}, 2, 2, {3, 3}},      {{25, 1, 1, 5, 5}, 49, 24, {3, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PixelToCell(c.view, c.X, c.Y), c.cell) << c.X << "," << c.Y;
        EXPECT_EQ(CellInSection(c.view, c.cell),
                  c.cell.x >= 1 && c.cell.x <= c.view.NumX && c.cell.y >= 1 && c.cell.y <= c.view.NumY);
    }
}

TEST(ViewTools, ReleaseCornersAreClampedOnEverySide) {
    const TSectionView v{4, 0, 0, 20, 10};
    const struct {
        TSectionCell in, out;
    } cases[] = {
        {{5, 5}, {5, 5}}, {{0, 5}, {1, 5}},   {{-7, 5}, {1, 5}},   {{25, 5}, {20, 5}},
        {{5, 0}, {5, 1}}, {{5, 11}, {5, 10}}, {{-1, 12}, {1, 10}}, {{21, -3}, {20, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampCell(v, c.in), c.out) << c.in.x << "," << c.in.y;
}

TEST(ViewTools, ADragHasMovedWhenOneAxisCoversACell) {
    const struct {
        int X, Y, cordx, cordy, zoom;
        bool moved;
    } cases[] = {
        {10, 10, 10, 10, 4, false}, {13, 10, 10, 10, 4, false}, {14, 10, 10, 10, 4, true}, {6, 10, 10, 10, 4, true},
        {10, 7, 10, 10, 4, false},  {10, 6, 10, 10, 4, true},   {11, 10, 10, 10, 1, true}, {10, 10, 10, 10, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovedOneCell(c.X, c.Y, c.cordx, c.cordy, c.zoom), c.moved) << c.X << "," << c.Y;
}

TEST(ViewTools, WholeCellStepsDropTheRestAndMoveTheReference) {
    int ref = 100;
    EXPECT_FALSE(WholeCellStep(103, ref, 4).Handled);
    EXPECT_EQ(ref, 100);
    TCellStep s = WholeCellStep(111, ref, 4);  // 2 cells and 3 pixels
    EXPECT_TRUE(s.Handled);
    EXPECT_EQ(s.Cells, 2);
    EXPECT_EQ(ref, 111);
    s = WholeCellStep(99, ref, 4);
    EXPECT_EQ(s.Cells, -3);
    EXPECT_EQ(ref, 99);
}

TEST(ViewTools, PanningStaysInsideTheSection) {
    const struct {
        int offset, cells, count, result;
    } cases[] = {
        {5, 2, 20, 3},                     // pointer right: the picture shows earlier columns
        {2, 3, 20, 2},                     // not below 0: the offset stays
        {2, 2, 20, 0},    {5, -3, 20, 8},  // pointer left: later columns
        {17, -5, 20, 19},                  // but never past the last one
        {19, -1, 20, 19}, {0, -4, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanOffset(c.offset, c.cells, c.count), c.result) << c.offset << " " << c.cells;
}

TEST(ViewTools, ThePhaseStaysAtZeroOrAboveOnlyVertically) {
    EXPECT_EQ(PhaseMoveX(1, -3), -2);
    EXPECT_EQ(PhaseMoveX(1, 3), 4);
    EXPECT_EQ(PhaseMoveY(1, 3), 1);  // down below 0: kept
    EXPECT_EQ(PhaseMoveY(3, 3), 0);
    EXPECT_EQ(PhaseMoveY(1, -2), 3);  // up adds
}

TEST(ViewTools, TheZoomDragKeepsThePressedCellUnderThePressPoint) {
    const int numX = 400, numY = 300;
    // From zoom 4: 20 pixels up give 8; far down 1; far up 25.
    const TSectionCell any{10, 100};
    EXPECT_EQ(ZoomAboutCell(80, 10, 100, any, 4, numX, numY).Coeffitiont, 8);
    EXPECT_EQ(ZoomAboutCell(1000, 10, 100, any, 4, numX, numY).Coeffitiont, 1);
    EXPECT_EQ(ZoomAboutCell(-1000, 10, 100, any, 4, numX, numY).Coeffitiont, kMaxZoom);
    // Steps to the nearest 5 pixels: 13 up is 3 steps, 7 up 1.
    EXPECT_EQ(ZoomAboutCell(87, 10, 100, any, 4, numX, numY).Coeffitiont, 7);
    EXPECT_EQ(ZoomAboutCell(93, 10, 100, any, 4, numX, numY).Coeffitiont, 5);

    const struct {
        int cordx, cordy, zoom, drawX, drawY;
    } presses[] = {
        {202, 150, 4, 0, 0}, {301, 97, 4, 7, 3}, {10, 10, 8, 0, 0}, {399, 299, 2, 40, 10}, {3, 3, 4, 30, 30}};
    for (const auto& p : presses) {
        TSectionView v{p.zoom, p.drawX, p.drawY, numX, numY};
        const TSectionCell press = PixelToCell(v, p.cordx, p.cordy);
        // Every move zooms from the press values; the pressed cell is the
        // one of the press, however earlier moves left the view.
        for (int Y : {p.cordy - 7, p.cordy - 23, p.cordy - 60, p.cordy - 2, p.cordy + 9, p.cordy}) {
            const TZoomDrag z = ZoomAboutCell(Y, p.cordx, p.cordy, press, p.zoom, numX, numY);
            v = {z.Coeffitiont, z.DrawX, z.DrawY, numX, numY};
            // Zoomed out near the section's start, the offsets stop at 0
            // and the press point shows a later column and a lower row.
            const TSectionCell shown = PixelToCell(v, p.cordx, p.cordy);
            if (z.DrawX > 0)
                EXPECT_EQ(shown.x, press.x) << p.cordx << " zoom " << z.Coeffitiont;
            else
                EXPECT_GE(shown.x, press.x);
            if (z.DrawY > 0)
                EXPECT_EQ(shown.y, press.y) << p.cordy << " zoom " << z.Coeffitiont;
            else
                EXPECT_LE(shown.y, press.y);
        }
        EXPECT_EQ(v.Coeffitiont, p.zoom);
        EXPECT_EQ(PixelToCell(v, p.cordx, p.cordy), press);
    }
}

TEST(ViewTools, PagingRunsThroughTheSectionsAndTurnsBackAtOnce) {
    const int height = 500;
    // 50 cells, from section 25, pressed in the middle.
    TPaging p = StartPaging(25, 50, height, 250);
    EXPECT_DOUBLE_EQ(static_cast<double>(p.Koef_MV), 49.0 / 400.0);
    EXPECT_EQ(PageSection(p, height, 250), 25);
    EXPECT_EQ(PageSection(p, height, 0), 50);     // the top
    EXPECT_EQ(PageSection(p, height, -300), 50);  // further up stays
    // Turning back changes the section at once (the intercept re-anchored).
    EXPECT_EQ(PageSection(p, height, -292), 49);
    // And down to the first one, which also holds below.
    EXPECT_EQ(PageSection(p, height, 2000), 1);
    EXPECT_EQ(PageSection(p, height, 1992), 2);
    // 80 % of the height runs through all sections.
    TPaging q = StartPaging(1, 50, height, 450);
    EXPECT_EQ(PageSection(q, height, 50), 50);
    // A picture without height pages nothing.
    TPaging flat = StartPaging(3, 50, 0, 0);
    EXPECT_EQ(PageSection(flat, 0, -40), 3);
}

TEST(ViewTools, AdjustingFactorsDoubleAtATenthOfTheHeight) {
    const Extended K = 50;
    const struct {
        Extended onDown;
        int pos, press;
        Extended up, down;  // GrowUp, GrowDown
    } cases[] = {
        {2, 50, 100, 4, 1},    // 50 px above: f = 2
        {2, 150, 100, 1, 4},   // below
        {2, 100, 100, 2, 2},   // level: unchanged
        {12, 75, 100, 18, 8},  // 25 px: f = 1.5
        {-4, 0, 100, -12, -4.0 / 3},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(static_cast<double>(GrowUp(c.onDown, c.pos, c.press, K)), static_cast<double>(c.up), 1e-12);
        EXPECT_NEAR(static_cast<double>(GrowDown(c.onDown, c.pos, c.press, K)), static_cast<double>(c.down), 1e-12);
    }
}

TEST(ViewTools, ThinningIsRoundedAndNeverBelowOne) {
    const struct {
        int onDown, pos, press, result;
    } cases[] = {
        {3, 5000, 100, 1},                    // far below
        {3, 75, 100, 4},                      // 4.5 rounds to the even 4
        {3, 50, 100, 6},   {3, 150, 100, 2},  // 1.5 -> 2
        {3, 100, 100, 3},  {1, 600, 100, 1}, {0, 50, 100, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ThinningByDrag(c.onDown, c.pos, c.press, 50), c.result) << c.pos;
    // The horizontal factor grows to the right: pass the coordinates negated.
    EXPECT_EQ(ThinningByDrag(3, -150, -100, 50), 6);
    EXPECT_EQ(ThinningByDrag(3, -50, -100, 50), 2);
}

TEST(ViewTools, ScaleBoundsStayApartBothWays) {
    const Extended K = 50;
    // Upper bound 12 over a lower bound of 10: 25 pixels down give 18;
    // 25 up would give 8, below the lower bound: it stops just above it.
    EXPECT_DOUBLE_EQ(static_cast<double>(DragUpperBound(12, 10, 125, 100, K)), 18);
    const Extended up = DragUpperBound(12, 10, 75, 100, K);
    EXPECT_GT(up, 10);
    EXPECT_LT(up, 10.01);
    EXPECT_DOUBLE_EQ(static_cast<double>(DragUpperBound(12, 10, 100, 100, K)), 12);
    // At and below zero, where a factor cannot lift the bound.
    const struct {
        Extended onDown, other;
        int Y;
    } upper[] = {{0, 0, 200}, {-1, 0, 0}, {-5, -2, 300}, {1e-9, 1e-9, 100}, {3, 3, 100}};
    for (const auto& c : upper) {
        const Extended v = DragUpperBound(c.onDown, c.other, c.Y, 100, K);
        EXPECT_GT(v, c.other) << static_cast<double>(c.onDown);
    }
    // The lower bound: dragged up it shrinks, down it grows up to the upper one.
    EXPECT_DOUBLE_EQ(static_cast<double>(DragLowerBound(6, 10, 75, 100, K)), 4);
    EXPECT_DOUBLE_EQ(static_cast<double>(DragLowerBound(6, 10, 125, 100, K)), 9);
    const struct {
        Extended onDown, other;
        int Y;
    } lower[] = {{6, 10, 1000}, {0, 0, 100}, {-4, -5, 100}, {-2, -1, 0}, {5, 5, 100}};
    for (const auto& c : lower) {
        const Extended v = DragLowerBound(c.onDown, c.other, c.Y, 100, K);
        EXPECT_LT(v, c.other) << static_cast<double>(c.onDown);
    }
}

TEST(ViewTools, GraphRegionsShiftByWholeCellsRowsUpward) {
    int cordx = 100, cordy = 100;
    TRegionShift s = GraphRegionShift(102, 98, cordx, cordy, 4);
    EXPECT_FALSE(s.Handled);
    s = GraphRegionShift(109, 91, cordx, cordy, 4);  // right 2, up 2
    EXPECT_TRUE(s.Handled);
    EXPECT_EQ(s.rx, 2);
    EXPECT_EQ(s.ry, 2);
    EXPECT_EQ(cordx, 109);
    EXPECT_EQ(cordy, 91);
    s = GraphRegionShift(108, 104, cordx, cordy, 4);  // less than a cell across, one down
    EXPECT_EQ(s.rx, 0);
    EXPECT_EQ(s.ry, -3);
    EXPECT_EQ(cordx, 109);  // the axis not handled keeps its reference
}

TEST(ViewTools, CursorsFollowTheTool) {
    for (int code : {14, 116, 117, 118, 119, 120, 121, 125, 126, 127, 128, 226, 227, 242, 305, 306, 307, 308, 309, 310})
        EXPECT_EQ(ToolCursor(code), TToolCursor::Default) << code;
    for (int code : {15, 228, 244}) EXPECT_EQ(ToolCursor(code), TToolCursor::SizeAll) << code;
    for (int code : {129, 130, 240, 241}) EXPECT_EQ(ToolCursor(code), TToolCursor::Cross) << code;
}

TEST(ViewTools, ReadoutsShowIntegersPlainAndRealsByMagnitude) {
    EXPECT_EQ(ReadoutInteger("Разрежение векторов: ", 3), "Разрежение векторов: 3");
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {1.5, "A: 1.50"}, {18, "A: 18.0"}, {250, "A: 250"}, {5000, "A: 5000"}, {0.02, "A: 0.0200"}, {0, "A: 0.0000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadoutReal("A: ", c.value), c.text);
}

}  // namespace
