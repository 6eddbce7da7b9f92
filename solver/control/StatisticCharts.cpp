/*
 * Computes what the statistics windows show and export, without touching a widget: file names,
 * export lines, flag files, pixel positions and refresh order. ChartLayout stacks the shown charts
 * and lets PlaceProbeLegend fix the legend width first, because the chart gets the width that is
 * left. ManagerLayout turns the switched-on quantities into button positions and window numbers.
 * These functions keep no state between calls. TStaggeredRefresh does: Refresh starts or queues a
 * sequence and the caller's repeated Tick calls carry it forward.
 */
#include "solver/control/StatisticCharts.h"

#include <algorithm>

#include "common/Functions.h"
#include "platform/Errors.h"

namespace solver {

std::string StatisticWord(int TypeStatistic) {
    static const char* const kWords[5] = {"GasT", "GasV", "GasP", "GasR", "SolidT"};
    return TypeStatistic >= 1 && TypeStatistic <= 5 ? kWords[TypeStatistic - 1] : "";
}

// An unknown series gives an empty name, while an unknown quantity only drops its word, so series
// 101 then gives "Middle.txt".
std::string StatisticExportName(int TypeStatistic, int series, int number) {
    const std::string word = StatisticWord(TypeStatistic);
    switch (series) {
        case kSeriesMiddle:
            return "Middle" + word + ".txt";
        case kSeriesMin:
            return "Min" + word + ".txt";
        case kSeriesMax:
            return "Max" + word + ".txt";
        case kSeriesPoint:
            return "Point" + word + std::to_string(number) + ".txt";
        case kSeriesVolume:
            return "Volume" + word + std::to_string(number) + ".txt";
    }
    return {};
}

void WriteStatisticExport(platform::TextWriter& f, const TStatisticReader& read, int CfRazr) {
    Extended value = 0, time = 0;
    long long n = 0;
    while (read(value, time)) {
        ++n;
        // The test for a factor below 2 comes first, so a factor of 0 never reaches the modulo.
        // With factor 3 and seven records, records 3 and 6 are written. The reader delivers value
        // before time, but the line takes time first.
        if (CfRazr < 2 || n % CfRazr == 0) common::WriteTimeValueLine(f, time, value);
    }
}

void WriteShownFlags(platform::TextWriter& f, const std::vector<bool>& flags) {
    for (bool b : flags) f.WriteBoolLine(b);
}

void ReadShownFlags(platform::TextReader& f, std::vector<bool>& flags) {
    // Works on a copy that replaces the flags only after the last line, so a file that ends early
    // changes nothing. Lines beyond the number of flags are not read.
    std::vector<bool> read = flags;
    for (std::size_t n = 0; n < read.size(); ++n) {
        if (f.Eof())
            throw platform::InputError("Файл «" + f.Name() + "» обрывается: в нем " + std::to_string(n) +
                                       " строк, а статистик " + std::to_string(read.size()));
        // An element of std::vector<bool> cannot be bound to a bool reference, so the line is read
        // through a local. It starts with the present flag, which survives an unrecognised line.
        bool b = read[n];
        f.ReadBoolLine(b);
        read[n] = b;
    }
    flags = std::move(read);
}

// ---------------------------------------------------------------- charts

namespace {
constexpr int kFirstStrip = 45;
constexpr int kRowHeight = 15;
constexpr int kColumnWidth = 30;

// Needs the chart's Top and Height already set, and leaves in Strip.Width the legend's width, from
// which ChartLayout then derives the chart's width.
void PlaceProbeLegend(TChartPlace& place, int clientWidth, int count, const std::vector<bool>& visible, bool active) {
    const int e = std::min(count, kMaxChartProbes);
    const int h = place.Chart.Height;
    if (e <= 0) {
        place.Strip.Width = kFirstStrip;
        return;
    }
    // Without active visibility flags all probes up to the limit are listed. With them, a number
    // beyond the end of the vector counts as hidden.
    std::vector<int> shown;
    for (int n = 1; n <= e; ++n)
        if (!active || (static_cast<std::size_t>(n) < visible.size() && visible[static_cast<std::size_t>(n)]))
            shown.push_back(n);
    const int m = static_cast<int>(shown.size());
    // At least one row per column, so a chart lower than a row still lists
    // its entries (one per column) without dividing by zero.
    const int r = std::max(1, h / kRowHeight);
    // Rounds up to whole columns: a chart 99 high has 6 rows, so 20 entries need (20 + 5) / 6 = 4
    // columns and a strip 120 wide. With every probe hidden both are 0.
    const int c = (m + r - 1) / r;
    place.Columns = c;
    place.RowsPerColumn = r;
    place.Strip.Width = kColumnWidth * c;
    int row = 0, column = 0;
    for (int n : shown) {
        // Fills a column from top to bottom before starting the next. With 6 rows, the seventh
        // entry makes row 7, which wraps to row 1 of the second column.
        if (++row > r) row = 1, ++column;
        TLegendEntry entry;
        entry.Number = n;
        entry.MarkX = clientWidth + kColumnWidth * column - place.Strip.Width;
        // Rows count from 1, so the first text starts at the chart's top and its mark 6 pixels
        // lower.
        entry.MarkY = place.Chart.Top + kRowHeight * row - 9;
        entry.TextX = entry.MarkX + 15;
        entry.TextY = place.Chart.Top + kRowHeight * row - 15;
        place.Entries.push_back(entry);
    }
}
}  // namespace

std::array<TChartPlace, 3> ChartLayout(const TChartInput& in) {
    std::array<TChartPlace, 3> out;
    const int n = static_cast<int>(std::count(in.Shown.begin(), in.Shown.end(), true));
    if (n == 0) return out;
    // The height is shared equally among the shown charts, with one pixel between them: 300 for
    // three charts gives heights of 99 at tops 0, 100 and 200. Hidden charts take no space, and a
    // division remainder stays free at the bottom.
    const int S = in.ClientHeight / n;
    const int height = std::max(0, S - 1);
    int top = 0;
    for (int c = 0; c < 3; ++c) {
        TChartPlace& p = out[static_cast<std::size_t>(c)];
        p.Shown = in.Shown[static_cast<std::size_t>(c)];
        if (!p.Shown) continue;
        p.Chart.Top = top;
        p.Chart.Height = height;
        if (c == 0) {
            p.Strip.Width = kFirstStrip;
            const int x = in.ClientWidth - kFirstStrip;
            // These rows are absolute, which works because this chart, when shown, is placed first
            // and so has its top at 0.
            p.Entries = {{1, x, 21, x + 15, 15}, {2, x, 36, x + 15, 30}, {3, x, 51, x + 15, 45}};
        } else if (c == 1) {
            PlaceProbeLegend(p, in.ClientWidth, in.NumPoints, in.PointsVisible, in.VisibleArraysActive);
        } else {
            PlaceProbeLegend(p, in.ClientWidth, in.NumVolumes, in.VolumesVisible, in.VisibleArraysActive);
        }
        p.Chart.Width = std::max(0, in.ClientWidth - p.Strip.Width - 2);
        p.Strip.Left = p.Chart.Width;
        p.Strip.Top = top;
        // Recomputed from the chart's width, which changes it only in a window too narrow for the
        // legend: 40 wide with a 45 strip gives a chart of 0 and a strip of 38. Otherwise the
        // width set above comes out again.
        p.Strip.Width = std::max(0, in.ClientWidth - 2 - p.Chart.Width);
        p.Strip.Height = height;
        top += height + 1;
    }
    return out;
}

// ---------------------------------------------------------------- manager

TManagerLayout ManagerLayout(const std::array<TManagerQuantity, 5>& q, int groupBox1Top, int groupBox2Height,
                             std::array<int, 5> previousIndex) {
    TManagerLayout l;
    int b[5];
    for (int i = 0; i < 4; ++i) {
        l.ButtonVisible[static_cast<std::size_t>(i)] = q[static_cast<std::size_t>(i)].Whole;
        b[i] = q[static_cast<std::size_t>(i)].Whole ? 1 : 0;
    }
    // The solid quantity's button follows its statistics switch.
    l.ButtonVisible[4] = q[4].Whole;
    b[4] = q[4].Whole ? 1 : 0;
    int sum = b[0];
    for (int i = 1; i < 4; ++i) {
        // The sum counts the visible buttons up to and including this one, so hidden ones leave no
        // gap. With the first and third on, the third gets 32 * 2 - 8 = 56. The first button keeps
        // its default top.
        sum += b[i];
        l.ButtonTop[static_cast<std::size_t>(i)] = 32 * sum - 8;
    }
    // Hidden buttons also received a top above, so only visible ones may decide the group's
    // height. All four visible give 120 + 33 = 153.
    int largest = 0;
    for (int i = 0; i < 4; ++i)
        if (l.ButtonVisible[static_cast<std::size_t>(i)])
            largest = std::max(largest, l.ButtonTop[static_cast<std::size_t>(i)]);
    l.GroupBox1Height = largest + 33;
    l.GroupBox1Visible = b[0] + b[1] + b[2] + b[3] > 0;
    l.GroupBox2Top = l.GroupBox1Visible ? groupBox1Top + l.GroupBox1Height + 7 : groupBox1Top;
    l.GroupBox2Visible = b[4] == 1;
    l.ClientHeight = l.GroupBox2Visible ? l.GroupBox2Top + groupBox2Height + 2 : groupBox1Top + l.GroupBox1Height + 2;

    // Visible quantities are numbered afresh from 0 in order, while hidden ones keep their
    // previous window. When just one is visible, all the others are reset to 0 as well.
    l.ButtonIndexShowForm = previousIndex;
    const int total = b[0] + b[1] + b[2] + b[3] + b[4];
    if (total == 1) l.ButtonIndexShowForm = {};
    int position = 0;
    for (int i = 0; i < 5; ++i) {
        if (!b[i]) continue;
        position += 1;
        l.ButtonIndexShowForm[static_cast<std::size_t>(i)] = position - 1;
    }
    return l;
}

// ---------------------------------------------------------------- refresh

void TStaggeredRefresh::Refresh() {
    // Requests made during a run collapse into one flag, so however many arrive, a single further
    // run follows.
    if (running_) {
        pending_ = true;
        return;
    }
    timerNumber_ = 0;
    running_ = true;
}

int TStaggeredRefresh::Tick() {
    if (!running_) return 0;
    ++timerNumber_;
    // Ticks 1 to 4 return their own number as the quantity. The fifth returns 0 and closes the
    // run.
    if (timerNumber_ <= 4) return timerNumber_;
    timerNumber_ = 0;
    // A kept request leaves the sequence running, so the next tick returns 1 again. The flag is
    // cleared only after it has been copied, otherwise the request would be lost.
    running_ = pending_;
    pending_ = false;
    return 0;
}

}  // namespace solver
