// The editors' section picture: cells to pixels at whole and shrunk zooms,
// the cell-type colours with their fixed and marked blends, the outlines of
// empty cells with a condition, when the picture is extracted and painted
// again, section numbers, the values each section kind carries, the axes
// and the orientation sketch.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "tests/editor/render/EditFixture.h"

namespace editor {
namespace {

using platform::RGBToColor;
using platform::TColor;
using testing::EditBench;

constexpr TColor kBlue = RGBToColor(0, 150, 250);
constexpr TColor kGrey = RGBToColor(160, 160, 160);

TEST(EditZoom, StepsAndFits) {
    const struct {
        int step;
        Extended c;
    } steps[] = {{25, 25}, {30, 25}, {4, 4}, {1, 1}, {0, 0.5}, {-1, 0.25}, {-2, 1.0 / 6}, {-3, 0.125}, {-4, 0.1},
                 {-9, 0.1}};
    for (const auto& s : steps) {
        EditBench b(4, 4);
        b.g.SetZoomStep(s.step);
        EXPECT_DOUBLE_EQ(static_cast<double>(b.g.Coeffitiont), static_cast<double>(s.c)) << s.step;
        EXPECT_EQ(b.g.SecondCoeffitiont, std::clamp(s.step, -4, 25));
    }
    const struct {
        Extended ratio;
        int step;
    } fits[] = {{40, 25}, {3.9, 3}, {1, 1}, {0.99, 0}, {0.5, 0}, {0.3, -1}, {0.2, -2}, {0.13, -3}, {0.1, -4}};
    for (const auto& f : fits) EXPECT_EQ(ZoomStepToFit(f.ratio), f.step) << static_cast<double>(f.ratio);
}

TEST(EditPicture, CellsToPixels) {
    // Zoom 4: cell (1, 1) of a 10 x 10 section fills (0, 36)..(3, 39), row 1
    // at the bottom; cell (10, 10) the top right square.
    EditBench b(10, 10, 1, 4);
    b.Type(1, 1, 1, 1);
    b.Type(10, 10, 1, 1);
    b.Draw();
    EXPECT_EQ(b.Pic(0, 36), kBlue);
    EXPECT_EQ(b.Pic(3, 39), kBlue);
    EXPECT_EQ(b.Pic(4, 39), platform::clBlack);
    EXPECT_EQ(b.Pic(0, 35), platform::clBlack);
    EXPECT_EQ(b.Pic(36, 0), kBlue);
    EXPECT_EQ(b.Pic(39, 3), kBlue);
    // Beside the section the background.
    EXPECT_EQ(b.Pic(41, 0), RGBToColor(100, 100, 100));
    // One pixel per cell: cell (1, 1) is the pixel (1, NumY - 1) and cell
    // (NumX, NumY) the pixel (NumX, 0).
    b.g.SetZoomStep(1);
    b.Draw();
    EXPECT_EQ(b.Pic(1, 9), kBlue);
    EXPECT_EQ(b.Pic(10, 0), kBlue);
    EXPECT_EQ(b.Pic(0, 9), RGBToColor(100, 100, 100));
    EXPECT_EQ(b.Pic(2, 9), platform::clBlack);
}

TEST(EditPicture, ColoursOfTypesFixedAndMarked) {
    // The Part's table: plain, fixed, marked, fixed and marked.
    const struct {
        int type;
        TColor plain, fixed, marked, both;
    } rows[] = {
        {1, RGBToColor(0, 150, 250), RGBToColor(50, 202, 175), RGBToColor(0, 202, 252), RGBToColor(25, 228, 215)},
        {4, RGBToColor(0, 255, 0), RGBToColor(50, 255, 50), RGBToColor(0, 255, 128), RGBToColor(25, 255, 152)},
        {8, RGBToColor(160, 160, 160), RGBToColor(130, 208, 130), RGBToColor(80, 208, 208), RGBToColor(65, 232, 192)},
        {0, RGBToColor(0, 0, 0), RGBToColor(50, 128, 50), RGBToColor(0, 128, 128), RGBToColor(25, 192, 152)},
        {5, RGBToColor(0, 0, 0), RGBToColor(50, 128, 50), RGBToColor(0, 128, 128), RGBToColor(25, 192, 152)},
    };
    for (const bool threeD : {false, true}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.type);
            EditBench b(4, 1, 1, 2);
            b.g.TypeMark3D = threeD;
            for (int x = 1; x <= 4; ++x) b.Type(x, 1, 1, r.type);
            b.region.Pole.fixed(2, 1, 1) = b.region.Pole.fixed(4, 1, 1) = true;
            if (threeD) {
                b.region.Pole.marked(3, 1, 1) = b.region.Pole.marked(4, 1, 1) = true;
            } else {
                b.g.MarkingPlaneZ(3, 1) = b.g.MarkingPlaneZ(4, 1) = 1;
            }
            b.Draw();
            EXPECT_EQ(b.Pic(0, 0), r.plain);
            EXPECT_EQ(b.Pic(2, 0), r.fixed);
            EXPECT_EQ(b.Pic(4, 0), r.marked);
            EXPECT_EQ(b.Pic(6, 1), r.both);
        }
    }
}

TEST(EditPicture, MarksBelongToTheirPlaneUnlessMarkingIsThreeDimensional) {
    // Cell (2, 3, 4): marked in the plane of the sections across X at (y 3, z 4).
    EditBench b(5, 5, 5, 1);
    b.view.sectionNumber[0] = "2";
    b.view.sectionNumber[2] = "4";
    b.g.MarkingPlaneX(3, 4) = 1;
    b.g.NewSection = 8;
    b.Draw();
    EXPECT_EQ(b.Pic(3, 5 - 4), RGBToColor(0, 128, 128));
    b.g.NewSection = 10;
    b.Draw();
    EXPECT_EQ(b.Pic(2, 5 - 3), platform::clBlack);
    // The cell's own flag decides in every plane in three-dimensional marking.
    b.region.Pole.marked(2, 3, 4) = true;
    b.g.TypeMark3D = true;
    b.Draw();
    EXPECT_EQ(b.Pic(2, 5 - 3), RGBToColor(0, 128, 128));
    b.g.NewSection = 8;
    b.Draw();
    EXPECT_EQ(b.Pic(3, 5 - 4), RGBToColor(0, 128, 128));
    // A line section marks nothing.
    b.g.TypeMark3D = false;
    b.g.SetCoordinateLine(1, 5, 4, 4);
    ASSERT_EQ(b.g.Section, 11);
    b.Draw();
    for (int x = 0; x <= 5; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_NE(b.Pic(x, y), RGBToColor(0, 128, 128));
}

TEST(EditPicture, ShrunkBlocksAverageTheCellsTheyHold) {
    // 7 x 7 cells at 1/2: 4 x 4 block pixels, block (bx, by) at (bx, 4 - by).
    // Edge blocks hold 2 or 1 cells and show the mean of those.
    EditBench b(7, 7, 1, 0);
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 7; ++y) b.Type(x, y, 1, 1);
    // One block of two particles and two empty cells: half the blue.
    b.Type(1, 1, 1, 0);
    b.Type(2, 1, 1, 0);
    b.Draw();
    EXPECT_EQ(b.Pic(1, 3), RGBToColor(0, 75, 125));
    for (const auto& [x, y] : {std::pair{4, 3}, {4, 0}, {1, 0}, {2, 1}, {4, 2}}) EXPECT_EQ(b.Pic(x, y), kBlue) << x << y;
    // Nothing beyond the four block columns and rows.
    EXPECT_EQ(b.Pic(5, 0), RGBToColor(100, 100, 100));
    EXPECT_EQ(b.Pic(0, 0), RGBToColor(100, 100, 100));
    // At 1/4 a 10 x 10 wall section is 3 x 3 pixels of the wall's grey;
    // a rounded mean: 3 walls of 160 and one empty cell give 120.
    EditBench w(10, 10, 1, -1);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) w.Type(x, y, 1, 8);
    w.Type(10, 10, 1, 0);
    w.Draw();
    for (const auto& [x, y] : {std::pair{1, 2}, {3, 2}, {1, 0}, {2, 1}}) EXPECT_EQ(w.Pic(x, y), kGrey) << x << y;
    EXPECT_EQ(w.Pic(3, 0), RGBToColor(120, 120, 120));
}

TEST(EditPicture, EmptyCellsWithAConditionAreOutlined) {
    EditBench b(6, 6, 1, 5);
    b.region.Pole.NumberCondition(2, 2, 1) = 1;
    b.Type(4, 4, 1, 1);
    b.region.Pole.NumberCondition(4, 4, 1) = 1;
    b.Draw();
    const TColor outline = RGBToColor(255, 100, 100);
    // Cell (2, 2): x 5..10, y 20..25: the closed path over its edges.
    EXPECT_EQ(b.Pic(5, 25), outline);
    EXPECT_EQ(b.Pic(5, 20), outline);
    EXPECT_EQ(b.Pic(10, 20), outline);
    EXPECT_EQ(b.Pic(7, 25), outline);
    EXPECT_EQ(b.Pic(7, 22), platform::clBlack);
    EXPECT_EQ(b.Pic(6, 24), platform::clBlack);
    // A wall with a condition is not outlined.
    EXPECT_EQ(b.Pic(15, 10), kBlue);
    EXPECT_EQ(b.Pic(17, 10), kBlue);
    // Doubled one pixel right and down with the grid lines.
    b.g.GridLines = true;
    b.Draw();
    EXPECT_EQ(b.Pic(6, 24), outline);
    EXPECT_EQ(b.Pic(8, 26), outline);
}

TEST(EditPicture, WhatARedrawExtractsAndPaints) {
    EditBench b(6, 6, 3, 4, 40, 40);
    b.g.LoadRegion = false;  // no axes over the small box
    b.view.sectionNumber[2] = "1";
    b.Draw();
    EXPECT_EQ(b.g.Section, 10);
    EXPECT_FALSE(b.g.CreateAllSections);
    // A copy only: the changed cell is not seen, neither in b1 nor on screen.
    b.Type(1, 1, 1, 1);
    b.g.DrawPicture(false);
    EXPECT_EQ(b.Pic(0, 23), platform::clBlack);
    // Nor by a redraw that keeps the section.
    b.g.DrawPicture(true);
    EXPECT_EQ(b.Pic(0, 23), platform::clBlack);
    // A new number in Edit3 extracts the section again without CreateAllSections.
    b.Type(1, 1, 2, 8);
    b.view.sectionNumber[2] = "2";
    b.g.DrawPicture(true);
    EXPECT_EQ(b.g.SectionNum, 2);
    EXPECT_EQ(b.Pic(0, 23), kGrey);
    // A larger paint box makes b1 grow and repaints in full.
    b.Type(1, 1, 2, 1);
    b.g.CreateAllSections = true;
    b.view.paintBoxWidth = 60;
    b.g.DrawPicture(false);
    EXPECT_EQ(b.g.b1.width(), 60);
    EXPECT_EQ(b.Pic(0, 23), kBlue);
    EXPECT_EQ(b.Box(0, 23), kBlue);
    // Scrolled by one column and row: b1 holds them, the box starts after.
    b.g.DrawX = 1;
    b.g.DrawY = 1;
    b.Draw();
    EXPECT_EQ(b.g.b1.width(), 64);
    EXPECT_EQ(b.Box(0, 23 - 4), platform::clBlack);
    EXPECT_EQ(b.Pic(0, 23), kBlue);
}

TEST(EditPicture, SectionNumbers) {
    // Whole numbers outside the grid show the nearest plane.
    const struct {
        const char* text;
        int plane;
    } cases[] = {{"2", 2}, {"0", 1}, {"-5", 1}, {"99", 3}, {" 3 ", 3}};
    for (const auto& c : cases) {
        EditBench b(4, 4, 3);
        b.view.sectionNumber[2] = c.text;
        b.Draw();
        EXPECT_EQ(b.g.SectionNum, c.plane) << c.text;
    }
    // Text that is no whole number raises before anything changes.
    for (const char* bad : {"", "2.5", "abc", "1e3"}) {
        EditBench b(4, 4, 3, 4, 40, 40);
        b.Draw();
        const QImage before = b.g.b1;
        b.view.sectionNumber[0] = bad;
        b.g.NewSection = 8;
        b.view.paintBoxWidth = 80;
        EXPECT_THROW(b.g.DrawPicture(true), platform::ConvertError) << bad;
        EXPECT_EQ(b.g.Section, 10);
        EXPECT_EQ(b.g.SectionNum, 1);
        EXPECT_EQ(b.g.NumX, 4);
        EXPECT_EQ(b.g.b1, before);
        EXPECT_EQ(b.g.OldWidth, 40);
    }
}

TEST(EditPicture, EachSectionCarriesItsCellsConditions) {
    EditBench b(3, 4, 5, 4);
    TRegionCell& r = b.region;
    r.SimpleConditions.assign(2, TFullCondition{});
    r.SimpleConditions[1] = {3, 4, 12, 300, 101000, 1.2, 0};
    r.InletConditions.assign(2, TFullCondition{1, 2, 2, 310, 5, 6, 0});
    r.NumInletCond = 1;
    r.OpeningConditions.assign(1, TOpeningCondition{280, 90000});
    r.NumOpeningCond = 1;
    r.ThermalWallConditions.assign(1, TThermalWallCondition{400, 5});
    r.NumThermalWallCond = 1;
    r.PorosityConditions.assign(1, 0.4);
    r.NumPorosityCond = 1;
    // Across X at x = 2: picture cell (i, j) is region cell (2, i, j).
    r.Pole.NumberCondition(2, 3, 4) = 1;
    b.Type(2, 1, 1, 4);
    r.Pole.NumberCondition(2, 1, 1) = 1;
    b.Type(2, 2, 1, 8);
    b.Type(2, 3, 1, 5);
    b.Type(2, 4, 1, 9);
    b.Type(2, 4, 5, 6);  // the outlet list is empty
    b.view.sectionNumber[0] = "2";
    b.g.NewSection = 8;
    b.Draw();
    TGraphSection& g = b.g;
    ASSERT_EQ(g.NumX, 4);
    ASSERT_EQ(g.NumY, 5);
    EXPECT_EQ(g.T(3, 4), 300);
    EXPECT_EQ(g.P(3, 4), 101000);
    EXPECT_EQ(g.R(3, 4), 1.2);
    EXPECT_EQ(g.A(3, 4), 13);
    EXPECT_EQ(g.V(3, 4).x, 4);
    EXPECT_EQ(g.V(3, 4).y, 12);
    EXPECT_EQ(g.A(1, 1), 3);
    EXPECT_EQ(g.T(1, 1), 310);
    EXPECT_EQ(g.T(2, 1), 280);
    EXPECT_EQ(g.P(2, 1), 90000);
    EXPECT_EQ(g.T(3, 1), 400);
    EXPECT_EQ(g.P(3, 1), 0);
    EXPECT_EQ(g.P(4, 1), 0.4);
    EXPECT_EQ(g.TC(4, 5), 6);
    EXPECT_EQ(g.T(4, 5), 0);
    // Default gas cells take the default entry; across Y the plane vector is (U, W).
    EXPECT_EQ(g.T(1, 2), 0);
    b.view.sectionNumber[1] = "3";
    g.NewSection = 9;
    b.Draw();
    ASSERT_EQ(g.NumX, 3);
    EXPECT_EQ(g.V(2, 4).x, 3);
    EXPECT_EQ(g.V(2, 4).y, 12);
    // The projection of the plane XZ.
    g.SetTypeProection(30);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.Pr(2, 4)), std::sqrt(9.0 + 144.0));
}

TEST(EditAxes, ArrowsOfThePlaneOnlyWithARegion) {
    // A flat region across Z: X red along the bottom, Y (0, 128, 0) upwards,
    // from (W - 113, H - 11).
    EditBench b(5, 5, 1, 4, 200, 150);
    b.Draw();
    const int x0 = 200 - 120, y0 = 150 - 62;
    EXPECT_EQ(b.Box(x0 + 30, y0 + 51), RGBToColor(255, 0, 0));
    EXPECT_EQ(b.Box(x0 + 7, y0 + 30), RGBToColor(0, 128, 0));
    EXPECT_EQ(b.Box(x0 + 22, y0 + 6), RGBToColor(0, 128, 0));  // the letter Y
    EXPECT_TRUE(b.g.b2.isNull());                               // no sketch of a flat region
    // Across X: Y horizontal, Z blue upwards.
    EditBench c(5, 5, 5, 4, 200, 150);
    c.g.NewSection = 8;
    c.Draw();
    EXPECT_EQ(c.Box(x0 + 30, y0 + 51), RGBToColor(0, 128, 0));
    EXPECT_EQ(c.Box(x0 + 7, y0 + 30), RGBToColor(0, 0, 255));
    // Nothing before a region is loaded.
    EditBench d(5, 5, 1, 4, 200, 150);
    d.g.LoadRegion = false;
    d.Draw();
    EXPECT_EQ(d.Box(x0 + 30, y0 + 51), RGBToColor(100, 100, 100));
}

TEST(EditAxes, TheSketchPlacesThePlane) {
    // Across X at x = Nx the plane is the box's right face; the X axis runs
    // on to 139 with its head.
    EditBench b(8, 5, 5);
    b.view.sectionNumber[0] = "8";
    b.g.NewSection = 8;
    b.Draw();
    ASSERT_EQ(b.g.b2.width(), 142);
    const auto sketch = [&](int x, int y) { return testing::At(b.g.b2, x, y); };
    for (const auto& [x, y] : {std::pair{120, 50}, {100, 40}, {100, 110}})
        EXPECT_EQ(sketch(x, y), platform::clRed) << x << " " << y;
    EXPECT_EQ(sketch(138, 90), platform::clRed);  // the axis across the cut
    EXPECT_EQ(sketch(136, 93), platform::clRed);
    // Across Z at z = 1 of 71: one pixel below the bottom face.
    EditBench z(3, 3, 71);
    z.Draw();
    EXPECT_EQ(testing::At(z.g.b2, 60, 91), platform::clRed);
    EXPECT_EQ(testing::At(z.g.b2, 60, 90), platform::clBlack);
    EXPECT_EQ(testing::At(z.g.b2, 50, 40), platform::clRed);  // Z is the axis across
}

}  // namespace
}  // namespace editor
