// The picture as a user meets it after a gesture that commits nothing (its
// rubber band goes) and after a zoomed-in, scrolled view (a new region or
// section shows cells, not the black beyond the section's end).
#include <gtest/gtest.h>

#include "tests/editor-geometry/window/GeometryMouseFixture.h"

namespace {

using editor_geometry::testing::GeometryMouseTest;

// Releases that commit nothing: left of the picture in the type mode, and in
// the condition mode (the test window's condition command opens nothing,
// as a closed dialog or cells that hold no condition leave it).
TEST_F(GeometryMouseTest, AReleaseThatCommitsNothingTakesItsBandAway) {
    struct TCase {
        const char* Name;
        int Button;
        bool Conditions;
        bool Outside;
    };
    const TCase cases[] = {
        {"rectangle released left of the picture", 15, false, true},
        {"line released above the picture", 7, false, true},
        {"rectangle in the condition mode", 15, true, false},
        {"column band in the condition mode", 5, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Conditions)
            ConditionMode();
        else
            TypeMode();
        form->FullRedraw();
        const int before = RedPixels();
        const std::vector<editor_geometry::testing::TCellState> cells = Snapshot();
        Tool(c.Button);
        const QPoint from = At(6, 6), to = At(12, 10);
        Press(from);
        for (int k = 1; k <= 4; ++k) Move(from + (to - from) * k / 4, Qt::LeftButton);
        ASSERT_GT(RedPixels(), before);
        Release(c.Outside ? QPoint(c.Button == 7 ? to.x() : -3, c.Button == 7 ? -3 : to.y()) : to);
        EXPECT_EQ(RedPixels(), before);
        EXPECT_EQ(Snapshot(), cells);
    }
    EXPECT_EQ(Counting().Conditions, 2);
}

TEST_F(GeometryMouseTest, ANewRegionOrSectionScrolledPastByTheOldViewIsShownFromItsStart) {
    // The picture's pixel on cell (i, j) is a cell's, not the black beyond it.
    const auto showsCell = [&](int i, int j) {
        const QPoint p = At(i, j);
        const QImage& im = form->GraphSection->PaintBox;
        return im.rect().contains(p) && im.pixel(p) != QColor(Qt::black).rgb();
    };
    for (const char* name : {"smaller new region", "X section of a shallow region"}) {
        SCOPED_TRACE(name);
        CreateThroughDialog({.X = "20", .Y = "20", .Z = "5"});
        form->Edit(3)->setText(QStringLiteral("3"));
        form->ShowZSection();
        // Zoomed in and scrolled to the far corner, as the paging tools leave it.
        Zoom(25);
        form->GraphSection->DrawX = form->GraphSection->DrawY = 16;
        form->FullRedraw();
        ASSERT_TRUE(showsCell(18, 2));
        if (name[0] == 's') {
            CreateThroughDialog({.X = "6", .Y = "6", .Z = "3"});
        } else {
            form->Edit(1)->setText(QStringLiteral("10"));
            form->ShowXSection();
        }
        const editor::TGraphSection& g = *form->GraphSection;
        EXPECT_LT(g.DrawX, g.NumX);
        EXPECT_LT(g.DrawY, g.NumY);
        // The cell at the picture's top left corner is drawn there.
        EXPECT_TRUE(showsCell(g.DrawX + 1, g.NumY - g.DrawY));
    }
    // A view inside the section stays where it was scrolled.
    CreateThroughDialog({.X = "40", .Y = "40", .Z = "5"});
    form->ShowZSection();
    Zoom(10);
    form->GraphSection->DrawX = 30;
    form->GraphSection->DrawY = 5;
    form->FullRedraw();
    EXPECT_EQ(form->GraphSection->DrawX, 30);
    EXPECT_EQ(form->GraphSection->DrawY, 5);
}

}  // namespace
