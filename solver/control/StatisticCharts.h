#pragma once
// The statistics windows' rules that need no widget: export names and
// lines, the shown-series files, the layout of the three stacked charts
// with their legends, the manager's buttons and window assignment, and the
// staggered refresh after a statistics record.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Extended.h"
#include "platform/TextFile.h"

namespace solver {

inline constexpr const char* kSTPFile = "STP.txt";
inline constexpr const char* kSTVFile = "STV.txt";
// Series drawn per chart of probes; the dialog lists every probe.
inline constexpr int kMaxChartProbes = 20;

// Quantity codes 1..5 (gas T, V, P, R, solid T) and series codes.
enum StatisticSeries {
    kSeriesMiddle = 101,
    kSeriesMin = 102,
    kSeriesMax = 103,
    kSeriesPoint = 104,
    kSeriesVolume = 105
};

// "GasT", "GasV", "GasP", "GasR", "SolidT"; empty for another code.
std::string StatisticWord(int TypeStatistic);
// "MiddleGasT.txt", "PointGasP3.txt": the export of a series (number for
// the probe series only).
std::string StatisticExportName(int TypeStatistic, int series, int number = 0);

// One (time, value) record of a series; false past its end.
using TStatisticReader = std::function<bool(Extended& value, Extended& time)>;
// The export lines of a series, oldest first: with a thinning factor of 2
// or more only records f, 2f, 3f, ...
void WriteStatisticExport(platform::TextWriter& f, const TStatisticReader& read, int CfRazr);

// STP.txt / STV.txt: one flag line per listed probe. Reading leaves a flag
// whose line is neither "1" nor "0"; a file with fewer lines than probes
// raises platform::InputError and changes nothing.
void WriteShownFlags(platform::TextWriter& f, const std::vector<bool>& flags);
void ReadShownFlags(platform::TextReader& f, std::vector<bool>& flags);

// ---- The three stacked charts
struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TRect&) const = default;
};
// One legend entry: its colour index (entry number 1..20), the mark's
// left end and first pixel row (3 rows, 11 pixels long) and the text's
// top-left corner.
struct TLegendEntry {
    int Number = 0;
    int MarkX = 0, MarkY = 0;
    int TextX = 0, TextY = 0;
};
struct TChartPlace {
    bool Shown = false;
    TRect Chart;  // the chart
    TRect Strip;  // the legend strip right of it
    int Columns = 0;
    int RowsPerColumn = 0;
    std::vector<TLegendEntry> Entries;
};
struct TChartInput {
    int ClientWidth = 0, ClientHeight = 0;
    std::array<bool, 3> Shown{true, true, true};
    int NumPoints = 0, NumVolumes = 0;
    // Entries 1..count (entry 0 unused); used when VisibleArraysActive.
    std::vector<bool> PointsVisible, VolumesVisible;
    bool VisibleArraysActive = false;
};
// The whole-region chart's legend (min blue, mid green, max red) uses the
// fixed rows 21, 36, 51 and texts at 15, 30, 45 (its Entries: 1 min, 2 mid,
// 3 max). No shown chart, or a chart too low for one legend row, gives
// sizes without dividing by zero.
std::array<TChartPlace, 3> ChartLayout(const TChartInput& in);

// ---- The manager's buttons
struct TManagerQuantity {
    bool Whole = false, Local = false;
    int Points = 0, Volumes = 0;
};
struct TManagerLayout {
    std::array<bool, 5> ButtonVisible{};
    std::array<int, 4> ButtonTop{20, 20, 20, 20};  // Button1..4
    bool GroupBox1Visible = false, GroupBox2Visible = false;
    int GroupBox1Height = 0, GroupBox2Top = 0;
    int ClientHeight = 0;
    // Window of each quantity 1..5 (index 0..4): 0 the first, 1..4 a further one.
    std::array<int, 5> ButtonIndexShowForm{};
};
// groupBox1Top, groupBox2Height: the groups' design places.
TManagerLayout ManagerLayout(const std::array<TManagerQuantity, 5>& q, int groupBox1Top, int groupBox2Height,
                             std::array<int, 5> previousIndex = {});

// ---- The staggered refresh: one gas window per tick, temperature first.
// A refresh asked for while one runs is kept and run once the running one
// has finished, so every quantity is refreshed.
class TStaggeredRefresh {
public:
    void Refresh();
    bool Running() const { return running_; }
    // One tick: the quantity 1..4 to refresh now, 0 for none (the fifth
    // tick ends the sequence, and starts the kept one).
    int Tick();
    int TimerNumber() const { return timerNumber_; }

private:
    int timerNumber_ = 0;
    bool running_ = false;
    bool pending_ = false;
};

}  // namespace solver
