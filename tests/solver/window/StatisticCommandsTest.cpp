// The statistics commands of the main window with the statistics windows:
// the settings file (.stc) and the data file (.dsc) through their file
// dialogs, the set-up dialog reaching the window and the region, the
// manager's charts after a run, and the probe marks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "platform/StepNumbers.h"
#include "platform/Errors.h"
#include "platform/qt/StatusBar.h"
#include "solver/examples/ExampleRegions.h"
#include "solver/graphs/GraphWindows.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/region/RegionManager.h"
#include "solver/statistics/StatisticForms.h"
#include "solver/window/Unit1Graphs.h"
#include "tests/support/ModalAnswers.h"
#include "tests/solver/window/WindowCommandsFixture.h"

using namespace solver;
using solver::testing::TFileDialogAnswers;
using solver::testing::WindowCommandsTest;

namespace fs = std::filesystem;

namespace {

// The statistics windows, made for the window under test as the program's
// main makes them.
struct TStatisticWindows {
    explicit TStatisticWindows(TForm1& form)
        : period(form, &form), loc(form, &form), manager(form, &form, &form), vis(form, &form) {
        // Linked in the body because loc is declared after period and does not exist yet while
        // period is being constructed.
        period.SetLocStatisticForm(&loc);
    }
    // Starts from the forms the window already has, so that the rest stay as they are. loc is not
    // handed over: it is reached through period.
    void HandTo(TForm1& form) {
        TSolverForms forms = form.Forms;
        forms.RPeriodForm = &period;
        forms.StatisticManagerForm = &manager;
        forms.VisStatParForm = &vis;
        form.SetForms(forms);
    }
    TRPeriodForm period;
    TLocStatisticForm loc;
    TStatisticManagerForm manager;
    TVisStatParForm vis;
};

// Reads one recorded series as (time, value) pairs, although STCGetStatisticValue fills in the
// value first. The set call picks quantity, kind and number, and the reads then step on until one
// returns false, so a series is read to its end before another is picked. In these tests q is 1
// for temperature and 3 for pressure; n counts from 1 for cells and boxes and is 0 for
// whole-region series.
std::vector<std::pair<Extended, Extended>> Series(TForm1& form, int q, int kind, int n) {
    std::vector<std::pair<Extended, Extended>> out;
    form.STCSetTypeStatistic(q, kind, n);
    Extended v = 0, t = 0;
    while (form.STCGetStatisticValue(v, t)) out.emplace_back(t, v);
    return out;
}

// Runs `act` on the next modal dialog once it shows.
void WhenModal(std::function<void(QDialog*)> act) {
    testsupport::WhenModal([act = std::move(act)](QWidget& w) {
        auto* d = qobject_cast<QDialog*>(&w);
        if (!d) return false;
        act(d);
        return true;
    });
}

}  // namespace

class StatisticCommandsTest : public WindowCommandsTest {
protected:
    // The windows are built on the form, so Open comes before them, and they are handed over
    // before the load, which then finds the commands' windows in place. The region is 6 by 5 by 4
    // cells, and the probes of SetProbes fit inside it.
    void SetUp() override {
        WindowCommandsTest::SetUp();
        Open();
        windows = std::make_unique<TStatisticWindows>(*form);
        windows->HandTo(*form);
        form->Load(WriteRegion("calc/vessel.lpd", 6, 5, 4));
    }
    void TearDown() override {
        // The windows were made from references to the form, so they go first, while it still
        // exists.
        windows.reset();
        WindowCommandsTest::TearDown();
    }
    // Temperature with its whole-region series, one cell and one box;
    // pressure with its whole-region series.
    void SetProbes(int period) {
        // This changes the settings held by the window. A test that runs steps straight on them
        // also calls SetStatisticCalculationParameters to pass them to the region.
        form->GasStatistic = true;
        form->GasStatisticPeriod = period;
        GasProbeSettings& t = form->Gas[kQuantityT];
        t.STCWriteGas = t.STCWriteGasVolume = true;
        t.STCNumGasPoint = 1;
        // Element 0 is a filler because probes are numbered from 1: one point makes a vector of
        // two elements, with the point at index 1.
        t.STCGasPoints = {{}, {3, 3, 2}};
        t.STCNumGasVolume = 1;
        // A box is its first and last cell along x, then y, then z: here x 2 to 4, y 2 to 4 and z
        // 2 to 3.
        t.STCGasVolumes = {{}, {2, 4, 2, 4, 2, 3}};
        form->Gas[kQuantityP].STCWriteGas = true;
    }
    void RunSteps(int n) {
        // At a recording period p, n steps add n / p records: 4 steps at period 2 give 2, and 200
        // at period 5 give 40. The tests read the records as soon as StartCalculation returns.
        form->SetCalculationParameters(true, n, -1);
        form->StartCalculation();
    }
    std::unique_ptr<TStatisticWindows> windows;
};

TEST_F(StatisticCommandsTest, EveryCommandIsOfferedWithItsWindowAfterALoad) {
    for (const char* name : {"N23", "N12", "N36", "N37", "N52", "N45", "N46"})
        EXPECT_TRUE(form->MenuItem(name)->isEnabled()) << name;
    for (int n : {52, 54}) {
        EXPECT_TRUE(form->ToolButton(n)->isEnabled()) << n;
        EXPECT_FALSE(form->ToolButton(n)->isHidden()) << n;
    }
    // Nothing recorded: a word on what to set up, in place of an empty window.
    form->MenuItem("N12")->trigger();
    EXPECT_FALSE(windows->manager.isVisible());
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_EQ(messages.Last(), kNoStatisticsSetUp);
    SetProbes(2);
    form->MenuItem("N12")->trigger();
    EXPECT_TRUE(windows->manager.isVisible());
    EXPECT_EQ(messages.Count(), 1u);
    // Set up and cleared again while the window is open: it goes, with the word.
    for (GasProbeSettings& q : form->Gas) q.STCWriteGas = false;
    form->ToolButton(52)->click();
    EXPECT_FALSE(windows->manager.isVisible());
    EXPECT_EQ(messages.Count(), 2u);
    form->MenuItem("N52")->trigger();
    EXPECT_TRUE(windows->vis.isVisible());
    // Without their windows the commands that show them wait.
    TSolverForms none = form->Forms;
    none.RPeriodForm = nullptr;
    none.StatisticManagerForm = nullptr;
    none.VisStatParForm = nullptr;
    form->SetForms(none);
    for (const char* name : {"N23", "N12", "N52"}) EXPECT_FALSE(form->MenuItem(name)->isEnabled()) << name;
    for (int n : {52, 54}) EXPECT_FALSE(form->ToolButton(n)->isEnabled()) << n;
    for (const char* name : {"N36", "N37", "N45", "N46"}) EXPECT_TRUE(form->MenuItem(name)->isEnabled()) << name;
}

TEST_F(StatisticCommandsTest, SettingsFilesSaveWithOneExtensionAndLoadIntoWindowAndRegion) {
    SetProbes(2);
    // The form is itself a StatisticParameters, so this copies its settings and nothing else of
    // the window.
    const StatisticParameters saved = *form;
    {
        // The answers are used in order, one for each dialog, and the empty one stands for
        // cancelling. One name lacks the extension and the other has it, which covers both adding
        // it and not doubling it.
        TFileDialogAnswers answers({Folder() / "one", Folder() / "two.stc", ""});
        form->MenuItem("N37")->trigger();
        form->MenuItem("N37")->trigger();
        form->MenuItem("N37")->trigger();  // cancelled
        EXPECT_EQ(answers.Shown(), 3);
    }
    EXPECT_TRUE(Exists("one.stc"));
    EXPECT_TRUE(Exists("two.stc"));
    EXPECT_FALSE(Exists("two.stc.stc"));
    EXPECT_EQ(ReadFile("one.stc"), StatisticParametersText(saved, StatisticForm::Full));

    static_cast<StatisticParameters&>(*form) = StatisticParameters{};
    // The region gets the cleared settings too, so the records counted below must come from probes
    // that the load itself passed on.
    form->SetStatisticCalculationParameters();
    {
        TFileDialogAnswers answers({Folder() / "one.stc"});
        form->MenuItem("N36")->trigger();
    }
    EXPECT_EQ(static_cast<const StatisticParameters&>(*form), saved);
    // The region records the loaded probes from the next step on.
    RunSteps(4);
    EXPECT_EQ(Series(*form, 1, kSeriesMiddle, 0).size(), 2u);
    EXPECT_EQ(Series(*form, 1, kSeriesPoint, 1).size(), 2u);
    EXPECT_EQ(Series(*form, 1, kSeriesVolume, 1).size(), 2u);
    EXPECT_EQ(Series(*form, 3, kSeriesMiddle, 0).size(), 2u);
}

TEST_F(StatisticCommandsTest, ProbesOutsideTheRegionAndDamagedFilesAreTold) {
    SetProbes(1);
    form->Gas[kQuantityT].STCGasPoints[1] = {7, 3, 2};  // Nx is 6
    form->SaveStatisticFile((Folder() / "outside.stc").string());
    // Cleared after saving, so that GasStatistic being true again shows the file was loaded in
    // spite of the message: a probe outside the region is reported, not refused.
    static_cast<StatisticParameters&>(*form) = StatisticParameters{};
    messages.Clear();
    form->LoadStatisticFile((Folder() / "outside.stc").string());
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().find("точка 1 (7, 3, 2)"), std::string::npos) << messages.Last();
    EXPECT_TRUE(form->GasStatistic);

    // A cut file changes nothing.
    const StatisticParameters before = *form;
    WriteFile("cut.stc", "1\r\n5\r\n1\r\n1\r\n3\r\n1\r\n");
    // Called directly and not through the menu, so the exception reaches the test. The settings
    // compared afterwards are those of the earlier load, with recording on, so a half-read file or
    // a reset to defaults would show as a difference.
    EXPECT_THROW(form->LoadStatisticFile((Folder() / "cut.stc").string()), platform::RuntimeError);
    EXPECT_EQ(static_cast<const StatisticParameters&>(*form), before);
}

TEST_F(StatisticCommandsTest, DataFilesRestoreTheRecordsAndARefusedOneChangesNothing) {
    SetProbes(1);
    form->SetStatisticCalculationParameters();
    RunSteps(3);
    {
        TFileDialogAnswers answers({Folder() / "data"});
        form->MenuItem("N46")->trigger();
    }
    ASSERT_TRUE(Exists("data.dsc"));
    const auto records = Series(*form, 1, kSeriesPoint, 1);
    ASSERT_EQ(records.size(), 3u);

    form->Load(form->RegionName);
    static_cast<StatisticParameters&>(*form) = StatisticParameters{};
    {
        TFileDialogAnswers answers({Folder() / "data.dsc"});
        form->MenuItem("N45")->trigger();
    }
    EXPECT_TRUE(form->GasStatistic);
    EXPECT_EQ(form->Gas[kQuantityT].STCGasPoints.size(), 2u);
    // The file keeps 15 significant digits.
    const auto loaded = Series(*form, 1, kSeriesPoint, 1);
    ASSERT_EQ(loaded.size(), records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        // Rounding to 15 significant digits moves a number by at most 5e-15 of its size:
        // 1.00000000000000 can be off by half a unit in the 14th decimal place. A relative 1e-14
        // leaves twice that. The tolerance is scaled by the record, so the record must be
        // positive.
        EXPECT_NEAR(loaded[r].first, records[r].first, 1e-14 * records[r].first);
        EXPECT_NEAR(loaded[r].second, records[r].second, 1e-14 * records[r].second);
    }
    EXPECT_EQ(form->StatusText(10), platform::TimeToStr(RegionGetTime(0)));
    EXPECT_NEAR(RegionGetTime(0), records.back().first, 1e-14);

    // A file that is no statistics file: settings and time stay.
    const StatisticParameters before = *form;
    const std::string time = form->StatusText(10);
    WriteFile("other.dsc", "Version\r\n3\r\n");
    messages.Clear();
    {
        TFileDialogAnswers answers({Folder() / "other.dsc"});
        form->MenuItem("N45")->trigger();
    }
    // Through the menu command a refused file ends in one message, and no exception reaches the
    // test.
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(static_cast<const StatisticParameters&>(*form), before);
    EXPECT_EQ(form->StatusText(10), time);
}

TEST_F(StatisticCommandsTest, TheSetUpDialogsSettingsReachTheWindowTheFileAndTheRecording) {
    // The answer is prepared before the command is triggered, because trigger does not return
    // until the modal dialog has closed. The inner answer is likewise prepared before Button5
    // opens the second dialog from within the first.
    WhenModal([this](QDialog* d) {
        ASSERT_EQ(d, &windows->period);
        windows->period.CheckBox5->click();  // pressure
        windows->period.Edit3->setText("2");
        WhenModal([this](QDialog* loc) {
            ASSERT_EQ(loc, &windows->loc);
            windows->loc.Button4->click();
            const char* cell[3] = {"2", "3", "2"};
            for (int c = 0; c < 3; ++c) windows->loc.StringGrid2->item(0, c)->setText(cell[c]);
            solver::testing::SaveScreenshot(loc->grab().toImage(), "statistics-probe-lists");
            windows->loc.Button7->click();
        });
        windows->period.Button5->click();
        solver::testing::SaveScreenshot(d->grab().toImage(), "statistics-set-up");
        windows->period.Button1->click();
    });
    form->MenuItem("N23")->trigger();
    EXPECT_TRUE(form->GasStatistic);
    EXPECT_EQ(form->GasStatisticPeriod, 2);
    EXPECT_TRUE(form->Gas[kQuantityP].STCWriteGas);
    EXPECT_TRUE(form->Gas[kQuantityP].STCWriteGasVolume);
    ASSERT_EQ(form->Gas[kQuantityP].STCNumGasPoint, 1);
    EXPECT_EQ(form->Gas[kQuantityP].STCGasPoints[1], (common::StatisticPoint{2, 3, 2}));
    // The test makes no call to SetStatisticCalculationParameters: the settings accepted in the
    // dialog reach the region without it. Four steps at period 2 leave 2 records.
    RunSteps(4);
    EXPECT_EQ(Series(*form, 3, kSeriesPoint, 1).size(), 2u);
}

// A bundled example run with probes: every charted series is the region's
// records, and at every record each probe lies between the region's
// minimum and maximum of its quantity.
TEST_F(StatisticCommandsTest, ChartsOfARunAreTheRecordsAndProbesLieWithinTheRegionsRange) {
    TRegionCell::SetStepThreads(1);
    form->Load((testsupport::SourceDir() / "examples" / fs::u8path(kExampleFileNames[0])).string());
    const int nx = RegionGetNx(0), ny = RegionGetNy(0), nz = RegionGetNz(0);
    form->GasStatistic = true;
    form->GasStatisticPeriod = 5;
    for (int q : {kQuantityT, kQuantityP}) {
        GasProbeSettings& g = form->Gas[static_cast<std::size_t>(q)];
        g.STCWriteGas = g.STCWriteGasVolume = true;
        g.STCNumGasPoint = 3;
        // (nz + 1) / 2 is a middle layer that stays at 1 or above: nz = 1 gives 1, where nz / 2
        // would give 0, and cells count from 1. The three cells stand at a quarter, a half and
        // three quarters of the x range.
        g.STCGasPoints = {{}, {nx / 4, ny / 2, (nz + 1) / 2}, {nx / 2, ny / 2, (nz + 1) / 2}, {3 * nx / 4, ny / 2, 1}};
        g.STCNumGasVolume = 1;
        g.STCGasVolumes = {{}, {1, nx / 2, 1, ny, 1, nz}};
    }
    form->SetStatisticCalculationParameters();
    RunSteps(200);
    TRegionCell::SetStepThreads(0);

    form->ToolButton(52)->click();
    TStatisticManagerForm& m = windows->manager;
    EXPECT_TRUE(m.isVisible());
    for (int q : {1, 3}) {
        SCOPED_TRACE(q);
        m.Buttons[static_cast<std::size_t>(q - 1)]->click();
        TStatisticShowForm* w = m.ShowForm(q);
        ASSERT_TRUE(w && w->isVisible());
        // Compares one charted line with the region's records exactly, without a tolerance, so the
        // chart must hold the recorded numbers unchanged. The sizes are asserted first because the
        // loop uses one index for both.
        const auto check = [&](int series, int kind, int n) {
            const auto records = Series(*form, q, kind, n);
            const QList<QPointF> points = w->Series[static_cast<std::size_t>(series - 1)]->points();
            ASSERT_EQ(points.size(), static_cast<qsizetype>(records.size()));
            for (std::size_t r = 0; r < records.size(); ++r) {
                EXPECT_EQ(points[static_cast<qsizetype>(r)].x(), records[r].first);
                EXPECT_EQ(points[static_cast<qsizetype>(r)].y(), records[r].second);
            }
        };
        check(1, kSeriesMiddle, 0);
        check(2, kSeriesMin, 0);
        check(3, kSeriesMax, 0);
        for (int n = 1; n <= 3; ++n) check(3 + n, kSeriesPoint, n);
        check(24, kSeriesVolume, 1);

        const auto lo = Series(*form, q, kSeriesMin, 0), hi = Series(*form, q, kSeriesMax, 0);
        const auto mid = Series(*form, q, kSeriesMiddle, 0);
        ASSERT_EQ(lo.size(), 40u);
        for (int kind : {kSeriesPoint, kSeriesVolume})
            for (int n = 1; n <= (kind == kSeriesPoint ? 3 : 1); ++n) {
                const auto s = Series(*form, q, kind, n);
                ASSERT_EQ(s.size(), lo.size());
                for (std::size_t r = 0; r < s.size(); ++r) {
                    // Equal times show that the values at index r belong to the same moment, which
                    // the range check below relies on.
                    EXPECT_EQ(s[r].first, lo[r].first);
                    EXPECT_GE(s[r].second, lo[r].second);
                    EXPECT_LE(s[r].second, hi[r].second);
                }
            }
        for (std::size_t r = 0; r < mid.size(); ++r) {
            EXPECT_GE(mid[r].second, lo[r].second);
            EXPECT_LE(mid[r].second, hi[r].second);
        }
        solver::testing::SaveScreenshot(w->grab().toImage(), "statistics-" + std::to_string(q));
    }
}

TEST_F(StatisticCommandsTest, TheMarkingWindowMarksTheProbesOnTheSection) {
    SetProbes(1);
    form->ToolButton(54)->click();
    EXPECT_TRUE(windows->vis.isVisible());
    EXPECT_TRUE(windows->vis.Buttons[0]->isEnabled());
    EXPECT_FALSE(windows->vis.Buttons[1]->isEnabled());  // speed is not recorded
    // Resized and settled before the first picture is taken, so that a redraw for the new size is
    // not mistaken for the marks.
    form->resize(900, 700);
    Settle();
    const QImage before = form->GraphSection()->PaintBox.copy();
    windows->vis.Buttons[0]->click();
    const QImage after = form->GraphSection()->PaintBox;
    EXPECT_NE(before, after);
    solver::testing::SaveScreenshot(form->grab().toImage(), "statistics-marks");
}

// The run loop's statistics refresh, forwarded by the graph windows as the
// program wires it, refills the open statistics window while the run goes on.
TEST_F(StatisticCommandsTest, ARunRefreshesTheOpenStatisticsWindows) {
    TForm1GraphHost graphHost(*form);
    TGraphWindows graphs(graphHost, form->MakeGraphSource());
    graphs.StatisticsRefresh = [this] { windows->manager.Refresh(); };
    TSolverForms forms = form->Forms;
    forms.GraphWindows = &graphs;
    form->SetForms(forms);
    SetProbes(1);
    form->SetStatisticCalculationParameters();
    RunSteps(2);
    form->ToolButton(52)->click();
    windows->manager.Buttons[0]->click();
    TStatisticShowForm* t = windows->manager.ShowForm(1);
    ASSERT_EQ(t->Series[0]->points().size(), 2);
    RunSteps(3);
    // Two records from the first run and three from the second make 5. No button is pressed after
    // the second run, so the points must come from the refresh, which may arrive after RunSteps
    // has returned.
    EXPECT_TRUE(WaitFor([&] { return t->Series[0]->points().size() == 5; }));
    EXPECT_EQ(t->Series[3]->points().size(), 5);  // its probe cell too
    // graphs and graphHost are locals that go when the test ends, while the form lives on until
    // TearDown, so the pointer is taken out first.
    forms.GraphWindows = nullptr;
    form->SetForms(forms);
}
