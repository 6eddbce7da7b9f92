// The canvas: lines without their last pixel, rectangles filled and outlined
// inside their area, the origin, clipping and text on the brush.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <random>
#include <vector>

#include "platform/qt/Canvas.h"

namespace platform {
namespace {

struct Surface {
    QImage image{16, 12, QImage::Format_RGB32};
    TCanvas cv{&image};
    Surface() { image.fill(Qt::white); }
    TColor At(int x, int y) const { return cv.Pixel(x, y); }
    int Count(TColor c) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += At(x, y) == c;
        return n;
    }
};

TEST(Canvas, LinesLeaveOutTheirLastPixel) {
    Surface s;
    s.cv.PenColor = clRed;
    s.cv.Line(1, 1, 5, 1);
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(s.At(x, 1), clRed) << x;
    EXPECT_EQ(s.At(5, 1), clWhite);
    EXPECT_EQ(s.Count(clRed), 4);
    // A diagonal, upwards and leftwards.
    s.cv.Line(9, 9, 6, 6);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.At(9 - k, 9 - k), clRed) << k;
    EXPECT_EQ(s.At(6, 6), clWhite);
    // A zero-length line draws nothing; LineTo goes on from the end.
    const int before = s.Count(clRed);
    s.cv.Line(12, 3, 12, 3);
    EXPECT_EQ(s.Count(clRed), before);
    s.cv.LineTo(12, 6);
    EXPECT_EQ(s.At(12, 3), clRed);
    EXPECT_EQ(s.At(12, 5), clRed);
    EXPECT_EQ(s.At(12, 6), clWhite);
}

TEST(Canvas, AClosedOutlineIsDrawnWhole) {
    Surface s;
    s.cv.PenColor = clBlue;
    s.cv.Polyline({{2, 2}, {6, 2}, {6, 5}, {2, 5}, {2, 2}});
    EXPECT_EQ(s.Count(clBlue), 2 * 4 + 2 * 3);
    EXPECT_EQ(s.At(6, 5), clBlue);
    EXPECT_EQ(s.At(4, 3), clWhite);
}

TEST(Canvas, RectanglesFillTheirAreaAndOutlineItsBorder) {
    Surface s;
    s.cv.SetColors(clRed, clBlue);
    // Corners in any order: [1, 6) x [1, 5).
    s.cv.Rectangle(6, 5, 1, 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 1 && x < 6 && y >= 1 && y < 5;
            const bool border = inside && (x == 1 || x == 5 || y == 1 || y == 4);
            EXPECT_EQ(s.At(x, y), border ? clRed : inside ? clBlue : clWhite) << x << "," << y;
        }
    // One pixel: the pen's colour.
    s.cv.Rectangle(10, 10, 11, 11);
    EXPECT_EQ(s.At(10, 10), clRed);
    EXPECT_EQ(s.At(11, 10), clWhite);
    // Empty rectangles draw nothing.
    s.cv.Rectangle(12, 2, 12, 8);
    EXPECT_EQ(s.At(12, 4), clWhite);
}

TEST(Canvas, OriginShiftsEveryCoordinateAndEdgesClip) {
    Surface s;
    s.cv.SetOrigin(100, 50);
    s.cv.SetPixel(102, 51, clRed);
    EXPECT_EQ(s.image.pixel(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(s.cv.Pixel(102, 51), clRed);
    s.cv.FillRect(90, 40, 101, 52, clBlue);
    EXPECT_EQ(s.image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(s.image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(s.image.pixel(1, 0), qRgb(255, 255, 255));
    // A line far beyond the image is cut to it, and costs no more.
    s.cv.SetOrigin(0, 0);
    s.cv.PenColor = clLime;
    s.cv.Line(-1000000000, 7, 1000000000, 7);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(s.At(x, 7), clLime) << x;
    s.cv.Line(-5, -5, -1, 30);
    EXPECT_EQ(s.Count(clLime), 16);
}

TEST(Canvas, WidePensEndInRoundCaps) {
    Surface s;
    s.cv.PenColor = clRed;
    s.cv.PenWidth = 3;
    s.cv.Line(3, 6, 9, 6);
    for (int x = 3; x <= 9; ++x)
        for (int y = 5; y <= 7; ++y) EXPECT_EQ(s.At(x, y), clRed) << x << "," << y;
    EXPECT_EQ(s.At(6, 4), clWhite);
    EXPECT_EQ(s.At(6, 8), clWhite);
}

TEST(Canvas, TextIsOpaqueOnTheBrush) {
    Surface s;
    s.image = QImage(60, 30, QImage::Format_RGB32);
    s.image.fill(Qt::white);
    s.cv.BrushColor = clYellow;
    s.cv.FontColor = clBlack;
    s.cv.TextOut(5, 5, "Ж8");
    int yellow = 0, black = 0, other = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const TColor c = s.At(x, y);
            yellow += c == clYellow;
            black += c == clBlack;
            other += c != clYellow && c != clBlack && c != clWhite;
        }
    EXPECT_GT(yellow, 20);
    EXPECT_GT(black, 5);
    EXPECT_EQ(other, 0);  // no antialiasing
    EXPECT_EQ(s.At(4, 5), clWhite);
    EXPECT_EQ(s.At(5, 4), clWhite);
}

TEST(Canvas, DrawCopiesAnImageClipped) {
    Surface s;
    QImage src(4, 3, QImage::Format_RGB32);
    src.fill(qRgb(0, 0, 255));
    s.cv.Draw(14, -1, src);
    EXPECT_EQ(s.At(14, 0), clBlue);
    EXPECT_EQ(s.At(15, 1), clBlue);
    EXPECT_EQ(s.At(14, 2), clWhite);
    EXPECT_EQ(s.At(13, 0), clWhite);
    // Without an image nothing happens.
    TCanvas none;
    none.Line(0, 0, 5, 5);
    none.TextOut(0, 0, "x");
    EXPECT_EQ(none.Pixel(0, 0), clBlack);
}

TEST(Canvas, LinesFromFarOutsideKeepTheirRules) {
    // A thin line coming from far away still leaves out its last pixel.
    Surface s;
    s.cv.PenColor = clRed;
    s.cv.Line(-1000000, 4, 6, 4);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(s.At(x, 4), clRed) << x;
    EXPECT_EQ(s.At(6, 4), clWhite);
    // A pen wider than the image across a line far longer than it covers
    // the image.
    Surface w;
    w.cv.PenColor = clBlue;
    w.cv.PenWidth = 60;
    w.cv.Line(-1000000, 6, 1000000, 6);
    EXPECT_EQ(w.Count(clBlue), 16 * 12);
}

// Recorded lines replayed in ranges of columns, each range taking only its
// own pixels, give the picture of the lines drawn at once: long lines that
// cross many ranges, steep and flat ones in every direction, wide pens,
// lines from far outside.
TEST(Canvas, LinesReplayedInColumnRangesDrawTheSamePixels) {
    constexpr int kWidth = 97, kHeight = 61;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> near(-40, kWidth + 40), nearY(-40, kHeight + 40), pen(1, 5), colour(0, 0xFFFFFF);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int round = 0; round < 20; ++round) {
        QImage whole(kWidth, kHeight, QImage::Format_RGB32), replayed(kWidth, kHeight, QImage::Format_RGB32);
        whole.fill(Qt::white);
        replayed.fill(Qt::white);
        TCanvas direct(&whole), recording(&replayed);
        std::vector<TCanvas::LineRecord> lines;
        recording.Record(&lines);
        for (int n = 0; n < 60; ++n) {
            int x1 = near(rng), y1 = nearY(rng), x2 = near(rng), y2 = nearY(rng);
            const int k = kind(rng);
            if (k == 0) x2 = x1 + near(rng) % 3;  // steep
            if (k == 1) y2 = y1 + nearY(rng) % 3;  // flat
            if (k == 2) x2 = x1 + (x2 > x1 ? 2000000 : -2000000);  // far beyond the image
            const int width = kind(rng) < 6 ? 1 : pen(rng);
            const auto paint = static_cast<TColor>(colour(rng));
            for (TCanvas* cv : {&direct, &recording}) {
                cv->PenColor = paint;
                cv->PenWidth = width;
                cv->Line(x1, y1, x2, y2);
            }
        }
        recording.Record(nullptr);
        // Random cuts, ranges of one column among them.
        std::vector<int> cuts{0, kWidth};
        for (int c = 0; c < 8; ++c) cuts.push_back(std::uniform_int_distribution<int>(0, kWidth)(rng));
        cuts.push_back(cuts[2] + 1);
        std::sort(cuts.begin(), cuts.end());
        const TCanvas::Pixels pixels = recording.OpenPixels();
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c)
            TCanvas::ReplayColumns(pixels, lines, cuts[c], std::min(cuts[c + 1], kWidth));
        ASSERT_EQ(whole, replayed) << round;
    }
}

TEST(Canvas, ABatchDrawsLikeSingleCalls) {
    Surface a, b;
    {
        const TCanvas::Batch batch(a.cv);
        a.cv.PenColor = clRed;
        a.cv.Line(0, 0, 15, 11);
        a.cv.Rectangle(2, 8, 7, 11);
    }
    b.cv.PenColor = clRed;
    b.cv.Line(0, 0, 15, 11);
    b.cv.Rectangle(2, 8, 7, 11);
    EXPECT_EQ(a.image, b.image);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(Canvas, FourCorneredPolygonsFillInsideAndOutlineTheirCorners) {
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas cv(&image);
    cv.SetColors(clRed, clBlue);
    const int x[4] = {2, 8, 8, 2}, y[4] = {2, 2, 6, 6};
    cv.Polygon4(x, y);
    EXPECT_EQ(cv.Pixel(5, 4), clBlue);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(cv.Pixel(x[n], y[n]), clRed) << n;
    EXPECT_EQ(cv.Pixel(5, 2), clRed);
    EXPECT_EQ(cv.Pixel(9, 4), clWhite);
    EXPECT_EQ(cv.Pixel(5, 7), clWhite);

    // A diamond: its middle filled, the corners of its box left alone.
    image.fill(Qt::white);
    const int dx[4] = {8, 14, 8, 2}, dy[4] = {0, 5, 10, 5};
    cv.Polygon4(dx, dy);
    EXPECT_EQ(cv.Pixel(8, 5), clBlue);
    EXPECT_EQ(cv.Pixel(3, 1), clWhite);
    EXPECT_EQ(cv.Pixel(13, 9), clWhite);

    // Far outside the picture: clipped, no time lost, nothing drawn inside.
    image.fill(Qt::white);
    const int fx[4] = {-4000000, -3000000, -3000000, -4000000}, fy[4] = {0, 0, 10, 10};
    cv.Polygon4(fx, fy);
    EXPECT_EQ(cv.Pixel(5, 5), clWhite);
}

TEST(Canvas, EllipsesFillTheirBoxSymmetricallyInsideAPenRing) {
    Surface s;
    s.cv.SetColors(clRed, clBlue);
    s.cv.Ellipse(2, 1, 13, 12);  // a circle of diameter 11 about (7.5, 6.5)
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const TColor c = s.At(x, y);
            if (x <= 14) {
                EXPECT_EQ(c, s.At(14 - x, y)) << x << "," << y;  // mirrored left and right
            }
            if (y >= 1) {
                EXPECT_EQ(c, s.At(x, 12 - y)) << x << "," << y;
            }
            if (x < 2 || x >= 13 || y < 1) {
                EXPECT_EQ(c, clWhite) << x << "," << y;
            }
        }
    EXPECT_EQ(s.At(7, 6), clBlue);
    EXPECT_EQ(s.At(2, 6), clRed);
    EXPECT_EQ(s.At(3, 6), clBlue);
    EXPECT_EQ(s.At(7, 1), clRed);
    EXPECT_EQ(s.At(2, 1), clWhite);  // the box's corner
    // One pen colour throughout: a plain disc of the brush's area.
    Surface same;
    same.cv.SetColors(clBlue, clBlue);
    same.cv.Ellipse(2, 1, 13, 12);
    EXPECT_EQ(same.Count(clBlue), s.Count(clBlue) + s.Count(clRed));
    // Wider pens, a thicker ring; a huge ellipse is clipped at no cost.
    Surface wide;
    wide.cv.SetColors(clRed, clBlue);
    wide.cv.PenWidth = 3;
    wide.cv.Ellipse(2, 1, 13, 12);
    EXPECT_EQ(wide.At(4, 6), clRed);
    EXPECT_EQ(wide.At(5, 6), clBlue);
    Surface huge;
    huge.cv.SetColors(clRed, clBlue);
    huge.cv.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
    EXPECT_EQ(huge.Count(clBlue), 16 * 12);
}

}  // namespace
}  // namespace platform
