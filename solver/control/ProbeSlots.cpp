/*
 * Samples flow quantities at a point or over a box of a section, labels the probes, and keeps the
 * numbered slots their windows occupy. A sample maps section coordinates to grid cells through the
 * graph windows' own helpers, then reads the cells through an interface. Slots are opened, closed
 * and opened again without being removed, so a slot number stays usable as a window's number.
 * Separate periods decide at which steps points, volumes and histograms are due.
 */
#include "solver/control/ProbeSlots.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "solver/control/GraphSlots.h"

namespace solver {

// T goes in where the energy would, flagged as a temperature, so the heat capacity of 1 is only a
// filler; an unknown code yields 0.
Extended ProbeGasQuantity(int code, Extended U, Extended V, Extended W, Extended P, Extended R, Extended T) {
    // The line graphs' quantities, the temperature given as it is.
    return GraphQuantity(code, U, V, W, T, P, R, 1, true, 0);
}

bool ProbeCellIndices(int Sectn, int SectnNum, int c, int r, int& i, int& j, int& k) {
    return GraphSectionCell(Sectn, SectnNum, c, r, i, j, k);
}

// Returns false and leaves `value` untouched when there is nothing to sample. A point needs only
// to lie in the grid, while a box averages its gas cells and skips the others: gas values 1, 2 and
// 6 beside one solid cell give 3.
bool ProbeValue(const TProbeSlot& probe, int code, const IProbeCells& cells, Extended& value) {
    int i = 0, j = 0, k = 0;
    if (probe.PointRegion) {
        if (!ProbeCellIndices(probe.Sectn, probe.SectnNum, probe.x1, probe.y1, i, j, k)) return false;
        if (!cells.InGrid(i, j, k)) return false;
        value = cells.Quantity(code, i, j, k);
        return true;
    }
    const int xa = std::min(probe.x1, probe.x2), xb = std::max(probe.x1, probe.x2);
    const int ya = std::min(probe.y1, probe.y2), yb = std::max(probe.y1, probe.y2);
    Extended sum = 0;
    int count = 0;
    for (int c = xa; c <= xb; ++c)
        for (int r = ya; r <= yb; ++r) {
            // An unknown section code fails for the whole box, unlike a single cell outside the
            // grid, which is skipped.
            if (!ProbeCellIndices(probe.Sectn, probe.SectnNum, c, r, i, j, k)) return false;
            if (!cells.InGrid(i, j, k) || !cells.IsGas(i, j, k)) continue;
            sum += cells.Quantity(code, i, j, k);
            ++count;
        }
    // A box without gas cells has no mean.
    if (count == 0) return false;
    value = sum / count;
    return true;
}

std::string ProbeQuantityName(int code) { return GraphQuantityName(code); }

std::string ProbeMarkText(bool pointRegion, int numRegion) {
    std::string text = pointRegion ? " p" : " V";
    text += platform::IntToStr(numRegion);
    return text;
}

std::string ProbeCaption(TProbeKind kind, const TProbeSlot& probe) {
    std::string caption = kind == TProbeKind::Time ? ProbeQuantityName(probe.TpPar) : std::string();
    // The mark begins with a blank, which separates it from the quantity name.
    caption += ProbeMarkText(probe.PointRegion, probe.NumRegion);
    return caption;
}

std::string HistogramLabel(bool pointRegion, int n) {
    std::string label = pointRegion ? "p" : "V";
    label += platform::IntToStr(n);
    return label;
}

int TProbeSlots::Open(const TProbeSlot& probe, bool& newWindow) {
    int n = 0;
    // The lowest closed slot is taken first; only when there is none does the list grow and the
    // caller learn that a new window is needed.
    for (int s = 1; s <= Count() && n == 0; ++s)
        if ((*this)[s].Created && !(*this)[s].Opened) n = s;
    newWindow = n == 0;
    if (newWindow) {
        slots_.emplace_back();
        n = Count();
    }
    TProbeSlot& slot = (*this)[n];
    // Read before the slot is overwritten: a probe that brings number 0 inherits the slot's
    // earlier mark.
    const int mark = slot.NumRegion;
    slot = probe;
    slot.NumRegion = probe.NumRegion != 0 ? probe.NumRegion : mark;
    slot.Created = true;
    slot.Opened = true;
    // Derived from the corners, whatever the passed probe says.
    slot.PointRegion = probe.x1 == probe.x2 && probe.y1 == probe.y2;
    return n;
}

bool TProbeSlots::Close(int n) {
    if (n < 1 || n > Count() || !(*this)[n].Opened) return false;
    TProbeSlot& s = (*this)[n];
    const int mark = s.NumRegion;
    s = TProbeSlot{};
    // Still created but no longer opened, which is the state that lets the slot be reused.
    s.Created = true;
    s.NumRegion = mark;
    return true;
}

std::vector<int> TProbeSlots::OpenSlots() const {
    std::vector<int> open;
    for (int s = 1; s <= Count(); ++s)
        if ((*this)[s].Created && (*this)[s].Opened) open.push_back(s);
    return open;
}

bool TProbePeriods::Due(bool pointRegion, int NumberStep) const {
    // Raising the period to at least 1 avoids a division by zero; with period 5, steps 0 and 10
    // are due, 12 is not.
    const int period = std::max(1, pointRegion ? PointPeriod : VolumePeriod);
    return NumberStep % period == 0;
}

bool TProbePeriods::HistogramDue(int NumberStep) const { return NumberStep % std::max(1, PointPeriod) == 0; }

TProbePeriodInput ParseProbePeriods(const std::string& point, const std::string& volume, int widthIndex) {
    TProbePeriodInput in;
    // A text that is no integer raises the conversion error before anything
    // is taken.
    const std::int64_t p = platform::StrToInt(point);
    const std::int64_t v = platform::StrToInt(volume);
    // One bad period rejects both, and the result then keeps its default periods.
    if (p < 1 || v < 1) {
        in.Error = kPeriodBelowOne;
        return in;
    }
    in.Periods.PointPeriod = static_cast<int>(p);
    in.Periods.VolumePeriod = static_cast<int>(v);
    in.Periods.LineWidth = widthIndex == 1 ? 2 : 1;
    return in;
}

}  // namespace solver
