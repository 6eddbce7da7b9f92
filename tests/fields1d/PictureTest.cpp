// Pictures by pixels on small fixtures: margins, labels, dashed grid, probe
// markers, the curve, colour-map cells, the probe plot's key and curves.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "common/Functions.h"
#include "common/qt/PointGrafic.h"
#include "common/qt/PointGrafic2.h"
#include "fields1d/model/RodModel.h"
#include "fields1d/model/StringModel.h"
#include "fields1d/render/FieldPicture.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtPlatform.h"

using namespace fields1d;
using platform::TColor;

namespace {

TColor At(const QImage& b, int x, int y) { return platform::FromQRgb(b.pixel(x, y)); }

TEST(FieldPictureTest, FrameGridMarkersAndCurve) {
    TStringModel m;
    m.SetDefaultConditions({});
    m.AddGraficPoint(101);
    QImage b(300, 200, QImage::Format_RGB32);
    TPictureGeometry g;
    g.MaxValueX = m.Dlina;
    SetMargins(g, m, b.width(), b.height());
    // "-1.000": six characters of the canvas font's widest digit.
    const int L = platform::LabelCharWidth() * 6 + 5;
    EXPECT_EQ(g.LeftBond, L);
    EXPECT_EQ(g.Xmax, 300 - L - 5);
    EXPECT_EQ(g.Ymax, 200 - 25);
    DrawFieldPicture(b, m, g, StringCurveColor);
    // Frame corners.
    EXPECT_EQ(At(b, L, 5), platform::clBlack);
    EXPECT_EQ(At(b, 300 - 5 - 1, 200 - 20 - 1), platform::clBlack);
    // Vertical grid line k = 1 at x = round(Xmax/5) + LeftBond: dashed 3 on, 3 off.
    const int gx = static_cast<int>(platform::Round(g.Xmax / 5.0L)) + L;
    EXPECT_EQ(At(b, gx, 5 + 1), 0x808080u);
    EXPECT_EQ(At(b, gx, 5 + 3), 0x808080u);
    EXPECT_EQ(At(b, gx, 5 + 4), platform::clWhite);
    EXPECT_EQ(At(b, gx, 5 + 6), platform::clWhite);
    EXPECT_EQ(At(b, gx, 5 + 7), 0x808080u);
    // The probe at node 101 (x = 0.5) in red, from the top of the plot.
    const int px = static_cast<int>(platform::Round(0.5L * g.Xmax)) + L;
    EXPECT_EQ(At(b, px, 5 + 1), 0x0000FFu);
    EXPECT_EQ(At(b, px, 5 + 40), 0x0000FFu);
    // The flat string on −1.5 .. 1.5 is a blue line through the middle.
    const int cy = static_cast<int>(platform::Round(1.5L * g.Ymax / 3)) + 5;
    EXPECT_EQ(At(b, L + 30, cy), StringCurveColor);
    EXPECT_EQ(At(b, L + 30, cy - 3), platform::clWhite);
    // Value labels are written at the left: some dark pixels there.
    int dark = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 2; x < 38; ++x) dark += At(b, x, y) != platform::clWhite;
    EXPECT_GT(dark, 20);
}

TEST(FieldPictureTest, CollapsedScaleIsWidenedForGood) {
    TRodModel m;
    m.SetDefaultConditions({});
    m.MinValue = m.MaxValue = 288;
    QImage b(100, 80, QImage::Format_RGB32);
    TPictureGeometry g;
    SetMargins(g, m, 100, 80);
    DrawFieldPicture(b, m, g, RodCurveColor);
    EXPECT_EQ(m.MinValue, 283);
    EXPECT_EQ(m.MaxValue, 293);
    m.MinValue = m.MaxValue = 0;
    DrawFieldPicture(b, m, g, RodCurveColor);
    EXPECT_EQ(m.MaxValue, 10);
    EXPECT_EQ(FixedLabel(5, 0), " 5");
    EXPECT_EQ(FixedLabel(-1.5, 3), "-1.500");
}

TEST(FieldPictureTest, ColourMapCells) {
    TStringModel m;
    m.SetDefaultConditions({true, 1, 10});
    ASSERT_TRUE(m.SetGeneralConditions({1, 10, 0, 0, 0, true, 3, 0, 1e-5}));
    m.MinValue = 0;
    m.MaxValue = 1;
    const Extended values[2][3] = {{0, 0.5, 1}, {-3, 0.3, 7}};
    for (const auto& row : values) {
        for (int i = 1; i <= 3; ++i) m.Pole[i] = row[i - 1];
        m.SaveInHistory();
    }
    // The nodes spread over the whole width (the map filled 2 px a node and
    // left the rest of a wide window black): 3 px each across 9.
    QImage b(9, 8, QImage::Format_RGB32);
    DrawColorHistory(b, m);
    for (int t = 1; t <= 2; ++t)
        for (int i = 1; i <= 3; ++i) {
            const Extended v = values[t - 1][i - 1];
            common::PaletteColor c;
            common::ValueToPaletteColor(63, c, v <= 0 ? 0 : v >= 1 ? 1 : v);
            const TColor want = platform::RGBToColor(c.r, c.g, c.b);
            for (int dx : {0, 1, 2})
                for (int dy : {0, 1}) EXPECT_EQ(At(b, 3 * (i - 1) + dx, 2 * (t - 1) + dy), want) << i << t;
        }
    EXPECT_EQ(At(b, 0, 0), platform::RGBToColor(0, 0, 125));  // the minimum: dark blue
    EXPECT_EQ(At(b, 8, 0), platform::RGBToColor(250, 0, 0));  // the maximum, to the right edge
    EXPECT_EQ(At(b, 0, 4), platform::clBlack);                // beyond the moments
    // A width that is no multiple of the nodes is filled too.
    QImage wide(773, 8, QImage::Format_RGB32);
    DrawColorHistory(wide, m);
    for (const int x : {0, 257, 258, 515, 516, 772}) EXPECT_NE(At(wide, x, 0), platform::clBlack) << x;
    // No moment saved yet: the map says so instead of staying black.
    TStringModel fresh;
    fresh.SetDefaultConditions({true, 1, 10});
    ASSERT_TRUE(fresh.SetGeneralConditions({1, 10, 0, 0, 0, true, 3, 0, 1e-5}));
    QImage empty(400, 120, QImage::Format_RGB32);
    DrawColorHistory(empty, fresh);
    int ink = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 400; ++x) ink += At(empty, x, y) != platform::clBlack;
    EXPECT_GT(ink, 50);
}

TEST(PointGrafic2Test, FirstPointRangesKeyAndCurves) {
    common::TPointGrafic2Data d;
    d.NumberGrafics = 6;
    d.AddGraficPoint(0, 2, 1);
    d.SetMargins(200, 120);
    EXPECT_EQ(d.MinValue, 1);
    EXPECT_EQ(d.MaxValue, 3);
    EXPECT_EQ(d.RightBond, 40);
    d.AddGraficPoint(1, 2.5, 1);
    d.AddGraficPoint(0, 1, 6);
    d.AddGraficPoint(1, 3, 6);
    d.SetMargins(200, 200);
    QImage b(200, 200, QImage::Format_RGB32);
    d.DrawPicture(b);
    // Key squares: curve 1 red, curve 6 black.
    EXPECT_EQ(At(b, 200 - 40 + 7, 20 + 3), 0x0000FFu);
    EXPECT_EQ(At(b, 200 - 40 + 7, 120 + 3), platform::clBlack);
    // Settings: no key, no right margin for it.
    d.Settings.Key = false;
    d.SetMargins(200, 120);
    EXPECT_EQ(d.RightBond, 5);
    // A point beyond curve 20 is ignored.
    d.AddGraficPoint(0, 100, 21);
    EXPECT_EQ(d.MaxValue, 3);
}

TEST(PointGrafic2Test, ThinnedCurveHasThePixelsOfTheFullLine) {
    common::TPointGrafic2Data d;
    d.NumberGrafics = 1;
    for (int k = 0; k < 20000; ++k) d.AddGraficPoint(k * 0.001L, std::sin(k * 0.0137L) + 0.3L * std::sin(k * 0.9L), 1);
    QImage b(300, 150, QImage::Format_RGB32);
    d.SetMargins(300, 150);
    d.DrawPicture(b);
    // The same picture with every point joined by its own stroke.
    QImage full = b.copy();
    platform::TCanvas cv(&full);
    cv.FillRect(d.LeftBond + 1, d.UpBond + 1, 300 - d.RightBond - 1, 150 - d.DownBond - 1, platform::clWhite);
    QImage thinned = b.copy();
    platform::TCanvas tv(&thinned);
    tv.FillRect(d.LeftBond + 1, d.UpBond + 1, 300 - d.RightBond - 1, 150 - d.DownBond - 1, platform::clWhite);
    // Redraw the curve only, both ways, on a clean plot.
    common::TPointGrafic2Data only = d;
    only.NumberLinesAxisX = only.NumberLinesAxisY = 0;
    QImage a(300, 150, QImage::Format_RGB32);
    only.DrawPicture(a);
    QImage c(300, 150, QImage::Format_RGB32);
    only.Curves[1].clear();
    only.DrawPicture(c);
    platform::TCanvas cc(&c);
    cc.PenColor = 0x0000FF;
    const auto& pts = d.Curves[1];
    // The curve is drawn over the range with its margin.
    const auto [lo, hi] = common::ShownRange(d.MinValue, d.MaxValue);
    const Extended kx = d.Xmax / (d.MaxValueX - d.MinValueX), ky = d.Ymax / (hi - lo);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const int x = static_cast<int>(platform::Round((pts[i].ValueX - d.MinValueX) * kx)) + d.LeftBond;
        const int y = static_cast<int>(platform::Round((hi - pts[i].ValueY) * ky)) + d.UpBond;
        if (i == 0)
            cc.MoveTo(x, y);
        else
            cc.LineTo(x, y);
    }
    int differ = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 300; ++x) differ += a.pixel(x, y) != c.pixel(x, y);
    EXPECT_LE(differ, 1);  // at most the last pixel, which a line leaves out
}

}  // namespace
