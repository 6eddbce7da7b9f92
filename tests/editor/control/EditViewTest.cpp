// The editor's mouse arithmetic: real zooms, the drag threshold, dragging,
// the zoom drag, the zoom frame and the gesture state.
#include <gtest/gtest.h>

#include "editor/control/EditView.h"

namespace {

using editor::TEditView;
using editor::TSectionCell;

TEST(EditView, PixelsToCellsAtRealZooms) {
    struct Case {
        Extended zoom;
        int drawX, drawY, X, Y;
        TSectionCell cell;
    } cases[] = {
        {4, 0, 0, 0, 0, {1, 100}},     {4, 0, 0, 7, 7, {2, 99}},       {4, 3, 2, 8, 4, {6, 97}},
        {0.5, 0, 0, 3, 1, {7, 98}},   {0.1, 0, 0, 1, 0, {11, 100}},  {2.5, 0, 0, 5, 4, {3, 99}},
        {1, 0, 0, 100, 100, {101, 0}},  // beyond the section
    };
    for (const Case& c : cases) {
        const TEditView v{c.zoom, c.drawX, c.drawY, 100, 100};
        EXPECT_EQ(editor::EditPixelToCell(v, c.X, c.Y), c.cell) << static_cast<double>(c.zoom) << " " << c.X;
    }
}

TEST(EditView, AMoveOfOneCellSizeCounts) {
    const TEditView v{4, 0, 0, 50, 50};
    EXPECT_FALSE(editor::EditMoved(v, 13, 10, 10, 10));
    EXPECT_TRUE(editor::EditMoved(v, 14, 10, 10, 10));
    EXPECT_TRUE(editor::EditMoved(v, 10, 6, 10, 10));
    const TEditView fine{0.5, 0, 0, 50, 50};
    EXPECT_TRUE(editor::EditMoved(fine, 11, 10, 10, 10));
    EXPECT_FALSE(editor::EditMoved(fine, 10, 10, 10, 10));
}

TEST(EditView, DraggingScrollsWholeCellsWithinTheSection) {
    TEditView v{4, 5, 5, 20, 20};
    int cx = 100, cy = 100;
    EXPECT_FALSE(editor::DragView(v, 103, 100, cx, cy));
    EXPECT_EQ(cx, 100);
    EXPECT_TRUE(editor::DragView(v, 110, 100, cx, cy));  // 2.5 cells right: 2 columns, the half lost
    EXPECT_EQ(v.DrawX, 3);
    EXPECT_EQ(cx, 110);

    v.DrawX = 1;
    cx = 100;
    editor::DragView(v, 112, 100, cx, cy);  // 3 right would go below 0
    EXPECT_EQ(v.DrawX, 1);

    // Left and up stop at the section's last cell.
    cx = 1000, cy = 1000;
    editor::DragView(v, 0, 0, cx, cy);
    EXPECT_EQ(v.DrawX, 19);
    EXPECT_EQ(v.DrawY, 19);
    // At half a pixel per cell each pixel is two cells.
    TEditView half{0.5, 15, 0, 20, 20};
    cx = 10, cy = 10;
    editor::DragView(half, 13, 10, cx, cy);
    EXPECT_EQ(half.DrawX, 9);
}

TEST(EditView, ZoomDragSteps) {
    const TEditView atPress{4, 0, 0, 100, 100};
    struct Case {
        int Y;
        Extended zoom;
    } cases[] = {{88, 6}, {100, 4}, {113, 2}, {1000, 2}, {-1000, 25}, {90, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(editor::EditZoomDrag(atPress, c.Y, 40, 100).Coeffitiont, c.zoom) << c.Y;
    // The pressed cell stays about under the press point.
    const editor::TZoomDragResult r = editor::EditZoomDrag(atPress, 50, 40, 100);
    const TSectionCell before = editor::EditPixelToCell(atPress, 40, 100);
    const TSectionCell after = editor::EditPixelToCell({r.Coeffitiont, r.DrawX, r.DrawY, 100, 100}, 40, 100);
    EXPECT_LE(std::abs(after.x - before.x), 1);
    EXPECT_LE(std::abs(after.y - before.y), 1);
    // Offsets stay within the section.
    const editor::TZoomDragResult corner = editor::EditZoomDrag({4, 0, 0, 100, 100}, 0, 0, 0);
    EXPECT_GE(corner.DrawX, 0);
    EXPECT_GE(corner.DrawY, 0);
}

TEST(EditView, ZoomToFrame) {
    struct Case {
        int x1, x2, y1, y2;
        Extended zoom;
        int drawX, drawY;
    } cases[] = {
        {11, 20, 11, 20, 25, 5, 78},   // 10 × 10: 40 limited to 25, centred
        {7, 7, 9, 9, 25, 0, 84},       // one cell
        {1, 300, 1, 10, 1, 0, 0},      // 300 columns: 1, centred
        {1, 500, 1, 10, 1, 0, 0},      // 500 columns fill the width: first column at the edge
        {200, 499, 50, 59, 1, 99, 0},  // centred on column 349
    };
    for (const Case& c : cases) {
        TEditView v{3, 7, 7, 600, 100};
        int step = 3;
        ASSERT_TRUE(editor::ZoomToFrame(v, step, 500, 400, c.x1, c.x2, c.y1, c.y2));
        EXPECT_EQ(v.Coeffitiont, c.zoom) << c.x1 << ".." << c.x2;
        EXPECT_EQ(step, static_cast<int>(c.zoom));
        EXPECT_EQ(v.DrawX, c.drawX) << c.x1 << ".." << c.x2;
        EXPECT_EQ(v.DrawY, c.drawY) << c.x1 << ".." << c.x2;
    }
    // A frame wider than the box keeps the zoom (no zero pixels per cell).
    TEditView v{0.5, 3, 4, 2000, 100};
    int step = -1;
    EXPECT_FALSE(editor::ZoomToFrame(v, step, 500, 400, 1, 1000, 1, 10));
    EXPECT_EQ(v.Coeffitiont, 0.5);
    EXPECT_EQ(v.DrawX, 3);
    EXPECT_EQ(step, -1);
}

TEST(EditView, GesturesEndAtEveryRelease) {
    editor::TEditGesture g;
    g.Press(editor::TMouseButton::Left, 5, 6);
    EXPECT_TRUE(g.mdown && g.MDown_Left && !g.MDown_Right);
    g.Press(editor::TMouseButton::Middle, 7, 8);  // keeps the button flags
    EXPECT_TRUE(g.MDown_Left);
    EXPECT_EQ(g.cordx, 7);
    g.End();
    EXPECT_FALSE(g.mdown || g.MDown_Left || g.MDown_Right);
}

TEST(EditView, IntervalByClicksIgnoresASecondPressOutside) {
    editor::TIntervalByClicks t;
    EXPECT_FALSE(t.Press(true));
    t.Release(2, 6, 3, 3);
    EXPECT_EQ(t.Phase_SetInterval, 2);
    EXPECT_FALSE(t.Press(false));
    EXPECT_EQ(t.Phase_SetInterval, 2);
    EXPECT_TRUE(t.Press(true));
    EXPECT_EQ(t.Phase_SetInterval, 0);
    EXPECT_EQ(t.StIntvl_x2, 6);

    editor::TTwoShapePhase cone;
    cone.Press();
    EXPECT_FALSE(cone.Release());
    cone.Press();
    cone.Press();
    EXPECT_TRUE(cone.Release());
    EXPECT_EQ(cone.Phase, 0);
}

TEST(EditView, SectionSettingLines) {
    struct Case {
        int section, x1, x2, y1, y2;
        bool moved;
        int field, number, newSection, depth;
    } depth[] = {
        {10, 3, 4, 2, 7, true, 2, 2, 9, 6},   // mostly vertical on Z: a Y section
        {8, 3, 4, 7, 2, true, 3, 2, 10, 6},   // on X: a Z section
        {9, 6, 2, 5, 5, true, 1, 2, 8, 5},    // mostly horizontal on Y: an X section
        {8, 6, 2, 5, 5, true, 2, 2, 9, 5},    // on X: a Y section
        {10, 2, 4, 2, 4, false, 0, 0, 0, 0},  // equal extents: only the mode
    };
    for (const Case& c : depth) {
        const editor::TSectionSetting r = editor::SectionAndDepth(c.section, c.x1, c.x2, c.y1, c.y2, 10, 10);
        EXPECT_TRUE(r.Inside);
        EXPECT_EQ(r.Moved, c.moved);
        EXPECT_EQ(r.Field, c.field) << c.section;
        EXPECT_EQ(r.SectionNumber, c.number);
        EXPECT_EQ(r.NewSection, c.newSection);
        EXPECT_EQ(r.Depth, c.depth);
    }
    EXPECT_FALSE(editor::SectionAndDepth(10, 0, 4, 2, 2, 10, 10).Inside);
    EXPECT_FALSE(editor::SectionAndDepth(10, 1, 4, 2, 11, 10, 10).Inside);

    const editor::TSectionSetting r = editor::IntervalAndSection(10, 2, 7, 3, 4, 5, 6, 10, 10);
    EXPECT_EQ(r.NewSection, 8);
    EXPECT_EQ(r.Field, 1);
    EXPECT_EQ(r.SectionNumber, 5);
    EXPECT_EQ(r.From, 2);
    EXPECT_EQ(r.To, 7);
    const editor::TSectionSetting v = editor::IntervalAndSection(9, 2, 3, 8, 1, 5, 6, 10, 10);
    EXPECT_EQ(v.NewSection, 10);
    EXPECT_EQ(v.SectionNumber, 6);
    EXPECT_EQ(v.From, 1);
    EXPECT_EQ(v.To, 8);
}

TEST(EditView, StatusCoordinatesOfTheCellUnderTheCursor) {
    using S = editor::TStatusCoordinates;
    const auto eq = [](const S& a, const S& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    EXPECT_TRUE(eq(editor::StatusCoordinates(10, 1, {3, 4}, 5, 5, 1, false), S{"x3", "y4", ""}));
    EXPECT_TRUE(eq(editor::StatusCoordinates(8, 2, {3, 4}, 5, 5, 5, true), S{"x2", "y3", "z4"}));
    EXPECT_TRUE(eq(editor::StatusCoordinates(9, 2, {3, 4}, 5, 5, 5, true), S{"x3", "y2", "z4"}));
    EXPECT_TRUE(eq(editor::StatusCoordinates(10, 1, {6, 4}, 5, 5, 1, false), S{}));
    EXPECT_TRUE(eq(editor::StatusCoordinates(10, 1, {0, 0}, 5, 5, 1, false), S{}));
}

}  // namespace
