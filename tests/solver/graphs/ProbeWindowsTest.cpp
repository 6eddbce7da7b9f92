// The probe windows: the multi-curve layouts, the phase graph's picture,
// opening, feeding and closing probes through the main window's
// bookkeeping, the histogram's bars and the two dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "platform/qt/QtPlatform.h"
#include "solver/graphs/ProbeManager.h"
#include "tests/support/TestSupport.h"

namespace solver {
namespace {

using platform::TColor;

TColor At(const QImage& b, int x, int y) { return platform::FromQRgb(b.pixel(x, y)); }
// The colour within one pixel of (x, y).
bool Near(const QImage& b, int x, int y, TColor c) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (At(b, x + dx, y + dy) == c) return true;
    return false;
}

TEST(ProbeLayoutTest, MultiCurvePlotsFollowTheWindowShape) {
    struct Three {
        int W, H;
        std::vector<TBoxRect> boxes;
    };
    const Three three[] = {
        // Wider than twice the height: side by side.
        {301, 150, {{0, 0, 100, 150}, {100, 0, 100, 150}, {201, 0, 100, 150}}},
        // Exactly twice as wide as high: stacked.
        {300, 150, {{0, 0, 300, 50}, {0, 50, 300, 50}, {0, 101, 300, 50}}},
        {318, 550, {{0, 0, 318, 183}, {0, 183, 318, 183}, {0, 367, 318, 183}}},
    };
    for (const Three& c : three) EXPECT_EQ(ThreeCurveBoxes(c.W, c.H), c.boxes) << c.W << "x" << c.H;

    const std::vector<TBoxRect> before = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    struct Four {
        int W, H;
        std::vector<TBoxRect> boxes;
    };
    const Four four[] = {
        {400, 100, {{0, 0, 100, 100}, {100, 0, 100, 100}, {201, 0, 100, 100}, {302, 0, 100, 100}}},
        {30, 400, {{0, 0, 30, 100}, {0, 100, 30, 100}, {0, 201, 30, 100}, {0, 302, 30, 100}}},
        {524, 500, {{0, 0, 262, 250}, {262, 0, 262, 250}, {0, 250, 262, 250}, {262, 250, 262, 250}}},
        {300, 100, before},  // exactly three times as wide: no rule, kept
        {100, 300, before},  // exactly a third of the height: kept
    };
    for (const Four& c : four) EXPECT_EQ(FourCurveBoxes(c.W, c.H, before), c.boxes) << c.W << "x" << c.H;
}

TEST(ProbeLayoutTest, ValueDecimalsByDecade) {
    struct Case {
        double v;
        int decimals;
    };
    for (const Case c : {Case{0, 8}, Case{1e-6, 8}, Case{5e-6, 8}, Case{1e-5, 8}, Case{2e-5, 7}, Case{0.05, 4},
                         Case{0.5, 3}, Case{1, 3}, Case{5, 2}, Case{50, 1}, Case{500, 0}, Case{-101325, 0}})
        EXPECT_EQ(DecimalsForValue(c.v), c.decimals) << c.v;
}

TEST(ProbePictureTest, PhaseCurveUsesTheWidenedFrameAndTitles) {
    TPointPhaseGraficForm w;
    w.TypeParX = 6;
    w.TypeParY = 3;
    w.resize(240, 200);
    w.show();
    // Speed from 0 (at rest) to 2 against pressure 1 .. 3.
    w.AddGraficPoint(0, 1);
    w.AddGraficPoint(2, 3);
    w.FlushRedraw();
    const QImage& b = w.Picture();
    ASSERT_EQ(b.size(), QSize(240, 200));
    EXPECT_EQ(w.UpBond, 15);
    EXPECT_EQ(w.DownBond, 35);
    EXPECT_EQ(w.Ymax, 200 - 50);
    // The first point widened Y to 0.5 .. 1.5, so the bounds are X 0 .. 2 and
    // Y 0.5 .. 3; low X 0 becomes -1 in the curve's frame, high X 2.1; low Y
    // 0.475, high Y 3.15.
    const auto px = [&](double x) { return static_cast<int>(std::lround((x + 1) * w.Xmax / 3.1)) + w.LeftBond; };
    const auto py = [&](double y) {
        return static_cast<int>(std::lround((3.15 - y) * w.Ymax / (3.15 - 0.475))) + w.UpBond;
    };
    EXPECT_EQ(At(b, px(0), py(1)), platform::clBlack);
    EXPECT_TRUE(Near(b, px(1), py(2), platform::clBlack));
    // Not at the labelled bounds' corner (0, 1).
    EXPECT_NE(At(b, w.LeftBond + 1, 200 - w.DownBond - 2), platform::clBlack);
    // Titles outside the frame: Y in the top margin, X under the labels.
    int top = 0, bottom = 0;
    for (int y = 1; y < 14; ++y)
        for (int x = 10; x < 80; ++x) top += At(b, x, y) != platform::clWhite;
    for (int y = 200 - 20; y < 199; ++y)
        for (int x = 150; x < 239; ++x) bottom += At(b, x, y) != platform::clWhite;
    EXPECT_GT(top, 20);
    EXPECT_GT(bottom, 20);
}

int Count(const QImage& b, TColor c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += At(b, x, y) == c;
    return n;
}

TEST(ProbePictureTest, ThreeCurvesEachInItsPlotWithItsColourAndTitle) {
    TPointThreeGraficForm w;
    w.Initialize();
    w.resize(318, 550);
    w.show();
    for (int i = 0; i < 50; ++i) w.AddGraficPoint(i * 0.1, {1e5 + 100.0 * i, 300 - 0.5 * i, 1.2 + 0.01 * (i % 7)});
    w.FlushRedraw();
    const TColor blue = 0xC80000, red = 0x0000C8, green = 0x009600;
    const TColor colours[3] = {blue, red, green};
    for (int p = 0; p < 3; ++p) {
        const QImage& b = w.Picture(p);
        ASSERT_EQ(b.size(), QSize(318, 183)) << p;
        for (int q = 0; q < 3; ++q) {
            if (q == p) {
                EXPECT_GT(Count(b, colours[q]), 100) << p;
            } else {
                EXPECT_EQ(Count(b, colours[q]), 0) << p << " " << q;
            }
        }
        // The frame 15 pixels down, the title above it left of the middle.
        const common::TPlotGeometry& g = w.Plots[static_cast<std::size_t>(p)];
        EXPECT_EQ(g.UpBond, 15);
        EXPECT_EQ(g.Ymax, 183 - 35);
        EXPECT_EQ(At(b, g.LeftBond, 15 + 3), platform::clBlack);
        int title = 0;
        for (int y = 1; y < 14; ++y)
            for (int x = 159 - 15; x < 159 + 40; ++x) title += At(b, x, y) != platform::clWhite;
        EXPECT_GT(title, 20) << p;
    }
    // The rising pressure's curve ends at the plot's top right.
    const common::TPlotGeometry& g = w.Plots[0];
    EXPECT_TRUE(Near(w.Picture(0), g.LeftBond + g.Xmax - 1, g.UpBond + 1, blue));
}

// A section of 6 x 7 cells across Z with k = 1 .. 8, P = 100 i + 10 j + k,
// walls where i = 2 and j = 2; the values grow with a step counter.
class TCells : public IProbeCells {
public:
    int step = 0;
    bool InGrid(int i, int j, int k) const override { return i >= 1 && i <= 6 && j >= 1 && j <= 7 && k >= 1 && k <= 8; }
    bool IsGas(int i, int j, int) const override { return !(i == 2 && j == 2); }
    Extended Quantity(int code, int i, int j, int k) const override {
        return ProbeGasQuantity(code, 0.1 * step, 0, 0, 100.0 * i + 10.0 * j + k + step, 1 + step, 300 + i);
    }
};

class THost : public IProbeHost {
public:
    std::vector<int> marks, deleted;
    int redraws = 0;
    void AddPointVolume(int, int, int, int, int, int, int& NumRegion) override {
        marks.push_back(static_cast<int>(marks.size()) + 1);
        NumRegion = marks.back();
    }
    void DeletePointVolume(int NumRegion) override { deleted.push_back(NumRegion); }
    void RedrawPicture() override { ++redraws; }
    QWidget* MainWidget() const override { return main.get(); }
    // A small main window at the screen's corner: room beside it.
    std::unique_ptr<QWidget> main = [] {
        auto w = std::make_unique<QWidget>();
        w->setGeometry(0, 0, 200, 150);
        w->show();
        return w;
    }();
};

class ProbeManagerTest : public ::testing::Test {
protected:
    TCells cells;
    THost host;
    TProbeWindows probes{host, cells};
    testsupport::MessageCapture messages;
};

TEST_F(ProbeManagerTest, EachKindOpensOnACellAndOnABoxAndClosingRemovesTheMark) {
    EXPECT_EQ(probes.AddPointGraficForm(4, 6, 4, 6, 10, 3, 3), 1);
    EXPECT_EQ(probes.PointGraficForm(1)->windowTitle(), QStringLiteral("Давление p1"));
    EXPECT_TRUE(probes.PointGraficForm(1)->isVisible());
    // Beside the main window, not over it.
    EXPECT_FALSE(probes.PointGraficForm(1)->frameGeometry().intersects(host.main->frameGeometry()));
    EXPECT_EQ(probes.AddPointThreeGraficForm(1, 1, 3, 2, 10, 1), 1);
    // The several-curve windows are named by their quantities, then the mark.
    EXPECT_EQ(probes.PointThreeGraficForm(1)->windowTitle(), QStringLiteral("Давление, температура, плотность V2"));
    EXPECT_EQ(probes.AddPointFourGraficForm(5, 5, 5, 5, 10, 1), 1);
    EXPECT_EQ(probes.PointFourGraficForm(1)->windowTitle(),
              QStringLiteral("Давление, температура, плотность, скорость p3"));
    EXPECT_EQ(probes.AddPointPhaseGraficForm(5, 5, 6, 6, 10, 1, 6, 3), 1);
    EXPECT_EQ(probes.PointPhaseGraficForm(1)->TypeParX, 6);
    EXPECT_EQ(probes.AddPointHistogramForm(1, 1, 1, 1, 10, 1, 3), 1);
    EXPECT_TRUE(probes.PointHistogramForm()->isVisible());
    EXPECT_EQ(host.marks.size(), 5u);
    EXPECT_EQ(probes.OpenWindows().size(), 5u);
    // A polyline section has no cells: nothing opens, nothing is marked.
    EXPECT_EQ(probes.AddPointGraficForm(1, 1, 1, 1, 11, 0, 3), 0);
    EXPECT_EQ(probes.AddPointHistogramForm(1, 1, 1, 1, 11, 0, 3), 0);
    EXPECT_EQ(host.marks.size(), 5u);
    // Closing the window frees its slot and removes its mark.
    probes.PointThreeGraficForm(1)->close();
    EXPECT_EQ(host.deleted, std::vector<int>{2});
    EXPECT_FALSE(probes.Slots(TProbeKind::Three)[1].Opened);
    EXPECT_FALSE(probes.PointThreeGraficForm(1)->isVisible());
    // Close all keeps the histogram's entries.
    probes.CloseAll();
    EXPECT_TRUE(probes.OpenWindows().empty());
    EXPECT_FALSE(probes.PointHistogramForm()->isVisible());
    EXPECT_EQ(probes.HistogramList().size(), 1u);
    EXPECT_EQ(host.deleted.size(), 4u);
    probes.AddPointHistogramForm(2, 1, 3, 1, 10, 1, 4);
    EXPECT_EQ(probes.HistogramList().size(), 2u);
    EXPECT_TRUE(probes.PointHistogramForm()->isVisible());
}

TEST_F(ProbeManagerTest, FeedingByPeriodsWithTheProbesOwnCellsAndAReusedWindowStartsAfresh) {
    probes.AddPointGraficForm(4, 6, 4, 6, 10, 3, 3);  // cell (4, 6, 3)
    probes.AddPointGraficForm(1, 1, 3, 2, 10, 1, 3);  // box with a wall
    probes.AddPointGraficForm(2, 2, 2, 2, 10, 1, 3);  // a wall cell alone
    probes.AddPointThreeGraficForm(2, 2, 2, 2, 8, 1);
    for (int step = 1; step <= 10; ++step) {
        cells.step = step;
        probes.Feed(step, 0.01 * step);
    }
    // Cell probes every 2nd step, boxes every 5th.
    const common::TPointGraficForm& cell = *probes.PointGraficForm(1);
    ASSERT_EQ(cell.NumberPoints(), 5);
    for (int i = 0; i < 5; ++i) {
        const int step = 2 * (i + 1);
        EXPECT_DOUBLE_EQ(cell.Point(static_cast<std::size_t>(i)).ValueX, 0.01 * step);
        EXPECT_DOUBLE_EQ(cell.Point(static_cast<std::size_t>(i)).ValueY, 463.0 + step);
    }
    const common::TPointGraficForm& box = *probes.PointGraficForm(2);
    ASSERT_EQ(box.NumberPoints(), 2);
    EXPECT_NEAR(box.Point(1).ValueY, (111.0 + 121 + 211 + 311 + 321) / 5 + 10, 1e-9);
    EXPECT_EQ(probes.PointGraficForm(3)->NumberPoints(), 5);
    // Across X the cell (1, 2, 2) is gas: pressure, temperature, density.
    const TPointMultiGraficForm& three = *probes.PointThreeGraficForm(1);
    ASSERT_EQ(three.NumberPoints(), 5);
    EXPECT_DOUBLE_EQ(three.Values[0][4], 122.0 + 10);
    EXPECT_DOUBLE_EQ(three.Values[1][4], 301);
    EXPECT_DOUBLE_EQ(three.Values[2][4], 11);
    // Closing and opening again on a small value: the bounds start afresh.
    probes.PointGraficForm(1)->close();
    EXPECT_EQ(probes.AddPointGraficForm(1, 1, 1, 1, 10, 1, 4), 1);
    EXPECT_EQ(probes.PointGraficForm(1)->NumberPoints(), 0);
    cells.step = 0;
    probes.Feed(12, 0.12);
    probes.Feed(14, 0.14);
    EXPECT_DOUBLE_EQ(probes.PointGraficForm(1)->MaxValue, 1.5);  // 0.5 v .. 1.5 v of density 1
    // A period change and a wider line reach every open window at once.
    probes.SetPointGraficParameters(1, 1, 2);
    EXPECT_EQ(probes.PointGraficForm(2)->GraficLineTol, 2);
    EXPECT_EQ(probes.PointThreeGraficForm(1)->GraficLineTol, 2);
    const int before = probes.PointGraficForm(2)->NumberPoints();
    probes.Feed(15, 0.15);
    EXPECT_EQ(probes.PointGraficForm(2)->NumberPoints(), before + 1);
}

TEST_F(ProbeManagerTest, HistogramBarsInListOrderAlsoWhileHidden) {
    probes.AddPointGraficForm(5, 5, 5, 5, 10, 1, 3);  // takes mark 1
    probes.AddPointHistogramForm(1, 1, 1, 1, 10, 1, 3);
    probes.AddPointHistogramForm(1, 1, 3, 2, 10, 1, 3);
    probes.AddPointHistogramForm(6, 7, 6, 7, 10, 8, 4);
    probes.PointHistogramForm()->hide();
    cells.step = 2;
    probes.Feed(2, 0.02);
    probes.PointHistogramForm()->FlushRedraw();
    const auto bars = probes.PointHistogramForm()->ShownBars();
    ASSERT_EQ(bars.size(), 3u);
    // Labelled by position in the list, not by mark number.
    EXPECT_EQ(bars[0].Label, "p1");
    EXPECT_EQ(bars[1].Label, "V2");
    EXPECT_EQ(bars[2].Label, "p3");
    EXPECT_DOUBLE_EQ(bars[0].Value, 113);
    EXPECT_NEAR(bars[1].Value, (111.0 + 121 + 211 + 311 + 321) / 5 + 2, 1e-9);
    EXPECT_DOUBLE_EQ(bars[2].Value, 3);
    // Not due at an odd step.
    cells.step = 3;
    probes.Feed(3, 0.03);
    probes.PointHistogramForm()->FlushRedraw();
    EXPECT_DOUBLE_EQ(probes.PointHistogramForm()->ShownBars()[0].Value, 113);
}

TEST_F(ProbeManagerTest, AxesDialogOpensThePhaseGraphOnlyWhenConfirmed) {
    TParametersPhaseGraficForm* d = probes.ParametersPhaseGraficForm();
    EXPECT_FALSE(d->ComboBox1->isEditable());
    QTimer::singleShot(0, d, [d] { d->reject(); });
    EXPECT_EQ(probes.AddPointPhaseGrafic(1, 1, 1, 1, 10, 1, nullptr), 0);
    EXPECT_TRUE(host.marks.empty());
    QTimer::singleShot(0, d, [d] {
        d->ComboBox1->setCurrentIndex(3);  // "Скорость"
        d->ComboBox2->setCurrentIndex(2);  // "Плотность"
        d->Button1->click();
    });
    EXPECT_EQ(probes.AddPointPhaseGrafic(1, 1, 1, 1, 10, 1, nullptr), 1);
    EXPECT_EQ(probes.PointPhaseGraficForm(1)->TypeParX, 6);
    EXPECT_EQ(probes.PointPhaseGraficForm(1)->TypeParY, 4);
    EXPECT_EQ(probes.PointPhaseGraficForm(1)->windowTitle(), QStringLiteral(" p1"));
    // Its points are (speed, density) pairs.
    cells.step = 4;
    probes.Feed(4, 0.04);
    ASSERT_EQ(probes.PointPhaseGraficForm(1)->NumberPoints(), 1);
    EXPECT_DOUBLE_EQ(probes.PointPhaseGraficForm(1)->Point(0).ValueX, 0.4);
    EXPECT_DOUBLE_EQ(probes.PointPhaseGraficForm(1)->Point(0).ValueY, 5);
}

// A variant in the heat program's manner: the three-curve window shows two
// quantities of its own.
class TTwoCurveProbes : public TProbeWindows {
public:
    using TProbeWindows::TProbeWindows;

protected:
    TPointMultiGraficForm* NewPointThreeGraficForm() override {
        return new TPointMultiGraficForm({{"Температура", 0x0000C8}, {"Поток", 0xC80000}});
    }
    std::vector<int> ThreeCodes() const override { return {2, 1}; }
};

TEST(ProbeVariantTest, AVariantReplacesTheMultiCurveWindowAndItsQuantities) {
    TCells cells;
    THost host;
    TTwoCurveProbes probes(host, cells);
    ASSERT_EQ(probes.AddPointThreeGraficForm(3, 4, 3, 4, 10, 1), 1);
    cells.step = 30;
    probes.Feed(10, 0.1);
    const TPointMultiGraficForm& w = *probes.PointThreeGraficForm(1);
    EXPECT_EQ(w.PlotCount(), 2);
    ASSERT_EQ(w.NumberPoints(), 1);
    EXPECT_DOUBLE_EQ(w.Values[0][0], 303);  // temperature
    EXPECT_DOUBLE_EQ(w.Values[1][0], 3);    // speed |(3, 0, 0)|
}

TEST_F(ProbeManagerTest, SettingsDialogRefusesBadPeriodsAndAppliesGoodOnes) {
    TPointGraficParametersForm* d = probes.PointGraficParametersForm();
    d->Fill(2, 5, 1);
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("2"));
    EXPECT_TRUE(d->Single->isChecked());
    struct Case {
        const char *point, *volume;
    };
    for (const Case c : {Case{"abc", "5"}, Case{"2", "1.5"}, Case{"0", "5"}, Case{"3", "-4"}}) {
        messages.Clear();
        d->Edit1->setText(QString::fromUtf8(c.point));
        d->Edit2->setText(QString::fromUtf8(c.volume));
        EXPECT_FALSE(d->ApplyParameters()) << c.point << " " << c.volume;
        EXPECT_EQ(messages.Count(), 1u);
        EXPECT_EQ(probes.Periods.PointPeriod, 2);
        EXPECT_EQ(probes.Periods.VolumePeriod, 5);
    }
    probes.AddPointGraficForm(4, 6, 4, 6, 10, 3, 3);
    d->Edit1->setText(QStringLiteral("3"));
    d->Edit2->setText(QStringLiteral("7"));
    d->Double->setChecked(true);
    EXPECT_TRUE(d->ApplyParameters());
    EXPECT_EQ(probes.Periods.PointPeriod, 3);
    EXPECT_EQ(probes.Periods.VolumePeriod, 7);
    EXPECT_EQ(probes.PointGraficForm(1)->GraficLineTol, 2);
}

}  // namespace
}  // namespace solver
