// Field maps in pixels on tiny bitmaps: which pixels a cell paints, its
// colour against the point value, the arrows of both modes, the extremes,
// and the same pixels for one thread, all threads and every vector width.
#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <tuple>
#include <utility>

#include "gravitation-electrostatic/render/FieldMapDraw.h"

namespace {
using namespace electrostatic;
using platform::TCanvas;
using platform::TColor;

// Differs from the white the arrow tests start with and marks a pixel that no draw call touched.
// The cell test relies on it to show that column 0 and row 0 are skipped.
constexpr TColor kSentinel = platform::RGBToColor(1, 2, 3);

// The fill is needed because a new QImage holds undefined pixels, which would make whole-image
// comparisons meaningless.
QImage Bitmap(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(platform::ToRgb(kSentinel));
    return image;
}
// Rebuilds the colour channel by channel, so that the result compares equal with the TColor values
// from ValueColor without relying on how QRgb packs its bytes.
TColor At(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return platform::RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

// Two charges of opposite sign make the potential take both signs within a bitmap of 11 by 8. The
// expected picture is worked out pixel by pixel from the point functions, independently of the
// map's own loop.
TEST(FieldMapDrawTest, CellsPaintTheirPixelsInTheColourOfTheirValue) {
    TChargeArrays c;
    c.Add(0.004, -0.002, 0.001, 1e-9, CoulombGrv);
    c.Add(-0.003, 0.001, 0.002, -2e-9, CoulombGrv);
    const TPlaneMapping view{1000, 6, 4, 0, 0};
    for (int zern : {1, 3}) {
        SCOPED_TRACE(zern);
        TFieldMapSettings s;
        s.Zern = zern;
        s.IntensityMin = 0;
        s.IntensityMax = 20;
        s.PotentialMin = -3000;
        s.PotentialMax = 3000;
        for (bool potential : {false, true}) {
            QImage image = Bitmap(11, 8);
            TCanvas b(&image);
            if (potential)
                DrawPotentialPole(b, c, view, s);
            else
                DrawIntensityPole(b, c, view, s);
            // With Zern 3, columns 1–3 belong to cell 1, 4–6 to cell 2, 7–9 to cell 3, and column
            // 10 alone to cell 4. The sizes 11 and 8 therefore also cover cells cut off at the
            // right and bottom edges.
            const TCellGrid g(11, 8, zern);
            Extended lo = 1e300, hi = -1e300;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 11; ++x) {
                    if (x == 0 || y == 0) {
                        // Column 0 and row 0 are never painted.
                        EXPECT_EQ(At(image, x, y), kSentinel);
                        // The skip also protects the index below: (0 − 1) / 3 truncates to 0, so
                        // column 0 would be taken for part of cell 1.
                        continue;
                    }
                    const int i = zern == 1 ? x : (x - 1) / zern + 1, j = zern == 1 ? y : (y - 1) / zern + 1;
                    // A cell is coloured by the value at its single sample point, so its pixels
                    // share one colour; nothing is averaged.
                    const Extended px = view.ModelX(g.SampleX(i)), py = view.ModelY(g.SampleY(j));
                    const Extended v =
                        potential ? CalculatePotentialInPoint(c, px, py) : CalculateIntensityInPoint(c, px, py);
                    const TColor want = potential ? ValueColor(v, s.PotentialMin, s.PotentialMax, 64)
                                                  : ValueColor(v, s.IntensityMin, s.IntensityMax, 64);
                    EXPECT_EQ(At(image, x, y), want) << x << "," << y;
                }
            // The extremes run over cells, not pixels, and are raw field values, independent of
            // the scale bounds set above.
            for (int i = 1; i <= g.nx; ++i)
                for (int j = 1; j <= g.ny; ++j) {
                    const Extended px = view.ModelX(g.SampleX(i)), py = view.ModelY(g.SampleY(j));
                    const Extended v =
                        potential ? CalculatePotentialInPoint(c, px, py) : CalculateIntensityInPoint(c, px, py);
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            // The comparison is exact: the map must reach the same floating-point values as the
            // point functions, without a tolerance.
            EXPECT_EQ(potential ? s.PotentialMin_InReal : s.IntensityMin_InReal, lo);
            EXPECT_EQ(potential ? s.PotentialMax_InReal : s.IntensityMax_InReal, hi);
            // Keeps the checks from passing on a constant field.
            EXPECT_LT(lo, hi);
        }
    }
}

TEST(FieldMapDrawTest, WithoutChargesEveryCellIsZero) {
    QImage image = Bitmap(6, 5);
    TCanvas b(&image);
    TFieldMapSettings s;
    s.Zern = 2;
    const TChargeArrays none;
    DrawIntensityPole(b, none, TPlaneMapping{}, s);
    EXPECT_EQ(s.IntensityMax_InReal, 0);
    EXPECT_EQ(s.IntensityMin_InReal, 0);
    DrawPotentialPole(b, none, TPlaneMapping{}, s);
    EXPECT_EQ(s.PotentialMax_InReal, 0);
    EXPECT_EQ(s.PotentialMin_InReal, 0);
    // A scale stretched over them has equal bounds: the palette's low end.
    s.IntensityMin = s.IntensityMax = 0;
    DrawIntensityPole(b, none, TPlaneMapping{}, s);
    // The value −1 lies below the range 0…1, which gives the low end without a range of zero
    // width. At Zern 2, pixel (3, 3) belongs to cell (2, 2), so it is a painted one.
    EXPECT_EQ(At(image, 3, 3), ValueColor(-1, 0, 1, s.TypePlitraIntensity));
}

// One thread with the scalar kernel gives the reference, and each other run must match it bit for
// bit. Floating-point sums depend on the order of their terms, so a kernel that regroups them can
// fail here.
TEST(FieldMapDrawTest, OneThreadAllThreadsAndEveryWidthPaintTheSamePixels) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> pos(-0.4, 0.4), q(-1e-6, 1e-6), r(0, 0.02);
    TChargeArrays c;
    // C++ leaves the order of these four draws open, so the charges may differ between compilers.
    // The test still holds, because all runs share this one set.
    for (int k = 0; k < 60; ++k) c.Add(pos(rng), pos(rng), r(rng), q(rng), CoulombGrv);
    const TPlaneMapping view{400, 160, 120, 3, -2};
    // The pictures, and the pen the arrows leave.
    struct Drawn {
        QImage image, potential;
        // The pen ends where the last arrow left it, so these fields can reveal a changed drawing
        // order that equal pixels would hide.
        int penX, penY, penWidth;
        platform::TColor penColour;
    };
    // The arrows go over the intensity map on one bitmap, while the potential gets its own. The
    // settings come in by reference because the draw calls write the extremes into them.
    auto draw = [&](int zern, bool norm, int threads, gravitation::kernel::Isa isa, TFieldMapSettings& s) {
        QImage image = Bitmap(320, 240);
        TCanvas b(&image);
        s.Zern = zern;
        s.FixVectorColor = false;
        s.VectorIntensityPeriod = 2;
        s.VectorNorm = norm;
        const TMapRun run{threads, isa};
        DrawIntensityPole(b, c, view, s, run);
        DrawVectorIntensityPole(b, c, view, s, run);
        QImage potential = Bitmap(320, 240);
        TCanvas p(&potential);
        DrawPotentialPole(p, c, view, s, run);
        return Drawn{image, potential, b.PenX(), b.PenY(), b.PenWidth, b.PenColor};
    };
    for (const auto& [zern, norm] : {std::pair{1, false}, {3, false}, {1, true}}) {
        // Each run starts from fresh settings, so no extremes carry over from an earlier one.
        TFieldMapSettings one;
        const Drawn want = draw(zern, norm, 1, gravitation::kernel::Isa::Scalar, one);
        for (auto isa : {gravitation::kernel::Isa::Best, gravitation::kernel::Isa::Avx2}) {
            TFieldMapSettings all;
            // A thread count of 0 asks for all threads.
            const Drawn got = draw(zern, norm, 0, isa, all);
            EXPECT_TRUE(got.image == want.image) << zern << norm;
            EXPECT_TRUE(got.potential == want.potential) << zern << norm;
            EXPECT_EQ(all.IntensityMax_InReal, one.IntensityMax_InReal);
            EXPECT_EQ(all.PotentialMin_InReal, one.PotentialMin_InReal);
            EXPECT_EQ(all.VectorIntensityMax_InReal, one.VectorIntensityMax_InReal);
            EXPECT_EQ(all.VectorIntensityMin_InReal, one.VectorIntensityMin_InReal);
            EXPECT_EQ(std::tuple(got.penX, got.penY, got.penWidth, got.penColour),
                      std::tuple(want.penX, want.penY, want.penWidth, want.penColour));
        }
        // Arrows coloured by value gather the extremes of every cell, which
        // are those of the field-strength map over the same cells.
        EXPECT_EQ(one.VectorIntensityMax_InReal, one.IntensityMax_InReal);
        EXPECT_EQ(one.VectorIntensityMin_InReal, one.IntensityMin_InReal);
    }
}

// Pixels of an arrow on a white bitmap, as (dx, dy) from its tail.
std::vector<std::pair<int, int>> ArrowPixels(const TFieldMapSettings& s, Extended Ex, Extended Ey) {
    // The tail stands in the middle, leaving about 30 pixels each way; the longest arrow tested
    // has 15, so none is clipped.
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas b(&image);
    DrawIntensityVector(b, s, 30, 30, Ex, Ey, platform::clBlack);
    // Whatever width the arrow uses, the pen must be back at 1 afterwards.
    EXPECT_EQ(b.PenWidth, 1);
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) pixels.push_back({x - 30, y - 30});
    return pixels;
}

bool Has(const std::vector<std::pair<int, int>>& p, int x, int y) {
    return std::find(p.begin(), p.end(), std::pair{x, y}) != p.end();
}

TEST(FieldMapDrawTest, ArrowsOfBothModes) {
    TFieldMapSettings s;
    // In the plain mode one unit of field is now one pixel.
    s.Vector_Scale = 1;
    struct Case {
        bool norm;
        Extended Ex, Ey;
        int tipX, tipY;  // from the tail, y down
        bool head;
    };
    // Model y points up and pixel y down, so Ey = −3 gives a tip at +3. With norm set the length
    // is 10 for 1e3 and 2e9 alike, while 5e-7 draws nothing. Length 3 is too short for a head.
    for (const Case c :
         {Case{false, 3, 0, 3, 0, false}, Case{false, 0, -3, 0, 3, false}, Case{false, 12, 0, 12, 0, true},
          Case{false, 0, 15, 0, -15, true}, Case{true, 1e3, 0, 10, 0, true}, Case{true, 0, 5e-7, 0, 0, false},
          Case{true, -2e9, 0, -10, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.norm << " " << c.Ex << " " << c.Ey);
        s.VectorNorm = c.norm;
        const auto p = ArrowPixels(s, c.Ex, c.Ey);
        // The shaft: tail to tip, its last pixel left to the head.
        if (c.tipX != 0 || c.tipY != 0) {
            EXPECT_TRUE(Has(p, 0, 0));
            // For a tip at (12, 0) this wants (11, 0) painted, and the next check wants (13, 0)
            // blank.
            EXPECT_TRUE(Has(p, c.tipX - (c.tipX > 0) + (c.tipX < 0), c.tipY - (c.tipY > 0) + (c.tipY < 0)));
            EXPECT_FALSE(Has(p, c.tipX + (c.tipX > 0) - (c.tipX < 0), c.tipY + (c.tipY > 0) - (c.tipY < 0)));
        } else {
            EXPECT_TRUE(p.empty());
        }
        // A head adds as many pixels on either side of the shaft.
        int left = 0, right = 0;
        for (const auto& [x, y] : p) {
            // Each shaft lies along an axis, so the other coordinate tells the side of the shaft.
            const int side = c.tipY == 0 ? y : x;
            left += side < 0;
            right += side > 0;
        }
        EXPECT_EQ(left > 0, c.head);
        EXPECT_EQ(left, right);
    }
}

TEST(FieldMapDrawTest, ArrowsStandEveryPeriodAndFixedColoursKeepTheExtremes) {
    // A far charge: a nearly uniform field along x, arrows one pixel long.
    TChargeArrays c;
    c.Add(-1000, 0, 0.001, 1e-9, CoulombGrv);
    TFieldMapSettings s;
    s.Zern = 2;
    s.VectorIntensityPeriod = 3;
    // The field is about k·q/1000², so this scale makes arrows 1.2 long, which come out as one
    // pixel. Across the bitmap the distance changes by far too little to alter that.
    s.Vector_Scale = 1.2 / (CoulombGrv * 1e-9 / 1e6);
    // Arbitrary marks: they survive only if drawing in a fixed colour leaves the extremes alone.
    s.VectorIntensityMin_InReal = 7;
    s.VectorIntensityMax_InReal = 8;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas b(&image);
    s.TypeVectorColor = 2;
    DrawVectorIntensityPole(b, c, TPlaneMapping{100, 20, 15, 0, 0}, s);
    EXPECT_EQ(s.VectorIntensityMin_InReal, 7);
    EXPECT_EQ(s.VectorIntensityMax_InReal, 8);
    int arrows = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
            EXPECT_EQ(image.pixel(x, y), qRgb(128, 128, 128));
            // Tails at round((i − 1)·2 + 1) for i = 3, 6, …: 5, 11, 17, …
            EXPECT_EQ(x % 6, 5) << x;
            EXPECT_EQ(y % 6, 5) << y;
            ++arrows;
        }
    // Tails fall at x = 5, 11, …, 35 and y = 5, 11, …, 29, which is 6 by 5. Counting pixels counts
    // arrows only because each is one pixel long.
    EXPECT_EQ(arrows, 6 * 5);
}

}  // namespace
