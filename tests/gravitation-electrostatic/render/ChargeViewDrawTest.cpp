// The plane view of the charges by its pixels: marks and their signs at the
// threshold radii, colours by sign, the background kinds with their grid
// and axis colours, the stacked colour scales, trajectories and the replay.
#include <gtest/gtest.h>

#include <QImage>

#include "common/Functions.h"
#include "gravitation-electrostatic/render/ChargeViewDraw.h"
#include "gravitation-electrostatic/render/FieldMapDraw.h"
#include "platform/Numbers.h"

namespace {
using namespace electrostatic;
using platform::TCanvas;
using platform::TColor;

struct Picture {
    QImage image;
    TCanvas b;
    Picture(int w, int h) : image(w, h, QImage::Format_RGB32), b(&image) { image.fill(qRgb(1, 2, 3)); }
    TColor At(int x, int y) const { return b.Pixel(x, y); }
};

TChargeView View(int w, int h) {
    TChargeView v;
    v.Geometry.SetPaintBoxSize(w, h);
    return v;
}

TEST(ChargeViewDrawTest, MarksAndTheirSignsAtTheThresholdRadii) {
    const TColor F = kMovePositiveColor, white = platform::clWhite;
    struct Case {
        int r;
        bool sign;
        int width;  // of the sign's bars
    };
    for (const Case c : {Case{2, false, 0}, Case{7, false, 0}, Case{8, true, 1}, Case{16, true, 1}, Case{17, true, 2},
                         Case{24, true, 2}, Case{25, true, 3}}) {
        for (const Extended q : {1.0, -1.0, 0.0}) {
            SCOPED_TRACE(testing::Message() << "r " << c.r << " q " << q);
            Picture p(80, 80);
            DrawChargeMark(p.b, 40, 40, F, q, c.r);
            EXPECT_EQ(p.b.PenWidth, 1);
            // The disc fills its box [40 − r, 40 + r).
            EXPECT_EQ(p.At(40 - c.r, 40 - 1), F);
            EXPECT_NE(p.At(40 - c.r - 1, 40), F);
            EXPECT_NE(p.At(40 + c.r, 40), F);
            EXPECT_EQ(p.At(40 - c.r + 1, 40), c.sign ? F : F);  // the bar stops short of the rim
            if (!c.sign) {
                EXPECT_EQ(p.At(40, 40), F);
                continue;
            }
            // The minus: half-length r − round(r/4), its last pixel left out.
            const int half = c.r - static_cast<int>(platform::Round(c.r / 4.0));
            EXPECT_EQ(p.At(40 - half + (c.width > 1 ? 1 : 0), 40), white);
            EXPECT_EQ(p.At(40 + half - 1 - (c.width > 1 ? 1 : 0), 40), white);
            int rows = 0;
            for (int y = 30; y <= 50; ++y) rows += p.At(40 - half / 2, y) == white;
            EXPECT_EQ(rows, c.width);
            // The plus only for a positive charge.
            EXPECT_EQ(p.At(40, 40 - half / 2) == white, q > 0);
        }
    }
    Picture one(10, 10);
    DrawChargeMark(one.b, 4, 4, F, 1, 1);
    EXPECT_EQ(one.At(4, 4), F);
    EXPECT_EQ(one.At(5, 5), F);
    EXPECT_NE(one.At(6, 5), F);
    EXPECT_NE(one.At(3, 4), F);
    DrawChargeMark(one.b, 1, 1, F, 1, 0);
    EXPECT_EQ(one.At(1, 1), F);
    EXPECT_NE(one.At(2, 1), F);
}

TEST(ChargeViewDrawTest, ChargesAreColouredBySignAndANeutralMovingChargeHasAColour) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddMovePlanet(MoveCharge(-0.05, 0.05, 0, 0, 1, 1e-6, 0.01, "a"));
    s.AddMovePlanet(MoveCharge(0, 0.05, 0, 0, 1, -1e-6, 0.01, "b"));
    s.AddMovePlanet(MoveCharge(0.05, 0.05, 0, 0, 1, 0, 0.01, "c"));
    s.AddStatPlanet(StatCharge(-0.05, -0.05, 1, 1e-6, 0.01, "d"));
    s.AddStatPlanet(StatCharge(0, -0.05, 1, -1e-6, 0.01, "e"));
    s.AddStatPlanet(StatCharge(0.05, -0.05, 1, 0, 0.01, "f"));
    Picture p(100, 100);
    TChargeView v = View(100, 100);
    TTraektories traek;
    DrawPicture(p.b, nullptr, s, traek, v, true);
    // Zoom 400: 0.05 is 20 pixels, radius 4.
    EXPECT_EQ(p.At(30, 30), kMovePositiveColor);
    EXPECT_EQ(p.At(50, 30), kMoveNegativeColor);
    EXPECT_EQ(p.At(70, 30), kStatNeutralColor);
    EXPECT_EQ(p.At(30, 70), kStatPositiveColor);
    EXPECT_EQ(p.At(50, 70), kStatNegativeColor);
    EXPECT_EQ(p.At(70, 70), kStatNeutralColor);
    EXPECT_EQ(p.At(50, 50), platform::clWhite);
}

TEST(ChargeViewDrawTest, BackgroundKindsGridLinesAndAxesAlwaysShow) {
    struct Case {
        int kind;
        TColor back, line, axis;
    };
    using platform::RGBToColor;
    const TColor light = RGBToColor(186, 218, 254), dark = RGBToColor(0, 44, 64);
    const TColor axis1 = RGBToColor(2, 101, 210), axis5 = RGBToColor(36, 189, 255);
    const TChargeSystem none;
    for (const Case c :
         {Case{1, RGBToColor(255, 255, 255), light, axis1}, Case{2, RGBToColor(191, 191, 191), light, axis1},
          Case{3, RGBToColor(128, 128, 128), dark, axis5}, Case{4, RGBToColor(64, 64, 64), dark, axis5},
          Case{5, RGBToColor(0, 0, 0), dark, axis5}}) {
        SCOPED_TRACE(c.kind);
        TChargeView v = View(200, 160);
        TTraektories traek;
        SetBackKind(v, c.kind);
        EXPECT_EQ(v.BackColor, c.back);
        Picture p(200, 160);
        DrawPicture(p.b, nullptr, none, traek, v, true);
        EXPECT_EQ(p.At(0, 0), c.back);
        EXPECT_EQ(p.At(199, 159), c.back);
        v.DrawAxises = true;
        DrawPicture(p.b, nullptr, none, traek, v, true);
        // Axes through the origin at (100, 80), no grid lines.
        EXPECT_EQ(p.At(5, 80), c.axis);
        EXPECT_EQ(p.At(100, 5), c.axis);
        EXPECT_EQ(p.At(5, 0), c.back);
        v.DrawGridLines = true;
        DrawPicture(p.b, nullptr, none, traek, v, true);
        // Grid step 0.2 at zoom 400: lines every 80 pixels.
        EXPECT_EQ(p.At(180, 150), c.line);
        EXPECT_EQ(p.At(20, 150), c.line);
        EXPECT_EQ(p.At(195, 0), c.line);
        EXPECT_EQ(p.At(179, 150), c.back);
        // The polar grid: circles 80 pixels apart in its own colours.
        v.TypeAxises = 2;
        DrawPicture(p.b, nullptr, none, traek, v, true);
        EXPECT_EQ(p.At(5, 80), RGBToColor(50, 255, 50));
        EXPECT_EQ(p.At(100, 80 - 80), BackKind(c.kind).Light ? RGBToColor(50, 255, 50) : RGBToColor(50, 255, 50));
        EXPECT_EQ(p.At(180, 81), BackKind(c.kind).Light ? RGBToColor(150, 255, 150) : RGBToColor(0, 50, 0));
    }
}

TEST(ChargeViewDrawTest, NamesAreWrittenInTheLabelColoursOfTheBackground) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddMovePlanet(MoveCharge(-0.1, 0, 0, 0, 1, 1e-6, 0.01, "Заряд"));
    s.AddStatPlanet(StatCharge(0.05, -0.05, 1, 1e-6, 0.01, "Центр"));
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        const TBackKind k = BackKind(kind);
        TChargeView v = View(200, 120);
        TTraektories traek;
        SetBackKind(v, kind);
        Picture p(200, 120), screen(200, 120);
        DrawPicture(p.b, &screen.b, s, traek, v, true);
        DrawNames(screen.b, s, v);
        // Beside each charge, offset by its radius: text in the label colour.
        const auto text = [&](int x0, int y0) {
            int n = 0;
            for (int y = y0; y < y0 + 14; ++y)
                for (int x = x0; x < x0 + 40; ++x) n += screen.At(x, y) == k.LabelText;
            return n;
        };
        EXPECT_GT(text(60 + 4, 60 + 4), 10);
        EXPECT_GT(text(120 + 4, 80 + 4), 10);
        EXPECT_EQ(text(10, 10), 0);
        // The bitmap itself has no names.
        EXPECT_EQ(p.At(70, 70), k.Back);
    }
}

TEST(ChargeViewDrawTest, OneOrTwoStackedScales) {
    const TChargeSystem none;
    for (const int h : {400, 120, 60}) {
        SCOPED_TRACE(h);
        TChargeView v = View(500, h);
        TTraektories traek;
        v.DrawPalitraOnPicture = true;
        v.Maps.AddIntensityPole = true;
        v.Maps.Zern = 20;
        SetBackKind(v, 5);
        Picture p(500, h);
        DrawPicture(p.b, nullptr, none, traek, v, true);
        // Rows of the boxes' horizontal borders near the right edge, where
        // no text reaches.
        const auto border = [&](int y) { return p.At(495, y) == platform::clBlack; };
        // One scale: a box 44 + 300 + 8 pixels high from row 1.
        EXPECT_TRUE(border(1));
        EXPECT_FALSE(border(2));
        if (h > 352) {
            EXPECT_TRUE(border(352));
            EXPECT_FALSE(border(351));
            EXPECT_FALSE(border(353));
        }
        // Arrows coloured by value add a second scale: each takes half the
        // height, the first from row 1, the second from the middle.
        v.Maps.AddVectorIntensityPole = true;
        v.Maps.FixVectorColor = false;
        DrawPicture(p.b, nullptr, none, traek, v, true);
        const int half = h / 2;
        EXPECT_TRUE(border(1));
        EXPECT_FALSE(border(half - 1));
        EXPECT_TRUE(border(half));
        EXPECT_FALSE(border(half + 1));
        EXPECT_TRUE(border(2 * half - 1));
    }
    // On a dark background after a grid, whose labels leave a light font
    // colour, the scale's text is still dark on its white box.
    {
        TChargeView v = View(500, 400);
        TTraektories traek;
        SetBackKind(v, 5);
        v.DrawAxises = true;
        v.DrawGridLines = true;
        v.DrawPalitraOnPicture = true;
        v.Maps.AddIntensityPole = true;
        v.Maps.Zern = 20;
        Picture p(500, 400);
        DrawPicture(p.b, nullptr, none, traek, v, true);
        int dark = 0, light = 0;
        for (int y = 2; y < 40; ++y)
            for (int x = 330; x < 498; ++x) {
                dark += p.At(x, y) == platform::clBlack;
                light += p.At(x, y) == BackKind(5).LabelText;
            }
        EXPECT_GT(dark, 50);
        EXPECT_EQ(light, 0);
    }
    // The colour bar: the palette from low (bottom) to high (top).
    TChargeView v = View(500, 400);
    TTraektories traek;
    Picture p(500, 400);
    DrawVerticalScale(p.b, 64, 3, 1, 1, -5, 5);
    // The box's bottom row, 352 pixels down, runs from its left border.
    int lx = 499;
    while (lx > 0 && p.At(lx - 1, 352) == platform::clBlack) --lx;
    ASSERT_LT(lx, 499 - 100);
    EXPECT_NE(p.At(lx, 353), platform::clBlack);
    const int C = 44, Hb = 300;
    for (int i : {1, 150, 300}) {
        common::PaletteColor c;
        common::ValueToPaletteColor(64, c, static_cast<Extended>(i) / Hb);
        EXPECT_EQ(p.At(lx + 3, 1 + C + Hb - i), platform::RGBToColor(c.r, c.g, c.b)) << i;
        EXPECT_EQ(p.At(lx + 22, 1 + C + Hb - i), platform::RGBToColor(c.r, c.g, c.b)) << i;
    }
}

TEST(ChargeViewDrawTest, TrajectoriesFollowTheChargesAndNineteenFallBackToBodies) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddStatPlanet(StatCharge(0, 0, 0.1, 1e-5, 0.01, "+"));
    s.AddMovePlanet(MoveCharge(0.1, 0, 0, 0, 0.1, -1e-6, 0.002, "-"));
    TChargeView v = View(120, 100);
    TTraektories traek;
    v.DrawType = 3;
    Picture p(120, 100), screen(120, 100);
    v.SDP_DrawAllPlanets = true;
    DrawPicture(p.b, &screen.b, s, traek, v, true);
    v.SDP_StartRefresh = true;
    // Two drawing steps of a run: a segment from the first to the second place.
    s.MovePoints[1] = {0.1, 0.05, 0};
    DrawPicture(p.b, &screen.b, s, traek, v, false);
    s.MovePoints[1] = {0.1, 0.1, 0};
    DrawPicture(p.b, &screen.b, s, traek, v, false);
    EXPECT_EQ(traek.NumberTraektPoints(1), 3);
    EXPECT_EQ(p.At(100, 20 + 10), kMoveNegativeColor);  // on the segment between y 0.05 and 0.1
    EXPECT_EQ(screen.At(100, 10), kMoveNegativeColor);  // the charge itself, on the screen only
    EXPECT_EQ(p.At(100, 10), platform::clWhite);
    // A full redraw draws every stored point.
    DrawPicture(p.b, &screen.b, s, traek, v, true);
    EXPECT_EQ(p.At(100, 40), kMoveNegativeColor);
    for (int k = 0; k < 18; ++k) s.AddMovePlanet(MoveCharge(-0.1, 0.01 * k, 0, 0, 0.1, 1e-6, 0.001, "x"));
    EXPECT_TRUE(DrawPicture(p.b, &screen.b, s, traek, v, false));
    EXPECT_EQ(v.DrawType, 1);
    EXPECT_EQ(traek.NumberTraektPoints(2), 0);
}

TEST(ChargeViewDrawTest, MapsLieUnderTheGridAndTheCharges) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddStatPlanet(StatCharge(0.1, 0.05, 1, 1e-9, 0.01, "+"));
    TChargeView v = View(160, 120);
    TTraektories traek;
    v.Maps.AddPotentialPole = true;
    v.Maps.Zern = 1;
    v.DrawAxises = true;
    Picture p(160, 120);
    DrawPicture(p.b, nullptr, s, traek, v, true);
    const TChargeArrays charges(s);
    const Extended phi = CalculatePotentialInPoint(charges, v.Map().ModelX(20), v.Map().ModelY(30));
    EXPECT_EQ(p.At(20, 30), ValueColor(phi, v.Maps.PotentialMin, v.Maps.PotentialMax, 64));
    EXPECT_EQ(p.At(20, 60), GridColors(1).Axis);
    EXPECT_EQ(p.At(120, 40), kStatPositiveColor);
}

TEST(ChargeViewDrawTest, TheReplayDrawsTheRecordedSigns) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddStatPlanet(StatCharge(0, 0, 1, 1e-6, 0.01, "s"));
    s.AddMovePlanet(MoveCharge(0.1, 0, 0, 0, 1, -1e-6, 0.01, "m"));
    TChargeRecording rec;
    rec.RecordCoordinatesStep(s);
    s.MovePointsKulon[1] = 1e-6;  // the model changes after the recording
    TChargeView v = View(120, 100);
    TTraektories traek;
    Picture p(120, 100), screen(120, 100);
    DrawPlayPicture(p.b, &screen.b, rec, v, true);
    EXPECT_EQ(screen.At(100, 50), kMoveNegativeColor);
    EXPECT_EQ(screen.At(60, 50), kStatNeutralColor);
    EXPECT_EQ(screen.At(10, 10), platform::clWhite);
    // A neutral recorded charge has the neutral colour, not the last brush.
    s.AddMovePlanet(MoveCharge(-0.1, 0, 0, 0, 1, 0, 0.01, "n"));
    TChargeRecording two;
    two.RecordCoordinatesStep(s);
    DrawPlayPicture(p.b, &screen.b, two, v, true);
    EXPECT_EQ(screen.At(100, 50), kMovePositiveColor);
    EXPECT_EQ(screen.At(20, 50), kStatNeutralColor);
    // Outside the bodies-only mode a refresh shows the recording's
    // stationary charges in yellow in the bitmap and stops there.
    v.DrawType = 3;
    screen.image.fill(Qt::black);
    DrawPlayPicture(p.b, &screen.b, rec, v, true);
    EXPECT_EQ(p.At(60, 50), platform::clYellow);
    EXPECT_EQ(p.At(100, 50), platform::clWhite);
    EXPECT_EQ(screen.At(60, 50), platform::clBlack);
}

TEST(ChargeViewDrawTest, AnAdditionalViewShowsTheMainListsAndKeepsItsPictureDuringAReplay) {
    TChargeSystem s;
    SetInitialValues(s);
    s.AddMovePlanet(MoveCharge(0.1, 0, 0, 0, 1, -1e-6, 0.01, "m"));
    TTraektories traek;
    traek.AddTraektoryPoint(1, 1, 0.1, 0.1);
    traek.AddTraektoryPoint(1, 1, -0.1, 0.1);
    TChargeView extra = View(120, 100);
    extra.MainView = false;
    extra.DrawType = 3;
    Picture p(120, 100);
    DrawPicture(p.b, nullptr, s, traek, extra, true);
    DrawPicture(p.b, nullptr, s, traek, extra, false);
    // The main window's kept trail is drawn; the view adds no point to it.
    EXPECT_EQ(traek.NumberTraektPoints(1), 2);
    EXPECT_EQ(p.At(60, 10), kMoveNegativeColor);
    extra.SDP_StartRefresh = true;
    DrawPicture(p.b, nullptr, s, traek, extra, false);
    EXPECT_EQ(p.At(60, 10), platform::clWhite);  // no trails redrawn after a start refresh
    // A replay in the main window: the main view draws the frame, the
    // additional view keeps its picture.
    TChargeRecording rec;
    s.MovePoints[1].x = -0.1;
    rec.RecordCoordinatesStep(s);
    const QImage before = p.image.copy();
    DrawPicture(p.b, nullptr, s, traek, extra, true, &rec);
    EXPECT_TRUE(p.image == before);
    TChargeView main = View(120, 100);
    DrawPicture(p.b, nullptr, s, traek, main, true, &rec);
    EXPECT_EQ(p.At(20, 50), kMoveNegativeColor);
    EXPECT_EQ(traek.NumberTraektPoints(1), 2);
}

TEST(ChargeViewDrawTest, DegenerateViewsAndChargesDrawAndEnd) {
    TChargeSystem s;
    SetInitialValues(s);
    // Places the dialogs refuse, as a damaged state would hold them.
    ASSERT_TRUE(s.AddMovePlanet(MoveCharge(0, 0, 0, 0, 1, 1e-6, 0.01, "nan")));
    s.MovePoints[static_cast<std::size_t>(s.NumberMovePoints)].x = NAN;
    ASSERT_TRUE(s.AddMovePlanet(MoveCharge(0, 0, 0, 0, 1, -1e-6, 1e300, "far")));
    s.MovePoints[static_cast<std::size_t>(s.NumberMovePoints)].x = 1e300;
    s.MovePoints[static_cast<std::size_t>(s.NumberMovePoints)].y = -1e300;
    s.AddStatPlanet(StatCharge(0, 0, 1, 1e300, 0, "huge"));
    for (const Extended zoom : {0.0, 1e-300, 1e300, -400.0}) {
        for (const int axes : {1, 2}) {
            SCOPED_TRACE(testing::Message() << zoom << " " << axes);
            TChargeView v = View(64, 48);
            TTraektories traek;
            v.Geometry.Zoom = zoom;
            v.DrawAxises = v.DrawGridLines = true;
            v.TypeAxises = axes;
            v.DrawPalitraOnPicture = true;
            v.Maps.AddIntensityPole = v.Maps.AddVectorIntensityPole = true;
            v.Maps.FixVectorColor = false;
            v.Maps.Zern = 1;
            Picture p(64, 48);
            DrawPicture(p.b, nullptr, s, traek, v, true);
            v.Maps.AddIntensityPole = false;
            v.Maps.AddPotentialPole = true;
            v.Maps.VectorNorm = true;
            DrawPicture(p.b, nullptr, s, traek, v, true);
            v.DrawType = 3;
            DrawPicture(p.b, nullptr, s, traek, v, false);
            DrawNames(p.b, s, v);
        }
    }
}

}  // namespace
