// The time graph: the series' range extremes, the label and range rules,
// pictures by pixels on small bitmaps, the column drawing against the plain
// polyline, the redraw coalescing and the variants' seams.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "common/qt/PointGrafic.h"
#include "common/qt/TimeAxis.h"
#include "platform/Numbers.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtPlatform.h"
#include "tests/common/PlotLabelChecks.h"

namespace common {
namespace {

using platform::clBlack;
using platform::clWhite;
using platform::TColor;

constexpr TColor kGrey = 0x808080;

TColor At(const QImage& b, int x, int y) { return platform::FromQRgb(b.pixel(x, y)); }

QImage Bitmap(int w, int h) {
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(Qt::red);
    return b;
}

// Ink (anything but the background) in a rectangle [x1, x2) x [y1, y2).
int Ink(const QImage& b, int x1, int y1, int x2, int y2, TColor fon = clWhite) {
    int n = 0;
    for (int y = std::max(0, y1); y < std::min(b.height(), y2); ++y)
        for (int x = std::max(0, x1); x < std::min(b.width(), x2); ++x) n += At(b, x, y) != fon;
    return n;
}

TEST(SeriesTest, RangeExtremesMatchAScanForEveryLength) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    for (const std::size_t n : {1u, 15u, 16u, 17u, 255u, 256u, 257u, 5000u, 70000u}) {
        TSeries s;
        std::vector<double> plain;
        for (std::size_t i = 0; i < n; ++i) {
            plain.push_back(value(rng));
            s.Append(plain.back());
        }
        std::uniform_int_distribution<std::size_t> index(0, n - 1);
        for (int q = 0; q < 300; ++q) {
            std::size_t a = index(rng), b = index(rng) + 1;
            if (q == 0) {
                a = 0;
                b = n;
            }
            if (a >= b) continue;
            const auto [lo, hi] = s.MinMax(a, b);
            EXPECT_EQ(lo, *std::min_element(plain.begin() + a, plain.begin() + b)) << n << " " << a << " " << b;
            EXPECT_EQ(hi, *std::max_element(plain.begin() + a, plain.begin() + b)) << n << " " << a << " " << b;
        }
    }
    TSeries t;
    for (double v : {1.0, 2.0, 2.0, 3.0}) t.Append(v);
    EXPECT_TRUE(t.Ascending());
    t.Append(0.5);
    EXPECT_FALSE(t.Ascending());
    t.Clear();
    EXPECT_TRUE(t.Ascending());
    EXPECT_TRUE(t.Empty());
}

TEST(TimeGraphRulesTest, LabelWidthDecimalsByDecade) {
    struct Case {
        double a, b;
        bool reduced;
        int before, decimals, width;
    };
    const Case cases[] = {
        {0, 1e-9, false, 5, 5, 0},          // up to 1e-8: nothing changes
        {0, 5e-6, false, 3, 3, 6 * 5},      // at or below 1e-5: decimals kept ("0.000")
        {0, 5e-5, false, 3, 8, 6 * 10},     // (-5, -4]
        {0, 0.5, false, 0, 4, 6 * 6},       // (-1, 0]
        {0, 1, false, 0, 4, 6 * 6},         // log10 1 = 0 still in (-1, 0]
        {10, 200, false, 0, 1, 6 * 5},      // (2, 3]: "200.0"
        {-1500, 2000, false, 3, 0, 6 * 5},  // above 3: "-1500"
        {0, 0.5, true, 0, 3, 6 * 5},        // the multi-curve windows drop one decimal
        {0, 5000, true, 4, 0, 6 * 4},       // not below 0
        {0, 3, false, 0, 3, 6 * 5},
    };
    for (const Case& c : cases) {
        int d = c.before;
        EXPECT_EQ(CalcLabelWidth(6, d, c.a, c.b, c.reduced), c.width) << c.a << " " << c.b;
        EXPECT_EQ(d, c.decimals) << c.a << " " << c.b;
    }
    EXPECT_EQ(FixedLabel(5, 0), " 5");
    EXPECT_EQ(FixedLabel(-1.5, 3), "-1.500");
    // Time labels: the sum of 6006 steps of 1e-6 s reads as the time it is.
    double t = 0;
    for (int i = 0; i < 6006; ++i) t += 1e-6;
    struct Label {
        double v;
        const char* text;
    };
    for (const Label l : {Label{t, "0.006006"}, Label{0, "0"}, Label{1.5, "1.5"}, Label{123456789012.0, "123456789012"},
                          Label{2.5e-7, "2.5E-7"}, Label{-0.25, "-0.25"}})
        EXPECT_EQ(TimeLabel(l.v), l.text) << l.v;
}

TEST(TimeGraphRulesTest, FlatRangesAndLabelThinning) {
    struct Case {
        double lo, hi, wideLo, wideHi, guardLo, guardHi;
    };
    const Case cases[] = {
        {4, 4, 2, 6, 2, 6},                  // positive: 0.5 v .. 1.5 v
        {-4, -4, -6, -2, -6, -2},            // negative: the bounds stay ordered
        {0, 0, 0, 0, 0, 10},                 // zero: the guard makes 0 .. 10
        {1, 1 + 1e-10, 0.5, 1.5, 0.5, 1.5},  // below 1e-8 counts as flat
        {3, 7, 3, 7, 3, 7},                  // a real range stays
    };
    for (const Case& c : cases) {
        double lo = c.lo, hi = c.hi;
        WidenFlatRange(lo, hi);
        EXPECT_NEAR(lo, c.wideLo, 1e-9) << c.lo;
        EXPECT_NEAR(hi, c.wideHi, 1e-9) << c.lo;
        GuardFlatRange(lo, hi);
        EXPECT_NEAR(lo, c.guardLo, 1e-9) << c.lo;
        EXPECT_NEAR(hi, c.guardHi, 1e-9) << c.lo;
    }
    double lo = 3, hi = 3;
    GuardFlatRange(lo, hi);  // 3 - 5 would be negative
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 8);
    struct Step {
        int ymax, step;
    };
    for (const Step s : {Step{200, 1}, Step{51, 1}, Step{50, 2}, Step{26, 2}, Step{25, 3}, Step{17, 3}, Step{16, 4}})
        EXPECT_EQ(ValueLabelStep(4, s.ymax), s.step) << s.ymax;
}

// A time graph of its own size with the picture in b.
struct TGraph : TPointGraficData {
    QImage b;
    TGraph(int w, int h) : b(Bitmap(w, h)) {}
    void Add(double x, double y) {
        AppendPoint(x, y);
        SetMargins(b.width(), b.height());
    }
    void Draw() { DrawPicture(b); }
};

TEST(TimeGraphPictureTest, FreshGraphIsBorderAndDashedGridOverTheWholeBox) {
    TGraph g(60, 40);
    g.Xmax = 60;
    g.Ymax = 40;
    g.Draw();
    // The frame covers the whole box: black border, white inside.
    EXPECT_EQ(At(g.b, 0, 0), clBlack);
    EXPECT_EQ(At(g.b, 59, 39), clBlack);
    EXPECT_EQ(At(g.b, 30, 0), clBlack);
    // Vertical grid line 1 at x = 12: dashes at rows 1..3, 7..9, gaps between.
    for (int j = 1; j < 39; ++j) EXPECT_EQ(At(g.b, 12, j), (j % 6 >= 1 && j % 6 <= 3) ? kGrey : clWhite) << j;
    // Horizontal grid line 2 at y = 16.
    for (int j = 1; j < 59; ++j)
        if (j != 12 && j != 24 && j != 36 && j != 48) {
            EXPECT_EQ(At(g.b, j, 16), (j % 6 >= 1 && j % 6 <= 3) ? kGrey : clWhite) << j;
        }
    // No labels inside and no curve.
    EXPECT_EQ(Ink(g.b, 1, 1, 12, 7), 0);
}

// A graph opened before its first point has its bounds the wrong way round
// (the first point sets both): it showed "-999999999999" and
// "99999999999999" by its axes. It shows no numbers until it has points.
TEST(TimeGraphPictureTest, AGraphWithNoPointShowsNoNumbers) {
    TGraph g(220, 130);
    g.LeftBond = 60;
    g.UpBond = 10;
    g.RightBond = 10;
    g.DownBond = 20;
    g.Xmax = 150;
    g.Ymax = 100;
    g.Draw();
    const auto labels = [&] { return Ink(g.b, 1, 1, g.LeftBond - 1, 129) + Ink(g.b, 1, 111, 219, 129); };
    EXPECT_EQ(labels(), 0);
    EXPECT_EQ(At(g.b, g.LeftBond, g.UpBond + 1), clBlack);  // the frame is there
    g.Add(0, 1);
    g.Add(2, 3);
    g.Draw();
    EXPECT_GT(labels(), 0);
}

// Saved for a person to look at when QUORVANE_SCREENSHOT_DIR names a folder.
void SaveShot(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("QUORVANE_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        image.save(QString::fromStdString((std::filesystem::path(dir) / (name + ".png")).string()), "PNG");
    }
}

// Labels of every length keep clear of the picture's edges and of the plot
// frame: long values, long times, and a last time label at the right edge.
TEST(TimeGraphPictureTest, LabelsReadWholeInsideThePicture) {
    const struct {
        const char* what;
        double x0, x1, y0, y1;
        int linesX;
    } cases[] = {
        {"small values", 0, 2, 0.5, 3, 4},
        {"pressures", 0, 2, 101325, 101480, 4},
        {"long times", 1234.5678, 1299.0001, 0, 1, 4},
        {"tiny times, last label at the right edge", 0.000012345, 0.000098765, -2, 2, 3},
        {"negative values", 0, 1, -12.5, -3.25, 5},
    };
    for (const auto& c : cases) {
        TGraph g(220, 130);
        g.NumberLinesAxisX = c.linesX;
        g.Add(c.x0, c.y0);
        g.Add((c.x0 + c.x1) / 2, c.y1);
        g.Add(c.x1, (c.y0 + c.y1) / 2);
        g.Draw();
        SaveShot(g.b, std::string("time-graph-") + std::to_string(&c - cases));
        EXPECT_TRUE(plotchecks::LabelsClearOfEdgesAndFrame(g.b, g.LeftBond, g.UpBond, g.DownBond, clBlack, clWhite))
            << c.what;
        // The frame stands where the margins say, the plot fills the rest.
        EXPECT_EQ(At(g.b, g.LeftBond, g.UpBond + 1), clBlack) << c.what;
        EXPECT_EQ(g.LeftBond + g.Xmax + g.RightBond, 220) << c.what;
    }
}

// The lowest value label stands on the time labels' row: the first time
// label starts after it rather than under it, so the row reads as the value
// label and every time label apart (ink groups split by gaps of 4 pixels).
TEST(TimeGraphPictureTest, FirstTimeLabelIsNotCoveredByTheLowestValueLabel) {
    for (const double t0 : {0.024648, 1234.5678}) {
        TGraph g(400, 260);
        g.NumberLinesAxisX = 4;
        g.Add(t0, 76524);
        g.Add(t0 * 1.1, 229571);
        g.Add(t0 * 1.2, 150000);
        g.Draw();
        const int row = g.UpBond + g.Ymax + 2, rowEnd = std::min(g.b.height() - 2, row + 12);
        int groups = 0, gap = 4;
        for (int x = 1; x < g.b.width() - 1; ++x) {
            if (Ink(g.b, x, row, x + 1, rowEnd) > 0) {
                if (gap >= 4) ++groups;
                gap = 0;
            } else {
                ++gap;
            }
        }
        // The value label, then one group for each round time written.
        platform::TCanvas cv(&g.b);
        const auto width = [&](const std::string& t) { return cv.TextWidth(t); };
        const auto text = [](Extended t, int decimals) { return platform::FormatFixed(t, decimals); };
        const TAxisMarks marks =
            FittedTimeMarks(g.MinValueX, g.MaxValueX, g.Xmax, cv.TextWidth("00"), width, text);
        ASSERT_GE(marks.Values.size(), 3u) << t0;
        EXPECT_GE(groups, 1 + 3) << t0;
        EXPECT_LE(groups, 1 + static_cast<int>(marks.Values.size())) << t0;
    }
}

TEST(TimeGraphPictureTest, MarginsFrameLabelsAndCurve) {
    TGraph g(200, 120);
    g.Add(0, 1);
    // One point: flat value range widened to 0.5 .. 1.5, no curve.
    EXPECT_DOUBLE_EQ(g.MinValue, 0.5);
    EXPECT_DOUBLE_EQ(g.MaxValue, 1.5);
    g.Draw();
    g.Add(1, 3);
    g.Add(2, 1);
    // Range 0.5 .. 3: decimals 3 (log10 2.5 in (0, 1]), labels "0.500" and
    // "3.000", five characters of the canvas font's widest digit.
    EXPECT_EQ(g.KolvoZnakovY, 3);
    const int L = platform::LabelCharWidth() * 5 + 5;
    EXPECT_EQ(g.LeftBond, L);
    EXPECT_EQ(g.UpBond, 5);
    EXPECT_EQ(g.Xmax, 200 - L - 5);
    EXPECT_EQ(g.Ymax, 120 - 25);
    g.Draw();
    // The labels carry the decimals of their own values ("0.5000" below
    // "3.000"): the margin grows to the widest, the plot gives the room.
    EXPECT_GE(g.LeftBond, L);
    EXPECT_EQ(g.LeftBond + g.Xmax + g.RightBond, 200);
    const int X = g.Xmax;
    const int F = g.LeftBond;
    const auto px = [&](double t) { return F + static_cast<int>(platform::Round(t * X / 2)); };
    // Frame from (LeftBond, UpBond) to the right and bottom margins.
    EXPECT_EQ(At(g.b, F, 5), clBlack);
    EXPECT_EQ(At(g.b, 194, 99), clBlack);
    EXPECT_EQ(At(g.b, 195, 50), clWhite);
    // A dashed upright grid line at the round time 1, none at 0.4.
    EXPECT_EQ(At(g.b, px(1), 5 + 1), kGrey);
    EXPECT_EQ(At(g.b, px(1), 5 + 4), clWhite);
    EXPECT_EQ(At(g.b, px(0.4), 5 + 1), clWhite);
    // The curve: (0, 1) at (F, round(2 * 95 / 2.5) + 5 = 81), peak (1, 3) at
    // (F + Xmax / 2, 5), end (2, 1) at (F + Xmax, 81) (its last pixel left out).
    EXPECT_EQ(At(g.b, px(1), 5), clBlack);
    EXPECT_GT(Ink(g.b, px(0.5) - 1, 40, px(0.5) + 2, 46), 0);  // middle of the rising segment
    EXPECT_EQ(At(g.b, px(0.5) + 2, 60), clWhite);               // below it (beside the grid line at 0.5)
    // Value labels at x = 2 in the left margin, the lowest with its top at
    // H - DownBond = 100; time labels under the plot at top UpBond + Ymax + 2.
    EXPECT_GT(Ink(g.b, 2, 100, F - 1, 112), 5);
    EXPECT_GT(Ink(g.b, 2, 5, F - 1, 20), 5);
    // Time labels at round times: "1" under its grid line, nothing at 0.4
    // and 0.8 where the even grid used to write its noisy fifths.
    EXPECT_GT(Ink(g.b, px(1) - 6, 102, px(1) + 6, 118), 3);
    EXPECT_EQ(Ink(g.b, px(0.8) - 3, 102, px(0.8) + 3, 118), 0);
}

// The time axis of the solvers' probe graphs read "0.963585600001" and
// "0.92950.94855040000.9675328000 1": labels at even fifths of the range,
// twelve digits each, run together. Labels stand at round times, apart,
// inside their row, with no more decimals than the step needs.
TEST(TimeAxisTest, LabelsAtRoundTimesStandApartWithoutNoise) {
    const struct {
        double lo, hi;
        int width;
    } cases[] = {
        {0.9295, 0.97724, 250}, {0.9295, 0.97724, 120}, {0, 0.364196, 262}, {0.3, 0.364196, 180},
        {1234.5678, 1299.0001, 200}, {0, 26800, 360}, {0.000012345, 0.000098765, 300}, {-3.5, 12, 90},
        {0, 1e6, 150}, {0.90944, 0.9765648, 60},
    };
    const auto width = [](const std::string& t) { return 7 * static_cast<int>(t.size()); };
    const auto text = [](Extended t, int decimals) { return platform::FormatFixed(t, decimals); };
    for (const auto& c : cases) {
        const int gap = 14, from = 1, to = c.width + 40;
        const TAxisMarks marks = FittedTimeMarks(c.lo, c.hi, c.width, gap, width, text);
        const auto column = [&](Extended t) { return 20 + static_cast<int>((t - c.lo) * c.width / (c.hi - c.lo)); };
        const std::vector<TTimeLabel> labels = PlaceTimeLabels(marks, from, to, gap, column, width, text);
        const std::string what = std::to_string(c.lo) + ".." + std::to_string(c.hi) + " in " + std::to_string(c.width);
        // A narrow plot may have room for one label only.
        ASSERT_GE(labels.size(), c.width >= 100 ? 2u : 1u) << what;
        int freeFrom = from;
        for (const TTimeLabel& l : labels) {
            EXPECT_GE(l.Left, freeFrom) << what << ": " << l.Text;
            EXPECT_LE(l.Left + width(l.Text), to) << what << ": " << l.Text;
            freeFrom = l.Left + width(l.Text) + gap;
            // A round multiple of the step, written with the step's decimals.
            const double k = l.Value / marks.Step;
            EXPECT_NEAR(k, std::round(k), 1e-6) << what << ": " << l.Text;
            EXPECT_NEAR(std::stod(l.Text), l.Value, marks.Step * 1e-6) << what << ": " << l.Text;
            const std::size_t dot = l.Text.find('.');
            EXPECT_EQ(dot == std::string::npos ? 0 : static_cast<int>(l.Text.size() - dot - 1), marks.Decimals)
                << what << ": " << l.Text;
            EXPECT_EQ(marks.Decimals, std::max(0, -static_cast<int>(std::floor(std::log10(marks.Step) + 1e-9)))) << what;
        }
    }
}

// A probe's density graph from 0 wrote its lowest value as "0.00000000",
// and the margin grew to hold it. Zero is written "0".
TEST(TimeGraphPictureTest, AZeroValueLabelCarriesNoDecimals) {
    TGraph g(300, 160);
    g.Add(0, 0);
    g.Add(1, 3.74);
    g.Draw();
    platform::TCanvas cv(&g.b);
    EXPECT_LT(g.LeftBond, 2 + cv.TextWidth("0.000000") + 2);
}

TEST(TimeGraphPictureTest, NoCurveWithoutAreaOrTimeSpan) {
    // Points sharing one time: labels and grid, no curve, no division by 0.
    TGraph same(120, 80);
    same.Add(5, 1);
    same.Add(5, 2);
    same.Draw();
    const int plot = Ink(same.b, same.LeftBond + 1, same.UpBond + 1, 120 - 6, 80 - 21);
    int grid = 0;
    for (int y = same.UpBond + 1; y < 80 - 21; ++y)
        for (int x = same.LeftBond + 1; x < 120 - 6; ++x) grid += At(same.b, x, y) == kGrey;
    EXPECT_EQ(plot, grid);
    // A bitmap too small for a plot area.
    for (const auto& [w, h] : {std::pair{20, 10}, std::pair{1, 1}, std::pair{50, 25}}) {
        TGraph tiny(w, h);
        tiny.Add(0, 1);
        tiny.Add(1, 2);
        tiny.Add(2, 0);
        tiny.Draw();
        if (w >= 20) {
            EXPECT_EQ(At(tiny.b, 0, 0), clBlack) << w;
        }
    }
}

// The column drawing gives the pixels of the segment-by-segment polyline.
TEST(TimeGraphPictureTest, ColumnsDrawTheSamePixelsAsThePolyline) {
    std::mt19937 rng(3);
    std::normal_distribution<double> step(0, 1);
    struct Case {
        int points, width;
        double dt;
        bool restart;  // the calculation went back to its start half way
    };
    for (const Case c : {Case{20000, 1, 1e-3, false}, Case{20000, 2, 1e-3, false}, Case{500, 1, 1, false},
                         Case{3000, 1, 0.5, false}, Case{20000, 1, 1e-3, true}}) {
        TSeries x, y;
        double v = 0, t = 0;
        for (int i = 0; i < c.points; ++i) {
            if (c.restart && i == c.points / 2) t = 0;
            // Bursts: dense runs and gaps of several columns.
            t += (i % 1000 < 900) ? c.dt : 40 * c.dt;
            v += step(rng);
            x.Append(t);
            y.Append(v);
        }
        EXPECT_EQ(x.Ascending(), !c.restart);
        TPlotGeometry g;
        const auto [t0, t1] = x.MinMax(0, x.Size());
        g.MinValueX = t0;
        g.MaxValueX = t1;
        const auto [lo, hi] = y.MinMax(0, y.Size());
        g.MinValue = lo;
        g.MaxValue = hi;
        g.LeftBond = 30;
        g.UpBond = 5;
        g.RightBond = 5;
        g.DownBond = 20;
        g.Xmax = 400 - 35;
        g.Ymax = 300 - 25;
        TPlotStyle s;
        s.LineWidth = c.width;
        QImage fast = Bitmap(400, 300), plain = Bitmap(400, 300);
        TPlotGeometry g2 = g;
        DrawPlot(fast, g, s, x, y);
        DrawPlotPolyline(plain, g2, s, x, y);
        EXPECT_TRUE(fast == plain) << c.points << " " << c.width;
        EXPECT_GT(Ink(fast, 31, 6, 394, 279), 400);
    }
}

// A window that counts its drawings.
class TCountingGraph : public TPointGraficForm {
public:
    int draws = 0;
    using TPointGraficForm::DrawPicture;
    void DrawPicture(QImage& b) override {
        ++draws;
        TPointGraficForm::TPointGraficData::DrawPicture(b);
    }
};

TEST(TimeGraphWindowTest, PointsArrivingFasterThanTheScreenDrawOnce) {
    TCountingGraph w;
    w.resize(300, 200);
    w.show();
    QApplication::processEvents();
    w.draws = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 2000; ++i) {
        w.AddGraficPoint(i * 0.01, std::sin(i * 0.01));
        if (i % 100 == 0) QApplication::processEvents();
    }
    // At most one drawing per refresh (16 ms) while the points came in.
    EXPECT_LE(w.draws, clock.elapsed() / 16 + 1);
    // A waiting redraw is drawn now (whether or not its refresh came).
    QApplication::processEvents();
    w.FlushRedraw();
    EXPECT_GE(w.draws, 1);
    const int drawn = w.draws;
    QApplication::processEvents();
    EXPECT_EQ(w.draws, drawn);  // nothing new: no redraw
    EXPECT_EQ(w.NumberPoints(), 2000);
    EXPECT_EQ(w.Picture().size(), QSize(300, 200));
    EXPECT_GT(Ink(w.Picture(), w.LeftBond + 1, w.UpBond + 1, 300 - 6, 200 - 21), 300);
}

TEST(TimeGraphWindowTest, CloseReportsTheSlotAndRestartForgetsTheBounds) {
    TPointGraficForm w;
    w.NumberForm = 7;
    int closed = 0;
    w.OnCloseForm = [&](int n) { closed = n; };
    w.show();
    w.AddGraficPoint(0, 100);
    w.AddGraficPoint(1, 200);
    w.close();
    EXPECT_EQ(closed, 7);
    // Freeing the points keeps the bounds (the many-body programs rely on it).
    w.DisposeGraficData();
    EXPECT_EQ(w.NumberPoints(), 0);
    EXPECT_DOUBLE_EQ(w.MaxValue, 200);
    // A new curve starts from the start bounds: its own range fills the plot.
    w.Restart();
    w.AddGraficPoint(0, 1);
    w.AddGraficPoint(1, 2);
    EXPECT_DOUBLE_EQ(w.MinValue, 0.5);  // the first point's widening, not 50
    EXPECT_DOUBLE_EQ(w.MaxValue, 2);
    EXPECT_DOUBLE_EQ(w.MinValueX, 0);
    // Non-finite values are not plotted.
    w.AddGraficPoint(2, std::nan(""));
    w.AddGraficPoint(INFINITY, 1);
    EXPECT_EQ(w.NumberPoints(), 2);
    EXPECT_DOUBLE_EQ(w.MaxValue, 2);
}

// A variant in the manner of the many-body programs: its own colours, a
// finer flat threshold and a plot that keeps a wider left margin.
class TVariantGraph : public TPointGraficForm {
public:
    TVariantGraph() {
        Settings.FlatThreshold = 1e-14;
        GraficColor = 0x00FF00;
        FonColor = 0x303030;
    }
    void SetMargins(int width, int height) override {
        TPointGraficForm::SetMargins(width, height);
        LeftBond += 20;
        Xmax -= 20;
    }
};

TEST(TimeGraphWindowTest, VariantsReplaceMarginsColoursAndThreshold) {
    TVariantGraph w;
    w.resize(200, 150);
    w.show();
    // 1e-12 apart is no flat range for the variant.
    w.MinValue = 1;
    w.MaxValue = 1 + 1e-12;
    w.SetMargins(200, 150);
    EXPECT_EQ(w.MinValue, 1);
    w.Restart();
    w.AddGraficPoint(0, 1);
    w.AddGraficPoint(1, 2);
    w.AddGraficPoint(2, 3);
    w.FlushRedraw();
    const QImage& b = w.Picture();
    EXPECT_EQ(w.LeftBond, platform::LabelCharWidth() * 5 + 5 + 20);
    EXPECT_EQ(At(b, w.LeftBond, w.UpBond), clBlack);  // the frame moved right
    EXPECT_EQ(At(b, w.LeftBond + 2, w.UpBond + 2), 0x303030u);
    int green = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) green += At(b, x, y) == 0x00FF00u;
    EXPECT_GT(green, 100);
    // A resize keeps the margins and fits the plot.
    w.resize(300, 150);
    QApplication::processEvents();
    EXPECT_EQ(w.Xmax, 300 - w.LeftBond - w.RightBond);
    EXPECT_EQ(w.Picture().width(), 300);
}

}  // namespace
}  // namespace common
