// The plot windows on small offscreen bitmaps: what a point, flat ranges and
// the guards do, fixed and whole time axes, clearing, stretching, copying
// and pasting bounds, the bounds dialog, the legend and the labels; the
// fast curve drawers against the point-by-point pictures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <random>
#include <tuple>

#include "mechanics/window/PhaseGrafic.h"
#include "mechanics/window/TimePlot.h"
#include "platform/qt/Canvas.h"
#include "tests/support/TestSupport.h"

using namespace mechanics;

namespace {

QRgb Rgb(platform::TColor c) { return platform::ToRgb(c); }

int CountColour(const QImage& img, QRgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c) ++n;
    return n;
}

class PlotWindowTest : public testsupport::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        host = std::make_unique<TFolderGraphParameters>(Folder());
    }
    template <class W>
    std::unique_ptr<W> Make(int w = 160, int h = 100) {
        auto win = std::make_unique<W>(host.get());
        win->resize(w, h);
        win->ResizePicture();
        return win;
    }
    std::unique_ptr<TFolderGraphParameters> host;
    testsupport::MessageCapture messages;
};

TEST_F(PlotWindowTest, OnePointKeepsThePaintBoxUntilTheSecond) {
    auto w = Make<TPointGraficForm>();
    w->GraficColor = 0x0000FF;
    w->SetMinMaxValueX(0, 10);
    w->SetMinMaxValue(-1, 1);
    w->DrawPicture();
    const QImage before = w->Shown().copy();
    w->AddGraficPoint(0, 0.5);
    w->Flush();
    EXPECT_EQ(w->Shown(), before);
    w->AddGraficPoint(5, -0.5);
    w->Flush();
    EXPECT_NE(w->Shown(), before);
    EXPECT_GT(CountColour(w->Shown(), Rgb(0x0000FF)), 10);
}

TEST_F(PlotWindowTest, FlatRangesAndGuards) {
    struct Case {
        const char* name;
        Extended value;
        bool dialog;  // the range comes from the dialog, fixed
        Extended lo, hi;
    };
    const Case cases[] = {
        {"constant value spreads to half and one and a half", 2, false, 1, 3},
        {"constant 0 becomes 0 .. 1", 0, false, 0, 1},
        {"3 .. 3 from the dialog is drawn as 0 .. 8", 3, true, 0, 8},
    };
    for (const Case& c : cases) {
        auto w = Make<TPointGraficForm>();
        if (c.dialog) {
            w->SetGraphParameters(c.value, c.value, 1, false, true);
            w->DrawPicture();
        } else {
            w->AddGraficPoint(0, c.value);
            w->AddGraficPoint(1, c.value);
            w->Flush();
        }
        EXPECT_DOUBLE_EQ(w->MinValue, c.lo) << c.name;
        EXPECT_DOUBLE_EQ(w->MaxValue, c.hi) << c.name;
    }
    // The energy window's guard is ten times smaller.
    auto e = Make<TPointGraficForm2>();
    e->NumberGrafics = 3;
    for (int c = 1; c <= 3; ++c) e->AddGraficPoint(0, 0, c);
    e->Flush();
    EXPECT_DOUBLE_EQ(e->MinValue, 0);
    EXPECT_DOUBLE_EQ(e->MaxValue, 0.1);
}

TEST_F(PlotWindowTest, FixedTimeWindowFollowsTheLastPointAndStopResetsIt) {
    auto w = Make<TPointGraficForm>(300, 120);
    w->SetGraphParameters(0, 0, 2, true, false);
    for (int i = 0; i <= 250; ++i) w->AddGraficPoint(i * 0.04, std::sin(i * 0.04));
    w->Flush();
    EXPECT_DOUBLE_EQ(w->MaxValueX, 10);
    EXPECT_DOUBLE_EQ(w->MinValueX, 8);
    w->DisposeGraficData();
    EXPECT_EQ(w->NumberPoints(), 0);
    EXPECT_DOUBLE_EQ(w->MinValueX, 0);
    EXPECT_DOUBLE_EQ(w->MaxValueX, 2);
    // The whole range keeps its extent on stop.
    auto all = Make<TPointGraficForm>();
    for (int i = 0; i <= 10; ++i) all->AddGraficPoint(i, i);
    all->DisposeGraficData();
    EXPECT_DOUBLE_EQ(all->MinValueX, 0);
    EXPECT_DOUBLE_EQ(all->MaxValueX, 10);
}

TEST_F(PlotWindowTest, FixedWindowOfNoLengthIsDrawnAsOneSecond) {
    WriteFile("par.txt", "0\n5\n-1\n1\n0\n0\n0\n");
    auto w = Make<TPointGraficForm>();
    w->N3Click();
    EXPECT_FALSE(w->AllDiapasonX);
    EXPECT_EQ(w->FixTimeInterval, 0);
    for (int i = 0; i < 30; ++i) w->AddGraficPoint(i * 0.1, std::sin(i * 0.1));
    w->Flush();
    EXPECT_NEAR(w->MaxValueX - w->MinValueX, 1, 1e-12);
    w->DisposeGraficData();
    EXPECT_EQ(w->MaxValueX, 1);
    // The dialog refuses such a window and applies nothing.
    w->PrepareBoundsDialog();
    TGraphParametersForm& d = *w->GraphParametersForm;
    d.CheckBox2->setChecked(false);
    d.Edit3->setText("0");
    d.CheckBox1->setChecked(false);
    d.Edit1->setText("-7");
    messages.Clear();
    d.Button1Click();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_NE(w->MinValue, -7);
}

TEST_F(PlotWindowTest, BadDialogFieldShowsTheErrorAndChangesNothing) {
    auto w = Make<TPointGraficForm>();
    w->SetMinMaxValue(-2, 2);
    w->PrepareBoundsDialog();
    TGraphParametersForm& d = *w->GraphParametersForm;
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.Edit1->isEnabled());
    d.Edit1->setText("abc");
    d.Edit2->setText("5");
    messages.Clear();
    d.Button1Click();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(w->MinValue, -2);
    EXPECT_EQ(w->MaxValue, 2);
    EXPECT_TRUE(w->AutoMinMaxValue);
    // A good dialog applies fixed bounds and the fixed window.
    d.SetParameters(-1, 3, 4, false, false);
    d.Button1Click();
    EXPECT_FALSE(w->AutoMinMaxValue);
    EXPECT_EQ(w->MinValue, -1);
    EXPECT_EQ(w->MaxValue, 3);
    EXPECT_EQ(w->FixTimeInterval, 4);
    EXPECT_FALSE(w->AllDiapasonX);
}

TEST_F(PlotWindowTest, StretchFitsThePointsAndLeavesAnEmptyWindowInverted) {
    auto w = Make<TPointGraficForm>();
    w->N1Click();
    EXPECT_EQ(w->MinValue, 999999999);
    EXPECT_EQ(w->MaxValue, -99999999);
    w->SetGraphParameters(-10, 10, 1, false, true);
    w->AddGraficPoint(0, 0.2);
    w->AddGraficPoint(1, -0.3);
    EXPECT_EQ(w->MinValue, -10);  // a fixed range ignores new values
    w->N1Click();
    EXPECT_DOUBLE_EQ(w->MinValue, -0.3);
    EXPECT_DOUBLE_EQ(w->MaxValue, 0.2);
    EXPECT_FALSE(w->AutoMinMaxValue);
}

// Stretched with no point (after a stop cleared them), a window has its
// value bounds the wrong way round: it showed "-99999999" by its axis, and
// shows no value labels now.
TEST_F(PlotWindowTest, AnEmptyRangeShowsNoValueLabels) {
    auto w = Make<TPointGraficForm>(240, 160);
    w->SetMinMaxValueX(0, 10);
    const auto labelInk = [&] {
        const QImage& b = w->b;
        int n = 0;
        for (int y = 1; y < b.height() - 1; ++y)
            for (int x = 1; x < w->LeftBond - 1; ++x) n += b.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    w->AddGraficPoint(0, 0.2);
    w->AddGraficPoint(1, -0.3);
    w->Flush();
    EXPECT_GT(labelInk(), 0);
    w->DisposeGraficData();
    w->N1Click();
    ASSERT_GT(w->MinValue, w->MaxValue);
    EXPECT_EQ(labelInk(), 0);
}

TEST_F(PlotWindowTest, CopiedBoundsPasteIntoAnotherKindOfWindow) {
    auto a = Make<TPointGraficForm>();
    a->SetGraphParameters(-0.5, 0.25, 3, false, false);
    a->SetMinMaxValueX(1, 4);
    a->N2Click();
    // Another program in the same start folder has its own host.
    TFolderGraphParameters other(Folder());
    auto e = std::make_unique<TPointGraficForm2>(&other);
    e->resize(160, 100);
    e->ResizePicture();
    e->N3Click();
    EXPECT_EQ(e->Bounds(), a->Bounds());
    // Missing flag lines clear both flags; a missing file changes nothing.
    WriteFile("par.txt", "0\n2\n-1\n1\n5\n");
    auto p = Make<TPointGraficForm>();
    p->N3Click();
    EXPECT_EQ(p->Bounds(), (TGraphBounds{0, 2, -1, 1, 5, false, false}));
    std::filesystem::remove("par.txt");
    const TGraphBounds kept = p->Bounds();
    messages.Clear();
    p->N3Click();
    EXPECT_EQ(p->Bounds(), kept);
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(PlotWindowTest, UnwritableBoundsFileGetsAMessageAndStays) {
    WriteFile("par.txt", "old");
    std::filesystem::permissions("par.txt", std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
    auto w = Make<TPointGraficForm>();
    messages.Clear();
    w->N2Click();
    std::filesystem::permissions("par.txt", std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(ReadFile("par.txt"), "old");
}

TEST_F(PlotWindowTest, EnergyLegendShowsThreeEntriesWhateverIsFed) {
    auto e = Make<TPointGraficForm2>(300, 150);
    e->NumberGrafics = 3;
    e->SetMinMaxValueX(0, 1);
    e->SetMinMaxValue(0, 1);
    e->AddGraficPoint(0, 0.2, 1);
    e->Flush();
    // One point on one curve: no curve, but the picture is shown, each
    // entry's square under the plot (on as many lines as the width needs).
    for (const int width : {300, 180}) {
        SCOPED_TRACE(width);
        e->resize(width, 150);
        e->ResizePicture();
        const QImage& img = e->Shown();
        const QImage below = img.copy(0, img.height() - e->BottomMargin(width), width, e->BottomMargin(width));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(CountColour(below, Rgb(e->GraficColors[k + 1])), 100) << k;
    }
    EXPECT_EQ(e->BottomMargin(180), 80);
    e->resize(300, 150);
    e->ResizePicture();
    e->AddGraficPoint(1, 0.8, 1);
    e->Flush();
    // Curve 1 is drawn; the square of entry 1 is its only other place.
    EXPECT_GT(CountColour(e->Shown(), Rgb(e->GraficColors[1])), 100);
    e->DisposeGraficData();
    EXPECT_EQ(e->TotalPoints(), 0);
    EXPECT_EQ(e->GraficColors[1], 0xA2AC22u);  // the colours stay
}

TEST_F(PlotWindowTest, ValueLabelsTakeTheirDecimalsFromTheirValues) {
    auto w = Make<TPointGraficForm>();
    w->SetGraphParameters(0, 0.0004, 1, false, true);
    w->AddGraficPoint(0, 0);
    w->AddGraficPoint(1, 0.0001);
    w->Flush();
    // The last label written is the top one: 0.0004 with 7 decimals.
    EXPECT_EQ(w->KolvoZnakovY, 7);
}

// The fast curve against the point-by-point one: the same pixels in every
// column (a column's lowest and highest curve pixel).
TEST(TimeCurve, ColumnsMatchThePolyline) {
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0, 0.3);
    for (const int n : {50, 2000, 40000}) {
        TCurveStore c;
        for (int i = 0; i < n; ++i) c.Append(i * 0.01, std::sin(i * 0.013) + noise(rng));
        TCurveMapping m{c.X(n / 5), c.X(n - 1), -2, 2, 120, 60, 10, 5};
        QImage fast(140, 70, QImage::Format_RGB32), slow(140, 70, QImage::Format_RGB32);
        fast.fill(Qt::white);
        slow.fill(Qt::white);
        platform::TCanvas a(&fast), b(&slow);
        DrawTimeCurve(a, c, m);
        DrawTimeCurvePolyline(b, c, m);
        for (int x = 0; x < 140; ++x) {
            int f0 = -1, f1 = -1, s0 = -1, s1 = -1;
            for (int y = 0; y < 70; ++y) {
                if (fast.pixel(x, y) != qRgb(255, 255, 255)) (f0 < 0 ? f0 : f1) = y, f1 = y;
                if (slow.pixel(x, y) != qRgb(255, 255, 255)) (s0 < 0 ? s0 : s1) = y, s1 = y;
            }
            EXPECT_NEAR(f0, s0, 1) << "n " << n << " column " << x;
            EXPECT_NEAR(f1, s1, 1) << "n " << n << " column " << x;
        }
    }
}

TEST(TimeCurve, BlockExtremesMatchAPlainSearch) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1, 1);
    TCurveStore c;
    for (int i = 0; i < 5000; ++i) c.Append(i, u(rng));
    std::uniform_int_distribution<int> pick(0, 4999);
    for (int k = 0; k < 300; ++k) {
        int a = pick(rng), b = pick(rng);
        if (a > b) std::swap(a, b);
        ++b;
        double lo = c.Y(a), hi = c.Y(a);
        for (int i = a; i < b; ++i) lo = std::min(lo, c.Y(i)), hi = std::max(hi, c.Y(i));
        const auto [l, h] = c.MinMaxY(a, b);
        ASSERT_EQ(l, lo) << a << " " << b;
        ASSERT_EQ(h, hi) << a << " " << b;
    }
}

class PhaseWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TPhaseGraficForm> Make(int w = 101, int h = 81) {
        auto p = std::make_unique<TPhaseGraficForm>();
        p->resize(w, h);
        p->ResizePicture();
        return p;
    }
};

// Both axes' captions read whole: "угол, гр" is longer than the 43 pixels
// left for it, and "угловая скорость, гр/с" beside the vertical axis is
// longer than half a small window; both ran past the window's right edge.
TEST_F(PhaseWindowTest, TheCaptionsEndInsideTheWindow) {
    for (const QSize size : {QSize(300, 200), QSize(170, 100)})
        for (const TPhaseCaptions captions : {TPhaseCaptions::Angle, TPhaseCaptions::Displacement}) {
            auto p = Make(size.width(), size.height());
            p->Captions = captions;
            p->SetMinMaxValueX(-1, 1);
            p->SetMinMaxValue(-1, 1);
            p->ResizePicture();
            const QImage& img = p->Shown();
            const int y0 = img.height() / 2;
            // The horizontal caption under the axis at the right, the
            // vertical one along the top.
            struct TBand {
                int top, bottom, left;
                std::string what;
            };
            for (const TBand& band : {TBand{y0 + 5, y0 + 20, img.width() - 60, p->CaptionX()},
                                      TBand{10, 22, 0, p->CaptionY()}}) {
                int ink = 0, nearEdge = 0;
                for (int y = band.top; y < band.bottom; ++y)
                    for (int x = band.left; x < img.width() - 1; ++x)
                        if (img.pixel(x, y) != qRgb(255, 255, 255) && std::abs(x - img.width() / 2) > 2) {
                            ++ink;
                            nearEdge += x >= img.width() - 2;
                        }
                SCOPED_TRACE(std::to_string(size.width()) + " " + band.what);
                EXPECT_GT(ink, 20);
                EXPECT_EQ(nearEdge, 0);
            }
        }
}

// Axis numbers stand whole: a tick near the left edge ("-0.001" in a
// plot's least tile) and the vertical axis near the right edge (numbers
// written right of it) ran past the window's edges.
TEST_F(PhaseWindowTest, TheAxisNumbersStandWholeInsideTheWindow) {
    struct TCase {
        const char* what;
        Extended minX, maxX;
    };
    for (const TCase& c : {TCase{"a tick near the left edge", -0.0011, 0.0011},
                           TCase{"the vertical axis near the right edge", -1, 0.03},
                           TCase{"the vertical axis near the left edge", -0.03, 1}}) {
        SCOPED_TRACE(c.what);
        auto p = Make(174, 120);
        p->SetMinMaxValueX(c.minX, c.maxX);
        p->SetMinMaxValue(-1.1, 1.1);
        p->ResizePicture();
        const QImage& img = p->Shown();
        // Ink off the axes is the numbers; in the columns just inside the
        // frame, a number cut there (the captions lie higher).
        const int y0 = img.height() / 2;
        const int x0 = static_cast<int>(std::lround(-c.minX * img.width() / (c.maxX - c.minX)));
        int ink = 0, cut = 0;
        for (int y = 24; y < img.height() - 1; ++y)
            for (int x = 1; x < img.width() - 1; ++x) {
                if (std::abs(y - y0) <= 2 || std::abs(x - x0) <= 3 || img.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                // The vertical axis's numbers (the horizontal one's lie just below it).
                ink += y > y0 + 20;
                cut += x <= 1 || x >= img.width() - 2;
            }
        EXPECT_GT(ink, 20);
        EXPECT_EQ(cut, 0);
    }
}

TEST_F(PhaseWindowTest, SymmetricRangesCrossTheAxesInTheMiddle) {
    auto p = Make();
    p->SetMinMaxValueX(-1.1, 1.1);
    p->SetMinMaxValue(-2.2, 2.2);
    p->GraficColor = 0xFF0000;
    p->AddGraficPoint(0.5, 0.5);
    p->AddGraficPoint(-0.5, -0.5);
    p->Flush();
    const QImage& img = p->Shown();
    // The zero axes in black through the middle pixel row and column.
    EXPECT_EQ(img.pixel(10, 40), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(50, 70), qRgb(0, 0, 0));
    EXPECT_GT(CountColour(img, Rgb(0xFF0000)), 20);
    // Ticks at round values: ±1 across the row of 0 (40), ±1 and ±2 across
    // the column of 0 (50); none at a half between them.
    const auto px = [&](double v) { return static_cast<int>(std::lround((v + 1.1) / 2.2 * p->Xmax)); };
    const auto py = [&](double v) { return static_cast<int>(std::lround((2.2 - v) / 4.4 * p->Ymax)); };
    for (const double v : {-1.0, 1.0}) EXPECT_EQ(img.pixel(px(v), 39), qRgb(0, 0, 0)) << v;
    for (const double v : {-2.0, -1.0, 1.0, 2.0}) EXPECT_EQ(img.pixel(49, py(v)), qRgb(0, 0, 0)) << v;
    EXPECT_NE(img.pixel(px(0.5), 39), qRgb(0, 0, 0));
}

TEST_F(PhaseWindowTest, FlatAndEmptyRangesAreGuarded) {
    auto p = Make();
    // No starting range and a constant point: both ranges flat.
    p->AddGraficPoint(0, 0);
    p->AddGraficPoint(0, 0);
    p->Flush();
    EXPECT_EQ(p->MinValue, 0);
    EXPECT_EQ(p->MaxValue, 10);
    EXPECT_EQ(p->MinValueX, 0);
    EXPECT_EQ(p->MaxValueX, 10);
    EXPECT_EQ(p->Shown().size(), QSize(101, 81));
}

TEST_F(PhaseWindowTest, WithoutLegendOnlyBackgroundAndCurve) {
    auto p = Make();
    p->WithoutLegend = true;
    p->GraficColor = 0x00FF00;
    p->SetMinMaxValueX(-1, 1);
    p->SetMinMaxValue(-1, 1);
    p->AddGraficPoint(-0.5, 0.2);
    p->AddGraficPoint(0.5, 0.2);
    p->Flush();
    const QImage& img = p->Shown();
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x)
            ASSERT_TRUE(img.pixel(x, y) == qRgb(255, 255, 255) || img.pixel(x, y) == Rgb(0x00FF00)) << x << "," << y;
}

TEST_F(PhaseWindowTest, SegmentsAddedToTheBitmapEqualARedraw) {
    auto p = Make();
    p->SetMinMaxValueX(-1.2, 1.2);
    p->SetMinMaxValue(-1.2, 1.2);
    for (int i = 0; i < 300; ++i) {
        p->AddGraficPoint(std::cos(i * 0.05) * (1 - i / 400.0), std::sin(i * 0.05) * (1 - i / 400.0));
        if (i % 7 == 0) p->Flush();
    }
    p->Flush();
    const QImage incremental = p->Shown().copy();
    p->ResizePicture();
    EXPECT_EQ(p->Shown(), incremental);
    // Clearing keeps the ranges.
    p->DisposeGraficData();
    EXPECT_EQ(p->NumberPoints(), 0);
    EXPECT_EQ(p->MaxValueX, 1.2);
}

// A plot opened at rest gets a flat range (no energy yet), which the guard
// widens to 0 .. 1 (0 .. 10 for a portrait): the run's values then follow
// the range they were given, flat at its bottom. They must fit the values.
TEST_F(PlotWindowTest, ARangeGivenAtRestFitsTheRunThatFollows) {
    testsupport::MessageCapture quiet;
    auto host = std::make_unique<TFolderGraphParameters>(testing::TempDir());
    // An oscillator's energies: kinetic 0.05·sin², total 0.05.
    const auto energy = [](int k) { return 0.05 * std::pow(std::sin(k * 0.1), 2); };
    TPointGraficForm one(host.get());
    TPointGraficForm2 three(host.get());
    three.NumberGrafics = 3;
    for (TTimePlotForm* w : {static_cast<TTimePlotForm*>(&one), static_cast<TTimePlotForm*>(&three)}) {
        w->resize(200, 120);
        w->SetMinMaxValueX(0, 1);
        w->SetMinMaxValue(0, 0);
        w->ResizePicture();
    }
    for (int k = 0; k <= 100; ++k) {
        one.AddGraficPoint(k * 0.01, energy(k));
        for (int c = 1; c <= 3; ++c) three.AddGraficPoint(k * 0.01, c == 3 ? 0.05 : energy(k), c);
        if (k % 10 == 0) one.Flush(), three.Flush();
    }
    one.Flush();
    three.Flush();
    for (const TTimePlotForm* w : {static_cast<TTimePlotForm*>(&one), static_cast<TTimePlotForm*>(&three)}) {
        EXPECT_GE(w->MaxValue, 0.049);
        EXPECT_LT(w->MaxValue, 0.06);
    }
    // The spring's portrait: |v| up to 1.4 under a velocity range given flat.
    TPhaseGraficForm phase;
    phase.resize(254, 115);
    phase.SetMinMaxValueX(-0.0011, 0.0011);
    phase.SetMinMaxValue(0, 0);
    phase.ResizePicture();
    for (int k = 0; k <= 200; ++k) {
        phase.AddGraficPoint(0.3 * std::cos(k * 0.05), -1.4 * std::sin(k * 0.05));
        if (k % 9 == 0) phase.Flush();
    }
    phase.Flush();
    EXPECT_LT(phase.MaxValue, 1.6);
    EXPECT_GT(phase.MaxValue, 1.4);
    EXPECT_DOUBLE_EQ(phase.MinValue, -phase.MaxValue);
    EXPECT_DOUBLE_EQ(phase.MinValueX, -phase.MaxValueX);
    EXPECT_GT(phase.MaxValueX, 0.3);
}

// "Закончить" clears the curves: a one-curve window and a portrait showed
// the last run's curve, as a first point keeps the picture before it.
TEST_F(PlotWindowTest, AClearedWindowShowsNoCurve) {
    auto time = Make<TPointGraficForm>();
    time->GraficColor = 0x0000FF;
    TPhaseGraficForm phase;
    phase.resize(160, 100);
    phase.ResizePicture();
    phase.GraficColor = 0x0000FF;
    for (int k = 0; k < 50; ++k) {
        time->AddGraficPoint(k * 0.1, std::sin(k * 0.2));
        phase.AddGraficPoint(std::cos(k * 0.2), std::sin(k * 0.2));
    }
    time->Flush();
    phase.Flush();
    ASSERT_GT(CountColour(time->Shown(), Rgb(0x0000FF)), 20);
    ASSERT_GT(CountColour(phase.Shown(), Rgb(0x0000FF)), 20);
    time->DisposeGraficData();
    time->DrawPicture();
    phase.DisposeGraficData();
    phase.DrawPicture();
    EXPECT_EQ(CountColour(time->Shown(), Rgb(0x0000FF)), 0);
    EXPECT_EQ(CountColour(phase.Shown(), Rgb(0x0000FF)), 0);
    // The next run's first point keeps the empty picture until the second.
    phase.AddGraficPoint(0.5, 0.5);
    phase.Flush();
    EXPECT_EQ(CountColour(phase.Shown(), Rgb(0x0000FF)), 0);
}

// At its least size a portrait, and a path in a numbered frame, show both
// captions whole and at least one number on each axis, every text whole
// and apart, and the curve inside the picture off its edges; a range given
// flat or smaller than the curve is fitted to it.
TEST_F(PhaseWindowTest, APortraitReadsAtItsLeastSizeWithItsCurveInside) {
    struct Case {
        const char* name;
        TPhaseCaptions captions;
        bool frame;
        Extended a, v, given;  // amplitudes; the range given on both axes
        Extended y0;           // the path's lowest height (a path starts at it)
    };
    const Case cases[] = {
        {"spring, |v| 1.4", TPhaseCaptions::Displacement, false, 0.3, 1.4, 0, 0},
        {"two springs, small", TPhaseCaptions::Displacement, false, 0.0123, 0.039, 0.015, 0},
        {"pendulum, degrees", TPhaseCaptions::Angle, false, 20, 62.6, 0.001, 0},
        {"just under a round mark", TPhaseCaptions::Displacement, false, 1.9, 2.09, 1, 0},
        {"two springs' path", TPhaseCaptions::Displacement, true, 0.3, 0.2, 0.01, 0},
        {"a swing's path above its lowest point", TPhaseCaptions::Displacement, true, 0.34, 0.06, 0.01, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPhaseGraficForm p;
        p.Captions = c.captions;
        p.WithoutLegend = c.frame;
        p.NumberedFrame = c.frame;
        const QSize least = p.ReadableSize();
        p.resize(least);
        p.GraficColor = 0x0000FF;
        p.SetMinMaxValueX(-c.given, c.given);
        p.SetMinMaxValue(-c.given, c.given);
        p.ResizePicture();
        for (int k = 0; k <= 300; ++k) {
            const double t = k * 0.05;
            // A path: a swing whose height is lowest in the middle.
            const double x = c.a * std::sin(t);
            const double y = c.y0 > 0 ? c.v * std::pow(std::sin(t), 2) : c.v * std::cos(t);
            p.AddGraficPoint(x, y);
        }
        p.Flush();
        const QImage& img = p.Shown();
        ASSERT_EQ(img.size(), least);
        int captions = 0, numbersX = 0, numbersY = 0;
        const auto& texts = p.Texts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto& t = texts[i];
            EXPECT_TRUE(QRect(QPoint(0, 0), least).contains(t.Rect)) << t.Text;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(texts[j].Rect.intersects(t.Rect)) << t.Text << " over " << texts[j].Text;
            captions += t.Kind == TPhaseGraficForm::TTextKind::Caption;
            numbersX += t.Kind == TPhaseGraficForm::TTextKind::NumberX;
            numbersY += t.Kind == TPhaseGraficForm::TTextKind::NumberY;
        }
        EXPECT_EQ(captions, c.frame ? 0 : 2);
        EXPECT_GE(numbersX, c.frame ? 2 : 1);
        EXPECT_GE(numbersY, c.frame ? 2 : 1);
        // The curve keeps off the outline: its extremes are inside the range.
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == Rgb(0x0000FF)) {
                    ++ink;
                    EXPECT_TRUE(x > 0 && y > 0 && x < img.width() - 1 && y < img.height() - 1) << x << "," << y;
                }
        EXPECT_GT(ink, 30);
        EXPECT_GT(p.MaxValueX, c.a);
        EXPECT_LT(p.MaxValueX, 1.2 * std::max(c.a, c.given));
    }
}

}  // namespace

namespace {

// A label copied from the window's label store is the label TextOut writes.
struct TLabelWindow : TPointGraficForm {
    TLabelWindow() : TPointGraficForm(nullptr) {}
    using TPointGraficForm::LabelOut;
};

TEST(PlotLabels, StoredLabelsAreTheLabelsWritten) {
    TLabelWindow w;
    for (const auto& [x, y, text] : {std::tuple{2, 3, "0.0125"},
                                     {40, 50, "- кинетическая"},
                                     {-5, 70, "12.75"},
                                     {90, -4, "3.14"},
                                     {2, 3, "0.0125"}}) {
        QImage a(120, 80, QImage::Format_RGB32), b(120, 80, QImage::Format_RGB32);
        a.fill(Qt::white);
        b.fill(Qt::white);
        platform::TCanvas ca(&a), cb(&b);
        ca.TextOut(x, y, text);
        w.LabelOut(cb, x, y, text);
        EXPECT_EQ(a, b) << text << " at " << x << "," << y;
    }
}

}  // namespace

namespace {

// Axes marked at round values, at most as many as asked (two at least),
// written with the decimals their step needs; a fitted constant curve is
// drawn inside the frame, not on it.
TEST(PlotAxes, RoundMarksAndAConstantCurveInsideTheFrame) {
    struct Case {
        Extended lo, hi;
        int most;
        Extended step;
        int decimals, count;
    };
    const Case cases[] = {
        {0, 6.08, 7, 2, 0, 4}, {-33, 33, 3, 20, 0, 3}, {0.0, 0.2035, 5, 0.1, 1, 3}, {-0.011, 0.011, 2, 0.01, 2, 3},
    };
    for (const Case& c : cases) {
        const common::TAxisMarks m = common::RoundMarks(c.lo, c.hi, c.most);
        EXPECT_DOUBLE_EQ(m.Step, c.step) << c.lo << " .. " << c.hi;
        EXPECT_EQ(m.Decimals, c.decimals) << c.lo << " .. " << c.hi;
        EXPECT_EQ(static_cast<int>(m.Values.size()), c.count) << c.lo << " .. " << c.hi;
        for (const Extended v : m.Values) EXPECT_TRUE(v >= c.lo && v <= c.hi) << v;
    }
    const auto [lo, hi] = common::ShownRange(0.2035, 0.2035 + 1e-9);
    EXPECT_LT(lo, 0.2035 - 1e-5);
    EXPECT_GT(hi, 0.2035 + 1e-5);
    TPointGraficForm w(nullptr);
    w.resize(240, 120);
    w.ResizePicture();
    w.GraficColor = 0x0000FF;
    for (int k = 0; k <= 100; ++k) w.AddGraficPoint(k * 0.1, 0.2035 + 1e-9 * (k % 2));
    w.Flush();
    const QImage& b = w.Shown();
    for (int x = w.LeftBond; x < b.width() - w.RightBond; ++x) {
        EXPECT_NE(b.pixel(x, w.UpBond), Rgb(0x0000FF)) << x;
        EXPECT_NE(b.pixel(x, b.height() - w.DownBond), Rgb(0x0000FF)) << x;
    }
    EXPECT_GT(CountColour(b, Rgb(0x0000FF)), 100);
}

}  // namespace
