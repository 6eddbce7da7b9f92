// Probe windows of the main window: the probe tools on a click and on a
// box, the feeding during a run against the region's own values, the
// layout buttons, closing all and the settings dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>

#include "solver/examples/ExampleRegions.h"
#include "solver/graphs/Grafic2dForm.h"
#include "solver/graphs/Grafic3dForm.h"
#include "solver/region/RegionManager.h"
#include "solver/window/Unit1Graphs.h"
#include "tests/solver/window/WindowFixture.h"

using namespace solver;
using solver::testing::SolverWindowTest;

namespace fs = std::filesystem;

namespace {

// The run loop's feeding of the probe windows, with the pressure of two
// cells recorded at every feed.
class TProbeFeed : public IGraphWindowsFeed {
public:
    // Keeps a reference, so the form must outlive the feed.
    explicit TProbeFeed(TForm1& form) : form_(form) {}
    struct TSample {
        int step;
        Extended t, left, right;
    };
    std::vector<TSample> samples;
    // Both cells stay at (0, 0) until a test sets them; only a test that reads left and right from
    // the samples needs to do so.
    int li = 0, lj = 0, ri = 0, rj = 0;
    void BindStartWindows() override {}
    void FocusGraphWindows() override {}
    void RefreshFollowingWindows() override {}
    // Passes the step on to the form's probe windows, then reads the same region state itself.
    // Both happen in one call with no solver step between them, which is why a test may compare
    // plotted and sampled values for exact equality.
    void FeedProbeWindows(int NumberStep, Extended t) override {
        form_.FeedProbeWindows(NumberStep, t);
        samples.push_back({NumberStep, t, RegionGetP(0, li, lj, 1), RegionGetP(0, ri, rj, 1)});
    }
    void AccumulateLineGraphs(int) override {}
    void RefreshStatisticWindows() override {}

private:
    TForm1& form_;
};

class ProbeWindowTest : public SolverWindowTest {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        Open();
        form->Load(WriteTwoVessels("calc/two.lpd", 24, 10));
        Settle();
        // The feed binds *form, and the form then gets a plain pointer to it. The fixture keeps
        // ownership, so TearDown takes the pointer back before the base class ends the window.
        feed = std::make_unique<TProbeFeed>(*form);
        form->Forms.GraphWindows = feed.get();
    }
    void TearDown() override {
        form->Forms.GraphWindows = nullptr;
        SolverWindowTest::TearDown();
    }
    TGraphSection& G() { return *form->GraphSection(); }
    // Gives the middle of a cell's square in paint box pixels. Columns count from 1 to the right,
    // and rows count upwards while pixel y grows downwards, hence NumY - row. With C = 10, NumY =
    // 10 and both draw offsets 0, cell (4, 5) gives x = 3 * 10 + 5 = 35 and y = 5 * 10 + 5 = 55.
    // The lower limit of 1 keeps cells apart even when the scale is 0.
    QPoint Pixel(int column, int row) {
        const int C = std::max(1, G().Coeffitiont);
        return {(column - G().DrawX - 1) * C + C / 2, (G().NumY - row - G().DrawY) * C + C / 2};
    }
    // sendEvent delivers synchronously, so the paint box's handlers have finished when this
    // returns. The parameter buttons is the set still held after the event, button the one that
    // caused it: a move has no cause, and a release holds nothing any more.
    void Send(QEvent::Type type, QPoint p, Qt::MouseButtons buttons, Qt::MouseButton button) {
        QWidget* w = form->PaintBox1;
        QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // With equal ends this is a click and makes a point probe; with different ends it spans a box.
    void Drag(QPoint from, QPoint to) {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::LeftButton, Qt::NoButton);
        Send(QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton);
    }
    std::unique_ptr<TProbeFeed> feed;
};

TEST_F(ProbeWindowTest, EachProbeToolOpensItsWindowOnAClickAndOnABox) {
    TProbeWindows& p = form->ProbeWindows();
    struct Case {
        int button;
        TProbeKind kind;
    };
    // Each kind gets one click and one box, so the loop leaves six windows. The button is pressed
    // once per kind: the tool stays chosen for the second drag.
    for (const Case c : {Case{35, TProbeKind::Time}, Case{57, TProbeKind::Three}, Case{58, TProbeKind::Four}}) {
        ASSERT_TRUE(form->ToolButton(c.button)->isEnabled()) << c.button;
        form->ToolButton(c.button)->click();
        Drag(Pixel(4, 5), Pixel(4, 5));
        Drag(Pixel(10, 3), Pixel(12, 6));
        // Slots are numbered from 1 in opening order, so s[1] is the click and s[2] the box.
        const TProbeSlots& s = p.Slots(c.kind);
        ASSERT_EQ(s.Count(), 2) << c.button;
        EXPECT_TRUE(s[1].PointRegion);
        EXPECT_EQ(s[1].x1, 4);
        EXPECT_EQ(s[1].y1, 5);
        EXPECT_FALSE(s[2].PointRegion);
        EXPECT_EQ(s[2].x2, 12);
        EXPECT_EQ(s[2].y2, 6);
    }
    // The phase tool asks for its axes first; a cancelled dialog opens nothing.
    form->SelectTool(59);
    TParametersPhaseGraficForm* axes = p.ParametersPhaseGraficForm();
    // The release inside Drag does not return until the axes dialog is answered, so the answer has
    // to be queued beforehand. The timer then fires in the dialog's own event loop.
    QTimer::singleShot(0, axes, [axes] { axes->reject(); });
    Drag(Pixel(4, 5), Pixel(4, 5));
    EXPECT_EQ(p.Slots(TProbeKind::Phase).Count(), 0);
    QTimer::singleShot(0, axes, [axes] { axes->Button1->click(); });
    Drag(Pixel(10, 3), Pixel(12, 6));
    ASSERT_EQ(p.Slots(TProbeKind::Phase).Count(), 1);
    EXPECT_FALSE(p.Slots(TProbeKind::Phase)[1].PointRegion);
    // The dialog was accepted untouched, so these are its preset axes: pressure (3) against
    // temperature (2).
    EXPECT_EQ(p.PointPhaseGraficForm(1)->TypeParX, 3);
    EXPECT_EQ(p.PointPhaseGraficForm(1)->TypeParY, 2);
    p.PointPhaseGraficForm(1)->close();
    form->ToolButton(36)->click();
    Drag(Pixel(4, 5), Pixel(4, 5));
    EXPECT_EQ(p.HistogramList().size(), 1u);
    EXPECT_TRUE(p.PointHistogramForm()->isVisible());
    // Every probe is marked on the picture; closing a window ends its mark.
    EXPECT_EQ(G().NumberPointsVolumes(), 8);
    // Marks are counted from 0 in opening order: 0 and 1 time, 2 and 3 three, 4 and 5 four, 6
    // phase, 7 histogram. Closing a window clears Active but leaves the entry, so the count is
    // still 8, and the cancelled phase dialog added none.
    EXPECT_FALSE(G().PointsVolumeArray[6].Active);  // the closed phase graph's
    // Window 2 of the time kind is the box probe, whose mark has index 1 because marks count from
    // 0 and windows from 1.
    p.PointGraficForm(2)->close();
    EXPECT_FALSE(G().PointsVolumeArray[1].Active);
    EXPECT_TRUE(G().PointsVolumeArray[0].Active);
    // The layout buttons place every open window; close all keeps the
    // histogram's entries.
    ASSERT_EQ(form->CreateListGraficForm().size(), 6u);
    // Six windows are left: one time, two three, two four and the histogram. The layout is
    // computed for that number, and index 5 is the last of them.
    form->ToolButton(65)->click();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const TGraphLayout l = FullScreenLayout(screen.width(), screen.height(), 6);
    ASSERT_FALSE(l.TooMany);
    EXPECT_EQ(form->CreateListGraficForm()[5]->size(), QSize(l.Windows[5].Width, l.Windows[5].Height));
    form->ToolButton(61)->click();
    EXPECT_EQ(form->CreateListGraficForm()[0]->x(), (screen.width() - 20) / 2 + 1);
    // The layouts use integer division, so the order of operations matters. On a 1920 x 1080
    // screen H = 1035 and W = 1900: button 62 puts the second window at (316, 547), and button 63
    // at y = 2 * (1035 / 7) = 2 * 147 = 294, where 2 * 1035 / 7 would give 295.
    const int H = screen.height() - 45, W = screen.width() - 20;
    form->ToolButton(62)->click();
    EXPECT_EQ(form->CreateListGraficForm()[1]->pos(), QPoint(W / 6, H / 2 + 30));
    form->ToolButton(63)->click();
    EXPECT_EQ(form->CreateListGraficForm()[1]->pos(), QPoint(0, 2 * (H / 7)));
    form->ToolButton(60)->click();
    // Closing the main window takes its probe windows out of sight.
    form->close();
    EXPECT_FALSE(p.PointGraficForm(1)->isVisible());
    EXPECT_FALSE(p.PointHistogramForm()->isVisible());
    form->show();
    form->ToolButton(60)->click();
    form->ToolButton(64)->click();
    EXPECT_TRUE(form->CreateListGraficForm().empty());
    EXPECT_EQ(p.HistogramList().size(), 1u);
    // The addresses are compared to find the element's index: only mark 7, the histogram's, may
    // still be active.
    for (const TPointVolume& m : G().PointsVolumeArray) EXPECT_EQ(m.Active, &m == &G().PointsVolumeArray[7]);
}

TEST_F(ProbeWindowTest, ProbesInTheTwoVesselsPlotThePressuresOfTheirCellsWhichApproachEachOther) {
    // One cell in each vessel, in the same row; these must match the probes added below, or the
    // samples would describe other cells.
    feed->li = 4, feed->lj = 5, feed->ri = 18, feed->rj = 5;
    int left = 0, right = 0;
    // The last argument receives the number of the new window, counted from 1 within its kind. The
    // 3 before it is the code for pressure, as the window title confirms.
    form->AddPointGraficForm(4, 5, 4, 5, G().Section, G().SectionNum, 3, true, left);
    form->AddPointGraficForm(18, 5, 18, 5, G().Section, G().SectionNum, 3, true, right);
    ASSERT_EQ(left, 1);
    ASSERT_EQ(right, 2);
    EXPECT_EQ(form->ProbeWindows().PointGraficForm(1)->windowTitle(), QStringLiteral("Давление p1"));
    form->SetCalculationParameters(true, 1500, -1);
    form->StartCalculation();
    ASSERT_EQ(form->NumberStep, 1500);
    const common::TPointGraficForm& l = *form->ProbeWindows().PointGraficForm(1);
    const common::TPointGraficForm& r = *form->ProbeWindows().PointGraficForm(2);
    // Every second step, each value the region's value at that step.
    ASSERT_EQ(l.NumberPoints(), 750);
    ASSERT_EQ(r.NumberPoints(), 750);
    // Samples hold every feed but the windows keep only even steps, so k advances on even steps
    // alone and stays in line with the plotted points.
    std::size_t k = 0;
    for (const TProbeFeed::TSample& s : feed->samples) {
        if (s.step % 2 != 0) continue;
        ASSERT_LT(k, 750u);
        EXPECT_EQ(l.Point(k).ValueX, s.t);
        EXPECT_EQ(l.Point(k).ValueY, s.left);
        EXPECT_EQ(r.Point(k).ValueY, s.right);
        ++k;
    }
    // The pressures start 500000 and 101325 Pa apart and approach each other.
    const Extended first = std::fabs(l.Point(0).ValueY - r.Point(0).ValueY);
    // Point counts from 0, so 749 is the last of the 750 points.
    const Extended last = std::fabs(l.Point(749).ValueY - r.Point(749).ValueY);
    // The initial gap is 500000 - 101325 = 398675 Pa. The first point is plotted only after the
    // gas has begun to move, so the bound is set lower.
    EXPECT_GT(first, 300000);
    EXPECT_LT(last, 0.5 * first);
}

TEST_F(ProbeWindowTest, SettingsDialogFromTheMenuSetsPeriodsAndWidth) {
    int n = 0;
    form->AddPointGraficForm(4, 5, 4, 5, G().Section, G().SectionNum, 3, true, n);
    TPointGraficParametersForm* d = form->ProbeWindows().PointGraficParametersForm();
    // Runs while the dialog is open, so it must be queued before ShowPointGraficParametersDialog.
    // It first checks the default period of 2, then changes period and line width and confirms.
    QTimer::singleShot(0, d, [d] {
        EXPECT_EQ(d->Edit1->text(), QStringLiteral("2"));
        d->Edit1->setText(QStringLiteral("4"));
        d->Double->setChecked(true);
        d->Button1->click();
    });
    form->ShowPointGraficParametersDialog();
    EXPECT_EQ(form->PointGraficForm_PointPeriod, 4);
    EXPECT_EQ(form->PointGraficTol, 2);
    // The window was open before the dialog, so the width has to reach existing windows as well as
    // the form's default.
    EXPECT_EQ(form->ProbeWindows().PointGraficForm(1)->GraficLineTol, 2);
    form->SetCalculationParameters(true, 12, -1);
    form->StartCalculation();
    // 12 steps at a period of 4 give 3 points; the old period of 2 would give 6.
    EXPECT_EQ(form->ProbeWindows().PointGraficForm(1)->NumberPoints(), 3);
}

// After a run of the bundled two-vessel example: a probe window of each
// kind and the histogram tiled over the screen, saved for a person to look
// at when QUORVANE_SCREENSHOT_DIR is set (under a real X server the whole
// screen too).
// A variant in the heat program's manner: its own probe values (the cell's
// i as temperature, 0 for the rest) and a two-curve window.
class THeatLikeCells : public IProbeCells {
public:
    // The limits repeat the 24 x 10 region the variant loads; k has no upper limit here.
    bool InGrid(int i, int j, int k) const override { return i >= 1 && j >= 1 && k >= 1 && i <= 24 && j <= 10; }
    bool IsGas(int, int, int) const override { return true; }
    // Depends on the column only, so a plotted value shows which cell it came from: 700 for i = 7,
    // 300 for i = 3. Real temperatures from the region would not give these numbers.
    Extended Quantity(int code, int i, int, int) const override { return code == 2 ? 100.0 * i : 0; }
};
class THeatLikeProbes : public TProbeWindows {
public:
    using TProbeWindows::TProbeWindows;

protected:
    TPointMultiGraficForm* NewPointThreeGraficForm() override {
        return new TPointMultiGraficForm({{"Температура", 0x0000C8}, {"Тепловой поток", 0xC80000}});
    }
    // Codes pair with the curves above by position: code 2 feeds the temperature curve and code 1
    // the heat flux, which THeatLikeCells reports as 0.
    std::vector<int> ThreeCodes() const override { return {2, 1}; }
};
class THeatLikeForm : public TForm1 {
protected:
    std::unique_ptr<IProbeCells> NewProbeCells() const override { return std::make_unique<THeatLikeCells>(); }
    std::unique_ptr<TProbeWindows> NewProbeWindows(IProbeHost& host, const IProbeCells& cells) const override {
        return std::make_unique<THeatLikeProbes>(host, cells);
    }
};

TEST_F(ProbeWindowTest, AVariantGivesItsOwnProbeValuesAndTwoCurveWindow) {
    auto variant = std::make_unique<THeatLikeForm>();
    // Set up in a separate call after construction: virtual calls made from TForm1's constructor
    // would not reach the overrides of THeatLikeForm.
    variant->Initialise();
    variant->show();
    variant->Load(WriteTwoVessels("calc/heat.lpd", 24, 10));
    Settle();
    // The variant needs a feed of its own, since the fixture's passes steps to the fixture's form.
    // It is declared after the variant and so destroyed before it, which is why the pointer is
    // cleared at the end of the test.
    TProbeFeed variantFeed(*variant);
    variant->Forms.GraphWindows = &variantFeed;
    const TGraphSection& g = *variant->GraphSection();
    int n = 0;
    variant->AddPointThreeGraficForm(7, 5, 7, 5, g.Section, g.SectionNum, true, n);
    variant->AddPointGraficForm(3, 5, 3, 5, g.Section, g.SectionNum, 2, true, n);
    variant->SetCalculationParameters(true, 4, -1);
    variant->StartCalculation();
    const TPointMultiGraficForm& two = *variant->ProbeWindows().PointThreeGraficForm(1);
    EXPECT_EQ(two.PlotCount(), 2);
    // Four steps at the default period of 2 give two points, so index 1 below is the last one.
    ASSERT_EQ(two.NumberPoints(), 2);
    EXPECT_EQ(two.Values[0][1], 700);
    EXPECT_EQ(variant->ProbeWindows().PointGraficForm(1)->Point(1).ValueY, 300);
    variant->Forms.GraphWindows = nullptr;
    variant->close();
}

// With the line and surface graph windows of the program.
class GraphCompletionTest : public SolverWindowTest {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        Open();
        form->Load(WriteTwoVessels("calc/two.lpd", 24, 10));
        Settle();
        // TGraphWindows is built on the host, so the host comes first here and goes last in
        // TearDown.
        host = std::make_unique<TForm1GraphHost>(*form);
        graphs = std::make_unique<TGraphWindows>(*host, form->MakeGraphSource());
        // TGraphWindows takes the place of TProbeFeed as the run's feed, so without this callback
        // the steps would not get to the form's probe windows.
        graphs->ProbeFeed = [this](int NumberStep, Extended t) { form->FeedProbeWindows(NumberStep, t); };
        // Changes a copy and hands it back whole, so the other entries of Forms keep their values.
        TSolverForms f = form->Forms;
        f.GraphWindows = graphs.get();
        form->SetForms(f);
        graphs->BindStartWindows();
    }
    void TearDown() override {
        form->close();
        graphs.reset();
        host.reset();
        SolverWindowTest::TearDown();
    }
    TGraphSection& G() { return *form->GraphSection(); }
    // Quantity codes of the open windows in slot order, so a comparison checks both which graphs
    // are open and their order.
    std::vector<int> OpenCodes(const TGraficSlots& family) {
        std::vector<int> codes;
        family.ForEachOpen([&](int, const TGraficFormInfo& s) { codes.push_back(s.TpPar); });
        return codes;
    }
    std::unique_ptr<TForm1GraphHost> host;
    std::unique_ptr<TGraphWindows> graphs;
};

TEST_F(GraphCompletionTest, OneLineGraphIsCompletedToFourTiledAndOthersAreRefused) {
    form->ToolButton(66)->click();
    EXPECT_EQ(messages.Last(), kFirstCreateLineGraph);
    form->ToolButton(67)->click();
    EXPECT_EQ(messages.Last(), kFirstCreateSurfaceGraph);
    EXPECT_TRUE(OpenCodes(graphs->Lines).empty());

    graphs->AddForm_Grafic2D(2, 5, 20, 5, G().Section, G().SectionNum, 2, true);
    // Moved off the top edge so that y() == 0 below can only come from the command. The messages
    // are cleared for a like reason: an earlier refusal must not be counted.
    form->move(30, 200);
    messages.Clear();
    form->ToolButton(66)->click();
    EXPECT_EQ(messages.Count(), 0u);
    // Temperature gets pressure, density and speed, tiled two by two.
    EXPECT_EQ(OpenCodes(graphs->Lines), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(form->y(), 0);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The tiles start 45 pixels below the tool bar's lower edge, measured inside the form, which
    // the command has moved to the top of the screen.
    const int top = form->ToolBar1->mapTo(form.get(), QPoint(0, 0)).y() + form->ToolBar1->height() + 45;
    const auto rects = CompletionRects(screen.width(), screen.height(), top);
    // Windows count from 1 and rectangles from 0, hence n - 1.
    for (int n = 1; n <= 4; ++n) {
        const QWidget* w = graphs->LineWindow(n);
        EXPECT_EQ(w->pos(), QPoint(rects[n - 1].Left, rects[n - 1].Top)) << n;
        EXPECT_EQ(w->size(), QSize(rects[n - 1].Width, rects[n - 1].Height)) << n;
    }
    // Four open now: the command refuses.
    form->ToolButton(66)->click();
    EXPECT_EQ(messages.Last(), kOnlyOneLineGraph);
    EXPECT_EQ(OpenCodes(graphs->Lines).size(), 4u);

    // A surface graph of a velocity component keeps it beside P, T and R.
    graphs->AddForm_Grafic3D(3, 3, 20, 8, G().Section, G().SectionNum, 104, true);
    form->ToolButton(67)->click();
    // The graph opened by hand keeps the first slot; pressure, temperature and density fill the
    // next three in this order.
    EXPECT_EQ(OpenCodes(graphs->Surfaces), (std::vector<int>{104, 3, 2, 4}));

    // The list holds the surface graphs, then the line graphs, then probes;
    // closing all closes them and feeding reaches the probes through the
    // graph windows.
    int n = 0;
    form->AddPointGraficForm(4, 5, 4, 5, G().Section, G().SectionNum, 3, true, n);
    const std::vector<QWidget*> list = form->CreateListGraficForm();
    // Four surface graphs, four line graphs and one probe, so the groups begin at indexes 0, 4 and
    // 8.
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0], graphs->SurfaceWindow(1));
    EXPECT_EQ(list[4], graphs->LineWindow(1));
    EXPECT_EQ(list[8], form->ProbeWindows().PointGraficForm(1));
    form->SetCalculationParameters(true, 4, -1);
    form->StartCalculation();
    EXPECT_EQ(form->ProbeWindows().PointGraficForm(1)->NumberPoints(), 2);
    form->ToolButton(64)->click();
    EXPECT_TRUE(form->CreateListGraficForm().empty());
    EXPECT_TRUE(OpenCodes(graphs->Lines).empty());
    EXPECT_TRUE(OpenCodes(graphs->Surfaces).empty());
}

class ProbeExampleTest : public SolverWindowTest {
protected:
    void SetUp() override {
        SolverWindowTest::SetUp();
        // The suite's folders with the bundled examples beside the program's.
        fs::create_directories(Folder() / "Programs");
        fs::create_directories(Folder() / "Examples");
        for (const char* name : kExampleFileNames)
            fs::copy_file(testsupport::SourceDir() / "examples" / fs::u8path(name),
                          Folder() / "Examples" / fs::u8path(name));
        // The working directory becomes Programs before the window opens, with Examples as its
        // sibling folder.
        fs::current_path(Folder() / "Programs");
        Open();
        feed = std::make_unique<TProbeFeed>(*form);
        form->Forms.GraphWindows = feed.get();
    }
    void TearDown() override {
        form->Forms.GraphWindows = nullptr;
        SolverWindowTest::TearDown();
    }
    TGraphSection& G() { return *form->GraphSection(); }
    std::unique_ptr<TProbeFeed> feed;
};

TEST_F(ProbeExampleTest, ScreenshotsOfTheTiledProbeWindowsAfterARun) {
    form->OpenExample(0);
    Settle();
    namespace v = solver::vessel;
    const int S = G().Section, N = G().SectionNum;
    int n = 0;
    form->AddPointGraficForm(20, 25, 20, 25, S, N, 3, true, n);
    form->AddPointThreeGraficForm(70, 25, 70, 25, S, N, true, n);
    // A box of 3 x 3 cells, both ends included, placed by the example's own dimensions so that it
    // follows them if they change.
    form->AddPointFourGraficForm(v::LeftI2 - 3, v::NeckJ1 + 3, v::LeftI2 - 1, v::NeckJ1 + 5, S, N, true, n);
    // Added directly with its two codes, which avoids the axes dialog that the mouse tool would
    // open.
    form->ProbeWindows().AddPointPhaseGraficForm(45, 25, 45, 25, S, N, 3, 6);
    // The three cells share a single histogram window, so the list below has five windows and not
    // seven.
    for (const auto& [i, j] : {std::pair{20, 25}, std::pair{45, 25}, std::pair{70, 25}})
        form->AddPointHistogramForm(i, j, i, j, S, N, 3, true, n);
    form->SetCalculationParameters(true, 3000, -1);
    form->StartCalculation();
    form->DistributeForm4();
    Settle(100);
    const std::vector<QWidget*> windows = form->CreateListGraficForm();
    ASSERT_EQ(windows.size(), 5u);
    // The pressures of the two vessels moved towards each other.
    const common::TPointGraficForm& left = *form->ProbeWindows().PointGraficForm(1);
    const TPointMultiGraficForm& right = *form->ProbeWindows().PointThreeGraficForm(1);
    // Only the direction is checked, last point against first: the left vessel loses pressure and
    // the right one gains it.
    EXPECT_LT(left.Point(left.NumberPoints() - 1).ValueY, left.Point(0).ValueY);
    EXPECT_GT(right.Values[0][right.Values[0].Size() - 1], right.Values[0][0]);
    // Named in the order of CreateListGraficForm. The loop uses one index for both arrays, and the
    // check for five windows keeps it in range.
    const char* names[] = {"probe-time", "probe-three", "probe-four", "probe-phase", "probe-histogram"};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // A cast to another window kind gives null and is skipped. The redraw must be flushed
        // before grab(), or the picture could lack the newest points.
        if (auto* g = dynamic_cast<common::TPointGraficForm*>(windows[i])) g->FlushRedraw();
        if (auto* g = dynamic_cast<TPointMultiGraficForm*>(windows[i])) g->FlushRedraw();
        if (auto* h = dynamic_cast<TPointHistogramForm*>(windows[i])) h->FlushRedraw();
        solver::testing::SaveScreenshot(windows[i]->grab().toImage(), names[i]);
    }
    // grabWindow(0) takes the whole screen, which is worth saving only with a real X display; the
    // extra wait lets the windows appear there first.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && QGuiApplication::platformName() == "xcb") {
        Settle(300);
        solver::testing::SaveScreenshot(screen->grabWindow(0).toImage(), "probe-screen");
    }
}

}  // namespace
