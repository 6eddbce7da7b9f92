// The grid routine every view shares, on tiny bitmaps: the axis names are
// the only thing the names flag changes, the colours by scheme and
// attachment, lines at the grid step in pixels, nothing beyond a centre
// panned off the picture, and the rays of one per quadrant.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "gravitation/render/AxisGrid.h"

namespace {

using gravitation::TGridSettings;
using gravitation::TViewGeometry;
using platform::RGBToColor;
using platform::TColor;

TColor At(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y);
    return RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

struct Picture {
    QImage b;
    TViewGeometry v;
    explicit Picture(Extended zoom = 1, int w = 200, int h = 120) : b(w, h, QImage::Format_RGB32) {
        b.fill(Qt::black);
        v.Zoom = zoom;
        v.SetPaintBoxSize(w, h);
    }
    void Draw(const TGridSettings& g) {
        platform::TCanvas c(&b);
        gravitation::DrawViewGrid(c, v, g);
    }
};

TGridSettings Shown(int type, bool lines) {
    TGridSettings g;
    g.DrawAxises = true;
    g.DrawGridLines = lines;
    g.TypeAxises = type;
    return g;
}

TEST(AxisGrid, NamesFlagChangesOnlyTheTwoNameCorners) {
    for (const int type : {1, 2}) {
        TGridSettings g = Shown(type, true);
        g.GridStepX = g.GridStepY = g.CilinderStepRadius = 50;
        Picture named, plain;
        named.Draw(g);
        g.AxisNames = false;
        plain.Draw(g);
        const int ox = named.v.XC, oy = named.v.YC, w = named.b.width();
        int differing = 0;
        for (int y = 0; y < named.b.height(); ++y)
            for (int x = 0; x < w; ++x) {
                if (named.b.pixel(x, y) == plain.b.pixel(x, y)) continue;
                ++differing;
                // "X" right of the horizontal axis's end, "Y" right of the vertical axis's top.
                const bool horizontalName = x >= w - 15 && y >= oy + 4 && y < oy + 30;
                const bool verticalName = x >= ox + 5 && x < ox + 30 && y >= 3 && y < 30;
                EXPECT_TRUE(horizontalName || verticalName) << type << ": " << x << ", " << y;
            }
        EXPECT_GT(differing, 0) << type;
    }
}

TEST(AxisGrid, ColoursByKindSchemeAndAttachment) {
    struct Case {
        int type;
        bool light, space;
        TColor lines, axes;
    };
    // Lines or circles, then axes: the table of the grids' colours.
    const Case cases[] = {
        {1, false, true, RGBToColor(0, 44, 64), RGBToColor(36, 189, 255)},
        {1, true, true, RGBToColor(186, 218, 254), RGBToColor(2, 101, 210)},
        {1, false, false, RGBToColor(50, 0, 0), RGBToColor(250, 0, 0)},
        {1, true, false, RGBToColor(250, 210, 210), RGBToColor(250, 50, 50)},
        {2, false, true, RGBToColor(0, 50, 0), RGBToColor(50, 255, 50)},
        {2, true, true, RGBToColor(150, 255, 150), RGBToColor(50, 255, 50)},
        {2, false, false, RGBToColor(50, 0, 0), RGBToColor(250, 0, 0)},
        {2, true, false, RGBToColor(250, 210, 210), RGBToColor(250, 50, 50)},
    };
    for (const Case& c : cases) {
        TGridSettings g = Shown(c.type, true);
        g.ReColorses = c.light;
        g.InertianGridAxies = c.space;
        g.GridStepX = g.GridStepY = g.CilinderStepRadius = 40;
        g.CilinderStepUgol = 0;  // circles only: the test point lies on one
        Picture p;
        p.Draw(g);
        const int ox = p.v.XC, oy = p.v.YC;
        EXPECT_EQ(At(p.b, ox, 110), c.axes) << c.type << c.light << c.space;
        EXPECT_EQ(At(p.b, 5, oy), c.axes) << c.type << c.light << c.space;
        // A vertical line, or the circle's leftmost point, 40 pixels left of the centre, far from the labels.
        EXPECT_EQ(At(p.b, ox - 40, c.type == 1 ? 110 : oy - 1), c.lines) << c.type << c.light << c.space;
    }
}

TEST(AxisGrid, LinesEveryHundredPixelsAtHalfZoomAndNoneBeyondAPannedCentre) {
    Picture p(0.5, 420, 120);
    TGridSettings g = Shown(1, true);
    p.Draw(g);
    const TColor lines = RGBToColor(0, 44, 64);
    for (const int dx : {100, 200, -100, -200}) EXPECT_EQ(At(p.b, p.v.XC + dx, 110), lines) << dx;
    for (const int dx : {50, 150, -50, -150}) EXPECT_NE(At(p.b, p.v.XC + dx, 110), lines) << dx;
    // The origin panned past the right edge: nothing is drawn to its right,
    // and the lines to its left are where the step puts them.
    Picture q(0.5, 420, 120);
    q.v.DrawX = 300;
    q.Draw(g);
    const int cx = q.v.XC + q.v.DrawX;
    ASSERT_GE(cx, q.b.width());
    for (const int k : {1, 2, 3}) EXPECT_EQ(At(q.b, cx - 100 * k, 110), lines) << k;
    EXPECT_NE(At(q.b, cx - 150, 110), lines);
}

TEST(AxisGrid, OneRayPerQuadrantLiesOnTheBisectors) {
    Picture p(1, 200, 200);
    TGridSettings g = Shown(2, false);
    g.CilinderStepRadius = 1000;  // no circle inside the picture
    g.CilinderStepUgol = 1;
    p.Draw(g);
    const TColor ray = RGBToColor(0, 50, 0);
    for (const int q : {0, 1, 2, 3}) {
        const Extended a = q * M_PI / 2;
        const auto at = [&](Extended angle) {
            return At(p.b, p.v.XC + static_cast<int>(std::lround(60 * std::cos(angle))),
                      p.v.YC + static_cast<int>(std::lround(60 * std::sin(angle))));
        };
        EXPECT_EQ(at(a + M_PI / 4), ray) << q;
        EXPECT_NE(at(a + M_PI / 6), ray) << q;
    }
}

}  // namespace
