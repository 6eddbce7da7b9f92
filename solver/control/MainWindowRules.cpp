/*
 * Stateless helpers turn run settings, times and cell rectangles into limits, file names and
 * picture scrolls, and a small clock gate thins out status updates. One function records which
 * kind of limit is in force, and another tests it after a step. Between calls, only the caller's
 * settings and the gate's last accepted time carry anything over.
 */
#include "solver/control/MainWindowRules.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace solver {

bool SetCalculationLimits(TRunSettings& s, bool CalcLimit, int StpLimit, Extended TLimit) {
    s.CalculationLimit = CalcLimit;
    s.StepLimit = StpLimit;
    s.TimeLimit = TLimit;
    bool both = false;
    if (TLimit < 0 && StpLimit == 0) s.CalculationLimit = false;
    // Two limits cancel each other: 500 steps together with 0.01 s leaves the run unlimited, and
    // the true result reports it.
    if (TLimit > 0 && StpLimit > 0) {
        s.CalculationLimit = false;
        both = true;
    }
    if (!s.CalculationLimit) return both;
    if (TLimit > 0 && StpLimit == 0) s.CalcLimitation = kTimeLimit;
    if (TLimit < 0 && StpLimit > 0) s.CalcLimitation = kStepLimit;
    return both;
}

bool LimitReached(const TRunSettings& s, int LocalStep, Extended t) {
    if (!s.CalculationLimit) return false;
    // Steps stop on equality, time only once the limit has been passed.
    if (s.CalcLimitation == kStepLimit) return LocalStep >= s.StepLimit;
    if (s.CalcLimitation == kTimeLimit) return t > s.TimeLimit;
    return false;
}

int StepsOfTimePeriod(Extended timePeriod, Extended dt) {
    // The negated test also catches a NaN step size.
    if (!(dt > 0)) return 1;
    const Extended steps = timePeriod / dt;
    // Keeps an infinite or huge quotient out of the cast to int.
    if (!(steps < 2147483647.0)) return 2147483647;
    const auto n = platform::Round(steps);
    return n < 1 ? 1 : static_cast<int>(n);
}

int MiddleSection(int count) { return static_cast<int>(platform::Round(static_cast<Extended>(count) / 2)); }

std::string AutoSaveRegionName(const std::string& folder, const std::string& extension) {
    return folder + "autosave" + extension;
}

std::string TimedFileName(const std::string& folder, const std::string& stem, Extended t,
                          const std::string& extension) {
    return folder + stem + " " + platform::FloatToStr(t) + extension;
}

std::string Microseconds(Extended t) { return platform::FloatToStr(t * 1000000); }

std::string SectionFileName(const std::string& folder, const std::string& stem, char axis, int section, Extended t) {
    std::string name = folder + stem;
    if (axis != 0) name += std::string(" ") + axis + "=" + std::to_string(section);
    return name + " " + Microseconds(t) + " мкс.scn";
}

namespace {
// The middle cell's offset within a run of n cells.
Extended MiddleOffset(int n) {
    // Counted from 1, the lower middle for an even run: 5 gives 3, 4 gives 2.
    return n % 2 != 0 ? static_cast<Extended>(n / 2 + 1) : static_cast<Extended>(platform::Round(n / 2.0));
}
int NonNegative(std::int64_t v) { return v < 0 ? 0 : static_cast<int>(v); }
}  // namespace

TPictureZoom ZoomToCells(int W, int H, int x1, int x2, int y1, int y2, int NumY) {
    const int xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const int ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    const int w = xmax - xmin + 1, h = ymax - ymin + 1;
    // A rectangle larger than the picture still gets one pixel per cell.
    const int m = std::clamp(std::min(W / w, H / h), 1, kMaxZoom);
    TPictureZoom z;
    z.Coeffitiont = m;
    // Columns count from 1, the scroll from 0. With W = 100 and m = 10, columns 11..20 fill the
    // width and give 10; columns 11..14 give 11 + 2 - 1 - 5 = 7.
    if (W - w * m < m)
        z.DrawX = NonNegative(xmin - 1);
    else
        z.DrawX = NonNegative(platform::Trunc(xmin + MiddleOffset(w) - 1 - (W / 2.0) / m));
    // Rows count upwards but the scroll runs from the top: of 50 rows, a height-filling box with
    // top row 20 starts at 30.
    if (H - h * m < m)
        z.DrawY = NonNegative(NumY - ymax);
    else
        z.DrawY = NonNegative(platform::Trunc(NumY - (ymin + MiddleOffset(h) - 1) - (H / 2.0) / m + 1));
    return z;
}

int WholeSectionZoom(int W, int H, int NumX, int NumY) {
    if (NumX < 1 || NumY < 1) return 1;
    return std::clamp(std::min(W / NumX, H / NumY), 1, kMaxZoom);
}

std::string ParentDirectory(const std::string& startPath) {
    // A trailing separator is itself the last one, so "a/b/" gives "a/b".
    const auto pos = startPath.find_last_of("\\/");
    if (pos == std::string::npos) return {};
    return startPath.substr(0, pos);
}

bool TStatusPace::Due(Clock::time_point now) {
    if (last_ && now - *last_ < interval_) return false;
    // Refused calls leave the mark alone, so frequent steps cannot keep postponing the next
    // update.
    last_ = now;
    return true;
}

std::string TaskFileExtension(int typeTask, const std::string& gasExtension) {
    switch (typeTask) {
        case 2:
            return ".lps";
        case 3:
            return ".lpr";
        default:
            return gasExtension;
    }
}

}  // namespace solver
