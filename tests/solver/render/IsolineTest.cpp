// Isolines: the segment of a level through a quad (the saddle too), which
// levels a quad tries, where quads lie, the cells painted over the lines,
// the legend, and steps that have nothing to draw.
#include <gtest/gtest.h>

#include "common/Functions.h"
#include "tests/solver/render/DrawingFixture.h"

namespace solver {
namespace {

using testing::CountColor;
using testing::PictureBench;

TIsolineQuad Quad(Extended z0, Extended z1, Extended z2, Extended z3) {
    TIsolineQuad q;
    q.X1 = 0, q.X2 = 10, q.Y1 = 0, q.Y2 = 10;
    q.z[0] = z0, q.z[1] = z1, q.z[2] = z2, q.z[3] = z3;
    return q;
}

void ExpectSegment(const TIsolineQuad& q, Extended level, TPixelSegment expected) {
    TPixelSegment s;
    ASSERT_TRUE(IsolineSegment(q, level, s)) << static_cast<double>(level);
    EXPECT_EQ(s.x1, expected.x1) << static_cast<double>(level);
    EXPECT_EQ(s.y1, expected.y1) << static_cast<double>(level);
    EXPECT_EQ(s.x2, expected.x2) << static_cast<double>(level);
    EXPECT_EQ(s.y2, expected.y2) << static_cast<double>(level);
}

TEST(Isolines, SegmentThroughAQuad) {
    // Corners 0 (0, 10), 1 (10, 10), 2 (10, 0), 3 (0, 0) holding 0, 10, 10, 0:
    // the levels run upright.
    const TIsolineQuad q = Quad(0, 10, 10, 0);
    ExpectSegment(q, 5, {5, 10, 5, 0});
    ExpectSegment(q, 2.5, {2, 10, 2, 0});  // 2.5 rounds to the even 2
    // Level 10 reaches the right-hand corners: 0 < 10 <= 10 on the lower
    // and the upper edge, the segment along X2.
    ExpectSegment(q, 10, {10, 10, 10, 0});
    TPixelSegment s;
    EXPECT_FALSE(IsolineSegment(q, 12.5, s));
    EXPECT_FALSE(IsolineSegment(q, 0, s));  // a level equal to the minimum
    // A level through a corner crosses both its edges there.
    ExpectSegment(Quad(0, 5, 0, 0), 5, {10, 10, 10, 10});
    ExpectSegment(Quad(0, 5, 10, 5), 5, {10, 10, 0, 0});
    // Edges of equal ends are never crossed.
    EXPECT_FALSE(IsolineSegment(Quad(3, 3, 3, 3), 3, s));
}

TEST(Isolines, SaddleDrawsOnlyItsSecondPair) {
    // 0, 10, 0, 10 at level 5 crosses all four edges: lower (5, 10), right
    // (10, 5), upper (5, 0), left (0, 5); only upper to left is drawn.
    ExpectSegment(Quad(0, 10, 0, 10), 5, {5, 0, 0, 5});
    ExpectSegment(Quad(10, 0, 10, 0), 5, {5, 0, 0, 5});
}

// Draws one quad of 20 x 20 pixels into a white 24 x 24 bitmap.
QImage DrawQuad(Extended z0, Extended z1, Extended z2, Extended z3, Extended step) {
    PictureBench b(1, 1, 1);
    b.Blank(24, 24);
    TIsolineQuad q;
    q.X1 = 0, q.X2 = 20, q.Y1 = 0, q.Y2 = 20;
    q.z[0] = z0, q.z[1] = z1, q.z[2] = z2, q.z[3] = z3;
    b.g.DrawCellIsolines(q, false, step, 0);
    return b.g.b1;
}

TEST(Isolines, LevelsAreMultiplesOfTheStepAboveTheMinimum) {
    // 2 at the bottom, 4 at the top, step 1: the level 2 (the minimum) is
    // skipped, 3 runs through the middle, 4 along the top.
    const QImage a = DrawQuad(2, 2, 4, 4, 1);
    EXPECT_EQ(CountColor(a, platform::clBlack, 0, 20, 24, 21), 0);
    EXPECT_EQ(CountColor(a, platform::clBlack, 0, 10, 24, 11), 20);
    EXPECT_EQ(CountColor(a, platform::clBlack, 0, 0, 24, 1), 20);
    EXPECT_EQ(CountColor(a, platform::clBlack), 40);
    // From -2.3 to -1.5 the first level tried is -1: no -2 line.
    EXPECT_EQ(CountColor(DrawQuad(-2.3, -2.3, -1.5, -1.5, 1), platform::clBlack), 0);
    // Levels counted from zero, not from the minimum: 0.5 to 2.5 in steps
    // of 1 draws 1 and 2.
    const QImage c = DrawQuad(0.5, 0.5, 2.5, 2.5, 1);
    EXPECT_EQ(CountColor(c, platform::clBlack, 0, 15, 24, 16), 20);
    EXPECT_EQ(CountColor(c, platform::clBlack, 0, 5, 24, 6), 20);
    EXPECT_EQ(CountColor(c, platform::clBlack), 40);
    // Steps that are not above zero draw nothing and end.
    EXPECT_EQ(CountColor(DrawQuad(0, 0, 10, 10, 0), platform::clBlack), 0);
    EXPECT_EQ(CountColor(DrawQuad(0, 0, 10, 10, -1), platform::clBlack), 0);
}

// A section with the isolines of T drawn by the main settings.
struct IsolineBench : PictureBench {
    IsolineBench(int nx, int ny, int zoom) : PictureBench(nx, ny, zoom, 0, 4) {
        g.DrawType = 2;
        g.TypeOtrisovki = 13;
        g.IsolineColor = platform::clBlack;
        g.IsolineTol = 1;
        g.DrawScalPicture = &g.T;
        g.MinValue = 0;
        g.MaxValue = 10;
    }
    void Draw(Extended step) { g.DrawIsolines(platform::clBlack, true, false, step, 0); }
};

TEST(Isolines, QuadsJoinCellCentresHalfACellToTheRight) {
    // Two columns 0 and 10: level 5 is one upright segment at x = 15, from
    // the lower edge of the quad (y 15) up to its upper edge (y 5).
    IsolineBench b(2, 2, 10);
    for (int j = 1; j <= 2; ++j) b.g.T(2, j) = 10;
    b.Draw(5);
    for (int y = 6; y <= 15; ++y) EXPECT_EQ(b.Px(15, y), platform::clBlack) << y;
    EXPECT_EQ(b.Px(15, 5), platform::clWhite);
    EXPECT_EQ(b.Px(14, 10), platform::clWhite);
    EXPECT_EQ(b.Px(16, 10), platform::clWhite);
    // The section area is white, outlined in the pen colour.
    EXPECT_EQ(b.Px(0, 10), platform::clBlack);
    EXPECT_EQ(b.Px(5, 10), platform::clWhite);
    EXPECT_EQ(b.Px(21, 10), platform::clWhite);  // beyond the section: untouched
    const std::array<Extended, 4> r = b.g.CellRectangle(2, 1);
    EXPECT_EQ(r[0], 10);
    EXPECT_EQ(r[1], 20);
    EXPECT_EQ(r[2], 0);
    EXPECT_EQ(r[3], 10);
}

TEST(Isolines, QuadsNeedAGasCellAndTakeUsableCornersOnly) {
    // One row, one column: no quads.
    for (const auto& size : {std::pair{1, 4}, std::pair{4, 1}}) {
        IsolineBench b(size.first, size.second, 4);
        for (int i = 1; i <= size.first; ++i)
            for (int j = 1; j <= size.second; ++j) b.g.T(i, j) = i * 3 + j * 2;
        b.Draw(1);
        EXPECT_EQ(CountColor(b.g.b1, platform::clBlack, 1, 1, size.first * 4 - 1, size.second * 4 - 1), 0);
    }
    // One gas cell and three inner walls: the gas value at every corner,
    // nothing crosses. Four inner walls: no quad.
    IsolineBench b(2, 2, 10);
    testing::SetCell(b.g, 2, 1, 3, 0);
    testing::SetCell(b.g, 2, 2, 3, 0);
    testing::SetCell(b.g, 1, 2, 3, 0);
    b.g.T(1, 1) = 2;
    b.g.T(2, 2) = 9;  // an inner wall's value is not used
    b.Draw(1);
    EXPECT_EQ(CountColor(b.g.b1, platform::clBlack, 1, 1, 19, 19), 0);
    // Inlets count as corners.
    testing::SetCell(b.g, 2, 1, 4, CarriesAll);
    b.g.T(2, 1) = 9;
    b.Draw(1);
    EXPECT_GT(CountColor(b.g.b1, platform::clBlack, 1, 1, 19, 19), 0);
}

TEST(Isolines, BackgroundPaintsOtherCellsOverTheLines) {
    IsolineBench b(4, 1, 4);
    testing::SetCell(b.g, 1, 1, 1, 0);
    testing::SetCell(b.g, 2, 1, 8, 0);
    testing::SetCell(b.g, 3, 1, 3, 0);
    b.Draw(1);
    EXPECT_EQ(b.Px(1, 1), platform::clBlack);
    EXPECT_EQ(b.Px(5, 1), 0xC8C8C8u);
    EXPECT_EQ(b.Px(9, 1), platform::clWhite);  // inner walls stay white
    EXPECT_EQ(b.Px(13, 1), platform::clWhite);
    // Grid lines in grey.
    b.g.GridLines = true;
    b.Draw(1);
    EXPECT_EQ(b.Px(8, 2), 0x808080u);
}

TEST(Isolines, PaletteColoursAndTheOverlaysOwnPen) {
    // Levels coloured through the palette by MinValue..MaxValue: level 5 of
    // a scale 0..4 takes the palette's colour at 1.
    IsolineBench b(2, 2, 10);
    b.g.MaxValue = 4;
    b.g.TypeSetIsolineColor = 2;
    b.g.TypeIsolinePalitra = 64;
    for (int j = 1; j <= 2; ++j) b.g.T(2, j) = 10;
    b.Draw(5);
    EXPECT_EQ(b.Px(15, 10), PaletteColor(64, 1));
    // An overlay quantity draws with its own colour and width, no background.
    b.Blank(24, 24);
    TIsolineStyle& style = b.g.AddIsoline[AddPressure];
    style.IsolineColor = platform::clRed;
    style.IsolineTol = 3;
    b.g.DrawScalPicture = &b.g.T;
    b.g.DrawIsolines(platform::clWhite, false, true, 5, 3);
    EXPECT_EQ(b.Px(15, 10), platform::clRed);
    EXPECT_EQ(b.Px(14, 10), platform::clRed);
    EXPECT_EQ(b.Px(16, 10), platform::clRed);
    EXPECT_EQ(b.Px(5, 10), platform::clWhite);
    // Coloured by its own palette range.
    style.TypeSetIsolineColor = 2;
    style.TypeIsolinePalitra = 65;
    style.IsolinePalitra_MinValue = 0;
    style.IsolinePalitra_MaxValue = 20;
    b.g.DrawIsolines(platform::clWhite, false, true, 5, 3);
    EXPECT_EQ(b.Px(15, 10), PaletteColor(65, 0.25));
    EXPECT_EQ(b.g.GetAdditionalIsolinePalitra(3), 65);
    EXPECT_EQ(b.g.GetAdditionalIsolineColorMode(3), 2);
    EXPECT_EQ(b.g.GetAdditionalIsolineColorMode(5), 0);
}

TEST(Isolines, TooManyLevelsAreThinnedNotLoopedThrough) {
    // A step of 1e-12 over 0..1000 would be 10^15 levels: every m-th of them
    // is drawn, at most a thousand over the picture.
    IsolineBench b(3, 3, 20);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) b.g.T(i, j) = (i - 1) * 500;
    b.Draw(1e-12);
    EXPECT_GT(CountColor(b.g.b1, platform::clBlack, 21, 11, 59, 49), 100);
}

TEST(Isolines, TheLegendOfPaletteIsolines) {
    IsolineBench b(3, 2, 4);
    b.view.paintBoxHeight = 80;
    b.view.paintBoxWidth = 620;
    b.Blank(620, 80);
    b.g.DrawScale = true;
    b.g.TypeSetIsolineColor = 2;
    // More than 250 levels: the step becomes a 250th of the range.
    b.Draw(0.001);
    b.g.Scale_Step = 0.001;
    b.g.DrawIsolines(platform::clBlack, true, false, b.g.Scale_Step, 0);
    EXPECT_EQ(b.g.Scale_Step, 10.0 / 250);
    // The strip under the picture: 600 pixels wide from the top 80 - 54.
    EXPECT_EQ(b.Px(0, 26), platform::clBlack);
    EXPECT_EQ(b.Px(599, 26), platform::clBlack);
    EXPECT_EQ(b.Px(600, 26), platform::clWhite);
    // A step over twice the range: no levels, no legend (and no division).
    b.Blank(620, 80);
    b.g.Scale_Step = 25;
    b.g.DrawIsolines(platform::clBlack, true, false, b.g.Scale_Step, 0);
    EXPECT_EQ(b.g.Scale_Step, 25);
    EXPECT_EQ(CountColor(b.g.b1, platform::clBlack, 0, 26, 600, 80), 0);
    // A step of zero from the scalar picture: the fiftieth of the range; of a
    // range of zero, nothing to draw.
    b.g.b1.fill(Qt::white);
    b.g.MinValue = b.g.MaxValue = 0;
    b.g.Scale_Step = 0;
    b.g.AutoFirstScale = 0;
    b.g.DrawScalarPole();
    EXPECT_EQ(b.g.Scale_Step, 0);
}

}  // namespace
}  // namespace solver
