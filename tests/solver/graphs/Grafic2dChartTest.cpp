#include "solver/graphs/Grafic2dChart.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/Canvas.h"
#include "solver/graphs/GraphSource.h"
#include "tests/common/PlotLabelChecks.h"

namespace solver {
namespace {

using platform::RGBToColor;
using platform::TColor;

std::vector<ScalarCell> Gas(std::initializer_list<Extended> values) {
    std::vector<ScalarCell> s;
    for (Extended v : values) s.push_back({v, true});
    return s;
}

TColor Px(const TGrafic2dChart& c, int x, int y) {
    const QRgb p = c.b.pixel(x, y);
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
}

TEST(GraphLineWalk, CellsRunFromTheSmallerCoordinateAlongTheLongerAxis) {
    using P = std::vector<std::pair<int, int>>;
    struct Case {
        int x1, y1, x2, y2;
        P cells;
    };
    const Case cases[] = {
        {1, 1, 6, 4, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        {6, 4, 1, 1, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}}},
        // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2.
        {1, 1, 5, 3, {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}},
        {5, 3, 1, 1, {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}},
        // Steep lines walk the rows.
        {2, 1, 3, 5, {{2, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}}},
        {3, 5, 2, 1, {{2, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}}},
        {4, 2, 4, 4, {{4, 2}, {4, 3}, {4, 4}}},
        {7, 7, 7, 7, {{7, 7}}},
    };
    for (const Case& c : cases) {
        P got;
        for (const auto& p : GraphLineCells(c.x1, c.y1, c.x2, c.y2)) got.emplace_back(p.x, p.y);
        EXPECT_EQ(got, c.cells) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_EQ(CountLineCells(c.x1, c.y1, c.x2, c.y2), static_cast<int>(c.cells.size()));
    }
}

TEST(Grafic2dChart, ScaleRules) {
    struct Case {
        std::vector<ScalarCell> samples;
        Extended max, min;  // after sampling
    };
    const Case cases[] = {
        // A twentieth of the range is added above and below.
        {Gas({1, 3, 2}), 3.1, 0.9},
        {Gas({4, 4, 4}), 6, 2},
        // A constant negative line is widened around its value too.
        {Gas({-4, -4}), -2, -6},
        // The first scale fits the cells that carry a value: a temperature
        // line across a wall does not start at 0 K.
        {{{5, true}, {0, false}, {7, true}}, 7.1, 4.9},
        {{{300, true}, {0, false}, {0, false}, {330, true}, {315, true}}, 331.5, 298.5},
        // Without any such cell the zeros of the line give the scale.
        {{{0, false}, {2, false}}, 2.1, -0.1},
    };
    for (const Case& c : cases) {
        TGrafic2dChart chart;
        chart.TakeSamples(c.samples);
        EXPECT_DOUBLE_EQ(chart.MaxValue, c.max);
        EXPECT_DOUBLE_EQ(chart.MinValue, c.min);
        EXPECT_GT(chart.MaxValue, chart.MinValue);
    }
    // Stretching fits the gas samples only.
    TGrafic2dChart chart;
    chart.TakeSamples({{5, true}, {0, false}, {7, true}});
    chart.StretchBounds();
    EXPECT_DOUBLE_EQ(chart.MaxValue, 7.1);
    EXPECT_DOUBLE_EQ(chart.MinValue, 4.9);
    // While scaled, sampling keeps the count, and the scale unless the
    // values leave it (see TheCurveStaysOnTheChart).
    chart.TakeSamples(Gas({6, 5.5, 6.5, 400}));
    EXPECT_DOUBLE_EQ(chart.MaxValue, 7.1);
    EXPECT_DOUBLE_EQ(chart.MinValue, 4.9);
    EXPECT_EQ(chart.NumCells, 3);
    // An all-zero line gets 0..10 when drawn.
    TGrafic2dChart zero;
    zero.Resize(80, 60);
    zero.TakeSamples(Gas({0, 0}));
    zero.DrawPicture(true);
    EXPECT_EQ(zero.MinValue, 0);
    EXPECT_EQ(zero.MaxValue, 10);
}

TEST(Grafic2dChart, LabelDecimalsFollowTheRange) {
    struct Case {
        Extended a, b;
        int decimals;
        int width;
    };
    const Case cases[] = {
        {0, 0.00005, 8, 6 * 10}, {0, 0.0005, 7, 6 * 9}, {0, 0.05, 5, 6 * 7},  {0, 1, 4, 6 * 6},
        {0, 5, 3, 6 * 5},        {0, 50, 2, 6 * 5},     {100, 300, 1, 6 * 5}, {0, 1e5, 0, 6 * 6},
    };
    for (const Case& c : cases) {
        int decimals = -1;
        EXPECT_EQ(TGrafic2dChart::CalcLabelWidth(6, c.a, c.b, decimals), c.width) << c.b;
        EXPECT_EQ(decimals, c.decimals) << c.b;
    }
    int kept = 3;
    EXPECT_EQ(TGrafic2dChart::CalcLabelWidth(6, 2, 2, kept), 0);
    EXPECT_EQ(kept, 3);
}

// Value labels of every length end before the frame and stay inside the
// picture, also for a narrow range about a large value.
TEST(Grafic2dChart, LabelsReadWhole) {
    const std::vector<std::vector<ScalarCell>> lines = {
        Gas({0.5, 3, 1}), Gas({325.1, 325.9, 325.4}), Gas({101325, 101480, 101400}), Gas({-12.5, -3.25, -8})};
    for (const auto& line : lines) {
        TGrafic2dChart c;
        c.Resize(240, 140);
        c.TakeSamples(line);
        c.DrawPicture(true);
        EXPECT_TRUE(plotchecks::LabelsClearOfEdgesAndFrame(c.b, c.LeftBond, c.UpBond, c.DownBond, platform::clBlack,
                                                          platform::clWhite))
            << line[0].Value;
    }
}

TEST(Grafic2dChart, FrozenCurveColours) {
    TGrafic2dChart chart;
    chart.TakeSamples(Gas({1, 2}));
    for (int i = 0; i < 7; ++i) chart.AddToScalarPole();
    // Palette colours by position.
    EXPECT_EQ(chart.FrozenColor(1), RGBToColor(0, 0, 255));
    EXPECT_EQ(chart.FrozenColor(6), RGBToColor(112, 169, 254));
    chart.TypeSetAddGraficsColor = 1;
    chart.ColorAddGraficsPeriod = 5;
    struct Case {
        int scheme, e;
        TColor colour;
    };
    // Seven curves: the newest (7) is pure, 2 and older are white or pale.
    const Case cases[] = {
        {0, 7, RGBToColor(255, 0, 0)},     {0, 2, RGBToColor(255, 255, 255)}, {0, 1, RGBToColor(255, 255, 255)},
        {1, 7, RGBToColor(0, 0, 255)},     {2, 7, RGBToColor(0, 255, 0)},     {4, 7, RGBToColor(0, 0, 0)},
        {4, 2, RGBToColor(255, 255, 255)}, {0, 5, RGBToColor(255, 102, 102)}, {3, 7, RGBToColor(0, 0, 0)},
        {3, 5, RGBToColor(0, 204, 204)},   {3, 4, RGBToColor(51, 255, 255)},  {3, 2, RGBToColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        chart.ColorAddGrafics = c.scheme;
        EXPECT_EQ(chart.FrozenColor(c.e), c.colour) << c.scheme << " " << c.e;
    }
    // A fading period of 0 is taken as 1: only the newest is coloured.
    chart.ColorAddGrafics = 0;
    chart.ColorAddGraficsPeriod = 0;
    EXPECT_EQ(chart.FrozenColor(7), RGBToColor(255, 0, 0));
    EXPECT_EQ(chart.FrozenColor(6), RGBToColor(255, 255, 255));
}

TEST(Grafic2dChart, TheHundredAndFirstFrozenCurveDropsTheOldest) {
    TGrafic2dChart chart;
    chart.TakeSamples(Gas({0, 1}));
    for (int i = 1; i <= 101; ++i) {
        chart.ScalarPole[1].Value = i;
        chart.AddToScalarPole();
    }
    ASSERT_EQ(chart.NumberAdditionalScalarPole(), 100);
    EXPECT_EQ(chart.AddScalarPole.front()[1].Value, 2);
    EXPECT_EQ(chart.AddScalarPole.back()[1].Value, 101);
}

// A 61 x 45 chart: margins 5 around, 20 below, and a label column.
struct TinyChart : TGrafic2dChart {
    TinyChart() {
        TakeSamples(Gas({0, 10, 5}));
        // A plot area 61 pixels wide, whatever the labels' font takes.
        Resize(LeftBond + 61 + 5, 45);
        DrawPicture(true);
    }
};

// Red pixels of the chart outside its plot frame (the curve run off it).
int RedOutsideTheFrame(const TGrafic2dChart& c) {
    const QRect frame(c.LeftBond, c.UpBond, c.Xmax + 1, c.Ymax + 1);
    int n = 0;
    for (int y = 0; y < c.b.height(); ++y)
        for (int x = 0; x < c.b.width(); ++x) n += Px(c, x, y) == RGBToColor(255, 0, 0) && !frame.contains(x, y);
    return n;
}

// Black pixels inside the plot frame's border: none but the words of a
// message (the grid is grey, the curve red).
int BlackInsideTheFrame(const TGrafic2dChart& c) {
    int n = 0;
    for (int y = c.UpBond + 1; y < c.UpBond + c.Ymax - 1; ++y)
        for (int x = c.LeftBond + 1; x < c.LeftBond + c.Xmax - 1; ++x) n += Px(c, x, y) == platform::clBlack;
    return n;
}

// A curve that grows past the first scale during a run widens the fitted
// scale instead of running off the chart; a scale the user dragged or
// another window gave is kept.
TEST(Grafic2dChart, TheCurveStaysOnTheChart) {
    struct Case {
        const char* name;
        bool userScale;
        Extended max, min;  // after the refresh
    };
    // Fitted: widened past the new peak by a quarter of the new range.
    const Extended low = -99852.0 / 20, room = (4e5 - low) / 4;
    for (const Case& k : {Case{"fitted", false, 4e5 + room, low}, Case{"the user's", true, 1e5, 0}}) {
        TGrafic2dChart c;
        c.Resize(240, 160);
        c.TakeSamples(Gas({0, 5e4, 99852, 5e4, 0}));
        if (k.userScale) c.SetScale(1e5, 0);
        c.TakeSamples(Gas({0, 2e5, 4e5, 2e5, 0}));
        c.DrawPicture(true);
        EXPECT_DOUBLE_EQ(c.MaxValue, k.max) << k.name;
        EXPECT_DOUBLE_EQ(c.MinValue, k.min) << k.name;
        EXPECT_EQ(c.AutoScale(), !k.userScale) << k.name;
        if (!k.userScale) {
            EXPECT_EQ(RedOutsideTheFrame(c), 0);
        }
    }
    // Stretching gives the fitting back after a drag.
    TGrafic2dChart c;
    c.Resize(240, 160);
    c.TakeSamples(Gas({1, 2, 3}));
    c.BeginScaleDrag(1, 50);
    c.DragScale(40);
    c.EndScaleDrag();
    EXPECT_FALSE(c.AutoScale());
    c.StretchBounds();
    c.TakeSamples(Gas({1, 2, 9}));
    EXPECT_GT(c.MaxValue, 9);
}

// The heat line graph's flux grew under a scale fitted at the start and ran
// off its top; the classic one kept 14.6 .. 261.9 for a curve of 130 at
// most. During a run a fitted scale holds the curve inside the frame, moves
// only now and then while the curve grows, and fits again when the curve
// has shrunk to a small part of it.
TEST(Grafic2dChart, AFittedScaleFollowsTheRunWithoutMovingAtEveryRefresh) {
    TGrafic2dChart c;
    c.Resize(240, 160);
    const auto peak = [](Extended top) { return Gas({top / 3, top / 2, top, top / 2, top / 3}); };
    c.TakeSamples(peak(1e5));
    c.DrawPicture(true);
    // The first fit leaves the peak below the frame's top row.
    EXPECT_GT(c.ValueY(1e5), c.UpBond);
    EXPECT_EQ(RedOutsideTheFrame(c), 0);
    int moves = 0;
    Extended top = 1e5;
    for (int refresh = 0; refresh < 200; ++refresh) {
        top *= 1.01;
        const Extended before = c.MaxValue;
        c.TakeSamples(peak(top));
        moves += c.MaxValue != before;
        ASSERT_GE(c.MaxValue, top) << refresh;
        ASSERT_LE(c.MinValue, top / 3) << refresh;
    }
    EXPECT_LE(moves, 12);
    c.DrawPicture(true);
    EXPECT_EQ(RedOutsideTheFrame(c), 0);
    // The wave gone by: a curve a tenth as high is fitted again.
    c.TakeSamples(peak(top / 10));
    EXPECT_LE(c.MaxValue, top / 10 * 1.1);
    EXPECT_GE(c.MaxValue, top / 10);
    // A scale the user set is kept however the curve changes.
    c.SetScale(50, 0);
    c.TakeSamples(peak(1));
    EXPECT_EQ(c.MaxValue, 50);
}

// Both axes carry numbers: the values left of the frame, the samples'
// numbers under it; a line that misses every cell of the region says so
// in the frame instead of leaving it empty.
TEST(Grafic2dChart, BothAxesAreNumberedAndAMissedRegionIsSaid) {
    struct Case {
        std::vector<ScalarCell> samples;
        bool misses;
    };
    for (const Case& k : {Case{Gas({1, 3, 2, 5, 4, 6, 2, 1, 3, 2, 4}), false},
                          Case{{{0, false}, {0, false}, {0, false}}, true}}) {
        TGrafic2dChart c;
        c.Resize(400, 200);
        c.TakeSamples(k.samples);
        c.DrawPicture(true);
        const int H = c.b.height();
        int under = 0;
        for (int y = H - c.DownBond + 2; y < H; ++y)
            for (int x = 0; x < c.b.width(); ++x) under += Px(c, x, y) != platform::clWhite;
        EXPECT_GT(under, 0) << k.misses;
        EXPECT_EQ(c.MissesTheRegion(), k.misses);
        if (k.misses) {
            EXPECT_GT(BlackInsideTheFrame(c), 20);
        } else {
            EXPECT_EQ(BlackInsideTheFrame(c), 0);
        }
    }
}

TEST(Grafic2dChart, FrameGridAndCurveByPixels) {
    TinyChart c;
    const int W = c.b.width(), H = c.b.height();
    ASSERT_GT(c.LeftBond, 5);
    EXPECT_EQ(c.Xmax, W - c.LeftBond - 5);
    EXPECT_EQ(c.Ymax, H - 25);
    // Frame corners black.
    EXPECT_EQ(Px(c, c.LeftBond, 5), platform::clBlack);
    EXPECT_EQ(Px(c, W - 6, H - 21), platform::clBlack);
    // The strip under the frame is white.
    EXPECT_EQ(Px(c, c.LeftBond + 3, H - 18), platform::clWhite);
    // First vertical grid line: dashes at t mod 6 in 1..3.
    const TColor grey = RGBToColor(128, 128, 128);
    const int gx = c.LeftBond + static_cast<int>(std::lround(c.Xmax / 5.0));
    EXPECT_EQ(Px(c, gx, 5 + 1), grey);
    EXPECT_EQ(Px(c, gx, 5 + 3), grey);
    EXPECT_EQ(Px(c, gx, 5 + 4), platform::clWhite);
    EXPECT_EQ(Px(c, gx, 5 + 7), grey);
    // The current curve in red through its samples: (left, bottom) to
    // (middle, top) to (right, middle).
    const TColor red = RGBToColor(255, 0, 0);
    // The fitted scale is -0.5 .. 10.5: its margins frame the curve.
    EXPECT_EQ(c.ValueY(10.5), 5);
    EXPECT_EQ(c.ValueY(-0.5), 5 + c.Ymax);
    EXPECT_GT(c.ValueY(10), 5);
    EXPECT_EQ(Px(c, c.SampleX(1, 3), c.ValueY(0)), red);
    EXPECT_EQ(Px(c, c.SampleX(2, 3), c.ValueY(10)), red);
    const int midY = c.ValueY(5);
    EXPECT_EQ(Px(c, (c.SampleX(2, 3) + c.SampleX(3, 3)) / 2, (5 + midY) / 2), red);
}

TEST(Grafic2dChart, AbsentSamplesBreakTheCurveAndOneSampleStandsLeft) {
    TGrafic2dChart c;
    c.Resize(100, 60);
    c.TakeSamples({{0, true}, {10, true}, {10, false}, {10, true}, {0, true}});
    c.DrawPicture(true);
    const TColor red = RGBToColor(255, 0, 0);
    const int y = c.ValueY(10);
    // No red on the top row between samples 2 and 4.
    for (int x = c.SampleX(2, 5) + 1; x < c.SampleX(4, 5); ++x) EXPECT_NE(Px(c, x, y), red) << x;
    EXPECT_EQ(Px(c, c.SampleX(4, 5), y), red);

    TGrafic2dChart one;
    one.Resize(100, 60);
    one.TakeSamples(Gas({3}));
    one.DrawPicture(true);
    EXPECT_EQ(one.SampleX(1, 1), one.LeftBond);
    EXPECT_EQ(Px(one, one.LeftBond, one.ValueY(3)), red);
}

TEST(Grafic2dChart, FrozenCurvesKeepTheirOwnSampleCounts) {
    TGrafic2dChart c;
    c.Resize(120, 60);
    c.TakeSamples(Gas({0, 10}));
    c.AddToScalarPole();  // two samples
    c.SetNewRepeated();
    c.TakeSamples(Gas({0, 2, 4, 6, 8, 10, 10, 10}));
    c.DrawPicture(true);  // reads no sample beyond the frozen curve's two
    ASSERT_EQ(c.AddScalarPole[0].size(), 3u);
    // The frozen curve spans the whole width from its own two samples.
    const int xMid = (c.SampleX(1, 2) + c.SampleX(2, 2)) / 2;
    const int yMid = (c.ValueY(0) + c.ValueY(10)) / 2;
    int hits = 0;
    for (int y = yMid - 1; y <= yMid + 1; ++y) hits += Px(c, xMid, y) == c.FrozenColor(1);
    EXPECT_GE(hits, 1);
}

TEST(Grafic2dChart, RefreshesDrawTheSamePictureAsAFreshChart) {
    // A chart refreshed many times (its background kept between refreshes)
    // and a chart drawn once from the same state give the same pixels.
    TGrafic2dChart kept;
    kept.Resize(160, 90);
    kept.TakeSamples(Gas({0, 4, 9, 3, 1}));
    const auto same = [&](const char* what) {
        TGrafic2dChart fresh;
        fresh.Resize(160, 90);
        fresh.TakeSamples(Gas({0, 1}));
        fresh.AddScalarPole = kept.AddScalarPole;
        fresh.ScalarPole = kept.ScalarPole;
        fresh.NumCells = kept.NumCells;
        fresh.MaxValue = kept.MaxValue;
        fresh.MinValue = kept.MinValue;
        fresh.SetMargins();
        fresh.LineTol = kept.LineTol;
        fresh.TypeSetAddGraficsColor = kept.TypeSetAddGraficsColor;
        fresh.ColorAddGraficsPeriod = kept.ColorAddGraficsPeriod;
        fresh.DrawPicture(true);
        EXPECT_EQ(kept.b, fresh.b) << what;
    };
    kept.DrawPicture(true);
    same("first");
    for (int step = 0; step < 3; ++step) {
        kept.ScalarPole[2].Value = 5 + step;
        kept.DrawPicture(true);
        kept.AddToScalarPole();
    }
    kept.ScalarPole[3].Value = 2;
    kept.DrawPicture(true);
    same("frozen curves added");
    kept.MaxValue = 20;
    kept.SetMargins();
    kept.DrawPicture(true);
    same("scale changed");
    kept.TypeSetAddGraficsColor = 1;
    kept.ColorAddGraficsPeriod = 2;
    kept.LineTol = 2;
    kept.DrawPicture(true);
    same("colours and width changed");
}

TEST(Grafic2dChart, ScaleDragsKeepTheBoundsApart) {
    struct Case {
        Extended max, min;
        int button, dy;
    };
    const Case cases[] = {{10, 0, 1, -400}, {10, 0, 1, -2000}, {0, -10, 2, 400}, {-1, -10, 1, 150}, {5, 4, 2, 1000}};
    for (const Case& c : cases) {
        TGrafic2dChart chart;
        chart.Resize(80, 60);
        chart.TakeSamples(Gas({c.min, c.max}));
        chart.BeginScaleDrag(c.button, 20);
        chart.DragScale(20 + c.dy);
        EXPECT_GT(chart.MaxValue - chart.MinValue, 0) << c.max << " " << c.dy;
        chart.EndScaleDrag();
    }
    // Dragging the top down by 100 pixels scales it by 1.5 (the fitted top
    // of 0 .. 10 is 10.5).
    TGrafic2dChart chart;
    chart.Resize(80, 60);
    chart.TakeSamples(Gas({0, 10}));
    chart.BeginScaleDrag(1, 0);
    chart.DragScale(100);
    EXPECT_DOUBLE_EQ(chart.MaxValue, 10.5 * 1.5);
    chart.DragScale(-100);
    EXPECT_DOUBLE_EQ(chart.MaxValue, 10.5 / 1.5);
}

}  // namespace
}  // namespace solver
