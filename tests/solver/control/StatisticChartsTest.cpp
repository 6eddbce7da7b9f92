// The statistics windows' rules: exports, shown-series files, the stacked
// charts with their legends, the manager's buttons and the staggered
// refresh.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "solver/control/StatisticCharts.h"

namespace {

using namespace solver;

// Types 1 to 4 put "Gas" in the name and type 5 puts "Solid", which is all that keeps the two T
// quantities, 1 and 5, from sharing a file. The number is appended only for the Point and Volume
// series; the 0 passed with Middle, Min and Max must not appear.
TEST(StatisticExports, NamesFollowQuantityAndSeries) {
    const struct {
        int type, series, number;
        const char* name;
    } cases[] = {
        {1, kSeriesMiddle, 0, "MiddleGasT.txt"},
        {2, kSeriesMin, 0, "MinGasV.txt"},
        {4, kSeriesMax, 0, "MaxGasR.txt"},
        {3, kSeriesPoint, 3, "PointGasP3.txt"},
        {5, kSeriesVolume, 12, "VolumeSolidT12.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(StatisticExportName(c.type, c.series, c.number), c.name);
}

TEST(StatisticExports, ThinningKeepsEveryFthRecord) {
    // Feeds WriteStatisticExport records with time n and value 10n, then keeps the first two
    // characters of each written line. A one-digit time therefore comes back with the separator
    // after it, as in "3 ".
    const auto exportOf = [](int records, int factor) {
        int n = 0;
        platform::TextWriter w;
        WriteStatisticExport(
            w,
            [&](Extended& v, Extended& t) {
                // Returning false is how the source reports its end. With no records it does so on
                // the first call, and the export must stay empty.
                if (n == records) return false;
                ++n;
                t = n;
                v = 10 * n;
                return true;
            },
            factor);
        std::vector<std::string> times;
        platform::TextReader r = platform::TextReader::FromText(w.Text());
        while (!r.Eof()) times.push_back(r.ReadLine().substr(0, 2));
        return times;
    };
    // Counting starts at 1, so of ten records factor 3 keeps 3, 6 and 9: the first record is
    // dropped, and so is the tenth.
    EXPECT_EQ(exportOf(10, 3), (std::vector<std::string>{"3 ", "6 ", "9 "}));
    // A zero or negative factor behaves as 1 and writes all ten records.
    for (int f : {1, 0, -5}) EXPECT_EQ(exportOf(10, f).size(), 10u) << f;
    EXPECT_TRUE(exportOf(0, 1).empty());
}

TEST(StatisticExports, ShownFlagsFiles) {
    platform::TextWriter w;
    WriteShownFlags(w, {true, false, true});
    EXPECT_EQ(w.Text(), "1\r\n0\r\n1\r\n");
    // A line neither "1" nor "0" keeps its flag.
    std::vector<bool> flags{false, true, false};
    platform::TextReader r = platform::TextReader::FromText("1\nx\n0\n");
    ReadShownFlags(r, flags);
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false}));
    // Fewer lines than probes: nothing changes.
    platform::TextReader shortFile = platform::TextReader::FromText("0\n");
    // The single line "0" would clear the first flag. That flag must still be true after the
    // throw, so nothing may be stored until every line has been read.
    EXPECT_THROW(ReadShownFlags(shortFile, flags), platform::InputError);
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false}));
}

TEST(StatisticCharts, ThreeChartsShareTheHeightAndLegendsFillColumns) {
    TChartInput in;
    in.ClientWidth = 700;
    in.ClientHeight = 600;
    in.NumPoints = 20;
    in.NumVolumes = 2;
    const auto p = ChartLayout(in);
    // Each of the three charts gets 600 / 3 = 200 pixels and uses one less, so the tops fall at 0,
    // 200 and 400.
    for (const TChartPlace& c : p) EXPECT_EQ(c.Chart.Height, 199);
    EXPECT_EQ(p[0].Chart.Width, 700 - 45 - 2);
    EXPECT_EQ(p[1].Chart.Top, 200);
    EXPECT_EQ(p[2].Chart.Top, 400);
    // 20 series: ceiling(300 / 199) = 2 columns of 13 rows.
    EXPECT_EQ(p[1].Columns, 2);
    // A legend row is 15 pixels high: 199 / 15 gives 13 whole rows, and 20 entries need 300
    // pixels.
    EXPECT_EQ(p[1].RowsPerColumn, 13);
    EXPECT_EQ(p[1].Strip.Width, 60);
    EXPECT_EQ(p[1].Chart.Width, 700 - 60 - 2);
    ASSERT_EQ(p[1].Entries.size(), 20u);
    EXPECT_EQ(p[1].Entries[0].MarkX, 640);
    // A mark sits 6 pixels below the top of its row (15 - 9), while the text starts at the row's
    // top, as TextY 200 shows for entry 13.
    EXPECT_EQ(p[1].Entries[0].MarkY, 200 + 15 - 9);
    EXPECT_EQ(p[1].Entries[13].MarkX, 670);  // entry 14 opens column 2
    EXPECT_EQ(p[1].Entries[13].TextY, 200);
    EXPECT_EQ(p[2].Columns, 1);
    // The whole-region legend: min, mid, max at fixed rows.
    EXPECT_EQ(p[0].Entries[0].MarkY, 21);
    EXPECT_EQ(p[0].Entries[2].TextY, 45);
}

TEST(StatisticCharts, HiddenChartsAndSeries) {
    TChartInput in;
    in.ClientWidth = 500;
    in.ClientHeight = 400;
    in.Shown = {false, true, true};
    in.NumPoints = 25;  // only 20 get series and legend entries
    // One element more than there are points, because the flags are indexed by the probe number,
    // which starts at 1.
    in.PointsVisible.assign(26, true);
    in.PointsVisible[2] = in.PointsVisible[5] = false;
    in.VisibleArraysActive = true;
    const auto p = ChartLayout(in);
    EXPECT_FALSE(p[0].Shown);
    // A hidden chart leaves no gap: the remaining two move up and share 400 pixels, 200 each less
    // one.
    EXPECT_EQ(p[1].Chart.Top, 0);
    EXPECT_EQ(p[1].Chart.Height, 199);
    EXPECT_EQ(p[2].Chart.Top, 200);
    ASSERT_EQ(p[1].Entries.size(), 18u);
    EXPECT_EQ(p[1].Entries[1].Number, 3);  // 2 is hidden: rows follow the shown ones
    EXPECT_EQ(p[1].Columns, 2);            // 18 entries, 13 rows a column
    // Without probes the strip keeps the first chart's width.
    EXPECT_EQ(p[2].Strip.Width, 45);
    EXPECT_TRUE(p[2].Entries.empty());
}

TEST(StatisticCharts, DegenerateSizesDivideByNothing) {
    TChartInput none;
    none.Shown = {false, false, false};
    none.ClientHeight = 300;
    for (const TChartPlace& c : ChartLayout(none)) EXPECT_FALSE(c.Shown);

    // These heights leave less than one legend row per chart: 20 / 3 - 1 is 5 pixels, and for 0 to
    // 2 the same sum is negative. Height must stop at 0 and the rows at 1, or the column count
    // would divide by zero.
    for (int h : {0, 1, 2, 3, 20}) {
        TChartInput low;
        low.ClientWidth = 200;
        low.ClientHeight = h;
        low.NumPoints = 4;
        low.NumVolumes = 4;
        const auto p = ChartLayout(low);
        EXPECT_GE(p[1].Chart.Height, 0);
        EXPECT_EQ(p[1].Entries.size(), 4u) << h;
        EXPECT_GE(p[1].RowsPerColumn, 1);
    }
}

TEST(StatisticManager, ButtonsStackAndWindowsFollowTheQuantities) {
    std::array<TManagerQuantity, 5> q{};
    q[0].Whole = q[2].Whole = true;  // temperature and pressure
    TManagerLayout l = ManagerLayout(q, 8, 49);
    EXPECT_TRUE(l.ButtonVisible[0]);
    EXPECT_FALSE(l.ButtonVisible[1]);
    EXPECT_EQ(l.ButtonTop[0], 20);
    EXPECT_EQ(l.ButtonTop[2], 56);
    EXPECT_EQ(l.GroupBox1Height, 89);
    EXPECT_FALSE(l.GroupBox2Visible);
    EXPECT_EQ(l.ClientHeight, 8 + 89 + 2);
    // The window index counts only the quantities that have a window, so pressure, at index 2,
    // opens window 1.
    EXPECT_EQ(l.ButtonIndexShowForm[0], 0);
    EXPECT_EQ(l.ButtonIndexShowForm[2], 1);

    std::array<TManagerQuantity, 5> onlyP{};
    onlyP[2].Whole = true;
    // The last argument brings in nonzero indices, so the all-zero result below shows that they
    // are overwritten.
    l = ManagerLayout(onlyP, 8, 49, {0, 3, 2, 1, 4});
    EXPECT_EQ(l.ButtonTop[2], 24);
    // One quantity: every entry points at the first window.
    EXPECT_EQ(l.ButtonIndexShowForm, (std::array<int, 5>{}));

    // Probe series alone give no button and no window.
    std::array<TManagerQuantity, 5> local{};
    local[1].Local = true;
    local[1].Points = 3;
    local[4].Whole = true;
    l = ManagerLayout(local, 8, 49, {0, 3, 0, 0, 0});
    EXPECT_FALSE(l.ButtonVisible[1]);
    EXPECT_FALSE(l.GroupBox1Visible);
    EXPECT_TRUE(l.GroupBox2Visible);
    // With the first group hidden, the second takes its place at the top margin of 8, and the
    // height counts only its own 49 pixels.
    EXPECT_EQ(l.GroupBox2Top, 8);
    EXPECT_EQ(l.ClientHeight, 8 + 49 + 2);
    EXPECT_EQ(l.ButtonIndexShowForm[4], 0);
}

TEST(StatisticManager, StaggeredRefreshReachesEveryQuantity) {
    TStaggeredRefresh r;
    EXPECT_EQ(r.Tick(), 0);  // idle
    r.Refresh();
    std::vector<int> ticks;
    for (int n = 0; n < 5; ++n) ticks.push_back(r.Tick());
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_FALSE(r.Running());

    // A record every two ticks: each sequence still runs to density, and
    // one more follows the last request.
    r.Refresh();
    ticks.clear();
    for (int n = 0; n < 12; ++n) {
        // Requests arrive before ticks 0, 2 and 4, while the first sequence runs. Restarting on
        // each would repeat 1, 2 and never reach 4. Instead they merge into one further sequence,
        // which starts after the first one's closing 0.
        if (n % 2 == 0 && n < 6) r.Refresh();
        ticks.push_back(r.Tick());
    }
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 0, 0}));
    EXPECT_FALSE(r.Running());
}

}  // namespace
