#pragma once
// The rules of the solver's main window that need no widget: the drawing
// period and the calculation limits, which periodic work a step number
// calls for, the names of the auto-saved files, the pace of the status bar
// during a run, and the zoom onto a part of the section picture.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Extended.h"

namespace solver {

// Limit kinds of `CalcLimitation`.
inline constexpr std::uint8_t kTimeLimit = 41;
inline constexpr std::uint8_t kStepLimit = 42;

// The calculation cycle settings of the main window.
struct TRunSettings {
    bool DrawStepCalculation = true;  // redraw while running, every Period steps
    int Period = 10;
    bool CalculationLimit = false;  // a limit is set
    std::uint8_t CalcLimitation = 0;
    int StepLimit = 0;        // steps of one run
    Extended TimeLimit = -1;  // model time, s
};

// Stores the limits the calculation cycle dialog gives (no time limit: below
// 0, no step limit: 0) and decides which one is active. Both given switch
// the limit off; returns true then, so that the caller tells the user.
bool SetCalculationLimits(TRunSettings& s, bool CalcLimit, int StpLimit, Extended TLimit);

// Whether the run ends after a step: LocalStep steps done in this run, the
// model time t after the step.
bool LimitReached(const TRunSettings& s, int LocalStep, Extended t);

// Periodic work: whenever the step number is a multiple of the period. A
// period below 1 switches the work off.
inline bool EveryNSteps(int NumberStep, int period) { return period > 0 && NumberStep % period == 0; }

// A period given as model time becomes a number of steps: the nearest
// integer (halves to even), at least 1.
int StepsOfTimePeriod(Extended timePeriod, Extended dt);

// Half of a cell count rounded to the nearest integer, halves to even: the
// middle section a region opens with.
int MiddleSection(int count);

// ---- Names of the auto-saved files, next to the calculation file. `folder`
// is the file's folder with its trailing separator, t the model time in s;
// numbers for people (the locale's decimal separator).
// The running copy, saved again and again under one name.
std::string AutoSaveRegionName(const std::string& folder, const std::string& extension);
// Stem, a blank, the time and the extension (".lpd", ".fld").
std::string TimedFileName(const std::string& folder, const std::string& stem, Extended t, const std::string& extension);
// Stem, " X=" (axis 'X', 'Y', 'Z') and the section number when `axis` is not
// 0, a blank, the time in microseconds and " мкс.scn".
std::string SectionFileName(const std::string& folder, const std::string& stem, char axis, int section, Extended t);
// The time in microseconds as the section names show it.
std::string Microseconds(Extended t);

// The largest zoom of the section picture, in pixels per cell, whatever sets
// it (fitting, a frame, the wheel, a typed value): the picture's bitmap
// grows with it.
inline constexpr int kMaxZoom = 25;

// Zoom and scroll of the section picture: `Coeffitiont` pixels per cell,
// the first shown column `DrawX` and row `DrawY` (rows counted from the top).
struct TPictureZoom {
    int Coeffitiont = 1;
    int DrawX = 0;
    int DrawY = 0;
};
// The zoom (at most kMaxZoom) that shows the cell rectangle x1..x2, y1..y2 (rows
// counted upwards, any corner order) centred in a picture of W x H pixels,
// or from its first column or its top row when it leaves less than a cell
// of room. NumY: rows of the section.
TPictureZoom ZoomToCells(int W, int H, int x1, int x2, int y1, int y2, int NumY);
// The zoom, from 1 to kMaxZoom, that shows the whole NumX x NumY section.
int WholeSectionZoom(int W, int H, int NumX, int NumY);

// The calculation file's extension of a task type: ".lps" for 2, ".lpr"
// for 3, `gasExtension` for the gas-dynamics task (and any other).
std::string TaskFileExtension(int typeTask, const std::string& gasExtension);

// The start folder up to, and without, its last separator; empty when it
// has none.
std::string ParentDirectory(const std::string& startPath);

// Paces the status bar during a run: a step shows its number and time only
// when the last update is older than the interval, so that drawing the
// status bar never takes a noticeable share of a step.
class TStatusPace {
public:
    using Clock = std::chrono::steady_clock;
    explicit TStatusPace(Clock::duration interval = std::chrono::milliseconds(50)) : interval_(interval) {}
    // True when an update is due at `now` (and counts it as done).
    bool Due(Clock::time_point now = Clock::now());
    // The next call is due whatever the time.
    void Reset() { last_.reset(); }

private:
    Clock::duration interval_;
    std::optional<Clock::time_point> last_;
};

}  // namespace solver
