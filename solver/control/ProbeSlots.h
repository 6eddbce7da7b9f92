#pragma once
// Probes of the section picture: the slots of the probe windows of each
// kind, the histogram's list, the sampling periods, the captions and the
// values a probe reads from its cell or from the gas cells of its box.
// The windows themselves only show what these give them.
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace solver {

// Kinds of probe windows.
enum class TProbeKind { Time, Phase, Three, Four };

// One probe: its cell or box on the section it was marked on.
struct TProbeSlot {
    bool Created = false;  // the slot has a window
    bool Opened = false;   // the window is open and sampled
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool PointRegion = false;  // one cell: x1 = x2 and y1 = y2
    int Sectn = 0, SectnNum = 0;
    int TpPar = 0;               // one-curve window and histogram
    int TpParX = 0, TpParY = 0;  // phase window
    int NumRegion = 0;           // the mark's number on the picture
};

// Values of a probe cell, read by quantity code. The heat program gives its
// own quantities by overriding Quantity.
class IProbeCells {
public:
    virtual ~IProbeCells() = default;
    virtual bool InGrid(int i, int j, int k) const = 0;
    virtual bool IsGas(int i, int j, int k) const = 0;
    // Codes 1 and 6 speed, 2 temperature, 3 pressure, 4 density, 101 to 109
    // the velocity's projections and components; others 0.
    virtual Extended Quantity(int code, int i, int j, int k) const = 0;
};

// The gas quantities from the velocity components and P, R, T of a cell.
Extended ProbeGasQuantity(int code, Extended U, Extended V, Extended W, Extended P, Extended R, Extended T);

// Grid indices of section cell (c, r) on section Sectn number SectnNum;
// false for a section that is no plane across an axis (a polyline).
bool ProbeCellIndices(int Sectn, int SectnNum, int c, int r, int& i, int& j, int& k);

// The probe's value of quantity `code`: its cell's value, or the mean over
// the gas cells of its box. False (no value) for a cell outside the grid, a
// box without gas cells or a section without cells.
bool ProbeValue(const TProbeSlot& probe, int code, const IProbeCells& cells, Extended& value);

// Name of a quantity in captions; empty for unknown codes.
std::string ProbeQuantityName(int code);
// " p3" for a cell probe on mark 3, " V3" for a box.
std::string ProbeMarkText(bool pointRegion, int numRegion);
// The caption of a new probe window: the one-curve window carries the
// quantity's name in front.
std::string ProbeCaption(TProbeKind kind, const TProbeSlot& probe);
// The histogram bar label of entry n: "p" n or "V" n.
std::string HistogramLabel(bool pointRegion, int n);

// The slots of one kind of probe window, numbered from 1; a closed
// window's slot is used again before a new window is made.
class TProbeSlots {
public:
    int Count() const { return static_cast<int>(slots_.size()); }
    TProbeSlot& operator[](int n) { return slots_[static_cast<std::size_t>(n - 1)]; }
    const TProbeSlot& operator[](int n) const { return slots_[static_cast<std::size_t>(n - 1)]; }
    // A slot for a new probe: the first created and closed one, else a new
    // slot (newWindow tells the caller to make its window). The slot is
    // open, created and holds the probe.
    int Open(const TProbeSlot& probe, bool& newWindow);
    // Frees slot n (closed, box and codes cleared, window and mark number
    // kept); false when it was not open.
    bool Close(int n);
    // Slots with an open window, in slot order.
    std::vector<int> OpenSlots() const;

private:
    std::vector<TProbeSlot> slots_;
};

// The sampling periods and line width of the probe windows.
struct TProbePeriods {
    int PointPeriod = 2;   // steps between two samples of a cell probe
    int VolumePeriod = 5;  // of a box probe
    int LineWidth = 1;     // 1 or 2
    // A sample is due after step NumberStep.
    bool Due(bool pointRegion, int NumberStep) const;
    // The histogram's refill is due.
    bool HistogramDue(int NumberStep) const;
};

// The checked fields of the probe graph settings dialog: periods of at
// least 1 and a width of 1 or 2. The error text is empty when they are good.
struct TProbePeriodInput {
    TProbePeriods Periods;
    std::string Error;
};
TProbePeriodInput ParseProbePeriods(const std::string& point, const std::string& volume, int widthIndex);
// Refusal of a period below 1.
inline constexpr const char* kPeriodBelowOne = "Период обновления должен быть не меньше 1";

}  // namespace solver
