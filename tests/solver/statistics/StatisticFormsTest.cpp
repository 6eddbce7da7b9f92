// The statistics windows driven offscreen against a small host: the set-up
// dialog and the probe lists window with their files, the charts with
// their dialog and exports, the manager and the probe-marking window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <map>
#include <tuple>

#include "platform/TextFile.h"
#include "solver/region/LPMRegionCell.h"
#include "solver/statistics/StatisticForms.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/TestSupport.h"

using namespace solver;
namespace fs = std::filesystem;

namespace {

// The host: settings kept in memory and written to the settings file as the
// main window writes them; recorded series by (quantity, kind, number).
struct THost : IStatisticsHost {
    // A form sees a change made here only once SetFullStatisticParameters has written it to the
    // file, because the forms load from that file; tests therefore fill Settings before calling
    // Open.
    StatisticParameters Settings;
    // Each pair holds the time first and the value second, the reverse of the argument order of
    // STCGetStatisticValue.
    std::map<std::tuple<int, int, int>, std::vector<std::pair<Extended, Extended>>> Records;  // (t, v)
    std::optional<TProbeGrid> Grid;
    int CalculationCalls = 0, BufferCalls = 0;
    std::vector<std::tuple<int, bool, bool>> Marked;
    std::vector<int> Keys;

    // Writing and loading use the same file and the same Full form, so what one writes the other
    // can read back.
    void SetFullStatisticParameters() override {
        SaveStatisticParametersFile(kStatisticParametersFile, Settings, StatisticForm::Full);
    }
    void LoadStatisticParameters() override {
        LoadStatisticParametersFile(kStatisticParametersFile, Settings, StatisticForm::Full);
    }
    void SetStatisticCalculationParameters() override { ++CalculationCalls; }
    void WriteStatisticsFromBuffer() override { ++BufferCalls; }
    // Selects a series and rewinds to its first record. A key without records leaves the cursor
    // null, so the first read already returns false and the series comes out empty.
    void STCSetTypeStatistic(int q, int kind, int number) override {
        const auto it = Records.find({q, kind, number});
        cursor_ = it == Records.end() ? nullptr : &it->second;
        at_ = 0;
    }
    // Hands out one record per call and returns false at the end, leaving v and t untouched. Only
    // STCSetTypeStatistic rewinds, so a second pass over a series must select it again.
    bool STCGetStatisticValue(Extended& v, Extended& t) override {
        if (!cursor_ || at_ >= cursor_->size()) return false;
        t = (*cursor_)[at_].first;
        v = (*cursor_)[at_].second;
        ++at_;
        return true;
    }
    std::optional<TProbeGrid> StatisticProbeGrid() const override { return Grid; }
    void VisualizeStatisticParameters(int q, bool p, bool v) override { Marked.emplace_back(q, p, v); }
    void StatisticKeyDown(int Key) override { Keys.push_back(Key); }

private:
    // Borrowed from Records. A std::map keeps its elements in place when others are added, so
    // recording further series does not invalidate the pointer; erasing the selected series would.
    const std::vector<std::pair<Extended, Extended>>* cursor_ = nullptr;
    std::size_t at_ = 0;
};

// Runs `act` on the next modal dialog once it shows (then closes nothing
// by itself: `act` decides).
void WhenModal(std::function<void(QDialog*)> act) {
    // The false return tells the helper that the widget was not a dialog and that act has not run.
    testsupport::WhenModal([act = std::move(act)](QWidget& w) {
        auto* d = qobject_cast<QDialog*>(&w);
        if (!d) return false;
        act(d);
        return true;
    });
}

// Rows and columns count from 0, and the item must exist, since the pointer is not checked. For
// the points {1,2,3} and {4,5,6}, cell (1, 2) reads "6".
std::string Cell(const QTableWidget* grid, int r, int c) { return grid->item(r, c)->text().toStdString(); }
void SetCell(QTableWidget* grid, int r, int c, const char* text) { grid->item(r, c)->setText(QString::fromUtf8(text)); }

class StatisticFormsTest : public testsupport::TempFolderTest {
protected:
    // Lives in the base class, so it is built before the forms of the derived fixtures and
    // destroyed after them; they keep working with this one host by reference.
    THost host;
    testsupport::MessageCapture messages;
};

// ---------------------------------------------------------------- set-up dialog

class RPeriodFormTest : public StatisticFormsTest {
protected:
    // Declared before form, which is given its address in SetUp, so that it outlives form.
    TLocStatisticForm loc{host};
    TRPeriodForm form{host};
    void SetUp() override {
        StatisticFormsTest::SetUp();
        form.SetLocStatisticForm(&loc);
    }
    void Open() {
        // The order matters: the host first writes its settings to the file, and the dialog then
        // loads them from there. Without this first call the values a test put into host.Settings
        // would not reach the form.
        host.SetFullStatisticParameters();
        form.SetTypeTask(1);
        form.LoadStatisticParameters();
    }
};

TEST_F(RPeriodFormTest, NoStatisticsShowsZeroPeriodAndNoListButtons) {
    Open();
    EXPECT_EQ(form.Edit3->text(), "0");
    for (QCheckBox* c : {form.CheckBox3, form.CheckBox4, form.CheckBox5, form.CheckBox6}) EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(form.Edit3->isEnabled());
    EXPECT_FALSE(form.Label4->isEnabled());
    for (QPushButton* b : {form.Button3, form.Button4, form.Button5, form.Button6, form.Button7})
        EXPECT_TRUE(b->isHidden());
    // With task type 1 the hidden solid controls are disabled.
    EXPECT_FALSE(form.CheckBox7->isEnabled());
    EXPECT_FALSE(form.Edit4->isEnabled());

    // Ticking and clearing the only box disables the period again; with
    // two ticked, clearing one keeps it.
    form.CheckBox3->click();
    EXPECT_TRUE(form.Edit3->isEnabled());
    EXPECT_FALSE(form.Button3->isHidden());
    // Traces the two rules apart: boxes 3 and 5 are ticked, then 3 is cleared. Box 5 still keeps
    // the period enabled, while Button3 follows its own box and hides.
    form.CheckBox5->click();
    form.CheckBox3->click();
    EXPECT_TRUE(form.Edit3->isEnabled());
    EXPECT_TRUE(form.Button3->isHidden());
    form.CheckBox5->click();
    EXPECT_FALSE(form.Edit3->isEnabled());
}

TEST_F(RPeriodFormTest, OkSetsProbeFlagsFromTheListsAndReachesTheHost) {
    host.Settings.GasStatistic = true;
    host.Settings.GasStatisticPeriod = 20;
    host.Settings.Gas[kQuantityT].STCWriteGas = true;
    host.Settings.NonWriteGasT = true;  // carried unchanged
    host.Settings.PeriodNonWriteGasT = 7;
    Open();
    EXPECT_EQ(form.Edit3->text(), "20");
    // Lists for speed, whose box stays clear: its probe flag is still set.
    SetProbeLists(form.Settings, 2, {{{1, 2, 1}}, {}});
    // Differs from the loaded 20, so that the 50 found in the host afterwards can only have come
    // from this edit.
    form.Edit3->setText("50");
    form.Button1Click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(host.CalculationCalls, 1);
    EXPECT_TRUE(host.Settings.GasStatistic);
    EXPECT_EQ(host.Settings.GasStatisticPeriod, 50);
    // The ticked box and the probe lists set separate flags: temperature has a box and keeps
    // STCWriteGas, while speed has only one point and gets STCWriteGasVolume with a point count of
    // 1.
    EXPECT_TRUE(host.Settings.Gas[kQuantityT].STCWriteGas);
    EXPECT_FALSE(host.Settings.Gas[kQuantityV].STCWriteGas);
    EXPECT_TRUE(host.Settings.Gas[kQuantityV].STCWriteGasVolume);
    EXPECT_EQ(host.Settings.Gas[kQuantityV].STCNumGasPoint, 1);
    EXPECT_TRUE(host.Settings.NonWriteGasT);
    EXPECT_EQ(host.Settings.PeriodNonWriteGasT, 7);

    // No gas box ticked: no gas block, the lists not written.
    form.CheckBox3->click();
    // Temperature's was the only gas box ticked, so clearing it drops the whole gas block, even
    // though speed still has a probe point in the dialog.
    form.Button1Click();
    EXPECT_FALSE(host.Settings.GasStatistic);
}

TEST_F(RPeriodFormTest, APeriodThatDoesNotConvertWritesNothing) {
    host.Settings.GasStatistic = true;
    host.Settings.GasStatisticPeriod = 20;
    host.Settings.Gas[kQuantityP].STCWriteGas = true;
    Open();
    // Taken after Open, which has just written the file, so any later write with other content
    // shows up as a difference.
    const std::string before = ReadFile(kStatisticParametersFile);
    // An empty text, a fraction and a word: the period has to be a whole number.
    for (const char* bad : {"", "1.5", "десять"}) {
        // The result and the messages are reset on each turn, so every bad text is judged alone
        // and not by what an earlier one left behind.
        form.setResult(QDialog::Rejected);
        form.Edit3->setText(QString::fromUtf8(bad));
        messages.Clear();
        form.Button1Click();
        EXPECT_EQ(messages.Count(), 1u) << bad;
        EXPECT_EQ(form.result(), QDialog::Rejected) << bad;
        EXPECT_EQ(ReadFile(kStatisticParametersFile), before) << bad;
        EXPECT_EQ(host.CalculationCalls, 0);
    }
}

TEST_F(RPeriodFormTest, DamagedSettingsFileChangesNothing) {
    host.Settings.GasStatistic = true;
    host.Settings.GasStatisticPeriod = 30;
    host.Settings.Gas[kQuantityR].STCWriteGas = true;
    Open();
    // A full copy, compared as a whole below: a load that fails midway must not leave the values
    // it had already read in the dialog's settings.
    const StatisticParameters before = form.Settings;
    WriteFile(kStatisticParametersFile, "1\r\n10\r\n1\r\n1\r\n5\r\n1\r\n");  // five cells announced, none there
    form.LoadStatisticParameters();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_TRUE(form.Settings == before);
    EXPECT_EQ(form.Edit3->text(), "30");
}

// ---------------------------------------------------------------- probe lists window

TEST_F(RPeriodFormTest, ProbeListsTravelThroughTheBuffer) {
    host.Settings.GasStatistic = true;
    host.Settings.GasStatisticPeriod = 10;
    host.Settings.Gas[kQuantityT].STCWriteGas = true;
    host.Settings.Gas[kQuantityT].STCWriteGasVolume = true;
    host.Settings.Gas[kQuantityT].STCNumGasPoint = 2;
    // Points are numbered from 1, so the vector opens with an unused element: a count of 2 goes
    // with three elements.
    host.Settings.Gas[kQuantityT].STCGasPoints = {{}, {1, 2, 3}, {4, 5, 6}};
    Open();
    // The handler has to be set before QuantityButtonClick, which returns only once the modal
    // window has closed. The checks inside run while that window is open.
    WhenModal([this](QDialog* d) {
        EXPECT_EQ(d, &loc);
        EXPECT_EQ(loc.windowTitle(), "Статистики температуры");
        EXPECT_EQ(loc.NumberPoint(), 2);
        EXPECT_EQ(Cell(loc.StringGrid2, 1, 2), "6");
        EXPECT_EQ(loc.NumberVolume(), 0);
        // "Удалить" with the first row selected removes the last one.
        loc.StringGrid2->setCurrentCell(0, 0);
        loc.Button5->click();
        EXPECT_EQ(loc.NumberPoint(), 1);
        loc.Button1->click();  // a box
        // Fills the six cells with 1, 1, 1 and 3, 3, 3, the two corners of a box; the k2 of 3
        // checked after Ok comes from the last cell.
        for (int c = 0; c < 6; ++c) SetCell(loc.StringGrid1, 0, c, c < 3 ? "1" : "3");
        loc.Button7->click();
    });
    form.QuantityButtonClick(1);
    EXPECT_EQ(loc.result(), QDialog::Accepted);
    // Read from the dialog's own settings, not from the window, so this shows that the edited
    // lists came back: {4, 5, 6} was removed and the box was added.
    const TStatisticLists t = ProbeListsOf(form.Settings, 1);
    EXPECT_EQ(t.Points, (std::vector<common::StatisticPoint>{{1, 2, 3}}));
    ASSERT_EQ(t.Volumes.size(), 1u);
    EXPECT_EQ(t.Volumes[0].k2, 3);
    // The other quantities keep their lists.
    EXPECT_TRUE(ProbeListsOf(form.Settings, 2).Points.empty());

    // Cancel leaves the dialog's lists as they were.
    WhenModal([this](QDialog*) {
        // Edits the grid before cancelling; without an edit the comparison with t would prove
        // nothing.
        loc.Button6->click();
        loc.Button8->click();
    });
    form.QuantityButtonClick(1);
    EXPECT_EQ(ProbeListsOf(form.Settings, 1), t);
}

TEST_F(RPeriodFormTest, ABadCellKeepsTheWindowOpenAndWritesNothing) {
    // Bounds the probe cells: with 10 cells along x, the values 0 and 11 tried below lie just
    // outside the range 1 to 10.
    host.Grid = TProbeGrid{10, 10, 1};
    SetProbeLists(form.Settings, 3, {{{2, 2, 1}}, {}});
    // Must be set before SaveLSP, which writes the lists of this quantity to the buffer file.
    // LoadArrays then reads that file into the window, so the exchange runs here without a modal
    // call.
    form.TypeReturnStatistic = 3;
    form.SaveLSP();
    loc.SetRPeriodForm(&form);
    loc.LoadArrays();
    const std::string buffer = ReadFile(kLSPFile);
    const struct {
        const char* x;
        bool box;
    } bad[] = {{"", false}, {"2.5", false}, {"11", false}, {"0", false}, {"x", true}};
    for (const auto& b : bad) {
        // Reloading drops the rows of the previous case. The buffer holds one point, so the row
        // added next is always row 1.
        loc.LoadArrays();
        if (b.box) {
            loc.Button1->click();
            // The other cells of the box hold valid numbers, so only the one in column 4 can cause
            // the refusal.
            for (int c = 0; c < 6; ++c) SetCell(loc.StringGrid1, 0, c, "1");
            SetCell(loc.StringGrid1, 0, 4, b.x);
        } else {
            loc.Button4->click();  // a new empty row, then its x
            SetCell(loc.StringGrid2, 1, 0, b.x);
            SetCell(loc.StringGrid2, 1, 1, "1");
            SetCell(loc.StringGrid2, 1, 2, "1");
        }
        messages.Clear();
        loc.setResult(QDialog::Rejected);
        // A refused Ok must leave three things alone: the window's result, the buffer file and the
        // lists in the dialog. Each is checked separately below.
        loc.Button7Click();
        EXPECT_EQ(messages.Last(), kBadProbeCellsMessage) << b.x;
        EXPECT_EQ(loc.result(), QDialog::Rejected) << b.x;
        EXPECT_EQ(ReadFile(kLSPFile), buffer) << b.x;
        EXPECT_EQ(ProbeListsOf(form.Settings, 3).Points.size(), 1u) << b.x;
        EXPECT_TRUE(ProbeListsOf(form.Settings, 3).Volumes.empty()) << b.x;
    }
    // "Вставить из буфера" discards the edits.
    loc.Button9->click();
    EXPECT_EQ(host.BufferCalls, 1);
    EXPECT_EQ(loc.NumberPoint(), 1);
    EXPECT_EQ(loc.NumberVolume(), 0);
    // An empty list stays empty when emptied again; its Ok writes "0", "0".
    loc.Button6->click();
    loc.Button5->click();
    EXPECT_EQ(loc.NumberPoint(), 0);
    loc.Button7Click();
    EXPECT_EQ(ReadFile(kLSPFile), "0\r\n0\r\n");
}

// ---------------------------------------------------------------- charts

class ShowFormTest : public StatisticFormsTest {
protected:
    // Declared before window, which takes it by reference.
    TStatisticParametersForm dialog;
    TStatisticShowForm window{host, dialog};
    // Appends n records for quantity 3 with times of 1e-5 * r and values of v0 + r, r counting
    // from 1. Three records from 30 give 31, 32 and 33. A second call for the same series adds to
    // it and does not replace it.
    void Record(int kind, int number, int n, Extended v0) {
        auto& s = host.Records[{3, kind, number}];
        for (int r = 1; r <= n; ++r) s.emplace_back(1e-5 * r, v0 + r);
    }
    void SetUp() override {
        StatisticFormsTest::SetUp();
        // Has to match the quantity that Record writes under, or the window would find no records.
        window.TypeStatistic = 3;
        window.resize(700, 600);
    }
    // Takes series numbers from 1: 1 to 3 are the middle, minimum and maximum, and point n is
    // series n + 3.
    QList<QPointF> Points(int series) const { return window.Series[static_cast<std::size_t>(series - 1)]->points(); }
};

TEST_F(ShowFormTest, ChartsFollowWhatIsRecorded) {
    // The arguments are whether middle values and probe series are recorded, then the numbers of
    // points and of volumes. With no points and two volumes only the third chart can be shown.
    window.SetStatisticParameters(false, true, 0, 2);
    EXPECT_FALSE(window.FirstChart());
    EXPECT_FALSE(dialog.CheckBox1->isEnabled());
    EXPECT_FALSE(window.SecondChart());
    EXPECT_FALSE(dialog.CheckBox2->isChecked() || dialog.CheckBox2->isEnabled());
    EXPECT_TRUE(window.ThirdChart());
    EXPECT_EQ(dialog.CheckListBox2->count(), 2);

    // 25 points: 25 items, 20 series and legend entries.
    window.SetStatisticParameters(true, true, 25, 0);
    EXPECT_EQ(dialog.CheckListBox1->count(), 25);
    EXPECT_EQ(dialog.CheckListBox1->item(24)->text(), "Статистика 25");
    EXPECT_EQ(window.Layout()[1].Entries.size(), 20u);
    EXPECT_FALSE(window.ThirdChart());
}

TEST_F(ShowFormTest, SeriesEqualTheRecordsAndHiddenOnesEmpty) {
    // The kind itself is the starting value, so the three series differ and a mix-up between them
    // would show in the values.
    for (int kind : {kSeriesMiddle, kSeriesMin, kSeriesMax}) Record(kind, 0, 5, kind);
    for (int n = 1; n <= 4; ++n) Record(kSeriesPoint, n, 3, 10 * n);
    window.SetStatisticParameters(true, true, 4, 0);
    window.SetStatisticValues();
    ASSERT_EQ(Points(1).size(), 5u);
    EXPECT_EQ(Points(1)[4], QPointF(5e-5, kSeriesMiddle + 5));
    EXPECT_EQ(Points(3)[0].y(), kSeriesMax + 1);
    ASSERT_EQ(Points(4 + 2).size(), 3u);  // point 3
    EXPECT_EQ(Points(4 + 2)[2].y(), 33);
    // The axes span every shown series (points 1..4 hold 11 .. 43), on
    // round numbers not far beyond.
    const auto* y = static_cast<QValueAxis*>(window.Chart2->chart()->axes(Qt::Vertical).front());
    const auto* x = static_cast<QValueAxis*>(window.Chart2->chart()->axes(Qt::Horizontal).front());
    // The inner limits come from the records: values from 10 + 1 to 40 + 3 and times from 1e-5 to
    // 3e-5. The outer limits reject axes stretched far beyond the data.
    EXPECT_LE(y->min(), 11);
    EXPECT_GE(y->min(), 0);
    EXPECT_GE(y->max(), 43);
    EXPECT_LE(y->max(), 60);
    EXPECT_LE(x->min(), 1e-5);
    EXPECT_GE(x->max(), 3e-5);
    EXPECT_LE(x->max(), 6e-5);

    // Points 2 and 4 hidden: emptied, and the legend lists 1 and 3.
    dialog.CheckBox2->setChecked(true);
    dialog.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
    dialog.CheckListBox1->item(3)->setCheckState(Qt::Unchecked);
    dialog.CheckBox5->setChecked(false);  // no minimum
    dialog.ApplyParameters();
    // One line per point in order, 1 for shown and 0 for hidden; the window reads its visible
    // points from this file.
    EXPECT_EQ(ReadFile(kSTPFile), "1\r\n0\r\n1\r\n0\r\n");
    EXPECT_TRUE(Points(5).empty());
    EXPECT_TRUE(Points(7).empty());
    EXPECT_EQ(Points(6).size(), 3u);
    EXPECT_TRUE(Points(2).empty());
    ASSERT_EQ(window.Layout()[1].Entries.size(), 2u);
    // The second legend entry keeps its point number 3 and is not renumbered to 2 after the hidden
    // point.
    EXPECT_EQ(window.Layout()[1].Entries[1].Number, 3);

    // Four to six points keeps 2 and 4 hidden and shows 5 and 6.
    window.SetStatisticParameters(true, true, 6, 0);
    // Index n belongs to point n and element 0 only pads, so the two false values at 2 and 4 are
    // the points hidden above.
    EXPECT_EQ(window.PointsVisible, (std::vector<bool>{true, true, false, true, false, true, true}));
}

TEST_F(ShowFormTest, ExportsNameThinAndCutTheirRecords) {
    Record(kSeriesMiddle, 0, 10, 100);
    Record(kSeriesPoint, 2, 10, 0);
    window.SetStatisticParameters(true, true, 2, 0);
    std::vector<std::vector<std::string>> shown;
    // Catches the list of saved names in the test, in place of the dialog's own way of showing it.
    dialog.ShowSavedNames = [&](const std::vector<std::string>& l) { shown.push_back(l); };
    // Keeps every third record: of the 10 middle records 3, 6 and 9 are written, and the 10th is
    // dropped because no full group of three ends there.
    dialog.Edit1->setText("3");
    EXPECT_EQ(dialog.SaveMiddle(), (std::vector<std::string>{"MiddleGasP.txt", "MinGasP.txt", "MaxGasP.txt"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].front(), "Сохранено в файлы:");
    platform::TextReader f(Folder() / "MiddleGasP.txt");
    std::vector<std::string> lines;
    while (!f.Eof()) lines.push_back(f.ReadLine());
    ASSERT_EQ(lines.size(), 3u);  // records 3, 6, 9
    EXPECT_EQ(lines[0].substr(0, 10), "0.00003   ");
    // The value field starts at column 25 and is padded to 10 characters; record 9 holds 100 + 9.
    EXPECT_EQ(lines[2].substr(25), "109       ");
    EXPECT_EQ(ReadFile("MinGasP.txt"), "");  // no records: an empty file

    // Only ticked points; a factor that does not convert writes nothing.
    dialog.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog.SavePoints(), (std::vector<std::string>{"PointGasP2.txt"}));
    // Removed so that the check at the end can tell a refused export from the file left by the
    // successful one.
    fs::remove(Folder() / "PointGasP2.txt");
    dialog.Edit2->setText("x");
    messages.Clear();
    EXPECT_TRUE(dialog.SavePoints().empty());
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_FALSE(fs::exists(Folder() / "PointGasP2.txt"));
}

TEST_F(ShowFormTest, ADamagedShownSeriesFileChangesNothing) {
    Record(kSeriesPoint, 1, 3, 0);
    window.SetStatisticParameters(true, true, 3, 0);
    window.SetStatisticValues();
    WriteFile(kSTPFile, "0\r\n");  // one line for three points
    window.LoadLocalizationParameters();
    EXPECT_EQ(messages.Count(), 1u);
    EXPECT_EQ(window.PointsVisible, (std::vector<bool>{true, true, true, true}));
    // Point 1 still has its three records, so the failed load has neither hidden nor emptied a
    // series.
    EXPECT_EQ(Points(4).size(), 3u);
}

TEST_F(ShowFormTest, EveryChartHiddenOrOnePixelHighIsNoFault) {
    window.SetStatisticParameters(true, true, 5, 5);
    window.SetFirstChart(false);
    window.SetSecondChart(false);
    window.SetThirdChart(false);
    // Nothing is compared here: the test is that painting gets through with no chart to share the
    // height.
    window.repaint();
    window.SetFirstChart(true);
    window.resize(300, 2);
    window.SetSecondChart(true);
    window.repaint();
    // Even at a window height of 2 pixels the legend must keep at least one row per column.
    EXPECT_GE(window.Layout()[1].RowsPerColumn, 1);
}

// ---------------------------------------------------------------- manager

class ManagerTest : public StatisticFormsTest {
protected:
    // Declared before the manager, which is given its address, so it is destroyed after it.
    QWidget main;
    TStatisticManagerForm manager{host, &main};
    void SetUp() override {
        StatisticFormsTest::SetUp();
        main.resize(800, 600);
        // Two middle records for each of the four quantities, which is why a freshly filled window
        // shows two points in its first series.
        for (int q = 1; q <= 4; ++q) host.Records[{q, kSeriesMiddle, 0}] = {{1, 1}, {2, 2}};
    }
};

TEST_F(ManagerTest, WindowsFollowTheRecordedQuantities) {
    manager.SetStatisticGasT(true, false, 0, 0);
    manager.SetStatisticGasP(true, true, 2, 0);
    manager.SetStatisticGasV(false, true, 3, 0);  // probes only: no button
    // Needed after the SetStatisticGas calls: it turns the recorded flags into visible buttons,
    // their places and the windows behind them.
    manager.DetermPaintParameters();
    EXPECT_EQ(manager.Buttons[2]->y(), 56);
    EXPECT_EQ(manager.GroupBox1->height(), 89);
    EXPECT_TRUE(manager.Buttons[1]->isHidden());
    // The first recorded quantity uses the manager's own window and later ones get further windows
    // in order of appearance. Pressure is quantity 3 but takes further window 1, because speed has
    // no button and gets none.
    EXPECT_EQ(manager.ShowForm(1), manager.StatisticShowForm());
    ASSERT_EQ(manager.NumberCreatedForms(), 1);
    EXPECT_EQ(manager.ShowForm(3), manager.FurtherForm(1));
    EXPECT_EQ(manager.FurtherForm(1)->TypeStatistic, 3);

    manager.Buttons[2]->click();
    TStatisticShowForm* p = manager.ShowForm(3);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Статистика давления");
    EXPECT_EQ(p->Series[0]->points().size(), 2);

    // Keys go to the host.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(manager.Buttons[0], &key);
    // The host receives the Windows virtual-key code, 116 for F5, and not the Qt key value.
    EXPECT_EQ(host.Keys, (std::vector<int>{116}));
}

// The heat program's manager: its second button opens the heat-flux
// statistics under its own caption, through the same windows.
TEST_F(ManagerTest, AVariantReplacesTheCaptionsOnly) {
    // Arrays count from 0, so index 1 serves quantity 2. The window caption and the button text
    // are set separately; the records are still those of quantity 2.
    manager.Captions[1] = "Статистика модуля теплового потока";
    manager.Buttons[1]->setText("Модуль теплового потока");
    manager.SetStatisticGasV(true, false, 0, 0);
    manager.DetermPaintParameters();
    manager.Buttons[1]->click();
    EXPECT_EQ(manager.ShowForm(2)->windowTitle(), "Статистика модуля теплового потока");
    EXPECT_EQ(manager.ShowForm(2)->Series[0]->points().size(), 2);
}

TEST_F(ManagerTest, StaggeredRefreshRefillsOpenWindowsInTurn) {
    manager.SetStatisticGasT(true, false, 0, 0);
    manager.SetStatisticGasV(true, false, 0, 0);
    manager.DetermPaintParameters();
    manager.Buttons[1]->click();  // the speed window open, temperature's closed
    TStatisticShowForm* v = manager.ShowForm(2);
    // Added after the window was filled, so its two points become three only when a refresh
    // reaches it.
    host.Records[{2, kSeriesMiddle, 0}].emplace_back(3, 3);
    manager.Refresh();
    manager.Timer1Timer();  // temperature: closed, nothing
    EXPECT_FALSE(manager.ShowForm(1)->isVisible());
    EXPECT_EQ(v->Series[0]->points().size(), 2);
    // A refresh asked for meanwhile does not restart from temperature.
    manager.Refresh();
    // The second tick of the first round reaches speed. Had the second Refresh restarted the
    // round, this tick would have gone to temperature and the count would still be 2.
    manager.Timer1Timer();
    EXPECT_EQ(v->Series[0]->points().size(), 3);
    for (int n = 0; n < 3; ++n) manager.Timer1Timer();
    EXPECT_TRUE(manager.RefreshState().Running());  // the kept one runs next
    host.Records[{2, kSeriesMiddle, 0}].emplace_back(4, 4);
    // The repeated round goes through temperature first and speed second, so two ticks are needed
    // before the fourth record appears.
    manager.Timer1Timer();
    manager.Timer1Timer();
    EXPECT_EQ(v->Series[0]->points().size(), 4);
    for (int n = 0; n < 3; ++n) manager.Timer1Timer();
    // Only one repeat was kept, so after it the round ends and the timer stops as well.
    EXPECT_FALSE(manager.RefreshState().Running());
    EXPECT_FALSE(manager.Timer1->isActive());
}

TEST_F(StatisticFormsTest, MarkingButtonsPassTheirQuantityAndChoices) {
    TVisStatParForm vis(host);
    // Button n passes quantity n + 1, together with the state of the two boxes, both ticked at the
    // start. The second click therefore gives quantity 5 with the first choice off.
    vis.Buttons[1]->click();
    vis.CheckBox1->setChecked(false);
    vis.Buttons[4]->click();
    EXPECT_EQ(host.Marked, (std::vector<std::tuple<int, bool, bool>>{{2, true, true}, {5, false, true}}));
}

}  // namespace
